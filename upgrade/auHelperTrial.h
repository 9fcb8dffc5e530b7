#pragma once
// The trial of the upgraded program: the helper starts it with its restart parameters and judges by what the user
// sees whether it started, and by how it ends whether it works. It started when it says so (its main window has shown
// and painted); a program whose window the user saw without that signal (a build from before it, or one whose signal
// was lost) started too, unless it is of the version the upgrade announced, which carries the signal: such a program
// that ends without it (its window could not be made and its error box went) did not start, whatever its exit code.
// A program that started is waited for to its end, however long the user works in it, rather than ended, and works
// once it has ended normally. One that cannot start, ends first or stays silent without a window is not started, and
// one that stays silent is ended. While nothing of it shows the helper shows its own small window, so that the screen
// is not empty while the user waits. Plain Win32, as the rest of the helper.

#include <cstdint>
#include <string>

namespace au {

// How the upgraded program came out of its trial.
enum class TauTrialResult {
    // It said that it started, or showed its window, and then ended normally (exit code 0): it stays.
    trStarted,
    // It could not be started, ended, or stayed silent without a window until the limit; or it was of the announced
    // version and ended without its signal.
    trNotStarted,
    // It said that it started, or showed its window, and then ended abnormally (a fault, or ended from outside).
    trEndedAfterStart,
};

struct TauTrialLimits {
    // How long the program may take to say that it started while nothing of it shows: a slow machine's start, not a
    // user's wait.
    uint32_t StartMs = 60000;
    // When the helper's own window shows while the program has said nothing yet.
    uint32_t WindowDelayMs = 1500;
};

// The command line that starts the program at path with parameters.
std::wstring ProgramCommandLine(const std::wstring& path, const std::wstring& parameters);
// Starts the program at path with parameters; the process's handle, nullptr when it could not be started.
void* StartProgram(const std::wstring& path, const std::wstring& parameters);
// Starts the upgraded program at path with its restart parameters and waits for the end of its trial, which is the
// program's end once it has started.
TauTrialResult TryUpgradedProgram(const std::wstring& path, const std::wstring& restartParams,
                                  const TauTrialLimits& limits = {});

} // namespace au
