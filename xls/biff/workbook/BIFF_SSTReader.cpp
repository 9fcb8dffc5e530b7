#include "xls/biff/workbook/BIFF_SSTReader.h"

#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/styles/Xc12DataSST.h"

#include <algorithm>

namespace xls {

namespace {

// The option byte of a string (MS-XLS 2.5.293 XLUnicodeRichExtendedString).
constexpr uint8_t StringWide = 0x01;
constexpr uint8_t StringPhonetic = 0x04;
constexpr uint8_t StringRuns = 0x08;
constexpr uint8_t StringKnownOptions = StringWide | StringPhonetic | StringRuns;
constexpr size_t FontRunSize = 4;
// A string's character count and option byte.
constexpr size_t MinStringSize = 3;
// The bytes of the table held ahead of the string read: a few records, so that nearly every string is read in one go
// while a large table is held a small part at a time.
constexpr size_t SSTBytesAhead = 64 * 1024;

} // namespace

TBIFFSSTReader::TBIFFSSTReader(TXc12DataSST& sst, TFontOfNumber fontOfNumber)
    : FSST(sst), FFontOfNumber(std::move(fontOfNumber)),
      FData(BIFFMessages::SSTContinueMissing, BIFFMessages::SSTSplitCharacter) {}

void TBIFFSSTReader::AddPiece(std::span<const uint8_t> body) {
    FData.AddPiece(body);
}

void TBIFFSSTReader::Read(const TNextPiece& nextPiece, size_t laterBytes) {
    FNextPiece = nextPiece;
    FLaterBytes = laterBytes;
    TakeRecords(SSTBytesAhead);
    if (FData.AtEnd()) {
        return;
    }
    FData.TakeDWord(); // the count of string uses in the workbook
    const uint32_t unique = FData.TakeDWord();
    // The index array is made once at its size instead of doubling, but never larger than the bytes can hold.
    FSST.Reserve(static_cast<int32_t>(std::min<size_t>(unique, (FData.BytesLeft() + FLaterBytes) / MinStringSize)));
    for (uint32_t i = 0; i < unique; ++i) {
        if (FData.BytesLeft() < SSTBytesAhead / 2) {
            FData.DropTaken();
            TakeRecords(SSTBytesAhead);
        }
        if (FData.AtEnd()) {
            break;
        }
        AddString(ReadWholeString());
    }
}

void TBIFFSSTReader::TakeRecords(size_t bytes) {
    while (FNextPiece && FData.BytesLeft() < bytes) {
        if (!FNextPiece(FPiece)) {
            FNextPiece = nullptr;
            return;
        }
        FLaterBytes -= std::min(FLaterBytes, FPiece.size());
        FData.AddPiece(FPiece);
    }
}

TBIFFSSTReader::TStringFields TBIFFSSTReader::ReadWholeString() {
    const TBIFFContinuedData::TMark start = FData.Mark();
    size_t wanted = SSTBytesAhead;
    for (;;) {
        try {
            return ReadStringFields();
        } catch (const EBIFFError&) {
            // The string may go on in records not taken yet; with all of them taken its fault is the table's.
            if (!FNextPiece) {
                throw;
            }
        }
        FData.Rewind(start);
        wanted = std::max(wanted, FData.BytesLeft()) * 2;
        TakeRecords(wanted);
    }
}

TBIFFSSTReader::TStringFields TBIFFSSTReader::ReadStringFields() {
    // A string that starts at a record's end starts in the next record, without an option byte of its own.
    FData.SkipRecordEnd();
    const uint16_t count = FData.TakeWord();
    const uint8_t options = FData.Take(1)[0];
    if ((options & ~StringKnownOptions) != 0) {
        throw EBIFFError(rtl::Format(BIFFMessages::SSTStringType, {options}));
    }
    const uint16_t runCount = (options & StringRuns) != 0 ? FData.TakeWord() : 0;
    const uint32_t phoneticSize = (options & StringPhonetic) != 0 ? FData.TakeDWord() : 0;
    TStringFields fields;
    fields.Wide = (options & StringWide) != 0;
    fields.Text = FData.ReadCharacters(count, fields.Wide);
    fields.Runs = FData.Take(runCount * FontRunSize);
    FData.Take(phoneticSize);
    return fields;
}

void TBIFFSSTReader::AddString(const TStringFields& fields) {
    if (!fields.Runs.empty()) {
        TXc12DynFontRunArray runs;
        runs.reserve(fields.Runs.size() / FontRunSize);
        for (size_t at = 0; at < fields.Runs.size(); at += FontRunSize) {
            TXc12Font* font = FFontOfNumber(LoadUInt16LE(fields.Runs.data() + at + 2));
            font->AddRef();
            runs.push_back({LoadUInt16LE(fields.Runs.data() + at), font});
        }
        FSST.AddFormattedString(fields.Text, runs);
    } else if (fields.Wide) {
        FSST.AddUncompressed16(static_cast<int32_t>(fields.Text.size()), fields.Text.data());
    } else {
        FSST.AddString(fields.Text);
    }
}

} // namespace xls
