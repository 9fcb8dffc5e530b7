#include "ui/grid/view/uiGridPopupListBox.h"

#include "rtl/WindowsApi.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiTextWidths.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridPopup.h"

#include <algorithm>

namespace ui {

TuiGridPopupListBox::TuiGridPopupListBox(TuiCustomGridPopup& popup) : TuiListBox(&popup), FPopup(popup) {
    for (TuiContainerStyle* style : {&Style(), &StyleFocused(), &StyleHot()}) {
        style->SetBorderStyle(cbsNone);
    }
    Style().SetHotTrack(false);
    Style().SetTransparentBorder(false);
    if (TuiCustomGrid* grid = popup.GridView().Grid()) {
        Style().LookAndFeel().SetMaster(&grid->LookAndFeel());
    }
    // A column's values may be hundreds of thousands: the window keeps only their count.
    SetListStyle(vcl::lbVirtualOwnerDraw);
    SetParentFont(true);
    SetParent(&popup);
}

void TuiGridPopupListBox::SetShowChecks(bool value) {
    if (value != FShowChecks) {
        FShowChecks = value;
        Invalidate();
    }
}

bool TuiGridPopupListBox::IsChecked(int32_t index) const {
    return std::find(FCheckedIndexes.begin(), FCheckedIndexes.end(), index) != FCheckedIndexes.end();
}

void TuiGridPopupListBox::SetChecked(int32_t index, bool value) {
    if (IsChecked(index) == value) {
        return;
    }
    if (value) {
        FCheckedIndexes.insert(std::upper_bound(FCheckedIndexes.begin(), FCheckedIndexes.end(), index), index);
    } else {
        FCheckedIndexes.erase(std::find(FCheckedIndexes.begin(), FCheckedIndexes.end(), index));
    }
    InvalidateItem(index);
}

void TuiGridPopupListBox::SetCheckedIndexes(const TuiGridIndexes& value) {
    FCheckedIndexes = value;
    std::sort(FCheckedIndexes.begin(), FCheckedIndexes.end());
    Invalidate();
}

void TuiGridPopupListBox::SetPressedIndex(int32_t index) {
    if (index == FPressedIndex) {
        return;
    }
    InvalidateItem(FPressedIndex);
    FPressedIndex = index;
    InvalidateItem(index);
}

int32_t TuiGridPopupListBox::CheckAreaWidth() const {
    return GetPainter()->CheckBoxSize().cx + 4;
}

int32_t TuiGridPopupListBox::CheckAreaHeight() const {
    return GetPainter()->CheckBoxSize().cy + 4;
}

bool TuiGridPopupListBox::IsCheckableLine(int32_t index) const {
    return index != -1 && FShowChecks && IsItemCheckable(index);
}

void TuiGridPopupListBox::InvalidateItem(int32_t index) {
    if (index >= 0 && index < Count() && InnerListBox().HandleAllocated()) {
        const vcl::TRect rect = InnerListBox().ItemRect(index);
        ::InvalidateRect(InnerListBox().WindowHandle(), reinterpret_cast<const RECT*>(&rect), FALSE);
    }
}

int32_t TuiGridPopupListBox::GetItemHeight() {
    TuiCanvas& canvas = InnerListBox().InnerCanvas();
    canvas.SetFont(Font());
    const int32_t height = canvas.GetTextHeight(u"Qq") + 2 * TextOffsetVert;
    return FShowChecks ? std::max(height, CheckAreaHeight()) : height;
}

int32_t TuiGridPopupListBox::GetVisibleItemCount(int32_t itemCount) const {
    return FVisibleRowCount > 0 ? std::min(itemCount, FVisibleRowCount) : itemCount;
}

void TuiGridPopupListBox::AdjustSize() {
    const vcl::TCustomListBox& lines = InnerListBox();
    const int32_t itemHeight = GetItemHeight();
    SetItemHeight(itemHeight);
    const int32_t visibleCount = GetVisibleItemCount(lines.Count());
    TuiCanvas& canvas = InnerListBox().InnerCanvas();
    canvas.SetFont(Font());
    // A column's values may be hundreds of thousands of lines: their characters are measured, not each line.
    TuiTextWidths textWidths(canvas);
    int32_t width = WidestLineWidth(textWidths);
    width += 2 * TextOffsetHorz + (FShowChecks ? CheckAreaWidth() : 0);
    if (FMaxWidth != 0) {
        width = std::min(width, FMaxWidth);
    }
    if (visibleCount < lines.Count()) {
        width += GetSystemMetrics(SM_CXVSCROLL);
    }
    SetClientSize(std::max(width, FPopup.GetMinWidth()), visibleCount * itemHeight);
}

int32_t TuiGridPopupListBox::WidestLineWidth(TuiTextWidths& widths) {
    const vcl::TCustomListBox& lines = InnerListBox();
    int32_t width = 0;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        width = std::max(width, widths.Width(lines.ItemText(i)));
    }
    return width;
}

void TuiGridPopupListBox::DoAction(int32_t index) {
    if (index == -1) {
        return;
    }
    if (IsCheckableLine(index)) {
        ToggleChecked(index);
    } else {
        FPopup.CloseUp();
    }
    if (FOnAction) {
        FOnAction(*this, index);
    }
}

bool TuiGridPopupListBox::DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect,
                                     vcl::TOwnerDrawState state) {
    vcl::TRect textRect = rect;
    vcl::TRect checkRect;
    if (FShowChecks) {
        checkRect = vcl::Rect(rect.Left, rect.Top, rect.Left + CheckAreaWidth(), rect.Bottom);
        textRect.Left = checkRect.Right;
    }
    const bool checkable = IsCheckableLine(index);
    const bool selected = FShowChecks ? checkable && IsChecked(index) : state.Contains(vcl::odSelected);
    DrawItemText(canvas, index, textRect, selected);
    if (FShowChecks) {
        canvas.FillRectColor(checkRect, Color());
        if (checkable) {
            DrawCheck(canvas, index, checkRect, state);
        }
    }
    if (state.Contains(vcl::odFocused)) {
        canvas.DrawFocusRect(rect);
    }
    return true;
}

void TuiGridPopupListBox::DrawItemText(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, bool selected) {
    const TuiCustomLookAndFeelPainter& painter = *GetPainter();
    canvas.FillRectColor(rect, selected ? painter.SelectionColor() : Color());
    canvas.Font().Assign(&Font());
    canvas.Font().SetColor(selected ? painter.SelectionTextColor() : Font().Color());
    vcl::TRect textRect = rect;
    textRect.Left += TextOffsetHorz;
    canvas.Brush().SetStyle(vcl::bsClear);
    canvas.DrawText(InnerListBox().ItemText(index), textRect, tfAlignLeft | tfAlignVCenter | tfSingleLine);
}

void TuiGridPopupListBox::DrawCheck(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect,
                                    vcl::TOwnerDrawState state) {
    const TuiCustomLookAndFeelPainter& painter = *GetPainter();
    const vcl::TSize size = painter.CheckBoxSize();
    const int32_t left = rect.Left + (rect.Width() - size.cx) / 2;
    const int32_t top = rect.Top + (rect.Height() - size.cy) / 2;
    TuiButtonState buttonState = uibsNormal;
    if (state.Contains(vcl::odFocused) && state.Contains(vcl::odSelected)) {
        buttonState = index == FPressedIndex ? uibsPressed : uibsHot;
    }
    painter.PaintCheckBox(canvas, vcl::Rect(left, top, left + size.cx, top + size.cy), buttonState,
                          IsChecked(index) ? cbsChecked : cbsUnchecked);
}

void TuiGridPopupListBox::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiListBox::MouseDown(button, shift, x, y);
    if (button == vcl::mbLeft) {
        SetPressedIndex(ItemAtPos(vcl::Point(x, y), true));
    }
}

void TuiGridPopupListBox::MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiListBox::MouseMove(shift, x, y);
    const int32_t index = ItemAtPos(vcl::Point(x, y), true);
    if (index != ItemIndex()) {
        SetItemIndex(index);
    }
    if (index != FPressedIndex) {
        SetPressedIndex(-1);
    }
}

void TuiGridPopupListBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    TuiListBox::MouseUp(button, shift, x, y);
    if (button != vcl::mbLeft) {
        return;
    }
    const int32_t index = ItemAtPos(vcl::Point(x, y), true);
    const int32_t pressed = FPressedIndex;
    SetPressedIndex(-1);
    if (!IsCheckableLine(index) || index == pressed) {
        DoAction(index);
    }
}

void TuiGridPopupListBox::MouseLeave(vcl::TControl* control) {
    TuiListBox::MouseLeave(control);
    SetItemIndex(-1);
    SetPressedIndex(-1);
}

void TuiGridPopupListBox::KeyDown(uint16_t& key, vcl::TShiftState shift) {
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
        key = 0;
        DoAction(ItemIndex());
        return;
    case VK_ESCAPE:
        key = 0;
        FPopup.CloseUp();
        return;
    default:
        TuiListBox::KeyDown(key, shift);
    }
}

// Space and Enter act in KeyDown; their characters must not search the lines.
void TuiGridPopupListBox::KeyPress(char16_t& key) {
    if (key == u' ' || key == u'\r' || key == 27) {
        key = 0;
        return;
    }
    TuiListBox::KeyPress(key);
}

} // namespace ui
