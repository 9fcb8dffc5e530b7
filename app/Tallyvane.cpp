// The program: the libraries start, the main window is created and runs until it closes, then everything stops in
// reverse order. A start that fails, or a run an error ends, says why in the application's error box and ends with an
// exit code of its own: whoever started the program, the helper of an upgrade among them, must not take it for a
// program that worked.

#include "app/main/Main.h"
#include "app/main/MainServices.h"
#include "app/main/MainTexts.h"
#include "app/main/ProgramUnits.h"
#include "app/main/UpgradeUpdateCheck.h"
#include "vcl/forms/Application.h"

#include <exception>

namespace {

constexpr int ExitCodeFailed = 1;

// The update check and the main window, from the start to the window's end; raises what failed once the window has
// gone.
void RunMainWindow(vcl::TApplication& application) {
    // The update check outlives the window that starts it.
    app::TUpgradeUpdateCheck updates;
    updates.Loaded();
    app::TMainServices services = app::MainServices();
    services.Updates = &updates;
    app::SetMainServices(&services);
    std::exception_ptr failure;
    try {
        application.Initialize();
        application.SetTitle(app::MainTexts::ApplicationTitle);
        application.CreateForm<app::TmainForm>();
        application.Run();
    } catch (...) {
        failure = std::current_exception();
    }
    // The window writes its settings as it goes, while the libraries it stands on are still there.
    rtl::TComponent::Free(application.MainForm());
    app::SetMainServices(nullptr);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace

int main() {
    app::InitializeProgramUnits();
    vcl::TApplication& application = vcl::Application();
    int exitCode = 0;
    try {
        RunMainWindow(application);
    } catch (...) {
        application.ShowException(std::current_exception());
        exitCode = ExitCodeFailed;
    }
    app::FinalizeProgramUnits();
    return exitCode;
}
