/*
 * Runs the owner-drawn list inside a check list box. Each row puts a check, an image or both ahead
 * of the text, and mouse, space-key and double-click input becomes Toggle calls on the
 * TuiCheckListBoxItems. Row geometry comes from the fixed metrics, the look's check size and the
 * container's images; PlaceInRow mirrors it for right-to-left. A left press on a check moves
 * through PressOnCheck, MouseDown, MouseMove and MouseUp using FPressStartCheck, FMouseDownCheck,
 * FPressedCheck and FHotCheck, and SetHotAndPressed repaints only the checks whose look changed.
 * Item changes come back through ItemsChanged, which mirrors the texts into the list's strings and
 * tells the container.
 */
#include "ui/editors/choice/checklistbox/uiInnerCheckListBox.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/routines/uiInputRoutines.h"
#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/editors/choice/checkbox/uiCheckGlyph.h"
#include "ui/editors/choice/checklistbox/uiCheckListBox.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/imagelists/ImageList.h"
#include "vcl/system/Messages.h"

#include <algorithm>

namespace ui {

namespace {

// The rectangle is half-open, so a point on the right or bottom edge is outside: with {0,0,10,10},
// (10,5) gives false.
bool PointInRect(const vcl::TRect& rect, vcl::TPoint point) {
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top && point.Y < rect.Bottom;
}

// The low word is X and the high word is Y. Casting to int16_t keeps negative coordinates left of
// or above the client area: a low word of 0xFFFF becomes -1.
vcl::TPoint PointOfMessage(const vcl::TMessage& message) {
    return {static_cast<int16_t>(vcl::LoWord(static_cast<uintptr_t>(message.LParam))),
            static_cast<int16_t>(vcl::HiWord(static_cast<uintptr_t>(message.LParam)))};
}

// Stops the list box from redrawing while its strings are laid in anew.
class TRedrawLock {
public:
    // The lock is taken only when a window exists; without one there is nothing to redraw.
    explicit TRedrawLock(vcl::TWinControl& control) : FControl(control), FLocked(control.HandleAllocated()) {
        if (FLocked) {
            SendMessageW(FControl.WindowHandle(), WM_SETREDRAW, FALSE, 0);
        }
    }
    // Redraw is switched back on only if the window still exists. The whole client is then
    // invalidated and erased, because nothing was painted while redraw was off.
    ~TRedrawLock() {
        if (FLocked && FControl.HandleAllocated()) {
            SendMessageW(FControl.WindowHandle(), WM_SETREDRAW, TRUE, 0);
            InvalidateRect(FControl.WindowHandle(), nullptr, TRUE);
        }
    }
    // Copying is forbidden so that exactly one object turns redraw back on.
    TRedrawLock(const TRedrawLock&) = delete;
    TRedrawLock& operator=(const TRedrawLock&) = delete;

private:
    vcl::TWinControl& FControl;
    bool FLocked;
};

} // namespace

// The fixed owner-drawn style gives every row one height, which LayoutChanged sets with
// SetItemHeight.
TuiCustomInnerCheckListBox::TuiCustomInnerCheckListBox(rtl::TComponent* owner)
    : TuiInnerListBox(owner), FItems(std::make_unique<TuiCheckListBoxItems>(this)) {
    SetStyle(vcl::lbOwnerDrawFixed);
}

// Mouse tracking that MouseMove and CM_MOUSEENTER started is stopped before the items are
// released.
TuiCustomInnerCheckListBox::~TuiCustomInnerCheckListBox() {
    StopMouseTracking(this);
    FItems.reset();
}

TuiCustomCheckListBox* TuiCustomInnerCheckListBox::CheckListContainer() const {
    return dynamic_cast<TuiCustomCheckListBox*>(Container());
}

// The bitmap is made lazily. Its change hook lays the list out again, so editing the glyph in
// place resizes the rows.
vcl::TBitmap& TuiCustomInnerCheckListBox::Glyph() {
    if (!FGlyph) {
        FGlyph = std::make_unique<vcl::TBitmap>();
        FGlyph->SetOnChange([this](rtl::TObject*) { LayoutChanged(); });
    }
    return *FGlyph;
}

// Clearing the glyph has no bitmap whose change hook could fire, so the layout is redone here. A
// copy goes through Glyph(), so the bitmap it lands in already carries the hook.
void TuiCustomInnerCheckListBox::SetGlyph(const vcl::TBitmap* value) {
    if (!value) {
        FGlyph.reset();
        LayoutChanged();
        return;
    }
    Glyph().Assign(value);
}

// The count is passed on together with the glyph when the check is sized, so a relayout is needed
// only while a glyph exists.
void TuiCustomInnerCheckListBox::SetGlyphCount(int32_t value) {
    if (value < 1 || value == FGlyphCount) {
        return;
    }
    FGlyphCount = value;
    if (HasGlyph()) {
        LayoutChanged();
    }
}

// One shared set of default distances serves every list: CheckMargin 1, LeadingOffset 0,
// ImageMargin 1, CheckAreaGap 1.
const TuiCheckListBoxMetrics& TuiCustomInnerCheckListBox::GetMetrics() {
    static const TuiCheckListBoxMetrics metrics;
    return metrics;
}

// A list without a container shows checks.
bool TuiCustomInnerCheckListBox::ShowsChecks() const {
    const TuiCustomCheckListBox* container = CheckListContainer();
    return !container || container->ShowChecks();
}

// A list without a container puts images before checks.
bool TuiCustomInnerCheckListBox::ImagesBeforeChecks() const {
    const TuiCustomCheckListBox* container = CheckListContainer();
    return !container || container->ImageLayout() == ilBeforeChecks;
}

// A list without a container is always left to right.
bool TuiCustomInnerCheckListBox::RightToLeft() const {
    const TuiCustomCheckListBox* container = CheckListContainer();
    return container && container->UseRightToLeftAlignment();
}

// The editor's check size is shrunk by the border indent on each side. For example, 17x17 with
// indent 2 gives Size 13x13 and Indent 2; GetCheckRect with inflated grows it back for drawing.
TuiCustomInnerCheckListBox::TCheckMetrics TuiCustomInnerCheckListBox::GetCheckMetrics() const {
    const TuiCustomCheckListBox* container = CheckListContainer();
    const bool native = container && container->NativeStyle();
    // The container's look, whole: a look put on the root may reach the list's own look-and-feel after the container.
    const TuiLookAndFeel& look = container ? container->LookAndFeel() : LookAndFeel();
    const TuiLookAndFeelKind kind = look.Kind();
    const TuiCustomLookAndFeelPainterClass skin = look.SkinPainter();
    const vcl::TBitmap* glyph = FGlyph.get();
    const vcl::TSize size = GetEditorCheckSize(native, glyph, FGlyphCount, skin);
    const int32_t indent = GetCheckBorderIndent(kind, native, IsCheckGlyphUsable(glyph, FGlyphCount), skin);
    return {{size.cx - 2 * indent, size.cy - 2 * indent}, indent};
}

// Returns zero when there is no container or the images cannot be drawn. Callers read cx > 0 as
// "has images".
vcl::TSize TuiCustomInnerCheckListBox::ImageSize() const {
    const TuiCustomCheckListBox* container = CheckListContainer();
    vcl::TCustomImageList* images = container ? container->Images() : nullptr;
    if (!IsImageListDrawable(images)) {
        return {0, 0};
    }
    return {images->Width(), images->Height()};
}

// For example, with checks 13 wide and images 16 wide: 0 + 1 gap + (2*1 + 13) + (16 + 2*1) = 34.
// With neither checks nor images only LeadingOffset (0) remains.
int32_t TuiCustomInnerCheckListBox::GetCheckRegionWidth() const {
    const TuiCheckListBoxMetrics& metrics = GetMetrics();
    const vcl::TSize image = ImageSize();
    const bool images = image.cx > 0;
    const bool checks = ShowsChecks();
    int32_t width = metrics.LeadingOffset;
    if (checks || images) {
        width += metrics.CheckAreaGap;
    }
    if (checks) {
        width += 2 * metrics.CheckMargin + GetCheckMetrics().Size.cx;
    }
    if (images) {
        width += image.cx + 2 * metrics.ImageMargin;
    }
    return width;
}

int32_t TuiCustomInnerCheckListBox::GetStandardItemHeight() const {
    const TuiCheckListBoxMetrics& metrics = GetMetrics();
    // The text is measured on the shared screen canvas in the list's font, so no window is needed.
    TuiCanvas& canvas = *GetSharedScreenCanvas();
    canvas.SetFont(Font());
    int32_t height = canvas.GetTextHeight(u"Zg");
    if (ShowsChecks()) {
        height = std::max(height, GetCheckMetrics().Size.cy + 2 * metrics.CheckMargin);
    }
    const vcl::TSize image = ImageSize();
    // For example, text 16 high, check 13 plus 2 margins = 15, and image 16 plus 2 = 18 give 18.
    if (image.cx > 0) {
        height = std::max(height, image.cy + 2 * metrics.ImageMargin);
    }
    return height;
}

vcl::TRect TuiCustomInnerCheckListBox::PlaceInRow(const vcl::TRect& row, int32_t offset, vcl::TSize size) const {
    // The item is centred vertically with integer division: a row 18 high and a check 13 high give
    // top = row.Top + 2, and the odd pixel falls below.
    const int32_t top = row.Top + (row.Height() - size.cy) / 2;
    const int32_t left = RightToLeft() ? row.Right - offset - size.cx : row.Left + offset;
    return {left, top, left + size.cx, top + size.cy};
}

vcl::TRect TuiCustomInnerCheckListBox::GetCheckRect(const vcl::TRect& row, bool inflated) const {
    if (!ShowsChecks()) {
        return {};
    }
    const TuiCheckListBoxMetrics& metrics = GetMetrics();
    const vcl::TSize image = ImageSize();
    // When images come first, the check is pushed past them. With a 16-wide image: 0 + 1 + 16 + 2
    // = 19 from the leading edge.
    int32_t offset = metrics.LeadingOffset + metrics.CheckMargin;
    if (ImagesBeforeChecks() && image.cx > 0) {
        offset += image.cx + 2 * metrics.ImageMargin;
    }
    const TCheckMetrics check = GetCheckMetrics();
    vcl::TRect rect = PlaceInRow(row, offset, check.Size);
    // Inflating adds the indent on all four sides, back to the extent the check is drawn at.
    if (inflated) {
        rect = {rect.Left - check.Indent, rect.Top - check.Indent, rect.Right + check.Indent,
                rect.Bottom + check.Indent};
    }
    return rect;
}

vcl::TRect TuiCustomInnerCheckListBox::GetImageRect(const vcl::TRect& row) const {
    const TuiCheckListBoxMetrics& metrics = GetMetrics();
    // Images are not tested here. Without images, ImageSize is 0x0 and the rectangle comes out
    // empty.
    int32_t offset = metrics.LeadingOffset + metrics.ImageMargin;
    if (ShowsChecks() && !ImagesBeforeChecks()) {
        offset += 2 * metrics.CheckMargin + GetCheckMetrics().Size.cx;
    }
    return PlaceInRow(row, offset, ImageSize());
}

int32_t TuiCustomInnerCheckListBox::GetCheckAt(vcl::TPoint point) {
    if (!HandleAllocated()) {
        return -1;
    }
    // Hit-testing needs a window. The row index must also lie within FItems, which guards against
    // the string list being longer than the items.
    const int32_t index = ItemAtPos(point, true);
    if (index < 0 || index >= FItems->Count()) {
        return -1;
    }
    // Only the laid-out check counts as a hit, not the inflated outline.
    return PointInRect(GetCheckRect(ItemRect(index), false), point) ? index : -1;
}

void TuiCustomInnerCheckListBox::LayoutChanged() {
    // The height is set even without a window so that a window created later gets it. Scroll bars
    // and repainting wait for a window.
    SetItemHeight(GetStandardItemHeight());
    if (!HandleAllocated()) {
        return;
    }
    UpdateScrollBars();
    InvalidateClient();
}

void TuiCustomInnerCheckListBox::InvalidateClient() {
    if (HandleAllocated()) {
        InvalidateRect(WindowHandle(), nullptr, TRUE);
    }
}

void TuiCustomInnerCheckListBox::InvalidateItem(int32_t index) {
    if (HandleAllocated() && index >= 0 && index < Count()) {
        const vcl::TRect rect = ItemRect(index);
        const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
        InvalidateRect(WindowHandle(), &area, TRUE);
    }
}

void TuiCustomInnerCheckListBox::InvalidateCheck(int32_t index) {
    if (!HandleAllocated() || index < 0 || index >= Count()) {
        return;
    }
    // The inflated rectangle is used so the drawn outline around the check is repainted too.
    const vcl::TRect rect = GetCheckRect(ItemRect(index), true);
    const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    InvalidateRect(WindowHandle(), &area, FALSE);
}

bool TuiCustomInnerCheckListBox::KeepsGrayedState() const {
    const TuiCustomCheckListBox* container = CheckListContainer();
    // Only a container whose edit value format is cvfInteger makes Toggle skip the grayed state.
    return !container || container->EditValueFormat() != cvfInteger;
}

void TuiCustomInnerCheckListBox::ItemStateChanged() {
    // Item states become the container's edit value. A list without a container does nothing here.
    if (TuiCustomCheckListBox* container = CheckListContainer()) {
        container->ApplyStatesToEditValue();
    }
}

void TuiCustomInnerCheckListBox::ItemsChanged(TuiCheckListBoxItem* item) {
    // One string is replaced in place only when an item is given and the string count still
    // matches. A null item, or items added or removed, rebuilds all strings. The container is told
    // in both cases.
    if (item && Items().Count() == FItems->Count()) {
        ReplaceString(*item);
    } else {
        RebuildStrings();
    }
    if (TuiCustomCheckListBox* container = CheckListContainer()) {
        container->ItemsChanged();
    }
}

void TuiCustomInnerCheckListBox::ReplaceString(TuiCheckListBoxItem& item) {
    const int32_t index = item.Index();
    // The string is written only if the text differs, but the row is repainted either way.
    if (Items().Get(index) != item.Text()) {
        Items().Put(index, item.Text());
    }
    InvalidateItem(index);
}

// The selection and the first row shown stay where they were.
void TuiCustomInnerCheckListBox::RebuildStrings() {
    // The selection and first visible row are read before the strings are cleared. Without a
    // window, the top row counts as 0.
    const int32_t itemIndex = ItemIndex();
    const int32_t topIndex = HandleAllocated() ? TopIndex() : 0;
    {
        // The lock ends at the closing brace, which turns redraw back on before the top row and
        // selection are restored.
        const TRedrawLock redraw(*this);
        rtl::TStringList& strings = Items();
        strings.BeginUpdate();
        strings.Clear();
        for (int32_t i = 0; i < FItems->Count(); ++i) {
            strings.Add(FItems->GetItem(i)->Text());
        }
        strings.EndUpdate();
    }
    if (HandleAllocated()) {
        SetTopIndex(topIndex);
    }
    // A selection past the new end is dropped: with item 5 selected and 3 items left, the
    // selection becomes -1.
    SetItemIndex(itemIndex < Count() ? itemIndex : -1);
}

void TuiCustomInnerCheckListBox::DoClickCheck(int32_t index, TuiCheckBoxState previousState,
                                              TuiCheckBoxState newState) {
    if (FOnClickCheck) {
        TuiCustomCheckListBox* container = CheckListContainer();
        // The sender is the container when hosted, otherwise the list itself.
        FOnClickCheck(container ? static_cast<rtl::TObject*>(container) : this, index, previousState, newState);
    }
}

void TuiCustomInnerCheckListBox::Toggle(int32_t index) {
    if (index < 0 || index >= FItems->Count()) {
        return;
    }
    TuiCheckListBoxItem& item = *FItems->GetItem(index);
    const TuiCustomCheckListBox* container = CheckListContainer();
    if (!item.Enabled() || (container && !container->DataBinding().CanModify())) {
        return;
    }
    // The states cycle as follows: checked goes to unchecked; unchecked goes to grayed only with
    // FAllowGrayed and KeepsGrayedState, otherwise to checked; grayed goes to checked. The new
    // state is set before the event, so the handler sees it already applied.
    const TuiCheckBoxState previous = item.State();
    TuiCheckBoxState next = cbsChecked;
    if (previous == cbsChecked) {
        next = cbsUnchecked;
    } else if (previous == cbsUnchecked && FAllowGrayed && KeepsGrayedState()) {
        next = cbsGrayed;
    }
    item.SetState(next);
    DoClickCheck(index, previous, next);
}

void TuiCustomInnerCheckListBox::SetHotAndPressed(int32_t hot, int32_t pressed) {
    const int32_t oldHot = std::exchange(FHotCheck, hot);
    const int32_t oldPressed = std::exchange(FPressedCheck, pressed);
    // Each changed index repaints both its old and new check. InvalidateCheck ignores -1.
    if (oldHot != hot) {
        InvalidateCheck(oldHot);
        InvalidateCheck(hot);
    }
    if (oldPressed != pressed) {
        InvalidateCheck(oldPressed);
        InvalidateCheck(pressed);
    }
}

void TuiCustomInnerCheckListBox::UpdateHotAndPressed(vcl::TShiftState shift, vcl::TPoint point) {
    const int32_t under = GetCheckAt(point);
    // With no check held, hot follows the pointer only when IsShiftMoveOnly(shift) allows it, and
    // the pressed look is kept. With a check held, nothing is hot, and the check looks pressed
    // only while the pointer is over it, so moving off releases the look and moving back restores
    // it.
    if (FMouseDownCheck < 0) {
        SetHotAndPressed(IsShiftMoveOnly(shift) ? under : FHotCheck, FPressedCheck);
    } else {
        SetHotAndPressed(-1, under == FMouseDownCheck ? FMouseDownCheck : -1);
    }
}

void TuiCustomInnerCheckListBox::UpdateHotFromCursor() {
    if (!HandleAllocated()) {
        return;
    }
    // After scrolling, rows have moved under a still pointer, so hot is recomputed from the actual
    // cursor.
    UpdateHotAndPressed(vcl::ReadShiftState(), CursorPoint());
}

vcl::TPoint TuiCustomInnerCheckListBox::CursorPoint() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    return ScreenToClient(vcl::TPoint{cursor.x, cursor.y});
}

void TuiCustomInnerCheckListBox::MouseLeave() {
    SetHotAndPressed(-1, -1);
}

void TuiCustomInnerCheckListBox::KeyPress(char16_t& key) {
    if (key == u' ') {
        // The link tells whether Toggle's click handler destroyed the list; if it did, nothing
        // further touches it. Space still reaches the base list box afterwards.
        const vcl::TControlLink link(this);
        Toggle(ItemIndex());
        if (!link.Alive()) {
            return;
        }
    }
    TuiInnerListBox::KeyPress(key);
}

// A press on a check must not start a drag: the press shows the check pressed. An item shown only in part scrolls
// into view under the press, so the release would miss the check: such an item toggles on the press itself.
void TuiCustomInnerCheckListBox::PressOnCheck(vcl::TMessage& message) {
    FPressStartCheck = GetCheckAt(PointOfMessage(message));
    if (FPressStartCheck < 0) {
        TuiInnerListBox::WndProc(message);
        return;
    }
    // For example, a row whose bottom is 210 in a client area 200 high is only partly visible.
    FItemFullyVisible = ItemRect(FPressStartCheck).Bottom <= ClientHeight();
    TuiCustomCheckListBox* container = CheckListContainer();
    // Drag mode is read from the container when hosted. It is forced to manual for the base
    // handling and restored afterwards, even on an exception, but only if the list still exists.
    const vcl::TDragMode dragMode = container ? container->DragMode() : DragMode();
    const vcl::TControlLink link(this);
    SetDragMode(vcl::dmManual);
    try {
        TuiInnerListBox::WndProc(message);
    } catch (...) {
        if (link.Alive()) {
            SetDragMode(dragMode);
            FPressStartCheck = -1;
        }
        throw;
    }
    if (link.Alive()) {
        SetDragMode(dragMode);
        FPressStartCheck = -1;
    }
}

void TuiCustomInnerCheckListBox::WndProc(vcl::TMessage& message) {
    // Left presses are routed through PressOnCheck only while the selection may change.
    if (message.Msg == WM_LBUTTONDOWN && AllowsSelectionChange()) {
        PressOnCheck(message);
        return;
    }
    const vcl::TControlLink link(this);
    TuiInnerListBox::WndProc(message);
    // Scroll and wheel messages move rows under the pointer, so the hot check is updated
    // afterwards.
    if (link.Alive() && (message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL || message.Msg == WM_MOUSEWHEEL)) {
        UpdateHotFromCursor();
    }
}

void TuiCustomInnerCheckListBox::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    TuiInnerListBox::MouseDown(button, shift, x, y);
    if (!link.Alive()) {
        return;
    }
    if (button != vcl::mbLeft) {
        FMouseDownCheck = -1;
        return;
    }
    // FPressStartCheck is at or above 0 only while PressOnCheck passes the press to the base
    // WndProc. A press outside any check does nothing more here.
    if (FPressStartCheck < 0) {
        return;
    }
    const TuiCustomCheckListBox* container = CheckListContainer();
    const bool automaticDrag = container && container->DragMode() == vcl::dmAutomatic;
    // With automatic drag, or a row only partly visible, the toggle happens at once and no pressed
    // look is kept for the release.
    if (automaticDrag || !FItemFullyVisible) {
        if (FItems->GetItem(FPressStartCheck)->Enabled()) {
            Toggle(FPressStartCheck);
        }
        return;
    }
    // Otherwise the check is held and shown pressed, and MouseUp decides whether it toggles.
    FMouseDownCheck = FPressStartCheck;
    SetHotAndPressed(-1, FMouseDownCheck);
}

void TuiCustomInnerCheckListBox::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    TuiInnerListBox::MouseMove(shift, x, y);
    if (!link.Alive()) {
        return;
    }
    const TuiCustomCheckListBox* container = CheckListContainer();
    // Under automatic drag, once the list no longer has mouse capture, the held check and its
    // pressed look are dropped.
    if (container && container->DragMode() == vcl::dmAutomatic && GetCapture() != WindowHandle()) {
        FMouseDownCheck = -1;
        SetHotAndPressed(FHotCheck, -1);
    }
    UpdateHotAndPressed(shift, {x, y});
    // Tracking is restarted on each move so that MouseLeave fires when the pointer leaves the
    // client rectangle.
    StartMouseTracking(this, ClientRect(), this);
}

void TuiCustomInnerCheckListBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    TuiInnerListBox::MouseUp(button, shift, x, y);
    if (!link.Alive()) {
        return;
    }
    const TuiCustomCheckListBox* container = CheckListContainer();
    const bool automaticDrag = container && container->DragMode() == vcl::dmAutomatic;
    const int32_t under = GetCheckAt({x, y});
    // The pressed check is read before SetHotAndPressed clears it. For example, pressing on check
    // 2 and moving to 3 had already made the pressed index -1, so 3 does not match and nothing
    // toggles.
    const int32_t released = FPressedCheck;
    FMouseDownCheck = -1;
    SetHotAndPressed(IsShiftMoveOnly(shift) ? under : -1, -1);
    if (button == vcl::mbLeft && !automaticDrag && under >= 0 && under == released &&
        FItems->GetItem(under)->Enabled()) {
        Toggle(under);
    }
}

void TuiCustomInnerCheckListBox::DblClick() {
    const vcl::TControlLink link(this);
    TuiInnerListBox::DblClick();
    if (!link.Alive()) {
        return;
    }
    const int32_t index = ItemIndex();
    if (index < 0 || index >= FItems->Count() || !FItems->GetItem(index)->Enabled()) {
        return;
    }
    // Without AllowDblClickToggle, the selected item toggles only when the pointer is over its
    // check.
    if (FAllowDblClickToggle || GetCheckAt(CursorPoint()) == index) {
        Toggle(index);
    }
}

// The row handed to the drawing excludes the check region, which the list draws from the full row.
void TuiCustomInnerCheckListBox::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    case vcl::CN_DRAWITEM:
        // The drawing rectangle is narrowed by the check region, from the right edge in
        // right-to-left and from the left otherwise. The message then falls through to the base
        // Dispatch.
        if (FItems->Count() > 0) {
            auto& draw = *reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam);
            if (RightToLeft()) {
                draw.rcItem.right -= GetCheckRegionWidth();
            } else {
                draw.rcItem.left += GetCheckRegionWidth();
            }
        }
        break;
    case vcl::CM_MOUSEENTER:
        TuiInnerListBox::Dispatch(message);
        StartMouseTracking(this, ClientRect(), this);
        return;
    case vcl::CM_MOUSELEAVE:
        TuiInnerListBox::Dispatch(message);
        SetHotAndPressed(-1, -1);
        StopMouseTracking(this);
        return;
    case vcl::CM_FONTCHANGED: {
        // A font changed in its colour alone keeps the rows' height: the rows are painted again, not laid out (and
        // not laid out on the way, while the look that sizes the checks still changes).
        const bool newFont = !HandleAllocated() || Perform(WM_GETFONT) != reinterpret_cast<intptr_t>(Font().Handle());
        TuiInnerListBox::Dispatch(message);
        if (newFont) {
            LayoutChanged();
        } else {
            InvalidateClient();
        }
        return;
    }
    case vcl::CM_COLORCHANGED:
        TuiInnerListBox::Dispatch(message);
        // A colour change keeps the layout and only repaints.
        InvalidateClient();
        return;
    default:
        break;
    }
    TuiInnerListBox::Dispatch(message);
}

} // namespace ui
