/*
 * Owner-drawn list with fixed-height rows whose height is the font's text height; its item strings
 * are empty placeholders until the caller fills them. The lookup data sets the count through
 * SetItemCount, then the texts and the owner. Selection changes from clicks, hot tracking and
 * SelectItemIndex go through NotifySelectionChanged, which refreshes the scroll bars before the
 * handler runs. Each row is first offered to DoDrawItem, then filled and written with GDI text
 * output.
 */
#include "ui/editors/text/lookup/uiEditListBox.h"

#include "rtl/WindowsApi.h"
#include "ui/editors/text/lookup/uiTextEditLookupData.h"
#include "ui/editors/text/textedit/uiTextEditProperties.h"
#include "vcl/controls/pointer/Mouse.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/graphics/Font.h"

namespace ui {

TuiCustomEditListBox::TuiCustomEditListBox(rtl::TComponent* owner) : TuiCustomInnerListBox(owner) {
    // Fixed owner draw: every row takes the single ItemHeight that UpdateItemMetrics sets, and
    // DrawItem paints each row.
    SetStyle(vcl::lbOwnerDrawFixed);
}

bool TuiCustomEditListBox::UsesDefaultDrawItem() const {
    // With no lookup owner (the lookup data clears it when destroyed) the default focused-item
    // drawing is off.
    if (FLookupOwner == nullptr) {
        return false;
    }
    const TuiTextEditingStyle style = FLookupOwner->LookupProperties().GetEditingStyle();
    return style == tesListOnly || style == tesLocked;
}

void TuiCustomEditListBox::SelectItemIndex(int32_t index) {
    SetItemIndex(index);
    NotifySelectionChanged();
}

void TuiCustomEditListBox::SetItemCount(int32_t count) {
    // A negative count is treated as zero, so the list is emptied rather than rejected.
    count = std::max(count, 0);
    rtl::TStringList& items = Items();
    if (items.Count() == count) {
        return;
    }
    // Batches the additions and deletions into one update of the list box.
    items.BeginUpdate();
    while (items.Count() < count) {
        items.Add(u"");
    }
    while (items.Count() > count) {
        items.Delete(items.Count() - 1);
    }
    items.EndUpdate();
}

bool TuiCustomEditListBox::IsListVisible() {
    return HandleAllocated() && IsWindowVisible(Handle()) != 0;
}

rtl::UnicodeString TuiCustomEditListBox::GetItemText(int32_t index) {
    return index >= 0 && index < Items().Count() ? Items().Get(index) : rtl::UnicodeString();
}

int32_t TuiCustomEditListBox::GetItemHeight(int32_t) {
    // Copies the control's font into the canvas first, so the measurement follows the current
    // font; the index is ignored and every row gets the same height.
    Canvas().Font().Assign(&Font());
    return Canvas().TextHeight(u"Wg");
}

int32_t TuiCustomEditListBox::GetItemWidth(int32_t index) {
    Canvas().Font().Assign(&Font());
    return Canvas().TextWidth(GetItemText(index));
}

void TuiCustomEditListBox::UpdateItemMetrics() {
    SetItemHeight(GetItemHeight(0));
}

void TuiCustomEditListBox::MeasureItem(int32_t index, int32_t& height) {
    height = GetItemHeight(index);
}

// The state's brush fills the row; the text stands two pixels in from the leading side, centred vertically.
void TuiCustomEditListBox::DrawItem(int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
    // A subclass that draws the row itself skips all default painting, including the background
    // fill.
    if (DoDrawItem(index, rect, state)) {
        return;
    }
    vcl::TCanvas& canvas = Canvas();
    // Fills with the brush already set for the row's state; an index outside the items leaves just
    // this empty filled row.
    canvas.FillRect(rect);
    if (index < 0 || index >= Items().Count()) {
        return;
    }
    const rtl::UnicodeString text = GetItemText(index);
    // Makes sure the canvas font and brush are selected into the DC before the raw GDI calls below
    // use its handle.
    canvas.RequireFont();
    canvas.RequireBrush();
    // Transparent mode keeps DrawTextW from painting its own background over the filled row; the
    // old mode is restored after.
    const int oldMode = SetBkMode(canvas.Handle(), TRANSPARENT);
    RECT textRect{rect.Left + 2, rect.Top, rect.Right, rect.Bottom};
    DrawTextW(canvas.Handle(), reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetBkMode(canvas.Handle(), oldMode);
}

void TuiCustomEditListBox::Click() {
    TuiCustomInnerListBox::Click();
    NotifySelectionChanged();
}

void TuiCustomEditListBox::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomInnerListBox::MouseMove(shift, x, y);
    // No tracking while the mouse is captured or hot tracking is off.
    if (MouseCapture() || !FHotTrack) {
        return;
    }
    const int32_t index = ItemAtPos({x, y}, false);
    // Only a valid item other than the current one is selected, so resting the pointer on one row
    // does not keep raising the notification.
    if (index >= 0 && index < Items().Count() && index != ItemIndex()) {
        SelectItemIndex(index);
    }
}

// What the container does not take scrolls the list by the system's wheel lines.
bool TuiCustomEditListBox::DoMouseWheel(vcl::TShiftState shift, int32_t wheelDelta, vcl::TPoint mousePos) {
    if (TuiCustomInnerListBox::DoMouseWheel(shift, wheelDelta, mousePos)) {
        return true;
    }
    if (!HandleAllocated()) {
        return false;
    }
    // Only the sign of wheelDelta counts: one notch or several scroll by the same number of lines,
    // for example 3 WM_VSCROLL line steps when the system setting is 3.
    const WPARAM code = wheelDelta > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int32_t i = 0; i < vcl::Mouse().WheelScrollLines(); ++i) {
        SendMessageW(Handle(), WM_VSCROLL, code, 0);
    }
    return true;
}

void TuiCustomEditListBox::NotifySelectionChanged() {
    // Scroll bars are brought up to date before the handler reads the new ItemIndex.
    UpdateScrollBars();
    if (FOnSelectionChanged) {
        FOnSelectionChanged(this);
    }
}

} // namespace ui
