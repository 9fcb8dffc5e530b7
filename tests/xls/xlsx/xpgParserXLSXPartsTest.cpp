// The parts beside the worksheets that the SpreadsheetML unit reads: comments, tables, chart sheets and dialog sheets.

#include "tests/support/TestSupport.h"
#include "tests/xls/xlsx/xpgParserXLSXTestSupport.h"
#include "xls/xlsx/xpgParseXLinks.h"
#include "xls/xlsx/xpgParserXLSX.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xls::xpgParserXLSX {
namespace {

using test_support::Utf8;
using xlsx_test::Fields;
using xlsx_test::FieldText;

// A document that logs its reports and each comment it hands out: cell, author, guid and text with its runs.
class CommentsPart : public xlsx_test::TLoggedDocument<TXPGDocXLSX> {
public:
    // The handler is set on the comment list before any load, and each comment handed to it is
    // flattened into ref, author index, guid, plain text and one bracket per rich-text run, marked
    // bold when the run's properties hold b.
    CommentsPart() {
        Doc.GetRoot().GetComments().GetCommentList().SetOnComment([this](TCT_Comment& comment) {
            std::string text = Fields(comment.GetRef(), comment.GetAuthorId(), comment.GetGuid()) + " '" +
                               Utf8(comment.GetText().GetT()) + "'";
            for (int32_t i = 0; i < comment.GetText().GetR().Count(); ++i) {
                const TCT_RElt& run = comment.GetText().GetR().GetItem(i);
                text += "[" + Utf8(run.GetT()) + (run.GetRPr().GetB().Assigned() ? " bold" : "") + "]";
            }
            Comments.push_back(text);
        });
    }

    // The authors as a list of texts.
    std::string Authors() { return FieldText(Doc.GetRoot().GetComments().GetAuthors().GetAuthor()); }

    // The flattened comments, in the order the handler received them.
    std::vector<std::string> Comments;
};

TEST(xpgParserXLSXParts, ReadsCommentsWrittenByOpenpyxlAndLibreOffice) {
    CommentsPart openpyxl;
    openpyxl.LoadBytes(xlsx_test::FixturePart("xlsx/openpyxl-elements.xlsx", "xl/comments/comment1.xml"));
    // openpyxl writes plain text with no guid and no runs, so the guid field is empty and nothing
    // follows the quoted text.
    EXPECT_EQ(openpyxl.Comments, (std::vector<std::string>{"A2 0  'Fresh apples'", "B3 1  'Check count'"}));
    EXPECT_EQ(openpyxl.Authors(), "Ann,Bob");
    // shapeId is not read.
    EXPECT_EQ(openpyxl.Joined(), R"(Row 1: Unknown Attribute "shapeId"|Row 1: Unknown Attribute "shapeId")");

    CommentsPart libreOffice;
    libreOffice.LoadBytes(xlsx_test::FixturePart("xlsx/libreoffice-elements.xlsx", "xl/comments1.xml"));
    // LibreOffice writes each comment as runs with no plain t, so the quoted text is empty and the
    // words sit in brackets; both comments name author 0.
    EXPECT_EQ(libreOffice.Comments, (std::vector<std::string>{"A2 0  ''[Fresh apples]", "B3 0  ''[Check count]"}));
    EXPECT_EQ(libreOffice.Authors(), " ");
    EXPECT_EQ(libreOffice.Joined(), "");
}

TEST(xpgParserXLSXParts, HandsOutEachCommentWithItsOwnValues) {
    CommentsPart part;
    // Three comments: a full one, one with only text and a commentPr the reader does not take, and
    // an empty one. Each must carry its own ref and defaults, never the previous comment's values.
    part.Load(R"(<x:comments xmlns:x="MAIN"><x:authors><x:author>a</x:author><x:author/><x:author>c</x:author>)"
              R"(</x:authors><x:commentList><x:comment x:ref="B3" x:authorId="2" x:guid="{G1}"><x:text>)"
              R"(<x:r><x:rPr><x:b/></x:rPr><x:t>Bold</x:t></x:r><x:r><x:t> plain</x:t></x:r></x:text></x:comment>)"
              R"(<x:comment x:ref="C4"><x:text><x:t>second</x:t></x:text><x:commentPr locked="0"><x:anchor/>)"
              R"(</x:commentPr></x:comment><x:comment x:ref="D5"/></x:commentList>)"
              R"(<x:extLst><x:ext x:uri="{E}"/></x:extLst></x:comments>)");
    EXPECT_EQ(part.Comments,
              (std::vector<std::string>{"B3 2 {G1} ''[Bold bold][ plain]", "C4 0  'second'", "D5 0  ''"}));
    // The empty middle author stays as an empty entry, so author indexes still match positions.
    EXPECT_EQ(part.Authors(), "a,,c");
    EXPECT_EQ(part.Doc.GetRoot().GetComments().GetExtLst().GetExt().Count(), 1);
    EXPECT_EQ(part.Joined(), R"(Row 1: Unknown Element "x:commentPr")");
}

// Every table attribute on one line; unset strings give empty fields, which is why the expected
// texts hold runs of spaces.
std::string TableText(const TCT_Table& table) {
    return Fields(table.GetId(), table.GetName(), table.GetDisplayName(), table.GetComment(), table.GetRef(),
                  table.GetTableType(), table.GetHeaderRowCount(), table.GetInsertRow(), table.GetInsertRowShift(),
                  table.GetTotalsRowCount(), table.GetTotalsRowShown(), table.GetPublished(), table.GetHeaderRowDxfId(),
                  table.GetDataDxfId(), table.GetTotalsRowDxfId(), table.GetHeaderRowBorderDxfId(),
                  table.GetTableBorderDxfId(), table.GetTotalsRowBorderDxfId(), table.GetHeaderRowCellStyle(),
                  table.GetDataCellStyle(), table.GetTotalsRowCellStyle(), table.GetConnectionId());
}

std::string ColumnText(const TCT_TableColumn& column) {
    std::string text = Fields(column.GetId(), column.GetUniqueName(), column.GetName(), column.GetTotalsRowFunction(),
                              column.GetTotalsRowLabel(), column.GetQueryTableFieldId(), column.GetHeaderRowDxfId(),
                              column.GetDataDxfId(), column.GetTotalsRowDxfId(), column.GetHeaderRowCellStyle(),
                              column.GetDataCellStyle(), column.GetTotalsRowCellStyle());
    // Both formula children print the same way: the array flag and the text in brackets, or a dash
    // when the element is absent.
    for (const TCT_TableFormula* formula : {&column.GetCalculatedColumnFormula(), &column.GetTotalsRowFormula()}) {
        text += formula->Assigned() ? " [" + Fields(formula->GetArray(), formula->GetText()) + "]" : " -";
    }
    const TCT_XmlColumnPr& xml = column.GetXmlColumnPr();
    // The xml block is added only when xmlColumnPr was present, so a column without it ends after
    // the two formula fields.
    if (xml.Assigned()) {
        text += " xml " + Fields(xml.GetMapId(), xml.GetXpath(), xml.GetDenormalized(), xml.GetXmlDataType());
    }
    return text;
}

std::string StyleInfoText(const TCT_TableStyleInfo& info) {
    return Fields(info.GetName(), info.GetShowFirstColumn(), info.GetShowLastColumn(), info.GetShowRowStripes(),
                  info.GetShowColumnStripes());
}

TEST(xpgParserXLSXParts, ReadsTablesWrittenByOpenpyxlAndLibreOffice) {
    const struct {
        std::string_view fixture;
        std::string table;
        std::string style;
    } cases[] = {
        {"xlsx/openpyxl-elements.xlsx", "1 Prices Prices  A1:C4 0 1 0 0 0 1 0          0", "TableStyleMedium9 0 0 1 0"},
        {"xlsx/libreoffice-elements.xlsx", "1 Prices Prices  A1:C4 0 1 0 0 0 0 0          0", " 0 0 0 0"},
    };
    // The two producers differ only in totalsRowShown and in the style info, where the LibreOffice
    // table has no style name and no row stripes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        xlsx_test::TLoggedDocument<TXPGDocXLSX> part;
        part.LoadBytes(xlsx_test::FixturePart(c.fixture, "xl/tables/table1.xml"));
        const TCT_Table& table = part.Doc.GetTable();
        EXPECT_EQ(TableText(table), c.table);
        EXPECT_EQ(Utf8(table.GetAutoFilter().GetRef()), "A1:C4");
        const TCT_TableColumnXpgList& columns = table.GetTableColumns().GetTableColumn();
        ASSERT_EQ(columns.Count(), 3);
        // The third column carries the name Price, with every other column attribute at its
        // default.
        EXPECT_EQ(ColumnText(columns.GetItem(2)), "3  Price 0  0       - -");
        EXPECT_EQ(StyleInfoText(table.GetTableStyleInfo()), c.style);
        EXPECT_EQ(part.Joined(), "");
    }
}

TEST(xpgParserXLSXParts, ReadsEveryAttributeOfATable) {
    xlsx_test::TLoggedDocument<TXPGDocXLSX> part;
    // Each table attribute is set to a non-default value and each column child appears once, so a
    // dropped attribute changes the line.
    part.Load(
        R"(<table xmlns="MAIN" id="3" name="T" displayName="Sales" comment="c" ref="A1:D9" tableType="queryTable")"
        R"( headerRowCount="0" insertRow="1" insertRowShift="1" totalsRowCount="1" totalsRowShown="0")"
        R"( published="1" headerRowDxfId="1" dataDxfId="2" totalsRowDxfId="3" headerRowBorderDxfId="4")"
        R"( tableBorderDxfId="5" totalsRowBorderDxfId="6" headerRowCellStyle="H" dataCellStyle="D")"
        R"( totalsRowCellStyle="S" connectionId="7"><autoFilter ref="A1:D8"/><sortState ref="A2:D8">)"
        R"(<sortCondition ref="B2:B8"/></sortState><tableColumns count="9"><tableColumn id="1" uniqueName="u")"
        R"( name="Qty" totalsRowFunction="countNums" totalsRowLabel="L" queryTableFieldId="4" headerRowDxfId="8")"
        R"( dataDxfId="9" totalsRowDxfId="10" headerRowCellStyle="h" dataCellStyle="d" totalsRowCellStyle="t">)"
        R"(<calculatedColumnFormula>SUM(A1:A3)</calculatedColumnFormula>)"
        R"(<totalsRowFormula array="1">x</totalsRowFormula><xmlColumnPr mapId="2" xpath="/a/b")"
        R"( denormalized="1" xmlDataType="integer"><extLst/></xmlColumnPr></tableColumn><tableColumn id="2"/>)"
        R"(</tableColumns><tableStyleInfo name="TableStyleLight1" showFirstColumn="1" showLastColumn="1")"
        R"( showRowStripes="1" showColumnStripes="1"/><extLst><ext uri="{X}"/></extLst></table>)");
    const TCT_Table& table = part.Doc.GetTable();
    // Enumerated attributes such as tableType, and later totalsRowFunction and xmlDataType, appear
    // as numbers.
    EXPECT_EQ(TableText(table), "3 T Sales c A1:D9 2 0 1 1 1 0 1 1 2 3 4 5 6 H D S 7");
    EXPECT_EQ(Utf8(table.GetAutoFilter().GetRef()), "A1:D8");
    EXPECT_EQ(Utf8(table.GetSortState().GetSortCondition().GetItem(0).GetRef()), "B2:B8");
    // The columns are the items, whatever count says.
    EXPECT_EQ(table.GetTableColumns().GetCount(), 9);
    const TCT_TableColumnXpgList& columns = table.GetTableColumns().GetTableColumn();
    ASSERT_EQ(columns.Count(), 2);
    EXPECT_EQ(ColumnText(columns.GetItem(0)), "1 u Qty 6 L 4 8 9 10 h d t [0 SUM(A1:A3)] [1 x] xml 2 /a/b 1 7");
    // The second column has only an id, so every other field is blank or zero and both formulas
    // print as dashes.
    EXPECT_EQ(ColumnText(columns.GetItem(1)), "2   0  0       - -");
    EXPECT_EQ(StyleInfoText(table.GetTableStyleInfo()), "TableStyleLight1 1 1 1 1");
    EXPECT_EQ(table.GetExtLst().GetExt().Count(), 1);
    EXPECT_EQ(part.Joined(), "");

    xlsx_test::TLoggedDocument<TXPGDocXLSX> plain;
    // With no attributes, headerRowCount and totalsRowShown default to 1 and the rest to zero or
    // empty; an empty xmlColumnPr still counts as present, with xmlDataType 255.
    plain.Load(R"(<table xmlns="MAIN"><tableColumns><tableColumn><xmlColumnPr/></tableColumn></tableColumns></table>)");
    EXPECT_EQ(TableText(plain.Doc.GetTable()), "0     0 1 0 0 0 1 0          0");
    EXPECT_EQ(ColumnText(plain.Doc.GetTable().GetTableColumns().GetTableColumn().GetItem(0)),
              "0   0  0       - - xml 0  0 255");
}

// Chart-sheet page setup in attribute order, ending with the relationship id.
std::string CsPageSetupText(const TCT_CsPageSetup& setup) {
    return Fields(setup.GetPaperSize(), setup.GetFirstPageNumber(), setup.GetOrientation(),
                  setup.GetUsePrinterDefaults(), setup.GetBlackAndWhite(), setup.GetDraft(),
                  setup.GetUseFirstPageNumber(), setup.GetHorizontalDpi(), setup.GetVerticalDpi(), setup.GetCopies(),
                  setup.GetId());
}

TEST(xpgParserXLSXParts, ReadsAChartSheetWrittenByOpenpyxl) {
    xlsx_test::TLoggedDocument<TXPGDocXLSX> part;
    part.LoadBytes(xlsx_test::FixturePart("xlsx/openpyxl-elements.xlsx", "xl/chartsheets/sheet1.xml"));
    const TCT_Chartsheet& sheet = part.Doc.GetChartsheet();
    EXPECT_TRUE(sheet.Assigned());
    EXPECT_FALSE(sheet.GetSheetPr().Assigned());
    ASSERT_EQ(sheet.GetSheetViews().GetSheetView().Count(), 1);
    const TCT_ChartsheetView& view = sheet.GetSheetViews().GetSheetView().GetItem(0);
    // openpyxl writes one view with zoomScale 100 and no sheetPr.
    EXPECT_EQ(Fields(view.GetTabSelected(), view.GetZoomScale(), view.GetWorkbookViewId(), view.GetZoomToFit()),
              "0 100 0 0");
    EXPECT_EQ(Utf8(sheet.GetDrawing().GetId()), "rId1");
    // A chart sheet fills only the chartsheet member of the document, so the worksheet stays
    // unassigned.
    EXPECT_FALSE(part.Doc.GetWorksheet().Assigned());
    EXPECT_EQ(part.Joined(), "");
}

TEST(xpgParserXLSXParts, ReadsEveryAttributeOfAChartSheet) {
    xlsx_test::TLoggedDocument<TXPGDocXLSX> part;
    // Every chart-sheet child in schema order, with a repeated legacyDrawing, an unknown hashValue
    // attribute and an unknown drawingHF element.
    part.Load(R"(<chartsheet xmlns="MAIN" xmlns:r="REL"><sheetPr published="0" codeName="Chart1">)"
              R"(<tabColor rgb="FF00FF00"/></sheetPr><sheetViews><sheetView tabSelected="1" zoomScale="80")"
              R"( workbookViewId="2" zoomToFit="1"><extLst/></sheetView><sheetView/></sheetViews>)"
              R"(<sheetProtection password="cc1A" content="1" objects="1" hashValue="h"/>)"
              R"(<customSheetViews><customSheetView guid="{C}" scale="70" state="hidden" zoomToFit="1">)"
              R"(<pageMargins top="2"/><pageSetup copies="3"/><headerFooter><oddHeader>h</oddHeader></headerFooter>)"
              R"(</customSheetView></customSheetViews><pageMargins left="0.7"/><pageSetup paperSize="8")"
              R"( firstPageNumber="2" orientation="landscape" usePrinterDefaults="0" blackAndWhite="1" draft="1")"
              R"( useFirstPageNumber="1" horizontalDpi="300" verticalDpi="150" copies="2" r:id="rId3"/>)"
              R"(<headerFooter><oddFooter>f</oddFooter></headerFooter><drawing r:id="rId1"/>)"
              R"(<legacyDrawing r:id="rId4"/><legacyDrawing r:id="rId5"/><legacyDrawingHF r:id="rId6"/>)"
              R"(<picture r:id="rId7"/><webPublishItems><webPublishItem id="1" sourceType="chart"/></webPublishItems>)"
              R"(<drawingHF r:id="rId8" lho="1"/></chartsheet>)");
    const TCT_Chartsheet& sheet = part.Doc.GetChartsheet();
    // The expected tab colour is the rgb value cast to a signed 32-bit integer, so a colour with
    // the high bit set comes out negative.
    EXPECT_EQ(Fields(sheet.GetSheetPr().GetPublished(), sheet.GetSheetPr().GetCodeName(),
                     sheet.GetSheetPr().GetTabColor().GetRgb()),
              "0 Chart1 " + std::to_string(static_cast<int32_t>(0xFF00FF00)));
    const TCT_ChartsheetViewXpgList& views = sheet.GetSheetViews().GetSheetView();
    ASSERT_EQ(views.Count(), 2);
    const TCT_ChartsheetView& view = views.GetItem(0);
    EXPECT_EQ(Fields(view.GetTabSelected(), view.GetZoomScale(), view.GetWorkbookViewId(), view.GetZoomToFit()),
              "1 80 2 1");
    const TCT_ChartsheetProtection& protection = sheet.GetSheetProtection();
    EXPECT_EQ(Fields(protection.GetPassword(), protection.GetContent(), protection.GetObjects()), "52250 1 1");
    const TCT_CustomChartsheetView& custom = sheet.GetCustomSheetViews().GetCustomSheetView().GetItem(0);
    EXPECT_EQ(Fields(custom.GetGuid(), custom.GetScale(), custom.GetState(), custom.GetZoomToFit(),
                     custom.GetPageMargins().GetTop(), custom.GetPageSetup().GetCopies(),
                     custom.GetHeaderFooter().GetOddHeader()),
              "{C} 70 1 1 2 3 h");
    EXPECT_EQ(sheet.GetPageMargins().GetLeft(), 0.7);
    // Orientation appears as its enumerated number, and usePrinterDefaults="0" reads as false.
    EXPECT_EQ(CsPageSetupText(sheet.GetPageSetup()), "8 2 2 0 1 1 1 300 150 2 rId3");
    EXPECT_EQ(Utf8(sheet.GetHeaderFooter().GetOddFooter()), "f");
    // A member met twice keeps the second's values.
    EXPECT_EQ(Fields(sheet.GetDrawing().GetId(), sheet.GetLegacyDrawing().GetId(), sheet.GetLegacyDrawingHF().GetId(),
                     sheet.GetPicture().GetId()),
              "rId1 rId5 rId6 rId7");
    EXPECT_EQ(sheet.GetWebPublishItems().GetWebPublishItem().GetItem(0).GetSourceType(), TST_WebSourceType::Chart);
    // Reading goes on past both unknowns: the drawings, picture and web publish items around them
    // are all filled.
    EXPECT_EQ(part.Joined(), R"(Row 1: Unknown Attribute "hashValue"|Row 1: Unknown Element "drawingHF")");

    xlsx_test::TLoggedDocument<TXPGDocXLSX> plain;
    plain.Load(R"(<chartsheet xmlns="MAIN"><sheetPr><tabColor theme="3"/></sheetPr><pageSetup/></chartsheet>)");
    // A sheetPr without published reads it as true, and a tabColor given only by theme still
    // counts as assigned.
    EXPECT_TRUE(plain.Doc.GetChartsheet().GetSheetPr().GetPublished());
    EXPECT_TRUE(plain.Doc.GetChartsheet().GetSheetPr().GetTabColor().Assigned());
    // An empty pageSetup gives paperSize 1, first page 1, usePrinterDefaults on, 600 dpi both
    // ways, one copy and no id.
    EXPECT_EQ(CsPageSetupText(plain.Doc.GetChartsheet().GetPageSetup()), "1 1 0 1 0 0 0 600 600 1 ");
}

TEST(xpgParserXLSXParts, ReadsADialogSheetWithTheWorksheetsClasses) {
    xlsx_test::TLoggedDocument<TXPGDocXLSX> part;
    // One of each child the worksheet classes read here, plus controls, which the dialog sheet
    // does not take and so reports.
    part.Load(R"(<dialogsheet xmlns="MAIN" xmlns:r="REL"><sheetPr codeName="Dialog1"/><sheetViews><sheetView)"
              R"( zoomScale="90"/></sheetViews><sheetFormatPr defaultRowHeight="12.75"/><sheetProtection sheet="1"/>)"
              R"(<customSheetViews><customSheetView guid="{D}"/></customSheetViews><printOptions gridLines="1"/>)"
              R"(<pageMargins right="0.2"/><pageSetup scale="60"/><headerFooter><evenHeader>e</evenHeader>)"
              R"(</headerFooter><drawing r:id="rId1"/><legacyDrawing r:id="rId2"/><legacyDrawingHF r:id="rId3"/>)"
              R"(<oleObjects><oleObject progId="P" shapeId="3"/></oleObjects><extLst/><controls/></dialogsheet>)");
    // The dialog sheet is reached through GetRoot(), while the chart sheet and table above come
    // straight from the document.
    const TCT_Dialogsheet& sheet = part.Doc.GetRoot().GetDialogsheet();
    EXPECT_TRUE(sheet.Assigned());
    EXPECT_EQ(Utf8(sheet.GetSheetPr().GetCodeName()), "Dialog1");
    EXPECT_EQ(sheet.GetSheetViews().GetSheetView().GetItem(0).GetZoomScale(), 90);
    EXPECT_EQ(sheet.GetSheetFormatPr().GetDefaultRowHeight(), 12.75);
    EXPECT_TRUE(sheet.GetSheetProtection().GetSheet());
    EXPECT_EQ(Utf8(sheet.GetCustomSheetViews().GetCustomSheetView().GetItem(0).GetGuid()), "{D}");
    EXPECT_TRUE(sheet.GetPrintOptions().GetGridLines());
    EXPECT_EQ(sheet.GetPageMargins().GetRight(), 0.2);
    EXPECT_EQ(sheet.GetPageSetup().GetScale(), 60);
    EXPECT_EQ(Utf8(sheet.GetHeaderFooter().GetEvenHeader()), "e");
    EXPECT_EQ(Fields(sheet.GetDrawing().GetId(), sheet.GetLegacyDrawing().GetId(), sheet.GetLegacyDrawingHF().GetId()),
              "rId1 rId2 rId3");
    EXPECT_EQ(Fields(sheet.GetOleObjects().GetOleObject().GetItem(0).GetProgId(),
                     sheet.GetOleObjects().GetOleObject().GetItem(0).GetShapeId()),
              "P 3");
    EXPECT_TRUE(sheet.GetExtLst().Assigned());
    EXPECT_EQ(part.Joined(), R"(Row 1: Unknown Element "controls")");
}

// Other parts are skipped, SpreadsheetML parts go to the worksheet reader and ExternalLink parts
// go to the link reader.
enum class CorpusPartKind { Other, SpreadsheetML, ExternalLink };

// Which unit reads the part at path.
CorpusPartKind KindOfPart(const std::string& path) {
    // Matches the folder text anywhere in the path, not only at its start.
    const auto under = [&](std::string_view folder) { return path.find(folder) != std::string::npos; };
    // Only .xml parts are read, and anything under a _rels folder is left out even when its name
    // ends in .xml.
    if (!path.ends_with(".xml") || under("_rels")) {
        return CorpusPartKind::Other;
    }
    // External links are tested before the sheet folders, so a link part is never given to the
    // SpreadsheetML reader.
    if (under("externalLinks/")) {
        return CorpusPartKind::ExternalLink;
    }
    // comments has no slash, so both xl/comments/comment1.xml and xl/comments1.xml match, the two
    // layouts the fixtures use.
    const bool read = under("worksheets/") || under("chartsheets/") || under("dialogsheets/") || under("tables/") ||
                      under("comments");
    return read ? CorpusPartKind::SpreadsheetML : CorpusPartKind::Other;
}

// Loads the bytes into a fresh logged document and returns only its reports; the model itself is
// dropped.
template <class TDocument>
std::vector<std::string> ReportsOfReading(const std::string& bytes) {
    xlsx_test::TLoggedDocument<TDocument> part;
    part.LoadBytes(bytes);
    return part.Log;
}

// Every element that Excel, LibreOffice and the other producers write in these parts has its class: what is
// reported are attributes of later editions at most. (Packages and parts the zip layer refuses are its tests'.)
TEST(xpgParserXLSXParts, ReadsEverySheetCommentTableAndLinkPartOfTheCorpusWithoutAnUnknownElement) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "the shared corpus is absent";
    }
    int32_t parts = 0;
    for (const rtl::UnicodeString& file : test_support::CorpusFiles({u".xlsx", u".xlsm"})) {
        rtl::TFileStream stream(file, rtl::fmOpenRead | rtl::fmShareDenyNone);
        TXLSZipArchive archive;
        // A package whose open throws is skipped rather than failed; any MessageOf result other
        // than "no exception" means the call threw.
        if (test_support::MessageOf([&] { archive.OpenRead(stream); }) != "no exception") {
            continue;
        }
        for (int32_t i = 0; i < archive.Count(); ++i) {
            const std::string path = Utf8(archive.GetFile(i).Name());
            const CorpusPartKind kind = KindOfPart(path);
            rtl::TStringStream bytes;
            // A part that is not read, or whose bytes cannot be extracted, is skipped and not
            // counted.
            if (kind == CorpusPartKind::Other ||
                test_support::MessageOf([&] { archive.GetFile(i).CopyToStream(bytes); }) != "no exception") {
                continue;
            }
            SCOPED_TRACE(Utf8(file) + " " + path);
            // Each part goes to the reader its kind names; both readers give a list of report
            // texts.
            const std::vector<std::string> reports =
                kind == CorpusPartKind::ExternalLink
                    ? ReportsOfReading<xpgParseXLinks::TXPGDocXLink>(bytes.DataString())
                    : ReportsOfReading<TXPGDocXLSX>(bytes.DataString());
            for (const std::string& report : reports) {
                // Unknown attributes are allowed; only an Unknown Element report fails the part,
                // and that report is printed with the failure.
                EXPECT_EQ(report.find("Unknown Element"), std::string::npos) << report;
            }
            ++parts;
        }
    }
    // The count guards against a corpus or path filter that matches almost nothing, which would
    // let the test pass without reading.
    EXPECT_GT(parts, 100);
}

} // namespace
} // namespace xls::xpgParserXLSX
