// Checks the input as a downloaded program, as the updater checks every ".exe" or ".dll" it downloads before anything
// is handed over: the bytes come from the network, and whatever they declare (offsets, counts, sizes) must neither be
// read outside them nor be allocated before it is checked. Of a program that is not complete nothing else is told.

#include "upgrade/auExecutableCheck.h"

#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream bytes(std::string(reinterpret_cast<const char*>(data), size));
    const au::TauExecutableCheck check = au::CheckExecutable(bytes);
    if (!check.Complete && (check.FileVersion || !check.ProductName.empty() || !check.OriginalFilename.empty())) {
        std::abort();
    }
    return 0;
}
