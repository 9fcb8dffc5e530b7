/*
 * Starts the update helper and other programs, finds the windows they show by class and image
 * path, and gives each test a folder of its own. WindowOf polls the window list instead of waiting
 * on a process handle, because StartProcess may hand back a null one. THelperFolderTest names its
 * folder after the test process's id, empties it in SetUp and removes it in TearDown, and builds
 * the helper's command line from the helper's path and a program path inside that folder.
 */
#include "HelperTestSupport.h"

#include "UpgradeTestSupport.h"

#include <algorithm>
#include <fstream>

namespace au_test {

namespace fs = std::filesystem;

bool StartProcess(std::wstring line, HANDLE& process) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Nothing is inherited and no flags are passed; line is taken by value because CreateProcessW
    // may write into the buffer it is given.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return false;
    }
    // The thread handle is never used, so it is closed at once; a null one is skipped.
    if (started.hThread != nullptr) {
        CloseHandle(started.hThread);
    }
    process = started.hProcess;
    return true;
}

std::wstring HelperImage() {
    std::wstring helper = UpdateHelperProgram();
    // Forward slashes become backslashes, the form that QueryFullProcessImageNameW reports, so the
    // path can be compared with it in WindowOf.
    std::replace(helper.begin(), helper.end(), L'/', L'\\');
    return helper;
}

HWND WindowOf(const std::wstring& program, const std::wstring& className) {
    struct TSearch {
        const std::wstring& Program;
        const std::wstring& ClassName;
        HWND Found;
    } search{program, className, nullptr};
    // Up to 400 rounds with a 50 ms sleep each, about 20 seconds, before giving up with nullptr.
    for (int round = 0; round < 400 && search.Found == nullptr; ++round) {
        EnumWindows(
            [](HWND window, LPARAM parameter) -> BOOL {
                auto& wanted = *reinterpret_cast<TSearch*>(parameter);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                wchar_t windowClass[64] = {};
                GetClassNameW(window, windowClass, 64);
                // Visibility and class are checked before the owner process is opened, so most
                // windows cost no OpenProcess.
                if (!IsWindowVisible(window) || wanted.ClassName != windowClass) {
                    return TRUE;
                }
                const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, owner);
                wchar_t image[MAX_PATH] = {};
                DWORD length = MAX_PATH;
                // The comparison is ordinal and ignores case (TRUE), over length characters of the
                // image against the whole of Program.
                if (process != nullptr && QueryFullProcessImageNameW(process, 0, image, &length) &&
                    CompareStringOrdinal(image, static_cast<int>(length), wanted.Program.c_str(), -1, TRUE) ==
                        CSTR_EQUAL) {
                    wanted.Found = window;
                }
                if (process != nullptr) {
                    CloseHandle(process);
                }
                // Returning FALSE stops EnumWindows at the first match.
                return wanted.Found == nullptr ? TRUE : FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        Sleep(50);
    }
    return search.Found;
}

HWND MessageBoxOf(const std::wstring& program) {
    // #32770 is the window class of dialog boxes, which message boxes use.
    return WindowOf(program, L"#32770");
}

std::wstring TextOf(HWND window) {
    // One extra character makes room for the terminator; the string is then cut to the count
    // GetWindowTextW copied, which is 0 for a window without text.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void THelperFolderTest::SetUp() {
    EmptyFolder();
}

void THelperFolderTest::EmptyFolder() {
    // Retries for up to 200 rounds of 50 ms, about 10 seconds, while a file still held open keeps
    // the folder from going; errors land in Ignored instead of throwing.
    for (int round = 0; round < 200; ++round) {
        fs::remove_all(Folder, Ignored);
        if (!fs::exists(Folder)) {
            break;
        }
        Sleep(50);
    }
    // The folder is created whether or not the removal succeeded, so files that could not be
    // removed stay in it.
    fs::create_directories(Folder);
}

void THelperFolderTest::TearDown() {
    fs::remove_all(Folder, Ignored);
}

void THelperFolderTest::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Folder / name, std::ios::binary) << bytes;
}

std::string THelperFolderTest::Read(const std::string& name) const {
    return ReadFileBytes(Folder / name);
}

std::vector<std::string> THelperFolderTest::Names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring THelperFolderTest::HelperCommandLine(const std::wstring& parameter, const std::wstring& program) const {
    // Example: parameter L"/x" gives the quoted helper path, then the quoted Folder\app.exe, then
    // /x.
    return L"\"" + UpdateHelperProgram() + L"\" \"" + FolderText() + program + L"\" " + parameter;
}

} // namespace au_test
