/*
 * Starts the program's units and the application, shows the main window and lets it paint before
 * the header, then hands each command-line file to the run in turn. An rtl::Exception from one
 * file prints its message and sets status 1, while the later files are still run.
 */
#include "bench/MainFormBench.h"

#include "app/main/Main.h"
#include "app/main/ProgramUnits.h"
#include "bench/AppBenchSupport.h"
#include "rtl/core/Exceptions.h"
#include "vcl/forms/Application.h"

#include <cstdio>

namespace bench {

int RunOverListsInMainForm(int argumentCount, char** arguments, const char* usage,
                           const std::function<void()>& printHeader, const TMainFormListRun& run) {
    if (argumentCount < 2) {
        std::printf("usage: %s\n", usage);
        return 2;
    }
    app::InitializeProgramUnits();
    vcl::Application().Initialize();
    int status = 0;
    {
        TFormPtr formHolder(new app::TmainForm(nullptr));
        auto& form = static_cast<app::TmainForm&>(*formHolder);
        form.Show();
        PumpMessages();
        printHeader();
        for (int index = 1; index < argumentCount; ++index) {
            const rtl::UnicodeString fileName = rtl::AnsiToUnicode(arguments[index]);
            try {
                run(form, fileName);
            } catch (const rtl::Exception& error) {
                std::printf("%s: %s\n", Utf8(fileName).c_str(), Utf8(error.Message()).c_str());
                status = 1;
            }
        }
    }
    app::FinalizeProgramUnits();
    return status;
}

} // namespace bench
