/*
 * Builds the main window's layout as data for the form loader. ReadForm sets up the form itself,
 * and the component entries each carry a name, a parent name, usually the TmainForm field to fill,
 * and a reader that sets the component up. Small helpers turn the tables of labelled editors,
 * buttons and grid columns into entries, so each layout number appears in one place. LoadMainForm
 * collects the entries in a fixed order and passes them to vcl::LoadForm. Later readers depend on
 * fields that earlier entries filled: the view needs uiGrid1, and the columns need the view.
 */
#include "app/main/MainFormDescription.h"

#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/InvoiceTexts.h"
#include "app/main/Main.h"
#include "app/main/MainTexts.h"
#include "rtl/WindowsApi.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/choice/uiGroupBox.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/text/currency/uiCurrencyEditProperties.h"
#include "ui/editors/text/label/uiLabel.h"
#include "ui/editors/text/label/uiLabelProperties.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "ui/pagecontrol/statusbar/uxStatusBarTextPanelStyle.h"
#include "vcl/dialogs/FileDialogs.h"
#include "vcl/extctrls/XPManifest.h"
#include "vcl/forms/FormLoader.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/stdctrls/Edit.h"
#include "xls/api/XLSSpreadsheet.h"

#include <cstdint>
#include <span>

namespace app {

namespace {

using TEntries = std::vector<vcl::TComponentEntry<TmainForm>>;

// The two skins used here. uiGroupBox1 and uiGroupBox2 use Office2007Blue. uiGroupBox3, the import
// and output buttons, the grid and the status bar use Blue.
constexpr const char16_t* SkinBlue = u"Blue";
constexpr const char16_t* SkinOffice2007Blue = u"Office2007Blue";

// A label and the text editor it names, inside a group box.
struct TLabelledEdit {
    const char16_t* LabelName;
    // Member pointers let one loop hand each entry the TmainForm field that its label and its
    // editor belong to.
    ui::TuiLabel* TmainForm::*Label;
    const char16_t* Caption;
    int32_t LabelLeft;
    int32_t LabelTop;
    const char16_t* EditName;
    ui::TuiTextEdit* TmainForm::*Edit;
    int32_t EditLeft;
    int32_t EditTop;
    int32_t EditWidth;
    // Passed to SetMaxLength, which caps what the editor accepts: 100 for the buyer's name, 25 for
    // the tax number, 8 for the reviewer and payee.
    int32_t MaxLength;
    // The text the window shows before it is created; FormCreate clears it or replaces it. The messages of the export
    // name the buyer's fields, the reviewer and the payee by it.
    const char16_t* DesignText;
};

// Shared by every labelled editor and by Combo_KPXE, so a row's controls line up.
constexpr int32_t EditHeight = 21;

// Rows are about 25 pixels apart. Each label is at 15 and each editor at 101 with width 386, so an
// editor ends at 487, inside uiGroupBox6's width of 501.
constexpr TLabelledEdit BuyerEdits[] = {
    {u"uiLabel1", &TmainForm::uiLabel1, u"名        称：", 15, 29, u"Edit_GFMC", &TmainForm::Edit_GFMC, 101, 27, 386,
     100, InvoiceTexts::BuyerNameField},
    {u"uiLabel3", &TmainForm::uiLabel3, u"纳税人识别号：", 15, 54, u"Edit_GFSH", &TmainForm::Edit_GFSH, 101, 51, 386,
     25, InvoiceTexts::BuyerTaxNumberField},
    {u"uiLabel2", &TmainForm::uiLabel2, u"地 址、电 话：", 15, 78, u"Edit_GFDZDH", &TmainForm::Edit_GFDZDH, 101, 76,
     386, 100, InvoiceTexts::BuyerAddressPhoneField},
    {u"uiLabel5", &TmainForm::uiLabel5, u"开户行及账号：", 15, 103, u"Edit_YHZH", &TmainForm::Edit_YHZH, 101, 101, 386,
     100, InvoiceTexts::BuyerBankAccountField},
};

// AddInvoiceBoxes adds the first two entries, then the limit combo at top 76, then the third
// entry. This puts the combo between the rows at 51 and 101, and only the third entry's editor is
// centred.
constexpr TLabelledEdit SettingsEdits[] = {
    {u"uiLabel4", &TmainForm::uiLabel4, u"复核人：", 57, 29, u"Edit_FHR", &TmainForm::Edit_FHR, 108, 27, 73, 8,
     InvoiceTexts::ReviewerField},
    {u"uiLabel6", &TmainForm::uiLabel6, u"收款人：", 57, 53, u"Edit_SKR", &TmainForm::Edit_SKR, 108, 51, 73, 8,
     InvoiceTexts::PayeeField},
    {u"uiLabel7", &TmainForm::uiLabel7, u"商品编码版本：", 21, 103, u"Edit_SPBMBBH", &TmainForm::Edit_SPBMBBH, 108, 101,
     41, 20, u"13"},
};

// AddInvoiceBoxes makes these three editors read-only and right-aligned.
constexpr TLabelledEdit TotalEdits[] = {
    {u"uiLabel8", &TmainForm::uiLabel8, u"含税金额：", 33, 29, u"Edit_JeHJ", &TmainForm::Edit_JeHJ, 94, 27, 99, 8, u""},
    {u"uiLabel10", &TmainForm::uiLabel10, u"不含税金额：", 21, 53, u"Edit_JeBhsHJ", &TmainForm::Edit_JeBhsHJ, 94, 51,
     99, 8, u""},
    {u"uiLabel11", &TmainForm::uiLabel11, u"税额：", 57, 78, u"Edit_SeHJ", &TmainForm::Edit_SeHJ, 94, 76, 99, 8, u""},
};

// A button of the top panel.
struct TButtonDescription {
    const char16_t* Name;
    ui::TuiButton* TmainForm::*Field;
    const char16_t* Caption;
    int32_t Left;
    int32_t Top;
    int32_t Width;
    // Called on the form through the member pointer when the button is clicked.
    void (TmainForm::*OnClick)(rtl::TObject*);
    // The hint, glyph and look of the button, when it has them.
    void (*ReadMore)(ui::TuiButton&);
};

// The buttons sit in two rows at tops 22 and 55. With this height the first row ends at 47,
// leaving an 8-pixel gap.
constexpr int32_t ButtonHeight = 25;

// The glyph bitmap of a resource of the program, given to the button.
void LoadGlyph(ui::TuiButton& button, const char16_t* resourceName, int32_t numGlyphs) {
    vcl::TBitmap glyph;
    glyph.LoadFromResourceName(GetModuleHandleW(nullptr), resourceName);
    button.SetGlyph(&glyph);
    button.SetNumGlyphs(numGlyphs);
}

// Unlike the output button, the import button keeps its default look-and-feel kind and native
// style and changes only the skin.
void ReadImportButton(ui::TuiButton& import) {
    import.SetHint(u"导入根据销货清单的Excel模板录入的销货清单文件。");
    import.SetShowHint(true);
    LoadGlyph(import, u"GLYPH_IMPORT", 1);
    import.LookAndFeel().SetSkinName(SkinBlue);
}

void ReadOutputButton(ui::TuiButton& output) {
    output.SetHint(u"生成可在开票系统中导入的销货清单开票文件（XML格式）。");
    output.SetShowHint(true);
    LoadGlyph(output, u"GLYPH_OUTPUT", 2);
    // An ultra-flat kind with the native style off, so the skin named next decides how the button
    // is drawn.
    output.LookAndFeel().SetKind(ui::lfUltraFlat);
    output.LookAndFeel().SetNativeStyle(false);
    output.LookAndFeel().SetSkinName(SkinBlue);
}

// Import and output share a column at 20 with width 140. The other three buttons are 92 wide:
// Btn_Dir and btn_help at 712, and Btn_exit beside btn_help at 818. That leaves a 12-pixel gap
// after 806 and ends at 910, inside the client width of 920.
constexpr TButtonDescription Buttons[] = {
    {u"Btn_import", &TmainForm::Btn_import, u"导入销货清单", 20, 22, 140, &TmainForm::Btn_importClick,
     &ReadImportButton},
    {u"Btn_Output", &TmainForm::Btn_Output, u"生成开票文件", 20, 55, 140, &TmainForm::Btn_OutputClick,
     &ReadOutputButton},
    {u"Btn_Dir", &TmainForm::Btn_Dir, u"复制模板", 712, 22, 92, &TmainForm::Btn_DirClick, nullptr},
    {u"btn_help", &TmainForm::btn_help, u"操作说明", 712, 55, 92, &TmainForm::btn_helpClick, nullptr},
    {u"Btn_exit", &TmainForm::Btn_exit, u"退出", 818, 55, 92, &TmainForm::btn_exitClick, nullptr},
};

// The editor that shows a column's cells: a text, a label, or a currency amount with two decimals.
enum TColumnEditor : uint8_t { ceText, ceLabel, ceCurrency };

// A column of the grid, in item order: the item index is the data-controller item of a sales list's records, whose
// caption InvoiceItemCaption gives.
struct TColumnDescription {
    const char16_t* Name;
    // ReadColumn calls SetWidth only when this is non-zero.
    int32_t Width; // 0: the default width
    bool HeaderCentred;
    bool HeaderCentredVertically;
    bool Filtering;
    TColumnEditor Editor;
    vcl::TAlignment CellAlignment;
};

// Short names that keep each row of the Columns table on one line.
constexpr vcl::TAlignment Left = vcl::taLeftJustify;
constexpr vcl::TAlignment Right = vcl::taRightJustify;
constexpr vcl::TAlignment Centre = vcl::taCenter;

// A column's position in this table decides its item index, because ReadColumn reads
// column.Index() after adding it. The component names do not follow that order (Column11 is item
// 4). The bound ties the table to InvoiceItemCount, so the compiler rejects extra rows.
constexpr TColumnDescription Columns[InvoiceItemCount] = {
    {u"uiGrid1TableView1Column1", 52, false, false, true, ceLabel, Right},
    {u"uiGrid1TableView1Column2", 0, true, true, false, ceText, Left},
    {u"uiGrid1TableView1Column3", 78, false, false, false, ceText, Left},
    {u"uiGrid1TableView1Column4", 61, true, true, false, ceLabel, Centre},
    {u"uiGrid1TableView1Column11", 0, true, true, false, ceLabel, Right},
    {u"uiGrid1TableView1Column10", 73, true, true, false, ceLabel, Right},
    {u"uiGrid1TableView1Column12", 69, true, true, false, ceCurrency, Right},
    {u"uiGrid1TableView1Column13", 0, true, true, false, ceLabel, Centre},
    {u"uiGrid1TableView1Column5", 85, true, true, true, ceLabel, Centre},
    {u"uiGrid1TableView1Column6", 80, true, true, true, ceLabel, Centre},
    {u"uiGrid1TableView1Column7", 106, true, false, true, ceText, Left},
    {u"uiGrid1TableView1Column8", 0, true, false, true, ceText, Left},
    {u"uiGrid1TableView1Column9", 0, false, false, true, ceText, Left},
    {u"uiGrid1TableView1Column14", 0, false, false, true, ceText, Left},
};

// The root of the description. The font height of -12 follows the VCL rule that a negative height
// is the character height in pixels. The client area of 920 by 663 is what the button and grid
// positions below are measured against.
void ReadForm(TmainForm& form) {
    form.SetName(u"mainForm");
    form.SetBorderStyle(vcl::bsSingle);
    form.SetClientWidth(920);
    form.SetClientHeight(663);
    form.SetPosition(vcl::poDesktopCenter);
    form.SetColor(vcl::clBtnFace);
    form.Font().SetName(u"宋体");
    form.Font().SetHeight(-12);
    form.Font().SetCharset(vcl::GB2312_CHARSET_VALUE);
    form.SetCaption(u"Tallyvane");
    // These bindings are what let the OnCreate fired at the end of loading reach FormCreate, and
    // likewise activation and destruction.
    form.SetOnCreate([&form](rtl::TObject* sender) { form.FormCreate(sender); });
    form.SetOnActivate([&form](rtl::TObject* sender) { form.FormActivate(sender); });
    form.SetOnDestroy([&form](rtl::TObject* sender) { form.FormDestroy(sender); });
}

void SetSkin(ui::TuiGroupBox& box, const char16_t* skin) {
    box.Style().LookAndFeel().SetSkinName(skin);
}

// A group box filling its parent's side (or the rest) as align says.
vcl::TComponentEntry<TmainForm> GroupBox(const char16_t* name, const char16_t* parent,
                                         ui::TuiGroupBox* TmainForm::*field, vcl::TAlign align, int32_t extent,
                                         std::function<void(ui::TuiGroupBox&)> read) {
    // For alLeft the extent is the width and for alTop it is the height. alClient ignores it,
    // which is why callers pass 0. For example, uiGroupBox6 gets a width of 501 before it is
    // aligned left.
    return vcl::Component<ui::TuiGroupBox>(name, parent, field,
                                           [align, extent, read = std::move(read)](TmainForm&, ui::TuiGroupBox& box) {
                                               if (align == vcl::alLeft) {
                                                   box.SetWidth(extent);
                                               } else if (align == vcl::alTop) {
                                                   box.SetHeight(extent);
                                               }
                                               box.SetAlign(align);
                                               // The box's own reader runs last, after size and
                                               // alignment, so it can change anything set above.
                                               read(box);
                                           });
}

void AddTopPanel(TEntries& entries) {
    // A height of 105 holds both button rows, since the lower row ends at 55 + 25 = 80.
    entries.push_back(GroupBox(u"uiGroupBox1", u"", &TmainForm::uiGroupBox1, vcl::alTop, 105, [](ui::TuiGroupBox& box) {
        box.PanelStyle().SetActive(true);
        SetSkin(box, SkinOffice2007Blue);
    }));
    // The tuple list is a temporary that ends with the loop, while the readers run later inside
    // vcl::LoadForm. That is why top is copied into the lambda. name and field are used right away
    // when the entry is built.
    for (const auto& [name, field, top] : {std::tuple{u"edReadFilename", &TmainForm::edReadFilename, 24},
                                           std::tuple{u"Edit_XMLFilename", &TmainForm::Edit_XMLFilename, 57}}) {
        entries.push_back(
            vcl::Component<vcl::TEdit>(name, u"uiGroupBox1", field, [top = top](TmainForm&, vcl::TEdit& edit) {
                // The editors start at 171, 11 pixels after the 140-wide buttons at 20 end. A
                // width of 531 ends them at 702, 10 before Btn_Dir.
                edit.SetBounds(171, top, 531, 20);
                edit.SetReadOnly(true);
            }));
    }
    for (const TButtonDescription& description : Buttons) {
        entries.push_back(vcl::Component<ui::TuiButton>(
            description.Name, u"uiGroupBox1", description.Field,
            [&description](TmainForm& form, ui::TuiButton& button) {
                button.SetBounds(description.Left, description.Top, description.Width, ButtonHeight);
                button.SetCaption(description.Caption);
                button.SetOnClick([&form, &description](rtl::TObject* sender) { (form.*description.OnClick)(sender); });
                // Only the import and output buttons have a ReadMore; the others keep the default
                // hint, glyph and look.
                if (description.ReadMore) {
                    description.ReadMore(button);
                }
            }));
    }
}

// A caption beside an editor. It is transparent: the group boxes under a skin show the skin's picture, not the colour
// the label would fill its box with.
void ReadCaptionLabel(ui::TuiLabel& label, int32_t left, int32_t top, const char16_t* caption) {
    label.SetLeft(left);
    label.SetTop(top);
    label.SetCaption(caption);
    label.SetTransparent(true);
}

// Each description gives two entries, the label before its editor. readEdit can be empty (callers
// pass {}), which the reader checks before calling it.
void AddLabelledEdits(TEntries& entries, const char16_t* parent, std::span<const TLabelledEdit> edits,
                      const std::function<void(ui::TuiTextEdit&)>& readEdit) {
    for (const TLabelledEdit& description : edits) {
        entries.push_back(vcl::Component<ui::TuiLabel>(
            description.LabelName, parent, description.Label, [&description](TmainForm&, ui::TuiLabel& label) {
                ReadCaptionLabel(label, description.LabelLeft, description.LabelTop, description.Caption);
            }));
        entries.push_back(vcl::Component<ui::TuiTextEdit>(
            description.EditName, parent, description.Edit,
            [&description, readEdit](TmainForm&, ui::TuiTextEdit& edit) {
                edit.SetBounds(description.EditLeft, description.EditTop, description.EditWidth, EditHeight);
                edit.TextEditProperties().SetMaxLength(description.MaxLength);
                if (readEdit) {
                    readEdit(edit);
                }
                // The design text is set after the bounds, MaxLength and the extra reader. It uses
                // SetEditText, so it counts as the program's own value.
                SetEditText(edit, description.DesignText);
            }));
    }
}

// The invoice limits, in item order (the blanks belong to the texts); the settings keep the item index.
void ReadLimitList(TmainForm&, ui::TuiComboBox& combo) {
    // Left 108 and width 73 match Edit_FHR and Edit_SKR, so the combo lines up with the settings
    // editors above it.
    combo.SetBounds(108, 76, 73, EditHeight);
    ui::TuiComboBoxProperties& properties = combo.ComboBoxProperties();
    properties.SetDropDownListStyle(ui::lsFixedList);
    // An item's place in this list is the index the settings save. Reordering or inserting items
    // would change what a saved index selects.
    for (const char16_t* item : {u" 一千 ", u" 一万", u" 十万", u" 百万", u" 千万"}) {
        properties.Items().Add(item);
    }
}

// uiGroupBox2 fills what the top panel leaves. Inside it, uiGroupBox3 takes the top 150 pixels.
// Within uiGroupBox3, the buyer box (501 wide) and the settings box (202 wide) align left in the
// order they are pushed, and the totals box fills the rest.
void AddInvoiceBoxes(TEntries& entries) {
    entries.push_back(
        GroupBox(u"uiGroupBox2", u"", &TmainForm::uiGroupBox2, vcl::alClient, 0, [](ui::TuiGroupBox& box) {
            box.SetCaption(u"发 票 信 息");
            box.SetAlignment(ui::alTopCenter);
            box.Style().SetBorderStyle(ui::ebsUltraFlat);
            box.Style().SetEdges(ui::uiAllBorders);
            box.Style().SetShadow(false);
            SetSkin(box, SkinOffice2007Blue);
        }));
    entries.push_back(
        GroupBox(u"uiGroupBox3", u"uiGroupBox2", &TmainForm::uiGroupBox3, vcl::alTop, 150, [](ui::TuiGroupBox& box) {
            box.PanelStyle().SetActive(true);
            SetSkin(box, SkinBlue);
        }));
    entries.push_back(GroupBox(u"uiGroupBox6", u"uiGroupBox3", &TmainForm::uiGroupBox6, vcl::alLeft, 501,
                               [](ui::TuiGroupBox& box) { box.SetCaption(u"购货单位"); }));
    AddLabelledEdits(entries, u"uiGroupBox6", BuyerEdits, {});
    entries.push_back(GroupBox(u"uiGroupBox5", u"uiGroupBox3", &TmainForm::uiGroupBox5, vcl::alLeft, 202,
                               [](ui::TuiGroupBox& box) { box.SetCaption(u"开票设置"); }));
    // Only the reviewer and payee rows are added here. The commodity-code row follows the limit
    // combo below.
    AddLabelledEdits(entries, u"uiGroupBox5", std::span(SettingsEdits, 2), {});
    entries.push_back(vcl::Component<ui::TuiLabel>(
        u"uiLabel9", u"uiGroupBox5", &TmainForm::uiLabel9,
        [](TmainForm&, ui::TuiLabel& label) { ReadCaptionLabel(label, 9, 78, u"不含税开票限额："); }));
    entries.push_back(
        vcl::Component<ui::TuiComboBox>(u"Combo_KPXE", u"uiGroupBox5", &TmainForm::Combo_KPXE, &ReadLimitList));
    AddLabelledEdits(entries, u"uiGroupBox5", std::span(SettingsEdits + 2, 1),
                     [](ui::TuiTextEdit& edit) { edit.TextEditProperties().GetAlignment().SetHorz(vcl::taCenter); });
    entries.push_back(GroupBox(u"uiGroupBox4", u"uiGroupBox3", &TmainForm::uiGroupBox4, vcl::alClient, 0,
                               [](ui::TuiGroupBox& box) { box.SetCaption(u"发票金额、税额"); }));
    AddLabelledEdits(entries, u"uiGroupBox4", TotalEdits, [](ui::TuiTextEdit& edit) {
        ui::TuiTextEditProperties& properties = edit.TextEditProperties();
        properties.SetReadOnly(true);
        properties.GetAlignment().SetHorz(vcl::taRightJustify);
        properties.GetAlignment().SetVert(ui::taVCenter);
    });
}

// This reader uses form.uiGrid1, so the grid's entry must come before the view's. The level is not
// an entry of its own: it is created here and its field is filled by hand. The editing, inserting
// and deleting options are all off.
void ReadView(TmainForm& form, ui::TuiGridTableView& view) {
    ui::TuiGridLevel& level = form.uiGrid1->Levels().Add();
    level.SetName(u"uiGrid1Level1");
    level.SetGridView(&view);
    form.uiGrid1Level1 = &level;
    view.OptionsBehavior().SetCellHints(true);
    view.OptionsBehavior().SetImmediateEditor(false);
    view.OptionsCustomize().SetColumnFiltering(false);
    view.OptionsCustomize().SetColumnGrouping(false);
    view.OptionsCustomize().SetColumnMoving(false);
    view.OptionsData().SetDeleting(false);
    view.OptionsData().SetEditing(false);
    view.OptionsData().SetInserting(false);
    view.OptionsSelection().SetCellMultiSelect(true);
    view.OptionsView().SetFooterAutoHeight(true);
    view.OptionsView().SetFooterMultiSummaries(true);
    view.OptionsView().SetGroupByBox(false);
    view.OptionsView().SetNoDataToDisplayInfoText(MainTexts::GridWithoutLines);
}

// SetPropertiesClass must run before each cast, because the cast assumes Properties() now has the
// class just set.
void ReadColumnEditor(ui::TuiGridColumn& column, const TColumnDescription& description) {
    switch (description.Editor) {
    case ceText:
        column.SetPropertiesClass(&ui::TuiTextEditProperties::StaticClass());
        break;
    case ceLabel:
        column.SetPropertiesClass(&ui::TuiLabelProperties::StaticClass());
        // The cells show a sales list's data: an ampersand in a code or unit is a character, not an accelerator.
        static_cast<ui::TuiLabelProperties&>(*column.Properties()).SetShowAccelChar(false);
        break;
    case ceCurrency:
        column.SetPropertiesClass(&ui::TuiCurrencyEditProperties::StaticClass());
        // Two sections, positive and negative, each with two decimals. For example, 1234.5 shows
        // as 1234.50 and -3 as -3.00.
        static_cast<ui::TuiCurrencyEditProperties&>(*column.Properties()).SetDisplayFormat(u"0.00;-0.00");
        break;
    }
    // Left-aligned cells keep the alignment their properties class starts with.
    if (description.CellAlignment != vcl::taLeftJustify) {
        column.Properties()->GetAlignment().SetHorz(description.CellAlignment);
    }
}

// AddItem must come before Index(), because the index is the column's place in the view. That
// index then picks the data-controller value type and the caption, through InvoiceItemValueType
// and InvoiceItemCaption.
void ReadColumn(TmainForm& form, ui::TuiGridColumn& column, const TColumnDescription& description) {
    form.uiGrid1TableView1->AddItem(&column);
    const int32_t item = column.Index();
    form.uiGrid1TableView1->DataController().ChangeValueTypeClass(item, InvoiceItemValueType(item));
    column.SetCaption(InvoiceItemCaption(item, true));
    if (description.Width != 0) {
        column.SetWidth(description.Width);
    }
    if (description.HeaderCentred) {
        column.SetHeaderAlignmentHorz(vcl::taCenter);
    }
    if (description.HeaderCentredVertically) {
        column.SetHeaderAlignmentVert(ui::vaCenter);
    }
    column.Options().SetFiltering(description.Filtering);
    ReadColumnEditor(column, description);
    // The line-number column is the first sort key, in ascending order.
    if (item == iiLineNumber) {
        column.SetSortIndex(0);
        column.SetSortOrder(ui::soAscending);
    }
}

// The grid's font repeats the form's font name and height.
void AddGrid(TEntries& entries) {
    entries.push_back(
        vcl::Component<ui::TuiGrid>(u"uiGrid1", u"uiGroupBox2", &TmainForm::uiGrid1, [](TmainForm&, ui::TuiGrid& grid) {
            grid.SetBounds(3, 164, 914, 364);
            grid.SetAlign(vcl::alClient);
            grid.Font().SetName(u"宋体");
            grid.Font().SetHeight(-12);
            grid.LookAndFeel().SetSkinName(SkinBlue);
        }));
    // The view's entry follows the grid's entry, and the column entries follow the view's entry,
    // because each reader uses the field filled just before it.
    entries.push_back(
        vcl::Component<ui::TuiGridTableView>(u"uiGrid1TableView1", u"", &TmainForm::uiGrid1TableView1, &ReadView));
    for (const TColumnDescription& description : Columns) {
        // Columns have no field of their own. ReadColumn reaches them through uiGrid1TableView1.
        entries.push_back(vcl::Component<ui::TuiGridColumn, TmainForm>(
            description.Name, u"",
            [&description](TmainForm& form, ui::TuiGridColumn& column) { ReadColumn(form, column, description); }));
    }
}

// A panel of the status bar with the text style; a form names the style class of each panel it reads.
ui::TuxStatusBarTextPanelStyle& AddTextPanel(ui::TuxStatusBar& bar, int32_t width) {
    // The panel's style class is set before the cast below, because the returned reference assumes
    // PanelStyle() has that class.
    ui::TuxStatusBarPanel& panel = bar.CreatePanel();
    panel.SetPanelStyleClass(&ui::TuxStatusBarTextPanelStyle::StaticClass());
    if (width != 0) {
        panel.SetWidth(width);
    }
    return static_cast<ui::TuxStatusBarTextPanelStyle&>(*panel.PanelStyle());
}

void AddStatusBar(TEntries& entries) {
    entries.push_back(vcl::Component<ui::TuxStatusBar>(
        u"uxStatusBar1", u"uiGroupBox2", &TmainForm::uxStatusBar1, [](TmainForm&, ui::TuxStatusBar& bar) {
            // Top 528 is where the grid's bounds end (164 + 364). The three panels are 350 pixels,
            // then 120 centred with path-style ellipsis, then a panel of the default width.
            bar.SetBounds(3, 528, 914, 20);
            // The paint style stays standard, so the standard painter draws the bar whatever the skin.
            bar.LookAndFeel().SetSkinName(SkinBlue);
            AddTextPanel(bar, 350);
            ui::TuxStatusBarTextPanelStyle& path = AddTextPanel(bar, 120);
            path.SetAlignment(vcl::taCenter);
            path.SetEllipsisType(ui::uxetSmartPath);
            AddTextPanel(bar, 0);
        }));
}

// Takes a TOpenDialog&, so it serves the TSaveDialog entries through their base class. It turns on
// the overwrite prompt, hides the read-only box and lets the dialog be resized.
void ReadSaveOptions(vcl::TOpenDialog& dialog) {
    dialog.SetOptions({vcl::ofOverwritePrompt, vcl::ofHideReadOnly, vcl::ofEnableSizing});
}

void AddNonVisual(TEntries& entries) {
    entries.push_back(vcl::Component<vcl::TOpenDialog>(
        u"dlgOpen", u"", &TmainForm::dlgOpen, [](TmainForm&, vcl::TOpenDialog& dialog) {
            // Each filter is a description and a pattern pair separated by a bar. The first pair
            // lists both .xlsx and .xls.
            dialog.SetFilter(u"开票清单(Excel表格)|*.xlsx;*.xls|All files (*.*)|*.*");
        }));
    entries.push_back(vcl::Component<vcl::TSaveDialog>(u"dlgSave", u"", &TmainForm::dlgSave,
                                                       [](TmainForm&, vcl::TSaveDialog& dialog) {
                                                           dialog.SetDefaultExt(u"xml");
                                                           dialog.SetFilter(u"XML发票文件(*.xml)|*.xml");
                                                           ReadSaveOptions(dialog);
                                                       }));
    // The template's name, filter and extension are set when the user has chosen the template.
    entries.push_back(
        vcl::Component<vcl::TSaveDialog>(u"SaveMBDialog", u"", &TmainForm::SaveMBDialog,
                                         [](TmainForm&, vcl::TSaveDialog& dialog) { ReadSaveOptions(dialog); }));
    entries.push_back(vcl::Component<xls::TXLSSpreadsheet>(u"XLS", u"", &TmainForm::XLS,
                                                           [](TmainForm&, xls::TXLSSpreadsheet& spreadsheet) {
                                                               // The spreadsheet component is set to the Excel 2007
                                                               // format, with direct reading and writing turned
                                                               // off.
                                                               spreadsheet.SetVersion(xls::xvExcel2007);
                                                               spreadsheet.SetDirectRead(false);
                                                               spreadsheet.SetDirectWrite(false);
                                                           }));
    // No reader: the component only needs to exist on the form.
    entries.push_back(vcl::Component<vcl::TXPManifest>(u"XPManifest1", u"", &TmainForm::XPManifest1, {}));
}

} // namespace

// The entries are pushed in this order so that each reader finds the fields that earlier entries
// filled. vcl::LoadForm then builds everything from the one description.
void LoadMainForm(TmainForm& form) {
    vcl::TFormDescription<TmainForm> description;
    description.Root = &ReadForm;
    AddTopPanel(description.Components);
    AddInvoiceBoxes(description.Components);
    AddGrid(description.Components);
    AddStatusBar(description.Components);
    AddNonVisual(description.Components);
    vcl::LoadForm(form, description);
}

} // namespace app
