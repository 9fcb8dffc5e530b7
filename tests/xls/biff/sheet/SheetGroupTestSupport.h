#pragma once
// The record stream a sheet's record groups read their following records from, built from records in memory.

#include "tests/xls/biff/BIFFTestSupport.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/base/XLSErrorManager.h"

#include <cstdint>
#include <vector>

namespace xls::test {

struct TGroupStream {
    TXLSErrorManager Errors;
    TXLSStream Stream{Errors};

    // The records that follow the group's first record, which the caller hands over as its body.
    explicit TGroupStream(const TBytes& following) {
        Stream.CreateMemoryStream();
        Stream.WriteBytes(following.data(), static_cast<int32_t>(following.size()));
        Stream.Seek(0, rtl::soBeginning);
    }
};

} // namespace xls::test
