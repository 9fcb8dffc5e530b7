/*
 * Builds and runs a modal dialog that edits one column's filter conditions as one or two rows,
 * each an operator combo box beside a value editor, joined by AND or OR. The form is first created
 * from a component description, then captioned, given its operator lists and value editors,
 * styled, and loaded from the criteria. Each row keeps a Numbers vector parallel to its combo
 * box's entries, and every operator read or choice goes through it. Closing with OK validates each
 * row and stores its value in the row, and ApplyToCriteria later writes those stored values back.
 * ShowCustomFilterDialog ties these steps together through a replaceable presenter.
 */
#include "ui/editors/filterdialog/uiFilterDialog.h"

#include "rtl/variants/VariantConversions.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/filter/uiFilterConsts.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/values/uiValueType.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/choice/uiRadioButton.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/combobox/uiComboBoxProperties.h"
#include "ui/editors/filter/uiFilterControlOperators.h"
#include "ui/editors/filter/uiFilterControlStrs.h"
#include "ui/editors/framework/control/uiCustomEdit.h"
#include "ui/editors/framework/properties/uiEditProperties.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"
#include "vcl/extctrls/Bevel.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/FormLoader.h"
#include "vcl/graphics/Font.h"
#include "vcl/stdctrls/Label.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int32_t FilterDialogClientWidth = 414;
constexpr int32_t FilterDialogClientHeight = 206;
// The placeholders share this width, so each value editor is as wide as the operator combo box of
// its row.
constexpr int32_t OperatorComboWidth = 193;

// The caption is left empty here; InitializeControls sets every label's text once the form exists.
vcl::TComponentEntry<TuiFilterDialog> DialogLabel(rtl::UnicodeStringView name, vcl::TLabel* TuiFilterDialog::*field,
                                                  int32_t left, int32_t top) {
    return vcl::Component<vcl::TLabel>(name, u"", field, [left, top](TuiFilterDialog&, vcl::TLabel& label) {
        label.SetLeft(left);
        label.SetTop(top);
    });
}

// A hidden label whose place a value editor takes.
vcl::TComponentEntry<TuiFilterDialog> PlaceHolder(rtl::UnicodeStringView name, vcl::TLabel* TuiFilterDialog::*field,
                                                  int32_t top) {
    return vcl::Component<vcl::TLabel>(name, u"", field, [top](TuiFilterDialog&, vcl::TLabel& label) {
        label.SetAutoSize(false);
        // The combo boxes start at x 8 with this width and end at 201, so an editor placed here
        // sits 7 pixels to the right of its row's combo box, at the same top and height.
        label.SetBounds(208, top, OperatorComboWidth, 21);
        label.SetVisible(false);
    });
}

vcl::TComponentEntry<TuiFilterDialog>
OperatorComboEntry(rtl::UnicodeStringView name, TuiComboBox* TuiFilterDialog::*field, int32_t top, int32_t tabOrder) {
    return vcl::Component<TuiComboBox>(name, u"", field, [top, tabOrder](TuiFilterDialog&, TuiComboBox& combo) {
        // The tab order given here is only provisional, because InitializeControls sets the final
        // order once the value editors exist.
        combo.SetBounds(8, top, OperatorComboWidth, 21);
        combo.ComboBoxProperties().SetDropDownListStyle(lsFixedList);
        combo.SetTabOrder(tabOrder);
    });
}

vcl::TComponentEntry<TuiFilterDialog> DialogButton(rtl::UnicodeStringView name, TuiButton* TuiFilterDialog::*field,
                                                   int32_t left, vcl::TModalResult result) {
    return vcl::Component<TuiButton>(name, u"", field, [left, result](TuiFilterDialog&, TuiButton& button) {
        // Both buttons share the bottom line at y 176. Their modal result closes the modal form
        // with that result, and OK also becomes the default button while Cancel becomes the cancel
        // button.
        button.SetBounds(left, 176, 75, 23);
        button.SetModalResult(result);
        button.SetDefault(result == vcl::mrOk);
        button.SetCancel(result == vcl::mrCancel);
    });
}

vcl::TComponentEntry<TuiFilterDialog>
OperationButton(rtl::UnicodeStringView name, TuiRadioButton* TuiFilterDialog::*field, int32_t left, int32_t width) {
    return vcl::Component<TuiRadioButton>(name, u"", field, [left, width](TuiFilterDialog&, TuiRadioButton& button) {
        // The two radio buttons sit at y 74, between the first row at 46 and the second at 96.
        button.SetBounds(left, 74, width, 17);
        button.SetTransparent(true);
    });
}

class TModalFilterDialogPresenter : public IuiFilterDialogPresenter {
public:
    vcl::TModalResult ShowFilterDialog(TuiFilterDialog& dialog) override { return dialog.ShowModal(); }
};

// This single instance is what the seam holds until another presenter is injected through
// FilterDialogPresenterSeam.
TModalFilterDialogPresenter ModalFilterDialogPresenter;
vcl::TSeam<IuiFilterDialogPresenter> FilterDialogPresenter(ModalFilterDialogPresenter);

} // namespace

TuiFilterDialog::TuiFilterDialog(TuiFilterCriteria& criteria, rtl::TObject* itemLink,
                                 const TuiCustomFilterEditHelper& helper, TuiCustomEditProperties& properties,
                                 rtl::UnicodeStringView columnCaption, const TuiValueType* valueType,
                                 TuiLookAndFeel* lookAndFeel, const vcl::TFont* font)
    : TForm(nullptr), FCriteria(criteria), FItemLink(itemLink), FHelper(helper), FProperties(properties),
      FValueType(valueType) {
    // The steps run in a fixed order. Every later step dereferences the control pointers that
    // loading fills in. SetDialogLookAndFeel dereferences the value editors, which
    // InitializeControls creates. LoadFromCriteria needs the operator lists already filled.
    LoadForm();
    SetCaption(LoadResStringText(uiSFilterDialogCaption));
    InitializeControls(columnCaption);
    if (lookAndFeel != nullptr) {
        SetDialogLookAndFeel(*lookAndFeel);
    }
    if (font != nullptr) {
        Font().Assign(font);
        // A new font changes the caption's width, so the line is placed again after the one
        // InitializeControls already placed.
        PlaceColumnLine();
    }
    LoadFromCriteria();
}

// The line runs from the end of the column's caption, which the font sizes, to its right edge.
void TuiFilterDialog::PlaceColumnLine() {
    // The right edge is kept and the left edge moves. For example, a bevel at 8 with width 396
    // ends at 404; a caption ending at 120 gives left 120 and width 284. A caption reaching past
    // 404 gives width 0.
    const int32_t lineRight = bvlLine->Left() + bvlLine->Width();
    const int32_t lineLeft = lblColumnCaption->Left() + lblColumnCaption->Width();
    bvlLine->SetBounds(lineLeft, bvlLine->Top(), std::max(lineRight - lineLeft, 0), bvlLine->Height());
}

TuiFilterDialog::~TuiFilterDialog() = default;

void TuiFilterDialog::LoadForm() {
    vcl::TFormDescription<TuiFilterDialog> description;
    description.Root = [](TuiFilterDialog& form) {
        form.SetBorderStyle(vcl::bsDialog);
        form.SetBorderIcons({vcl::biSystemMenu});
        form.SetPosition(vcl::poScreenCenter);
        form.SetClientWidth(FilterDialogClientWidth);
        form.SetClientHeight(FilterDialogClientHeight);
        form.SetColor(vcl::clBtnFace);
    };
    description.Components = {
        DialogLabel(u"lblTitle", &TuiFilterDialog::lblTitle, 8, 8),
        DialogLabel(u"lblColumnCaption", &TuiFilterDialog::lblColumnCaption, 8, 27),
        vcl::Component<vcl::TBevel>(u"bvlLine", u"", &TuiFilterDialog::bvlLine,
                                    [](TuiFilterDialog&, vcl::TBevel& bevel) {
                                        bevel.SetBounds(8, 34, 396, 4);
                                        bevel.SetShape(vcl::bsTopLine);
                                    }),
        OperatorComboEntry(u"cbOperator1", &TuiFilterDialog::cbOperator1, 46, 0),
        PlaceHolder(u"lblEdit1PlaceHolder", &TuiFilterDialog::lblEdit1PlaceHolder, 46),
        OperationButton(u"rbAnd", &TuiFilterDialog::rbAnd, 56, 60),
        OperationButton(u"rbOr", &TuiFilterDialog::rbOr, 120, 65),
        OperatorComboEntry(u"cbOperator2", &TuiFilterDialog::cbOperator2, 96, 3),
        PlaceHolder(u"lblEdit2PlaceHolder", &TuiFilterDialog::lblEdit2PlaceHolder, 96),
        DialogLabel(u"lblSingle", &TuiFilterDialog::lblSingle, 8, 134),
        DialogLabel(u"lblSeries", &TuiFilterDialog::lblSeries, 8, 153),
        DialogButton(u"btnOK", &TuiFilterDialog::btnOK, 248, vcl::mrOk),
        DialogButton(u"btnCancel", &TuiFilterDialog::btnCancel, 330, vcl::mrCancel),
    };
    // After loading, the first operator combo box becomes the form's active control, so focus
    // starts there.
    description.References = {
        vcl::Reference<TuiFilterDialog>(u"", u"cbOperator1", &vcl::TCustomForm::SetActiveControl)};
    vcl::LoadForm(*this, description);
    // Only the combo boxes are bound here; ValueEdit stays null until CreateValueEdit runs in
    // InitializeControls.
    FRows[0].Operators = cbOperator1;
    FRows[1].Operators = cbOperator2;
    // AND is the starting choice, and LoadFromCriteria replaces it only when it finds a
    // two-condition group.
    rbAnd->SetChecked(true);
}

TuiFilterControlOperators TuiFilterDialog::GetDialogOperators() {
    TuiFilterControlOperators operators = FHelper.GetSupportedOperators(FProperties, FValueType, false);
    // Both rows use this set, so a criteria without LIKE offers neither "like" nor "not like" in
    // any row.
    if (!FCriteria.LikeAvailable()) {
        operators.reset(fcopLike);
        operators.reset(fcopNotLike);
    }
    return operators;
}

void TuiFilterDialog::InitializeControls(rtl::UnicodeStringView columnCaption) {
    lblTitle->SetCaption(LoadResStringText(uiSFilterDialogRows));
    // The trailing space keeps a gap between the caption's end and the line that PlaceColumnLine
    // starts there.
    lblColumnCaption->SetCaption(rtl::UnicodeString(columnCaption) + u" ");
    PlaceColumnLine();
    rbAnd->SetCaption(LoadResStringText(uiSFilterDialogOperationAnd));
    rbOr->SetCaption(LoadResStringText(uiSFilterDialogOperationOr));
    const rtl::UnicodeString use = LoadResStringText(uiSFilterDialogUse) + u" ";
    // The hints show the criteria's own wildcard characters, so they follow whatever the criteria
    // uses.
    lblSingle->SetCaption(use + FCriteria.UnderscoreWildcard() + u" " +
                          LoadResStringText(uiSFilterDialogSingleCharacter));
    lblSeries->SetCaption(use + FCriteria.PercentWildcard() + u" " +
                          LoadResStringText(uiSFilterDialogCharactersSeries));
    btnOK->SetCaption(LoadResStringText(uiSFilterControlDialogActionOkCaption));
    btnCancel->SetCaption(LoadResStringText(uiSFilterControlDialogActionCancelCaption));
    const TuiFilterControlOperators operators = GetDialogOperators();
    FillOperators(FRows[0], operators, false);
    // Only the second row gets the empty entry, which means "no second condition"; the first row
    // always needs an operator.
    FillOperators(FRows[1], operators, true);
    CreateValueEdit(FRows[0], *lblEdit1PlaceHolder);
    CreateValueEdit(FRows[1], *lblEdit2PlaceHolder);
    // These calls set the final tab order, which interleaves each row's value editor between its
    // combo box and the next control.
    cbOperator1->SetTabOrder(0);
    FRows[0].ValueEdit->SetTabOrder(1);
    rbAnd->SetTabOrder(2);
    rbOr->SetTabOrder(3);
    cbOperator2->SetTabOrder(4);
    FRows[1].ValueEdit->SetTabOrder(5);
    btnOK->SetTabOrder(6);
    btnCancel->SetTabOrder(7);
}

// Entry i of the combo box stands for Numbers[i]. For example, with Equal and Like offered, the
// second row gets entries "", Equal, Like and Numbers None, Equal, Like. The loop runs in number
// order, so entries follow operator numbers.
void TuiFilterDialog::FillOperators(TDialogRow& row, const TuiFilterControlOperators& operators, bool withNone) {
    TuiComboBoxProperties& properties = row.Operators->ComboBoxProperties();
    if (withNone) {
        properties.Items().Add(u"");
        row.Numbers.push_back(fcopNone);
    }
    for (int32_t number = fcopEqual; number < uiFilterControlOperatorCount; ++number) {
        if (operators.test(static_cast<size_t>(number))) {
            properties.Items().Add(GetFilterOperatorCaption(number));
            row.Numbers.push_back(number);
        }
    }
    // One drop-down row per entry lets the whole list show without scrolling.
    properties.SetDropDownRows(static_cast<int32_t>(row.Numbers.size()));
    // These handlers are installed before the value editors exist, which is why OperatorChosen
    // checks ValueEdit for null.
    properties.SetOnChange([this](rtl::TObject*) { OperatorChosen(); });
    properties.SetOnEditValueChanged([this](rtl::TObject*) { OperatorChosen(); });
}

void TuiFilterDialog::CreateValueEdit(TDialogRow& row, const vcl::TLabel& placeHolder) {
    TuiFilterEditPtr editor = CreateFilterEdit(FHelper, FProperties);
    // The dialog cannot work without an editor for either row, so a missing one stops construction
    // with an exception.
    if (editor == nullptr) {
        throw rtl::EInvalidOperation(u"The filter edit helper makes no editor");
    }
    editor->SetBoundsRect(placeHolder.BoundsRect());
    editor->SetParent(this);
    // The editor now belongs to the form through its parent, so the smart pointer gives up
    // ownership instead of freeing it.
    row.ValueEdit = editor.release();
}

void TuiFilterDialog::SetDialogLookAndFeel(TuiLookAndFeel& lookAndFeel) {
    // Every row's ValueEdit is dereferenced here, so this must run after both CreateValueEdit
    // calls.
    for (const TDialogRow& row : FRows) {
        row.Operators->Style().LookAndFeel().SetMaster(&lookAndFeel);
        row.ValueEdit->Style().LookAndFeel().SetMaster(&lookAndFeel);
    }
    rbAnd->LookAndFeel().SetMaster(&lookAndFeel);
    rbOr->LookAndFeel().SetMaster(&lookAndFeel);
    btnOK->LookAndFeel().SetMaster(&lookAndFeel);
    btnCancel->LookAndFeel().SetMaster(&lookAndFeel);
}

void TuiFilterDialog::LoadFromCriteria() {
    const TuiFilterControlOperators operators = GetDialogOperators();
    const bool stringType = FValueType != nullptr && FValueType->IsStringType();
    // The first row's default choice is "like" for a string column when it is offered, else
    // "equal", else the first entry. Short-circuiting tries "like" only when both conditions hold,
    // and ChooseRowOperator returning false moves on to the next choice.
    if (!(operators.test(fcopLike) && stringType && ChooseRowOperator(0, fcopLike)) &&
        !ChooseRowOperator(0, fcopEqual)) {
        cbOperator1->SetItemIndex(0);
    }
    // The empty entry, meaning no second condition, stays chosen unless a group below supplies
    // one.
    ChooseRowOperator(1, fcopNone);
    if (const TuiFilterCriteriaItem* condition = FCriteria.FindConditionForItem(FItemLink)) {
        ShowCondition(FRows[0], *condition);
        const TuiFilterCriteriaItemList* list = condition->Parent();
        const auto* second = list != nullptr ? dynamic_cast<const TuiFilterCriteriaItem*>(list->GetItem(1)) : nullptr;
        // A group of the column's own shows its second condition in the second row. A condition
        // that sits directly under the root, or whose group has no second condition item, fills
        // only the first row.
        if (list != &FCriteria.Root() && second != nullptr) {
            rbAnd->SetChecked(list->BoolOperator() == fboAnd);
            // Any operator other than AND is shown as OR.
            rbOr->SetChecked(list->BoolOperator() != fboAnd);
            ShowCondition(FRows[1], *second);
        }
    }
    // Wildcard characters and hints are brought in line with the operators just chosen.
    OperatorChosen();
}

void TuiFilterDialog::ShowCondition(TDialogRow& row, const TuiFilterCriteriaItem& condition) {
    const int32_t rowIndex = RowIndex(row);
    // The condition's kind together with whether its value is null picks the operator number. If
    // the row does not offer that number, ChooseRowOperator leaves the combo box's choice as it
    // was, but the value below is still applied.
    ChooseRowOperator(rowIndex, KindToFilterControlOperator(condition.OperatorKind(), condition.Value().IsNull()));
    FHelper.ApplyFilterValue(*row.ValueEdit, FProperties, condition.Value());
}

int32_t TuiFilterDialog::RowOperator(int32_t row) const {
    // at() throws std::out_of_range for any row other than 0 or 1.
    const TDialogRow& dialogRow = FRows.at(row);
    // The shown entry: a change event comes before the combo box's item index follows the text.
    const int32_t index =
        dialogRow.Operators->ComboBoxProperties().Items().IndexOf(dialogRow.Operators->GetDisplayText());
    // Text that matches no entry, or an index outside Numbers, reads as fcopNone.
    return index >= 0 && index < static_cast<int32_t>(dialogRow.Numbers.size()) ? dialogRow.Numbers[index] : fcopNone;
}

bool TuiFilterDialog::ChooseRowOperator(int32_t row, int32_t number) {
    const TDialogRow& dialogRow = FRows.at(row);
    // The operator is found by a linear search of Numbers. A number that is not offered returns
    // false and leaves the combo box unchanged.
    const auto found = std::find(dialogRow.Numbers.begin(), dialogRow.Numbers.end(), number);
    if (found == dialogRow.Numbers.end()) {
        return false;
    }
    dialogRow.Operators->SetItemIndex(static_cast<int32_t>(found - dialogRow.Numbers.begin()));
    return true;
}

void TuiFilterDialog::OperatorChosen() {
    for (TDialogRow& row : FRows) {
        // Change events can arrive while FillOperators is still setting up, before the value
        // editors exist; those rows are skipped.
        if (row.ValueEdit != nullptr) {
            UpdateWildcardChars(row);
        }
    }
    UpdateWildcardHints();
}

int32_t TuiFilterDialog::RowIndex(const TDialogRow& row) const {
    // The row is identified by its address, so any row other than FRows[0] counts as row 1.
    return &row == &FRows[0] ? 0 : 1;
}

bool TuiFilterDialog::IsLikeRow(int32_t row) const {
    const int32_t number = RowOperator(row);
    return number == fcopLike || number == fcopNotLike;
}

// A text editor takes the wildcards among the characters it always accepts while its row tests a pattern.
void TuiFilterDialog::UpdateWildcardChars(TDialogRow& row) {
    // The last argument adds the wildcards when the row's operator is "like" or "not like", and
    // removes them otherwise.
    AcceptFilterWildcards(row.ValueEdit->GetEffectiveProperties(), FCriteria.PercentWildcard(),
                          FCriteria.UnderscoreWildcard(), IsLikeRow(RowIndex(row)));
}

void TuiFilterDialog::UpdateWildcardHints() {
    const bool shown = IsLikeRow(0) || IsLikeRow(1);
    lblSingle->SetVisible(shown);
    lblSeries->SetVisible(shown);
}

bool TuiFilterDialog::WildcardHintsShown() const {
    return lblSingle->Visible() && lblSeries->Visible();
}

bool TuiFilterDialog::CloseQuery() {
    // The form's own checks run first. Any close other than OK then passes without checking the
    // values.
    if (!TForm::CloseQuery()) {
        return false;
    }
    if (ModalResult() != vcl::mrOk) {
        return true;
    }
    try {
        for (const TDialogRow& row : FRows) {
            // Both editors are validated before either value is read, so a refused entry in row 1
            // stops the close before row 0's value is read.
            row.ValueEdit->ValidateEnteredText(true);
        }
        if (btnOK->CanFocus()) {
            btnOK->SetFocus();
        }
        for (TDialogRow& row : FRows) {
            ReadDialogValue(row);
        }
    } catch (const std::exception&) {
        // A failure shows the exception and returns false, which keeps the dialog open. Only
        // std::exception is caught here; any other exception propagates.
        vcl::Application().ShowException(std::current_exception());
        return false;
    }
    return true;
}

void TuiFilterDialog::ReadDialogValue(TDialogRow& row) {
    // The row is cleared first, so a row with no chosen entry ends up with a Null value and empty
    // text.
    row.Value = rtl::Variant::Null();
    row.DisplayText.clear();
    const int32_t rowIndex = RowIndex(row);
    // The second row's empty entry has index 0, so its value is still read and checked, with
    // operator fcopNone.
    if (row.Operators->GetItemIndex() < 0) {
        return;
    }
    FHelper.GetFilterValue(*row.ValueEdit, FProperties, row.DisplayText, row.Value);
    ValidateFilterValue(row.Value, RowOperator(rowIndex), FValueType, FHelper);
}

void TuiFilterDialog::ApplyToCriteria() {
    // The lock groups all the edits below into one change of the criteria.
    TuiFilterCriteriaChangesLock lock(FCriteria);
    FCriteria.Root().ChangeBoolOperator(fboAnd);
    // Every existing condition for this item is removed before the rows are added, so the dialog
    // replaces them all instead of adding to them.
    FCriteria.RemoveItemsByLink(FItemLink);
    // Two conditions go into a new group under the root, joined by the chosen radio button. A
    // single condition goes straight under the root, which AddItem receives as a null list.
    if (RowOperator(1) != fcopNone) {
        TuiFilterCriteriaItemList& list = FCriteria.Root().AddGroup(rbOr->Checked() ? fboOr : fboAnd);
        AddDialogCondition(&list, FRows[0]);
        AddDialogCondition(&list, FRows[1]);
    } else {
        AddDialogCondition(nullptr, FRows[0]);
    }
}

void TuiFilterDialog::AddDialogCondition(TuiFilterCriteriaItemList* list, const TDialogRow& row) {
    const int32_t rowIndex = RowIndex(row);
    const int32_t number = RowOperator(rowIndex);
    // A row set to none adds nothing, so a group may end up holding only the first condition.
    if (number == fcopNone) {
        return;
    }
    const bool blankTest = number == fcopBlanks || number == fcopNonBlanks;
    // A blanks or non-blanks test stores a Null value whatever the editor holds. A blank value
    // gets the shared blank caption instead of the typed text.
    const rtl::Variant value = blankTest ? rtl::Variant::Null() : row.Value;
    const rtl::UnicodeString displayText =
        IsBlankVariant(value) ? GetFilterResourceString(uiSFilterBlankCaption) : row.DisplayText;
    FCriteria.AddItem(list, FItemLink, FilterControlOperatorToKind(number), value, displayText);
}

vcl::TSeam<IuiFilterDialogPresenter>& FilterDialogPresenterSeam() {
    return FilterDialogPresenter;
}

bool ShowCustomFilterDialog(TuiFilterCriteria& criteria, rtl::TObject* itemLink, TuiCustomEditProperties& properties,
                            rtl::UnicodeStringView columnCaption, const TuiValueType* valueType,
                            TuiLookAndFeel* lookAndFeel, const vcl::TFont* font) {
    // The helper is chosen by the class of the properties. A missing helper, or one with no editor
    // class, returns false without building any dialog.
    const TuiCustomFilterEditHelper* helper = GetFilterEditsController().HelperForProperties(properties.ClassType());
    if (helper == nullptr || helper->FilterEditClass() == nullptr) {
        return false;
    }
    // The component deleter frees the dialog on every return and on any exception.
    const std::unique_ptr<TuiFilterDialog, rtl::TComponentDeleter> dialog(
        new TuiFilterDialog(criteria, itemLink, *helper, properties, columnCaption, valueType, lookAndFeel, font));
    if (FilterDialogPresenter.Current().ShowFilterDialog(*dialog) != vcl::mrOk) {
        return false;
    }
    // This step runs only after an OK close, which is when CloseQuery stored each row's value and
    // text.
    dialog->ApplyToCriteria();
    return true;
}

} // namespace ui
