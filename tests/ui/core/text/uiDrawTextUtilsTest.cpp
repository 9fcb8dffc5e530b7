// The text engine on device contexts under Wine, measured in the test's font: breaking (English words, Chinese with
// its punctuation, words too long for a row), drawing with a highlight and the end ellipsis (compared with the same
// pieces drawn directly, never with stored images), vertical distribution, calculation, tabs in very long texts, the
// ANSI functions of the Windows 9x family, and rows too low to read.

#include "ui/core/text/uiDrawTextUtils.h"

#include "rtl/text/CodePages.h"
#include "tests/ui/core/SystemInfoDouble.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "ui/core/text/uiTextOutput.h"
#include "vcl/graphics/Font.h"
#include "vcl/system/Win32.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using ui_test::TCanvasOnSurface;

// A surface with the test font (the CJK font that stands in for SimSun) selected into its device context.
struct TTextSurface : TCanvasOnSurface {
    // RequireFont selects the font into the device context before any measure, so every width
    // comes from the test font.
    explicit TTextSurface(int width = 200, int height = 60, int fontHeight = 16) : TCanvasOnSurface(width, height) {
        Frame.Font().SetName(u"SimSun");
        Frame.Font().SetHeight(fontHeight);
        Frame.RequireFont();
    }
    HDC DC() { return Frame.Handle(); }
    // Widths come from the same TextOutput the engine uses, so the expected positions use the
    // engine's own measures.
    int32_t Width(rtl::UnicodeStringView text) { return TextOutput().MeasureText(DC(), text).cx; }
};

std::vector<rtl::UnicodeString> RowTexts(const TuiTextRows& rows) {
    std::vector<rtl::UnicodeString> texts;
    for (int32_t i = 0; i < rows.Count(); ++i) {
        texts.emplace_back(rows.RowText(i));
    }
    return texts;
}

using TRowTexts = std::vector<rtl::UnicodeString>;

// The standard output, with what the engine asks of it recorded; DrawText measures of texts longer than
// ZeroAbove characters answer 0 wide, as the system does for some very long texts.
class TRecordingTextOutput final : public TuiTextOutput {
public:
    // The current output is taken before this object injects itself, so each forward goes to the
    // standard output and never back into the recorder; the destructor clears the injection.
    TRecordingTextOutput() : FStandard(TextOutput()) { TextOutputSeam().Inject(this); }
    ~TRecordingTextOutput() { TextOutputSeam().Inject(nullptr); }

    vcl::TSize MeasureText(HDC dc, rtl::UnicodeStringView text) override { return FStandard.MeasureText(dc, text); }
    uint32_t MeasureTabbedText(HDC dc, rtl::UnicodeStringView text) override {
        return FStandard.MeasureTabbedText(dc, text);
    }
    // Every DrawText measure has its length recorded. A text longer than ZeroAbove keeps its
    // height but reports width 0, to drive the engine's fallback.
    vcl::TSize MeasureWithDrawText(HDC dc, rtl::UnicodeStringView text) override {
        DrawTextMeasures.push_back(text.size());
        const vcl::TSize size = FStandard.MeasureWithDrawText(dc, text);
        return text.size() > ZeroAbove ? vcl::TSize{0, size.cy} : size;
    }
    void OutputText(HDC dc, int32_t x, int32_t y, rtl::UnicodeStringView text) override {
        FStandard.OutputText(dc, x, y, text);
    }
    // The length of each tabbed output is recorded, so the long-text test can check that drawing
    // splits the text.
    void OutputTabbedText(HDC dc, int32_t x, int32_t y, rtl::UnicodeStringView text, int32_t tabOrigin) override {
        TabbedOutputs.push_back(text.size());
        FStandard.OutputTabbedText(dc, x, y, text, tabOrigin);
    }
    void OutputClippedText(HDC dc, int32_t x, int32_t y, const vcl::TRect* clip, rtl::UnicodeStringView text) override {
        FStandard.OutputClippedText(dc, x, y, clip, text);
    }

    // SIZE_MAX means no text is long enough to be answered as 0 wide.
    size_t ZeroAbove = SIZE_MAX;
    std::vector<size_t> DrawTextMeasures;
    std::vector<size_t> TabbedOutputs;

private:
    TuiTextOutput& FStandard;
};

// With tlExternalLeading and a factor of 2.0, the full row height is twice the height plus the
// leading. CharBreak follows whether the system has double-byte character sets enabled.
TEST(uiDrawTextUtils, ParametersComeFromTheDeviceContextsFont) {
    TTextSurface on;
    TEXTMETRICW metrics{};
    GetTextMetricsW(on.DC(), &metrics);
    const TuiTextParams params = InitCanvasTextParams(on.Frame, tlEndEllipsis | tlExternalLeading, 2.0);
    EXPECT_EQ(params.RowHeight, metrics.tmHeight);
    EXPECT_EQ(params.ExternalLeading, metrics.tmExternalLeading);
    EXPECT_EQ(params.FullRowHeight, 2 * (metrics.tmHeight + metrics.tmExternalLeading));
    EXPECT_EQ(params.EndEllipsisWidth, on.Width(u"..."));
    EXPECT_EQ(params.OnePixel, 1);
    EXPECT_EQ(params.CharBreak, GetSystemMetrics(SM_DBCSENABLED) != 0) << "a Far-East system breaks characters";
}

// A width of "abc" forces "def" onto a second row. For the CJK text, the full stop may not begin a
// row, so it pulls the third character down with it and the first row keeps only two.
TEST(uiDrawTextUtils, TextBreaksInTheWidthsOfItsFont) {
    TTextSurface on;
    TuiTextParams params = InitTextParams(on.DC(), tlWordBreak);
    TuiTextRows rows;
    EXPECT_TRUE(BreakTextIntoRows(on.DC(), u"abc def", {0, 0, on.Width(u"abc"), 100}, params, rows));
    EXPECT_EQ(RowTexts(rows), (TRowTexts{u"abc", u"def"}));
    BreakTextIntoRows(on.DC(), u"一二三。", {0, 0, on.Width(u"一二三"), 100}, params, rows);
    EXPECT_EQ(RowTexts(rows), (TRowTexts{u"一二", u"三。"})) << "the full stop stays with the third character";

    // At a width of "abc" + 1, character breaking cuts every three characters; without it, a word
    // containing no space stays one row however wide it is.
    params.CharBreak = true;
    BreakTextIntoRows(on.DC(), u"abcdefgh", {0, 0, on.Width(u"abc") + 1, 100}, params, rows);
    EXPECT_EQ(RowTexts(rows), (TRowTexts{u"abc", u"def", u"gh"}));
    params.CharBreak = false;
    BreakTextIntoRows(on.DC(), u"abcdefgh", {0, 0, on.Width(u"abc") + 1, 100}, params, rows);
    EXPECT_EQ(RowTexts(rows), (TRowTexts{u"abcdefgh"}));

    // The ANSI text is converted with code page 936 and drawn with character set 134, and it must
    // break into the same rows as the Unicode text.
    const rtl::AnsiString gbk = rtl::UnicodeToAnsi(u"一二三。", 936);
    params.CharSet = 134;
    BreakAnsiTextIntoRowsOnDC(on.DC(), gbk, {0, 0, on.Width(u"一二三"), 100}, params, rows);
    EXPECT_EQ(RowTexts(rows), (TRowTexts{u"一二", u"三。"})) << "ANSI text in the character set's code page";
}

// Selection 4 + 3 covers "def". Its blue starts at the rectangle's left plus the width of "abc "
// and ends at the left plus the width of "abc def"; the return value is one row height.
TEST(uiDrawTextUtils, TheHighlightCoversTheSelectedCharacters) {
    TTextSurface on;
    vcl::TRect rect{10, 5, 190, 40};
    TuiDrawTextOptions options;
    options.SelStart = 4;
    options.SelLength = 3;
    options.HighlightBackColor = vcl::clBlue;
    options.HighlightTextColor = vcl::clWhite;
    const int32_t height = DrawTextWide(on.DC(), u"abc def", rect, tlSingleLine, options);
    EXPECT_EQ(height, InitTextParams(on.DC(), 0).RowHeight);
    const vcl::TRect blue = ui_test::BoundsOf(ui_test::PixelsOfColor(on.Surface, vcl::clBlue));
    EXPECT_EQ(blue.Left, 10 + on.Width(u"abc "));
    EXPECT_EQ(blue.Right, 10 + on.Width(u"abc def"));
    EXPECT_EQ(blue.Top, 5);
    EXPECT_FALSE(ui_test::PixelsOfColor(on.Surface, vcl::clWhite).empty());
    const vcl::TRect ink = ui_test::BoundsOf(ui_test::PixelsOfColor(on.Surface, vcl::clBlack));
    EXPECT_LT(ink.Right, blue.Left + 1) << "the unselected text stays left of the highlight";

    // A start of 20 lies past the end of the seven-character text, so nothing is highlighted.
    TTextSurface outside;
    options.SelStart = 20;
    DrawTextWide(outside.DC(), u"abc def", rect, tlSingleLine, options);
    EXPECT_TRUE(ui_test::PixelsOfColor(outside.Surface, vcl::clBlue).empty()) << "a selection outside the text";
}

// The shortened text and its ellipsis are one piece that the alignment places: a centred or right-aligned row placed
// by its whole width would start left of the rectangle and show nothing of itself.
TEST(uiDrawTextUtils, TheEllipsisFollowsTheShortenedLastRowWhereTheAlignmentPutsThem) {
    const struct {
        rtl::UnicodeStringView Text;
        TuiTextHorzAlign Align;
        uint32_t Flags;
        rtl::UnicodeStringView Kept;
    } cases[] = {
        {u"abcdefghijkl", thaLeft, tlSingleLine, u""},
        {u"abcdefghijkl", thaCenter, tlSingleLine, u""},
        {u"abcdefghijkl", thaRight, tlSingleLine, u""},
        // A truncated last row that fits whole keeps its text, and its ellipsis shows beside it.
        {u"ab\r\ncd", thaRight, tlWordBreak, u"ab"},
        {u"ab\r\ncd", thaCenter, tlWordBreak, u"ab"},
    };
    for (const auto& c : cases) {
        TTextSurface drawn;
        // The rectangle is as wide as "abcdef", so twelve letters must be cut, and as high as one
        // row, so the second row of "ab\r\ncd" is left over.
        const int32_t width = drawn.Width(u"abcdef");
        // One row high: the second row of a two-row text is left over.
        vcl::TRect rect{4, 0, 4 + width, InitTextParams(drawn.DC(), 0).RowHeight};
        DrawTextWide(drawn.DC(), c.Text, rect, TextLayoutAlignment(c.Align, tvaTop) | c.Flags | tlEndEllipsis);

        TTextSurface expected;
        rtl::UnicodeStringView kept = c.Kept;
        // This keeps the longest prefix, of at least one character, that fits beside the ellipsis.
        // For example, with 8-pixel letters and a 12-pixel ellipsis, the room is 48 - 12 = 36,
        // which keeps "abcd".
        if (kept.empty()) {
            const int32_t room = width - expected.Width(u"...");
            size_t length = 1;
            while (length < c.Text.size() && expected.Width(c.Text.substr(0, length + 1)) <= room) {
                ++length;
            }
            kept = c.Text.substr(0, length);
        }
        const int32_t shown = expected.Width(kept) + expected.Width(u"...");
        // This places the prefix and ellipsis as one piece. With width 48 and shown 44, a centred
        // row starts at 4 + 2 = 6 and a right-aligned one at 4 + 4 = 8.
        const int32_t x = c.Align == thaLeft ? 4 : c.Align == thaCenter ? 4 + (width - shown) / 2 : 4 + width - shown;
        // A transparent background leaves the surface white, as it is behind the drawn text.
        SetBkMode(expected.DC(), TRANSPARENT);
        TextOutW(expected.DC(), x, 0, vcl::AsWide(kept.data()), static_cast<int>(kept.size()));
        TextOutW(expected.DC(), x + expected.Width(kept), 0, L"...", 3);
        EXPECT_EQ(drawn.Surface.Pixels(), expected.Surface.Pixels())
            << rtl::UnicodeToUtf8(c.Text) << ", alignment " << static_cast<int>(c.Align);
        // Fewer than six kept characters confirms that the ellipsis really replaced part of the
        // row.
        EXPECT_LT(kept.size(), 6u);
    }
}

TEST(uiDrawTextUtils, DistributedRowsSpreadOverTheRectangle) {
    TTextSurface on(100, 120);
    vcl::TRect rect{0, 0, 100, 120};
    // Three rows in 120 pixels: the first must start within the top row height, and the last must
    // end within the bottom one.
    DrawTextWide(on.DC(), u"A\r\nB\r\nC", rect, TextLayoutAlignment(thaLeft, tvaDistribute));
    const TuiTextParams params = InitTextParams(on.DC(), 0);
    const vcl::TRect ink = ui_test::BoundsOf(ui_test::PixelsOtherThan(on.Surface, vcl::clWhite));
    EXPECT_LT(ink.Top, params.RowHeight);
    EXPECT_GT(ink.Bottom, 120 - params.RowHeight) << "the last row sits at the bottom";

    TTextSurface calculated;
    vcl::TRect needed{5, 5, 500, 500};
    // The calculated rectangle is the width of "abc def" plus 4 and two rows plus 4, starting at
    // the given top-left corner. Calculation draws nothing.
    DrawTextWide(calculated.DC(), u"abc def\r\nxy", needed, tlCalcRect | tlWordBreak | tlAutoIndents);
    EXPECT_EQ(needed, (vcl::TRect{5, 5, 5 + calculated.Width(u"abc def") + 4, 5 + 2 * params.RowHeight + 4}));
    EXPECT_TRUE(ui_test::AllPixelsAre(calculated.Surface, {0, 0, 200, 60}, vcl::clWhite)) << "nothing drawn";
    vcl::TRect counted{0, 0, 100, 100};
    // Counting rows returns the number of rows; a zero-width rectangle gives 0.
    EXPECT_EQ(DrawTextWide(calculated.DC(), u"a\r\nb\r\nc", counted, tlCalcRowCount), 3);
    vcl::TRect unusable{0, 0, 0, 10};
    EXPECT_EQ(DrawTextWide(calculated.DC(), u"abc", unusable, 0), 0);
}

// Counting rows is a measure as the calculated rectangle is: the editors count the rows of their texts on the screen's
// device context, where anything drawn would show at the screen's top left.
TEST(uiDrawTextUtils, CountingRowsDrawsNothing) {
    const struct {
        const char16_t* Text;
        uint32_t Flags;
        int32_t MaxRows;
        int32_t Rows;
    } cases[] = {
        {u"WWW", tlSingleLine, 0, 1},
        {u"a\r\nb\r\nc", 0, 0, 3},
        {u"WWW WWW WWW WWW WWW", tlWordBreak, 0, 0},
        {u"WWW WWW WWW WWW WWW", tlWordBreak | tlEndEllipsis, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text, c.Text + std::char_traits<char16_t>::length(c.Text)));
        TTextSurface counted(100, 100);
        vcl::TRect rect{0, 0, 60, 100};
        TuiDrawTextOptions options;
        options.MaxRows = c.MaxRows;
        const int32_t rows = DrawTextWide(counted.DC(), c.Text, rect, c.Flags | tlCalcRowCount, options);
        if (c.Rows > 0) {
            EXPECT_EQ(rows, c.Rows);
        } else {
            EXPECT_GT(rows, 1) << "broken at the width";
        }
        // Unlike tlCalcRect, counting rows leaves the rectangle as it was given.
        EXPECT_EQ(rect, (vcl::TRect{0, 0, 60, 100})) << "the rectangle stays";
        EXPECT_TRUE(ui_test::AllPixelsAre(counted.Surface, {0, 0, 100, 100}, vcl::clWhite)) << "nothing drawn";
    }
}

TEST(uiDrawTextUtils, LongTextsWithTabsAreMeasuredAndDrawnInPieces) {
    // A 30-high font and 500 copies of seven W's and a tab make a text wider than 0xFFFF pixels.
    TTextSurface on(200, 60, 30);
    rtl::UnicodeString wide;
    for (int i = 0; i < 500; ++i) {
        wide += u"WWWWWWW\t";
    }
    // GetTabbedTextExtent's 16-bit width gets the whole multiples of 65535 that DrawText's measure shows are missing.
    const vcl::TSize extent = MeasureTextExtent(on.DC(), wide);
    // Only the low 16 bits of the tabbed extent are kept, so it can differ from the full extent
    // only by whole multiples of 0xFFFF.
    const int32_t tabbed = static_cast<int32_t>(TextOutput().MeasureTabbedText(on.DC(), wide) & 0xFFFF);
    EXPECT_GT(extent.cx, 0xFFFF) << "wider than GetTabbedTextExtent's 16 bits";
    EXPECT_EQ((extent.cx - tabbed) % 0xFFFF, 0);
    EXPECT_LT(std::abs(extent.cx - TextOutput().MeasureWithDrawText(on.DC(), wide).cx), 0x8000);

    // 70000 characters of repeating "ab\t", cut to exactly 70000.
    rtl::UnicodeString longText;
    while (longText.size() < 70000) {
        longText += u"ab\t";
    }
    longText.resize(70000);
    TRecordingTextOutput recording;
    // Answering any measure over 4096 characters with 0 wide forces the engine to measure the
    // whole text once, then a 4096-character piece.
    recording.ZeroAbove = 4096;
    const vcl::TSize measured = MeasureTextExtent(on.DC(), longText);
    EXPECT_EQ(recording.DrawTextMeasures, (std::vector<size_t>{70000, 4096}))
        << "measured whole, then on 4096 characters when the whole measures 0 wide";
    EXPECT_GT(measured.cx, 0);

    vcl::TRect rect{0, 0, 200, 60};
    // Each tabbed output the engine sends must be 4096 characters or fewer, and something must
    // still be drawn.
    DrawTextWide(on.DC(), longText, rect, tlSingleLine | tlExpandTabs);
    ASSERT_FALSE(recording.TabbedOutputs.empty());
    for (const size_t length : recording.TabbedOutputs) {
        EXPECT_LE(length, 4096u);
    }
    EXPECT_FALSE(ui_test::PixelsOtherThan(on.Surface, vcl::clWhite).empty());
}

TEST(uiDrawTextUtils, TheWindows9xFamilyDrawsTheSameThroughTheAnsiFunctions) {
    TTextSurface unicode;
    vcl::TRect rect{0, 0, 200, 60};
    DrawTextWide(unicode.DC(), u"abc 中文\tx", rect, tlWordBreak | tlExpandTabs);
    TTextSurface ansi;
    {
        // The pinned system info reports the Windows 9x family only inside this block. The
        // ANSI-path drawing must match the Unicode drawing pixel for pixel.
        const ui_test::TPinnedSystemInfo windows98({uxPlatformWin9x, 4, 10});
        DrawTextWide(ansi.DC(), u"abc 中文\tx", rect, tlWordBreak | tlExpandTabs);
    }
    EXPECT_EQ(ansi.Surface.Pixels(), unicode.Surface.Pixels());
    EXPECT_FALSE(ui_test::PixelsOtherThan(ansi.Surface, vcl::clWhite).empty());
}

TEST(uiDrawTextUtils, PrefixesAnsiTextAndRowsTooLowToRead) {
    TTextSurface marked;
    vcl::TRect rect{0, 0, 200, 60};
    // With tlHidePrefix, "&File" draws exactly as "File" does, the ampersand removed.
    DrawTextWide(marked.DC(), u"&File", rect, tlHidePrefix);
    TTextSurface plain;
    DrawTextWide(plain.DC(), u"File", rect, 0);
    EXPECT_EQ(marked.Surface.Pixels(), plain.Surface.Pixels()) << "the mark is removed";

    TTextSurface fromAnsi;
    vcl::TFont font;
    font.SetName(u"SimSun");
    font.SetHeight(16);
    // Character set 134 on the font lets DrawTextAnsi read the code page 936 bytes as the same two
    // characters the wide call draws.
    font.SetCharset(134);
    TuiDrawTextOptions options;
    options.Font = &font;
    DrawTextAnsi(fromAnsi.Frame, rtl::UnicodeToAnsi(u"中文", 936), rect, 0, options);
    TTextSurface fromWide;
    DrawTextWide(fromWide.DC(), u"中文", rect, 0);
    EXPECT_EQ(fromAnsi.Surface.Pixels(), fromWide.Surface.Pixels());

    // A 4-high bold font with tlPatternedText fills the text's width as a solid black bar from the
    // second pixel row to one above the row's bottom, and leaves the top pixel row white.
    TTextSurface tiny(100, 20, 4);
    tiny.Frame.Font().SetStyle({vcl::fsBold});
    tiny.Frame.RequireFont();
    DrawTextWide(tiny.DC(), u"abcdef", rect, tlPatternedText);
    const TuiTextParams params = InitTextParams(tiny.DC(), tlPatternedText);
    const int32_t width = tiny.Width(u"abcdef");
    EXPECT_TRUE(ui_test::AllPixelsAre(tiny.Surface, {0, 1, width, params.RowHeight - 1}, vcl::clBlack))
        << "a bold row too low to read is a solid bar";
    EXPECT_TRUE(ui_test::AllPixelsAre(tiny.Surface, {0, 0, 100, 1}, vcl::clWhite));
}

TEST(uiDrawTextUtils, ABarOfARowTooLowToReadStaysInsideItsRectangle) {
    // The text is wider than the ten-pixel rectangle for each alignment, yet the bar's ink must
    // stay between the rectangle's left and right edges.
    for (const TuiTextHorzAlign align : {thaLeft, thaCenter, thaRight}) {
        TTextSurface tiny(100, 20, 4);
        vcl::TRect rect{30, 0, 40, 20};
        ASSERT_GT(tiny.Width(u"abcdefgh"), rect.Width());
        DrawTextWide(tiny.DC(), u"abcdefgh", rect, TextLayoutAlignment(align, tvaTop) | tlPatternedText | tlSingleLine);
        const vcl::TRect ink = ui_test::BoundsOf(ui_test::PixelsOtherThan(tiny.Surface, vcl::clWhite));
        EXPECT_FALSE(ink.IsEmpty()) << "alignment " << static_cast<int>(align);
        EXPECT_GE(ink.Left, rect.Left) << "alignment " << static_cast<int>(align);
        EXPECT_LE(ink.Right, rect.Right) << "alignment " << static_cast<int>(align);
    }
}

} // namespace
} // namespace ui
