#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"

#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridRecordHitTests.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridDataCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridPreviewCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <algorithm>

namespace ui {

TuiGridDataRowViewInfo::TuiGridDataRowViewInfo(TuiGridTableViewInfo& tableViewInfo, int32_t rowIndex)
    : TuiCustomGridViewCellViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo), FRowIndex(rowIndex) {}

TuiGridDataRowViewInfo::~TuiGridDataRowViewInfo() = default;

TuiCustomGridRecord* TuiGridDataRowViewInfo::GridRecord() const {
    return FTableViewInfo.TableView().ViewData().GetRecordAt(FRowIndex);
}

TuiGridGroupRow* TuiGridDataRowViewInfo::GroupRow() const {
    return dynamic_cast<TuiGridGroupRow*>(GridRecord());
}

void TuiGridDataRowViewInfo::CalculateRow(const TuiGridRowPlacement& placement) {
    CalculateInRect(placement.Bounds);
    FExpandButtonBounds = {};
    FExpandButtonArea = {};
    CalculateFooters();
    CalculateContent(placement);
}

void TuiGridDataRowViewInfo::CalculateContent(const TuiGridRowPlacement& placement) {
    FCells.clear();
    FPreview.reset();
    const auto [cellsTop, cellsBottom] = CalculatePreview();
    const size_t count = placement.Cells.size();
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<TuiGridDataCellViewInfo> cell =
            CreateCell(FTableViewInfo.CellEditor(static_cast<int32_t>(i)), i + 1 == count);
        const vcl::TRect& column = placement.Cells[i];
        cell->CalculateCell({column.Left, cellsTop, column.Right, cellsBottom});
        FCells.push_back(std::move(cell));
    }
}

std::unique_ptr<TuiGridDataCellViewInfo> TuiGridDataRowViewInfo::CreateCell(TuiGridColumnCellEditor& editor,
                                                                            bool isLastColumn) {
    return std::make_unique<TuiGridDataCellViewInfo>(*this, editor, isLastColumn);
}

// The footers follow the record's group state, so they are made anew with the row.
void TuiGridDataRowViewInfo::CalculateFooters() {
    FFooters.reset();
    const std::vector<TuiGridRowFooterLevel> levels = FTableViewInfo.RowFooterLevels(FRowIndex);
    if (levels.empty()) {
        return;
    }
    FFooters = std::make_unique<TuiGridRowFootersViewInfo>(FTableViewInfo, FRowIndex, levels);
    const vcl::TRect body = BodyBounds();
    FFooters->Calculate(body.Left, body.Bottom, body.Right);
}

vcl::TRect TuiGridDataRowViewInfo::BodyBounds() const {
    vcl::TRect bounds = Bounds();
    bounds.Bottom = std::max(bounds.Bottom - (FFooters ? FFooters->Height() : 0), bounds.Top);
    return bounds;
}

std::pair<int32_t, int32_t> TuiGridDataRowViewInfo::CalculatePreview() {
    vcl::TRect bounds = Bounds();
    bounds.Bottom = ContentBottom();
    TuiGridColumnCellEditor* editor = FTableViewInfo.PreviewEditor();
    if (editor == nullptr) {
        return {bounds.Top, bounds.Bottom};
    }
    const int32_t height = std::min(FTableViewInfo.PreviewHeight(FRowIndex), bounds.Height());
    const int32_t left = std::min(bounds.Left + FTableViewInfo.LevelIndentsWidth(), bounds.Right);
    const bool atTop = FTableViewInfo.TableView().Preview().Place() == ppTop;
    const int32_t top = atTop ? bounds.Top : bounds.Bottom - height;
    FPreview = std::make_unique<TuiGridPreviewCellViewInfo>(*this, *editor);
    FPreview->CalculateCell({left, top, bounds.Right, top + height});
    return atTop ? std::pair{top + height, bounds.Bottom} : std::pair{bounds.Top, top};
}

void TuiGridDataRowViewInfo::PlaceExpandButton(const vcl::TRect& rowPart, int32_t indentLeft) {
    FExpandButtonBounds = ExpandButtonInIndent(rowPart, indentLeft, FTableViewInfo.ExpandButtonSize());
    FExpandButtonArea = {indentLeft, rowPart.Top, std::min(indentLeft + FTableViewInfo.LevelIndent(), rowPart.Right),
                         rowPart.Bottom};
}

int32_t TuiGridDataRowViewInfo::IndentsRight(int32_t indentCount) const {
    return Bounds().Left + indentCount * FTableViewInfo.LevelIndent();
}

int32_t TuiGridDataRowViewInfo::IndentCount() const {
    return FTableViewInfo.LevelCount();
}

// An indent beside the footers reaches down to the first footer that starts left of it; a master row's expand
// button's indent reaches down beside its details.
TuiGridLevelIndentRects TuiGridDataRowViewInfo::LevelIndent(int32_t level) const {
    vcl::TRect bounds = BodyBounds();
    if (level == IndentCount() - 1 && !ExpandCellBounds().IsEmpty()) {
        bounds.Bottom = ExpandCellBounds().Bottom;
    }
    bounds.Bottom -= FTableViewInfo.HasClosingLine(FRowIndex) ? TuiGridTableViewInfo::GridLineWidth : 0;
    const bool besideFooters = FFooters && FFooters->IndentBottom(level, Bounds().Bottom) > bounds.Bottom;
    if (besideFooters) {
        bounds.Bottom = FFooters->IndentBottom(level, Bounds().Bottom);
    }
    return LevelIndentRects(bounds, level, FTableViewInfo.LevelIndent(), FTableViewInfo.GridLines(),
                            FTableViewInfo.ClosesGroup(FRowIndex, level),
                            besideFooters ? 0 : FTableViewInfo.RowSeparatorWidth(FRowIndex));
}

int32_t TuiGridDataRowViewInfo::ContentBottom() const {
    const vcl::TRect body = BodyBounds();
    return std::max(body.Bottom - FTableViewInfo.RowBottomHeight(FRowIndex), body.Top);
}

vcl::TRect TuiGridDataRowViewInfo::SeparatorBounds() const {
    const int32_t width = FTableViewInfo.RowSeparatorWidth(FRowIndex);
    if (width == 0) {
        return {};
    }
    const int32_t indentCount = IndentCount();
    int32_t closed = 0;
    while (closed < indentCount && FTableViewInfo.ClosesGroup(FRowIndex, indentCount - 1 - closed)) {
        ++closed;
    }
    const vcl::TRect bounds = BodyBounds();
    return {IndentsRight(indentCount - closed), ContentBottom(), bounds.Right,
            std::min(ContentBottom() + width, bounds.Bottom)};
}

vcl::TRect TuiGridDataRowViewInfo::ClosingLineBounds() const {
    if (!FTableViewInfo.HasClosingLine(FRowIndex)) {
        return {};
    }
    const vcl::TRect bounds = BodyBounds();
    return {bounds.Left, bounds.Bottom - TuiGridTableViewInfo::GridLineWidth, bounds.Right, bounds.Bottom};
}

void TuiGridDataRowViewInfo::OffsetRow(int32_t dx, int32_t dy) {
    CalculateInRect(vcl::OffsetRect(Bounds(), dx, dy));
    if (!FExpandButtonBounds.IsEmpty()) {
        FExpandButtonBounds = vcl::OffsetRect(FExpandButtonBounds, dx, dy);
        FExpandButtonArea = vcl::OffsetRect(FExpandButtonArea, dx, dy);
    }
    OffsetContent(dx, dy);
    if (FFooters) {
        FFooters->Offset(dx, dy);
    }
}

void TuiGridDataRowViewInfo::OffsetContent(int32_t dx, int32_t dy) {
    for (const auto& cell : FCells) {
        cell->OffsetCell(dx, dy);
    }
    if (FPreview) {
        FPreview->OffsetCell(dx, dy);
    }
}

bool TuiGridDataRowViewInfo::IsFocused() const {
    return FTableViewInfo.GridView().DataController().GetFocusedRowIndex() == FRowIndex;
}

bool TuiGridDataRowViewInfo::HasRecordFocusRect() const {
    const auto& selection =
        static_cast<TuiCustomGridTableOptionsSelection&>(FTableViewInfo.GridView().OptionsSelection());
    return !selection.CellSelect() || selection.InvertSelect();
}

TuiCustomGridCellPainterClass TuiGridDataRowViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridDataRowPainter>;
}

TuiCustomGridHitTest* TuiGridDataRowViewInfo::CreateHitTest(vcl::TPoint point) {
    const bool inIndents = point.X < IndentsRight(IndentCount());
    auto& hitTest = FExpandButtonArea.Contains(point)
                        ? TuiCustomGridHitTest::Instance<TuiGridExpandButtonHitTest>(point)
                    : inIndents ? TuiCustomGridHitTest::Instance<TuiGridRowLevelIndentHitTest>(point)
                                : TuiCustomGridHitTest::Instance<TuiGridRecordHitTest>(point);
    hitTest.SetGridView(&FTableViewInfo.GridView());
    hitTest.SetGridRecord(GridRecord());
    return &hitTest;
}

} // namespace ui
