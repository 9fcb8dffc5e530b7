#include "app/invoice/ShownNumberFormat.h"

#include "app/invoice/DecimalText.h"
#include "app/invoice/TextBlanks.h"
#include "rtl/numbers/NumberFormat.h"
#include "rtl/text/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace app {

struct TShownNumberFormat::TSection {
    TShownAs Kind = TShownAs::Text;
    // The layout as the runtime's number patterns write it (rtl::FormatFloat), every literal escaped.
    rtl::UnicodeString Pattern;
    // The percent signs: the number is shown times 100 for each.
    int32_t Percents = 0;
    // Whether the section is made of zeros alone ("0000"), and whether it shows an exponent.
    bool ZerosOnly = false;
    bool Scientific = false;
};

namespace {

using TSection = TShownNumberFormat::TSection;

// The sections of numbers a format has at most; a fourth section shows texts.
constexpr size_t NumberSections = 3;
// The runtime's patterns lay out at most this many integer digits; past them it writes the general format.
constexpr double LeastNumberPastFixedDigits = 1e18;
// The significant digits a spreadsheet program shows of a number.
constexpr int ShownDigits = 15;

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsPlaceholder(char16_t c) {
    return c == u'0' || c == u'#';
}

// The index after the quoted text or the bracket that starts at i, or after the character an escape or a blank
// stands for; i + 1 for any other character. An unclosed one runs to the end.
size_t SkipUnit(rtl::UnicodeStringView format, size_t i) {
    const char16_t c = format[i];
    if (c == u'"' || c == u'[') {
        const size_t close = format.find(c == u'"' ? u'"' : u']', i + 1);
        return close == rtl::UnicodeStringView::npos ? format.size() : close + 1;
    }
    if ((c == u'\\' || c == u'_' || c == u'*') && i + 1 < format.size()) {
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

// Reads one section into the runtime's pattern, or finds what it does not follow.
class TSectionReader {
public:
    explicit TSectionReader(rtl::UnicodeStringView section) : FText(section) {}

    TSection Read() && {
        if (IsGeneral()) {
            FSection.Kind = TShownAs::General;
            return FSection;
        }
        for (size_t i = 0; i < FText.size() && FSection.Kind != TShownAs::NotFollowed;) {
            i = ReadUnit(i);
        }
        // Zeros alone: the pattern holds nothing but the placeholders, none of them a '#'.
        FSection.ZerosOnly = FIntegerZeros > 0 && FSection.Pattern.size() == static_cast<size_t>(FIntegerZeros);
        return FSection;
    }

private:
    // "General", also with colours and language tags ("[$-804]") around it.
    bool IsGeneral() const {
        rtl::UnicodeString rest;
        for (size_t i = 0; i < FText.size(); i = SkipUnit(FText, i)) {
            const size_t next = SkipUnit(FText, i);
            const rtl::UnicodeStringView tag = FText.substr(i + 1, next - i - 2);
            if (FText[i] != u'[' || !(IsColour(tag) || tag.starts_with(u"$-"))) {
                rest.append(FText.substr(i, next - i));
            }
        }
        return rtl::SameText(rest, u"general");
    }

    void NotFollowed() { FSection.Kind = TShownAs::NotFollowed; }

    void AddLiteral(rtl::UnicodeStringView text) {
        for (const char16_t c : text) {
            FSection.Pattern += u'\\';
            FSection.Pattern += c;
        }
    }

    // Reads the unit at i; returns the index after it.
    size_t ReadUnit(size_t i) {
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
            AddPoint(i);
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
        FSection.Pattern += c;
        if (!FSeenPoint) {
            ++FIntegerPlaceholders;
            FIntegerZeros += c == u'0' ? 1 : 0;
        } else {
            FFractionOnlyZeros &= c == u'0';
        }
    }

    // The spreadsheet program writes the point even where no decimal follows it, the runtime only before a decimal:
    // a point is followed when a zero comes right after it, so that a decimal always does.
    void AddPoint(size_t i) {
        if (AfterExponent() || FSeenPoint || i + 1 >= FText.size() || FText[i + 1] != u'0') {
            NotFollowed();
            return;
        }
        FSeenPoint = true;
        FSection.Pattern += u'.';
    }

    // Between placeholders of the integer part a comma asks for thousands separators; after the last one it divides
    // the number by 1000, which is not followed.
    void AddThousands(size_t i) {
        if (AfterExponent() || FSeenPoint || FIntegerPlaceholders == 0 || i + 1 >= FText.size() ||
            !IsPlaceholder(FText[i + 1])) {
            NotFollowed();
            return;
        }
        FSection.Pattern += u',';
    }

    // E+00 or E-00 after an integer part of one zero and a fraction of zeros: the scientific notation the runtime
    // writes as the spreadsheet program does.
    size_t ReadExponent(size_t i) {
        const bool signed_ = i + 1 < FText.size() && (FText[i + 1] == u'+' || FText[i + 1] == u'-');
        size_t end = i + 2;
        while (end < FText.size() && FText[end] == u'0') {
            ++end;
        }
        if (!signed_ || end == i + 2 || FSection.Scientific || FIntegerPlaceholders != 1 || FIntegerZeros != 1 ||
            !FFractionOnlyZeros) {
            NotFollowed();
            return end;
        }
        FSection.Scientific = true;
        FSection.Pattern.append(FText.substr(i, end - i));
        return end;
    }

    // Letters are codes of their own (and a text section's @); a fill, a fraction and the digit placeholder ? lay
    // out what the runtime does not; any other character stands for itself.
    void ReadOther(char16_t c) {
        if (IsAsciiLetter(c) || c == u'@' || c == u'*' || c == u'/' || c == u'?') {
            NotFollowed();
            return;
        }
        AddLiteral(rtl::UnicodeStringView(&c, 1));
    }

    rtl::UnicodeStringView FText;
    TSection FSection;
    bool FSeenPoint = false;
    size_t FIntegerPlaceholders = 0;
    int32_t FIntegerZeros = 0;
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

// The number as the section lays it out, nullopt past what the runtime's patterns lay out.
std::optional<rtl::UnicodeString> LaidOut(const TSection& section, long double magnitude) {
    if (section.Scientific || magnitude < LeastNumberPastFixedDigits) {
        return rtl::FormatFloat(section.Pattern, magnitude);
    }
    // A section of zeros shows all the digits of a whole number, as long as it is: a tax classification code of 19.
    if (section.ZerosOnly) {
        return PlainDecimalText(magnitude, ShownDigits);
    }
    return std::nullopt;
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

TShownAs TShownNumberFormat::Show(double number, rtl::UnicodeString& text) const {
    bool minus = false;
    const TSection& section = SectionOf(number, minus);
    // The general format of the negative section would show the number without its sign.
    if (section.Kind == TShownAs::General && &section != &FSections.front()) {
        return TShownAs::NotFollowed;
    }
    if (section.Kind != TShownAs::Text) {
        return section.Kind;
    }
    long double magnitude = std::fabs(static_cast<long double>(number));
    for (int32_t percent = 0; percent < section.Percents; ++percent) {
        magnitude *= 100;
    }
    const std::optional<rtl::UnicodeString> laidOut = LaidOut(section, magnitude);
    if (!laidOut) {
        return TShownAs::NotFollowed;
    }
    const rtl::UnicodeStringView shown = TrimBlanks(*laidOut);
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
