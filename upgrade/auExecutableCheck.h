#pragma once
// What a downloaded Windows program is checked for before it may replace the installed one: a transfer can end early
// without telling (a server that sends no length and closes), and a server can send the wrong file whole or damaged.
// A program is complete when it is a Windows executable whose headers, section table, sections, certificate and
// symbol table all lie inside the file, and whose CheckSum, when it carries one, is that of the file (the sum of
// CheckSumMappedFile; a program built without one has 0 there and is judged by its layout alone). Its version is the
// file version of its version resource. Portable, and it trusts nothing in the file: every offset is checked against
// the file's size before it is read.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace au {

// The four numbers of a file version: major, minor, release, build.
using TauFileVersion = std::array<uint16_t, 4>;

struct TauExecutableCheck {
    // A Windows executable with every part its headers name inside the file, and the checksum it carries.
    bool Complete = false;
    // The file version of its version resource, when it has one.
    std::optional<TauFileVersion> FileVersion;
};

// Looks at the file at path; a file that cannot be read is not complete.
TauExecutableCheck CheckExecutable(const std::filesystem::path& path);

} // namespace au
