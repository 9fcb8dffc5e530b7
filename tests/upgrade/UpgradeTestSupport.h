#pragma once
// What the upgrade component's Windows tests share: serving the UI thread's messages while a worker runs, the small
// HTTP server on the loopback address, the forms answered without showing them, and a classes root of the test's own.

#include "tests/support/LoopbackHTTPServer.h"
#include "upgrade/auFormPresenter.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace au_test {

using test_support::TLoopbackHTTPServer;
using test_support::TLoopbackResponse;
using test_support::UnusedLoopbackPort;

// Serves the UI thread's messages until done() holds or rounds of about 10 ms pass; whether done() holds.
bool PumpMessagesUntil(const std::function<bool()>& done, int rounds = 500);

// Answers the upgrader's modal forms while it exists, without showing them: records each form's caption and its
// Label1's text, lets the test act on the form (Fill), and answers with the scripted results (mrCancel when none is
// left).
class TRecordedUpdaterForms final : public au::IUpdaterFormPresenter {
public:
    struct TShown {
        std::u16string Caption;
        std::u16string Text;
    };

    TRecordedUpdaterForms();
    ~TRecordedUpdaterForms();
    TRecordedUpdaterForms(const TRecordedUpdaterForms&) = delete;
    TRecordedUpdaterForms& operator=(const TRecordedUpdaterForms&) = delete;

    vcl::TModalResult ShowModal(vcl::TCustomForm& form) override;

    std::vector<TShown> Shown;
    std::deque<vcl::TModalResult> Answers;
    std::function<void(vcl::TCustomForm& form)> Fill;

private:
    au::IUpdaterFormPresenter* FPrevious;
};

// The bytes of the file at path; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

// The process's classes root taken over by a key of the test's own while the object exists, so that a test registers
// file types without touching the prefix's.
class TTestClassesRoot {
public:
    struct TVerb {
        std::wstring Name;
        // Empty: the verb has no command key.
        std::wstring Command;
    };

    TTestClassesRoot();
    ~TTestClassesRoot();
    TTestClassesRoot(const TTestClassesRoot&) = delete;
    TTestClassesRoot& operator=(const TTestClassesRoot&) = delete;

    // extension names type, whose "shell" key holds the verbs.
    void Register(const std::wstring& extension, const std::wstring& type, const std::vector<TVerb>& verbs);

private:
    std::wstring FKeyPath;
};

// The path of the helper program the build made.
std::wstring UpdateHelperProgram();
// The newer program the updater's tests download: a Windows program of version 1.2.0.0, and its bytes.
std::wstring NewProgramPath();
std::string NewProgramBytes();
// The programs the build makes from the newer program's source: the newer program itself, the running program it
// replaces (1.1.7.0), and, of version 1.2.0.0, the kinds that may not replace the program and the broken releases of
// the trial start (NewProgram.cpp).
enum class TTestProgram {
    NewProgram,
    OldProgram,
    Library,
    ConsoleProgram,
    OtherProduct,
    OtherMachine,
    HangingProgram,
    FaultingProgram,
    FaultingAtEndProgram,
    SilentWindowProgram,
};
std::wstring TestProgramPath(TTestProgram program);

// A link at path to the host's file target while the object exists, which Wine follows as the file (Linux's
// /dev/full, a disk that is always full) and cannot delete. Made only under Wine, through the host's ln and rm.
class THostFileLink {
public:
    THostFileLink(const std::filesystem::path& path, const std::string& target);
    ~THostFileLink();
    THostFileLink(const THostFileLink&) = delete;
    THostFileLink& operator=(const THostFileLink&) = delete;

    bool Made() const { return FMade; }

private:
    std::filesystem::path FPath;
    std::string FHostPath;
    bool FMade = false;
};

// Makes the HTTP workers' status callback raise, while the object exists, from the given occurrence of a WinInet
// status code on (counted over all transfers from its making); a worker that raises fails its transfer there.
class TRaisingHTTPStatus {
public:
    explicit TRaisingHTTPStatus(uint32_t code, int occurrence = 1);
    ~TRaisingHTTPStatus();
    TRaisingHTTPStatus(const TRaisingHTTPStatus&) = delete;
    TRaisingHTTPStatus& operator=(const TRaisingHTTPStatus&) = delete;
};

} // namespace au_test
