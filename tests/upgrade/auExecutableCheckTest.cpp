// The check of a downloaded program: a small 64-bit image built byte by byte, whole and broken in each way a download
// or a server breaks one, and under Wine a program as the linker made it.

#include "upgrade/auExecutableCheck.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

#ifdef _WIN32
#include "UpgradeTestSupport.h"
#include "rtl/WindowsApi.h"

#include <algorithm>
#include <imagehlp.h>
#endif

namespace {

namespace fs = std::filesystem;

void Put16(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}
void Put32(std::string& bytes, size_t at, uint32_t value) {
    Put16(bytes, at, static_cast<uint16_t>(value));
    Put16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

constexpr size_t PEHeader = 64;
constexpr size_t OptionalHeader = PEHeader + 24;
constexpr size_t SectionTable = OptionalHeader + 240;
constexpr size_t ResourceData = 0x200;
constexpr uint32_t ResourceAddress = 0x1000;
constexpr size_t VersionInfo = 0x58;
constexpr size_t CheckSumField = OptionalHeader + 64;
constexpr size_t SymbolTable = 0x400;
constexpr size_t SymbolsSize = 2 * 18;

// A 64-bit executable of one resource section holding a version resource of version (1024 bytes): the headers, the
// section table, a resource tree of type 16, name 1, language 0x409, and the VS_VERSIONINFO with its fixed part.
std::string Image(uint16_t major, uint16_t minor, uint16_t release, uint16_t build) {
    std::string bytes(0x400, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    Put32(bytes, 0x3C, PEHeader);
    bytes.replace(PEHeader, 4, std::string("PE\0\0", 4));
    Put16(bytes, PEHeader + 4, 0x8664);
    Put16(bytes, PEHeader + 6, 1);
    Put16(bytes, PEHeader + 20, 240);
    Put16(bytes, PEHeader + 22, 0x0022);
    Put16(bytes, OptionalHeader, 0x20B);
    Put32(bytes, OptionalHeader + 60, 0x200);
    Put32(bytes, OptionalHeader + 108, 16);
    Put32(bytes, OptionalHeader + 112 + 2 * 8, ResourceAddress);
    Put32(bytes, OptionalHeader + 112 + 2 * 8 + 4, 0xB4);
    bytes.replace(SectionTable, 5, ".rsrc");
    Put32(bytes, SectionTable + 8, 0xB4);
    Put32(bytes, SectionTable + 12, ResourceAddress);
    Put32(bytes, SectionTable + 16, 0x200);
    Put32(bytes, SectionTable + 20, ResourceData);
    const auto table = [&bytes](size_t at, uint32_t id, uint32_t target) {
        Put16(bytes, ResourceData + at + 14, 1);
        Put32(bytes, ResourceData + at + 16, id);
        Put32(bytes, ResourceData + at + 20, target);
    };
    table(0x00, 16, 0x80000018);
    table(0x18, 1, 0x80000030);
    table(0x30, 0x409, 0x48);
    Put32(bytes, ResourceData + 0x48, ResourceAddress + VersionInfo);
    Put32(bytes, ResourceData + 0x4C, 92);
    const size_t info = ResourceData + VersionInfo;
    Put16(bytes, info, 92);
    Put16(bytes, info + 2, 52);
    const char16_t key[] = u"VS_VERSION_INFO";
    for (size_t i = 0; i < std::size(key); ++i) {
        Put16(bytes, info + 6 + 2 * i, key[i]);
    }
    Put32(bytes, info + 40, 0xFEEF04BD);
    Put32(bytes, info + 44, 0x10000);
    Put32(bytes, info + 48, static_cast<uint32_t>(major) << 16 | minor);
    Put32(bytes, info + 52, static_cast<uint32_t>(release) << 16 | build);
    return bytes;
}

// The image with a COFF symbol table of two symbols after its last section and the string table after that, as a
// linker leaves them in a program it does not strip.
std::string ImageWithSymbols() {
    std::string bytes = Image(1, 2, 0, 0) + std::string(SymbolsSize + 14, '\0');
    Put32(bytes, PEHeader + 12, SymbolTable);
    Put32(bytes, PEHeader + 16, 2);
    Put32(bytes, SymbolTable + SymbolsSize, 14);
    bytes.replace(SymbolTable + SymbolsSize + 4, 10, std::string("long_name", 10));
    return bytes;
}

class ExecutableCheckFixture : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ignored;
        fs::remove(Path, ignored);
    }
    au::TauExecutableCheck Check(const std::string& bytes) const {
        std::ofstream(Path, std::ios::binary) << bytes;
        return au::CheckExecutable(Path);
    }

    const fs::path Path = fs::temp_directory_path() / "auExecutableCheckTest.exe";
};

TEST_F(ExecutableCheckFixture, AWholeProgramIsCompleteWithTheVersionOfItsVersionResource) {
    const au::TauExecutableCheck check = Check(Image(1, 2, 300, 4));
    EXPECT_TRUE(check.Complete);
    EXPECT_EQ(check.FileVersion, (au::TauFileVersion{1, 2, 300, 4}));

    const au::TauExecutableCheck withData = Check(Image(2, 0, 0, 0) + std::string(5000, 'x'));
    EXPECT_TRUE(withData.Complete) << "data after the last section (a setup's payload) is no fault";
    EXPECT_EQ(withData.FileVersion, (au::TauFileVersion{2, 0, 0, 0}));

    EXPECT_TRUE(Check(ImageWithSymbols()).Complete) << "the symbol and string tables inside the file";
}

TEST_F(ExecutableCheckFixture, WhatADownloadOrAServerBreaksIsNoCompleteProgram) {
    std::mt19937 random(20261213);
    std::string noise(0x400, '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(random());
    }
    std::string signedImage = Image(1, 2, 0, 0);
    Put32(signedImage, OptionalHeader + 112 + 4 * 8, 0x3F0);
    Put32(signedImage, OptionalHeader + 112 + 4 * 8 + 4, 0x40);
    std::string noSections = Image(1, 2, 0, 0);
    Put16(noSections, PEHeader + 6, 0);
    std::string objectFile = Image(1, 2, 0, 0);
    Put16(objectFile, PEHeader + 22, 0);
    std::string sectionsPastTheEnd = Image(1, 2, 0, 0);
    Put32(sectionsPastTheEnd, SectionTable + 20, 0xFFFFFF00);
    std::string farHeader = Image(1, 2, 0, 0);
    Put32(farHeader, 0x3C, 0xFFFFFFF0);
    std::string wrongChecksum = Image(1, 2, 0, 0);
    Put32(wrongChecksum, CheckSumField, 0x00012345);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut inside the last section", Image(1, 2, 0, 0).substr(0, 0x300)},
        {"cut after the headers", Image(1, 2, 0, 0).substr(0, 0x200)},
        {"cut inside the section table", Image(1, 2, 0, 0).substr(0, SectionTable + 20)},
        {"cut inside the headers", Image(1, 2, 0, 0).substr(0, 100)},
        {"random bytes of the right size", noise},
        {"empty", ""},
        {"text", "<html>Not Found</html>"},
        {"the certificate past the end", signedImage},
        {"no section", noSections},
        {"not an executable image", objectFile},
        {"a section past the end", sectionsPastTheEnd},
        {"the PE header past the end", farHeader},
        {"a CheckSum that is not the file's", wrongChecksum},
        {"cut inside the symbol table", ImageWithSymbols().substr(0, SymbolTable + 20)},
        {"cut before the string table", ImageWithSymbols().substr(0, SymbolTable + SymbolsSize)},
        {"cut inside the string table", ImageWithSymbols().substr(0, SymbolTable + SymbolsSize + 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const au::TauExecutableCheck check = Check(c.bytes);
        EXPECT_FALSE(check.Complete);
        EXPECT_FALSE(check.FileVersion.has_value());
    }
}

// A version resource that is missing or broken leaves a complete program without a version: it is not the version
// announced, whatever that is.
TEST_F(ExecutableCheckFixture, ABrokenVersionResourceGivesNoVersion) {
    std::string noResources = Image(1, 2, 0, 0);
    Put32(noResources, OptionalHeader + 112 + 2 * 8, 0);
    Put32(noResources, OptionalHeader + 112 + 2 * 8 + 4, 0);
    std::string otherType = Image(1, 2, 0, 0);
    Put32(otherType, ResourceData + 16, 3);
    std::string entryOutside = Image(1, 2, 0, 0);
    Put32(entryOutside, ResourceData + 20, 0x80001000);
    std::string dataOutside = Image(1, 2, 0, 0);
    Put32(dataOutside, ResourceData + 0x48, 0x7FFFFFF0);
    std::string badSignature = Image(1, 2, 0, 0);
    Put32(badSignature, ResourceData + VersionInfo + 40, 0xFEEF04BE);
    std::string tooShort = Image(1, 2, 0, 0);
    Put32(tooShort, ResourceData + 0x4C, 40);
    // A download of 1 KB declaring 4 GB: believed, the size was allocated before it was compared with anything.
    std::string declaredHuge = Image(1, 2, 0, 0);
    Put32(declaredHuge, ResourceData + 0x4C, 0xFFFFFFF0);
    std::string beyondItsSection = Image(1, 2, 0, 0);
    Put32(beyondItsSection, ResourceData + 0x4C, 0x8000);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no resources", noResources},
        {"no version resource", otherType},
        {"an entry outside the directory", entryOutside},
        {"data outside every section", dataOutside},
        {"no fixed file information", badSignature},
        {"a version resource too short", tooShort},
        {"a version resource declaring 4 GB", declaredHuge},
        {"a version resource larger than its section", beyondItsSection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const au::TauExecutableCheck check = Check(c.bytes);
        EXPECT_TRUE(check.Complete);
        EXPECT_FALSE(check.FileVersion.has_value());
    }
    EXPECT_FALSE(au::CheckExecutable(Path.parent_path() / "no such program.exe").Complete);
}

#ifdef _WIN32
// The CheckSum field holds what the system's own CheckSumMappedFile computes over the file; a checksum written so
// holds the file as it was, so that a byte changed in it (a damaged download of the right size) is no complete
// program. A program without one (0, as older builds) is judged by its layout alone.
TEST_F(ExecutableCheckFixture, AProgramWithItsChecksumIsCompleteOnlyAsItWasBuilt) {
    const auto withChecksum = [this](std::string bytes) {
        std::ofstream(Path, std::ios::binary) << bytes;
        DWORD header = 0;
        DWORD computed = 0;
        EXPECT_EQ(MapFileAndCheckSumW(Path.c_str(), &header, &computed), static_cast<DWORD>(CHECKSUM_SUCCESS));
        Put32(bytes, CheckSumField, computed);
        return bytes;
    };
    const std::string image = withChecksum(Image(1, 2, 0, 0));
    std::string changed = image;
    changed[ResourceData + 0x150] ^= 1;
    std::string changedWithoutChecksum = changed;
    Put32(changedWithoutChecksum, CheckSumField, 0);
    const struct {
        const char* name;
        std::string bytes;
        bool complete;
    } cases[] = {
        {"as built", image, true},
        {"as built, of an odd size", withChecksum(Image(1, 2, 0, 0) + "x"), true},
        {"as built, with its symbols", withChecksum(ImageWithSymbols()), true},
        {"a byte changed", changed, false},
        {"a byte changed, without a checksum", changedWithoutChecksum, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.bytes).Complete, c.complete);
        // The running program is the program whatever its CheckSum says: its version and kind are read all the same.
        EXPECT_TRUE(au::ReadRunningProgram(Path).Complete);
        EXPECT_EQ(au::ReadRunningProgram(Path).FileVersion, (au::TauFileVersion{1, 2, 0, 0}));
    }
}

// The programs the build makes carry their checksum: the linker and strip of the MinGW tool chain write it, and the
// check of a download needs it. A new program whose code holds zeros where code was is not installed.
TEST_F(ExecutableCheckFixture, TheBuildsProgramsCarryTheirChecksumAndDamagedCodeIsRefused) {
    for (const std::wstring& built : {au_test::UpdateHelperProgram(), au_test::NewProgramPath()}) {
        SCOPED_TRACE(fs::path(built).string());
        DWORD header = 0;
        DWORD computed = 0;
        ASSERT_EQ(MapFileAndCheckSumW(built.c_str(), &header, &computed), static_cast<DWORD>(CHECKSUM_SUCCESS));
        EXPECT_NE(header, 0u);
        EXPECT_EQ(header, computed);
    }
    const std::string program = au_test::NewProgramBytes();
    // The first section is the code, the linker's .text.
    const size_t peHeader = static_cast<uint8_t>(program[0x3C]) | static_cast<uint8_t>(program[0x3D]) << 8;
    const size_t optionalSize =
        static_cast<uint8_t>(program[peHeader + 20]) | static_cast<uint8_t>(program[peHeader + 21]) << 8;
    const size_t firstSection = peHeader + 24 + optionalSize;
    ASSERT_EQ(program.substr(firstSection, 5), ".text");
    uint32_t codeAt = 0;
    std::memcpy(&codeAt, program.data() + firstSection + 20, sizeof codeAt);
    std::string zeroedCode = program;
    std::fill_n(zeroedCode.begin() + codeAt + 256, 512, '\0');
    std::string olderBuild = zeroedCode;
    Put32(olderBuild, peHeader + 24 + 64, 0);
    EXPECT_TRUE(Check(program).Complete);
    EXPECT_FALSE(Check(zeroedCode).Complete) << "zeros inside the code";
    EXPECT_TRUE(Check(olderBuild).Complete) << "a program without a checksum: its layout alone";
}

// Only a program of the running program's kind and product may take its place: each of the others, whole and of the
// new version, would replace the program with something that never starts as it (a library, a program without
// windows, another product, the program built for the other processor).
TEST_F(ExecutableCheckFixture, OnlyTheProgramItselfForItsProcessorMayReplaceIt) {
    using au_test::TTestProgram;
    const au::TauExecutableCheck running = au::CheckExecutable(au_test::TestProgramPath(TTestProgram::OldProgram));
    ASSERT_TRUE(running.Complete);
    EXPECT_EQ(running.FileVersion, (au::TauFileVersion{1, 1, 7, 0}));
    EXPECT_EQ(running.OriginalFilename, u"Tallyvane.exe");
    EXPECT_EQ(running.ProductName, u"Tallyvane（金税盘版）");
    EXPECT_EQ(running.Subsystem, au::WindowsGUISubsystem);
    EXPECT_FALSE(running.Library);
    const struct {
        const char* name;
        TTestProgram program;
        bool replaces;
    } cases[] = {
        {"the new program", TTestProgram::NewProgram, true},
        {"a library", TTestProgram::Library, false},
        {"a program without windows", TTestProgram::ConsoleProgram, false},
        {"another product", TTestProgram::OtherProduct, false},
        {"the program for the other processor", TTestProgram::OtherMachine, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const au::TauExecutableCheck download = au::CheckExecutable(au_test::TestProgramPath(c.program));
        EXPECT_TRUE(download.Complete);
        EXPECT_EQ(download.FileVersion, (au::TauFileVersion{1, 2, 0, 0}));
        EXPECT_EQ(au::CanReplaceProgram(download, running), c.replaces);
    }
    // The product by either of its names; a running program that names neither takes no program as its own.
    au::TauExecutableCheck renamed = au::CheckExecutable(au_test::NewProgramPath());
    renamed.OriginalFilename = u"TALLYVANE.EXE";
    renamed.ProductName = u"Tallyvane";
    EXPECT_TRUE(au::CanReplaceProgram(renamed, running));
    renamed.OriginalFilename = u"Tallyvane2.exe";
    renamed.ProductName = running.ProductName;
    EXPECT_TRUE(au::CanReplaceProgram(renamed, running));
    au::TauExecutableCheck nameless = running;
    nameless.OriginalFilename.clear();
    nameless.ProductName.clear();
    EXPECT_FALSE(au::CanReplaceProgram(nameless, nameless));
}

TEST_F(ExecutableCheckFixture, TheLinkersProgramIsCompleteWithItsVersionAndItsFirstHalfIsNot) {
    const std::string program = au_test::NewProgramBytes();
    ASSERT_FALSE(program.empty());
    const au::TauExecutableCheck check = Check(program);
    EXPECT_TRUE(check.Complete);
    EXPECT_EQ(check.FileVersion, (au::TauFileVersion{1, 2, 0, 0}));
    EXPECT_FALSE(Check(program.substr(0, program.size() / 2)).Complete);
}
#endif

} // namespace
