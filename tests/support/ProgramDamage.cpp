#include "tests/support/ProgramDamage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace test_support {

namespace {

uint32_t Field(const std::string& bytes, size_t at, size_t size) {
    uint32_t value = 0;
    if (at + size <= bytes.size()) {
        std::memcpy(&value, bytes.data() + at, size);
    }
    return value;
}

} // namespace

std::string WithCodeBlocksSwapped(std::string program) {
    const size_t peHeader = Field(program, 0x3C, 4);
    const size_t optionalHeader = peHeader + 24;
    const size_t firstSection = optionalHeader + Field(program, peHeader + 20, 2);
    const uint32_t entry = Field(program, optionalHeader + 16, 4);
    const uint32_t codeAddress = Field(program, firstSection + 12, 4);
    const size_t codeSize = Field(program, firstSection + 16, 4);
    const size_t codeAt = Field(program, firstSection + 20, 4);
    // Blocks of whole words at even offsets (the code's raw offset is), so that the sum of the words stays.
    const size_t block = std::min<size_t>(4096, codeSize / 4) & ~size_t{1};
    if (block == 0 || entry < codeAddress || entry - codeAddress >= codeSize || codeAt + codeSize > program.size()) {
        return program;
    }
    // The block that begins at the entry point (within the code), and one beside it that it does not overlap.
    const size_t first =
        std::min(codeAt + ((entry - codeAddress) & ~size_t{1}), codeAt + codeSize - block) & ~size_t{1};
    const size_t second = first - codeAt >= block ? codeAt : first + block;
    std::swap_ranges(program.begin() + static_cast<std::ptrdiff_t>(first),
                     program.begin() + static_cast<std::ptrdiff_t>(first + block),
                     program.begin() + static_cast<std::ptrdiff_t>(second));
    return program;
}

} // namespace test_support
