#pragma once
// TuiCustomGridRecordViewInfo: a record laid out in the records area of a table-like view: the view data row it shows,
// its bounds, its expand button when it has one, and what a point over it hits (the expand button or the record).
// Its painter class paints the expand button and the record's content.

#include "ui/grid/cells/uiGridViewCellViewInfo.h"

#include <cstdint>

namespace ui {

class TuiCustomGridRecord;
class TuiCustomGridRecordsViewInfo;
class TuiGridRecordHitTest;

class TuiCustomGridRecordViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiCustomGridRecordViewInfo, TuiCustomGridViewCellViewInfo)
public:
    TuiCustomGridRecordViewInfo(TuiCustomGridRecordsViewInfo& recordsViewInfo, int32_t rowIndex);

    TuiCustomGridRecordsViewInfo& RecordsViewInfo() const { return FRecordsViewInfo; }
    // The row of the view data the record shows.
    int32_t RowIndex() const { return FRowIndex; }
    // The record, made again by the view data when a data change dropped it.
    TuiCustomGridRecord* GridRecord() const;
    // The record can expand and is expanded now.
    bool RecordExpanded() const;
    // The data controller's focused row.
    bool IsFocused() const;
    // The focus rectangle goes around the whole record unless cells are selected one by one.
    bool HasRecordFocusRect() const;
    // Empty unless the record can expand.
    const vcl::TRect& ExpandButtonBounds() const { return FExpandButtonBounds; }
    // Where a click reaches the expand button.
    const vcl::TRect& ExpandButtonArea() const { return FExpandButtonArea; }
    // The records area's picture: the view's Content picture, or nullptr.
    vcl::TBitmap* GetBackgroundBitmap() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    void SetExpandButton(const vcl::TRect& bounds, const vcl::TRect& area);
    // Moves the bounds and the expand button.
    void OffsetRecord(int32_t dx, int32_t dy);
    // The expand button's area, else the record.
    TuiCustomGridHitTest* CreateHitTest(vcl::TPoint point) override;
    // Names this record's view and record in hitTest; answers it.
    TuiCustomGridHitTest* FillRecordHitTest(TuiGridRecordHitTest& hitTest) const;

private:
    TuiCustomGridRecordsViewInfo& FRecordsViewInfo;
    int32_t FRowIndex;
    vcl::TRect FExpandButtonBounds;
    vcl::TRect FExpandButtonArea;
};

} // namespace ui
