// DrawingML text: bodies and their layout, list styles, paragraphs with their runs, breaks and fields in document
// order, and the properties of runs and paragraphs with fonts, bullets, spacing and tab stops.

#include "tests/xls/drawing/DrawingTestSupport.h"

#include <gtest/gtest.h>

namespace xls::drawing_test {
namespace {

// The text of a c:txPr holding body.
TCT_TextBody& TextOf(TSample& sample, std::string_view body) {
    // The body is wrapped in c:txPr, and the sample's text body is returned.
    sample.Load("<c:txPr>" + std::string(body) + "</c:txPr>");
    return sample.TxPr();
}

// The first paragraph of a text whose one paragraph holds body.
TCT_TextParagraph& ParagraphOf(TSample& sample, std::string_view body) {
    return TextOf(sample, "<a:p>" + std::string(body) + "</a:p>").GetParagraphs().GetItem(0);
}

// The properties of the first run of a paragraph holding the run properties rPr.
TCT_TextCharacterProperties& RunPropertiesOf(TSample& sample, std::string_view rPr) {
    // The run always gets the text x, so the run and its properties exist even when rPr is bare.
    return *ParagraphOf(sample, "<a:r>" + std::string(rPr) + "<a:t>x</a:t></a:r>")
                .GetRuns()
                .GetItem(0)
                .GetR()
                ->GetRPr();
}

// The properties of a paragraph whose a:pPr holds body, with attributes.
TCT_TextParagraphProperties& ParagraphPropertiesOf(TSample& sample, std::string_view attributes,
                                                   std::string_view body = "") {
    return *ParagraphOf(sample, "<a:pPr" + std::string(attributes) + ">" + std::string(body) + "</a:pPr>").GetPPr();
}

// The body properties of a text whose a:bodyPr has attributes and holds body.
TCT_TextBodyProperties& BodyPropertiesOf(TSample& sample, std::string_view attributes, std::string_view body = "") {
    return *TextOf(sample, "<a:bodyPr" + std::string(attributes) + ">" + std::string(body) + "</a:bodyPr>").GetBodyPr();
}

// Runs, breaks and fields share one list in document order, each item holding just its kind. A
// break keeps its own run properties, and a run without rPr has none.
TEST(DrawingText, AParagraphKeepsItsRunsBreaksAndFieldsInDocumentOrder) {
    TSample sample;
    const TCT_TextParagraph& paragraph =
        ParagraphOf(sample, R"(<a:r><a:rPr lang="zh-CN"/><a:t>合计</a:t></a:r><a:br><a:rPr sz="900"/></a:br>)"
                            R"(<a:r><a:t>x</a:t></a:r><a:fld id="{1}" type="slidenum"><a:t>3</a:t></a:fld>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    const TEG_TextRunXpgList& runs = paragraph.GetRuns();
    ASSERT_EQ(runs.Count(), 4);
    const TCT_RegularTextRun* first = runs.GetItem(0).GetR();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), u"合计");
    EXPECT_EQ(first->GetRPr()->GetLang(), u"zh-CN");
    EXPECT_EQ(runs.GetItem(0).GetBr(), nullptr);
    ASSERT_NE(runs.GetItem(1).GetBr(), nullptr);
    EXPECT_EQ(runs.GetItem(1).GetBr()->GetRPr()->GetSz(), 900);
    EXPECT_EQ(runs.GetItem(1).GetR(), nullptr);
    EXPECT_EQ(runs.GetItem(2).GetR()->GetText(), u"x");
    EXPECT_EQ(runs.GetItem(2).GetR()->GetRPr(), nullptr);
    const TCT_TextField& field = *runs.GetItem(3).GetFld();
    EXPECT_EQ(field.GetId(), u"{1}");
    EXPECT_EQ(field.GetType(), u"slidenum");
    EXPECT_EQ(field.GetText(), u"3");
}

// The unknown a:tab is skipped with the run inside it, and no empty list item is left in its
// place, so the list holds exactly the two known runs.
TEST(DrawingText, AnElementBetweenRunsIsReportedAndLeavesNoEmptyItem) {
    TSample sample;
    const TCT_TextParagraph& paragraph = ParagraphOf(
        sample, R"(<a:r><a:t>a</a:t></a:r><a:tab><a:r><a:t>lost</a:t></a:r></a:tab><a:r><a:t>b</a:t></a:r>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{"Row 1: Unknown Element \"a:tab\""});
    const TEG_TextRunXpgList& runs = paragraph.GetRuns();
    ASSERT_EQ(runs.Count(), 2);
    EXPECT_EQ(runs.GetItem(0).GetR()->GetText(), u"a");
    EXPECT_EQ(runs.GetItem(1).GetR()->GetText(), u"b");
}

// Entities and character references are decoded. The text counts one only when it is not empty, so
// case two's one comes from lang and case three's two from lang and b. Of two a:t the later wins,
// and a comment inside a:t ends the kept text.
TEST(DrawingText, ARunsTextIsDecodedAndCountsWhenNotEmpty) {
    struct Case {
        const char* run;
        const char16_t* text;
        int32_t count;
    };
    const Case cases[] = {
        {R"(<a:r><a:t>a &amp; b</a:t></a:r>)", u"a & b", 1},
        {R"(<a:r><a:rPr lang="en-US"/><a:t></a:t></a:r>)", u"", 1},
        {R"(<a:r><a:rPr lang="en-US" b="1"/><a:t/></a:r>)", u"", 2},
        {R"(<a:r><a:t>&#x5408;&lt;</a:t></a:r>)", u"合<", 1},
        {R"(<a:r><a:t>one</a:t><a:t>two</a:t></a:r>)", u"two", 1},
        {R"(<a:r><a:t>kept<!-- note -->after</a:t></a:r>)", u"kept", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        TSample sample;
        TCT_RegularTextRun& run = *ParagraphOf(sample, c.run).GetRuns().GetItem(0).GetR();
        EXPECT_EQ(run.GetText(), c.text);
        // The run's count must match the case's expected number.
        EXPECT_EQ(run.CheckAssigned(), c.count);
        EXPECT_EQ(sample.Log, std::vector<std::string>{});
    }
}

TEST(DrawingText, AFieldCountsItsIdAlwaysAndItsTextWhenGiven) {
    TSample sample;
    TCT_TextParagraph& paragraph =
        ParagraphOf(sample, R"(<a:fld id="{A}"/><a:fld id="{B}" type="datetime1">)"
                            R"(<a:rPr lang="en-US"/><a:pPr algn="r"/><a:t>1/2</a:t></a:fld>)");
    ASSERT_EQ(paragraph.GetRuns().Count(), 2);
    // A bare field counts one for its id.
    EXPECT_EQ(paragraph.GetRuns().GetItem(0).GetFld()->CheckAssigned(), 1);
    TCT_TextField& dated = *paragraph.GetRuns().GetItem(1).GetFld();
    // The test expects algn r as 2.
    EXPECT_EQ(dated.GetPPr()->GetAlgn(), 2);
    EXPECT_EQ(dated.CheckAssigned(), 4);
    // The paragraph's count is the sum of its fields', 1 + 4.
    EXPECT_EQ(paragraph.CheckAssigned(), 5);
}

// lang, sz and b count three. The absent dirty and smtClean read true, smtId reads 0, i stays
// xtsUnset and kern stays UnsetInt.
TEST(DrawingText, RunPropertiesKeepWhatIsGivenAndCountIt) {
    TSample sample;
    TCT_TextCharacterProperties& properties = RunPropertiesOf(sample, R"(<a:rPr lang="en-US" sz="1100" b="1"/>)");
    EXPECT_EQ(properties.GetLang(), u"en-US");
    EXPECT_EQ(properties.GetSz(), 1100);
    EXPECT_EQ(properties.GetB(), xtsTrue);
    EXPECT_EQ(properties.GetI(), xtsUnset);
    EXPECT_TRUE(properties.GetDirty());
    EXPECT_TRUE(properties.GetSmtClean());
    EXPECT_EQ(properties.GetSmtId(), 0);
    EXPECT_EQ(properties.GetKern(), UnsetInt);
    EXPECT_EQ(properties.CheckAssigned(), 3);

    // Values equal to their defaults count nothing, so dirty="1", smtClean="true", err="0" and
    // smtId="0" give zero and their opposites four. kumimoji, normalizeH, noProof and i count
    // whatever value is given, false included.
    ExpectCounts(
        {
            {"<a:rPr/>", 0},
            {R"(<a:rPr dirty="0" smtClean="0" err="1" smtId="3"/>)", 4},
            {R"(<a:rPr dirty="1" smtClean="true" err="0" smtId="0"/>)", 0},
            {R"(<a:rPr kumimoji="0" normalizeH="1" noProof="false" i="0"/>)", 4},
            {R"(<a:rPr altLang="zh-CN" bmk="b1" kern="1200" spc="-50" baseline="30000"/>)", 5},
            {R"(<a:rPr u="sng" strike="sngStrike" cap="all"/>)", 3},
        },
        RunPropertiesOf);
}

TEST(DrawingText, RunPropertiesReadUnderlineStrikeAndCaps) {
    TSample sample;
    const TCT_TextCharacterProperties& properties =
        RunPropertiesOf(sample, R"(<a:rPr u="sng" strike="sngStrike" cap="small"/>)");
    // The test expects u sng as 2, strike sngStrike as 1 and cap small as 1.
    EXPECT_EQ(properties.GetU(), 2);
    EXPECT_EQ(properties.GetStrike(), 1);
    EXPECT_EQ(properties.GetCap(), 1);
}

// For a word that is not a boolean, b reads xtsFalse rather than staying unset, and dirty keeps
// its true default. err="TRUE" in capitals reads true.
TEST(DrawingText, ABooleanThatIsNoBooleanGivesItsDefault) {
    TSample sample;
    const TCT_TextCharacterProperties& properties =
        RunPropertiesOf(sample, R"(<a:rPr b="yes" dirty="maybe" err="TRUE"/>)");
    EXPECT_EQ(properties.GetB(), xtsFalse);
    EXPECT_TRUE(properties.GetDirty());
    EXPECT_TRUE(properties.GetErr());
}

TEST(DrawingText, RunPropertiesReadFillsFontsUnderlinesAndHyperlinks) {
    TSample sample;
    TCT_TextCharacterProperties& properties = RunPropertiesOf(
        sample, R"(<a:rPr><a:ln w="3175"/><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:effectLst>)"
                R"(<a:glow rad="1"/></a:effectLst><a:highlight><a:srgbClr val="FFFF00"/></a:highlight>)"
                R"(<a:uLn w="1"/><a:uFill><a:solidFill><a:prstClr val="red"/></a:solidFill></a:uFill>)"
                R"(<a:latin typeface="Calibri"/><a:ea typeface="+mn-ea"/><a:cs typeface="Arial"/>)"
                R"(<a:sym typeface="Wingdings" pitchFamily="2" charset="2"/><a:hlinkClick r:id="rId3"/>)"
                R"(<a:hlinkMouseOver r:id="" action="ppaction://noaction"/></a:rPr>)");
    // Every child of rPr here is known, so nothing is logged.
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    EXPECT_EQ(properties.GetLn()->GetW(), 3175);
    EXPECT_EQ(properties.GetFill().GetSolidFill()->GetColorChoice().GetSchemeClr()->GetVal(), 1);
    EXPECT_EQ(properties.GetEffect().GetEffectLst()->GetGlow()->GetRad(), 1);
    EXPECT_EQ(properties.GetHighlight()->GetColorChoice().GetSrgbClr()->GetVal(), 0xFFFF00);
    EXPECT_EQ(properties.GetUnderlineLine().GetULn()->GetW(), 1);
    // uLn was given, so the other kind in the underline-line group, uLnTx, stays null.
    EXPECT_EQ(properties.GetUnderlineLine().GetULnTx(), nullptr);
    EXPECT_NE(properties.GetUnderlineFill().GetUFill()->GetFill().GetSolidFill(), nullptr);
    EXPECT_EQ(properties.GetLatin()->GetTypeface(), u"Calibri");
    EXPECT_EQ(properties.GetEa()->GetTypeface(), u"+mn-ea");
    EXPECT_EQ(properties.GetSym()->GetCharset(), 2);
    EXPECT_EQ(properties.GetHlinkClick()->GetId(), u"rId3");
    EXPECT_EQ(properties.GetHlinkMouseOver()->GetAction(), u"ppaction://noaction");
    // The line, fill, effect, highlight, underline line and fill; the typefaces of four fonts and the symbol's pitch
    // and character set; the id of one hyperlink and the action of the other.
    EXPECT_EQ(properties.CheckAssigned(), 6 + 4 + 2 + 2);
}

// The unknown a:rtl is logged and skipped, and lang before it and latin after it are both kept.
TEST(DrawingText, AnUnknownChildOfRunPropertiesIsReportedAndTheRestKept) {
    TSample sample;
    const TCT_TextCharacterProperties& properties =
        RunPropertiesOf(sample, R"(<a:rPr lang="en-US"><a:rtl val="1"/><a:latin typeface="Arial"/></a:rPr>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{"Row 1: Unknown Element \"a:rtl\""});
    EXPECT_EQ(properties.GetLatin()->GetTypeface(), u"Arial");
    EXPECT_EQ(properties.GetLang(), u"en-US");

    // In strict mode the same child ends the read.
    TSample strict(false);
    EXPECT_EQ(test_support::MessageOf([&] { RunPropertiesOf(strict, R"(<a:rPr><a:rtl/></a:rPr>)"); }),
              "Row 1: Unknown Element \"a:rtl\"");
}

// panose is read as hexadecimal only when it fits in 32 bits. Twenty digits and zz both give 0,
// yet a given panose still counts, and an absent one stays UnsetColor.
TEST(DrawingText, AFontsPanoseIsHexadecimalOfAtMost32Bits) {
    struct Case {
        const char* attributes;
        int32_t panose;
        int32_t count;
    };
    const Case cases[] = {
        {R"(typeface="Calibri" panose="020F0502020204030204")", 0, 2},
        {R"(typeface="Calibri")", UnsetColor, 1},
        {R"(panose="02040503")", 0x02040503, 1},
        {R"(panose="zz")", 0, 1},
        {R"(pitchFamily="34" charset="0")", UnsetColor, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        TSample sample;
        TCT_TextFont& font =
            *RunPropertiesOf(sample, std::string("<a:rPr><a:latin ") + c.attributes + "/></a:rPr>").GetLatin();
        EXPECT_EQ(font.GetPanose(), c.panose);
        EXPECT_EQ(font.CheckAssigned(), c.count);
    }
    TSample sample;
    const TCT_TextFont& font = *RunPropertiesOf(sample, R"(<a:rPr><a:latin typeface="Calibri"/></a:rPr>)").GetLatin();
    // charset reads 1 when absent, which is why charset="0" above counts alongside pitchFamily.
    EXPECT_EQ(font.GetCharset(), 1);
    EXPECT_EQ(font.GetPitchFamily(), 0);
}

// Six attributes count, rtl="0" among them, while the absent eaLnBrk stays xtsUnset. The test
// expects algn ctr as 1, fontAlgn base as 3 and arabicPeriod as 8.
TEST(DrawingText, ParagraphPropertiesReadAlignmentLevelAndBullets) {
    TSample sample;
    TCT_TextParagraphProperties& properties = ParagraphPropertiesOf(
        sample, R"( algn="ctr" lvl="1" marL="342900" indent="-342900" fontAlgn="base" rtl="0")",
        R"(<a:buClr><a:srgbClr val="00FF00"/></a:buClr><a:buSzPct val="75000"/><a:buFont typeface="Arial"/>)"
        R"(<a:buAutoNum type="arabicPeriod"/>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    EXPECT_EQ(properties.GetAlgn(), 1);
    EXPECT_EQ(properties.GetLvl(), 1);
    EXPECT_EQ(properties.GetIndent(), -342900);
    EXPECT_EQ(properties.GetFontAlgn(), 3);
    EXPECT_EQ(properties.GetRtl(), xtsFalse);
    EXPECT_EQ(properties.GetEaLnBrk(), xtsUnset);
    const TCT_TextAutonumberBullet& number = *properties.GetBullet().GetBuAutoNum();
    EXPECT_EQ(number.GetType(), 8);
    // buAutoNum without startAt reads 1.
    EXPECT_EQ(number.GetStartAt(), 1);
    EXPECT_EQ(properties.GetBulletSize().GetBuSzPct()->GetVal(), 75000);
    EXPECT_EQ(properties.GetBulletTypeface().GetBuFont()->GetTypeface(), u"Arial");
    EXPECT_EQ(properties.GetBulletColor().GetBuClr()->GetColorChoice().GetSrgbClr()->GetVal(), 0x00FF00);
    // Six attributes, then the colour, size, font and number of the bullet.
    EXPECT_EQ(properties.CheckAssigned(), 6 + 4);
}

// Each bullet group keeps every kind given side by side; no later kind replaces an earlier one.
TEST(DrawingText, BulletsOfEveryKindStandSideBySide) {
    TSample sample;
    TCT_TextParagraphProperties& properties = ParagraphPropertiesOf(
        sample, "",
        R"(<a:buClrTx/><a:buSzTx/><a:buSzPts val="1200"/><a:buFontTx/><a:buNone/><a:buChar char="•"/>)"
        R"(<a:buBlip><a:blip r:embed="rId1"/></a:buBlip>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    EXPECT_NE(properties.GetBulletColor().GetBuClrTx(), nullptr);
    EXPECT_NE(properties.GetBulletSize().GetBuSzTx(), nullptr);
    EXPECT_NE(properties.GetBulletTypeface().GetBuFontTx(), nullptr);
    EXPECT_NE(properties.GetBullet().GetBuNone(), nullptr);
    EXPECT_EQ(properties.GetBullet().GetBuChar()->GetChar(), u"•");
    EXPECT_EQ(properties.GetBullet().GetBuBlip()->GetBlip()->GetEmbed(), u"rId1");
    // The indicators count nothing: the size in points and the character do.
    EXPECT_EQ(properties.CheckAssigned(), 2);
}

// One spacing may hold both a percentage and points. Tab stops keep document order.
TEST(DrawingText, TabStopsAndSpacingsAreKept) {
    TSample sample;
    TCT_TextParagraphProperties& properties = ParagraphPropertiesOf(
        sample, R"( defTabSz="914400")",
        R"(<a:lnSpc><a:spcPct val="90000"/></a:lnSpc><a:spcBef><a:spcPct val="20000"/><a:spcPts val="600"/>)"
        R"(</a:spcBef><a:tabLst><a:tab pos="457200" algn="l"/><a:tab pos="914400" algn="dec"/><a:tab/></a:tabLst>)"
        R"(<a:defRPr sz="1800"/>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    EXPECT_EQ(properties.GetLnSpc()->GetSpcPct()->GetVal(), 90000);
    EXPECT_EQ(properties.GetSpcBef()->GetSpcPct()->GetVal(), 20000);
    EXPECT_EQ(properties.GetSpcBef()->GetSpcPts()->GetVal(), 600);
    // No spcAft was given, so it stays null.
    EXPECT_EQ(properties.GetSpcAft(), nullptr);
    const TCT_TextTabStopXpgList& tabs = properties.GetTabLst()->GetTab();
    ASSERT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.GetItem(0).GetPos(), 457200);
    EXPECT_EQ(tabs.GetItem(1).GetAlgn(), 3);
    // A bare a:tab still makes an item, with pos left at UnsetInt.
    EXPECT_EQ(tabs.GetItem(2).GetPos(), UnsetInt);
    EXPECT_EQ(properties.GetDefRPr()->GetSz(), 1800);
    // The tab size; three spacings; four tab values; the run size.
    EXPECT_EQ(properties.CheckAssigned(), 1 + 3 + 4 + 1);
}

// Clear on one tab stop resets it to its start values, so it reads as not assigned and counts
// zero.
TEST(DrawingText, ClearReturnsATabStopToItsStartValues) {
    TSample sample;
    TCT_TextTabStop& tab = ParagraphPropertiesOf(sample, "", R"(<a:tabLst><a:tab pos="1" algn="r"/></a:tabLst>)")
                               .GetTabLst()
                               ->GetTab()
                               .GetItem(0);
    tab.Clear();
    EXPECT_EQ(tab.GetPos(), UnsetInt);
    EXPECT_EQ(tab.GetAlgn(), UnsetEnum);
    EXPECT_FALSE(tab.Assigned());
    EXPECT_EQ(tab.CheckAssigned(), 0);
}

// Layout attributes are read by name into ordinals. An attribute left out stays UnsetEnum, as in
// case three.
TEST(DrawingText, BodyPropertiesReadTheirLayout) {
    struct Case {
        const char* attributes;
        std::vector<int32_t> anchorWrapVertOverflow;
    };
    const Case cases[] = {
        {R"( anchor="dist" wrap="none" vert="vert270" vertOverflow="clip")", {4, 0, 2, 2}},
        {R"( anchor="ctr" wrap="square" vert="horz" vertOverflow="ellipsis")", {1, 1, 0, 1}},
        {R"( anchor="t")", {0, UnsetEnum, UnsetEnum, UnsetEnum}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        TSample sample;
        const TCT_TextBodyProperties& body = BodyPropertiesOf(sample, c.attributes);
        EXPECT_EQ((std::vector<int32_t>{body.GetAnchor(), body.GetWrap(), body.GetVert(), body.GetVertOverflow()}),
                  c.anchorWrapVertOverflow);
    }
}

// Only values that differ from their starts count: upright="0" gives nothing, while anchorCtr="0"
// counts. Rotation, insets and columns count whenever given, even at 0. A bare normAutofit counts
// nothing, and fontScale 100000 in the third autofit case counts nothing while lnSpcReduction
// counts.
TEST(DrawingText, BodyPropertiesCountWhatDiffersFromTheirStart) {
    ExpectCounts(
        {
            {"<a:bodyPr/>", 0},
            {R"(<a:bodyPr upright="0"/>)", 0},
            {R"(<a:bodyPr upright="1" anchorCtr="0"/>)", 2},
            {R"(<a:bodyPr rot="0" lIns="91440" tIns="45720" rIns="91440" bIns="45720" numCol="1" spcCol="0"/>)", 7},
            {R"(<a:bodyPr spcFirstLastPara="1" rtlCol="0" fromWordArt="0" forceAA="0" compatLnSpc="1"/>)", 5},
            {"<a:bodyPr><a:normAutofit/></a:bodyPr>", 0},
            {R"(<a:bodyPr><a:normAutofit fontScale="92500" lnSpcReduction="10000"/></a:bodyPr>)", 2},
            {R"(<a:bodyPr><a:normAutofit fontScale="100000" lnSpcReduction="20000"/></a:bodyPr>)", 1},
            {"<a:bodyPr><a:noAutofit/><a:spAutoFit/></a:bodyPr>", 0},
            {R"(<a:bodyPr><a:flatTx z="1"/><a:sp3d extrusionH="5"/></a:bodyPr>)", 2},
        },
        [](TSample& sample, std::string_view text) -> TCT_TextBodyProperties& {
            return *TextOf(sample, text).GetBodyPr();
        });
}

// The autofit kinds stand side by side, as do sp3d and flatTx. A bare normAutofit reads fontScale
// 100000, rig flat reads 23, and a bare flatTx has z 0.
TEST(DrawingText, AutofitsAndTheTextsThreeDStandSideBySide) {
    TSample sample;
    TCT_TextBodyProperties& body =
        BodyPropertiesOf(sample, "",
                         R"(<a:noAutofit/><a:normAutofit/><a:scene3d><a:camera prst="orthographicFront"/>)"
                         R"(<a:lightRig rig="flat" dir="t"/></a:scene3d><a:sp3d/><a:flatTx/>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    EXPECT_NE(body.GetAutofit().GetNoAutofit(), nullptr);
    EXPECT_EQ(body.GetAutofit().GetNormAutofit()->GetFontScale(), 100000);
    EXPECT_EQ(body.GetScene3d()->GetLightRig()->GetRig(), 23);
    EXPECT_NE(body.GetText3D().GetSp3d(), nullptr);
    EXPECT_EQ(body.GetText3D().GetFlatTx()->GetZ(), 0);
}

// The two bodyPr fill one object. rot from the first stays, and wrap takes the later square, which
// reads 1.
TEST(DrawingText, TwoBodyPropertiesFillOneObject) {
    TSample sample;
    const TCT_TextBody& text = TextOf(sample, R"(<a:bodyPr rot="-5400000" wrap="none"/><a:bodyPr wrap="square"/>)");
    EXPECT_EQ(text.GetBodyPr()->GetRot(), -5400000);
    EXPECT_EQ(text.GetBodyPr()->GetWrap(), 1);
}

// Only the levels given get objects; every other level stays null.
TEST(DrawingText, AListStyleFillsTheLevelsGiven) {
    TSample sample;
    const TCT_TextListStyle& style =
        *TextOf(sample, R"(<a:lstStyle><a:defPPr algn="l"/><a:lvl9pPr marL="3657600"/></a:lstStyle>)").GetLstStyle();
    EXPECT_EQ(sample.Log, std::vector<std::string>{});
    EXPECT_EQ(style.GetDefPPr()->GetAlgn(), 0);
    EXPECT_EQ(style.GetLvl9pPr()->GetMarL(), 3657600);
    for (const TCT_TextParagraphProperties* level :
         {style.GetLvl1pPr(), style.GetLvl2pPr(), style.GetLvl3pPr(), style.GetLvl4pPr(), style.GetLvl5pPr(),
          style.GetLvl6pPr(), style.GetLvl7pPr(), style.GetLvl8pPr()}) {
        EXPECT_EQ(level, nullptr);
    }
}

// Paragraphs keep document order, and a paragraph holding only endParaRPr has no runs.
TEST(DrawingText, ATextKeepsItsParagraphsInDocumentOrder) {
    TSample sample;
    TCT_TextBody& text =
        TextOf(sample, R"(<a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>1</a:t></a:r></a:p><a:p><a:endParaRPr lang="en-US"/>)"
                       R"(</a:p><a:p><a:pPr lvl="2"/><a:r><a:t>3</a:t></a:r></a:p>)");
    const TCT_TextParagraphXpgList& paragraphs = text.GetParagraphs();
    ASSERT_EQ(paragraphs.Count(), 3);
    EXPECT_EQ(paragraphs.GetItem(0).GetRuns().GetItem(0).GetR()->GetText(), u"1");
    EXPECT_EQ(paragraphs.GetItem(1).GetRuns().Count(), 0);
    EXPECT_EQ(paragraphs.GetItem(1).GetEndParaRPr()->GetLang(), u"en-US");
    EXPECT_EQ(paragraphs.GetItem(2).GetPPr()->GetLvl(), 2);
    // Per paragraph in order: the first run's text; the end properties' lang; then the level and
    // the third run's text.
    EXPECT_EQ(text.CheckAssigned(), 1 + 1 + 2);
}

} // namespace
} // namespace xls::drawing_test
