/*
 * Reads and writes zip archives without ZIP64. OpenRead searches the tail of the stream for the
 * end-of-central-directory record, reads every central header and then its local header, and
 * indexes entries by lowercase name. When no record is found, it rebuilds the entries by walking
 * local headers from offset 0. TXLSOwnerStream serves one entry's bytes, stored or deflated, and
 * checks its size and CRC at the end. When writing, each entry's local header is written first and
 * rewritten in FinishEntry once its sizes are known, and FEndOfCentralDir.CentralDirOffset holds
 * where the next entry or the directory goes until Close writes them.
 */
#include "xls/core/zip/XLSZip.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/zip/DeflateStreams.h"
#include "xls/core/zip/InflateAheadStream.h"

#include <algorithm>
#include <array>
#include <utility>
#include <zlib.h>

namespace xls {

namespace {

// The end-of-central-directory record ends the archive unless a comment of up to 65535 bytes follows it (and some
// writers append a little more). The short tail is searched first: it holds the record of an archive without a
// comment, so most archives need only one small read.
constexpr int64_t QuickSearchSize = EndOfCentralDirSize + 256;
// Covers the longest possible comment plus 1024 bytes of trailing data beyond it.
constexpr int64_t FullSearchSize = EndOfCentralDirSize + 1024 + UINT16_MAX;

// Whole entries are copied through blocks of this size.
constexpr int32_t CopyBlockSize = 65536;

// Because it is noreturn, callers such as Write need no return after raising.
[[noreturn]] void Raise(rtl::UnicodeString message) {
    throw rtl::Exception(std::move(message));
}

// Entries with any other method stay listed, but reading their data raises NotOpen.
bool IsSupportedMethod(uint16_t method) {
    return method == ZipMethodStored || method == ZipMethodDeflated;
}

// Reads exactly count bytes at position; false when the stream ends first.
bool ReadAt(rtl::TStream& stream, int64_t position, void* buffer, int32_t count) {
    // A short read, including one at the end of the stream, gives false.
    stream.SetPosition(position);
    return stream.Read(buffer, count) == count;
}

// Reads exactly text.size() bytes at the stream's position into text.
bool ReadText(rtl::TStream& stream, rtl::AnsiString& text) {
    // The caller sizes text beforehand from the header's length field.
    return stream.Read(text.data(), static_cast<int32_t>(text.size())) == static_cast<int32_t>(text.size());
}

// False on a short read, a wrong signature, or a cut-off name or extra field. Example: a header at
// 0 with a 14-byte name and no extra field gives DataPosition = LocalFileSize + 14.
bool ReadLocalEntry(rtl::TStream& stream, int64_t position, TXLSZipLocalEntry& local) {
    std::array<uint8_t, LocalFileSize> bytes;
    if (!ReadAt(stream, position, bytes.data(), LocalFileSize)) {
        return false;
    }
    local.Header = DecodeLocalFile(bytes);
    if (local.Header.Signature != LocalFileSignature) {
        return false;
    }
    local.FileName.resize(local.Header.FileNameLength);
    local.ExtraField.resize(local.Header.ExtraFieldLength);
    local.DataPosition = position + LocalFileSize + local.Header.FileNameLength + local.Header.ExtraFieldLength;
    return ReadText(stream, local.FileName) && ReadText(stream, local.ExtraField);
}

// Reads the central directory header at the stream's position; false when it is cut short or not one.
bool ReadCentralEntry(rtl::TStream& stream, TXLSZipCentralEntry& central) {
    // Reads from the current position, so calls made in a row walk through the directory record by
    // record.
    std::array<uint8_t, CentralDirectoryFileSize> bytes;
    if (stream.Read(bytes.data(), CentralDirectoryFileSize) != CentralDirectoryFileSize) {
        return false;
    }
    central.Header = DecodeCentralDirectoryFile(bytes);
    if (central.Header.Signature != CentralDirectoryFileSignature) {
        return false;
    }
    central.FileName.resize(central.Header.FileNameLength);
    central.ExtraField.resize(central.Header.ExtraFieldLength);
    central.FileComment.resize(central.Header.FileCommentLength);
    return ReadText(stream, central.FileName) && ReadText(stream, central.ExtraField) &&
           ReadText(stream, central.FileComment);
}

// The central directory header for a local header at offset: what the recovery scan rebuilds, and what a new entry
// starts with.
TXLSZipCentralEntry CentralFromLocal(const TXLSZipLocalEntry& local, int64_t offset) {
    // Only the fields a local header has are copied; a name ending in "/" is marked as a
    // directory. The offset is narrowed to 32 bits, which holds because both callers keep it at or
    // below ZipMaxSize.
    const TLocalFile& l = local.Header;
    TXLSZipCentralEntry central;
    TCentralDirectoryFile& c = central.Header;
    c.VersionMadeBy = ZipVersion20;
    c.VersionNeeded = l.VersionNeeded;
    c.Flags = l.Flags;
    c.Method = l.Method;
    c.DosDateTime = l.DosDateTime;
    c.Crc32 = l.Crc32;
    c.CompressedSize = l.CompressedSize;
    c.UncompressedSize = l.UncompressedSize;
    c.FileNameLength = l.FileNameLength;
    c.ExtraFieldLength = l.ExtraFieldLength;
    c.ExternalAttributes = local.FileName.ends_with('/') ? ZipAttributeDirectory : ZipAttributeArchive;
    c.LocalHeaderOffset = static_cast<uint32_t>(offset);
    central.FileName = local.FileName;
    central.ExtraField = local.ExtraField;
    return central;
}

// Finds the end of a deflated entry written with a data descriptor, whose local header gives no sizes, by inflating
// it; fills in its sizes and the descriptor's CRC and returns where the next header starts, or -1 when the data or
// the descriptor does not end inside the stream.
int64_t MeasureDeflatedEntry(rtl::TStream& stream, TXLSZipLocalEntry& local) {
    // Produced counts the inflated bytes, and an entry that grows past ZipMaxSize is given up.
    // Both a zlib error and data that stops before its end mark give -1.
    uint64_t produced = 0;
    try {
        stream.SetPosition(local.DataPosition);
        TDecompressionStream inflater(stream);
        std::vector<uint8_t> block(CopyBlockSize);
        while (const int32_t count = inflater.Read(block.data(), CopyBlockSize)) {
            produced += static_cast<uint32_t>(count);
            if (produced > ZipMaxSize) {
                return -1;
            }
        }
        if (!inflater.StreamEnded()) {
            return -1;
        }
        // Freeing the inflater leaves the stream just after the deflate data.
    } catch (const EZlibError&) {
        return -1;
    }
    // The stream now sits just after the deflate data, where the descriptor begins.
    const int64_t dataEnd = stream.Position();
    // APPNOTE 4.3.9: CRC-32 and both sizes, optionally preceded by a signature.
    std::array<uint8_t, 16> descriptor{};
    const int32_t got = stream.Read(descriptor.data(), static_cast<int32_t>(descriptor.size()));
    // Example: a descriptor with its signature takes 16 bytes with the CRC at offset 4; without
    // the signature it takes 12 bytes with the CRC at offset 0. Fewer bytes than needed give -1.
    const bool hasSignature = got >= 4 && ReadUInt32LE(descriptor.data()) == DataDescriptorSignature;
    const int32_t descriptorSize = hasSignature ? 16 : 12;
    if (got < descriptorSize) {
        return -1;
    }
    local.Header.Crc32 = ReadUInt32LE(descriptor.data() + (hasSignature ? 4 : 0));
    // The compressed size is the distance from the start of the data to the end of the deflate
    // data.
    local.Header.CompressedSize = static_cast<uint32_t>(dataEnd - local.DataPosition);
    local.Header.UncompressedSize = static_cast<uint32_t>(produced);
    return dataEnd + descriptorSize;
}

// Where the header after a recovered entry starts, or -1 when the entry's data does not lie wholly in the stream.
int64_t RecoveredEntryEnd(rtl::TStream& stream, int64_t streamSize, TXLSZipLocalEntry& local) {
    // Without a descriptor, the local header holds the sizes; data that runs past the stream gives
    // -1.
    if ((local.Header.Flags & ZipFlagDataDescriptor) == 0) {
        const int64_t end = local.DataPosition + local.Header.CompressedSize;
        return end <= streamSize ? end : -1;
    }
    // Stored data carries no mark of its end, so without a directory its size cannot be known.
    if (local.Header.Method != ZipMethodDeflated) {
        return -1;
    }
    return MeasureDeflatedEntry(stream, local);
}

// Raises for an entry whose declared sizes do not fit its method (stored bytes are as many as they inflate to, deflate
// packs at most MaxDeflateRatio to one) or the data that holds it.
void CheckDeclaredSizes(const TLocalFile& header, const rtl::UnicodeString& name, rtl::TStream& data,
                        int64_t dataPosition) {
    // Uses 64-bit values so compressed * MaxDeflateRatio cannot overflow. Example: stored 100/100
    // passes; deflated 10 compressed bytes may claim at most 10 * MaxDeflateRatio bytes. The data
    // must also end within the stream.
    const uint64_t compressed = header.CompressedSize;
    const uint64_t uncompressed = header.UncompressedSize;
    const bool inData = dataPosition + static_cast<int64_t>(compressed) <= data.Size();
    const bool possible =
        header.Method == ZipMethodStored ? compressed == uncompressed : uncompressed <= compressed * MaxDeflateRatio;
    if (!inData || !possible) {
        Raise(rtl::Format(ZipMessages::ImpossibleSizes, {name, compressed, uncompressed}));
    }
}

rtl::UnicodeString DecodeName(const rtl::AnsiString& name, uint16_t flags) {
    // The flag bit decides between UTF-8 and the ANSI code page, so the central and local names
    // decode the same way only when their flags agree.
    return (flags & ZipFlagUtf8Name) != 0 ? rtl::Utf8ToUnicode(name) : rtl::AnsiToUnicode(name);
}

// Plain ASCII stays as it is; anything else is written in UTF-8 and flagged so, which every reader understands and
// which loses no character, where an ANSI code page would.
rtl::AnsiString EncodeName(rtl::UnicodeStringView name, uint16_t& flags) {
    // ASCII units are copied one by one into single bytes.
    if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; })) {
        return rtl::AnsiString(name.begin(), name.end());
    }
    flags |= ZipFlagUtf8Name;
    return rtl::UnicodeToUtf8(name);
}

// The name an entry is written under: "/" separators, no drive or server prefix, no leading "/" (APPNOTE 4.4.17.1).
rtl::UnicodeString NormalizedEntryName(rtl::UnicodeStringView path, bool keepPaths) {
    // Example: "C:\dir\a.xml" becomes "dir/a.xml", and "\\srv\share\x\y" becomes "x/y"; without
    // keepPaths only "a.xml" is kept. A name made only of slashes ends up empty, since the erase
    // is capped at the name's size.
    rtl::UnicodeString name(path);
    std::replace(name.begin(), name.end(), u'\\', u'/');
    if (const size_t drive = name.find(u":/"); drive != rtl::UnicodeString::npos) {
        name.erase(0, drive + 2);
    }
    if (name.starts_with(u"//")) {
        const size_t server = name.find(u'/', 2);
        const size_t share = server == rtl::UnicodeString::npos ? server : name.find(u'/', server + 1);
        if (share != rtl::UnicodeString::npos) {
            name.erase(0, share + 1);
        }
    }
    if (!keepPaths) {
        // With no "/" present, rfind gives npos, npos + 1 wraps to 0, and nothing is erased.
        name.erase(0, name.rfind(u'/') + 1);
    }
    name.erase(0, std::min(name.find_first_not_of(u'/'), name.size()));
    return name;
}

} // namespace

// TXLSZipFile

TXLSZipFile::TXLSZipFile(TXLSZipArchive& archive, const TXLSZipCentralEntry& central)
    : FArchive(archive), FCentral(central) {
    // An invalid DOS date-time gives 0 instead of raising.
    const TCentralDirectoryFile& header = central.Header;
    if (!rtl::TryFileDateToDateTime(header.DosDateTime, FDateTime)) {
        FDateTime = 0;
    }
    FEncrypted = (header.Flags & ZipFlagEncrypted) != 0;
    FDirectory = (header.ExternalAttributes & ZipAttributeDirectory) != 0;
    const bool deflated = header.Method == ZipMethodDeflated || header.Method == ZipMethodDeflate64;
    // Bits 1 and 2 of the flags hold the deflate level only for deflate methods; every other
    // method counts as ckOther.
    FCompressionKind = deflated ? static_cast<TXLSZipCompressionKind>((header.Flags >> 1) & 3) : ckOther;
}

// The displayed name comes from the local header's bytes and flags, not from the central header's.
void TXLSZipFile::SetLocal(TXLSZipLocalEntry local) {
    FLocal = std::move(local);
    FName = DecodeName(FLocal.FileName, FLocal.Header.Flags);
}

// Reads through TXLSOwnerStream, so the size and CRC checks run; the copy stops at the first read
// that returns 0.
void TXLSZipFile::CopyToStream(rtl::TStream& stream) {
    TXLSOwnerStream reader(*this, FName);
    std::vector<uint8_t> block(CopyBlockSize);
    while (const int32_t count = reader.Read(block.data(), CopyBlockSize)) {
        stream.WriteBuffer(block.data(), count);
    }
}

// TXLSZipHeldEntry

TXLSZipHeldEntry::TXLSZipHeldEntry(TXLSZipFile& entry) : FHeader(entry.Local().Header), FName(entry.Name()) {
    // An unsupported method leaves Data empty. Otherwise the sizes are checked against the archive
    // before the compressed bytes are read into memory, and ReadBuffer raises on a short read.
    if (!IsSupportedMethod(FHeader.Method)) {
        return;
    }
    rtl::TStream& archive = *entry.Archive().Stream();
    CheckDeclaredSizes(FHeader, FName, archive, entry.Local().DataPosition);
    FData.resize(FHeader.CompressedSize);
    archive.SetPosition(entry.Local().DataPosition);
    archive.ReadBuffer(FData.data(), static_cast<int32_t>(FData.size()));
}

// TXLSOwnerStream

TXLSOwnerStream::TXLSOwnerStream(TXLSZipFile& entry, rtl::UnicodeString name)
    : FHeader(entry.Local().Header), FEntryName(entry.Name()), FName(std::move(name)),
      FSource(entry.Archive().Stream()), FDataPosition(entry.Local().DataPosition) {
    // For an unsupported method no reader is set up, and Read raises.
    if (IsSupportedMethod(FHeader.Method)) {
        CheckDeclaredSizes(FHeader, FEntryName, *FSource, FDataPosition);
        Restart();
    }
}

TXLSOwnerStream::TXLSOwnerStream(std::shared_ptr<const TXLSZipHeldEntry> held)
    : FHeader(held->Header()), FEntryName(held->Name()), FName(held->Name()), FSource(nullptr), FDataPosition(0),
      FHeldEntry(std::move(held)) {
    // FSource must point at the held bytes before the check, because CheckDeclaredSizes measures
    // data.Size() against position 0.
    ReadFromMemory(FHeldEntry->Data());
    if (IsSupportedMethod(FHeader.Method)) {
        CheckDeclaredSizes(FHeader, FEntryName, *FSource, FDataPosition);
        Restart();
    }
}

TXLSOwnerStream::~TXLSOwnerStream() = default;

// The memory stream only borrows bytes, which FHeldEntry or FHeld keep alive for as long as this
// stream lives.
void TXLSOwnerStream::ReadFromMemory(const std::vector<uint8_t>& bytes) {
    // Read only: the memory stream's interface is not const.
    FHeldSource = std::make_unique<rtl::TCustomMemoryStream>(const_cast<uint8_t*>(bytes.data()),
                                                             static_cast<int64_t>(bytes.size()));
    FSource = FHeldSource.get();
    FDataPosition = 0;
}

// Restarts the entry from its first byte. A stored entry needs no reader; a deflated one at least
// MinInflateAheadSize compressed bytes long is inflated on a worker, and a smaller one inline at
// its data position.
void TXLSOwnerStream::Restart() {
    FProduced = 0;
    FCrc = 0;
    FChecked = false;
    FInflater.reset();
    FAhead.reset();
    if (FHeader.Method != ZipMethodDeflated) {
        return;
    }
    const uint32_t compressed = FHeader.CompressedSize;
    if (compressed >= MinInflateAheadSize) {
        FAhead = std::make_unique<TInflateAheadStream>(*FSource, FDataPosition, compressed);
        return;
    }
    FSource->SetPosition(FDataPosition);
    FInflater = std::make_unique<TDecompressionStream>(*FSource, compressed);
}

bool TXLSOwnerStream::HoldCompressedData() {
    const uint32_t compressed = FHeader.CompressedSize;
    // Only a deflated entry not yet read from, and no larger than MaxHeldCompressedSize, can be
    // held. One already read from memory needs nothing more.
    if ((FInflater == nullptr && FAhead == nullptr) || FProduced != 0 || compressed > MaxHeldCompressedSize) {
        return false;
    }
    if (FHeldSource != nullptr) {
        return true;
    }
    // The readers are dropped first, which stops an inflate-ahead worker before the source is read
    // here.
    FInflater.reset();
    FAhead.reset();
    FHeld.resize(compressed);
    FSource->SetPosition(FDataPosition);
    FSource->ReadBuffer(FHeld.data(), static_cast<int32_t>(compressed));
    ReadFromMemory(FHeld);
    Restart();
    return true;
}

rtl::TStream* TXLSOwnerStream::Inflating() const {
    return FAhead ? static_cast<rtl::TStream*>(FAhead.get()) : FInflater.get();
}

bool TXLSOwnerStream::InflatingEnded() const {
    return FAhead ? FAhead->StreamEnded() : FInflater->StreamEnded();
}

// Reads at most what remains of the declared size, and reaching that size triggers the checks.
// Example: size 1000, 900 produced, count 4096 asks for 100. A read of 0 before the end raises
// FileTruncated.
int32_t TXLSOwnerStream::Read(void* buffer, int32_t count) {
    if (!IsSupportedMethod(FHeader.Method)) {
        Raise(ZipMessages::NotOpen);
    }
    const uint32_t size = FHeader.UncompressedSize;
    if (count <= 0) {
        return 0;
    }
    if (FProduced == size) {
        if (!FChecked) {
            CheckComplete();
        }
        return 0;
    }
    auto* bytes = static_cast<uint8_t*>(buffer);
    const int32_t got = ReadData(bytes, static_cast<int32_t>(std::min<uint32_t>(count, size - FProduced)));
    if (got <= 0) {
        Raise(rtl::Format(ZipMessages::FileTruncated, {FEntryName, FProduced, size}));
    }
    // An entry inflated ahead has its CRC computed by the worker.
    if (FAhead == nullptr) {
        // For stored and inline-inflated entries the CRC is summed here, over exactly the bytes
        // returned.
        FCrc = static_cast<uint32_t>(crc32(FCrc, bytes, static_cast<uInt>(got)));
    }
    FProduced += static_cast<uint32_t>(got);
    if (FProduced == size) {
        CheckComplete();
    }
    return got;
}

int32_t TXLSOwnerStream::ReadData(uint8_t* buffer, int32_t count) {
    if (rtl::TStream* inflating = Inflating()) {
        return inflating->Read(buffer, count);
    }
    // A stored entry reads straight from its source, from its own place.
    FSource->SetPosition(FDataPosition + FProduced);
    return FSource->Read(buffer, count);
}

// One more inflated byte past the declared size means the entry is oversized, and an inflater that
// has not reached its end mark means corrupt data; after that the CRC must match the header.
// FChecked keeps later reads at the end from checking again.
void TXLSOwnerStream::CheckComplete() {
    if (rtl::TStream* inflating = Inflating()) {
        uint8_t extra = 0;
        if (inflating->Read(&extra, 1) != 0) {
            Raise(rtl::Format(ZipMessages::FileOversized, {FEntryName, FHeader.UncompressedSize}));
        }
        if (!InflatingEnded()) {
            throw EDecompressionError(ZlibMessages::ZlibDecompressError);
        }
    }
    const uint32_t crc = FAhead != nullptr ? FAhead->DataCrc32() : FCrc;
    if (crc != FHeader.Crc32) {
        Raise(rtl::Format(ZipMessages::CrcError, {FEntryName, FHeader.Crc32, crc}));
    }
    FChecked = true;
}

int32_t TXLSOwnerStream::Write(const void*, int32_t) {
    Raise(ZipMessages::NotImplementedWrite);
}

// The target is clamped to the entry's size. Going back restarts the entry; going forward reads
// and discards, so the CRC and end checks still run. Example: at 5000, Seek(100, soBeginning)
// restarts and reads 100 bytes.
int64_t TXLSOwnerStream::Seek(int64_t offset, rtl::TSeekOrigin origin) {
    const int64_t target = std::min<int64_t>(SeekTarget(offset, origin, FProduced), FHeader.UncompressedSize);
    if (target < FProduced) {
        Restart();
    }
    std::array<uint8_t, 4096> discarded;
    while (FProduced < target) {
        const auto piece = static_cast<int32_t>(std::min<int64_t>(target - FProduced, discarded.size()));
        Read(discarded.data(), piece);
    }
    return FProduced;
}

int64_t TXLSOwnerStream::Size() {
    return FHeader.UncompressedSize;
}

// TXLSZipArchive: reading

TXLSZipArchive::TXLSZipArchive() = default;

// Close can raise while it writes the directory; here that error is dropped.
TXLSZipArchive::~TXLSZipArchive() {
    try {
        Close();
    } catch (...) { // NOLINT(bugprone-empty-catch): a destructor cannot report; writers call Close themselves
    }
}

// Closing first ends any archive still being written, which writes its directory.
void TXLSZipArchive::OpenRead(rtl::TStream& stream) {
    Close();
    FMode = zmReading;
    FStream = &stream;
    if (FindEndOfCentralDir()) {
        ReadCentralDirectory();
        ReadLocalHeaders();
    } else {
        RecoverEntries();
    }
    CheckTotalSize();
}

// Sums the declared uncompressed sizes; the message gives the limit in megabytes (>> 20).
void TXLSZipArchive::CheckTotalSize() const {
    uint64_t total = 0;
    for (const auto& file : FFiles) {
        total += file->UncompressedSize();
    }
    if (total > MaxArchiveDataSize) {
        Raise(rtl::Format(ZipMessages::ArchiveTooLarge, {static_cast<uint32_t>(MaxArchiveDataSize >> 20)}));
    }
}

// Searches each tail backwards, so the record nearest the end wins. When the short tail already
// covered the whole stream, the full search is skipped; example: a 100-byte file is read only
// once.
bool TXLSZipArchive::FindEndOfCentralDir() {
    const int64_t size = FStream->Size();
    if (size < EndOfCentralDirSize) {
        return false;
    }
    for (const int64_t reach : {QuickSearchSize, FullSearchSize}) {
        const int64_t tailSize = std::min(size, reach);
        const int64_t tailStart = size - tailSize;
        std::vector<uint8_t> tail(static_cast<size_t>(tailSize));
        FStream->SetPosition(tailStart);
        FStream->ReadBuffer(tail.data(), static_cast<int32_t>(tailSize));
        for (int64_t i = tailSize - EndOfCentralDirSize; i >= 0; --i) {
            if (ReadUInt32LE(tail.data() + i) != EndOfCentralDirSignature) {
                continue;
            }
            std::array<uint8_t, EndOfCentralDirSize> bytes;
            std::copy_n(tail.begin() + i, EndOfCentralDirSize, bytes.begin());
            const TEndOfCentralDir record = DecodeEndOfCentralDir(bytes);
            // The signature can also occur inside a comment or stored data; a real record follows its directory.
            if (int64_t{record.CentralDirOffset} + record.CentralDirSize <= tailStart + i) {
                FEndOfCentralDir = record;
                FEndOfCentralDirPosition = tailStart + i;
                return true;
            }
        }
        if (tailSize == size) {
            break;
        }
    }
    return false;
}

// Walks EntriesOnDisk records from the directory offset; any record that is cut off or not a
// central header raises NotValidZip.
void TXLSZipArchive::ReadCentralDirectory() {
    FStream->SetPosition(FEndOfCentralDir.CentralDirOffset);
    for (int32_t i = 0; i < FEndOfCentralDir.EntriesOnDisk; ++i) {
        TXLSZipCentralEntry central;
        if (!ReadCentralEntry(*FStream, central)) {
            Raise(ZipMessages::NotValidZip);
        }
        AddEntry(central);
    }
}

// Each entry's name is indexed only after SetLocal, because the name comes from the local header.
void TXLSZipArchive::ReadLocalHeaders() {
    for (int32_t i = 0; i < Count(); ++i) {
        TXLSZipFile& entry = *FFiles[static_cast<size_t>(i)];
        const TCentralDirectoryFile& central = entry.Central().Header;
        TXLSZipLocalEntry local;
        if (!ReadLocalEntry(*FStream, central.LocalHeaderOffset, local)) {
            Raise(ZipMessages::UnknownZip);
        }
        // The sizes and CRC follow the data in a descriptor; the directory repeats them.
        if ((local.Header.Flags & ZipFlagDataDescriptor) != 0) {
            local.Header.Crc32 = central.Crc32;
            local.Header.CompressedSize = central.CompressedSize;
            local.Header.UncompressedSize = central.UncompressedSize;
        }
        entry.SetLocal(std::move(local));
        IndexName(i);
    }
}

// Walks local headers back to back from offset 0 and stops at the first non-header, at an entry
// whose end cannot be found, or at a cap. It then builds an end record: the entry count, the
// directory size as it would be written, and the offset where the scan stopped, both capped at
// ZipMaxSize.
void TXLSZipArchive::RecoverEntries() {
    const int64_t size = FStream->Size();
    int64_t position = 0;
    uint64_t directorySize = 0;
    TXLSZipLocalEntry local;
    // An archive without ZIP64 holds at most ZipMaxEntries entries below 4 GB; a scan that finds more is reading a
    // crafted file, and would otherwise hold an entry for every 30 bytes of it.
    while (Count() < ZipMaxEntries && position <= static_cast<int64_t>(ZipMaxSize) &&
           ReadLocalEntry(*FStream, position, local)) {
        const int64_t next = RecoveredEntryEnd(*FStream, size, local);
        if (next < 0) {
            break;
        }
        TXLSZipFile& entry = AddEntry(CentralFromLocal(local, position));
        directorySize += CentralDirectoryFileSize + local.FileName.size() + local.ExtraField.size();
        entry.SetLocal(std::move(local));
        IndexName(Count() - 1);
        position = next;
    }
    FEndOfCentralDir = TEndOfCentralDir{};
    FEndOfCentralDir.EntriesOnDisk = static_cast<uint16_t>(Count());
    FEndOfCentralDir.TotalEntries = FEndOfCentralDir.EntriesOnDisk;
    FEndOfCentralDir.CentralDirSize = static_cast<uint32_t>(std::min(directorySize, ZipMaxSize));
    FEndOfCentralDir.CentralDirOffset = static_cast<uint32_t>(std::min<uint64_t>(position, ZipMaxSize));
}

// Entries are held by pointer, so references returned here stay valid as the vector grows.
TXLSZipFile& TXLSZipArchive::AddEntry(const TXLSZipCentralEntry& central) {
    FFiles.push_back(std::make_unique<TXLSZipFile>(*this, central));
    return *FFiles.back();
}

// try_emplace keeps the first entry among names that differ only in case, so Find returns that
// one.
void TXLSZipArchive::IndexName(int32_t index) {
    FIndex.try_emplace(rtl::LowerCase(GetFile(index).Name()), index);
}

TXLSZipFile& TXLSZipArchive::GetFile(int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {index}));
    }
    return *FFiles[static_cast<size_t>(index)];
}

int32_t TXLSZipArchive::Find(rtl::UnicodeStringView name) const {
    const auto found = FIndex.find(rtl::LowerCase(name));
    return found == FIndex.end() ? -1 : found->second;
}

// TXLSZipArchive: writing

void TXLSZipArchive::OpenWrite(rtl::TStream& stream) {
    // The reset end record sets the first entry's offset to 0, so writing starts at the beginning
    // of the stream, whatever its position.
    Close();
    FMode = zmWriting;
    FStream = &stream;
    FEndOfCentralDir = TEndOfCentralDir{};
}

TCompressionStream& TXLSZipArchive::BeginFile(rtl::UnicodeStringView path) {
    TXLSZipFile& entry = StartEntry(path, ZipMethodDeflated);
    FCurrent = &entry;
    // The compressor writes into the archive stream right after the local header that StartEntry
    // wrote; EndFile must be given this same stream.
    FCurrentStream = std::make_unique<TCompressionStream>(clFastest, *FStream, true);
    return *FCurrentStream;
}

void TXLSZipArchive::EndFile(rtl::TStream& stream) {
    // The type is checked before the identity, so any other kind of stream gets
    // NotCompressionStream.
    if (dynamic_cast<TCompressionStream*>(&stream) == nullptr) {
        Raise(ZipMessages::NotCompressionStream);
    }
    if (&stream != FCurrentStream.get()) {
        Raise(ZipMessages::NotActiveStream);
    }
    // Taken out first, so that a failure below leaves no active entry behind.
    const std::unique_ptr<TCompressionStream> compression = std::move(FCurrentStream);
    TXLSZipFile& entry = *FCurrent;
    FCurrent = nullptr;
    // Finish writes the rest of the deflate data, so the stream position marks the entry's end for
    // FinishEntry.
    compression->Finish();
    FinishEntry(entry, compression->CRC32(), compression->UncompressedSize());
}

void TXLSZipArchive::AddFile(rtl::UnicodeStringView path, rtl::TStream& stream) {
    // When nothing remains to read, the entry is written as stored with zero sizes and no data;
    // otherwise the stream is copied from its current position.
    if (stream.Size() - stream.Position() <= 0) {
        FinishEntry(StartEntry(path, ZipMethodStored), 0, 0);
        return;
    }
    TCompressionStream& compression = BeginFile(path);
    std::vector<uint8_t> block(CopyBlockSize);
    while (const int32_t count = stream.Read(block.data(), CopyBlockSize)) {
        compression.WriteBuffer(block.data(), count);
    }
    EndFile(compression);
}

void TXLSZipArchive::CheckNoActiveEntry() const {
    if (FCurrent != nullptr) {
        Raise(ZipMessages::ActiveZip);
    }
}

TXLSZipFile& TXLSZipArchive::StartEntry(rtl::UnicodeStringView path, uint16_t method) {
    if (FMode != zmWriting) {
        Raise(ZipMessages::NotOpen);
    }
    CheckNoActiveEntry();
    const rtl::UnicodeString name = NormalizedEntryName(path, FKeepPaths);
    // Duplicate names are found through the lowercase index, so names that differ only in case
    // collide.
    if (Find(name) >= 0) {
        Raise(rtl::Format(ZipMessages::DuplicateFile, {name}));
    }
    uint16_t flags = 0;
    rtl::AnsiString bytes = EncodeName(name, flags);
    // The new entry starts where the previous one ended, as FinishEntry recorded.
    const uint32_t offset = FEndOfCentralDir.CentralDirOffset;
    // The limits are checked before any byte is written, so a refused entry leaves the stream
    // unchanged.
    if (Count() >= ZipMaxEntries || bytes.size() > UINT16_MAX) {
        Raise(ZipMessages::FormatLimitExceeded);
    }

    TXLSZipLocalEntry local;
    TLocalFile& header = local.Header;
    header.VersionNeeded = ZipVersion20;
    header.Flags = flags;
    header.Method = method;
    header.DosDateTime = rtl::DateTimeToFileDate(rtl::Now());
    header.FileNameLength = static_cast<uint16_t>(bytes.size());
    local.FileName = std::move(bytes);
    // No extra field is written, so the data follows the name directly.
    local.DataPosition = int64_t{offset} + LocalFileSize + header.FileNameLength;

    // The CRC and sizes are still zero here; FinishEntry rewrites this header once they are known.
    FStream->SetPosition(offset);
    const auto encoded = EncodeLocalFile(header);
    FStream->WriteBuffer(encoded.data(), LocalFileSize);
    FStream->WriteBuffer(local.FileName.data(), header.FileNameLength);

    TXLSZipFile& entry = AddEntry(CentralFromLocal(local, offset));
    entry.SetLocal(std::move(local));
    IndexName(Count() - 1);
    return entry;
}

void TXLSZipArchive::FinishEntry(TXLSZipFile& entry, uint32_t crc, int64_t uncompressedSize) {
    // The stream's position after the data marks the entry's end, so the compressed size is that
    // end minus DataPosition.
    const int64_t end = FStream->Position();
    if (end > static_cast<int64_t>(ZipMaxSize) || uncompressedSize > static_cast<int64_t>(ZipMaxSize)) {
        Raise(ZipMessages::FormatLimitExceeded);
    }
    const auto compressedSize = static_cast<uint32_t>(end - entry.FLocal.DataPosition);
    TCentralDirectoryFile& central = entry.FCentral.Header;
    TLocalFile& local = entry.FLocal.Header;
    central.Crc32 = local.Crc32 = crc;
    central.CompressedSize = local.CompressedSize = compressedSize;
    central.UncompressedSize = local.UncompressedSize = static_cast<uint32_t>(uncompressedSize);
    // Only the fixed part of the local header is rewritten, since the name has not changed; the
    // position then returns to the end so the next entry follows.
    FStream->SetPosition(central.LocalHeaderOffset);
    const auto header = EncodeLocalFile(local);
    FStream->WriteBuffer(header.data(), LocalFileSize);
    FStream->SetPosition(end);
    FEndOfCentralDir.CentralDirOffset = static_cast<uint32_t>(end);
    // The counts rise only here, so a started entry counts once it is finished.
    ++FEndOfCentralDir.EntriesOnDisk;
    ++FEndOfCentralDir.TotalEntries;
}

void TXLSZipArchive::WriteCentralDirectory() {
    // Records are written in the order entries were added, starting at the offset where the last
    // entry ended; the directory size is measured from the resulting position.
    FStream->SetPosition(FEndOfCentralDir.CentralDirOffset);
    for (const auto& entry : FFiles) {
        const TXLSZipCentralEntry& central = entry->Central();
        const auto header = EncodeCentralDirectoryFile(central.Header);
        std::string record(header.begin(), header.end());
        record += central.FileName;
        record += central.ExtraField;
        record += central.FileComment;
        FStream->WriteBuffer(record.data(), static_cast<int32_t>(record.size()));
    }
    const int64_t end = FStream->Position();
    if (end > static_cast<int64_t>(ZipMaxSize)) {
        Raise(ZipMessages::FormatLimitExceeded);
    }
    FEndOfCentralDir.CentralDirSize = static_cast<uint32_t>(end - FEndOfCentralDir.CentralDirOffset);
    FEndOfCentralDirPosition = end;
    const auto record = EncodeEndOfCentralDir(FEndOfCentralDir);
    FStream->WriteBuffer(record.data(), EndOfCentralDirSize);
}

// While writing, an open entry is finished and the directory written. The state is reset whether
// or not that fails, and a failure is raised again afterwards. The stream is only forgotten, never
// freed.
void TXLSZipArchive::Close() {
    const auto forget = [this] {
        FMode = zmClosed;
        FStream = nullptr;
        FCurrent = nullptr;
        FCurrentStream.reset();
        FFiles.clear();
        FIndex.clear();
        FEndOfCentralDir = TEndOfCentralDir{};
        FEndOfCentralDirPosition = -1;
    };
    try {
        if (FMode == zmWriting) {
            if (FCurrentStream) {
                EndFile(*FCurrentStream);
            }
            WriteCentralDirectory();
        }
    } catch (...) {
        forget();
        throw;
    }
    forget();
}

} // namespace xls
