#pragma once
// What a downloaded Windows program is checked for before it may replace the installed one: a transfer can end early
// without telling (a server that sends no length and closes), and a server can send the wrong file whole or damaged.
// A program is complete when it is a Windows executable whose headers, section table, sections, certificate and
// symbol table all lie inside the file, and whose CheckSum, when it carries one, is that of the file (the sum of
// CheckSumMappedFile; a program built without one has 0 there and is judged by its layout alone). Its version is the
// file version of its version resource. Portable, and it trusts nothing in the file: every offset and every size it
// declares is checked against the file's size, and a size against its limit, before it is read or allocated.

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace au {

// The four numbers of a file version: major, minor, release, build.
using TauFileVersion = std::array<uint16_t, 4>;

// The subsystem of a program with windows (IMAGE_SUBSYSTEM_WINDOWS_GUI).
inline constexpr uint16_t WindowsGUISubsystem = 2;

struct TauExecutableCheck {
    // A Windows executable with every part its headers name inside the file, and the checksum it carries.
    bool Complete = false;
    // The file version of its version resource, when it has one.
    std::optional<TauFileVersion> FileVersion;
    // The file header's Machine, whether it marks a library (IMAGE_FILE_DLL), and the optional header's Subsystem.
    uint16_t Machine = 0;
    bool Library = false;
    uint16_t Subsystem = 0;
    // The texts of the version resource's first string table that name the product; empty when it has none.
    std::u16string OriginalFilename;
    std::u16string ProductName;
};

// Looks at the file at path; a file that cannot be read is not complete, and of a file that is not, nothing else is
// told.
TauExecutableCheck CheckExecutable(const std::filesystem::path& path);
// The same check of the bytes a stream holds, from its start to its end.
TauExecutableCheck CheckExecutable(std::istream& file);
// The running program's file looked at as CheckExecutable does, its CheckSum left unchecked: the program runs, and a
// file changed after its build (its resources edited) is still the program it was.
TauExecutableCheck ReadRunningProgram(const std::filesystem::path& path);

// Whether download, complete, may take the place of the running program: a program and no library, for the running
// program's processor, with windows, and the same product (the same original file name, in any case, or the same
// product name, where the running program names one).
bool CanReplaceProgram(const TauExecutableCheck& download, const TauExecutableCheck& running);

} // namespace au
