// The DrawingML lines: width, cap, fill, dash, join and arrow heads, what a line counts, and values it does not know.

#include "tests/xls/drawing/DrawingTestSupport.h"

#include <gtest/gtest.h>

namespace xls::drawing_test {
namespace {

// The line of a shape's properties whose a:ln holds body.
TCT_LineProperties& LineOf(TSample& sample, std::string_view body, std::string_view attributes = "") {
    // attributes goes straight after "<a:ln", so it has to start with a space, as the callers' R"(
    // w=...)" texts do.
    sample.Load("<c:spPr><a:ln" + std::string(attributes) + ">" + std::string(body) + "</a:ln></c:spPr>");
    // The line is dereferenced without a check; the a:ln wrapper built above is what makes it
    // present.
    return *sample.SpPr().GetLn();
}

TEST(DrawingLines, ALineReadsItsWidthCapFillDashJoinAndEnds) {
    TSample sample;
    const TCT_LineProperties& line =
        LineOf(sample,
               R"(<a:solidFill><a:srgbClr val="FF0000"/></a:solidFill><a:prstDash val="sysDash"/><a:round/>)"
               R"(<a:tailEnd type="arrow"/>)",
               R"( w="12700" cap="flat")");
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    EXPECT_EQ(line.GetW(), 12700);
    // cap="flat" reads as 2, while cmpd is not given and stays unset.
    EXPECT_EQ(line.GetCap(), 2);
    EXPECT_EQ(line.GetCmpd(), UnsetEnum);
    ASSERT_NE(line.GetLineFill().GetSolidFill(), nullptr);
    // The hex text FF0000 is read as the integer 0xFF0000.
    EXPECT_EQ(line.GetLineFill().GetSolidFill()->GetColorChoice().GetSrgbClr()->GetVal(), 0xFF0000);
    // sysDash reads as 7.
    EXPECT_EQ(line.GetLineDash().GetPrstDash()->GetVal(), 7);
    // a:round sets only the round member of the join choice, so miter stays null.
    EXPECT_NE(line.GetLineJoin().GetRound(), nullptr);
    EXPECT_EQ(line.GetLineJoin().GetMiter(), nullptr);
    EXPECT_EQ(line.GetHeadEnd(), nullptr);
    const TCT_LineEndProperties& tail = *line.GetTailEnd();
    // type="arrow" reads as 5; w and len are not given and stay UnsetEnum, not a default size.
    EXPECT_EQ((std::vector<int32_t>{tail.GetType(), tail.GetW(), tail.GetLen()}),
              (std::vector<int32_t>{5, UnsetEnum, UnsetEnum}));
}

TEST(DrawingLines, ACustomDashKeepsItsStopsInDocumentOrder) {
    TSample sample;
    TCT_LineProperties& line =
        LineOf(sample, R"(<a:custDash><a:ds d="400000" sp="100000"/><a:ds d="100000" sp="300000"/>)"
                       R"(<a:ds d="1" sp="2"/></a:custDash>)");
    const TCT_DashStopXpgList& stops = line.GetLineDash().GetCustDash()->GetDs();
    ASSERT_EQ(stops.Count(), 3);
    std::vector<int32_t> values;
    for (int32_t i = 0; i < stops.Count(); ++i) {
        values.push_back(stops.GetItem(i).GetD());
        values.push_back(stops.GetItem(i).GetSp());
    }
    // Stops keep document order, each giving its d and then its sp.
    EXPECT_EQ(values, (std::vector<int32_t>{400000, 100000, 100000, 300000, 1, 2}));
    EXPECT_EQ(line.CheckAssigned(), 3);

    TSample empty;
    TCT_DashStopList& dash = *LineOf(empty, "<a:custDash/>").GetLineDash().GetCustDash();
    // An empty a:custDash still creates the stop list, with no stops and a count of 0.
    EXPECT_EQ(dash.GetDs().Count(), 0);
    EXPECT_EQ(dash.CheckAssigned(), 0);
}

TEST(DrawingLines, ASecondEndOfTheSameSideReplacesTheValuesGivenAgain) {
    TSample sample;
    const TCT_LineEndProperties& head =
        *LineOf(sample, R"(<a:headEnd type="oval" w="sm"/><a:headEnd type="diamond" len="lg"/>)").GetHeadEnd();
    // The second headEnd replaces type (oval 3 becomes diamond 3) and adds len lg 2, while w sm 0
    // from the first is kept.
    EXPECT_EQ((std::vector<int32_t>{head.GetType(), head.GetW(), head.GetLen()}), (std::vector<int32_t>{3, 0, 2}));
}

TEST(DrawingLines, CountsWhatALineHolds) {
    // Empty joins such as a:bevel or an a:miter without lim count 0, while one with lim counts 1;
    // both fills count, giving 2; and each of the three a:ln attributes counts, even w="0".
    ExpectCounts(
        {
            {"<a:ln/>", 0},
            {"<a:ln><a:bevel/></a:ln>", 0},
            {"<a:ln><a:round/><a:bevel/></a:ln>", 0},
            {"<a:ln><a:noFill/></a:ln>", 1},
            {R"(<a:ln><a:noFill/><a:solidFill><a:schemeClr val="tx1"/></a:solidFill></a:ln>)", 2},
            {R"(<a:ln><a:miter lim="800000"/></a:ln>)", 1},
            {"<a:ln><a:miter/></a:ln>", 0},
            {R"(<a:ln w="0" cmpd="dbl" algn="in"/>)", 3},
            {R"(<a:ln><a:prstDash val="dot"/><a:custDash><a:ds d="1" sp="1"/></a:custDash></a:ln>)", 2},
            {R"(<a:ln><a:headEnd/><a:tailEnd type="none" len="med"/></a:ln>)", 2},
            {R"(<a:ln><a:extLst><a:ext uri="{X}"/></a:extLst></a:ln>)", 1},
        },
        [](TSample& sample, std::string_view text) -> TCT_LineProperties& {
            // The text here already includes a:ln, so the lambda wraps it only in c:spPr.
            sample.Load("<c:spPr>" + std::string(text) + "</c:spPr>");
            return *sample.SpPr().GetLn();
        });
}

TEST(DrawingLines, AnEmptyJoinOccurredThoughItCountsNothing) {
    TSample sample;
    TCT_LineProperties& line = LineOf(sample, "<a:bevel/>");
    TCT_LineJoinBevel* bevel = line.GetLineJoin().GetBevel();
    ASSERT_NE(bevel, nullptr);
    // Right after the read, the bevel is marked assigned.
    EXPECT_TRUE(bevel->Assigned());
    EXPECT_EQ(line.CheckAssigned(), 0);
    // CheckAssigned clears that mark because the bevel holds nothing to count, so calling it
    // changes state.
    EXPECT_FALSE(bevel->Assigned());
}

TEST(DrawingLines, AnotherAttributeBeforeTheDashsValueIsReportedAndTheValueRead) {
    TSample sample;
    // An unknown namespaced attribute before val is reported, and val is still read.
    const TCT_LineProperties& line = LineOf(sample, R"(<a:prstDash xmlns:x="urn:x" x:style="1" val="lgDashDotDot"/>)");
    // lgDashDotDot reads as 6.
    EXPECT_EQ(line.GetLineDash().GetPrstDash()->GetVal(), 6);
    EXPECT_EQ(sample.Log, std::vector<std::string>{"Row 1: Unknown Attribute \"x:style\""});
}

TEST(DrawingLines, ValuesALineDoesNotKnowAreReportedAndLeaveWhatWasThere) {
    TSample sample;
    const TCT_LineProperties& line = LineOf(
        sample, R"(<a:foo w="5"><a:round/></a:foo><a:prstDash val="longDash"/><a:tailEnd type="arrow" w="huge"/>)",
        R"( w="9525" cap="butt")");
    // The unknown cap attribute is reported first, then the elements in document order.
    EXPECT_EQ(sample.Log,
              (std::vector<std::string>{"Can not find enum \"stlcbutt\"", "Row 1: Unknown Element \"a:foo\"",
                                        "Can not find enum \"stpldvlongDash\"", "Can not find enum \"stlewhuge\""}));
    EXPECT_EQ(line.GetW(), 9525);
    // cap="butt" is not in the enumeration, so cap stays unset.
    EXPECT_EQ(line.GetCap(), UnsetEnum);
    // The a:round inside the unknown a:foo is not applied to the line's join.
    EXPECT_EQ(line.GetLineJoin().GetRound(), nullptr);
    EXPECT_EQ(line.GetLineDash().GetPrstDash()->GetVal(), UnsetEnum);
    // The unknown w="huge" leaves the type read from the same element, arrow 5, in place.
    EXPECT_EQ(line.GetTailEnd()->GetType(), 5);
    EXPECT_EQ(line.GetTailEnd()->GetW(), UnsetEnum);
}

TEST(DrawingLines, AnUnknownElementWithoutAHandlerEndsTheRead) {
    TSample sample(false);
    // Built with false, the sample raises on the unknown element instead of logging it, and the
    // message carries the row.
    EXPECT_EQ(test_support::MessageOf([&] { LineOf(sample, "<a:dash/>"); }), "Row 1: Unknown Element \"a:dash\"");
}

TEST(DrawingLines, ClearReturnsAnEndToItsStartValues) {
    TSample sample;
    TCT_LineEndProperties& tail = *LineOf(sample, R"(<a:tailEnd type="stealth" w="lg" len="sm"/>)").GetTailEnd();
    // Clear puts type, w and len back to UnsetEnum and clears the flags and the assigned mark.
    tail.Clear();
    EXPECT_EQ((std::vector<int32_t>{tail.GetType(), tail.GetW(), tail.GetLen()}),
              (std::vector<int32_t>{UnsetEnum, UnsetEnum, UnsetEnum}));
    EXPECT_EQ(tail.Flags(), 0);
    EXPECT_FALSE(tail.Assigned());
    EXPECT_EQ(tail.CheckAssigned(), 0);
}

} // namespace
} // namespace xls::drawing_test
