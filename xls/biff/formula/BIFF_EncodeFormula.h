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

class TEncodeFormula;

// Told of a failure of the text in place of raising it: the failure's number (1 invalid constant, 3 closing
// parenthesis missing, 4 invalid function name, 5 missing quote, 6 string too long, 7 unknown name, 11 mismatching
// parentheses, 12 illegal number, 13 illegal character, 14 bad file name, 15 invalid 3-D name, 16 invalid name,
// 17 wrong argument count, 18 empty formula) and the message that would have been raised.
using TEncodeErrorEvent =
    std::function<void(const TEncodeFormula& sender, int32_t code, const rtl::UnicodeString& message)>;

// The largest PtgStr text.
inline constexpr size_t EncodeMaxStringLength = 255;

// Turns formula text into tokens. Failures raise EBIFFError "Error in formula " + the text + a carriage return + what
// went wrong, or go to the error event; a buffer too small raises "Formula buffer overflow.".
class TEncodeFormula {
public:
    explicit TEncodeFormula(TBIFFEncodeSeparators separators = SystemEncodeSeparators());

    void SetNameLookup(TEncodeNameLookup lookup) { FNameLookup = std::move(lookup); }
    void SetReferenceLookup(TEncodeReferenceLookup lookup) { FReferenceLookup = std::move(lookup); }
    // With an error event the failures of the text are handed to it, and encoding goes on past each: the operand at
    // fault is left out, a parenthesis or an argument list that lacks its ")" is closed, a function of the wrong
    // argument count is written as it stands, an empty text gives 0 bytes. A failure met while the text is split into
    // tokens still ends in "Error in formula" once the event has it. What is written for a text that failed is no
    // formula to keep.
    void SetOnError(TEncodeErrorEvent handler) { FOnError = std::move(handler); }
    const TBIFFEncodeSeparators& Separators() const { return FSeparators; }

    // Writes the tokens of text into buffer and gives their byte count. operandClass is the class of the whole
    // formula: 0x20 reference, 0x40 value (also for 0), 0x60 array.
    int32_t Encode(rtl::UnicodeStringView text, uint8_t operandClass, std::span<uint8_t> buffer) const;

private:
    TBIFFEncodeSeparators FSeparators;
    TEncodeNameLookup FNameLookup;
    TEncodeReferenceLookup FReferenceLookup;
    TEncodeErrorEvent FOnError;
};

} // namespace xls
