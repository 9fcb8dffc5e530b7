#pragma once
// Record buffers carved from shared blocks: a storage of 200,000 records would otherwise make 200,000 heap blocks, each
// through the heap's own path. Buffers of one size come from that size's blocks, which grow from a few buffers to
// 1,024 so that a storage of a few records keeps little; a buffer given back is kept for the next one of its size, and
// a size's blocks go back to the heap once none of its buffers is in use (a definition added or removed reshapes every
// buffer into a new size).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

// A record's buffer in a storage's slot: moving it leaves the source empty, as an owning pointer would. It frees
// nothing itself: the storage gives the bytes back to its pool before the slot lets them go.
class TuiRecordBuffer {
public:
    TuiRecordBuffer() = default;
    explicit TuiRecordBuffer(uint8_t* bytes) : FBytes(bytes) {}
    TuiRecordBuffer(const TuiRecordBuffer&) = delete;
    TuiRecordBuffer& operator=(const TuiRecordBuffer&) = delete;
    TuiRecordBuffer(TuiRecordBuffer&& other) noexcept : FBytes(std::exchange(other.FBytes, nullptr)) {}
    TuiRecordBuffer& operator=(TuiRecordBuffer&& other) noexcept {
        FBytes = std::exchange(other.FBytes, nullptr);
        return *this;
    }

    uint8_t* get() const { return FBytes; }
    explicit operator bool() const { return FBytes != nullptr; }
    // The bytes, leaving the slot empty.
    uint8_t* Release() { return std::exchange(FBytes, nullptr); }

private:
    uint8_t* FBytes = nullptr;
};

class TuiRecordBufferPool {
public:
    TuiRecordBufferPool();
    ~TuiRecordBufferPool();
    TuiRecordBufferPool(const TuiRecordBufferPool&) = delete;
    TuiRecordBufferPool& operator=(const TuiRecordBufferPool&) = delete;

    // A zero-filled buffer of size bytes (at least 1).
    uint8_t* Allocate(size_t size);
    // Takes back a buffer Allocate gave for the same size; nothing for nullptr.
    void Release(uint8_t* buffer, size_t size) noexcept;
    // The bytes of the blocks held.
    size_t HeldBytes() const;

private:
    struct TSizeClass;

    TSizeClass* FindClass(size_t size) const;

    std::vector<std::unique_ptr<TSizeClass>> FClasses;
};

} // namespace ui
