#pragma once
// What the helper program does, from the program's end to what it says: it waits until the program has ended, puts
// the downloads of the program's folder in place (all or none), runs the downloaded setup for the external-setup
// method, and tries the new program (auHelperTrial.h). The install stays, and the backups of the files it replaced
// go, once the new program has started and ended normally; otherwise every process that runs an installed file is
// ended and the install is undone, each step of it checked. The helper says that the upgrade was undone and starts
// the program as it was only when every file is back in place; otherwise it says of each file put in place whether it
// is back as it was, still the new version's beside the backup of the file it replaced, or still there though the
// upgrade added it, and how to put the old version back, and starts nothing. Plain Win32, as the rest of the helper.

#include "upgrade/auHelperInstall.h"
#include "upgrade/auHelperTrial.h"
#include "upgrade/auUpdaterLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace au {

// What the helper says when it has done what it could, and what it starts once that has been read.
struct TauHelperOutcome {
    // The text of the message, when there is one, and what its "%s" stands for.
    std::optional<TauUpdaterText> Message;
    std::wstring Argument;
    // The program as it was starts again: it is back in place (or was never replaced) and the new one does not run.
    bool RestartProgram = false;
    // The helper program's exit code: 0 when the upgrade stays.
    int ExitCode = 0;
};

class TauHelperRun {
public:
    // How long the program may take to end, and how long its file may then stay held before another program is taken
    // to hold it.
    static constexpr uint32_t ProgramEndTimeout = 60000;
    static constexpr uint32_t ProgramFileReleaseTimeout = 5000;
    // How long the processes that run an installed file may take to end before the undo.
    static constexpr uint32_t InstalledProgramsEndTimeout = 10000;

    // The program's path and the parameter it gave the helper.
    TauHelperRun(std::wstring program, TauHelperParameter parameter);

    TauHelperOutcome Run() const;

    // The steps that wait for programs and start them: the helper's own, which a test replaces to drive a step's
    // result or a limit.
    std::function<TauProgramEnd(const std::wstring& program)> WaitForProgramEnd;
    std::function<void(const std::vector<TauInstalledFile>& installed)> RunSetup;
    std::function<TauTrialResult()> TryProgram;
    std::function<void(const std::vector<TauInstalledFile>& installed)> EndProgramsRunning;

private:
    TauHelperOutcome NotInstalled(const std::vector<TauInstalledFile>& placed,
                                  const std::vector<TauInstalledFile>& left, const std::wstring& heldFile) const;
    TauHelperOutcome Undo(const std::vector<TauInstalledFile>& installed, TauUpdaterText undone) const;

    std::wstring FProgram;
    std::wstring FFolder;
    TauHelperParameter FParameter;
};

} // namespace au
