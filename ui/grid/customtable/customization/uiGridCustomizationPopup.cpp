/*
 * Implements the popup's check list of objects, whose entries can be dragged to a new place, and
 * the popup that fills and sizes that list. The inner list reads the raw mouse messages itself. A
 * left press off a check box records the pressed entry and the current selection. A move past the
 * drag threshold starts a drag, and each later move updates the drop place and the edge
 * auto-scroll. The release hands the drop place to the popup through the OnDrop handler. On each
 * InitPopup the popup asks its descendant whether reordering is allowed, refills the entries with
 * their ticks and sizes the list. A drop moves the selected entries' objects through the
 * descendant's GetObjectIndex and MoveObject, then refills the list.
 */
#include "ui/grid/customtable/customization/uiGridCustomizationPopup.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/dragdrop/uiDragImages.h"
#include "ui/core/controls/popups/uiPopupWindow.h"
#include "ui/core/controls/routines/uiControlRoutines.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/data/common/uiCustomDataBinding.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "vcl/system/Messages.h"

#include <algorithm>

namespace ui {

namespace {

// The insertion arrows' size (standing at the side of the line, pointing along it) and their gap to the list's edge.
constexpr int32_t InsertionArrowLength = 9;
constexpr int32_t InsertionArrowBreadth = 11;
constexpr int32_t InsertionArrowGap = 1;
// Between the columns of a list spread over several.
constexpr int32_t ColumnSpacing = 10;
// How near the left (right) edge a drag scrolls a list of several columns back (forward), and how often.
constexpr int32_t AutoScrollBackZone = 14;
constexpr int32_t AutoScrollForwardZone = 15;
constexpr uint32_t AutoScrollInterval = 400;

} // namespace

// Tries column counts upward until the tallest column, ceil(entryCount / columns) rows, fits.
// Example: 25 entries of 16 pixels in 130 pixels: 1 column needs 400, 2 need 208, 3 need 144 and 4
// need 112, so the result is 4. A zero or negative entryCount gives 1.
int32_t CustomizationPopupColumnsToFit(int32_t entryCount, int32_t rowHeight, int32_t availableHeight) {
    int32_t columns = 1;
    while (columns < entryCount && (entryCount + columns - 1) / columns * rowHeight > availableHeight) {
        ++columns;
    }
    return columns;
}

TuiGridCustomizationInnerCheckListBox::TuiGridCustomizationInnerCheckListBox(rtl::TComponent* owner)
    : TuiCustomInnerCheckListBox(owner) {}

TuiGridCustomizationInnerCheckListBox::~TuiGridCustomizationInnerCheckListBox() = default;

// Mouse messages feed the drag steps before the base list sees them. A move that belongs to a drag
// is kept from the base list. A release that ends a drag still goes to the base list before the
// drop runs. A release without a drag clears the press, so a later move cannot start a drag. On
// paint the base runs first, so the arrows are drawn over the entries.
void TuiGridCustomizationInnerCheckListBox::WndProc(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        // The press is only recorded here; the message still goes on to the base list, which
        // handles the click and the selection as usual.
        Press(vcl::MessagePoint(message.LParam));
        break;
    case WM_MOUSEMOVE:
        if (TrackDrag(vcl::MessagePoint(message.LParam))) {
            return;
        }
        break;
    case WM_LBUTTONUP:
        if (FDragging) {
            TuiCustomInnerCheckListBox::WndProc(message);
            Drop();
            return;
        }
        FPressIndex = -1;
        break;
    case WM_CANCELMODE:
        // A cancel of the mouse mode ends any drag and clears its arrows and timer; the message
        // then still reaches the base list.
        CancelDrag();
        break;
    case WM_PAINT:
        TuiCustomInnerCheckListBox::WndProc(message);
        PaintInsertion();
        return;
    default:
        break;
    }
    TuiCustomInnerCheckListBox::WndProc(message);
}

void TuiGridCustomizationInnerCheckListBox::Press(vcl::TPoint point) {
    FPressIndex = -1;
    if (!FReordering || GetCheckAt(point) >= 0) {
        return;
    }
    // Only a press while reordering is on and off a check box gets this far. A press under no
    // entry leaves FPressIndex negative, so TrackDrag never starts a drag from it.
    FPressIndex = ItemAtPos(point, true);
    FPressPoint = point;
    FSelectionAtPress.clear();
    for (int32_t i = 0; i < Count(); ++i) {
        if (Selected(i)) {
            FSelectionAtPress.push_back(i);
        }
    }
}

// Until the pointer leaves the drag threshold around the press point, the move still belongs to
// the base list. Once the drag has started, every later move is kept from the base list, even one
// back inside the threshold.
bool TuiGridCustomizationInnerCheckListBox::TrackDrag(vcl::TPoint point) {
    if (FPressIndex < 0) {
        return false;
    }
    if (!FDragging) {
        if (IsWithinDragThreshold(FPressPoint, point.X, point.Y)) {
            return false;
        }
        StartDrag();
    }
    SetDropIndex(DropIndexAt(point));
    const vcl::TRect client = ClientRect();
    TAutoScroll direction = TAutoScroll::None;
    // The edge zones work only with two or more columns, where the list scrolls sideways. For a
    // client area from 0 to 200, x below 14 scrolls back and x from 185 up scrolls forward.
    if (Columns() >= 2 && point.X < client.Left + AutoScrollBackZone) {
        direction = TAutoScroll::Back;
    } else if (Columns() >= 2 && point.X >= client.Right - AutoScrollForwardZone) {
        direction = TAutoScroll::Forward;
    }
    SetAutoScroll(direction);
    return true;
}

// An unchanged direction returns at once, so the timer is not touched on every mouse move. The
// timer is created on the first direction other than None and afterwards is only enabled or
// disabled.
void TuiGridCustomizationInnerCheckListBox::SetAutoScroll(TAutoScroll direction) {
    if (direction == FAutoScroll) {
        return;
    }
    FAutoScroll = direction;
    if (direction != TAutoScroll::None && !FAutoScrollTimer) {
        // The timer is owned through the unique_ptr rather than a component owner, so it lives
        // exactly as long as this list, and its handler's captured this stays valid.
        FAutoScrollTimer = std::make_unique<TuiTimer>(nullptr);
        FAutoScrollTimer->SetInterval(AutoScrollInterval);
        FAutoScrollTimer->SetOnTimer([this](rtl::TObject*) { AutoScrollTick(); });
    }
    if (FAutoScrollTimer) {
        FAutoScrollTimer->SetEnabled(direction != TAutoScroll::None);
    }
}

// One column further; the drop line follows the pointer over the entries now under it.
void TuiGridCustomizationInnerCheckListBox::AutoScrollTick() {
    // Without a window handle there is nothing to send the scroll message to.
    if (!HandleAllocated()) {
        return;
    }
    // The arrows are erased before scrolling. InvalidateInsertion finds their boxes from the
    // entry's current rectangle, and after the scroll that rectangle no longer matches where the
    // arrows were drawn.
    SetDropIndex(-1);
    SendMessageW(WindowHandle(), WM_HSCROLL, FAutoScroll == TAutoScroll::Back ? SB_LINELEFT : SB_LINERIGHT, 0);
    POINT cursor{};
    // A timer tick carries no mouse position, so the pointer is read in screen coordinates and
    // mapped into the client area.
    GetCursorPos(&cursor);
    SetDropIndex(DropIndexAt(ScreenToClient(vcl::Point(cursor.x, cursor.y))));
}

// A press on a selected entry drags every selected entry; on another entry that one alone.
void TuiGridCustomizationInnerCheckListBox::StartDrag() {
    FDragging = true;
    // Example: with entries 1 and 3 selected at the press, pressing 3 keeps 1 and 3 selected,
    // while pressing 2 leaves only 2 selected.
    const bool pressedSelected =
        std::find(FSelectionAtPress.begin(), FSelectionAtPress.end(), FPressIndex) != FSelectionAtPress.end();
    for (int32_t i = 0; i < Count(); ++i) {
        const bool keep = pressedSelected &&
                          std::find(FSelectionAtPress.begin(), FSelectionAtPress.end(), i) != FSelectionAtPress.end();
        SetSelected(i, keep || i == FPressIndex);
    }
}

// The drop place is copied before CancelDrag resets it to -1. A release outside the client area
// gives -1 and drops nothing. The handler runs after the drag state is cleared, so its refill of
// the list meets no drag in progress.
void TuiGridCustomizationInnerCheckListBox::Drop() {
    const int32_t dropIndex = FDropIndex;
    CancelDrag();
    if (dropIndex >= 0 && FOnDrop) {
        FOnDrop(dropIndex);
    }
}

void TuiGridCustomizationInnerCheckListBox::CancelDrag() {
    FPressIndex = -1;
    FDragging = false;
    SetDropIndex(-1);
    SetAutoScroll(TAutoScroll::None);
}

// Esc is consumed, with key set to 0, whether it cancels a drag or goes to FOnEscape, so the base
// list never sees it. Without an escape handler it does nothing more.
void TuiGridCustomizationInnerCheckListBox::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    if (key == VK_ESCAPE) {
        key = 0;
        if (FDragging) {
            CancelDrag();
        } else if (FOnEscape) {
            FOnEscape(this);
        }
        return;
    }
    TuiCustomInnerCheckListBox::KeyDown(key, shift);
}

// Example: entry 2 spans 32..48, so its middle is 40. A y of 39 gives 2 and a y of 40 gives 3. A
// point inside the client area but under no entry gives Count(), meaning after the last entry.
int32_t TuiGridCustomizationInnerCheckListBox::DropIndexAt(vcl::TPoint point) {
    const vcl::TRect client = ClientRect();
    if (point.X < client.Left || point.X >= client.Right || point.Y < client.Top || point.Y >= client.Bottom) {
        return -1;
    }
    const int32_t index = ItemAtPos(point, true);
    if (index < 0) {
        return Count();
    }
    const vcl::TRect row = ItemRect(index);
    return point.Y >= (row.Top + row.Bottom) / 2 ? index + 1 : index;
}

// The line lies on the top of entry dropIndex, or on the bottom of the last entry when dropIndex
// is Count(); an empty list puts it at the client top. Example: a line at y 48 gives top 48 - 5 =
// 43, so both boxes span 43..54 and are 9 wide. They sit 1 pixel in from the left and right edges.
std::array<vcl::TRect, 2> TuiGridCustomizationInnerCheckListBox::InsertionArrowBoxes(int32_t dropIndex) {
    const vcl::TRect client = ClientRect();
    int32_t y = client.Top;
    if (Count() > 0) {
        y = dropIndex < Count() ? ItemRect(dropIndex).Top : ItemRect(Count() - 1).Bottom;
    }
    const int32_t top = y - InsertionArrowBreadth / 2;
    const int32_t left = client.Left + InsertionArrowGap;
    const int32_t right = client.Right - InsertionArrowGap;
    return {vcl::Rect(left, top, left + InsertionArrowLength, top + InsertionArrowBreadth),
            vcl::Rect(right - InsertionArrowLength, top, right, top + InsertionArrowBreadth)};
}

// Both the old and the new place are invalidated, so the old arrows are erased and the new ones
// painted. An unchanged value causes no repaint.
void TuiGridCustomizationInnerCheckListBox::SetDropIndex(int32_t value) {
    if (value == FDropIndex) {
        return;
    }
    InvalidateInsertion(FDropIndex);
    FDropIndex = value;
    InvalidateInsertion(FDropIndex);
}

// Invalidating with background erase makes the list repaint those boxes, and WndProc's WM_PAINT
// branch then draws the arrows at the current FDropIndex. A negative index has no boxes.
void TuiGridCustomizationInnerCheckListBox::InvalidateInsertion(int32_t dropIndex) {
    if (dropIndex < 0 || !HandleAllocated()) {
        return;
    }
    for (const vcl::TRect& box : InsertionArrowBoxes(dropIndex)) {
        const RECT rect{box.Left, box.Top, box.Right, box.Bottom};
        ::InvalidateRect(WindowHandle(), &rect, TRUE);
    }
}

// The arrows stand at both ends of the line and point along it at each other.
void TuiGridCustomizationInnerCheckListBox::PaintInsertion() {
    TuiPaintCanvas* canvas = GetSharedPaintCanvas();
    if (FDropIndex < 0 || !canvas) {
        return;
    }
    const std::array<vcl::TRect, 2> boxes = InsertionArrowBoxes(FDropIndex);
    // The arrows are drawn on a window DC obtained here after the base paint. The canvas is ended
    // and the DC released on the normal path and, before rethrowing, on an exception.
    const HDC dc = GetDC(WindowHandle());
    canvas->BeginPaintDC(dc);
    try {
        PaintDragDropArrow(*canvas, boxes[0], apLeft);
        PaintDragDropArrow(*canvas, boxes[1], apRight);
    } catch (...) {
        canvas->EndPaint();
        ReleaseDC(WindowHandle(), dc);
        throw;
    }
    canvas->EndPaint();
    ReleaseDC(WindowHandle(), dc);
}

// The base builds its inner list from the class passed here, which is what lets InnerList
// static_cast to TuiGridCustomizationInnerCheckListBox.
TuiGridCustomizationCheckListBox::TuiGridCustomizationCheckListBox(rtl::TComponent* owner)
    : TuiCustomCheckListBox(owner, TuiGridCustomizationInnerCheckListBox::StaticClass(),
                            TuiCustomDataBinding::StaticClass()) {}

TuiGridCustomizationInnerCheckListBox& TuiGridCustomizationCheckListBox::InnerList() const {
    return static_cast<TuiGridCustomizationInnerCheckListBox&>(InnerCheckListBox());
}

// The list is a child component of the popup, so the popup frees it. It shows no border in any of
// its three states and takes the grid's look and feel where the view has a grid.
TuiCustomGridCustomizationPopup::TuiCustomGridCustomizationPopup(TuiCustomGridView& gridView)
    : TuiCustomGridPopup(gridView), FCheckListBox(new TuiGridCustomizationCheckListBox(this)) {
    for (TuiContainerStyle* style :
         {&FCheckListBox->Style(), &FCheckListBox->StyleFocused(), &FCheckListBox->StyleHot()}) {
        style->SetBorderStyle(cbsNone);
    }
    FCheckListBox->Style().SetHotTrack(false);
    FCheckListBox->Style().SetTransparentBorder(false);
    if (TuiCustomGrid* grid = gridView.Grid()) {
        FCheckListBox->Style().LookAndFeel().SetMaster(&grid->LookAndFeel());
    }
    FCheckListBox->SetEditValueFormat(cvfIndices);
    FCheckListBox->SetParentFont(true);
    // Multi and extended select let several entries be selected, which StartDrag and
    // DropSelectedEntries move together.
    FCheckListBox->InnerCheckListBox().SetMultiSelect(true);
    FCheckListBox->InnerCheckListBox().SetExtendedSelect(true);
    FCheckListBox->SetParent(this);
    // Only the new state counts: checked ticks the object, and any other state unticks it.
    FCheckListBox->SetOnClickCheck([this](rtl::TObject*, int32_t index, TuiCheckBoxState, TuiCheckBoxState state) {
        SetItemCheck(index, state == cbsChecked);
    });
    // A drop goes to DropSelectedEntries, and Esc outside a drag closes the popup.
    FCheckListBox->InnerList().SetOnDrop([this](int32_t dropIndex) { DropSelectedEntries(dropIndex); });
    FCheckListBox->InnerList().SetOnEscape([this](rtl::TObject*) { CloseUp(); });
}

// The bounds query is stored before Popup, so the owner's bounds are available while the popup
// opens and sizes itself.
void TuiCustomGridCustomizationPopup::DropDown(TOwnerBoundsQuery ownerBounds) {
    FOwnerBounds = std::move(ownerBounds);
    Popup();
}

vcl::TRect TuiCustomGridCustomizationPopup::GetOwnerBounds() const {
    // Without a query the owner's bounds are an empty rectangle.
    return FOwnerBounds ? FOwnerBounds() : vcl::TRect{};
}

// The order matters: reordering is set from the descendant each time, and sizing needs the filled
// entries for the row count and the widths.
void TuiCustomGridCustomizationPopup::InitPopup() {
    TuiCustomGridPopup::InitPopup();
    FCheckListBox->InnerList().SetReordering(ReorderingAllowed());
    FillList();
    CalculateListSize();
}

// Entries are cleared and re-added inside one Items update, which is ended on an exception too
// before rethrowing.
void TuiCustomGridCustomizationPopup::FillList() {
    TuiCheckListBoxItems& entries = FCheckListBox->Items();
    entries.BeginUpdate();
    try {
        entries.Clear();
        AddCheckListBoxItems(entries);
    } catch (...) {
        entries.EndUpdate();
        throw;
    }
    entries.EndUpdate();
    // Set once the list holds its entries, the ticks are what the list's value is built from.
    for (int32_t i = 0; i < entries.Count(); ++i) {
        entries.GetItem(i)->SetCheckedState(IsObjectChecked(EntryObject(i)));
    }
}

// One column of at most the drop-down count of rows; a list too tall for the room below or above its owner spreads
// over columns, as many as the work area's width takes.
void TuiCustomGridCustomizationPopup::CalculateListSize() {
    const int32_t count = FCheckListBox->GetItemCount();
    // The height is at least 1, so a zero item height cannot make every list look as if it fits.
    const int32_t rowHeight = std::max(1, FCheckListBox->InnerCheckListBox().ItemHeight());
    const int32_t maxCount = MaxDropDownCount();
    // Example: 30 entries with a drop-down count of 20 show 20 rows. A count of 0, or one not
    // below the entries, shows all of them. An empty list still gets one row.
    FVisibleRowCount = std::max(1, maxCount > 0 && maxCount < count ? maxCount : count);
    const vcl::TRect owner = GetOwnerScreenBounds();
    const vcl::TRect workArea = WorkAreaNearest(vcl::Point(owner.Left, owner.Bottom));
    // The room is the larger of the space below and above the owner, since the popup can open on
    // either side.
    const int32_t room = std::max(workArea.Bottom - owner.Bottom, owner.Top - workArea.Top);
    int32_t columns = 1;
    // Example: 25 entries of 16 pixels with no drop-down limit and 130 pixels of room: 400 is more
    // than 130, so the list gets 4 columns of 7 rows.
    if (FVisibleRowCount * rowHeight > room) {
        columns = CustomizationPopupColumnsToFit(count, rowHeight, room);
        FVisibleRowCount = std::max(1, (count + columns - 1) / columns);
    }
    int32_t width = FCheckListBox->CalcOptimalWidth();
    if (columns > 1) {
        int32_t columnWidth = 0;
        for (int32_t i = 0; i < count; ++i) {
            columnWidth = std::max(columnWidth, FCheckListBox->GetItemWidth(i));
        }
        columnWidth += ColumnSpacing;
        // The widest entry plus the spacing sets one width for all columns. The count is cut to
        // what the work area's width holds: columns of 110 in a 400-wide area allow 3 of the 4,
        // and the rest is reached by scrolling sideways.
        columns = std::clamp(workArea.Width() / std::max(1, columnWidth), 1, columns);
        width = columnWidth * columns;
    } else if (FVisibleRowCount < count) {
        width += GetSystemMetrics(SM_CXVSCROLL);
    }
    // 0 is passed whenever one column is enough, the same value FireClosedEvent restores.
    FCheckListBox->SetColumns(columns > 1 ? columns : 0);
    width = std::max(width, GetMinWidth());
    int32_t height = FCheckListBox->GetHeightForRows(FVisibleRowCount);
    // Columns beyond those shown bring a horizontal scroll bar, which must not take rows away.
    if (columns > 1 && columns * FVisibleRowCount < count) {
        height += GetSystemMetrics(SM_CYHSCROLL);
    }
    FCheckListBox->SetBounds(0, 0, width, height);
}

// Every entry must carry an object, as AddCheckListBoxItems sets it; the pointer is dereferenced
// unchecked.
rtl::TObject& TuiCustomGridCustomizationPopup::EntryObject(int32_t index) const {
    return *FCheckListBox->Items().GetItem(index)->ItemObject();
}

// An index outside the entries is ignored. Otherwise the descendant applies the tick to the object
// and is then told that the object changed.
void TuiCustomGridCustomizationPopup::SetItemCheck(int32_t index, bool checked) {
    if (index < 0 || index >= FCheckListBox->GetItemCount()) {
        return;
    }
    rtl::TObject& object = EntryObject(index);
    SetObjectCheck(object, checked);
    ObjectChanged(object);
}

// Each object goes to the running place: before the drop entry's object, after the objects moved before it. An object
// that comes from above that place takes the place before it, as its own leaving shifts the rest up.
void TuiCustomGridCustomizationPopup::DropSelectedEntries(int32_t dropIndex) {
    const int32_t count = FCheckListBox->GetItemCount();
    if (dropIndex < 0 || count == 0) {
        return;
    }
    std::vector<rtl::TObject*> moving;
    // The objects are collected in list order before any move: moves change their indexes, but
    // these pointers stay the same objects.
    for (int32_t i = 0; i < count; ++i) {
        if (FCheckListBox->IsItemSelected(i)) {
            moving.push_back(&EntryObject(i));
        }
    }
    if (moving.empty()) {
        return;
    }
    // target is an object index, not a list index, since list positions and object indexes can
    // differ. Example: a drop past the last entry, whose object has index 7, gives 8.
    int32_t target =
        dropIndex < count ? GetObjectIndex(EntryObject(dropIndex)) : GetObjectIndex(EntryObject(count - 1)) + 1;
    std::vector<int32_t> oldIndexes;
    TuiCustomGridView& view = GridView();
    // One view update covers all the moves, and it is ended on an exception too.
    view.BeginUpdate();
    try {
        for (rtl::TObject* object : moving) {
            const int32_t index = GetObjectIndex(*object);
            oldIndexes.push_back(index);
            // Example: objects A B C D E at 0..4, with A and B selected and a drop before E, so
            // target is 4. A goes to 3, giving B C D A E, and target becomes 4. B goes to 3,
            // giving C D A B E.
            MoveObject(*object, index < target ? target - 1 : target);
            target = GetObjectIndex(*object) + 1;
        }
    } catch (...) {
        view.EndUpdate();
        throw;
    }
    view.EndUpdate();
    // Only objects whose index differs from the one just before their own move are reported;
    // dropping an entry next to itself reports nothing.
    for (size_t i = 0; i < moving.size(); ++i) {
        if (GetObjectIndex(*moving[i]) != oldIndexes[i]) {
            ObjectChanged(*moving[i]);
        }
    }
    // The refill lists the entries in the new order without a selection. The moved objects are
    // found again by object and reselected, so they can be dragged once more.
    FillList();
    for (rtl::TObject* object : moving) {
        FCheckListBox->SetItemSelected(FCheckListBox->Items().IndexOfItemObject(object), true);
    }
}

// After the base event the entries and the column count are cleared, so the next InitPopup fills
// and sizes the list from nothing.
void TuiCustomGridCustomizationPopup::FireClosedEvent() {
    TuiCustomGridPopup::FireClosedEvent();
    FCheckListBox->ClearItems();
    FCheckListBox->SetColumns(0);
}

} // namespace ui
