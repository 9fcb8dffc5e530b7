/*
 * Drives a table item's filter drop-down: a list box over the item's filter value list, and an
 * apply button for deferred multi-select. DropDown records the item and the bounds query.
 * InitPopup rebuilds the entries only when the item, the view's change stamp or multi-select
 * differ from the last build, then ticks or highlights what the current filter holds and lays out
 * the controls. The list box sends clicks and keys back to the popup; single entries, ticks and
 * the button apply through the item's data binding and feed the view's recent filters.
 */
#include "ui/grid/customtable/popups/uiGridFilterPopup.h"

#include "rtl/WindowsApi.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiTextWidths.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/filter/uiFilterValueList.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/filtering/uiGridFilterValueList.h"
#include "ui/grid/customtable/items/uiCustomGridTableItem.h"
#include "ui/grid/customtable/items/uiGridItemDataBinding.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableView.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "vcl/graphics/Colors.h"

#include <algorithm>

namespace ui {

TuiGridFilterPopupListBox::TuiGridFilterPopupListBox(TuiGridFilterPopup& popup)
    : TuiGridPopupListBox(popup), FFilterPopup(popup) {}

bool TuiGridFilterPopupListBox::IsSeparator(int32_t index) const {
    const TuiGridFilterValueList& list = FFilterPopup.ValueList();
    // The bounds are checked first, so -1 or an index past the end never counts as a separator.
    return index >= 0 && index < list.GetCount() && list.GetItem(index).Kind == fviSeparator;
}

bool TuiGridFilterPopupListBox::IsItemCheckable(int32_t index) const {
    return FFilterPopup.IsEntryCheckable(index);
}

int32_t TuiGridFilterPopupListBox::WidestLineWidth(TuiTextWidths& widths) {
    // The lines are the popup's entries only once it has made them.
    return Count() == FFilterPopup.ValueList().GetCount() ? FFilterPopup.WidestLineWidth(widths)
                                                          : TuiGridPopupListBox::WidestLineWidth(widths);
}

// Two lines two pixels apart across the line, the upper one just above its middle.
bool TuiGridFilterPopupListBox::DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect,
                                           vcl::TOwnerDrawState state) {
    if (!IsSeparator(index)) {
        return TuiGridPopupListBox::DoDrawItem(canvas, index, rect, state);
    }
    // The whole row is cleared to the list's color and the draw state is not used, so a separator
    // never looks selected.
    canvas.FillRectColor(rect, Color());
    // For a row from Top 10 to Bottom 26: upper = (10 + 26 - 3) / 2 = 16, so one-pixel lines are
    // drawn at 16 and 18.
    const int32_t upper = (rect.Top + rect.Bottom - 3) / 2;
    for (const int32_t y : {upper, upper + 2}) {
        canvas.FillRectColor(vcl::Rect(rect.Left, y, rect.Right, y + 1), vcl::clBtnShadow);
    }
    return true;
}

void TuiGridFilterPopupListBox::DoAction(int32_t index) {
    // A separator swallows the action, so clicking one applies nothing.
    if (!IsSeparator(index)) {
        TuiGridPopupListBox::DoAction(index);
    }
}

void TuiGridFilterPopupListBox::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiGridPopupListBox::MouseMove(shift, x, y);
    // If the base handling made a separator the current row under the pointer, the highlight is
    // cleared.
    if (IsSeparator(ItemIndex())) {
        SetItemIndex(-1);
    }
}

void TuiGridFilterPopupListBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const int32_t index = ItemAtPos(vcl::Point(x, y), true);
    // Only a left click on a tickable line at or right of its check area is taken over. A right
    // click, a separator, a plain line or a click inside the check box keeps the base handling.
    if (button != vcl::mbLeft || !IsCheckableLine(index) || x < GetItemRectInContainer(index).Left + CheckAreaWidth()) {
        TuiGridPopupListBox::MouseUp(button, shift, x, y);
        return;
    }
    // TuiListBox's handler is called directly, bypassing TuiGridPopupListBox::MouseUp. The pressed
    // row is reset before the popup applies the entry alone.
    TuiListBox::MouseUp(button, shift, x, y);
    SetPressedIndex(-1);
    FFilterPopup.ChooseEntry(index);
}

// The arrows step over a separator.
void TuiGridFilterPopupListBox::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    // Only Down and Up give a step; any other key goes straight to the base handling.
    const int32_t step = key == VK_DOWN ? 1 : key == VK_UP ? -1 : 0;
    const int32_t next = ItemIndex() + step;
    // At row 3 with Down and a separator at row 4, row 5 becomes current if it exists, and key is
    // zeroed so the base does not move again. A separator at either end is left to the base
    // handling.
    if (step != 0 && IsSeparator(next) && next + step >= 0 && next + step < Count()) {
        key = 0;
        SetItemIndex(next + step);
        return;
    }
    TuiGridPopupListBox::KeyDown(key, shift);
}

TuiGridFilterPopup::TuiGridFilterPopup(TuiCustomGridTableView& gridView)
    : TuiCustomGridPopup(gridView), FValueList(gridView.ViewData().CreateFilterValueList()) {
    SetAlignHorz(pahRight);
    FListBox = new TuiGridFilterPopupListBox(*this);
    FListBox->SetOnAction([this](TuiGridPopupListBox&, int32_t index) { ListAction(index); });
    FApplyButton = new TuiButton(this);
    FApplyButton->SetCaption(LoadResStringText(suiGridFilterApplyButtonCaption));
    FApplyButton->SetParentFont(true);
    // Without a grid, the button keeps its own look and feel.
    if (TuiCustomGrid* grid = gridView.Grid()) {
        FApplyButton->LookAndFeel().SetMaster(&grid->LookAndFeel());
    }
    FApplyButton->SetOnClick([this](rtl::TObject*) { ApplyButtonClick(); });
    FApplyButton->SetParent(this);
}

TuiGridFilterPopup::~TuiGridFilterPopup() = default;

TuiCustomGridTableView& TuiGridFilterPopup::TableView() const {
    return static_cast<TuiCustomGridTableView&>(GridView());
}

void TuiGridFilterPopup::DropDown(TuiCustomGridTableItem& item, TOwnerBoundsQuery ownerBounds) {
    FItem = &item;
    FOwnerBounds = std::move(ownerBounds);
    Popup();
}

void TuiGridFilterPopup::ItemRemoved(const TuiCustomGridTableItem* item) {
    if (item != FItem) {
        return;
    }
    // Clearing the source forces the next InitPopup to rebuild, even if a later item turns up at
    // the same address.
    FEntriesSource.reset();
    if (IsShown()) {
        CloseUp();
    }
    FItem = nullptr;
}

vcl::TRect TuiGridFilterPopup::GetOwnerBounds() const {
    return FOwnerBounds ? FOwnerBounds() : vcl::TRect{};
}

bool TuiGridFilterPopup::IsEntryCheckable(int32_t index) const {
    if (index < 0 || index >= FValueList->GetCount()) {
        return false;
    }
    const TuiFilterValueItemKind kind = FValueList->GetItem(index).Kind;
    return kind == fviBlanks || kind == fviValue || kind == fviDate;
}

bool TuiGridFilterPopup::IsMultiSelect() const {
    return FItem != nullptr && FItem->CanFilterMultiSelect();
}

bool TuiGridFilterPopup::ApplyImmediately() const {
    return TableView().Filtering().ItemPopup().ApplyMultiSelectChanges() == fpacImmediately;
}

bool TuiGridFilterPopup::ShowsApplyButton() const {
    return IsMultiSelect() && !ApplyImmediately();
}

void TuiGridFilterPopup::InitPopup() {
    TuiCustomGridPopup::InitPopup();
    if (FItem == nullptr) {
        return;
    }
    // Kept so that EntriesMadeAnew can report it after the drop-down.
    FEntriesMadeAnew = !EntriesCurrent();
    if (FEntriesMadeAnew) {
        MakeEntries();
    }
    // Ticks are set only when the list shows check boxes. With ticks, no line is highlighted.
    // Without them, the line of the current single-entry filter is highlighted, or none when
    // IndexOfFilter gives -1.
    const TuiGridIndexes checked = FListBox->ShowChecks() ? CheckedIndexesOfFilter() : TuiGridIndexes{};
    FListBox->SetCheckedIndexes(checked);
    FListBox->SetItemIndex(checked.empty() ? IndexOfFilter() : -1);
    LayOutControls();
    // Reset last, so setting the initial ticks does not count as a change and the apply button
    // starts disabled.
    SetChanged(false);
}

TuiGridFilterPopup::TEntriesSource TuiGridFilterPopup::EntriesSource() const {
    // A different item, any change of the view's stamp or a switch of multi-select makes the kept
    // entries stale.
    return {FItem, TableView().ChangeStamp(), IsMultiSelect()};
}

bool TuiGridFilterPopup::EntriesCurrent() const {
    // Empty from the start of MakeEntries until it completes, so a build that throws is redone at
    // the next drop-down.
    return FEntriesSource && *FEntriesSource == EntriesSource();
}

void TuiGridFilterPopup::MakeEntries() {
    FEntriesSource.reset();
    // The list lets go of the lines before they change.
    FListBox->Clear();
    FillTexts();
    // The list reads its lines where they are kept: copying hundreds of thousands of them costs as much as making
    // them.
    FListBox->SetLines(FValueList->GetCount(), [this](int32_t index) { return LineText(index); });
    // ConfigureListBox sizes the list through AdjustSize from its lines, so the lines are set
    // first.
    ConfigureListBox();
    // Recorded only after every step has succeeded.
    FEntriesSource = EntriesSource();
}

rtl::UnicodeStringView TuiGridFilterPopup::LineText(int32_t index) const {
    // When not empty, FChangedTexts is indexed by entry index, so it must hold a text for every
    // entry of the value list.
    return FChangedTexts.empty() ? FValueList->GetDisplayText(index)
                                 : rtl::UnicodeStringView(FChangedTexts[static_cast<size_t>(index)]);
}

int32_t TuiGridFilterPopup::WidestLineWidth(TuiTextWidths& widths) const {
    int32_t width = 0;
    const auto measure = [&widths, &width](rtl::UnicodeStringView text) {
        width = std::max(width, widths.Width(text));
    };
    // The same source as LineText, so the width measured is that of the texts drawn.
    if (FChangedTexts.empty()) {
        FValueList->ForEachDisplayText(measure);
    } else {
        std::for_each(FChangedTexts.begin(), FChangedTexts.end(), measure);
    }
    return width;
}

void TuiGridFilterPopup::FillTexts() {
    // An empty result leaves the lines reading the value list's display texts.
    FChangedTexts = FItem->DataBinding().GetFilterLines(*FValueList);
}

void TuiGridFilterPopup::ConfigureListBox() {
    const TuiGridItemFilterPopupOptions& options = TableView().Filtering().ItemPopup();
    FListBox->SetVisibleRowCount(options.MaxDropDownItemCount());
    FListBox->SetMaxWidth(options.DropDownWidth());
    // Check boxes only for multi-select items; InitPopup reads ShowChecks to decide whether to
    // tick anything.
    FListBox->SetShowChecks(IsMultiSelect());
    FListBox->AdjustSize();
}

TuiGridIndexes TuiGridFilterPopup::CheckedIndexesOfFilter() const {
    TuiGridIndexes indexes = FItem->DataBinding().GetFilterSelectedValueIndexes(*FValueList);
    // Entries such as "(All)" or the separator may be reported by the binding but cannot carry a
    // tick, so they are dropped.
    std::erase_if(indexes, [this](int32_t index) { return !IsEntryCheckable(index); });
    return indexes;
}

int32_t TuiGridFilterPopup::IndexOfFilter() const {
    const TuiFilterCriteriaItem* condition = FItem->DataBinding().FilterCriteriaItem();
    // -1 when the item has no filter condition, which leaves no line highlighted.
    return condition ? FValueList->IndexForCriteriaItem(condition) : -1;
}

void TuiGridFilterPopup::LayOutControls() {
    FListBox->SetBounds(0, 0, FListBox->Width(), FListBox->Height());
    FApplyButton->SetVisible(ShowsApplyButton());
    if (FApplyButton->Visible()) {
        // The button spans the list's width directly below it, at its optimal height.
        FApplyButton->SetBounds(0, FListBox->Height(), FListBox->Width(), FApplyButton->GetOptimalSize().cy);
    }
}

void TuiGridFilterPopup::ListAction(int32_t index) {
    if (FItem == nullptr) {
        return;
    }
    // A tickable line's action is a tick change. It filters at once only in immediate mode, and
    // either way marks the popup changed, which enables the button.
    if (FListBox->IsCheckableLine(index)) {
        if (ApplyImmediately()) {
            ApplyCheckedEntries(FListBox->GetCheckedIndexes());
        }
        SetChanged(true);
        return;
    }
    // Any other line is applied alone.
    ApplyChosenEntry(index);
}

void TuiGridFilterPopup::ChooseEntry(int32_t index) {
    // The entry replaces what was ticked: that does not join the recent filters on closing.
    SetChanged(false);
    // The popup closes before the entry is applied, with FChanged already false, so
    // FireClosedEvent adds nothing for the ticks.
    CloseUp();
    if (FItem != nullptr) {
        ApplyChosenEntry(index);
    }
}

void TuiGridFilterPopup::ApplyChosenEntry(int32_t index) {
    // The kind is read before ApplyEntry runs. fviCustom and fviUser entries are applied but do
    // not join the recent filters here.
    const TuiFilterValueItemKind kind = FValueList->GetItem(index).Kind;
    ApplyEntry(index);
    if (kind != fviCustom && kind != fviUser) {
        AddFilterToMRU();
    }
}

void TuiGridFilterPopup::ApplyCheckedEntries(const TuiGridIndexes& indexes) {
    FItem->DataBinding().ApplyFilterSelectedValues(*FValueList, indexes);
}

void TuiGridFilterPopup::ApplyEntry(int32_t index) {
    FItem->DataBinding().ApplyFilterValueEntry(*FValueList, index, true, true, nullptr);
}

void TuiGridFilterPopup::ApplyButtonClick() {
    // In button mode FireClosedEvent adds nothing, so the ticked entries join the recent filters
    // here, once, after closing.
    CloseUp();
    if (FItem == nullptr) {
        return;
    }
    ApplyCheckedEntries(FListBox->GetCheckedIndexes());
    AddFilterToMRU();
}

void TuiGridFilterPopup::FireClosedEvent() {
    // In immediate mode each tick has already filtered. The result joins the recent filters once,
    // on closing, not once per tick, and FChanged starts false at the next opening.
    if (FChanged && ApplyImmediately()) {
        AddFilterToMRU();
    }
    FChanged = false;
    TuiCustomGridPopup::FireClosedEvent();
}

void TuiGridFilterPopup::SetChanged(bool value) {
    FChanged = value;
    // The button is enabled exactly while the ticks are marked changed.
    FApplyButton->SetEnabled(value);
}

void TuiGridFilterPopup::AddFilterToMRU() {
    TableView().Filtering().AddFilterToMRU();
}

} // namespace ui
