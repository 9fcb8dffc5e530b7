// Text on a TuiCanvas: measuring, vertical alignment, the fast single-line path and the general path with rotation.

#include "ui/core/graphics/uiBitmaps.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/system/uxSystemInfo.h"
#include "vcl/system/Win32.h"

#include <algorithm>

namespace ui {

namespace {

// Text flags that need DrawText rather than ExtTextOut.
constexpr uint16_t ComplexTextFlags = tfShowPrefix | tfShowEndEllipsis | tfShowPathEllipsis;
// The three horizontal alignment bits (0x1 | 0x2 | 0x4); DrawText compares the masked value for
// equality, so a combination of two of them counts as neither right nor centre.
constexpr uint16_t HorizontalAlignmentMask = 0x0007;
constexpr uint16_t VerticalAlignmentMask = 0x0038;

struct TTextFlagMapping {
    uint16_t TextFlag;
    uint32_t DrawTextFlags;
};

// tfAlignLeft and tfAlignTop need no entry because DT_LEFT and DT_TOP are zero; tfShowPrefix and
// the word-break flags are handled apart.
constexpr TTextFlagMapping TextFlagMappings[] = {
    {tfAlignRight, DT_RIGHT},      {tfAlignHCenter, DT_CENTER},
    {tfAlignBottom, DT_BOTTOM},    {tfAlignVCenter, DT_VCENTER},
    {tfSingleLine, DT_SINGLELINE}, {tfDontClip, DT_NOCLIP},
    {tfExpandTabs, DT_EXPANDTABS}, {tfShowEndEllipsis, DT_END_ELLIPSIS},
    {tfCalcRect, DT_CALCRECT},     {tfShowPathEllipsis, DT_PATH_ELLIPSIS},
};

} // namespace

uint32_t TextFlagsToDrawTextFlags(uint16_t flags) {
    // The defaults are reversed: DT_NOPREFIX is set unless tfShowPrefix asks for mnemonics, so "&"
    // is drawn as it is.
    uint32_t result = (flags & tfShowPrefix) ? 0 : DT_NOPREFIX;
    for (const TTextFlagMapping& mapping : TextFlagMappings) {
        if (flags & mapping.TextFlag) {
            result |= mapping.DrawTextFlags;
        }
    }
    if (flags & tfWordBreak) {
        if (!(flags & tfDontBreakChars)) {
            // DT_EDITCONTROL lets a word too long for the line break between characters;
            // tfDontBreakChars leaves it out so only whole words wrap.
            result |= DT_WORDBREAK | DT_EDITCONTROL;
        } else {
            result |= DT_WORDBREAK;
            if (flags & tfNoFullWidthCharBreak) {
                result |= DT_NOFULLWIDTHCHARBREAK;
            }
        }
    }
    return result;
}

int32_t DrawTextColored(HDC dc, rtl::UnicodeStringView text, vcl::TRect& rect, uint32_t drawTextFlags,
                        vcl::TColor color, bool transparent) {
    // CLR_INVALID marks "colour not changed", so with clDefault the device context's own text
    // colour is used and nothing is restored afterwards.
    const COLORREF previousColor = color == vcl::clDefault ? CLR_INVALID : SetTextColor(dc, ColorToRGB(color));
    const int previousMode = SetBkMode(dc, transparent ? TRANSPARENT : OPAQUE);
    const int result =
        DrawTextW(dc, vcl::AsWide(text.data()), static_cast<int>(text.size()), vcl::AsRECT(&rect), drawTextFlags);
    SetBkMode(dc, previousMode);
    if (previousColor != CLR_INVALID) {
        SetTextColor(dc, previousColor);
    }
    return result;
}

void DrawRotatedText(TuiCanvas& canvas, rtl::UnicodeStringView text, const vcl::TRect& rect, uint32_t drawTextFlags,
                     vcl::TColor color, TuiRotationAngle angle) {
    HDC dc = canvas.Handle();
    // DrawTextW goes straight to the device context, so the canvas's font must be selected first.
    canvas.Canvas().RequireFont();
    if (angle == TuiRotationAngle::None) {
        vcl::TRect target = rect;
        DrawTextColored(dc, text, target, drawTextFlags, color, true);
        return;
    }
    TuiBitmap bitmap(rect.Width(), rect.Height(), vcl::pf32bit);
    // Copying the area under rect into the bitmap lets the transparently drawn text blend with
    // what is already there.
    BitBlt(bitmap.Canvas().Handle(), 0, 0, rect.Width(), rect.Height(), dc, rect.Left, rect.Top, SRCCOPY);
    // Turning the copy back by the inverse angle makes it upright, so the text is drawn with an
    // unrotated font; the later Rotate(angle) turns it back before it is copied over rect.
    bitmap.Rotate(InverseRotation(angle));
    // The bitmap has its own canvas, so the font (with its colour) is copied and selected there
    // before drawing.
    bitmap.Canvas().SetFont(canvas.Font());
    bitmap.Canvas().Canvas().RequireFont();
    vcl::TRect upright = bitmap.GetClientRect();
    DrawTextColored(bitmap.Canvas().Handle(), text, upright, drawTextFlags, color, true);
    bitmap.Rotate(angle);
    BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), bitmap.Canvas().Handle(), 0, 0, SRCCOPY);
}

vcl::TSize TuiCanvas::MeasureText(rtl::UnicodeStringView text) {
    return FCanvas->TextExtent(text);
}

int32_t TuiCanvas::FontHeight(const vcl::TFont& font) {
    SetFont(font);
    return GetTextHeight(u"Qq");
}

void TuiCanvas::MeasureTextRect(rtl::UnicodeStringView text, vcl::TRect& rect, uint16_t flags) {
    const int32_t width = rect.Width();
    const int32_t height = rect.Height();
    const uint32_t drawTextFlags = TextFlagsToDrawTextFlags(flags);
    // A zero or negative width with text becomes one pixel, e.g. Left 10, Right 5 gives Right 11,
    // before DT_CALCRECT widens the box to fit the text.
    if (width <= 0 && !text.empty()) {
        rect.Right = rect.Left + 1;
    }
    FCanvas->RequireFont();
    // DT_VCENTER is dropped and DT_CALCRECT added so DrawText only measures; a failed measure
    // collapses rect to an empty box at its top-left.
    if (DrawTextColored(Handle(), text, rect, (drawTextFlags & ~DT_VCENTER) | DT_CALCRECT, vcl::clDefault, true) == 0) {
        rect = {rect.Left, rect.Top, rect.Left, rect.Top};
    }
    int32_t dx = 0;
    int32_t dy = 0;
    // Alignment uses the width and height from before measuring: width 100, text 40, centred gives
    // dx 30; height 50, text 16, bottom gives dy 34.
    if (drawTextFlags & DT_CENTER) {
        dx = (width - rect.Width()) / 2;
    } else if (drawTextFlags & DT_RIGHT) {
        dx = width - rect.Width();
    }
    if (drawTextFlags & DT_VCENTER) {
        dy = (height - rect.Height()) / 2;
    } else if (drawTextFlags & DT_BOTTOM) {
        dy = height - rect.Height();
    }
    rect = vcl::OffsetRect(rect, dx, dy);
}

void TuiCanvas::AlignTextRectVertically(vcl::TRect& rect, rtl::UnicodeStringView text, TuiAlignmentVert alignment,
                                        bool wordBreak, bool showPrefix, bool enabled, bool dontBreakChars,
                                        bool endEllipsis) {
    if (alignment == vaTop) {
        return;
    }
    // Disabled text has a highlight copy drawn one pixel lower and further right, so it has one
    // pixel less room.
    const int32_t disabledOffset = enabled ? 0 : 1;
    int32_t textHeight = 0;
    if (endEllipsis && wordBreak) {
        // Only whole lines show: the ellipsis ends the last one that fits.
        const int32_t lineHeight = GetTextHeight(u"Wg");
        // Whole lines only, at least one: line height 16 in a 50-pixel rect gives 3 lines, 48; in
        // a 10-pixel rect it gives 16.
        textHeight =
            lineHeight > 0 ? std::max(lineHeight, lineHeight * ((rect.Height() - disabledOffset) / lineHeight)) : 0;
    } else {
        // Measured with zero height and top-left alignment, so only the wrapped height matters.
        vcl::TRect measured{0, 0, rect.Width() - disabledOffset, 0};
        uint16_t flags = tfAlignLeft | tfAlignTop;
        flags |= wordBreak ? tfWordBreak : 0;
        flags |= showPrefix ? tfShowPrefix : 0;
        flags |= dontBreakChars ? tfDontBreakChars : 0;
        MeasureTextRect(text, measured, flags);
        textHeight = measured.Height();
    }
    if (alignment == vaBottom) {
        rect.Top = rect.Bottom - disabledOffset - textHeight;
    } else {
        // Centred: Top 0, Bottom 50, text 16 gives Top 17; vaBottom gives 50 - 16 = 34.
        rect.Top = (rect.Top + rect.Bottom - textHeight) / 2;
    }
}

void TuiCanvas::DrawText(rtl::UnicodeStringView text, const vcl::TRect& rect, uint16_t flags, bool enabled,
                         TuiRotationAngle angle) {
    if (text.empty()) {
        return;
    }
    const bool fastPath = (flags & tfSingleLine) && angle == TuiRotationAngle::None && !(flags & ComplexTextFlags);
    const vcl::TSize extent = MeasureText(text);
    // When the rectangle holds the one-line extent, clipping is dropped for both paths.
    if (rect.Width() >= extent.cx && rect.Height() >= extent.cy) {
        flags |= tfDontClip;
    }
    const int32_t disabledOffset = enabled ? 0 : 1;
    vcl::TRect target = rect;
    if (fastPath) {
        // ExtTextOut has no alignment, so the fast path moves Left and Top itself, only when the
        // text is smaller: rect 0..100, text 40, right and disabled gives Left 59; centred gives
        // 30.
        if (extent.cx < target.Width()) {
            if ((flags & HorizontalAlignmentMask) == tfAlignRight) {
                target.Left = target.Right - extent.cx - disabledOffset;
            } else if ((flags & HorizontalAlignmentMask) == tfAlignHCenter) {
                target.Left = (target.Left + target.Right - extent.cx) / 2;
            }
        }
        if (extent.cy < target.Height()) {
            if ((flags & VerticalAlignmentMask) == tfAlignBottom) {
                target.Top = target.Bottom - extent.cy - disabledOffset;
            } else if ((flags & VerticalAlignmentMask) == tfAlignVCenter) {
                target.Top = (target.Top + target.Bottom - extent.cy) / 2;
            }
        }
    } else if (!(flags & tfSingleLine) && (flags & (tfAlignBottom | tfAlignVCenter))) {
        AlignTextRectVertically(target, text, (flags & tfAlignBottom) ? vaBottom : vaCenter, flags & tfWordBreak,
                                flags & tfShowPrefix, enabled, flags & tfDontBreakChars, flags & tfShowEndEllipsis);
    }
    // The disabled passes change the brush style and font colour; both are put back after drawing.
    const vcl::TBrushStyle brushStyle = Brush().Style();
    const vcl::TColor fontColor = Font().Color();
    if (!enabled) {
        // A clear brush keeps each pass from filling the background, so the shadow pass does not
        // wipe out the highlight beneath it.
        Brush().SetStyle(vcl::bsClear);
        Font().SetColor(static_cast<vcl::TColor>(ColorToRGB(vcl::clBtnHighlight)));
        OutputText(text, vcl::OffsetRect(target, 1, 1), flags, angle, fastPath);
        Font().SetColor(static_cast<vcl::TColor>(ColorToRGB(vcl::clBtnShadow)));
    }
    OutputText(text, target, flags, angle, fastPath);
    if (Brush().Style() != brushStyle) {
        Brush().SetStyle(brushStyle);
    }
    Font().SetColor(fontColor);
}

void TuiCanvas::OutputText(rtl::UnicodeStringView text, const vcl::TRect& rect, uint16_t flags, TuiRotationAngle angle,
                           bool fastPath) {
    if (!fastPath) {
        // clDefault leaves the colour to the canvas's font, so the colours set for the disabled
        // passes are the ones drawn.
        DrawRotatedText(*this, text, rect, TextFlagsToDrawTextFlags(flags), vcl::clDefault, angle);
        return;
    }
    FCanvas->RequireFont();
    // The brush's style decides whether ExtTextOut fills the text background, so it is selected
    // before the call.
    FCanvas->RequireBrush();
    // The adjusted rectangle serves both as the text origin (Left, Top) and, without tfDontClip,
    // as the clip box.
    const UINT options = (flags & tfDontClip) ? 0 : ETO_CLIPPED;
    ExtTextOutW(Handle(), rect.Left, rect.Top, options, vcl::AsRECT(&rect), vcl::AsWide(text.data()),
                static_cast<UINT>(text.size()), nullptr);
}

void TuiCanvas::SetFontAngle(int32_t angle) {
    // Orientation is in tenths of a degree: 90 becomes 900.
    Font().SetOrientation(angle * 10);
}

} // namespace ui
