#pragma once
// TuiGridFilterPopup: a table item's filter drop-down. It lists the item's filter values ("(All)", "(Custom...)",
// "(Blanks)", "(NonBlanks)", the recent values, a separator, the values); a click on a line filters by that entry
// alone and closes it. When the item filters by several values, the values and the blanks carry check boxes: the
// entries the current filter holds open ticked, and ticks (a click on the box, Space or Enter) filter at once
// (fpacImmediately) or when "Apply Filter" is pressed (fpacOnButtonClick). What it applies joins the view's recently
// used filters, "(Custom...)" aside.

#include "ui/grid/view/uiGridPopup.h"
#include "ui/grid/view/uiGridPopupListBox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TuiButton;
class TuiCustomGridTableItem;
class TuiCustomGridTableView;
class TuiGridFilterPopup;
class TuiGridFilterValueList;

// Separator lines can be neither selected nor ticked; whether a line can be ticked the popup answers.
class TuiGridFilterPopupListBox : public TuiGridPopupListBox {
    RTL_DECLARE_CLASS(TuiGridFilterPopupListBox, TuiGridPopupListBox)
public:
    explicit TuiGridFilterPopupListBox(TuiGridFilterPopup& popup);

    bool IsSeparator(int32_t index) const;
    bool DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;
    void DoAction(int32_t index) override;

protected:
    bool IsItemCheckable(int32_t index) const override;
    int32_t WidestLineWidth(TuiTextWidths& widths) override;
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;
    // A click on a line that can be ticked, outside its check box, chooses the line alone.
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

private:
    TuiGridFilterPopup& FFilterPopup;
};

class TuiGridFilterPopup : public TuiCustomGridPopup {
    RTL_DECLARE_CLASS(TuiGridFilterPopup, TuiCustomGridPopup)
public:
    // The owner's place in the view's site, asked each time it is needed: the layout may change under the popup.
    using TOwnerBoundsQuery = std::function<vcl::TRect()>;

    explicit TuiGridFilterPopup(TuiCustomGridTableView& gridView);
    ~TuiGridFilterPopup() override;

    TuiCustomGridTableView& TableView() const;
    // Drops the popup down for item from the place ownerBounds names.
    void DropDown(TuiCustomGridTableItem& item, TOwnerBoundsQuery ownerBounds);
    // The item shown; nullptr before the first drop-down and after the item went.
    TuiCustomGridTableItem* Item() const { return FItem; }
    void ItemRemoved(const TuiCustomGridTableItem* item);

    TuiGridFilterPopupListBox& ListBox() const { return *FListBox; }
    TuiButton& ApplyButton() const { return *FApplyButton; }
    TuiGridFilterValueList& ValueList() const { return *FValueList; }
    // The entries and the list's size were made for the item anew when it last dropped down, not kept from before.
    bool EntriesMadeAnew() const { return FEntriesMadeAnew; }
    // The ticks changed since the popup opened.
    bool Changed() const { return FChanged; }
    // The popup closes and the filter holds the entry alone, whatever was ticked.
    void ChooseEntry(int32_t index);

    // Values, "(Blanks)" and date entries can be ticked.
    virtual bool IsEntryCheckable(int32_t index) const;
    // The width of the widest line, the lines read where they are kept, in the order kept there.
    int32_t WidestLineWidth(TuiTextWidths& widths) const;
    // The item may filter by several entries (its multi-select rule).
    virtual bool IsMultiSelect() const;
    // Ticks filter at once: multi-select with ColumnPopup.ApplyMultiSelectChanges fpacImmediately.
    virtual bool ApplyImmediately() const;
    // "Apply Filter" shows: multi-select that waits for the button.
    virtual bool ShowsApplyButton() const;

protected:
    vcl::TRect GetOwnerBounds() const override;
    void InitPopup() override;
    // After changes applied at once, the filter joins the recent filters.
    void FireClosedEvent() override;

    // Loads the value list and the lines' texts, which the list box reads where they are kept.
    virtual void FillTexts();
    virtual void ConfigureListBox();
    virtual void ApplyCheckedEntries(const TuiGridIndexes& indexes);
    virtual void ApplyEntry(int32_t index);
    virtual TuiGridIndexes CheckedIndexesOfFilter() const;
    virtual int32_t IndexOfFilter() const;
    virtual void LayOutControls();

private:
    void ListAction(int32_t index);
    // The entry applied alone joins the recent filters, unless it asks for a filter of the user's.
    void ApplyChosenEntry(int32_t index);
    void ApplyButtonClick();
    void SetChanged(bool value);
    void AddFilterToMRU();
    // The entries, their texts and the list's size made last stand for the item's values as they are now.
    bool EntriesCurrent() const;
    void MakeEntries();
    // The text of a line: its entry's display text unless the item changed it.
    rtl::UnicodeStringView LineText(int32_t index) const;

    // What the entries were made from.
    struct TEntriesSource {
        const TuiCustomGridTableItem* Item = nullptr;
        uint32_t ChangeStamp = 0;
        bool MultiSelect = false;
        bool operator==(const TEntriesSource&) const = default;
    };
    TEntriesSource EntriesSource() const;

    TuiCustomGridTableItem* FItem = nullptr; // not owned
    TOwnerBoundsQuery FOwnerBounds;
    TuiGridFilterPopupListBox* FListBox; // owned as a component
    TuiButton* FApplyButton;             // owned as a component
    std::unique_ptr<TuiGridFilterValueList> FValueList;
    // The lines' texts where the item changes the entries' display texts; empty where it changes none.
    std::vector<rtl::UnicodeString> FChangedTexts;
    // Measuring hundreds of thousands of values takes long: the entries are kept until the values change.
    std::optional<TEntriesSource> FEntriesSource;
    bool FEntriesMadeAnew = false;
    bool FChanged = false;
};

} // namespace ui
