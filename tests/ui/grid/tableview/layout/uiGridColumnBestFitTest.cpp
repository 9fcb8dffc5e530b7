#include "ui/grid/tableview/layout/uiGridColumnBestFit.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <vector>

namespace {

using namespace ui;

TEST(GridColumnBestFit, TheWiderOfHeaderAndCellsLoweredToTheMaximumAndHalfTheContent) {
    struct TCase {
        int32_t Header;
        int32_t Cell;
        int32_t Maximum;
        int32_t Content;
        int32_t Expected;
    };
    const TCase cases[] = {
        {40, 90, 0, 0, 90},
        {120, 90, 0, 0, 120},
        {40, 90, 60, 0, 60},
        {40, 50, 60, 0, 50},
        {0, 0, 0, 0, 0},
        // A cell as wide as the content gets half of it; the header's caption still shows whole.
        {40, 2000, 0, 600, 300},
        {400, 2000, 0, 600, 400},
        {40, 200, 0, 600, 200},
        {40, 2000, 250, 600, 250},
        {40, 2000, 0, -30, 2000},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ColumnBestFitWidth(c.Header, c.Cell, c.Maximum, c.Content), c.Expected)
            << c.Header << " " << c.Cell << " " << c.Maximum << " " << c.Content;
    }
    EXPECT_EQ(CellBestFitWidth(30), 36);
    EXPECT_EQ(CellBestFitWidth(0), 6);
}

TEST(GridColumnBestFit, MeasuredRowsAreAllOrAtMostTheCountFromTheTop) {
    struct TCase {
        int32_t RowCount;
        int32_t Top;
        int32_t MaxCount;
        int32_t First;
        int32_t Last;
    };
    const TCase cases[] = {
        {100, 20, 0, 0, 99}, {100, 20, 10, 20, 29}, {100, 95, 10, 95, 99},
        {100, -4, 10, 0, 9}, {0, 0, 10, 0, -1},     {100, 5, 2147483647, 5, 99},
    };
    for (const TCase& c : cases) {
        const TuiGridBestFitRows rows = BestFitRows(c.RowCount, c.Top, c.MaxCount);
        EXPECT_EQ(rows.First, c.First) << c.RowCount << " " << c.Top << " " << c.MaxCount;
        EXPECT_EQ(rows.Last, c.Last) << c.RowCount << " " << c.Top << " " << c.MaxCount;
    }
}

TEST(GridColumnBestFit, EachDistinctTextIsMeasuredOnce) {
    std::vector<rtl::AnsiString> measured;
    TuiBestFitTextWidths widths([&measured](const rtl::AnsiString& text) {
        measured.push_back(text);
        return static_cast<int32_t>(text.size()) * 7;
    });
    EXPECT_EQ(widths.Width("units"), 35);
    EXPECT_EQ(widths.Width("box"), 21);
    EXPECT_EQ(widths.Width("units"), 35);
    EXPECT_EQ(widths.Width(""), 0);
    EXPECT_EQ(widths.Width(""), 0);
    EXPECT_EQ(measured, (std::vector<rtl::AnsiString>{"units", "box", ""}));
}

// A column of many distinct texts, repeated in any order, as a list's names are: each text's width is its own
// measure's, taken once, however often the table of measured texts grows.
TEST(GridColumnBestFit, ManyDistinctTextsEachGetTheirOwnWidth) {
    std::map<rtl::AnsiString, int32_t> measured;
    const auto measure = [](const rtl::AnsiString& text) {
        auto width = static_cast<uint32_t>(text.size());
        for (const char c : text) {
            width = width * 31 + static_cast<unsigned char>(c);
        }
        return static_cast<int32_t>(width & 0xFFFF);
    };
    TuiBestFitTextWidths widths([&](const rtl::AnsiString& text) {
        ++measured[text];
        return measure(text);
    });
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> name(0, 4999);
    std::uniform_int_distribution<int> suffix(0, 2);
    for (int row = 0; row < 40000; ++row) {
        // Texts of one length differing only in their last bytes, and prefixes of one another.
        const rtl::AnsiString text = "\xD5\xC5" + std::to_string(name(random)) + rtl::AnsiString(suffix(random), 'x');
        ASSERT_EQ(widths.Width(text), measure(text)) << text;
    }
    EXPECT_EQ(widths.Width(""), 0);
    EXPECT_GT(measured.size(), 10000U) << "enough distinct texts to grow the table several times";
    for (const auto& [text, count] : measured) {
        EXPECT_EQ(count, 1) << text;
    }
}

// Summing ASCII texts: each character measured alone and doubled, the text's width its advances plus what its last
// character reaches beyond its own (as a synthesised bold or italic raster font adds to a whole text); other texts
// measured whole, once.
TEST(GridColumnBestFit, PlainAsciiTextsAreSummedFromTheirCharacters) {
    std::vector<rtl::AnsiString> measured;
    const auto advance = [](char c) { return c == 'W' ? 11 : c == '1' ? 5 : 7; };
    TuiBestFitTextWidths widths(
        [&](const rtl::AnsiString& text) {
            measured.push_back(text);
            int32_t width = 0;
            for (const char c : text) {
                width += static_cast<unsigned char>(c) < 0x80 ? advance(c) : 9;
            }
            return text.empty() ? 0 : width + 2;
        },
        true);
    EXPECT_EQ(widths.Width("W1W"), 11 + 5 + 11 + 2);
    EXPECT_EQ(widths.Width("1W1"), 5 + 11 + 5 + 2);
    EXPECT_EQ(widths.Width(""), 0);
    EXPECT_EQ(measured, (std::vector<rtl::AnsiString>{"W", "WW", "1", "11", ""}));
    measured.clear();
    const rtl::AnsiString wide = "\xD5\xC5 1"; // a Chinese character in code page 936
    EXPECT_EQ(widths.Width(wide), 9 + 9 + 7 + 5 + 2);
    EXPECT_EQ(widths.Width(wide), 9 + 9 + 7 + 5 + 2);
    EXPECT_EQ(widths.Width("\t1"), 7 + 5 + 2); // a control character is no printable one
    EXPECT_EQ(measured, (std::vector<rtl::AnsiString>{wide, "\t1"}));
}

} // namespace
