#pragma once
// The code page's bytes of the texts one import stores, each distinct text converted once: a list repeats its
// product names and units on thousands of lines, and each conversion there and back to check it is a trip through
// the platform's code page tables.

#include "rtl/text/StringTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace app {

class TCodePageTexts {
public:
    explicit TCodePageTexts(uint32_t codePage) : FCodePage(codePage) {}

    // The text's bytes, and whether they give the text back character for character (see HoldsText).
    bool Encode(rtl::UnicodeStringView text, rtl::AnsiString& bytes);

    void Clear() { FTexts.clear(); }

private:
    struct TEncoded {
        rtl::AnsiString Bytes;
        bool Held = true;
    };
    struct THash {
        using is_transparent = void;
        size_t operator()(rtl::UnicodeStringView text) const { return std::hash<rtl::UnicodeStringView>{}(text); }
    };

    uint32_t FCodePage;
    std::unordered_map<rtl::UnicodeString, TEncoded, THash, std::equal_to<>> FTexts;
};

} // namespace app
