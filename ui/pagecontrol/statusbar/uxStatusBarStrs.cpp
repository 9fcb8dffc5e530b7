/*
 * Defines one resource string per entry of uxStatusBarStrings.inc by expanding the table with
 * UX_SB_STR. It then expands the same table again, so that each string is added to the product the
 * repository registers.
 */
#include "ui/pagecontrol/statusbar/uxStatusBarStrs.h"

namespace ui {

#define UX_SB_STR(name, id, text) const TuxResourceString name{id, u"" #name, u"" text};
#include "ui/pagecontrol/statusbar/uxStatusBarStrings.inc"
#undef UX_SB_STR

namespace {

void AddStatusBarStrs(TuxProductResourceStrings& product) {
#define UX_SB_STR(name, id, text) product.AddResString(name);
#include "ui/pagecontrol/statusbar/uxStatusBarStrings.inc"
#undef UX_SB_STR
}

} // namespace

void RegisterStatusBarStrs() {
    GetResourceStringsRepository().RegisterProduct(uxStatusBarStrsProductKey, AddStatusBarStrs);
}

void UnregisterStatusBarStrs() {
    GetResourceStringsRepository().UnregisterProduct(uxStatusBarStrsProductKey);
}

} // namespace ui
