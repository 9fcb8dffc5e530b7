// The helper program that installs an upgrade: started by the program as
//   UpdateHelper.exe "program path" +<restart parameters><method digit>
// it installs the downloads once the program has ended and tries the new program (auHelperRun.h), says what went
// wrong in the language the program's upgrade texts take, from the same string table, and starts the program as it
// was when that is what the run ends with. While it works, until the new version has ended, it holds the folder's
// upgrade lock, which the program held until it ended, so that a copy of the program started meanwhile leaves the
// downloads alone and starts no upgrade over the one whose backups are still needed.

#include "rtl/WindowsApi.h"
#include "upgrade/auHelperRun.h"

#include <shellapi.h>
#include <string>

namespace {

// The first of the levels at which Windows ends applications when the session ends.
constexpr DWORD HelperShutdownLevel = 0x3FF;

// The text of role with its "%s" replaced by argument.
void ShowFailure(au::TauUpdaterText role, const std::wstring& argument) {
    const std::wstring text = au::FormatUpdaterText(role, {argument});
    // Started by a program that has ended, the helper owns no window the user looks at: its message must come to the
    // front and stay there, or it waits unseen behind other programs' windows with no program running. (Wine makes a
    // box topmost for MB_SYSTEMMODAL only; Windows for either.)
    MessageBoxW(nullptr, text.c_str(), au::UpdaterText(au::TauUpdaterText::WizardCaption).c_str(),
                MB_OK | MB_ICONERROR | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST);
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
    // The helper waits for the new version's end as long as it runs; a session that ends meanwhile ends the programs
    // from outside, which the helper would undo. Ended first (the highest level an application may take), it leaves
    // the upgrade as it stands, the old files beside the new ones.
    SetProcessShutdownParameters(HelperShutdownLevel, 0);
    const au::TauUpgradeLock lock(au::FolderOf(program));
    const au::TauHelperOutcome outcome = au::TauHelperRun(program, parameter).Run();
    if (outcome.Message) {
        ShowFailure(*outcome.Message, outcome.Argument);
    }
    if (outcome.RestartProgram) {
        if (void* process = au::StartProgram(program, L"")) {
            CloseHandle(process);
        }
    }
    return outcome.ExitCode;
}
