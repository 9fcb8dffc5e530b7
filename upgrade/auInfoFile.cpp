// Reading the update info file and the version test.

#include "upgrade/auInfoFile.h"

#include "rtl/text/StringUtils.h"
#include "upgrade/auUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace au {

// The order matters: the mark is tested first, then UTF-8 validity, and only then the code page,
// so a file that reads as UTF-8 never goes through codePage.
UnicodeString DecodeInfoFile(std::string_view bytes, uint32_t codePage) {
    constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        // The mark is dropped so that it does not become the text's first character.
        return rtl::Utf8ToUnicode(bytes.substr(Utf8ByteOrderMark.size()));
    }
    // Text in a double-byte code page is almost never valid UTF-8 as well, and ASCII reads the same either way.
    if (rtl::IsValidUtf8(bytes)) {
        return rtl::Utf8ToUnicode(bytes);
    }
    // Neither marked nor valid UTF-8: the bytes are read in the given code page.
    return rtl::AnsiToUnicode(bytes, codePage);
}

UnicodeString GetInfoFileValue(UnicodeStringView info, UnicodeStringView key, bool multiLine) {
    // Key "url" searches for "#url=", or "#url={" for a multi-line value; only the text is
    // lowered, so the key must be given in lower case.
    UnicodeString search = u"#" + UnicodeString(key) + u"=";
    if (multiLine) {
        search += u'{';
    }
    // ASCII lower case keeps every position, so the match indexes the original text.
    const size_t found = rtl::LowerCase(info).find(search);
    // A missing key and an empty value both give an empty string, and callers treat them alike.
    if (found == UnicodeString::npos) {
        return {};
    }
    const size_t start = found + search.size();
    size_t end = start;
    // A single-line value stops at any control character, CR, LF and tab among them; a multi-line
    // one stops at the first closing brace, or at the end of the text when there is none. Example:
    // "#Version= 2.1" followed by CR LF gives " 2.1".
    while (end < info.size() && (multiLine ? info[end] != u'}' : info[end] >= 32)) {
        ++end;
    }
    return UnicodeString(info.substr(start, end - start));
}

UnicodeString GetInfoFileVersion(UnicodeStringView info) {
    // Trimmed, so the " 2.1" of a value written with a blank after the equals sign reads as "2.1".
    return rtl::Trim(GetInfoFileValue(info, u"version"));
}

namespace {

// A blank typed after an address would be asked for as part of the file's name, which no server holds.
UnicodeString GetInfoFileURL(UnicodeStringView info, UnicodeStringView key) {
    return rtl::Trim(GetInfoFileValue(info, key));
}

} // namespace

std::vector<UnicodeString> GetInfoFileURLs(UnicodeStringView info) {
    std::vector<UnicodeString> urls;
    // Each of the two plain keys counts only when its trimmed value is not empty.
    for (const UnicodeStringView key : {u"url", u"url0"}) {
        if (UnicodeString url = GetInfoFileURL(info, key); !url.empty()) {
            urls.push_back(std::move(url));
        }
    }
    // Numbering goes on from the count so far: with only "#url=" present the next key is url2,
    // with neither it is url1; the first missing or blank number ends the list, and
    // MaxInfoFileURLs caps its length.
    for (size_t number = urls.size() + 1; urls.size() < MaxInfoFileURLs; ++number) {
        const std::string digits = std::to_string(number);
        UnicodeString url = GetInfoFileURL(info, u"url" + UnicodeString(digits.begin(), digits.end()));
        if (url.empty()) {
            break;
        }
        urls.push_back(std::move(url));
    }
    return urls;
}

TacUpgradeMethod GetInfoFileUpgradeMethod(UnicodeStringView info) {
    const UnicodeString method = GetInfoFileValue(info, u"method");
    // Only the first character decides, and the value is not trimmed: "12" means an external
    // setup, while " 1" means a self upgrade.
    if (method.starts_with(u'1')) {
        return TacUpgradeMethod::umUseExternalSetup;
    }
    if (method.starts_with(u'2')) {
        return TacUpgradeMethod::umRedirectToURL;
    }
    return TacUpgradeMethod::umSelfUpgrade;
}

char16_t UpgradeMethodDigit(TacUpgradeMethod method) {
    // The digit is the enumerator's position: self upgrade '0', external setup '1', redirect '2',
    // the same digits that the "method" value uses.
    return static_cast<char16_t>(u'0' + static_cast<int>(method));
}

namespace {

// Windows opens these names as devices in every folder, with any extension and in any case: the part before the
// first dot, without the blanks at its end. COM0, LPT0 and the superscript digits count on the newer systems.
bool IsDeviceName(UnicodeStringView name) {
    // The base ends at the first dot, or is the whole name when there is none; "con .txt" gives
    // "con ", then "CON" once the blanks are cut.
    UnicodeStringView base = name.substr(0, name.find(u'.'));
    while (!base.empty() && base.back() == u' ') {
        base.remove_suffix(1);
    }
    const UnicodeString upper = rtl::WideUpperCase(base);
    constexpr UnicodeStringView Devices[] = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
    if (std::find(std::begin(Devices), std::end(Devices), upper) != std::end(Devices)) {
        return true;
    }
    constexpr UnicodeStringView PortDigits = u"0123456789\u00B9\u00B2\u00B3";
    // Exactly four characters, so "COM10" is not taken for a device name.
    return upper.size() == 4 && (upper.starts_with(u"COM") || upper.starts_with(u"LPT")) &&
           PortDigits.find(upper[3]) != UnicodeStringView::npos;
}

bool IsDownloadableFileName(UnicodeStringView name) {
    constexpr UnicodeStringView refused = u"<>\"|?*/\\:";
    // A name ending in a dot or a blank is refused, since Windows drops those characters and the
    // saved file would get another name.
    if (name.empty() || name == u"." || name == u".." || name.back() == u'.' || name.back() == u' ' ||
        IsDeviceName(name)) {
        return false;
    }
    for (const char16_t c : name) {
        if (c < 32 || refused.find(c) != UnicodeStringView::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

bool HasDownloadableFileNames(const std::vector<UnicodeString>& urls) {
    std::vector<UnicodeString> names;
    for (const UnicodeString& url : urls) {
        // Upper-cased first, so the duplicate test below ignores case and IsDeviceName sees one
        // form.
        UnicodeString name = rtl::WideUpperCase(DownloadFileName(url));
        // The first unusable or repeated name fails the whole list; an empty list passes.
        if (!IsDownloadableFileName(name) || std::find(names.begin(), names.end(), name) != names.end()) {
            return false;
        }
        names.push_back(std::move(name));
    }
    return true;
}

namespace {

bool ParseDateField(UnicodeStringView text, int32_t& value) {
    const UnicodeString trimmed = rtl::Trim(text);
    std::string digits;
    for (const char16_t c : trimmed) {
        // Only ASCII digits are accepted: a sign or an inner blank fails the field.
        if (!rtl::IsAsciiDigit(c)) {
            return false;
        }
        digits.push_back(static_cast<char>(c));
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An empty field fails, and from_chars reports an error for a number too big for int32_t.
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

} // namespace

rtl::TDateTime ParseVersionDate(UnicodeStringView text, rtl::TDateTime today) {
    const size_t first = text.find(u'/');
    const size_t second = first == UnicodeStringView::npos ? first : text.find(u'/', first + 1);
    int32_t month = 0;
    int32_t day = 0;
    int32_t year = 0;
    rtl::TDateTime date = 0;
    // Fewer than two slashes, an unreadable field, or numbers that form no date, such as month 13,
    // all give today.
    if (second == UnicodeStringView::npos || !ParseDateField(text.substr(0, first), month) ||
        !ParseDateField(text.substr(first + 1, second - first - 1), day) ||
        !ParseDateField(text.substr(second + 1), year) || !rtl::TryEncodeDate(year, month, day, date)) {
        return today;
    }
    return date;
}

UnicodeString FormatVersionDate(rtl::TDateTime date) {
    const rtl::TDateParts parts = rtl::DecodeDate(date);
    char text[16];
    // Month and day are zero-padded to two digits and the year to four, the form that
    // ParseVersionDate reads back.
    const int length = std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(parts.Month),
                                     static_cast<int>(parts.Day), static_cast<int>(parts.Year));
    return UnicodeString(text, text + length);
}

bool IsNewerVersion(UnicodeStringView info, const TauRunningVersion& running, rtl::TDateTime today) {
    if (running.Control == TauUpdaterVersionControl::byNumber) {
        const UnicodeString offered = GetInfoFileVersion(info);
        // Strictly greater: an offered version equal to the running one is not newer.
        return IsVersionNumber(offered) && CompareVersions(offered, running.Number) > 0;
    }
    // Unreadable dates on both sides both read as today and compare equal, so not newer; an
    // unreadable offered date against an earlier running one reads as today and so counts as
    // newer.
    return ParseVersionDate(GetInfoFileValue(info, u"date"), today) > ParseVersionDate(running.Date, today);
}

} // namespace au
