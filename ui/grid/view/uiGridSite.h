#pragma once
// TuiGridSite: a view's own window. Its input goes to the view's controller and its painting to the view's painter;
// it keeps the pixels it painted, which it shows while the view is locked or laid out (the background where it has
// none), and paints nothing while parked off-screen. A change of its client size outside a layout lays the view out
// again; one while its scroll bars come or go does so a millisecond later, once the layout that showed them is over.

#include "ui/core/controls/control/uiControl.h"

#include <memory>
#include <vector>

namespace vcl {
class TBitmap;
}

namespace ui {

class TuiCustomGridView;
class TuiCustomGridViewInfo;
class TuiTimer;

class TuiGridSite : public TuiControl {
    RTL_DECLARE_CLASS(TuiGridSite, TuiControl)
public:
    // Begins object's drag at once: a drag that began elsewhere (on a customization list) goes on over the site.
    void BeginDragAndDropOf(std::unique_ptr<TuiDragAndDropObject> object);
    explicit TuiGridSite(TuiCustomGridViewInfo& viewInfo);
    ~TuiGridSite() override;

    TuiCustomGridViewInfo& ViewInfo() const { return FViewInfo; }
    TuiCustomGridView& GridView() const;
    bool AdjustsPressPoint() const override { return false; }
    // Not where the controller handles the press before the focus moves.
    bool CanFocusOnClickAt(int32_t x, int32_t y) const override;
    // The built-in bars' rectangles, for the view info's size calculations.
    vcl::TRect HScrollBarBounds() const { return GetHScrollBarBounds(); }
    vcl::TRect VScrollBarBounds() const { return GetVScrollBarBounds(); }
    vcl::TCursor GetCurrentCursor(int32_t x, int32_t y) const override;
    // Less what the view info takes for the view's own parts.
    vcl::TRect GetClientBounds() const override;
    void Dispatch(vcl::TMessage& message) override;
    // The view's master takes the system character key for itself.
    bool IsSysCharHandledByMaster(char16_t key);
    // With a parent the site looks as its grid does; a focused site that loses its parent hands the focus to it.
    void SetParent(vcl::TWinControl* parent) override;
    // Moves the pixels of rect shown and kept alike, as ScrollWindowEx; what comes into view is invalidated.
    void ScrollPixels(int32_t dx, int32_t dy, const vcl::TRect& rect);
    // Paints what waits to be painted of the site's form, screenRects of it first invalidated, and hands it to the
    // display at once: before a long piece of work (a sort) the user sees what the click or the drop changed.
    void ShowPaintingNow(const std::vector<vcl::TRect>& screenRects = {});

protected:
    void Paint() override;
    // Nothing beyond the inherited handling while the window is made, and nothing at all while the view comes or
    // goes.
    void BoundsChanged() override;
    // Nothing, the mouse let go, when the controller takes the press no further (PrepareForPress).
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void BeforeMouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y) override;
    void MouseLeave(vcl::TControl* control) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    void CancelMouseOperations() override;
    // The controller hears of a drag over the site after its handlers.
    void DragOver(rtl::TObject* source, int32_t x, int32_t y, vcl::TDragState state, bool& accept) override;
    void DragDrop(rtl::TObject* source, int32_t x, int32_t y) override;
    // The controller hears that a drag of the site ended before the site's handlers do.
    void DoEndDrag(rtl::TObject* target, int32_t x, int32_t y) override;
    void EndDragAndDrop(bool accepted) override;
    void FocusChanged() override;
    bool AllowsScrollBar(TScrollBarKind /*kind*/) const override { return true; }
    vcl::TRect GetHScrollBarBounds() const override;
    void InitScrollBarsParameters() override;
    void Scroll(TScrollBarKind kind, TScrollCode code, int32_t& position) override;
    bool StartDragAndDrop(vcl::TPoint point) override;
    // A framework drag takes its cursor and its picture from the controller.
    void DoStartDrag(vcl::TDragObject*& dragObject) override;
    bool HasDragImages() const override;
    vcl::TSize GetDragImagesSize() const override;
    void DrawDragImage(TuiCanvas& canvas, const vcl::TRect& rect) override;
    std::unique_ptr<TuiDragAndDropObject> CreateDragAndDropObject() override;
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    // After the site's OnContextPopup the grid's listeners of context popups are asked; the menu shows when none
    // handles it.
    void DoContextPopup(vcl::TPoint mousePos, bool& handled) override;
    bool ShowContextMenu(rtl::TComponent* menu, int32_t x, int32_t y) override;

private:
    TuiCustomGridViewInfo& FViewInfo;
    // The view and every master above it are neither laid out nor shown or hidden now.
    bool CanTakeSizeChange() const;
    void StartDeferredSizeChanged();
    void KeepPaintedPixels();
    // A message box over a locked view asks for paints its layout cannot answer: what the site showed last answers.
    void PaintShownFrame();

    // The controller's drag between its start and the moment the control takes it.
    std::unique_ptr<TuiDragAndDropObject> FStartingDragAndDropObject;
    // Kept once made: its tick only stops it, as freeing a timer inside its own tick would free the running handler.
    std::unique_ptr<TuiTimer> FDeferredSizeTimer;
    // What the site's paints left, at the site's size.
    std::unique_ptr<vcl::TBitmap> FShownFrame;
    vcl::TSize FClientSize;
    bool FContextPopupKeyboardInvoked = false;
};

} // namespace ui
