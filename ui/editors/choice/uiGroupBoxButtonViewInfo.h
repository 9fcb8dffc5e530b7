#pragma once
// TuiGroupBoxButtonViewInfo: the picture of one item of a button group where the group draws its items itself (a
// host's cell, a paint copy): the item's edit button view info with the item's column and row, and where its glyph
// goes. A custom-draw handler of the group's buttons reads it to know which item it paints.

#include "ui/editors/framework/buttons/uiEditButtons.h"

#include <cstdint>

namespace ui {

class TuiGroupBoxButtonViewInfo : public TuiEditButtonViewInfo {
    RTL_DECLARE_CLASS(TuiGroupBoxButtonViewInfo, TuiEditButtonViewInfo)
public:
    // A glyph of glyphSize at the left edge of the item, centred vertically; isPaintCopy tells that the group paints
    // a copy of itself.
    virtual vcl::TRect GetGlyphRect(vcl::TSize glyphSize, bool isPaintCopy) const;

    // The item's place among the group's columns (filled top to bottom, then left to right).
    int32_t Column = 0;
    int32_t Row = 0;
};

} // namespace ui
