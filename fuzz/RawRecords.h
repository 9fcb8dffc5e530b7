#pragma once
// A BIFF record stream taken apart as its bytes lie, for the seed tool and the targets that split their input by
// record: no decryption, no joining of CONTINUE records.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fuzz {

inline constexpr size_t RecordHeaderSize = 4;

struct TRawRecord {
    uint16_t Id = 0;
    std::span<const uint8_t> Bytes; // header and body

    // The body's little-endian word at offset; 0 past the body's end.
    uint16_t BodyWord(size_t offset) const {
        const size_t at = RecordHeaderSize + offset;
        return Bytes.size() >= at + 2 ? static_cast<uint16_t>(Bytes[at] | Bytes[at + 1] << 8) : 0;
    }
};

// The whole records at the start of bytes, in order; the bytes after the last of them (a record cut short) are not
// among them.
inline std::vector<TRawRecord> WholeRecords(std::span<const uint8_t> bytes) {
    std::vector<TRawRecord> records;
    size_t at = 0;
    while (bytes.size() - at >= RecordHeaderSize) {
        const size_t end = at + RecordHeaderSize + static_cast<size_t>(bytes[at + 2] | bytes[at + 3] << 8);
        if (end > bytes.size()) {
            break;
        }
        records.push_back({static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8), bytes.subspan(at, end - at)});
        at = end;
    }
    return records;
}

} // namespace fuzz
