#pragma once
// The thread hooks of the library (Windows only): a hook is installed for the calling thread into a variable of its
// owner, whose handle then says that it is installed, and removed through the same variable.

#include "vcl/system/WinTypes.h"

#include <cstdint>

namespace ui {

// A hook procedure, the type Windows declares as HOOKPROC.
#if defined(_WIN64)
using TuiThreadHookProcedure = long long(__stdcall*)(int, unsigned long long, long long);
#else
using TuiThreadHookProcedure = long(__stdcall*)(int, unsigned int, long);
#endif

// Installs procedure as a hook of hookType (WH_*) for the calling thread and keeps its handle in hook. Installing
// into a variable that holds a hook is a programming error: EAssertionFailed, and the hook installed stays.
void InstallThreadHook(HHOOK& hook, int32_t hookType, TuiThreadHookProcedure procedure);
// Unhooks the hook when hook holds one, then clears it; removing twice is harmless.
void RemoveThreadHook(HHOOK& hook);

} // namespace ui
