// The downloads of an upgrade against a loopback server, into a program folder of the test's own: every listed file
// arrives as a ".uTMP" file with its date, the helper is written and its start recorded (never run), and every broken
// download leaves the folder as it was.

#include "UpgradeTestSupport.h"
#include "rtl/WindowsApi.h"
#include "rtl/io/FileUtils.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "upgrade/auHelperInstall.h"
#include "upgrade/auHelperTrial.h"
#include "upgrade/auUpdater.h"
#include "upgrade/auUpdaterWizard.h"
#include "upgrade/auUpgradeHelper.h"
#include "upgrade/auUtils.h"
#include "vcl/extctrls/Image.h"
#include "vcl/extctrls/ProgressBar.h"
#include "vcl/forms/MessageBoxSeam.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/graphics/images/Picture.h"
#include "vcl/stdctrls/Button.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/stdctrls/GroupBox.h"
#include "vcl/stdctrls/Label.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <shellapi.h>
#include <wininet.h>

namespace {

namespace fs = std::filesystem;
using au::TauUpdater;
using au_test::TLoopbackResponse;

constexpr char ModifiedHeader[] = "Last-Modified: Tue, 05 May 2026 10:20:30 GMT";
constexpr char16_t NotInstalled[] = u"The update could not be installed. The program was left as it was.";
constexpr char16_t LostConnection[] =
    u"Connection with remote server lost.\r\rPlease restore connection and try to\rupgrade this software again later.";

class UpdaterDownloadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
        fs::create_directories(Folder);
        std::ofstream(Folder / "Tallyvane.exe", std::ios::binary) << OldProgram;
        Updater->InfoFileURL = rtl::U16(Server.URL("/update.txt"));
        Updater->VersionControl = au::TauUpdaterVersionControl::byNumber;
        Updater->VersionNumber = u"1.1.7.0";
        Updater->ApplicationTitle = u"Tallyvane";
        Updater->Wizard.Language = au::TauUpdaterLanguage::wlEnglish;
        Updater->ProgramPath = Path("Tallyvane.exe");
        // The wizard waits for the user at the end; its own tests press its buttons.
        Updater->Wizard.Enabled = false;
        Updater->HelperPath = Path("UpdateHelper.exe");
        Updater->StartHelper = [this](const rtl::UnicodeString& commandLine) {
            Events.push_back("start");
            CommandLine = commandLine;
            return StartResult;
        };
        Updater->OnDoOwnCloseAppMethod = [this](TauUpdater&) { Events.push_back("close"); };
        Updater->OnEndUpgrade = [this](TauUpdater&) { Events.push_back("end"); };
        Updater->OnAborted = [this](TauUpdater&) { Events.push_back("aborted"); };
        Updater->OnConnLost = [this](TauUpdater&) { Events.push_back("connlost"); };
        Updater->OnNoInfoFile = [this](TauUpdater&) { Events.push_back("noinfo"); };
        Updater->OnHostUnreachable = [this](TauUpdater&, const rtl::UnicodeString&, const rtl::UnicodeString&) {
            Events.push_back("unreachable");
        };
        Updater->OnFileStart = [this](TauUpdater&, const rtl::UnicodeString& url, int64_t size, double, bool&) {
            Events.push_back("start " + rtl::UnicodeToUtf8(au::ExtractURLFileName(url)) + " " + std::to_string(size));
        };
        Updater->OnFileDone = [this](TauUpdater&, const rtl::UnicodeString& fileName) {
            Events.push_back("done " + rtl::UnicodeToUtf8(rtl::ExtractFileName(fileName)));
        };
        Updater->OnLostFile = [this](TauUpdater&, const rtl::UnicodeString&, int32_t status, bool&) {
            Events.push_back("lost " + std::to_string(status));
        };
        Updater->OnProgress = [this](TauUpdater&, const au::TauUpdaterProgress& progress) {
            Progress.push_back(progress);
        };
    }
    void TearDown() override {
        Updater.reset();
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }

    rtl::UnicodeString Path(const std::string& name) const { return rtl::UnicodeString((Folder / name).u16string()); }
    void Serve(const std::string& path, std::string body, std::vector<std::string> headers = {ModifiedHeader}) {
        Server.Script(path, {200, "OK", std::move(headers), std::move(body)});
    }
    // Serves an info file naming the files, then checks and answers the question with Yes.
    void Upgrade(const std::vector<std::string>& files, const std::string& extra = "",
                 const std::string& version = "1.2.0.0") {
        std::string info = "#version=" + version + "\r\n" + extra;
        for (size_t i = 0; i < files.size(); ++i) {
            info += "#url" + (i == 0 ? std::string() : std::to_string(i + 1)) + "=" + Server.URL(files[i]) + "\r\n";
        }
        Serve("/update.txt", info, {});
        Forms.Answers = {vcl::mrYes};
        ASSERT_TRUE(Updater->CheckUpdate());
        ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return Ended(); }));
        au_test::PumpMessagesUntil([] { return false; }, 3);
    }
    // Whether the upgrade came to an end: the hand-over, an event that ends it, or an error shown after the question.
    bool Ended() const {
        static const std::string last[] = {"close", "aborted", "connlost", "unreachable", "noinfo"};
        return (!Events.empty() && std::find(std::begin(last), std::end(last), Events.back()) != std::end(last)) ||
               (!Boxes.Shown.empty() && (Boxes.Shown.back().Flags & MB_ICONMASK) == MB_ICONERROR);
    }
    // The files in the program folder besides the installed program.
    std::vector<std::string> LeftInFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder)) {
            if (entry.path().filename() != "Tallyvane.exe") {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void ExpectProgramAsItWas() {
        EXPECT_EQ(LeftInFolder(), std::vector<std::string>{});
        EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe") == OldProgram);
        EXPECT_EQ(CommandLine, u"") << "no helper starts";
    }

    // The event of the new program's download starting, with its size.
    std::string StartOfProgram() const { return "start Tallyvane.exe " + std::to_string(NewProgram.size()); }

    const fs::path Folder = fs::temp_directory_path() / ("auDownload" + std::to_string(GetCurrentProcessId()));
    const std::string NewProgram = au_test::NewProgramBytes();
    // The running program, 1.1.7.0 of the same product.
    const std::string OldProgram = au_test::ReadFileBytes(au_test::TestProgramPath(au_test::TTestProgram::OldProgram));
    au_test::TLoopbackHTTPServer Server;
    std::unique_ptr<TauUpdater, rtl::TComponentDeleter> Updater{new TauUpdater(nullptr)};
    ui_test::TRecordedMessageBoxes Boxes;
    au_test::TRecordedUpdaterForms Forms;
    std::vector<std::string> Events;
    std::vector<au::TauUpdaterProgress> Progress;
    rtl::UnicodeString CommandLine;
    bool StartResult = true;
};

TEST_F(UpdaterDownloadFixture, EveryFileArrivesWithItsDateAndTheHelperTakesOver) {
    const std::string& program = NewProgram;
    Serve("/v2/Tallyvane.exe", program);
    Serve("/v2/help.chm", "help");
    Updater->TransferBufferSize = 1024;
    Upgrade({"/v2/Tallyvane.exe", "/v2/help.chm"}, "#method=1\r\n");

    EXPECT_EQ(Events, (std::vector<std::string>{StartOfProgram(), "done Tallyvane.exe.uTMP", "start help.chm 4",
                                                "done help.chm.uTMP", "end", "start", "close"}));
    EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe.uTMP") == program);
    EXPECT_EQ(au_test::ReadFileBytes(Folder / "help.chm.uTMP"), "help");
    EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe") == OldProgram)
        << "the helper replaces the program, not the download";
    EXPECT_TRUE(GetFileAttributesW((Folder / "help.chm.uTMP").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    rtl::TDateTime age = 0;
    ASSERT_TRUE(rtl::FileAge(Path("help.chm.uTMP"), age));
    EXPECT_NEAR(age, au::ParseHTTPDate(u"Tue, 05 May 2026 10:20:30 GMT"), 2.5 / 86400);

    EXPECT_EQ(au_test::ReadFileBytes(Folder / "UpdateHelper.exe"), "stand-in helper");
    EXPECT_EQ(CommandLine, u"\"" + Path("UpdateHelper.exe") + u"\" \"" + Path("Tallyvane.exe") + u"\" +/afterupgrade1");
    EXPECT_EQ(Updater->DownloadedFiles(), std::vector<rtl::UnicodeString>{}) << "the downloads are the helper's";

    ASSERT_GE(Progress.size(), 2u);
    EXPECT_EQ(Progress.front().FileURL, rtl::U16(Server.URL("/v2/Tallyvane.exe")));
    EXPECT_GT(Progress.front().BytesRead, 0);
    EXPECT_EQ(Progress.front().FileSize, static_cast<int64_t>(program.size()));
    for (size_t i = 1; i < Progress.size(); ++i) {
        EXPECT_GE(Progress[i].TotalPercentsDone, Progress[i - 1].TotalPercentsDone);
    }
    EXPECT_EQ(Progress[Progress.size() - 2].TotalPercentsDone, 50) << "the first file is half of the upgrade";
    EXPECT_EQ(Progress.back().PercentsDone, 100);
    EXPECT_EQ(Progress.back().TotalPercentsDone, 100);
}

TEST_F(UpdaterDownloadFixture, ABrokenDownloadLeavesNoFileAndTheProgramAsItWas) {
    struct Case {
        const char* name;
        TLoopbackResponse broken;
        std::vector<std::string> events;
        const char16_t* shown;
        const char16_t* caption;
        uint32_t buttons;
    };
    TLoopbackResponse truncated{200, "OK", {}, "only a part"};
    truncated.AnnouncedLength = 5000;
    TLoopbackResponse dropped;
    dropped.Drop = true;
    TLoopbackResponse resetHalfWay{200, "OK", {}, std::string(20000, 'r')};
    resetHalfWay.Reset = true;
    resetHalfWay.SentBeforeHold = 10000;
    TLoopbackResponse stalled{200, "OK", {}, std::string(20000, 's')};
    stalled.Stall = true;
    stalled.SentBeforeHold = 5000;
    TLoopbackResponse silent;
    silent.Silent = true;
    const std::string closedPort = "http://127.0.0.1:" + std::to_string(au_test::UnusedLoopbackPort()) + "/data.cab";
    Updater->StallTimeout = 500;
    const Case cases[] = {
        {"truncated",
         truncated,
         {"start data.cab 5000", "connlost"},
         u"Connection with remote server lost.",
         u"Application update wizard",
         MB_OK},
        {"404",
         {404, "Not Found", {}, "gone"},
         {"start data.cab 4", "lost 404", "aborted"},
         u"File data.cab not found",
         u"Error #404",
         MB_YESNO},
        {"reset half-way",
         resetHalfWay,
         {"start data.cab 20000", "connlost"},
         u"Connection with remote server lost.",
         u"Application update wizard",
         MB_OK},
        {"dropped",
         dropped,
         {"unreachable"},
         u"Connection with remote server lost.",
         u"Application update wizard",
         MB_OK},
        {"stalled",
         stalled,
         {"start data.cab 20000", "connlost"},
         u"Connection with remote server lost.",
         u"Application update wizard",
         MB_OK},
        {"answered by silence",
         silent,
         {"unreachable"},
         u"Connection with remote server lost.",
         u"Application update wizard",
         MB_OK},
        {"redirected to a closed port",
         {302, "Found", {"Location: " + closedPort}, ""},
         {"unreachable"},
         u"Connection with remote server lost.",
         u"Application update wizard",
         MB_OK},
        {"redirected in a loop",
         {302, "Found", {"Location: /v2/data.cab"}, ""},
         {"start data.cab 0", "lost 302", "aborted"},
         u"File data.cab not found",
         u"Error #302",
         MB_YESNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        Boxes.Shown.clear();
        Boxes.Answers = {IDNO};
        Serve("/v2/Tallyvane.exe", NewProgram);
        Server.Script("/v2/data.cab", c.broken);
        Upgrade({"/v2/Tallyvane.exe", "/v2/data.cab", "/v2/help.chm"});

        std::vector<std::string> expected{StartOfProgram(), "done Tallyvane.exe.uTMP"};
        expected.insert(expected.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(Events, expected);
        ExpectProgramAsItWas();
        const std::vector<std::string> requests = Server.Requests();
        EXPECT_TRUE(std::none_of(requests.begin(), requests.end(), [](const std::string& request) {
            return request.find("help.chm") != request.npos;
        })) << "nothing after the broken file is fetched";
        ASSERT_EQ(Boxes.Shown.size(), c.shown != nullptr ? 1u : 0u);
        if (c.shown != nullptr) {
            EXPECT_NE(Boxes.Shown[0].Text.find(c.shown), rtl::UnicodeString::npos);
            EXPECT_EQ(Boxes.Shown[0].Caption, c.caption);
            EXPECT_EQ(Boxes.Shown[0].Flags & MB_TYPEMASK, c.buttons);
        }
    }
}

// A download that fails before its server has answered has no status to show: it ends as an unreachable host, as a
// connection dropped unanswered does, never as a missing file of "Error #-1", and the user is told the connection
// was lost.
TEST_F(UpdaterDownloadFixture, ADownloadThatFailsBeforeAnyAnswerIsALostConnection) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    Serve("/v2/data.cab", "data");
    std::unique_ptr<au_test::TRaisingHTTPStatus> raising;
    // The info file arrives; the second file's request fails while it connects.
    Updater->OnBeginUpgrade = [&raising](TauUpdater&, const rtl::UnicodeString&, au::TacUpgradeMethod,
                                         const std::vector<rtl::UnicodeString>&, bool&) {
        raising = std::make_unique<au_test::TRaisingHTTPStatus>(INTERNET_STATUS_CONNECTING_TO_SERVER, 2);
    };
    Boxes.Answers = {IDNO};
    Upgrade({"/v2/Tallyvane.exe", "/v2/data.cab"});
    raising.reset();
    EXPECT_EQ(Events, (std::vector<std::string>{StartOfProgram(), "done Tallyvane.exe.uTMP", "unreachable"}));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, LostConnection);
    ExpectProgramAsItWas();
}

// The transfer cannot tell every download cut short, and a server may send the wrong file whole: a program that is
// no complete Windows program, or not of the version announced, is not installed, and the user is told why.
TEST_F(UpdaterDownloadFixture, AProgramThatIsNotWholeOrNotTheAnnouncedVersionIsNotInstalled) {
    struct Case {
        const char* name;
        TLoopbackResponse program;
        const char* announced;
        const char* running;
        const char16_t* shown;
    };
    TLoopbackResponse closedHalfWay{200, "OK", {}, NewProgram.substr(0, NewProgram.size() / 2)};
    closedHalfWay.OmitLength = true;
    std::mt19937 random(20261213);
    std::string noise(NewProgram.size(), '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(random());
    }
    constexpr char16_t NotAProgram[] = u"The downloaded file Tallyvane.exe is not a complete Windows program, so the "
                                       u"update was not installed. The program was left as it was.";
    const Case cases[] = {
        {"no length and closed half-way", closedHalfWay, "1.2.0.0", "1.1.7.0", NotAProgram},
        {"a length short of the file",
         {200, "OK", {}, NewProgram.substr(0, NewProgram.size() / 2)},
         "1.2.0.0",
         "1.1.7.0",
         NotAProgram},
        {"random bytes of the right size", {200, "OK", {}, noise}, "1.2.0.0", "1.1.7.0", NotAProgram},
        {"the old version's file",
         {200, "OK", {}, NewProgram},
         "1.3.0.0 ",
         "1.2.0.0",
         u"The downloaded file Tallyvane.exe is not version 1.3.0.0, which the update announced, so the update was not "
         u"installed. The program was left as it was."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        Boxes.Shown.clear();
        Server.Script("/v2/Tallyvane.exe", c.program);
        Serve("/v2/help.chm", "help");
        Updater->VersionNumber = rtl::U16(c.running);
        Upgrade({"/v2/help.chm", "/v2/Tallyvane.exe"}, "", c.announced);
        EXPECT_EQ(Events,
                  (std::vector<std::string>{"start help.chm 4", "done help.chm.uTMP",
                                            "start Tallyvane.exe " +
                                                std::to_string(c.program.OmitLength ? 0 : c.program.Body.size())}));
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, c.shown);
        EXPECT_EQ(Boxes.Shown[0].Flags & MB_ICONMASK, static_cast<uint32_t>(MB_ICONERROR));
        ExpectProgramAsItWas();
    }
}

// A program file that cannot be replaced, a folder that takes no file and a folder that cannot take the helper are
// said before anything is downloaded: found at the first download's failure, or at the hand-over, they came after
// the whole body, or after the upgrade was said to be complete.
TEST_F(UpdaterDownloadFixture, AFolderOrAFileThatCannotBeWrittenIsSaidSo) {
    struct Case {
        const char* name;
        bool readOnlyProgram;
        const char* programPath;
        const char* helperPath;
        rtl::UnicodeString shown;
    };
    const Case cases[] = {
        {"a read-only program", true, "Tallyvane.exe", "UpdateHelper.exe",
         u"The file " + Path("Tallyvane.exe") +
             u" cannot be written, so the update was not installed. The program was left as it was."},
        {"a folder that is not there", false, "missing\\Tallyvane.exe", "UpdateHelper.exe",
         u"The folder " + Path("missing\\") +
             u" cannot be written, so the update was not installed. The program was left as it was."},
        {"a folder of the helper that is not there", false, "Tallyvane.exe", "temp\\UpdateHelper.exe",
         u"The folder " + Path("temp\\") +
             u" cannot be written, so the update was not installed. The program was left as it was."},
    };
    Serve("/v2/Tallyvane.exe", NewProgram);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes.Shown.clear();
        Events.clear();
        Updater->ProgramPath = Path(c.programPath);
        Updater->HelperPath = Path(c.helperPath);
        SetFileAttributesW((Folder / "Tallyvane.exe").c_str(),
                           c.readOnlyProgram ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
        const size_t requestsBefore = Server.Requests().size();
        Upgrade({"/v2/Tallyvane.exe"});
        SetFileAttributesW((Folder / "Tallyvane.exe").c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(Events, std::vector<std::string>{});
        EXPECT_EQ(Server.Requests().size() - requestsBefore, 1u) << "the program is fetched only where it can be put";
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, c.shown);
        ExpectProgramAsItWas();
    }
}

// A download that fills the disk is said as such, not as a folder that cannot be written. The download lands on
// Linux's /dev/full, which Wine opens through a link in the download's place and cannot delete.
TEST_F(UpdaterDownloadFixture, ADownloadThatFillsTheDiskSaysTheDiskIsFull) {
    const au_test::THostFileLink fullDisk(Folder / "Tallyvane.exe.uTMP", "/dev/full");
    if (!fullDisk.Made()) {
        GTEST_SKIP() << "no full disk to be had outside Wine";
    }
    Serve("/v2/Tallyvane.exe", NewProgram);
    Upgrade({"/v2/Tallyvane.exe"});
    EXPECT_EQ(Events, std::vector<std::string>{StartOfProgram()});
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, u"The disk of the folder " + Path("") +
                                       u" is full, so the update was not installed. The program was left as it was.");
    EXPECT_EQ(CommandLine, u"") << "no helper starts";
    EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe") == OldProgram);
}

// An info file may name the program by its short 8.3 name, which is the program all the same: the download is put in
// place under the program's own name, and only the new version is.
TEST_F(UpdaterDownloadFixture, TheProgramUnderItsShortNameIsTheProgram) {
    wchar_t shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW((Folder / "Tallyvane.exe").c_str(), shortPath, MAX_PATH);
    const std::string shortName = fs::path(std::wstring(shortPath, length)).filename().string();
    ASSERT_NE(shortName, "Tallyvane.exe") << "the file system gives no short names";
    struct Case {
        const char* name;
        const char* announced;
        std::vector<std::string> events;
        std::vector<std::string> left;
        size_t boxes;
    };
    const Case cases[] = {
        {"the announced version",
         "1.2.0.0",
         {"start " + shortName + " " + std::to_string(NewProgram.size()), "done Tallyvane.exe.uTMP", "end", "start",
          "close"},
         {"Tallyvane.exe.uTMP", "Tallyvane.exe.uVER", "UpdateHelper.exe"},
         0},
        {"another version", "1.3.0.0", {"start " + shortName + " " + std::to_string(NewProgram.size())}, {}, 1},
    };
    Serve("/v2/" + shortName, NewProgram);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        Boxes.Shown.clear();
        Upgrade({"/v2/" + shortName}, "", c.announced);
        EXPECT_EQ(Events, c.events);
        EXPECT_EQ(LeftInFolder(), c.left);
        EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe") == OldProgram);
        ASSERT_EQ(Boxes.Shown.size(), c.boxes);
        if (c.boxes != 0) {
            EXPECT_EQ(Boxes.Shown[0].Text, u"The downloaded file Tallyvane.exe is not version 1.3.0.0, which the "
                                           u"update announced, so the update was not installed. The program was left "
                                           u"as it was.");
        }
        std::error_code ignored;
        for (const char* left : {"Tallyvane.exe.uTMP", "Tallyvane.exe.uVER", "UpdateHelper.exe"}) {
            fs::remove(Folder / left, ignored);
        }
    }
}

// The checks are the program's own business: a cookie the server sets is neither kept in the user's profile nor sent
// back with the next check.
TEST_F(UpdaterDownloadFixture, TheChecksKeepAndSendNoCookie) {
    const std::string cookie = "Set-Cookie: tallyvane_check=" + std::to_string(GetCurrentProcessId()) +
                               "; expires=Fri, 31 Dec 2060 23:59:59 GMT; path=/";
    Server.Script("/update.txt", {200, "OK", {cookie}, "#version=1.1.7.0\r\n"});
    int checks = 0;
    Updater->OnNoUpdateAvailable = [&checks](TauUpdater&) { ++checks; };
    for (int check = 1; check <= 2; ++check) {
        ASSERT_TRUE(Updater->CheckUpdate());
        ASSERT_TRUE(au_test::PumpMessagesUntil([&checks, check] { return checks == check; }));
    }
    const std::vector<std::string> requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].find("Cookie"), std::string::npos) << requests[1];
    wchar_t kept[1024] = {};
    auto size = static_cast<DWORD>(std::size(kept));
    const std::string address = Server.URL("/update.txt");
    const std::wstring url(address.begin(), address.end());
    const bool stored = InternetGetCookieW(url.c_str(), L"tallyvane_check", kept, &size);
    EXPECT_FALSE(stored) << "kept: " << fs::path(std::wstring(kept)).string();
    if (stored) {
        InternetSetCookieW(url.c_str(), L"tallyvane_check", L"gone; expires=Sat, 01 Jan 2000 00:00:00 GMT");
    }
}

// Another copy of the program upgrades from the same folder: its downloads are not stale, and no second upgrade
// starts over them.
TEST_F(UpdaterDownloadFixture, AnotherCopysUpgradeIsLeftAlone) {
    std::ofstream(Folder / "Tallyvane.exe.uTMP", std::ios::binary) << "another copy's download";
    {
        const au::TauUpgradeLock anotherCopy(Folder.wstring() + L"\\");
        Updater->RemoveStaleDownloads();
        EXPECT_EQ(LeftInFolder(), std::vector<std::string>{"Tallyvane.exe.uTMP"});
        EXPECT_TRUE(Updater->CheckUpdate());
        EXPECT_FALSE(Updater->Busy());
        EXPECT_TRUE(Server.Requests().empty());
    }
    Updater->RemoveStaleDownloads();
    EXPECT_EQ(LeftInFolder(), std::vector<std::string>{});
}

// Two copies of the program ask at once, and the user answers Yes in one, then in the other: the second finds the
// first one's upgrade under way and leaves its downloads alone. Started anew, it deleted the download the first
// copy was writing and said that the folder could not be written.
TEST_F(UpdaterDownloadFixture, AnUpgradeAcceptedWhileAnotherCopysIsUnderWayLeavesItAlone) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    std::optional<au::TauUpgradeLock> anotherCopy;
    HANDLE anotherCopysDownload = INVALID_HANDLE_VALUE;
    Forms.Fill = [&](vcl::TCustomForm&) {
        anotherCopy.emplace(Folder.wstring() + L"\\");
        anotherCopysDownload = CreateFileW((Folder / "Tallyvane.exe.uTMP").c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
        DWORD written = 0;
        WriteFile(anotherCopysDownload, "first bytes", 11, &written, nullptr);
    };
    Serve("/update.txt", "#version=1.2.0.0\r\n#url=" + Server.URL("/v2/Tallyvane.exe") + "\r\n", {});
    Forms.Answers = {vcl::mrYes};
    ASSERT_TRUE(Updater->CheckUpdate());
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return Forms.Shown.size() == 1 && !Updater->Busy(); }));
    au_test::PumpMessagesUntil([] { return false; }, 20);
    ASSERT_NE(anotherCopysDownload, INVALID_HANDLE_VALUE);
    CloseHandle(anotherCopysDownload);
    EXPECT_EQ(au_test::ReadFileBytes(Folder / "Tallyvane.exe.uTMP"), "first bytes");
    EXPECT_EQ(Server.Requests().size(), 1u);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(CommandLine, u"");
    EXPECT_FALSE(Updater->Busy());
}

TEST_F(UpdaterDownloadFixture, AMissingFileTheUserSkipsLeavesTheOthersToTheHelper) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    Serve("/v2/help.chm", "help");
    Boxes.Answers = {IDYES};
    Upgrade({"/v2/Tallyvane.exe", "/v2/data.cab", "/v2/help.chm"});
    EXPECT_EQ(Events,
              (std::vector<std::string>{StartOfProgram(), "done Tallyvane.exe.uTMP", "start data.cab 7", "lost 404",
                                        "start help.chm 4", "done help.chm.uTMP", "end", "start", "close"}));
    EXPECT_EQ(LeftInFolder(), (std::vector<std::string>{"Tallyvane.exe.uTMP", "Tallyvane.exe.uVER", "UpdateHelper.exe",
                                                        "help.chm.uTMP"}));
}

// A fragment left in the folder by an earlier run (the program ended while it downloaded) would be put in place by
// the helper as the file it names: it goes before the hand-over, and when it cannot go, nothing is handed over.
TEST_F(UpdaterDownloadFixture, OnlyTheFilesThisUpgradeDownloadedWholeAreHandedOver) {
    struct Case {
        const char* name;
        bool fragmentInUse;
        std::vector<std::string> events;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"a fragment of the program",
         false,
         {"done help.chm.uTMP", "end", "start", "close"},
         {"UpdateHelper.exe", "help.chm.uTMP"}},
        {"a fragment in use", true, {"done help.chm.uTMP", "end"}, {"Tallyvane.exe.uTMP"}},
    };
    Serve("/v2/help.chm", "help");
    Updater->OnFileStart = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        Boxes.Shown.clear();
        std::ofstream(Folder / "Tallyvane.exe.uTMP", std::ios::binary) << "the first 3.9 MB";
        SetFileAttributesW((Folder / "Tallyvane.exe.uTMP").c_str(), FILE_ATTRIBUTE_HIDDEN);
        const HANDLE inUse = c.fragmentInUse ? CreateFileW((Folder / "Tallyvane.exe.uTMP").c_str(), GENERIC_READ, 0,
                                                           nullptr, OPEN_EXISTING, 0, nullptr)
                                             : INVALID_HANDLE_VALUE;
        Upgrade({"/v2/help.chm"});
        if (inUse != INVALID_HANDLE_VALUE) {
            CloseHandle(inUse);
        }
        EXPECT_EQ(Events, c.events);
        EXPECT_EQ(LeftInFolder(), c.left);
        EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe") == OldProgram);
        ASSERT_EQ(Boxes.Shown.size(), c.fragmentInUse ? 1u : 0u);
        if (c.fragmentInUse) {
            EXPECT_EQ(Boxes.Shown[0].Text, NotInstalled);
            EXPECT_EQ(CommandLine, u"");
        }
        std::error_code ignored;
        for (const char* left : {"Tallyvane.exe.uTMP", "Tallyvane.exe.uVER", "UpdateHelper.exe"}) {
            fs::remove(Folder / left, ignored);
        }
        CommandLine.clear();
    }
}

// What an upgrade that never came to its end leaves goes at the next start: the downloads and the announced version.
// The backups stay: they are the old version of an upgrade whose new version has not been seen to end normally (its
// helper was killed, or said it could not undo the upgrade and where the old files are), and that start may be the
// new version's, which fails again later.
TEST_F(UpdaterDownloadFixture, TheDownloadsOfAnUpgradeThatNeverEndedGoAtTheNextStartAndItsBackupsStay) {
    for (const char* name : {"Tallyvane.exe.uTMP", "help.chm.uTMP", "notes.txt", "Tallyvane.exe.uBAK", "help.chm.uBAK",
                             "Tallyvane.exe.uVER"}) {
        std::ofstream(Folder / name, std::ios::binary) << name;
    }
    SetFileAttributesW((Folder / "help.chm.uTMP").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY);
    Updater->RemoveStaleDownloads();
    EXPECT_EQ(LeftInFolder(), (std::vector<std::string>{"Tallyvane.exe.uBAK", "help.chm.uBAK", "notes.txt"}));
    EXPECT_EQ(au_test::ReadFileBytes(Folder / "Tallyvane.exe.uBAK"), "Tallyvane.exe.uBAK");
    EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe") == OldProgram);
}

// Closing the program while a file downloads asks as the wizard's Cancel does: No keeps the download running, Yes
// stops it and leaves nothing of it.
TEST_F(UpdaterDownloadFixture, ClosingTheProgramWhileAFileDownloadsAsksAndYesStopsTheUpgrade) {
    Serve("/v2/help.chm", "help");
    TLoopbackResponse stalled{200, "OK", {}, std::string(20000, 'p')};
    stalled.Stall = true;
    stalled.SentBeforeHold = 4000;
    Server.Script("/v2/Tallyvane.exe", stalled);
    // WinInet under Wine lets a read blocked on the server go only when it times out: the download, deleted at once,
    // leaves the folder when its worker lets it go.
    Updater->StallTimeout = 1000;
    Boxes.Answers = {IDNO, IDYES};
    std::vector<std::string> answers;
    Updater->OnFileStart = [&](TauUpdater&, const rtl::UnicodeString& url, int64_t, double, bool&) {
        if (!url.ends_with(u"Tallyvane.exe")) {
            return;
        }
        ui_test::RunLater(100, [&] {
            const bool closesOnNo = Updater->CanCloseProgram();
            answers.push_back(std::string(closesOnNo ? "closes" : "stays") + (Updater->Busy() ? " busy" : " idle"));
            const bool closesOnYes = Updater->CanCloseProgram();
            answers.push_back(std::string(closesOnYes ? "closes" : "stays") + (Updater->Busy() ? " busy" : " idle"));
        });
    };
    Upgrade({"/v2/help.chm", "/v2/Tallyvane.exe"});
    EXPECT_EQ(answers, (std::vector<std::string>{"stays busy", "closes idle"}));
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, u"The update is not completed.\rWould you like to abort upgrading?");
    EXPECT_EQ(Events.back(), "aborted");
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return LeftInFolder().empty(); }));
    ExpectProgramAsItWas();
    EXPECT_TRUE(Updater->CanCloseProgram()) << "nothing downloads: no question";
    EXPECT_EQ(Boxes.Shown.size(), 2u);
}

// An info file saved as UTF-8, with its byte-order mark or without it, shows its Chinese message as written.
TEST_F(UpdaterDownloadFixture, TheMessageOfAUtf8InfoFileShowsAsWritten) {
    bool later = false;
    Updater->OnLaterUpgrade = [&later](TauUpdater&) { later = true; };
    for (const std::string mark : {"\xEF\xBB\xBF", ""}) {
        SCOPED_TRACE(mark.size());
        later = false;
        Forms.Shown.clear();
        Serve("/update.txt",
              mark + "#version=1.2.0.0\r\n#url=" + Server.URL("/v2/Tallyvane.exe") +
                  "\r\n#message={\xE7\x89\x88\xE6\x9C\xAC"
                  "1.2.0.0\xEF\xBC\x9A\r\n\xE4\xBF\xAE\xE6\xAD\xA3}\r\n",
              {});
        Forms.Answers = {vcl::mrNo};
        ASSERT_TRUE(Updater->CheckUpdate());
        ASSERT_TRUE(au_test::PumpMessagesUntil([&later] { return later; }));
        ASSERT_EQ(Forms.Shown.size(), 1u);
        EXPECT_NE(Forms.Shown[0].Text.find(u"\n版本1.2.0.0：\r\n修正\n"), rtl::UnicodeString::npos)
            << rtl::UnicodeToUtf8(Forms.Shown[0].Text);
    }
}

TEST_F(UpdaterDownloadFixture, AnAbortMidWayRemovesWhatWasDownloaded) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    TLoopbackResponse held{200, "OK", {}, std::string(3000, 'c')};
    held.HoldBody = true;
    Server.Script("/v2/data.cab", held);
    Updater->OnFileStart = [this](TauUpdater& updater, const rtl::UnicodeString& url, int64_t, double, bool&) {
        Events.push_back("start " + rtl::UnicodeToUtf8(au::ExtractURLFileName(url)));
        if (url.ends_with(u"data.cab")) {
            updater.Abort();
        }
    };
    Upgrade({"/v2/Tallyvane.exe", "/v2/data.cab"});
    Server.Release();
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return LeftInFolder().empty(); }));
    EXPECT_EQ(Events, (std::vector<std::string>{"start Tallyvane.exe", "done Tallyvane.exe.uTMP", "start data.cab",
                                                "aborted"}));
    ExpectProgramAsItWas();
}

TEST_F(UpdaterDownloadFixture, WithoutAHelperThatRunsNothingIsInstalled) {
    struct Case {
        const char* name;
        void* module;
        const char* helperFolder;
        bool starts;
        const char16_t* shown;
    };
    const rtl::UnicodeString HelperFolderNotWritable =
        u"The folder " + Path("missing\\") +
        u" cannot be written, so the update was not installed. The program was left as it was.";
    const Case cases[] = {
        {"no helper in the program", GetModuleHandleW(L"kernel32.dll"), "", true, NotInstalled},
        {"helper folder not there", GetModuleHandleW(nullptr), "missing\\", true, HelperFolderNotWritable.c_str()},
        {"helper not started", GetModuleHandleW(nullptr), "", false, NotInstalled},
    };
    Serve("/v2/Tallyvane.exe", NewProgram);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        Boxes.Shown.clear();
        Updater->HelperModule = c.module;
        Updater->HelperPath = Path(std::string(c.helperFolder) + "UpdateHelper.exe");
        StartResult = c.starts;
        Upgrade({"/v2/Tallyvane.exe"});
        EXPECT_EQ(std::count(Events.begin(), Events.end(), "close"), 0);
        EXPECT_EQ(LeftInFolder(), std::vector<std::string>{});
        EXPECT_TRUE(au_test::ReadFileBytes(Folder / "Tallyvane.exe") == OldProgram);
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, c.shown);
        EXPECT_EQ(Boxes.Shown[0].Flags & MB_ICONMASK, static_cast<uint32_t>(MB_ICONERROR));
        CommandLine.clear();
    }
    EXPECT_EQ(Server.Requests().size(), 4u)
        << "a program without a helper, or without a folder for it, downloads nothing";
}

TEST_F(UpdaterDownloadFixture, OnlyFilesOfAnotherSizeAreFetchedWhenAskedSoAndTheProgramAlways) {
    std::ofstream(Folder / "same.dat", std::ios::binary) << "1234";
    std::ofstream(Folder / "other.dat", std::ios::binary) << "12";
    // The running program of the new one's size.
    ASSERT_EQ(OldProgram.size(), NewProgram.size());
    Serve("/v2/Tallyvane.exe", NewProgram);
    Serve("/v2/same.dat", "abcd");
    Serve("/v2/other.dat", "abcd");
    Updater->MiscFilesUpgrade = au::TacMiscFilesUpgradeBehavior::mfuOnlyIfSizeDifferent;
    Upgrade({"/v2/Tallyvane.exe", "/v2/same.dat", "/v2/other.dat"});
    EXPECT_EQ(Events, (std::vector<std::string>{StartOfProgram(), "done Tallyvane.exe.uTMP", "start same.dat 4",
                                                "start other.dat 4", "done other.dat.uTMP", "end", "start", "close"}));
    EXPECT_EQ(au_test::ReadFileBytes(Folder / "same.dat"), "1234");
    EXPECT_FALSE(fs::exists(Folder / "same.dat.uTMP"));
}

TEST_F(UpdaterDownloadFixture, AnInfoFileWithFileNamesNoFolderCanHoldIsNoInfoFile) {
    for (const char* info :
         {"#version=2\n#url=http://host/\n", "#version=2\n#url=http://a/x.dll\n#url2=http://b/X.DLL\n",
          "#version=2\n#url=http://host/setup.exe?v=2\n", "#version=2\n#url=http://host/NUL\n",
          "#version=2\n#url=http://host/help.chm\n#url2=http://host/com1.exe\n",
          "#version=2\n#url=http://host/Tallyvane.exe::$DATA\n", "#version=2\n#url=http://host/Tallyvane.exe%2e\n"}) {
        Events.clear();
        Serve("/update.txt", info, {});
        ASSERT_TRUE(Updater->CheckUpdate());
        ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Events.empty() && !Updater->Busy(); }));
        EXPECT_EQ(Events, std::vector<std::string>{"noinfo"}) << info;
    }
    EXPECT_TRUE(Forms.Shown.empty()) << "no question about an upgrade that cannot be installed";
}

TEST_F(UpdaterDownloadFixture, OnAfterRestartFiresWhenTheHelperRestartedTheProgram) {
    int restarts = 0;
    Updater->OnAfterRestart = [&](TauUpdater&) { ++restarts; };
    for (const char16_t* parameter : {u"", u"/other", u"/AFTERUPGRADE", u"/afterupgrade"}) {
        Updater->FirstParameter = parameter;
        Updater->Loaded();
    }
    EXPECT_EQ(restarts, 1);
}

// A whole program of the announced version that is not the running program's kind or product is not installed: a
// library, a program without windows, another product, the program for the other processor.
TEST_F(UpdaterDownloadFixture, AProgramOfAnotherKindOrProductIsNotInstalled) {
    using au_test::TTestProgram;
    for (const TTestProgram program : {TTestProgram::Library, TTestProgram::ConsoleProgram, TTestProgram::OtherProduct,
                                       TTestProgram::OtherMachine}) {
        SCOPED_TRACE(static_cast<int>(program));
        Events.clear();
        Boxes.Shown.clear();
        const std::string bytes = au_test::ReadFileBytes(au_test::TestProgramPath(program));
        ASSERT_FALSE(bytes.empty());
        Serve("/v2/Tallyvane.exe", bytes);
        Upgrade({"/v2/Tallyvane.exe"});
        EXPECT_EQ(Events, std::vector<std::string>{"start Tallyvane.exe " + std::to_string(bytes.size())});
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, u"The downloaded file Tallyvane.exe is not this program for this computer, so "
                                       u"the update was not installed. The program was left as it was.");
        ExpectProgramAsItWas();
    }
}

// The program's download replaces the running program, whatever it is called: renamed (a second download of it, "
// (2)"), or started through another name of its file (a hard link). Named after the file the URL names, a new program
// was installed beside the renamed one, or on the other name, and the old program ran on after the upgrade.
TEST_F(UpdaterDownloadFixture, TheProgramsDownloadReplacesTheRunningProgramWhateverItIsCalled) {
    std::ofstream(Folder / "Tallyvane (2).exe", std::ios::binary) << OldProgram;
    ASSERT_TRUE(CreateHardLinkW((Folder / "link.exe").c_str(), (Folder / "Tallyvane.exe").c_str(), nullptr));
    const struct {
        const char* program;
        std::string download;
    } cases[] = {{"Tallyvane (2).exe", "Tallyvane (2).exe.uTMP"}, {"link.exe", "link.exe.uTMP"}};
    Serve("/v2/Tallyvane.exe", NewProgram);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        Events.clear();
        Updater->ProgramPath = Path(c.program);
        Upgrade({"/v2/Tallyvane.exe"});
        EXPECT_EQ(Events, (std::vector<std::string>{StartOfProgram(), "done " + c.download, "end", "start", "close"}));
        EXPECT_TRUE(au_test::ReadFileBytes(Folder / c.download) == NewProgram);
        EXPECT_FALSE(fs::exists(Folder / "Tallyvane.exe.uTMP"));
        EXPECT_EQ(CommandLine, u"\"" + Path("UpdateHelper.exe") + u"\" \"" + Path(c.program) + u"\" +/afterupgrade0");
        for (const char* left : {"UpdateHelper.exe", "Tallyvane.exe.uVER", "Tallyvane (2).exe.uVER", "link.exe.uVER"}) {
            fs::remove(Folder / left);
        }
        fs::remove(Folder / c.download);
    }
}

// The program started again after an upgrade tells the helper once its main window shows, and says when the version
// that runs is not the one the upgrade announced (the hand-over leaves it beside the program): the upgrade did not
// take place, whatever the wizard said. Started otherwise, it tells nothing and says nothing.
TEST_F(UpdaterDownloadFixture, TheProgramStartedAgainTellsTheHelperAndSaysWhenItIsNotTheAnnouncedVersion) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    Upgrade({"/v2/Tallyvane.exe"});
    ASSERT_EQ(Events.back(), "close");
    EXPECT_EQ(au_test::ReadFileBytes(Folder / "Tallyvane.exe.uVER"), "1.2.0.0");
    // The program that handed over has ended.
    Updater.reset();
    const struct {
        const char* name;
        const char16_t* parameter;
        const char* announced;
        std::vector<rtl::UnicodeString> shown;
    } cases[] = {
        {"the announced version", u"/afterupgrade", "1.1.7.0", {}},
        {"another version",
         u"/afterupgrade",
         "1.2.0.0",
         {u"The update did not take effect: the program that runs is version 1.1.7.0, not version 1.2.0.0, which the "
          u"update announced."}},
        {"no version announced", u"/afterupgrade", nullptr, {}},
        {"not started again", u"", "1.2.0.0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes.Shown.clear();
        if (c.announced != nullptr) {
            std::ofstream(Folder / "Tallyvane.exe.uVER", std::ios::binary) << c.announced;
        }
        const au::TauStartSignal signal(Folder.wstring() + L"\\Tallyvane.exe");
        std::unique_ptr<TauUpdater, rtl::TComponentDeleter> restarted{new TauUpdater(nullptr)};
        restarted->ProgramPath = Path("Tallyvane.exe");
        restarted->Wizard.Language = au::TauUpdaterLanguage::wlEnglish;
        restarted->FirstParameter = c.parameter;
        restarted->Loaded();
        restarted->RemoveStaleDownloads();
        restarted->ProgramStarted();
        std::vector<rtl::UnicodeString> shown;
        for (const auto& box : Boxes.Shown) {
            shown.push_back(box.Text);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(signal.WaitForStart(GetCurrentProcess(), 0),
                  *c.parameter != 0 ? au::TauProgramStart::psStarted : au::TauProgramStart::psSilent);
        EXPECT_FALSE(fs::exists(Folder / "Tallyvane.exe.uVER"));
    }
}

// The hand-over leaves the announced version beside the program only when the program the helper starts again finds
// its restart parameters as its first parameter, reads the record and says that it started: the helper takes a
// program of that version that ends without a word for one that did not start. A blank (what an empty text becomes),
// parameters of several words or in quotes never come back as the first parameter, and a new version that worked
// was undone once the user closed it.
TEST_F(UpdaterDownloadFixture, TheAnnouncedVersionIsLeftOnlyForAProgramThatKnowsItsRestart) {
    const struct {
        const char16_t* restartParams;
        bool known;
    } cases[] = {{u"/afterupgrade", true},
                 {u"-u", true},
                 {u"", false},
                 {u"/after upgrade", false},
                 {u"\"/afterupgrade\"", false}};
    Serve("/v2/Tallyvane.exe", NewProgram);
    const std::wstring program = (Folder / "Tallyvane.exe").wstring();
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::UnicodeToUtf8(c.restartParams));
        Events.clear();
        Updater->SetRestartParams(c.restartParams);
        Upgrade({"/v2/Tallyvane.exe"});
        ASSERT_EQ(Events.back(), "close");
        const bool recordLeft = fs::exists(Folder / "Tallyvane.exe.uVER");
        EXPECT_EQ(recordLeft, c.known);
        // The helper puts the new program in place and starts it with what follows "+" on its command line.
        int count = 0;
        wchar_t** arguments = CommandLineToArgvW(reinterpret_cast<const wchar_t*>(CommandLine.c_str()), &count);
        au::TauHelperParameter parameter;
        ASSERT_TRUE(count == 3 && au::ParseHelperParameter(arguments[2], parameter));
        LocalFree(arguments);
        fs::rename(Folder / "Tallyvane.exe.uTMP", Folder / "Tallyvane.exe");
        const au::TauStartSignal signal(program);
        std::unique_ptr<TauUpdater, rtl::TComponentDeleter> restarted{new TauUpdater(nullptr)};
        restarted->ProgramPath = Path("Tallyvane.exe");
        restarted->SetRestartParams(c.restartParams);
        restarted->FirstParameter =
            au::FirstParameterOf(au::ProgramCommandLine(program, parameter.RestartParams).c_str());
        restarted->Loaded();
        restarted->ProgramStarted();
        EXPECT_EQ(signal.WaitForStart(GetCurrentProcess(), 0) == au::TauProgramStart::psStarted, recordLeft)
            << "a record is left for a program that says it started, and only for one";
        restarted.reset();
        std::error_code ignored;
        for (const char* left : {"Tallyvane.exe.uVER", "UpdateHelper.exe"}) {
            fs::remove(Folder / left, ignored);
        }
        std::ofstream(Folder / "Tallyvane.exe", std::ios::binary) << OldProgram;
    }
}

// An info file's answer too large to be one is given up unread, and its connection stays open until the program ends
// (closing it would read the rest): the check asks for it once in a run, not at every activation of the window.
TEST_F(UpdaterDownloadFixture, AnInfoFileAnswerTooLargeIsAskedForOnceInARun) {
    Serve("/update.txt", "#version=2.0\r\n" + std::string(100 * 1024, 'x'), {});
    ASSERT_TRUE(Updater->CheckUpdate());
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Events.empty(); }));
    EXPECT_EQ(Events, std::vector<std::string>{"noinfo"});
    for (int activation = 1; activation < 3; ++activation) {
        ASSERT_TRUE(Updater->CheckUpdate());
        EXPECT_FALSE(Updater->Busy()) << "no second check";
    }
    au_test::PumpMessagesUntil([] { return false; }, 10);
    EXPECT_EQ(Server.Requests().size(), 1u);
}

// The check runs on every activation of the program's window: an info file behind a password asks for it once in a
// run, and neither Cancel nor a wrong password brings the form back at the next activation.
TEST_F(UpdaterDownloadFixture, ThePasswordOfTheInfoFileIsAskedForOnceInARun) {
    Server.Script("/update.txt", {401, "Unauthorized", {"WWW-Authenticate: Basic realm=\"updates\""}, "denied"});
    for (const vcl::TModalResult answer : {vcl::mrCancel, vcl::mrOk}) {
        SCOPED_TRACE(static_cast<int>(answer));
        std::unique_ptr<TauUpdater, rtl::TComponentDeleter> updater{new TauUpdater(nullptr)};
        updater->InfoFileURL = rtl::U16(Server.URL("/update.txt"));
        updater->Wizard.Language = au::TauUpdaterLanguage::wlEnglish;
        Forms.Shown.clear();
        for (int activation = 0; activation < 3; ++activation) {
            Forms.Answers = {answer, answer};
            ASSERT_TRUE(updater->CheckUpdate());
            ASSERT_TRUE(au_test::PumpMessagesUntil([&updater] { return !updater->Busy(); }));
        }
        EXPECT_EQ(Forms.Shown.size(), 1u);
    }
}

// The wizard as the user sees it: what shows while each file downloads, the finished state that waits for OK, and
// the Cancel button's question.
class UpdaterWizardFixture : public UpdaterDownloadFixture {
protected:
    void SetUp() override {
        UpdaterDownloadFixture::SetUp();
        Updater->Wizard.Enabled = true;
        Updater->Wizard.StayOnTop = false;
    }
    au::TauUpdaterWizardForm& Wizard() const { return *Updater->WizardForm(); }
};

TEST_F(UpdaterWizardFixture, TheWizardShowsEachFileAndTheHelperStartsOnlyAfterOK) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    Serve("/v2/help.chm", "help");
    Updater->TransferBufferSize = 1024;
    Updater->Wizard.Pic118x218().Bitmap().LoadFromResourceName(GetModuleHandleW(nullptr), u"AUWIZARDPIC");
    bool finishedBeforeOK = false;
    bool pictureShown = false;
    std::vector<std::string> shown;
    Updater->OnFileDone = [&](TauUpdater&, const rtl::UnicodeString& fileName) {
        au::TauUpdaterWizardForm& shownWizard = Wizard();
        pictureShown = shownWizard.Image1->Picture().Width() == 118 && shownWizard.Image1->Picture().Height() == 218;
        shown.push_back(rtl::UnicodeToUtf8(
            shownWizard.FileURL->Text() + u" | " + shownWizard.AllDownloading->Caption() + u" | " +
            shownWizard.FileSizeLab->Caption() + u" | " + rtl::IntToStr(shownWizard.ProgressAllFiles->Position())));
        if (!fileName.ends_with(u"help.chm.uTMP")) {
            return;
        }
        ui_test::RunLater(50, [&] {
            au::TauUpdaterWizardForm& wizard = Wizard();
            finishedBeforeOK =
                wizard.Visible() && wizard.WizardTitle->Caption() == u"Upgrade completed!" &&
                wizard.AfterNote->Visible() && !wizard.LCurrentFile->Visible() && !wizard.LAllFiles->Visible() &&
                !wizard.CancelBtn->Enabled() && wizard.FinishBtn->Enabled() && wizard.FinishBtn->Caption() == u"&OK" &&
                wizard.AfterNote->Caption().starts_with(u"The update of Tallyvane has been") && CommandLine.empty();
            EXPECT_TRUE(Updater->CheckUpdate()) << "a check while the wizard waits does nothing";
            ui_test::Click(*wizard.FinishBtn, vcl::Point(10, 10));
        });
    };
    Upgrade({"/v2/Tallyvane.exe", "/v2/help.chm"});

    const std::string first = Server.URL("/v2/Tallyvane.exe");
    const std::string second = Server.URL("/v2/help.chm");
    char programSize[32] = {};
    std::snprintf(programSize, sizeof programSize, "%.1f", static_cast<double>(NewProgram.size()) / 1024);
    EXPECT_EQ(shown, (std::vector<std::string>{first + " | Downloading 1 of 2 | File size: " + programSize + " Kb | 50",
                                               second + " | Downloading 2 of 2 | File size: 0.0 Kb | 100"}));
    EXPECT_TRUE(finishedBeforeOK);
    EXPECT_TRUE(pictureShown) << "the side picture given in Wizard.Pic118x218";
    EXPECT_EQ(Events.back(), "close");
    EXPECT_FALSE(CommandLine.empty());
    EXPECT_EQ(Updater->WizardForm(), nullptr);
    EXPECT_EQ(Server.Requests().size(), 3u);
}

// A lone file answered 404 and skipped: nothing was downloaded, so nothing is handed over (a restart into the same
// version would offer the same upgrade again), and the bars never showed the error page's progress.
TEST_F(UpdaterWizardFixture, AnUpgradeWhoseOnlyFileWasMissingHandsNothingOverAndSaysSo) {
    Boxes.Answers = {IDYES};
    std::vector<int> barsAtTheQuestion;
    Updater->OnLostFile = [&](TauUpdater&, const rtl::UnicodeString&, int32_t status, bool&) {
        Events.push_back("lost " + std::to_string(status));
        barsAtTheQuestion = {Wizard().ProgressCurrentFile->Position(), Wizard().ProgressAllFiles->Position()};
    };
    Upgrade({"/v2/Tallyvane.exe"});
    EXPECT_EQ(Events, (std::vector<std::string>{"start Tallyvane.exe 7", "lost 404"}));
    EXPECT_EQ(barsAtTheQuestion, (std::vector<int>{0, 0}));
    EXPECT_TRUE(Progress.empty());
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, u"No file of the update could be downloaded, so the program was not changed.");
    EXPECT_EQ(Boxes.Shown[1].Flags & MB_ICONMASK, static_cast<uint32_t>(MB_ICONERROR));
    EXPECT_EQ(Updater->WizardForm(), nullptr);
    ExpectProgramAsItWas();
}

// The user goes back to another of the program's windows while the finished wizard waits for OK: the focus comes
// back to the wizard's OK button, so that Enter finishes the upgrade.
// The user works in the program's window while the files download. A question or a message about a download that
// fails while the wizard is open belongs to the wizard: owned by the program's window, it showed behind the wizard,
// which stays on top, and every window of the program stood disabled with nothing to answer.
TEST_F(UpdaterWizardFixture, WhatADownloadThatFailsSaysShowsOverTheWizard) {
    class TOwnerRecordingBoxes final : public vcl::IMessageBoxPresenter {
    public:
        TOwnerRecordingBoxes() : FPrevious(vcl::SetMessageBoxPresenter(this)) {}
        ~TOwnerRecordingBoxes() { vcl::SetMessageBoxPresenter(FPrevious); }
        int32_t ShowMessageBox(HWND owner, rtl::UnicodeStringView, rtl::UnicodeStringView, uint32_t) override {
            Owners.push_back(owner);
            return IDNO;
        }
        std::vector<HWND> Owners;

    private:
        vcl::IMessageBoxPresenter* FPrevious;
    };
    struct Case {
        const char* name;
        TLoopbackResponse response;
    };
    TLoopbackResponse cutShort{200, "OK", {}, std::string(1000, 'x')};
    cutShort.AnnouncedLength = 5000;
    const Case cases[] = {{"a missing file", {404, "Not Found", {}, "gone"}}, {"a download cut short", cutShort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server.Script("/v2/help.chm", c.response);
        Events.clear();
        ui_test::TFormPtr<vcl::TForm> programWindow;
        HWND wizard = nullptr;
        Updater->OnFileStart = [&](TauUpdater&, const rtl::UnicodeString&, int64_t, double, bool&) {
            wizard = Wizard().Handle();
            programWindow = ui_test::ShowNewTestForm();
            SetActiveWindow(programWindow->Handle());
        };
        TOwnerRecordingBoxes boxes;
        Serve("/update.txt", "#version=1.2.0.0\r\n#url=" + Server.URL("/v2/help.chm") + "\r\n", {});
        Forms.Answers = {vcl::mrYes};
        ASSERT_TRUE(Updater->CheckUpdate());
        ASSERT_TRUE(au_test::PumpMessagesUntil([&] { return !boxes.Owners.empty() && !Updater->Busy(); }));
        au_test::PumpMessagesUntil([] { return false; }, 3);
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(boxes.Owners.front(), wizard);
    }
}

TEST_F(UpdaterWizardFixture, WhileTheFinishedWizardWaitsForOKTheFocusComesBackToIt) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    ui_test::TFormPtr<vcl::TForm> programWindow;
    bool programWindowWasActive = false;
    bool focusOnOK = false;
    Updater->OnFileDone = [&](TauUpdater&, const rtl::UnicodeString&) {
        ui_test::RunLater(50, [&] {
            programWindow = ui_test::ShowNewTestForm();
            programWindowWasActive = GetActiveWindow() == programWindow->Handle();
            ui_test::RunLater(50, [&] {
                focusOnOK = GetFocus() == Wizard().FinishBtn->Handle();
                // Without the focus the key would go elsewhere and the wizard wait for ever.
                if (focusOnOK) {
                    ui_test::PressKey(VK_RETURN);
                } else {
                    ui_test::Click(*Wizard().FinishBtn, vcl::Point(10, 10));
                }
            });
        });
    };
    Upgrade({"/v2/Tallyvane.exe"});
    EXPECT_TRUE(programWindowWasActive);
    EXPECT_TRUE(focusOnOK);
    EXPECT_EQ(Events.back(), "close") << "OK hands over to the helper";
    EXPECT_FALSE(CommandLine.empty());
}

// The finished wizard waits for OK but does not hold the program: the wizard's close box closes it, and the program's
// exit button (clicked with the wizard waiting between the press and the release) and close box close the program,
// each without a question and without installing; the next check offers the upgrade again.
TEST_F(UpdaterWizardFixture, TheFinishedWizardLetsTheUserCloseWithoutInstalling) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    ui_test::TFormPtr<vcl::TForm> programWindow = ui_test::ShowNewTestForm();
    std::vector<bool> programCloses;
    programWindow->SetOnCloseQuery([this, &programCloses](rtl::TObject*, bool& canClose) {
        canClose = Updater->CanCloseProgram();
        programCloses.push_back(canClose);
    });
    // The program would end here; its window stays for the next case.
    programWindow->SetOnClose([](rtl::TObject*, vcl::TCloseAction& action) { action = vcl::caNone; });
    auto* exitButton = new vcl::TButton(programWindow.get());
    exitButton->SetBounds(10, 10, 92, 25);
    exitButton->SetParent(programWindow.get());
    exitButton->SetOnClick([&programWindow](rtl::TObject*) { programWindow->Close(); });
    struct Case {
        const char* name;
        std::function<void()> close;
        bool byTheProgram;
    };
    const Case cases[] = {
        {"the wizard's close box", [this] { PostMessageW(Wizard().Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, false},
        {"the program's exit button",
         [exitButton] {
             ui_test::MouseDown(*exitButton, vcl::mbLeft, vcl::Point(10, 10));
             ui_test::RunLater(100, [exitButton] { ui_test::MouseUp(*exitButton, vcl::mbLeft, vcl::Point(10, 10)); });
         },
         true},
        {"the program's close box",
         [&programWindow] { PostMessageW(programWindow->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, true},
    };
    size_t questions = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        CommandLine.clear();
        programCloses.clear();
        Updater->OnFileDone = [&c](TauUpdater&, const rtl::UnicodeString&) { ui_test::RunLater(50, c.close); };
        // A wizard that holds on waits for OK for ever: the test gives up.
        ui_test::RunLater(3000, [this, &questions, round = questions] {
            if (questions == round && Updater->WizardForm() != nullptr) {
                ADD_FAILURE() << "the wizard still waits";
                Updater->Abort();
            }
        });
        Upgrade({"/v2/Tallyvane.exe"});
        EXPECT_EQ(Events, (std::vector<std::string>{StartOfProgram(), "aborted"}));
        EXPECT_EQ(programCloses, c.byTheProgram ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_TRUE(Boxes.Shown.empty()) << "no question about abandoning a finished upgrade";
        EXPECT_EQ(Updater->WizardForm(), nullptr);
        ExpectProgramAsItWas();
        EXPECT_EQ(Forms.Shown.size(), ++questions) << "the upgrade is offered again";
    }
}

// Runs action inside whatever message loop runs once condition holds, looking every 20 ms.
void RunWhen(std::function<bool()> condition, std::function<void()> action) {
    ui_test::RunLater(20, [condition = std::move(condition), action = std::move(action)]() mutable {
        if (condition()) {
            action();
        } else {
            RunWhen(std::move(condition), std::move(action));
        }
    });
}

// The download ends while the abort question is open (Cancel, or the program's closing): the user's Yes abandons the
// upgrade all the same, and No lets it finish.
TEST_F(UpdaterWizardFixture, TheAnswerToTheAbortQuestionHoldsWhateverTheDownloadDidMeanwhile) {
    struct Case {
        const char* name;
        bool fromTheProgram;
        int answer;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Cancel, Yes", false, IDYES, {"done Tallyvane.exe.uTMP", "aborted"}},
        {"closing the program, Yes", true, IDYES, {"done Tallyvane.exe.uTMP", "aborted"}},
        {"Cancel, No", false, IDNO, {"done Tallyvane.exe.uTMP", "end", "start", "close"}},
    };
    const ui_test::TWindowsMessageBoxes windowsBoxes;
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        CommandLine.clear();
        ++round;
        TLoopbackResponse held{200, "OK", {}, NewProgram};
        held.HoldBody = true;
        held.SentBeforeHold = NewProgram.size() / 3;
        // The case before let its body go.
        Server.Hold();
        Server.Script("/v2/Tallyvane.exe", held);
        std::vector<bool> programCloses;
        Updater->OnFileStart = [&](TauUpdater&, const rtl::UnicodeString&, int64_t, double, bool&) {
            ui_test::RunLater(50, [&] {
                if (c.fromTheProgram) {
                    programCloses.push_back(Updater->CanCloseProgram());
                } else {
                    ui_test::Click(*Wizard().CancelBtn, vcl::Point(10, 10));
                }
            });
        };
        // The question is open: the rest of the file arrives, then the user answers.
        ui_test::ActOnDialogAfter(100, [&](HWND question) {
            Server.Release();
            RunWhen([this] { return !Events.empty() && Events.back().starts_with("done"); },
                    [question, &c] { PostMessageW(question, WM_COMMAND, MAKEWPARAM(c.answer, BN_CLICKED), 0); });
        });
        // A wizard that waits for OK beneath the question keeps the question's answer waiting: the test gives up.
        ui_test::RunLater(5000, [this, &round, thisRound = round] {
            if (round == thisRound && Updater->WizardForm() != nullptr && Wizard().FinishBtn->Enabled()) {
                ADD_FAILURE() << "the finished wizard waits beneath the question";
                Updater->Abort();
            }
        });
        if (c.answer == IDNO) {
            RunWhen([this] { return Updater->WizardForm() != nullptr && Wizard().FinishBtn->Enabled(); },
                    [this] { ui_test::Click(*Wizard().FinishBtn, vcl::Point(10, 10)); });
        }
        Upgrade({"/v2/Tallyvane.exe"});
        EXPECT_EQ(Events, c.events);
        EXPECT_EQ(programCloses, c.fromTheProgram ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(Updater->WizardForm(), nullptr);
        if (c.answer == IDYES) {
            ExpectProgramAsItWas();
        }
    }
}

// The program is closed while the abort question is open: no second question opens over the first, whose answer
// decides alone.
TEST_F(UpdaterWizardFixture, ClosingTheProgramWhileTheAbortQuestionIsOpenAsksNoSecondQuestion) {
    class TQuestionDuringWhichTheProgramCloses final : public vcl::IMessageBoxPresenter {
    public:
        explicit TQuestionDuringWhichTheProgramCloses(TauUpdater& updater)
            : FUpdater(updater), FPrevious(vcl::SetMessageBoxPresenter(this)) {}
        ~TQuestionDuringWhichTheProgramCloses() { vcl::SetMessageBoxPresenter(FPrevious); }

        int32_t ShowMessageBox(HWND, rtl::UnicodeStringView, rtl::UnicodeStringView, uint32_t) override {
            if (++Questions == 1) {
                ProgramMayClose = FUpdater.CanCloseProgram();
            }
            return IDYES;
        }

        int Questions = 0;
        std::optional<bool> ProgramMayClose;

    private:
        TauUpdater& FUpdater;
        vcl::IMessageBoxPresenter* FPrevious;
    };
    TLoopbackResponse held{200, "OK", {}, NewProgram};
    held.HoldBody = true;
    held.SentBeforeHold = NewProgram.size() / 3;
    Server.Script("/v2/Tallyvane.exe", held);
    const TQuestionDuringWhichTheProgramCloses question(*Updater);
    Updater->OnFileStart = [this](TauUpdater&, const rtl::UnicodeString&, int64_t, double, bool&) {
        ui_test::RunLater(50, [this] { ui_test::Click(*Wizard().CancelBtn, vcl::Point(10, 10)); });
    };
    Upgrade({"/v2/Tallyvane.exe"});
    Server.Release();
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return LeftInFolder().empty(); }));
    EXPECT_EQ(question.Questions, 1);
    EXPECT_EQ(question.ProgramMayClose, std::optional<bool>(false)) << "the open question answers for the program";
    EXPECT_EQ(Updater->WizardForm(), nullptr);
    ExpectProgramAsItWas();
}

// The download fails while the abort question is open (cut short, not the program, missing): the failure waits for
// the answer, as the finish does. The question stays over the wizard that asked; Yes abandons the upgrade without a
// word of the failure, and No then says what happened.
TEST_F(UpdaterWizardFixture, ADownloadThatFailsWhileTheAbortQuestionIsOpenWaitsForTheAnswer) {
    // Answers once WhileOpen has run; logs each box in turn, the question by its answer and whether the wizard that
    // asked still shows. Another box while the question is open tells that the download failed.
    class TQuestionAnsweredLater final : public vcl::IMessageBoxPresenter {
    public:
        TQuestionAnsweredLater() : FPrevious(vcl::SetMessageBoxPresenter(this)) {}
        ~TQuestionAnsweredLater() { vcl::SetMessageBoxPresenter(FPrevious); }

        int32_t ShowMessageBox(HWND owner, rtl::UnicodeStringView text, rtl::UnicodeStringView caption,
                               uint32_t flags) override {
            if (!text.starts_with(u"The update is not completed.")) {
                Log.emplace_back(text);
                DownloadFailed = true;
                return FPrevious->ShowMessageBox(owner, text, caption, flags);
            }
            WhileOpen();
            Log.push_back(std::u16string(Answer == IDYES ? u"Yes" : u"No") +
                          (WizardShows() ? u" over the wizard" : u" without the wizard"));
            return Answer;
        }

        std::function<void()> WhileOpen;
        std::function<bool()> WizardShows;
        int32_t Answer = IDYES;
        bool DownloadFailed = false;
        std::vector<std::u16string> Log;

    private:
        vcl::IMessageBoxPresenter* FPrevious;
    };
    TLoopbackResponse cutShort{200, "OK", {}, NewProgram};
    cutShort.AnnouncedLength = static_cast<int64_t>(NewProgram.size()) + 1000;
    const TLoopbackResponse notAProgram{200, "OK", {}, NewProgram.substr(0, NewProgram.size() / 2)};
    const TLoopbackResponse missing{404, "Not Found", {}, "missing"};
    constexpr char16_t NotAProgram[] = u"The downloaded file Tallyvane.exe is not a complete Windows program, so the "
                                       u"update was not installed. The program was left as it was.";
    struct Case {
        const char* name;
        TLoopbackResponse download;
        int answer;
        std::vector<std::string> events;
        std::vector<std::u16string> boxes;
    };
    const Case cases[] = {
        {"cut short, Yes", cutShort, IDYES, {"aborted"}, {u"Yes over the wizard"}},
        {"cut short, No", cutShort, IDNO, {"connlost"}, {u"No over the wizard", LostConnection}},
        {"not the program, Yes", notAProgram, IDYES, {"aborted"}, {u"Yes over the wizard"}},
        {"not the program, No", notAProgram, IDNO, {}, {u"No over the wizard", NotAProgram}},
        {"missing, Yes", missing, IDYES, {"aborted"}, {u"Yes over the wizard"}},
    };
    TQuestionAnsweredLater question;
    // The rest of the download arrives, and the transfer ends: failed, or complete whatever the updater makes of it.
    question.WhileOpen = [this, &question] {
        Server.Release();
        EXPECT_TRUE(au_test::PumpMessagesUntil(
            [this, &question] { return question.DownloadFailed || !Updater->DownloadedFiles().empty(); }));
    };
    question.WizardShows = [this] { return Updater->WizardForm() != nullptr && Wizard().Visible(); };
    Updater->OnFailure = [&question](au::TauCustomHTTP&) { question.DownloadFailed = true; };
    Updater->OnFileStart = [this](TauUpdater&, const rtl::UnicodeString&, int64_t, double, bool&) {
        ui_test::RunLater(50, [this] { ui_test::Click(*Wizard().CancelBtn, vcl::Point(10, 10)); });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        Boxes.Shown.clear();
        question.Log.clear();
        question.Answer = c.answer;
        question.DownloadFailed = false;
        TLoopbackResponse held = c.download;
        held.HoldBody = true;
        held.SentBeforeHold = held.Body.size() / 3;
        Server.Hold();
        Server.Script("/v2/Tallyvane.exe", held);
        Upgrade({"/v2/Tallyvane.exe"});
        EXPECT_EQ(Events, c.events);
        EXPECT_EQ(question.Log, c.boxes);
        EXPECT_EQ(Updater->WizardForm(), nullptr);
        ExpectProgramAsItWas();
    }
}

// The program's own file is missing and skipped in an upgrade of two files: the finished wizard does not say the
// upgrade is complete, but which file it installs and which it does not.
TEST_F(UpdaterWizardFixture, TheFinishedWizardSaysWhichFilesAreInstalledAndWhichAreNot) {
    Serve("/v2/help.chm", "help");
    Boxes.Answers = {IDYES};
    rtl::UnicodeString title;
    rtl::UnicodeString note;
    Updater->OnFileDone = [&](TauUpdater&, const rtl::UnicodeString&) {
        ui_test::RunLater(50, [&] {
            title = Wizard().WizardTitle->Caption();
            note = Wizard().AfterNote->Caption();
            ui_test::Click(*Wizard().FinishBtn, vcl::Point(10, 10));
        });
    };
    Upgrade({"/v2/Tallyvane.exe", "/v2/help.chm"});
    EXPECT_EQ(title, u"Upgrade partly completed!");
    EXPECT_EQ(note, u"These files will be installed: help.chm\r\rThese files could not be downloaded and will not be "
                    u"installed: Tallyvane.exe\r\rPress the OK button to install them and restart program.");
    EXPECT_EQ(Events.back(), "close");
}

// The hand-over fails after the user pressed OK on the finished wizard (the program's file cannot be written): the
// message says so once the wizard has gone, owned by a window that stays, so that it is not destroyed with the
// wizard before anyone read it, and the program goes on.
TEST_F(UpdaterWizardFixture, AHandOverThatFailsAfterOKIsSaidOnceTheWizardHasGone) {
    // Records each box's owner and whether the wizard still was there, then lets the fixture's record answer it.
    class TOwnersOfTheBoxes final : public vcl::IMessageBoxPresenter {
    public:
        TOwnersOfTheBoxes() : FPrevious(vcl::SetMessageBoxPresenter(this)) {}
        ~TOwnersOfTheBoxes() { vcl::SetMessageBoxPresenter(FPrevious); }

        int32_t ShowMessageBox(HWND owner, rtl::UnicodeStringView text, rtl::UnicodeStringView caption,
                               uint32_t flags) override {
            Owners.push_back(owner);
            WizardThere.push_back(IsWindow(Wizard) != FALSE);
            return FPrevious->ShowMessageBox(owner, text, caption, flags);
        }

        HWND Wizard = nullptr;
        std::vector<HWND> Owners;
        std::vector<bool> WizardThere;

    private:
        vcl::IMessageBoxPresenter* FPrevious;
    };
    Serve("/v2/Tallyvane.exe", NewProgram);
    TOwnersOfTheBoxes boxes;
    // The click comes as the user's does, through the queue, so that what it posts waits behind it.
    Updater->OnFileDone = [&](TauUpdater&, const rtl::UnicodeString&) {
        ui_test::RunLater(50, [&] {
            boxes.Wizard = Wizard().Handle();
            SetFileAttributesW((Folder / "Tallyvane.exe").c_str(), FILE_ATTRIBUTE_READONLY);
            PostMessageW(Wizard().FinishBtn->Handle(), BM_CLICK, 0, 0);
        });
    };
    Upgrade({"/v2/Tallyvane.exe"});
    SetFileAttributesW((Folder / "Tallyvane.exe").c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, u"The file " + Path("Tallyvane.exe") +
                                       u" cannot be written, so the update was not installed. The program was left as "
                                       u"it was.");
    ASSERT_EQ(boxes.Owners.size(), 1u);
    EXPECT_NE(boxes.Owners[0], boxes.Wizard);
    EXPECT_EQ(boxes.WizardThere, std::vector<bool>{false}) << "the wizard has gone when its box shows";
    EXPECT_EQ(Events, (std::vector<std::string>{StartOfProgram(), "end"}));
    ExpectProgramAsItWas();
}

// A download that stands still goes on telling: its rate falls, and once nothing has arrived for a while the wizard
// says the time left is unknown, where it froze at the last figures.
TEST_F(UpdaterWizardFixture, WhileADownloadStandsStillTheWizardSaysItsTimeLeftIsUnknown) {
    TLoopbackResponse held{200, "OK", {}, NewProgram};
    held.HoldBody = true;
    held.SentBeforeHold = NewProgram.size() / 2;
    Server.Script("/v2/Tallyvane.exe", held);
    // The first second has no rate to tell the time left by; then it is told until nothing has come for a while.
    const auto timeLeftShows = [this](bool known) {
        if (Updater->WizardForm() == nullptr || Wizard().ProgressCurrentFile->Position() == 0) {
            return false;
        }
        return (Wizard().EstimatedTimeLeftLab->Caption() == u"Estimated time left: unknown") != known;
    };
    rtl::UnicodeString knownRate;
    rtl::UnicodeString rateWhenUnknown;
    RunWhen([&timeLeftShows] { return timeLeftShows(true); },
            [&] {
                knownRate = Wizard().TransferRateLab->Caption();
                RunWhen([&timeLeftShows] { return timeLeftShows(false); },
                        [&] {
                            rateWhenUnknown = Wizard().TransferRateLab->Caption();
                            Server.Release();
                        });
            });
    RunWhen([this] { return Updater->WizardForm() != nullptr && Wizard().Finished(); },
            [this] { ui_test::Click(*Wizard().FinishBtn, vcl::Point(10, 10)); });
    Server.Script("/update.txt",
                  {200, "OK", {}, "#version=1.2.0.0\r\n#url=" + Server.URL("/v2/Tallyvane.exe") + "\r\n"});
    Forms.Answers = {vcl::mrYes};
    ASSERT_TRUE(Updater->CheckUpdate());
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return Ended(); }, 3000)) << "the time left stayed known";
    if (!Ended()) {
        Updater->Abort();
    }
    EXPECT_FALSE(rateWhenUnknown.empty());
    EXPECT_NE(rateWhenUnknown, knownRate) << "the rate goes on telling while nothing arrives";
    EXPECT_EQ(Events.back(), "close");
}

TEST_F(UpdaterWizardFixture, CancelAsksAndOnlyYesAbortsTheUpgrade) {
    Serve("/v2/Tallyvane.exe", NewProgram);
    TLoopbackResponse held{200, "OK", {}, std::string(3000, 'c')};
    held.HoldBody = true;
    Server.Script("/v2/data.cab", held);
    Boxes.Answers = {IDNO, IDYES};
    std::vector<std::string> afterNo;
    Updater->OnFileStart = [&](TauUpdater&, const rtl::UnicodeString& url, int64_t, double, bool&) {
        if (!url.ends_with(u"data.cab")) {
            EXPECT_EQ(Wizard().EstimatedTimeLeftLab->Caption(), u"Preparing. . .") << "before the first progress";
            EXPECT_EQ(Wizard().Image1->Picture().Graphic(), nullptr) << "no side picture given";
            return;
        }
        ui_test::RunLater(50, [&] { ui_test::Click(*Wizard().CancelBtn, vcl::Point(10, 10)); });
        ui_test::RunLater(400, [&] {
            afterNo.push_back(Updater->WizardForm() != nullptr && Wizard().Visible() ? "wizard" : "no wizard");
            afterNo.push_back(Updater->Busy() ? "busy" : "idle");
            ui_test::Click(*Wizard().CancelBtn, vcl::Point(10, 10));
        });
    };
    Upgrade({"/v2/Tallyvane.exe", "/v2/data.cab"});
    Server.Release();
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return LeftInFolder().empty(); }));

    EXPECT_EQ(afterNo, (std::vector<std::string>{"wizard", "busy"}));
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[0].Text, u"The update is not completed.\rWould you like to abort upgrading?");
    EXPECT_EQ(Boxes.Shown[0].Caption, u"Tallyvane");
    EXPECT_EQ(Events.back(), "aborted");
    EXPECT_EQ(Updater->WizardForm(), nullptr);
    ExpectProgramAsItWas();
}

} // namespace
