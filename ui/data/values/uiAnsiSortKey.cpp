#include "ui/data/values/uiAnsiSortKey.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ui {

namespace {

constexpr size_t SortKeyHeadBytes = sizeof(TuiAnsiSortKey::Head);

uint64_t BigEndianBytesAt(std::string_view text, size_t offset) {
    if (text.size() >= offset + sizeof(uint64_t)) {
        // Eight bytes at once: a drop-down of a column's values makes a key of every record's text.
        uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + offset, sizeof(bytes));
        return std::endian::native == std::endian::little ? __builtin_bswap64(bytes) : bytes;
    }
    uint64_t bytes = 0;
    for (size_t index = offset; index < offset + sizeof(uint64_t); ++index) {
        bytes = (bytes << 8) | (index < text.size() ? static_cast<unsigned char>(text[index]) : 0u);
    }
    return bytes;
}

std::string_view PastSortKeyHead(std::string_view text) {
    return text.size() > SortKeyHeadBytes ? text.substr(SortKeyHeadBytes) : std::string_view();
}

} // namespace

TuiAnsiSortKey MakeAnsiSortKey(std::string_view text) {
    return {{BigEndianBytesAt(text, 0), BigEndianBytesAt(text, sizeof(uint64_t))}, text};
}

int CompareAnsiSortKeyTails(std::string_view a, std::string_view b) {
    const std::string_view tailA = PastSortKeyHead(a);
    const std::string_view tailB = PastSortKeyHead(b);
    const size_t common = std::min(tailA.size(), tailB.size());
    // Byte by byte, as unsigned characters: the C runtime's memcmp under Wine takes several times as long on such
    // short texts.
    for (size_t index = 0; index < common; ++index) {
        const auto byteA = static_cast<unsigned char>(tailA[index]);
        const auto byteB = static_cast<unsigned char>(tailB[index]);
        if (byteA != byteB) {
            return byteA < byteB ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : b.size() < a.size() ? 1 : 0;
}

} // namespace ui
