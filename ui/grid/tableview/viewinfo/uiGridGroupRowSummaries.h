#pragma once
// TuiGridGroupRowSummaries: the group summaries of one group row as cells. Shown as text they follow the caption
// between the beginning and the ending text, each but the last followed by the items' separator; with the view's
// GroupSummaryLayout aligning them, those of a visible column stand under its header instead (sharing its width when
// distributed), and only those without a column stay in the text.

#include "vcl/system/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class TuiCanvas;
class TuiGridGroupRowViewInfo;
class TuiGridGroupRowSpacerViewInfo;
class TuiGridGroupSummaryCellViewInfo;

class TuiGridGroupRowSummaries {
public:
    // One cell per group summary item of the row's group shown in group rows, in the items' order.
    explicit TuiGridGroupRowSummaries(TuiGridGroupRowViewInfo& row);
    ~TuiGridGroupRowSummaries();
    TuiGridGroupRowSummaries(const TuiGridGroupRowSummaries&) = delete;
    TuiGridGroupRowSummaries& operator=(const TuiGridGroupRowSummaries&) = delete;

    // Places the cells and spacers in the row's group cell, after its caption.
    void Calculate();
    void Offset(int32_t dx, int32_t dy);
    // The spacers and the placed cells with their separators.
    void Paint(TuiCanvas& canvas);

    int32_t CellCount() const { return static_cast<int32_t>(FCells.size()); }
    TuiGridGroupSummaryCellViewInfo& Cells(int32_t index) const { return *FCells.at(static_cast<size_t>(index)); }
    // nullptr while no summary is shown as text.
    TuiGridGroupRowSpacerViewInfo* BeginningSpacer() const { return FBeginningSpacer.get(); }
    TuiGridGroupRowSpacerViewInfo* EndingSpacer() const { return FEndingSpacer.get(); }
    // The placed cell under point, or nullptr.
    TuiGridGroupSummaryCellViewInfo* CellAt(vcl::TPoint point) const;

private:
    bool AlignsWithColumns() const;
    bool DistributesSummaries() const;
    void CreateCells();
    void CalculateTextSummaries(int32_t captionRight);
    void CalculateAlignedSummaries(int32_t captionRight);

    TuiGridGroupRowViewInfo& FRow;
    std::vector<std::unique_ptr<TuiGridGroupSummaryCellViewInfo>> FCells;
    // Those shown as text, and those under each visible column in visible order (not owned).
    std::vector<TuiGridGroupSummaryCellViewInfo*> FTextCells;
    std::vector<std::vector<TuiGridGroupSummaryCellViewInfo*>> FColumnCells;
    std::unique_ptr<TuiGridGroupRowSpacerViewInfo> FBeginningSpacer;
    std::unique_ptr<TuiGridGroupRowSpacerViewInfo> FEndingSpacer;
};

} // namespace ui
