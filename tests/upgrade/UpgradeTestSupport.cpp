// The message pump, the recorded forms and the classes root of the upgrade tests.

#include "UpgradeTestSupport.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "upgrade/auHTTP.h"
#include "vcl/controls/Control.h"
#include "vcl/forms/Form.h"

#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace au_test {

// Each round dispatches every queued message and then waits up to 10 ms for new input. done is
// checked before each round and once more at the end, so a condition met during the last round
// still returns true; with rounds 0 only the final check runs.
bool PumpMessagesUntil(const std::function<bool()>& done, int rounds) {
    for (int round = 0; round < rounds && !done(); ++round) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return done();
}

// The presenter installed before is kept and restored by the destructor, so nested objects must
// end in the reverse order of their making.
TRecordedUpdaterForms::TRecordedUpdaterForms() : FPrevious(au::SetUpdaterFormPresenter(this)) {}

TRecordedUpdaterForms::~TRecordedUpdaterForms() {
    au::SetUpdaterFormPresenter(FPrevious);
}

vcl::TModalResult TRecordedUpdaterForms::ShowModal(vcl::TCustomForm& form) {
    // A form without a component named Label1, or with one that is not a control, records an empty
    // text.
    const auto* label = dynamic_cast<vcl::TControl*>(form.FindComponent(u"Label1"));
    Shown.push_back({form.Caption(), label != nullptr ? label->Caption() : u""});
    if (Fill) {
        Fill(form);
    }
    // Once the scripted answers run out, each further form is answered with mrCancel.
    if (Answers.empty()) {
        return vcl::mrCancel;
    }
    const vcl::TModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
}

// The key name carries the process id, so test processes running side by side each get their own
// classes root under HKEY_CURRENT_USER.
TTestClassesRoot::TTestClassesRoot()
    : FKeyPath(L"Software\\Tallyvane测试_Classes_" + std::to_wstring(GetCurrentProcessId())) {
    HKEY root = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, FKeyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root, nullptr) !=
        ERROR_SUCCESS) {
        throw std::runtime_error("no key for the test's classes root");
    }
    // From here on this process's HKEY_CLASSES_ROOT opens the test's key; root can be closed right
    // after, as the override keeps its own handle.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, root);
    RegCloseKey(root);
}

TTestClassesRoot::~TTestClassesRoot() {
    // The override is lifted before the tree is deleted, so the key is no longer the live classes
    // root when it goes.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, FKeyPath.c_str());
}

void TTestClassesRoot::Register(const std::wstring& extension, const std::wstring& type,
                                const std::vector<TVerb>& verbs) {
    const auto setDefault = [](const std::wstring& key, const std::wstring& value) {
        // A null value name sets the key's default value; the size is in bytes and counts the
        // terminator, e.g. a 7-character value gives (7 + 1) * 2 = 16.
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    };
    setDefault(extension, type);
    for (const TVerb& verb : verbs) {
        // Example: type L"t.file" with verb L"open" gives t.file\shell\open, whose command goes
        // under t.file\shell\open\command.
        const std::wstring key = type + L"\\shell\\" + verb.Name;
        HKEY created = nullptr;
        // The verb key is created even without a command, so a verb with an empty Command still
        // exists as a bare key.
        RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr);
        RegCloseKey(created);
        if (!verb.Command.empty()) {
            setDefault(key + L"\\command", verb.Command);
        }
    }
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes, so the result is empty instead of an error.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

namespace {

std::wstring Wide(const std::string& path) {
    // Each byte becomes one wide character, so only ASCII paths come through unchanged.
    return std::wstring(path.begin(), path.end());
}

} // namespace

std::wstring UpdateHelperProgram() {
    return Wide(UPDATE_HELPER_PROGRAM);
}

std::wstring NewProgramPath() {
    return TestProgramPath(TTestProgram::NewProgram);
}

std::string NewProgramBytes() {
    return ReadFileBytes(NewProgramPath());
}

std::wstring TestProgramPath(TTestProgram program) {
    switch (program) {
    case TTestProgram::NewProgram:
        return Wide(NEW_PROGRAM);
    case TTestProgram::OldProgram:
        return Wide(OLD_PROGRAM);
    case TTestProgram::Library:
        return Wide(NEW_LIBRARY);
    case TTestProgram::ConsoleProgram:
        return Wide(CONSOLE_PROGRAM);
    case TTestProgram::OtherProduct:
        return Wide(OTHER_PRODUCT_PROGRAM);
    case TTestProgram::OtherMachine:
        return Wide(OTHER_MACHINE_PROGRAM);
    case TTestProgram::HangingProgram:
        return Wide(HANGING_PROGRAM);
    case TTestProgram::FaultingProgram:
        return Wide(FAULTING_PROGRAM);
    case TTestProgram::FaultingAtEndProgram:
        return Wide(FAULTING_AT_END_PROGRAM);
    case TTestProgram::SilentWindowProgram:
        return Wide(SILENT_WINDOW_PROGRAM);
    }
    // Reached only for a value outside the enumeration, and gives an empty path.
    return {};
}

namespace {

// The host's name of a path under Wine; empty elsewhere.
std::string HostPath(const std::filesystem::path& path) {
    using TUnixFileName = char*(CDECL*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<TUnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    // Where kernel32 has no such export, unixFileName is null and the host path stays empty, which
    // makes THostFileLink attempt nothing.
    char* name = unixFileName != nullptr ? unixFileName(path.c_str()) : nullptr;
    if (name == nullptr) {
        return {};
    }
    std::string hostPath = name;
    // Released with HeapFree once it has been copied into hostPath.
    HeapFree(GetProcessHeap(), 0, name);
    return hostPath;
}

// Wine runs a host program that a command line names, but gives no handle of it: its effect is waited for.
bool RunHostCommand(const std::string& command, const std::function<bool()>& done) {
    std::wstring line(command.begin(), command.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    // Both handles are closed at once, a null one skipped; whether the command worked is judged
    // only by done.
    for (const HANDLE handle : {process.hThread, process.hProcess}) {
        if (handle != nullptr) {
            CloseHandle(handle);
        }
    }
    // 2000 rounds of about 10 ms give the host command some 20 seconds to show its effect.
    return PumpMessagesUntil(done, 2000);
}

// Wine reads no attributes of a device; the folder lists the link.
bool Listed(const std::filesystem::path& path) {
    WIN32_FIND_DATAW found{};
    // A search that finds the path itself shows that its folder lists the entry, without reading
    // the entry's attributes.
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

} // namespace

THostFileLink::THostFileLink(const std::filesystem::path& path, const std::string& target)
    : FPath(path), FHostPath(HostPath(path)) {
    // Nothing is run without a host path; otherwise FMade means the link showed up in the folder
    // listing within the wait.
    FMade = !FHostPath.empty() &&
            RunHostCommand("/bin/ln -s " + target + " " + FHostPath, [this] { return Listed(FPath); });
}

THostFileLink::~THostFileLink() {
    // Removal runs whenever a host path exists, even if making the link failed, and waits until
    // the entry is no longer listed.
    if (!FHostPath.empty()) {
        RunHostCommand("/bin/rm -f " + FHostPath, [this] { return !Listed(FPath); });
    }
}

namespace {

// Read and counted on the workers while one object lives; one transfer runs at a time.
std::atomic<uint32_t> RaisingCode = 0;
// The 1-based match at which raising begins; 0 and 1 both raise on the first match.
std::atomic<int> RaisingOccurrence = 0;
// Matches of RaisingCode counted since the object was made, across all transfers.
std::atomic<int> RaisingSeen = 0;

void RaiseFromOccurrence(uint32_t code) {
    // Only the wanted code is counted, and from the occurrence-th match on, each match throws.
    // Example: occurrence 2 lets the first match pass and throws on the second and on each later
    // one.
    if (code == RaisingCode && ++RaisingSeen >= RaisingOccurrence) {
        throw rtl::EConvertError(u"status check failed");
    }
}

} // namespace

TRaisingHTTPStatus::TRaisingHTTPStatus(uint32_t code, int occurrence) {
    // The values are set and the count reset before the check is installed, so counting starts
    // with this object.
    RaisingCode = code;
    RaisingOccurrence = occurrence;
    RaisingSeen = 0;
    au::SetHTTPStatusCheck(&RaiseFromOccurrence);
}

TRaisingHTTPStatus::~TRaisingHTTPStatus() {
    au::SetHTTPStatusCheck(nullptr);
}

} // namespace au_test
