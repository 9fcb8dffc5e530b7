/*
 * Inflates a deflate entry on a worker thread while the constructing thread reads the compressed
 * bytes and takes away the inflated output. The reading thread reads the shared source in
 * FeedWorker and queues those chunks in FChunks. The worker's TDecompressionStream pulls them
 * through TChunkSource::Read and TakeInput, and pushes full blocks onto FWaiting, which Read
 * drains through NextBlock. A single mutex and a single condition variable guard both queues and
 * all the flags; each change notifies all waiters, and each side waits on a predicate. An error on
 * the worker is stored and raised by NextBlock once the blocks queued before it have been read.
 */
#include "xls/core/zip/InflateAheadStream.h"

#include "rtl/core/Exceptions.h"
#include "xls/core/zip/DeflateStreams.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <zlib.h>

namespace xls {

// The worker inflater's input: the chunks the reader hands over, as a forward-only stream.
class TInflateAheadStream::TChunkSource : public rtl::TStream {
public:
    explicit TChunkSource(TInflateAheadStream& owner) : FOwner(owner) {}

    // Counts what it hands over, so Seek can report where the inflater's input stands.
    int32_t Read(void* buffer, int32_t count) override {
        const int32_t got = FOwner.TakeInput(static_cast<uint8_t*>(buffer), count);
        FPosition += got;
        return got;
    }
    int32_t Write(const void*, int32_t) override { throw EDecompressionError(ZlibMessages::InvalidStreamOperation); }
    // The inflater puts its input back where it left it before each read, which is where it is; it cannot move.
    int64_t Seek(int64_t offset, rtl::TSeekOrigin origin) override {
        // Example: after 100 bytes have been read, Seek(0, soCurrent) and Seek(100, soBeginning)
        // both return 100; any other request raises.
        const bool stays = origin == rtl::soCurrent ? offset == 0 : origin == rtl::soBeginning && offset == FPosition;
        if (!stays) {
            throw EDecompressionError(ZlibMessages::InvalidStreamOperation);
        }
        return FPosition;
    }

private:
    TInflateAheadStream& FOwner;
    int64_t FPosition = 0;
};

// FWorkerSource and FInflater are members built before the thread starts. The first feed runs
// before the thread exists, so the worker finds input without waiting.
TInflateAheadStream::TInflateAheadStream(rtl::TStream& source, int64_t position, uint32_t size)
    : FSource(source), FSourcePosition(position), FUnread(size), FWorkerSource(std::make_unique<TChunkSource>(*this)),
      FInflater(std::make_unique<TDecompressionStream>(*FWorkerSource)) {
    FeedWorker();
    FWorker = std::thread([this] { Inflate(); });
}

// FStopping releases both of the worker's waits: TakeInput returns 0, and the wait for block space
// returns. Only after that is the thread joined.
TInflateAheadStream::~TInflateAheadStream() {
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    FWorker.join();
}

// The source is read outside the lock, since only this thread uses it. Example: with 3 chunks
// waiting, room is 5, so up to five reads of at most ChunkSize each are made; the min keeps room
// at 0 when the queue is already full.
void TInflateAheadStream::FeedWorker() {
    size_t room = 0;
    {
        const std::lock_guard lock(FMutex);
        if (FInputComplete) {
            return;
        }
        room = MaxWaitingChunks - std::min(FChunks.size(), MaxWaitingChunks);
    }
    std::vector<std::vector<uint8_t>> chunks;
    bool complete = false;
    for (; room > 0 && !complete; --room) {
        std::vector<uint8_t> chunk(std::min<uint32_t>(FUnread, ChunkSize));
        // The position is set before every read because other readers may have moved the shared
        // source.
        FSource.SetPosition(FSourcePosition);
        const int32_t got = chunk.empty() ? 0 : FSource.Read(chunk.data(), static_cast<int32_t>(chunk.size()));
        if (got > 0) {
            chunk.resize(static_cast<size_t>(got));
            FSourcePosition += got;
            FUnread -= static_cast<uint32_t>(got);
            chunks.push_back(std::move(chunk));
        }
        // A source that ends early ends the input, as it ends an inflater reading the source itself.
        complete = got <= 0 || FUnread == 0;
    }
    // Nothing was read and the input is not over, which happens when there was no room: there is
    // nothing to publish.
    if (chunks.empty() && !complete) {
        return;
    }
    {
        const std::lock_guard lock(FMutex);
        std::move(chunks.begin(), chunks.end(), std::back_inserter(FChunks));
        FInputComplete = complete;
    }
    FChanged.notify_all();
}

// Waits only once the current chunk is used up. Returning 0, when stopping or when no input is
// left, ends the inflater's input.
int32_t TInflateAheadStream::TakeInput(uint8_t* buffer, int32_t count) {
    if (FChunkUsed == FChunk.size()) {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [this] { return FStopping || !FChunks.empty() || FInputComplete; });
        if (FStopping || FChunks.empty()) {
            return 0;
        }
        FChunk = std::move(FChunks.front());
        FChunks.pop_front();
        FChunkUsed = 0;
        // The reader feeds the worker when it finds the chunks gone.
        if (FChunks.empty()) {
            FChanged.notify_all();
        }
    }
    // A read may take only part of a chunk; the rest stays for the next call.
    const size_t take = std::min(FChunk.size() - FChunkUsed, static_cast<size_t>(count));
    std::memcpy(buffer, FChunk.data() + FChunkUsed, take);
    FChunkUsed += take;
    return static_cast<int32_t>(take);
}

// Each pass fills one block outside the lock, adds it to the running CRC (a count of 0 leaves the
// CRC unchanged), and then waits for space. At most MaxWaitingBlocks blocks wait, so memory stays
// bounded. A count of 0 marks the end of the data: the worker records whether the inflater saw a
// proper end and the final CRC, then exits.
void TInflateAheadStream::Inflate() {
    try {
        for (;;) {
            // The reader's last block comes back to be filled again: no block is allocated and cleared each time.
            std::vector<uint8_t> block;
            {
                const std::lock_guard lock(FMutex);
                block.swap(FSpare);
            }
            block.resize(BlockSize);
            const int32_t count = FInflater->Read(block.data(), static_cast<int32_t>(block.size()));
            block.resize(static_cast<size_t>(count));
            FCrc = static_cast<uint32_t>(crc32(FCrc, block.data(), static_cast<uInt>(count)));
            std::unique_lock lock(FMutex);
            FChanged.wait(lock, [this] { return FStopping || FWaiting.size() < MaxWaitingBlocks; });
            if (FStopping) {
                return;
            }
            if (count == 0) {
                FEnded = FInflater->StreamEnded();
                FDataCrc = FCrc;
                FFinished = true;
                FChanged.notify_all();
                return;
            }
            FWaiting.push_back(std::move(block));
            FChanged.notify_all();
        }
    } catch (...) {
        // Any exception, including one from the inflater, is kept for the reader, and FFinished
        // lets NextBlock stop waiting.
        const std::lock_guard lock(FMutex);
        FError = std::current_exception();
        FFinished = true;
        FChanged.notify_all();
    }
}

// Feeds first so the worker keeps its input ahead. While no block is ready, it feeds whenever the
// worker has run out of chunks; the lock is released around that call because FeedWorker takes the
// lock itself. Otherwise it waits for the worker.
bool TInflateAheadStream::NextBlock() {
    FeedWorker();
    std::unique_lock lock(FMutex);
    // The worker may need more input before it can fill the next block: then the reader feeds it first.
    while (FWaiting.empty() && !FFinished) {
        if (FChunks.empty() && !FInputComplete) {
            lock.unlock();
            FeedWorker();
            lock.lock();
            continue;
        }
        FChanged.wait(lock);
    }
    // An empty queue at this point means the worker has finished; an error is raised only after
    // every queued block has been read.
    if (FWaiting.empty()) {
        if (FError) {
            std::rethrow_exception(FError);
        }
        return false;
    }
    // The finished block goes back to the worker as its next buffer, and the change is notified
    // because the queue now has space.
    FSpare = std::move(FBlock);
    FBlock = std::move(FWaiting.front());
    FWaiting.pop_front();
    FBlockUsed = 0;
    FChanged.notify_all();
    return true;
}

// Spans blocks until count bytes are copied; it returns fewer only when NextBlock reports the end.
int32_t TInflateAheadStream::Read(void* buffer, int32_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    int32_t done = 0;
    while (done < count) {
        if (FBlockUsed == FBlock.size() && !NextBlock()) {
            break;
        }
        const size_t take = std::min(FBlock.size() - FBlockUsed, static_cast<size_t>(count - done));
        std::memcpy(out + done, FBlock.data() + FBlockUsed, take);
        FBlockUsed += take;
        done += static_cast<int32_t>(take);
    }
    FPosition += done;
    return done;
}

int32_t TInflateAheadStream::Write(const void*, int32_t) {
    throw EDecompressionError(ZlibMessages::InvalidStreamOperation);
}

int64_t TInflateAheadStream::Seek(int64_t offset, rtl::TSeekOrigin origin) {
    if (offset != 0 || origin != rtl::soCurrent) {
        throw EDecompressionError(ZlibMessages::InvalidStreamOperation);
    }
    return FPosition;
}

bool TInflateAheadStream::StreamEnded() {
    const std::lock_guard lock(FMutex);
    // True only when the worker has finished, the reader has taken every byte, and the inflater
    // reported a proper end of the deflate data.
    return FFinished && FWaiting.empty() && FBlockUsed == FBlock.size() && FEnded;
}

uint32_t TInflateAheadStream::DataCrc32() {
    const std::lock_guard lock(FMutex);
    return FDataCrc;
}

} // namespace xls
