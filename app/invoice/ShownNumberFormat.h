#pragma once
// A number as a spreadsheet program shows it through a number format that is no date or time format (DateFormats.h):
// a code kept as 1 under "BG-"0000 shows BG-0001, a 75 % alcohol kept as 0.75 under 0% shows 75%. The format holds up
// to four sections separated by ';': one for all numbers (a negative one shown with a leading '-'), or positive and
// zero; negative (without a sign of its own); zero; text. In a section the program follows the digit placeholders 0
// and #, the decimal point (written also where no decimal follows it: 7 under 0.## shows "7."), thousands separators
// between placeholders, the exponent of E+00 and E-00 after one 0, the percent sign (the number times 100), quoted and
// escaped literals (\ and ! alike; among the integer placeholders the digits flow around them, so 123456 under
// 0!.0000"万元" shows 12.3456万元), the blank that _ makes, colours ([Red]), currency tags ([$¥-804]) and the
// general format's name ("General", or "G/通用格式" as Chinese spreadsheet programs write it) with literals around it
// (12 under General"只" shows 12只). Digits past the 15 significant ones a number cell holds show as zeros, however
// many the integer part has (a tax classification code of 19 digits under 0_ shows all of them). It does not follow
// what it would show as another text than the spreadsheet program's: a condition ([>100]), a fill (*), a fraction (/
// and ?), Chinese numerals ([DBNum1]), a thousands scaling comma after the last placeholder, the engineering exponent
// (##0.0E+0), letters, or a section that shows nothing.

#include "rtl/text/StringTypes.h"

#include <cstdint>
#include <vector>

namespace app {

// How a format shows a number.
enum class TShownAs : uint8_t {
    // In the general format: the format says no more than General does ("General", "G/通用格式", "@", empty).
    General,
    // As the text given.
    Text,
    // In a way the program does not follow.
    NotFollowed,
};

class TShownNumberFormat {
public:
    explicit TShownNumberFormat(rtl::UnicodeStringView format);
    ~TShownNumberFormat();

    // How the format shows number; text, for TShownAs::Text, is the text shown without the blanks at its ends.
    // plainGeneral: whether the general format's name among literals writes the number as a plain decimal
    // (PlainDecimalText), as the caller's column writes a number of the general format, or as its general text.
    TShownAs Show(double number, bool plainGeneral, rtl::UnicodeString& text) const;

    // One section of numbers, read once for all the numbers it shows.
    struct TSection;

private:
    // The section that shows number, and whether a '-' goes before what it shows.
    const TSection& SectionOf(double number, bool& minus) const;

    // The sections of numbers (at most three: the text section is not kept).
    std::vector<TSection> FSections;
};

} // namespace app
