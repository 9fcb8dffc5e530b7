/*
 * The do-nothing progress NoWorkProgress hands out: one function-local static shared by every
 * caller, made on first call.
 */
#include "app/invoice/WorkProgress.h"

namespace app {

namespace {

class TNoWorkProgress final : public IWorkProgress {
public:
    void RunApart(const std::function<void()>& work, const std::function<void()>& meanwhile) override {
        meanwhile();
        work();
    }
    void Step(int32_t, int32_t) override {}
};

} // namespace

IWorkProgress& NoWorkProgress() {
    static TNoWorkProgress progress;
    return progress;
}

} // namespace app
