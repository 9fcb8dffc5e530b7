#pragma once
// TuiCustomCheckBoxViewInfo: the picture of a check box for one value: the check glyph in its rectangle (by state,
// hot state, glyph, border style, look), the caption in its own rectangle beside it, and the focus frame. The check
// acts as the editor's one button: a change of its hot state or state repaints only the check rectangle.

#include "ui/core/geometry/uiGeometry.h"
#include "ui/editors/choice/checkbox/uiCheckGlyph.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"

#include <cstdint>
#include <vector>

namespace ui {

// Where the check and the caption go.
enum TuiCheckBoxAlignment : uint8_t { cbaCheckLeft, cbaCheckRight, cbaCheckCentred };

class TuiCustomCheckBoxViewInfo : public TuiCustomEditViewInfo {
    RTL_DECLARE_CLASS(TuiCustomCheckBoxViewInfo, TuiCustomEditViewInfo)
public:
    // The background (under the check only where the check leaves it showing), the check, the caption and the focus
    // frame.
    void PaintContent(TuiCanvas& canvas) override;
    // Copies the hot state, state, check border style, focus, focus frame and caption font and colour too.
    void Assign(const rtl::TPersistent* source) override;
    // The pointer coming or going changes only the check, the focus only the focus frame (and, in some looks, the
    // check, or through a focused style the caption): InvalidateChanges repaints what they changed.
    bool RepaintOnStateChange(TuiContainerState changed) const override {
        return !(changed - TuiContainerState{csNormal, csActive, csHotTrack}).IsEmpty();
    }
    // The base region, with what InvalidateChanges repaints besides: the check rectangle, the changed focus frames,
    // the bounds for another caption font or colour.
    std::unique_ptr<TuiRegion> GetUpdateRegion(const TuiCustomEditViewInfo& old) const override;
    // The base changes; the check rectangle (unerased) when there is no old picture or its hot state, state, check
    // border style or the focus a flat check shows differ; the old and the new focus frame when they differ; the
    // whole box when the caption's font or colour changed.
    bool InvalidateChanges(vcl::TWinControl& control, const vcl::TRect& inner,
                           const TuiCustomEditViewInfo* old) override;
    void Offset(int32_t dx, int32_t dy) override;
    void SaveButtonStates() override;
    // A check box shows no hint of its own.
    bool GetHintInfoIn(TuiCanvas& canvas, vcl::TPoint point, vcl::TRect& hintRect, bool& multiLine,
                       rtl::UnicodeString& text, const vcl::TRect& visibleBounds) override;
    // The caption in the text rectangle, embossed when it is drawn disabled.
    virtual void DrawCaption(TuiCanvas& canvas);
    // The caption is drawn as enabled: the editor is, its text has a colour of its own, or the look is native.
    bool IsCaptionEnabled() const { return Enabled || TextColorAssigned || NativeStyle; }
    TuiCheckHotState PreviousHotState() const { return FPreviousHotState; }

    TuiCheckBoxAlignment Alignment = cbaCheckLeft;
    int32_t CheckBorderOffset = 0;
    TuiContainerBorderStyle CheckBorderStyle = cbsNone;
    vcl::TBitmap* Glyph = nullptr; // not owned: the properties'
    int32_t GlyphCount = 0;
    vcl::TRect CheckRect;
    TuiCheckHotState HotState = chsNormal;
    vcl::TRect FocusRect;
    bool HasGlyph = false;
    bool TextColorAssigned = false;
    TuiCheckBoxNullValueShowingStyle NullStyle = nssGrayedChecked;
    TuiCheckBoxState State = cbsUnchecked;
    rtl::UnicodeString Text;
    vcl::TRect TextRect;
    // The canvas's text flags of the caption.
    uint16_t TextFlags = 0;

private:
    bool CheckDiffersFrom(const TuiCustomEditViewInfo& old) const;
    // The caption's font or colour differs from old's (a focused style may have its own).
    bool CaptionLookDiffersFrom(const TuiCustomCheckBoxViewInfo& old) const;
    // The old and the new focus frame (those not empty) when they differ from old's; else none.
    std::vector<vcl::TRect> ChangedFocusFrames(const TuiCustomEditViewInfo& old) const;
    // The check rectangle less the ring the background fills.
    vcl::TRect CheckFrameRect() const { return InflateRectBy(CheckRect, -CheckBorderOffset, -CheckBorderOffset); }
    // Whether the background under the check shows through it.
    bool CheckLetsBackgroundThrough() const;

    TuiCheckHotState FPreviousHotState = chsNormal;
};

} // namespace ui
