// The update info file: values by key in any case, the URL list, the method and the version test.

#include "upgrade/auInfoFile.h"

#include "rtl/text/CodePages.h"
#include "rtl/time/DateTime.h"

#include <gtest/gtest.h>

namespace {

using au::TauRunningVersion;
using au::TauUpdaterVersionControl;

const rtl::TDateTime Today = rtl::EncodeDate(2026, 12, 11);

TEST(auInfoFile, ValuesMatchKeysInAnyCaseAndKeepTheirOwnCase) {
    // The text mixes CRLF and LF line ends, puts a tab after the URL, has an empty value and ends
    // on a line with no line end. The key "version" still finds "#VERSION", and the URL value
    // stops at the tab with its case kept.
    const char16_t* info = u"Intro\r\n#VERSION=1.2.0.0\r\n#Url=http://Host/App.EXE\tcomment\n#empty=\n#last=tail";
    EXPECT_EQ(au::GetInfoFileValue(info, u"version"), u"1.2.0.0");
    EXPECT_EQ(au::GetInfoFileValue(info, u"url"), u"http://Host/App.EXE");
    EXPECT_EQ(au::GetInfoFileValue(info, u"empty"), u"");
    EXPECT_EQ(au::GetInfoFileValue(info, u"last"), u"tail");
    EXPECT_EQ(au::GetInfoFileValue(info, u"missing"), u"");
    // A key with no "=" after it yields an empty value, the same as a missing key.
    EXPECT_EQ(au::GetInfoFileValue(u"#version", u"version"), u"");
}

// A maker who saves the info file as UTF-8, with its byte-order mark or without it (as Notepad now saves "UTF-8"), gets
// the message shown right whatever the system's code page; a file that is no valid UTF-8 is read in that code page.
TEST(auInfoFile, AFileThatIsValidUtf8IsReadAsUtf8OnEverySystem) {
    const std::string utf8 = "#message={\xE7\x89\x88\xE6\x9C\xAC 1.2}\r\n";
    const std::string gbk = "#message={\xB0\xE6\xB1\xBE 1.2}\r\n";
    const struct {
        const char* name;
        std::string bytes;
        uint32_t codePage;
    } cases[] = {{"UTF-8 with the mark, Chinese system", "\xEF\xBB\xBF" + utf8, 936},
                 {"UTF-8 with the mark, English system", "\xEF\xBB\xBF" + utf8, 1252},
                 {"UTF-8 without the mark, Chinese system", utf8, 936},
                 {"UTF-8 without the mark, English system", utf8, 1252},
                 {"GBK, Chinese system", gbk, 936}};
    for (const auto& c : cases) {
        EXPECT_EQ(au::GetInfoFileValue(au::DecodeInfoFile(c.bytes, c.codePage), u"message", true), u"版本 1.2")
            << c.name;
    }
    // Two bytes of the three-byte mark are not a mark. Under code page 1252 each byte becomes its
    // own character.
    EXPECT_EQ(au::DecodeInfoFile("\xEF\xBB", 1252), u"\u00EF\u00BB") << "a part of the mark is text";
    // The first word is valid UTF-8 but the lone byte after the second is not. So the whole input
    // is decoded with code page 1252, and the valid pair also becomes two characters.
    EXPECT_EQ(au::DecodeInfoFile("caf\xC3\xA9 caf\xE9", 1252), u"caf\u00C3\u00A9 caf\u00E9")
        << "one invalid sequence makes the whole file the code page's";
}

TEST(auInfoFile, AMultiLineValueRunsToTheBraceOrTheEnd) {
    // With multi-line reading, the value keeps its inner CRLF and stops at the closing brace.
    // Without a closing brace it runs to the end of the text, and without an opening brace it is
    // empty.
    EXPECT_EQ(au::GetInfoFileValue(u"#message={line 1\r\nline 2}\r\n#version=2", u"message", true),
              u"line 1\r\nline 2");
    EXPECT_EQ(au::GetInfoFileValue(u"#message={open\r\nto the end", u"message", true), u"open\r\nto the end");
    EXPECT_EQ(au::GetInfoFileValue(u"#message=plain", u"message", true), u"");
}

TEST(auInfoFile, NumberedURLsContinueFromTheCountCollectedWithoutTheirBlanks) {
    struct Case {
        const char16_t* info;
        std::vector<rtl::UnicodeString> expected;
    };
    // The expectations show three rules. A "#url1" line after "#url" is not taken (second case). A
    // gap in the numbering ends the list (third case). Values are trimmed, and a blank one adds
    // nothing (last case).
    const Case cases[] = {
        {u"#url=a\n#url2=b\n#url3=c\n", {u"a", u"b", u"c"}},
        {u"#url=a\n#url1=b\n", {u"a"}},
        {u"#url1=a\n#url2=b\n#url4=d\n", {u"a", u"b"}},
        {u"#url0=z\n#url=a\n#url3=c\n", {u"a", u"z", u"c"}},
        {u"#version=1\n", {}},
        {u"#url= http://h/a.exe  \r\n#url2=b \n", {u"http://h/a.exe", u"b"}},
        {u"#url=   \n#url1=a\n", {u"a"}},
    };
    for (const Case& c : cases) {
        // The text's length labels a failing case in the test output.
        EXPECT_EQ(au::GetInfoFileURLs(c.info), c.expected) << rtl::UnicodeString(c.info).size();
    }
}

TEST(auInfoFile, TheURLListIsBounded) {
    rtl::UnicodeString info;
    // Builds 1000 numbered lines from "#url1" to "#url1000". The result must stop at
    // MaxInfoFileURLs.
    for (int i = 1; i <= 1000; ++i) {
        const std::string line = "#url" + std::to_string(i) + "=f\n";
        info += rtl::UnicodeString(line.begin(), line.end());
    }
    EXPECT_EQ(au::GetInfoFileURLs(info).size(), au::MaxInfoFileURLs);
}

TEST(auInfoFile, TheMethodFollowsTheFirstCharacter) {
    EXPECT_EQ(au::GetInfoFileUpgradeMethod(u"#method=1 setup"), au::TacUpgradeMethod::umUseExternalSetup);
    EXPECT_EQ(au::GetInfoFileUpgradeMethod(u"#METHOD=2"), au::TacUpgradeMethod::umRedirectToURL);
    EXPECT_EQ(au::GetInfoFileUpgradeMethod(u"#method=0"), au::TacUpgradeMethod::umSelfUpgrade);
    // An empty file, and so a missing key, falls back to self-upgrade.
    EXPECT_EQ(au::GetInfoFileUpgradeMethod(u""), au::TacUpgradeMethod::umSelfUpgrade);
    EXPECT_EQ(au::UpgradeMethodDigit(au::TacUpgradeMethod::umRedirectToURL), u'2');
}

TEST(auInfoFile, NewerByNumber) {
    const TauRunningVersion running{TauUpdaterVersionControl::byNumber, u"1.1.7.0", u""};
    EXPECT_TRUE(au::IsNewerVersion(u"#VERSION=1.2.0.0\n#url=x", running, Today));
    EXPECT_FALSE(au::IsNewerVersion(u"#version=1.1.7.0\n", running, Today));
    EXPECT_FALSE(au::IsNewerVersion(u"#version=1.1\n", running, Today));
    EXPECT_FALSE(au::IsNewerVersion(u"no version here", running, Today));
}

// Blanks around the value are no part of the version (the installed program would read as older than its own info
// file for ever), and a value that is no version a program can carry is never offered: as text it compares above
// every number and would downgrade the program.
TEST(auInfoFile, OnlyAVersionOfNumbersIsOfferedWhateverBlanksSurroundIt) {
    struct Case {
        const char16_t* info;
        bool newer;
    };
    // Blanks and tabs around the value are ignored. A letter prefix, trailing words, a fifth part,
    // an empty part, a trailing dot, a part above 65535, a negative part or a full-width digit all
    // make the value never newer. In the last case the first "#version" line decides.
    const Case cases[] = {
        {u"#version=1.1.7.0 \r\n", false},   {u"#version= 1.1.7.0\t\n", false},       {u"#version=1.2.0.0 \r\n", true},
        {u"#version=  2\n", true},           {u"#version=V1.0.9.9\r\n", false},       {u"#version=v2.0.0.0\n", false},
        {u"#version=1.2.0.0 beta\n", false}, {u"#version=1.2.0.0.1\n", false},        {u"#version=1..2\n", false},
        {u"#version=1.2.\n", false},         {u"#version=1.2.0.65536\n", false},      {u"#version=1.2.0.-1\n", false},
        {u"#version=\uFF12.0.0.0\n", false}, {u"#version=2.0.0.0\n#version=x", true},
    };
    const TauRunningVersion running{TauUpdaterVersionControl::byNumber, u"1.1.7.0", u""};
    for (const Case& c : cases) {
        // The info text, as UTF-8, labels a failing case.
        EXPECT_EQ(au::IsNewerVersion(c.info, running, Today), c.newer) << rtl::UnicodeToUtf8(c.info);
    }
}

TEST(auInfoFile, NewerByDateWithUnreadableDatesCountingAsToday) {
    // Dates are read month/day/year, and the running program's date is 06/30/2026.
    const TauRunningVersion running{TauUpdaterVersionControl::byDate, u"", u"06/30/2026"};
    EXPECT_TRUE(au::IsNewerVersion(u"#date=07/01/2026", running, Today));
    EXPECT_FALSE(au::IsNewerVersion(u"#date=06/30/2026", running, Today));
    EXPECT_FALSE(au::IsNewerVersion(u"#date=01/02/2020", running, Today));
    // Month 13 is unreadable, so it counts as Today (12/11/2026), which is later than 06/30/2026.
    EXPECT_TRUE(au::IsNewerVersion(u"#date=13/45/2026", running, Today)); // today
    // The running date "bad" also counts as the today given here, 07/01/2026. That equals the
    // offered date, so the update is not newer.
    EXPECT_FALSE(au::IsNewerVersion(u"#date=07/01/2026", {TauUpdaterVersionControl::byDate, u"", u"bad"},
                                    rtl::EncodeDate(2026, 7, 1)));
    EXPECT_EQ(au::ParseVersionDate(u"12/11/2026", 0), Today);
    EXPECT_EQ(au::FormatVersionDate(Today), u"12/11/2026");
}

} // namespace

namespace {

TEST(auInfoFile, DownloadableFileNamesArePlainDistinctNames) {
    using Names = std::vector<rtl::UnicodeString>;
    // An empty list passes. Each name is the URL's last segment.
    EXPECT_TRUE(au::HasDownloadableFileNames({}));
    EXPECT_TRUE(au::HasDownloadableFileNames(Names{u"http://host/Tallyvane.exe", u"http://host/help/帮助.chm"}));
    // Names that merely begin like a device are files.
    EXPECT_TRUE(au::HasDownloadableFileNames(
        Names{u"http://host/console.exe", u"http://host/nul_list.txt", u"http://host/COM10", u"http://host/LPT.dll"}));
    // Refused: an empty name, and the same name in two folders differing only in case. Also "..",
    // a query, a trailing dot, a tab or "|", and device names in any case, even with an extension
    // or a blank before it. A superscript digit after COM, "conin$", a stream suffix, and an
    // encoded dot, colon or slash are refused too.
    const Names refused[] = {
        {u"http://host/"},
        {u"http://host/a/x.dll", u"http://host/b/X.DLL"},
        {u"http://host/.."},
        {u"http://host/x.exe?v=2"},
        {u"http://host/name."},
        {u"http://host/a\tb"},
        {u"http://host/a|b"},
        {u"http://host/NUL"},
        {u"http://host/con"},
        {u"http://host/nul.txt"},
        {u"http://host/Aux.tar.gz"},
        {u"http://host/PRN .exe"},
        {u"http://host/com1"},
        {u"http://host/COM9.dll"},
        {u"http://host/lpt1"},
        {u"http://host/LPT9.EXE"},
        {u"http://host/COM\u00B9"},
        {u"http://host/conin$"},
        {u"http://host/Tallyvane.exe::$DATA"},
        {u"http://host/Tallyvane.exe%2e"},
        {u"http://host/a%3Ab.exe"},
        {u"http://host/a%2Fb.exe"},
    };
    for (const Names& urls : refused) {
        // The last URL of each refused list labels a failing case.
        EXPECT_FALSE(au::HasDownloadableFileNames(urls)) << rtl::UnicodeToUtf8(urls.back());
    }
}

} // namespace
