// The helper program's work: its parameter, the wait for the program to end, and the downloads put in place all or
// none.

#include "upgrade/auHelperInstall.h"

#include "HelperTestSupport.h"
#include "UpgradeTestSupport.h"
#include "rtl/WindowsApi.h"
#include "tests/support/ProgramDamage.h"
#include "upgrade/auUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using au_test::HelperImage;
using au_test::MessageBoxOf;
using au_test::StartProcess;

TEST(auHelperInstall, TheParameterIsPlusTheRestartParametersAndTheMethodDigit) {
    au::TauHelperParameter parameter;
    ASSERT_TRUE(au::ParseHelperParameter(L"+/afterupgrade0", parameter));
    EXPECT_EQ(parameter.RestartParams, L"/afterupgrade");
    EXPECT_EQ(parameter.MethodDigit, L'0');
    ASSERT_TRUE(au::ParseHelperParameter(L"+ 1", parameter));
    EXPECT_EQ(parameter.RestartParams, L" ");
    EXPECT_EQ(parameter.MethodDigit, L'1');
    for (const wchar_t* refused : {L"", L"+0", L"/afterupgrade0", L"+/afterupgrade", L"+/afterupgrade2"}) {
        EXPECT_FALSE(au::ParseHelperParameter(refused, parameter)) << fs::path(refused).string();
    }
}

class HelperInstallFixture : public au_test::THelperFolderTest {
protected:
    // Installs while the file name is held open without sharing, so that it can be neither replaced nor moved; the
    // file held is said to be held.
    bool InstallWhileHeld(const std::string& name, std::vector<au::TauInstalledFile>& placed,
                          std::vector<au::TauInstalledFile>& left) const {
        const HANDLE held = CreateFileW((Folder / name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(held, INVALID_HANDLE_VALUE);
        std::wstring heldFile;
        const bool done = au::InstallDownloads(FolderText(), placed, left, heldFile);
        CloseHandle(held);
        EXPECT_EQ(heldFile, FolderText() + std::wstring(name.begin(), name.end()));
        return done;
    }
};

std::vector<std::wstring> Targets(const std::vector<au::TauInstalledFile>& installed) {
    std::vector<std::wstring> targets;
    for (const au::TauInstalledFile& file : installed) {
        targets.push_back(file.Target);
    }
    return targets;
}

TEST_F(HelperInstallFixture, EveryDownloadReplacesItsFileOrJoinsTheFolder) {
    Write("Tallyvane.exe", "old program");
    Write("help.chm", "old help");
    Write("Tallyvane.exe.uTMP", "new program");
    Write("templates.xls.uTMP", "new templates");
    SetFileAttributesW((Folder / "Tallyvane.exe.uTMP").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY);
    std::vector<au::TauInstalledFile> installed;
    std::vector<au::TauInstalledFile> left;
    std::wstring heldFile;
    ASSERT_TRUE(au::InstallDownloads(FolderText(), installed, left, heldFile));
    EXPECT_EQ(heldFile, L"");
    EXPECT_EQ(Targets(installed),
              (std::vector<std::wstring>{FolderText() + L"Tallyvane.exe", FolderText() + L"templates.xls"}));
    EXPECT_EQ(Read("Tallyvane.exe.uBAK"), "old program") << "kept until the new program is known to work";
    au::KeepInstalled(installed);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tallyvane.exe", "help.chm", "templates.xls"}));
    EXPECT_EQ(Read("Tallyvane.exe"), "new program");
    EXPECT_EQ(Read("templates.xls"), "new templates");
    EXPECT_EQ(Read("help.chm"), "old help");
    EXPECT_EQ(GetFileAttributesW((Folder / "Tallyvane.exe").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST_F(HelperInstallFixture, ADownloadThatCannotBePlacedLeavesEveryFileAsItWas) {
    Write("a.dll", "old a");
    Write("b.dll", "old b");
    Write("a.dll.uTMP", "new a");
    Write("b.dll.uTMP", "new b");
    Write("c.txt.uTMP", "new c");
    // A file in use cannot be replaced; the one placed before it is put back.
    std::vector<au::TauInstalledFile> placed;
    std::vector<au::TauInstalledFile> left;
    EXPECT_FALSE(InstallWhileHeld("b.dll", placed, left));
    EXPECT_EQ(Targets(placed), std::vector<std::wstring>{FolderText() + L"a.dll"});
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.dll", "b.dll"}));
    EXPECT_EQ(Read("a.dll"), "old a");
    EXPECT_EQ(Read("b.dll"), "old b");
}

TEST_F(HelperInstallFixture, ADownloadThatCannotBeMovedBringsTheFileItReplacedBack) {
    Write("a.dll", "old a");
    Write("a.dll.uTMP", "new a");
    // The download in use cannot be moved, after its file already had its backup.
    std::vector<au::TauInstalledFile> placed;
    std::vector<au::TauInstalledFile> left;
    EXPECT_FALSE(InstallWhileHeld("a.dll.uTMP", placed, left));
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(Read("a.dll"), "old a");
    EXPECT_FALSE(fs::exists(Folder / "a.dll.uBAK"));
}

// A name of a file other than its own (its short 8.3 name, another case) is the file: it resolves to the file's own
// name and is the same file, by the file's identity.
TEST_F(HelperInstallFixture, AnotherNameOfAFileIsTheFile) {
    Write("Tallyvane.exe", "program");
    Write("other.exe", "another program");
    const std::wstring program = FolderText() + L"Tallyvane.exe";
    wchar_t shortPath[MAX_PATH] = {};
    const std::wstring shortName =
        fs::path(std::wstring(shortPath, GetShortPathNameW(program.c_str(), shortPath, MAX_PATH))).filename();
    ASSERT_NE(shortName, L"Tallyvane.exe") << "the file system gives no short names";
    // Whether a name in another case resolves to the file's own case is the system's affair.
    const struct {
        std::wstring path;
        std::optional<std::wstring> resolved;
        bool isProgram;
    } cases[] = {
        {FolderText() + shortName, program, true},
        {FolderText() + L"TALLYVANE.EXE", std::nullopt, true},
        {program, program, true},
        {FolderText() + L"other.exe", FolderText() + L"other.exe", false},
        {FolderText() + L"missing.exe", FolderText() + L"missing.exe", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fs::path(c.path).string());
        if (c.resolved) {
            EXPECT_EQ(au::ResolvedPath(c.path), *c.resolved);
        }
        EXPECT_EQ(au::IsSameFile(c.path, program), c.isProgram);
    }
}

// A download named after the program's short name replaces the program under its own name: taken by the name it
// came with, the program went to the backup under the short name and from there was deleted.
TEST_F(HelperInstallFixture, ADownloadUnderTheProgramsShortNameReplacesTheProgram) {
    Write("Tallyvane.exe", "old program");
    wchar_t shortPath[MAX_PATH] = {};
    const std::wstring shortName =
        fs::path(std::wstring(shortPath, GetShortPathNameW((Folder / "Tallyvane.exe").c_str(), shortPath, MAX_PATH)))
            .filename()
            .wstring();
    Write(fs::path(shortName + L".uTMP").string(), "new program");
    std::vector<au::TauInstalledFile> installed;
    std::vector<au::TauInstalledFile> left;
    std::wstring heldFile;
    ASSERT_TRUE(au::InstallDownloads(FolderText(), installed, left, heldFile));
    au::KeepInstalled(installed);
    EXPECT_EQ(Targets(installed), std::vector<std::wstring>{FolderText() + L"Tallyvane.exe"});
    EXPECT_EQ(Names(), std::vector<std::string>{"Tallyvane.exe"});
    EXPECT_EQ(Read("Tallyvane.exe"), "new program");
}

TEST_F(HelperInstallFixture, TheWaitEndsWhenTheProgramLetsItsFileGo) {
    Write("Tallyvane.exe", "program");
    const std::wstring program = FolderText() + L"Tallyvane.exe";
    const HANDLE running =
        CreateFileW(program.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(running, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(au::WaitForFileRelease(program, 300));
    CloseHandle(running);
    EXPECT_TRUE(au::WaitForFileRelease(program, 300));
    EXPECT_TRUE(au::WaitForFileRelease(program + L".missing", 300));
}

// The helper program itself: told properly, it installs the new program, which says that it started.
TEST_F(HelperInstallFixture, TheHelperProgramInstallsOnlyWhenToldProperly) {
    struct Case {
        const wchar_t* parameter;
        DWORD exitCode;
        std::string program;
    };
    const std::string newProgram = au_test::NewProgramBytes();
    const Case cases[] = {{L"/afterupgrade0", 2, "old program"}, {L"+/afterupgrade0", 0, newProgram}};
    for (const Case& c : cases) {
        Write("app.exe", "old program");
        Write("app.exe.uTMP", newProgram);
        HANDLE process = nullptr;
        ASSERT_TRUE(StartProcess(HelperCommandLine(c.parameter), process));
        EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
        DWORD exitCode = 99;
        GetExitCodeProcess(process, &exitCode);
        CloseHandle(process);
        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_TRUE(Read("app.exe") == c.program);
        fs::remove(Folder / "app.exe.uTMP", Ignored);
    }
}

// Windows takes a 32-bit program whose name holds "Update" and that asks for no execution level for an installer,
// and refuses to start it without elevation: the helper says that it runs with the rights of the user who starts it.
TEST(auHelperInstall, TheHelperProgramAsksForTheUsersOwnRights) {
    const HMODULE helper = LoadLibraryExW(HelperImage().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(helper, nullptr);
    const HRSRC found = FindResourceW(helper, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const char* bytes =
        found == nullptr ? nullptr : static_cast<const char*>(LockResource(LoadResource(helper, found)));
    const std::string manifest = bytes == nullptr ? "" : std::string(bytes, SizeofResource(helper, found));
    FreeLibrary(helper);
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"), std::string::npos)
        << manifest;
}

// The program's restart parameters reach the helper whole, whatever they hold: a blank (what an empty setting
// becomes), several words, quotes, backslashes. Split into more arguments, the helper took the hand-over for a
// wrong one and did nothing, after the program had closed for it.
TEST_F(HelperInstallFixture, TheHelperTakesAnyRestartParameters) {
    const std::string newProgram = au_test::NewProgramBytes();
    for (const std::u16string restartParams :
         {u" ", u"/afterupgrade /quiet", u"/say \"hi\"", u"/dir=\"C:\\a b\\\"", u"\t", u"\\\\server\\x\\"}) {
        SCOPED_TRACE(fs::path(restartParams).string());
        Write("app.exe", "old program");
        Write("app.exe.uTMP", newProgram);
        const std::wstring helper = HelperImage();
        const std::wstring program = FolderText() + L"app.exe";
        const rtl::UnicodeString line =
            au::UpgradeHelperCommandLine(std::u16string(helper.begin(), helper.end()),
                                         std::u16string(program.begin(), program.end()), u"+" + restartParams + u"0");
        HANDLE process = nullptr;
        ASSERT_TRUE(StartProcess(std::wstring(line.begin(), line.end()), process));
        EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
        DWORD exitCode = 99;
        GetExitCodeProcess(process, &exitCode);
        CloseHandle(process);
        EXPECT_EQ(exitCode, 0u);
        EXPECT_TRUE(Read("app.exe") == newProgram);
        fs::remove(Folder / "app.exe.uTMP", Ignored);
    }
}

// For the external-setup method the helper runs the downloaded setup, not the new program that came with it,
// although the program's name comes first; then it starts the program.
TEST_F(HelperInstallFixture, TheExternalSetupMethodRunsTheSetupAndThenTheProgram) {
    Write("app.exe", "old program");
    Write("app.exe.uTMP", au_test::NewProgramBytes());
    Write("setup.exe.uTMP", au_test::NewProgramBytes());
    HANDLE process = nullptr;
    ASSERT_TRUE(StartProcess(HelperCommandLine(L"+/afterupgrade1"), process));
    EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
    CloseHandle(process);
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return fs::exists(Folder / "app.exe.started"); }, 2000));
    EXPECT_TRUE(fs::exists(Folder / "setup.exe.started"));
}

// The program's file stays held by another program (a backup or a scanner, reading it) after the program has ended:
// the helper says so at once instead of waiting a minute for a program that has ended, and starts the program again
// as it was.
TEST_F(HelperInstallFixture, AProgramFileThatAnotherProgramHoldsIsSaidAndTheProgramStartsAgain) {
    const std::string program = au_test::NewProgramBytes();
    Write("held.exe", program);
    Write("held.exe.uTMP", "new program");
    const HANDLE scanner = CreateFileW((Folder / "held.exe").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(scanner, INVALID_HANDLE_VALUE);
    HANDLE process = nullptr;
    ASSERT_TRUE(StartProcess(HelperCommandLine(L"+/afterupgrade0", L"held.exe"), process));
    const HWND box = MessageBoxOf(HelperImage());
    ASSERT_NE(box, nullptr) << "said at once";
    wchar_t text[512] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 512);
    EXPECT_EQ(std::wstring(text), L"文档" + FolderText() + L"held.exe正被另一个程序使用，升级没有安装，程序保持原样。");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
    CloseHandle(process);
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return fs::exists(Folder / "held.exe.started"); }, 2000))
        << "the program started again";
    CloseHandle(scanner);
    EXPECT_TRUE(Read("held.exe") == program);
    EXPECT_FALSE(fs::exists(Folder / "held.exe.uTMP"));
}

// The helper speaks the language the program's upgrade texts take: the system's. A download it cannot put in place
// (another program holds the file it replaces) makes it say so, on a Chinese and on an English system.
TEST_F(HelperInstallFixture, TheHelperProgramSaysWhatWentWrongInTheSystemsLanguage) {
    struct Case {
        const char* locale;
        const wchar_t* caption;
        std::wstring text;
    };
    const std::wstring dataFile = FolderText() + L"data.dll";
    const Case cases[] = {
        {"zh_CN.UTF-8", L"软件升级精灵", L"文档" + dataFile + L"正被另一个程序使用，升级没有安装，程序保持原样。"},
        {"C.UTF-8", L"Application update wizard",
         L"The file " + dataFile +
             L" is in use by another program, so the update was not installed. The program was left as it was."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        Write("app.exe", "old program");
        Write("data.dll", "old data");
        Write("data.dll.uTMP", "new data");
        const HANDLE inUse = CreateFileW((Folder / "data.dll").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(inUse, INVALID_HANDLE_VALUE);
        // Wine takes a process's system language from the Unix locale it starts in: the helper starts through env.
        const std::string locale = c.locale;
        HANDLE process = nullptr;
        ASSERT_TRUE(StartProcess(L"/usr/bin/env LC_ALL=" + std::wstring(locale.begin(), locale.end()) +
                                     L" /usr/lib/wine/wine64 " + HelperCommandLine(L"+/afterupgrade0"),
                                 process));
        const HWND box = MessageBoxOf(HelperImage());
        ASSERT_NE(box, nullptr);
        wchar_t caption[128] = {};
        wchar_t text[256] = {};
        GetWindowTextW(box, caption, 128);
        GetDlgItemTextW(box, 0xFFFF, text, 256);
        EXPECT_EQ(std::wstring(caption), c.caption);
        EXPECT_EQ(std::wstring(text), c.text);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        // The Unix process that started the helper gives no handle to wait on: the box going shows the answer taken.
        EXPECT_TRUE(au_test::PumpMessagesUntil([box] { return !IsWindow(box); }, 2000));
        CloseHandle(process);
        CloseHandle(inUse);
        EXPECT_EQ(Read("data.dll"), "old data");
        EXPECT_EQ(Read("app.exe"), "old program");
    }
}

// The helper says at once that a program file it cannot write keeps the upgrade out, and that it installs nothing
// when the program's folder holds no download (another copy removed them), then starts the program as it was.
TEST_F(HelperInstallFixture, TheHelperProgramSaysWhyItInstallsNothing) {
    struct Case {
        const char* name;
        bool readOnly;
        bool download;
        const std::wstring text;
    };
    // A program name of its own: the tests before start their "app.exe", which Wine may still hold a moment.
    const Case cases[] = {
        {"a read-only program", true, true, L"无法写入文档" + FolderText() + L"old.exe，升级没有安装，程序保持原样。"},
        {"no download", false, false, L"无法安装升级，程序保持原样。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("old.exe", "old program");
        if (c.download) {
            Write("old.exe.uTMP", "new program");
        }
        ASSERT_TRUE(SetFileAttributesW((Folder / "old.exe").c_str(),
                                       c.readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL))
            << GetLastError();
        HANDLE process = nullptr;
        ASSERT_TRUE(StartProcess(HelperCommandLine(L"+/afterupgrade0", L"old.exe"), process));
        const HWND box = MessageBoxOf(HelperImage());
        wchar_t text[512] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 512);
        EXPECT_EQ(std::wstring(text), c.text);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
        CloseHandle(process);
        SetFileAttributesW((Folder / "old.exe").c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(Read("old.exe"), "old program");
        EXPECT_FALSE(fs::exists(Folder / "old.exe.uTMP"));
    }
}

// The changes to the folder's names while install runs, as the system reports them to a watcher: the action and the
// name of each.
class TFolderWatch {
public:
    explicit TFolderWatch(const fs::path& folder)
        : FFolder(folder), FHandle(CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {
        FThread = std::thread([this] { Watch(); });
        // Marks are made until the watcher has seen one: from then on it sees every change.
        for (int mark = 0; !Seen(L"watching"); ++mark) {
            std::ofstream(FFolder / ("watching" + std::to_string(mark % 2)));
        }
    }
    ~TFolderWatch() {
        if (FThread.joinable()) {
            Stop();
        }
        CloseHandle(FHandle);
    }
    // The changes since the watcher began, up to now.
    std::vector<std::pair<DWORD, std::wstring>> Stop() {
        std::ofstream(FFolder / "stop");
        FThread.join();
        fs::remove(FFolder / "stop");
        fs::remove(FFolder / "watching0");
        fs::remove(FFolder / "watching1");
        return FChanges;
    }

private:
    bool Seen(const std::wstring& prefix) {
        const std::lock_guard lock(FLock);
        return std::any_of(FChanges.begin(), FChanges.end(),
                           [&prefix](const auto& change) { return change.second.starts_with(prefix); });
    }
    void Watch() {
        alignas(DWORD) char buffer[16384];
        for (;;) {
            DWORD size = 0;
            if (!ReadDirectoryChangesW(FHandle, buffer, sizeof buffer, FALSE,
                                       FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE, &size, nullptr,
                                       nullptr)) {
                return;
            }
            for (size_t at = 0; at < size;) {
                const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer + at);
                const std::wstring name(change->FileName, change->FileNameLength / sizeof(wchar_t));
                if (name == L"stop") {
                    return;
                }
                const std::lock_guard lock(FLock);
                FChanges.emplace_back(change->Action, name);
                if (change->NextEntryOffset == 0) {
                    break;
                }
                at += change->NextEntryOffset;
            }
        }
    }

    fs::path FFolder;
    HANDLE FHandle;
    std::mutex FLock;
    std::vector<std::pair<DWORD, std::wstring>> FChanges;
    std::thread FThread;
};

// A file that a download replaces keeps its name at every moment: its backup is a second name of it, and the
// download takes the name in one step. Renamed to its backup first, the program left only the backup when the helper
// was killed before the download took its place.
TEST_F(HelperInstallFixture, AReplacedFileKeepsItsNameAtEveryMoment) {
    Write("Tallyvane.exe", "old program");
    Write("Tallyvane.exe.uTMP", "new program");
    TFolderWatch watch(Folder);
    std::vector<au::TauInstalledFile> installed;
    std::vector<au::TauInstalledFile> left;
    std::wstring heldFile;
    ASSERT_TRUE(au::InstallDownloads(FolderText(), installed, left, heldFile));
    const std::vector<std::pair<DWORD, std::wstring>> changes = watch.Stop();
    EXPECT_TRUE(std::any_of(changes.begin(), changes.end(), [](const auto& change) {
        return change.second == L"Tallyvane.exe";
    })) << "the watcher saw the download take the name";
    for (const auto& [action, name] : changes) {
        EXPECT_FALSE(name == L"Tallyvane.exe" &&
                     (action == FILE_ACTION_REMOVED || action == FILE_ACTION_RENAMED_OLD_NAME))
            << "the program's name left the folder (" << action << ")";
    }
    EXPECT_EQ(Read("Tallyvane.exe"), "new program");
    EXPECT_EQ(Read("Tallyvane.exe.uBAK"), "old program");
}

// The backups of the replaced files stay until it is known whether the new program works: kept, the new files stay
// and the backups go; undone, each replaced file comes back, a file that replaced none goes, and so do the backups.
TEST_F(HelperInstallFixture, TheBackupsStayUntilTheInstallIsKeptOrUndone) {
    const struct {
        const char* name;
        bool keep;
        std::vector<std::string> names;
        const char* program;
    } cases[] = {
        {"kept", true, {"Tallyvane.exe", "help.chm"}, "new program"},
        {"undone", false, {"Tallyvane.exe"}, "old program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        Write("Tallyvane.exe", "old program");
        Write("Tallyvane.exe.uTMP", "new program");
        Write("help.chm.uTMP", "new help");
        std::vector<au::TauInstalledFile> installed;
        std::vector<au::TauInstalledFile> left;
        std::wstring heldFile;
        ASSERT_TRUE(au::InstallDownloads(FolderText(), installed, left, heldFile));
        EXPECT_EQ(Names(), (std::vector<std::string>{"Tallyvane.exe", "Tallyvane.exe.uBAK", "help.chm"}));
        if (c.keep) {
            au::KeepInstalled(installed);
        } else {
            EXPECT_TRUE(au::UndoInstall(installed).empty()) << "every file back";
        }
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Read("Tallyvane.exe"), c.program);
    }
}

// The program started after the install says that it started through a signal of its file, whatever name it was
// started by; one that ends or cannot start says nothing, nor does one that never runs (a process held suspended
// stands for one that hangs; the limit the helper waits for is the test's own).
TEST_F(HelperInstallFixture, TheStartSignalTellsWhetherTheProgramStarted) {
    Write("app.exe", au_test::NewProgramBytes());
    Write("silent.exe", au_test::NewProgramBytes());
    const std::wstring program = FolderText() + L"app.exe";
    ASSERT_TRUE(CreateHardLinkW((FolderText() + L"link.exe").c_str(), program.c_str(), nullptr));
    struct Case {
        const char* name;
        std::wstring signalled;
        std::wstring started;
        DWORD flags;
        au::TauProgramStart start;
    };
    const Case cases[] = {
        {"started and said so", program, program, 0, au::TauProgramStart::psStarted},
        {"started by another name of its file", program, FolderText() + L"link.exe", 0, au::TauProgramStart::psStarted},
        {"ended without a word", au_test::UpdateHelperProgram(), au_test::UpdateHelperProgram(), 0,
         au::TauProgramStart::psEnded},
        {"not started at all", program, L"", 0, au::TauProgramStart::psEnded},
        {"silent", FolderText() + L"silent.exe", FolderText() + L"silent.exe", CREATE_SUSPENDED,
         au::TauProgramStart::psSilent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const au::TauStartSignal signal(c.signalled);
        PROCESS_INFORMATION process{};
        if (!c.started.empty()) {
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            std::wstring line = L"\"" + c.started + L"\"";
            ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, c.flags, nullptr, nullptr,
                                       &startup, &process));
            CloseHandle(process.hThread);
        }
        const uint32_t limit = c.start == au::TauProgramStart::psSilent ? 0 : INFINITE;
        EXPECT_EQ(signal.WaitForStart(process.hProcess, limit), c.start);
        if (process.hProcess != nullptr) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, INFINITE);
            CloseHandle(process.hProcess);
        }
    }
}

// A new program that does not start (it is no program, or its code was joined out of order, which its CheckSum does
// not show, and it fails at every start): the helper puts the program that ran before back, says that the upgrade
// was undone and starts it again.
TEST_F(HelperInstallFixture, ANewProgramThatDoesNotStartIsUndoneAndTheOldOneStartsAgain) {
    const std::string oldProgram = au_test::NewProgramBytes();
    const std::string damaged = test_support::WithCodeBlocksSwapped(oldProgram);
    ASSERT_NE(damaged, oldProgram);
    const struct {
        const char* name;
        std::string download;
    } cases[] = {{"no program", "new program"}, {"its code joined out of order", damaged}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Folder / "app.exe.started", Ignored);
        Write("app.exe", oldProgram);
        Write("app.exe.uTMP", c.download);
        HANDLE process = nullptr;
        ASSERT_TRUE(StartProcess(HelperCommandLine(L"+/afterupgrade0"), process));
        const HWND box = MessageBoxOf(HelperImage());
        ASSERT_NE(box, nullptr);
        wchar_t text[512] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 512);
        EXPECT_EQ(std::wstring(text), L"新版本的程序" + FolderText() + L"app.exe无法启动，升级已撤销，程序保持原样。");
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
        DWORD exitCode = 99;
        GetExitCodeProcess(process, &exitCode);
        CloseHandle(process);
        EXPECT_EQ(exitCode, 1u);
        EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return fs::exists(Folder / "app.exe.started"); }, 2000))
            << "the program that ran before started again";
        EXPECT_TRUE(Read("app.exe") == oldProgram);
        EXPECT_EQ(Names(), (std::vector<std::string>{"app.exe", "app.exe.started"}));
    }
}

} // namespace
