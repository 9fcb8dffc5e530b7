#include "xls/core/xml/XpgSharedDOM.h"

#include "rtl/core/Exceptions.h"

namespace xls {

TXpgSimpleDOM& TXpgSharedDOM::DOM() {
    if (FOpen) {
        const TPartOpener open = std::move(FOpen);
        FOpen = nullptr;
        try {
            FDOM.Parse(*open());
        } catch (const rtl::Exception& error) {
            FDOM.Clear();
            FFailure = error.Message();
            FFailed = true;
        }
    }
    if (FFailed) {
        throw rtl::Exception(FFailure);
    }
    return FDOM;
}

} // namespace xls
