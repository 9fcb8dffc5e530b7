/*
 * Tests for reading, recovering, checking and writing ZIP archives through TXLSZipArchive and for
 * reading entries through TXLSOwnerStream. Archives are built in memory with BuildArchive or
 * loaded as fixtures, wrapped in a stream by StreamOf and opened with OpenRead, and entries are
 * then read through TXLSOwnerStream, CopyToStream or a TXLSZipHeldEntry. Entries are found with
 * Find and fetched by index with GetFile. The tests that expect a refusal compare the text that
 * MessageOf captures from the call. Writing tests call OpenWrite, then AddFile or
 * BeginFile/EndFile, then Close, and read the bytes back through the reading path.
 */
#include "xls/core/zip/XLSZip.h"

#include "ZipTestSupport.h"
#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "rtl/time/DateTime.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/zip/DeflateStreams.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace xls {
namespace {

using test::BuildArchive;
using test::Crc32;
using test::FixtureBytes;
using test::NoiseBytes;
using test::ReadAll;
using test::StreamOf;
using test::TTestEntry;
using test::WriteAll;
using test_support::MessageOf;

// The members that tests/data/zip/make_fixtures.py writes.
struct TMember {
    // Entry name as UTF-16, compared against EntryNames and passed to Find; a trailing '/' marks a
    // directory entry.
    const char16_t* name;
    // The entry's expected uncompressed bytes; empty for the directory entry.
    std::string data;
};

// Repetitive text that deflate shrinks well: 200 rows of 30 fixed bytes plus 492 digits of row
// numbers and 858 digits of squares, 7350 bytes in all, between the 1000 and 9000 bytes that the
// size cases below declare.
std::string SheetXml() {
    std::string xml;
    for (int i = 1; i <= 200; ++i) {
        xml += "<row r=\"" + std::to_string(i) + "\"><c><v>" + std::to_string(i * i) + "</v></c></row>";
    }
    return xml;
}

// Listed in the order the fixtures store them, so EntryNames can be compared with NamesOf
// directly; the list includes one directory entry and one member kept without compression.
std::vector<TMember> PythonMembers() {
    return {
        {u"[Content_Types].xml", R"(<?xml version="1.0" encoding="UTF-8"?><Types/>)"},
        {u"xl/workbook.xml", R"(<workbook><sheets><sheet name="Sales"/></sheets></workbook>)"},
        {u"xl/worksheets/sheet1.xml", SheetXml()},
        {u"xl/media/", ""},
        {u"docProps/stored.txt", "stored bytes, kept as they are\n"},
    };
}

// Returns "(missing)" rather than failing, so a lookup that misses shows up as a data mismatch
// that names the entry.
std::string EntryData(TXLSZipArchive& archive, rtl::UnicodeStringView name) {
    const int32_t index = archive.Find(name);
    if (index < 0) {
        return "(missing)";
    }
    TXLSOwnerStream stream(archive.GetFile(index), rtl::UnicodeString(name));
    return ReadAll(stream);
}

// Names in index order, which is the order the archive lists its entries.
std::vector<rtl::UnicodeString> EntryNames(const TXLSZipArchive& archive) {
    std::vector<rtl::UnicodeString> names;
    for (int32_t i = 0; i < archive.Count(); ++i) {
        names.push_back(archive.GetFile(i).Name());
    }
    return names;
}

std::vector<rtl::UnicodeString> NamesOf(const std::vector<TMember>& members) {
    std::vector<rtl::UnicodeString> names;
    for (const TMember& member : members) {
        names.emplace_back(member.name);
    }
    return names;
}

// The offset of the central directory, from the end-of-central-directory record of an archive without a comment.
size_t CentralDirOffsetOf(const std::string& archive) {
    // The end record is 22 bytes, and its 4-byte directory offset sits at bytes 16 to 19, followed
    // only by the 2-byte comment length, so it starts 6 bytes before the end.
    return ReadUInt32LE(reinterpret_cast<const uint8_t*>(archive.data()) + archive.size() - 6);
}

// Checks both where the end record was found and, for each member, its name, data, size, CRC and
// descriptor flag.
TEST(XLSZipArchive, ReadsArchivesWrittenByPython) {
    const struct {
        const char* fixture;
        // Distance of the end record from the end of the stream: the 22-byte record, plus 100
        // bytes for the fixture whose record carries a comment.
        int64_t recordFromEnd;
        // Whether every local header is expected to carry the data-descriptor flag.
        bool descriptors;
    } cases[] = {
        {"python-comment.zip", 22 + 100, false},
        {"python-streamed.zip", 22, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        auto stream = StreamOf(FixtureBytes(c.fixture));
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        EXPECT_EQ(archive.Mode(), TXLSZipArchive::zmReading);
        // The end record is found even when a 100-byte comment follows it.
        EXPECT_EQ(archive.EndOfCentralDirPosition(), stream->Size() - c.recordFromEnd);
        const std::vector<TMember> members = PythonMembers();
        EXPECT_EQ(EntryNames(archive), NamesOf(members));
        for (const TMember& member : members) {
            SCOPED_TRACE(rtl::UnicodeToUtf8(member.name));
            EXPECT_EQ(EntryData(archive, member.name), member.data);
            const TXLSZipFile& entry = archive.GetFile(archive.Find(member.name));
            EXPECT_EQ((entry.Local().Header.Flags & ZipFlagDataDescriptor) != 0, c.descriptors);
            EXPECT_EQ(entry.UncompressedSize(), member.data.size());
            EXPECT_EQ(entry.Local().Header.Crc32, Crc32(member.data));
            // Directory() is true exactly for the name that ends in '/'.
            EXPECT_EQ(entry.Directory(), rtl::UnicodeStringView(member.name).ends_with(u'/'));
        }
    }
}

// Archives whose central directory is cut away or never written are read by scanning the local
// headers in order, and the scan stops at the first entry it cannot finish.
TEST(XLSZipArchive, RecoversEntriesWhenTheCentralDirectoryIsMissing) {
    const std::string commented = FixtureBytes("python-comment.zip");
    const std::string streamed = FixtureBytes("python-streamed.zip");
    const std::vector<TMember> all = PythonMembers();
    // Deflated data followed by a data descriptor without its optional signature; the deflate
    // stream marks its own end, so the entry can still be recovered.
    TTestEntry noSignature{.Name = "a.xml", .Data = SheetXml(), .Flags = ZipFlagDataDescriptor};
    noSignature.DescriptorSignature = false;
    const std::string twoEntries =
        BuildArchive({{.Name = "a.txt", .Data = "alpha"}, {.Name = "b.txt", .Data = NoiseBytes(5000)}}).Bytes;
    // A full 22-byte end record, with its signature and every field at 0xff, stored verbatim as
    // entry data.
    const std::string innerRecord = "PK\x05\x06" + std::string(18, '\xff');
    // A one-entry archive built from the same first entry has its directory where twoEntries has
    // b.txt's local header, so cutting 100 bytes later leaves b.txt's header but only 100 of its
    // 5000 data bytes.
    const size_t secondOffset = BuildArchive({{.Name = "a.txt", .Data = "alpha"}}).CentralDirOffset;
    const struct {
        const char* name;
        std::string bytes;
        std::vector<TMember> expected;
    } cases[] = {
        {"python archive cut before its directory",
         commented.substr(0, CentralDirOffsetOf(commented.substr(0, commented.size() - 100))), all},
        // A stored member with a data descriptor has no size and no end mark: the scan stops there.
        {"python archive with data descriptors",
         streamed.substr(0, CentralDirOffsetOf(streamed)),
         {all[0], all[1], all[2]}},
        {"descriptor without its signature",
         BuildArchive({noSignature}, {.CentralDirectory = false}).Bytes,
         {{u"a.xml", SheetXml()}}},
        {"last entry's data cut short", twoEntries.substr(0, secondOffset + 100), {{u"a.txt", "alpha"}}},
        // The signature of an end-of-central-directory record inside the data is not taken for one.
        {"stored data holding a record signature",
         BuildArchive({{.Name = "inner.zip", .Data = innerRecord, .Method = 0}}, {.CentralDirectory = false}).Bytes,
         {{u"inner.zip", innerRecord}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = StreamOf(c.bytes);
        TXLSZipArchive archive;
        // None of these cases raises; each opens with only the entries the scan could complete.
        archive.OpenRead(*stream);
        EXPECT_EQ(EntryNames(archive), NamesOf(c.expected));
        for (const TMember& member : c.expected) {
            // Upper-cased names check that Find ignores case for recovered entries too.
            EXPECT_EQ(EntryData(archive, rtl::UpperCase(rtl::UnicodeStringView(member.name))), member.data);
        }
        // Without a directory, the end record's counts are filled in from the number of entries
        // that were recovered.
        EXPECT_EQ(archive.EndOfCentralDir().TotalEntries, c.expected.size());
        EXPECT_EQ(archive.EndOfCentralDir().EntriesOnDisk, c.expected.size());
    }
}

// ZipMaxEntries + 1 empty stored entries, all with the same name, and no directory: recovery keeps
// the first ZipMaxEntries and accepts duplicate names.
TEST(XLSZipArchive, RecoveryStopsAtTheEntriesAnArchiveCanHold) {
    const std::vector<TTestEntry> entries(ZipMaxEntries + 1, TTestEntry{.Name = "a", .Data = "", .Method = 0});
    auto stream = StreamOf(BuildArchive(entries, {.CentralDirectory = false}).Bytes);
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    EXPECT_EQ(archive.Count(), ZipMaxEntries);
    EXPECT_EQ(archive.EndOfCentralDir().TotalEntries, ZipMaxEntries);
}

// Input that holds no archive opens as an empty archive rather than raising, so Count is 0 and
// every Find returns -1.
TEST(XLSZipArchive, OpensAStreamWithoutArchiveAsEmpty) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"ten bytes of text", "plain text"},
        {"a local header cut short", std::string("PK\x03\x04\x14\x00\x00\x00", 8)},
        {"text longer than the search", std::string(70000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = StreamOf(c.bytes);
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        EXPECT_EQ(archive.Count(), 0);
        EXPECT_EQ(archive.Find(u"a.txt"), -1);
    }
}

// Each case damages a good two-entry archive; a damaged directory or end record is reported as
// "not a valid ZIP file", and a directory entry that points to a bad local header is reported as
// "Unknown zip file".
TEST(XLSZipArchive, RefusesABrokenDirectory) {
    const std::vector<TTestEntry> entries = {{.Name = "a.txt", .Data = "alpha"}, {.Name = "b.txt", .Data = "beta"}};
    const test::TTestArchive good = BuildArchive(entries);
    std::string badCentralSignature = good.Bytes;
    // Changes the last byte of the first directory header's signature.
    badCentralSignature[good.CentralDirOffset + 3] = 9;
    std::string badLocalOffset = good.Bytes;
    // The second directory header starts 46 + 5 bytes in, after the fixed part and "a.txt"; its
    // local header offset field starts 42 bytes into it, so +45 is its high byte, and 0x10 there
    // points at least 256 MB past the data.
    badLocalOffset[good.CentralDirOffset + 46 + 5 + 45] = 0x10; // b.txt's local header offset, high byte
    std::string badLocalSignature = good.Bytes;
    // Changes the third byte of b.txt's local header signature.
    badLocalSignature[good.LocalHeaderOffsets[1] + 2] = 1;
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"more entries counted than written", BuildArchive(entries, {.EntryCount = 3}).Bytes,
         "File is not a valid ZIP file"},
        {"a directory header without its signature", badCentralSignature, "File is not a valid ZIP file"},
        {"a local header offset past the end", badLocalOffset, "Unknown zip file"},
        {"a local header without its signature", badLocalSignature, "Unknown zip file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = StreamOf(c.bytes);
        TXLSZipArchive archive;
        EXPECT_EQ(MessageOf([&] { archive.OpenRead(*stream); }), c.error);
    }
}

// Each entry may declare up to 4 GB; a small archive of many such entries must not make a reader take in more.
TEST(XLSZipArchive, RefusesEntriesThatTogetherHoldTooMuch) {
    // Each entry holds a single byte of data but declares a large size, so only the declared sizes
    // are summed, and OpenRead refuses the total before any data is read.
    const auto archiveDeclaring = [](uint32_t first, uint32_t second) {
        return BuildArchive({{.Name = "a.xml", .Data = "a", .UncompressedSize = first},
                             {.Name = "b.xml", .Data = "b", .UncompressedSize = second}})
            .Bytes;
    };
    const struct {
        const char* name;
        uint32_t first;
        uint32_t second;
        const char* error;
    } cases[] = {
        {"4 GB in all", 0x80000000u, 0x80000000u, "no exception"},
        {"one byte more", 0x80000000u, 0x80000001u, "ZIP file too large: its files hold more than 4096 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = StreamOf(archiveDeclaring(c.first, c.second));
        TXLSZipArchive archive;
        EXPECT_EQ(MessageOf([&] { archive.OpenRead(*stream); }), c.error);
    }
}

// Find compares names ignoring ASCII case, returns the lowest matching index, and matches whole
// names only: no prefix, no stripping of a leading '/', and -1 for the empty name.
TEST(XLSZipArchive, FindIgnoresAsciiCaseAndTheFirstMatchWins) {
    auto stream = StreamOf(BuildArchive({{.Name = "xl/workbook.xml", .Data = "first"},
                                         {.Name = "XL/Workbook.xml", .Data = "second"},
                                         {.Name = "docProps/app.xml", .Data = "app"}})
                               .Bytes);
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    const struct {
        const char16_t* name;
        int32_t expected;
    } cases[] = {
        {u"xl/Workbook.xml", 0}, {u"XL/WORKBOOK.XML", 0},   {u"DOCPROPS/App.xml", 2},
        {u"xl/workbook", -1},    {u"/xl/workbook.xml", -1}, {u"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::UnicodeToUtf8(c.name));
        EXPECT_EQ(archive.Find(c.name), c.expected);
    }
}

TEST(XLSZipArchive, DescribesEachEntry) {
    // For deflated entries, flag bits 1 and 2 select the kind (0 normal, 2 maximum, 4 fast, 6
    // super fast); stored entries report ckOther, attribute 0x10 marks the directory entry, and
    // flag bit 0 marks the encrypted entry.
    auto stream = StreamOf(BuildArchive({{.Name = "normal.bin", .Data = "x"},
                                         {.Name = "maximum.bin", .Data = "x", .Flags = 2},
                                         {.Name = "fast.bin", .Data = "x", .Flags = 4},
                                         {.Name = "superfast.bin", .Data = "x", .Flags = 6},
                                         {.Name = "stored/", .Data = "", .Method = 0, .ExternalAttributes = 0x10},
                                         {.Name = "locked.bin", .Data = "x", .Method = 0, .Flags = 1}})
                               .Bytes);
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    const struct {
        TXLSZipCompressionKind kind;
        bool directory;
        bool encrypted;
    } expected[] = {
        {ckNormal, false, false},    {ckMaximum, false, false}, {ckFast, false, false},
        {ckSuperFast, false, false}, {ckOther, true, false},    {ckOther, false, true},
    };
    ASSERT_EQ(archive.Count(), static_cast<int32_t>(std::size(expected)));
    for (int32_t i = 0; i < archive.Count(); ++i) {
        const TXLSZipFile& entry = archive.GetFile(i);
        SCOPED_TRACE(rtl::UnicodeToUtf8(entry.Name()));
        EXPECT_EQ(entry.CompressionKind(), expected[i].kind);
        EXPECT_EQ(entry.Directory(), expected[i].directory);
        EXPECT_EQ(entry.Encrypted(), expected[i].encrypted);
        // Every entry carries the same modification time that BuildArchive writes.
        EXPECT_EQ(entry.DateTime(), rtl::EncodeDateTime({2024, 3, 5}, {9, 20, 30, 0}));
    }
    // GetFile raises EListError on both sides of the range [0, Count).
    EXPECT_THROW(archive.GetFile(archive.Count()), rtl::EListError);
    EXPECT_THROW(archive.GetFile(-1), rtl::EListError);
}

// A stream over one entry yields its declared size and exactly its bytes, whatever the read size,
// and 0 once it is used up.
TEST(XLSZipOwnerStream, ReturnsExactlyTheEntryBytes) {
    // Random bytes followed by a long run of one byte, so the deflated data spans several input
    // blocks and compresses unevenly.
    const std::string big = NoiseBytes(200000) + std::string(100000, 'z');
    const struct {
        const char* name;
        TTestEntry entry;
        int32_t pieceSize;
    } cases[] = {
        {"stored, asked for more", {.Name = "s.txt", .Data = "exactly these bytes", .Method = 0}, 4096},
        {"stored, empty", {.Name = "e.txt", .Data = "", .Method = 0}, 10},
        {"deflated over several input blocks, odd pieces", {.Name = "d.bin", .Data = big}, 999},
        {"deflated, one large read", {.Name = "d.bin", .Data = big}, 1 << 20},
        // The deflate data ends well before the declared compressed size: reading stops at its end.
        {"deflated, compressed size too large", {.Name = "d.txt", .Data = "short", .CompressedSize = 40}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A second member follows so that a reader running past its entry would read foreign bytes.
        auto stream = StreamOf(BuildArchive({c.entry, {.Name = "next.bin", .Data = NoiseBytes(100, 7)}}).Bytes);
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        TXLSOwnerStream entryStream(archive.GetFile(0), u"opened name");
        // Size comes from the declared uncompressed size, before anything has been read.
        EXPECT_EQ(entryStream.Size(), static_cast<int64_t>(c.entry.Data.size()));
        EXPECT_EQ(ReadAll(entryStream, c.pieceSize), c.entry.Data);
        char byte = 0;
        // Once the entry is used up, Read returns 0 rather than reading into next.bin.
        EXPECT_EQ(entryStream.Read(&byte, 1), 0);
        // Name() returns the name given to the stream, not the entry's own name.
        EXPECT_EQ(entryStream.Name(), u"opened name");
    }
}

// Every form of damage is raised as an error while reading or copying, never returned as data.
TEST(XLSZipOwnerStream, ReportsDamagedEntriesInsteadOfReturningThem) {
    const std::string text = SheetXml();
    const std::string textSize = std::to_string(text.size());
    const struct {
        const char* name;
        TTestEntry entry;
        // Matched as a prefix, so an empty error matches any message; the stored-CRC cases check
        // the value in upper-case hex with 8 digits.
        std::string error; // empty: any error
    } cases[] = {
        {"stored byte flipped",
         {.Name = "s.txt", .Data = text, .Method = 0, .FlipByte = 10},
         "CRC error in file s.txt in ZIP: stored " + rtl::UnicodeToUtf8(rtl::Format(u"%.8X", {Crc32(text)}))},
        {"deflated byte flipped", {.Name = "d.xml", .Data = text, .FlipByte = 100}, ""},
        {"deflated CRC wrong",
         {.Name = "d.xml", .Data = text, .Crc = 0x12345678},
         "CRC error in file d.xml in ZIP: stored 12345678"},
        {"declared smaller than the data",
         {.Name = "d.xml", .Data = text, .UncompressedSize = 1000},
         "File d.xml in ZIP holds more than its declared 1000 bytes"},
        {"declared larger than the data",
         {.Name = "d.xml", .Data = text, .UncompressedSize = 9000},
         "File d.xml in ZIP ends after " + textSize + " of its 9000 bytes"},
        {"stored sizes that differ",
         {.Name = "s.txt", .Data = text, .Method = 0, .UncompressedSize = 10},
         "File s.txt in ZIP declares impossible sizes: " + textSize + " bytes compressed, 10 bytes uncompressed"},
        {"deflated beyond what deflate can expand to",
         {.Name = "d.xml", .Data = text, .CompressedSize = 10, .UncompressedSize = 4000000000u},
         "File d.xml in ZIP declares impossible sizes: 10 bytes compressed, 4000000000 bytes uncompressed"},
        {"data past the end of the archive",
         {.Name = "d.xml", .Data = text, .CompressedSize = 3000000},
         "File d.xml in ZIP declares impossible sizes: 3000000 bytes compressed, " + textSize + " bytes uncompressed"},
        {"stored, empty, CRC wrong",
         {.Name = "e.txt", .Data = "", .Method = 0, .Crc = 1},
         "CRC error in file e.txt in ZIP: stored 00000001, computed 00000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = StreamOf(BuildArchive({c.entry}).Bytes);
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        std::string data;
        const std::string message = MessageOf([&] {
            TXLSOwnerStream entryStream(archive.GetFile(0), archive.GetFile(0).Name());
            data = ReadAll(entryStream, 1000);
        });
        EXPECT_NE(message, "(none)");
        // Compares only the first c.error.size() characters of the message.
        EXPECT_EQ(message.substr(0, c.error.size()), c.error);
        // The copy into memory fails the same way.
        rtl::TMemoryStream copy;
        // CopyToStream applies the same checks, so it raises as well.
        EXPECT_THROW(archive.GetFile(0).CopyToStream(copy), rtl::Exception);
    }
}

// Deflate expands at most 1032 times: an entry may declare up to that many inflated bytes per compressed byte.
TEST(XLSZipOwnerStream, DeclaredSizesAreTakenUpToDeflatesRatio) {
    constexpr uint32_t compressed = 10;
    // Declared sizes exactly at the ratio pass and one byte more is refused; with 10 compressed
    // bytes, that means 10 × MaxDeflateRatio passes and one more fails.
    for (const uint64_t declared : {compressed * MaxDeflateRatio, compressed * MaxDeflateRatio + 1}) {
        SCOPED_TRACE(declared);
        const TTestEntry entry{.Name = "d.xml",
                               .Data = SheetXml(),
                               .CompressedSize = compressed,
                               .UncompressedSize = static_cast<uint32_t>(declared)};
        auto stream = StreamOf(BuildArchive({entry}).Bytes);
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        const std::string message =
            MessageOf([&] { TXLSOwnerStream entryStream(archive.GetFile(0), archive.GetFile(0).Name()); });
        EXPECT_EQ(message.find("declares impossible sizes") != std::string::npos,
                  declared > compressed * MaxDeflateRatio)
            << message;
    }
}

// Method 12 is bzip2 in the ZIP format: the entry is listed and a stream over it can be
// constructed, but its first Read raises.
TEST(XLSZipOwnerStream, AnEntryOfAnotherMethodIsListedButNotRead) {
    auto stream = StreamOf(FixtureBytes("python-bzip2.zip"));
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    ASSERT_EQ(archive.Find(u"bzip2.txt"), 0);
    EXPECT_EQ(archive.GetFile(0).Central().Header.Method, 12);
    TXLSOwnerStream entryStream(archive.GetFile(0), u"bzip2.txt");
    char buffer[8];
    EXPECT_EQ(MessageOf([&] { entryStream.Read(buffer, sizeof(buffer)); }), "ZIP file is not open");
}

// Three streams over one archive are read in turns, 7777 bytes at a time, until a full round
// returns nothing; each stream keeps its own position and inflate state, whether stored or
// deflated.
TEST(XLSZipOwnerStream, EntriesCanBeReadInterleaved) {
    const std::vector<TTestEntry> entries = {
        {.Name = "a.bin", .Data = NoiseBytes(150000, 1)},
        {.Name = "b.bin", .Data = NoiseBytes(90000, 2), .Method = 0},
        {.Name = "c.bin", .Data = NoiseBytes(120000, 3)},
    };
    auto stream = StreamOf(BuildArchive(entries).Bytes);
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    std::vector<std::unique_ptr<TXLSOwnerStream>> readers;
    std::vector<std::string> read(entries.size());
    for (int32_t i = 0; i < archive.Count(); ++i) {
        readers.push_back(std::make_unique<TXLSOwnerStream>(archive.GetFile(i), archive.GetFile(i).Name()));
    }
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < readers.size(); ++i) {
            char piece[7777];
            const int32_t count = readers[i]->Read(piece, sizeof(piece));
            read[i].append(piece, static_cast<size_t>(count));
            // Stops only when every reader returned 0 in the same round.
            progress |= count > 0;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read[i], entries[i].Data) << entries[i].Name;
    }
}

// A stream that holds its compressed bytes reads on another thread while the archive serves another entry; so does
// one large enough to be inflated ahead, whose worker then takes its chunks from the held bytes.
TEST(XLSZipOwnerStream, AnEntryThatHoldsItsBytesReadsBesideTheArchive) {
    // The second size passes MinInflateAheadSize, which takes the inflate-ahead path.
    for (const size_t heldSize : {size_t{300000}, size_t{MinInflateAheadSize} + 4096}) {
        SCOPED_TRACE(heldSize);
        const std::vector<TTestEntry> entries = {
            {.Name = "held.bin", .Data = NoiseBytes(heldSize, 1)},
            {.Name = "other.bin", .Data = NoiseBytes(300000, 2)},
            {.Name = "stored.bin", .Data = NoiseBytes(1000, 3), .Method = 0},
        };
        auto stream = StreamOf(BuildArchive(entries).Bytes);
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        TXLSOwnerStream held(archive.GetFile(0), u"held.bin");
        TXLSOwnerStream other(archive.GetFile(1), u"other.bin");
        TXLSOwnerStream stored(archive.GetFile(2), u"stored.bin");
        // Stored entries are read from the archive stream, never held.
        EXPECT_FALSE(stored.HoldCompressedData()) << "a stored entry is read from the archive";
        char piece[100];
        ASSERT_EQ(other.Read(piece, sizeof(piece)), 100);
        // After a first Read, "other" reports no held compressed data.
        EXPECT_FALSE(other.HoldCompressedData()) << "reading has begun";
        // "held" has not been read yet and holds its compressed bytes, so it can be read on the
        // helper thread while "other" reads from the archive stream.
        ASSERT_TRUE(held.HoldCompressedData());

        std::string heldData;
        // Each thread appends only to its own string, and join comes before either string is
        // compared.
        std::thread helper([&] {
            char block[4096];
            for (int32_t count = 0; (count = held.Read(block, sizeof(block))) > 0;) {
                heldData.append(block, static_cast<size_t>(count));
            }
        });
        std::string otherData(piece, sizeof(piece));
        for (int32_t count = 0; (count = other.Read(piece, sizeof(piece))) > 0;) {
            otherData.append(piece, static_cast<size_t>(count));
        }
        helper.join();
        EXPECT_EQ(heldData, entries[0].Data);
        EXPECT_EQ(otherData, entries[1].Data);
    }
}

// A held entry keeps the bytes the archive holds, compressed, and reads them back checked as an entry stream does,
// after the archive and its stream are gone; an entry whose declared sizes cannot be is refused when it is held.
TEST(XLSZipOwnerStream, AHeldEntryReadsBackWithoutItsArchive) {
    // 4 MB of zeros deflate to little, which shows whether the held bytes are the compressed ones.
    const std::string zeros(4 * 1024 * 1024, '\0');
    const std::vector<TTestEntry> entries = {
        {.Name = "zeros.bin", .Data = zeros},
        {.Name = "stored.bin", .Data = NoiseBytes(1000, 3), .Method = 0},
        {.Name = "big.bin", .Data = NoiseBytes(size_t{MinInflateAheadSize} + 4096, 4)},
        {.Name = "bad crc.bin", .Data = NoiseBytes(5000, 5), .Crc = 1},
        {.Name = "impossible.bin", .Data = zeros, .UncompressedSize = 1U << 31},
    };
    std::vector<std::shared_ptr<const TXLSZipHeldEntry>> held;
    {
        auto stream = StreamOf(BuildArchive(entries).Bytes);
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        // Only the first four entries are held; the fifth is tried on its own below.
        for (int32_t i = 0; i < 4; ++i) {
            held.push_back(std::make_shared<const TXLSZipHeldEntry>(archive.GetFile(i)));
        }
        EXPECT_NE(MessageOf([&] {
                      TXLSZipHeldEntry impossible(archive.GetFile(4));
                  }).find("File impossible.bin in ZIP declares impossible sizes"),
                  std::string::npos);
    }
    EXPECT_LT(held[0]->Data().size(), size_t{64 * 1024}) << "the zeros are held compressed";
    EXPECT_EQ(held[0]->UncompressedSize(), zeros.size());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(entries[i].Name);
        // Reads the entries whose data is intact: zeros, stored and the one large enough to
        // inflate ahead.
        TXLSOwnerStream stream(held[i]);
        EXPECT_EQ(ReadAll(stream), entries[i].Data);
        // Read again from the start, as a backward seek does.
        stream.Seek(0, rtl::soBeginning);
        EXPECT_EQ(ReadAll(stream), entries[i].Data);
    }
    // The held entry with a wrong CRC raises when it is read, as a stream over the archive would.
    TXLSOwnerStream damaged(held[3]);
    EXPECT_NE(MessageOf([&] { ReadAll(damaged); }).find("CRC error in file bad crc.bin in ZIP"), std::string::npos);
}

// Runs once stored (method 0) and once deflated (method 8); seeking forward reads on, and seeking
// backward starts over.
TEST(XLSZipOwnerStream, SeeksByReadingOnOrStartingOver) {
    const std::string data = NoiseBytes(100000);
    for (const uint16_t method : {uint16_t{0}, uint16_t{8}}) {
        SCOPED_TRACE(method);
        auto stream = StreamOf(BuildArchive({{.Name = "a.bin", .Data = data, .Method = method}}).Bytes);
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        TXLSOwnerStream entryStream(archive.GetFile(0), u"a.bin");
        char buffer[16];
        // Seeks, reads 16 bytes and checks them against the same place in data; it returns the
        // position the seek reached.
        const auto readAt = [&](int64_t offset, rtl::TSeekOrigin origin) {
            const int64_t position = entryStream.Seek(offset, origin);
            entryStream.ReadBuffer(buffer, sizeof(buffer));
            EXPECT_EQ(std::string(buffer, sizeof(buffer)), data.substr(static_cast<size_t>(position), sizeof(buffer)));
            return position;
        };
        EXPECT_EQ(readAt(70000, rtl::soBeginning), 70000);
        // After reading 16 bytes at 70000, the position is 70016, so -50000 lands at 20016.
        EXPECT_EQ(readAt(-50000, rtl::soCurrent), 20016);
        EXPECT_EQ(readAt(-100, rtl::soEnd), 99900);
        // A seek past the end stops at the size, 100000.
        EXPECT_EQ(entryStream.Seek(10, rtl::soEnd), 100000);
        EXPECT_EQ(entryStream.Read(buffer, sizeof(buffer)), 0);
        // The stream only reads; Write raises.
        EXPECT_EQ(MessageOf([&] { entryStream.Write(buffer, 1); }), "Not implemented, write");
    }
}

TEST(XLSZipFile, CopyToStreamAppendsTheWholeEntry) {
    const std::string data = NoiseBytes(70000);
    auto stream = StreamOf(BuildArchive({{.Name = "a.bin", .Data = data}}).Bytes);
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    // Seeks to the end first, so CopyToStream appends after "head" instead of overwriting it.
    auto copy = StreamOf("head");
    copy->Seek(0, rtl::soEnd);
    archive.GetFile(0).CopyToStream(*copy);
    EXPECT_EQ(test::ContentOf(*copy), "head" + data);
}

// Writing

std::string WrittenArchive(const std::function<void(TXLSZipArchive&)>& write) {
    rtl::TMemoryStream output;
    TXLSZipArchive archive;
    archive.OpenWrite(output);
    write(archive);
    // Close finishes any open entry and the archive before the bytes are taken from output.
    archive.Close();
    return test::ContentOf(output);
}

// Checks an archive written through every path (AddFile, BeginFile/EndFile, empty data and
// non-ASCII names) by reading it back.
TEST(XLSZipArchive, WrittenArchivesReadBack) {
    const std::string small = "<a/>";
    const std::string big = NoiseBytes(100000) + std::string(200000, 'q');
    const std::string bytes = WrittenArchive([&](TXLSZipArchive& archive) {
        auto source = StreamOf(small);
        // The backslashes become '/' in the stored name.
        archive.AddFile(u"dir\\sub\\a.xml", *source);
        TCompressionStream& compression = archive.BeginFile(u"xl/big.bin");
        // Pieces of 1, 4, 13, 40, 121 bytes and so on, each below 20012, so writes of many sizes
        // reach the compression stream.
        for (size_t done = 0, piece = 1; done < big.size(); done += piece, piece = piece * 3 % 20011 + 1) {
            WriteAll(compression, std::string_view(big).substr(done, piece));
        }
        archive.EndFile(compression);
        auto empty = StreamOf("");
        archive.AddFile(u"empty.txt", *empty);
        auto chinese = StreamOf("数据");
        archive.AddFile(u"数据/表.xml", *chinese);
    });

    auto stream = StreamOf(bytes);
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    EXPECT_EQ(EntryNames(archive),
              (std::vector<rtl::UnicodeString>{u"dir/sub/a.xml", u"xl/big.bin", u"empty.txt", u"数据/表.xml"}));
    EXPECT_EQ(EntryData(archive, u"dir/sub/a.xml"), small);
    EXPECT_EQ(EntryData(archive, u"xl/big.bin"), big);
    EXPECT_EQ(EntryData(archive, u"数据/表.xml"), "数据");
    // The end record is the last 22 bytes, as no archive comment is written.
    EXPECT_EQ(archive.EndOfCentralDirPosition(), static_cast<int64_t>(bytes.size()) - EndOfCentralDirSize);
    EXPECT_EQ(archive.EndOfCentralDir().TotalEntries, 4);

    const TXLSZipFile& empty = archive.GetFile(2);
    // Empty data is written stored, with both sizes 0.
    EXPECT_EQ(empty.Local().Header.Method, ZipMethodStored);
    EXPECT_EQ(empty.Local().Header.CompressedSize, 0u);
    EXPECT_EQ(empty.Local().Header.UncompressedSize, 0u);
    // The 9 is the length of "empty.txt", so the local header carries no extra field.
    EXPECT_EQ(empty.Local().DataPosition, empty.Central().Header.LocalHeaderOffset + LocalFileSize + 9);
    // The raw name is kept as its UTF-8 bytes, with only the UTF-8 flag set.
    EXPECT_EQ(archive.GetFile(3).Local().FileName, "数据/表.xml");
    EXPECT_EQ(archive.GetFile(3).Central().Header.Flags, ZipFlagUtf8Name);
    for (int32_t i = 0; i < archive.Count(); ++i) {
        const TXLSZipFile& entry = archive.GetFile(i);
        SCOPED_TRACE(rtl::UnicodeToUtf8(entry.Name()));
        // The local header carries the same sizes and CRC as the directory, so a reader that scans
        // local headers sees the final values.
        EXPECT_EQ(entry.Local().Header.CompressedSize, entry.Central().Header.CompressedSize);
        EXPECT_EQ(entry.Local().Header.Crc32, entry.Central().Header.Crc32);
        EXPECT_EQ(entry.Central().Header.ExternalAttributes, ZipAttributeArchive);
        // The entry time is within 1/24 day, one hour, of now.
        EXPECT_NEAR(entry.DateTime(), rtl::Now(), 1.0 / 24);
    }
}

// Names lose a drive, a UNC server and share, or a leading '/', and use '/' as separator; with
// keepPaths false only the last part of the path is kept.
TEST(XLSZipArchive, NamesEntriesWithForwardSlashesAndNoPrefix) {
    const struct {
        const char16_t* path;
        bool keepPaths;
        const char16_t* expected;
    } cases[] = {
        {u"dir\\sub\\a.xml", true, u"dir/sub/a.xml"},
        {u"C:\\dir\\a.xml", true, u"dir/a.xml"},
        {u"\\\\server\\share\\dir\\a.xml", true, u"dir/a.xml"},
        {u"/xl/a.xml", true, u"xl/a.xml"},
        {u"dir/sub/a.xml", false, u"a.xml"},
        {u"C:\\dir\\a.xml", false, u"a.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::UnicodeToUtf8(c.path));
        auto stream = StreamOf(WrittenArchive([&](TXLSZipArchive& archive) {
            archive.SetKeepPaths(c.keepPaths);
            auto source = StreamOf("x");
            archive.AddFile(c.path, *source);
        }));
        TXLSZipArchive archive;
        archive.OpenRead(*stream);
        EXPECT_EQ(EntryNames(archive), std::vector<rtl::UnicodeString>{c.expected});
    }
}

// Each refused write names its reason; the duplicate check runs on normalized names and ignores
// case.
TEST(XLSZipArchive, RefusesWritesThatWouldBreakTheArchive) {
    const struct {
        const char* name;
        std::function<void(TXLSZipArchive&)> write;
        const char* error;
    } cases[] = {
        {"the same path twice",
         [](TXLSZipArchive& archive) {
             auto source = StreamOf("x");
             archive.AddFile(u"dir\\sub\\a.xml", *source);
             archive.AddFile(u"dir/sub/a.xml", *source);
         },
         "Duplicate file \"dir/sub/a.xml\" in Zip"},
        {"the same path in other case",
         [](TXLSZipArchive& archive) {
             archive.EndFile(archive.BeginFile(u"xl/a.xml"));
             archive.BeginFile(u"XL/A.xml");
         },
         "Duplicate file \"XL/A.xml\" in Zip"},
        {"a second entry while one is open",
         [](TXLSZipArchive& archive) {
             archive.BeginFile(u"a.xml");
             archive.BeginFile(u"b.xml");
         },
         "There is an active zip"},
        {"adding while an entry is open",
         [](TXLSZipArchive& archive) {
             archive.BeginFile(u"a.xml");
             auto source = StreamOf("x");
             archive.AddFile(u"b.xml", *source);
         },
         "There is an active zip"},
        {"ending with another kind of stream",
         [](TXLSZipArchive& archive) {
             archive.BeginFile(u"a.xml");
             rtl::TMemoryStream other;
             archive.EndFile(other);
         },
         "Stream is not TCompressionStream"},
        {"ending with a stream that is not the entry's",
         [](TXLSZipArchive& archive) {
             archive.BeginFile(u"a.xml");
             rtl::TMemoryStream other;
             // A compression stream of its own, not the one BeginFile returned, so EndFile refuses
             // it.
             TCompressionStream foreign(clFastest, other, true);
             archive.EndFile(foreign);
         },
         "Stream is not the active zip file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rtl::TMemoryStream output;
        TXLSZipArchive archive;
        archive.OpenWrite(output);
        EXPECT_EQ(MessageOf([&] { c.write(archive); }), c.error);
    }
    TXLSZipArchive closed;
    // An archive that was never opened refuses BeginFile.
    EXPECT_EQ(MessageOf([&] { closed.BeginFile(u"a.xml"); }), "ZIP file is not open");
}

TEST(XLSZipArchive, CloseFinishesAnOpenEntry) {
    const std::string data = NoiseBytes(5000);
    // BeginFile without EndFile: Close must end the entry so that its data reads back.
    auto stream = StreamOf(WrittenArchive([&](TXLSZipArchive& archive) { WriteAll(archive.BeginFile(u"a"), data); }));
    TXLSZipArchive archive;
    archive.OpenRead(*stream);
    EXPECT_EQ(EntryData(archive, u"a"), data);
}

TEST(XLSZipArchive, WritesNoMoreEntriesThanTheDirectoryCanCount) {
    rtl::TMemoryStream output;
    TXLSZipArchive archive;
    archive.OpenWrite(output);
    rtl::TMemoryStream empty;
    // Decimal names keep the entries distinct, so the duplicate check does not refuse them.
    for (int32_t i = 0; i < ZipMaxEntries; ++i) {
        archive.AddFile(rtl::U16(std::to_string(i)), empty);
    }
    // The refused addition leaves the archive able to close with ZipMaxEntries entries.
    EXPECT_EQ(MessageOf([&] { archive.AddFile(u"one too many", empty); }),
              "ZIP format limit exceeded: at most 65535 files, 4 GB, and names of 65535 bytes");
    archive.Close();
    TXLSZipArchive reread;
    reread.OpenRead(output);
    EXPECT_EQ(reread.Count(), ZipMaxEntries);
}

} // namespace
} // namespace xls
