// The upgrade utilities' text functions: versions, percentages, URL file names, command lines and HTTP dates.

#include "upgrade/auUtils.h"

#include "rtl/text/CodePages.h"
#include "rtl/time/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Versions are compared by their first four parts, each as a number when it reads as one and
// otherwise as text. For example, "1.10" beats "1.9" because 10 > 9, while "1..2" loses to "1.0.2"
// because its empty second part is compared as text with "0".
TEST(auUtils, CompareVersionsPartByPartFallingBackToTextWhenAPartIsNoNumber) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int expected;
    };
    const Case cases[] = {
        {u"1.1.7.1", u"1.1.7.0", 1}, {u"1.2", u"1.2.0.0", 0},   {u"1.10", u"1.9", 1},     {u"1.9", u"1.10", -1},
        {u"1.2a", u"1.2", 1},        {u"", u"0.0.0.0", -1},     {u"2", u"1.99.99.99", 1}, {u"1.2.3.4.9", u"1.2.3.4", 0},
        {u"1..2", u"1.0.2", -1},     {u"99999999999", u"1", 1}, {u"1.-1", u"1.0", -1},
    };
    for (const Case& c : cases) {
        // The length of the first version labels a failing case, since the UTF-16 text itself is
        // not streamed.
        EXPECT_EQ(au::CompareVersions(c.a, c.b), c.expected) << rtl::UnicodeString(c.a).size();
        // Swapping the arguments must negate the result, so each row also checks that the
        // comparison is antisymmetric and that equal versions give 0 both ways.
        EXPECT_EQ(au::CompareVersions(c.b, c.a), -c.expected);
    }
}

// SplitVersion always yields exactly four strings: short input is padded with "0" and parts past
// the fourth are dropped.
TEST(auUtils, SplitVersionFillsMissingPartsWithZero) {
    EXPECT_EQ(au::SplitVersion(u"3.4"), (std::array<rtl::UnicodeString, 4>{u"3", u"4", u"0", u"0"}));
    EXPECT_EQ(au::SplitVersion(u"1.2.3.4.5"), (std::array<rtl::UnicodeString, 4>{u"1", u"2", u"3", u"4"}));
    // An empty part stays empty rather than becoming "0", which leaves CompareVersions a text part
    // to compare.
    EXPECT_EQ(au::SplitVersion(u"1..2"), (std::array<rtl::UnicodeString, 4>{u"1", u"", u"2", u"0"}));
}

// A version number is one to four dot-separated runs of digits, each at most 65535 (the largest
// value a 16-bit field of a file version holds). Leading zeros are allowed.
TEST(auUtils, AVersionNumberIsUpToFourNumbersAFileVersionCanHold) {
    for (const char16_t* version : {u"1.2.0.0", u"2", u"0.0", u"65535.65535.65535.65535", u"01.2.0000003"}) {
        EXPECT_TRUE(au::IsVersionNumber(version)) << rtl::UnicodeToUtf8(version);
    }
    // Rejected here: empty text, a letter before or inside a part, blanks at either end, a fifth
    // part, an empty part, a leading or trailing dot, 65536, a sign and a comma separator.
    for (const char16_t* version : {u"", u"V1.0.9.9", u"1.2.0.0 ", u" 1.2", u"1.2.3.4.5", u"1..2", u".1", u"1.",
                                    u"1.65536", u"-1.0", u"+1.0", u"1.2a", u"1,2", u"\uFF11.2"}) {
        EXPECT_FALSE(au::IsVersionNumber(version)) << rtl::UnicodeToUtf8(version);
    }
}

// The percentage is rounded half to even, so 1 of 8 (12.5) gives 12 and 3 of 8 (37.5) gives 38. A
// zero total gives 0 instead of dividing by zero.
TEST(auUtils, PercentRoundsHalvesToEvenAndStaysInAByte) {
    EXPECT_EQ(au::Percent(1, 0), 0);
    EXPECT_EQ(au::Percent(1, 8), 12); // 12.5
    EXPECT_EQ(au::Percent(3, 8), 38); // 37.5
    // Values above 100 are kept while they fit in a byte.
    EXPECT_EQ(au::Percent(50, 40), 125);
    // 300 does not fit in a byte and gives 0: it is neither clamped to 255 nor wrapped to 44.
    EXPECT_EQ(au::Percent(300, 100), 0);
    EXPECT_EQ(au::Percent(-1, 100), 0);
}

// The name is whatever follows the last slash, backslash or colon. It is the whole input when none
// occurs, and empty when the URL ends in a separator.
TEST(auUtils, ExtractURLFileNameTakesTheLastPathPart) {
    EXPECT_EQ(au::ExtractURLFileName(u"http://host/a/b/Tallyvane.exe"), u"Tallyvane.exe");
    EXPECT_EQ(au::ExtractURLFileName(u"http://host\\dir\\x.zip"), u"x.zip");
    // The colon counts as a separator, so a bare host with a port yields the port.
    EXPECT_EQ(au::ExtractURLFileName(u"http://host:8080"), u"8080");
    EXPECT_EQ(au::ExtractURLFileName(u"name"), u"name");
    EXPECT_EQ(au::ExtractURLFileName(u"http://host/dir/"), u"");
}

// A download is named as the server takes its path: percent-decoded, and whole, so that a stream's name or a dot
// the system drops is seen for what it is and refused (cut at the colon, "Tallyvane.exe::$DATA" named a file
// "$DATA"; undecoded, "Tallyvane.exe%2e" named another file beside the program).
TEST(auUtils, DownloadFileNameIsThePercentDecodedLastPartOfThePath) {
    // Unlike ExtractURLFileName, this gives "" for a URL without a path, for a host with a port
    // and for plain text, and colons stay in the name. Escapes are decoded as UTF-8 only after the
    // path is split, so "%2F" puts a slash inside the name. A lone "%", a non-hex escape and a
    // byte that is not valid UTF-8 are left as written, and a query string stays part of the name.
    const struct {
        const char16_t* url;
        const char16_t* name;
    } cases[] = {
        {u"http://host/a/b/Tallyvane.exe", u"Tallyvane.exe"},
        {u"http://host/Tallyvane.exe::$DATA", u"Tallyvane.exe::$DATA"},
        {u"http://host/Tallyvane.exe%2e", u"Tallyvane.exe."},
        {u"http://host/Tallyvane.exe%3A%3A$DATA", u"Tallyvane.exe::$DATA"},
        {u"http://host/dir%2Fname.exe", u"dir/name.exe"},
        {u"http://host/%E5%B8%AE%E5%8A%A9.chm", u"帮助.chm"},
        {u"http://host/a%20b.txt", u"a b.txt"},
        {u"http://host/100%.txt", u"100%.txt"},
        {u"http://host/a%zz.txt", u"a%zz.txt"},
        {u"http://host/%FF.exe", u"%FF.exe"},
        {u"http://host\\dir\\x.zip", u"x.zip"},
        {u"http://host/x.exe?v=2", u"x.exe?v=2"},
        {u"http://host/dir/", u""},
        {u"http://host:8080", u""},
        {u"name", u""},
    };
    // The URL in UTF-8 labels a failing row.
    for (const auto& c : cases) {
        EXPECT_EQ(au::DownloadFileName(c.url), c.name) << rtl::UnicodeToUtf8(c.url);
    }
}

TEST(auUtils, SplitCommandLineSeparatesTheProgramFromItsParameters) {
    struct Case {
        const char16_t* command;
        const char16_t* program;
        const char16_t* parameters;
    };
    // A quoted program ends at its closing quote; doubled quotes around it collapse, and an
    // unclosed quote takes the rest. An unquoted program with blanks ends after the ".exe" of its
    // path where a blank or comma follows; without one, the whole text is the program. Quotes are
    // stripped from the parameters and blanks are trimmed at both ends. A bare "rundll32.exe"
    // comes back with the full System32 path.
    const Case cases[] = {
        {uR"("C:\Program Files\Browser\browser.exe" -osint -url "%1")", uR"(C:\Program Files\Browser\browser.exe)",
         u"-osint -url %1"},
        {uR"(  "C:\Program Files\App\app.exe" "%1"   )", uR"(C:\Program Files\App\app.exe)", u"%1"},
        {uR"(""C:\Program Files\App\app.exe"" "%1")", uR"(C:\Program Files\App\app.exe)", u"%1"},
        {uR"("C:\App\app.exe)", uR"(C:\App\app.exe)", u""},
        {uR"(C:\App\app.exe "%1")", uR"(C:\App\app.exe)", u"%1"},
        {uR"(C:\Windows\notepad.exe %1)", uR"(C:\Windows\notepad.exe)", u"%1"},
        {uR"(C:\Program Files\Viewer 2.0\view.exe /open /new   )", uR"(C:\Program Files\Viewer 2.0\view.exe)",
         u"/open /new"},
        {uR"(C:\Tools\open.exe \\server\share)", uR"(C:\Tools\open.exe)", uR"(\\server\share)"},
        {uR"(C:\Tools\opener.exe,1)", uR"(C:\Tools\opener.exe)", u"1"},
        {uR"(C:\My Tools\run -x)", uR"(C:\My Tools\run -x)", u""},
        {uR"(rundll32.exe C:\Windows\System32\shimgvw.dll,ImageView_Fullscreen %1)",
         uR"(C:\Windows\System32\rundll32.exe)", uR"(C:\Windows\System32\shimgvw.dll,ImageView_Fullscreen %1)"},
        {uR"(C:\Windows\rundll32.exe C:\Lib\view.dll,Show %1)", uR"(C:\Windows\rundll32.exe)",
         uR"(C:\Lib\view.dll,Show %1)"},
        {u"   ", u"", u""},
    };
    // Each case yields both fields from one call; the command's length labels a failure.
    for (const Case& c : cases) {
        const au::TauCommandLine split = au::SplitCommandLine(c.command);
        EXPECT_EQ(split.Program, c.program) << rtl::UnicodeString(c.command).size();
        EXPECT_EQ(split.Parameters, c.parameters) << rtl::UnicodeString(c.command).size();
    }
}

// All three date forms an HTTP server may send must give one instant, including with a lower-case
// name, "UTC" or surrounding blanks. Numeric offsets are taken off, so 09:49:37 +0100 and 07:19:37
// -0130 both give 08:49:37 UTC. The two-digit year 94 reads as 1994.
TEST(auUtils, ParseHTTPDateReadsTheThreeFormsAsTheSameInstant) {
    // The instant is a day count with the time of day as its fraction, so the 1e-8 tolerance below
    // is under a millisecond (1e-8 × 86400 s ≈ 0.86 ms).
    const double expected = rtl::EncodeDate(1994, 11, 6) + rtl::EncodeTime(8, 49, 37, 0);
    for (const char16_t* text : {u"Sun, 06 Nov 1994 08:49:37 GMT", u"Sunday, 06-Nov-94 08:49:37 GMT",
                                 u"Sun Nov  6 08:49:37 1994", u"  sun, 06 nov 1994 08:49:37 UTC ",
                                 u"Sun, 06 Nov 1994 09:49:37 +0100", u"Sun, 06 Nov 1994 07:19:37 -0130"}) {
        EXPECT_NEAR(au::ParseHTTPDateUTC(text), expected, 1e-8) << rtl::UnicodeString(text).size();
    }
}

// Zero is the result for anything unreadable, including a month name that does not exist, 31
// February and hour 25.
TEST(auUtils, ParseHTTPDateGivesZeroForTextItCannotRead) {
    for (const char16_t* text : {u"", u"   ", u"garbage", u"Sun, 06 Foo 1994 08:49:37 GMT",
                                 u"Sun, 31 Feb 1994 08:49:37 GMT", u"Sun, 06 Nov 1994 25:00:00 GMT", u"Mon,"}) {
        EXPECT_EQ(au::ParseHTTPDateUTC(text), 0) << rtl::UnicodeString(text).size();
    }
    // A date without a time is still read, as midnight.
    EXPECT_EQ(au::ParseHTTPDateUTC(u"06 Nov 2024"), rtl::EncodeDate(2024, 11, 6));
    // The two-digit year 05 reads as 2005, while 94 above read as 1994.
    EXPECT_EQ(au::ParseHTTPDateUTC(u"06-Nov-05 00:00:00 GMT"), rtl::EncodeDate(2005, 11, 6));
}

} // namespace

namespace {

// The parameter is one argument however the program reads its command line: quoted when it holds a blank or a
// quote, with its quotes escaped and the backslashes before them doubled.
TEST(auUtils, TheHelperCommandLineQuotesBothPathsAndGivesTheParameterAsOneArgument) {
    struct Case {
        const char16_t* parameter;
        const char16_t* argument;
    };
    // The parameter is quoted only when it holds a blank or a quote. Inside, each quote becomes \"
    // and the backslashes right before a quote are doubled, so +/dir="C:\a b\"0 becomes
    // "+/dir=\"C:\a b\\\"0". Backslashes elsewhere, as in the last row, stay single.
    const Case cases[] = {
        {u"+/afterupgrade0", u"+/afterupgrade0"},
        {u"+ 0", u"\"+ 0\""},
        {u"+/afterupgrade /quiet1", u"\"+/afterupgrade /quiet1\""},
        {u"+/say \"hi\"0", u"\"+/say \\\"hi\\\"0\""},
        {u"+/dir=\"C:\\a b\\\"0", u"\"+/dir=\\\"C:\\a b\\\\\\\"0\""},
        {u"+\\\\server\\x\\0", u"+\\\\server\\x\\0"},
    };
    // Both paths are always quoted, and the three parts are joined by single blanks.
    for (const Case& c : cases) {
        EXPECT_EQ(au::UpgradeHelperCommandLine(u"C:\\Temp\\UpdateHelper.exe", u"C:\\Program Files\\Tallyvane\\T.exe",
                                               c.parameter),
                  u"\"C:\\Temp\\UpdateHelper.exe\" \"C:\\Program Files\\Tallyvane\\T.exe\" " +
                      rtl::UnicodeString(c.argument));
    }
}

} // namespace
