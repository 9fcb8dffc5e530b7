#include "xls/core/xml/XpgSharedDOM.h"

#include "rtl/core/Exceptions.h"

namespace xls {

TXpgSimpleDOM& TXpgSharedDOM::DOM() {
    const std::lock_guard lock(FParse);
    if (FOpen) {
        ParseOnce();
    }
    if (FFailure) {
        std::rethrow_exception(FFailure);
    }
    return FDOM;
}

void TXpgSharedDOM::ParseOnce() {
    const TPartOpener open = std::move(FOpen);
    FOpen = nullptr;
    try {
        FDOM.Parse(*open());
    } catch (...) {
        FFailure = std::current_exception();
        FDOM.Clear();
    }
}

} // namespace xls
