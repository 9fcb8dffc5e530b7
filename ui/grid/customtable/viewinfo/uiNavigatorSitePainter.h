#pragma once
// TuiNavigatorSitePainter: paints a table view's navigator site for one paint: the strip in the look's grid area
// colour, then the navigator's buttons over it. Nothing while the site is hidden. A program puts its own painter in
// through the table view info's NavigatorSitePainterClass.

#include "vcl/system/Types.h"

#include <memory>

namespace ui {

class TuiCanvas;
class TuiNavigatorSiteViewInfo;

class TuiNavigatorSitePainter {
public:
    TuiNavigatorSitePainter(TuiCanvas& canvas, TuiNavigatorSiteViewInfo& viewInfo)
        : FCanvas(canvas), FViewInfo(viewInfo) {}
    virtual ~TuiNavigatorSitePainter() = default;
    TuiNavigatorSitePainter(const TuiNavigatorSitePainter&) = delete;
    TuiNavigatorSitePainter& operator=(const TuiNavigatorSitePainter&) = delete;

    void MainPaint();

protected:
    TuiCanvas& Canvas() const { return FCanvas; }
    TuiNavigatorSiteViewInfo& ViewInfo() const { return FViewInfo; }
    // The strip, then the buttons.
    virtual void Paint(const vcl::TRect& bounds);
    virtual void DrawBackground(const vcl::TRect& bounds);
    virtual void DrawNavigator();

private:
    TuiCanvas& FCanvas;
    TuiNavigatorSiteViewInfo& FViewInfo;
};

// Makes a painter of its class for one paint of a navigator site.
using TuiNavigatorSitePainterClass = std::unique_ptr<TuiNavigatorSitePainter> (*)(TuiCanvas& canvas,
                                                                                  TuiNavigatorSiteViewInfo& viewInfo);

template <class TPainter>
std::unique_ptr<TuiNavigatorSitePainter> NavigatorSitePainterOf(TuiCanvas& canvas, TuiNavigatorSiteViewInfo& viewInfo) {
    return std::make_unique<TPainter>(canvas, viewInfo);
}

} // namespace ui
