#include "ui/pagecontrol/uiPageControlUnit.h"

#include "ui/pagecontrol/painters/uiPCButtonPainters.h"
#include "ui/pagecontrol/painters/uiPCFlatPainter.h"
#include "ui/pagecontrol/painters/uiPCOffice11Painter.h"
#include "ui/pagecontrol/painters/uiPCOneNotePainter.h"
#include "ui/pagecontrol/painters/uiPCPainterColors.h"
#include "ui/pagecontrol/painters/uiPCTabsPainter.h"
#include "ui/pagecontrol/tabs/uiPCPaintersFactory.h"
#include "ui/pagecontrol/tabs/uiPCStrs.h"

#include <array>
#include <cstdint>

namespace ui {

namespace {

// The styles in their registration order.
std::array<TuiPCPainterClass, 9> PainterStyles() {
    return {&TuiPCTabsPainter::StaticClass(),        &TuiPCButtonsPainter::StaticClass(),
            &TuiPCFlatButtonsPainter::StaticClass(), &TuiPCExtraFlatPainter::StaticClass(),
            &TuiPCUltraFlatPainter::StaticClass(),   &TuiPCFlatPainter::StaticClass(),
            &TuiPCOffice11Painter::StaticClass(),    &TuiPCSlantedPainter::StaticClass(),
            &TuiPCOneNotePainter::StaticClass()};
}

int32_t pageControlUnitInitCount = 0;

} // namespace

void InitializePageControlUnit() {
    if (pageControlUnitInitCount++ > 0) {
        return;
    }
    RegisterPCStrs();
    detail::ComputeLightFaceColor();
    detail::StartSchemeTabColors();
    for (TuiPCPainterClass style : PainterStyles()) {
        RegisterPCPainterClass(style);
    }
}

void FinalizePageControlUnit() {
    if (pageControlUnitInitCount == 0 || --pageControlUnitInitCount > 0) {
        return;
    }
    for (TuiPCPainterClass style : PainterStyles()) {
        UnregisterPCPainterClass(style);
    }
    detail::StopSchemeTabColors();
    UnregisterPCStrs();
}

} // namespace ui
