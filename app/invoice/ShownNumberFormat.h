#pragma once
// A number as a spreadsheet program shows it through a number format that is no date or time format (DateFormats.h):
// a code kept as 1 under "BG-"0000 shows BG-0001, a 75 % alcohol kept as 0.75 under 0% shows 75%. The format holds up
// to four sections separated by ';': one for all numbers (a negative one shown with a leading '-'), or positive and
// zero; negative (without a sign of its own); zero; text. In a section the program follows the digit placeholders 0
// and #, the decimal point with a zero after it, thousands separators between placeholders, the exponent of E+00 and
// E-00 after one 0, the percent sign (the number times 100), quoted and escaped literals, the blank that _ makes,
// colours ([Red]) and currency tags ([$¥-804]). It does not follow what it would show as another text than the
// spreadsheet program's: a condition ([>100]), a fill (*), a fraction (/ and ?), a thousands scaling comma after the
// last placeholder, a point without a zero after it, letters, a section that shows nothing, or an integer part beyond
// 18 digits (except under a section made of zeros alone, which shows the digits).

#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <vector>

namespace app {

// How a format shows a number.
enum class TShownAs : uint8_t {
    General,     // in the general format: the format says no more than General does ("General", "@", empty)
    Text,        // as the text given
    NotFollowed, // in a way the program does not follow
};

class TShownNumberFormat {
public:
    explicit TShownNumberFormat(rtl::UnicodeStringView format);
    ~TShownNumberFormat();

    // How the format shows number; text, for TShownAs::Text, is the text shown without the blanks at its ends.
    TShownAs Show(double number, rtl::UnicodeString& text) const;

    // One section of numbers, read once for all the numbers it shows.
    struct TSection;

private:
    // The section that shows number, and whether a '-' goes before what it shows.
    const TSection& SectionOf(double number, bool& minus) const;

    // The sections of numbers (at most three: the text section is not kept).
    std::vector<TSection> FSections;
};

} // namespace app
