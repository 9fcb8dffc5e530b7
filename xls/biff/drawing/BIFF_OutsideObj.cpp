#include "xls/biff/drawing/BIFF_OutsideObj.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_EscherRecords.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"

#include <algorithm>

namespace xls {

namespace {

// TXO (MS-XLS 2.4.329): the fixed part, its option word, the character and run byte counts, and the count of the
// extra bytes after the fixed part.
constexpr int32_t TXOFixedSize = 18;
constexpr int32_t TXOTextLengthOffset = 10;
constexpr int32_t TXORunsLengthOffset = 12;
constexpr int32_t TXOEmptyFontOffset = 14;
constexpr uint16_t TXODefaultOptions = 0x0212;
constexpr int32_t TXORunSize = 8;
constexpr int32_t DefaultRunCount = 2;
// A text piece of a CONTINUE record: the flag byte and at most 8222 bytes of UTF-16 characters.
constexpr int32_t TextPieceBytes = 8222;
constexpr int32_t CmoSize = 18;
constexpr int32_t SubRecordHeaderSize = 4;

} // namespace

void TShapeOutsideMso::WriteObj(TXLSStream& /*stream*/) {}

void TShapeOutsideMso::ReadCmo(std::span<const uint8_t> cmo) {
    if (cmo.empty()) {
        return;
    }
    TBIFFBodyCursor cursor(BIFFRecordObj, cmo);
    cursor.Word();
    FObjectId = cursor.Word();
    FObjectFlags = cursor.Word();
}

void TShapeOutsideMso::WriteObjRecord(TXLSStream& stream, uint16_t ot, const std::vector<TBIFFStoredRecord>& subRecords,
                                      bool endless) const {
    int32_t length = SubRecordHeaderSize + CmoSize + (endless ? 0 : SubRecordHeaderSize);
    for (const TBIFFStoredRecord& record : subRecords) {
        length += record.Body.empty() ? 0 : SubRecordHeaderSize + record.Length();
    }
    stream.WriteHeader(BIFFRecordObj, static_cast<uint16_t>(length));
    uint8_t cmo[SubRecordHeaderSize + CmoSize] = {};
    StoreUInt16LE(cmo, ftCmo);
    StoreUInt16LE(cmo + 2, CmoSize);
    StoreUInt16LE(cmo + 4, ot);
    StoreUInt16LE(cmo + 6, FObjectId);
    StoreUInt16LE(cmo + 8, FObjectFlags);
    stream.Write(cmo, sizeof(cmo));
    for (const TBIFFStoredRecord& record : subRecords) {
        if (!record.Body.empty()) {
            stream.WriteWord(record.Id);
            stream.WriteWord(static_cast<uint16_t>(record.Length()));
            stream.Write(record.Body.data(), record.Length());
        }
    }
    if (!endless) {
        stream.WriteDWord(0);
    }
}

TShapeOutsideMsoBaseText::TShapeOutsideMsoBaseText(TOutsideKind kind) : TShapeOutsideMso(kind) {
    Reset();
}

void TShapeOutsideMsoBaseText::Reset() {
    FTXO.assign(TXOFixedSize, 0);
    StoreUInt16LE(FTXO.data(), TXODefaultOptions);
    FText.clear();
    FRuns.assign(DefaultRunCount, TTXORun{});
}

void TShapeOutsideMsoBaseText::ReadText(const TTXORecords& records) {
    TBIFFBodyCursor txo(BIFFRecordTxo, records.TXO);
    txo.Need(TXOFixedSize);
    FTXO = records.TXO;
    const int32_t length = LoadUInt16LE(FTXO.data() + TXOTextLengthOffset);
    const int32_t runBytes = LoadUInt16LE(FTXO.data() + TXORunsLengthOffset);
    FText.clear();
    FRuns.clear();
    if (length == 0) {
        return;
    }
    FText.reserve(static_cast<size_t>(length));
    // Each piece says whether its characters are 8-bit or UTF-16 (MS-XLS 2.4.329), so a text may change width from
    // piece to piece either way; it is kept as UTF-16.
    size_t piece = 0;
    for (; piece < records.Continues.size() && static_cast<int32_t>(FText.size()) < length; ++piece) {
        const std::vector<uint8_t>& bytes = records.Continues[piece];
        if (bytes.empty()) {
            continue;
        }
        const bool pieceWide = (bytes[0] & 1) != 0;
        const size_t width = pieceWide ? 2 : 1;
        const size_t count = std::min((bytes.size() - 1) / width, static_cast<size_t>(length) - FText.size());
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* c = bytes.data() + 1 + i * width;
            FText.push_back(static_cast<char16_t>(pieceWide ? LoadUInt16LE(c) : *c));
        }
    }
    if (static_cast<int32_t>(FText.size()) < length) {
        throw rtl::Exception(rtl::Format(BIFFDrawingMessages::TXOTextShort, {length, FText.size()}));
    }
    if (piece < records.Continues.size()) {
        const std::vector<uint8_t>& runs = records.Continues[piece];
        const size_t count = std::min<size_t>(runBytes, runs.size()) / TXORunSize;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* run = runs.data() + i * TXORunSize;
            FRuns.push_back({LoadUInt16LE(run), LoadUInt16LE(run + 2)});
        }
    }
}

void TShapeOutsideMsoBaseText::WriteText(TXLSStream& stream) {
    const auto length = static_cast<uint16_t>(std::min<size_t>(FText.size(), UINT16_MAX));
    if (length > 0 && FRuns.empty()) {
        FRuns.assign(DefaultRunCount, TTXORun{});
    }
    if (length > 0) {
        FRuns.back().CharPos = length;
    }
    FTXO.resize(std::max<size_t>(FTXO.size(), TXOFixedSize));
    StoreUInt16LE(FTXO.data() + TXOTextLengthOffset, length);
    StoreUInt16LE(FTXO.data() + TXORunsLengthOffset,
                  static_cast<uint16_t>(length == 0 ? 0 : TXORunSize * FRuns.size()));
    // An empty text has no runs to write: its font goes in ifntEmpty.
    if (length == 0 && !FRuns.empty()) {
        StoreUInt16LE(FTXO.data() + TXOEmptyFontOffset, FRuns.front().Font);
    }
    stream.WriteHeader(BIFFRecordMsoDrawing, MSOHeaderSize);
    stream.WriteEscherHeader(0, 0, MSOClientTextbox, 0);
    stream.WriteHeader(BIFFRecordTxo, static_cast<uint16_t>(FTXO.size()));
    stream.Write(FTXO.data(), static_cast<int32_t>(FTXO.size()));
    if (length == 0) {
        return;
    }
    for (size_t start = 0; start < length; start += TextPieceBytes / 2) {
        const size_t count = std::min<size_t>(TextPieceBytes / 2, length - start);
        stream.WriteHeader(BIFFRecordContinue, static_cast<uint16_t>(1 + 2 * count));
        stream.WriteByte(1);
        for (size_t i = 0; i < count; ++i) {
            stream.WriteWord(static_cast<uint16_t>(FText[start + i]));
        }
    }
    stream.WriteHeader(BIFFRecordContinue, static_cast<uint16_t>(TXORunSize * FRuns.size()));
    for (const TTXORun& run : FRuns) {
        stream.WriteWord(run.CharPos);
        stream.WriteWord(run.Font);
        stream.WriteDWord(0);
    }
}

void TShapeOutsideMsoBaseText::SetFirstRunFont(uint16_t font) {
    if (FRuns.empty()) {
        FRuns.assign(DefaultRunCount, TTXORun{});
    }
    FRuns.front().Font = font;
}

void TShapeOutsideMsoBaseText::WriteObj(TXLSStream& stream) {
    WriteText(stream);
}

void TShapeOutsideMsoBaseText::AssignTo(TShapeOutsideMso& destination) const {
    if (TShapeOutsideMsoBaseText* text = destination.AsText()) {
        text->FTXO = FTXO;
        text->FText = FText;
        text->FRuns = FRuns;
    }
}

void TShapeOutsideMsoNote::AssignTo(TShapeOutsideMso& destination) const {
    TShapeOutsideMsoBaseText::AssignTo(destination);
    if (auto* note = dynamic_cast<TShapeOutsideMsoNote*>(&destination)) {
        note->Bind(FCol, FRow, FNoteFlags, FAuthor);
    }
}

void TShapeOutsideMsoNote::Bind(int32_t col, int32_t row, uint16_t flags, rtl::UnicodeStringView author) {
    FCol = col;
    FRow = row;
    FNoteFlags = flags;
    FAuthor = author;
}

} // namespace xls
