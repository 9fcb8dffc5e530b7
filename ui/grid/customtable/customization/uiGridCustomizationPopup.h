#pragma once
// TuiCustomGridCustomizationPopup: the base of a view's drop-down check lists of objects (the items customization
// popup lists a table view's items): each entry stands for an object, its tick for what the descendant makes of it,
// and where reordering is allowed the selected entries are dragged to another place of the list, shown by two arrows
// at the ends of the line between entries, and their objects move there in list order. The list shows at most the
// drop-down count of rows with a scroll bar; too tall for the screen, it spreads over columns.

#include "ui/editors/choice/checklistbox/uiCheckListBox.h"
#include "ui/grid/view/uiGridPopup.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class TuiTimer;

// The columns a list of entryCount rows of rowHeight needs to fit availableHeight: one more at a time, and never
// more than one entry per column, however little room there is.
int32_t CustomizationPopupColumnsToFit(int32_t entryCount, int32_t rowHeight, int32_t availableHeight);

// The popup's inner list: it tells a click from a drag of the selected entries and draws the insertion arrows.
class TuiGridCustomizationInnerCheckListBox : public TuiCustomInnerCheckListBox {
    RTL_DECLARE_CLASS(TuiGridCustomizationInnerCheckListBox, TuiCustomInnerCheckListBox)
public:
    using TDropEvent = std::function<void(int32_t dropIndex)>;

    // Which way a drag held near a side of a list of several columns scrolls it, a column at a time.
    enum class TAutoScroll : uint8_t { None, Back, Forward };

    explicit TuiGridCustomizationInnerCheckListBox(rtl::TComponent* owner);
    ~TuiGridCustomizationInnerCheckListBox() override;

    bool Reordering() const { return FReordering; }
    void SetReordering(bool value) { FReordering = value; }
    bool IsDragging() const { return FDragging; }
    // The entry before which a drop at point (client coordinates) inserts: the entry under it, the next one below its
    // middle, the count below the last entry; -1 outside the list.
    int32_t DropIndexAt(vcl::TPoint point);
    // The insertion place shown while dragging; -1 for none.
    int32_t DropIndex() const { return FDropIndex; }
    // The two arrows' boxes at the ends of the line before entry dropIndex, pointing at each other.
    std::array<vcl::TRect, 2> InsertionArrowBoxes(int32_t dropIndex);
    // While dragging in a list of two or more columns: Back within 14 pixels of the left edge, Forward within 15 of
    // the right one; each tick of its 400 ms timer scrolls one column.
    TAutoScroll AutoScrollDirection() const { return FAutoScroll; }
    // nullptr until a drag first comes near an edge.
    const TuiTimer* AutoScrollTimer() const { return FAutoScrollTimer.get(); }
    void SetOnDrop(TDropEvent handler) { FOnDrop = std::move(handler); }
    void SetOnEscape(rtl::TNotifyEvent handler) { FOnEscape = std::move(handler); }
    void WndProc(vcl::TMessage& message) override;

protected:
    // Esc cancels a drag, else closes the popup.
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

private:
    void Press(vcl::TPoint point);
    // Whether the move belongs to a drag of entries.
    bool TrackDrag(vcl::TPoint point);
    void StartDrag();
    void Drop();
    void SetDropIndex(int32_t value);
    void InvalidateInsertion(int32_t dropIndex);
    void PaintInsertion();
    void CancelDrag();
    void SetAutoScroll(TAutoScroll direction);
    void AutoScrollTick();

    bool FReordering = false;
    bool FDragging = false;
    int32_t FPressIndex = -1;
    vcl::TPoint FPressPoint;
    int32_t FDropIndex = -1;
    // The selection when the press came, which a drag of a selected entry keeps.
    std::vector<int32_t> FSelectionAtPress;
    TDropEvent FOnDrop;
    rtl::TNotifyEvent FOnEscape;
    TAutoScroll FAutoScroll = TAutoScroll::None;
    std::unique_ptr<TuiTimer> FAutoScrollTimer;
};

class TuiGridCustomizationCheckListBox : public TuiCustomCheckListBox {
    RTL_DECLARE_CLASS(TuiGridCustomizationCheckListBox, TuiCustomCheckListBox)
public:
    explicit TuiGridCustomizationCheckListBox(rtl::TComponent* owner);

    TuiGridCustomizationInnerCheckListBox& InnerList() const;
};

class TuiCustomGridCustomizationPopup : public TuiCustomGridPopup {
    RTL_DECLARE_CLASS(TuiCustomGridCustomizationPopup, TuiCustomGridPopup)
public:
    using TOwnerBoundsQuery = std::function<vcl::TRect()>;

    explicit TuiCustomGridCustomizationPopup(TuiCustomGridView& gridView);

    TuiGridCustomizationCheckListBox& CheckListBox() const { return *FCheckListBox; }
    void DropDown(TOwnerBoundsQuery ownerBounds);
    // The rows shown in one column.
    int32_t VisibleRowCount() const { return FVisibleRowCount; }
    // The selected entries' objects move before the entry at dropIndex (past the last: after it), in list order.
    void DropSelectedEntries(int32_t dropIndex);

protected:
    vcl::TRect GetOwnerBounds() const override;
    // The list is filled and sized for the screen.
    void InitPopup() override;
    // The entries, each with its object as the entry's object; their ticks come after, from IsObjectChecked.
    virtual void AddCheckListBoxItems(TuiCheckListBoxItems& entries) = 0;
    virtual bool IsObjectChecked(rtl::TObject& object) const = 0;
    // The entry's tick was changed by the user.
    virtual void SetItemCheck(int32_t index, bool checked);
    // Rows shown at most (0: all), and whether entries may be dragged to another place.
    virtual int32_t MaxDropDownCount() const { return 0; }
    virtual bool ReorderingAllowed() const { return false; }
    virtual void SetObjectCheck(rtl::TObject& object, bool checked) = 0;
    // The object's place among its kind, and the move to another place.
    virtual int32_t GetObjectIndex(rtl::TObject& object) const = 0;
    virtual void MoveObject(rtl::TObject& object, int32_t index) = 0;
    // The object changed through the popup: its tick, or its place.
    virtual void ObjectChanged(rtl::TObject& object) { (void)object; }
    void FireClosedEvent() override;

private:
    void FillList();
    void CalculateListSize();
    rtl::TObject& EntryObject(int32_t index) const;

    TOwnerBoundsQuery FOwnerBounds;
    TuiGridCustomizationCheckListBox* FCheckListBox; // owned as a component
    int32_t FVisibleRowCount = 0;
};

} // namespace ui
