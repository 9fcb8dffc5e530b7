// Reads the input as the drawing records of an .xls workbook: its MSODRAWINGGROUP records, with the CONTINUE records
// that follow them, go into the globals of a BIFF8 workbook, every other record into its one worksheet (the sheet's
// MSODRAWING, OBJ, TXO, CONTINUE and NOTE records); the workbook is read and walked as the import does, so that
// mutations reach the drawing group, the sheet's shapes, their objects, texts and notes, and the pictures' import
// rather than the workbook around them. Seeded with the drawings of the .xls workbooks (xls_record_stream --drawings).

#include "FuzzInput.h"
#include "RawRecords.h"
#include "WorkbookRead.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"

#include <cstddef>
#include <span>
#include <vector>

namespace {

using xls::test::Concat;
using xls::test::TBytes;

struct TParts {
    TBytes Group;
    TBytes Sheet;
};

// The input's records split between the globals and the sheet; bytes past the last whole record go to the sheet.
TParts Split(std::span<const uint8_t> input) {
    TParts parts;
    bool inGroup = false;
    size_t taken = 0;
    for (const fuzz::TRawRecord& record : fuzz::WholeRecords(input)) {
        inGroup = record.Id == xls::BIFFRecordMsoDrawingGroup || (inGroup && record.Id == xls::BIFFRecordContinue);
        TBytes& part = inGroup ? parts.Group : parts.Sheet;
        part.insert(part.end(), record.Bytes.begin(), record.Bytes.end());
        taken += record.Bytes.size();
    }
    parts.Sheet.insert(parts.Sheet.end(), input.begin() + static_cast<std::ptrdiff_t>(taken), input.end());
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TParts parts = Split({data, size});
    const TBytes records =
        Concat({xls::test::BOF8(xls::test::SubstreamGlobals), xls::test::CellGlobals(), parts.Group,
                xls::test::BoundSheet8(u"Sheet"), xls::test::EOFRecord(),
                xls::test::BOF8(xls::test::SubstreamWorksheet), parts.Sheet, xls::test::EOFRecord()});
    const std::vector<uint8_t> document = xls::test::CompoundWorkbook(records);
    fuzz::TInputStream input(document.data(), document.size());
    fuzz::ReadAndVisitWorkbook(input);
    return 0;
}
