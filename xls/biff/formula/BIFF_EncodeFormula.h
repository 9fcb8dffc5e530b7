#pragma once
// Formula text to BIFF8 formula tokens (MS-XLS 2.5.198, Ptg), as conditional formats, data validations and chart
// series store them. The text carries no leading "="; it is written as it stands, with function argument counts
// checked and nothing evaluated. Names, other sheets and other workbooks are resolved through lookups the owner sets.
// Whole-column and whole-row references, intersections, unions and array constants are not encoded.

#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <functional>
#include <span>

namespace xls {

// The characters the text separates function arguments and the decimals of numbers with.
struct TBIFFEncodeSeparators {
    char16_t List = u',';
    char16_t Decimal = u'.';
};

// The separators of the user's settings.
TBIFFEncodeSeparators SystemEncodeSeparators();

// A defined name's 0-based index, or -1 when there is none of that (upper-cased) text.
using TEncodeNameLookup = std::function<int32_t(rtl::UnicodeStringView name)>;

// What a 3-D or external reference names: a sheet of this workbook (no path, no file), a sheet of another workbook
// (SheetReference set) or a name of another workbook.
struct TEncodeReference {
    rtl::UnicodeString Path;
    rtl::UnicodeString File;
    rtl::UnicodeString Sheet;
    rtl::UnicodeString Target;
    bool SheetReference = false;
};
// Sets the EXTERNSHEET index and the sheet (or external name) index; leaves them at -1 when nothing is found.
using TEncodeReferenceLookup =
    std::function<void(const TEncodeReference& reference, int32_t& externSheet, int32_t& sheetIndex)>;

// The largest PtgStr text.
inline constexpr size_t EncodeMaxStringLength = 255;

// Turns formula text into tokens. Failures raise EBIFFError "Error in formula " + the text + a carriage return + what
// went wrong; a buffer too small raises "Formula buffer overflow.".
class TEncodeFormula {
public:
    explicit TEncodeFormula(TBIFFEncodeSeparators separators = SystemEncodeSeparators());

    void SetNameLookup(TEncodeNameLookup lookup) { FNameLookup = std::move(lookup); }
    void SetReferenceLookup(TEncodeReferenceLookup lookup) { FReferenceLookup = std::move(lookup); }
    const TBIFFEncodeSeparators& Separators() const { return FSeparators; }

    // Writes the tokens of text into buffer and gives their byte count. operandClass is the class of the whole
    // formula: 0x20 reference, 0x40 value (also for 0), 0x60 array.
    int32_t Encode(rtl::UnicodeStringView text, uint8_t operandClass, std::span<uint8_t> buffer) const;

private:
    TBIFFEncodeSeparators FSeparators;
    TEncodeNameLookup FNameLookup;
    TEncodeReferenceLookup FReferenceLookup;
};

} // namespace xls
