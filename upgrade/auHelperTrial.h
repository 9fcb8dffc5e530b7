#pragma once
// The trial of the upgraded program: the helper starts it with its restart parameters and judges by what the user
// sees whether it started. It started when it says so (its main window has shown and painted) and does not end
// abnormally in the seconds after; a program whose window the user saw without that signal (a build from before it,
// or one whose signal was lost) started too, and the helper waits for its end to judge it by how it ended, rather than
// end a window the user may be working in. One that cannot start, ends first or stays silent without a window is not
// started, and one that stays silent is ended. Meanwhile the helper shows its own small window, so that the screen
// is not empty while the user waits. Plain Win32, as the rest of the helper.

#include <cstdint>
#include <string>

namespace au {

// How the upgraded program came out of its trial.
enum class TauTrialResult {
    // It said that it started, or showed its window, and did not end abnormally: it stays.
    trStarted,
    // It could not be started, ended, or stayed silent without a window until the limit; the user saw nothing of it.
    trNotStarted,
    // It said that it started, or showed its window, and then ended abnormally (a fault, or ended from outside).
    trEndedAfterStart,
};

struct TauTrialLimits {
    // How long the program may take to say that it started: a slow machine's start, not a user's wait.
    uint32_t StartMs = 60000;
    // How long it is watched after it said so: a release that fails soon after its start is undone.
    uint32_t WatchMs = 10000;
    // When the helper's own window shows while the program has said nothing yet.
    uint32_t WindowDelayMs = 1500;
};

// Starts the program at path with parameters; the process's handle, nullptr when it could not be started.
void* StartProgram(const std::wstring& path, const std::wstring& parameters);
// Starts the upgraded program at path with its restart parameters and waits for the end of its trial.
TauTrialResult TryUpgradedProgram(const std::wstring& path, const std::wstring& restartParams,
                                  const TauTrialLimits& limits = {});

} // namespace au
