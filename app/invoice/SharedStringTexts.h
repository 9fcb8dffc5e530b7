#pragma once
// The shared strings of a workbook as an import stores them: each string's text trimmed and in the process code page,
// and whether those bytes give the text back without a control character. A sales list repeats its names, models, units
// and codes from line to line, and a text cell refers to its string by index: such a string is read, converted and
// checked once an import, not once a cell. The texts lie in one buffer found by index, not a heap block each.

#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

class TSharedStringTexts {
public:
    // What an import keeps of a string.
    struct TText {
        std::string_view Ansi; // the trimmed text in the code page, valid until the next Add
        bool Holds = false;    // whether Ansi holds the trimmed text (HoldsText) and it has no control character
    };

    // Forgets every text, with room for the indexes of a table of count strings.
    void Reset(int32_t count);
    // Forgets every text and gives back the memory.
    void Clear();
    // Whether index is one Reset made room for.
    bool HasRoomFor(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < FEntries.size(); }
    // The text kept for index, nullopt when none is.
    std::optional<TText> Find(int32_t index) const;
    // Keeps text (trimmed) as the string of index, one HasRoomFor accepts, converted to the process code page;
    // returns what is kept, or nullopt when the buffer has no room left for it (it is then not kept).
    std::optional<TText> Add(int32_t index, rtl::UnicodeStringView text);

private:
    // The text's place in FBytes; Length holds the flags below in its top bits (a string's code page text takes far
    // fewer bytes than they leave).
    struct TEntry {
        uint32_t Offset = 0;
        uint32_t Length = 0;
    };
    static constexpr uint32_t KnownFlag = 0x80000000u;
    static constexpr uint32_t HoldsFlag = 0x40000000u;
    static constexpr uint32_t LengthMask = HoldsFlag - 1;

    TText TextOf(const TEntry& entry) const;

    std::vector<TEntry> FEntries;
    rtl::AnsiString FBytes;
};

} // namespace app
