// The helper program that installs an upgrade: started by the program as
//   UpdateHelper.exe "program path" +<restart parameters><method digit>
// it waits until the program has ended, puts the downloads of the program's folder in place (all or none, a file of
// each name there at every moment), runs the downloaded setup for the external-setup method, and starts the program
// again with its restart parameters. The program so started says once its main window shows that it started; when it
// ends or stays silent first, the helper ends it, puts the replaced files back, says that the upgrade was undone and
// starts the program as it was. When the downloads cannot be put in place, or there are none, the program starts
// again unchanged, without them; a program file that cannot be written is said at once, not waited for, and one that
// another program holds open once the program has ended (a backup or a scanner) is said as such. It says what went
// wrong in the language the program's upgrade texts take, from the same string table. While it works it holds the
// folder's upgrade lock, which the program held until it ended, so that a copy of the program started meanwhile leaves
// the downloads and the backups alone.

#include "rtl/WindowsApi.h"
#include "upgrade/auHelperInstall.h"
#include "upgrade/auUpdaterLanguage.h"

#include <shellapi.h>
#include <string>
#include <vector>

namespace {

constexpr uint32_t ProgramEndTimeout = 60000;
// How long the file of a program that has ended may stay held before another program is taken to hold it.
constexpr uint32_t ProgramFileReleaseTimeout = 5000;
// How long the upgraded program may take until its main window shows: a slow machine's start, not a user's wait.
constexpr uint32_t ProgramStartTimeout = 60000;

std::wstring Text(au::TauUpdaterText role) {
    const wchar_t* text = nullptr;
    // With no buffer the call gives the string where the resource holds it.
    const int length = LoadStringW(GetModuleHandleW(nullptr), au::UpdaterStringId(role, au::TauUpdaterLanguage::wlAuto),
                                   reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

// The text of role with its "%s" replaced by argument.
void ShowFailure(au::TauUpdaterText role, const std::wstring& argument = {}) {
    std::wstring text = Text(role);
    if (const size_t at = text.find(L"%s"); at != std::wstring::npos) {
        text.replace(at, 2, argument);
    }
    // Started by a program that has ended, the helper owns no window the user looks at: its message must come to the
    // front and stay there, or it waits unseen behind other programs' windows with no program running. (Wine makes a
    // box topmost for MB_SYSTEMMODAL only; Windows for either.)
    MessageBoxW(nullptr, text.c_str(), Text(au::TauUpdaterText::WizardCaption).c_str(),
                MB_OK | MB_ICONERROR | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST);
}

// The started process, nullptr when it could not be started.
HANDLE StartProgram(const std::wstring& program, const std::wstring& parameters) {
    std::wstring line = L"\"" + program + L"\"";
    if (!parameters.empty()) {
        line += L" " + parameters;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

// Starts the program as it was, after a failure.
void RestartProgram(const std::wstring& program) {
    if (const HANDLE process = StartProgram(program, L"")) {
        CloseHandle(process);
    }
}

bool IsSetup(const std::wstring& path) {
    const size_t dot = path.rfind(L'.');
    const std::wstring extension = dot == std::wstring::npos ? L"" : path.substr(dot);
    return CompareStringOrdinal(extension.c_str(), -1, L".exe", -1, TRUE) == CSTR_EQUAL ||
           CompareStringOrdinal(extension.c_str(), -1, L".msi", -1, TRUE) == CSTR_EQUAL;
}

// Runs the first downloaded setup and waits until it ends. The new program that came with it is no setup: run as one,
// it ran in its place, and then once more.
void RunSetup(const std::vector<au::TauInstalledFile>& installed, const std::wstring& program) {
    for (const au::TauInstalledFile& file : installed) {
        const std::wstring& path = file.Target;
        if (!IsSetup(path) || au::IsSameFile(path, program)) {
            continue;
        }
        SHELLEXECUTEINFOW execute{};
        execute.cbSize = sizeof execute;
        execute.fMask = SEE_MASK_NOCLOSEPROCESS;
        execute.lpVerb = L"open";
        execute.lpFile = path.c_str();
        execute.nShow = SW_SHOWNORMAL;
        if (ShellExecuteExW(&execute) && execute.hProcess != nullptr) {
            WaitForSingleObject(execute.hProcess, INFINITE);
            CloseHandle(execute.hProcess);
        }
        return;
    }
}

// Starts the upgraded program and waits for it to say that it started; whether it did. One that stays silent is
// ended, so that its file can be replaced again.
bool StartUpgradedProgram(const std::wstring& program, const std::wstring& restartParams) {
    const au::TauStartSignal signal(program);
    const HANDLE process = StartProgram(program, restartParams);
    const au::TauProgramStart start = signal.WaitForStart(process, ProgramStartTimeout);
    if (process != nullptr) {
        if (start == au::TauProgramStart::psSilent) {
            TerminateProcess(process, 1);
        }
        CloseHandle(process);
    }
    return start == au::TauProgramStart::psStarted;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    au::TauHelperParameter parameter;
    if (arguments == nullptr || count != 3 || !au::ParseHelperParameter(arguments[2], parameter)) {
        return 2;
    }
    const std::wstring program = arguments[1];
    LocalFree(arguments);
    const std::wstring folder = program.substr(0, program.find_last_of(L"\\/:") + 1);
    const au::TauUpgradeLock lock(folder);
    // The program ends while the message shows; it starts again once the user has read it.
    if (!au::CanReplaceFile(program)) {
        ShowFailure(au::TauUpdaterText::FileNotWritable, program);
        au::DeleteDownloads(folder);
        RestartProgram(program);
        return 1;
    }
    switch (au::WaitForProgramEnd(program, ProgramEndTimeout, ProgramFileReleaseTimeout)) {
    case au::TauProgramEnd::peEnded:
        break;
    case au::TauProgramEnd::peStillRunning:
        au::DeleteDownloads(folder);
        ShowFailure(au::TauUpdaterText::HelperProgramStillRunning);
        return 1;
    case au::TauProgramEnd::peFileInUse:
        au::DeleteDownloads(folder);
        ShowFailure(au::TauUpdaterText::FileInUse, program);
        RestartProgram(program);
        return 1;
    }
    std::vector<au::TauInstalledFile> installed;
    std::wstring heldFile;
    if (!au::InstallDownloads(folder, installed, heldFile) || installed.empty()) {
        if (heldFile.empty()) {
            ShowFailure(au::TauUpdaterText::HelperNotInstalled);
        } else {
            ShowFailure(au::TauUpdaterText::FileInUse, heldFile);
        }
        RestartProgram(program);
        return 1;
    }
    if (parameter.MethodDigit == L'1') {
        RunSetup(installed, program);
    }
    if (StartUpgradedProgram(program, parameter.RestartParams)) {
        au::KeepInstalled(installed);
        return 0;
    }
    au::WaitForProgramEnd(program, ProgramEndTimeout, ProgramFileReleaseTimeout);
    au::UndoInstall(installed);
    ShowFailure(au::TauUpdaterText::UpgradeUndone, program);
    RestartProgram(program);
    return 1;
}
