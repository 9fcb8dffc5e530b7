// The presenter of the upgrader's modal forms.

#include "upgrade/auFormPresenter.h"

#include "rtl/WindowsApi.h"
#include "vcl/extctrls/Image.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/Form.h"
#include "vcl/graphics/Colors.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/graphics/images/Picture.h"
#include "vcl/stdctrls/Button.h"
#include "vcl/stdctrls/Label.h"
#include "vcl/stdctrls/Memo.h"
#include "vcl/system/Seam.h"

namespace au {

namespace {

// The default presenter shows the form itself and waits for it to close.
class TModalFormPresenter final : public IUpdaterFormPresenter {
public:
    vcl::TModalResult ShowModal(vcl::TCustomForm& form) override { return form.ShowModal(); }
};

// Defined before the seam, so within this file it is constructed first and is ready when the seam
// takes it as its default.
TModalFormPresenter ModalFormPresenter;
vcl::TSeam<IUpdaterFormPresenter> FormPresenterSeam(ModalFormPresenter);

} // namespace

IUpdaterFormPresenter& UpdaterFormPresenter() {
    return FormPresenterSeam.Current();
}

IUpdaterFormPresenter* SetUpdaterFormPresenter(IUpdaterFormPresenter* presenter) {
    return FormPresenterSeam.Inject(presenter);
}

void PrepareUpdaterDialog(vcl::TForm& form, int32_t clientWidth, int32_t clientHeight) {
    form.SetBorderStyle(vcl::bsDialog);
    form.SetPosition(vcl::poScreenCenter);
    form.Font().SetName(u"Tahoma");
    // A negative font height gives the characters' pixel height rather than the cell's.
    form.Font().SetHeight(-12);
    form.SetClientWidth(clientWidth);
    form.SetClientHeight(clientHeight);
}

namespace {

// The label's text in a memo of its place and look whose scroll bar reaches the end of the text; the label hides.
void ShowLabelScrolling(vcl::TForm& form, vcl::TLabel& label, int32_t height) {
    // Owned by and placed on the form, covering the label's left, top and width; only the height
    // is new.
    auto* memo =
        AddFormControl<vcl::TMemo>(form, form, u"ScrollingText", label.Left(), label.Top(), label.Width(), height);
    memo->SetBorderStyle(vcl::bsNone);
    memo->SetColor(vcl::clBtnFace);
    memo->SetReadOnly(true);
    // Enter still presses the form's default button.
    memo->SetWantReturns(false);
    memo->SetScrollBars(vcl::ssVertical);
    // The memo breaks its lines at CR LF only; the texts also break at a lone LF or CR.
    memo->Lines().SetText(label.Caption());
    label.SetVisible(false);
}

} // namespace

void FitUpdaterDialogToText(vcl::TForm& form, vcl::TLabel& label, const vcl::TControl& bottom,
                            rtl::UnicodeStringView text) {
    // For example, a form 400 wide with the label at 45 leaves a label width of 344 to wrap into.
    label.SetWidth(form.Width() - label.Left() - 11);
    label.SetCaption(text);
    // The label's height here is its wrapped height. For example, top 5, height 60 and a 41-high
    // bottom panel fit a client height of 106.
    const int32_t fitting = label.Top() + label.Height() + bottom.Height();
    // This is the largest client height that keeps the whole frame inside the work area. For
    // example, a 1040 work area and a form 300 high with client 270 give 1010.
    const int32_t tallest = form.DefaultMonitorWorkArea().Height() - (form.Height() - form.ClientHeight());
    if (fitting <= tallest) {
        form.SetClientHeight(fitting);
        return;
    }
    form.SetClientHeight(tallest);
    // The memo fills the space between the label's top and the bottom control: 1010 - 5 - 41 = 964
    // in the example above.
    ShowLabelScrolling(form, label, tallest - label.Top() - bottom.Height());
}

vcl::TLabel* AddUpdaterDialogMessage(vcl::TForm& form, const char16_t* imageName, const char16_t* picture,
                                     vcl::TImage*& image) {
    // Only the position is set, because a width of 0 skips SetBounds; FitUpdaterDialogToText gives
    // the label its width later.
    auto* label = AddFormControl<vcl::TLabel>(form, form, u"Label1", 45, 5);
    label->SetWordWrap(true);
    image = AddFormControl<vcl::TImage>(form, form, imageName, 7, 5, 32, 32);
    // A null module handle names the running program, so the bitmap comes from its own resources.
    image->Picture().Bitmap().LoadFromResourceName(GetModuleHandleW(nullptr), picture);
    image->SetTransparent(true);
    return label;
}

vcl::TPanel* AddUpdaterDialogBottomPanel(vcl::TForm& form, int32_t height) {
    // The panel starts at the bottom of the current client area, and alBottom keeps it there when
    // FitUpdaterDialogToText changes the height.
    auto* panel = AddFormControl<vcl::TPanel>(form, form, u"BottomPanel", 0, form.ClientHeight() - height,
                                              form.ClientWidth(), height);
    panel->SetAlign(vcl::alBottom);
    panel->SetBevelOuter(vcl::bvNone);
    return panel;
}

vcl::TButton* AddUpdaterDialogButton(vcl::TForm& form, vcl::TPanel& panel, const char16_t* name, int32_t left,
                                     int32_t top, vcl::TModalResult result) {
    // The button's parent is the panel, but its owner is the form, which frees it.
    auto* button = AddFormControl<vcl::TButton>(form, panel, name, left, top, 75, 23);
    button->SetModalResult(result);
    return button;
}

} // namespace au
