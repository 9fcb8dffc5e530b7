#pragma once
// What a drag held over a part of a view's row opens: a collapsed row's expand button expands the row; a tab of an
// expanded master row's details shows that tab's detail in the row.

#include "ui/grid/control/uiGridDragOpening.h"
#include "ui/grid/view/uiCustomGridView.h"

#include <cstdint>

namespace ui {

class TuiCustomGridTableView;

// Something of one row of a view; nothing opens once the view went or the row is no longer there.
class TuiGridRowDragOpenInfo : public TuiCustomGridDragOpenInfo {
public:
    // Of the same kind, for the same row of the same view.
    bool Equals(const TuiCustomGridDragOpenInfo& other) const override;
    void Run() override;

protected:
    TuiGridRowDragOpenInfo(TuiCustomGridTableView& gridView, int32_t rowIndex);
    virtual void RunForRow(TuiCustomGridTableView& gridView, int32_t rowIndex) = 0;

private:
    TuiGridListenerLink FLink;
    int32_t FRowIndex;
};

class TuiGridDragOpenInfoExpand : public TuiGridRowDragOpenInfo {
public:
    TuiGridDragOpenInfoExpand(TuiCustomGridTableView& gridView, int32_t rowIndex)
        : TuiGridRowDragOpenInfo(gridView, rowIndex) {}

protected:
    void RunForRow(TuiCustomGridTableView& gridView, int32_t rowIndex) override;
};

class TuiGridDragOpenInfoMasterDataRowTab : public TuiGridRowDragOpenInfo {
public:
    // relationIndex: the tab's level among the master level's child levels.
    TuiGridDragOpenInfoMasterDataRowTab(TuiCustomGridTableView& gridView, int32_t rowIndex, int32_t relationIndex)
        : TuiGridRowDragOpenInfo(gridView, rowIndex), FRelationIndex(relationIndex) {}
    bool Equals(const TuiCustomGridDragOpenInfo& other) const override;

protected:
    void RunForRow(TuiCustomGridTableView& gridView, int32_t rowIndex) override;

private:
    int32_t FRelationIndex;
};

} // namespace ui
