/*
 * A look-and-feel with no owner that takes its kind and skin from the editor's style and its
 * native style from the editor's view info, so the popup content matches the editor.
 */
#include "ui/editors/dropdown/edit/uiEditPopupControlLookAndFeel.h"

#include "ui/editors/framework/control/uiCustomEdit.h"

namespace ui {

TuiEditPopupControlLookAndFeel::TuiEditPopupControlLookAndFeel(TuiCustomEdit& edit)
    : TuiLookAndFeel(nullptr), FEdit(edit) {
    // Announces all values at once, so listeners start from the editor's values.
    Changed(uiAllLookAndFeelValues);
}

void TuiEditPopupControlLookAndFeel::Refresh() {
    TuiLookAndFeelValues changed;
    // Each value whose reported and effective forms differ goes into one set, and Changed is
    // called only when that set is not empty.
    if (Kind() != EffectiveKind()) {
        changed.Include(lfvKind);
    }
    if (NativeStyle() != EffectiveNativeStyle()) {
        changed.Include(lfvNativeStyle);
    }
    if (SkinName() != EffectiveSkinName()) {
        changed.Include(lfvSkinName);
    }
    if (!changed.IsEmpty()) {
        Changed(changed);
    }
}

TuiLookAndFeelKind TuiEditPopupControlLookAndFeel::EffectiveKind() const {
    return FEdit.Style().LookAndFeel().Kind();
}

bool TuiEditPopupControlLookAndFeel::EffectiveNativeStyle() const {
    return FEdit.ViewInfoNativeStyle();
}

TuxSkinName TuiEditPopupControlLookAndFeel::EffectiveSkinName() const {
    return FEdit.Style().LookAndFeel().SkinName();
}

TuiCustomLookAndFeelPainterClass TuiEditPopupControlLookAndFeel::EffectiveSkinPainter() const {
    // Stays nullptr, and is returned as such, unless FindSkinPainter sets it.
    TuiCustomLookAndFeelPainterClass painter = nullptr;
    FindSkinPainter(EffectiveSkinName(), painter);
    return painter;
}

} // namespace ui
