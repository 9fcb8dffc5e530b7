#pragma once
// The painters of a details site: TuiGridDetailsSitePainter draws the site's frame (when it has one), has its tab
// strip painted by the strip's own painter, and fills the client area with the site's background colour;
// TuiGridDetailsSiteTabsPainter brings the strip's tab control, a window of its own, up to date within the strip's
// bounds. A site makes a painter of its class for each paint and frees it afterwards; a program puts its own in by
// naming another class there.

#include <memory>

namespace ui {

class TuiCanvas;
class TuiCustomGridDetailsSiteTabsViewInfo;
class TuiCustomGridDetailsSiteViewInfo;

class TuiGridDetailsSiteTabsPainter {
public:
    TuiGridDetailsSiteTabsPainter(TuiCanvas& canvas, TuiCustomGridDetailsSiteTabsViewInfo& viewInfo)
        : FCanvas(canvas), FViewInfo(viewInfo) {}
    virtual ~TuiGridDetailsSiteTabsPainter() = default;
    TuiGridDetailsSiteTabsPainter(const TuiGridDetailsSiteTabsPainter&) = delete;
    TuiGridDetailsSiteTabsPainter& operator=(const TuiGridDetailsSiteTabsPainter&) = delete;

    // Paint with the clip region limited to the strip's bounds, restored afterwards.
    void MainPaint();

protected:
    TuiCanvas& Canvas() const { return FCanvas; }
    TuiCustomGridDetailsSiteTabsViewInfo& ViewInfo() const { return FViewInfo; }
    // The tab control's window shows as its parents do.
    virtual void Paint();

private:
    TuiCanvas& FCanvas;
    TuiCustomGridDetailsSiteTabsViewInfo& FViewInfo;
};

using TuiGridDetailsSiteTabsPainterClass = std::unique_ptr<TuiGridDetailsSiteTabsPainter> (*)(
    TuiCanvas& canvas, TuiCustomGridDetailsSiteTabsViewInfo& viewInfo);

class TuiGridDetailsSitePainter {
public:
    TuiGridDetailsSitePainter(TuiCanvas& canvas, TuiCustomGridDetailsSiteViewInfo& viewInfo)
        : FCanvas(canvas), FViewInfo(viewInfo) {}
    virtual ~TuiGridDetailsSitePainter() = default;
    TuiGridDetailsSitePainter(const TuiGridDetailsSitePainter&) = delete;
    TuiGridDetailsSitePainter& operator=(const TuiGridDetailsSitePainter&) = delete;

    // The frame (only when it has a width), the tabs, the background.
    void MainPaint();

protected:
    TuiCanvas& Canvas() const { return FCanvas; }
    TuiCustomGridDetailsSiteViewInfo& ViewInfo() const { return FViewInfo; }
    // The client bounds in the site's background colour.
    virtual void DrawBackground();
    // The frame bounds framed on every side in the frame's colour and width.
    virtual void DrawFrame();
    // A painter of the tabs' class paints them; nothing without tabs.
    virtual void DrawTabs();

private:
    TuiCanvas& FCanvas;
    TuiCustomGridDetailsSiteViewInfo& FViewInfo;
};

using TuiGridDetailsSitePainterClass =
    std::unique_ptr<TuiGridDetailsSitePainter> (*)(TuiCanvas& canvas, TuiCustomGridDetailsSiteViewInfo& viewInfo);

// The painter classes of TPainter, for a site's and a strip's GetPainterClass.
template <class TPainter>
std::unique_ptr<TuiGridDetailsSitePainter> DetailsSitePainterOf(TuiCanvas& canvas,
                                                                TuiCustomGridDetailsSiteViewInfo& viewInfo) {
    return std::make_unique<TPainter>(canvas, viewInfo);
}

template <class TPainter>
std::unique_ptr<TuiGridDetailsSiteTabsPainter>
DetailsSiteTabsPainterOf(TuiCanvas& canvas, TuiCustomGridDetailsSiteTabsViewInfo& viewInfo) {
    return std::make_unique<TPainter>(canvas, viewInfo);
}

} // namespace ui
