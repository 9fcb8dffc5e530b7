/*
 * Measures, draws and closes the combo box's popup list, reaching the combo box through the popup
 * window that owns the list. Row heights come from the properties' ItemHeight or from the base
 * height plus padding, and the combo box's measure handler has the last word. Drawing goes to the
 * combo box's handlers when it has any. A left release on an item selects it and closes with
 * pcrAccept. The lookup data sums the row heights to size the popup and snaps dragged sizes to row
 * edges.
 */
#include "ui/editors/dropdown/combobox/uiComboBoxListBox.h"

#include "rtl/WindowsApi.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/popup/uiEditPopupWindow.h"

#include <algorithm>

namespace ui {

namespace {

// A clear pixel row above and below the text: the font's height alone lets accents, descenders and ideographs that
// fill the whole cell touch the neighbouring rows, and the first row the popup's edge.
constexpr int32_t ItemTextPadding = 2;

} // namespace

// Two casts: the owner must be an edit popup window, and that popup's edit control a combo box;
// either failing gives nullptr.
TuiCustomComboBox* TuiCustomComboBoxListBox::ComboBox() const {
    const auto* popup = dynamic_cast<const TuiCustomEditPopupWindow*>(Owner());
    return popup != nullptr ? dynamic_cast<TuiCustomComboBox*>(popup->GetEditControl()) : nullptr;
}

int32_t TuiComboBoxListBox::GetItemHeight(int32_t index) {
    TuiCustomComboBox* combo = ComboBox();
    const int32_t fixed = combo != nullptr ? combo->GetComboProperties().ItemHeight() : 0;
    // Example: ItemHeight 0 and a base height of 16 give 18, since ItemTextPadding is added once
    // to the whole height; a positive ItemHeight is used as it is, unpadded.
    int32_t height = fixed > 0 ? fixed : TuiCustomEditListBox::GetItemHeight(index) + ItemTextPadding;
    // Index -1, the default row UpdateItemMetrics asks for, never goes to the measure handler.
    if (index >= 0 && combo != nullptr && combo->HasVariableItemHeights()) {
        combo->DoMeasureItem(index, height);
    }
    return height;
}

void TuiComboBoxListBox::UpdateItemMetrics() {
    TuiCustomComboBox* combo = ComboBox();
    // The default height comes from GetItemHeight(-1), so per-item heights never change it;
    // owner-draw variable is chosen only while a measure handler exists.
    SetItemHeight(GetItemHeight(-1));
    SetStyle(combo != nullptr && combo->HasVariableItemHeights() ? vcl::lbOwnerDrawVariable : vcl::lbOwnerDrawFixed);
}

bool TuiCustomComboBoxListBox::DoDrawItem(int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
    TuiCustomComboBox* combo = ComboBox();
    // false leaves the drawing to the base list box.
    if (combo == nullptr || !combo->IsOwnerDrawn()) {
        return false;
    }
    combo->DoDrawItem(InnerCanvas(), index, rect, state);
    return true;
}

// A count of 0 or below gives 0.
int32_t TuiCustomComboBoxListBox::GetItemsHeight(int32_t count) {
    int32_t height = 0;
    for (int32_t i = 0; i < count; ++i) {
        height += GetItemHeight(i);
    }
    return height;
}

// The first move after the popup opened under the pointer leaves the selection where the editor put it.
void TuiCustomComboBoxListBox::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    if (TuiCustomComboBox* combo = ComboBox(); combo != nullptr && combo->TakeListSelectionFlag()) {
        return;
    }
    TuiCustomEditListBox::MouseMove(shift, x, y);
}

void TuiComboBoxListBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiCustomComboBoxListBox::MouseUp(button, shift, x, y);
    // Only the left button counts; any other button, or a release that hits no item, leaves the
    // popup open.
    const int32_t index = button == vcl::mbLeft ? ItemAtPos({x, y}, true) : -1;
    TuiCustomComboBox* combo = ComboBox();
    if (index < 0 || combo == nullptr) {
        return;
    }
    // Capture goes first, then the selection, then CloseUp with pcrAccept, an accepting reason, so
    // the combo box takes the selected item.
    SetMouseCapture(false);
    SelectItemIndex(index);
    combo->CloseUp(pcrAccept);
}

vcl::TSize TuiComboBoxLookupData::GetListContentSize(int32_t maxHeight, int32_t maxWidth) {
    TuiComboBoxListBox* list = ComboListBox();
    if (list == nullptr) {
        return {0, 0};
    }
    const int32_t count = GetItemCount();
    // Example: 8 rows with 20 items of 18 pixels give a height of 144; with 3 items only 3 rows
    // count.
    const int32_t rows = std::min(Owner().LookupProperties().GetDropDownRowCount(), count);
    vcl::TSize size{0, list->GetItemsHeight(rows)};
    for (int32_t i = 0; i < count; ++i) {
        size.cx = std::max(size.cx, list->GetItemWidth(i));
    }
    // 4 pixels are added to the widest item's width.
    size.cx += 4;
    // A vertical bar's width is added when items lie beyond the rows or the height passes
    // maxHeight; a horizontal bar's height when the width passes maxWidth.
    if (rows < count || (maxHeight > 0 && maxHeight < size.cy)) {
        size.cx += GetSystemMetrics(SM_CXVSCROLL);
    }
    if (maxWidth > 0 && maxWidth < size.cx) {
        size.cy += GetSystemMetrics(SM_CYHSCROLL);
    }
    return size;
}

bool TuiComboBoxLookupData::AdjustListSize(vcl::TSize& size, int32_t maxHeight, int32_t maxWidth) {
    TuiComboBoxListBox* list = ComboListBox();
    // No list, or an unchanged size, is accepted as it stands.
    if (list == nullptr || (size.cx == list->Width() && size.cy == list->Height())) {
        return true;
    }
    const int32_t count = GetItemCount();
    const bool shrinking = size.cy < list->Height();
    // Each candidate includes a horizontal bar's height when the width passes maxWidth.
    const int32_t scrollHeight = maxWidth > 0 && size.cx > maxWidth ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const auto fits = [maxHeight](int32_t height) { return maxHeight <= 0 || height <= maxHeight; };
    int32_t sum = 0;
    int32_t result = -1;
    bool verticalBar = false;
    // Example with 18-pixel items and no limits: growing to 45, the third candidate 54 passes 45
    // and the result is 36; shrinking from 72 to 45, the result is 54.
    for (int32_t i = 0; i < count && result < 0; ++i) {
        const int32_t candidate = sum + list->GetItemHeight(i) + scrollHeight;
        verticalBar = i < count - 1;
        if (candidate == size.cy && fits(candidate)) {
            result = candidate;
        } else if (candidate > size.cy || !fits(candidate)) {
            // The item that crosses the proposed edge stays when the list shrinks, goes when it grows; the first
            // item always stays.
            result = (shrinking && fits(candidate)) || i == 0 ? candidate : sum + scrollHeight;
            verticalBar = verticalBar || result != candidate;
        }
        sum += list->GetItemHeight(i);
    }
    // No candidate reached or passed the proposed height, so every item fits: the height is their
    // sum and no vertical bar is needed.
    if (result < 0) {
        result = sum + scrollHeight;
        verticalBar = false;
    }
    size.cy = result;
    // While items are cut off, the width is kept at least a vertical bar's width.
    if (verticalBar) {
        size.cx = std::max(size.cx, GetSystemMetrics(SM_CXVSCROLL));
    }
    return true;
}

} // namespace ui
