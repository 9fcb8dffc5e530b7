/*
 * Builds a shared part's tree on first request and keeps either the tree or what the parse threw.
 * DOM holds FParse for the whole call, so one caller runs ParseOnce while the others wait.
 * ParseOnce empties FOpen before trying, so no later call parses again, even after a failure.
 */
#include "xls/core/xml/XpgSharedDOM.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/xml/XpgMessages.h"

namespace xls {

bool TXpgSharedBudget::Take(int64_t bytes) {
    int64_t left = FLeft.load();
    // A failed exchange reloads left, so the size check runs again against the current count
    // before the next attempt.
    do {
        if (bytes > left) {
            return false;
        }
    } while (!FLeft.compare_exchange_weak(left, left - bytes));
    return true;
}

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
    // A moved-from std::function has an unspecified state, so it is set to null here to make the
    // check in DOM false from now on.
    FOpen = nullptr;
    try {
        const std::unique_ptr<rtl::TStream> part = open();
        const int64_t size = part->Size();
        if (size > XpgMaxSharedPartBytes) {
            throw rtl::Exception(rtl::Format(XpgMessages::PartTooLarge, {XpgMaxSharedPartBytes}));
        }
        if (FBudget != nullptr && !FBudget->Take(size)) {
            throw rtl::Exception(rtl::Format(XpgMessages::PartsTooLarge, {FBudget->Bytes()}));
        }
        FDOM.Parse(*part);
    } catch (...) {
        FFailure = std::current_exception();
        FDOM.Clear();
    }
}

} // namespace xls
