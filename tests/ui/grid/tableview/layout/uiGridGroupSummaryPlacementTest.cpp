/*
 * Tests the functions that place a group row's summaries as horizontal TuiGridSpan ranges. Text
 * summaries sit between a beginning text and an ending text after the caption. Column-aligned
 * summaries keep a gap after the caption and stay off header edges. Several summaries can stand
 * side by side with an alignment, or be stretched across their area. Each case feeds fixed
 * measures and checks exact edges.
 */
#include "ui/grid/tableview/layout/uiGridGroupSummaryPlacement.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

using enum TuiGridSummaryAlignment;

TEST(GridGroupSummaryPlacement, TextSummariesFollowTheCaptionBetweenTheBeginningAndTheEndingText) {
    const TuiGridGroupSummaryTextMeasures measures{
        .TextAreaLeft = 20, .TextAreaRight = 300, .CaptionRight = 80, .BeginningWidth = 10, .EndingWidth = 6};
    // The area starts after the caption plus the beginning text (80 + 10 = 90). It ends the ending
    // text's width short of the right edge (300 - 6 = 294).
    EXPECT_EQ(GroupSummaryTextArea(measures), (TuiGridSpan{90, 294}));
    EXPECT_EQ(GroupSummaryBeginningSpan(measures), (TuiGridSpan{80, 90}));
    // The ending span starts where the caller puts it and is the ending text's width long: 150 + 6
    // = 156.
    EXPECT_EQ(GroupSummaryEndingSpan(measures, 150), (TuiGridSpan{150, 156}));
    // Nothing reaches past the text area's right edge.
    EXPECT_EQ(GroupSummaryEndingSpan(measures, 297), (TuiGridSpan{297, 300}));
}

TEST(GridGroupSummaryPlacement, ACaptionFillingTheTextAreaLeavesTheSummariesNoRoom) {
    // The caption ends at 140, beyond the text area's right edge at 100. So the summary area has
    // zero width and the beginning text is pinned at 100.
    const TuiGridGroupSummaryTextMeasures measures{
        .TextAreaLeft = 20, .TextAreaRight = 100, .CaptionRight = 140, .BeginningWidth = 10, .EndingWidth = 6};
    const TuiGridSpan area = GroupSummaryTextArea(measures);
    EXPECT_EQ(area.Width(), 0);
    EXPECT_EQ(GroupSummaryBeginningSpan(measures), (TuiGridSpan{100, 100}));
    for (const TuiGridSpan& span : PlaceGroupSummaries(area, std::vector<int>{30, 40}, false, Left)) {
        EXPECT_EQ(span.Width(), 0);
    }
}

TEST(GridGroupSummaryPlacement, AlignedSummariesStartAGapAfterTheCaptionOrTheEndingTextAndKeepOffHeaderEdges) {
    const TuiGridGroupSummaryTextMeasures measures{.TextAreaLeft = 20, .TextAreaRight = 300, .CaptionRight = 80};
    // The aligned area starts four pixels after the caption's end (80 + 4 = 84), or after a given
    // ending text's end (120 + 4 = 124). With -1 the caption is used.
    EXPECT_EQ(GroupSummaryAlignedArea(measures, -1), (TuiGridSpan{84, 300}));
    EXPECT_EQ(GroupSummaryAlignedArea(measures, 120), (TuiGridSpan{124, 300}));
    const TuiGridSpan aligned{84, 300};
    // A column's area is inset two pixels from each header edge: {150, 220} gives {152, 218}. It
    // is then clipped to the aligned area.
    EXPECT_EQ(GroupSummaryColumnArea(aligned, {150, 220}), (TuiGridSpan{152, 218}));
    EXPECT_EQ(GroupSummaryColumnArea(aligned, {60, 120}), (TuiGridSpan{84, 118})) << "cut by the caption";
    EXPECT_EQ(GroupSummaryColumnArea(aligned, {280, 360}), (TuiGridSpan{282, 300})) << "cut by the text area";
    EXPECT_EQ(GroupSummaryColumnArea(aligned, {0, 60}).Width(), 0) << "left of the caption's end";
}

TEST(GridGroupSummaryPlacement, SummariesStandSideBySideAlignedInTheirArea) {
    struct Case {
        TuiGridSummaryAlignment Alignment;
        std::vector<TuiGridSpan> Spans;
    };
    const TuiGridSpan area{100, 201};
    const std::vector<int> widths{30, 20};
    // Left starts at the area's left edge, 100. Right ends at 201, so it starts at 201 - (30 + 20)
    // = 151.
    for (const Case& c : {Case{Left, {{100, 130}, {130, 150}}}, Case{Right, {{151, 181}, {181, 201}}},
                          // (100 + 201 - 50) / 2 = 125, truncated
                          Case{Centre, {{125, 155}, {155, 175}}}}) {
        EXPECT_EQ(PlaceGroupSummaries(area, widths, false, c.Alignment), c.Spans) << static_cast<int>(c.Alignment);
    }
}

TEST(GridGroupSummaryPlacement, SummariesWiderThanTheirAreaStartAtItsLeftAndStopAtItsRight) {
    // The widths add up to 60, which exceeds the 45 available, so Right is ignored and the first
    // summary starts at 0. The second is cut at 45.
    const std::vector<TuiGridSpan> spans = PlaceGroupSummaries({0, 45}, std::vector<int>{30, 30}, false, Right);
    EXPECT_EQ(spans, (std::vector<TuiGridSpan>{{0, 30}, {30, 45}}));
}

TEST(GridGroupSummaryPlacement, DistributedSummariesShareTheWholeAreaByTheirWidths) {
    // Distribution ignores the alignment and shares the area's 100 pixels by width. The first gets
    // 20/50 of 100 = 40, ending at 50, and the second gets 30/50 = 60, ending at 110.
    const std::vector<TuiGridSpan> spans = PlaceGroupSummaries({10, 110}, std::vector<int>{20, 30}, true, Right);
    ASSERT_EQ(spans.size(), 2U);
    EXPECT_EQ(spans[0], (TuiGridSpan{10, 50}));
    EXPECT_EQ(spans[1], (TuiGridSpan{50, 110}));
    EXPECT_TRUE(PlaceGroupSummaries({10, 110}, std::vector<int>{}, true, Left).empty());
}

} // namespace
} // namespace ui
