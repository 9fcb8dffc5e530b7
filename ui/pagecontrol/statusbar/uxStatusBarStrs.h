#pragma once
// The status bar's texts, one TuxResourceString per text, named as the table uxStatusBarStrings.inc names them; load a
// text with LoadResStringText. The status bar unit lists them in the resource-string repository under
// uxStatusBarStrsProductKey while it runs.

#include "ui/core/system/uxResourceStrings.h"

namespace ui {

inline constexpr char16_t uxStatusBarStrsProductKey[] = u"Tallyvane Status Bar";

#define UX_SB_STR(name, id, text) extern const TuxResourceString name;
#include "ui/pagecontrol/statusbar/uxStatusBarStrings.inc"
#undef UX_SB_STR

void RegisterStatusBarStrs();
void UnregisterStatusBarStrs();

} // namespace ui
