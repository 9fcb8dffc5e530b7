/*
 * Tests the chart record tree by reading substream bytes into a TChartRecord tree with
 * TChartFixture::ReadTree and, where a round trip is checked, comparing the bytes that Written
 * produces with the input. The cases cover unknown records, GelFrame continuations, FONTX and FBI
 * fonts, malformed input, nested substreams and template records. Each test builds a fresh fixture
 * with six added fonts, and in the shown tests BIFF font index n resolves to Fonts().GetItem(n +
 * 1).
 */
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/drawing/chart/ChartTestSupport.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Fonts.h"

#include <gtest/gtest.h>
#include <string>

namespace xls {
namespace {

using test::BeginRecord;
using test::Concat;
using test::EndRecord;
using test::EOFRecord;
using test::PatternBytes;
using test::Record;
using test::TBytes;
using test::TChartFixture;
using test::WithChildren;
using test::Word;
using test_support::MessageOf;
using test_support::Utf8;

// An id the reader does not recognise, so records of it show that unknown data is kept as opaque
// bytes; it is also used as filler.
constexpr uint16_t UnknownId = 0x08A4;

// BEGIN and END become the child list of the record before them rather than children themselves,
// which is why CHART counts three children. The byte-exact round trip shows that writing
// regenerates them.
TEST(TChartRecord, AnUnknownRecordIsKeptWithItsBytesAndTheTreeWritesItsRecordsBack) {
    TChartFixture fixture;
    const TBytes records = Concat({
        WithChildren(Record(ChartRecordChart, PatternBytes(16)),
                     {Record(UnknownId, {1, 2, 3}),
                      WithChildren(Record(ChartRecordSeries, PatternBytes(12, 1)), {Record(ChartRecordAI, TBytes(8))}),
                      Record(ChartRecordShtProps, {0x0A, 0})}),
        EOFRecord(),
    });
    const auto root = fixture.ReadTree(records);
    ASSERT_EQ(root->Count(), 2);
    const TChartRecord& chart = root->Child(0);
    EXPECT_EQ(chart.Id(), ChartRecordChart);
    ASSERT_EQ(chart.Count(), 3);
    EXPECT_EQ(chart.Child(0).Id(), UnknownId);
    EXPECT_EQ(chart.Child(0).Data(), (TBytes{1, 2, 3}));
    EXPECT_EQ(chart.Child(1).Count(), 1);
    EXPECT_EQ(chart.Child(1).Child(0).Parent(), &chart.Child(1));
    EXPECT_EQ(chart.Parent(), root.get());
    EXPECT_EQ(root->Child(1).Id(), ChartRecordEOF);
    EXPECT_EQ(fixture.Written(*root), records);
}

// A GelFrame that directly follows a GelFrame is read as its continuation, just as a Continue
// record is, so 5000 + 3000 + 1000 bytes join into one 9000-byte record.
TEST(TChartRecord, AGelFrameWithItsContinuationsIsOneRecordAndWritesContinueRecordsPastARecordBody) {
    TChartFixture fixture;
    const TBytes data = PatternBytes(9000);
    const TBytes records = Concat({
        Record(ChartRecordGelFrame, TBytes(data.begin(), data.begin() + 5000)),
        Record(ChartRecordGelFrame, TBytes(data.begin() + 5000, data.begin() + 8000)),
        Record(ChartRecordContinue, TBytes(data.begin() + 8000, data.end())),
        EOFRecord(),
    });
    const auto root = fixture.ReadTree(records);
    ASSERT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Child(0).Data(), data);
    // On write the body is split at 8224 bytes, giving a GelFrame of 8224 bytes and a Continue of
    // the remaining 776.
    EXPECT_EQ(fixture.Written(*root),
              Concat({Record(ChartRecordGelFrame, TBytes(data.begin(), data.begin() + 8224)),
                      Record(ChartRecordContinue, TBytes(data.begin() + 8224, data.end())), EOFRecord()}));
}

// The FBI body is eight pattern bytes followed by font index 2, and the font it resolves to is
// flagged Predefined.
TEST(TChartRecord, FontsOfFontXAndFBIAreKeptBesideTheRecordsAndWrittenAsTheirIndexes) {
    TChartFixture fixture;
    const TBytes fbi = Concat({PatternBytes(8), Word(2)});
    const TBytes records = Concat({
        Record(ChartRecordFBI, fbi),
        Record(ChartRecordChart, TBytes(16)),
        // FONTX 2 takes the font of the FBI with that index, FONTX 3 the workbook's.
        WithChildren(Record(ChartRecordText, TBytes(26)), {Record(ChartRecordFontX, Word(2))}),
        Record(ChartRecordFontX, Word(3)),
        EOFRecord(),
    });
    const auto root = fixture.ReadTree(records);
    TXc12Font* font2 = fixture.Fonts().GetItem(3);
    EXPECT_EQ(root->Child(0).Font(), font2);
    EXPECT_TRUE(font2->Predefined());
    EXPECT_EQ(root->Child(2).Child(0).Font(), font2);
    // No FBI carries index 3, so this FONTX takes the workbook font of that index.
    EXPECT_EQ(root->Child(3).Font(), fixture.Fonts().GetItem(4));
    // Fonts are written back as their indexes, so the input reproduces byte for byte.
    EXPECT_EQ(fixture.Written(*root), records);
}

// A substream whose top level holds a hundred thousand records, then as many FONTX records of an FBI's index and as
// many of another: each takes the font of the FBI of its index before it, else the workbook's (a pass over the top
// level for each FONTX made such a chart take minutes).
TEST(TChartRecord, ManyFontXRecordsFindTheirFBIWithoutAPassOverTheTopLevel) {
    // The layout is the FBI at child 0, filler at 1 to Count, FONTX 2 at Count + 1 to 2 * Count,
    // and FONTX 3 at 2 * Count + 1 to 3 * Count. The checks below hit the first and last of each
    // FONTX run.
    constexpr int32_t Count = 100000;
    TChartFixture fixture;
    TBytes records = Record(ChartRecordFBI, Concat({PatternBytes(8), Word(2)}));
    const TBytes filler = Record(UnknownId, {});
    const TBytes fontX2 = Record(ChartRecordFontX, Word(2));
    const TBytes fontX3 = Record(ChartRecordFontX, Word(3));
    for (const TBytes* record : {&filler, &fontX2, &fontX3}) {
        for (int32_t i = 0; i < Count; ++i) {
            records.insert(records.end(), record->begin(), record->end());
        }
    }
    const auto root = fixture.ReadTree(records);
    ASSERT_EQ(root->Count(), 1 + 3 * Count);
    EXPECT_EQ(root->Child(0).Font(), fixture.Fonts().GetItem(3));
    EXPECT_EQ(root->Child(1 + Count).Font(), root->Child(0).Font());
    EXPECT_EQ(root->Child(2 * Count).Font(), root->Child(0).Font());
    EXPECT_EQ(root->Child(1 + 2 * Count).Font(), fixture.Fonts().GetItem(4));
    EXPECT_EQ(root->Child(3 * Count).Font(), fixture.Fonts().GetItem(4));
}

TEST(TChartRecord, HostileRecordsRaiseCleanly) {
    TBytes deep;
    // Opens one more BEGIN level than ChartMaxNesting and never closes any of them.
    for (int32_t i = 0; i <= ChartMaxNesting; ++i) {
        deep = Concat({deep, Record(UnknownId, {}), BeginRecord()});
    }
    // Cuts the record to 8 bytes, shorter than the 10-byte body its header declares.
    TBytes cutShort = Record(UnknownId, TBytes(10));
    cutShort.resize(8);
    const struct {
        const char* Name;
        TBytes Records;
        std::string Message;
    } cases[] = {
        {"BEGIN first", Concat({BeginRecord(), EndRecord(), EOFRecord()}), Utf8(ChartMessages::BeginWithoutRecord)},
        {"END at the top", Concat({Record(UnknownId, {}), EndRecord(), EOFRecord()}), Utf8(ChartMessages::EndAtTop)},
        {"nesting too deep", deep, "Chart records nest deeper than 64 levels"},
        {"font outside", Concat({Record(ChartRecordFontX, Word(6)), EOFRecord()}),
         "Chart font index 6 is outside the 6 fonts of the workbook"},
        {"FBI font outside", Concat({Record(ChartRecordFBI, Concat({TBytes(8), Word(9)})), EOFRecord()}),
         "Chart font index 9 is outside the 6 fonts of the workbook"},
        {"FONTX without its FBI",
         Concat({Record(ChartRecordFBI, Concat({TBytes(8), Word(1)})), Record(ChartRecordFontX, Word(0)), EOFRecord()}),
         Utf8(ChartMessages::FBIMissing)},
        {"FONTX too short", Concat({Record(ChartRecordFontX, {1}), EOFRecord()}),
         "Chart record 1026 of 1 bytes has no 2-byte field at offset 0"},
        {"record cut short", cutShort, ""},
    };
    for (const auto& c : cases) {
        TChartFixture fixture;
        // A fresh fixture per case keeps fonts and errors from one case out of the next.
        const std::string message = MessageOf([&] { fixture.ReadTree(c.Records); });
        // An empty expected message only requires that some error is raised, since the wording for
        // a truncated stream is not pinned.
        if (c.Message.empty()) {
            EXPECT_FALSE(message.empty()) << c.Name;
        } else {
            EXPECT_EQ(message, c.Message) << c.Name;
        }
    }
}

// The BOF opens a nested substream whose EOF closes only that substream. The second EOF ends the
// chart, so the record of 9 after it is never read and the root holds five records.
TEST(TChartRecord, ASubstreamNestedInTheChartIsKeptAndDoesNotEndIt) {
    TChartFixture fixture;
    const TBytes records = Concat({test::BOF8(0x20), Record(UnknownId, {7}), EOFRecord(), Record(UnknownId, {8}),
                                   EOFRecord(), Record(UnknownId, {9})});
    const auto root = fixture.ReadTree(records);
    ASSERT_EQ(root->Count(), 5);
    EXPECT_EQ(root->Child(3).Data(), TBytes{8});
    EXPECT_EQ(root->Child(4).Id(), ChartRecordEOF);
}

TEST(TChartRecord, TemplateRecordsNestAndTakeTheirFonts) {
    TChartFixture fixture;
    const uint8_t one[] = {1, 0};
    const uint8_t fontIndex[] = {4, 0};
    // The unmatched END at position 5 stops the walk, so six records are consumed and the trailing
    // unknown record is never added.
    const TChartTemplateRecord records[] = {
        {ChartRecordChart, one}, {ChartRecordBegin, {}},     {ChartRecordFontX, fontIndex},
        {ChartRecordEnd, {}},    {ChartRecordShtProps, one}, {ChartRecordEnd, {}},
        {UnknownId, one},
    };
    auto root = NewChartRoot();
    EXPECT_EQ(AddTemplateRecords(*root, records, fixture.Fonts()), 6);
    ASSERT_EQ(root->Count(), 2);
    // FONTX index 4 resolves to GetItem(5), the same offset by one seen in the byte-read tests.
    EXPECT_EQ(root->Child(0).Child(0).Font(), fixture.Fonts().GetItem(5));
    EXPECT_EQ(root->Child(1).Id(), ChartRecordShtProps);
}

} // namespace
} // namespace xls
