/*
 * Starts the program under test as a child process and drives it from acceptance tests: it waits
 * for the main window, dialogs, popups and windows of processes the program started, clicks
 * buttons, answers message boxes and fills in file dialogs. Nearly every wait goes through
 * WaitUntil, which polls a condition every 25 ms for up to 60 s. When it gives up, it records a
 * test failure with a description of the windows and a screenshot, then throws TWaitTimeout. All
 * methods share the handles held in FProcess, and the destructor ends the program and the
 * processes it started, found by walking a snapshot of the process tree. Screen checks save
 * pictures named by a per-test step counter.
 */
#include "tests/app/acceptance/ProgramProcess.h"

#include "tests/app/acceptance/AcceptanceSetup.h"
#include "tests/app/acceptance/ScreenCheck.h"
#include "tests/app/acceptance/UserInput.h"
#include "tests/app/acceptance/WindowQueries.h"
#include "tests/support/ui/FailureScreenshot.h"

#include <algorithm>
#include <chrono>
#include <commdlg.h>
#include <cwchar>
#include <gtest/gtest.h>
#include <thread>
#include <tlhelp32.h>
#include <utility>

namespace acceptance {

namespace {

// The longest a single WaitUntil polls before it fails the test.
constexpr auto WaitLimit = std::chrono::seconds(60);
constexpr auto PollInterval = std::chrono::milliseconds(25);
// In Answer, how long a box may stay open after a click before the click is given again.
constexpr auto ClickRepeatDelay = std::chrono::seconds(4);
// How long EndProcess waits, in milliseconds, for a terminated process to go away.
constexpr DWORD EndWaitMilliseconds = 5000;
// Window class of standard dialog boxes, used to tell dialogs apart from the main window and
// popups.
constexpr wchar_t DialogClass[] = L"#32770";
// Caption prefix that marks the program's main window.
constexpr wchar_t MainWindowCaptionStart[] = L"Tallyvane";

// When the process was created, in 100 ns units; 0 when it cannot be asked.
ULONGLONG CreationTime(DWORD id) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) {
        return 0;
    }
    FILETIME created{}, exited{}, kernel{}, user{};
    const BOOL asked = GetProcessTimes(process, &created, &exited, &kernel, &user);
    CloseHandle(process);
    // Joins the two 32-bit halves of the FILETIME into one 64-bit count.
    return asked ? (ULONGLONG{created.dwHighDateTime} << 32) | created.dwLowDateTime : 0;
}

// The processes that the process started, and those they started, by their ids. Process ids are reused: a process
// whose parent ended long ago (Wine's services and explorer, say) names as its parent an id that a later process may
// hold, so a child must also have been created after its parent.
std::vector<DWORD> StartedProcesses(DWORD parentId) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::vector<PROCESSENTRY32W> entries;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    // Copies every entry first, so the tree walk below can scan the list many times after the
    // snapshot is closed.
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        entries.push_back(entry);
    }
    CloseHandle(snapshot);
    // Breadth-first list seeded with the parent itself; it grows while it is walked, so the index
    // loop also visits children added during the walk.
    std::vector<std::pair<DWORD, ULONGLONG>> found{{parentId, CreationTime(parentId)}};
    for (size_t index = 0; index < found.size(); ++index) {
        const auto [id, created] = found[index];
        for (const PROCESSENTRY32W& candidate : entries) {
            // Skips ids already found, so reused ids cannot add a process twice or make the walk
            // loop forever.
            const bool known = std::any_of(found.begin(), found.end(), [&](const auto& process) {
                return process.first == candidate.th32ProcessID;
            });
            if (candidate.th32ParentProcessID != id || known) {
                continue;
            }
            const ULONGLONG candidateCreated = CreationTime(candidate.th32ProcessID);
            // Example: a parent created at 1000 accepts a child created at 1200 but rejects one
            // created at 800 that names a reused id. If the parent's time could not be read (0),
            // every child passes; a child whose time cannot be read passes only in that case.
            if (candidateCreated >= created) {
                found.emplace_back(candidate.th32ProcessID, candidateCreated);
            }
        }
    }
    std::vector<DWORD> ids;
    // Starts at 1 to leave out the parent itself.
    for (size_t index = 1; index < found.size(); ++index) {
        ids.push_back(found[index].first);
    }
    return ids;
}

void EndProcess(HANDLE process) {
    // A zero wait times out only while the process still runs, so an ended process is left alone;
    // a terminated one gets up to 5 s to finish.
    if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, EndWaitMilliseconds);
    }
}

bool IsShownDialog(HWND window) {
    // A dialog counts only when it is both visible and enabled, so a hidden or disabled box is
    // passed over.
    return ClassOf(window) == DialogClass && IsWindowVisible(window) && IsWindowEnabled(window);
}

} // namespace

TProgram::TProgram(const std::wstring& executable, const std::wstring& folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // The executable path is quoted as the first token of the command line, so a path with spaces
    // stays one argument.
    std::wstring commandLine = L"\"" + executable + L"\"";
    // No handles are inherited and the program runs in folder; FProcess receives the process and
    // thread handles that the destructor closes.
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &FProcess)) {
        throw std::runtime_error("the program " + Utf8(executable) + " did not start (error " +
                                 std::to_string(GetLastError()) + ")");
    }
}

TProgram::~TProgram() {
    // Ends everything while FProcess is still open, since EndAll uses both the program's handle
    // and its id.
    EndAll();
    CloseHandle(FProcess.hThread);
    CloseHandle(FProcess.hProcess);
}

std::vector<DWORD> TProgram::ProcessIds() const {
    // The program's own id comes first, then the ids of its descendants; WaitUntil uses them to
    // describe windows on failure.
    std::vector<DWORD> ids{FProcess.dwProcessId};
    const std::vector<DWORD> started = StartedProcesses(FProcess.dwProcessId);
    ids.insert(ids.end(), started.begin(), started.end());
    return ids;
}

void TProgram::EndAll() {
    // Descendants are found and ended before the program itself; any that cannot be opened are
    // skipped.
    for (DWORD id : StartedProcesses(FProcess.dwProcessId)) {
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
            EndProcess(process);
            CloseHandle(process);
        }
    }
    EndProcess(FProcess.hProcess);
}

void TProgram::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // The deadline is fixed once, so time spent inside the condition also counts against the 60 s.
    const auto limit = std::chrono::steady_clock::now() + WaitLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= limit) {
            const std::wstring screenshot = ui_test::ScreenshotPath(CurrentTestName() + ".timeout");
            const bool saved = ui_test::SaveScreenshot(screenshot);
            // ADD_FAILURE records a non-fatal failure, and the throw below then unwinds the
            // waiting test step.
            ADD_FAILURE() << "gave up after " << WaitLimit.count() << " s waiting for " << what
                          << "; the program's windows:\n"
                          << DescribeWindows(ProcessIds())
                          << (saved ? "screenshot: " + Utf8(screenshot) : std::string("no screenshot"));
            throw TWaitTimeout("waited in vain for " + std::string(what));
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

HWND TProgram::WaitForMainWindow() {
    HWND main = nullptr;
    WaitUntil("the main window", [&] {
        // Searches only the program's own top-level windows; the first visible non-dialog whose
        // caption starts with the prefix is taken.
        for (HWND window : TopLevelWindowsOf({FProcess.dwProcessId})) {
            if (IsWindowVisible(window) && ClassOf(window) != DialogClass &&
                TextOf(window).starts_with(MainWindowCaptionStart)) {
                main = window;
                return true;
            }
        }
        return false;
    });
    return main;
}

HWND TProgram::WaitForDialog() {
    HWND dialog = nullptr;
    WaitUntil("a dialog box of the program", [&] {
        for (HWND window : TopLevelWindowsOf({FProcess.dwProcessId})) {
            if (IsShownDialog(window)) {
                dialog = window;
                return true;
            }
        }
        return false;
    });
    return dialog;
}

HWND TProgram::WaitForPopup(std::string_view what, HWND mainWindow) {
    HWND popup = nullptr;
    WaitUntil(what, [&] {
        for (HWND window : TopLevelWindowsOf({FProcess.dwProcessId})) {
            // Any other visible non-dialog window of the program counts, so if several are open,
            // whichever is listed first is returned.
            if (window != mainWindow && IsWindowVisible(window) && ClassOf(window) != DialogClass) {
                popup = window;
                return true;
            }
        }
        return false;
    });
    return popup;
}

HWND TProgram::WaitForStartedWindow(std::wstring_view className) {
    HWND found = nullptr;
    WaitUntil("a window of class " + Utf8(className) + " of a process the program started", [&] {
        // The process tree is walked again on every poll, so a process started after the wait
        // began is still found.
        for (HWND window : TopLevelWindowsOf(StartedProcesses(FProcess.dwProcessId))) {
            if (IsWindowVisible(window) && ClassOf(window) == className) {
                found = window;
                return true;
            }
        }
        return false;
    });
    return found;
}

DWORD TProgram::WaitForExit() {
    // A zero wait returns WAIT_OBJECT_0 only once the process has ended, so the exit code is read
    // only after that.
    WaitUntil("the program to end", [&] { return WaitForSingleObject(FProcess.hProcess, 0) == WAIT_OBJECT_0; });
    DWORD exitCode = 0;
    GetExitCodeProcess(FProcess.hProcess, &exitCode);
    return exitCode;
}

void TProgram::Click(HWND window) {
    // Retries ClickWindow until it reports success; the wait text names the window's class and
    // caption for the failure message.
    WaitUntil("the pointer on " + Utf8(ClassOf(window)) + " \"" + Utf8(TextOf(window)) + "\"",
              [&] { return ClickWindow(window); });
}

void TProgram::Answer(HWND box, int buttonId) {
    HWND button = GetDlgItem(box, buttonId);
    // The button is looked up once; if the box has no such id the handle is null and the wait
    // times out.
    WaitUntil("button " + std::to_string(buttonId) + " of the dialog",
              [&] { return button && IsWindowVisible(button) && IsWindowEnabled(button); });
    // A click that a loaded machine loses (the box still open after a while) is given again; the box closes once.
    Click(button);
    auto clicked = std::chrono::steady_clock::now();
    WaitUntil("the dialog to close", [&] {
        if (!IsWindow(box) || !IsWindowVisible(box)) {
            return true;
        }
        // Clicks again only while the button is still visible, then restarts the timer. Example:
        // first click at 0 s, box still open at 4.025 s, second click then, and the next one no
        // sooner than about 8 s.
        if (std::chrono::steady_clock::now() - clicked > ClickRepeatDelay && IsWindowVisible(button)) {
            ClickWindow(button);
            clicked = std::chrono::steady_clock::now();
        }
        return false;
    });
}

std::wstring TProgram::AnswerMessageBox(int buttonId) {
    HWND box = WaitForDialog();
    std::wstring text;
    // Polls until the box shows non-empty text, keeping the last text read as the result.
    WaitUntil("the text of the message box", [&] { return !(text = MessageBoxText(box)).empty(); });
    // The box must pass the screen check before its button is pressed.
    WaitUntilPainted(box, NextStep("message-box"), MessageBoxTextControl(box));
    Answer(box, buttonId);
    return text;
}

// Steps are numbered through the whole test, over each start of the program.
std::string TProgram::NextStep(std::string_view what) {
    // Example: the third call in one test gives "3.message-box"; the first call in the next test
    // starts again at 1.
    static std::string test;
    static int count = 0;
    if (CurrentTestName() != test) {
        test = CurrentTestName();
        count = 0;
    }
    return std::to_string(++count) + "." + std::string(what);
}

void TProgram::WaitUntilPainted(HWND window, const std::string& step, HWND textControl) {
    TScreenPicture picture;
    std::string reason;
    const std::string what = "the " + step + " (" + Utf8(ClassOf(window)) + " \"" + Utf8(TextOf(window)) + "\")";
    // Saves the last captured picture, painted or not, under the test name and step.
    const auto keepPicture = [&] {
        ui_test::SaveBitmapFile(ui_test::ScreenshotPath(CurrentTestName() + "." + step), picture.Pixels,
                                picture.Width(), picture.Height());
    };
    try {
        WaitUntil(what + " painted on the screen", [&] {
            picture = ReadScreenPicture(ScreenRectOf(window));
            reason = UnpaintedReason(picture);
            // The text check runs only when the picture as a whole looks painted and a text
            // control was given.
            if (reason.empty() && textControl && !HoldsDarkTextOnLightFace(picture, ScreenRectOf(textControl))) {
                reason = "its text control shows no dark text on a light face";
            }
            return reason.empty();
        });
    } catch (const TWaitTimeout&) {
        keepPicture();
        ADD_FAILURE() << what << " is not painted: " << reason;
        throw;
    }
    keepPicture();
}

HWND TProgram::FileNameEdit(HWND dialog) {
    HWND edit = nullptr;
    WaitUntil("the file name edit of the file dialog", [&] { return (edit = FileNameEditOf(dialog)) != nullptr; });
    return edit;
}

std::wstring TProgram::ProposedFileName(HWND dialog) {
    return TextOf(FileNameEdit(dialog));
}

void TProgram::ChooseFile(HWND dialog, const std::wstring& fileName) {
    HWND edit = FileNameEdit(dialog);
    // The OK button serves as the text control, so the dialog passes only once that button shows
    // dark text on a light face.
    WaitUntilPainted(dialog, NextStep("file-dialog"), GetDlgItem(dialog, IDOK));
    // Setting an edit's text returns at once, also from a modal dialog; the user's part is the OK button.
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fileName.c_str()), SMTO_ABORTIFHUNG, 2000,
                        nullptr);
    // Confirms that the new text actually reached the edit before OK is pressed.
    WaitUntil("the file name in the file dialog", [&] { return TextOf(edit) == fileName; });
    Answer(dialog, IDOK);
}

std::wstring TProgram::DialogFolder(HWND dialog) {
    // Buffer length in characters; the buffer is allocated inside the program's process because
    // CDM_GETFOLDERPATH writes to an address in the dialog's process.
    constexpr size_t Length = 32768;
    void* buffer =
        VirtualAllocEx(FProcess.hProcess, nullptr, Length * sizeof(wchar_t), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (buffer == nullptr) {
        return {};
    }
    std::wstring folder(Length, L'\0');
    DWORD_PTR written = 0;
    SIZE_T read = 0;
    // If the message fails or times out, or the copy back fails, the result is empty.
    if (SendMessageTimeoutW(dialog, CDM_GETFOLDERPATH, Length, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                            2000, &written) == 0 ||
        !ReadProcessMemory(FProcess.hProcess, buffer, folder.data(), Length * sizeof(wchar_t), &read)) {
        folder.clear();
    }
    VirtualFreeEx(FProcess.hProcess, buffer, 0, MEM_RELEASE);
    // Trims to the first null, since the string was sized to the whole buffer.
    folder.resize(std::wcslen(folder.c_str()));
    return folder;
}

void TProgram::WaitForDialogFolder(HWND dialog, const std::wstring& folder) {
    // Drops one closing backslash, so "C:\dir\" and "C:\dir" compare equal.
    const auto withoutClosingBackslash = [](std::wstring path) {
        if (path.ends_with(L'\\')) {
            path.pop_back();
        }
        return path;
    };
    const std::wstring expected = withoutClosingBackslash(folder);
    std::wstring shown;
    try {
        WaitUntil("the file dialog in " + Utf8(expected),
                  [&] { return (shown = withoutClosingBackslash(DialogFolder(dialog))) == expected; });
    } catch (const TWaitTimeout&) {
        // Reports the last folder read, so the failure shows where the dialog actually is.
        ADD_FAILURE() << "the file dialog is in \"" << Utf8(shown) << "\"";
        throw;
    }
}

} // namespace acceptance
