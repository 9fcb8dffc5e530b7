// The tour's pages of editors: each family's controls with sample values, in the look the look bar chose.

#include "rtl/variants/Variant.h"
#include "tests/tools/ButtonGallery.h"
#include "tests/tools/CalculatorGallery.h"
#include "tests/tools/ImageEditorsGallery.h"
#include "tests/tools/MemoImageGallery.h"
#include "tests/tools/TourPages.h"
#include "ui/editors/buttonedit/uiButtonEdit.h"
#include "ui/editors/calc/uiCalcEdit.h"
#include "ui/editors/calendar/uiCalendar.h"
#include "ui/editors/calendar/uiDateEdit.h"
#include "ui/editors/choice/checkbox/uiCheckBox.h"
#include "ui/editors/choice/radiogroup/uiRadioGroup.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/choice/uiGroupBox.h"
#include "ui/editors/choice/uiRadioButton.h"
#include "ui/editors/dropdown/blob/uiBlobEdit.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"
#include "ui/editors/dropdown/mru/uiMRUEdit.h"
#include "ui/editors/image/uiImage.h"
#include "ui/editors/mask/editor/uiMaskEdit.h"
#include "ui/editors/spin/uiSpinEdit.h"
#include "ui/editors/spin/uiTimeEdit.h"
#include "ui/editors/text/currency/uiCurrencyEdit.h"
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"
#include "ui/editors/text/label/uiLabel.h"
#include "ui/editors/text/memo/uiMemo.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/graphics/images/Picture.h"
#include "vcl/menus/Menus.h"
#include "vcl/stdctrls/Label.h"

namespace gallery {

namespace {

// Size of a row's editor, unless the caller passes another width.
constexpr int32_t TourEditorWidth = 200;
constexpr int32_t TourEditorHeight = 22;
// Vertical distance between rows, 12 pixels more than an editor's height.
constexpr int32_t TourRowHeight = 34;
// Width of the caption column; editors start at TourGap + 150 = 162.
constexpr int32_t TourCaptionWidth = 150;
// 15 March 2026, 14:30.
constexpr double TourSampleDate = 46096.0;
// A time of day as a fraction of a day: 14.5 / 24 = 0.604166...
constexpr double TourSampleTime = 0.6041666666666666;

// A caption at the left of a row and the left edge of the row's control.
int32_t AddRowCaption(vcl::TWinControl& sheet, int32_t row, const char16_t* caption) {
    // The label sits 3 pixels below the row's top; for row 2 that is 12 + 2 * 34 + 3 = 83.
    auto* label = ui_test::PlaceOnForm<vcl::TLabel>(sheet, TourGap, TourGap + row * TourRowHeight + 3, TourCaptionWidth,
                                                    TourEditorHeight);
    label->SetCaption(caption);
    return TourGap + TourCaptionWidth;
}

// A captioned editor of class T in the row.
template <class T>
T* AddRowEditor(vcl::TWinControl& sheet, int32_t row, const char16_t* caption, int32_t width = TourEditorWidth) {
    const int32_t left = AddRowCaption(sheet, row, caption);
    // The editor takes the row's top without the caption's 3-pixel offset, so row 2 is placed at x
    // 162, y 80.
    return ui_test::PlaceOnForm<T>(sheet, left, TourGap + row * TourRowHeight, width, TourEditorHeight);
}

} // namespace

void FillButtonsPage(vcl::TWinControl& sheet) {
    // The popup menu is owned by the sheet and holds one item; it becomes the split button's
    // drop-down.
    auto* menu = new vcl::TPopupMenu(&sheet);
    auto* item = new vcl::TMenuItem(menu);
    item->SetCaption(u"打印发票");
    menu->Items().Add(item);
    // Five buttons of this width sit in one row, one gap apart, with left edges at 12, 164, 316,
    // 468 and 620.
    const int32_t width = 140;
    auto* plain = ui_test::PlaceOnForm<ui::TuiButton>(sheet, TourGap, TourGap, width, 28);
    plain->SetCaption(u"生成开票文件");
    auto* byDefault = ui_test::PlaceOnForm<ui::TuiButton>(sheet, TourGap + width + TourGap, TourGap, width, 28);
    byDefault->SetCaption(u"&Default");
    byDefault->SetDefault(true);
    auto* glyph = ui_test::PlaceOnForm<ui::TuiButton>(sheet, TourGap + 2 * (width + TourGap), TourGap, width, 28);
    glyph->SetCaption(u"Glyph");
    glyph->SetGlyph(TwoImageGlyph().get());
    auto* split = ui_test::PlaceOnForm<ui::TuiButton>(sheet, TourGap + 3 * (width + TourGap), TourGap, width, 28);
    split->SetCaption(u"Split");
    // The split button is the only one given the drop-down kind and a menu.
    split->SetKind(ui::uibkDropDownButton);
    split->SetDropDownMenu(menu);
    auto* disabled = ui_test::PlaceOnForm<ui::TuiButton>(sheet, TourGap + 4 * (width + TourGap), TourGap, width, 28);
    disabled->SetCaption(u"Disabled");
    disabled->SetEnabled(false);

    // The group boxes start at y 60, below the 28-pixel buttons that end at 40.
    auto* box = ui_test::PlaceOnForm<ui::TuiGroupBox>(sheet, TourGap, 60, 300, 140);
    box->SetCaption(u"发 票 信 息");
    // The text edit is placed inside the group box, 30 pixels below its top.
    auto* inside = ui_test::PlaceOnForm<ui::TuiTextEdit>(*box, TourGap, 30, 200, TourEditorHeight);
    inside->SetEditValue(rtl::Variant(u"北京市海淀区"));
    // Same size as the first box and 18 pixels to its right; its panel style is switched on.
    auto* panel = ui_test::PlaceOnForm<ui::TuiGroupBox>(sheet, 330, 60, 300, 140);
    panel->PanelStyle().SetActive(true);
    panel->SetCaption(u"Panel");
}

void FillTextEditorsPage(vcl::TWinControl& sheet) {
    AddRowEditor<ui::TuiTextEdit>(sheet, 0, u"Text")->SetEditValue(rtl::Variant(u"增值税专用发票"));
    AddRowEditor<ui::TuiCurrencyEdit>(sheet, 1, u"Currency")->SetValue(12345.67);
    AddRowEditor<ui::TuiButtonEdit>(sheet, 2, u"Button edit")->SetEditValue(rtl::Variant(u"C:\\发票\\清单.xlsx"));
    auto* label = AddRowEditor<ui::TuiLabel>(sheet, 3, u"Label");
    label->SetCaption(u"开票人: 张三");
}

void FillMasksPage(vcl::TWinControl& sheet) {
    auto* phone = AddRowEditor<ui::TuiMaskEdit>(sheet, 0, u"Standard mask");
    // In this edit mask the field after the first semicolon is 1, so the value below is written
    // with its literal brackets, space and dash.
    phone->MaskEditProperties().SetEditMask(u"!(999) 000-0000;1;_");
    phone->SetEditValue(rtl::Variant(u"(010) 555-1234"));
    auto* code = AddRowEditor<ui::TuiMaskEdit>(sheet, 1, u"Regular expression");
    code->MaskEditProperties().SetMaskKind(ui::TuiEditMaskKind::emkRegExpr);
    // The pattern asks for two capital letters and six digits, which ZB123456 matches.
    code->MaskEditProperties().SetEditMask(u"[A-Z]{2}\\d{6}");
    code->SetEditValue(rtl::Variant(u"ZB123456"));
    auto* extended = AddRowEditor<ui::TuiMaskEdit>(sheet, 2, u"Extended expression");
    extended->MaskEditProperties().SetMaskKind(ui::TuiEditMaskKind::emkRegExprEx);
    // One or two digits, a colon and two digits; 14:30 matches.
    extended->MaskEditProperties().SetEditMask(u"\\d\\d?:\\d\\d");
    extended->SetEditValue(rtl::Variant(u"14:30"));
}

void FillDropDownsPage(vcl::TWinControl& sheet) {
    auto* combo = AddRowEditor<ui::TuiComboBox>(sheet, 0, u"Combo box");
    // Seven units are added to the list, and the value set below is one of them.
    for (const char16_t* unit : {u"箱", u"个", u"支", u"本", u"套", u"Box", u"Piece"}) {
        combo->ComboBoxProperties().Items().Add(unit);
    }
    combo->SetEditValue(rtl::Variant(u"个"));
    auto* fixed = AddRowEditor<ui::TuiComboBox>(sheet, 1, u"Fixed list");
    for (const char16_t* rate : {u"0.13", u"0.09", u"0.06", u"0.03", u"0"}) {
        fixed->ComboBoxProperties().Items().Add(rate);
    }
    // The fixed list holds five rate strings, and the value 0.13 is the first of them.
    fixed->ComboBoxProperties().SetDropDownListStyle(ui::lsFixedList);
    fixed->SetEditValue(rtl::Variant(u"0.13"));
}

void FillChecksPage(vcl::TWinControl& sheet) {
    int32_t row = 0;
    for (const ui::TuiCheckBoxState state : {ui::cbsChecked, ui::cbsUnchecked, ui::cbsGrayed}) {
        // The post-increment of row gives tops of 12, 46 and 80 for the checked, unchecked and
        // grayed boxes.
        auto* box = ui_test::PlaceOnForm<ui::TuiCheckBox>(sheet, TourGap, TourGap + row++ * TourRowHeight, 200, 21);
        // Grayed is allowed on every box before SetState, since the third state in the list is
        // cbsGrayed.
        box->Properties().SetAllowGrayed(true);
        box->SetCaption(u"含税金额");
        box->SetState(state);
    }
    auto* group = ui_test::PlaceOnForm<ui::TuiRadioGroup>(sheet, 240, TourGap, 220, 130);
    group->SetCaption(u"税率");
    for (const char16_t* caption : {u"13%", u"9%", u"6%", u"免税"}) {
        // The result of Add() is cast to a button group item to set its caption; the four items
        // are added in order.
        static_cast<ui::TuiButtonGroupItem*>(group->Properties().Items().Add())->SetCaption(caption);
    }
    // Item 0, the first caption, is selected.
    group->SetItemIndex(0);
    auto* radio = ui_test::PlaceOnForm<ui::TuiRadioButton>(sheet, 480, TourGap, 200, 21);
    radio->SetCaption(u"不含税金额");
    radio->SetChecked(true);
}

void FillSpinPage(vcl::TWinControl& sheet) {
    int32_t row = 0;
    for (const ui::TuiSpinEditButtonsPosition position : {ui::sbpVert, ui::sbpHorzRight, ui::sbpHorzLeftRight}) {
        // The caption follows the row: 0 is Vertical, 1 is Right, 2 is Both.
        auto* edit = AddRowEditor<ui::TuiSpinEdit>(sheet, row, row == 0 ? u"Vertical" : row == 1 ? u"Right" : u"Both");
        ui::TuiSpinEditProperties& properties = edit->SpinEditProperties();
        properties.SpinButtons().SetPosition(position);
        // Only the third edit, with buttons on both sides, shows the fast buttons.
        properties.SpinButtons().SetShowFastButtons(row == 2);
        properties.SetValueType(ui::vtInt);
        // The range 0 to 100 is set before the value, and the values 50, 51 and 52 fall inside it.
        properties.SetMinValue(0);
        properties.SetMaxValue(100);
        edit->SetValue(rtl::Variant(int32_t{50 + row}));
        ++row;
    }
}

void FillDatesPage(vcl::TWinControl& sheet) {
    AddRowEditor<ui::TuiTimeEdit>(sheet, 0, u"Time")->SetTime(TourSampleTime);
    AddRowEditor<ui::TuiDateEdit>(sheet, 1, u"Date")->SetDate(TourSampleDate);
    auto* calendar = new ui::TuiCustomCalendar(&sheet);
    calendar->SetLeft(TourGap);
    // The calendar takes row 2, at y 12 + 2 * 34 = 80, and is given no width or height of its own.
    calendar->SetTop(TourGap + 2 * TourRowHeight);
    calendar->SetWeekNumbers(true);
    calendar->SetParent(&sheet);
    // The calendar sizes itself once its window exists.
    calendar->HandleNeeded();
}

void FillCalculatorPage(vcl::TWinControl& sheet) {
    AddRowEditor<ui::TuiCalcEdit>(sheet, 0, u"Calc editor")->SetValue(1130.5);
    // The label fills row 1 and is as wide as the calculator below it, which starts 24 pixels
    // lower, at y 70.
    auto* display = ui_test::PlaceOnForm<vcl::TLabel>(sheet, TourGap, TourGap + TourRowHeight, 198, 20);
    display->SetCaption(u"0");
    // The calculator is handed the label by reference.
    auto* calculator = new TGalleryCalculator(&sheet, *display);
    calculator->SetBounds(TourGap, TourGap + TourRowHeight + 24, 198, 131);
    calculator->SetParent(&sheet);
}

void FillMemoPage(vcl::TWinControl& sheet) {
    auto* memo = ui_test::PlaceOnForm<ui::TuiMemo>(sheet, TourGap, TourGap, 360, 160);
    // Only a vertical scroll bar is shown; the text below has nine lines separated by CR LF pairs.
    memo->MemoProperties().SetScrollBars(vcl::ssVertical);
    memo->SetEditValue(rtl::Variant(u"销售清单\r\n增值税发票\r\n购买方: 北京某某有限公司\r\nline four\r\nline five\r\n"
                                    u"line six\r\nline seven\r\nline eight\r\nline nine"));
}

void FillImagePage(vcl::TWinControl& sheet) {
    // One local picture is drawn once and passed to both image editors.
    vcl::TPicture picture;
    DrawBandedPicture(picture);
    ui_test::PlaceOnForm<ui::TuiImage>(sheet, TourGap, TourGap, 200, 140)->SetPicture(picture);
    auto* scrolled = ui_test::PlaceOnForm<ui::TuiImage>(sheet, 2 * TourGap + 200, TourGap, 200, 140);
    // Centring and proportional sizing are turned off for the second image only.
    scrolled->ImageProperties().SetCenter(false);
    scrolled->ImageProperties().SetProportional(false);
    scrolled->SetPicture(picture);
    // The third image gets no picture, only a caption.
    ui_test::PlaceOnForm<ui::TuiImage>(sheet, 3 * TourGap + 400, TourGap, 200, 140)
        ->ImageProperties()
        .SetCaption(u"(没有图片)");
}

void FillBlobPage(vcl::TWinControl& sheet) {
    // The same memo value goes to both memo editors.
    const rtl::Variant memo(u"备注\r\n增值税发票");
    auto* icon = AddRowEditor<ui::TuiBlobEdit>(sheet, 0, u"Memo as icon");
    icon->BlobEditProperties().SetBlobEditKind(ui::bekMemo);
    icon->SetEditValue(memo);
    auto* text = AddRowEditor<ui::TuiBlobEdit>(sheet, 1, u"Memo as text");
    text->BlobEditProperties().SetBlobEditKind(ui::bekMemo);
    // The second memo editor paints its value as text.
    text->BlobEditProperties().SetBlobPaintStyle(ui::TuiBlobPaintStyle::bpsText);
    text->SetEditValue(memo);
    auto* picture = AddRowEditor<ui::TuiBlobEdit>(sheet, 2, u"Empty picture");
    picture->BlobEditProperties().SetBlobEditKind(ui::bekPict);
    // The picture editor is given a null value, so it starts with no picture.
    picture->SetEditValue(rtl::Variant::Null());
}

void FillHyperLinkPage(vcl::TWinControl& sheet) {
    AddRowEditor<ui::TuiHyperLinkEdit>(sheet, 0, u"Web", 300)
        ->SetEditValue(rtl::Variant(u"http://www.example.com/发票"));
    // A plain address typed here is a mail address.
    auto* mail = AddRowEditor<ui::TuiHyperLinkEdit>(sheet, 1, u"Mail", 300);
    // The prefix is set before the value, and the value already starts with that prefix.
    mail->HyperLinkEditProperties().SetPrefix(u"mailto:");
    mail->SetEditValue(rtl::Variant(u"mailto:sales@example.com"));
}

void FillMRUPage(vcl::TWinControl& sheet) {
    auto* edit = AddRowEditor<ui::TuiMRUEdit>(sheet, 0, u"Recent files", 300);
    for (const char16_t* file : {u"C:\\发票\\三月.xlsx", u"C:\\发票\\二月.xls", u"D:\\Sales\\January.xlsx"}) {
        // Three recent files are added as lookup items, and the value set below is the first of
        // them.
        edit->MRUEditProperties().LookupItems().Add(file);
    }
    edit->SetEditValue(rtl::Variant(u"C:\\发票\\三月.xlsx"));
}

void FillImageComboBoxPage(vcl::TWinControl& sheet) {
    for (int32_t row = 0; row < 2; ++row) {
        // Row 0 shows descriptions and row 1 shows images only. Both get the same items and the
        // value 3.
        auto* combo = AddRowEditor<ui::TuiImageComboBox>(sheet, row, row == 0 ? u"With descriptions" : u"Images only");
        combo->ImageComboBoxProperties().SetShowDescriptions(row == 0);
        FillBlobKindItems(combo->ImageComboBoxProperties());
        combo->SetEditValue(rtl::Variant(3));
    }
}

} // namespace gallery
