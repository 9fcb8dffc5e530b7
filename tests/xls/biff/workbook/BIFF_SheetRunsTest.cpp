// The worksheets' cells read on worker threads: each workbook is read twice, on worker threads and in one-thread mode,
// and the two reads must give the same cells, row records, use counts, warnings, progress and failures.

#include "xls/biff/workbook/BIFF_SheetRuns.h"

#include "rtl/io/Streams.h"
#include "rtl/numbers/NumberConversions.h"
#include "tests/support/TestSupport.h"
#include "tests/xls/biff/crypto/CryptoTestSupport.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_FilePass.h"
#include "xls/biff/workbook/BIFF_Read.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace xls {
namespace {

using test::BOF8;
using test::Bytes8;
using test::CellGlobals;
using test::CellRecord;
using test::Concat;
using test::DoubleOf;
using test::DWord;
using test::EOFRecord;
using test::Flagged16;
using test::Record;
using test::SubstreamGlobals;
using test::SubstreamWorksheet;
using test::TBIFFModel;
using test::TBytes;
using test::Word;
using test_support::MessageOf;

constexpr int32_t RunsSheetCount = 4;

uint32_t RunsIntegerRK(int32_t value) {
    return static_cast<uint32_t>(value) << 2 | 2;
}

// BOUNDSHEET of a worksheet whose substream begins at position.
TBytes BoundSheetAt(std::u16string_view name, uint32_t position) {
    return Record(BIFFRecordBoundSheet,
                  Concat({DWord(position), {0, 0, static_cast<uint8_t>(name.size())}, Flagged16(name)}));
}

// The strings "s<first>", "s<first + 1>", ... of count strings, as an SST holds them.
TBytes StringsFrom(int32_t first, int32_t count) {
    TBytes strings;
    for (int32_t i = first; i < first + count; ++i) {
        const std::string text = "s" + std::to_string(i);
        strings = Concat({strings, Word(static_cast<uint16_t>(text.size())), {0}, Bytes8(text)});
    }
    return strings;
}

// An SST of count strings "s0", "s1", ..., claiming unique strings (count unless given).
TBytes StringTable(int32_t count, int32_t unique = -1) {
    const auto claimed = static_cast<uint32_t>(unique < 0 ? count : unique);
    return Record(BIFFRecordSST, Concat({DWord(claimed), DWord(claimed), StringsFrom(0, count)}));
}

// A workbook of the cell globals, a shared-string table (the records strings, by default an SST of 8 strings) and
// the worksheet substreams as given, its sheet list pointing at each one's start.
TBytes WorkbookOfSubstreams(const std::vector<TBytes>& substreams, const TBytes& strings = StringTable(8)) {
    const auto globals = [&](const std::vector<uint32_t>& starts) {
        TBytes bytes = Concat({BOF8(SubstreamGlobals), CellGlobals()});
        for (size_t i = 0; i < substreams.size(); ++i) {
            bytes = Concat({bytes, BoundSheetAt(u"S" + std::u16string(1, static_cast<char16_t>(u'1' + i)), starts[i])});
        }
        return Concat({bytes, strings, EOFRecord()});
    };
    std::vector<uint32_t> starts(substreams.size());
    auto position = static_cast<uint32_t>(globals(starts).size());
    for (size_t i = 0; i < substreams.size(); ++i) {
        starts[i] = position;
        position += static_cast<uint32_t>(substreams[i].size());
    }
    TBytes bytes = globals(starts);
    for (const TBytes& substream : substreams) {
        bytes = Concat({bytes, substream});
    }
    return bytes;
}

// The same with one worksheet per sheet records.
TBytes WorkbookOfSheets(const std::vector<TBytes>& sheets, const TBytes& strings = StringTable(8)) {
    std::vector<TBytes> substreams;
    for (const TBytes& records : sheets) {
        substreams.push_back(Concat({BOF8(SubstreamWorksheet), records, EOFRecord()}));
    }
    return WorkbookOfSubstreams(substreams, strings);
}

TBytes RowRecord(uint16_t row, uint16_t height, uint8_t options, uint16_t xf) {
    return Record(BIFFRecordRow,
                  Concat({Word(row), Word(0), Word(10), Word(height), DWord(0), {options, 0}, Word(xf)}));
}

TBytes MulRK(uint16_t row, uint16_t firstCol, const std::vector<int32_t>& values) {
    TBytes entries;
    for (const int32_t value : values) {
        entries = Concat({entries, Word(1), DWord(RunsIntegerRK(value))});
    }
    return Record(BIFFRecordMulRK, Concat({Word(row), Word(firstCol), entries,
                                           Word(static_cast<uint16_t>(firstCol + values.size() - 1))}));
}

// A sheet of rows rows whose every row holds a ROW record, a number, a string, an RK, a MULRK, a MULBLANK and a
// BOOLERR, with extra records after the first row's cells.
TBytes SheetOfRows(uint16_t rows, int32_t seed, const TBytes& extra = {}) {
    TBytes records;
    for (uint16_t row = 0; row < rows; ++row) {
        records = Concat({records, RowRecord(row, static_cast<uint16_t>(200 + row), row % 3 == 0 ? 0x80 : 0x20,
                                             static_cast<uint16_t>(row % 3))});
    }
    for (uint16_t row = 0; row < rows; ++row) {
        const int32_t value = seed * 1000 + row;
        records = Concat({
            records,
            CellRecord(BIFFRecordNumber, row, 0, 1, DoubleOf(value + 0.25)),
            CellRecord(BIFFRecordLabelSST, row, 1, 2, DWord(static_cast<uint32_t>((row + seed) % 8))),
            CellRecord(BIFFRecordRK, row, 2, 0, DWord(RunsIntegerRK(-value))),
            MulRK(row, 3, {value, value + 1, value + 2}),
            Record(BIFFRecordMulBlank, Concat({Word(row), Word(6), Word(1), Word(2), Word(7)})),
            CellRecord(BIFFRecordBoolErr, row, 8, 0,
                       {static_cast<uint8_t>(row % 2), static_cast<uint8_t>(row % 4 / 2)}),
        });
        if (row == 0) {
            records = Concat({records, extra});
        }
    }
    return Concat({records, Record(BIFFRecordDBCell, DWord(0))});
}

// What the reads must agree on: each sheet's cells and row records, the strings' references, the warnings.
std::string ReadOutcome(TBIFFModel& model) {
    std::ostringstream out;
    for (int32_t sheet = 0; sheet < model.Manager.Worksheets().Count(); ++sheet) {
        TXLSCellMMU& cells = model.Sheet(sheet).GetCells();
        out << "sheet " << sheet << "\n";
        for (bool row = cells.BeginIterate(0); row; row = cells.NextRow()) {
            const TXLSRowRecord record = cells.IterRowRecord();
            out << " row " << cells.IterRow();
            if (record) {
                out << " h" << record.Height() << " f" << int{record.Flags()} << " x" << record.XF();
            }
            while (cells.NextCell()) {
                const TXLSCellHandle& cell = cells.IterCell();
                const int32_t kind = cells.GetKind(cell);
                out << " [" << cells.IterCol() << " k" << kind << " x" << cells.GetXF(cell) << " ";
                if (kind == XLSKindFloat) {
                    out << cells.GetFloat(cell);
                } else if (kind == XLSKindString) {
                    out << cells.GetSSTIndex(cell);
                } else if (kind == XLSKindBoolean) {
                    out << cells.GetBoolean(cell);
                } else if (kind == XLSKindError) {
                    out << cells.GetError(cell) << " " << test_support::Utf8(cells.GetErrorText(cell));
                }
                out << "]";
            }
            out << "\n";
        }
    }
    TXc12DataStyleSheet& styles = model.Manager.StyleSheet();
    out << "xf uses";
    for (int32_t xf = 0; xf < styles.XFs().Count(); ++xf) {
        out << " " << styles.XFs().GetItem(xf)->UseCount();
    }
    out << "\nfont uses";
    for (int32_t font = 0; font < styles.Fonts().Count(); ++font) {
        out << " " << styles.Fonts().GetItem(font)->UseCount();
    }
    const TXc12DataSST& sst = model.Manager.SST();
    out << "\nrefs";
    for (int32_t index = 0; index < sst.Count(); ++index) {
        out << " " << (sst.Item(index) != nullptr ? sst.RefCount(index) : -1);
    }
    out << "\nwarnings";
    for (const TXLSErrorMessage& message : model.Errors.Messages()) {
        out << " " << message.Number << ":" << test_support::Utf8(message.Text);
    }
    return out.str();
}

struct TRunsRead {
    std::string Outcome;
    std::vector<int32_t> Progress;
    std::string Failure;
    int32_t RunsTaken = 0;
};

// Reads the workbook on worker threads or on one; onProgress may abort the read or fail.
TRunsRead ReadRuns(const TBytes& records, bool oneThread,
                   const std::function<void(TBIFFModel&, int32_t)>& onProgress = {}) {
    TBIFFModel model;
    model.Manager.SetPassword(test::ExamplePassword);
    model.Biff.SetOneThread(oneThread);
    TRunsRead read;
    model.Biff.SetOnProgress([&](int32_t percent) {
        read.Progress.push_back(percent);
        if (onProgress) {
            onProgress(model, percent);
        }
    });
    read.Failure = MessageOf([&] { model.ReadWorkbook8(records); });
    read.Outcome = ReadOutcome(model);
    read.RunsTaken = model.Biff.SheetRunsTaken();
    return read;
}

void ExpectSameReads(const TRunsRead& threads, const TRunsRead& oneThread) {
    EXPECT_EQ(threads.Outcome, oneThread.Outcome);
    EXPECT_EQ(threads.Progress, oneThread.Progress);
    EXPECT_EQ(threads.Failure, oneThread.Failure);
    EXPECT_EQ(oneThread.RunsTaken, 0);
}

// A small workbook's record stream is read into memory (a mini stream of the compound document), a larger one through
// windows on the file's bytes: the workers read either.
TEST(TBIFFSheetRuns, SheetsReadOnWorkersGiveTheOneThreadReadsCellsUsesAndProgress) {
    for (const uint16_t rows : {uint16_t{2}, uint16_t{60}}) {
        SCOPED_TRACE(rows);
        std::vector<TBytes> sheets;
        for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
            sheets.push_back(SheetOfRows(rows, sheet));
        }
        const TBytes workbook = WorkbookOfSheets(sheets);
        const TRunsRead threads = ReadRuns(workbook, false);
        const TRunsRead oneThread = ReadRuns(workbook, true);
        ExpectSameReads(threads, oneThread);
        EXPECT_EQ(threads.RunsTaken, RunsSheetCount);
        EXPECT_EQ(threads.Failure, "no exception");
        EXPECT_NE(threads.Outcome.find("[1 k4 x3 "), std::string::npos);
        EXPECT_EQ(threads.Progress.back(), 100);
    }
}

// A string a sheet refers to more often than a run's 8-bit count holds gets all its references.
TEST(TBIFFSheetRuns, AStringReferredToHundredsOfTimesInASheetGetsEveryReference) {
    std::vector<TBytes> sheets;
    for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
        TBytes records;
        for (uint16_t row = 0; row < 300 * (sheet + 1); ++row) {
            const TBytes cell = CellRecord(BIFFRecordLabelSST, row, 0, 0, DWord(static_cast<uint32_t>(sheet % 2)));
            records.insert(records.end(), cell.begin(), cell.end());
        }
        sheets.push_back(records);
    }
    const TBytes workbook = WorkbookOfSheets(sheets);
    const TRunsRead threads = ReadRuns(workbook, false);
    ExpectSameReads(threads, ReadRuns(workbook, true));
    EXPECT_EQ(threads.RunsTaken, RunsSheetCount);
    EXPECT_NE(threads.Outcome.find("refs 1200 1800 0 "), std::string::npos);
}

// A run's counts lie in pages of 4,096 strings made at the first reference to one of them: strings on both sides of a
// page's edge and far down a table of 10,000 get their references.
TEST(TBIFFSheetRuns, StringsOnEveryCountPageGetTheirReferences) {
    constexpr int32_t stringCount = 10000;
    constexpr int32_t perRecord = 1000;
    TBytes strings = Record(BIFFRecordSST, Concat({DWord(stringCount), DWord(stringCount), StringsFrom(0, perRecord)}));
    for (int32_t first = perRecord; first < stringCount; first += perRecord) {
        strings = Concat({strings, Record(BIFFRecordContinue, StringsFrom(first, perRecord))});
    }
    std::vector<TBytes> sheets;
    for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
        TBytes records;
        uint16_t row = 0;
        for (const int32_t index : {sheet, 4095, 4096, 4096, 8191 + sheet, 9999}) {
            records =
                Concat({records, CellRecord(BIFFRecordLabelSST, row++, 0, 0, DWord(static_cast<uint32_t>(index)))});
        }
        sheets.push_back(records);
    }
    const TBytes workbook = WorkbookOfSheets(sheets, strings);
    const TRunsRead threads = ReadRuns(workbook, false);
    ExpectSameReads(threads, ReadRuns(workbook, true));
    EXPECT_EQ(threads.RunsTaken, RunsSheetCount);
    EXPECT_EQ(threads.Failure, "no exception");
}

// A LABELSST names a string of the file's SST: the text of a LABEL record, which joins the model's table after the
// SST's strings, is none of them, on the sheet of the LABEL or another, and an index of it reads as #REF! (error 4)
// with warning 2004, whether the sheet is read on a worker or by the reader. The SST claims more strings than it
// holds, so that the workers' bound lets the index pass to the check of the run's strings.
TEST(TBIFFSheetRuns, AStringIndexPastTheFilesTableNamesNoTextALabelAdded) {
    const TBytes label = CellRecord(BIFFRecordLabel, 0, 0, 0, Concat({Word(4), Flagged16(u"text")}));
    const TBytes pastTable = CellRecord(BIFFRecordLabelSST, 1, 0, 0, DWord(1));
    const TBytes inTable = CellRecord(BIFFRecordLabelSST, 1, 0, 0, DWord(0));
    const TBytes workbook = WorkbookOfSheets({Concat({label, pastTable}), pastTable, inTable}, StringTable(1, 5));
    const TRunsRead threads = ReadRuns(workbook, false);
    ExpectSameReads(threads, ReadRuns(workbook, true));
    for (const bool oneThread : {true, false}) {
        SCOPED_TRACE(oneThread);
        TBIFFModel model;
        model.Biff.SetOneThread(oneThread);
        model.ReadWorkbook8(workbook);
        const auto kindAt = [&](int32_t sheet) {
            TXLSCellHandle cell;
            TXLSCellMMU& cells = model.Sheet(sheet).GetCells();
            return cells.FindCell(0, 1, cell) ? cells.GetKind(cell) : -1;
        };
        EXPECT_EQ(kindAt(0), XLSKindError);
        EXPECT_EQ(kindAt(1), XLSKindError);
        EXPECT_EQ(kindAt(2), XLSKindString);
        EXPECT_EQ(model.WarningNumbers(), std::vector<int32_t>(2, XLSWarningSharedStringIndex));
    }
}

// Only the globals' first shared-string table holds the strings that LABELSST records name: another one, in a sheet
// or a second one in the globals, is left out with warning 2007, so that an index past the workbook's table names no
// text, neither one of the other table nor that of a LABEL record added after the first table.
TEST(TBIFFSheetRuns, OnlyTheGlobalsFirstStringTableBoundsTheStringIndexes) {
    const TBytes label = CellRecord(BIFFRecordLabel, 0, 0, 0, Concat({Word(4), Flagged16(u"text")}));
    const TBytes pastTable = CellRecord(BIFFRecordLabelSST, 1, 0, 0, DWord(1));
    const struct {
        const char* Name;
        std::vector<TBytes> Sheets;
        TBytes Strings;
        std::vector<int32_t> Warnings;
    } cases[] = {
        {"a table inside a sheet",
         {Concat({label, StringTable(3)}), pastTable},
         StringTable(1),
         {XLSWarningPartNotRead, XLSWarningSharedStringIndex}},
        {"a second table in the globals",
         {Concat({label, pastTable}), pastTable},
         Concat({StringTable(1), StringTable(3)}),
         {XLSWarningPartNotRead, XLSWarningSharedStringIndex, XLSWarningSharedStringIndex}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBytes workbook = WorkbookOfSheets(c.Sheets, c.Strings);
        ExpectSameReads(ReadRuns(workbook, false), ReadRuns(workbook, true));
        TBIFFModel model;
        model.ReadWorkbook8(workbook);
        TXLSCellHandle cell;
        for (int32_t sheet = 0; sheet < 2; ++sheet) {
            TXLSCellMMU& cells = model.Sheet(sheet).GetCells();
            if (cells.FindCell(0, 1, cell)) {
                EXPECT_EQ(cells.GetKind(cell), XLSKindError) << sheet;
            }
        }
        ASSERT_TRUE(model.Sheet(1).GetCells().FindCell(0, 1, cell));
        EXPECT_EQ(model.Manager.SST().Count(), 2) << "the first table's string and the label's text";
        ASSERT_EQ(model.WarningNumbers(), c.Warnings);
        EXPECT_NE(test_support::Utf8(model.Errors.Messages()[0].Text).find("SST at offset "), std::string::npos);
    }
}

// Each record that the reader must read itself ends a sheet's run: a warning, a cell written twice, a formula or a
// text cell, a record too short for its fields; the reader goes on after it, and the results agree.
TEST(TBIFFSheetRuns, ARecordAWorkerCannotTakeEndsItsRunAndTheReaderReadsOnFromThere) {
    struct TCase {
        const char* Name;
        TBytes Record;
    };
    const TCase cases[] = {
        {"an unknown cell format", CellRecord(BIFFRecordNumber, 0, 20, 40, DoubleOf(1))},
        {"an unknown string", CellRecord(BIFFRecordLabelSST, 0, 20, 0, DWord(99))},
        {"a number no cell holds",
         CellRecord(BIFFRecordNumber, 0, 20, 0, DoubleOf(std::numeric_limits<double>::infinity()))},
        {"a cell written twice", CellRecord(BIFFRecordLabelSST, 0, 1, 0, DWord(5))},
        {"a text cell", CellRecord(BIFFRecordLabel, 0, 20, 0, Concat({Word(2), Flagged16(u"ab")}))},
        {"a record cut inside its fields", Record(BIFFRecordNumber, Concat({Word(0), Word(20), Word(0)}))},
        {"a column past the sheet's last", CellRecord(BIFFRecordBlank, 0, 300, 0, {})},
        {"a MULRK reaching past the sheet's last column", MulRK(0, 254, {1, 2, 3})},
        {"a MULRK without its last column", Record(BIFFRecordMulRK, Concat({Word(0), Word(20), Word(0), DWord(1)}))},
        {"a truth value of 2", CellRecord(BIFFRecordBoolErr, 0, 20, 0, {2, 0})},
        {"an error code that names no error", CellRecord(BIFFRecordBoolErr, 0, 20, 0, {0x99, 1})},
        {"another record", Record(BIFFRecordWsBool, Word(0x04C1))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TBytes> sheets;
        for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
            sheets.push_back(SheetOfRows(20, sheet, sheet == 1 ? c.Record : TBytes{}));
        }
        const TBytes workbook = WorkbookOfSheets(sheets);
        const TRunsRead threads = ReadRuns(workbook, false);
        ExpectSameReads(threads, ReadRuns(workbook, true));
        EXPECT_EQ(threads.RunsTaken, RunsSheetCount);
    }
}

// A worksheet substream whose records end before its EOF, at the end of the stream or where nothing but zeros follows
// to its end (the unwritten rest of a stream whose writer stopped), is cut short: the rows before the cut are read,
// the sheet keeps the mark and warning 2015 names it. A sheet whose substream the stream does not reach at all (it
// ends inside the globals, after them, or after or inside an earlier sheet) is cut short too, so that no caller takes
// it for an empty sheet. A substream that ends with its EOF is whole whatever follows, and one whose EOF is missing
// before the next sheet's BOF loses nothing, zeros before that BOF too. Empty records of id 0 with records after them
// cut nothing: a report writer puts four after a sheet's margins, and every row after them is read. Alike on workers,
// on one thread and in read-cell mode.
TEST(TBIFFSheetRuns, ASheetWhoseRecordsEndBeforeItsEOFIsCutShort) {
    const auto sheet = [](int32_t number, const TBytes& extra = {}) {
        return Concat({BOF8(SubstreamWorksheet), SheetOfRows(3, number, extra)});
    };
    const TBytes zeros(64, 0);
    const TBytes emptyRecords(4 * 4, 0);
    const TBytes margins =
        Concat({Record(BIFFRecordLeftMargin, DoubleOf(0.75)), Record(BIFFRecordTopMargin, DoubleOf(1)), emptyRecords});
    const struct {
        const char* Name;
        // The substreams after the globals, and the bytes taken from the end of the workbook.
        std::vector<TBytes> Substreams;
        size_t CutFromEnd;
        // The sheets the read reaches, and those cut short.
        int32_t Reached;
        std::vector<bool> CutShort;
    } cases[] = {
        {"whole", {Concat({sheet(0), EOFRecord()}), Concat({sheet(1), EOFRecord()})}, 0, 2, {false, false}},
        {"the stream ends in the last sheet", {Concat({sheet(0), EOFRecord()}), sheet(1)}, 0, 2, {false, true}},
        {"zeros in the last sheet", {Concat({sheet(0), EOFRecord()}), Concat({sheet(1), zeros})}, 0, 2, {false, true}},
        {"zeros in the first sheet, then the next sheet",
         {Concat({sheet(0), zeros}), Concat({sheet(1), EOFRecord()})},
         0,
         2,
         {false, false}},
        {"empty records of id 0 among the records of the last sheet",
         {Concat({sheet(0), EOFRecord()}), Concat({sheet(1, margins), emptyRecords, EOFRecord()})},
         0,
         2,
         {false, false}},
        {"empty records of id 0, then zeros to the end",
         {Concat({sheet(0), EOFRecord()}), Concat({sheet(1, margins), zeros, {0, 0}})},
         0,
         2,
         {false, true}},
        {"zeros after the last EOF",
         {Concat({sheet(0), EOFRecord()}), Concat({sheet(1), EOFRecord(), zeros})},
         0,
         2,
         {false, false}},
        {"no EOF before the next BOF", {sheet(0), Concat({sheet(1), EOFRecord()})}, 0, 2, {false, false}},
        {"the stream ends inside the globals", {{}, {}}, EOFRecord().size(), 0, {true, true}},
        {"the stream ends after the globals", {{}, {}}, 0, 0, {true, true}},
        {"zeros after the globals", {zeros, {}}, 0, 0, {true, true}},
        {"the stream ends after the first sheet", {Concat({sheet(0), EOFRecord()}), {}}, 0, 1, {false, true}},
        {"the stream ends in the first sheet", {sheet(0), {}}, 0, 1, {true, true}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TBytes workbook = WorkbookOfSubstreams(test.Substreams);
        workbook.resize(workbook.size() - test.CutFromEnd);
        std::vector<std::string> warnings;
        for (size_t i = 0; i < test.CutShort.size(); ++i) {
            if (test.CutShort[i]) {
                warnings.push_back("W2015: Sheet cut short, the rows after the cut are lost \"S" +
                                   std::to_string(i + 1) + "\"");
            }
        }
        const TRunsRead threads = ReadRuns(workbook, false);
        ExpectSameReads(threads, ReadRuns(workbook, true));
        EXPECT_EQ(threads.Failure, "no exception");
        for (const int32_t mode : {0, 1, 2}) {
            SCOPED_TRACE(mode);
            TBIFFModel model;
            model.Biff.SetOneThread(mode == 1);
            model.Manager.SetDirectRead(mode == 2);
            model.ReadWorkbook8(workbook);
            ASSERT_EQ(model.Manager.Worksheets().Count(), 2);
            for (int32_t i = 0; i < 2; ++i) {
                EXPECT_EQ(model.Sheet(i).GetReadGaps().GetCutShort(), test.CutShort[static_cast<size_t>(i)]) << i;
                TXLSCellHandle cell;
                const bool stored = mode != 2 && i < test.Reached;
                ASSERT_EQ(model.Sheet(i).GetCells().FindCell(0, 2, cell), stored) << i;
                if (stored) {
                    EXPECT_EQ(model.Sheet(i).GetCells().GetFloat(cell), i * 1000 + 2.25);
                }
            }
            std::vector<std::string> reported;
            for (const TXLSErrorMessage& message : model.Errors.Messages()) {
                reported.push_back(test_support::Utf8(message.Text));
            }
            EXPECT_EQ(reported, warnings);
        }
    }
}

// Of many sheets the stream does not reach the first ten are named, and one more warning counts the rest; a chart
// sheet is cut short as a worksheet is, and a VB module, which makes no sheet, is not counted.
TEST(TBIFFSheetRuns, ManySheetsTheStreamDoesNotReachAreCountedAfterTheFirstTen) {
    TBytes globals = Concat({BOF8(SubstreamGlobals), CellGlobals()});
    for (int32_t i = 1; i <= 12; ++i) {
        globals = Concat({globals, BoundSheetAt(u"W" + rtl::IntToStr(i), 0)});
    }
    constexpr uint8_t chartSheet = 2;
    constexpr uint8_t vbModule = 6;
    globals = Concat(
        {globals, test::BoundSheet8(u"Chart", 0, chartSheet), test::BoundSheet8(u"Code", 0, vbModule), EOFRecord()});
    TBIFFModel model;
    model.ReadWorkbook8(globals);
    ASSERT_EQ(model.Manager.Worksheets().Count(), 13);
    for (int32_t i = 0; i < 13; ++i) {
        EXPECT_TRUE(model.Sheet(i).GetReadGaps().GetCutShort()) << i;
    }
    const std::vector<TXLSErrorMessage>& messages = model.Errors.Messages();
    ASSERT_EQ(messages.size(), 11u);
    EXPECT_EQ(test_support::Utf8(messages[9].Text), "W2015: Sheet cut short, the rows after the cut are lost \"W10\"");
    EXPECT_EQ(test_support::Utf8(messages[10].Text),
              "W2015: Sheet cut short, the rows after the cut are lost \"3 more sheets\"");
}

TEST(TBIFFSheetRuns, AFailureInAMiddleSheetReportsTheRecordAndPositionOfTheOneThreadRead) {
    std::vector<TBytes> sheets;
    for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
        // A marker id no record may have fails the read.
        sheets.push_back(SheetOfRows(30, sheet, sheet == 2 ? Record(0x8001, {}) : TBytes{}));
    }
    const TBytes workbook = WorkbookOfSheets(sheets);
    const TRunsRead threads = ReadRuns(workbook, false);
    ExpectSameReads(threads, ReadRuns(workbook, true));
    EXPECT_NE(threads.Failure.find("Bad record in file"), std::string::npos);
    EXPECT_EQ(threads.Failure.rfind("Error on reading record # ", 0), 0u);
    EXPECT_EQ(threads.RunsTaken, 3);
}

// A progress handler that aborts the read or fails inside a run has the cells and the failure of the one-thread read.
TEST(TBIFFSheetRuns, AProgressHandlerThatAbortsOrFailsInsideARunStopsWhereTheOneThreadReadStops) {
    std::vector<TBytes> sheets;
    for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
        sheets.push_back(SheetOfRows(100, sheet));
    }
    const TBytes workbook = WorkbookOfSheets(sheets);
    const std::function<void(TBIFFModel&, int32_t)> handlers[] = {
        [](TBIFFModel& model, int32_t percent) {
            if (percent >= 60) {
                model.Biff.Abort();
            }
        },
        [](TBIFFModel&, int32_t percent) {
            if (percent >= 40) {
                throw rtl::Exception(u"Stopped by the caller");
            }
        },
    };
    const std::string whole = ReadRuns(workbook, true).Outcome;
    for (const auto& handler : handlers) {
        const TRunsRead threads = ReadRuns(workbook, false, handler);
        ExpectSameReads(threads, ReadRuns(workbook, true, handler));
        EXPECT_NE(threads.Outcome, whole);
        // The read stopped in a run that was read again, after the runs before it.
        EXPECT_GT(threads.RunsTaken, 0);
        EXPECT_LT(threads.RunsTaken, RunsSheetCount);
    }
}

// A worker records a progress point where the percentage changes, found by position rather than by a division per
// record: each position must be the first of its percentage.
TEST(TBIFFSheetRuns, AProgressPositionIsTheFirstOfItsPercentage) {
    for (const int64_t size : {int64_t{1}, int64_t{7}, int64_t{199}, int64_t{200}, int64_t{201}, int64_t{4567},
                               int64_t{37601280}, int64_t{INT32_MAX}}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(BIFFProgressPosition(0, size), 0);
        EXPECT_EQ(BIFFProgressPosition(101, size), std::numeric_limits<int64_t>::max());
        for (int32_t percent = 1; percent <= 100; ++percent) {
            const int64_t position = BIFFProgressPosition(percent, size);
            EXPECT_GE(BIFFProgressPercent(position, size), percent) << percent;
            EXPECT_LT(BIFFProgressPercent(position - 1, size), percent) << percent;
        }
    }
}

// The workers start at the SST record, before its strings are read: a string index is bounded by what the SST and its
// CONTINUE records can hold, and a run that refers to a string the table turns out not to hold is not taken.
TEST(TBIFFSheetRuns, TheWorkersReadTheSheetsBeforeTheStringsAreReadAndTheReaderChecksTheStringsTheyUse) {
    struct TCase {
        const char* Name;
        TBytes Strings;
        // The string each sheet's first cell, in a row of its own, refers to.
        uint32_t FirstString;
        int32_t RunsTaken;
    };
    const TCase cases[] = {
        {"strings in CONTINUE records",
         Concat({Record(BIFFRecordSST, Concat({DWord(32), DWord(32), StringsFrom(0, 2)})),
                 Record(BIFFRecordContinue, StringsFrom(2, 30))}),
         31, RunsSheetCount},
        {"a string the table claims but does not hold", StringTable(8, 20), 12, 0},
        {"a string beyond what the table can hold", StringTable(8, 20), 40, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TBytes> sheets;
        for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
            sheets.push_back(
                Concat({CellRecord(BIFFRecordLabelSST, 500, 0, 0, DWord(c.FirstString)), SheetOfRows(20, sheet)}));
        }
        const TBytes workbook = WorkbookOfSheets(sheets, c.Strings);
        const TRunsRead threads = ReadRuns(workbook, false);
        ExpectSameReads(threads, ReadRuns(workbook, true));
        EXPECT_EQ(threads.RunsTaken, c.RunsTaken);
        EXPECT_EQ(threads.Failure, "no exception");
    }
}

// A FILEPASS after the SST, where the workers have started: they cannot decrypt, so the reader reads every sheet.
TEST(TBIFFSheetRuns, SheetsEncryptedAfterTheWorkersStartedAreReadByTheReader) {
    std::vector<TBytes> sheets;
    for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
        sheets.push_back(SheetOfRows(20, sheet));
    }
    const TBytes strings = Concat({StringTable(8), Record(BIFFRecordFilePass, test::FilePassRC4())});
    const TBytes workbook = WorkbookOfSheets(sheets, strings);
    // The records up to the FILEPASS stay in clear, as a reader before it expects them.
    TBytes clear = Concat({BOF8(SubstreamGlobals), CellGlobals()});
    for (int32_t sheet = 0; sheet < RunsSheetCount; ++sheet) {
        clear = Concat({clear, BoundSheetAt(u"S1", 0)});
    }
    const size_t clearSize = Concat({clear, strings}).size();
    TBytes encrypted = test::EncryptRecords(workbook, test::ExampleEncryption(), test::ExamplePassword);
    std::copy(workbook.begin(), workbook.begin() + static_cast<std::ptrdiff_t>(clearSize), encrypted.begin());

    const TRunsRead threads = ReadRuns(encrypted, false);
    ExpectSameReads(threads, ReadRuns(encrypted, true));
    EXPECT_EQ(threads.Failure, "no exception");
    EXPECT_NE(threads.Outcome.find("[1 k4 x3 "), std::string::npos);
    EXPECT_EQ(threads.RunsTaken, 0);
}

// Many sheets that each refer to a string far down a large table would each keep a count for every string up to it:
// the counts all runs keep together stay within twice the record stream's bytes (and a worker's chunk), and the
// runs that find none left end before the string's record, which the reader then reads.
TEST(TBIFFSheetRuns, TheRunsStringCountsStayWithinTwiceTheRecordStream) {
    constexpr int32_t sheets = 12;
    constexpr uint32_t farString = 19999;
    TBytes stream;
    std::vector<int64_t> starts;
    for (int32_t sheet = 0; sheet < sheets; ++sheet) {
        starts.push_back(static_cast<int64_t>(stream.size()));
        stream = Concat({stream, BOF8(SubstreamWorksheet), CellRecord(BIFFRecordLabelSST, 0, 0, 0, DWord(farString)),
                         CellRecord(BIFFRecordNumber, 1, 0, 0, DoubleOf(sheet)), EOFRecord()});
    }
    const auto streamSize = static_cast<int64_t>(stream.size());
    TBIFFSheetRunContext context;
    context.StreamSize = streamSize;
    context.XFCount = 2;
    context.StringBound = static_cast<int32_t>(farString) + 1;
    context.FixedFields = [](uint16_t) { return 0; };
    TBIFFSheetRuns runs;
    // One worker, so that the allowance's slack is one chunk whatever the machine.
    runs.Start(std::move(context), starts, 1,
               [&] { return std::make_unique<rtl::TCustomMemoryStream>(stream.data(), streamSize); });
    int64_t countBytes = 0;
    int32_t taken = 0;
    for (const int64_t start : starts) {
        if (const std::unique_ptr<TBIFFSheetRun> run = runs.Take(start)) {
            ++taken;
            countBytes += static_cast<int64_t>(run->Uses.StringRefBytes());
            EXPECT_EQ(run->RecordCount, 2);
        }
    }
    constexpr int64_t workerChunk = 64 * 1024;
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, sheets);
    EXPECT_LE(countBytes, 2 * streamSize + workerChunk);
}

} // namespace
} // namespace xls
