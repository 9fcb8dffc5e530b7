#pragma once
// A cursor over one record body for parsers of variable layout: every piece taken is checked against the body, and a
// piece that would run past its end raises "Record %.4X is damaged: ..." naming the record, the size and the offset.

#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/stream/BIFF_RecordBody.h"
#include "xls/biff/stream/BIFF_Utils.h"

#include <cstdint>
#include <span>

namespace xls {

class TBIFFBodyCursor {
public:
    TBIFFBodyCursor(uint16_t recordId, std::span<const uint8_t> body) : FRecordId(recordId), FBody(body) {}

    int32_t Offset() const { return FOffset; }
    int32_t Left() const { return FBody.Size() - FOffset; }
    // The next count bytes, which the cursor passes.
    std::span<const uint8_t> Take(int64_t count) {
        Need(count);
        const std::span<const uint8_t> piece =
            FBody.Bytes().subspan(static_cast<size_t>(FOffset), static_cast<size_t>(count));
        FOffset += static_cast<int32_t>(count);
        return piece;
    }
    void Skip(int64_t count) { Take(count); }
    uint8_t Byte() { return Take(1)[0]; }
    uint16_t Word() { return TBIFFBody(Take(2)).Word(0); }
    uint32_t DWord() { return TBIFFBody(Take(4)).DWord(0); }
    // Raises unless count more bytes are there.
    void Need(int64_t count) const {
        if (count < 0 || count > Left()) {
            throw EBIFFError(rtl::Format(BIFFMessages::FieldPastEnd, {FRecordId, count, FOffset, FBody.Size()}));
        }
    }

private:
    uint16_t FRecordId;
    TBIFFBody FBody;
    int32_t FOffset = 0;
};

} // namespace xls
