/*
 * Works out where a group row's summaries lie horizontally. The text summaries sit after the
 * caption and beginning text and before the ending text, which follows the last summary.
 * Column-aligned summaries sit after the caption or ending text by a gap, each limited to its
 * column header minus a margin. PlaceGroupSummaries puts cells of given widths side by side,
 * either sharing the area in proportion or keeping their widths and aligning as a group, and cuts
 * every cell at the area's right.
 */
#include "ui/grid/tableview/layout/uiGridGroupSummaryPlacement.h"

#include "ui/core/geometry/uiAutoWidth.h"

#include <algorithm>
#include <numeric>

namespace ui {

namespace {

// The caption's end within the text area: the start of whatever follows the caption.
int CaptionEnd(const TuiGridGroupSummaryTextMeasures& measures) {
    // A caption that runs past the text area's right counts as ending at that right, and one
    // before its left counts as ending at its left.
    return std::clamp(measures.CaptionRight, measures.TextAreaLeft, measures.TextAreaRight);
}

std::vector<int> DistributedWidths(int available, std::span<const int> widths) {
    TuiAutoWidthObject distributor(static_cast<int32_t>(widths.size()));
    distributor.SetAvailableWidth(available);
    for (const int width : widths) {
        TuiAutoWidthItem& item = distributor.AppendItem();
        item.Width = width;
        // A minimum equal to the width tells the distributor not to narrow a cell below its own
        // width.
        item.MinWidth = width;
    }
    distributor.Calculate();
    std::vector<int> result;
    result.reserve(widths.size());
    for (int32_t i = 0; i < distributor.GetCount(); ++i) {
        result.push_back(distributor.GetItem(i).AutoWidth);
    }
    return result;
}

int AlignedLeft(const TuiGridSpan& area, int sum, TuiGridSummaryAlignment alignment) {
    // When the cells fill or exceed the area they start at its left, and PlaceGroupSummaries cuts
    // them at the right.
    if (sum >= area.Width()) {
        return area.Left;
    }
    switch (alignment) {
    case TuiGridSummaryAlignment::Right:
        return area.Right - sum;
    case TuiGridSummaryAlignment::Centre:
        // An area from 10 to 110 with cells 40 wide in total gives (120 - 40) / 2 = 40, so they
        // span 40 to 80.
        return (area.Left + area.Right - sum) / 2;
    case TuiGridSummaryAlignment::Left:
        break;
    }
    return area.Left;
}

} // namespace

TuiGridSpan GroupSummaryTextArea(const TuiGridGroupSummaryTextMeasures& measures) {
    const int left = CaptionEnd(measures) + measures.BeginningWidth;
    // Text area 0 to 200, caption ending at 50, beginning 10 and ending 20 give 60 to 180; when
    // the ending leaves no room, the span is empty at left.
    return {left, std::max(measures.TextAreaRight - measures.EndingWidth, left)};
}

TuiGridSpan GroupSummaryBeginningSpan(const TuiGridGroupSummaryTextMeasures& measures) {
    // This is the text area's left moved back by the beginning width, which is the caption's
    // clamped end, and it is cut at the text area's right.
    const int left = GroupSummaryTextArea(measures).Left - measures.BeginningWidth;
    return {left, std::min(left + measures.BeginningWidth, measures.TextAreaRight)};
}

TuiGridSpan GroupSummaryEndingSpan(const TuiGridGroupSummaryTextMeasures& measures, int lastSummaryRight) {
    // The ending starts at the last summary's right but never past the text area's right, so near
    // that edge it shrinks to nothing.
    const int left = std::min(lastSummaryRight, measures.TextAreaRight);
    return {left, std::min(left + measures.EndingWidth, measures.TextAreaRight)};
}

TuiGridSpan GroupSummaryAlignedArea(const TuiGridGroupSummaryTextMeasures& measures, int endingRight) {
    // A negative endingRight means no ending text was placed, so the aligned summaries follow the
    // caption; either way they keep a 4-pixel gap.
    const int left = (endingRight >= 0 ? endingRight : CaptionEnd(measures)) + uiGroupSummaryAlignedGap;
    return {left, std::max(measures.TextAreaRight, left)};
}

TuiGridSpan GroupSummaryColumnArea(const TuiGridSpan& alignedArea, const TuiGridSpan& header) {
    const int left = std::max(alignedArea.Left, header.Left + uiGroupSummaryColumnMargin);
    // A header from 100 to 200 allows 102 to 198 within the aligned area; a header wholly left of
    // the area gives an empty span at the area's left.
    return {left, std::max(std::min(alignedArea.Right, header.Right - uiGroupSummaryColumnMargin), left)};
}

std::vector<TuiGridSpan> PlaceGroupSummaries(const TuiGridSpan& area, std::span<const int> widths, bool distribute,
                                             TuiGridSummaryAlignment alignment) {
    const std::vector<int> placed =
        distribute ? DistributedWidths(area.Width(), widths) : std::vector<int>(widths.begin(), widths.end());
    const int sum = std::accumulate(placed.begin(), placed.end(), 0);
    int left = distribute ? area.Left : AlignedLeft(area, sum, alignment);
    std::vector<TuiGridSpan> spans;
    spans.reserve(placed.size());
    for (const int width : placed) {
        // Each right is clamped to the area's right but never below left, so once the area is full
        // the remaining cells get zero width at that edge.
        const int right = std::clamp(left + width, left, std::max(area.Right, left));
        spans.push_back({left, right});
        left = right;
    }
    return spans;
}

} // namespace ui
