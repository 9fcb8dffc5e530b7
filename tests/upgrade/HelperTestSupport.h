#pragma once
// What the helper program's tests share: a program's folder of their own, the helper and the programs they start, and
// the windows those programs show.

#include "rtl/WindowsApi.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace au_test {

// Starts line; false when it did not start. process receives its handle, which a Unix program started through Wine
// does not give (nullptr).
bool StartProcess(std::wstring line, HANDLE& process);
// The helper program's path as Windows names a running program.
std::wstring HelperImage();
// The visible top-level window of class className that a process running program (its path as Windows names a
// running program) shows, once it is up; nullptr when none shows within 20 seconds.
HWND WindowOf(const std::wstring& program, const std::wstring& className);
// The message box of such a process.
HWND MessageBoxOf(const std::wstring& program);
// The text of a window.
std::wstring TextOf(HWND window);

// A folder of the test's own that stands for the program's folder, empty at the start of each test and removed at its
// end.
class THelperFolderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Empties the folder, waiting for a program that a test before started, and that holds its file as it ends.
    void EmptyFolder();

    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    // The names of the folder's files, sorted.
    std::vector<std::string> Names() const;
    // The folder with its trailing backslash.
    std::wstring FolderText() const { return Folder.wstring() + L"\\"; }
    // The helper's command line for the program of the folder.
    std::wstring HelperCommandLine(const std::wstring& parameter, const std::wstring& program = L"app.exe") const;

    const std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("auHelper" + std::to_string(GetCurrentProcessId()));
    std::error_code Ignored;
};

} // namespace au_test
