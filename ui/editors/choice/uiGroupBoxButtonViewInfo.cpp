/*
 * Places the glyph flush with the item's left edge, centred across its height; isPaintCopy changes
 * nothing.
 */
#include "ui/editors/choice/uiGroupBoxButtonViewInfo.h"

namespace ui {

vcl::TRect TuiGroupBoxButtonViewInfo::GetGlyphRect(vcl::TSize glyphSize, bool) const {
    const int32_t top = Bounds.Top + (Bounds.Height() - glyphSize.cy) / 2;
    return {Bounds.Left, top, Bounds.Left + glyphSize.cx, top + glyphSize.cy};
}

} // namespace ui
