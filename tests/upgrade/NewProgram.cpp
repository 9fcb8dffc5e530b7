// The program that the upgrade tests download as the newer version of the program, and that the helper's tests have
// started: a Windows program with windows, of the program's product, that says it started as the program does once
// its main window shows, leaves a file named as itself with ".started" beside itself and ends. Its version, and in
// the variants the tests refuse its kind or product, come from its resources (NewProgram.rc).

#include "rtl/WindowsApi.h"
#include "upgrade/auHelperInstall.h"

int main() {
    wchar_t path[MAX_PATH + 8] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) {
        return 1;
    }
    au::SignalProgramStarted(path);
    lstrcatW(path, L".started");
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    CloseHandle(file);
    return 0;
}
