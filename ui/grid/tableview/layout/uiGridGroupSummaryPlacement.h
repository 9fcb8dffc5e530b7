#pragma once
// The group row's summary arithmetic: where its summaries lie after the caption, between the beginning text and the
// ending text, and where those aligned with the columns lie under their column headers. Spans are horizontal: a
// summary cell takes its row's height.

#include "vcl/system/Types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ui {

// Where summaries narrower together than their area stand in it.
enum class TuiGridSummaryAlignment : uint8_t { Left, Right, Centre };

// A horizontal extent, left inclusive and right exclusive.
struct TuiGridSpan {
    int Left = 0;
    int Right = 0;
    int Width() const { return Right - Left; }
    bool operator==(const TuiGridSpan&) const = default;
};

// What the text summaries of a group row lie between: the group cell's text area and the end of its caption, and the
// widths of the beginning and ending texts around them.
struct TuiGridGroupSummaryTextMeasures {
    int TextAreaLeft = 0;
    int TextAreaRight = 0;
    int CaptionRight = 0; // where the drawn caption ends
    int BeginningWidth = 0;
    int EndingWidth = 0;
};

// Aligned summaries keep this gap from what lies before them; under a column they keep this from its header's edges.
inline constexpr int uiGroupSummaryAlignedGap = 4;
inline constexpr int uiGroupSummaryColumnMargin = 2;

// Where the summaries shown as text lie: after the caption (never right of the text area's right), after the
// beginning text and before the ending text.
TuiGridSpan GroupSummaryTextArea(const TuiGridGroupSummaryTextMeasures& measures);
// The beginning text: just left of the text area, within the group cell's text area on the right.
TuiGridSpan GroupSummaryBeginningSpan(const TuiGridGroupSummaryTextMeasures& measures);
// The ending text: right after the last text summary, within the group cell's text area on the right.
TuiGridSpan GroupSummaryEndingSpan(const TuiGridGroupSummaryTextMeasures& measures, int lastSummaryRight);
// What the summaries aligned with the columns may take: right of the caption, or of the ending text when some
// summaries stay in the text (endingRight; below 0: none), by the aligned gap.
TuiGridSpan GroupSummaryAlignedArea(const TuiGridGroupSummaryTextMeasures& measures, int endingRight);
// The part of the aligned area under a column header, kept the column margin from its edges.
TuiGridSpan GroupSummaryColumnArea(const TuiGridSpan& alignedArea, const TuiGridSpan& header);

// Lays out cells of the widths side by side in area. With distribute they share the area's width in proportion to
// their widths; otherwise each keeps its width and, when together they are narrower than the area, they stand at its
// right or in its middle as alignment says. No cell reaches past the area's right.
std::vector<TuiGridSpan> PlaceGroupSummaries(const TuiGridSpan& area, std::span<const int> widths, bool distribute,
                                             TuiGridSummaryAlignment alignment);

} // namespace ui
