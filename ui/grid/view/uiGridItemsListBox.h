#pragma once
// TuiCustomGridItemsListBox: a list of a view's items on a page of the customization form, one line per item with
// the item as the line's object, drawn by the view's kind. A line pressed and then dragged out of the drag square
// starts the site's drag of its item from the press point, so that the item can be dropped on the view; a refill
// keeps the top line and the selection where they can stay.

#include "ui/editors/listbox/uiListBox.h"

#include <cstdint>
#include <memory>

namespace ui {

class TuiCustomGridView;
class TuiDragAndDropObject;

// The inner list box: it tells a press on a line from the start of the line's drag.
class TuiCustomGridItemsInnerListBox : public TuiInnerListBox {
    RTL_DECLARE_CLASS(TuiCustomGridItemsInnerListBox, TuiInnerListBox)
public:
    explicit TuiCustomGridItemsInnerListBox(rtl::TComponent* owner) : TuiInnerListBox(owner) {}

    void WndProc(vcl::TMessage& message) override;

protected:
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    // Esc cancels the drag this list started.
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;

private:
    int32_t FDragItemIndex = -1;
    vcl::TPoint FPressPoint;
};

class TuiCustomGridItemsListBox : public TuiListBox {
    RTL_DECLARE_CLASS(TuiCustomGridItemsListBox, TuiListBox)
public:
    TuiCustomGridItemsListBox(rtl::TComponent* owner, TuiCustomGridView& gridView);

    TuiCustomGridView& GridView() const { return FGridView; }
    // The line of item; -1 when it is not listed.
    int32_t IndexOfObject(const rtl::TObject* item) const;
    // Where item's line lies in control's client coordinates; empty when it is not listed.
    vcl::TRect ItemBoundsIn(const vcl::TControl& control, const rtl::TObject* item) const;
    // Draws item's line into rect: the image its drag shows.
    void DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect, const rtl::TObject* item);
    // Fills the lines anew.
    void RefreshItems();
    // The site's drag of the item on line index begins at the press point (the inner list box's client
    // coordinates).
    void DragItem(int32_t index, vcl::TPoint pressPoint);
    // Lines are drawn by DrawLine, the focused one with a focus rectangle.
    bool DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;

protected:
    // The lines: the items' texts with the items as objects.
    virtual void FillItems(rtl::TStringList& items) = 0;
    virtual int32_t LineHeight() = 0;
    virtual void DrawLine(TuiCanvas& canvas, const vcl::TRect& rect, bool selected, int32_t index) = 0;
    // The drag of item from point (the site's client coordinates).
    virtual std::unique_ptr<TuiDragAndDropObject> CreateDragAndDropObject(rtl::TObject* item, vcl::TPoint point) = 0;
    // The lines take their height from the look.
    void ApplyLineHeight();

private:
    TuiCustomGridView& FGridView;
};

} // namespace ui
