#pragma once
// TuiEditPopupControlLookAndFeel: the look of what a drop-down editor shows in its popup (the combo box's list, the
// calendar, the calculator, the blob editor's buttons). It has no values of its own: it reports the editor's (its
// style's kind and skin, and whether the editor is drawn with visual styles), so that the popup's content looks as
// the editor it opened from.

#include "ui/core/painters/uiLookAndFeels.h"

namespace ui {

class TuiCustomEdit;

class TuiEditPopupControlLookAndFeel : public TuiLookAndFeel {
    RTL_DECLARE_CLASS(TuiEditPopupControlLookAndFeel, TuiLookAndFeel)
public:
    explicit TuiEditPopupControlLookAndFeel(TuiCustomEdit& edit);

    // Takes the editor's values again and tells the listeners which of them changed since the last time.
    void Refresh();

protected:
    TuiLookAndFeelKind EffectiveKind() const override;
    bool EffectiveNativeStyle() const override;
    TuxSkinName EffectiveSkinName() const override;
    TuiCustomLookAndFeelPainterClass EffectiveSkinPainter() const override;

private:
    TuiCustomEdit& FEdit;
};

} // namespace ui
