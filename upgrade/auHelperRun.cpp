#include "upgrade/auHelperRun.h"

#include "rtl/WindowsApi.h"

#include <algorithm>
#include <shellapi.h>
#include <utility>

namespace au {

namespace {

bool IsSetup(const std::wstring& path) {
    const size_t dot = path.rfind(L'.');
    const std::wstring extension = dot == std::wstring::npos ? L"" : path.substr(dot);
    return CompareStringOrdinal(extension.c_str(), -1, L".exe", -1, TRUE) == CSTR_EQUAL ||
           CompareStringOrdinal(extension.c_str(), -1, L".msi", -1, TRUE) == CSTR_EQUAL;
}

// Runs the first downloaded setup and waits until it ends. The new program that came with it is no setup: run as one,
// it ran in its place, and then once more.
void RunFirstSetup(const std::vector<TauInstalledFile>& installed, const std::wstring& program) {
    for (const TauInstalledFile& file : installed) {
        const std::wstring& path = file.Target;
        if (!IsSetup(path) || IsSameFile(path, program)) {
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

// What became of a file the install put in place, once its undo has run: back as it was, or still the new version's
// beside the backup of the file it replaced, or still there though the upgrade added it.
std::wstring FileState(const TauInstalledFile& file, bool left) {
    if (!left) {
        return FormatUpdaterText(TauUpdaterText::FileAsItWas, {file.Target});
    }
    if (!file.Replaced) {
        return FormatUpdaterText(TauUpdaterText::FileAdded, {file.Target});
    }
    const std::wstring backup = BackupOf(file.Target);
    return FormatUpdaterText(TauUpdaterText::FileStillNew, {file.Target, backup.substr(FolderOf(backup).size())});
}

// The state of each file put in place, one a line.
std::wstring FileStates(const std::vector<TauInstalledFile>& installed, const std::vector<TauInstalledFile>& left) {
    std::wstring states;
    for (const TauInstalledFile& file : installed) {
        const bool stays = std::any_of(left.begin(), left.end(),
                                       [&file](const TauInstalledFile& kept) { return kept.Target == file.Target; });
        states += (states.empty() ? L"" : L"\r") + FileState(file, stays);
    }
    return states;
}

TauHelperOutcome Failure(TauUpdaterText message, std::wstring argument, bool restartProgram) {
    return {message, std::move(argument), restartProgram, 1};
}

} // namespace

TauHelperRun::TauHelperRun(std::wstring program, TauHelperParameter parameter)
    : FProgram(std::move(program)), FFolder(FolderOf(FProgram)), FParameter(std::move(parameter)) {
    WaitForProgramEnd = [](const std::wstring& path) {
        return au::WaitForProgramEnd(path, ProgramEndTimeout, ProgramFileReleaseTimeout);
    };
    RunSetup = [this](const std::vector<TauInstalledFile>& installed) { RunFirstSetup(installed, FProgram); };
    TryProgram = [this] { return TryUpgradedProgram(FProgram, FParameter.RestartParams); };
    EndProgramsRunning = [](const std::vector<TauInstalledFile>& installed) {
        au::EndProgramsRunning(installed, InstalledProgramsEndTimeout);
    };
}

// A program file that cannot be written is said at once, not waited for; the program ends while the message shows and
// starts again once the user has read it.
TauHelperOutcome TauHelperRun::Run() const {
    if (!CanReplaceFile(FProgram)) {
        DeleteDownloads(FFolder);
        return Failure(TauUpdaterText::FileNotWritable, FProgram, true);
    }
    switch (WaitForProgramEnd(FProgram)) {
    case TauProgramEnd::peEnded:
        break;
    case TauProgramEnd::peStillRunning:
        DeleteDownloads(FFolder);
        return Failure(TauUpdaterText::HelperProgramStillRunning, L"", false);
    case TauProgramEnd::peFileInUse:
        DeleteDownloads(FFolder);
        return Failure(TauUpdaterText::FileInUse, FProgram, true);
    }
    std::vector<TauInstalledFile> installed;
    std::vector<TauInstalledFile> left;
    std::wstring heldFile;
    if (!InstallDownloads(FFolder, installed, left, heldFile) || installed.empty()) {
        return NotInstalled(installed, left, heldFile);
    }
    if (FParameter.MethodDigit == L'1') {
        RunSetup(installed);
    }
    switch (TryProgram()) {
    case TauTrialResult::trStarted:
        KeepInstalled(installed);
        return {};
    case TauTrialResult::trNotStarted:
        return Undo(installed, TauUpdaterText::UpgradeUndone);
    case TauTrialResult::trEndedAfterStart:
        return Undo(installed, TauUpdaterText::UpgradeUndoneAfterEnd);
    }
    return {};
}

// An install that failed was undone as it went; what it could not put back is said as an undo's.
TauHelperOutcome TauHelperRun::NotInstalled(const std::vector<TauInstalledFile>& placed,
                                            const std::vector<TauInstalledFile>& left,
                                            const std::wstring& heldFile) const {
    if (!left.empty()) {
        return Failure(TauUpdaterText::UpgradeNotUndone, FileStates(placed, left), false);
    }
    if (!heldFile.empty()) {
        return Failure(TauUpdaterText::FileInUse, heldFile, true);
    }
    return Failure(TauUpdaterText::HelperNotInstalled, L"", true);
}

// A copy of the new program that the user started meanwhile runs the installed file too and would keep it from its
// undo: every process that runs an installed file goes first.
TauHelperOutcome TauHelperRun::Undo(const std::vector<TauInstalledFile>& installed, TauUpdaterText undone) const {
    EndProgramsRunning(installed);
    const std::vector<TauInstalledFile> left = UndoInstall(installed);
    if (!left.empty()) {
        return Failure(TauUpdaterText::UpgradeNotUndone, FileStates(installed, left), false);
    }
    return Failure(undone, FProgram, true);
}

} // namespace au
