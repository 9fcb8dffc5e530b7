// Reads the input as the drawing records of an .xls workbook: its MSODRAWINGGROUP records, with the CONTINUE records
// that follow them, go into the globals of a BIFF8 workbook, every other record into its one worksheet (the sheet's
// MSODRAWING, OBJ, TXO, CONTINUE and NOTE records); the workbook is read and walked as the import does, so that
// mutations reach the drawing group, the sheet's shapes, their objects, texts and notes, and the pictures' import
// rather than the workbook around them. Seeded with the drawings of the .xls workbooks (xls_record_stream --drawings).

#include "FuzzInput.h"
#include "WorkbookRead.h"
#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/BIFF_RecordIds.h"

#include <vector>

namespace {

using xls::test::Concat;
using xls::test::TBytes;

constexpr size_t HeaderSize = 4;

struct TParts {
    TBytes Group;
    TBytes Sheet;
};

// The input's records split between the globals and the sheet; bytes past the last whole record go to the sheet.
TParts Split(const uint8_t* data, size_t size) {
    TParts parts;
    bool inGroup = false;
    size_t at = 0;
    while (size - at >= HeaderSize) {
        const uint16_t id = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
        const size_t end = at + HeaderSize + static_cast<size_t>(data[at + 2] | data[at + 3] << 8);
        if (end > size) {
            break;
        }
        inGroup = id == xls::BIFFRecordMsoDrawingGroup || (inGroup && id == xls::BIFFRecordContinue);
        TBytes& part = inGroup ? parts.Group : parts.Sheet;
        part.insert(part.end(), data + at, data + end);
        at = end;
    }
    parts.Sheet.insert(parts.Sheet.end(), data + at, data + size);
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TParts parts = Split(data, size);
    const TBytes records =
        Concat({xls::test::BOF8(xls::test::SubstreamGlobals), xls::test::CellGlobals(), parts.Group,
                xls::test::BoundSheet8(u"Sheet"), xls::test::EOFRecord(),
                xls::test::BOF8(xls::test::SubstreamWorksheet), parts.Sheet, xls::test::EOFRecord()});
    const std::vector<uint8_t> document = xls::test::CompoundWorkbook(records);
    fuzz::TInputStream input(document.data(), document.size());
    fuzz::ReadAndVisitWorkbook(input);
    return 0;
}
