// The import and the export as the user does them, in the program itself: Tallyvane.exe started from its folder and
// driven from outside as the acceptance run drives it (the import button, the open dialog, the tax question answered
// No, the boxes that end the import answered, then the export button and the save dialog). Times from the user's
// answer to the question to the first box after the import (the totals), and from the save dialog's OK to the box
// that reports the file written. A timing, never a test: it asserts nothing and prints what it measured.
//
// Usage: app_program_bench.exe PROGRAM.exe LIST.xlsx INVOICE.xml [ROUNDS]
// With ROUNDS, the program imports and exports that many times over, as a user who imports again.

#include "rtl/WindowsApi.h"
#include "tests/app/acceptance/UserInput.h"
#include "tests/app/acceptance/WindowQueries.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using acceptance::Utf8;

// A 200,000-line import may take minutes on a slow machine; no wait is longer than this.
constexpr auto WaitLimit = std::chrono::minutes(15);
constexpr auto PollInterval = std::chrono::milliseconds(10);
constexpr wchar_t DialogClass[] = L"#32770";

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void WaitUntil(const char* what, const std::function<bool()>& condition) {
    const auto limit = Clock::now() + WaitLimit;
    while (!condition()) {
        if (Clock::now() >= limit) {
            throw std::runtime_error(std::string("waited in vain for ") + what);
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

// The program while it runs, ended by its handle if it has not closed by the end of the run.
class TProgramRun {
public:
    // Starts the program in its own folder, where it keeps its settings.
    explicit TProgramRun(const std::wstring& executable) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        std::wstring commandLine = L"\"" + executable + L"\"";
        const std::wstring folder = executable.substr(0, executable.find_last_of(L"\\/") + 1);
        if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                            &startup, &FProcess)) {
            throw std::runtime_error("the program did not start");
        }
    }
    ~TProgramRun() {
        if (WaitForSingleObject(FProcess.hProcess, 5000) == WAIT_TIMEOUT) {
            TerminateProcess(FProcess.hProcess, 1);
        }
        CloseHandle(FProcess.hThread);
        CloseHandle(FProcess.hProcess);
    }

    HWND MainWindow() {
        HWND main = nullptr;
        WaitUntil("the main window", [&] {
            for (HWND window : acceptance::TopLevelWindowsOf({FProcess.dwProcessId})) {
                if (IsWindowVisible(window) && acceptance::ClassOf(window) != DialogClass &&
                    acceptance::TextOf(window).starts_with(L"Tallyvane")) {
                    main = window;
                    return true;
                }
            }
            return false;
        });
        return main;
    }

    HWND Dialog() {
        HWND dialog = nullptr;
        WaitUntil("a dialog box", [&] {
            for (HWND window : acceptance::TopLevelWindowsOf({FProcess.dwProcessId})) {
                if (acceptance::ClassOf(window) == DialogClass && IsWindowVisible(window) && IsWindowEnabled(window)) {
                    dialog = window;
                    return true;
                }
            }
            return false;
        });
        return dialog;
    }

    // Clicks the button and waits until the dialog has gone; returns the time of the click.
    Clock::time_point Answer(HWND dialog, int buttonId) {
        HWND button = GetDlgItem(dialog, buttonId);
        WaitUntil("the dialog's button", [&] { return button && IsWindowVisible(button) && IsWindowEnabled(button); });
        WaitUntil("the pointer on the button", [&] { return acceptance::ClickWindow(button); });
        const Clock::time_point clicked = Clock::now();
        // A click that a loaded machine loses is given again; the dialog closes once.
        Clock::time_point last = clicked;
        WaitUntil("the dialog to close", [&] {
            if (!IsWindow(dialog) || !IsWindowVisible(dialog)) {
                return true;
            }
            if (Clock::now() - last > std::chrono::seconds(2) && IsWindowVisible(button)) {
                acceptance::ClickWindow(button);
                last = Clock::now();
            }
            return false;
        });
        return clicked;
    }

    // Reads the next message box, answers it and returns its text.
    std::wstring AnswerBox(int buttonId) {
        HWND box = Dialog();
        std::wstring text;
        WaitUntil("the text of the box", [&] { return !(text = acceptance::MessageBoxText(box)).empty(); });
        Answer(box, buttonId);
        return text;
    }

    // Clicks the main window's button and fills the file dialog it opens with the name; returns the time of OK.
    Clock::time_point ChooseFile(HWND main, const wchar_t* buttonCaption, const std::wstring& fileName) {
        HWND button = nullptr;
        WaitUntil("the button", [&] { return (button = acceptance::FindControl(main, L"button", buttonCaption)); });
        WaitUntil("the pointer on the button", [&] { return acceptance::ClickWindow(button); });
        HWND dialog = Dialog();
        HWND edit = nullptr;
        WaitUntil("the file name edit", [&] { return (edit = acceptance::FileNameEditOf(dialog)) != nullptr; });
        SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fileName.c_str()), SMTO_ABORTIFHUNG, 2000,
                            nullptr);
        WaitUntil("the file name", [&] { return acceptance::TextOf(edit) == fileName; });
        return Answer(dialog, IDOK);
    }

    void Close(HWND main) {
        HWND button = nullptr;
        WaitUntil("the exit button", [&] { return (button = acceptance::FindControl(main, L"button", L"退出")); });
        WaitUntil("the pointer on the exit button", [&] { return acceptance::ClickWindow(button); });
        WaitForSingleObject(FProcess.hProcess, 60000);
    }

private:
    PROCESS_INFORMATION FProcess{};
};

std::wstring Wide(const char* text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

// The import through the open dialog, the tax question answered No; returns the seconds from the answer to the
// totals box. The boxes of cells that cannot be taken come first, each answered; the question after ten of them is
// answered Yes (go on without more boxes). The totals box and the invoice limit's box that follows it are answered.
double TimeImport(TProgramRun& program, HWND main, const std::wstring& list, int& boxes) {
    program.ChooseFile(main, L"导入销货清单", list);
    const Clock::time_point start = program.Answer(program.Dialog(), IDNO);
    double seconds = 0;
    for (boxes = 0;; ++boxes) {
        HWND box = program.Dialog();
        std::wstring text;
        WaitUntil("the text of the box", [&] { return !(text = acceptance::MessageBoxText(box)).empty(); });
        if (text.starts_with(L"本开票清单合计数")) {
            seconds = SecondsSince(start);
            program.Answer(box, IDOK);
            break;
        }
        program.Answer(box, GetDlgItem(box, IDYES) ? IDYES : IDOK);
    }
    program.AnswerBox(IDOK);
    return seconds;
}

// The export through the save dialog; returns the seconds from its OK to the box that reports the file written.
double TimeExport(TProgramRun& program, HWND main, const std::wstring& invoice, std::wstring& box) {
    const Clock::time_point start = program.ChooseFile(main, L"生成开票文件", invoice);
    HWND shown = program.Dialog();
    const double seconds = SecondsSince(start);
    WaitUntil("the text of the box", [&] { return !(box = acceptance::MessageBoxText(shown)).empty(); });
    program.Answer(shown, IDOK);
    return seconds;
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 4 && argumentCount != 5) {
        std::printf("usage: app_program_bench PROGRAM.exe LIST.xlsx INVOICE.xml [ROUNDS]\n");
        return 2;
    }
    const int rounds = argumentCount == 5 ? std::max(1, std::atoi(arguments[4])) : 1;
    try {
        const std::wstring invoice = Wide(arguments[3]);
        DeleteFileW(invoice.c_str());
        TProgramRun program(Wide(arguments[1]));
        HWND main = program.MainWindow();
        for (int round = 1; round <= rounds; ++round) {
            int boxes = 0;
            const double import = TimeImport(program, main, Wide(arguments[2]), boxes);
            std::printf("round %d import: %.2f s (%d boxes of cells before the totals)\n", round, import, boxes);
            std::fflush(stdout);
            DeleteFileW(invoice.c_str());
            std::wstring box;
            const double written = TimeExport(program, main, invoice, box);
            std::printf("round %d export: %.2f s; %s\n", round, written, Utf8(box).c_str());
            std::fflush(stdout);
        }
        program.Close(main);
        DeleteFileW(invoice.c_str());
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    return 0;
}
