#include "app/invoice/ShownNumberFormat.h"

#include "app/invoice/DecimalText.h"
#include "app/invoice/TextBlanks.h"
#include "rtl/numbers/DecimalDigits.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberFormat.h"
#include "rtl/text/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace app {

struct TShownNumberFormat::TSection {
    enum class TTokenKind : uint8_t { Literal, IntegerDigit, Point, FractionDigit, Exponent, General };

    struct TToken {
        TTokenKind Kind = TTokenKind::Literal;
        // A literal's text; an exponent's letter and sign as written ("E+").
        rtl::UnicodeString Text;
        // Which integer or fraction placeholder; the least digits of an exponent.
        int32_t Index = 0;
    };

    TShownAs Kind = TShownAs::Text;
    std::vector<TToken> Tokens;
    // The percent signs: the number is shown times 100 for each.
    int32_t Percents = 0;
    int32_t IntegerPlaceholders = 0;
    // The integer digits shown at least: the placeholders from the first zero on.
    int32_t MinimumIntegerDigits = 0;
    int32_t FractionPlaceholders = 0;
    // The decimals shown at least: the placeholders up to the last zero.
    int32_t MinimumFractionDigits = 0;
    bool Point = false;
    bool Thousands = false;
    bool Scientific = false;
    // Whether the general format's name stands in the section.
    bool General = false;
};

namespace {

using TSection = TShownNumberFormat::TSection;
using TTokenKind = TSection::TTokenKind;

// The sections of numbers a format has at most; a fourth section shows texts.
constexpr size_t NumberSections = 3;
// The significant digits a spreadsheet program keeps of a number, and shows: the rest show as zeros.
constexpr int ShownDigits = 15;
// The names of the general format: Excel's, and the one Chinese versions of Excel and WPS write.
constexpr rtl::UnicodeStringView GeneralNames[] = {u"General", u"G/通用格式"};

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsPlaceholder(char16_t c) {
    return c == u'0' || c == u'#';
}

// The escapes before a character shown as it is: Excel writes \ and takes ! the same way.
bool IsEscape(char16_t c) {
    return c == u'\\' || c == u'!';
}

// The index after the quoted text or the bracket that starts at i, or after the character an escape or a blank
// stands for; i + 1 for any other character. An unclosed one runs to the end.
size_t SkipUnit(rtl::UnicodeStringView format, size_t i) {
    const char16_t c = format[i];
    if (c == u'"' || c == u'[') {
        const size_t close = format.find(c == u'"' ? u'"' : u']', i + 1);
        return close == rtl::UnicodeStringView::npos ? format.size() : close + 1;
    }
    if ((IsEscape(c) || c == u'_' || c == u'*') && i + 1 < format.size()) {
        return i + 2;
    }
    return i + 1;
}

std::vector<rtl::UnicodeStringView> SplitSections(rtl::UnicodeStringView format) {
    std::vector<rtl::UnicodeStringView> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); i = SkipUnit(format, i)) {
        if (format[i] == u';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// The colours a section may name, which change no text.
bool IsColour(rtl::UnicodeStringView name) {
    static constexpr rtl::UnicodeStringView Colours[] = {u"black",   u"blue", u"cyan",  u"green",
                                                         u"magenta", u"red",  u"white", u"yellow"};
    if (std::any_of(std::begin(Colours), std::end(Colours),
                    [name](rtl::UnicodeStringView colour) { return rtl::SameText(name, colour); })) {
        return true;
    }
    const rtl::UnicodeStringView number = name.substr(std::min<size_t>(5, name.size()));
    return name.size() > 5 && rtl::SameText(name.substr(0, 5), u"color") &&
           std::all_of(number.begin(), number.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The length of the general format's name at i, in any case; 0 where none starts.
size_t GeneralNameLength(rtl::UnicodeStringView format, size_t i) {
    for (const rtl::UnicodeStringView name : GeneralNames) {
        if (rtl::SameText(format.substr(i, name.size()), name)) {
            return name.size();
        }
    }
    return 0;
}

// Reads one section into its tokens, or finds what it does not follow.
class TSectionReader {
public:
    explicit TSectionReader(rtl::UnicodeStringView section) : FText(section) {}

    TSection Read() && {
        for (size_t i = 0; i < FText.size() && FSection.Kind != TShownAs::NotFollowed;) {
            i = ReadUnit(i);
        }
        Finish();
        return std::move(FSection);
    }

private:
    void NotFollowed() { FSection.Kind = TShownAs::NotFollowed; }

    void AddToken(TTokenKind kind, int32_t index = 0) { FSection.Tokens.push_back({kind, {}, index}); }

    void AddLiteral(rtl::UnicodeStringView text) {
        if (text.empty()) {
            return;
        }
        if (FSection.Tokens.empty() || FSection.Tokens.back().Kind != TTokenKind::Literal) {
            AddToken(TTokenKind::Literal);
        }
        FSection.Tokens.back().Text.append(text);
    }

    // The general format's name shows the number in its place; placeholders beside it would show it again. A section
    // of the name alone (with colours) is the general format.
    void Finish() {
        if (FSection.General && (FSection.IntegerPlaceholders > 0 || FSection.Point || FSection.Scientific)) {
            NotFollowed();
        }
        FSection.MinimumIntegerDigits = FFirstIntegerZero < 0 ? 0 : FSection.IntegerPlaceholders - FFirstIntegerZero;
        if (FSection.Kind == TShownAs::Text && FSection.General && FSection.Tokens.size() == 1 &&
            FSection.Percents == 0) {
            FSection.Kind = TShownAs::General;
        }
    }

    // Reads the unit at i; returns the index after it.
    size_t ReadUnit(size_t i) {
        if (const size_t length = GeneralNameLength(FText, i)) {
            AddGeneral();
            return i + length;
        }
        const size_t next = SkipUnit(FText, i);
        const char16_t c = FText[i];
        switch (c) {
        case u'"':
            ReadQuoted(i, next);
            break;
        case u'[':
            ReadBracket(FText.substr(i + 1, next - i - 2), next);
            break;
        case u'\\':
        case u'!':
            next == i + 2 ? AddLiteral(FText.substr(i + 1, 1)) : NotFollowed();
            break;
        case u'_':
            next == i + 2 ? AddLiteral(u" ") : NotFollowed();
            break;
        case u'0':
        case u'#':
            AddPlaceholder(c);
            break;
        case u'.':
            AddPoint();
            break;
        case u',':
            AddThousands(i);
            break;
        case u'%':
            ++FSection.Percents;
            AddLiteral(u"%");
            break;
        case u'E':
        case u'e':
            return ReadExponent(i);
        default:
            ReadOther(c);
            break;
        }
        return next;
    }

    void AddGeneral() {
        if (FSection.General) {
            NotFollowed();
            return;
        }
        FSection.General = true;
        AddToken(TTokenKind::General);
    }

    void ReadQuoted(size_t i, size_t next) {
        if (next > FText.size() || FText[next - 1] != u'"' || next == i + 1) {
            NotFollowed();
            return;
        }
        AddLiteral(FText.substr(i + 1, next - i - 2));
    }

    // A colour changes no text; a currency tag shows its symbol ("[$¥-804]", "[$-804]" none); a condition or
    // another tag (Chinese numerals, elapsed times) is not followed.
    void ReadBracket(rtl::UnicodeStringView tag, size_t next) {
        if (next > FText.size() || FText[next - 1] != u']') {
            NotFollowed();
        } else if (tag.starts_with(u'$')) {
            AddLiteral(tag.substr(1, tag.find(u'-') - 1));
        } else if (!IsColour(tag)) {
            NotFollowed();
        }
    }

    // After an exponent a placeholder, a point or a comma would be its own digit or literal.
    bool AfterExponent() {
        if (FSection.Scientific) {
            NotFollowed();
        }
        return FSection.Scientific;
    }

    void AddPlaceholder(char16_t c) {
        if (AfterExponent()) {
            return;
        }
        if (!FSection.Point) {
            if (c == u'0' && FFirstIntegerZero < 0) {
                FFirstIntegerZero = FSection.IntegerPlaceholders;
            }
            AddToken(TTokenKind::IntegerDigit, FSection.IntegerPlaceholders++);
            return;
        }
        AddToken(TTokenKind::FractionDigit, FSection.FractionPlaceholders++);
        if (c == u'0') {
            FSection.MinimumFractionDigits = FSection.FractionPlaceholders;
        } else {
            FFractionOnlyZeros = false;
        }
    }

    // The spreadsheet program writes the point wherever the section has one, also where no decimal follows it.
    void AddPoint() {
        if (AfterExponent() || FSection.Point) {
            NotFollowed();
            return;
        }
        FSection.Point = true;
        AddToken(TTokenKind::Point);
    }

    // Between placeholders of the integer part a comma asks for thousands separators; after the last one it divides
    // the number by 1000, which is not followed.
    void AddThousands(size_t i) {
        if (AfterExponent() || FSection.Point || FSection.IntegerPlaceholders == 0 || i + 1 >= FText.size() ||
            !IsPlaceholder(FText[i + 1])) {
            NotFollowed();
            return;
        }
        FSection.Thousands = true;
    }

    // E+00 or E-00 after an integer part of one zero and a fraction of zeros: the scientific notation. Of more
    // integer placeholders the exponent is a multiple of their count (engineering), which is not followed.
    size_t ReadExponent(size_t i) {
        const bool signed_ = i + 1 < FText.size() && (FText[i + 1] == u'+' || FText[i + 1] == u'-');
        size_t end = i + 2;
        while (end < FText.size() && FText[end] == u'0') {
            ++end;
        }
        if (!signed_ || end == i + 2 || FSection.Scientific || FSection.IntegerPlaceholders != 1 ||
            FFirstIntegerZero != 0 || !FFractionOnlyZeros) {
            NotFollowed();
            return end;
        }
        FSection.Scientific = true;
        FSection.Tokens.push_back(
            {TTokenKind::Exponent, rtl::UnicodeString(FText.substr(i, 2)), static_cast<int32_t>(end - i - 2)});
        return end;
    }

    // Letters are codes of their own (and a text section's @); a fill, a fraction and the digit placeholder ? lay
    // out what the program does not; any other character stands for itself.
    void ReadOther(char16_t c) {
        if (IsAsciiLetter(c) || c == u'@' || c == u'*' || c == u'/' || c == u'?') {
            NotFollowed();
            return;
        }
        AddLiteral(rtl::UnicodeStringView(&c, 1));
    }

    rtl::UnicodeStringView FText;
    TSection FSection;
    int32_t FFirstIntegerZero = -1;
    bool FFractionOnlyZeros = true;
};

TSection ReadSection(rtl::UnicodeStringView section, bool only) {
    if (section.empty()) {
        // A format of nothing is the general one; an empty section of several shows nothing.
        TSection empty;
        empty.Kind = only ? TShownAs::General : TShownAs::NotFollowed;
        return empty;
    }
    // The text format shows a number as the general one does.
    if (only && section == u"@") {
        TSection text;
        text.Kind = TShownAs::General;
        return text;
    }
    return TSectionReader(section).Read();
}

// The digits of a magnitude that a section shows, and its exponent: the integer digits with the least the section
// shows, and the decimals without the zeros at their end that the section does not show.
struct TShownDigits {
    std::string Integer;
    std::string Fraction;
    int32_t Exponent = 0;
};

// The magnitude is rounded to the significant digits a number cell keeps, then to the section's decimals (or, with
// an exponent, to its significant digits): 2.675 under 0.00 shows 2.68, as its 15 digits say.
TShownDigits DigitsOf(const TSection& section, long double magnitude) {
    using rtl::detail::TRounding;
    const rtl::detail::TDecimal kept =
        rtl::detail::TFloatDigits(magnitude).Rounded(TRounding::Significant, ShownDigits);
    const rtl::detail::TDecimal rounded =
        section.Scientific ? rtl::detail::RoundDecimal(kept, TRounding::Significant, 1 + section.FractionPlaceholders)
                           : rtl::detail::RoundDecimal(kept, TRounding::Decimals, section.FractionPlaceholders);
    TShownDigits digits;
    int32_t integerDigits = rounded.Exponent;
    if (section.Scientific && !rounded.IsZero()) {
        digits.Exponent = rounded.Exponent - 1;
        integerDigits = 1;
    }
    for (int32_t index = 0; index < integerDigits; ++index) {
        digits.Integer += rounded.DigitAt(index);
    }
    if (static_cast<int32_t>(digits.Integer.size()) < section.MinimumIntegerDigits) {
        digits.Integer.insert(0, static_cast<size_t>(section.MinimumIntegerDigits) - digits.Integer.size(), '0');
    }
    for (int32_t index = 0; index < section.FractionPlaceholders; ++index) {
        digits.Fraction += rounded.DigitAt(integerDigits + index);
    }
    const size_t lastShown = digits.Fraction.find_last_not_of('0');
    const size_t shown = lastShown == std::string::npos ? 0 : lastShown + 1;
    digits.Fraction.resize(std::max(shown, static_cast<size_t>(section.MinimumFractionDigits)));
    return digits;
}

// Writes a section's tokens with a magnitude's digits in their places.
class TShownTextWriter {
public:
    TShownTextWriter(const TSection& section, const TShownDigits& digits, rtl::UnicodeStringView general)
        : FSection(section), FDigits(digits), FGeneral(general), FSettings(rtl::FormatSettings()) {}

    rtl::UnicodeString Write() && {
        for (const TSection::TToken& token : FSection.Tokens) {
            WriteToken(token);
        }
        return std::move(FText);
    }

private:
    void WriteToken(const TSection::TToken& token) {
        switch (token.Kind) {
        case TTokenKind::Literal:
            FText += token.Text;
            break;
        case TTokenKind::IntegerDigit:
            rtl::AppendPlaceholderDigits(FDigits.Integer, FSection.IntegerPlaceholders, token.Index,
                                         ThousandSeparator(), FText);
            break;
        case TTokenKind::Point:
            // A section without integer placeholders (".00") shows the integer digits before its point.
            if (FSection.IntegerPlaceholders == 0) {
                rtl::AppendPlaceholderDigits(FDigits.Integer, 0, 0, ThousandSeparator(), FText);
            }
            FText += FSettings.DecimalSeparator;
            break;
        case TTokenKind::FractionDigit:
            if (token.Index < static_cast<int32_t>(FDigits.Fraction.size())) {
                FText += static_cast<char16_t>(FDigits.Fraction[static_cast<size_t>(token.Index)]);
            }
            break;
        case TTokenKind::Exponent:
            WriteExponent(token);
            break;
        case TTokenKind::General:
            FText += FGeneral;
            break;
        }
    }

    std::optional<char16_t> ThousandSeparator() const {
        return FSection.Thousands ? std::optional<char16_t>(FSettings.ThousandSeparator) : std::nullopt;
    }

    // "E+" writes the exponent's sign always, "E-" only before a negative exponent.
    void WriteExponent(const TSection::TToken& token) {
        FText += token.Text.front();
        if (FDigits.Exponent < 0) {
            FText += u'-';
        } else if (token.Text.back() == u'+') {
            FText += u'+';
        }
        const std::string digits = std::to_string(std::abs(FDigits.Exponent));
        FText.append(static_cast<size_t>(std::max<int32_t>(token.Index - static_cast<int32_t>(digits.size()), 0)),
                     u'0');
        FText.append(digits.begin(), digits.end());
    }

    const TSection& FSection;
    const TShownDigits& FDigits;
    rtl::UnicodeStringView FGeneral;
    const rtl::TFormatSettings& FSettings;
    rtl::UnicodeString FText;
};

// The magnitude as the section lays it out; the general format's name writes it as the column writes a number of
// the general format.
rtl::UnicodeString LaidOut(const TSection& section, long double magnitude, bool plainGeneral) {
    rtl::UnicodeString general;
    if (section.General) {
        const auto number = static_cast<double>(magnitude);
        general = plainGeneral ? PlainDecimalText(number, ShownDigits) : SpreadsheetGeneralText(number);
    }
    return TShownTextWriter(section, DigitsOf(section, magnitude), general).Write();
}

} // namespace

TShownNumberFormat::TShownNumberFormat(rtl::UnicodeStringView format) {
    std::vector<rtl::UnicodeStringView> sections = SplitSections(format);
    if (sections.size() > NumberSections) {
        sections.resize(NumberSections);
    }
    for (const rtl::UnicodeStringView section : sections) {
        FSections.push_back(ReadSection(section, sections.size() == 1));
    }
}

TShownNumberFormat::~TShownNumberFormat() = default;

// One section shows every number, a negative one with a '-'; of two, the second shows the negative numbers; of three,
// the third shows zero.
const TShownNumberFormat::TSection& TShownNumberFormat::SectionOf(double number, bool& minus) const {
    minus = false;
    if (FSections.size() == 1) {
        minus = number < 0;
        return FSections.front();
    }
    if (number < 0) {
        return FSections[1];
    }
    return number == 0 && FSections.size() > 2 ? FSections[2] : FSections.front();
}

// The general format of a later section shows the number in its place without a sign, as any other layout there.
TShownAs TShownNumberFormat::Show(double number, bool plainGeneral, rtl::UnicodeString& text) const {
    bool minus = false;
    const TSection& section = SectionOf(number, minus);
    if (section.Kind == TShownAs::NotFollowed ||
        (section.Kind == TShownAs::General && &section == &FSections.front())) {
        return section.Kind;
    }
    long double magnitude = std::fabs(static_cast<long double>(number));
    for (int32_t percent = 0; percent < section.Percents; ++percent) {
        magnitude *= 100;
    }
    const rtl::UnicodeString laidOut = LaidOut(section, magnitude, plainGeneral);
    const rtl::UnicodeStringView shown = TrimBlanks(laidOut);
    if (shown.empty()) {
        return TShownAs::NotFollowed;
    }
    text.assign(shown);
    if (minus) {
        text.insert(text.begin(), u'-');
    }
    return TShownAs::Text;
}

} // namespace app
