#pragma once
// The start-up and shut-down of the skin painters of the page control library, after the status bar's and the tab
// control's: the status bar's skin painter is set and the tab control's Skin style registered (last, so that it wins
// for every look with a skin), and both undone again.

namespace ui {

void InitializePageControlSkinsUnit();
void FinalizePageControlSkinsUnit();

} // namespace ui
