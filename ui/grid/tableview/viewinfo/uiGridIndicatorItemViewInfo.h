#pragma once
// The items of the indicator, made for a paint, each a view info of its own kind that names its painter: beside the
// header band TuiGridIndicatorHeaderItemViewInfo (in the header's style; it opens the columns' quick customization),
// beside a row TuiGridIndicatorRowItemViewInfo (with the glyph of the row's state), beside the footer band
// TuiGridIndicatorFooterItemViewInfo (with the footer's separator and frame). The view's OnCustomDrawIndicatorCell
// gets each as its own class and may paint it, or change the colour it is painted in.

#include "ui/grid/cells/uiGridViewCellViewInfo.h"

#include <cstdint>

namespace ui {

class TuiCustomGridRowViewInfo;
class TuiGridTableViewInfo;
enum TuiGridIndicatorKind : int32_t;

class TuiCustomGridIndicatorItemViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiCustomGridIndicatorItemViewInfo, TuiCustomGridViewCellViewInfo)
public:
    explicit TuiCustomGridIndicatorItemViewInfo(TuiGridTableViewInfo& tableViewInfo);

    TuiGridTableViewInfo& TableViewInfo() const { return FTableViewInfo; }
    bool HasCustomDraw() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // The indicator's style.
    void GetViewParams(TuiDrawParams& params) const override;
    bool DoCustomDraw(TuiCanvas& canvas) override;

private:
    TuiGridTableViewInfo& FTableViewInfo;
};

class TuiGridIndicatorHeaderItemViewInfo : public TuiCustomGridIndicatorItemViewInfo {
    RTL_DECLARE_CLASS(TuiGridIndicatorHeaderItemViewInfo, TuiCustomGridIndicatorItemViewInfo)
public:
    using TuiCustomGridIndicatorItemViewInfo::TuiCustomGridIndicatorItemViewInfo;

    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // The header band's style.
    void GetViewParams(TuiDrawParams& params) const override;
};

class TuiGridIndicatorRowItemViewInfo : public TuiCustomGridIndicatorItemViewInfo {
    RTL_DECLARE_CLASS(TuiGridIndicatorRowItemViewInfo, TuiCustomGridIndicatorItemViewInfo)
public:
    TuiGridIndicatorRowItemViewInfo(TuiGridTableViewInfo& tableViewInfo, const TuiCustomGridRowViewInfo& row);

    const TuiCustomGridRowViewInfo& Row() const { return FRow; }
    // The glyph of the row's state.
    TuiGridIndicatorKind IndicatorKind() const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

private:
    const TuiCustomGridRowViewInfo& FRow;
};

class TuiGridIndicatorFooterItemViewInfo : public TuiCustomGridIndicatorItemViewInfo {
    RTL_DECLARE_CLASS(TuiGridIndicatorFooterItemViewInfo, TuiCustomGridIndicatorItemViewInfo)
public:
    using TuiCustomGridIndicatorItemViewInfo::TuiCustomGridIndicatorItemViewInfo;

    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

} // namespace ui
