#pragma once
// The frame of a benchmark of the program's main window: the program's units started, the window shown at its own
// size, then each list named on the command line measured in turn.

#include "rtl/text/StringTypes.h"

#include <functional>

namespace app {
class TmainForm;
}

namespace bench {

using TMainFormListRun = std::function<void(app::TmainForm& form, const rtl::UnicodeString& fileName)>;

// Prints usage without a list (exit status 2); otherwise printHeader once and run for each list. A list that fails
// prints its error and makes the exit status 1; the others are still measured.
int RunOverListsInMainForm(int argumentCount, char** arguments, const char* usage,
                           const std::function<void()>& printHeader, const TMainFormListRun& run);

} // namespace bench
