#pragma once
// A test's watch over freed memory, for the lifetime cases that the Windows build cannot run under a sanitizer.
// While a watch lives, a block given back through operator delete is not freed: it is filled with a pattern and kept,
// so that a virtual call through a freed object faults at once (its table pointer reads as the pattern) and a write
// into a freed object shows when the test asks. The blocks are freed when the watch ends. One watch at a time.

#include <cstdint>

namespace ui_test {

class TFreedMemoryWatch {
public:
    TFreedMemoryWatch();
    ~TFreedMemoryWatch();
    TFreedMemoryWatch(const TFreedMemoryWatch&) = delete;
    TFreedMemoryWatch& operator=(const TFreedMemoryWatch&) = delete;

    // How many of the blocks freed so far were written to after they were freed.
    int32_t BlocksWrittenAfterFree() const;
};

} // namespace ui_test
