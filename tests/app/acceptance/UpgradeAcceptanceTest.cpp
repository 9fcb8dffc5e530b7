// The upgrade end to end under Wine, driven from outside as a user drives it: a loopback HTTP server of the test
// serves an info file that announces a newer version and the new program file; the program of a copy of the
// distribution folder, its update address set to that server as the build setting sets it, asks on its activation,
// downloads through its wizard, hands over to the helper program, which replaces the program once it has ended and
// starts it again with the restart parameter. Declining leaves everything as it was, and a download cut short, or a
// program that is not the new one, leaves the old program in place and says so, as does a hand-over that fails after
// the wizard's OK. Every window on the way is read from the screen.

#include "rtl/WindowsApi.h"
#include "tests/app/acceptance/AcceptanceSetup.h"
#include "tests/app/acceptance/ProgramProcess.h"
#include "tests/app/acceptance/ProgramResources.h"
#include "tests/app/acceptance/UserInput.h"
#include "tests/app/acceptance/WindowQueries.h"
#include "tests/support/LoopbackHTTPServer.h"
#include "tests/support/ProgramDamage.h"

#include <algorithm>
#include <chrono>
#include <commctrl.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <imagehlp.h>
#include <memory>
#include <tlhelp32.h>
#include <winternl.h>

namespace {

using acceptance::TProgram;
using acceptance::Utf8;
using test_support::TLoopbackHTTPServer;
using test_support::TLoopbackResponse;

constexpr wchar_t QuestionClass[] = L"TauUpdaterUpgradeMessageForm";
constexpr wchar_t WizardClass[] = L"TauUpdaterWizardForm";
constexpr wchar_t MainWindowClass[] = L"TmainForm";
constexpr wchar_t CaptionStart[] = L"Tallyvane（金税盘版） V";
constexpr wchar_t UpgradeButton[] = L"开始升级";
constexpr wchar_t LaterButton[] = L"以后再说";
constexpr wchar_t WizardOKButton[] = L"[&O]确定";
constexpr wchar_t ProgressBarClass[] = L"TProgressBar";
constexpr char InfoFilePath[] = "/Tallyvane_upgrade.inf";
constexpr char NewProgramPath[] = "/Tallyvane.exe";
constexpr char ConnectionLostText[] = "与远端服务器的连接中断，\r\r请重新连接后再进行升级操作。";
constexpr char AbortQuestionText[] = "升级操作尚未完成，\r您确定要放弃升级吗？";
constexpr char NothingDownloadedText[] = "没有下载到任何升级文档，程序没有改变。";
constexpr char NotACompleteProgramText[] = "下载的文档Tallyvane.exe不是完整的Windows程序，升级没有安装，程序保持原样。";
constexpr char NotInstalledText[] = "无法安装升级，程序保持原样。";
constexpr char NotThisProgramText[] = "下载的文档Tallyvane.exe不是适用于本计算机的本程序，升级没有安装，程序保持原样。";
constexpr wchar_t CancelButton[] = L"[&C]取消";
constexpr wchar_t StartingWindowClass[] = L"TauStartingWindow";
constexpr wchar_t FragmentName[] = L"Tallyvane.exe.uTMP";
constexpr DWORD EndWaitMilliseconds = 5000;

// A visible top-level window of class className of the processes, or nullptr.
HWND VisibleWindowOf(const std::vector<DWORD>& processIds, std::wstring_view className) {
    for (HWND window : acceptance::TopLevelWindowsOf(processIds)) {
        if (IsWindowVisible(window) && acceptance::ClassOf(window) == className) {
            return window;
        }
    }
    return nullptr;
}

// Waits until the screen shows each window painted, each kept beside the log under the step's name.
void ExpectPaintedOnScreen(TProgram& program, std::initializer_list<HWND> windows, const std::string& step) {
    for (HWND window : windows) {
        program.WaitUntilPainted(window, TProgram::NextStep(step));
    }
}

// The helper's messages come from a program whose window nobody has clicked, once the program has ended: they must
// show over every window, or the user sees no program and no word of why.
void ExpectOverEveryWindow(HWND box) {
    EXPECT_NE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "the helper's message stays over every window";
}

HWND WaitForWindow(TProgram& program, std::wstring_view className) {
    HWND window = nullptr;
    program.WaitUntil("a window " + Utf8(className),
                      [&] { return (window = VisibleWindowOf(program.ProcessIds(), className)) != nullptr; });
    return window;
}

HWND WaitForControl(TProgram& program, HWND top, std::wstring_view className, std::wstring_view text) {
    HWND control = nullptr;
    program.WaitUntil("the " + Utf8(className) + " \"" + Utf8(text) + "\"", [&] {
        control = acceptance::FindControl(top, className, text);
        return control != nullptr && IsWindowEnabled(control);
    });
    return control;
}

// The position of the first progress bar below the window.
int ProgressOf(HWND top) {
    for (HWND window : acceptance::DescendantsOf(top)) {
        if (acceptance::ClassOf(window) == ProgressBarClass && IsWindowVisible(window)) {
            DWORD_PTR position = 0;
            SendMessageTimeoutW(window, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &position);
            return static_cast<int>(position);
        }
    }
    return -1;
}

// The whole program is a download of many megabytes, which a loaded machine may take longer than one wait for: the
// wait goes on as long as the wizard's progress moves, and gives up once it stands still as long.
HWND WaitForTheCompletedWizard(TProgram& program, HWND wizard) {
    for (;;) {
        const int before = ProgressOf(wizard);
        HWND ok = nullptr;
        program.WaitUntil("the button \"" + Utf8(WizardOKButton) + "\" or the wizard's progress to move", [&] {
            ok = acceptance::FindControl(wizard, L"button", WizardOKButton);
            return (ok != nullptr && IsWindowEnabled(ok)) || ProgressOf(wizard) != before;
        });
        if (ok != nullptr && IsWindowEnabled(ok)) {
            return ok;
        }
    }
}

// The helper's message once the new program's trial has ended: the wait goes on as long as the helper's own window
// says that the new version is starting, which a release that hangs keeps for the trial's minute.
HWND WaitForTheHelpersMessage(TProgram& program) {
    for (;;) {
        const auto since = std::chrono::steady_clock::now();
        HWND box = nullptr;
        program.WaitUntil("the helper's message, or its own window for half a minute more", [&] {
            box = VisibleWindowOf(program.ProcessIds(), L"#32770");
            return box != nullptr || (VisibleWindowOf(program.ProcessIds(), StartingWindowClass) != nullptr &&
                                      std::chrono::steady_clock::now() - since > std::chrono::seconds(30));
        });
        if (box != nullptr) {
            return box;
        }
    }
}

// The middle of the window's close box, where the window itself says it is.
POINT CloseBoxOf(HWND window) {
    const RECT frame = acceptance::ScreenRectOf(window);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int y = (frame.top + client.y) / 2;
    int left = frame.right;
    int right = frame.left;
    for (int x = frame.left; x < frame.right; ++x) {
        DWORD_PTR hit = HTNOWHERE;
        SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 2000, &hit);
        if (hit == HTCLOSE) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {(left + right) / 2, y};
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The command line of another process, read from its process parameters.
std::wstring CommandLineOf(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic{};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) {
        return {};
    }
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    if (!ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) ||
        !ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters, nullptr)) {
        return {};
    }
    std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    ReadProcessMemory(process, parameters.CommandLine.Buffer, line.data(), parameters.CommandLine.Length, nullptr);
    return line;
}

// A process running the executable, other than the one given; ended when the object goes.
class TRunningProgram {
public:
    TRunningProgram() = default;
    // Starts the executable as a user does, from its folder.
    explicit TRunningProgram(const std::wstring& executable) {
        std::wstring line = L"\"" + executable + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
            CloseHandle(started.hThread);
            FProcess = started.hProcess;
            FId = started.dwProcessId;
        }
    }
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;
    ~TRunningProgram() {
        if (FProcess != nullptr) {
            if (WaitForSingleObject(FProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(FProcess, 1);
                WaitForSingleObject(FProcess, EndWaitMilliseconds);
            }
            CloseHandle(FProcess);
        }
    }

    // Looks for the process; false while there is none.
    bool Find(const std::wstring& executable, DWORD otherThan) {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot, &entry); more && FProcess == nullptr;
             more = Process32NextW(snapshot, &entry)) {
            if (entry.th32ProcessID == otherThan) {
                continue;
            }
            const HANDLE process =
                OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                            entry.th32ProcessID);
            wchar_t path[MAX_PATH] = {};
            DWORD length = MAX_PATH;
            if (process != nullptr && QueryFullProcessImageNameW(process, 0, path, &length) &&
                CompareStringOrdinal(path, static_cast<int>(length), executable.c_str(), -1, TRUE) == CSTR_EQUAL) {
                FProcess = process;
                FId = entry.th32ProcessID;
            } else if (process != nullptr) {
                CloseHandle(process);
            }
        }
        CloseHandle(snapshot);
        return FProcess != nullptr;
    }
    HANDLE Handle() const { return FProcess; }
    DWORD Id() const { return FId; }

private:
    HANDLE FProcess = nullptr;
    DWORD FId = 0;
};

// The program with a megabyte of zeros inside its code, its first section, a little after its start: of the size and
// the layout it was built with, as a damaged copy or a bad medium gives it.
std::string WithZerosInItsCode(std::string program) {
    const auto field = [&program](size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, program.data() + at, sizeof value);
        return value;
    };
    const size_t peHeader = field(0x3C);
    const size_t firstSection = peHeader + 24 + (field(peHeader + 20) & 0xFFFF);
    const size_t codeSize = field(firstSection + 16);
    const size_t codeAt = field(firstSection + 20);
    const size_t zeros = std::min<size_t>(1024 * 1024, codeSize / 2);
    std::fill_n(program.begin() + static_cast<std::ptrdiff_t>(codeAt + codeSize / 4), zeros, '\0');
    return program;
}

class UpgradeAcceptance : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(acceptance::DistFolder().empty()) << "TALLYVANE_DIST_DIR names no distribution folder";
        Work = std::make_unique<acceptance::TWorkFolder>(acceptance::DistFolder());
        acceptance::SetUpdateAddress(Work->Program(), Wide(Server.URL(InfoFilePath)));
        OldVersion = acceptance::FileVersionNumbers(Work->Program());
        NewVersion = OldVersion;
        ++NewVersion[3];
        // The new program: the same program with the next version, as the maker builds it.
        const std::wstring newProgram = Work->MakeFolder(L"new") + acceptance::ProgramFileName;
        std::filesystem::copy_file(std::filesystem::path(Work->Program()), std::filesystem::path(newProgram));
        acceptance::SetFileVersion(newProgram, NewVersion);
        OldProgramBytes = acceptance::ReadFileBytes(Work->Program());
        NewProgramBytes = acceptance::ReadFileBytes(newProgram);
        Server.Script(InfoFilePath, {200, "OK", {}, InfoFile()});
    }

    static std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

    // The info file as the maker writes it, in the code page of the program's system, listing the file at path.
    std::string InfoFile(const char* path = NewProgramPath, const std::wstring& changes = L"测试升级") const {
        return acceptance::AnsiBytes(L"#version=" + acceptance::VersionText(NewVersion) + L"\r\n#url=" +
                                     Wide(Server.URL(path)) + L"\r\n#message={版本" +
                                     acceptance::VersionText(NewVersion) + L"：\r\n" + changes + L"}\r\n");
    }

    // A part of a download left in the program's folder, hidden as the program's downloads are.
    void LeaveFragment() const {
        const std::wstring fragment = Work->ProgramFolder() + FragmentName;
        std::filesystem::path path(fragment);
        std::ofstream(path, std::ios::binary) << NewProgramBytes.substr(0, NewProgramBytes.size() / 4);
        SetFileAttributesW(fragment.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY);
    }

    // Starts the program, waits for its question and checks it.
    HWND StartAndWaitForTheQuestion(TProgram& program) {
        EXPECT_EQ(Utf8(acceptance::TextOf(program.WaitForMainWindow())),
                  Utf8(CaptionStart + acceptance::VersionText(OldVersion)));
        HWND question = WaitForWindow(program, QuestionClass);
        EXPECT_EQ(Utf8(acceptance::TextOf(question)), "软件升级精灵");
        ExpectPaintedOnScreen(program, {question}, "Question");
        return question;
    }

    // Starts the program, answers its question with the upgrade and returns the wizard once it shows progress.
    HWND StartDownloading(TProgram& program) {
        HWND question = StartAndWaitForTheQuestion(program);
        program.Click(WaitForControl(program, question, L"button", UpgradeButton));
        HWND wizard = WaitForWindow(program, WizardClass);
        program.WaitUntil("the wizard's progress", [&] { return ProgressOf(wizard) > 0; });
        return wizard;
    }

    // A program the build made for the upgrade's tests, of the new version, as the server would offer it.
    std::string OfferedAsTheNewVersion(const std::string& built) const {
        const std::wstring copy = Work->MakeFolder(L"offered") + std::filesystem::path(built).filename().wstring();
        std::filesystem::copy_file(std::filesystem::path(built), std::filesystem::path(copy),
                                   std::filesystem::copy_options::overwrite_existing);
        acceptance::SetFileVersion(copy, NewVersion);
        return acceptance::ReadFileBytes(copy);
    }

    // The new program with the bitmap of its import button cut short: a release whose main window cannot be made, as
    // a build that damaged a resource makes it.
    std::string WithItsImportGlyphDamaged() const {
        const std::wstring copy = Work->MakeFolder(L"broken") + acceptance::ProgramFileName;
        std::filesystem::copy_file(std::filesystem::path(Work->MakeFolder(L"new") + acceptance::ProgramFileName),
                                   std::filesystem::path(copy), std::filesystem::copy_options::overwrite_existing);
        acceptance::DamageBitmap(copy, L"GLYPH_IMPORT");
        return acceptance::ReadFileBytes(copy);
    }

    // The new version whose main window cannot be made says why in its error box, read from the screen, and once the
    // user has read it ends with an exit code of its own: a start that failed.
    static void ReadTheNewVersionsErrorBox(TProgram& program, const TRunningProgram& release) {
        HWND box = nullptr;
        program.WaitUntil("the new version's error box",
                          [&] { return (box = VisibleWindowOf({release.Id()}, L"#32770")) != nullptr; });
        std::wstring text;
        program.WaitUntil("the text of the error box",
                          [&] { return !(text = acceptance::MessageBoxText(box)).empty(); });
        EXPECT_EQ(Utf8(text), "Bitmap image is not valid.");
        program.WaitUntilPainted(box, TProgram::NextStep("NewVersionCannotStart"),
                                 acceptance::MessageBoxTextControl(box));
        program.Answer(box, IDOK);
        program.WaitUntil("the new version to end",
                          [&] { return WaitForSingleObject(release.Handle(), 0) == WAIT_OBJECT_0; });
        DWORD exitCode = 0;
        GetExitCodeProcess(release.Handle(), &exitCode);
        EXPECT_EQ(exitCode, 1u) << "the start that failed ends with its own exit code";
    }

    // The new version that faults later shows its window, and meanwhile the old program is kept beside it.
    void WatchTheNewVersionRun(TProgram& program, const TRunningProgram& release) const {
        HWND window = nullptr;
        program.WaitUntil("the new version's window",
                          [&] { return (window = VisibleWindowOf({release.Id()}, L"NewProgramWindow")) != nullptr; });
        program.WaitUntilPainted(window, TProgram::NextStep("NewVersionRuns"));
        EXPECT_EQ(LeftInProgramFolder(), std::vector<std::wstring>{L"Tallyvane.exe.uBAK"})
            << "the old program kept while the new version runs";
    }

    // Files the program's folder holds beyond the distribution folder's (downloads, backups).
    std::vector<std::wstring> LeftInProgramFolder() const {
        std::vector<std::wstring> left;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Work->ProgramFolder()))) {
            const std::wstring name = entry.path().filename().wstring();
            if (name.ends_with(L".uTMP") || name.ends_with(L".uBAK")) {
                left.push_back(name);
            }
        }
        return left;
    }

    void ExitThroughTheButton(TProgram& program, HWND main) {
        program.Click(WaitForControl(program, main, L"button", L"退出"));
    }

    // The program the helper started again offers the upgrade once more, its question painted over its window: the
    // question is declined and the program ended through its exit button. Started by the helper, which has ended, the
    // program's tree of processes no longer leads to it.
    void DeclineTheOfferAgainAndExit(TProgram& program, const TRunningProgram& restarted, HWND main,
                                     const std::string& step) {
        HWND again = nullptr;
        program.WaitUntil("the question of the program started again",
                          [&] { return (again = VisibleWindowOf({restarted.Id()}, QuestionClass)) != nullptr; });
        ExpectPaintedOnScreen(program, {main, again}, step);
        program.Click(WaitForControl(program, again, L"button", LaterButton));
        ExitThroughTheButton(program, main);
        program.WaitUntil("the program started again to end",
                          [&] { return WaitForSingleObject(restarted.Handle(), 0) == WAIT_OBJECT_0; });
    }

    // The new version the helper started runs with the old program kept beside it, as backup, until it has ended
    // normally: then the backup goes and the helper ends.
    void ExitOnceAndSeeTheOldProgramGo(TProgram& program, const TRunningProgram& restarted, HWND main,
                                       const std::wstring& backup = L"Tallyvane.exe.uBAK") {
        EXPECT_EQ(LeftInProgramFolder(), std::vector<std::wstring>{backup})
            << "the old program kept while the new one runs";
        ExitThroughTheButton(program, main);
        program.WaitUntil("the program started again to end",
                          [&] { return WaitForSingleObject(restarted.Handle(), 0) == WAIT_OBJECT_0; });
        DWORD exitCode = 1;
        GetExitCodeProcess(restarted.Handle(), &exitCode);
        EXPECT_EQ(exitCode, 0u) << "the new version ended normally";
        program.WaitUntil("the backup of the old program to go", [&] { return LeftInProgramFolder().empty(); });
        program.WaitUntil("the helper to end", [&] { return program.ProcessIds().size() == 1; });
    }

    // The main window of the program the helper started again, once it shows its caption; restarted gets the process.
    HWND WaitForTheRestartedProgram(TProgram& program, TRunningProgram& restarted, DWORD firstId,
                                    const std::wstring& executable = {}) const {
        const std::wstring started = executable.empty() ? Work->Program() : executable;
        program.WaitUntil("the program started again", [&] { return restarted.Find(started, firstId); });
        HWND main = nullptr;
        program.WaitUntil("the main window of the program started again", [&] {
            main = VisibleWindowOf({restarted.Id()}, MainWindowClass);
            return main != nullptr && acceptance::TextOf(main).starts_with(CaptionStart);
        });
        return main;
    }

    TLoopbackHTTPServer Server;
    std::unique_ptr<acceptance::TWorkFolder> Work;
    acceptance::TFileVersion OldVersion{};
    acceptance::TFileVersion NewVersion{};
    std::string OldProgramBytes;
    std::string NewProgramBytes;
};

// The new program offered by the program's own name, and by its short 8.3 name, which is the program: taken by the
// text of its name, the program went to the backup under the short name and was deleted, and nothing started.
TEST_F(UpgradeAcceptance, YesDownloadsThroughTheWizardAndTheHelperRestartsTheNewProgram) {
    for (const bool byShortName : {false, true}) {
        SCOPED_TRACE(byShortName ? "by its short name" : "by its own name");
        std::ofstream(std::filesystem::path(Work->Program()), std::ios::binary) << OldProgramBytes;
        wchar_t shortPath[MAX_PATH] = {};
        const std::wstring shortName =
            std::filesystem::path(
                std::wstring(shortPath, GetShortPathNameW(Work->Program().c_str(), shortPath, MAX_PATH)))
                .filename()
                .wstring();
        ASSERT_NE(shortName, acceptance::ProgramFileName) << "the file system gives no short names";
        const std::string path = byShortName ? "/" + Utf8(shortName) : std::string(NewProgramPath);
        TLoopbackResponse download{200, "OK", {}, NewProgramBytes};
        download.HoldBody = true;
        download.SentBeforeHold = NewProgramBytes.size() / 2;
        Server.Hold();
        Server.Script(path, download);
        Server.Script(InfoFilePath, {200, "OK", {}, InfoFile(path.c_str())});
        TRunningProgram restarted;
        TProgram program(Work->Program(), Work->ProgramFolder());
        const DWORD firstId = program.ProcessIds().front();
        HWND question = StartAndWaitForTheQuestion(program);
        program.Click(WaitForControl(program, question, L"button", UpgradeButton));

        HWND wizard = WaitForWindow(program, WizardClass);
        program.WaitUntil("the wizard's progress", [&] { return ProgressOf(wizard) > 0; });
        ExpectPaintedOnScreen(program, {wizard}, "WizardDownloading");
        Server.Release();
        HWND ok = WaitForTheCompletedWizard(program, wizard);
        ExpectPaintedOnScreen(program, {wizard}, "WizardCompleted");
        program.Click(ok);
        EXPECT_EQ(program.WaitForExit(), 0u);

        // The helper waits for the program to end, puts the download in its place and starts it again.
        HWND main = WaitForTheRestartedProgram(program, restarted, firstId);
        EXPECT_EQ(Utf8(acceptance::TextOf(main)), Utf8(CaptionStart + acceptance::VersionText(NewVersion)));
        EXPECT_TRUE(CommandLineOf(restarted.Handle()).ends_with(L" /afterupgrade"))
            << "started with the restart parameter, for which the updater fires OnAfterRestart: "
            << Utf8(CommandLineOf(restarted.Handle()));
        ExpectPaintedOnScreen(program, {main}, "Restarted");
        EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == NewProgramBytes) << "the new program in place";
        ExitOnceAndSeeTheOldProgramGo(program, restarted, main);
    }
}

TEST_F(UpgradeAcceptance, LaterLeavesEverythingAsItWas) {
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND question = StartAndWaitForTheQuestion(program);
    program.Click(WaitForControl(program, question, L"button", LaterButton));
    program.WaitUntil("the question to go", [&] { return !IsWindow(question) || !IsWindowVisible(question); });
    HWND main = program.WaitForMainWindow();
    EXPECT_EQ(VisibleWindowOf(program.ProcessIds(), WizardClass), nullptr);
    ExitThroughTheButton(program, main);
    EXPECT_EQ(program.WaitForExit(), 0u);
    for (const std::string& request : Server.Requests()) {
        EXPECT_EQ(request.find(NewProgramPath), std::string::npos) << "nothing downloaded: " << request;
    }
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
    EXPECT_TRUE(LeftInProgramFolder().empty());
}

// A download whose connection ends before the announced size arrived, halfway or right after the headers.
TEST_F(UpgradeAcceptance, ADownloadCutShortLeavesTheOldProgramAndSaysSo) {
    for (const size_t sent : {NewProgramBytes.size() / 2, size_t{0}}) {
        SCOPED_TRACE(sent);
        TLoopbackResponse download{200, "OK", {}, NewProgramBytes.substr(0, sent)};
        download.AnnouncedLength = static_cast<int64_t>(NewProgramBytes.size());
        Server.Script(NewProgramPath, download);
        TProgram program(Work->Program(), Work->ProgramFolder());
        HWND question = StartAndWaitForTheQuestion(program);
        program.Click(WaitForControl(program, question, L"button", UpgradeButton));

        HWND box = program.WaitForDialog();
        ExpectPaintedOnScreen(program, {program.WaitForMainWindow(), box}, "ConnectionLost");
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), ConnectionLostText);
        program.WaitUntil("the wizard to go",
                          [&] { return VisibleWindowOf(program.ProcessIds(), WizardClass) == nullptr; });
        HWND main = program.WaitForMainWindow();
        EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
        EXPECT_TRUE(LeftInProgramFolder().empty());
        ExitThroughTheButton(program, main);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
}

// A download the transfer cannot tell is cut short (the server sends no length and closes half-way), one dropped
// half-way, the new program damaged inside its code (the size and the layout as built), the old version's file
// offered as the new one, and whole files of the new version that are not the program (a library, another program,
// the program for the other processor): none is installed, the program says why and goes on as it was.
TEST_F(UpgradeAcceptance, ABrokenOrOldProgramIsNotInstalledAndTheProgramSaysWhy) {
    TLoopbackResponse closedHalfWay{200, "OK", {}, NewProgramBytes.substr(0, NewProgramBytes.size() / 2)};
    closedHalfWay.OmitLength = true;
    TLoopbackResponse resetHalfWay{200, "OK", {}, NewProgramBytes};
    resetHalfWay.Reset = true;
    resetHalfWay.SentBeforeHold = NewProgramBytes.size() / 2;
    DWORD checksum = 0;
    DWORD computed = 0;
    ASSERT_EQ(
        MapFileAndCheckSumW((Work->MakeFolder(L"new") + acceptance::ProgramFileName).c_str(), &checksum, &computed),
        static_cast<DWORD>(CHECKSUM_SUCCESS));
    EXPECT_NE(checksum, 0u) << "the new program carries its checksum, as the build gives it one";
    EXPECT_EQ(checksum, computed);
    struct Case {
        const char* name;
        TLoopbackResponse download;
        std::string shown;
    };
    const Case cases[] = {
        {"no length, closed half-way", closedHalfWay, NotACompleteProgramText},
        {"dropped half-way", resetHalfWay, ConnectionLostText},
        {"a megabyte of zeros inside its code",
         {200, "OK", {}, WithZerosInItsCode(NewProgramBytes)},
         NotACompleteProgramText},
        {"the old version's file",
         {200, "OK", {}, OldProgramBytes},
         "下载的文档Tallyvane.exe不是公布的版本" + Utf8(acceptance::VersionText(NewVersion)) +
             "，升级没有安装，程序保持原样。"},
        {"a library of the new version", {200, "OK", {}, OfferedAsTheNewVersion(REFUSED_LIBRARY)}, NotThisProgramText},
        {"another program of the new version",
         {200, "OK", {}, OfferedAsTheNewVersion(REFUSED_OTHER_PRODUCT)},
         NotThisProgramText},
        {"the program for the other processor",
         {200, "OK", {}, OfferedAsTheNewVersion(REFUSED_OTHER_MACHINE)},
         NotThisProgramText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server.Script(NewProgramPath, c.download);
        TProgram program(Work->Program(), Work->ProgramFolder());
        HWND question = StartAndWaitForTheQuestion(program);
        program.Click(WaitForControl(program, question, L"button", UpgradeButton));
        HWND box = program.WaitForDialog();
        ExpectPaintedOnScreen(program, {program.WaitForMainWindow(), box}, "NotInstalled");
        EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), c.shown);
        program.WaitUntil("the wizard to go",
                          [&] { return VisibleWindowOf(program.ProcessIds(), WizardClass) == nullptr; });
        HWND main = program.WaitForMainWindow();
        EXPECT_EQ(program.ProcessIds().size(), 1u) << "no helper started";
        EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
        EXPECT_TRUE(LeftInProgramFolder().empty());
        ExitThroughTheButton(program, main);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
}

// A fragment of the program left by an earlier run must never replace it: the start removes the one it finds (but not
// a backup of the program that a killed helper left, the old program of an upgrade never seen to work), and the
// hand-over removes one that came later, so that the helper installs only the file this upgrade downloaded (here the
// help, not the program) and the program starts again unchanged.
TEST_F(UpgradeAcceptance, AFragmentOfTheProgramIsNeverInstalledByAnUpgradeOfAnotherFile) {
    constexpr char HelpPath[] = "/help.txt";
    Server.Script(HelpPath, {200, "OK", {}, "new help"});
    Server.Script(InfoFilePath, {200, "OK", {}, InfoFile(HelpPath)});
    LeaveFragment();
    std::ofstream(std::filesystem::path(Work->Program() + L".uBAK"), std::ios::binary) << OldProgramBytes;
    TRunningProgram restarted;
    TProgram program(Work->Program(), Work->ProgramFolder());
    const DWORD firstId = program.ProcessIds().front();
    HWND question = StartAndWaitForTheQuestion(program);
    EXPECT_EQ(LeftInProgramFolder(), std::vector<std::wstring>{L"Tallyvane.exe.uBAK"})
        << "the start removed the fragment, and kept the backup a helper left: the old program, the way back";
    LeaveFragment();
    program.Click(WaitForControl(program, question, L"button", UpgradeButton));
    HWND wizard = WaitForWindow(program, WizardClass);
    program.Click(WaitForControl(program, wizard, L"button", WizardOKButton));
    EXPECT_EQ(program.WaitForExit(), 0u);

    program.WaitUntil("the program started again", [&] { return restarted.Find(Work->Program(), firstId); });
    program.WaitUntil("the main window of the program started again",
                      [&] { return VisibleWindowOf({restarted.Id()}, MainWindowClass) != nullptr; });
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes) << "the program as it was";
    EXPECT_EQ(acceptance::ReadFileBytes(Work->ProgramFolder() + L"help.txt"), "new help");
    EXPECT_EQ(LeftInProgramFolder(), std::vector<std::wstring>{L"Tallyvane.exe.uBAK"}) << "no download left";
}

// Closing the program with its exit button while the wizard downloads asks as the wizard's Cancel does: No goes on,
// Yes stops the download and the program ends leaving no part of it.
TEST_F(UpgradeAcceptance, ClosingTheProgramDuringADownloadAsksAndLeavesNoPartOfIt) {
    TLoopbackResponse download{200, "OK", {}, NewProgramBytes};
    download.Stall = true;
    download.SentBeforeHold = NewProgramBytes.size() / 4;
    Server.Script(NewProgramPath, download);
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND wizard = StartDownloading(program);
    program.WaitUntil("the download in the folder", [&] { return !LeftInProgramFolder().empty(); });

    HWND main = program.WaitForMainWindow();
    ExitThroughTheButton(program, main);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDNO)), AbortQuestionText);
    EXPECT_TRUE(IsWindowVisible(wizard)) << "No goes on with the upgrade";
    EXPECT_EQ(LeftInProgramFolder(), std::vector<std::wstring>{FragmentName});
    ExitThroughTheButton(program, main);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDYES)), AbortQuestionText);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_TRUE(LeftInProgramFolder().empty());
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
}

// The finished wizard waits for OK, but the user may leave: the program's exit button, the main window's close box
// and the wizard's own close box each close without installing, and every start after offers the upgrade again.
TEST_F(UpgradeAcceptance, TheFinishedWizardLetsTheUserCloseWithoutInstalling) {
    Server.Script(NewProgramPath, {200, "OK", {}, NewProgramBytes});
    enum class TWay { ExitButton, MainWindowCloseBox, WizardCloseBox };
    for (const TWay way : {TWay::ExitButton, TWay::MainWindowCloseBox, TWay::WizardCloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        TProgram program(Work->Program(), Work->ProgramFolder());
        HWND question = StartAndWaitForTheQuestion(program);
        program.Click(WaitForControl(program, question, L"button", UpgradeButton));
        HWND wizard = WaitForWindow(program, WizardClass);
        WaitForTheCompletedWizard(program, wizard);
        HWND main = program.WaitForMainWindow();
        if (way == TWay::ExitButton) {
            ExitThroughTheButton(program, main);
        } else {
            HWND closed = way == TWay::MainWindowCloseBox ? main : wizard;
            program.WaitUntil("the pointer on the close box", [&] { return acceptance::ClickAt(CloseBoxOf(closed)); });
        }
        if (way == TWay::WizardCloseBox) {
            program.WaitUntil("the wizard to go", [&] { return !IsWindow(wizard) || !IsWindowVisible(wizard); });
            program.WaitUntil("the download to go with the wizard", [&] { return LeftInProgramFolder().empty(); });
            ExpectPaintedOnScreen(program, {program.WaitForMainWindow()}, "WizardClosed");
            ExitThroughTheButton(program, program.WaitForMainWindow());
        }
        EXPECT_EQ(program.WaitForExit(), 0u);
        EXPECT_EQ(program.ProcessIds().size(), 1u) << "no helper started";
        EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
        EXPECT_TRUE(LeftInProgramFolder().empty());
    }
}

// The download ends while the user is asked whether to abandon it: Yes abandons it all the same.
TEST_F(UpgradeAcceptance, YesToTheAbortQuestionAbandonsAnUpgradeWhoseDownloadEndedMeanwhile) {
    TLoopbackResponse download{200, "OK", {}, NewProgramBytes};
    download.HoldBody = true;
    download.SentBeforeHold = NewProgramBytes.size() / 2;
    Server.Script(NewProgramPath, download);
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND wizard = StartDownloading(program);
    program.Click(WaitForControl(program, wizard, L"button", CancelButton));
    HWND box = program.WaitForDialog();
    EXPECT_EQ(Utf8(acceptance::MessageBoxText(box)), AbortQuestionText);
    Server.Release();
    const std::wstring downloaded = Work->ProgramFolder() + FragmentName;
    // Shared with readers and deleters, the file opens only once the download's writer has closed it, and the program's
    // own check of the download that follows is not kept out.
    program.WaitUntil("the whole download, written and closed", [&] {
        const HANDLE file = CreateFileW(downloaded.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        LARGE_INTEGER size{};
        GetFileSizeEx(file, &size);
        CloseHandle(file);
        return static_cast<size_t>(size.QuadPart) == NewProgramBytes.size();
    });
    ExpectPaintedOnScreen(program, {wizard, box}, "AbortQuestionAfterTheDownload");
    program.Answer(box, IDYES);
    program.WaitUntil("the wizard to go", [&] { return !IsWindow(wizard) || !IsWindowVisible(wizard); });
    HWND main = program.WaitForMainWindow();
    EXPECT_TRUE(LeftInProgramFolder().empty());
    ExitThroughTheButton(program, main);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(program.ProcessIds().size(), 1u) << "no helper started";
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
}

// A message of many lines: the question keeps to the work area with its buttons on the screen, and its message
// scrolls to the last line.
TEST_F(UpgradeAcceptance, AQuestionWithALongMessageKeepsItsButtonsOnTheScreen) {
    std::wstring changes;
    for (int line = 1; line <= 120; ++line) {
        changes += L"第" + std::to_wstring(line) + L"项修正\r\n";
    }
    Server.Script(InfoFilePath, {200, "OK", {}, InfoFile(NewProgramPath, changes)});
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND question = StartAndWaitForTheQuestion(program);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_TRUE(Inside(acceptance::ScreenRectOf(question), workArea));
    HWND later = WaitForControl(program, question, L"button", LaterButton);
    EXPECT_TRUE(
        Inside(acceptance::ScreenRectOf(WaitForControl(program, question, L"button", UpgradeButton)), workArea));
    EXPECT_TRUE(Inside(acceptance::ScreenRectOf(later), workArea));
    HWND message = nullptr;
    for (HWND child : acceptance::DescendantsOf(question)) {
        if ((GetWindowLongW(child, GWL_STYLE) & WS_VSCROLL) != 0 && IsWindowVisible(child)) {
            message = child;
        }
    }
    ASSERT_NE(message, nullptr) << "the message scrolls";
    program.Click(message);
    acceptance::PressKey(VK_END, true);
    // The caret at the end of the text and the first lines scrolled away: the end shows.
    program.WaitUntil("the message scrolled to its end", [&] {
        const auto ask = [message](UINT query, WPARAM wParam) {
            DWORD_PTR answer = 0;
            SendMessageTimeoutW(message, query, wParam, 0, SMTO_ABORTIFHUNG, 2000, &answer);
            return answer;
        };
        return ask(EM_GETFIRSTVISIBLELINE, 0) > 0 &&
               ask(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)) + 1 == ask(EM_GETLINECOUNT, 0);
    });
    ExpectPaintedOnScreen(program, {question}, "QuestionScrolledToTheEnd");
    program.Click(later);
    program.WaitUntil("the question to go", [&] { return !IsWindow(question) || !IsWindowVisible(question); });
    ExitThroughTheButton(program, program.WaitForMainWindow());
    EXPECT_EQ(program.WaitForExit(), 0u);
}

// The only file of an upgrade is missing and the user skips it: nothing was downloaded, so nothing is handed over
// and the program says the upgrade did not take place.
TEST_F(UpgradeAcceptance, AnUpgradeWhoseOnlyFileIsMissingHandsNothingOver) {
    Server.Script(InfoFilePath, {200, "OK", {}, InfoFile("/missing.exe")});
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND question = StartAndWaitForTheQuestion(program);
    program.Click(WaitForControl(program, question, L"button", UpgradeButton));
    EXPECT_NE(Utf8(program.AnswerMessageBox(IDYES)).find("missing.exe"), std::string::npos);
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)), NothingDownloadedText);
    program.WaitUntil("the wizard to go",
                      [&] { return VisibleWindowOf(program.ProcessIds(), WizardClass) == nullptr; });
    HWND main = program.WaitForMainWindow();
    EXPECT_EQ(program.ProcessIds().size(), 1u) << "no helper started";
    EXPECT_TRUE(LeftInProgramFolder().empty());
    ExitThroughTheButton(program, main);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
}

// The check starts on the window's activation; its answer comes while the user is in the program's own dialogs (the
// template question, then the save dialog): the upgrade question waits until the last of them has closed.
TEST_F(UpgradeAcceptance, TheQuestionWaitsUntilTheProgramsDialogsHaveClosed) {
    TLoopbackResponse info{200, "OK", {}, InfoFile()};
    info.HoldBody = true;
    Server.Script(InfoFilePath, info);
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND main = program.WaitForMainWindow();
    program.Click(WaitForControl(program, main, L"button", L"复制模板"));
    HWND box = program.WaitForDialog();
    Server.Release();
    const auto noQuestionFor = [&](int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 50) {
            if (VisibleWindowOf(program.ProcessIds(), QuestionClass) != nullptr) {
                return false;
            }
            Sleep(50);
        }
        return true;
    };
    EXPECT_TRUE(noQuestionFor(1500)) << "not over the template question";
    program.Answer(box, IDNO);
    HWND dialog = program.WaitForDialog();
    EXPECT_TRUE(noQuestionFor(1000)) << "not over the save dialog";
    program.Answer(dialog, IDCANCEL);
    HWND question = WaitForWindow(program, QuestionClass);
    program.Click(WaitForControl(program, question, L"button", LaterButton));
    ExitThroughTheButton(program, program.WaitForMainWindow());
    EXPECT_EQ(program.WaitForExit(), 0u);
}

// The hand-over fails after the user pressed OK on the finished wizard: the program's file cannot be written, or the
// download went meanwhile. The message shows over the program, which goes on as it was, instead of going with the
// wizard before anyone read it.
TEST_F(UpgradeAcceptance, AHandOverThatFailsAfterOKIsSaidAndTheProgramGoesOn) {
    Server.Script(NewProgramPath, {200, "OK", {}, NewProgramBytes});
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string shown;
    };
    const std::wstring program = Work->Program();
    const std::wstring download = Work->ProgramFolder() + FragmentName;
    const Case cases[] = {
        {"a read-only program", [&program] { SetFileAttributesW(program.c_str(), FILE_ATTRIBUTE_READONLY); },
         "无法写入文档" + Utf8(program) + "，升级没有安装，程序保持原样。"},
        {"the download gone",
         [&download] {
             SetFileAttributesW(download.c_str(), FILE_ATTRIBUTE_NORMAL);
             DeleteFileW(download.c_str());
         },
         NotInstalledText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TProgram running(program, Work->ProgramFolder());
        HWND question = StartAndWaitForTheQuestion(running);
        running.Click(WaitForControl(running, question, L"button", UpgradeButton));
        HWND ok = WaitForTheCompletedWizard(running, WaitForWindow(running, WizardClass));
        c.prepare();
        running.Click(ok);
        HWND box = running.WaitForDialog();
        ExpectPaintedOnScreen(running, {running.WaitForMainWindow(), box}, "HandOverFailed");
        EXPECT_EQ(Utf8(running.AnswerMessageBox(IDOK)), c.shown);
        HWND main = running.WaitForMainWindow();
        EXPECT_EQ(running.ProcessIds().size(), 1u) << "no helper started";
        SetFileAttributesW(program.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_TRUE(acceptance::ReadFileBytes(program) == OldProgramBytes);
        EXPECT_TRUE(LeftInProgramFolder().empty());
        ExitThroughTheButton(running, main);
        EXPECT_EQ(running.WaitForExit(), 0u);
    }
}

// Another program (a backup, a scanner) reads the program's file while the helper waits for the program to end: the
// helper says so at once, not after a minute as a program that did not end, and starts the old program again, which
// offers the upgrade once more.
TEST_F(UpgradeAcceptance, AProgramFileThatAnotherProgramHoldsIsSaidAndTheOldProgramStartsAgain) {
    Server.Script(NewProgramPath, {200, "OK", {}, NewProgramBytes});
    TRunningProgram restarted;
    TProgram program(Work->Program(), Work->ProgramFolder());
    const DWORD firstId = program.ProcessIds().front();
    HWND question = StartAndWaitForTheQuestion(program);
    program.Click(WaitForControl(program, question, L"button", UpgradeButton));
    HWND ok = WaitForTheCompletedWizard(program, WaitForWindow(program, WizardClass));
    const HANDLE scanner = CreateFileW(Work->Program().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(scanner, INVALID_HANDLE_VALUE);
    program.Click(ok);
    EXPECT_EQ(program.WaitForExit(), 0u);

    HWND box = program.WaitForStartedWindow(L"#32770");
    std::wstring text;
    program.WaitUntil("the text of the helper's message",
                      [&] { return !(text = acceptance::MessageBoxText(box)).empty(); });
    program.WaitUntilPainted(box, TProgram::NextStep("HelperMessage"), acceptance::MessageBoxTextControl(box));
    ExpectOverEveryWindow(box);
    EXPECT_EQ(Utf8(text), "文档" + Utf8(Work->Program()) + "正被另一个程序使用，升级没有安装，程序保持原样。");
    program.Answer(box, IDOK);
    HWND main = WaitForTheRestartedProgram(program, restarted, firstId);
    CloseHandle(scanner);
    EXPECT_EQ(Utf8(acceptance::TextOf(main)), Utf8(CaptionStart + acceptance::VersionText(OldVersion)));
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
    EXPECT_TRUE(LeftInProgramFolder().empty());
    DeclineTheOfferAgainAndExit(program, restarted, main, "OfferedAgain");
}

// Cancelling a download whose server trickles: the download goes as the upgrade is abandoned, not once the worker
// has filled its read, which such a server would make last for ever.
TEST_F(UpgradeAcceptance, CancellingADownloadThatTricklesRemovesItAtOnce) {
    TLoopbackResponse download{200, "OK", {}, NewProgramBytes};
    download.Trickle = true;
    download.SentBeforeHold = NewProgramBytes.size() / 4;
    Server.Script(NewProgramPath, download);
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND wizard = StartDownloading(program);
    program.WaitUntil("the download in the folder", [&] { return !LeftInProgramFolder().empty(); });
    ExpectPaintedOnScreen(program, {wizard}, "WizardTrickling");
    program.Click(WaitForControl(program, wizard, L"button", CancelButton));
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDYES)), AbortQuestionText);
    program.WaitUntil("the wizard to go", [&] { return !IsWindow(wizard) || !IsWindowVisible(wizard); });
    EXPECT_TRUE(LeftInProgramFolder().empty()) << "the download goes with the cancel";
    HWND main = program.WaitForMainWindow();
    ExitThroughTheButton(program, main);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
}

// The new program passes every check of the download but fails at its start or after it: two blocks of its code were
// joined out of order (a broken mirror or proxy), which keeps its CheckSum, and it fails at every start; the bitmap of
// its import button is damaged, so that its main window cannot be made, and it says so in its error box and ends with
// an exit code of its own once the user has read it; it hangs without a window, and meanwhile the user, seeing the
// helper's window that the new version is starting, starts the program again; it shows its window, says it started
// and faults a second later; or it does so eleven seconds later, as a release that fails at the user's first import,
// while the old program is still kept beside it. The helper ends every copy of the new program, puts the old one
// back, says which of these happened and starts the old program, which offers the upgrade again.
TEST_F(UpgradeAcceptance, ANewProgramThatDoesNotStartIsUndoneAndTheOldOneStartsAgain) {
    const std::string damaged = test_support::WithCodeBlocksSwapped(NewProgramBytes);
    ASSERT_NE(damaged, NewProgramBytes);
    enum class TUser { Waits, StartsItAgain, ReadsItsErrorBox, WatchesItRun };
    const std::string notStarted = "新版本的程序" + Utf8(Work->Program()) + "无法启动，升级已撤销，程序保持原样。";
    const std::string endedAfterStart =
        "新版本的程序" + Utf8(Work->Program()) + "启动后异常结束，升级已撤销，程序保持原样。";
    const struct {
        const char* name;
        std::string release;
        TUser user;
        std::string said;
    } cases[] = {
        {"fails at every start", damaged, TUser::Waits, notStarted},
        {"its main window cannot be made", WithItsImportGlyphDamaged(), TUser::ReadsItsErrorBox, notStarted},
        {"hangs while the user starts it again", OfferedAsTheNewVersion(HANGING_RELEASE), TUser::StartsItAgain,
         notStarted},
        {"faults after its signal", OfferedAsTheNewVersion(FAULTING_RELEASE), TUser::Waits, endedAfterStart},
        {"faults eleven seconds after its signal", OfferedAsTheNewVersion(LATE_FAULTING_RELEASE), TUser::WatchesItRun,
         endedAfterStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server.Script(NewProgramPath, {200, "OK", {}, c.release});
        TRunningProgram restarted;
        TProgram program(Work->Program(), Work->ProgramFolder());
        const DWORD firstId = program.ProcessIds().front();
        HWND question = StartAndWaitForTheQuestion(program);
        program.Click(WaitForControl(program, question, L"button", UpgradeButton));
        program.Click(WaitForTheCompletedWizard(program, WaitForWindow(program, WizardClass)));
        EXPECT_EQ(program.WaitForExit(), 0u);

        std::unique_ptr<TRunningProgram> copy;
        TRunningProgram release;
        if (c.user == TUser::ReadsItsErrorBox || c.user == TUser::WatchesItRun) {
            program.WaitUntil("the new version", [&] { return release.Find(Work->Program(), firstId); });
        }
        switch (c.user) {
        case TUser::Waits:
            break;
        case TUser::StartsItAgain: {
            HWND starting = program.WaitForStartedWindow(StartingWindowClass);
            EXPECT_EQ(Utf8(acceptance::TextOf(starting)), "软件升级精灵");
            HWND text = acceptance::FindControl(starting, L"static", L"正在启动新版本…");
            ASSERT_NE(text, nullptr);
            program.WaitUntilPainted(starting, TProgram::NextStep("HelperStarting"), text);
            ExpectOverEveryWindow(starting);
            copy = std::make_unique<TRunningProgram>(Work->Program());
            ASSERT_NE(copy->Handle(), nullptr);
            break;
        }
        case TUser::ReadsItsErrorBox:
            ReadTheNewVersionsErrorBox(program, release);
            break;
        case TUser::WatchesItRun:
            WatchTheNewVersionRun(program, release);
            break;
        }
        HWND box = WaitForTheHelpersMessage(program);
        std::wstring text;
        program.WaitUntil("the text of the helper's message",
                          [&] { return !(text = acceptance::MessageBoxText(box)).empty(); });
        program.WaitUntilPainted(box, TProgram::NextStep("HelperUndid"), acceptance::MessageBoxTextControl(box));
        ExpectOverEveryWindow(box);
        EXPECT_EQ(Utf8(text), c.said);
        EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes) << "the old program back";
        if (copy) {
            EXPECT_EQ(WaitForSingleObject(copy->Handle(), 0), static_cast<DWORD>(WAIT_OBJECT_0))
                << "the copy the user started was ended for the undo";
        }
        program.Answer(box, IDOK);
        HWND main = WaitForTheRestartedProgram(program, restarted, firstId);
        EXPECT_EQ(Utf8(acceptance::TextOf(main)), Utf8(CaptionStart + acceptance::VersionText(OldVersion)));
        EXPECT_TRUE(LeftInProgramFolder().empty());
        DeclineTheOfferAgainAndExit(program, restarted, main, "OldProgramAgain");
    }
}

// The program renamed (a second download of it, "Tallyvane (2).exe") is upgraded in its own file, which starts again
// as the new version: named after the URL, a separate Tallyvane.exe was installed beside it and the old one ran on.
TEST_F(UpgradeAcceptance, ARenamedProgramIsUpgradedInItsOwnFile) {
    Server.Script(NewProgramPath, {200, "OK", {}, NewProgramBytes});
    const std::wstring renamed = Work->ProgramFolder() + L"Tallyvane (2).exe";
    ASSERT_TRUE(MoveFileW(Work->Program().c_str(), renamed.c_str()));
    TRunningProgram restarted;
    TProgram program(renamed, Work->ProgramFolder());
    const DWORD firstId = program.ProcessIds().front();
    HWND question = StartAndWaitForTheQuestion(program);
    program.Click(WaitForControl(program, question, L"button", UpgradeButton));
    program.Click(WaitForTheCompletedWizard(program, WaitForWindow(program, WizardClass)));
    EXPECT_EQ(program.WaitForExit(), 0u);
    HWND main = WaitForTheRestartedProgram(program, restarted, firstId, renamed);
    EXPECT_EQ(Utf8(acceptance::TextOf(main)), Utf8(CaptionStart + acceptance::VersionText(NewVersion)));
    ExpectPaintedOnScreen(program, {main}, "RenamedRestarted");
    EXPECT_TRUE(acceptance::ReadFileBytes(renamed) == NewProgramBytes);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Work->Program()))) << "no program installed beside it";
    ExitOnceAndSeeTheOldProgramGo(program, restarted, main, L"Tallyvane (2).exe.uBAK");
}

// A program file that cannot be written is said before anything downloads: found at the hand-over, it came after the
// wizard had said that the upgrade was complete.
TEST_F(UpgradeAcceptance, AProgramFileThatCannotBeWrittenIsSaidBeforeTheDownload) {
    Server.Script(NewProgramPath, {200, "OK", {}, NewProgramBytes});
    ASSERT_TRUE(SetFileAttributesW(Work->Program().c_str(), FILE_ATTRIBUTE_READONLY));
    TProgram program(Work->Program(), Work->ProgramFolder());
    HWND question = StartAndWaitForTheQuestion(program);
    program.Click(WaitForControl(program, question, L"button", UpgradeButton));
    HWND box = program.WaitForDialog();
    ExpectPaintedOnScreen(program, {program.WaitForMainWindow(), box}, "NotWritable");
    EXPECT_EQ(Utf8(program.AnswerMessageBox(IDOK)),
              "无法写入文档" + Utf8(Work->Program()) + "，升级没有安装，程序保持原样。");
    EXPECT_EQ(VisibleWindowOf(program.ProcessIds(), WizardClass), nullptr);
    HWND main = program.WaitForMainWindow();
    ExitThroughTheButton(program, main);
    EXPECT_EQ(program.WaitForExit(), 0u);
    for (const std::string& request : Server.Requests()) {
        EXPECT_EQ(request.find(NewProgramPath), std::string::npos) << "nothing downloaded: " << request;
    }
    SetFileAttributesW(Work->Program().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(acceptance::ReadFileBytes(Work->Program()) == OldProgramBytes);
    EXPECT_TRUE(LeftInProgramFolder().empty());
}

} // namespace
