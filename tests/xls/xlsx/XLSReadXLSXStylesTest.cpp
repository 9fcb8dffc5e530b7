/*
 * Tests the reader that turns a styles part into the in-memory style sheet: colours, fonts, fills,
 * borders, number formats, cell and style formats, cell styles, differential formats, table
 * styles, indexed colours and the fonts of shared-string runs. Each case builds a fresh
 * StylesRead, which wraps an XML body in a styleSheet root, parses it with the XLSX document
 * parser and hands the parsed tree to the reader. The reader fills the sheet, palette and error
 * list it was built on. Tests then check converted values, which list items references point at,
 * use counts and the warning numbers recorded. Run-font tests call Load first, so the read fonts
 * exist before runs are looked up among them.
 */
#include "xls/xlsx/XLSReadXLSXStyles.h"

#include "rtl/io/Streams.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/xlsx/xpgParserXLSX.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls {
namespace {

using namespace xpgParserXLSX;
using test_support::Utf8;

// Wraps a fragment in a styleSheet root in the spreadsheet main namespace so the parser reads it
// as a styles part. An empty body yields an empty style sheet, which the reader fills with its
// predefined items.
std::string StyleSheetXml(std::string_view body) {
    return std::string(R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)") +
           std::string(body) + "</styleSheet>";
}

// A style sheet read from a styles part, with the warnings the read reported.
class StylesRead {
public:
    // Saving messages to a list lets WarningNumbers read back each warning the reader reports
    // during Load.
    StylesRead() { Errors.SetSaveToList(true); }

    // Parses the body into Doc, then has the reader convert the parsed style sheet into Sheet. The
    // parse must finish first, because ReadStyles works on the tree Doc holds.
    void Load(std::string_view body) {
        rtl::TStringStream stream(StyleSheetXml(body));
        Doc.LoadFromStream(stream);
        Reader.ReadStyles(Doc.GetStyleSheet());
    }

    // The run font of the first run of the first string item of a shared-strings part.
    TXc12Font* RunFont(std::string_view rPr) {
        // A separate shared-strings document, so a run is read against the fonts Load already put
        // in Sheet.
        TXPGDocXLSX part;
        TXc12Font* found = nullptr;
        // The handler runs while the part is parsed, once per string item. It reads the properties
        // of run 0 and keeps the font the reader returns. If no item is delivered, found stays
        // null.
        part.GetRoot().GetSst().SetOnStringItem(
            [&](TCT_Rst& item) { found = Reader.ReadRunFont(item.GetR().GetItem(0).GetRPr()); });
        // One si with one r, whose rPr holds the given properties and whose text is a single
        // character.
        rtl::TStringStream stream(
            R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><r><rPr>)" +
            std::string(rPr) + "</rPr><t>x</t></r></si></sst>");
        // Parsing drives the handler, so found is set only once this returns.
        part.LoadFromStream(stream);
        return found;
    }

    // Collects the Number of each kept message in the order reported, so tests compare whole
    // sequences, counts and order included.
    std::vector<int32_t> WarningNumbers() const {
        std::vector<int32_t> numbers;
        for (const TXLSErrorMessage& message : Errors.Messages()) {
            numbers.push_back(message.Number);
        }
        return numbers;
    }

    TXc12DataStyleSheet Sheet;
    TXLSErrorManager Errors;
    // The palette indexed colours are read into; IndexedColoursReplaceThePalette checks it
    // directly.
    TXc12Palette Palette;
    // Declared after Sheet, Errors and Palette, which it is built on. Members are constructed in
    // declaration order, so those three exist before the reader takes them.
    TXLSReadXLSXStyles Reader{Sheet, Errors, Palette};
    // Holds the parsed styles part; Load fills it, and the reader reads its style sheet.
    TXPGDocXLSX Doc;
};

TEST(XLSReadXLSXStylesTest, ColoursConvertByTheFirstAttributeThatApplies) {
    struct Case {
        const char* color;
        uint8_t kind;
        uint8_t index;
        double tint;
        uint32_t argb;
        uint32_t rgb;
    };
    // RGB keeps red in the low byte: rgb FF0000FF (alpha FF, red 00, green 00, blue FF) keeps ARGB
    // 0xFF0000FF but gives RGB 0x00FF0000. The first case shows theme winning over a later rgb,
    // and the last shows auto winning over theme and leaving every value 0. Theme 257 is held at
    // index 255 with RGB 0, rather than wrapping to 257 mod 256 = 1.
    const Case cases[] = {
        {R"(theme="1" tint="-0.25" rgb="FFFF0000")", exctTheme, 1, -0.25, 0,
         TintRGB(TXc12Palette().ThemeColor(1), -0.25)},
        {R"(indexed="64")", exctIndexed, 64, 0, 0, TXc12Palette().GetColor(64)},
        {R"(indexed="2")", exctIndexed, 2, 0, 0, TXc12Palette().GetColor(2)},
        // A theme or palette index beyond a byte must not wrap round to a real entry.
        {R"(theme="257")", exctTheme, 255, 0, 0, 0},
        {R"(rgb="FF00FF00")", exctRgb, 0, 0, 0xFF00FF00, 0x0000FF00},
        {R"(rgb="FF0000FF")", exctRgb, 0, 0, 0xFF0000FF, 0x00FF0000},
        {R"(rgb="FFFFFFFF")", exctRgb, 0, 0, 0xFFFFFFFF, 0x00FFFFFF},
        {R"(auto="1" theme="3")", exctAuto, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        // A fresh reader per case, so the recent colours list holds exactly the one colour.
        StylesRead read;
        read.Load(std::string("<colors><mruColors><color ") + c.color + "/></mruColors></colors>");
        ASSERT_EQ(read.Sheet.RecentColors().Count(), 1);
        const TXc12ColorRec& color = read.Sheet.RecentColors().GetItem(0)->GetColor();
        EXPECT_EQ(color.ColorType, c.kind);
        EXPECT_EQ(color.Index, c.index);
        EXPECT_DOUBLE_EQ(color.Tint, c.tint);
        EXPECT_EQ(color.ARGB, c.argb);
        EXPECT_EQ(color.RGB, c.rgb);
    }
}

TEST(XLSReadXLSXStylesTest, FontPropertiesConvert) {
    struct Case {
        const char* properties;
        uint64_t styleBits;
        TXc12Underline underline;
        TXc12SubSuperscript subSuperscript;
    };
    // Bold gives bit value 1, italic 2 and outline 8, so bold with outline is 9. In the second
    // case only italic survives, giving 2. Strike, shadow, condense and extend together sum to
    // 116. Underline and vertAlign leave the style bits at 0.
    const Case cases[] = {
        {"<b/><outline/>", 9, xulNone, xssNone},
        // A property element whose val is false is off, whichever property it is.
        {R"(<b val="0"/><i/><outline val="false"/><condense val="0"/>)", 2, xulNone, xssNone},
        {R"(<strike val="1"/><shadow/><condense/><extend val="true"/>)", 4 + 16 + 32 + 64, xulNone, xssNone},
        {"<u/>", 0, xulSingle, xssNone},
        {R"(<u val="double"/>)", 0, xulDouble, xssNone},
        {R"(<u val="singleAccounting"/>)", 0, xulSingleAccount, xssNone},
        {R"(<u val="doubleAccounting"/>)", 0, xulDoubleAccount, xssNone},
        {R"(<u val="none"/>)", 0, xulNone, xssNone},
        {R"(<vertAlign val="superscript"/>)", 0, xulNone, xssSuperscript},
        {R"(<vertAlign val="subscript"/>)", 0, xulNone, xssSubscript},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        StylesRead read;
        read.Load(std::string("<fonts><font>") + c.properties + "</font></fonts>");
        // Item 0 is the predefined font, which the only font element overwrites.
        const TXc12Font& font = *read.Sheet.Fonts().GetItem(0);
        EXPECT_EQ(font.GetStyle().Bits(), c.styleBits);
        EXPECT_EQ(font.GetUnderline(), c.underline);
        EXPECT_EQ(font.GetSubSuperscript(), c.subSuperscript);
    }
}

TEST(XLSReadXLSXStylesTest, FontsOverwriteThePredefinedFontAndAppendTheRest) {
    StylesRead read;
    // The first font element overwrites predefined item 0 and keeps its predefined mark. The
    // second is appended, so the count is 2 rather than 3.
    read.Load(R"(<fonts count="2">
        <font><sz val="10"/><color theme="1"/><name val="Arial"/><family val="2"/><charset val="134"/>
              <scheme val="major"/></font>
        <font><b/><sz val="12.5"/><name val="宋体"/></font></fonts>)");
    const TXc12Fonts& fonts = read.Sheet.Fonts();
    ASSERT_EQ(fonts.Count(), 2);
    const TXc12Font& first = *fonts.GetItem(0);
    EXPECT_EQ(Utf8(first.GetName()), "Arial");
    EXPECT_DOUBLE_EQ(first.GetSize(), 10);
    EXPECT_EQ(first.GetFamily(), 2);
    EXPECT_EQ(first.GetCharset(), 134);
    EXPECT_EQ(first.GetScheme(), efsMajor);
    EXPECT_EQ(first.GetColor().ColorType, exctTheme);
    EXPECT_TRUE(first.Predefined());
    const TXc12Font& second = *fonts.GetItem(1);
    EXPECT_EQ(Utf8(second.GetName()), "宋体");
    EXPECT_DOUBLE_EQ(second.GetSize(), 12.5);
    // Only bold is set, giving bit value 1.
    EXPECT_EQ(second.GetStyle().Bits(), 1U);
    // Without a color element the font is in the automatic colour, not the default font's theme colour.
    EXPECT_EQ(second.GetColor().ColorType, exctAuto);
    EXPECT_EQ(second.GetScheme(), efsNone);
}

TEST(XLSReadXLSXStylesTest, ShortListsKeepThePredefinedItemsAndWarn) {
    struct Case {
        const char* body;
        int32_t fonts;
        int32_t fills;
        int32_t borders;
        std::vector<int32_t> warnings;
        TXc12FillPattern secondFill;
    };
    const char* allThree = R"(<fonts><font/></fonts><fills><fill/><fill/></fills><borders><border/></borders>)";
    // The minimum is one font, two fills and one border. With all three lists complete there is no
    // warning, and fill 1 is the file's own empty fill, efpNone. An empty body keeps the
    // predefined items and warns once per list. The third case lacks only a second fill, so it
    // gives one warning, and the predefined gray125 fill stays at position 1.
    const Case cases[] = {
        {allThree, 1, 2, 1, {}, efpNone},
        {"", 1, 2, 1, {XLSWarningStyleCount, XLSWarningStyleCount, XLSWarningStyleCount}, efpGray125},
        {R"(<fonts><font/></fonts><fills><fill><patternFill patternType="solid"/></fill></fills>
            <borders><border/></borders>)",
         1,
         2,
         1,
         {XLSWarningStyleCount},
         efpGray125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        StylesRead read;
        read.Load(c.body);
        EXPECT_EQ(read.Sheet.Fonts().Count(), c.fonts);
        EXPECT_EQ(read.Sheet.Fills().Count(), c.fills);
        EXPECT_EQ(read.Sheet.Borders().Count(), c.borders);
        EXPECT_EQ(read.WarningNumbers(), c.warnings);
        // Fill 1 shows whether the file's fill or the predefined one is in place.
        EXPECT_EQ(read.Sheet.Fills().GetItem(1)->GetPatternType(), c.secondFill);
    }
}

TEST(XLSReadXLSXStylesTest, FillsConvert) {
    StylesRead read;
    // Five fills: an empty patternFill, gray125, a solid fill, a path gradient with two stops, and
    // a fill element with no child. The last is read as a non-gradient with no pattern.
    read.Load(R"(<fills count="5">
        <fill><patternFill/></fill>
        <fill><patternFill patternType="gray125"/></fill>
        <fill><patternFill patternType="solid"><fgColor rgb="FFFF0000"/><bgColor indexed="64"/></patternFill></fill>
        <fill><gradientFill type="path" degree="90" left="0.5" right="0.25" top="0.125" bottom="1">
            <stop position="0"><color theme="0"/></stop><stop position="1"><color rgb="FF0000FF"/></stop>
        </gradientFill></fill>
        <fill/></fills>)");
    const TXc12Fills& fills = read.Sheet.Fills();
    ASSERT_EQ(fills.Count(), 5);
    EXPECT_EQ(fills.GetItem(0)->GetPatternType(), efpNone);
    EXPECT_EQ(fills.GetItem(1)->GetPatternType(), efpGray125);
    const TXc12Fill& solid = *fills.GetItem(2);
    EXPECT_EQ(solid.GetPatternType(), efpSolid);
    // fgColor FFFF0000 is red, stored with red in the low byte as 0x0000FF.
    EXPECT_EQ(solid.GetFgColor().RGB, 0x0000FFU);
    EXPECT_EQ(solid.GetBgColor().ColorType, exctIndexed);
    EXPECT_EQ(solid.GetBgColor().Index, 64);
    const TXc12GradientFill* gradient = fills.GetItem(3)->GetGradient();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->GetGradientType(), xgtPath);
    EXPECT_DOUBLE_EQ(gradient->GetDegree(), 90);
    EXPECT_DOUBLE_EQ(gradient->GetLeft(), 0.5);
    EXPECT_DOUBLE_EQ(gradient->GetRight(), 0.25);
    EXPECT_DOUBLE_EQ(gradient->GetTop(), 0.125);
    EXPECT_DOUBLE_EQ(gradient->GetBottom(), 1);
    ASSERT_EQ(gradient->GetStops().Count(), 2);
    EXPECT_EQ(gradient->GetStops().GetItem(0).Color.ColorType, exctTheme);
    EXPECT_DOUBLE_EQ(gradient->GetStops().GetItem(1).Position, 1);
    // Stop colour FF0000FF is blue, which lands in byte 2 as 0xFF0000.
    EXPECT_EQ(gradient->GetStops().GetItem(1).Color.RGB, 0xFF0000U);
    EXPECT_FALSE(fills.GetItem(4)->IsGradient());
    EXPECT_EQ(fills.GetItem(4)->GetPatternType(), efpNone);
}

TEST(XLSReadXLSXStylesTest, BordersConvert) {
    StylesRead read;
    read.Load(R"(<borders count="2"><border/>
        <border diagonalUp="1" outline="0">
            <left style="thin"/><right style="medium"><color rgb="FFFF0000"/></right>
            <top style="dashDotDot"><color indexed="10"/></top><bottom style="slantDashDot"/>
            <diagonal style="double"/><vertical style="hair"/><horizontal style="thick"/>
        </border></borders>)");
    ASSERT_EQ(read.Sheet.Borders().Count(), 2);
    // The empty first border still gets the outline option. The second border sets outline=0 and
    // diagonalUp=1, leaving only diagonal-up.
    EXPECT_EQ(read.Sheet.Borders().GetItem(0)->GetOptions(), XC12BorderOutline);
    const TXc12Border& border = *read.Sheet.Borders().GetItem(1);
    EXPECT_EQ(border.GetOptions(), XC12BorderDiagonalUp);
    const std::pair<TXc12BorderSide, TXc12CellBorderStyle> styles[] = {
        {xbsLeft, cbsThin},       {xbsRight, cbsMedium},  {xbsTop, cbsDashDotDot},   {xbsBottom, cbsSlantedDashDot},
        {xbsDiagonal, cbsDouble}, {xbsVertical, cbsHair}, {xbsHorizontal, cbsThick},
    };
    for (const auto& [side, style] : styles) {
        // Side is traced as a number, so a failure names which side of the seven differs.
        SCOPED_TRACE(static_cast<int>(side));
        EXPECT_EQ(border.GetSide(side).GetStyle(), style);
    }
    // A line without a colour is drawn in the automatic colour, not in white.
    EXPECT_EQ(border.GetSide(xbsLeft).GetColor().ColorType, exctAuto);
    // FFFF0000 is red, which stored with red in the low byte is 0x0000FF.
    EXPECT_EQ(border.GetSide(xbsRight).GetColor().RGB, 0x0000FFU);
    // An indexed colour keeps its palette index, here 10.
    EXPECT_EQ(border.GetSide(xbsTop).GetColor().Index, 10);
}

TEST(XLSReadXLSXStylesTest, CellFormatsTakeTheirPartsByIndex) {
    StylesRead read;
    // Cell format 1 takes item 1 or 2 from each list and sets three apply flags. Cell format 2
    // uses built-in format 14 and the other three apply flags. Cell format 0 takes only defaults.
    read.Load(R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="0.000"/></numFmts>
        <fonts><font/><font><b/></font></fonts>
        <fills><fill/><fill/><fill><patternFill patternType="solid"/></fill></fills>
        <borders><border/><border><left style="thin"/></border></borders>
        <cellStyleXfs><xf/><xf fontId="1"/></cellStyleXfs>
        <cellXfs count="3">
            <xf/>
            <xf numFmtId="164" fontId="1" fillId="2" borderId="1" xfId="1" applyNumberFormat="1" applyFont="1"
                applyProtection="1" quotePrefix="1" pivotButton="1"><protection locked="0" hidden="1"/></xf>
            <xf numFmtId="14" applyFill="1" applyBorder="1" applyAlignment="1"><alignment wrapText="1"/></xf>
        </cellXfs>)");
    const TXc12XFs& xfs = read.Sheet.XFs();
    ASSERT_EQ(xfs.Count(), 3);
    EXPECT_EQ(read.Sheet.StyleXFs().Count(), 2);
    const TXc12XF& first = *xfs.GetItem(0);
    EXPECT_EQ(first.GetFont(), read.Sheet.Fonts().GetItem(0));
    EXPECT_EQ(first.GetStyleXF(), read.Sheet.StyleXFs().GetItem(0));
    // With no protection element, a cell format is locked.
    EXPECT_EQ(first.GetProtection(), XC12ProtectionLocked);
    const TXc12XF& second = *xfs.GetItem(1);
    EXPECT_EQ(Utf8(second.GetNumberFormat()->GetText()), "0.000");
    EXPECT_EQ(second.GetFont(), read.Sheet.Fonts().GetItem(1));
    EXPECT_EQ(second.GetFill(), read.Sheet.Fills().GetItem(2));
    EXPECT_EQ(second.GetBorder(), read.Sheet.Borders().GetItem(1));
    EXPECT_EQ(second.GetStyleXF(), read.Sheet.StyleXFs().GetItem(1));
    // Only the apply attributes set to 1 appear among the flags.
    EXPECT_EQ(second.GetApplyFlags(), XC12ApplyNumberFormat | XC12ApplyFont | XC12ApplyProtection);
    // locked=0 clears the default lock, and hidden=1 sets the hidden flag.
    EXPECT_EQ(second.GetProtection(), XC12ProtectionHidden);
    EXPECT_TRUE(second.GetQuotePrefix());
    EXPECT_TRUE(second.GetPivotButton());
    const TXc12XF& third = *xfs.GetItem(2);
    // Id 14 has no numFmt element, so the reference is to the built-in list entry at 14.
    EXPECT_EQ(third.GetNumberFormat(), read.Sheet.NumberFormats().GetItem(14));
    EXPECT_EQ(third.GetApplyFlags(), XC12ApplyFill | XC12ApplyBorder | XC12ApplyAlignment);
    // Only wrapText was given, so horizontal stays 0 and vertical defaults to bottom.
    EXPECT_EQ(third.GetAlignment().GetHorizAlignment(), 0);
    EXPECT_EQ(third.GetAlignment().GetVertAlignment(), XC12VertAlignmentBottom);
    EXPECT_EQ(third.GetAlignment().GetOptions(), XC12AlignmentWrapText);
    // The style format read first is based on nothing rather than on itself.
    EXPECT_EQ(read.Sheet.StyleXFs().GetItem(0)->GetStyleXF(), nullptr);
    // Every index lies within its list, so nothing is reported.
    EXPECT_TRUE(read.WarningNumbers().empty());
}

TEST(XLSReadXLSXStylesTest, IndexesOutsideTheirListsFallBackToTheDefaultWithAWarning) {
    // Each attribute points past or before its list: the lists hold one font, fills 0 and 1, one
    // border, no format 164 and only style format 0. Each attribute gives a single StyleIndex
    // warning and falls back to item 0 of its list.
    const char* attributes[] = {
        R"(fontId="1")", R"(fillId="2")", R"(borderId="-1")", R"(numFmtId="164")", R"(xfId="1")",
    };
    for (const char* attribute : attributes) {
        SCOPED_TRACE(attribute);
        StylesRead read;
        // All three lists meet the minimum, so no count warning joins the index warning.
        read.Load(std::string(R"(<fonts><font/></fonts><fills><fill/><fill/></fills><borders><border/></borders>
            <cellXfs><xf/><xf )") +
                  attribute + "/></cellXfs>");
        ASSERT_EQ(read.Sheet.XFs().Count(), 2);
        const TXc12XF& xf = *read.Sheet.XFs().GetItem(1);
        EXPECT_EQ(xf.GetFont(), read.Sheet.Fonts().GetItem(0));
        EXPECT_EQ(xf.GetFill(), read.Sheet.Fills().GetItem(0));
        EXPECT_EQ(xf.GetBorder(), read.Sheet.Borders().GetItem(0));
        EXPECT_EQ(xf.GetNumberFormat(), read.Sheet.NumberFormats().GetItem(0));
        EXPECT_EQ(xf.GetStyleXF(), read.Sheet.StyleXFs().GetItem(0));
        EXPECT_EQ(read.WarningNumbers(), std::vector<int32_t>{XLSWarningStyleIndex});
    }
}

TEST(XLSReadXLSXStylesTest, NumberFormatsGoToTheirIds) {
    StylesRead read;
    // Ids 14 and 164 are kept. Ids 65536 and -1 are out of range, and each gives a StyleIndex
    // warning. No fonts, fills or borders are given, which adds three StyleCount warnings after
    // those.
    read.Load(R"(<numFmts><numFmt numFmtId="14" formatCode="yyyy-mm-dd"/><numFmt numFmtId="164" formatCode="0.0%"/>
        <numFmt numFmtId="65536" formatCode="x"/><numFmt numFmtId="-1" formatCode="y"/></numFmts>)");
    const TXc12NumberFormats& formats = read.Sheet.NumberFormats();
    // The list reaches the highest accepted id plus one: 164 + 1 = 165.
    ASSERT_EQ(formats.Count(), 165);
    EXPECT_EQ(Utf8(formats.GetItem(14)->GetText()), "yyyy-mm-dd");
    // Replacing the text of built-in id 14 marks it as changed.
    EXPECT_TRUE(formats.GetItem(14)->BuiltInChanged());
    EXPECT_EQ(Utf8(formats.GetItem(164)->GetText()), "0.0%");
    EXPECT_EQ(read.WarningNumbers(),
              (std::vector<int32_t>{XLSWarningStyleIndex, XLSWarningStyleIndex, XLSWarningStyleCount,
                                    XLSWarningStyleCount, XLSWarningStyleCount}));
}

// Cell formats name the East Asian dates and times by id alone: those without a numFmt element get the Chinese text,
// with or without the workbook's own formats past them; one with a numFmt element keeps its text.
TEST(XLSReadXLSXStylesTest, EastAsianDateIdsWithoutATextGetTheChineseOne) {
    // Runs once with only id 57 in numFmts, and once with custom format 164 added past it. This
    // shows that a later custom id does not change which text the built-in ids get.
    for (const char* custom : {"", R"(<numFmt numFmtId="164" formatCode="0.0%"/>)"}) {
        SCOPED_TRACE(custom);
        StylesRead read;
        read.Load(R"(<numFmts><numFmt numFmtId="57" formatCode="yy/mm"/>)" + std::string(custom) + R"(</numFmts>
            <fonts><font/></fonts><fills><fill/><fill/></fills><borders><border/></borders><cellXfs><xf numFmtId="50"/><xf numFmtId="58"/><xf numFmtId="34"/><xf numFmtId="57"/><xf numFmtId="14"/>
            </cellXfs>)");
        const TXc12XFs& xfs = read.Sheet.XFs();
        ASSERT_EQ(xfs.Count(), 5);
        // Ids 50, 58 and 34 have no numFmt element and get the texts below. Id 57 keeps the file's
        // own text, and id 14 keeps its built-in text.
        const std::pair<int32_t, const char*> expected[] = {
            {50, "yyyy\"年\"m\"月\""},
            {58, "m\"月\"d\"日\""},
            {34, "上午/下午h\"时\"mm\"分\""},
            {57, "yy/mm"},
            {14, "m/d/yy"},
        };
        for (int32_t i = 0; i < xfs.Count(); ++i) {
            const TXc12NumberFormat& format = *xfs.GetItem(i)->GetNumberFormat();
            EXPECT_EQ(format.Index(), expected[i].first);
            EXPECT_EQ(Utf8(format.GetText()), expected[i].second);
        }
        // Giving id 34 its text through a cell format does not mark the built-in as changed.
        EXPECT_FALSE(read.Sheet.NumberFormats().GetItem(34)->BuiltInChanged());
        // The three minimum lists are present, so no count warning appears either.
        EXPECT_TRUE(read.WarningNumbers().empty());
    }
}

TEST(XLSReadXLSXStylesTest, AlignmentConverts) {
    StylesRead read;
    // centerContinuous becomes 6 and top becomes 0. textRotation 255 passes through unchanged.
    // Only shrinkToFit and justifyLastLine set options, and relativeIndent may be negative.
    read.Load(R"(<cellXfs><xf applyAlignment="1"><alignment horizontal="centerContinuous" vertical="top"
        textRotation="255" shrinkToFit="1" justifyLastLine="1" indent="3" relativeIndent="-2" readingOrder="2"/>
        </xf></cellXfs>)");
    const TXc12CellAlignment& alignment = read.Sheet.XFs().GetItem(0)->GetAlignment();
    EXPECT_EQ(alignment.GetHorizAlignment(), 6);
    EXPECT_EQ(alignment.GetVertAlignment(), 0);
    EXPECT_EQ(alignment.GetRotation(), 255);
    EXPECT_EQ(alignment.GetOptions(), XC12AlignmentShrinkToFit | XC12AlignmentJustifyLastLine);
    EXPECT_EQ(alignment.GetIndent(), 3);
    EXPECT_EQ(alignment.GetRelativeIndent(), -2);
    EXPECT_EQ(alignment.GetReadingOrder(), 2);
}

TEST(XLSReadXLSXStylesTest, CellStylesTakeTheirStyleFormatWithAUse) {
    StylesRead read;
    // Two style formats and three cell styles: one naming normal in lower case, one with every
    // optional attribute, and one whose xfId 5 lies past the list.
    read.Load(R"(<cellStyleXfs><xf/><xf fontId="0"/></cellStyleXfs>
        <cellStyles><cellStyle name="normal" xfId="0" builtinId="0"/>
            <cellStyle name="Mine" xfId="1" iLevel="2" hidden="1" customBuiltin="1" builtinId="7"/>
            <cellStyle name="Lost" xfId="5"/></cellStyles>)");
    const TXc12CellStyles& styles = read.Sheet.CellStyles();
    ASSERT_EQ(styles.Count(), 3);
    // "Normal" is predefined and found again whatever the case of the file's name.
    EXPECT_EQ(Utf8(styles.GetItem(0)->GetName()), "Normal");
    EXPECT_EQ(styles.GetItem(0)->GetFormat(), read.Sheet.StyleXFs().GetItem(0));
    const TXc12CellStyle& mine = *styles.GetItem(1);
    EXPECT_EQ(mine.GetFormat(), read.Sheet.StyleXFs().GetItem(1));
    EXPECT_EQ(mine.GetOutlineLevel(), 2);
    EXPECT_TRUE(mine.GetHidden());
    EXPECT_TRUE(mine.GetCustomBuiltIn());
    EXPECT_EQ(mine.GetBuiltInId(), 7);
    // The out-of-range xfId falls back to style format 0 and gives the last warning.
    EXPECT_EQ(styles.GetItem(2)->GetFormat(), read.Sheet.StyleXFs().GetItem(0));
    // Style format 0 is used by Normal and Lost, and style format 1 by Mine.
    EXPECT_EQ(read.Sheet.StyleXFs().GetItem(0)->UseCount(), 2);
    EXPECT_EQ(read.Sheet.StyleXFs().GetItem(1)->UseCount(), 1);
    // The predefined font ends with three uses.
    EXPECT_EQ(read.Sheet.Fonts().GetItem(0)->UseCount(), 3);
    EXPECT_EQ(read.WarningNumbers().back(), XLSWarningStyleIndex);
}

// Fifty thousand cell styles, each named a second time in other letter case: each name makes one style, the last
// element of a name setting it (a search of the styles for each element made such a part take many minutes).
TEST(XLSReadXLSXStylesTest, ManyCellStylesAreFoundByNameCaseAside) {
    constexpr int32_t Count = 50000;
    std::string cellStyles = R"(<cellStyleXfs><xf/></cellStyleXfs><cellStyles>)";
    // The lower-case pass sets outline level 1 and the upper-case pass sets 2, each over numbers 0
    // to 49999.
    for (const char* prefix : {"style ", "STYLE "}) {
        for (int32_t i = 0; i < Count; ++i) {
            cellStyles += R"(<cellStyle name=")" + std::string(prefix) + std::to_string(i) + R"(" xfId="0" iLevel=")" +
                          (prefix[0] == 's' ? "1" : "2") + R"("/>)";
        }
    }
    StylesRead read;
    read.Load(cellStyles + "</cellStyles>");
    const TXc12CellStyles& styles = read.Sheet.CellStyles();
    // Normal plus one style per number, because each upper-case name matches its lower-case one.
    ASSERT_EQ(styles.Count(), 1 + Count);
    // The style keeps the spelling of the first element that named it.
    EXPECT_EQ(Utf8(styles.GetItem(1)->GetName()), "style 0");
    EXPECT_EQ(Utf8(styles.GetItem(Count)->GetName()), "style " + std::to_string(Count - 1));
    // The later upper-case element set outline level 2.
    EXPECT_EQ(styles.GetItem(Count)->GetOutlineLevel(), 2);
}

TEST(XLSReadXLSXStylesTest, DifferentialFormatsAndTableStylesConvert) {
    StylesRead read;
    // The first dxf has every part and the second has none. The table style's elements point at
    // dxf 1, dxf 0 and dxf 2; dxf 2 does not exist.
    read.Load(R"(<dxfs count="2">
            <dxf><font><b/><color rgb="FF9C0006"/></font><numFmt numFmtId="170" formatCode="0.0"/>
                <fill><patternFill><bgColor rgb="FFFFC7CE"/></patternFill></fill>
                <alignment horizontal="left"/><border><left style="thin"/></border><protection hidden="1"/></dxf>
            <dxf/></dxfs>
        <tableStyles count="1" defaultTableStyle="TableStyleMedium2" defaultPivotStyle="PivotStyleLight16">
            <tableStyle name="Mine" pivot="0" count="3"><tableStyleElement type="headerRow" dxfId="1"/>
                <tableStyleElement type="firstRowStripe" size="2" dxfId="0"/>
                <tableStyleElement type="wholeTable" dxfId="2"/></tableStyle></tableStyles>)");
    const TXc12DXFs& dxfs = read.Sheet.DXFs();
    ASSERT_EQ(dxfs.Count(), 2);
    const TXc12DXF& first = *dxfs.GetItem(0);
    ASSERT_NE(first.GetFont(), nullptr);
    EXPECT_EQ(first.GetFont()->GetStyle().Bits(), 1U);
    // FF9C0006, stored with red in the low byte, gives 0x06009C.
    EXPECT_EQ(first.GetFont()->GetColor().RGB, 0x06009CU);
    EXPECT_EQ(Utf8(first.GetNumberFormat()->GetText()), "0.0");
    // bgColor FFFFC7CE likewise gives 0xCEC7FF.
    EXPECT_EQ(first.GetFill()->GetBgColor().RGB, 0xCEC7FFU);
    EXPECT_EQ(first.GetAlignment()->GetHorizAlignment(), 1);
    EXPECT_EQ(first.GetBorder()->GetSide(xbsLeft).GetStyle(), cbsThin);
    // hidden=1 adds to the lock that the protection already has.
    EXPECT_EQ(first.GetProtection(), XC12ProtectionLocked | XC12ProtectionHidden);
    const TXc12DXF& second = *dxfs.GetItem(1);
    // An empty dxf has no parts, so each is null.
    EXPECT_EQ(second.GetFont(), nullptr);
    EXPECT_EQ(second.GetFill(), nullptr);
    EXPECT_EQ(second.GetAlignment(), nullptr);

    const TXc12TableStyles& tableStyles = read.Sheet.TableStyles();
    EXPECT_EQ(Utf8(tableStyles.GetDefaultTableStyle()), "TableStyleMedium2");
    EXPECT_EQ(Utf8(tableStyles.GetDefaultPivotStyle()), "PivotStyleLight16");
    ASSERT_EQ(tableStyles.Count(), 1);
    const TXc12TableStyle& style = *tableStyles.GetItem(0);
    EXPECT_EQ(Utf8(style.GetName()), "Mine");
    EXPECT_FALSE(style.GetPivot());
    // pivot=0 with no table attribute leaves it a table style only.
    EXPECT_TRUE(style.GetTable());
    ASSERT_EQ(style.GetElements().Count(), 3);
    EXPECT_EQ(style.GetElements().GetItem(0)->GetElementType(), TST_TableStyleType::HeaderRow);
    EXPECT_EQ(style.GetElements().GetItem(0)->GetDXF(), dxfs.GetItem(1));
    EXPECT_EQ(style.GetElements().GetItem(1)->GetSize(), 2);
    EXPECT_EQ(style.GetElements().GetItem(1)->GetDXF(), dxfs.GetItem(0));
    // An element whose format is missing keeps its place and changes nothing.
    EXPECT_EQ(style.GetElements().GetItem(2)->GetDXF(), nullptr);
    // The missing dxf 2 is reported as a bad index.
    EXPECT_EQ(read.WarningNumbers().back(), XLSWarningStyleIndex);
}

TEST(XLSReadXLSXStylesTest, IndexedColoursReplaceThePalette) {
    StylesRead read;
    // Two indexed colours replace palette entries 0 and 1; entry 2 keeps its default.
    read.Load(R"(<colors><indexedColors><rgbColor rgb="00000000"/><rgbColor rgb="FF123456"/></indexedColors>
        </colors>)");
    ASSERT_EQ(read.Sheet.IndexedColors().Count(), 2);
    // FF123456 drops its alpha and reverses its bytes to 0x563412.
    EXPECT_EQ(read.Sheet.IndexedColors().GetItem(1)->GetRGB(), 0x563412U);
    // An alpha of 00 is still read as a colour, black, which is 0.
    EXPECT_EQ(read.Palette.GetColor(0), 0U);
    EXPECT_EQ(read.Palette.GetColor(1), 0x563412U);
    EXPECT_EQ(read.Palette.GetColor(2), TXc12Palette().GetColor(2));
}

TEST(XLSReadXLSXStylesTest, RunFontsFindTheirEqualFontOrAreAdded) {
    // The listed font, at position 1 after predefined item 0, with outline explicitly off.
    const char* listed = R"(<b/><sz val="11"/><color theme="1"/><name val="Calibri"/><family val="2"/>
        <scheme val="minor"/><outline val="0"/>)";
    struct Case {
        const char* rPr;
        int32_t position;
    };
    // Position 1 means the run found the listed font, and 2 means a new font was appended. Name
    // case and a false val do not matter. Italic instead of bold, or a different size, colour and
    // name, makes a new font.
    const Case cases[] = {
        // The same properties as the listed font, also the ones whose val is false.
        {R"(<b/><sz val="11"/><color theme="1"/><rFont val="calibri"/><family val="2"/><scheme val="minor"/>
            <outline val="0"/>)",
         1},
        {R"(<b val="1"/><sz val="11"/><color theme="1"/><rFont val="Calibri"/><family val="2"/><scheme val="minor"/>)",
         1},
        {R"(<i/><sz val="11"/><color theme="1"/><rFont val="Calibri"/><family val="2"/><scheme val="minor"/>)", 2},
        {R"(<sz val="9"/><color rgb="FFFF0000"/><rFont val="Tahoma"/><u/><vertAlign val="superscript"/>)", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rPr);
        StylesRead read;
        read.Load(std::string("<fonts><font/><font>") + listed + "</font></fonts>");
        TXc12Font* font = read.RunFont(c.rPr);
        // Either the two read fonts, or three with the added run font.
        ASSERT_EQ(read.Sheet.Fonts().Count(), std::max(2, c.position + 1));
        EXPECT_EQ(font, read.Sheet.Fonts().GetItem(c.position));
        // The first run is the font's first use, so fonts read from the part start at 0 uses.
        EXPECT_EQ(font->UseCount(), 1);
        // A second run with the same properties finds the same font.
        EXPECT_EQ(read.RunFont(c.rPr), font);
        EXPECT_EQ(font->UseCount(), 2);
        EXPECT_EQ(read.Sheet.Fonts().Count(), std::max(2, c.position + 1));
    }
}

// Shared strings can carry many differently formatted runs; each run's font is found among all earlier ones.
TEST(XLSReadXLSXStylesTest, ManyRunFontsAreEachAddedOnceAndFoundAgain) {
    StylesRead read;
    read.Load("<fonts><font/></fonts>");
    // Three hundred sizes, each unlike any earlier font, are added in ascending order and then
    // looked up in descending order.
    constexpr int32_t Sizes = 300;
    const auto rPr = [](int32_t size) { return "<rFont val=\"SimSun\"/><sz val=\"" + std::to_string(size) + "\"/>"; };
    std::vector<TXc12Font*> first;
    for (int32_t size = 1; size <= Sizes; ++size) {
        first.push_back(read.RunFont(rPr(size)));
    }
    for (int32_t size = Sizes; size >= 1; --size) {
        // size - 1 maps size 1 to element 0.
        EXPECT_EQ(read.RunFont(rPr(size)), first[static_cast<size_t>(size - 1)]);
    }
    // One predefined font plus 300 run fonts; the second round of lookups adds nothing.
    EXPECT_EQ(read.Sheet.Fonts().Count(), Sizes + 1);
    for (TXc12Font* font : first) {
        // Added once and found once, so each font has two uses.
        EXPECT_EQ(font->UseCount(), 2);
    }
}

TEST(XLSReadXLSXStylesTest, ARunFontAddedByTheReadIsRemovedWithItsLastUse) {
    StylesRead read;
    read.Load("<fonts><font/></fonts>");
    // The run font matches no listed font, so it is added with one use.
    TXc12Font* font = read.RunFont(R"(<rFont val="Tahoma"/><sz val="8"/>)");
    ASSERT_EQ(read.Sheet.Fonts().Count(), 2);
    EXPECT_EQ(Utf8(font->GetName()), "Tahoma");
    // Releasing its only use removes it from the list, leaving just the predefined font.
    read.Sheet.XFEditor().ReleaseFont(font);
    EXPECT_EQ(read.Sheet.Fonts().Count(), 1);
}

} // namespace
} // namespace xls
