#pragma once
// TuiCustomGridController: a view's input. The site hands it the mouse and the focus; it asks the view info which
// cell lies under the pointer and lets that cell handle the event.

#include "rtl/text/StringTypes.h"
#include "ui/core/painters/uiScrollBar.h"
#include "ui/grid/view/uiGridViewHandler.h"
#include "vcl/controls/ControlTypes.h"
#include "vcl/system/Types.h"

#include <cstdint>
#include <memory>

namespace rtl {
class TObject;
}

namespace vcl {
class TFont;
}

namespace ui {

class TuiCanvas;

class TuiCustomGridCellViewInfo;
class TuiCustomGridCustomizationForm;
class TuiCustomGridHitTest;
class TuiDragAndDropObject;
class TuiGridHintHelper;

class TuiCustomGridController : public TuiGridViewHandler {
public:
    explicit TuiCustomGridController(TuiCustomGridView& gridView);
    ~TuiCustomGridController() override;

    // False for a hit test of another view.
    virtual bool CanHandleHitTest(const TuiCustomGridHitTest& hitTest) const;
    virtual vcl::TCursor GetCursor(int32_t x, int32_t y) const;
    virtual void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y);
    virtual void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y);
    virtual void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y);
    // Before the site does anything with a press of button at point (takes the focus, starts a drag, hands it to
    // MouseDown): whether the press goes on. True here.
    virtual bool PrepareForPress(vcl::TMouseButton /*button*/, vcl::TShiftState /*shift*/, vcl::TPoint /*point*/) {
        return true;
    }
    // The site has handled a press of button at screenPoint in its window, which moved the site on the screen (a
    // master scrolled the details pressed into sight) or made its window anew: another window may stand at that place
    // now. Nothing here.
    virtual void PressMovedSite(vcl::TMouseButton /*button*/, vcl::TPoint /*screenPoint*/, HWND /*window*/) {}
    // Whether a press at point leaves the focus where it is until MouseDown has handled it; the site takes the focus
    // before otherwise. False here.
    virtual bool KeepsFocusForPressAt(vcl::TPoint /*point*/) { return false; }
    // The press under way was cancelled (the site lost the mouse): what it began ends without acting. Nothing here.
    virtual void CancelMouseOperations() {}
    // The pointer left the site. Nothing in the base.
    virtual void MouseLeave() {}
    // A drag of the framework is over the site at point. Nothing in the base.
    virtual void DragOver(vcl::TPoint /*point*/, vcl::TDragState /*state*/) {}
    // Something dragged from elsewhere was dropped at point, after the site's OnDragDrop.
    virtual void DragDrop(vcl::TPoint /*point*/) {}
    // A framework drag of the site ended at point (site coordinates), dropped on target or not (target nullptr),
    // before the site's OnEndDrag: the mouse-up of the press that began it never reached the site. Nothing here.
    virtual void EndDrag(rtl::TObject* /*target*/, vcl::TPoint /*point*/) {}
    // A drag of the site's own (sizing, moving) ended, accepted or not, before the site lets its object go: the
    // press that began it is over, also when the button comes up elsewhere. Nothing here.
    virtual void EndDragAndDrop(bool /*accepted*/) {}
    // A framework drag of the site is about to start: the controller sets the site's drag cursor and what the drag's
    // picture shows. Nothing in the base, whose drags show no picture.
    virtual void BeforeStartDrag() {}
    virtual vcl::TSize DragImageSize() { return {}; }
    virtual void DrawDragImage(TuiCanvas& /*canvas*/, const vcl::TRect& /*rect*/) {}
    // The drag a left press at point starts on the site (sizing, moving), or nullptr for none.
    virtual std::unique_ptr<TuiDragAndDropObject> CreateDragAndDropObject(vcl::TPoint point);
    // After the view info laid the view out: the positions the controller keeps (top record, horizontal position) are
    // brought back inside what the new layout allows. Not re-entered.
    void CheckCoordinatesGuarded();
    bool IsCheckingCoordinates() const { return FIsCheckingCoordinates; }
    // The site's scroll bars: their ranges and positions, and what a bar's scrolling does. Nothing in the base.
    virtual void InitScrollBarsParameters() {}
    virtual void Scroll(TScrollBarKind /*kind*/, TScrollCode /*code*/, int32_t& /*position*/) {}
    // Whether a dialog key (Tab, Enter, Escape) goes to the site rather than to the form. None in the base.
    virtual bool WantsDialogKey(uint16_t /*key*/) { return false; }
    // An accelerator (Alt and key) for the view's own parts; whether one took it.
    virtual bool ProcessDialogChar(char16_t /*key*/) { return false; }
    // A system character typed in detail, a view shown in one of this view's records, that this view claims for
    // itself (the tab of another detail of the record): whether it took it.
    virtual bool ProcessDetailSysChar(TuiCustomGridView& /*detail*/, char16_t /*key*/) { return false; }
    // The site's keys; a key handled is cleared. Nothing in the base.
    virtual void KeyDown(uint16_t& /*key*/, vcl::TShiftState /*shift*/) {}
    virtual void KeyPress(char16_t& /*key*/) {}
    bool IsDblClick() const { return FIsDblClick; }
    // The hint over the site, made on first use.
    TuiGridHintHelper& HintHelper();
    // Shows text in font at textBounds while the pointer stays in areaBounds (the site's coordinates), for cell.
    void ShowHint(const vcl::TRect& areaBounds, const vcl::TRect& textBounds, const TuiCustomGridCellViewInfo* cell,
                  const vcl::TFont& font, bool multiLine, rtl::UnicodeStringView text);
    // Nothing before a hint was asked for.
    void HideHint();
    // The cell whose hint shows (compared, never dereferenced), or nullptr.
    const TuiCustomGridCellViewInfo* HintCell() const { return FHintCell; }

    // The view gains the focus: the site becomes a tab stop and takes the focus when the grid has it.
    void MakeFocused();
    // The view loses the focus: its site leaves the tab order and, when the view is hidden, its parent.
    virtual void LoseFocus();
    // The keyboard focus left the grid control while this view was its focused view. Nothing in the base.
    virtual void GridExit() {}
    bool IsFocusing() const { return FIsFocusing; }
    // Queues a focus change of the view, which runs ControlFocusChanged.
    void NotifyControlFocusChanged();
    // The grid's focus changed: the view info hears of it.
    virtual void ControlFocusChanged();

    // The floating customization form shows while this is on. Turning it on does nothing for a pattern view or before
    // the site has a window; turning it off always works. Each change fires the view's OnCustomization. Turning it on
    // while it is on brings the form back above the site's form.
    bool Customization() const { return FCustomization; }
    void SetCustomization(bool value);
    // nullptr while customization is off.
    TuiCustomGridCustomizationForm* CustomizationForm() const { return FCustomizationForm; }
    // Where the form opens (screen): where it was when it last closed, else its default size with its bottom-right
    // corner at the site's bottom-right client corner.
    vcl::TRect GetCustomizationFormBounds() const;
    // An open form refills its lists.
    virtual void RefreshCustomizationForm();
    // The form closed or is being freed: customization is off.
    void CustomizationFormClosed(TuiCustomGridCustomizationForm& form);

protected:
    // Nothing in the base.
    virtual void CheckCoordinates() {}
    // The form of this view's kind, not yet shown.
    virtual TuiCustomGridCustomizationForm* CreateCustomizationForm();
    // A descendant keeps the form's first place clear of parts of the view. Nothing in the base.
    virtual void AdjustCustomizationFormBounds(vcl::TRect& /*bounds*/) const {}
    virtual int32_t GetCustomizationFormDefaultWidth() const { return 180; }
    virtual int32_t GetCustomizationFormDefaultHeight() const { return 300; }

private:
    void CustomizationChanged();

    std::unique_ptr<TuiGridHintHelper> FHintHelper;
    const TuiCustomGridCellViewInfo* FHintCell = nullptr; // not owned
    bool FIsCheckingCoordinates = false;
    bool FIsDblClick = false;
    bool FIsFocusing = false;
    bool FCustomization = false;
    TuiCustomGridCustomizationForm* FCustomizationForm = nullptr; // owned; frees itself when the user closes it
    vcl::TRect FCustomizationFormBounds;
};

} // namespace ui
