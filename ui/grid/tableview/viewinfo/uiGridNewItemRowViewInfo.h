#pragma once
// TuiGridNewItemRowViewInfo: the new-item row above the records: the record it stands for, its bounds with the
// separator along its bottom, its cells, and the info text ("Click here to ...") it shows while it is not focused.
// Its hit test names the record and, over a cell, the cell's column, as a data row's does.
// TuiGridFilterRowViewInfo: the filter row, laid out the same way above it, of the filter row's record and options;
// it shows its info text while it is not focused and no filter is set.

#include "rtl/text/StringTypes.h"
#include "ui/grid/cells/uiGridViewCellViewInfo.h"

#include <cstdint>
#include <vector>

namespace ui {

class TuiCustomGridRecord;
class TuiGridColumn;
class TuiGridSpecialRowOptions;
class TuiGridTableView;
class TuiGridTableViewInfo;
struct TuiDrawParams;

enum class TuiGridSpecialRowKind : uint8_t { Filter, NewItem };

// The special rows view shows above its records, top to bottom.
std::vector<TuiGridSpecialRowKind> ShownSpecialRows(TuiGridTableView& view);
// The filter row's or the new-item row's options.
TuiGridSpecialRowOptions& SpecialRowOptions(TuiGridTableView& view, TuiGridSpecialRowKind kind);
// A data row's height and the row's separator.
int32_t SpecialRowHeight(TuiGridTableView& view, TuiGridSpecialRowKind kind, int32_t dataRowHeight);

class TuiGridNewItemRowViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiGridNewItemRowViewInfo, TuiCustomGridViewCellViewInfo)
public:
    explicit TuiGridNewItemRowViewInfo(TuiGridTableViewInfo& tableViewInfo);

    TuiGridTableViewInfo& TableViewInfo() const { return FTableViewInfo; }
    virtual TuiGridSpecialRowKind Kind() const { return TuiGridSpecialRowKind::NewItem; }
    TuiGridSpecialRowOptions& Options() const;
    // The new-item record of the view data.
    virtual TuiCustomGridRecord* GridRecord() const;
    // A data row's height and the separator.
    int32_t Height(int32_t dataRowHeight) const;
    void CalculateRow(const vcl::TRect& bounds);
    void OffsetRow(int32_t dx);
    // The row above its separator.
    vcl::TRect ContentBounds() const;
    vcl::TRect SeparatorBounds() const;
    // Where the info text is centred: the content within the part of the view that shows horizontally.
    vcl::TRect InfoTextBounds() const;
    // While the row is not focused.
    virtual bool ShowsInfoText() const;
    // The row's cell bounds, one per visible column, as the layout placed them.
    const std::vector<vcl::TRect>& CellBounds() const;
    // The visible column whose cell holds point; nullptr off the cells.
    TuiGridColumn* ColumnAt(vcl::TPoint point) const;
    // What the row shows under a column: the value typed in as the column's editor shows it; empty for none.
    virtual rtl::UnicodeString CellText(const TuiGridColumn& column) const;
    rtl::UnicodeString InfoText() const;
    // The info text's style for the row's record.
    void GetInfoTextParams(TuiDrawParams& params) const;
    // The options' colour, or the look's header colour for clDefault.
    vcl::TColor SeparatorColor() const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    TuiCustomGridHitTest* CreateHitTest(vcl::TPoint point) override;
    // The style its info text is drawn in.
    virtual int32_t InfoTextStyleIndex() const;

private:
    TuiGridTableViewInfo& FTableViewInfo;
};

class TuiGridFilterRowViewInfo : public TuiGridNewItemRowViewInfo {
    RTL_DECLARE_CLASS(TuiGridFilterRowViewInfo, TuiGridNewItemRowViewInfo)
public:
    using TuiGridNewItemRowViewInfo::TuiGridNewItemRowViewInfo;

    TuiGridSpecialRowKind Kind() const override { return TuiGridSpecialRowKind::Filter; }
    // The filter row of the view data.
    TuiCustomGridRecord* GridRecord() const override;
    // Also only while no filter is set.
    bool ShowsInfoText() const override;
    // The display text of the column's condition.
    rtl::UnicodeString CellText(const TuiGridColumn& column) const override;

protected:
    int32_t InfoTextStyleIndex() const override;
};

} // namespace ui
