#pragma once
// A file written whole or not at all: its bytes go to a temporary file beside it, which replaces it only once
// complete, so a write that fails part way leaves the file that was there (or none) and no temporary file.

#include "rtl/text/StringTypes.h"

#include <functional>

namespace rtl {
class TStream;
} // namespace rtl

namespace app {

// Runs write on the temporary file's stream, then puts the file in place. Raises what write raises,
// rtl::EFCreateError when the temporary file cannot be made or cannot replace fileName, rtl::EWriteError when it
// cannot take the bytes.
void WriteWholeFile(rtl::UnicodeStringView fileName, const std::function<void(rtl::TStream& file)>& write);

} // namespace app
