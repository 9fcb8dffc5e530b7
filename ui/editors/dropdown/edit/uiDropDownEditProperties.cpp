/*
 * Holds the settings of an editor with a drop-down button and a popup: the button layout, the
 * popup's size limits and alignment, and the popup event handlers. One index (FGlyphButtonIndex)
 * picks the button that carries a custom glyph. SetGlyphButtonIndex moves the glyph between
 * buttons, and DoChanged makes the button's kind follow whether it has a glyph. Sizes are clamped
 * against their minimums whenever either one changes. Assign copies everything inside one update,
 * and CreateViewData builds the view data that reads these settings.
 */
#include "ui/editors/dropdown/edit/uiDropDownEditProperties.h"

#include "ui/editors/dropdown/edit/uiDropDownEditViewData.h"
#include "ui/editors/framework/buttons/uiEditButtons.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>
#include <utility>

namespace ui {

TuiCustomDropDownEditProperties::TuiCustomDropDownEditProperties(rtl::TPersistent* owner)
    : TuiCustomDropDownEditProperties(owner, TuiTextEditPropertiesValues::StaticClass()) {}

TuiCustomDropDownEditProperties::TuiCustomDropDownEditProperties(rtl::TPersistent* owner,
                                                                 const rtl::TMetaclass& assignedValuesClass)
    : TuiCustomMaskEditProperties(owner, assignedValuesClass) {
    // The base's buttons are replaced by a single bkDown button. GetDropDownButtonIndex is called
    // from a constructor, so it resolves to this class's version, which returns 0, even when a
    // descendant overrides it.
    BeginUpdate();
    Buttons().Clear();
    Buttons().Add().SetKind(bkDown);
    FGlyphButtonIndex = GetDropDownButtonIndex();
    EndUpdate(false);
}

void TuiCustomDropDownEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* dropDown = dynamic_cast<const TuiCustomDropDownEditProperties*>(source);
    if (dropDown == nullptr) {
        TuiCustomMaskEditProperties::Assign(source);
        return;
    }
    BeginUpdate();
    // If any copy step throws, the catch still closes the update before rethrowing, so BeginUpdate
    // and EndUpdate stay paired.
    try {
        TuiCustomMaskEditProperties::Assign(source);
        FGlyphButtonIndex = dropDown->FGlyphButtonIndex;
        FImmediateDropDown = dropDown->FImmediateDropDown;
        FImmediatePopup = dropDown->FImmediatePopup;
        SetKeepDropDownButtonDown(dropDown->FKeepDropDownButtonDown);
        FPopupAutoSize = dropDown->FPopupAutoSize;
        SetPopupClientEdge(dropDown->FPopupClientEdge);
        FPopupOpenDirection = dropDown->FPopupOpenDirection;
        SetPopupHorzAlign(dropDown->FPopupHorzAlign);
        FPopupVertAlign = dropDown->FPopupVertAlign;
        // The minimums are copied before the sizes, so each size is clamped against the source's
        // minimum rather than the old one. Example: the source has min 100 and height 150, the
        // target had min 200; min first gives 100 then 150, but height first would give 200.
        SetPopupMinHeight(dropDown->FPopupMinHeight);
        SetPopupMinWidth(dropDown->FPopupMinWidth);
        SetPopupHeight(dropDown->FPopupHeight);
        SetPopupWidth(dropDown->FPopupWidth);
        SetPopupSizeable(dropDown->FPopupSizeable);
        SetPopupSysPanelStyle(dropDown->FPopupSysPanelStyle);
        FPostPopupValueOnTab = dropDown->FPostPopupValueOnTab;
        FOnCloseQuery = dropDown->FOnCloseQuery;
        FOnCloseUp = dropDown->FOnCloseUp;
        FOnInitPopup = dropDown->FOnInitPopup;
        FOnPopup = dropDown->FOnPopup;
        FOnPopupFinished = dropDown->FOnPopupFinished;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

vcl::TBitmap* TuiCustomDropDownEditProperties::ButtonGlyph() const {
    const int32_t index = FGlyphButtonIndex;
    // Returns nullptr when the index is negative, past the last button, or the button has no
    // glyph.
    if (index < 0 || index >= Buttons().Count() || !Buttons().Items(index).HasGlyph()) {
        return nullptr;
    }
    return &Buttons().Items(index).Glyph();
}

void TuiCustomDropDownEditProperties::SetButtonGlyph(const vcl::TBitmap* value) {
    // An out-of-range index drops the glyph without any error.
    if (FGlyphButtonIndex >= 0 && FGlyphButtonIndex < Buttons().Count()) {
        Buttons().Items(FGlyphButtonIndex).SetGlyph(value);
    }
}

void TuiCustomDropDownEditProperties::SetGlyphButtonIndex(int32_t value) {
    if (value == FGlyphButtonIndex) {
        return;
    }
    BeginUpdate();
    // FGlyphButtonIndex already holds the new index here, so SetButtonGlyph below writes the old
    // button's glyph onto the new button. The old button is then cleared, and if it showed bkGlyph
    // it returns to its glyphless kind.
    const int32_t old = std::exchange(FGlyphButtonIndex, value);
    if (old >= 0 && old < Buttons().Count()) {
        TuiEditButton& button = Buttons().Items(old);
        const vcl::TBitmap* glyph = button.HasGlyph() ? &button.Glyph() : nullptr;
        SetButtonGlyph(glyph);
        button.SetGlyph(nullptr);
        if (button.Kind() == bkGlyph) {
            button.SetKind(GlyphlessButtonKind(old));
        }
    }
    EndUpdate();
}

void TuiCustomDropDownEditProperties::ApplyGlyphButtonKind() {
    const int32_t index = FGlyphButtonIndex;
    if (index < 0 || index >= Buttons().Count()) {
        return;
    }
    TuiEditButton& button = Buttons().Items(index);
    // A glyph that is present but Empty counts as no glyph. Example: button 0 has an empty bitmap
    // and kind bkGlyph, so it goes back to GlyphlessButtonKind(0), which is bkDown here.
    const bool hasGlyph = button.HasGlyph() && !button.Glyph().Empty();
    if (hasGlyph && button.Kind() != bkGlyph) {
        button.SetKind(bkGlyph);
    } else if (!hasGlyph && button.Kind() == bkGlyph) {
        button.SetKind(GlyphlessButtonKind(index));
    }
}

void TuiCustomDropDownEditProperties::DoChanged() {
    // The kind fix-up runs in its own update, closed with false as in the constructor, and only
    // then does the base DoChanged pass the change on.
    BeginUpdate();
    try {
        ApplyGlyphButtonKind();
    } catch (...) {
        EndUpdate(false);
        throw;
    }
    EndUpdate(false);
    TuiCustomMaskEditProperties::DoChanged();
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomDropDownEditProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                       bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiCustomDropDownEditViewData>(*this, style, isInplace);
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

void TuiCustomDropDownEditProperties::SetPopupHeight(int32_t value) {
    // A negative height with min 0 becomes 0; 50 with min 100 becomes 100.
    FPopupHeight = std::max(value, FPopupMinHeight);
}

void TuiCustomDropDownEditProperties::SetPopupWidth(int32_t value) {
    // Zero or negative widths become 0 whatever the minimum is; 50 with min 100 becomes 100.
    FPopupWidth = value <= 0 ? 0 : std::max(value, FPopupMinWidth);
}

void TuiCustomDropDownEditProperties::SetPopupMinHeight(int32_t value) {
    FPopupMinHeight = std::max(value, 0);
    // The current height is set again so it rises to the new minimum if needed.
    SetPopupHeight(FPopupHeight);
}

void TuiCustomDropDownEditProperties::SetPopupMinWidth(int32_t value) {
    FPopupMinWidth = std::max(value, 0);
    SetPopupWidth(FPopupWidth);
}

vcl::TAlignment TuiCustomDropDownEditProperties::PopupAlignment() const {
    switch (FPopupHorzAlign) {
    case pwhCenter:
        return vcl::taCenter;
    case pwhRight:
        return vcl::taRightJustify;
    case pwhLeft:
        break;
    }
    // pwhLeft maps to taLeftJustify.
    return vcl::taLeftJustify;
}

void TuiCustomDropDownEditProperties::SetPopupAlignment(vcl::TAlignment value) {
    switch (value) {
    case vcl::taCenter:
        SetPopupHorzAlign(pwhCenter);
        return;
    case vcl::taRightJustify:
        SetPopupHorzAlign(pwhRight);
        return;
    case vcl::taLeftJustify:
        break;
    }
    // taLeftJustify maps to pwhLeft, so the two alignments round-trip.
    SetPopupHorzAlign(pwhLeft);
}

} // namespace ui
