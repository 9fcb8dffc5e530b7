// The drawing part read into its document: anchors of the three kinds with their markers and client data, the
// object choices with nested group shapes, connectors and pictures, graphic frames whose data is not a chart, the
// root's namespace declarations, reports of unknown content, and the operations that build a picture.

#include "tests/xls/drawing/DrawingPartText.h"
#include "tests/xls/drawing/DrawingTestSupport.h"
#include "xls/drawing/xpgParseDrawing.h"

#include <gtest/gtest.h>

namespace xls::drawing_test {
namespace {

using namespace xpgParseDrawing;

// These bindings go on the root so the xdr: and a: prefixes in each body resolve; bodies that use
// c: or r: declare those prefixes themselves.
constexpr std::string_view DrawingBindings =
    R"( xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

// A drawing document read from a drawing whose body is given, with every report logged as the reader warns.
class TDrawing {
public:
    void Load(std::string_view body) {
        rtl::TStringStream stream("<xdr:wsDr" + std::string(DrawingBindings) + ">" + std::string(body) + "</xdr:wsDr>");
        // With a handler given, reports are added to Log instead of raising; only the message text
        // is kept, as UTF-8, and the warning kind is dropped.
        Doc.LoadFromStream(stream, [this](TXc12DrawingDocument::TWarningKind, rtl::UnicodeStringView message) {
            Log.push_back(test_support::Utf8(rtl::UnicodeString(message)));
        });
    }

    TEG_Anchor& Anchors() { return Doc.GetWsDr().GetAnchors(); }
    // The index counts only two-cell anchors, in document order.
    TCT_TwoCellAnchor& TwoCell(int32_t index) { return Anchors().GetTwoCellAnchors().GetItem(index); }

    // Doc is kept across calls to Load, so a second load appends to the lists already read.
    TXPGDocXLSXDrawing Doc;
    std::vector<std::string> Log;
};

std::string AbsoluteAnchor(std::string_view inside) {
    // The fixed pos 10,20 and ext 30,40 are the values the absolute anchor checks read back;
    // clientData closes each anchor after inside.
    return R"(<xdr:absoluteAnchor><xdr:pos x="10" y="20"/><xdr:ext cx="30" cy="40"/>)" + std::string(inside) +
           "<xdr:clientData/></xdr:absoluteAnchor>";
}

TEST(DrawingAnchors, AnchorsOfEachKindGoToTheirListInDocumentOrder) {
    TDrawing drawing;
    // The kinds are interleaved, and each anchor goes to the list for its kind.
    drawing.Load(OneCellAnchor("") + TwoCellAnchor("<xdr:clientData/>") + OneCellAnchor("") + AbsoluteAnchor(""));
    EXPECT_EQ(drawing.Log, std::vector<std::string>{});
    EXPECT_EQ(drawing.Anchors().GetTwoCellAnchors().Count(), 1);
    ASSERT_EQ(drawing.Anchors().GetOneCellAnchors().Count(), 2);
    EXPECT_EQ(drawing.Anchors().GetAbsoluteAnchors().Count(), 1);
    // Item 1 is the second one-cell anchor; col 5, row 6 and cy 200 come from the text
    // OneCellAnchor writes.
    const TCT_OneCellAnchor& oneCell = drawing.Anchors().GetOneCellAnchors().GetItem(1);
    EXPECT_EQ(oneCell.GetFrom()->GetCol(), 5);
    EXPECT_EQ(oneCell.GetFrom()->GetRow(), 6);
    EXPECT_EQ(oneCell.GetExt()->GetCy(), 200);
    const TCT_AbsoluteAnchor& absolute = drawing.Anchors().GetAbsoluteAnchors().GetItem(0);
    EXPECT_EQ(absolute.GetPos()->GetY(), 20);
    EXPECT_EQ(absolute.GetExt()->GetCx(), 30);
}

TEST(DrawingAnchors, ATwoCellAnchorWithoutClientDataHasItsDefaultsButNotAsPresent) {
    TDrawing drawing;
    drawing.Load(TwoCellAnchor("") + TwoCellAnchor(R"(<xdr:clientData fPrintsWithSheet="0"/>)"));
    // Without a:clientData the object still exists with both flags at their default true, but
    // Assigned is false, so an absent element can be told from a given one.
    const TCT_AnchorClientData& absent = drawing.TwoCell(0).GetClientData();
    EXPECT_TRUE(absent.GetFLocksWithSheet());
    EXPECT_TRUE(absent.GetFPrintsWithSheet());
    EXPECT_FALSE(absent.Assigned());
    const TCT_AnchorClientData& given = drawing.TwoCell(1).GetClientData();
    EXPECT_TRUE(given.Assigned());
    // fLocksWithSheet is not given and keeps true, while fPrintsWithSheet="0" reads false.
    EXPECT_TRUE(given.GetFLocksWithSheet());
    EXPECT_FALSE(given.GetFPrintsWithSheet());
}

TEST(DrawingAnchors, EditAsGivesItsOrdinalAndTwoCellWithoutOne) {
    TDrawing drawing;
    // TwoCellAnchor's second argument adds attributes to the anchor element itself.
    drawing.Load(TwoCellAnchor("", R"( editAs="oneCell")") + TwoCellAnchor("") +
                 TwoCellAnchor("", R"( editAs="absolute")") + TwoCellAnchor("", R"( editAs="floating")"));
    EXPECT_EQ(drawing.TwoCell(0).GetEditAs(), TST_EditAs::oneCell);
    EXPECT_EQ(drawing.TwoCell(1).GetEditAs(), TST_EditAs::twoCell);
    EXPECT_EQ(drawing.TwoCell(2).GetEditAs(), TST_EditAs::absolute);
    // A value outside the three is reported and leaves the default.
    EXPECT_EQ(drawing.TwoCell(3).GetEditAs(), TST_EditAs::twoCell);
    ASSERT_EQ(drawing.Log.size(), 1U);
    // The single report contains the rejected value text.
    EXPECT_NE(drawing.Log[0].find("floating"), std::string::npos);
}

TEST(DrawingAnchors, MarkerValuesAreIntegersOrZeroAndUnsetWhenAbsent) {
    struct TCase {
        std::string Marker;
        int32_t Col, ColOff, Row, RowOff;
    };
    // Cases: all four values; no colOff, which stays MarkerUnset, with a negative rowOff kept;
    // "3x" and the out-of-range 4294967296 both read as 0 while 2147483647 is kept; and an empty
    // marker that leaves all four unset.
    const std::vector<TCase> cases = {
        {"<xdr:col>7</xdr:col><xdr:colOff>579120</xdr:colOff><xdr:row>29</xdr:row><xdr:rowOff>45720</xdr:rowOff>", 7,
         579120, 29, 45720},
        {"<xdr:col>3</xdr:col><xdr:row>1</xdr:row><xdr:rowOff>-5</xdr:rowOff>", 3, TCT_Marker_Pos::MarkerUnset, 1, -5},
        {"<xdr:col>3x</xdr:col><xdr:colOff>4294967296</xdr:colOff><xdr:row>2147483647</xdr:row>", 0, 0, 2147483647,
         TCT_Marker_Pos::MarkerUnset},
        {"", TCT_Marker_Pos::MarkerUnset, TCT_Marker_Pos::MarkerUnset, TCT_Marker_Pos::MarkerUnset,
         TCT_Marker_Pos::MarkerUnset},
    };
    for (const TCase& item : cases) {
        SCOPED_TRACE(item.Marker);
        TDrawing drawing;
        // The anchor holds only its from marker, with no clientData.
        drawing.Load("<xdr:twoCellAnchor><xdr:from>" + item.Marker + "</xdr:from></xdr:twoCellAnchor>");
        const TCT_Marker_Pos& from = drawing.TwoCell(0).GetFrom();
        EXPECT_EQ(from.GetCol(), item.Col);
        EXPECT_EQ(from.GetColOff(), item.ColOff);
        EXPECT_EQ(from.GetRow(), item.Row);
        EXPECT_EQ(from.GetRowOff(), item.RowOff);
        // Even the unreadable values give 0 without a report.
        EXPECT_EQ(drawing.Log, std::vector<std::string>{});
    }
}

TEST(DrawingAnchors, UnknownContentIsReportedAndTheNextAnchorStillRead) {
    TDrawing drawing;
    // a:contentPart is unknown inside an anchor; a:unknownAnchor and a stray xdr:from sit between
    // the anchors at root level.
    drawing.Load(TwoCellAnchor(R"(<xdr:contentPart r:id="rId1"/><xdr:clientData/>)") +
                 "<xdr:unknownAnchor/><xdr:from><xdr:col>9</xdr:col></xdr:from>" + TwoCellAnchor("<xdr:clientData/>"));
    // Both anchors are read, so the read goes on after each unknown element.
    EXPECT_EQ(drawing.Anchors().GetTwoCellAnchors().Count(), 2);
    // Three reports come out; the first two are matched by element name.
    ASSERT_EQ(drawing.Log.size(), 3U);
    EXPECT_NE(drawing.Log[0].find("xdr:contentPart"), std::string::npos);
    EXPECT_NE(drawing.Log[1].find("xdr:unknownAnchor"), std::string::npos);
}

TEST(DrawingAnchors, LoadingTwiceDoublesEveryList) {
    const std::string body = TwoCellAnchor("<xdr:clientData/>") + OneCellAnchor("") + AbsoluteAnchor("");
    TDrawing drawing;
    drawing.Load(body);
    drawing.Load(body);
    // Nothing is cleared between loads, so each list holds two items.
    EXPECT_EQ(drawing.Anchors().GetTwoCellAnchors().Count(), 2);
    EXPECT_EQ(drawing.Anchors().GetOneCellAnchors().Count(), 2);
    EXPECT_EQ(drawing.Anchors().GetAbsoluteAnchors().Count(), 2);
}

TEST(DrawingAnchors, TheRootKeepsItsNamespaceDeclarationsInOrder) {
    TDrawing drawing;
    drawing.Load("");
    // Declarations on the root are kept as full attribute text, in the order they were written.
    const TStringXpgList& kept = drawing.Doc.GetRoot().GetAttributes();
    ASSERT_EQ(kept.GetCount(), 2);
    EXPECT_EQ(test_support::Utf8(kept.GetItem(0)),
              R"(xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")");
    EXPECT_EQ(test_support::Utf8(kept.GetItem(1)),
              R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")");
}

TEST(DrawingObjects, GroupShapesNestAndKeepTheirMembersOfEachKind) {
    TDrawing drawing;
    drawing.Load(TwoCellAnchor(
        R"(<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id="5" name="Group 4"/><xdr:cNvGrpSpPr><a:grpSpLocks noUngrp="1"/>)"
        R"(</xdr:cNvGrpSpPr></xdr:nvGrpSpPr><xdr:grpSpPr/>)"
        R"(<xdr:sp><xdr:nvSpPr><xdr:cNvPr id="2" name="Rectangle 1"/><xdr:cNvSpPr/></xdr:nvSpPr></xdr:sp>)"
        R"(<xdr:cxnSp macro=""><xdr:nvCxnSpPr><xdr:cNvPr id="3" name="Connector 2"/><xdr:cNvCxnSpPr>)"
        R"(<a:stCxn id="2" idx="3"/><a:endCxn id="6" idx="1"/></xdr:cNvCxnSpPr></xdr:nvCxnSpPr></xdr:cxnSp>)"
        R"(<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id="7" name="Group 6"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr>)"
        R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="6" name="Picture 5"/><xdr:cNvPicPr preferRelativeResize="0">)"
        R"(<a:picLocks noChangeAspect="1"/></xdr:cNvPicPr></xdr:nvPicPr><xdr:blipFill/></xdr:pic></xdr:grpSp>)"
        R"(<xdr:sp><xdr:nvSpPr><xdr:cNvPr id="8" name="Oval 7"/><xdr:cNvSpPr/></xdr:nvSpPr></xdr:sp>)"
        R"(</xdr:grpSp><xdr:clientData/>)"));
    EXPECT_EQ(drawing.Log, std::vector<std::string>{});
    // The group is the anchor's object choice; its own members sit in lists by kind.
    const TCT_GroupShape& group = *drawing.TwoCell(0).GetObjects().GetGrpSp();
    EXPECT_EQ(test_support::Utf8(group.GetNvGrpSpPr()->GetCNvPr()->GetName()), "Group 4");
    EXPECT_TRUE(group.GetNvGrpSpPr()->GetCNvGrpSpPr()->GetGrpSpLocks()->GetNoUngrp());
    // The two shapes, one before and one after the connector and the nested group, are both kept
    // in the group's shape list in document order.
    ASSERT_EQ(group.GetSps().Count(), 2);
    EXPECT_EQ(test_support::Utf8(group.GetSps().GetItem(1).GetNvSpPr()->GetCNvPr()->GetName()), "Oval 7");
    const TCT_NonVisualConnectorProperties& joints = *group.GetCxnSps().GetItem(0).GetNvCxnSpPr()->GetCNvCxnSpPr();
    // The connector keeps its start and end joins separately: stCxn idx 3 and endCxn id 6.
    EXPECT_EQ(joints.GetStCxn()->GetIdx(), 3);
    EXPECT_EQ(joints.GetEndCxn()->GetId(), 6);
    ASSERT_EQ(group.GetGrpSps().Count(), 1);
    // The picture belongs to the nested group, not the outer one's lists.
    const TCT_Picture& picture = group.GetGrpSps().GetItem(0).GetPics().GetItem(0);
    // preferRelativeResize="0" reads false.
    EXPECT_FALSE(picture.GetNvPicPr()->GetCNvPicPr()->GetPreferRelativeResize());
    EXPECT_TRUE(picture.GetNvPicPr()->GetCNvPicPr()->GetPicLocks()->GetNoChangeAspect());
}

TEST(DrawingObjects, GraphicDataThatIsNoChartIsPassedOverSilently) {
    TDrawing drawing;
    drawing.Load(TwoCellAnchor(
        R"(<xdr:graphicFrame macro=""><xdr:nvGraphicFramePr><xdr:cNvPr id="2" name="Table 1"/>)"
        R"(<xdr:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></xdr:cNvGraphicFramePr></xdr:nvGraphicFramePr>)"
        R"(<xdr:xfrm><a:off x="1" y="2"/><a:ext cx="3" cy="4"/></xdr:xfrm><a:graphic>)"
        R"(<a:graphicData xmlns:t="urn:table" uri="http://schemas.openxmlformats.org/drawingml/2006/table">)"
        R"(<a:tbl><a:tblGrid><a:gridCol w="10"/></a:tblGrid><a:tr h="5"><a:tc><a:txBody/></a:tc></a:tr></a:tbl>)"
        R"(</a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/>)"));
    // The table under a:graphicData is passed over without any report.
    EXPECT_EQ(drawing.Log, std::vector<std::string>{});
    const TCT_GraphicalObjectFrame& frame = *drawing.TwoCell(0).GetObjects().GetGraphicFrame();
    // Only a chart would be held here, so the frame has none.
    EXPECT_FALSE(frame.HasChart());
    EXPECT_TRUE(frame.GetNvGraphicFramePr()->GetCNvGraphicFramePr()->GetGraphicFrameLocks()->GetNoGrp());
    EXPECT_EQ(frame.GetXfrm()->GetExt()->GetCy(), 4);
    // The namespace declaration before uri does not hide it.
    EXPECT_EQ(test_support::Utf8(frame.GetGraphic()->GetGraphicData()->GetUri()),
              "http://schemas.openxmlformats.org/drawingml/2006/table");
}

TEST(DrawingObjects, AChartOutsideAPackageIsLeftOutWithAWarning) {
    TDrawing drawing;
    drawing.Load(TwoCellAnchor(R"(<xdr:graphicFrame><a:graphic><a:graphicData uri="c">)"
                               R"(<c:chart xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart")"
                               R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
                               R"( r:id="rId1"/></a:graphicData></a:graphic></xdr:graphicFrame>)"));
    // The document was loaded from a stream with no package, so the chart cannot be found; it is
    // reported with its r:id and HasChart stays false.
    EXPECT_FALSE(drawing.TwoCell(0).GetObjects().GetGraphicFrame()->HasChart());
    EXPECT_EQ(drawing.Log, std::vector<std::string>{"chart rId1: Can not find Chart in OPC"});
}

TEST(DrawingObjects, WithoutAWarningHandlerUnknownContentRaises) {
    TXPGDocXLSXDrawing doc;
    rtl::TStringStream stream("<xdr:wsDr" + std::string(DrawingBindings) + "><xdr:bogus/></xdr:wsDr>");
    // Loading without a handler raises rtl::Exception at the unknown element instead of logging
    // it.
    EXPECT_THROW(doc.LoadFromStream(stream), rtl::Exception);
}

TEST(DrawingBuilding, APictureIsBuiltOnAnAddedAnchor) {
    TXPGDocXLSXDrawing doc;
    // Add returns a new anchor with its defaults: not assigned, from col unset, and
    // fLocksWithSheet true.
    TCT_TwoCellAnchor& anchor = doc.GetWsDr().GetAnchors().GetTwoCellAnchors().Add();
    EXPECT_FALSE(anchor.Assigned());
    EXPECT_EQ(anchor.GetFrom().GetCol(), TCT_Marker_Pos::MarkerUnset);
    EXPECT_TRUE(anchor.GetClientData().GetFLocksWithSheet());
    TCT_Picture& picture = anchor.GetObjects().CreatePic();
    picture.SetMacro(u"Macro1");
    picture.CreateSpPr();
    // Clear drops the macro and the shape properties set just before.
    picture.Clear();
    EXPECT_EQ(picture.GetSpPr(), nullptr);
    EXPECT_TRUE(picture.GetMacro().empty());
    TCT_PictureNonVisual& nonVisual = picture.CreateNvPicPr();
    nonVisual.CreateCNvPr().SetName(u"Picture 1");
    nonVisual.CreateCNvPicPr().CreatePicLocks().SetNoChangeAspect(true);
    // The blip fill, its blip and its stretch fill mode are created step by step; each Create
    // returns the part the next call builds on.
    picture.CreateBlipFill().CreateBlip();
    picture.GetBlipFill()->GetFillMode().CreateStretch();
    // Setting the enumeration value TST_ShapeType::rect reads back as ordinal 4.
    picture.CreateSpPr().GetGeometry().CreatePrstGeom().SetPrst(TST_ShapeType::rect);
    EXPECT_EQ(doc.GetWsDr().GetAnchors().GetTwoCellAnchors().Count(), 1);
    EXPECT_NE(picture.GetBlipFill()->GetBlip(), nullptr);
    EXPECT_EQ(picture.GetSpPr()->GetGeometry().GetPrstGeom()->GetPrst(), 4);
    EXPECT_TRUE(picture.GetNvPicPr()->GetCNvPicPr()->GetPicLocks()->GetNoChangeAspect());
    // CreateSp on the same object choice returns a shape with no non-visual properties.
    EXPECT_EQ(anchor.GetObjects().CreateSp().GetNvSpPr(), nullptr);
}

} // namespace
} // namespace xls::drawing_test
