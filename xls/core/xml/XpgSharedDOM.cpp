#include "xls/core/xml/XpgSharedDOM.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/xml/XpgMessages.h"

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
        const std::unique_ptr<rtl::TStream> part = open();
        if (part->Size() > XpgMaxSharedPartBytes) {
            throw rtl::Exception(rtl::Format(XpgMessages::PartTooLarge, {XpgMaxSharedPartBytes}));
        }
        FDOM.Parse(*part);
    } catch (...) {
        FFailure = std::current_exception();
        FDOM.Clear();
    }
}

} // namespace xls
