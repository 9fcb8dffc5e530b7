/*
 * Starts up the page control's skin painters by installing the status bar skin painter and
 * registering the Skin tab style; shutdown undoes both in reverse order.
 */
#include "ui/pagecontrol/skins/uxPCSkinsUnit.h"

#include "ui/pagecontrol/skins/uiPCSkinPainter.h"
#include "ui/pagecontrol/skins/uxStatusBarSkinPainter.h"
#include "ui/pagecontrol/tabs/uiPCPaintersFactory.h"

namespace ui {

void InitializePageControlSkinsUnit() {
    detail::RegisterStatusBarSkinPainter();
    RegisterPCPainterClass(&TuiPCSkinPainter::StaticClass());
}

void FinalizePageControlSkinsUnit() {
    UnregisterPCPainterClass(&TuiPCSkinPainter::StaticClass());
    detail::UnregisterStatusBarSkinPainter();
}

} // namespace ui
