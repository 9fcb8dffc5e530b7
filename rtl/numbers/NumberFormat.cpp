/*
 * Formats floating-point and currency values through the sections of a pattern. A pattern is split
 * into at most three sections, and each section is read once into a token list with its
 * placeholder counts; a thread-local cache keeps the last pattern's layouts. FormatDecimal picks a
 * section by whether the value is zero or negative. NumberParts rounds the digits to what that
 * section shows, and TSectionWriter lays the tokens and digits out over the caller's text. When
 * the pattern cannot show the value, the public functions fall back to the general format.
 */
#include "rtl/numbers/NumberFormat.h"

#include "rtl/numbers/Currency.h"
#include "rtl/numbers/DecimalDigits.h"
#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rtl {

namespace {

using detail::TDecimal;
using detail::TRounding;

// The significant digits a float is cut to before any section rounding, and the precision of its
// general format.
constexpr int FloatFormatPrecision = 15;
// The precision of the general format for an amount the pattern cannot show.
constexpr int CurrencyGeneralPrecision = 19;
// Beyond this many integer digits a float leaves fixed notation for the general format.
constexpr int MaxFixedIntegerDigits = 18;
// The most 0s after E+ or E- that count toward the exponent's minimum digits.
constexpr int MaxPatternExponentDigits = 4;
// Positive, negative and zero sections; anything after a third ';' is dropped.
constexpr size_t MaxSections = 3;

bool IsQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

// When a literal (quoted text or an escaped character) starts at i, appends its text and returns the index after
// it; otherwise returns i. An unterminated quote runs to the end.
size_t ReadLiteral(UnicodeStringView pattern, size_t i, UnicodeString& text) {
    // The closing quote must match the opening one, so a ' inside "..." stays part of the literal.
    if (IsQuote(pattern[i])) {
        const size_t close = pattern.find(pattern[i], i + 1);
        const size_t end = close == UnicodeStringView::npos ? pattern.size() : close;
        text.append(pattern.substr(i + 1, end - i - 1));
        // min keeps the result at pattern.size() for an unterminated quote, where end + 1 would
        // run one past it.
        return std::min(end + 1, pattern.size());
    }
    // A trailing backslash has nothing to escape, so it falls through and is read as an ordinary
    // character.
    if (pattern[i] == u'\\' && i + 1 < pattern.size()) {
        text += pattern[i + 1];
        return i + 2;
    }
    return i;
}

// Up to MaxSections sections; a ';' inside a literal separates none, in the last section as in the others.
std::vector<UnicodeStringView> SplitSections(UnicodeStringView pattern) {
    std::vector<UnicodeStringView> sections;
    size_t start = 0;
    UnicodeString ignored;
    size_t i = 0;
    // Literals are skipped whole, so a quoted or escaped ';' never splits a section.
    while (i < pattern.size()) {
        const size_t next = ReadLiteral(pattern, i, ignored);
        if (next != i) {
            i = next;
        } else if (pattern[i] == u';') {
            // Once two sections are stored, the next ';' ends the third and everything after it is
            // ignored: "a;b;c;d" gives a, b and c.
            if (sections.size() + 1 == MaxSections) {
                break;
            }
            sections.push_back(pattern.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    // The last section is pushed even when empty, so an empty pattern yields one empty section and
    // "0;" yields "0" and an empty negative section.
    sections.push_back(pattern.substr(start, std::min(i, pattern.size()) - start));
    return sections;
}

enum class TTokenKind : uint8_t { Literal, IntegerDigit, Point, FractionDigit, Exponent };

struct TToken {
    TTokenKind Kind = TTokenKind::Literal;
    UnicodeString Text;        // a literal's text; an exponent's letter
    int Index = 0;             // which integer or fraction placeholder
    bool AlwaysSigned = false; // an exponent written with E+
    // The count of 0s after the sign, capped at MaxPatternExponentDigits; a # is consumed but adds
    // none.
    int ExponentDigits = 0;
};

// What a section asks of the number.
struct TSectionLayout {
    std::vector<TToken> Tokens;
    int IntegerPlaceholders = 0;
    // The placeholders from the first integer 0 to the point; the integer part is zero-padded to
    // this count.
    int MinimumIntegerDigits = 0;
    int FractionPlaceholders = 0;
    // The fraction placeholders up to and including the last 0; trailing zeros are trimmed no
    // further than this.
    int MinimumFractionDigits = 0;
    bool Thousands = false;
    bool Scientific = false;
};

void AddLiteral(TSectionLayout& layout, UnicodeStringView text) {
    // Adjacent literals merge into one token, so quoted text and stray characters next to each
    // other are written in one append.
    if (layout.Tokens.empty() || layout.Tokens.back().Kind != TTokenKind::Literal) {
        layout.Tokens.push_back({});
    }
    layout.Tokens.back().Text += text;
}

// Reads "E+00" at i into an exponent token; returns the index after it.
size_t ReadExponent(UnicodeStringView section, size_t i, TSectionLayout& layout) {
    // The caller has checked that section[i + 1] exists and is '+' or '-'.
    TToken token{TTokenKind::Exponent, UnicodeString(1, section[i])};
    token.AlwaysSigned = section[i + 1] == u'+';
    i += 2;
    // Only 0 raises the minimum, so "E+#00" asks for two exponent digits.
    for (; i < section.size() && (section[i] == u'0' || section[i] == u'#'); ++i) {
        token.ExponentDigits += section[i] == u'0' ? 1 : 0;
    }
    token.ExponentDigits = std::min(token.ExponentDigits, MaxPatternExponentDigits);
    layout.Tokens.push_back(token);
    layout.Scientific = true;
    return i;
}

void AddDigit(TSectionLayout& layout, char16_t placeholder, bool inFraction) {
    if (inFraction) {
        // After a '0', the minimum covers every fraction placeholder up to it, so "0.#0" always
        // shows two fraction digits.
        layout.Tokens.push_back({TTokenKind::FractionDigit, {}, layout.FractionPlaceholders++});
        if (placeholder == u'0') {
            layout.MinimumFractionDigits = layout.FractionPlaceholders;
        }
        return;
    }
    layout.Tokens.push_back({TTokenKind::IntegerDigit, {}, layout.IntegerPlaceholders++});
}

TSectionLayout ReadSection(UnicodeStringView section) {
    TSectionLayout layout;
    bool seenPoint = false;
    bool firstZeroSeen = false;
    int firstZero = 0;
    for (size_t i = 0; i < section.size();) {
        UnicodeString literal;
        const size_t next = ReadLiteral(section, i, literal);
        const char16_t c = section[i];
        if (next != i) {
            AddLiteral(layout, literal);
            i = next;
            continue;
        }
        // Only the first E+ or E- starts an exponent. After it, digits, points and commas fail
        // their Scientific checks and become literals, so "0E+00 0" writes a literal 0 after the
        // exponent.
        if ((c == u'E' || c == u'e') && i + 1 < section.size() && (section[i + 1] == u'+' || section[i + 1] == u'-') &&
            !layout.Scientific) {
            i = ReadExponent(section, i, layout);
            continue;
        }
        if ((c == u'0' || c == u'#') && !layout.Scientific) {
            // Remembers which integer placeholder holds the first 0: in "#,#00" that is
            // placeholder 2 of 4, so at least two integer digits show.
            if (!seenPoint && c == u'0' && !firstZeroSeen) {
                firstZeroSeen = true;
                firstZero = layout.IntegerPlaceholders;
            }
            AddDigit(layout, c, seenPoint);
        } else if (c == u'.' && !layout.Scientific) {
            // A second '.' adds no token and is dropped, not written as a literal.
            if (!seenPoint) {
                layout.Tokens.push_back({TTokenKind::Point});
            }
            seenPoint = true;
        } else if (c == u',' && !layout.Scientific) {
            // A comma adds no token; it only switches grouping on for the whole integer part.
            layout.Thousands = true;
        } else {
            AddLiteral(layout, UnicodeStringView(&section[i], 1));
        }
        ++i;
    }
    layout.MinimumIntegerDigits = firstZeroSeen ? layout.IntegerPlaceholders - firstZero : 0;
    return layout;
}

// The digits a layout shows: the integer digits (padded to the minimum), the fraction digits (trailing zeros
// dropped down to the minimum) and, in scientific notation, the exponent.
struct TNumberParts {
    std::string Integer;
    std::string Fraction;
    int Exponent = 0;
    // Whether the rounded value is zero; FormatDecimal switches to the zero section on it.
    bool Zero = true;
};

TNumberParts SplitDigits(const TDecimal& decimal, const TSectionLayout& layout) {
    TNumberParts parts;
    parts.Zero = decimal.IsZero();
    // decimal.Exponent counts the digits before the point; at 0 or below, the integer part starts
    // empty and only padding fills it.
    for (int i = 0; i < decimal.Exponent; ++i) {
        parts.Integer += decimal.DigitAt(i);
    }
    if (static_cast<int>(parts.Integer.size()) < layout.MinimumIntegerDigits) {
        parts.Integer.insert(0, layout.MinimumIntegerDigits - parts.Integer.size(), '0');
    }
    for (int i = 0; i < layout.FractionPlaceholders; ++i) {
        parts.Fraction += decimal.DigitAt(decimal.Exponent + i);
    }
    // Trailing zeros beyond MinimumFractionDigits are cut: with "0.0##" and the fraction digits
    // 500, the fraction becomes "5".
    const size_t lastShown = parts.Fraction.find_last_not_of('0');
    const size_t shown = lastShown == std::string::npos ? 0 : lastShown + 1;
    parts.Fraction.resize(std::max<size_t>(shown, layout.MinimumFractionDigits));
    return parts;
}

TNumberParts NumberParts(const TDecimal& value, const TSectionLayout& layout) {
    if (!layout.Scientific) {
        // Fixed notation rounds to as many decimals as the section has fraction placeholders.
        return SplitDigits(detail::RoundDecimal(value, TRounding::Decimals, layout.FractionPlaceholders), layout);
    }
    // Scientific notation keeps one significant digit per placeholder, and at least one. With
    // 1234.5 and "0.00E+00", three digits round to 1230 (Exponent 4), giving exponent 4 - 1 = 3
    // and a mantissa written as 1.23, so the result is 1.23E+03.
    const int significant = std::max(layout.IntegerPlaceholders + layout.FractionPlaceholders, 1);
    TDecimal mantissa = detail::RoundDecimal(value, TRounding::Significant, significant);
    int exponent = 0;
    // A zero mantissa keeps its Exponent and gets the exponent 0.
    if (!mantissa.IsZero()) {
        exponent = mantissa.Exponent - layout.IntegerPlaceholders;
        mantissa.Exponent = layout.IntegerPlaceholders;
    }
    TNumberParts parts = SplitDigits(mantissa, layout);
    parts.Exponent = exponent;
    return parts;
}

// Writes the section's tokens with the number's parts in their places, over text (whose room is kept).
class TSectionWriter {
public:
    TSectionWriter(const TSectionLayout& layout, const TNumberParts& parts, const TFormatSettings& settings,
                   UnicodeString& text)
        : FLayout(layout), FParts(parts), FSettings(settings), FText(text) {}

    // Rvalue-qualified, so it runs on a temporary writer whose references do not outlive the call.
    // The text is cleared first, so none of its old content remains.
    void Write() && {
        FText.clear();
        for (const TToken& token : FLayout.Tokens) {
            WriteToken(token);
        }
    }

private:
    void WriteToken(const TToken& token) {
        switch (token.Kind) {
        case TTokenKind::Literal:
            FText += token.Text;
            break;
        case TTokenKind::IntegerDigit:
            AppendPlaceholderDigits(FParts.Integer, FLayout.IntegerPlaceholders, token.Index, ThousandSeparator(),
                                    FText);
            break;
        case TTokenKind::Point:
            // With no integer placeholders, the point writes the whole integer part before itself.
            // A zero integer part is empty, so 0.5 with ".00" gives ".50".
            if (FLayout.IntegerPlaceholders == 0) {
                AppendPlaceholderDigits(FParts.Integer, 0, 0, ThousandSeparator(), FText);
            }
            // The separator shows only when a fraction digit follows: 5 with "0.##" gives "5".
            if (!FParts.Fraction.empty()) {
                FText += FSettings.DecimalSeparator;
            }
            break;
        case TTokenKind::FractionDigit:
            // Placeholders past the trimmed fraction write nothing.
            if (token.Index < static_cast<int>(FParts.Fraction.size())) {
                FText += static_cast<char16_t>(FParts.Fraction[token.Index]);
            }
            break;
        case TTokenKind::Exponent:
            WriteExponent(token);
            break;
        }
    }

    std::optional<char16_t> ThousandSeparator() const {
        return FLayout.Thousands ? std::optional<char16_t>(FSettings.ThousandSeparator) : std::nullopt;
    }

    void WriteExponent(const TToken& token) {
        FText += token.Text;
        if (FParts.Exponent < 0) {
            FText += u'-';
        } else if (token.AlwaysSigned) {
            FText += u'+';
        }
        // The sign is already written, so only the magnitude's digits follow, zero-padded to the
        // minimum: exponent -3 with E+00 gives E-03.
        const UnicodeString digits = UIntToStr(static_cast<uint64_t>(std::abs(FParts.Exponent)));
        if (static_cast<int>(digits.size()) < token.ExponentDigits) {
            FText.append(token.ExponentDigits - digits.size(), u'0');
        }
        FText += digits;
    }

    const TSectionLayout& FLayout;
    const TNumberParts& FParts;
    const TFormatSettings& FSettings;
    UnicodeString& FText;
};

enum TSectionIndex : size_t { PositiveSection = 0, NegativeSection = 1, ZeroSection = 2 };

// The sections of a pattern read once: a column or a report formats every value with the same pattern, and reading
// it again for each value made most of the work (a token list and its texts on the heap). Each thread keeps the last
// pattern it read.
class TPatternLayouts {
public:
    // The layout of the section for index; an empty or missing section falls back to the positive one.
    const TSectionLayout& Layout(UnicodeStringView pattern, size_t index, bool& fellBack) {
        // FLayouts.empty() forces the first read even when pattern equals the initially empty
        // FPattern. A read replaces all layouts, so a reference returned earlier stays valid only
        // until a call with another pattern.
        if (pattern != FPattern || FLayouts.empty()) {
            Read(pattern);
        }
        // A section past those split, or an empty one, falls back to the positive layout.
        fellBack = index >= FLayouts.size() || FEmpty[index];
        return FLayouts[fellBack ? PositiveSection : index];
    }

private:
    void Read(UnicodeStringView pattern) {
        // The sections are split from the stored copy, not from the caller's view, and each layout
        // copies its texts into its tokens.
        FPattern.assign(pattern);
        FLayouts.clear();
        FEmpty.clear();
        for (const UnicodeStringView section : SplitSections(FPattern)) {
            FLayouts.push_back(ReadSection(section));
            FEmpty.push_back(section.empty());
        }
    }

    UnicodeString FPattern;
    std::vector<TSectionLayout> FLayouts;
    std::vector<bool> FEmpty;
};

// The value laid out by the pattern over text, or false when the general format has to show it: an empty section, or
// more integer digits than fixed notation takes.
bool FormatDecimal(UnicodeStringView pattern, const TDecimal& value, bool negative, const TFormatSettings& settings,
                   UnicodeString& text) {
    // One cache per thread, so threads formatting with different patterns neither lock nor
    // overwrite each other's layouts.
    thread_local TPatternLayouts layouts;
    bool fellBack = false;
    // Zero is tested before the sign, so -0.0 goes to the zero section without a minus.
    const size_t index = value.IsZero() ? ZeroSection : negative ? NegativeSection : PositiveSection;
    const TSectionLayout* layout = &layouts.Layout(pattern, index, fellBack);
    // Only a negative value shown through the positive section gets a '-'; a negative section of
    // its own writes whatever signs its literals hold.
    bool minus = negative && index == NegativeSection && fellBack;
    // The 10^18 limit is judged on the unrounded value and on the section first chosen.
    if (!layout->Scientific && value.Exponent > MaxFixedIntegerDigits) {
        return false;
    }
    TNumberParts parts = NumberParts(value, *layout);
    // A nonzero value that rounds to zero, such as 0.004 with "0.00", is written through the zero
    // section (or the positive one) as a plain zero, without the minus.
    if (parts.Zero && !value.IsZero()) {
        // The same pattern is passed, so the cache is not read again and the earlier layout
        // reference stays valid.
        layout = &layouts.Layout(pattern, ZeroSection, fellBack);
        parts = NumberParts(TDecimal{}, *layout);
        minus = false;
    }
    // A section with no tokens, such as the positive one of ";0", leaves the value to the general
    // format.
    if (layout->Tokens.empty()) {
        return false;
    }
    TSectionWriter(*layout, parts, settings, text).Write();
    if (minus) {
        // The '-' goes before everything, literals included: -5 with "$0" gives "-$5".
        text.insert(text.begin(), u'-');
    }
    return true;
}

} // namespace

// offset is the number of placeholders left of the first digit, negative when digits outnumber
// placeholders. With "12345" on three placeholders, offset is -2: placeholder 0 writes 123,
// placeholder 1 writes 4 and placeholder 2 writes 5.
void AppendPlaceholderDigits(std::string_view digits, int placeholders, int placeholder,
                             std::optional<char16_t> thousandSeparator, UnicodeString& text) {
    const auto count = static_cast<int>(digits.size());
    const int offset = placeholders - count;
    int first = placeholder - offset;
    int last = first;
    if (placeholder == 0 && offset < 0) {
        first = 0;
        last = -offset;
    }
    // Indices below 0 are placeholders with no digit and write nothing. With grouping on, "12345"
    // gets a separator after the 2, which has three digits after it.
    for (int index = std::max(first, 0); index <= last && index < count; ++index) {
        text += static_cast<char16_t>(digits[static_cast<size_t>(index)]);
        const int remaining = count - 1 - index;
        if (thousandSeparator && remaining > 0 && remaining % 3 == 0) {
            text += *thousandSeparator;
        }
    }
}

UnicodeString FormatFloat(UnicodeStringView format, long double value) {
    return FormatFloat(format, value, FormatSettings());
}

UnicodeString FormatFloat(UnicodeStringView format, long double value, const TFormatSettings& settings) {
    const auto general = [&] { return FloatToStrF(value, TFloatFormat::ffGeneral, FloatFormatPrecision, 0, settings); };
    // Infinities, NaN and an empty pattern never reach the pattern reader.
    if (!std::isfinite(value) || format.empty()) {
        return general();
    }
    // The digits are of the magnitude only; the sign travels apart through signbit.
    const TDecimal digits =
        detail::TFloatDigits(std::fabs(value)).Rounded(TRounding::Significant, FloatFormatPrecision);
    UnicodeString text;
    if (!FormatDecimal(format, digits, std::signbit(value), settings, text)) {
        return general();
    }
    return text;
}

UnicodeString FormatCurr(UnicodeStringView format, Currency value) {
    return FormatCurr(format, value, FormatSettings());
}

UnicodeString FormatCurr(UnicodeStringView format, Currency value, const TFormatSettings& settings) {
    UnicodeString text;
    FormatCurr(format, value, settings, text);
    return text;
}

void FormatCurr(UnicodeStringView format, Currency value, const TFormatSettings& settings, UnicodeString& text) {
    // The magnitude is negated in unsigned arithmetic with ~scaled + 1, where negating the most
    // negative scaled value cannot overflow.
    const bool negative = value.Scaled() < 0;
    const uint64_t scaled = static_cast<uint64_t>(value.Scaled());
    // The scaled integer is read with four digits after the point.
    const TDecimal digits = detail::DecimalOfScaled(negative ? ~scaled + 1 : scaled, 4);
    // An empty pattern, or one that cannot show the amount, gives the general format with 19
    // significant digits from the exact digits.
    if (format.empty() || !FormatDecimal(format, digits, negative, settings, text)) {
        text = detail::DecimalToStrF(detail::TExactDigits(digits), negative, TFloatFormat::ffGeneral,
                                     CurrencyGeneralPrecision, 0, settings);
    }
}

} // namespace rtl
