#include "app/invoice/DateFormats.h"

#include "rtl/numbers/FormatSettings.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/StringUtils.h"
#include "rtl/time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace app {

namespace {

// The kinds of the codes of a date or time format (ECMA-376 Part 1, 18.8.31).
enum TDateCodeKind : uint8_t {
    dcLiteral,
    dcYear,
    dcMonth,
    dcMinute,
    dcDay,
    dcChineseWeekday,
    dcHour,
    dcSecond,
    dcFraction,
    dcElapsedHours,
    dcElapsedMinutes,
    dcElapsedSeconds,
    dcAmPm,
};

struct TDateCode {
    TDateCodeKind Kind = dcLiteral;
    // The number of letters (of zeros for a fraction of a second).
    int32_t Length = 0;
    // A literal's text; the morning and afternoon texts of an AM/PM code, joined by '/'.
    rtl::UnicodeString Text;
};

// The codes of a format's first section, and whether it shows a date or time: a section with digit placeholders, a
// text placeholder or "General" shows a number, whatever letters it has.
struct TDateSection {
    std::vector<TDateCode> Codes;
    bool ShowsNumber = false;

    bool ShowsDateOrTime() const {
        return !ShowsNumber && std::any_of(Codes.begin(), Codes.end(), [](const TDateCode& code) {
            return code.Kind != dcLiteral && code.Kind != dcAmPm;
        });
    }
    // Decimals of the second that the section shows, 0 to 3.
    int32_t SecondDecimals() const {
        int32_t decimals = 0;
        for (const TDateCode& code : Codes) {
            if (code.Kind == dcFraction) {
                decimals = std::max(decimals, std::min(code.Length, 3));
            }
        }
        return decimals;
    }
    bool HasAmPm() const {
        return std::any_of(Codes.begin(), Codes.end(), [](const TDateCode& code) { return code.Kind == dcAmPm; });
    }
};

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool StartsWithIgnoringCase(rtl::UnicodeStringView text, rtl::UnicodeStringView start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(),
                                                     [](char16_t a, char16_t b) { return Lower(a) == Lower(b); });
}

size_t RunLength(rtl::UnicodeStringView text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && Lower(text[end]) == Lower(text[at])) {
        ++end;
    }
    return end - at;
}

class TDateSectionReader {
public:
    explicit TDateSectionReader(rtl::UnicodeStringView format) : FFormat(format) {}

    TDateSection Read() {
        while (FAt < FFormat.size() && FFormat[FAt] != u';') {
            ReadCode();
        }
        ResolveMinutes();
        return std::move(FSection);
    }

private:
    void ReadCode() {
        const rtl::UnicodeStringView rest = FFormat.substr(FAt);
        const char16_t c = rest.front();
        for (const rtl::UnicodeStringView amPm : {u"AM/PM", u"A/P", u"上午/下午"}) {
            if (StartsWithIgnoringCase(rest, amPm)) {
                Add(dcAmPm, 0, rest.substr(0, amPm.size()));
                FAt += amPm.size();
                return;
            }
        }
        if (StartsWithIgnoringCase(rest, u"General")) {
            FSection.ShowsNumber = true;
            FAt += 7;
            return;
        }
        switch (Lower(c)) {
        case u'"':
            ReadQuoted();
            return;
        case u'\\':
        case u'!': // an escape as \ is
            AddLiteral(rest.substr(1, 1));
            FAt += 2;
            return;
        case u'_': // the width of the next character
            AddLiteral(u" ");
            FAt += 2;
            return;
        case u'*': // the next character repeated to fill the cell
            FAt += 2;
            return;
        case u'[':
            ReadBracket();
            return;
        case u'y':
            ReadLetters(dcYear);
            return;
        case u'e':
            // An exponent's "E+" or "E-" belongs to a number; the era year "e" is the year.
            if (rest.size() > 1 && (rest[1] == u'+' || rest[1] == u'-')) {
                FSection.ShowsNumber = true;
                FAt += 2;
                return;
            }
            ReadLetters(dcYear);
            return;
        case u'm':
            ReadLetters(dcMonth);
            return;
        case u'd':
            ReadLetters(dcDay);
            return;
        case u'h':
            ReadLetters(dcHour);
            return;
        case u's':
            ReadLetters(dcSecond);
            return;
        case u'a':
            if (RunLength(FFormat, FAt) >= 3) {
                ReadLetters(dcChineseWeekday);
                return;
            }
            break;
        case u'.':
            if (ReadFraction()) {
                return;
            }
            break;
        case u'0':
        case u'#':
        case u'?':
        case u'@':
        case u'%':
            FSection.ShowsNumber = true;
            break;
        default:
            break;
        }
        AddLiteral(rest.substr(0, 1));
        ++FAt;
    }

    void ReadQuoted() {
        const size_t close = FFormat.find(u'"', FAt + 1);
        const size_t end = close == rtl::UnicodeStringView::npos ? FFormat.size() : close;
        AddLiteral(FFormat.substr(FAt + 1, end - FAt - 1));
        FAt = std::min(end + 1, FFormat.size());
    }

    // [h], [mm], [ss]: elapsed time; anything else in brackets (a colour, a condition, a locale) shows nothing.
    void ReadBracket() {
        const size_t close = FFormat.find(u']', FAt + 1);
        const size_t end = close == rtl::UnicodeStringView::npos ? FFormat.size() : close;
        const rtl::UnicodeStringView inside = FFormat.substr(FAt + 1, end - FAt - 1);
        FAt = std::min(end + 1, FFormat.size());
        if (inside.empty() || RunLength(inside, 0) != inside.size()) {
            return;
        }
        const int32_t length = static_cast<int32_t>(inside.size());
        switch (Lower(inside.front())) {
        case u'h':
            Add(dcElapsedHours, length);
            return;
        case u'm':
            Add(dcElapsedMinutes, length);
            return;
        case u's':
            Add(dcElapsedSeconds, length);
            return;
        default:
            return;
        }
    }

    void ReadLetters(TDateCodeKind kind) {
        const size_t length = RunLength(FFormat, FAt);
        Add(kind, static_cast<int32_t>(length));
        FAt += length;
    }

    // ".0" to ".000" after the seconds.
    bool ReadFraction() {
        const auto last = std::find_if(FSection.Codes.rbegin(), FSection.Codes.rend(),
                                       [](const TDateCode& code) { return code.Kind != dcLiteral; });
        if (last == FSection.Codes.rend() || (last->Kind != dcSecond && last->Kind != dcElapsedSeconds) ||
            FAt + 1 >= FFormat.size() || FFormat[FAt + 1] != u'0') {
            return false;
        }
        const size_t zeros = RunLength(FFormat, FAt + 1);
        Add(dcFraction, static_cast<int32_t>(zeros));
        FAt += 1 + zeros;
        return true;
    }

    // An m or mm right after the hours or right before the seconds counts minutes, not months.
    void ResolveMinutes() {
        std::vector<TDateCode>& codes = FSection.Codes;
        TDateCodeKind previous = dcLiteral;
        for (size_t index = 0; index < codes.size(); ++index) {
            TDateCode& code = codes[index];
            if (code.Kind == dcMonth && code.Length <= 2 &&
                (previous == dcHour || previous == dcElapsedHours || NextCodeIsSeconds(index))) {
                code.Kind = dcMinute;
            }
            if (code.Kind != dcLiteral) {
                previous = code.Kind;
            }
        }
    }

    bool NextCodeIsSeconds(size_t index) const {
        const std::vector<TDateCode>& codes = FSection.Codes;
        const auto next = std::find_if(codes.begin() + static_cast<std::ptrdiff_t>(index) + 1, codes.end(),
                                       [](const TDateCode& code) { return code.Kind != dcLiteral; });
        return next != codes.end() && (next->Kind == dcSecond || next->Kind == dcElapsedSeconds);
    }

    void Add(TDateCodeKind kind, int32_t length, rtl::UnicodeStringView text = {}) {
        FSection.Codes.push_back({kind, length, rtl::UnicodeString(text)});
    }

    void AddLiteral(rtl::UnicodeStringView text) { Add(dcLiteral, 0, text); }

    rtl::UnicodeStringView FFormat;
    size_t FAt = 0;
    TDateSection FSection;
};

// The last day a format shows, 9999-12-31, as a serial of the 1900 system.
constexpr double LastSerial = 2958465;
// Days from 1900-01-00 to 1904-01-01.
constexpr double Date1904Offset = 1462;
// The 29 February 1900 that spreadsheet programs count.
constexpr int64_t FictitiousLeapDay = 60;
constexpr int64_t SecondsPerDay = 86400;

// A serial broken into what the codes show, rounded to the decimals of the second shown.
struct TDateFields {
    int64_t Days = 0;
    // The whole days of the workbook's serial, which elapsed times count.
    int64_t ElapsedDays = 0;
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Weekday = 0; // 0 = Sunday
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    int64_t Fraction = 0; // in units of 10^-Decimals seconds
    int32_t Decimals = 0;
};

// days is a serial of the 1900 system; elapsedOffset the days it counts before the serial of the workbook.
TDateFields BreakSerial(double days, double elapsedOffset, int32_t decimals) {
    TDateFields fields;
    fields.Decimals = decimals;
    int64_t scale = 1;
    for (int32_t i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const auto units = static_cast<int64_t>(std::llround(days * static_cast<double>(SecondsPerDay * scale)));
    fields.Days = units / (SecondsPerDay * scale);
    fields.ElapsedDays = fields.Days - static_cast<int64_t>(elapsedOffset);
    const int64_t secondUnits = units % (SecondsPerDay * scale);
    fields.Fraction = secondUnits % scale;
    const int64_t seconds = secondUnits / scale;
    fields.Hour = static_cast<int32_t>(seconds / 3600);
    fields.Minute = static_cast<int32_t>(seconds / 60 % 60);
    fields.Second = static_cast<int32_t>(seconds % 60);
    // Day 1 was a Sunday to the programs that count 29 February 1900, and every day after agrees with the calendar.
    fields.Weekday = static_cast<int32_t>((fields.Days + 6) % 7);
    if (fields.Days == 0) {
        // A time alone shows the day before 1 January 1900 as its day 0.
        fields.Year = 1900;
        fields.Month = 1;
    } else if (fields.Days == FictitiousLeapDay) {
        fields.Year = 1900;
        fields.Month = 2;
        fields.Day = 29;
    } else {
        // The runtime counts from 1899-12-30, which agrees with the serials from 1 March 1900 on.
        const rtl::TDateParts date = rtl::DecodeDate(
            static_cast<rtl::TDateTime>(fields.Days < FictitiousLeapDay ? fields.Days + 1 : fields.Days));
        fields.Year = date.Year;
        fields.Month = date.Month;
        fields.Day = date.Day;
    }
    return fields;
}

constexpr std::array<const char16_t*, 7> ChineseWeekdays = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};

rtl::UnicodeString MonthText(const TDateFields& fields, int32_t length) {
    const rtl::TFormatSettings& names = rtl::TFormatSettings::Invariant();
    const auto month = static_cast<size_t>(fields.Month - 1);
    switch (length) {
    case 1:
    case 2:
        return rtl::IntToStrPadded(fields.Month, length);
    case 3:
        return names.ShortMonthNames[month];
    case 5:
        return names.LongMonthNames[month].substr(0, 1);
    default:
        return names.LongMonthNames[month];
    }
}

rtl::UnicodeString DayText(const TDateFields& fields, int32_t length) {
    const rtl::TFormatSettings& names = rtl::TFormatSettings::Invariant();
    const auto weekday = static_cast<size_t>(fields.Weekday);
    if (length <= 2) {
        return rtl::IntToStrPadded(fields.Day, length);
    }
    return length == 3 ? names.ShortDayNames[weekday] : names.LongDayNames[weekday];
}

// The morning or the afternoon text of an AM/PM code as written ("AM/PM", "a/p", "上午/下午").
rtl::UnicodeString AmPmText(const TDateFields& fields, rtl::UnicodeStringView code) {
    const size_t slash = code.find(u'/');
    return rtl::UnicodeString(fields.Hour < 12 ? code.substr(0, slash) : code.substr(slash + 1));
}

rtl::UnicodeString FractionText(const TDateFields& fields, int32_t length) {
    const rtl::UnicodeString digits = rtl::IntToStrPadded(fields.Fraction, fields.Decimals);
    return u"." + digits.substr(0, static_cast<size_t>(std::min(length, fields.Decimals)));
}

rtl::UnicodeString CodeText(const TDateCode& code, const TDateFields& fields, bool twelveHours) {
    const int64_t hours = fields.ElapsedDays * 24 + fields.Hour;
    switch (code.Kind) {
    case dcLiteral:
        return code.Text;
    case dcYear:
        return code.Length <= 2 ? rtl::IntToStrPadded(fields.Year % 100, 2) : rtl::IntToStr(fields.Year);
    case dcMonth:
        return MonthText(fields, code.Length);
    case dcMinute:
        return rtl::IntToStrPadded(fields.Minute, std::min(code.Length, 2));
    case dcDay:
        return DayText(fields, code.Length);
    case dcChineseWeekday:
        return (code.Length == 3 ? u"" : u"星期") + rtl::UnicodeString(ChineseWeekdays[fields.Weekday]);
    case dcHour:
        return rtl::IntToStrPadded(twelveHours ? (fields.Hour + 11) % 12 + 1 : fields.Hour, std::min(code.Length, 2));
    case dcSecond:
        return rtl::IntToStrPadded(fields.Second, std::min(code.Length, 2));
    case dcFraction:
        return FractionText(fields, code.Length);
    case dcElapsedHours:
        return rtl::IntToStrPadded(hours, code.Length);
    case dcElapsedMinutes:
        return rtl::IntToStrPadded(hours * 60 + fields.Minute, code.Length);
    case dcElapsedSeconds:
        return rtl::IntToStrPadded((hours * 60 + fields.Minute) * 60 + fields.Second, code.Length);
    case dcAmPm:
        return AmPmText(fields, code.Text);
    }
    return {};
}

} // namespace

bool IsDateOrTimeFormat(rtl::UnicodeStringView format) {
    return TDateSectionReader(format).Read().ShowsDateOrTime();
}

std::optional<rtl::UnicodeString> FormatDateSerial(double serial, rtl::UnicodeStringView format, bool date1904) {
    const TDateSection section = TDateSectionReader(format).Read();
    if (!section.ShowsDateOrTime()) {
        return std::nullopt;
    }
    const double offset = date1904 ? Date1904Offset : 0;
    if (!(serial >= 0 && serial + offset < LastSerial + 1)) {
        return std::nullopt;
    }
    const TDateFields fields = BreakSerial(serial + offset, offset, section.SecondDecimals());
    if (fields.Days > static_cast<int64_t>(LastSerial)) {
        return std::nullopt;
    }
    const bool twelveHours = section.HasAmPm();
    rtl::UnicodeString text;
    for (const TDateCode& code : section.Codes) {
        text += CodeText(code, fields, twelveHours);
    }
    return text;
}

} // namespace app
