/*
 * Lookups shared by the page control's skin painters. One finds a look and feel's skin info as the
 * data the extended-style registry keeps for its active painter. The other returns a skin element
 * only when the skin truly holds it.
 */
#include "ui/pagecontrol/skins/uxPCSkinData.h"

#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "ui/core/skins/elements/uxSkinElements.h"
#include "ui/core/skins/objects/uxSkinObjects.h"

namespace ui {

TuxSkinInfo* SkinInfoOf(const TuiLookAndFeel& lookAndFeel) {
    const TuiExtendedStylePainters* registry = ExtendedStylePainters();
    TuiCustomLookAndFeelPainterClass painter = lookAndFeel.ActivePainter();
    rtl::TObject* data = nullptr;
    // Null when there is no registry, no active painter, or no data for that painter.
    if (!registry || !painter || !registry->DataOfPainter(painter, data)) {
        return nullptr;
    }
    // The data is returned only when it is a TuxSkinInfo; any other type gives null.
    return dynamic_cast<TuxSkinInfo*>(data);
}

TuxSkinElement* PresentSkinElement(const TuxSkinInfo* info, TuxSkinElementId id) {
    TuxSkinElement* element = info ? info->Element(id) : nullptr;
    // Elements flagged sosCreatedForMissing count as absent, so callers take their fallback paths.
    if (!element || (element->State() & sosCreatedForMissing) != 0) {
        return nullptr;
    }
    return element;
}

} // namespace ui
