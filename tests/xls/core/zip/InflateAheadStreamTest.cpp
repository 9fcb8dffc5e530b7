#include "xls/core/zip/InflateAheadStream.h"

#include "ZipTestSupport.h"
#include "rtl/core/Exceptions.h"
#include "tests/support/TestSupport.h"
#include "xls/core/zip/DeflateStreams.h"
#include "xls/core/zip/XLSZip.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace xls;
using test::NoiseBytes;
using test::RawDeflate;
using test::ReadAll;

namespace {

// Raw deflate data in a stream of its own, which the inflating stream reads from its start.
struct TCompressedSource {
    explicit TCompressedSource(const std::string& compressed)
        : Stream(test::StreamOf(compressed)), Size(static_cast<uint32_t>(compressed.size())) {}
    std::unique_ptr<rtl::TMemoryStream> Stream;
    uint32_t Size;
};

// Several blocks' worth of data that compresses, and some that does not.
std::string SampleData() {
    std::string data;
    for (int i = 0; data.size() < 3 * TInflateAheadStream::BlockSize; ++i) {
        data += "<row r=\"" + std::to_string(i) + "\"><c r=\"A" + std::to_string(i) + "\"><v>" + std::to_string(i * 7) +
                "</v></c></row>";
    }
    return data + NoiseBytes(100000);
}

// A memory stream that remembers how far into it anything has read.
class TFurthestReadStream : public rtl::TMemoryStream {
public:
    int32_t Read(void* buffer, int32_t count) override {
        const int32_t got = rtl::TMemoryStream::Read(buffer, count);
        Furthest = std::max(Furthest, Position());
        return got;
    }
    int64_t Furthest = 0;
};

} // namespace

TEST(InflateAheadStream, GivesTheDataWhateverThePiecesTheReaderAsksFor) {
    const std::string data = SampleData();
    const TCompressedSource source(RawDeflate(data));
    for (const int32_t piece : {1, 4093, 65536, 1 << 20}) {
        SCOPED_TRACE(piece);
        TInflateAheadStream stream(*source.Stream, 0, source.Size);
        EXPECT_FALSE(stream.StreamEnded());
        EXPECT_EQ(ReadAll(stream, piece), data);
        EXPECT_TRUE(stream.StreamEnded());
        EXPECT_EQ(stream.DataCrc32(), test::Crc32(data));
        EXPECT_EQ(stream.Position(), static_cast<int64_t>(data.size()));
    }
}

// The compressed bytes are read a few chunks ahead of the worker, from their own place, whatever else moves the source
// between reads; bytes around them are never read as theirs. Data that does not compress makes the worker use its
// chunks up faster than it fills blocks, so the reader must feed it while waiting for a block.
TEST(InflateAheadStream, ReadsTheCompressedBytesAFewChunksAheadFromASharedSource) {
    const std::string data = NoiseBytes(40 * TInflateAheadStream::ChunkSize, 7);
    const std::string compressed = RawDeflate(data);
    const std::string before(1000, 'b');
    TFurthestReadStream source;
    test::WriteAll(source, before + compressed + "trailing bytes that are no deflate data");
    TInflateAheadStream stream(source, static_cast<int64_t>(before.size()), static_cast<uint32_t>(compressed.size()));
    // What may be read ahead of the reader: the chunks waiting, the one being inflated and its copy in the inflater,
    // and the bytes of the blocks waiting, being filled and being read (the noise hardly shrinks or grows).
    const int64_t heldAhead = (TInflateAheadStream::MaxWaitingChunks + 2) * TInflateAheadStream::ChunkSize +
                              (TInflateAheadStream::MaxWaitingBlocks + 2) * TInflateAheadStream::BlockSize +
                              static_cast<int64_t>(compressed.size() - data.size());
    std::string read;
    std::string piece(65536, '\0');
    while (const int32_t got = stream.Read(piece.data(), static_cast<int32_t>(piece.size()))) {
        read.append(piece.data(), static_cast<size_t>(got));
        EXPECT_LE(source.Furthest, static_cast<int64_t>(before.size() + read.size()) + heldAhead);
        source.SetPosition(0); // another reader of the same source
    }
    EXPECT_EQ(read, data);
    EXPECT_TRUE(stream.StreamEnded());
    EXPECT_EQ(source.Furthest, static_cast<int64_t>(before.size() + compressed.size()));
}

TEST(InflateAheadStream, DamagedDataIsReportedToTheReader) {
    const std::string compressed = RawDeflate(SampleData());
    std::string corrupt = compressed;
    corrupt[0] = static_cast<char>(0xFF); // a reserved block type
    const TCompressedSource brokenSource(corrupt);
    TInflateAheadStream broken(*brokenSource.Stream, 0, brokenSource.Size);
    EXPECT_THROW(ReadAll(broken, 65536), EDecompressionError);

    const TCompressedSource truncatedSource(compressed.substr(0, compressed.size() / 2));
    TInflateAheadStream truncated(*truncatedSource.Stream, 0, truncatedSource.Size);
    const std::string part = ReadAll(truncated, 65536);
    EXPECT_LT(part.size(), SampleData().size());
    EXPECT_FALSE(truncated.StreamEnded());

    // A source shorter than the size given ends the input there.
    TInflateAheadStream shortSource(*truncatedSource.Stream, 0, truncatedSource.Size * 2);
    EXPECT_EQ(ReadAll(shortSource, 65536), part);
    EXPECT_FALSE(shortSource.StreamEnded());
}

TEST(InflateAheadStream, CanBeFreedBeforeTheDataIsRead) {
    // The worker has filled its blocks, or used its chunks up, and waits for a reader that goes away.
    const TCompressedSource compressible(RawDeflate(std::string(16 * TInflateAheadStream::BlockSize, 'x')));
    const TCompressedSource noise(RawDeflate(NoiseBytes(40 * TInflateAheadStream::ChunkSize, 3)));
    for (const TCompressedSource* source : {&compressible, &noise}) {
        for (const int32_t read : {0, 1000}) {
            SCOPED_TRACE(read);
            TInflateAheadStream stream(*source->Stream, 0, source->Size);
            std::string piece(static_cast<size_t>(read), '\0');
            EXPECT_EQ(stream.Read(piece.data(), read), read);
        }
    }
}

TEST(InflateAheadStream, IsReadOnlyAndDoesNotMove) {
    const TCompressedSource source(RawDeflate("abc"));
    TInflateAheadStream stream(*source.Stream, 0, source.Size);
    EXPECT_THROW(stream.Write("x", 1), EDecompressionError);
    EXPECT_THROW(stream.Seek(1, rtl::soBeginning), EDecompressionError);
}

// Entries whose compressed size reaches the threshold take this road inside the archive's entry streams.
TEST(InflateAheadStream, LargeZipEntriesReadAndCheckTheirCrc) {
    const std::string data = NoiseBytes(MinInflateAheadSize + 4096) + SampleData();
    const struct {
        const char* name;
        std::optional<uint32_t> crc;
        const char* error;
    } cases[] = {{"intact", std::nullopt, "no exception"},
                 {"wrong CRC", 0x12345678u, "CRC error in file big.xml in ZIP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TTestArchive archive = test::BuildArchive({{.Name = "big.xml", .Data = data, .Crc = c.crc}});
        auto stream = test::StreamOf(archive.Bytes);
        TXLSZipArchive zip;
        zip.OpenRead(*stream);
        ASSERT_GE(zip.GetFile(0).Local().Header.CompressedSize, MinInflateAheadSize);
        TXLSOwnerStream entry(zip.GetFile(0), u"big.xml");
        const std::string message = test_support::MessageOf([&] { EXPECT_EQ(ReadAll(entry, 50000), data); });
        EXPECT_EQ(message.substr(0, std::string(c.error).size()), c.error);
        // Starting over inflates again from the start.
        if (!c.crc) {
            entry.SetPosition(0);
            EXPECT_EQ(ReadAll(entry, 1 << 20), data);
        }
    }
}
