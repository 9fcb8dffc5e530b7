// Checking a downloaded Windows executable: the PE/COFF layout (its DOS, PE and section headers, the COFF symbol
// table), the optional header's CheckSum as CheckSumMappedFile computes it, and its version resource (VS_VERSIONINFO:
// the fixed part, VS_FIXEDFILEINFO, and the texts of its StringFileInfo).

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
constexpr uint16_t LibraryImage = 0x2000;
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
// The optional header's CheckSum and Subsystem fields, the same for PE32 and PE32+.
constexpr uint32_t CheckSumOffset = 64;
constexpr uint32_t SubsystemOffset = 68;
// More than a version resource holds; a larger one is not read.
constexpr uint32_t MaxVersionResourceSize = 64 * 1024;
// A COFF symbol table entry; the string table that follows the table begins with its own size.
constexpr uint32_t SymbolSize = 18;
constexpr uint32_t StringTableSizeField = 4;

// Positioned reads of a file, each checked against the file's size.
class TFileBytes {
public:
    explicit TFileBytes(std::istream& file) : FFile(file) {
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
    // The PE checksum of the whole file, the four bytes at skipped counting as zero: the 16-bit little-endian words
    // summed with their carries folded back (an odd last byte is a word of its own), plus the file's size. Folding
    // once at the end gives what folding after every word gives.
    std::optional<uint32_t> Checksum(uint64_t skipped) {
        std::vector<char> block(1024 * 1024);
        uint64_t sum = 0;
        for (uint64_t offset = 0; offset < FSize; offset += block.size()) {
            const auto count = static_cast<uint32_t>(std::min<uint64_t>(block.size(), FSize - offset));
            if (!Read(offset, block.data(), count)) {
                return std::nullopt;
            }
            for (uint64_t at = std::max(skipped, offset); at < std::min(skipped + 4, offset + count); ++at) {
                block[static_cast<size_t>(at - offset)] = 0;
            }
            for (uint32_t at = 0; at < count; at += 2) {
                const auto low = static_cast<uint8_t>(block[at]);
                const auto high = at + 1 < count ? static_cast<uint8_t>(block[at + 1]) : uint8_t{0};
                sum += static_cast<uint32_t>(low | high << 8);
            }
        }
        while ((sum >> 16) != 0) {
            sum = (sum & 0xFFFF) + (sum >> 16);
        }
        return static_cast<uint32_t>(sum + FSize);
    }

private:
    std::istream& FFile;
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
    uint16_t Machine = 0;
    uint16_t Characteristics = 0;
    uint16_t Subsystem = 0;
    std::vector<TSection> Sections;
    TDataDirectory Resources;
    TDataDirectory Certificate;
    // Where the CheckSum field lies, and what it holds: 0 for a program built without one.
    uint64_t CheckSumAt = 0;
    uint32_t CheckSum = 0;
};

// The COFF symbol table and its string table after it, which a linker leaves at the end of a program it did not
// strip: a program cut short inside them loses nothing its sections need, but it is not the file that was built.
bool SymbolsInside(TFileBytes& file, const uint8_t* coff) {
    const uint32_t table = DoubleWord(coff + 12);
    const uint32_t count = DoubleWord(coff + 16);
    if (table == 0 || count == 0) {
        return true;
    }
    const uint64_t strings = table + uint64_t{count} * SymbolSize;
    uint8_t stringsSize[StringTableSizeField];
    return file.Read(strings, stringsSize) &&
           file.Contains(strings, std::max(StringTableSizeField, DoubleWord(stringsSize)));
}

// The headers and the section table, when they and every section lie inside the file.
std::optional<TImageLayout> ReadLayout(TFileBytes& file) {
    uint8_t dos[64];
    if (!file.Read(0, dos) || dos[0] != 'M' || dos[1] != 'Z') {
        return std::nullopt;
    }
    const uint32_t pe = DoubleWord(dos + 0x3C);
    uint8_t coff[24];
    if (!file.Read(pe, coff) || DoubleWord(coff) != PESignature || (Word(coff + 22) & ExecutableImage) == 0 ||
        !SymbolsInside(file, coff)) {
        return std::nullopt;
    }
    const uint16_t sectionCount = Word(coff + 6);
    const uint16_t optionalSize = Word(coff + 20);
    if (sectionCount == 0 || sectionCount > MaxSections || optionalSize < 96 ||
        !file.Contains(uint64_t{pe} + 24, optionalSize)) {
        return std::nullopt;
    }
    std::vector<uint8_t> optional(optionalSize);
    if (!file.Read(uint64_t{pe} + 24, optional.data(), optionalSize)) {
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
    layout.Machine = Word(coff + 4);
    layout.Characteristics = Word(coff + 22);
    layout.Subsystem = Word(optional.data() + SubsystemOffset);
    layout.Resources = directory(ResourceDirectory);
    layout.Certificate = directory(CertificateDirectory);
    layout.CheckSumAt = uint64_t{pe} + 24 + CheckSumOffset;
    layout.CheckSum = DoubleWord(optional.data() + CheckSumOffset);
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

// The version resource's data: type, name and language, the first name and language of the type.
std::optional<std::vector<uint8_t>> ReadVersionResource(TFileBytes& file, const TImageLayout& layout) {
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
    if (!entry || (*entry & SubdirectoryFlag) != 0 || !directory.Read(*entry, data, sizeof data)) {
        return std::nullopt;
    }
    // The size the file declares is only believed within the limit and inside a section: a few bytes declaring 4 GB
    // were 4 GB to allocate.
    const uint32_t size = DoubleWord(data + 4);
    const std::optional<uint64_t> at = FileOffset(layout, DoubleWord(data), size);
    if (size < FixedFileInfoOffset + FixedFileInfoSize || size > MaxVersionResourceSize || !at ||
        !file.Contains(*at, size)) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    if (!file.Read(*at, bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<TauFileVersion> FixedFileVersion(const std::vector<uint8_t>& resource) {
    const uint8_t* fixed = resource.data() + FixedFileInfoOffset;
    if (DoubleWord(fixed) != FixedFileInfoSignature) {
        return std::nullopt;
    }
    const uint32_t high = DoubleWord(fixed + 8);
    const uint32_t low = DoubleWord(fixed + 12);
    return TauFileVersion{static_cast<uint16_t>(high >> 16), static_cast<uint16_t>(high),
                          static_cast<uint16_t>(low >> 16), static_cast<uint16_t>(low)};
}

constexpr size_t Aligned(size_t at) {
    return (at + 3) & ~size_t{3};
}

// One block of a version resource: its length, the length of its value, its type (1: text), its key, its value and
// the blocks inside it, which follow its value up to its end. Every part lies inside the parent's.
struct TVersionBlock {
    std::u16string Key;
    size_t ValueAt = 0;
    size_t ChildrenAt = 0;
    size_t End = 0;
};

// The characters from at up to the first 0 or end.
std::u16string TextAt(const std::vector<uint8_t>& bytes, size_t at, size_t end) {
    std::u16string text;
    for (; at + 2 <= end; at += 2) {
        const char16_t c = Word(bytes.data() + at);
        if (c == 0) {
            break;
        }
        text.push_back(c);
    }
    return text;
}

std::optional<TVersionBlock> ReadVersionBlock(const std::vector<uint8_t>& bytes, size_t at, size_t limit) {
    if (at + 6 > limit) {
        return std::nullopt;
    }
    const size_t length = Word(bytes.data() + at);
    if (length < 6 || length > limit - at) {
        return std::nullopt;
    }
    TVersionBlock block;
    block.End = at + length;
    block.Key = TextAt(bytes, at + 6, block.End);
    block.ValueAt = std::min(block.End, Aligned(at + 6 + (block.Key.size() + 1) * 2));
    const size_t valueLength = Word(bytes.data() + at + 2);
    const size_t valueBytes = Word(bytes.data() + at + 4) == 1 ? valueLength * 2 : valueLength;
    block.ChildrenAt = std::min(block.End, Aligned(block.ValueAt + valueBytes));
    return block;
}

// The block of parent whose key is key (the first block when key is empty).
std::optional<TVersionBlock> ChildBlock(const std::vector<uint8_t>& bytes, const TVersionBlock& parent,
                                        std::u16string_view key) {
    for (size_t at = parent.ChildrenAt; at < parent.End;) {
        const std::optional<TVersionBlock> child = ReadVersionBlock(bytes, at, parent.End);
        if (!child) {
            return std::nullopt;
        }
        if (key.empty() || child->Key == key) {
            return child;
        }
        at = Aligned(child->End);
    }
    return std::nullopt;
}

// The texts of the first string table that name the product.
void ReadProductTexts(const std::vector<uint8_t>& resource, TauExecutableCheck& result) {
    std::optional<TVersionBlock> table = ReadVersionBlock(resource, 0, resource.size());
    for (const std::u16string_view key : {u"StringFileInfo", u""}) {
        table = table ? ChildBlock(resource, *table, key) : std::nullopt;
    }
    if (!table) {
        return;
    }
    for (const auto& [key, text] :
         {std::pair{u"OriginalFilename", &result.OriginalFilename}, std::pair{u"ProductName", &result.ProductName}}) {
        if (const std::optional<TVersionBlock> value = ChildBlock(resource, *table, key)) {
            *text = TextAt(resource, value->ValueAt, value->End);
        }
    }
}

// Windows compares file names in any case; the names of programs are ASCII.
bool SameFileName(std::u16string_view a, std::u16string_view b) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&lower](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

} // namespace

namespace {

TauExecutableCheck Examine(std::istream& bytes, bool verifyChecksum) {
    TFileBytes file(bytes);
    TauExecutableCheck result;
    const std::optional<TImageLayout> layout = ReadLayout(file);
    // A program whose CheckSum field is 0 was built without one: its layout is all there is to check.
    if (!layout || (verifyChecksum && layout->CheckSum != 0 && file.Checksum(layout->CheckSumAt) != layout->CheckSum)) {
        return result;
    }
    result.Complete = true;
    result.Machine = layout->Machine;
    result.Library = (layout->Characteristics & LibraryImage) != 0;
    result.Subsystem = layout->Subsystem;
    if (const std::optional<std::vector<uint8_t>> resource = ReadVersionResource(file, *layout)) {
        result.FileVersion = FixedFileVersion(*resource);
        ReadProductTexts(*resource, result);
    }
    return result;
}

} // namespace

TauExecutableCheck CheckExecutable(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Examine(file, true);
}

TauExecutableCheck CheckExecutable(std::istream& file) {
    return Examine(file, true);
}

TauExecutableCheck ReadRunningProgram(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Examine(file, false);
}

bool CanReplaceProgram(const TauExecutableCheck& download, const TauExecutableCheck& running) {
    const bool sameFileName =
        !running.OriginalFilename.empty() && SameFileName(download.OriginalFilename, running.OriginalFilename);
    const bool sameProductName = !running.ProductName.empty() && download.ProductName == running.ProductName;
    return download.Complete && running.Complete && !download.Library && download.Machine == running.Machine &&
           download.Subsystem == WindowsGUISubsystem && (sameFileName || sameProductName);
}

} // namespace au
