/*
 * Reads one compound-document stream through a 64 KiB window. Read and ViewFilled call Fill
 * whenever the position lies outside the window. Fill finds the extent holding the position by
 * binary search, seeks the source there and loads at most the rest of that extent. A window
 * therefore never spans two extents, so a view across an extent boundary gives nullptr and the
 * caller reads instead. The position, the window bounds and the source's own position are state
 * shared by every call, so a second reader needs a stream of its own from Reopen.
 */
#include "xls/biff/stream/BIFF_CompoundStream.h"

#include <algorithm>
#include <cstring>

namespace xls {

namespace {

// Large enough that the source is read in few calls, small enough to stay in the cache beside the cells.
constexpr int64_t WindowSize = 64 * 1024;

} // namespace

TCompoundStream::TCompoundStream(std::unique_ptr<rtl::TStream> source, std::vector<TCompoundExtent> extents,
                                 uint32_t size)
    : FSource(std::move(source)), FExtents(std::move(extents)), FSize(size), FWindow(WindowSize) {}

// Only the extent list and the size are taken, so the new stream starts at position 0 with an
// empty window and shares no state with this one.
std::unique_ptr<TCompoundStream> TCompoundStream::Reopen(std::unique_ptr<rtl::TStream> source) const {
    return std::make_unique<TCompoundStream>(std::move(source), FExtents, static_cast<uint32_t>(FSize));
}

// Copies window by window. A 100 000-byte read from position 0 in one large extent fills 0..65 536
// and copies it, then refills at 65 536 and copies the remaining 34 464. The loop stops at FSize,
// not at count.
int32_t TCompoundStream::Read(void* buffer, int32_t count) {
    auto* target = static_cast<uint8_t*>(buffer);
    int32_t done = 0;
    while (done < count && FPosition < FSize) {
        if (FPosition < FWindowStart || FPosition >= FWindowEnd) {
            Fill();
        }
        const auto part = static_cast<int32_t>(std::min<int64_t>(count - done, FWindowEnd - FPosition));
        std::memcpy(target + done, FWindow.data() + (FPosition - FWindowStart), static_cast<size_t>(part));
        done += part;
        FPosition += part;
    }
    return done;
}

const uint8_t* TCompoundStream::ViewFilled(int32_t count) {
    // Nothing moves when count is negative or the bytes run past the stream's end.
    if (count < 0 || FPosition + count > FSize) {
        return nullptr;
    }
    if (FPosition < FWindowStart || FPosition >= FWindowEnd) {
        Fill();
    }
    // The window ends at its extent's end or 64 KiB after the fill position, so bytes crossing
    // either boundary cannot be viewed in place.
    if (FPosition + count > FWindowEnd) {
        return nullptr;
    }
    const uint8_t* bytes = FWindow.data() + (FPosition - FWindowStart);
    FPosition += count;
    return bytes;
}

int32_t TCompoundStream::Write(const void*, int32_t) {
    return 0;
}

int64_t TCompoundStream::Seek(int64_t offset, rtl::TSeekOrigin origin) {
    FPosition = SeekTarget(offset, origin, FPosition);
    return FPosition;
}

void TCompoundStream::Fill() {
    // The extents cover the stream without gaps, so the last one starting at or before the position holds it.
    const auto next = std::upper_bound(FExtents.begin(), FExtents.end(), FPosition,
                                       [](int64_t position, const TCompoundExtent& extent) {
                                           return position < static_cast<int64_t>(extent.StreamOffset);
                                       });
    // std::prev needs the first extent to start at stream offset 0 and the position to lie inside
    // the stream.
    const TCompoundExtent& extent = *std::prev(next);
    const int64_t inExtent = FPosition - static_cast<int64_t>(extent.StreamOffset);
    // Example: an extent of 200 000 bytes at stream offset 65 536, position 196 608. inExtent is
    // 131 072, and wanted is min(65 536, 68 928) = 65 536.
    const auto wanted =
        static_cast<int32_t>(std::min<int64_t>(WindowSize, static_cast<int64_t>(extent.Size) - inExtent));
    FSource->Seek(static_cast<int64_t>(extent.SourceOffset) + inExtent, rtl::soBeginning);
    // A short read from the source, or a negative count, leaves the rest of the window zeroed, as
    // the constructor's contract for bytes past the source's end says.
    const int32_t got = std::max(FSource->Read(FWindow.data(), wanted), 0);
    std::memset(FWindow.data() + got, 0, static_cast<size_t>(wanted - got));
    // The window starts at the position itself, not at a sector boundary, so window and stream
    // offsets differ by FWindowStart alone.
    FWindowStart = FPosition;
    FWindowEnd = FPosition + wanted;
}

} // namespace xls
