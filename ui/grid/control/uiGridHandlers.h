#pragma once
// The grid's own handlers: its view info lays the top details site (the root level's, with the top level tabs and
// the active view) over the client area and answers hit tests; its painter paints that site; its controller hands
// the mouse to the cell under it. Each reaches the grid, its active view and that view's controller, and the grid's
// view info through their common base.

#include "ui/grid/control/uiGridDetailsSite.h"
#include "ui/grid/control/uiGridDragOpening.h"
#include "vcl/controls/ControlTypes.h"

#include <memory>

namespace ui {

class TuiCustomGrid;
class TuiCustomGridController;
class TuiCustomGridHitTest;
class TuiCustomGridView;
class TuiGridViewInfo;

// What the grid's handlers share: the grid they work for and what of it they reach.
class TuiCustomGridHandler {
public:
    explicit TuiCustomGridHandler(TuiCustomGrid& grid) : FGrid(grid) {}
    virtual ~TuiCustomGridHandler() = default;
    TuiCustomGridHandler(const TuiCustomGridHandler&) = delete;
    TuiCustomGridHandler& operator=(const TuiCustomGridHandler&) = delete;

    TuiCustomGrid& Grid() const { return FGrid; }
    // The grid's active view; nullptr without one.
    TuiCustomGridView* ActiveView() const;
    // The active view's controller; nullptr without an active view.
    TuiCustomGridController* ActiveController() const;
    TuiGridViewInfo& ViewInfo() const;

private:
    TuiCustomGrid& FGrid;
};

// The details site of the root level: it fills the grid's client area and shows the grid's active view, under or
// beside a tab per top level; a tab chosen makes its level the grid's active level.
class TuiGridTopDetailsSiteViewInfo : public TuiCustomGridDetailsSiteViewInfo {
    RTL_DECLARE_CLASS(TuiGridTopDetailsSiteViewInfo, TuiCustomGridDetailsSiteViewInfo)
public:
    explicit TuiGridTopDetailsSiteViewInfo(TuiCustomGrid& grid);
    ~TuiGridTopDetailsSiteViewInfo() override;

    int32_t CalculateHeight() override;
    int32_t CalculateWidth() override;
    // The view the next site still shows stays where it is.
    void VisibilityChanged(bool visible) override;
    TuiGridLevel* GetActiveLevel() const override;
    vcl::TWinControl* GetContainer() const override;
    bool ShowTabAccelerators() const override { return true; }
    rtl::TObject* GetMasterRecord() const override { return nullptr; }
    void InitTabHitTest(TuiGridDetailsSiteTabHitTest& hitTest) const override;
    // The grid's active level, whose view the grid focuses.
    void ActiveLevelChanged(TuiGridLevel& level, bool focusView) override;

protected:
    TuiCustomGridView* GetActiveGridViewValue() const override;
    // The level's view has rows.
    bool HasDetailData(const TuiGridLevel& level) const override;
    int32_t GetMaxHeight() const override;
    int32_t GetMaxWidth() const override;

private:
    TuiCustomGrid& FGrid;
};

class TuiGridViewInfo : public TuiCustomGridHandler {
public:
    explicit TuiGridViewInfo(TuiCustomGrid& grid) : TuiCustomGridHandler(grid) {}
    ~TuiGridViewInfo() override;

    // The top site, rebuilt (its tab strip keeps its scroll position), laid out over the client area when a top level
    // is visible.
    void Calculate();
    bool IsCalculating() const { return FCalculating; }
    // nullptr before the first layout.
    TuiGridTopDetailsSiteViewInfo* DetailsSite() const { return FDetailsSite.get(); }
    // Some top level is visible.
    bool IsDetailsSiteVisible() const;
    // The top site's hit test, else the grid's none hit test.
    TuiCustomGridHitTest& GetHitTestAt(int32_t x, int32_t y);

private:
    // A new top site in place of the old one, taking over its tabs' scroll position.
    void Recalculate();

    std::unique_ptr<TuiGridTopDetailsSiteViewInfo, rtl::TComponentDeleter> FDetailsSite;
    bool FCalculating = false;
};

class TuiGridController : public TuiCustomGridHandler {
public:
    explicit TuiGridController(TuiCustomGrid& grid) : TuiCustomGridHandler(grid), FDragOpening(grid) {}
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y);
    void MouseMove(vcl::TShiftState shift, int32_t x, int32_t y);
    // A drag over the grid at (x, y), grid coordinates: while the grid's DragOpening is on, what lies there may open
    // after a pause; leaving, or moving to something that opens nothing, cancels the wait.
    void DragOver(int32_t x, int32_t y, vcl::TDragState state);
    void EndDrag() { FDragOpening.Stop(); }
    // What a view's drag would open: it waits for its pause; nullptr ends any wait.
    void DragOpen(std::unique_ptr<TuiCustomGridDragOpenInfo> info);
    bool IsDragOpenWaiting() const { return FDragOpening.IsWaiting(); }
    // The grid gained or lost the focus: the active view hears of it through a queued change.
    void ControlFocusChanged();
    // The grid's press was cancelled: the active view's controller ends what its press began.
    void CancelMouseOperations();

protected:
    // What a drag held over hitTest opens: a level tab's level; nullptr for anything else.
    virtual std::unique_ptr<TuiCustomGridDragOpenInfo> GetDragOpenInfo(TuiCustomGridHitTest& hitTest);

private:
    TuiGridDragOpening FDragOpening;
};

class TuiGridPainter : public TuiCustomGridHandler {
public:
    using TuiCustomGridHandler::TuiCustomGridHandler;
    // The top details site, when some top level is visible.
    void Paint();
    // The grid, and with sites the views' windows too.
    void Invalidate(bool withSites);
};

} // namespace ui
