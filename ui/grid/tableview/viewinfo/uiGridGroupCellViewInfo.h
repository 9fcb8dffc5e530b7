#pragma once
// TuiGridGroupCellViewInfo: the cell of a group row, right of its outer levels' indents: the group's caption in the
// group colours of its level; the row's summary cells lie over it. The view's OnCustomDrawGroupCell may paint it, or
// change the colours and font it is painted in.

#include "ui/grid/tableview/viewinfo/uiGridCellViewInfo.h"

namespace ui {

class TuiGridGroupRowViewInfo;

class TuiGridGroupCellViewInfo : public TuiGridCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridGroupCellViewInfo, TuiGridCellViewInfo)
public:
    explicit TuiGridGroupCellViewInfo(TuiGridGroupRowViewInfo& row);

    TuiGridGroupRowViewInfo& Row() const { return FRow; }
    bool Selected() const override { return false; }
    // Where the caption is written: right of the expand button when the row has one.
    vcl::TRect GetTextAreaBounds() const override;
    bool HasCustomDraw() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    rtl::UnicodeString GetText() const override;
    // The group colours of the row's level.
    void GetViewParams(TuiDrawParams& params) const override;
    bool DoCustomDraw(TuiCanvas& canvas) override;

private:
    TuiGridGroupRowViewInfo& FRow;
};

} // namespace ui
