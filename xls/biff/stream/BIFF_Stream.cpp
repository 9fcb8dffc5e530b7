/*
 * Reads and writes BIFF record streams. OpenFile tells a compound document from a plain BIFF2–4
 * file by its signature, finds the record stream and takes the version from the first BOF, falling
 * back on the stream's name. ReadHeader sets the current record's id, length and body end, which
 * Read, Decrypt, BytesLeft and ViewBody depend on. After BeginContinueRead, Read runs on into
 * following continuation records. For writing, WriteRecord emits a finished record in pieces.
 * WriteHeader opens a record that Write, when a maximum body size is set, splits into CONTINUE
 * records, patching each length as it goes.
 */
#include "xls/biff/stream/BIFF_Stream.h"

#include "rtl/io/FileStream.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/crypto/BIFF_Decryptor.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_CompoundFile.h"
#include "xls/biff/stream/BIFF_CompoundStream.h"
#include "xls/biff/stream/BIFF_ExtraObjects.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/base/XLSErrorManager.h"

#include <algorithm>
#include <array>
#include <vector>

namespace xls {

namespace {

// A header is the record id then the body length, each a little-endian word.
constexpr int32_t RecordHeaderSize = 4;

// The streams of an encrypted OOXML package (MS-OFFCRYPTO 2.3.4), which is a compound document but no workbook.
constexpr char16_t EncryptionInfoStreamName[] = u"EncryptionInfo";
constexpr char16_t EncryptedPackageStreamName[] = u"EncryptedPackage";

// The BOF version field of BIFF8 and of BIFF5/7 (MS-XLS 2.4.21).
constexpr uint16_t BOFVersionBIFF8 = 0x0600;
constexpr uint16_t BOFVersionBIFF5 = 0x0500;

// The records whose bodies an encrypted workbook stores in clear (MS-XLS 2.2.10) besides BOF and FILEPASS.
constexpr uint16_t RecordInterfaceHdr = 0x00E1;
constexpr uint16_t RecordRRDHead = 0x0138;
constexpr uint16_t RecordUsrExcl = 0x0194;
constexpr uint16_t RecordFileLock = 0x0195;
constexpr uint16_t RecordRRDInfo = 0x0196;
// A BOUNDSHEET's first field, the stream position of its sheet's BOF, is stored in clear too.
constexpr int64_t BoundSheetClearBytes = 4;

// How many bytes at the start of a record's body an encrypted workbook stores in clear.
int64_t ClearBodyBytes(uint16_t id) {
    // INT64_MAX stands for the whole body in clear; Decrypt caps it at the body length.
    switch (id) {
    case BIFFRecordFilePass:
    case RecordInterfaceHdr:
    case RecordRRDHead:
    case RecordUsrExcl:
    case RecordFileLock:
    case RecordRRDInfo:
        return INT64_MAX;
    case BIFFRecordBoundSheet:
        return BoundSheetClearBytes;
    default:
        // A BOF of any BIFF version is kept in clear.
        return IsBIFFBOF(id) ? INT64_MAX : 0;
    }
}

// OpenContinuation accepts any of these ids as the next part of continued data; another id raises.
bool ContinuesRecord(uint16_t id) {
    return id == BIFFRecordContinue || id == BIFFRecordMsoDrawingGroup || id == BIFFRecordHFPicture ||
           id == BIFFRecordGelFrame;
}

// The version the first BOF of a record stream names, or fallback when it starts otherwise.
TExcelVersion VersionOfFirstBOF(const uint8_t* bytes, int64_t size, TExcelVersion fallback) {
    // It needs the header plus a 2-byte version field that the record's length covers. Otherwise,
    // or when the first id is not BIFF8's BOF, fallback is kept.
    if (size < RecordHeaderSize + 2 || LoadUInt16LE(bytes) != BIFFRecordBOF8 || LoadUInt16LE(bytes + 2) < 2) {
        return fallback;
    }
    switch (LoadUInt16LE(bytes + RecordHeaderSize)) {
    case BOFVersionBIFF8:
        return xvExcel97;
    case BOFVersionBIFF5:
        return xvExcel50;
    default:
        return fallback;
    }
}

// The version of a plain file by its first record id; xvNone for anything but the BOF of BIFF2, BIFF3 or BIFF4.
TExcelVersion VersionOfPlainFile(uint16_t firstId) {
    switch (firstId) {
    case BIFFRecordBOF2:
        return xvExcel21;
    case BIFFRecordBOF3:
        return xvExcel30;
    case BIFFRecordBOF4:
        return xvExcel40;
    default:
        return xvNone;
    }
}

// The record stream of a compound document: "Workbook" before "Book".
int32_t FindRecordStream(const TCompoundFile& document) {
    // A child with the name that is not a stream is passed over.
    for (const char16_t* name : {BIFFWorkbookStreamName, BIFFBookStreamName}) {
        const int32_t entry = document.FindChild(TCompoundFile::RootEntry, name);
        if (entry >= 0 && document.Entry(entry).Type == cetStream) {
            return entry;
        }
    }
    return -1;
}

bool IsEncryptedPackage(const TCompoundFile& document) {
    return document.FindChild(TCompoundFile::RootEntry, EncryptionInfoStreamName) >= 0 &&
           document.FindChild(TCompoundFile::RootEntry, EncryptedPackageStreamName) >= 0;
}

// The record stream of the document read from source. A stream in sectors of its own is read from source as the
// records are walked, so source stays open with it; a small one in the mini stream is copied out whole.
std::unique_ptr<rtl::TStream> OpenRecordStream(const TCompoundFile& document, int32_t entry,
                                               std::unique_ptr<rtl::TStream> source) {
    const uint32_t size = document.Entry(entry).Size;
    if (!document.IsMiniStream(entry)) {
        return std::make_unique<TCompoundStream>(std::move(source), document.StreamExtents(entry), size);
    }
    auto records = std::make_unique<rtl::TMemoryStream>();
    // The memory stream is sized first so ReadStream can write all size bytes straight into its
    // buffer.
    records->SetSize(size);
    document.ReadStream(entry, static_cast<uint8_t*>(records->Memory()));
    return records;
}

} // namespace

TXLSStream::TXLSStream(TXLSErrorManager& errors) : FErrors(errors) {}

TXLSStream::~TXLSStream() = default;

TExcelVersion TXLSStream::OpenFile(rtl::UnicodeStringView fileName) {
    // Closing first drops any decryptor and record state of a previous file.
    Close();
    if (FSource == nullptr) {
        // Excel keeps a workbook it has open locked against other writers only: reading must not ask for more.
        return OpenInput(
            std::make_unique<rtl::TFileStream>(rtl::UnicodeString(fileName), rtl::fmOpenRead | rtl::fmShareDenyNone));
    }
    // With FSource set, the file name is unused. The rest of FSource from its current position is
    // copied to memory, and FSource is rewound to 0.
    auto copy = std::make_unique<rtl::TMemoryStream>();
    const int64_t remaining = FSource->Size() - FSource->Position();
    if (remaining > 0) {
        copy->CopyFrom(*FSource, remaining);
    }
    FSource->Seek(0, rtl::soBeginning);
    copy->Seek(0, rtl::soBeginning);
    return OpenInput(std::move(copy));
}

std::unique_ptr<rtl::TStream> TXLSStream::OpenAgain(rtl::UnicodeStringView fileName) const {
    // A reopened stream reads raw bytes, so none is given while a decryptor is set or nothing is
    // open.
    if (!FStream || FDecryptor != nullptr) {
        return nullptr;
    }
    // Only a memory stream can be reopened without the file: the new stream is built over its
    // Memory() and Size(); any other stream gives nullptr.
    const auto memoryOf = [](rtl::TStream& stream) -> std::unique_ptr<rtl::TStream> {
        auto* memory = dynamic_cast<rtl::TCustomMemoryStream*>(&stream);
        if (memory == nullptr) {
            return nullptr;
        }
        return std::make_unique<rtl::TCustomMemoryStream>(memory->Memory(), memory->Size());
    };
    // Without a window the record stream is the input itself, so only an input held in memory can
    // be opened again.
    if (FWindowed == nullptr) {
        return memoryOf(*FStream);
    }
    std::unique_ptr<rtl::TStream> source = memoryOf(FWindowed->Source());
    // A window over a file opens the file again by name, with the same sharing as OpenFile, so
    // each reader keeps its own file position.
    if (!source) {
        source =
            std::make_unique<rtl::TFileStream>(rtl::UnicodeString(fileName), rtl::fmOpenRead | rtl::fmShareDenyNone);
    }
    return FWindowed->Reopen(std::move(source));
}

void TXLSStream::CreateMemoryStream() {
    Close();
    FStream = std::make_unique<rtl::TMemoryStream>();
    FWindowed = nullptr;
    FFileVersion = xvExcel97;
}

void TXLSStream::Close() {
    FStream.reset();
    FWindowed = nullptr;
    FFileVersion = xvNone;
    FContinueRead = false;
    FRecordId = 0;
    FPieceLength = 0;
    // -1 means no header has been read; BytesLeft then counts to the stream's end.
    FPieceEnd = -1;
    FDecryptor.reset();
    FWrittenInRecord = 0;
    // -1 means no record is open for Write to split or patch.
    FPendingHeader = -1;
}

int64_t TXLSStream::Size() const {
    return FStream ? FStream->Size() : 0;
}

TExcelVersion TXLSStream::OpenInput(std::unique_ptr<rtl::TStream> input) {
    if (TCompoundFile::HasSignature(*input)) {
        FFileVersion = OpenCompound(std::move(input));
    } else {
        FFileVersion = OpenPlain(std::move(input));
    }
    return FFileVersion;
}

TExcelVersion TXLSStream::OpenCompound(std::unique_ptr<rtl::TStream> input) {
    const TCompoundFile document(*input);
    const int32_t entry = FindRecordStream(document);
    if (entry < 0) {
        // Neither Workbook nor Book exists: an encrypted OOXML package is reported, anything else
        // is not a workbook.
        if (!IsEncryptedPackage(document)) {
            throw EBIFFError(BIFFMessages::NotExcelWorkbook);
        }
        // Encrypted .xlsx packages (MS-OFFCRYPTO 2.3.4.4) are not decrypted: the error says what the file is. When the
        // manager takes the error there is nothing to read.
        try {
            // If the manager raises, its message gets the package note and is thrown on. If it
            // returns, the open ends with xvNone and no stream.
            static_cast<void>(FErrors.ReportError(u"", XLSErrorUnknownEncryption));
        } catch (const rtl::Exception& error) {
            throw EBIFFError(error.Message() + u" (" + BIFFMessages::EncryptedPackage + u")");
        }
        return xvNone;
    }
    // Damage in other streams only warns; the record stream itself is not checked here.
    ReportDamagedStreams(document, entry);
    if (FExtraObjects != nullptr) {
        FExtraObjects->Assign(document);
    }
    // The name is only a hint: some BIFF8 writers call their stream "Book" (or "BOOK").
    const TCompoundEntry& stream = document.Entry(entry);
    // byName is only the fallback used when the first BOF does not settle the version.
    const TExcelVersion byName = rtl::WideSameText(stream.Name, BIFFWorkbookStreamName) ? xvExcel97 : xvExcel50;
    FStream = OpenRecordStream(document, entry, std::move(input));
    // FWindowed is a non-owning pointer into FStream for View, and null when the stream was copied
    // to memory.
    FWindowed = dynamic_cast<TCompoundStream*>(FStream.get());
    std::array<uint8_t, RecordHeaderSize + 2> start{};
    // A stream shorter than six bytes gives a short got, which VersionOfFirstBOF answers with the
    // fallback; the rewind makes record reading start at 0.
    const int32_t got = FStream->Read(start.data(), static_cast<int32_t>(start.size()));
    FStream->Seek(0, rtl::soBeginning);
    return VersionOfFirstBOF(start.data(), got, byName);
}

void TXLSStream::ReportDamagedStreams(const TCompoundFile& document, int32_t recordStream) {
    for (int32_t entry = 0; entry < document.EntryCount(); ++entry) {
        const TCompoundEntry& stream = document.Entry(entry);
        if (entry != recordStream && !stream.Damage.empty()) {
            FErrors.ReportWarning(stream.Name + u": " + stream.Damage, XLSWarningPartNotRead);
        }
    }
}

TExcelVersion TXLSStream::OpenPlain(std::unique_ptr<rtl::TStream> input) {
    std::array<uint8_t, 2> id{};
    const int32_t got = input->Read(id.data(), static_cast<int32_t>(id.size()));
    // A file shorter than two bytes, or starting with any id but the three early BOFs, is not a
    // workbook.
    const TExcelVersion version = got == 2 ? VersionOfPlainFile(LoadUInt16LE(id.data())) : xvNone;
    if (version == xvNone) {
        throw EBIFFError(BIFFMessages::NotExcelWorkbook);
    }
    input->Seek(0, rtl::soBeginning);
    FStream = std::move(input);
    FWindowed = nullptr;
    return version;
}

int32_t TXLSStream::Read(void* buffer, int32_t count) {
    if (!FStream || count <= 0) {
        return 0;
    }
    if (FContinueRead) {
        return ReadContinued(static_cast<uint8_t*>(buffer), count);
    }
    return ReadStored(static_cast<uint8_t*>(buffer), count);
}

int32_t TXLSStream::ReadStored(uint8_t* target, int32_t count) {
    // The offset is taken before reading because the decryptor works by stream offset.
    const int64_t offset = Position();
    const int32_t got = FStream->Read(target, count);
    if (FDecryptor != nullptr) {
        Decrypt(offset, target, got);
    }
    return got;
}

void TXLSStream::Decrypt(int64_t offset, uint8_t* bytes, int32_t count) {
    // The bytes of the current record's body that are stored in clear stay as they are; all others are decrypted.
    const int64_t end = offset + count;
    // The body of the last header read starts FPieceLength bytes before its end.
    const int64_t bodyStart = FPieceEnd - FPieceLength;
    const int64_t clearStart = std::clamp(bodyStart, offset, end);
    // Example: a BOUNDSHEET body at 100 of length 20, reading 8 bytes at 100. clearStart is 100
    // and clearEnd 104, so the first call decrypts 0 bytes and the second decrypts 104..108. A
    // read wholly outside the body clamps the clear range to empty and decrypts all of it.
    const int64_t clearEnd =
        std::clamp(bodyStart + std::min<int64_t>(ClearBodyBytes(FRecordId), FPieceLength), clearStart, end);
    FDecryptor->Decrypt(offset, bytes, static_cast<int32_t>(clearStart - offset));
    FDecryptor->Decrypt(clearEnd, bytes + (clearEnd - offset), static_cast<int32_t>(end - clearEnd));
}

bool TXLSStream::SetPassword(const TBIFFEncryption& encryption, rtl::UnicodeStringView password) {
    std::unique_ptr<TBIFFDecryptor> decryptor = TBIFFDecryptor::Create(encryption, password);
    // When Create gives no decryptor, false is returned and any earlier decryptor stays.
    if (decryptor == nullptr) {
        return false;
    }
    FDecryptor = std::move(decryptor);
    return true;
}

int32_t TXLSStream::ReadContinued(uint8_t* target, int32_t count) {
    int32_t done = 0;
    while (done < count) {
        // left clamps at 0 when the position is already past the body's end.
        const int64_t left = std::max<int64_t>(FPieceEnd - Position(), 0);
        if (left == 0) {
            // At a body's end the next header is read, and ReadHeader moves FPieceEnd to the new
            // body's end; at the stream's end the bytes read so far are returned.
            if (!OpenContinuation()) {
                break;
            }
            continue;
        }
        const auto wanted = static_cast<int32_t>(std::min<int64_t>(left, count - done));
        const int32_t got = ReadStored(target + done, wanted);
        done += got;
        // A short read means the stream ended inside the record.
        if (got < wanted) {
            break;
        }
    }
    return done;
}

bool TXLSStream::OpenContinuation() {
    TBIFFHeader header;
    // Fewer than four header bytes end continued reading without an error.
    if (ReadHeader(header) < RecordHeaderSize) {
        return false;
    }
    if (!ContinuesRecord(header.RecID)) {
        throw EBIFFError(BIFFMessages::ContinueMissing);
    }
    // The first BIFFHFPictureHeaderSize bytes of an HFPicture continuation are skipped, so only
    // what follows joins the data; a shorter body raises.
    if (header.RecID == BIFFRecordHFPicture) {
        if (header.Length < BIFFHFPictureHeaderSize) {
            throw EBIFFError(
                rtl::Format(BIFFMessages::PictureContinueTooShort, {header.Length, BIFFHFPictureHeaderSize}));
        }
        Seek(BIFFHFPictureHeaderSize, rtl::soCurrent);
    }
    return true;
}

int32_t TXLSStream::ReadHeader(TBIFFHeader& header) {
    // Every record's header is read, and headers are never encrypted: where the window holds one whole it is read in
    // place rather than copied.
    std::array<uint8_t, RecordHeaderSize> copy{};
    const uint8_t* bytes = FWindowed != nullptr ? FWindowed->View(RecordHeaderSize) : nullptr;
    // A view always covers the whole header, so got starts at four.
    int32_t got = RecordHeaderSize;
    if (bytes == nullptr) {
        got = FStream ? FStream->Read(copy.data(), RecordHeaderSize) : 0;
        bytes = copy.data();
    }
    // After a short read the header comes back zeroed and the current record's state is left as it
    // was.
    header = {};
    if (got == RecordHeaderSize) {
        header = {LoadUInt16LE(bytes), LoadUInt16LE(bytes + 2)};
        FRecordId = header.RecID;
        FPieceLength = header.Length;
        // Position is past the header here. A header at 200 with length 30 gives position 204 and
        // FPieceEnd 234.
        FPieceEnd = Position() + header.Length;
    }
    return got;
}

bool TXLSStream::ViewBody(const TBIFFHeader& header, std::span<const uint8_t>& body) {
    // Bodies are viewed in place only when nothing has to decrypt them or join them with
    // continuations.
    if (FWindowed == nullptr || FDecryptor != nullptr || FContinueRead) {
        return false;
    }
    // nullptr leaves the position unmoved, so the caller can read the body instead.
    const uint8_t* bytes = FWindowed->View(header.Length);
    if (bytes == nullptr) {
        return false;
    }
    body = {bytes, header.Length};
    return true;
}

uint16_t TXLSStream::PeekRecordId() {
    if (!FStream) {
        return 0;
    }
    std::array<uint8_t, RecordHeaderSize> bytes{};
    const int32_t got = FStream->Read(bytes.data(), RecordHeaderSize);
    // Seeking back by what was read leaves the position as it was; 0 stands for no full header.
    FStream->Seek(-got, rtl::soCurrent);
    return got == RecordHeaderSize ? LoadUInt16LE(bytes.data()) : 0;
}

// Counts consecutive records with this id from the position, up to limit, and restores the
// position. Three such records followed by another give min(3, limit).
int32_t TXLSStream::CountRecordsAhead(uint16_t id, int32_t limit) {
    if (!FStream) {
        return 0;
    }
    const int64_t start = FStream->Seek(0, rtl::soCurrent);
    const int64_t size = FStream->Size();
    std::array<uint8_t, RecordHeaderSize> bytes{};
    int32_t count = 0;
    while (count < limit && FStream->Read(bytes.data(), RecordHeaderSize) == RecordHeaderSize &&
           LoadUInt16LE(bytes.data()) == id) {
        const int64_t next = FStream->Seek(0, rtl::soCurrent) + LoadUInt16LE(bytes.data() + 2);
        // A record whose length runs past the stream's end is not counted.
        if (next > size) {
            break;
        }
        FStream->Seek(next, rtl::soBeginning);
        ++count;
    }
    FStream->Seek(start, rtl::soBeginning);
    return count;
}

// Gives the offset of the first nonzero byte at or after the position, or the stream's end, and
// restores the position. 5000 zero bytes then data: the first chunk adds 4096, the second finds a
// byte at 904, and the result is start + 5000.
int64_t TXLSStream::ZerosEnd() {
    if (!FStream) {
        return 0;
    }
    const int64_t start = FStream->Seek(0, rtl::soCurrent);
    constexpr int32_t ChunkSize = 4096;
    std::array<uint8_t, ChunkSize> chunk{};
    int64_t end = start;
    for (int32_t got = FStream->Read(chunk.data(), ChunkSize); got > 0; got = FStream->Read(chunk.data(), ChunkSize)) {
        const auto last = chunk.begin() + got;
        const auto nonZero = std::find_if(chunk.begin(), last, [](uint8_t byte) { return byte != 0; });
        end += nonZero - chunk.begin();
        if (nonZero != last) {
            break;
        }
    }
    FStream->Seek(start, rtl::soBeginning);
    return end;
}

void TXLSStream::RaiseCutShort(const TBIFFHeader& header, int32_t got) {
    throw EBIFFError(rtl::Format(BIFFMessages::RecordCutShort, {header.RecID, got, header.Length}));
}

bool TXLSStream::ReadNextRecordOf(uint16_t id, std::vector<uint8_t>& body) {
    // The record is read only when the next header carries this id; otherwise nothing moves.
    if (PeekRecordId() != id) {
        return false;
    }
    TBIFFHeader header;
    ReadHeader(header);
    ReadBody(header, body);
    return true;
}

int32_t TXLSStream::ReadUnicodeString(int32_t count, rtl::UnicodeString& text) {
    // One option byte comes first, then characters whose byte count FlaggedCharacterBytes derives
    // from it, each step checked against BytesLeft. The result is the bytes consumed, 1 +
    // characterBytes.
    count = std::max(count, 0);
    CheckStringBytes(count, 1, BytesLeft());
    std::vector<uint8_t> flagged(1);
    Read(flagged.data(), 1);
    const int64_t characterBytes = FlaggedCharacterBytes(flagged[0], count);
    CheckStringBytes(count, characterBytes, BytesLeft());
    flagged.resize(static_cast<size_t>(1 + characterBytes));
    const int32_t got = Read(flagged.data() + 1, static_cast<int32_t>(characterBytes));
    CheckStringBytes(count, characterBytes, got);
    text = UnicodeBodyToWide(flagged, count);
    return static_cast<int32_t>(1 + characterBytes);
}

int64_t TXLSStream::BytesLeft() {
    const int64_t position = Position();
    // With continued reading on, or no header read yet, the limit is the stream's end, since the
    // data may run across records.
    const int64_t end = FContinueRead || FPieceEnd < 0 ? Size() : FPieceEnd;
    return std::max<int64_t>(end - position, 0);
}

int64_t TXLSStream::Seek(int64_t offset, rtl::TSeekOrigin origin) {
    return FStream ? FStream->Seek(offset, origin) : 0;
}

void TXLSStream::BeginContinueRead() {
    // Continued reading cannot be started a second time while it is on.
    if (FContinueRead) {
        throw EBIFFError(BIFFMessages::ContinueReadActive);
    }
    FContinueRead = true;
}

int32_t TXLSStream::WriteBytes(const void* buffer, int32_t count) {
    return FStream && count > 0 ? FStream->Write(buffer, count) : 0;
}

int32_t TXLSStream::Write(const void* buffer, int32_t count) {
    // Splitting applies only with a maximum set and a record opened by WriteHeader; WriteRecord
    // clears FPendingHeader.
    if (FMaxBodySize > 0 && FPendingHeader >= 0) {
        return WriteSplit(static_cast<const uint8_t*>(buffer), count);
    }
    const int32_t written = WriteBytes(buffer, count);
    FWrittenInRecord += written;
    return written;
}

void TXLSStream::SetMaxBodySize(int32_t size) {
    // The size is clamped to the 16-bit length field; 0 turns splitting off.
    FMaxBodySize = std::clamp(size, 0, 0xFFFF);
}

void TXLSStream::WriteHeader(uint16_t id, uint16_t length) {
    // The header's start is kept so PatchPendingLength can rewrite its length word two bytes in.
    FPendingHeader = Position();
    FWrittenInRecord = 0;
    WriteRawHeader(id, length);
}

void TXLSStream::WriteRawHeader(uint16_t id, uint16_t length) {
    std::array<uint8_t, RecordHeaderSize> bytes{};
    StoreUInt16LE(bytes.data(), id);
    StoreUInt16LE(bytes.data() + 2, length);
    WriteBytes(bytes.data(), RecordHeaderSize);
}

int32_t TXLSStream::WriteSplit(const uint8_t* data, int32_t count) {
    int32_t done = 0;
    while (done < count) {
        // When the record is full, a CONTINUE header is opened; WriteHeader resets the count and
        // moves FPendingHeader to it.
        if (FWrittenInRecord >= FMaxBodySize) {
            WriteHeader(BIFFRecordContinue, 0);
        }
        // Example: with a maximum of 100 and 90 bytes in the record, writing 30 puts 10 here and
        // patches the length to 100. A CONTINUE is then opened, 20 go there, and its length is
        // patched to 20.
        const int32_t wanted = std::min(count - done, FMaxBodySize - FWrittenInRecord);
        const int32_t written = WriteBytes(data + done, wanted);
        FWrittenInRecord += written;
        done += written;
        // Patching after each piece keeps the header right even when a write stops short.
        PatchPendingLength();
        if (written < wanted) {
            break;
        }
    }
    return done;
}

void TXLSStream::PatchPendingLength() {
    const int64_t end = Position();
    std::array<uint8_t, 2> length{};
    StoreUInt16LE(length.data(), static_cast<uint16_t>(FWrittenInRecord));
    // The length word lies two bytes past the header's start; the position returns to where the
    // data ended.
    Seek(FPendingHeader + 2, rtl::soBeginning);
    WriteBytes(length.data(), static_cast<int32_t>(length.size()));
    Seek(end, rtl::soBeginning);
}

void TXLSStream::WriteDWord(uint32_t value) {
    std::array<uint8_t, 4> bytes{};
    StoreUInt32LE(bytes.data(), value);
    Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void TXLSStream::WriteWord(uint16_t value) {
    std::array<uint8_t, 2> bytes{};
    StoreUInt16LE(bytes.data(), value);
    Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void TXLSStream::WriteByte(uint8_t value) {
    Write(&value, 1);
}

void TXLSStream::WriteShortString(std::span<const uint8_t> flagged) {
    if (flagged.empty()) {
        WriteByte(0);
        return;
    }
    // Option byte 1 means UTF-16, two bytes a character. A 9-byte flagged string with option 1
    // holds 4 characters; with option 0 it holds 8.
    const int64_t characters = flagged[0] == 1 ? (flagged.size() - 1) / 2 : flagged.size() - 1;
    if (characters > BIFFMaxShortStringLength) {
        throw EBIFFError(rtl::Format(BIFFMessages::ShortStringTooLong, {characters, BIFFMaxShortStringLength}));
    }
    WriteByte(static_cast<uint8_t>(characters));
    Write(flagged.data(), static_cast<int32_t>(flagged.size()));
}

void TXLSStream::WriteRecord(uint16_t id, const void* data, int32_t count) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    count = std::max(count, 0);
    // The record is complete when written: later body data does not belong under its headers.
    FPendingHeader = -1;
    int32_t done = 0;
    uint16_t pieceId = id;
    // do-while so an empty body still writes one header of length 0; bodies over
    // BIFFMaxRecordBody8 go on in CONTINUE records.
    do {
        const int32_t piece = std::min(count - done, BIFFMaxRecordBody8);
        WriteRawHeader(pieceId, static_cast<uint16_t>(piece));
        WriteBytes(bytes + done, piece);
        done += piece;
        pieceId = BIFFRecordContinue;
    } while (done < count);
}

void TXLSStream::WriteEscherHeader(int32_t version, int32_t instance, uint16_t type, uint32_t length) {
    // The first word is instance times 16 plus version: version 15 with instance 2 gives 47.
    WriteWord(static_cast<uint16_t>(version + instance * 16));
    WriteWord(type);
    WriteDWord(length);
}

} // namespace xls
