/*
 * Writes through a temporary file named fileName plus ".tmp", renamed over fileName after write
 * returns; on any failure the temporary is removed and the error passes on.
 */
#include "app/invoice/WholeFile.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/FileStream.h"
#include "rtl/io/FileUtils.h"

namespace app {

void WriteWholeFile(rtl::UnicodeStringView fileName, const std::function<void(rtl::TStream& file)>& write) {
    const rtl::UnicodeString temporary = rtl::UnicodeString(fileName) + u".tmp";
    try {
        // Scoped so the stream is closed before the rename below.
        rtl::TFileStream file(temporary, rtl::fmCreate);
        write(file);
    } catch (...) {
        rtl::RemoveFile(temporary);
        throw;
    }
    if (!rtl::RenameFileReplacing(temporary, fileName)) {
        rtl::RemoveFile(temporary);
        throw rtl::EFCreateError(u"Cannot replace file \"" + rtl::UnicodeString(fileName) + u"\"");
    }
}

} // namespace app
