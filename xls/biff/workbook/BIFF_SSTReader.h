#pragma once
// The reading of a BIFF8 shared-string table (MS-XLS 2.4.265): the SST record and the CONTINUE records after it hold
// the strings one after the other. A string's characters may go on in the next record, which then starts with its
// own option byte telling whether they are 8-bit or UTF-16; its font runs and phonetic data go on without one. The
// table is read until its unique count or until the data ends, whichever comes first: files that claim more strings
// than they hold are read as far as they go, and nothing is allocated by a count before its bytes are there. The
// records can be handed over as the strings are read, so that a large table is held a part at a time rather than
// copied whole beside the strings made of it.

#include "xls/biff/stream/BIFF_ContinuedData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace xls {

class TXc12DataSST;
class TXc12Font;

// Reads one table into the model's shared strings.
class TBIFFSSTReader {
public:
    // The font of a font run's BIFF font number; it never gives nullptr.
    using TFontOfNumber = std::function<TXc12Font*(int32_t biffFont)>;
    // Reads the body of the table's next CONTINUE record into body; false when the table has no more.
    using TNextPiece = std::function<bool(std::vector<uint8_t>& body)>;

    TBIFFSSTReader(TXc12DataSST& sst, TFontOfNumber fontOfNumber);

    // The body of the SST record first, then each CONTINUE record's.
    void AddPiece(std::span<const uint8_t> body);
    // Appends the strings to the model's table in order, taking the records after the pieces added from nextPiece
    // as they are needed; laterBytes: the bytes nextPiece gives in all. A string cut short raises "CONTINUE record
    // is missing in SST"; an unknown option byte "STT: Unhandled string type in Read (%.2X)".
    void Read(const TNextPiece& nextPiece = nullptr, size_t laterBytes = 0);

private:
    // A string's fields, whose bytes stay valid until more records are taken.
    struct TStringFields {
        rtl::UnicodeString Text;
        bool Wide = false;
        std::span<const uint8_t> Runs;
    };

    // Takes records until at least bytes are left to read or the table has no more.
    void TakeRecords(size_t bytes);
    // Reads the next string's fields, taking more records while the ones held end inside it.
    TStringFields ReadWholeString();
    TStringFields ReadStringFields();
    void AddString(const TStringFields& fields);

    TXc12DataSST& FSST;
    TFontOfNumber FFontOfNumber;
    TBIFFContinuedData FData;
    TNextPiece FNextPiece;
    std::vector<uint8_t> FPiece;
    size_t FLaterBytes = 0;
};

} // namespace xls
