/*
 * Exercises the record storages: the base list of id and body pairs with its finding, sizing,
 * writing and copying, and the sheet and globals storages built on a template of default records
 * and markers. While reading, UpdateDefault puts the file's body into a default record and moves
 * the template up to it into the storage, Add places raw records at the current point, and
 * FlushToMarker moves the template up to a marker; what is left is TemplateIds. DefaultRecord
 * follows each default record from the template into the storage, so the settings read and write
 * it wherever it is, and SetDefaults empties the storage and fills the template again.
 */
#include "xls/biff/storage/BIFF_RecordStorage.h"

#include "tests/support/TestSupport.h"
#include "tests/xls/biff/sheet/SheetGroupTestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"

#include <gtest/gtest.h>
#include <vector>

namespace xls {
namespace {

using test::BOF8;
using test::BoundSheet8;
using test::Concat;
using test::DWord;
using test::Record;
using test::StoredBody;
using test::StoredIds;
using test::Substream8;
using test::SubstreamGlobals;
using test::SubstreamWorksheet;
using test::TBIFFModel;
using test::TBytes;
using test::Word;
using test::WordRecord;
using test_support::MessageOf;

// A workbook with only BOF, CODEPAGE, a BOUNDSHEET and EOF in its globals still stores all of
// these in this order, the rest coming from the template; the file's BOUNDSHEET is not among them.
const std::vector<uint16_t> GlobalsTemplate = {
    BIFFRecordBOF8,         BIFFRecordWriteAccess,   BIFFRecordCodePage,     BIFFRecordDSF,        BIFFRecordTabId,
    BIFFRecordFnGroupCount, BIFFRecordWindowProtect, BIFFRecordProtect,      BIFFRecordPassword,   BIFFRecordProt4Rev,
    BIFFRecordWindow1,      BIFFRecordBackup,        BIFFRecordHideObj,      BIFFRecordDateMode,   BIFFRecordPrecision,
    BIFFRecordRefreshAll,   BIFFRecordBookBool,      BIFFMarkerStyles,       BIFFMarkerSheets,     BIFFRecordCountry,
    BIFFRecordRecalcId,     BIFFMarkerExternals,     BIFFMarkerDrawingGroup, BIFFMarkerGlobalsEnd, BIFFRecordEOF,
};

TEST(TRecordStorageGlobals, AGlobalsSubstreamOfBOFCodePageAndEOFGivesTheWholeTemplateWithTheFilesBodies) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat({BOF8(SubstreamGlobals), WordRecord(BIFFRecordCodePage, 1252), BoundSheet8(u"S"),
                                Record(BIFFRecordEOF, {}), Substream8(SubstreamWorksheet, {})}));
    const TRecordStorageGlobals& globals = model.Biff.Globals();
    EXPECT_EQ(StoredIds(globals), GlobalsTemplate);
    EXPECT_TRUE(globals.TemplateIds().empty());
    EXPECT_EQ(StoredBody(globals, BIFFRecordCodePage), Word(1252));
    // The file's BOF, with the build the globals always get.
    const TBytes bof = StoredBody(globals, BIFFRecordBOF8);
    ASSERT_EQ(bof.size(), 16u);
    EXPECT_EQ(TBytes(bof.begin(), bof.begin() + 6), Concat({Word(0x0600), Word(0x0005), Word(6319)}));
    const TBytes fileBOF = BOF8(SubstreamGlobals);
    EXPECT_EQ(TBytes(bof.begin() + 6, bof.end()), TBytes(fileBOF.begin() + 10, fileBOF.end()));
}

TEST(TRecordStorageSheet, RawRecordsStandBetweenTheDefaultsInFileOrder) {
    TRecordStorageSheet sheet;
    // The raw record added after BOF stays right after it; FlushToMarker moves the template up to
    // and including the header and footer marker, and the WINDOW2 update then moves the rest up to
    // WINDOW2.
    sheet.UpdateDefault(BIFFRecordBOF8, TBytes(16, 1));
    sheet.Add(0x0063, TBytes{7});
    sheet.FlushToMarker(BIFFMarkerHeaderFooter);
    sheet.UpdateDefault(BIFFRecordWindow2, TBytes(18, 2));
    EXPECT_EQ(StoredIds(sheet), (std::vector<uint16_t>{BIFFRecordBOF8,
                                                       0x0063,
                                                       BIFFRecordCalcMode,
                                                       BIFFRecordCalcCount,
                                                       BIFFRecordRefMode,
                                                       BIFFRecordIteration,
                                                       BIFFRecordDelta,
                                                       BIFFRecordSaveRecalc,
                                                       BIFFRecordPrintGridlines,
                                                       BIFFRecordPrintHeaders,
                                                       BIFFRecordGridSet,
                                                       BIFFRecordGuts,
                                                       BIFFRecordDefaultRowHeight,
                                                       BIFFRecordWsBool,
                                                       BIFFMarkerPageBreaks,
                                                       BIFFMarkerHeaderFooter,
                                                       BIFFMarkerMargins,
                                                       BIFFRecordHCenter,
                                                       BIFFRecordVCenter,
                                                       BIFFRecordSetup,
                                                       BIFFRecordProtect,
                                                       BIFFRecordDefColWidth,
                                                       BIFFRecordDimensions,
                                                       BIFFMarkerRows,
                                                       BIFFMarkerCells,
                                                       BIFFRecordWindow2}));
    // A sheet without DIMENSIONS keeps the template's, all zero.
    EXPECT_EQ(StoredBody(sheet, BIFFRecordDimensions), TBytes(14, 0));
    // Only the objects marker and EOF remain in the template after WINDOW2.
    EXPECT_EQ(sheet.TemplateIds(), (std::vector<uint16_t>{BIFFMarkerObjects, BIFFRecordEOF}));
}

// A default record keeps its template's length whatever the file's record says: the fields the file holds replace
// the stored ones, bytes beyond are dropped, and fields a short record lacks keep what they had.
TEST(TRecordStorageSheet, ADefaultRecordKeepsItsLengthAndTakesTheFieldsTheFileHolds) {
    TRecordStorageSheet sheet;
    // Repeated updates replace the body each time; the 10-byte record keeps the last 8 bytes of 3,
    // and the 24-byte one is cut to 18.
    sheet.UpdateDefault(BIFFRecordWindow2, TBytes(18, 2));
    sheet.UpdateDefault(BIFFRecordWindow2, TBytes(18, 3));
    EXPECT_EQ(StoredBody(sheet, BIFFRecordWindow2), TBytes(18, 3));
    sheet.UpdateDefault(BIFFRecordWindow2, TBytes(10, 4));
    EXPECT_EQ(StoredBody(sheet, BIFFRecordWindow2), Concat({TBytes(10, 4), TBytes(8, 3)}));
    sheet.UpdateDefault(BIFFRecordWindow2, TBytes(24, 5));
    EXPECT_EQ(StoredBody(sheet, BIFFRecordWindow2), TBytes(18, 5));
    // A record of another maker's writer, longer than its fixed size, met first and then again.
    sheet.UpdateDefault(BIFFRecordProtect, Concat({Word(1), Word(0xFFFF)}));
    sheet.UpdateDefault(BIFFRecordProtect, Word(1));
    EXPECT_EQ(StoredBody(sheet, BIFFRecordProtect), Word(1));
}

TEST(TRecordStorageSheet, IdsWithoutADefaultAreIgnoredAndAMissingTemplateIsReported) {
    TRecordStorageSheet sheet;
    // CODEPAGE has no sheet default and is dropped, and flushing to the styles marker stores
    // nothing here.
    sheet.UpdateDefault(BIFFRecordCodePage, Word(1252));
    sheet.FlushToMarker(BIFFMarkerStyles);
    EXPECT_EQ(sheet.Count(), 0);
    // Any BOF is the storage's BIFF8 BOF.
    sheet.UpdateDefault(BIFFRecordBOF3, TBytes(6, 5));
    EXPECT_EQ(StoredIds(sheet), (std::vector<uint16_t>{BIFFRecordBOF8}));
    TRecordStorageGlobals globals;
    // Updating EOF moves the whole globals template into the storage.
    globals.UpdateDefault(BIFFRecordEOF, {});
    EXPECT_EQ(StoredIds(globals), GlobalsTemplate);
    globals.Clear();
    // Clear empties the template as well as the storage, so even EOF has no default record left.
    EXPECT_EQ(globals.DefaultRecord(BIFFRecordEOF), nullptr);
    EXPECT_EQ(MessageOf([&] { globals.UpdateDefault(BIFFRecordEOF, {}); }), "Excpected default record 000A not found.")
        << "after Clear the template holds no default record";
}

// The reader drives both kinds of storage through TRecordStorage; each default record's slot follows it from the
// template into the storage, so the sheet's settings read and write the record wherever it is, and refilling the
// template points every slot back at it.
TEST(TRecordStorage, EachDefaultRecordIsFoundWhereItIsAsTheReaderFillsTheStorage) {
    TRecordStorageSheet sheet;
    TRecordStorage& storage = sheet;
    // The zoom is set before any record is read, so it goes into the template's WINDOW2.
    sheet.SetZoom(120);
    EXPECT_EQ(sheet.Count(), 0);
    storage.UpdateDefault(BIFFRecordBOF8, TBytes(16, 1));
    sheet.Add(0x0063, TBytes{7});
    storage.FlushToMarker(BIFFMarkerObjects);
    // Flushing up to the objects marker leaves WINDOW2 second from last, just before the marker.
    const int32_t window2 = sheet.Count() - 2;
    ASSERT_EQ(sheet.Get(window2).Id, BIFFRecordWindow2);
    EXPECT_EQ(sheet.DefaultRecord(BIFFRecordWindow2), &sheet.Get(window2));
    EXPECT_EQ(sheet.Zoom(), 120) << "the zoom set in the template moved with WINDOW2";
    sheet.SetZoom(80);
    EXPECT_EQ(TBytes(sheet.Get(window2).Body.begin() + 12, sheet.Get(window2).Body.begin() + 14), Word(80));
    // A later WINDOW2 of the file goes to the stored record, not after it.
    storage.UpdateDefault(BIFFRecordWindow2, Word(0x0002));
    EXPECT_EQ(sheet.Window2Options(), 0x0002);
    // The count is unchanged: the update wrote into the stored WINDOW2 rather than adding a
    // record.
    EXPECT_EQ(sheet.Count(), window2 + 2);
    // SetDefaults empties the storage and puts the template's values back, zoom 0 and options
    // 0x04B6.
    storage.SetDefaults();
    EXPECT_EQ(sheet.Count(), 0);
    EXPECT_EQ(sheet.Zoom(), 0);
    EXPECT_EQ(sheet.Window2Options(), 0x04B6);
    storage.AfterRead();
    EXPECT_EQ(sheet.TemplateIds().size(), TRecordStorageSheet::SlotCount) << "AfterRead leaves the storage as it is";
}

TEST(TRecordStorageSheet, FieldsAShortDefaultRecordLacksKeepTheTemplatesValues) {
    TRecordStorageSheet sheet;
    EXPECT_EQ(sheet.Window2Options(), 0x04B6);
    EXPECT_EQ(sheet.DefColWidth(), 8);
    EXPECT_EQ(sheet.WsBool(), 0x04C1);
    // BIFF5's WINDOW2 ends before the zooms, which keep the template's 0 (the default zoom) and can be set.
    sheet.UpdateDefault(BIFFRecordWindow2, Concat({Word(0x06B6), Word(1), Word(2), DWord(8)}));
    EXPECT_EQ(sheet.Window2Options(), 0x06B6);
    EXPECT_EQ(sheet.Zoom(), 0);
    sheet.SetZoom(150);
    EXPECT_EQ(sheet.Zoom(), 150);
    EXPECT_EQ(StoredBody(sheet, BIFFRecordWindow2).size(), 18u);
    sheet.SetWindow2Options(0x0002);
    EXPECT_EQ(sheet.Window2Options(), 0x0002);
    // A SETUP cut short after its scale keeps the template's first page number and later fields.
    sheet.UpdateDefault(BIFFRecordSetup, Concat({Word(9), Word(80)}));
    const TBytes setup = StoredBody(sheet, BIFFRecordSetup);
    ASSERT_EQ(setup.size(), 34u);
    EXPECT_EQ(TBytes(setup.begin(), setup.begin() + 8), Concat({Word(9), Word(80), Word(1), Word(1)}));
}

TEST(TBaseRecordStorage, FindsCountsAndRefusesBodiesNoRecordCanHold) {
    TBaseRecordStorage storage;
    storage.Add(1, TBytes{1, 2});
    storage.Add(2, {});
    storage.Add(1, TBytes{3});
    // Find gives the first of the two records of id 1, and -1 for an id not stored.
    EXPECT_EQ(storage.Find(1), 0);
    EXPECT_EQ(storage.Find(3), -1);
    // Each record counts its 4-byte header and its body: 6, 4 and 5 make 15.
    EXPECT_EQ(storage.TotalSize(), 4 + 2 + 4 + 4 + 1);
    EXPECT_EQ(MessageOf([&] { storage.Get(3); }), "List index out of bounds (3)");
    // A body of 65536 bytes is refused, and the message names the record's id.
    EXPECT_EQ(MessageOf([&] { storage.Add(5, TBytes(0x10000)); }),
              "Record 0005 of 65536 bytes is longer than a record can be");
}

// The records a stream holds from its start, as a storage.
TBaseRecordStorage RecordsOf(TXLSStream& stream) {
    stream.Seek(0, rtl::soBeginning);
    TBaseRecordStorage records;
    TBIFFHeader header;
    std::vector<uint8_t> body;
    // ReadHeader gives 4 while a full header is read, so the loop stops at the end of the stream.
    while (stream.ReadHeader(header) == 4) {
        stream.ReadBody(header, body);
        records.Add(header.RecID, body);
    }
    return records;
}

TEST(TRecordStorageGlobals, WriteAllWritesTheWholeTemplateInOrderWithTheFilesBodies) {
    TBIFFModel model;
    model.ReadWorkbook8(Concat({BOF8(SubstreamGlobals), WordRecord(BIFFRecordCodePage, 1252), BoundSheet8(u"S"),
                                Record(BIFFRecordEOF, {}), Substream8(SubstreamWorksheet, {})}));
    const TRecordStorageGlobals& globals = model.Biff.Globals();
    test::TGroupStream written({});
    globals.WriteAll(written.Stream);
    // The stream's size equals TotalSize, so WriteAll writes each record's header and body and
    // nothing else.
    EXPECT_EQ(written.Stream.Size(), globals.TotalSize());
    TBaseRecordStorage records = RecordsOf(written.Stream);
    EXPECT_EQ(StoredIds(records), GlobalsTemplate);
    EXPECT_EQ(StoredBody(records, BIFFRecordCodePage), Word(1252));
    EXPECT_EQ(StoredBody(records, BIFFRecordBOF8), StoredBody(globals, BIFFRecordBOF8));
    // CreateMemoryStream starts the stream anew, so the next read sees only the one record
    // WriteRecord wrote.
    written.Stream.CreateMemoryStream();
    globals.WriteRecord(globals.Find(BIFFRecordCodePage), written.Stream);
    EXPECT_EQ(StoredIds(RecordsOf(written.Stream)), (std::vector<uint16_t>{BIFFRecordCodePage}));
}

TEST(TBaseRecordStorage, PutResizeAndCopyTo) {
    TBaseRecordStorage storage;
    storage.Add(1, TBytes{1, 2, 3});
    storage.Add(2, TBytes{4});
    // Resize sets the body to the given length, filling from the bytes given and then zeros: {9,
    // 8} grown to 5 gives {9, 8, 0, 0, 0}, and size 1 keeps only the 7.
    storage.Resize(0, 5, TBytes{9, 8});
    EXPECT_EQ(storage.Get(0).Body, (TBytes{9, 8, 0, 0, 0}));
    storage.Resize(0, 1, TBytes{7, 6});
    EXPECT_EQ(storage.Get(0).Body, (TBytes{7}));
    // Put replaces both the id and the body at an existing index.
    storage.Put(1, {3, {5, 5}});
    EXPECT_EQ(storage.Get(1).Id, 3);
    EXPECT_EQ(storage.Get(1).Body, (TBytes{5, 5}));
    TBaseRecordStorage target;
    target.Add(9, {});
    // CopyTo appends after the target's own records, so record 9 stays first.
    storage.CopyTo(target);
    EXPECT_EQ(StoredIds(target), (std::vector<uint16_t>{9, 1, 3}));
    EXPECT_EQ(target.Get(2).Body, (TBytes{5, 5}));
    // The copies are the target's own.
    storage.Resize(1, 0, {});
    EXPECT_EQ(target.Get(2).Body, (TBytes{5, 5}));
    // Put only replaces: index 2 is past the two records and fails.
    EXPECT_EQ(MessageOf([&] { storage.Put(2, {}); }), "List index out of bounds (2)");
    // Resize to 65536 bytes fails like Add, naming the record's id 0001.
    EXPECT_EQ(MessageOf([&] { storage.Resize(0, 0x10000, {}); }),
              "Record 0001 of 65536 bytes is longer than a record can be");
}

} // namespace
} // namespace xls
