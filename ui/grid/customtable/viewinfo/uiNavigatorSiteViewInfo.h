#pragma once
// TuiNavigatorSiteViewInfo: a table view's navigator bar in the view's site. The site is the buttons' natural width
// plus the view's NavigatorOffset wide and as high as the site's horizontal scroll bar: at that bar's left end while
// the bar shows (the bar is shortened by the site), else in a strip under the rows, across the client width and the
// vertical bar's. It hosts the bar for the view (IuiNavigatorOwner): lets it paint on the canvas a site painter
// (TuiNavigatorSitePainter) paints on, passes it the site's mouse, and follows the view's state, repainting only the
// bar while its size stays.

#include "ui/editors/navigator/uiNavigatorInterfaces.h"
#include "vcl/graphics/Colors.h"
#include "vcl/system/Types.h"

#include <memory>

namespace ui {

class TuiCanvas;
class TuiCustomGridTableView;
class TuiNavigatorViewInfo;

class TuiNavigatorSiteViewInfo : public IuiNavigatorOwner {
public:
    explicit TuiNavigatorSiteViewInfo(TuiCustomGridTableView& gridView);
    virtual ~TuiNavigatorSiteViewInfo();
    TuiNavigatorSiteViewInfo(const TuiNavigatorSiteViewInfo&) = delete;
    TuiNavigatorSiteViewInfo& operator=(const TuiNavigatorSiteViewInfo&) = delete;

    // Lives as long as the view: not counted.
    bool QueryInterface(const rtl::TGUID& iid, void** object) override;
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }

    TuiNavigatorViewInfo& Navigator() const { return *FNavigator; }
    // The view's Navigator option.
    bool Visible() const;
    // The site's size: the buttons' natural width (worked out again after a refresh or a layout) plus the offset, by
    // the horizontal scroll bar's height.
    int32_t Width();
    int32_t Height() const;
    // Where the site lies in the view's site, from that site's client bounds and scroll bars; empty while hidden.
    vcl::TRect Bounds();
    // What the site takes from the client bounds when no horizontal scroll bar shows, and from that bar when one does.
    void AdjustClientBounds(vcl::TRect& bounds) const;
    void AdjustHScrollBarBounds(vcl::TRect& bounds);
    // The site's share of the size the view wants besides its records: its height when no horizontal scroll bar
    // carries it, and its width; nothing while hidden.
    void AddToWantedHeight(int32_t& height) const;
    void AddToWantedWidth(int32_t& width);
    // A new layout of the view: the buttons are measured and laid out again.
    void Calculate();
    // The strip's colour: the look's grid area colour.
    vcl::TColor BackgroundColor() const;
    // The buttons on canvas, the view's site's or one the view paints on.
    void PaintNavigator(TuiCanvas& canvas);

    // The view's site's mouse, in its client coordinates: a press over the site, any move, and the release of a
    // press on a button.
    void MouseDown(vcl::TPoint point);
    void MouseMove(vcl::TPoint point);
    void MouseUp(vcl::TPoint point);
    void MouseLeave();

    // IuiNavigatorOwner
    void NavigatorChanged(TuiNavigatorChangeKind kind) override;
    // The buttons' part of the site: its left end, the buttons' width wide.
    vcl::TRect GetNavigatorBounds() override;
    TuiCustomNavigatorButtons& GetNavigatorButtons() override;
    vcl::TCanvas& GetNavigatorCanvas() override;
    vcl::TWinControl& GetNavigatorControl() override;
    // The keyboard stays with the records.
    bool GetNavigatorFocused() override { return false; }
    TuiLookAndFeel& GetNavigatorLookAndFeel() override;
    // The view's NavigatorHints.
    bool GetNavigatorShowHint() override;
    bool GetNavigatorTabStop() override { return false; }
    // Nothing while the view is locked, has no grid or hides the bar. The buttons' enabled states are read again
    // and those that changed repaint; when the buttons' width changed the view is laid out again instead.
    void RefreshNavigator() override;
    void NavigatorButtonsStateChanged() override { RefreshNavigator(); }

private:
    // The natural width for the scroll bar's height.
    int32_t MeasureNavigatorWidth();

    TuiCustomGridTableView& FGridView;
    std::unique_ptr<TuiNavigatorViewInfo> FNavigator;
    int32_t FNavigatorWidth = 0;
    bool FMeasured = false;
    TuiCanvas* FPaintCanvas = nullptr; // not owned; only while painting
};

} // namespace ui
