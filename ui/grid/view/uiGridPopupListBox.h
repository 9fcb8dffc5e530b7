#pragma once
// TuiGridPopupListBox: the list a grid popup hosts. Its lines are owner-drawn one text line high (at least a check
// box high when it shows checks), it sizes itself to its widest line and to at most VisibleRowCount lines, the line
// under the pointer is its selected line, and a click, Enter or Space acts on a line: a checkable line toggles its
// check and the popup stays, any other line closes the popup; then OnAction hears of the line. Esc closes the popup.

#include "ui/editors/listbox/uiListBox.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

class TuiCustomGridPopup;
class TuiTextWidths;

using TuiGridIndexes = std::vector<int32_t>;

class TuiGridPopupListBox : public TuiListBox {
    RTL_DECLARE_CLASS(TuiGridPopupListBox, TuiListBox)
public:
    using TActionEvent = std::function<void(TuiGridPopupListBox& sender, int32_t index)>;

    // A list inside popup, which owns it and is its parent.
    explicit TuiGridPopupListBox(TuiCustomGridPopup& popup);

    TuiCustomGridPopup& Popup() const { return FPopup; }
    // Lines shown at most; 0 shows every line.
    int32_t VisibleRowCount() const { return FVisibleRowCount; }
    void SetVisibleRowCount(int32_t value) { FVisibleRowCount = value; }
    // The widest the lines' part may be; 0 for no limit.
    int32_t MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int32_t value) { FMaxWidth = value; }
    bool ShowChecks() const { return FShowChecks; }
    void SetShowChecks(bool value);
    bool IsChecked(int32_t index) const;
    void SetChecked(int32_t index, bool value);
    TuiGridIndexes GetCheckedIndexes() const { return FCheckedIndexes; }
    void SetCheckedIndexes(const TuiGridIndexes& value);
    // The line the left button went down on; -1 for none.
    int32_t PressedIndex() const { return FPressedIndex; }
    void SetPressedIndex(int32_t index);
    // The look's check box with 4 pixels to spare each way.
    int32_t CheckAreaWidth() const;
    int32_t CheckAreaHeight() const;
    // A line that shows a check box: a line, with checks shown, of an entry that may be ticked.
    bool IsCheckableLine(int32_t index) const;
    void InvalidateItem(int32_t index);

    // A line of "Qq" with the vertical offset above and below; with checks at least the check area's height.
    virtual int32_t GetItemHeight();
    // Sizes the list for its lines.
    virtual void AdjustSize();
    // Nothing for -1; a checkable line toggles, any other closes the popup; then OnAction.
    virtual void DoAction(int32_t index);

    void SetOnAction(TActionEvent handler) { FOnAction = std::move(handler); }
    bool DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;

    static constexpr int32_t TextOffsetHorz = 2;
    static constexpr int32_t TextOffsetVert = 1;

protected:
    virtual bool IsItemCheckable(int32_t /*index*/) const { return false; }
    virtual void ToggleChecked(int32_t index) { SetChecked(index, !IsChecked(index)); }
    virtual int32_t GetVisibleItemCount(int32_t itemCount) const;
    // The width of the widest line, measured by widths; a list whose lines are kept elsewhere may visit them in the
    // order they are kept there.
    virtual int32_t WidestLineWidth(TuiTextWidths& widths);
    // The line's background and its text, 2 pixels in, centred vertically on one line.
    virtual void DrawItemText(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, bool selected);
    virtual void DrawCheck(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state);

    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseLeave(vcl::TControl* control) override;
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;

private:
    TuiCustomGridPopup& FPopup;
    int32_t FVisibleRowCount = 0;
    int32_t FMaxWidth = 0;
    bool FShowChecks = false;
    TuiGridIndexes FCheckedIndexes;
    int32_t FPressedIndex = -1;
    TActionEvent FOnAction;
};

} // namespace ui
