#pragma once
// TuiCustomGridTableViewInfo: what the layout of a table-like view has beside its records: the filter bar (a part at
// the top or bottom, made through CreateFilterViewInfo), the view's navigator site, which takes its share of the
// client bounds, of the horizontal scroll bar and of the size the view wants, and is painted by the class
// NavigatorSitePainterClass names, and the no-data text shown over an empty records area.

#include "ui/grid/customtable/viewinfo/uiNavigatorSitePainter.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <memory>

namespace ui {

class TuiCustomGridHitTest;
class TuiCustomGridTableView;
class TuiGridFilterViewInfo;
class TuiNavigatorSiteViewInfo;

class TuiCustomGridTableViewInfo : public TuiCustomGridViewInfo {
public:
    explicit TuiCustomGridTableViewInfo(TuiCustomGridTableView& gridView);
    ~TuiCustomGridTableViewInfo() override;

    TuiCustomGridTableView& CustomTableView() const;
    // The filter bar, made through CreateFilterViewInfo on first use.
    TuiGridFilterViewInfo& FilterBar() const;
    // The navigator site lives with the view: its buttons keep it as their owner from one layout to the next.
    TuiNavigatorSiteViewInfo& NavigatorSite() const;
    // The class of the navigator site's painter; a descendant names its own.
    virtual TuiNavigatorSitePainterClass NavigatorSitePainterClass() const;

    // The no-data text shows when no record is laid out and the text is not empty, over the records area.
    bool HasNoDataText() const;
    vcl::TRect NoDataTextBounds() const;

    // The navigator site's strip or its share of the horizontal scroll bar.
    void AdjustClientBounds(vcl::TRect& bounds) const override;
    void AdjustHScrollBarBounds(vcl::TRect& bounds) const override;
    // The navigator's share of the wanted width comes with the scroll bars'.
    void CalculateWidth(const vcl::TSize& maxSize, int32_t& width) override;

protected:
    // The filter bar; a descendant makes its own kind, which may name its own painter class and button view infos.
    virtual std::unique_ptr<TuiGridFilterViewInfo> CreateFilterViewInfo() = 0;
    // No record is laid out.
    virtual bool IsRecordsAreaEmpty() const = 0;
    // Where the records lie between the bands.
    virtual vcl::TRect RecordsAreaBounds() const = 0;
    // The navigator's hit test over the site outside the client bounds, else nullptr.
    TuiCustomGridHitTest* NavigatorHitTestAt(vcl::TPoint point);
    // The navigator's share of the wanted height: its strip when no horizontal scroll bar carries it.
    void AddNavigatorHeight(int32_t& height) const;
    // A new layout: the navigator's buttons are measured and laid out again.
    void CalculateNavigator();

private:
    mutable std::unique_ptr<TuiGridFilterViewInfo> FFilterBar;
};

} // namespace ui
