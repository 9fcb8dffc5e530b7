/*
 * Builds the filter builder dialog from a component description, then creates a TuiFilterControl
 * that fills its client area. ShowFilterBuilderDialog configures a new dialog with look-and-feel,
 * font, linked view, colours and apply handler, calls InitializeDialog to set captions and file
 * dialogs and restore the last bounds, and then shows it through a replaceable presenter, which by
 * default shows it modally. It returns true only for an OK result. Bounds are saved in module-wide
 * state when the dialog closes and reused by the next dialog.
 */
#include "ui/editors/filterdialog/uiFilterControlDialog.h"

#include "rtl/text/Format.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/filter/uiFilterControlStrs.h"
#include "ui/editors/filtercontrol/uiFilterControl.h"
#include "vcl/controls/SizeConstraints.h"
#include "vcl/dialogs/FileDialogs.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/FormLoader.h"
#include "vcl/graphics/Font.h"

namespace ui {

namespace {

constexpr int32_t DialogClientWidth = 552;
constexpr int32_t DialogClientHeight = 316;
constexpr int32_t DialogMinWidth = 560;
constexpr int32_t DialogMinHeight = 165;
constexpr int32_t BottomPanelHeight = 38;
constexpr int32_t RightPanelWidth = 318;
constexpr int32_t ButtonTop = 8;
constexpr int32_t ButtonWidth = 100;
constexpr int32_t ButtonHeight = 23;

// Shared by every dialog. InitializeDialog treats a Left or Top of -1 as having no saved position,
// and a width or height of zero or less as having no saved size.
TuiFilterBuilderBounds LastBounds;

// Each panel gets no outer bevel before the caller's placement runs.
vcl::TComponentEntry<TfmFilterControlDialog> DialogPanel(rtl::UnicodeStringView name, rtl::UnicodeStringView parent,
                                                         vcl::TPanel* TfmFilterControlDialog::*field,
                                                         std::function<void(vcl::TPanel&)> place) {
    return vcl::Component<vcl::TPanel>(name, parent, field,
                                       [place = std::move(place)](TfmFilterControlDialog&, vcl::TPanel& panel) {
                                           panel.SetBevelOuter(vcl::bvNone);
                                           place(panel);
                                       });
}

// Buttons share a top, width and height and differ only in left edge and modal result.
vcl::TComponentEntry<TfmFilterControlDialog> DialogButton(rtl::UnicodeStringView name, rtl::UnicodeStringView parent,
                                                          TuiButton* TfmFilterControlDialog::*field, int32_t left,
                                                          vcl::TModalResult result) {
    return vcl::Component<TuiButton>(name, parent, field, [left, result](TfmFilterControlDialog&, TuiButton& button) {
        button.SetBounds(left, ButtonTop, ButtonWidth, ButtonHeight);
        button.SetModalResult(result);
        // Escape presses Cancel; an open drop-down list or an in-place editor takes the key first.
        button.SetCancel(result == vcl::mrCancel);
    });
}

// The open and save dialogs share the starting folder, default extension and filter; only the
// title differs.
void SetUpFileDialog(vcl::TOpenDialog& dialog, const TuxResourceString& title, rtl::UnicodeStringView initialFolder) {
    dialog.SetInitialDir(initialFolder);
    dialog.SetTitle(LoadResStringText(title));
    dialog.SetDefaultExt(LoadResStringText(uiSFilterControlDialogFileExt));
    dialog.SetFilter(LoadResStringText(uiSFilterControlDialogFileFilter));
}

// The hint is optional; passing null leaves the button's hint unchanged.
void SetUpButton(TuiButton& button, const TuxResourceString& caption, const TuxResourceString* hint) {
    button.SetCaption(LoadResStringText(caption));
    if (hint != nullptr) {
        button.SetHint(LoadResStringText(*hint));
    }
}

// Default presenter. FilterBuilderPresenterSeam exposes the seam so another presenter can take its
// place.
class TModalFilterBuilderPresenter : public IuiFilterBuilderPresenter {
public:
    vcl::TModalResult ShowFilterBuilder(TfmFilterControlDialog& dialog) override { return dialog.ShowModal(); }
};

TModalFilterBuilderPresenter ModalFilterBuilderPresenter;
vcl::TSeam<IuiFilterBuilderPresenter> FilterBuilderPresenter(ModalFilterBuilderPresenter);

} // namespace

TuiFilterBuilderBounds& FilterBuilderBounds() {
    return LastBounds;
}

// LoadForm runs first so the panels exist. The filter control is created without an owner,
// parented to the form, and aligned to fill the space the bottom panel leaves.
TfmFilterControlDialog::TfmFilterControlDialog(rtl::TComponent* owner) : TForm(owner) {
    LoadForm();
    FFilterControl = new TuiFilterControl(nullptr);
    FFilterControl->SetAlign(vcl::alClient);
    FFilterControl->SetParent(this);
}

TfmFilterControlDialog::~TfmFilterControlDialog() = default;

// Each panel is listed before the buttons placed in it. Click handlers are attached only after
// vcl::LoadForm has filled the button fields. Cancel has no handler; its modal result alone closes
// the dialog. Open, Save and Apply have mrNone, so they never close it.
void TfmFilterControlDialog::LoadForm() {
    vcl::TFormDescription<TfmFilterControlDialog> description;
    description.Root = [](TfmFilterControlDialog& form) {
        form.SetBorderStyle(vcl::bsSizeable);
        form.SetBorderIcons({vcl::biSystemMenu});
        form.SetPosition(vcl::poDefault);
        form.SetClientWidth(DialogClientWidth);
        form.SetClientHeight(DialogClientHeight);
        form.Constraints().SetMinWidth(DialogMinWidth);
        form.Constraints().SetMinHeight(DialogMinHeight);
        form.SetColor(vcl::clBtnFace);
    };
    description.Components = {
        DialogPanel(u"pnlBottom", u"", &TfmFilterControlDialog::pnlBottom,
                    [](vcl::TPanel& panel) {
                        panel.SetAlign(vcl::alBottom);
                        panel.SetHeight(BottomPanelHeight);
                    }),
        DialogButton(u"btOpen", u"pnlBottom", &TfmFilterControlDialog::btOpen, 6, vcl::mrNone),
        DialogButton(u"btSave", u"pnlBottom", &TfmFilterControlDialog::btSave, 112, vcl::mrNone),
        DialogPanel(u"pnlBottomRight", u"pnlBottom", &TfmFilterControlDialog::pnlBottomRight,
                    [](vcl::TPanel& panel) {
                        panel.SetAlign(vcl::alRight);
                        panel.SetWidth(RightPanelWidth);
                    }),
        DialogButton(u"btOk", u"pnlBottomRight", &TfmFilterControlDialog::btOk, 0, vcl::mrOk),
        DialogButton(u"btCancel", u"pnlBottomRight", &TfmFilterControlDialog::btCancel, 106, vcl::mrCancel),
        DialogButton(u"btApply", u"pnlBottomRight", &TfmFilterControlDialog::btApply, 212, vcl::mrNone),
        vcl::Component<vcl::TOpenDialog>(u"OpenDialog", u"", &TfmFilterControlDialog::OpenDialog, nullptr),
        vcl::Component<vcl::TSaveDialog>(
            u"SaveDialog", u"", &TfmFilterControlDialog::SaveDialog,
            [](TfmFilterControlDialog&, vcl::TSaveDialog& dialog) {
                dialog.SetOptions({vcl::ofOverwritePrompt, vcl::ofHideReadOnly, vcl::ofEnableSizing});
            }),
    };
    vcl::LoadForm(*this, description);
    btOpen->SetOnClick([this](rtl::TObject*) { OpenFilter(); });
    btSave->SetOnClick([this](rtl::TObject*) { SaveFilter(); });
    btOk->SetOnClick([this](rtl::TObject*) { ApplyAndClose(); });
    btApply->SetOnClick([this](rtl::TObject*) { FFilterControl->ApplyFilter(); });
}

// The caption reads as the dialog caption resource followed by the file name in brackets.
void TfmFilterControlDialog::SetFileName(rtl::UnicodeStringView fileName) {
    FFileName = fileName;
    SetCaption(rtl::Format(u"%s - [%s]", {LoadResStringText(uiSFilterControlDialogCaption), FFileName}));
}

void TfmFilterControlDialog::SetDialogLookAndFeel(TuiLookAndFeel& lookAndFeel) {
    for (TuiButton* button : {btOpen, btSave, btOk, btCancel, btApply}) {
        button->LookAndFeel().SetMaster(&lookAndFeel);
    }
    FFilterControl->LookAndFeel().SetMaster(&lookAndFeel);
}

// The new-file resource name stands until a file is opened or saved. A saved position switches the
// form to a designed position; otherwise it is centred on the screen.
void TfmFilterControlDialog::InitializeDialog(rtl::UnicodeStringView initialFolder) {
    SetFileName(LoadResStringText(uiSFilterControlDialogNewFile));
    SetUpFileDialog(*OpenDialog, uiSFilterControlDialogOpenDialogCaption, initialFolder);
    SetUpFileDialog(*SaveDialog, uiSFilterControlDialogSaveDialogCaption, initialFolder);
    SetUpButton(*btOpen, uiSFilterControlDialogActionOpenCaption, &uiSFilterControlDialogActionOpenHint);
    SetUpButton(*btSave, uiSFilterControlDialogActionSaveCaption, &uiSFilterControlDialogActionSaveHint);
    SetUpButton(*btOk, uiSFilterControlDialogActionOkCaption, nullptr);
    SetUpButton(*btCancel, uiSFilterControlDialogActionCancelCaption, nullptr);
    SetUpButton(*btApply, uiSFilterControlDialogActionApplyCaption, nullptr);
    const TuiFilterBuilderBounds& last = FilterBuilderBounds();
    if (last.Left == -1 || last.Top == -1) {
        SetPosition(vcl::poScreenCenter);
    } else {
        SetPosition(vcl::poDesigned);
        SetLeft(last.Left);
        SetTop(last.Top);
    }
    if (last.Width > 0) {
        SetWidth(last.Width);
    }
    if (last.Height > 0) {
        SetHeight(last.Height);
    }
}

// The name is cleared so the open dialog starts empty. The filter is loaded and the caption
// renamed only when the user confirms.
void TfmFilterControlDialog::OpenFilter() {
    OpenDialog->SetFileName(u"");
    if (OpenDialog->Execute()) {
        FFilterControl->LoadFromFile(OpenDialog->FileName());
        SetFileName(OpenDialog->FileName());
    }
}

// The save dialog starts from the current file name, which is the new-file resource name before
// any open or save.
void TfmFilterControlDialog::SaveFilter() {
    SaveDialog->SetFileName(FFileName);
    if (SaveDialog->Execute()) {
        FFilterControl->SaveToFile(SaveDialog->FileName());
        SetFileName(SaveDialog->FileName());
    }
}

// The button has set the modal result before this runs: a filter that cannot be applied keeps the dialog open.
void TfmFilterControlDialog::ApplyAndClose() {
    // The exception is rethrown after the result is cleared, so the failure still reaches the
    // caller.
    try {
        FFilterControl->ApplyFilter();
    } catch (...) {
        SetModalResult(vcl::mrNone);
        throw;
    }
}

// Bounds are saved on every close, whether through OK or Cancel, after the base close handling.
void TfmFilterControlDialog::DoClose(vcl::TCloseAction& action) {
    TForm::DoClose(action);
    FilterBuilderBounds() = {Left(), Top(), Width(), Height()};
}

vcl::TSeam<IuiFilterBuilderPresenter>& FilterBuilderPresenterSeam() {
    return FilterBuilderPresenter;
}

// The dialog has the application as owner, but the unique_ptr frees it on return. The view is
// linked only when the control supports ILinkableFilterControl. The bottom panels use the same
// colour rule as the painter's background, so they match the control. They read the control's
// colour after any given colour is applied. Apply runs the handler but keeps the dialog open, so
// only OK returns true.
bool ShowFilterBuilderDialog(rtl::TComponent* view, TuiLookAndFeel* lookAndFeel, vcl::TColor color,
                             rtl::TNotifyEvent applyHandler, rtl::TNotifyEvent showHandler,
                             rtl::UnicodeStringView initialFolder, const vcl::TFont* font) {
    const std::unique_ptr<TfmFilterControlDialog, rtl::TComponentDeleter> dialog(
        new TfmFilterControlDialog(&vcl::Application()));
    TuiFilterControl& control = dialog->FilterControl();
    if (lookAndFeel != nullptr) {
        dialog->SetDialogLookAndFeel(*lookAndFeel);
    }
    if (font != nullptr) {
        dialog->Font().Assign(font);
    }
    if (const auto linkable = rtl::Supports<ILinkableFilterControl>(&control)) {
        linkable->AttachLinkComponent(view);
    }
    if (color != vcl::clDefault) {
        control.SetColor(color);
    }
    const TuiCustomLookAndFeelPainterClass skin = lookAndFeel != nullptr ? lookAndFeel->SkinPainter() : nullptr;
    const vcl::TColor panelColor = skin != nullptr ? skin->ContentColor() : control.Color();
    dialog->pnlBottom->SetColor(panelColor);
    dialog->pnlBottomRight->SetColor(panelColor);
    control.SetOnApplyFilter(std::move(applyHandler));
    dialog->InitializeDialog(initialFolder);
    dialog->SetOnShow(std::move(showHandler));
    return FilterBuilderPresenter.Current().ShowFilterBuilder(*dialog) == vcl::mrOk;
}

} // namespace ui
