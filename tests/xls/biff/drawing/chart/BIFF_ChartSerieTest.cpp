#include "xls/biff/drawing/chart/BIFF_ChartSerie.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/chart/ChartTestSupport.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xls {
namespace {

using test::AIBody;
using test::Concat;
using test::EOFRecord;
using test::Record;
using test::SeriesRecord;
using test::TBytes;
using test::TChartFixture;
using test::Utf16;
using test::WithChildren;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// PtgArea (MS-XLS 2.5.198.27) of absolute rows and columns, 0-based.
TBytes AreaTokens(uint16_t row1, uint16_t row2, uint16_t col1, uint16_t col2) {
    return Concat({{0x25}, Word(row1), Word(row2), Word(col1), Word(col2)});
}

TBytes SeriesText16(std::u16string_view text) {
    return Record(ChartRecordSeriesText, Concat({Word(0), {static_cast<uint8_t>(text.size()), 1}, Utf16(text)}));
}

// A series read from records, over the fixture's formula handler and fonts.
struct TSerieFixture : TChartFixture {
    std::unique_ptr<TChartRecord> Root;
    std::unique_ptr<TXLSChartSerie> Serie;

    explicit TSerieFixture(std::initializer_list<TBytes> children) {
        Root = ReadTree(Concat({SeriesRecord(children), EOFRecord()}));
        Serie = std::make_unique<TXLSChartSerie>(Root->Child(0), Biff.FormulaHandler(), Fonts());
    }
    TChartRecord& Series() const { return Root->Child(0); }
};

const TBytes ValuesAI = Record(ChartRecordAI, AIBody(1, 2, AreaTokens(1, 3, 1, 1)));
const TBytes CategoriesAI = Record(ChartRecordAI, AIBody(2, 2, AreaTokens(1, 3, 0, 0)));
const TBytes BubblesAI = Record(ChartRecordAI, AIBody(3, 2, AreaTokens(1, 3, 2, 2)));

TEST(TXLSChartSerie, ALiteralNameReadsBetweenDoubleQuotes) {
    const struct {
        const char* Name;
        TBytes Text;
        const char* Expected;
    } cases[] = {
        {"UTF-16", SeriesText16(u"销售"), "\"销售\""},
        {"8-bit", Record(ChartRecordSeriesText, Concat({Word(0), {5, 0}, test::Bytes8("Sales")})), "\"Sales\""},
        {"empty", Record(ChartRecordSeriesText, Concat({Word(0), {0, 1}})), ""},
        {"no SERIESTEXT", Record(0x1051, AIBody(4, 1)), ""},
    };
    for (const auto& c : cases) {
        TSerieFixture fixture({Record(ChartRecordAI, AIBody(0, 1)), c.Text, ValuesAI});
        EXPECT_EQ(Utf8(fixture.Serie->SerieName()), c.Expected) << c.Name;
    }
    // PtgRef (2.5.198.84) of B1.
    TSerieFixture reference({Record(ChartRecordAI, AIBody(0, 2, Concat({{0x24}, Word(0), Word(1)}))), ValuesAI});
    EXPECT_EQ(Utf8(reference.Serie->SerieName()), "$B$1");
}

TEST(TXLSChartSerie, AQuotedNameWrittenWithoutSeriesTextInsertsOneAndTheFormulasStillRead) {
    TSerieFixture fixture(
        {Record(ChartRecordAI, AIBody(0, 2, AreaTokens(0, 0, 1, 1))), ValuesAI, CategoriesAI, BubblesAI});
    fixture.Serie->SetSerieName(u"\"East\"");
    ASSERT_EQ(fixture.Series().Count(), 5);
    const TChartRecord& text = fixture.Series().Child(1);
    EXPECT_EQ(text.Id(), ChartRecordSeriesText);
    EXPECT_EQ(text.Data(), Concat({Word(0), {4, 1}, Utf16(u"East")}));
    EXPECT_EQ(fixture.Series().Child(0).Data()[1], 1) << "rt is text";
    EXPECT_EQ(Utf8(fixture.Serie->SerieName()), "\"East\"");
    EXPECT_EQ(Utf8(fixture.Serie->Values()), "$B$2:$B$4");
    EXPECT_EQ(Utf8(fixture.Serie->Category()), "$A$2:$A$4");
    EXPECT_EQ(Utf8(fixture.Serie->Values2()), "$C$2:$C$4");

    // Written again, the SERIESTEXT is reused; without a closing quote the text runs to the end.
    fixture.Serie->SetSerieName(u"\"West");
    EXPECT_EQ(fixture.Series().Count(), 5);
    EXPECT_EQ(Utf8(fixture.Serie->SerieName()), "\"West\"");
    // A name longer than a short string holds raises and changes nothing.
    EXPECT_EQ(MessageOf([&] { fixture.Serie->SetSerieName(u"\"" + std::u16string(256, u'x')); }),
              "Series name of 256 characters is longer than 255");
    EXPECT_EQ(Utf8(fixture.Serie->SerieName()), "\"West\"");
}

TEST(TXLSChartSerie, ValuesOfAnAreaSetTheValueCount) {
    TSerieFixture fixture({Record(ChartRecordAI, AIBody(0, 1)), ValuesAI, CategoriesAI});
    fixture.Serie->SetValues(u"$B$2:$C$4");
    EXPECT_EQ(fixture.Series().Word(6), 6);
    EXPECT_EQ(Utf8(fixture.Serie->Values()), "$B$2:$C$4");
    const TChartRecord& ai = fixture.Series().Child(1);
    EXPECT_EQ(ai.Data()[1], 2) << "rt is a reference";
    EXPECT_EQ(ai.Word(6), ai.Length() - 8);

    // An area of more cells than the 16-bit count holds.
    fixture.Serie->SetValues(u"$A$1:$B$65536");
    EXPECT_EQ(fixture.Series().Word(6), 0xFFFF);

    fixture.Serie->SetCategory(u"");
    EXPECT_EQ(Utf8(fixture.Serie->Category()), "");
    EXPECT_EQ(fixture.Series().Child(2).Length(), 8);
    EXPECT_EQ(fixture.Series().Child(2).Data()[1], 1);
}

TEST(TXLSChartSerie, PropertiesWithoutTheirRecordsHaveNoData) {
    TSerieFixture fixture({Record(ChartRecordAI, AIBody(1, 2, AreaTokens(1, 3, 1, 1)))});
    const std::string noData = Utf8(ChartMessages::NoData);
    EXPECT_EQ(MessageOf([&] { fixture.Serie->Category(); }), noData);
    EXPECT_EQ(MessageOf([&] { fixture.Serie->Values2(); }), noData);
    EXPECT_EQ(MessageOf([&] { fixture.Serie->SerieName(); }), noData);
    EXPECT_EQ(MessageOf([&] { fixture.Serie->SetCategory(u"A1"); }), noData);
    EXPECT_EQ(fixture.Serie->Geomtery(), sigDefault);
    fixture.Serie->SetGeomtery(sigCone);
    EXPECT_EQ(fixture.Serie->Geomtery(), sigDefault);

    // A cce past the record's data raises rather than read beyond it.
    TSerieFixture damaged({Record(ChartRecordAI, Concat({{1, 2}, Word(0), Word(0), Word(40), TBytes(3)}))});
    EXPECT_EQ(MessageOf([&] { damaged.Serie->Values(); }),
              "AI formula of 40 bytes runs past the 11 bytes of its record");
}

const TBytes DefaultFormat = Concat({Word(0xFFFF), Word(0), Word(0), Word(0)});

TEST(TXLSChartSerie, GeomteryStoresItsBarShape) {
    const struct {
        TSerieItemGeomtery Geometry;
        uint16_t Stored;
    } cases[] = {{sigDefault, 0x0000},        {sigCylinder, 0x0001}, {sigPyramid, 0x0100},
                 {sigChoppedPyramid, 0x0200}, {sigCone, 0x0101},     {sigChoppedCone, 0x0201}};
    TSerieFixture fixture({ValuesAI, WithChildren(Record(ChartRecordDataFormat, DefaultFormat),
                                                  {Record(ChartRecordChart3DBarShape, Word(0x0303))})});
    EXPECT_EQ(fixture.Serie->Geomtery(), sigDefault) << "an unknown shape";
    const TChartRecord& shape = fixture.Series().Child(1).Child(0);
    for (const auto& c : cases) {
        fixture.Serie->SetGeomtery(c.Geometry);
        EXPECT_EQ(shape.Word(0), c.Stored) << c.Stored;
        EXPECT_EQ(fixture.Serie->Geomtery(), c.Geometry) << c.Stored;
    }
}

TEST(TXLSChartSerie, HasDefDataPointAppendsTheDefaultFormats) {
    TSerieFixture fixture(
        {ValuesAI,
         WithChildren(Record(ChartRecordDataFormat, DefaultFormat), {Record(ChartRecordSeriesText, TBytes(3))}),
         WithChildren(Record(ChartRecordDataFormat, TBytes(8)), {Record(ChartRecordLineFormat, TBytes(12))})});
    EXPECT_EQ(fixture.Serie->DataPoints().size(), 1u);
    ASSERT_NE(fixture.Serie->DefDataPoint(), nullptr);
    EXPECT_FALSE(fixture.Serie->HasDefDataPoint());
    fixture.Serie->SetHasDefDataPoint(true);
    EXPECT_TRUE(fixture.Serie->HasDefDataPoint());
    const TChartRecord& format = fixture.Series().Child(1);
    const struct {
        uint16_t Id;
        TBytes Data;
    } expected[] = {
        {ChartRecordSeriesText, TBytes(3)},
        {ChartRecordChart3DBarShape, {0x00, 0x00}},
        {ChartRecordLineFormat, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x4f, 0x00}},
        {ChartRecordAreaFormat,
         {0xcc, 0xff, 0xcc, 0x00, 0xff, 0xff, 0xff, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2a, 0x00, 0x09, 0x00}},
        {ChartRecordPieFormat, {0x00, 0x00}},
        {ChartRecordMarkerFormat, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00,
                                   0x01, 0x00, 0x4d, 0x00, 0x4d, 0x00, 0x3c, 0x00, 0x00, 0x00}},
    };
    ASSERT_EQ(format.Count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(format.Child(i).Id(), expected[i].Id) << i;
        EXPECT_EQ(format.Child(i).Data(), expected[i].Data) << i;
    }
    ASSERT_NE(fixture.Serie->DefDataPoint()->LineFormat(), nullptr);
    EXPECT_EQ(&fixture.Serie->DefDataPoint()->LineFormat()->Record(), &format.Child(2));
    // Once it has them, setting it again adds nothing.
    fixture.Serie->SetHasDefDataPoint(true);
    EXPECT_EQ(format.Count(), 6);
}

} // namespace
} // namespace xls
