// The helper program's run from the program's end to what it says: every step of the install and of its undo that
// can fail, with the message and the files each failure leaves; the trial of the new program by what the user sees of
// it (its signal, its window, how it ends); and the helper's own window while the new version starts.

#include "upgrade/auHelperRun.h"

#include "HelperTestSupport.h"
#include "UpgradeTestSupport.h"
#include "rtl/WindowsApi.h"
#include "tests/support/ProgramDamage.h"
#include "tests/support/ui/FailureScreenshot.h"
#include "upgrade/auHelperWindow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using au::TauFileSteps;
using au::TauHelperOutcome;
using au::TauHelperRun;
using au::TauProgramEnd;
using au::TauTrialResult;
using au::TauUpdaterText;
using au_test::TTestProgram;

// The system's file steps but those named to fail: a Move from a file, a Link or Copy to one, a Delete of one, each
// by its file name and from its nth time on, failing as a file another program holds fails.
class TFailingFileSteps final : public TauFileSteps {
public:
    struct TFailure {
        enum { Move, Link, Copy, Delete } Step;
        std::wstring Name;
        int From = 1;
    };

    explicit TFailingFileSteps(std::vector<TFailure> failures)
        : FFailures(std::move(failures)), FPrevious(au::SetFileSteps(this)) {}
    ~TFailingFileSteps() override { au::SetFileSteps(FPrevious); }
    TFailingFileSteps(const TFailingFileSteps&) = delete;
    TFailingFileSteps& operator=(const TFailingFileSteps&) = delete;

    bool Link(const std::wstring& link, const std::wstring& existing) const override {
        return !Fails(TFailure::Link, link) && TauFileSteps::Link(link, existing);
    }
    bool Copy(const std::wstring& from, const std::wstring& to) const override {
        return !Fails(TFailure::Copy, to) && TauFileSteps::Copy(from, to);
    }
    bool Move(const std::wstring& from, const std::wstring& to) const override {
        return !Fails(TFailure::Move, from) && TauFileSteps::Move(from, to);
    }
    bool Delete(const std::wstring& path) const override {
        return !Fails(TFailure::Delete, path) && TauFileSteps::Delete(path);
    }

private:
    bool Fails(decltype(TFailure::Step) step, const std::wstring& path) const {
        const std::wstring name = fs::path(path).filename().wstring();
        const int time = ++FTimes[{step, name}];
        const bool fails = std::any_of(FFailures.begin(), FFailures.end(), [&](const TFailure& failure) {
            return failure.Step == step && failure.Name == name && time >= failure.From;
        });
        if (fails) {
            SetLastError(ERROR_SHARING_VIOLATION);
        }
        return fails;
    }

    std::vector<TFailure> FFailures;
    mutable std::map<std::pair<int, std::wstring>, int> FTimes;
    const TauFileSteps* FPrevious;
};

using TFailure = TFailingFileSteps::TFailure;
using TFiles = std::map<std::string, std::string>;

class HelperRunFixture : public au_test::THelperFolderTest {
protected:
    std::wstring Program() const { return FolderText() + L"app.exe"; }
    // The folder's files and what each holds.
    TFiles Files() const {
        TFiles files;
        for (const std::string& name : Names()) {
            files[name] = Read(name);
        }
        return files;
    }
    static TauHelperRun RunFor(const std::wstring& program) { return TauHelperRun(program, {L"/afterupgrade", L'0'}); }
};

// The program, a file it replaces beside it and a file it adds, with the downloads of each; wherever a step fails, the
// run says what it leaves, starts the program as it was only when every file is back, and leaves nothing else behind
// (a download that stays goes at the program's next start, a backup that stays is the way back). An undo that cannot
// put every file back says of each file the upgrade put in place what it is now.
TEST_F(HelperRunFixture, WhereverAStepFailsTheRunSaysWhatItLeavesWhere) {
    const TFiles asItWas{{"app.exe", "old program"}, {"data.dll", "old data"}};
    const TFiles upgraded{{"app.exe", "new program"}, {"data.dll", "new data"}, {"help.chm", "new help"}};
    const auto with = [](TFiles files, const TFiles& changes) {
        for (const auto& [name, bytes] : changes) {
            files[name] = bytes;
        }
        return files;
    };
    const std::wstring program = Program();
    const auto stillNewState = [this](const std::wstring& name) {
        return FolderText() + name + L"仍是新版本的，它替换的原来的文档在旁边，名为" + name + L".uBAK。";
    };
    const auto addedState = [this](const std::wstring& name) {
        return FolderText() + name + L"是升级添加的文档，仍然存在。";
    };
    const auto asItWasState = [this](const std::wstring& name) { return FolderText() + name + L"已恢复原样。"; };
    const struct {
        const char* name;
        TauProgramEnd programEnd;
        TauTrialResult trial;
        std::vector<TFailure> failures;
        std::optional<TauUpdaterText> message;
        std::wstring argument;
        bool restart;
        TFiles files;
    } cases[] = {
        {"all goes well", TauProgramEnd::peEnded, TauTrialResult::trStarted, {}, std::nullopt, L"", false, upgraded},
        {"the program does not end",
         TauProgramEnd::peStillRunning,
         TauTrialResult::trStarted,
         {},
         TauUpdaterText::HelperProgramStillRunning,
         L"",
         false,
         asItWas},
        {"another program holds the program's file",
         TauProgramEnd::peFileInUse,
         TauTrialResult::trStarted,
         {},
         TauUpdaterText::FileInUse,
         program,
         true,
         asItWas},
        {"no backup can be made of a replaced file",
         TauProgramEnd::peEnded,
         TauTrialResult::trStarted,
         {{TFailure::Link, L"data.dll.uBAK"}, {TFailure::Copy, L"data.dll.uBAK"}},
         TauUpdaterText::HelperNotInstalled,
         L"",
         true,
         asItWas},
        {"an old backup cannot be deleted",
         TauProgramEnd::peEnded,
         TauTrialResult::trStarted,
         {{TFailure::Delete, L"data.dll.uBAK"}},
         TauUpdaterText::HelperNotInstalled,
         L"",
         true,
         asItWas},
        {"a download cannot be moved",
         TauProgramEnd::peEnded,
         TauTrialResult::trStarted,
         {{TFailure::Move, L"data.dll.uTMP"}},
         TauUpdaterText::HelperNotInstalled,
         L"",
         true,
         asItWas},
        {"a download cannot be moved, nor the program put back",
         TauProgramEnd::peEnded,
         TauTrialResult::trStarted,
         {{TFailure::Move, L"data.dll.uTMP"}, {TFailure::Move, L"app.exe.uBAK"}},
         TauUpdaterText::UpgradeNotUndone,
         stillNewState(L"app.exe"),
         false,
         with(asItWas, {{"app.exe", "new program"}, {"app.exe.uBAK", "old program"}})},
        {"a download cannot be moved, nor another deleted",
         TauProgramEnd::peEnded,
         TauTrialResult::trStarted,
         {{TFailure::Move, L"data.dll.uTMP"}, {TFailure::Delete, L"help.chm.uTMP"}},
         TauUpdaterText::HelperNotInstalled,
         L"",
         true,
         with(asItWas, {{"help.chm.uTMP", "new help"}})},
        {"the new program does not start",
         TauProgramEnd::peEnded,
         TauTrialResult::trNotStarted,
         {},
         TauUpdaterText::UpgradeUndone,
         program,
         true,
         asItWas},
        {"the new program ends after its start",
         TauProgramEnd::peEnded,
         TauTrialResult::trEndedAfterStart,
         {},
         TauUpdaterText::UpgradeUndoneAfterEnd,
         program,
         true,
         asItWas},
        {"the new program does not start and cannot be put back (a copy of it still runs)",
         TauProgramEnd::peEnded,
         TauTrialResult::trNotStarted,
         {{TFailure::Move, L"app.exe.uBAK"}},
         TauUpdaterText::UpgradeNotUndone,
         stillNewState(L"app.exe") + L"\r" + asItWasState(L"data.dll") + L"\r" + asItWasState(L"help.chm"),
         false,
         with(asItWas, {{"app.exe", "new program"}, {"app.exe.uBAK", "old program"}})},
        {"the new program ends after its start and neither file can be put back (both still in use)",
         TauProgramEnd::peEnded,
         TauTrialResult::trEndedAfterStart,
         {{TFailure::Move, L"app.exe.uBAK"}, {TFailure::Move, L"data.dll.uBAK"}},
         TauUpdaterText::UpgradeNotUndone,
         stillNewState(L"app.exe") + L"\r" + stillNewState(L"data.dll") + L"\r" + asItWasState(L"help.chm"),
         false,
         {{"app.exe", "new program"},
          {"app.exe.uBAK", "old program"},
          {"data.dll", "new data"},
          {"data.dll.uBAK", "old data"}}},
        {"a file the upgrade added cannot be deleted",
         TauProgramEnd::peEnded,
         TauTrialResult::trNotStarted,
         {{TFailure::Delete, L"help.chm"}},
         TauUpdaterText::UpgradeNotUndone,
         asItWasState(L"app.exe") + L"\r" + asItWasState(L"data.dll") + L"\r" + addedState(L"help.chm"),
         false,
         with(asItWas, {{"help.chm", "new help"}})},
        {"a backup cannot be deleted once the new program started",
         TauProgramEnd::peEnded,
         TauTrialResult::trStarted,
         {{TFailure::Delete, L"app.exe.uBAK", 2}},
         std::nullopt,
         L"",
         false,
         with(upgraded, {{"app.exe.uBAK", "old program"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        for (const auto& [name, bytes] : asItWas) {
            Write(name, bytes);
        }
        for (const auto& [name, bytes] : upgraded) {
            Write(name + ".uTMP", bytes);
        }
        TauHelperRun run = RunFor(program);
        run.WaitForProgramEnd = [&c](const std::wstring&) { return c.programEnd; };
        bool tried = false;
        run.TryProgram = [&c, &tried] {
            tried = true;
            return c.trial;
        };
        bool programsEnded = false;
        run.EndProgramsRunning = [&programsEnded](const std::vector<au::TauInstalledFile>&) { programsEnded = true; };
        const TFailingFileSteps steps(c.failures);
        const TauHelperOutcome outcome = run.Run();
        EXPECT_EQ(outcome.Message, c.message);
        EXPECT_EQ(outcome.Argument, c.argument);
        if (c.message == TauUpdaterText::UpgradeNotUndone) {
            EXPECT_EQ(
                au::FormatUpdaterText(*outcome.Message, {outcome.Argument}),
                L"升级没有完成，也无法完全撤销：\r" + c.argument +
                    L"\r\r要恢复原来的版本，请在再次启动程序之前，删除仍是新版本的和升级添加的文档，再去掉每个被替换"
                    L"的文档名称后的.uBAK。")
                << "what the user does";
        }
        EXPECT_EQ(outcome.RestartProgram, c.restart);
        EXPECT_EQ(outcome.ExitCode, c.message ? 1 : 0);
        EXPECT_EQ(Files(), c.files);
        EXPECT_EQ(programsEnded, tried && c.trial != TauTrialResult::trStarted)
            << "what runs an installed file ends before every undo after the trial";
    }
}

// The new program's window, once the helper has seen it: a visible window of its class while the helper's own window,
// shown while nothing of the program showed, has gone again; or gone for good, for a program that said it started.
HWND SeenNewProgramWindow(bool saysItStarted) {
    for (int round = 0; round < 600; ++round) {
        const HWND window = FindWindowW(L"NewProgramWindow", nullptr);
        const HWND starting = FindWindowW(au::TauStartingWindow::ClassName, nullptr);
        const bool seen = saysItStarted ? starting == nullptr : starting != nullptr && !IsWindowVisible(starting);
        if (window != nullptr && IsWindowVisible(window) && seen) {
            return window;
        }
        Sleep(50);
    }
    return nullptr;
}

// The new program as the helper tries it, with what it does after its start and how it ends. Whatever the user saw of
// it (its signal after its window, or its window alone) makes a program that started: it is waited for to its end,
// the old files kept beside it meanwhile, and stays when it ends normally; when it ends abnormally, at any time, the
// message says it ended after its start, never that it could not start. A program of the announced version that
// shows a window (the box that says why its window could not be made) and ends without its signal did not start,
// however it ends. One that hangs without a window is ended, with the copy the user started meanwhile, which would
// keep its file from the undo.
TEST_F(HelperRunFixture, TheNewProgramIsJudgedByWhatTheUserSawOfIt) {
    enum class TUser { Waits, StartsItAgain, ClosesItsWindow, EndsIt };
    const std::string silentWindow =
        au_test::ReadFileBytes(au_test::TestProgramPath(TTestProgram::SilentWindowProgram));
    const struct {
        const char* name;
        std::string program;
        bool announced;
        TUser user;
        uint32_t startMs;
        std::optional<TauUpdaterText> message;
    } cases[] = {
        {"says it started and ends", au_test::NewProgramBytes(), true, TUser::Waits, 30000, std::nullopt},
        {"faults a second after it said it started",
         au_test::ReadFileBytes(au_test::TestProgramPath(TTestProgram::FaultingProgram)), true, TUser::Waits, 30000,
         TauUpdaterText::UpgradeUndoneAfterEnd},
        {"says it started, runs until the user closes it and faults on its way out",
         au_test::ReadFileBytes(au_test::TestProgramPath(TTestProgram::FaultingAtEndProgram)), true,
         TUser::ClosesItsWindow, 30000, TauUpdaterText::UpgradeUndoneAfterEnd},
        {"faults before it says anything", test_support::WithCodeBlocksSwapped(au_test::NewProgramBytes()), true,
         TUser::Waits, 30000, TauUpdaterText::UpgradeUndone},
        {"shows its window without a word, which the user closes", silentWindow, false, TUser::ClosesItsWindow, 30000,
         std::nullopt},
        {"shows its window without a word, and the user ends it", silentWindow, false, TUser::EndsIt, 30000,
         TauUpdaterText::UpgradeUndoneAfterEnd},
        {"of the announced version, shows a window without a word (its error box), which the user closes", silentWindow,
         true, TUser::ClosesItsWindow, 30000, TauUpdaterText::UpgradeUndone},
        {"of the announced version, shows a window without a word, and the user ends it", silentWindow, true,
         TUser::EndsIt, 30000, TauUpdaterText::UpgradeUndone},
        {"hangs without a window, and the user starts it again",
         au_test::ReadFileBytes(au_test::TestProgramPath(TTestProgram::HangingProgram)), true, TUser::StartsItAgain,
         1000, TauUpdaterText::UpgradeUndone},
    };
    const std::wstring program = Program();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyFolder();
        Write("app.exe", "old program");
        Write("app.exe.uTMP", c.program);
        if (c.announced) {
            Write("app.exe.uVER", "1.2.0.0");
        }
        TauHelperRun run = RunFor(program);
        HANDLE copy = nullptr;
        run.TryProgram = [&] {
            if (c.user == TUser::StartsItAgain) {
                EXPECT_TRUE(au_test::StartProcess(L"\"" + program + L"\"", copy));
            }
            return au::TryUpgradedProgram(program, L"/afterupgrade", {c.startMs, 0});
        };
        std::thread user([&] {
            if (c.user != TUser::ClosesItsWindow && c.user != TUser::EndsIt) {
                return;
            }
            const HWND window = SeenNewProgramWindow(c.program != silentWindow);
            ASSERT_NE(window, nullptr) << "the helper saw the new program's window";
            EXPECT_EQ(Read("app.exe.uBAK"), "old program") << "the old program kept while the new one runs";
            if (c.user == TUser::ClosesItsWindow) {
                PostMessageW(window, WM_CLOSE, 0, 0);
                return;
            }
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
            TerminateProcess(process, 3);
            CloseHandle(process);
        });
        const TauHelperOutcome outcome = run.Run();
        user.join();
        EXPECT_EQ(outcome.Message, c.message);
        EXPECT_EQ(outcome.RestartProgram, c.message.has_value());
        EXPECT_TRUE(Read("app.exe") == (c.message ? "old program" : c.program));
        std::vector<std::string> left = Names();
        std::erase(left, "app.exe.started");
        std::erase(left, "app.exe.uVER");
        EXPECT_EQ(left, std::vector<std::string>{"app.exe"}) << "no backup and no download left";
        if (copy != nullptr) {
            EXPECT_EQ(WaitForSingleObject(copy, 0), WAIT_OBJECT_0) << "the user's copy was ended before the undo";
            TerminateProcess(copy, 1);
            CloseHandle(copy);
        }
        EXPECT_EQ(au::WaitForProgramEnd(program, 10000, 5000), TauProgramEnd::peEnded) << "nothing runs it any more";
    }
}

// Whether the pixels hold dark text on a light face, as a dialog's text shows.
bool DarkTextOnLightFace(const std::vector<uint32_t>& pixels) {
    const auto channels = [](uint32_t pixel) {
        return std::array{pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
    };
    const auto dark = std::count_if(pixels.begin(), pixels.end(), [&](uint32_t pixel) {
        const auto rgb = channels(pixel);
        return std::all_of(rgb.begin(), rgb.end(), [](uint32_t c) { return c < 0x60; });
    });
    const auto light = std::count_if(pixels.begin(), pixels.end(), [&](uint32_t pixel) {
        const auto rgb = channels(pixel);
        return std::all_of(rgb.begin(), rgb.end(), [](uint32_t c) { return c >= 0xC0; });
    });
    return dark > 0 && light > static_cast<std::ptrdiff_t>(pixels.size() / 2);
}

// While the new version starts and says nothing, the helper shows its own window, painted, under the wizard's caption,
// without taking the focus; it goes when the trial ends, here because the hanging program was ended, which the helper
// then says did not start, and it starts the program as it was.
TEST_F(HelperRunFixture, TheHelperShowsItsOwnWindowWhileTheNewVersionStarts) {
    Write("app.exe", au_test::NewProgramBytes());
    Write("app.exe.uTMP", au_test::ReadFileBytes(au_test::TestProgramPath(TTestProgram::HangingProgram)));
    HANDLE helper = nullptr;
    ASSERT_TRUE(au_test::StartProcess(HelperCommandLine(L"+/afterupgrade0"), helper));
    const HWND window = au_test::WindowOf(au_test::HelperImage(), au::TauStartingWindow::ClassName);
    ASSERT_NE(window, nullptr) << "shown while the new version starts";
    EXPECT_EQ(au_test::TextOf(window), L"软件升级精灵");
    const HWND text = FindWindowExW(window, nullptr, L"STATIC", nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(au_test::TextOf(text), L"正在启动新版本…");
    EXPECT_NE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "over the other windows";
    EXPECT_NE(GetForegroundWindow(), window) << "without taking the focus";
    RECT area{};
    GetWindowRect(text, &area);
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(au_test::PumpMessagesUntil(
        [&] {
            pixels = ui_test::ReadScreen(area.left, area.top, area.right - area.left, area.bottom - area.top);
            return DarkTextOnLightFace(pixels);
        },
        500))
        << "its text painted on the screen";

    // The hanging program ends; the helper's window goes and the helper says that the new version did not start.
    const std::wstring program = FolderText() + L"app.exe";
    au::EndProgramsRunning({{program, true}}, 5000);
    const HWND box = au_test::MessageBoxOf(au_test::HelperImage());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(IsWindow(window) && IsWindowVisible(window)) << "gone with the trial";
    wchar_t said[512] = {};
    GetDlgItemTextW(box, 0xFFFF, said, 512);
    EXPECT_EQ(std::wstring(said), L"新版本的程序" + program + L"无法启动，升级已撤销，程序保持原样。");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitForSingleObject(helper, 30000), WAIT_OBJECT_0);
    CloseHandle(helper);
    EXPECT_TRUE(Read("app.exe") == au_test::NewProgramBytes()) << "the program as it was";
    EXPECT_TRUE(au_test::PumpMessagesUntil([this] { return fs::exists(Folder / "app.exe.started"); }, 2000))
        << "started again";
    EXPECT_EQ(au::WaitForProgramEnd(program, 10000, 5000), TauProgramEnd::peEnded);
}

} // namespace
