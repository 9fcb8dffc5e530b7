#include "ui/data/values/uiValueSlots.h"

#include "rtl/core/Exceptions.h"

#include <array>
#include <bitset>
#include <limits>

namespace ui {

namespace {

// The most handles a list gives out: handles are positive 32-bit integers.
constexpr uint32_t MaxSlotHandle = static_cast<uint32_t>(std::numeric_limits<int32_t>::max() - 1);

uint32_t TakeFreeHandle(std::vector<uint32_t>& free) {
    const uint32_t handle = free.back();
    free.pop_back();
    return handle;
}

} // namespace

template <typename T>
struct TuiSlotList<T>::TChunk {
    static constexpr uint32_t Size = 1024;
    std::array<T, Size> Values;
    std::bitset<Size> Alive;
};

template <typename T>
TuiSlotList<T>::TuiSlotList() = default;

template <typename T>
TuiSlotList<T>::~TuiSlotList() = default;

template <typename T>
uint32_t TuiSlotList<T>::Add(T value) {
    uint32_t handle;
    if (!FFree.empty()) {
        handle = TakeFreeHandle(FFree);
    } else {
        if (FUsed >= MaxSlotHandle) {
            throw rtl::EOutOfMemory(rtl::RtlMessages::OutOfMemory);
        }
        if (FUsed % TChunk::Size == 0) {
            // Default-initialised, not value-initialised: the values construct themselves, no zeroing first.
            FChunks.push_back(std::unique_ptr<TChunk>(new TChunk));
        }
        handle = ++FUsed;
    }
    TChunk& chunk = *FChunks[(handle - 1) / TChunk::Size];
    const uint32_t place = (handle - 1) % TChunk::Size;
    chunk.Values[place] = std::move(value);
    chunk.Alive.set(place);
    return handle;
}

template <typename T>
T* TuiSlotList<T>::Find(uint32_t handle) const {
    if (handle == 0 || handle > FUsed) {
        return nullptr;
    }
    TChunk& chunk = *FChunks[(handle - 1) / TChunk::Size];
    const uint32_t place = (handle - 1) % TChunk::Size;
    return chunk.Alive.test(place) ? &chunk.Values[place] : nullptr;
}

template <typename T>
void TuiSlotList<T>::Remove(uint32_t handle) {
    T* value = Find(handle);
    if (value == nullptr) {
        return;
    }
    FChunks[(handle - 1) / TChunk::Size]->Alive.reset((handle - 1) % TChunk::Size);
    FFree.push_back(handle);
    // Taken out before it is freed: freeing a value may reach the list again.
    T removed = std::move(*value);
    *value = T();
}

template class TuiSlotList<rtl::AnsiString>;
template class TuiSlotList<rtl::UnicodeString>;
template class TuiSlotList<rtl::Variant>;

uint32_t TuiObjectSlotList::Add(std::unique_ptr<rtl::TObject> object) {
    if (!FFree.empty()) {
        const uint32_t handle = TakeFreeHandle(FFree);
        FEntries[handle - 1] = std::move(object);
        return handle;
    }
    if (FEntries.size() >= MaxSlotHandle) {
        throw rtl::EOutOfMemory(rtl::RtlMessages::OutOfMemory);
    }
    FEntries.push_back(std::move(object));
    return static_cast<uint32_t>(FEntries.size());
}

rtl::TObject* TuiObjectSlotList::Find(uint32_t handle) const {
    return handle == 0 || handle > FEntries.size() ? nullptr : FEntries[handle - 1].get();
}

void TuiObjectSlotList::Remove(uint32_t handle) {
    if (Find(handle) == nullptr) {
        return;
    }
    // Taken out first: freeing an object may reach the list again.
    std::unique_ptr<rtl::TObject> object = std::move(FEntries[handle - 1]);
    FFree.push_back(handle);
    object.reset();
}

} // namespace ui
