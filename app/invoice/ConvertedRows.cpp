/*
 * Passes batches of converted rows from the converting threads to one storing thread, in index
 * order, under one lock and one condition variable. Batches come from a fixed pool. NextToFill
 * takes an empty batch and gives it the next index. Hand adds it to the handed batches, and
 * NextToStore waits for the index after the last one stored. GiveBack returns the batch to the
 * pool. A batch that holds the list's end lowers the last index, so no later batch is filled.
 */
#include "app/invoice/ConvertedRows.h"

#include <algorithm>

namespace app {

TConvertedRowQueue::TConvertedRowQueue(int64_t batchCount, int32_t converterCount)
    : FLastIndex(batchCount - 1), FConverting(converterCount) {
    // Each converting thread fills one batch while the one before waits for the storing, which stores a third.
    const auto count = static_cast<size_t>(2 * converterCount + 1);
    // With one converter the pool holds 3 batches. With none it holds 1, which the storing thread
    // fills and stores in turn.
    for (size_t index = 0; index < count; ++index) {
        FEmpty.push_back(FBatches.emplace_back(std::make_unique<TConvertedBatch>()).get());
    }
}

TConvertedRowQueue::~TConvertedRowQueue() = default;

// A batch is taken before its index: the batch of the index the storing side waits for is then always being filled.
TConvertedBatch* TConvertedRowQueue::NextToFill() {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return FStopped || FNextToFill > FLastIndex || !FEmpty.empty(); });
    if (FStopped || FNextToFill > FLastIndex) {
        return nullptr;
    }
    TConvertedBatch* batch = FEmpty.back();
    FEmpty.pop_back();
    batch->Index = FNextToFill++;
    batch->Rows.clear();
    batch->Values.clear();
    batch->AnsiBytes.clear();
    batch->EndRow = -1;
    batch->RowsBelowEnd = 0;
    return batch;
}

void TConvertedRowQueue::Hand(TConvertedBatch& batch) {
    {
        const std::lock_guard lock(FLock);
        FHanded.push_back(&batch);
        if (batch.EndRow >= 0) {
            // min keeps the earliest end when two batches each report one.
            FLastIndex = std::min(FLastIndex, batch.Index);
        }
    }
    FChanged.notify_all();
}

void TConvertedRowQueue::Close() {
    {
        const std::lock_guard lock(FLock);
        --FConverting;
    }
    FChanged.notify_all();
}

TConvertedBatch* TConvertedRowQueue::NextToStore() {
    std::unique_lock lock(FLock);
    const auto next = [this] {
        return std::find_if(FHanded.begin(), FHanded.end(),
                            [this](const TConvertedBatch* batch) { return batch->Index == FNextToStore; });
    };
    // Batches handed out of order wait in FHanded for their turn. Once FConverting reaches 0, a
    // missing index ends the storing with nullptr.
    FChanged.wait(lock, [&] { return FConverting == 0 || next() != FHanded.end(); });
    const auto found = next();
    if (found == FHanded.end()) {
        return nullptr;
    }
    TConvertedBatch* batch = *found;
    FHanded.erase(found);
    ++FNextToStore;
    return batch;
}

void TConvertedRowQueue::GiveBack(TConvertedBatch& batch) {
    {
        const std::lock_guard lock(FLock);
        FEmpty.push_back(&batch);
    }
    FChanged.notify_all();
}

void TConvertedRowQueue::Stop() {
    {
        const std::lock_guard lock(FLock);
        FStopped = true;
    }
    FChanged.notify_all();
}

} // namespace app
