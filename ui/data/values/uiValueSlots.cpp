#include "ui/data/values/uiValueSlots.h"

#include "rtl/core/Exceptions.h"

#include <bitset>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>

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

// A value lives in its place only while its handle is alive: a new chunk is raw memory, so filling a table writes
// each place once instead of building every value of the chunk first and assigning over it.
template <typename T>
struct TuiSlotList<T>::TChunk {
    static constexpr uint32_t Size = 1024;
    alignas(T) std::byte Places[Size * sizeof(T)];
    std::bitset<Size> Alive;

    TChunk() = default;
    TChunk(const TChunk&) = delete;
    TChunk& operator=(const TChunk&) = delete;
    ~TChunk() { DestroyValues(); }

    void DestroyValues() {
        for (uint32_t place = 0; place < Size; ++place) {
            if (Alive.test(place)) {
                std::destroy_at(Value(place));
            }
        }
        Alive.reset();
    }

    T* Value(uint32_t place) { return std::launder(reinterpret_cast<T*>(Places + place * sizeof(T))); }
};

template <typename T>
TuiSlotList<T>::TuiSlotList() = default;

template <typename T>
TuiSlotList<T>::~TuiSlotList() = default;

template <typename T>
uint32_t TuiSlotList<T>::Add(const T& value) {
    return Place(value);
}

template <typename T>
uint32_t TuiSlotList<T>::Add(T&& value) {
    return Place(std::move(value));
}

template <typename T>
template <typename Value>
uint32_t TuiSlotList<T>::Place(Value&& value) {
    uint32_t handle;
    if (!FFree.empty()) {
        handle = FFree.back();
    } else {
        if (FUsed >= MaxSlotHandle) {
            throw rtl::EOutOfMemory(rtl::RtlMessages::OutOfMemory);
        }
        if (FChunks.size() * TChunk::Size == FUsed) {
            // Default-initialised, not value-initialised: the places stay raw memory until values take them.
            FChunks.push_back(std::unique_ptr<TChunk>(new TChunk));
        }
        handle = FUsed + 1;
    }
    TChunk& chunk = *FChunks[(handle - 1) / TChunk::Size];
    const uint32_t place = (handle - 1) % TChunk::Size;
    // Constructed before the handle is taken: a copy that throws leaves the list as it was.
    std::construct_at(chunk.Value(place), std::forward<Value>(value));
    chunk.Alive.set(place);
    if (!FFree.empty()) {
        FFree.pop_back();
    } else {
        ++FUsed;
    }
    return handle;
}

template <typename T>
T* TuiSlotList<T>::Find(uint32_t handle) const {
    if (handle == 0 || handle > FUsed) {
        return nullptr;
    }
    TChunk& chunk = *FChunks[(handle - 1) / TChunk::Size];
    const uint32_t place = (handle - 1) % TChunk::Size;
    return chunk.Alive.test(place) ? chunk.Value(place) : nullptr;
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
    std::destroy_at(value);
}

template <typename T>
void TuiSlotList<T>::Clear() {
    // Taken out before they are freed, as Remove does: freeing a value may reach the list again. The chunks, raw
    // memory again, serve the next values unless the list took new ones meanwhile.
    std::vector<std::unique_ptr<TChunk>> chunks = std::exchange(FChunks, {});
    FUsed = 0;
    FFree.clear();
    for (const std::unique_ptr<TChunk>& chunk : chunks) {
        chunk->DestroyValues();
    }
    if (FChunks.empty()) {
        FChunks = std::move(chunks);
    }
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

void TuiValueSlots::ClearTextsAndVariants() {
    FTexts.Clear();
    FWideTexts.Clear();
    FVariants.Clear();
}

} // namespace ui
