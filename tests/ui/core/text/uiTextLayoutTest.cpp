// Text parameters from the flags and the font, placing rows in a rectangle, indents and accelerator marks.

#include "ui/core/text/uiTextLayout.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// The tests below read the first two values back as RowHeight 20 and ExternalLeading 3; the other
// values are used only through TextParamsOf.
const TuiTextFontMetrics Font{20, 3, 700, 12, u' ', 134};

TuiTextRows RowsOfWidths(std::initializer_list<int32_t> widths) {
    TuiTextRows rows;
    for (int32_t width : widths) {
        rows.Add().Width = width;
    }
    return rows;
}

// Without tlExternalLeading, FullRowHeight is the bare row height. The ellipsis width passed in
// survives only when tlEndEllipsis is set.
TEST(uiTextLayout, ParametersFollowTheFlagsAndTheFont) {
    const TuiTextParams plain = TextParamsOf(Font, tlWordBreak | tlEndEllipsis, 1.0, 15, 1, false);
    EXPECT_EQ(plain.RowHeight, 20);
    EXPECT_EQ(plain.ExternalLeading, 0);
    EXPECT_EQ(plain.FullRowHeight, 20);
    EXPECT_EQ(plain.EndEllipsisWidth, 15);
    EXPECT_TRUE(plain.Bold);
    EXPECT_TRUE(plain.WordBreak);
    EXPECT_FALSE(plain.CharBreak);

    // The 1.5 spacing scales the row height plus leading, not the row height alone. The final true
    // argument is what turns CharBreak on.
    const TuiTextParams leading = TextParamsOf(Font, tlExternalLeading, 1.5, 15, 1, true);
    EXPECT_EQ(leading.ExternalLeading, 3);
    EXPECT_EQ(leading.FullRowHeight, 34) << "(20 + 3) x 1.5 = 34.5, rounded to even";
    EXPECT_EQ(leading.EndEllipsisWidth, 0) << "no ellipsis asked";
    EXPECT_TRUE(leading.CharBreak) << "a Far-East locale breaks between characters";

    // TextLayoutAlignment packs both alignments into the flag word, so other flags such as
    // tlCalcRect can be OR-ed in beside them.
    const TuiTextParams aligned =
        TextParamsOf(Font, TextLayoutAlignment(thaDistribute, tvaBottom) | tlCalcRect, 1.0, 0, 1, false);
    EXPECT_EQ(aligned.HorzAlign, thaDistribute);
    EXPECT_EQ(aligned.VertAlign, tvaBottom);
    EXPECT_TRUE(aligned.CalcRect);
    EXPECT_EQ(TextParamsOf(Font, 7, 1.0, 0, 1, false).HorzAlign, thaLeft) << "an unknown alignment is left";
}

// Distribution spreads the rows from the top edge so that the last row ends at the bottom. The
// pitch is (height − row height) / (rows − 1), and any remainder goes to the leading gaps.
TEST(uiTextLayout, VerticalDistributionSpreadsTheRows) {
    TuiTextParams params = TextParamsOf(Font, TextLayoutAlignment(thaLeft, tvaDistribute), 1.0, 0, 1, false);
    TuiTextRows rows = RowsOfWidths({10, 10, 10});
    LayOutTextRows({0, 0, 100, 100}, params, rows);
    EXPECT_EQ(rows[0].Y, 0);
    EXPECT_EQ(rows[1].Y, 40) << "(100 - 20) / 2 = 40, no remainder";
    EXPECT_EQ(rows[2].Y, 80);

    // Here (103 − 20) / 2 = 41 remainder 1, so the first gap is 42 and the second 41: 0, 42, 83.
    LayOutTextRows({0, 0, 100, 103}, params, rows);
    EXPECT_EQ(rows[1].Y, 42) << "the remainder 1 goes to the first row";
    EXPECT_EQ(rows[2].Y, 83);

    // Here (50 − 20) / 2 = 15 is under the 20-pixel row height, so the rows stack at their own
    // pitch instead of overlapping.
    LayOutTextRows({0, 0, 100, 50}, params, rows);
    EXPECT_EQ(rows[1].Y, 20) << "rows too tall to spread keep their height";
}

// Centring in the 100 × 100 box at 10: X = 10 + (100 − 40) / 2 = 40, and the two-row block of 40
// starts at 10 + 30 = 40.
TEST(uiTextLayout, RowsArePlacedByTheAlignment) {
    TuiTextRows rows = RowsOfWidths({40, 60});
    const vcl::TRect rect{10, 10, 110, 110};
    LayOutTextRows(rect, TextParamsOf(Font, TextLayoutAlignment(thaCenter, tvaCenter), 1.0, 0, 1, false), rows);
    EXPECT_EQ(rows[0].X, 40);
    EXPECT_EQ(rows[1].X, 30);
    EXPECT_EQ(rows[0].Y, 40);
    EXPECT_EQ(rows[1].Y, 60);

    // Rows now step by 23 (20 + 3). Right alignment gives X = 110 − 40 = 70, and the block bottom
    // is allowed to reach 110 + 3, so row 0 sits at 67.
    LayOutTextRows(
        rect, TextParamsOf(Font, TextLayoutAlignment(thaRight, tvaBottom) | tlExternalLeading, 1.0, 0, 1, false), rows);
    EXPECT_EQ(rows[0].X, 70);
    EXPECT_EQ(rows[0].Y, 110 - 2 * 23 + 3) << "the last row's external leading may pass the bottom";

    // A 200-wide row right-aligned to right edge 110 starts at 110 − 200 = −90, left of the
    // rectangle.
    TuiTextRows wide = RowsOfWidths({200});
    LayOutTextRows(rect, TextParamsOf(Font, TextLayoutAlignment(thaRight, tvaCenter), 1.0, 0, 1, false), wide);
    EXPECT_EQ(wide[0].X, -90);
    // tlPreventLeftExceed clamps the start to the rectangle's left edge, 10. tlPreventTopExceed
    // does the same for the top.
    LayOutTextRows(rect,
                   TextParamsOf(Font,
                                TextLayoutAlignment(thaRight, tvaBottom) | tlPreventLeftExceed | tlPreventTopExceed,
                                1.0, 0, 1, false),
                   wide);
    EXPECT_EQ(wide[0].X, 10);
    // A 20-high row bottom-aligned in a 10-high rectangle would sit at −10; tlPreventTopExceed
    // pulls it back to 0.
    LayOutTextRows({0, 0, 100, 10},
                   TextParamsOf(Font, TextLayoutAlignment(thaLeft, tvaBottom) | tlPreventTopExceed, 1.0, 0, 1, false),
                   wide);
    EXPECT_EQ(wide[0].Y, 0);
}

// Without tlAutoIndents only the horizontal indent 3 is taken off each side, and the top and
// bottom stay. With it the rectangle shrinks to {5, 2, 94, 48}, and TextRectWithoutIndents
// restores the original exactly.
TEST(uiTextLayout, IndentsNarrowTheTextRectangle) {
    const TuiTextParams automatic = TextParamsOf(Font, tlAutoIndents, 1.0, 0, 1, false);
    const vcl::TRect rect{0, 0, 100, 50};
    EXPECT_EQ(TextRectWithIndents(rect, automatic, 3, 4), (vcl::TRect{5, 2, 94, 48}));
    EXPECT_EQ(TextRectWithoutIndents(TextRectWithIndents(rect, automatic, 3, 4), automatic, 3, 4), rect);
    EXPECT_EQ(TextRectWithIndents(rect, TextParamsOf(Font, 0, 1.0, 0, 1, false), 3, 4), (vcl::TRect{3, 0, 96, 50}));
}

// The second argument limits how many rows are scanned: 1 sees only the 10-wide row, while 9
// exceeds the 3 rows and finds 50. A single & is dropped, && yields one &, and a trailing &
// vanishes.
TEST(uiTextLayout, LongestRowAndAcceleratorMarks) {
    const TuiTextRows rows = RowsOfWidths({10, 50, 30});
    EXPECT_EQ(LongestTextRowWidth(rows, 1), 10);
    EXPECT_EQ(LongestTextRowWidth(rows, 9), 50);
    EXPECT_EQ(RemoveAccelerators(u"&File"), u"File");
    EXPECT_EQ(RemoveAccelerators(u"a&&b"), u"a&b");
    EXPECT_EQ(RemoveAccelerators(u"end&"), u"end");
    EXPECT_EQ(RemoveAccelerators(u"&"), u"");
}

// Rows past the inline storage are added until 6 spill over, checking that the last inline row and
// the last overflow row both keep their widths.
TEST(uiTextLayout, RowsBeyondTheInlineOnesGrowFourRowsAheadAndClearingGivesThemBack) {
    TuiTextRows rows;
    for (int32_t i = 0; i < TuiTextRows::InlineCount + 6; ++i) {
        rows.Add().Width = i;
    }
    ASSERT_EQ(rows.Count(), TuiTextRows::InlineCount + 6);
    EXPECT_EQ(rows[TuiTextRows::InlineCount - 1].Width, TuiTextRows::InlineCount - 1);
    EXPECT_EQ(rows[TuiTextRows::InlineCount + 5].Width, TuiTextRows::InlineCount + 5);
    rows.Clear();
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(rows.Add().Width, 0) << "a row added after clearing starts empty";

    TuiDynamicTextRows dynamicRows;
    // Each pair is a row count and the capacity expected once it is reached. When full, the
    // capacity grows to the new count plus 4: 1 → 5, 6 → 10, 11 → 15, and it holds at 5 for 5
    // rows.
    const int32_t growths[][2] = {{1, 5}, {5, 5}, {6, 10}, {11, 15}};
    for (const auto& [count, capacity] : growths) {
        while (dynamicRows.Count() < count) {
            dynamicRows.Add();
        }
        EXPECT_EQ(dynamicRows.Capacity(), capacity) << count << " rows";
    }
    dynamicRows.Release();
    EXPECT_EQ(dynamicRows.Count(), 0);
    EXPECT_EQ(dynamicRows.Capacity(), 0);
}

} // namespace
} // namespace ui
