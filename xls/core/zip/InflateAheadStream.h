#pragma once
// Inflating one block ahead of the reader: a large zip entry is inflated on a worker thread while the caller parses
// what came before, so that a sheet part costs the reading thread the parse alone. The compressed bytes are read from
// their stream by the reading thread, a few chunks ahead of what the worker needs, and handed to it; the worker
// touches nothing but those chunks. So only a few chunks of the entry are ever held, and the source stream may be
// shared with other readers on the reading thread. The caller sees an ordinary stream that ends with the deflate data
// and raises the inflater's error when the data is corrupt.

#include "rtl/io/Streams.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace xls {

class TDecompressionStream;

class TInflateAheadStream : public rtl::TStream {
public:
    // Bytes inflated per block, and how many blocks may wait for the reader.
    static constexpr size_t BlockSize = 128 * 1024;
    static constexpr size_t MaxWaitingBlocks = 2;
    // Compressed bytes handed to the worker at a time, and how many such chunks may wait for it: enough to inflate
    // more than the waiting blocks hold, so the worker waits for the reader rather than for input.
    static constexpr int32_t ChunkSize = 64 * 1024;
    static constexpr size_t MaxWaitingChunks = 8;

    // Inflates the size bytes of raw deflate data at position of source; inflating starts at once. The source is
    // read only on the thread that constructs and reads this stream, and must outlive it; its position is set before
    // each read, so other readers may share it.
    TInflateAheadStream(rtl::TStream& source, int64_t position, uint32_t size);
    // Stops the worker, also when the data was not read to its end.
    ~TInflateAheadStream() override;
    TInflateAheadStream(const TInflateAheadStream&) = delete;
    TInflateAheadStream& operator=(const TInflateAheadStream&) = delete;

    // Fewer bytes than asked only at the end of the data; corrupt data raises the inflater's EDecompressionError.
    int32_t Read(void* buffer, int32_t count) override;
    // Raises: the stream is read-only.
    int32_t Write(const void* buffer, int32_t count) override;
    // Tells the position (bytes read so far); moving raises, as for the inflating stream.
    int64_t Seek(int64_t offset, rtl::TSeekOrigin origin) override;
    // True once the reader has had every byte and the deflate data ended properly.
    bool StreamEnded();
    // The CRC-32 of all the inflated data, which the worker computes as it goes; meaningful once StreamEnded.
    uint32_t DataCrc32();

private:
    class TChunkSource;

    void Inflate();
    // Reads compressed chunks from the source until MaxWaitingChunks wait for the worker or the data is all handed
    // over (reading thread).
    void FeedWorker();
    // The worker's side of the chunks: up to count compressed bytes, 0 at their end or when the reader goes away.
    int32_t TakeInput(uint8_t* buffer, int32_t count);
    // Waits for the next block; false at the end of the data (raises the worker's error, if any).
    bool NextBlock();

    // Used by the reading thread only.
    rtl::TStream& FSource;
    int64_t FSourcePosition;
    uint32_t FUnread; // compressed bytes not yet read from the source

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<std::vector<uint8_t>> FChunks;  // guarded: compressed chunks waiting for the worker
    bool FInputComplete = false;               // guarded: the reader has handed over its last chunk
    std::deque<std::vector<uint8_t>> FWaiting; // guarded: inflated blocks waiting for the reader
    std::vector<uint8_t> FSpare;               // guarded: a block the reader is done with, for the worker to fill
    bool FFinished = false;                    // guarded: the worker has delivered its last block
    bool FStopping = false;                    // guarded: the reader goes away
    bool FEnded = false;                       // guarded: the deflate data ended properly
    uint32_t FDataCrc = 0;                     // guarded: set when the worker finishes
    std::exception_ptr FError;                 // guarded

    // Used by the worker only.
    std::unique_ptr<rtl::TStream> FWorkerSource;
    std::unique_ptr<TDecompressionStream> FInflater;
    std::vector<uint8_t> FChunk; // the chunk being inflated
    size_t FChunkUsed = 0;
    uint32_t FCrc = 0;

    std::vector<uint8_t> FBlock; // the reader's current block
    size_t FBlockUsed = 0;
    int64_t FPosition = 0;
    std::thread FWorker;
};

} // namespace xls
