// The sheet's drawing objects: how the facade sorts a drawing's anchors into images, shapes, word art, text boxes
// and charts, the next free shape id, the charts the reader opens through the package (with their style parts, and
// the warnings of those it leaves out), and real workbooks with pictures and charts in every kind of anchor.

#include "rtl/core/Exceptions.h"
#include "rtl/io/FileUtils.h"
#include "tests/xls/api/XLSApiTestSupport.h"
#include "tests/xls/drawing/DrawingPartText.h"
#include "tests/xls/xlsx/XLSNotesAndPicturesPackages.h"
#include "tests/xls/xlsx/XLSReadXLSXTestSupport.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/model/package/Xc12GraphicManager.h"
#include "xls/drawing/xpgParseDrawing.h"

#include <atomic>
#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace xls {
namespace {

using namespace api_test;
using namespace xpgParseDrawing;
using test_support::Utf8;
using xlsx_test::TPackage;

// Every drawing part here is built on these namespace bindings, so the xdr, a, c and r prefixes
// that the builders below use all resolve. Each piece begins with a space, which keeps it apart
// from the tag name and from the next attribute. Without the c and r bindings, the chart reference
// that Frame writes would not parse.
constexpr std::string_view Bindings =
    R"( xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
    R"( xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// Wraps a run of anchors in the wsDr root together with the bindings. Each test's drawing part
// goes through here, whether it is parsed directly by TListed or zipped into a package by
// TChartPackage.
std::string DrawingPart(std::string_view body) {
    return "<xdr:wsDr" + std::string(Bindings) + ">" + std::string(body) + "</xdr:wsDr>";
}

// A two-cell anchor holding object, with its client data.
std::string TwoCellAnchor(std::string_view object) {
    // Puts the client data after the object, inside the one anchor that the shared builder makes,
    // so the anchor holds both.
    return drawing_test::TwoCellAnchor(std::string(object) + "<xdr:clientData/>");
}

using drawing_test::OneCellAnchor;

// The cNvPr and cNvSpPr attributes are passed as raw text, so the caller decides the id, the name
// and flags such as txBox. For example, Shape(R"(id="2" name="a")") gives
// <xdr:sp><xdr:nvSpPr><xdr:cNvPr id="2" name="a"/><xdr:cNvSpPr /></xdr:nvSpPr></xdr:sp>. The
// inside text, such as geometry or a text body, follows nvSpPr.
std::string Shape(std::string_view cNvPr, std::string_view inside = {}, std::string_view cNvSpPr = {}) {
    return "<xdr:sp><xdr:nvSpPr><xdr:cNvPr " + std::string(cNvPr) + "/><xdr:cNvSpPr " + std::string(cNvSpPr) +
           "/></xdr:nvSpPr>" + std::string(inside) + "</xdr:sp>";
}

// A chart graphic frame with id 9 and the name given. An empty relId leaves out the c:chart
// element, so the frame names no chart. The tests use such frames as objects that no list takes.
std::string Frame(std::string_view name, std::string_view relId) {
    return R"(<xdr:graphicFrame macro=""><xdr:nvGraphicFramePr><xdr:cNvPr id="9" name=")" + std::string(name) +
           R"("/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><a:graphic><a:graphicData )"
           R"(uri="http://schemas.openxmlformats.org/drawingml/2006/chart">)" +
           (relId.empty() ? std::string() : R"(<c:chart r:id=")" + std::string(relId) + R"("/>)") +
           "</a:graphicData></a:graphic></xdr:graphicFrame>";
}

// A preset rectangle geometry. In these tests a shape that carries it is listed as a shape, and a
// shape without any geometry is listed nowhere.
constexpr std::string_view PresetShapeProperties = R"(<xdr:spPr><a:prstGeom prst="rect"/></xdr:spPr>)";

// A drawing document read from a drawing part, and its objects as the facade lists them.
struct TListed {
    // Parses the part and drops every warning through an empty callback. AfterRead then fills the
    // facade's lists from the anchors just read, so it has to come after LoadFromStream; called
    // before it, the lists would see no objects.
    explicit TListed(std::string_view body) {
        rtl::TStringStream stream(DrawingPart(body));
        Doc.LoadFromStream(stream, [](TXc12DrawingDocument::TWarningKind, rtl::UnicodeStringView) {});
        Drawing.AfterRead();
    }
    // Declared before Drawing, so it is built first and Drawing's initialiser gets a pointer to a
    // document that already exists.
    TXPGDocXLSXDrawing Doc;
    TXLSDrawing Drawing{&Doc};
};

// Ids are spread over a two-cell, a one-cell and an absolute anchor, so the search has to cover
// every kind of anchor as well as groups.
TEST(XLSDrawing, TheNextShapeIdIsTheLargestIdOfShapesGroupsAndPictures) {
    TListed ids(
        TwoCellAnchor(Shape(R"(id="2" name="a")")) + OneCellAnchor(Shape(R"(id="1500" name="b")")) +
        "<xdr:absoluteAnchor>" +
        R"(<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id="7" name="g"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr></xdr:grpSp>)" +
        "</xdr:absoluteAnchor>" + TwoCellAnchor(Frame("frames count for nothing", "")));
    // Shapes 2 and 1500 and group 7 give 1500, the largest id itself and not the one after it.
    EXPECT_EQ(ids.Drawing.GetNextShapeId(), 1500);
    // An id not given leaves the start, whatever the start value of an unset integer is.
    TListed unset(TwoCellAnchor(Shape(R"(name="no id")")));
    // A shape that gives no id leaves the result at FirstShapeId.
    EXPECT_EQ(unset.Drawing.GetNextShapeId(), TXLSDrawing::FirstShapeId);
}

// Five anchors with one object each. A txBox shape is a text box, a shape with preset geometry is
// a shape, a shape with no geometry is nothing, a frame with no chart is no chart, and a picture
// with no blip fill is no image.
TEST(XLSDrawing, TwoCellAnchorsAreSortedByWhatTheyHold) {
    TListed listed(TwoCellAnchor(Shape(R"(id="2" name="Text 1")", "", R"(txBox="1")")) +
                   TwoCellAnchor(Shape(R"(id="3" name="Rectangle 2")", PresetShapeProperties)) +
                   TwoCellAnchor(Shape(R"(id="4" name="Free form")")) + TwoCellAnchor(Frame("Table 1", "")) +
                   TwoCellAnchor(R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="5" name="No fill"/><xdr:cNvPicPr/>)"
                                 R"(</xdr:nvPicPr></xdr:pic>)"));
    const TXLSDrawing& drawing = listed.Drawing;
    ASSERT_EQ(drawing.GetTextBoxes().Count(), 1);
    EXPECT_EQ(Utf8(drawing.GetTextBoxes().GetItem(0).GetName()), "Text 1");
    ASSERT_EQ(drawing.GetShapes().Count(), 1);
    EXPECT_EQ(Utf8(drawing.GetShapes().GetItem(0).GetName()), "Rectangle 2");
    // The to row here comes from the shared two-cell builder, and the facade's anchor passes it
    // through.
    EXPECT_EQ(drawing.GetShapes().GetItem(0).GetAnchor().GetTo()->GetRow(), 4);
    EXPECT_EQ(drawing.GetImages().Count(), 0);
    EXPECT_EQ(drawing.GetCharts().Count(), 0);
    EXPECT_EQ(drawing.GetWordArts().Count(), 0);
}

// Word art needs both a one-cell anchor and a scene3d in the body properties. A plain bodyPr is
// not enough, and the same scene in a two-cell anchor does not count.
TEST(XLSDrawing, AOneCellShapeWithATextSceneIsWordArt) {
    const std::string scene = R"(<xdr:txBody><a:bodyPr><a:scene3d><a:camera prst="orthographicFront"/>)"
                              R"(<a:lightRig rig="threePt" dir="t"/></a:scene3d></a:bodyPr></xdr:txBody>)";
    TListed listed(OneCellAnchor(Shape(R"(id="2" name="WordArt 1")", scene)) +
                   OneCellAnchor(Shape(R"(id="3" name="Plain")", R"(<xdr:txBody><a:bodyPr/></xdr:txBody>)")) +
                   TwoCellAnchor(Shape(R"(id="4" name="Two cells")", scene)));
    ASSERT_EQ(listed.Drawing.GetWordArts().Count(), 1);
    const TXLSDrawingWordArt& art = listed.Drawing.GetWordArts().GetItem(0);
    EXPECT_EQ(Utf8(art.GetName()), "WordArt 1");
    EXPECT_EQ(art.GetAnchor().GetKind(), TXLSDrawingAnchorKind::OneCell);
    // The extent's cx comes from the one-cell builder's ext element and is read through the facade
    // anchor.
    EXPECT_EQ(art.GetAnchor().GetExt()->GetCx(), 100);
}

// The picture is built through the model's API rather than parsed, which shows that AfterRead
// lists a picture by its blip's link to a stored image and not by anything a read sets.
TEST(XLSDrawing, ABuiltPictureIsListedAsAnImage) {
    TXLSErrorManager errors;
    TXc12GraphicManager store(&errors);
    // An eight-byte head followed by text. The image is added to the store as the PNG type given.
    rtl::TStringStream png(std::string("\x89PNG\r\n\x1a\n", 8) + "rest");
    TXc12GraphicImage* image = store.Images().AddFromStream(png, xgitPNG);
    TXPGDocXLSXDrawing doc(&store);
    TCT_TwoCellAnchor& anchor = doc.GetWsDr().GetAnchors().GetTwoCellAnchors().Add();
    anchor.GetFrom().SetCol(2);
    TCT_Picture& picture = anchor.GetObjects().CreatePic();
    picture.Clear();
    picture.CreateNvPicPr().CreateCNvPr().SetName(u"Picture 1");
    picture.GetNvPicPr()->CreateCNvPicPr().CreatePicLocks().SetNoChangeAspect(true);
    picture.CreateBlipFill().CreateBlip();
    // Links the blip straight to the stored image. GetImage below must return this same pointer.
    picture.GetBlipFill()->GetBlip()->SetPicture(image);
    picture.GetBlipFill()->GetFillMode().CreateStretch();
    picture.CreateSpPr().GetGeometry().CreatePrstGeom().SetPrst(4);
    TXLSDrawing drawing(&doc);
    // The facade is made and filled after the anchor is complete. Objects added later would not be
    // listed until AfterRead runs again.
    drawing.AfterRead();
    ASSERT_EQ(drawing.GetImages().Count(), 1);
    EXPECT_EQ(drawing.GetImages().GetItem(0).GetImage(), image);
    EXPECT_EQ(Utf8(drawing.GetImages().GetItem(0).GetName()), "Picture 1");
    EXPECT_EQ(drawing.GetImages().GetItem(0).GetAnchor().GetFrom()->GetCol(), 2);
    // With one image, index 1 is out of range and raises EListError.
    EXPECT_THROW(drawing.GetImages().GetItem(1), rtl::EListError);
}

// 5,000 pictures, each of its own image part: each finds its own image (a search of the picture store for each
// picture made this read take minutes).
TEST(XLSDrawing, EachOfManyPicturesShowsItsOwnImage) {
    // Each picture has an image part of its own, so nothing can be shared and every picture must
    // reach its own part.
    constexpr int32_t Pictures = 5000;
    auto book = NewSpreadsheet();
    rtl::TStringStream stream(xlsx_test::PicturesPackage(Pictures));
    // The package is generated in memory by the shared helper and read from a stream rather than
    // from a file.
    book->LoadFromStream(stream, true);
    const TXLSDrawingObjects<TXLSDrawingImage>& images = book->GetSheet(0)->GetDrawing().GetImages();
    ASSERT_EQ(images.Count(), Pictures);
    for (int32_t i = 0; i < Pictures; ++i) {
        const std::string number = std::to_string(i + 1);
        const TXLSDrawingImage& image = images.GetItem(i);
        // The pictures are listed in anchor order, so picture i carries the name "Picture i+1".
        ASSERT_EQ(Utf8(image.GetName()), "Picture " + number);
        ASSERT_NE(image.GetImage(), nullptr) << number;
        const std::span<const uint8_t> data = image.GetImage()->Data();
        // Skips the image's first eight bytes and compares the rest with the picture's number,
        // which shows that this picture reached its own part and not a neighbour's.
        ASSERT_EQ(std::string(data.begin() + 8, data.end()), number);
    }
    // The store ends with exactly one image per picture, so no part was stored twice.
    EXPECT_EQ(book->GetManager()->GraphicManager().Images().Count(), Pictures);
}

// Packages whose one sheet has the drawing given, with charts, style parts and an image it may relate.
class TChartPackage {
public:
    // Builds one sheet whose drawing rIdD relates two charts (rIdC1, rIdC2) and an image (rIdI).
    // Both charts use the same chart XML. Only chart1 relates a style and a colour-style part, so
    // chart2 shows what a chart without them gets.
    explicit TChartPackage(std::string_view drawing) {
        Package = TPackage::WithSheets({{"Sheet1", ""}});
        Package.SetWorksheet(1, R"(<sheetData/><drawing r:id="rIdD"/>)");
        Package.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
            TPackage::Relationships(TPackage::Relationship("rIdD", "drawing", "../drawings/drawing1.xml"));
        Package.Parts["xl/drawings/drawing1.xml"] = DrawingPart(drawing);
        Package.Parts["xl/drawings/_rels/drawing1.xml.rels"] =
            TPackage::Relationships(TPackage::Relationship("rIdC1", "chart", "../charts/chart1.xml") +
                                    TPackage::Relationship("rIdC2", "chart", "../charts/chart2.xml") +
                                    TPackage::Relationship("rIdI", "image", "../media/image1.png"));
        Package.Parts["xl/charts/chart1.xml"] = Chart;
        Package.Parts["xl/charts/chart2.xml"] = Chart;
        Package.Parts["xl/charts/_rels/chart1.xml.rels"] = TPackage::Relationships(
            R"(<Relationship Id="rId1" Type="http://schemas.microsoft.com/office/2011/relationships/chartStyle")"
            R"( Target="style1.xml"/><Relationship Id="rId2")"
            R"( Type="http://schemas.microsoft.com/office/2011/relationships/chartColorStyle" Target="colors1.xml"/>)");
        Package.Parts["xl/charts/style1.xml"] =
            R"(<cs:chartStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle" id="201"/>)";
        Package.Parts["xl/charts/colors1.xml"] =
            R"(<cs:colorStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle" meth="cycle"/>)";
        Package.Parts["xl/media/image1.png"] = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";
    }

    // Reads the package through the component, keeping its warnings.
    void Read(TXLSSpreadsheet& book) const {
        // Keeps the messages in a list, which WarningTexts needs in order to read them back.
        book.GetErrors().SetSaveToList(true);
        rtl::TStringStream stream(Package.Zip());
        // The package is zipped again on each read, so a test may change Parts between building
        // and reading.
        book.LoadFromStream(stream, true);
    }

    // A bar chart with two series (idx 0 and 1) and a line chart with one (idx 2). The tests check
    // GetKinds against these counts.
    static constexpr std::string_view Chart =
        R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart><c:plotArea>)"
        R"(<c:barChart><c:ser><c:idx val="0"/></c:ser><c:ser><c:idx val="1"/></c:ser></c:barChart>)"
        R"(<c:lineChart><c:ser><c:idx val="2"/></c:ser></c:lineChart></c:plotArea></c:chart></c:chartSpace>)";

    TPackage Package;
};

// Gives, in the order saved, the texts of messages with the given number. It is empty when nothing
// matches or when the error manager did not save its messages.
std::vector<std::string> WarningTexts(const TXLSErrorManager& errors, int32_t number) {
    std::vector<std::string> texts;
    for (const TXLSErrorMessage& message : errors.Messages()) {
        if (message.Number == number) {
            texts.push_back(Utf8(message.Text));
        }
    }
    return texts;
}

TEST(XLSDrawingCharts, AFrameReadsItsChartWithTheStylePartsItRelates) {
    auto book = NewSpreadsheet();
    // Frames are read in anchor order, so item 0 is chart1, the chart with the style parts.
    TChartPackage(TwoCellAnchor(Frame("Chart 1", "rIdC1")) + TwoCellAnchor(Frame("Chart 2", "rIdC2"))).Read(*book);
    const TXLSDrawingObjects<TXLSDrawingChart>& charts = book->GetSheet(0)->GetDrawing().GetCharts();
    ASSERT_EQ(charts.Count(), 2);
    const TXLSDrawingChart& styled = charts.GetItem(0);
    EXPECT_EQ(Utf8(styled.GetName()), "Chart 1");
    ASSERT_NE(styled.GetChart(), nullptr);
    ASSERT_NE(styled.GetChart()->GetStyleDOM(), nullptr);
    // Child 0 of the root is the chartStyle element, and its id attribute is 201, as written in
    // style1.xml.
    EXPECT_EQ(Utf8(styled.GetChart()->GetStyleDOM()->Root().GetChild(0).Attributes().GetStrValue(u"id")), "201");
    ASSERT_NE(styled.GetChart()->GetColorStyleDOM(), nullptr);
    // The kinds come back as the line chart first and then the bar chart, each with its series
    // count.
    const std::vector<TXLSChartKind> kinds = styled.GetKinds();
    ASSERT_EQ(kinds.size(), 2U);
    EXPECT_EQ(Utf8(kinds[0].Name), "lineChart");
    EXPECT_EQ(kinds[0].SeriesCount, 1);
    EXPECT_EQ(Utf8(kinds[1].Name), "barChart");
    EXPECT_EQ(kinds[1].SeriesCount, 2);
    ASSERT_NE(charts.GetItem(1).GetChart(), nullptr);
    // chart2 relates no style parts, so both its DOMs are null rather than raising.
    EXPECT_EQ(charts.GetItem(1).GetChart()->GetStyleDOM(), nullptr);
    EXPECT_EQ(charts.GetItem(1).GetChart()->GetColorStyleDOM(), nullptr);
    // An empty list shows that nothing was left out, the image relationship included.
    EXPECT_EQ(WarningTexts(book->GetErrors(), XLSWarningPartNotRead), std::vector<std::string>{});
}

// Charts that name one style part share it: its DOM is one tree for all of them, made when first asked for, not while
// the workbook is read (a style part that twenty charts name took 3.5 GB, a tree for each chart). So a style part that
// does not parse costs no chart: the read leaves every chart in, and asking for the DOM raises the reader's error.
TEST(XLSDrawingCharts, ChartsNamingOneStylePartShareItsDOMMadeWhenFirstAskedFor) {
    // Runs once with a well-formed style part and once with a truncated one, so the same reading
    // of the package can be checked against both outcomes.
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        auto book = NewSpreadsheet();
        // chart2's own relationships reach the same two parts through an absolute, upper-case path
        // and a ./ path. The test expects both spellings to resolve to chart1's parts.
        TChartPackage package(TwoCellAnchor(Frame("Chart 1", "rIdC1")) + TwoCellAnchor(Frame("Chart 2", "rIdC2")));
        package.Package.Parts["xl/charts/_rels/chart2.xml.rels"] = TPackage::Relationships(
            R"(<Relationship Id="rIdS" Target="/xl/charts/STYLE1.xml")"
            R"( Type="http://schemas.microsoft.com/office/2011/relationships/chartStyle"/>)"
            R"(<Relationship Id="rIdC" Target="./colors1.xml")"
            R"( Type="http://schemas.microsoft.com/office/2011/relationships/chartColorStyle"/>)");
        // The truncated element fails only when it is parsed, so the read itself still has to
        // succeed.
        if (broken) {
            package.Package.Parts["xl/charts/style1.xml"] = "<cs:chartStyle";
        }
        package.Read(*book);
        const TXLSDrawingObjects<TXLSDrawingChart>& charts = book->GetSheet(0)->GetDrawing().GetCharts();
        ASSERT_EQ(charts.Count(), 2);
        EXPECT_EQ(WarningTexts(book->GetErrors(), XLSWarningPartNotRead), std::vector<std::string>{});
        const auto& first = *charts.GetItem(0).GetChart();
        const auto& second = *charts.GetItem(1).GetChart();
        // One pointer for both charts shows one shared tree, even though the two charts spell the
        // path differently.
        EXPECT_EQ(first.GetColorStyleDOM(), second.GetColorStyleDOM());
        EXPECT_EQ(Utf8(second.GetColorStyleDOM()->Root().GetChild(0).Attributes().GetStrValue(u"meth")), "cycle");
        if (broken) {
            // Each ask raises again, so no half-built tree is kept for a later caller.
            EXPECT_THROW(first.GetStyleDOM(), rtl::Exception);
            EXPECT_THROW(second.GetStyleDOM(), rtl::Exception);
        } else {
            EXPECT_EQ(first.GetStyleDOM(), second.GetStyleDOM());
            EXPECT_EQ(Utf8(second.GetStyleDOM()->Root().GetChild(0).Attributes().GetStrValue(u"id")), "201");
        }
    }
}

// A style part is parsed on demand within XpgMaxSharedPartBytes, and the parts of one workbook within
// XpgMaxSharedPartsBytes together: charts that each named a part of their own of the most bytes cost a tree of some
// 150 MB each, so asking the forty charts of a workbook of 200 KB took 6 GB. The parts asked for first get their
// trees; a part past the workbook's bytes raises at every ask, and costs the read no chart.
TEST(XLSDrawingCharts, TheStylePartsOfAWorkbookAreParsedWithinTheirBytesTogether) {
    // The number of parts of the largest size that fit in the workbook's bytes. If the total were
    // four times one part's bytes, Full would be 4 and the test would build five charts.
    constexpr int32_t Full = static_cast<int32_t>(XpgMaxSharedPartsBytes / XpgMaxSharedPartBytes);
    const std::string head =
        R"(<cs:chartStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle">)";
    const std::string tail = "</cs:chartStyle>";
    // Pads with spaces so that the part is exactly XpgMaxSharedPartBytes long. The assertion below
    // checks that it is a part of the most bytes allowed, not one fewer.
    const std::string largest =
        head + std::string(static_cast<size_t>(XpgMaxSharedPartBytes) - head.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(static_cast<int64_t>(largest.size()), XpgMaxSharedPartBytes);
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, R"(<sheetData/><drawing r:id="rIdD"/>)");
    package.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        TPackage::Relationships(TPackage::Relationship("rIdD", "drawing", "../drawings/drawing1.xml"));
    std::string anchors;
    std::string relationships;
    // One chart per style part, Full + 1 in all, each with a chart part, relationships and a style
    // part of its own.
    for (int32_t i = 1; i <= Full + 1; ++i) {
        const std::string number = std::to_string(i);
        anchors += TwoCellAnchor(Frame("Chart " + number, "rIdC" + number));
        relationships += TPackage::Relationship("rIdC" + number, "chart", "../charts/chart" + number + ".xml");
        package.Parts["xl/charts/chart" + number + ".xml"] = TChartPackage::Chart;
        package.Parts["xl/charts/_rels/chart" + number + ".xml.rels"] = TPackage::Relationships(
            R"(<Relationship Id="rId1" Type="http://schemas.microsoft.com/office/2011/relationships/chartStyle")"
            R"( Target="style)" +
            number + R"(.xml"/>)");
        // The parts of the first charts fill the workbook's bytes exactly; the last chart's part is a small one.
        package.Parts["xl/charts/style" + number + ".xml"] = i <= Full ? largest : head + tail;
    }
    package.Parts["xl/drawings/drawing1.xml"] = DrawingPart(anchors);
    package.Parts["xl/drawings/_rels/drawing1.xml.rels"] = TPackage::Relationships(relationships);
    auto book = NewSpreadsheet();
    rtl::TStringStream stream(package.Zip());
    book->LoadFromStream(stream, true);
    const TXLSDrawingObjects<TXLSDrawingChart>& charts = book->GetSheet(0)->GetDrawing().GetCharts();
    ASSERT_EQ(charts.Count(), Full + 1);
    // Returns the root element's name, or the error's message when the ask raises, so that one
    // comparison covers both outcomes.
    const auto ask = [&](int32_t chart) {
        try {
            return Utf8(charts.GetItem(chart).GetChart()->GetStyleDOM()->Root().GetChild(0).Name());
        } catch (const rtl::Exception& error) {
            return Utf8(error.Message());
        }
    };
    // The second round shows that the trees stay parsed and that the refused part raises on every
    // ask rather than once.
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int32_t chart = 0; chart < Full; ++chart) {
            EXPECT_EQ(ask(chart), "cs:chartStyle") << chart;
        }
        // The last chart's part is small, but it is refused all the same, because the first Full
        // parts used up the workbook's bytes.
        EXPECT_EQ(ask(Full), "XML error: the parts parsed on demand hold more than 16777216 bytes together");
    }
}

// A workbook of sheets sheets, each with a drawing of one chart, and every chart naming one style part of elements
// elements and one colour-style part.
std::string ChartsOfOneStylePart(int32_t sheets, int32_t elements) {
    // Every sheet gets its own drawing and chart part, but every chart's relationships target the
    // same style1.xml and colors1.xml, so all the charts share one style part and one colour-style
    // part.
    std::vector<std::pair<std::string, std::string>> names;
    for (int32_t i = 1; i <= sheets; ++i) {
        names.emplace_back("Sheet" + std::to_string(i), "");
    }
    TPackage package = TPackage::WithSheets(names);
    for (int32_t i = 1; i <= sheets; ++i) {
        const std::string number = std::to_string(i);
        package.SetWorksheet(i, R"(<sheetData/><drawing r:id="rIdD"/>)");
        package.Parts["xl/worksheets/_rels/sheet" + number + ".xml.rels"] =
            TPackage::Relationships(TPackage::Relationship("rIdD", "drawing", "../drawings/drawing" + number + ".xml"));
        package.Parts["xl/drawings/drawing" + number + ".xml"] =
            DrawingPart(TwoCellAnchor(Frame("Chart " + number, "rIdC")));
        package.Parts["xl/drawings/_rels/drawing" + number + ".xml.rels"] =
            TPackage::Relationships(TPackage::Relationship("rIdC", "chart", "../charts/chart" + number + ".xml"));
        package.Parts["xl/charts/chart" + number + ".xml"] = TChartPackage::Chart;
        package.Parts["xl/charts/_rels/chart" + number + ".xml.rels"] = TPackage::Relationships(
            R"(<Relationship Id="rId1" Type="http://schemas.microsoft.com/office/2011/relationships/chartStyle")"
            R"( Target="style1.xml"/><Relationship Id="rId2")"
            R"( Type="http://schemas.microsoft.com/office/2011/relationships/chartColorStyle" Target="colors1.xml"/>)");
    }
    std::string style = R"(<cs:chartStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle")"
                        R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" id="201">)";
    // Element i carries lnRef idx i, so a whole tree ends with idx elements - 1. A thread that saw
    // the tree half built reads a smaller count or another index.
    for (int32_t i = 0; i < elements; ++i) {
        style +=
            R"(<cs:axisTitle mods="ignoreCSTransforms"><cs:lnRef idx=")" + std::to_string(i) + R"("/></cs:axisTitle>)";
    }
    package.Parts["xl/charts/style1.xml"] = style + "</cs:chartStyle>";
    package.Parts["xl/charts/colors1.xml"] =
        R"(<cs:colorStyle xmlns:cs="http://schemas.microsoft.com/office/drawing/2012/chartStyle" meth="cycle"/>)";
    return package.Zip();
}

// What one thread saw of a chart's style parts: the trees and what it read in them.
struct TStyleSeen {
    // The defaults mark a thread that raised: the pointers stay null and Elements stays -1.
    const TXpgSimpleDOM* Style = nullptr;
    const TXpgSimpleDOM* Colors = nullptr;
    int32_t Elements = -1;
    std::string LastIndex;
    std::string Method;
};

// A tree that is not whole raises, which the thread records instead of ending the program.
TStyleSeen SeeStyleParts(const xpgParseChart::TXPGDocXLSXChart& chart) {
    TStyleSeen seen;
    try {
        TXpgSimpleDOM* style = chart.GetStyleDOM();
        TXpgSimpleDOM* colors = chart.GetColorStyleDOM();
        seen.Style = style;
        seen.Colors = colors;
        // Child 0 of the root is the chartStyle element, and its children are the axis titles
        // counted against Elements.
        const TXpgDOMNode& element = style->Root().GetChild(0);
        seen.Elements = element.GetChildCount();
        // Reads the last axis title's lnRef idx, which is its position in a whole tree.
        seen.LastIndex = Utf8(element.GetChild(seen.Elements - 1).GetChild(0).Attributes().GetStrValue(u"idx"));
        seen.Method = Utf8(colors->Root().GetChild(0).Attributes().GetStrValue(u"meth"));
    } catch (const rtl::Exception& error) {
        // The message goes into LastIndex, so the comparison that fails shows the reader's error.
        seen.LastIndex = Utf8(error.Message());
    } catch (const std::exception& error) {
        seen.LastIndex = error.what();
    }
    return seen;
}

// Charts of different sheets that name one style part share one tree, which a library user may ask for from several
// threads at once: every thread gets the whole tree, parsed once. The first ask parsed it without a lock, so the
// other threads got a half-built tree or read its node vector while it grew (ThreadSanitizer runs this test).
TEST(XLSDrawingChartThreads, ChartsSharingAStylePartGiveEveryThreadTheWholeTree) {
    // Several sheets share the part, and more threads than charts ask for it, so several threads
    // can ask for the same chart's tree at once.
    constexpr int32_t Sheets = 4;
    constexpr int32_t Elements = 3000;
    constexpr int32_t Threads = 8;
    auto book = NewSpreadsheet();
    rtl::TStringStream stream(ChartsOfOneStylePart(Sheets, Elements));
    book->LoadFromStream(stream, true);
    std::vector<const xpgParseChart::TXPGDocXLSXChart*> charts;
    for (int32_t i = 0; i < Sheets; ++i) {
        const TXLSDrawingObjects<TXLSDrawingChart>& sheetCharts = book->GetSheet(i)->GetDrawing().GetCharts();
        ASSERT_EQ(sheetCharts.Count(), 1) << i;
        ASSERT_NE(sheetCharts.GetItem(0).GetChart(), nullptr) << i;
        charts.push_back(sheetCharts.GetItem(0).GetChart());
    }
    std::vector<std::vector<TStyleSeen>> seen(Threads);
    // The threads spin until this is set, so that they start asking at about the same moment and
    // race for the first parse.
    std::atomic<bool> start = false;
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            while (!start.load()) {
                std::this_thread::yield();
            }
            // Each thread starts at another sheet's chart.
            for (int32_t i = 0; i < Sheets; ++i) {
                // Thread t reads chart (t + i) % Sheets. With Sheets 4, thread 5 reads charts 1,
                // 2, 3 and then 0, so the first asks land on different charts.
                seen[t].push_back(SeeStyleParts(*charts[(t + i) % Sheets]));
            }
        });
    }
    // Set only after every thread exists, so no thread starts ahead of the others.
    start = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Every view is compared with thread 0's first one. Equal pointers everywhere show that one
    // tree was made, and the counts show that it was whole.
    const TStyleSeen& first = seen[0][0];
    for (int32_t t = 0; t < Threads; ++t) {
        for (const TStyleSeen& chart : seen[t]) {
            EXPECT_EQ(chart.Style, first.Style) << t;
            EXPECT_EQ(chart.Colors, first.Colors) << t;
            EXPECT_EQ(chart.Elements, Elements) << t;
            EXPECT_EQ(chart.LastIndex, std::to_string(Elements - 1)) << t;
            EXPECT_EQ(chart.Method, "cycle") << t;
        }
    }
}

// A picture named through several spellings of its image part's path is one picture: the part is inflated and kept
// once (a drawing of 100 such pictures of a 32 MB image held 3.2 GB), each spelling finds it, and another part is
// another picture.
TEST(XLSDrawingImages, AnImagePartNamedThroughSeveralSpellingsIsOnePicture) {
    // Five pictures. The first four relate image1.png through a plain path, a ./ path, an
    // upper-case path and an absolute path, and the fifth relates image2.png.
    TPackage package = TPackage::WithSheets({{"Sheet1", ""}});
    package.SetWorksheet(1, R"(<sheetData/><drawing r:id="rIdD"/>)");
    package.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        TPackage::Relationships(TPackage::Relationship("rIdD", "drawing", "../drawings/drawing1.xml"));
    const char* const targets[] = {"../media/image1.png", "../media/./image1.png", "../media/IMAGE1.PNG",
                                   "/xl/media/image1.png", "../media/image2.png"};
    std::string anchors;
    std::string relationships;
    for (size_t i = 0; i < std::size(targets); ++i) {
        const std::string id = "rIdI" + std::to_string(i + 1);
        // Ids start at 2, and every picture has the same name, so only the image each one reaches
        // tells them apart.
        anchors += TwoCellAnchor(R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=")" + std::to_string(i + 2) +
                                 R"(" name="Picture"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=")" +
                                 id + R"("/></xdr:blipFill></xdr:pic>)");
        relationships += TPackage::Relationship(id, "image", targets[i]);
    }
    package.Parts["xl/drawings/drawing1.xml"] = DrawingPart(anchors);
    package.Parts["xl/drawings/_rels/drawing1.xml.rels"] = TPackage::Relationships(relationships);
    package.Parts["xl/media/image1.png"] = std::string("\x89PNG\r\n\x1a\n", 8) + "one";
    package.Parts["xl/media/image2.png"] = std::string("\x89PNG\r\n\x1a\n", 8) + "two";
    auto book = NewSpreadsheet();
    rtl::TStringStream stream(package.Zip());
    book->LoadFromStream(stream, true);
    const TXc12GraphicImages& store = book->GetManager()->GraphicManager().Images();
    ASSERT_EQ(store.Count(), 2);
    // All four spellings count as uses of one image, and the image keeps the first spelling as its
    // name.
    EXPECT_EQ(store.GetItem(0)->UseCount(), 4);
    EXPECT_EQ(Utf8(store.GetItem(0)->Name()), "../media/image1.png");
    const TXLSDrawingObjects<TXLSDrawingImage>& images = book->GetSheet(0)->GetDrawing().GetImages();
    ASSERT_EQ(images.Count(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        // Pictures 0 to 3 point to the first stored image and picture 4 to the second.
        EXPECT_EQ(images.GetItem(i).GetImage(), store.GetItem(i < 4 ? 0 : 1)) << i;
    }
}

// Four frames: a relationship that does not exist, one that leads to an image, a chart part that
// fails to parse, and a good chart. Only the good one may be listed.
TEST(XLSDrawingCharts, AChartThatDoesNotReadCostsOnlyItself) {
    auto book = NewSpreadsheet();
    TChartPackage package(TwoCellAnchor(Frame("Missing", "rIdNone")) + TwoCellAnchor(Frame("Image", "rIdI")) +
                          TwoCellAnchor(Frame("Broken", "rIdC2")) + TwoCellAnchor(Frame("Good", "rIdC1")));
    package.Package.Parts["xl/charts/chart2.xml"] = "<c:chartSpace";
    package.Read(*book);
    const TXLSDrawingObjects<TXLSDrawingChart>& charts = book->GetSheet(0)->GetDrawing().GetCharts();
    // The three bad frames are left out of the list rather than failing the read.
    ASSERT_EQ(charts.Count(), 1);
    EXPECT_EQ(Utf8(charts.GetItem(0).GetName()), "Good");
    // One warning per bad frame, in anchor order, each starting with the sheet, drawing and chart
    // path.
    const std::vector<std::string> warnings = WarningTexts(book->GetErrors(), XLSWarningPartNotRead);
    ASSERT_EQ(warnings.size(), 3U);
    EXPECT_NE(warnings[0].find("Sheet1: drawing rIdD: chart rIdNone: Can not find Chart in OPC"), std::string::npos);
    EXPECT_NE(warnings[1].find("chart rIdI: OPC Item is not of excpected type"), std::string::npos);
    EXPECT_NE(warnings[2].find("chart rIdC2: "), std::string::npos);
    TXPGDocXLSXDrawing& doc = *book->GetSheet(0)->GetDrawing().GetDocument();
    // The frame whose relationship is missing keeps no chart in the model either, not only in the
    // facade.
    EXPECT_FALSE(doc.GetWsDr().GetAnchors().GetTwoCellAnchors().GetItem(0).GetObjects().GetGraphicFrame()->HasChart());
}

// A model whose sheets' drawings read charts up to a byte limit of the test's.
class TLimitedFactory : public model_test::TPlainModelFactory {
public:
    // Only drawing documents are made here, over the store and with the test's chart byte limit.
    // Every other kind goes to the plain factory.
    std::unique_ptr<rtl::TObject> CreateObject(int32_t kind, rtl::TObject* owner) override {
        if (kind != xckDrawingDocument) {
            return TPlainModelFactory::CreateObject(kind, owner);
        }
        auto document = std::make_unique<TXPGDocXLSXDrawing>(Store);
        document->SetChartByteLimit(Limit);
        std::unique_ptr<TXc12DrawingDocument> drawing = std::move(document);
        return drawing;
    }
    // Must be set before the read, because drawing documents are created during the read and take
    // the store and the limit at that moment.
    TXc12GraphicManager* Store = nullptr; // not owned
    int64_t Limit = 0;
};

// A drawing made without a limit starts at MaxDrawingChartBytes.
TEST(XLSDrawingCharts, TheChartBytesOfADrawingStopAtTheLimit) {
    EXPECT_EQ(TXPGDocXLSXDrawing().GetChartByteLimit(), MaxDrawingChartBytes);
    // Two charts of the same bytes, each in its own part (a part is read once).
    TChartPackage package(TwoCellAnchor(Frame("First", "rIdC2")) + TwoCellAnchor(Frame("Again", "rIdC3")));
    // Adds a relationship for chart3 before the closing tag, so the second frame reads a separate
    // part with the same bytes.
    std::string& relationships = package.Package.Parts["xl/drawings/_rels/drawing1.xml.rels"];
    relationships.insert(relationships.find("</Relationships>"),
                         TPackage::Relationship("rIdC3", "chart", "../charts/chart3.xml"));
    package.Package.Parts["xl/charts/chart3.xml"] = TChartPackage::Chart;
    // The two charts' bytes together. At that limit both are read. At one byte less, the first
    // leaves one byte too few for the second, which is left out with one warning.
    const int64_t twice = 2 * static_cast<int64_t>(TChartPackage::Chart.size());
    for (const int64_t limit : {twice, twice - 1}) {
        SCOPED_TRACE(limit);
        TXLSErrorManager errors;
        errors.SetSaveToList(true);
        TLimitedFactory factory;
        // The manager is built over the test factory, so the read creates drawings through
        // CreateObject and therefore with the limit.
        TXc12Manager manager(&factory, &errors);
        manager.CreateParts();
        // The store only exists once CreateParts has run, so it is handed to the factory after
        // that.
        factory.Store = &manager.GraphicManager();
        factory.Limit = limit;
        TXLSFormulaHandler handler(manager);
        rtl::TStringStream stream(package.Package.Zip());
        TXLSReadXLSX(manager, handler).LoadFromStream(stream);
        // A reference dynamic_cast throws std::bad_cast if the drawing is of another type, which
        // would end the test with an error.
        auto& doc = dynamic_cast<TXPGDocXLSXDrawing&>(*manager.Worksheets().GetItem(0)->GetDrawing());
        const TCT_TwoCellAnchorXpgList& anchors = doc.GetWsDr().GetAnchors().GetTwoCellAnchors();
        EXPECT_TRUE(anchors.GetItem(0).GetObjects().GetGraphicFrame()->HasChart());
        EXPECT_EQ(anchors.GetItem(1).GetObjects().GetGraphicFrame()->HasChart(), limit == twice);
        EXPECT_EQ(WarningTexts(errors, XLSWarningPartNotRead).size(), limit == twice ? 0U : 1U);
    }
}

// A chart part that two frames name is read for the first: the second is left out with warning 2007, as a chart that
// does not read is.
TEST(XLSDrawingCharts, AChartPartTwoFramesNameIsReadForTheFirst) {
    auto book = NewSpreadsheet();
    // Both frames relate rIdC2, so both name the same chart part.
    TChartPackage(TwoCellAnchor(Frame("First", "rIdC2")) + TwoCellAnchor(Frame("Again", "rIdC2"))).Read(*book);
    auto& doc = dynamic_cast<TXPGDocXLSXDrawing&>(*book->GetManager()->Worksheets().GetItem(0)->GetDrawing());
    const TCT_TwoCellAnchorXpgList& anchors = doc.GetWsDr().GetAnchors().GetTwoCellAnchors();
    EXPECT_TRUE(anchors.GetItem(0).GetObjects().GetGraphicFrame()->HasChart());
    EXPECT_FALSE(anchors.GetItem(1).GetObjects().GetGraphicFrame()->HasChart());
    // The full warning text: number, sheet, drawing, relationship and the part's path.
    EXPECT_EQ(WarningTexts(book->GetErrors(), XLSWarningPartNotRead),
              std::vector<std::string>{"W2007: Part not read \"Sheet1: drawing rIdD: chart rIdC2: The part "
                                       "xl/charts/chart2.xml is read already\""});
}

// The second package's only object is a one-cell chart frame, so any other object still listed
// would have to come from the first read.
TEST(XLSDrawingCharts, ASecondReadListsOnlyTheNewWorkbooksObjects) {
    auto book = NewSpreadsheet();
    TChartPackage(TwoCellAnchor(Frame("Chart 1", "rIdC1")) +
                  TwoCellAnchor(Shape(R"(id="2" name="t")", "", "txBox=\"1\"")))
        .Read(*book);
    // The second read goes into the same workbook, and its drawing replaces the first drawing's
    // objects rather than adding to them.
    TChartPackage(OneCellAnchor(Frame("Chart 9", "rIdC2"))).Read(*book);
    const TXLSDrawing& drawing = book->GetSheet(0)->GetDrawing();
    ASSERT_EQ(drawing.GetCharts().Count(), 1);
    EXPECT_EQ(Utf8(drawing.GetCharts().GetItem(0).GetName()), "Chart 9");
    EXPECT_EQ(drawing.GetCharts().GetItem(0).GetAnchor().GetKind(), TXLSDrawingAnchorKind::OneCell);
    EXPECT_EQ(drawing.GetTextBoxes().Count(), 0);
}

// The objects a workbook's sheets list, one text per object: sheet, kind and name.
std::vector<std::string> Listed(TXLSSpreadsheet& book) {
    // Lists per sheet the images, charts, shapes, text boxes and word arts in that order, each
    // list in its own order, which fixes the order the tests compare.
    std::vector<std::string> listed;
    const auto add = [&](int32_t sheet, const char* kind, const auto& objects) {
        for (int32_t i = 0; i < objects.Count(); ++i) {
            listed.push_back(std::to_string(sheet) + " " + kind + " " + Utf8(objects.GetItem(i).GetName()));
        }
    };
    for (int32_t i = 0; i < book.GetSheetCount(); ++i) {
        const TXLSDrawing& drawing = book.GetSheet(i)->GetDrawing();
        add(i, "image", drawing.GetImages());
        add(i, "chart", drawing.GetCharts());
        add(i, "shape", drawing.GetShapes());
        add(i, "textbox", drawing.GetTextBoxes());
        add(i, "wordart", drawing.GetWordArts());
    }
    return listed;
}

// Each kind's list, asked about every anchor of a drawing, takes what is of its kind and only that, placed by the
// anchor; the drawing asks them in its order, so an object of two kinds is listed once.
TEST(XLSDrawingLists, EachKindsListTakesOnlyItsOwnObjects) {
    const std::string scene = R"(<xdr:txBody><a:bodyPr><a:scene3d><a:camera prst="orthographicFront"/>)"
                              R"(<a:lightRig rig="threePt" dir="t"/></a:scene3d></a:bodyPr></xdr:txBody>)";
    // A picture whose blip embeds rIdI, the image that TChartPackage relates, so its image can be
    // found.
    const std::string picture = R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="5" name="Photo"/><xdr:cNvPicPr/>)"
                                R"(</xdr:nvPicPr><xdr:blipFill><a:blip r:embed="rIdI"/></xdr:blipFill>)"
                                R"(<xdr:spPr/></xdr:pic>)";
    const struct {
        std::string Object;
        const char* Name;
        std::vector<std::string> TakenBy;
        const char* ListedAs;
    } cases[] = {
        {picture, "Photo", {"image"}, "image"},
        {Shape(R"(id="2" name="Note")", PresetShapeProperties, R"(txBox="1")"),
         "Note",
         {"shape", "textbox"},
         "textbox"},
        {Shape(R"(id="3" name="Art")", std::string(PresetShapeProperties) + scene),
         "Art",
         {"shape", "wordart"},
         "shape"},
        {Frame("Sales", "rIdC1"), "Sales", {"chart"}, "chart"},
        {Shape(R"(id="4" name="Free form")"), "Free form", {}, nullptr},
    };
    std::string body;
    for (const auto& item : cases) {
        body += TwoCellAnchor(item.Object);
    }
    auto book = NewSpreadsheet();
    TChartPackage(body).Read(*book);
    const TXLSDrawing& drawing = book->GetSheet(0)->GetDrawing();
    // The anchors of the model's drawing, in document order, matching the cases one to one.
    const TCT_TwoCellAnchorXpgList& anchors = drawing.GetDocument()->GetWsDr().GetAnchors().GetTwoCellAnchors();
    ASSERT_EQ(anchors.Count(), static_cast<int32_t>(std::size(cases)));
    // Lists of their own outside the drawing, so that each kind's Collect can be asked about every
    // anchor.
    TXLSDrawingImages images;
    TXLSDrawingShapes shapes;
    TXLSDrawingWordArts wordArts;
    TXLSDrawingTextBoxes textBoxes;
    TXLSDrawingCharts charts;
    for (int32_t i = 0; i < anchors.Count(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const TXLSDrawingAnchor anchor(anchors.GetItem(i));
        const TEG_ObjectChoices& objects = anchors.GetItem(i).GetObjects();
        // Each Collect returns the object it took or null. A non-null object must carry the case's
        // name and point at this anchor's from marker.
        const std::pair<const char*, const TXLSDrwTwoPosShape*> taken[] = {
            {"image", images.Collect(anchor, objects)},     {"shape", shapes.Collect(anchor, objects)},
            {"wordart", wordArts.Collect(anchor, objects)}, {"textbox", textBoxes.Collect(anchor, objects)},
            {"chart", charts.Collect(anchor, objects)},
        };
        std::vector<std::string> takenBy;
        for (const auto& [kind, object] : taken) {
            if (object != nullptr) {
                takenBy.push_back(kind);
                EXPECT_EQ(Utf8(object->GetName()), cases[i].Name);
                EXPECT_EQ(object->GetAnchor().GetFrom(), &anchors.GetItem(i).GetFrom());
            }
        }
        // The note is taken by both the shape and the text-box lists, and the art by both the
        // shape and the word-art lists. Free form is taken by none.
        EXPECT_EQ(takenBy, cases[i].TakenBy);
    }
    // The picture found its image through rIdI, and the chart read its kinds, the bar chart being
    // second.
    ASSERT_NE(images.GetItem(0).GetImage(), nullptr);
    EXPECT_EQ(Utf8(charts.GetItem(0).GetKinds().at(1).Name), "barChart");
    // The word art wraps the model's own sp element of the third anchor, not a copy.
    EXPECT_EQ(&wordArts.GetItem(0).GetShape(), anchors.GetItem(2).GetObjects().GetSp());
    std::vector<std::string> listed = Listed(*book);
    // In the drawing the note ends up as a text box and the art as a shape, each listed once. Free
    // form appears nowhere.
    EXPECT_EQ(listed, (std::vector<std::string>{"0 image Photo", "0 chart Sales", "0 shape Art", "0 textbox Note"}));
}

// A real workbook whose objects sit in two-cell, one-cell and absolute anchors across two sheets.
TEST(XLSDrawingFiles, OpenpyxlPicturesAndChartsInEveryKindOfAnchor) {
    auto book = NewSpreadsheet();
    book->LoadFromFile(test_support::DataPath("drawing/openpyxl-drawings.xlsx"));
    // Sheet 0 holds two images and two charts, and sheet 1 holds one chart, listed in the order
    // Listed uses.
    EXPECT_EQ(Listed(*book), (std::vector<std::string>{"0 image Image 4", "0 image Image 3", "0 chart Chart 1",
                                                       "0 chart Chart 2", "1 chart Chart 1"}));
    const TXLSDrawing& drawing = book->GetSheet(0)->GetDrawing();
    const TXLSDrawingImage& framed = drawing.GetImages().GetItem(0);
    EXPECT_EQ(framed.GetAnchor().GetKind(), TXLSDrawingAnchorKind::TwoCell);
    EXPECT_EQ(framed.GetAnchor().GetFrom()->GetColOff(), 9525);
    ASSERT_NE(framed.GetImage(), nullptr);
    EXPECT_EQ(framed.GetImage()->ImageType(), xgitPNG);
    const TXLSDrawingImage& oneCell = drawing.GetImages().GetItem(1);
    EXPECT_EQ(oneCell.GetAnchor().GetKind(), TXLSDrawingAnchorKind::OneCell);
    EXPECT_EQ(oneCell.GetAnchor().GetFrom()->GetCol(), 4);
    ASSERT_NE(oneCell.GetImage(), nullptr);
    EXPECT_EQ(drawing.GetCharts().GetItem(0).GetAnchor().GetKind(), TXLSDrawingAnchorKind::OneCell);
    EXPECT_EQ(drawing.GetCharts().GetItem(0).GetKinds().at(0).SeriesCount, 2);
    // The second chart's anchor is absolute, so it has a position and an extent but no cells.
    const TXLSDrawingAnchor& absolute = drawing.GetCharts().GetItem(1).GetAnchor();
    EXPECT_EQ(absolute.GetKind(), TXLSDrawingAnchorKind::Absolute);
    EXPECT_EQ(absolute.GetPos()->GetX(), 1270000);
    EXPECT_EQ(absolute.GetExt()->GetCy(), 2160000);
    EXPECT_EQ(Utf8(book->GetSheet(1)->GetDrawing().GetCharts().GetItem(0).GetKinds().at(0).Name), "pieChart");
}

TEST(XLSDrawingFiles, EachSheetOfThePictureWorkbookShowsItsImage) {
    // The file is optional, so the test skips when it is absent.
    if (!rtl::FileExists(CalamineFile(u"picture.xlsx"))) {
        GTEST_SKIP() << "no corpus";
    }
    auto book = NewSpreadsheet();
    book->LoadFromFile(CalamineFile(u"picture.xlsx"));
    ASSERT_EQ(book->GetSheetCount(), 2);
    // Sheet 0's image is expected as JPEG and sheet 1's as PNG.
    const TXc12GraphicImageType types[] = {xgitJPEG, xgitPNG};
    for (int32_t i = 0; i < 2; ++i) {
        const TXLSDrawing& drawing = book->GetSheet(i)->GetDrawing();
        ASSERT_EQ(drawing.GetImages().Count(), 1);
        const TXc12GraphicImage* image = drawing.GetImages().GetItem(0).GetImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->ImageType(), types[i]);
    }
    // The from and to markers, with offsets, of sheet 0's picture as the file gives them.
    const TXLSDrawingAnchor& anchor = book->GetSheet(0)->GetDrawing().GetImages().GetItem(0).GetAnchor();
    EXPECT_EQ(anchor.GetFrom()->GetCol(), 0);
    EXPECT_EQ(anchor.GetFrom()->GetRow(), 0);
    EXPECT_EQ(anchor.GetTo()->GetCol(), 7);
    EXPECT_EQ(anchor.GetTo()->GetColOff(), 579120);
    EXPECT_EQ(anchor.GetTo()->GetRow(), 29);
    EXPECT_EQ(anchor.GetTo()->GetRowOff(), 45720);
}

TEST(XLSDrawingFiles, ChartSheetsListTheirChartsWithDocuments) {
    const struct {
        std::u16string_view File;
        int32_t Sheet;
        const char* Kind;
    } cases[] = {{u"issue438.xlsx", 1, "pieChart"}, {u"any_sheets.xlsx", 3, "barChart"}};
    for (const auto& item : cases) {
        SCOPED_TRACE(Utf8(rtl::UnicodeString(item.File)));
        // GTEST_SKIP returns from the test body, so a file that is missing skips the cases after
        // it as well.
        if (!rtl::FileExists(CalamineFile(item.File))) {
            GTEST_SKIP() << "no corpus";
        }
        auto book = NewSpreadsheet();
        book->LoadFromFile(CalamineFile(item.File));
        const TXLSDrawingObjects<TXLSDrawingChart>& charts = book->GetSheet(item.Sheet)->GetDrawing().GetCharts();
        ASSERT_EQ(charts.Count(), 1);
        // A chart sheet's chart sits in an absolute anchor.
        EXPECT_EQ(charts.GetItem(0).GetAnchor().GetKind(), TXLSDrawingAnchorKind::Absolute);
        EXPECT_EQ(Utf8(charts.GetItem(0).GetKinds().at(0).Name), item.Kind);
    }
}

// No corpus package leaves a drawing or a chart out.
TEST(XLSDrawingFiles, CorpusDrawingsReadWhole) {
    // Runs only when the corpus is present.
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    for (const rtl::UnicodeString& file : test_support::CorpusFiles({u".xlsx", u".xlsm"})) {
        SCOPED_TRACE(Utf8(file));
        auto book = NewSpreadsheet();
        // Keeps the warnings so that those of parts left out can be checked after each read.
        book->GetErrors().SetSaveToList(true);
        try {
            book->LoadFromFile(file);
        } catch (const rtl::Exception&) {
            // A refused package is passed over, so only packages that read are checked.
            continue; // the packages the component refuses, which its own test lists
        }
        for (const std::string& warning : WarningTexts(book->GetErrors(), XLSWarningPartNotRead)) {
            // A part-not-read warning whose text contains "drawing" comes from a drawing or its
            // chart, so any such warning fails the test for that file.
            EXPECT_EQ(warning.find("drawing"), std::string::npos) << warning;
        }
    }
}

} // namespace
} // namespace xls
