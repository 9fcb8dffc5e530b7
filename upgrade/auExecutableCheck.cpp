// Checking a downloaded Windows executable: the PE/COFF layout (its DOS, PE and section headers) and the
// fixed part of its version resource (VS_VERSIONINFO, VS_FIXEDFILEINFO).

#include "upgrade/auExecutableCheck.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace au {

namespace {

constexpr uint32_t PESignature = 0x00004550; // "PE\0\0"
constexpr uint16_t PE32Magic = 0x10B;
constexpr uint16_t PE32PlusMagic = 0x20B;
constexpr uint16_t ExecutableImage = 0x0002;
constexpr uint32_t SectionHeaderSize = 40;
// The loader refuses more.
constexpr uint16_t MaxSections = 96;
constexpr uint32_t ResourceDirectory = 2;
constexpr uint32_t CertificateDirectory = 4;
constexpr uint32_t VersionResourceType = 16;
constexpr uint32_t FixedFileInfoSignature = 0xFEEF04BD;
// VS_VERSIONINFO: three 16-bit fields and L"VS_VERSION_INFO" with its terminator, padded to 32 bits.
constexpr uint32_t FixedFileInfoOffset = 40;
constexpr uint32_t FixedFileInfoSize = 52;

// Positioned reads of a file, each checked against the file's size.
class TFileBytes {
public:
    explicit TFileBytes(const std::filesystem::path& path) : FFile(path, std::ios::binary) {
        if (FFile) {
            FFile.seekg(0, std::ios::end);
            FSize = static_cast<uint64_t>(std::max<std::streamoff>(0, FFile.tellg()));
        }
    }
    uint64_t Size() const { return FSize; }
    bool Contains(uint64_t offset, uint64_t count) const { return offset <= FSize && count <= FSize - offset; }
    bool Read(uint64_t offset, void* buffer, uint32_t count) {
        if (!Contains(offset, count)) {
            return false;
        }
        FFile.clear();
        FFile.seekg(static_cast<std::streamoff>(offset));
        FFile.read(static_cast<char*>(buffer), count);
        return static_cast<uint32_t>(FFile.gcount()) == count;
    }
    template <class T>
    bool Read(uint64_t offset, T& value) {
        return Read(offset, &value, sizeof value);
    }

private:
    std::ifstream FFile;
    uint64_t FSize = 0;
};

// Little-endian fields of a header read whole.
uint16_t Word(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}
uint32_t DoubleWord(const uint8_t* bytes) {
    return static_cast<uint32_t>(Word(bytes)) | static_cast<uint32_t>(Word(bytes + 2)) << 16;
}

struct TSection {
    uint32_t VirtualAddress = 0;
    uint32_t RawSize = 0;
    uint32_t RawOffset = 0;
};

struct TDataDirectory {
    uint32_t Address = 0;
    uint32_t Size = 0;
};

struct TImageLayout {
    std::vector<TSection> Sections;
    TDataDirectory Resources;
    TDataDirectory Certificate;
};

// The headers and the section table, when they and every section lie inside the file.
std::optional<TImageLayout> ReadLayout(TFileBytes& file) {
    uint8_t dos[64];
    if (!file.Read(0, dos) || dos[0] != 'M' || dos[1] != 'Z') {
        return std::nullopt;
    }
    const uint32_t pe = DoubleWord(dos + 0x3C);
    uint8_t coff[24];
    if (!file.Read(pe, coff) || DoubleWord(coff) != PESignature || (Word(coff + 22) & ExecutableImage) == 0) {
        return std::nullopt;
    }
    const uint16_t sectionCount = Word(coff + 6);
    const uint16_t optionalSize = Word(coff + 20);
    std::vector<uint8_t> optional(optionalSize);
    if (sectionCount == 0 || sectionCount > MaxSections || optionalSize < 96 ||
        !file.Read(uint64_t{pe} + 24, optional.data(), optionalSize)) {
        return std::nullopt;
    }
    const uint16_t magic = Word(optional.data());
    if (magic != PE32Magic && magic != PE32PlusMagic) {
        return std::nullopt;
    }
    const uint32_t directoriesAt = magic == PE32Magic ? 96 : 112;
    const uint32_t headersSize = DoubleWord(optional.data() + 60);
    const uint32_t directoryCount = optionalSize < directoriesAt ? 0 : DoubleWord(optional.data() + directoriesAt - 4);
    const auto directory = [&](uint32_t index) {
        const uint64_t at = directoriesAt + uint64_t{index} * 8;
        return index < directoryCount && at + 8 <= optionalSize
                   ? TDataDirectory{DoubleWord(optional.data() + at), DoubleWord(optional.data() + at + 4)}
                   : TDataDirectory{};
    };
    TImageLayout layout;
    layout.Resources = directory(ResourceDirectory);
    layout.Certificate = directory(CertificateDirectory);
    const uint64_t tableAt = uint64_t{pe} + 24 + optionalSize;
    std::vector<uint8_t> table(size_t{sectionCount} * SectionHeaderSize);
    if (!file.Contains(0, headersSize) || !file.Read(tableAt, table.data(), static_cast<uint32_t>(table.size()))) {
        return std::nullopt;
    }
    for (uint16_t index = 0; index < sectionCount; ++index) {
        const uint8_t* header = table.data() + size_t{index} * SectionHeaderSize;
        const TSection section{DoubleWord(header + 12), DoubleWord(header + 16), DoubleWord(header + 20)};
        if (section.RawSize != 0 && !file.Contains(section.RawOffset, section.RawSize)) {
            return std::nullopt;
        }
        layout.Sections.push_back(section);
    }
    // The certificate's address is a file offset; a signed program cut short loses it first.
    if (layout.Certificate.Size != 0 && !file.Contains(layout.Certificate.Address, layout.Certificate.Size)) {
        return std::nullopt;
    }
    return layout;
}

// The file offset of an address of the loaded image, within a section's raw data.
std::optional<uint64_t> FileOffset(const TImageLayout& layout, uint32_t address, uint32_t count) {
    for (const TSection& section : layout.Sections) {
        const uint64_t start = section.VirtualAddress;
        if (address >= start && uint64_t{address} + count <= start + section.RawSize) {
            return section.RawOffset + (address - start);
        }
    }
    return std::nullopt;
}

// The resource directory: its entries' offsets count from its start and must stay inside it.
class TResourceDirectory {
public:
    TResourceDirectory(TFileBytes& file, uint64_t start, uint32_t size) : FFile(file), FStart(start), FSize(size) {}

    // The offset of the entry for id in the table at offset (the first entry when id is empty), with the flag that
    // tells a subdirectory from data.
    std::optional<uint32_t> Find(uint32_t offset, std::optional<uint32_t> id) {
        uint8_t header[16];
        if (!Read(offset, header, sizeof header)) {
            return std::nullopt;
        }
        const uint32_t named = Word(header + 12);
        const uint32_t count = named + Word(header + 14);
        for (uint32_t index = id ? named : 0; index < count; ++index) {
            uint8_t entry[8];
            if (!Read(offset + 16 + index * 8, entry, sizeof entry)) {
                return std::nullopt;
            }
            if (!id || DoubleWord(entry) == *id) {
                return DoubleWord(entry + 4);
            }
        }
        return std::nullopt;
    }
    bool Read(uint64_t offset, void* buffer, uint32_t count) {
        return offset <= FSize && count <= FSize - offset && FFile.Read(FStart + offset, buffer, count);
    }

private:
    TFileBytes& FFile;
    uint64_t FStart;
    uint32_t FSize;
};

constexpr uint32_t SubdirectoryFlag = 0x80000000;

// The version resource's fixed file version: type, name and language, the first name and language of the type.
std::optional<TauFileVersion> ReadFileVersion(TFileBytes& file, const TImageLayout& layout) {
    const TDataDirectory& resources = layout.Resources;
    const std::optional<uint64_t> start = FileOffset(layout, resources.Address, resources.Size);
    if (resources.Size == 0 || !start) {
        return std::nullopt;
    }
    TResourceDirectory directory(file, *start, resources.Size);
    std::optional<uint32_t> entry = directory.Find(0, VersionResourceType);
    for (int level = 0; level < 2 && entry && (*entry & SubdirectoryFlag) != 0; ++level) {
        entry = directory.Find(*entry & ~SubdirectoryFlag, std::nullopt);
    }
    uint8_t data[8];
    if (!entry || (*entry & SubdirectoryFlag) != 0 || !directory.Read(*entry, data, sizeof data) ||
        DoubleWord(data + 4) < FixedFileInfoOffset + FixedFileInfoSize) {
        return std::nullopt;
    }
    const std::optional<uint64_t> info = FileOffset(layout, DoubleWord(data), FixedFileInfoOffset + FixedFileInfoSize);
    uint8_t fixed[FixedFileInfoSize];
    if (!info || !file.Read(*info + FixedFileInfoOffset, fixed, sizeof fixed) ||
        DoubleWord(fixed) != FixedFileInfoSignature) {
        return std::nullopt;
    }
    const uint32_t high = DoubleWord(fixed + 8);
    const uint32_t low = DoubleWord(fixed + 12);
    return TauFileVersion{static_cast<uint16_t>(high >> 16), static_cast<uint16_t>(high),
                          static_cast<uint16_t>(low >> 16), static_cast<uint16_t>(low)};
}

} // namespace

TauExecutableCheck CheckExecutable(const std::filesystem::path& path) {
    TFileBytes file(path);
    TauExecutableCheck result;
    const std::optional<TImageLayout> layout = ReadLayout(file);
    if (!layout) {
        return result;
    }
    result.Complete = true;
    result.FileVersion = ReadFileVersion(file, *layout);
    return result;
}

} // namespace au
