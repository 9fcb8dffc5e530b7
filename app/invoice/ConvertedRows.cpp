#include "app/invoice/ConvertedRows.h"

namespace app {

TConvertedRowQueue::TConvertedRowQueue() {
    for (size_t index = 0; index < BatchCount; ++index) {
        FEmpty.push_back(FBatches.emplace_back(std::make_unique<TConvertedBatch>()).get());
    }
}

TConvertedRowQueue::~TConvertedRowQueue() = default;

TConvertedBatch* TConvertedRowQueue::NextToFill() {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return FStopped || !FEmpty.empty(); });
    if (FStopped) {
        return nullptr;
    }
    TConvertedBatch* batch = FEmpty.back();
    FEmpty.pop_back();
    batch->Rows.clear();
    batch->Values.clear();
    return batch;
}

void TConvertedRowQueue::Hand(TConvertedBatch& batch) {
    {
        const std::lock_guard lock(FLock);
        FHanded.push_back(&batch);
    }
    FChanged.notify_all();
}

void TConvertedRowQueue::Close() {
    {
        const std::lock_guard lock(FLock);
        FClosed = true;
    }
    FChanged.notify_all();
}

TConvertedBatch* TConvertedRowQueue::NextToStore() {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return FClosed || !FHanded.empty(); });
    if (FHanded.empty()) {
        return nullptr;
    }
    TConvertedBatch* batch = FHanded.front();
    FHanded.pop_front();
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
