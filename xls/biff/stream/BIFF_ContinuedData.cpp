/*
 * Gathers a record's body and its continuation bodies into one byte vector. FPieceEnds holds the
 * cumulative end of each piece, and the data is walked with a position and the index of the piece
 * that position lies in. Take runs across piece boundaries freely. ReadCharacters stops at each
 * boundary to read the next piece's option byte. Mark and Rewind let a parser read fields again
 * after AddPiece brought more records, and DropTaken trims what is consumed, which invalidates
 * earlier marks.
 */
#include "xls/biff/stream/BIFF_ContinuedData.h"

#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Utils.h"

#include <algorithm>
#include <cstddef>

namespace xls {

namespace {

// The bit of a string's option byte that says its characters are UTF-16 (MS-XLS 2.5.293).
constexpr uint8_t ContinuedCharactersWide = 0x01;

} // namespace

TBIFFContinuedData::TBIFFContinuedData(const char16_t* missingMessage, const char16_t* splitMessage)
    : FMissingMessage(missingMessage), FSplitMessage(splitMessage) {}

void TBIFFContinuedData::AddPiece(std::span<const uint8_t> body) {
    // Ends are cumulative: bodies of 10 and 6 bytes give ends 10 and 16.
    FData.insert(FData.end(), body.begin(), body.end());
    FPieceEnds.push_back(FData.size());
}

void TBIFFContinuedData::Rewind(const TMark& mark) {
    FPosition = mark.Position;
    FPiece = mark.Piece;
}

void TBIFFContinuedData::DropTaken() {
    if (FPieceEnds.empty()) {
        return;
    }
    // Example: ends 10, 16, 30 with position 12 in piece 1. Twelve bytes go, piece 0 goes, and the
    // ends become 4 and 18 with the position and piece at 0.
    FData.erase(FData.begin(), FData.begin() + static_cast<std::ptrdiff_t>(FPosition));
    FPieceEnds.erase(FPieceEnds.begin(), FPieceEnds.begin() + static_cast<std::ptrdiff_t>(FPiece));
    for (size_t& end : FPieceEnds) {
        end -= FPosition;
    }
    FPosition = 0;
    FPiece = 0;
}

std::span<const uint8_t> TBIFFContinuedData::Take(size_t count) {
    if (count > BytesLeft()) {
        throw EBIFFError(FMissingMessage);
    }
    const std::span<const uint8_t> bytes(FData.data() + FPosition, count);
    FPosition += count;
    // A position exactly at a piece's end stays in that piece, so SkipRecordEnd and ReadCharacters
    // still see the boundary. The index never passes the last piece.
    while (FPiece + 1 < FPieceEnds.size() && FPosition > FPieceEnds[FPiece]) {
        ++FPiece;
    }
    return bytes;
}

uint16_t TBIFFContinuedData::TakeWord() {
    return LoadUInt16LE(Take(2).data());
}

uint32_t TBIFFContinuedData::TakeDWord() {
    return LoadUInt32LE(Take(4).data());
}

void TBIFFContinuedData::SkipRecordEnd() {
    // Only the piece index moves, because with cumulative ends the position already equals the
    // next piece's start.
    if (!FPieceEnds.empty() && AtPieceEnd() && FPiece + 1 < FPieceEnds.size()) {
        ++FPiece;
    }
}

rtl::UnicodeString TBIFFContinuedData::ReadCharacters(int32_t count, bool& wide) {
    rtl::UnicodeString text;
    // The reserve is capped by the bytes left, so a damaged count cannot force a large allocation.
    text.reserve(std::min<size_t>(static_cast<size_t>(std::max(count, 0)), BytesLeft()));
    bool pieceWide = wide;
    while (static_cast<int32_t>(text.size()) < count) {
        if (FPieceEnds.empty() || AtPieceEnd()) {
            // The characters go on in the next record, after an option byte that gives their width there.
            if (FPieceEnds.empty() || FPiece + 1 >= FPieceEnds.size()) {
                throw EBIFFError(FMissingMessage);
            }
            ++FPiece;
            // An empty continuation holds no option byte, so the loop moves on to the piece after
            // it.
            if (!AtPieceEnd()) {
                pieceWide = (Take(1)[0] & ContinuedCharactersWide) != 0;
                // wide only ever turns on, so the caller learns whether any piece was UTF-16.
                wide = wide || pieceWide;
            }
            continue;
        }
        const size_t width = pieceWide ? 2 : 1;
        // Example: a UTF-16 piece with 5 bytes left and 4 characters wanted gives fit = min(2, 4)
        // = 2. One byte then remains, so fit becomes 0 and the split message is raised.
        const size_t fit = std::min((FPieceEnds[FPiece] - FPosition) / width, count - text.size());
        if (fit == 0) {
            throw EBIFFError(FSplitMessage);
        }
        // The characters of a piece widen in one pass: a table of strings is mostly these loops.
        const uint8_t* bytes = FData.data() + FPosition;
        const size_t start = text.size();
        text.resize(start + fit);
        char16_t* target = text.data() + start;
        if (pieceWide) {
            for (size_t i = 0; i < fit; ++i) {
                target[i] = static_cast<char16_t>(LoadUInt16LE(bytes + 2 * i));
            }
        } else {
            // Each 8-bit character becomes the UTF-16 code unit of the same value.
            std::copy(bytes, bytes + fit, target);
        }
        FPosition += fit * width;
    }
    return text;
}

} // namespace xls
