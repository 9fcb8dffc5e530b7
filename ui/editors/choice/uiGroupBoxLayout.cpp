/*
 * Turns a caption alignment into rectangles for a group box: where a plain caption sits on the
 * frame, where a panel's caption sits inside it, and the band, text and frame of a skinned
 * caption. An alignment first maps to a side (top, bottom, left, right or none). The side decides
 * how thickness and insets apply, and the alignment's lean along that side places the text.
 * Callers pass the box size, the measured text size and, for skins, the caption insets. The
 * functions keep no state.
 */
#include "ui/editors/choice/uiGroupBoxLayout.h"

namespace ui {

namespace {

// The fixed distance of a caption from the box's corner.
constexpr int32_t captionCornerOffset = 8;

// These tests group alignments by where the caption hugs or centres on each axis; the left-side
// alignments also lean left, and alCenterCenter is centred both ways, so PanelCaptionBounds can
// pad each edge on its own.
bool LeansLeft(TuiCaptionAlignment a) {
    return a == alTopLeft || a == alBottomLeft || a == alLeftTop || a == alLeftCenter || a == alLeftBottom;
}
bool LeansRight(TuiCaptionAlignment a) {
    return a == alTopRight || a == alBottomRight || a == alRightTop || a == alRightCenter || a == alRightBottom;
}
bool LeansUp(TuiCaptionAlignment a) {
    return a == alTopLeft || a == alTopCenter || a == alTopRight || a == alLeftTop || a == alRightTop;
}
bool LeansDown(TuiCaptionAlignment a) {
    return a == alBottomLeft || a == alBottomCenter || a == alBottomRight || a == alLeftBottom || a == alRightBottom;
}
bool CentredAcross(TuiCaptionAlignment a) {
    return a == alTopCenter || a == alBottomCenter || a == alCenterCenter;
}
bool CentredDown(TuiCaptionAlignment a) {
    return a == alLeftCenter || a == alRightCenter || a == alCenterCenter;
}

// A caption turned a quarter turn on the left or right side: thickness h across, length w along the side.
vcl::TRect SideCaptionRect(TuiCaptionAlignment alignment, vcl::TSize box, int32_t s, int32_t w, int32_t h) {
    const int32_t W = box.cx;
    const int32_t H = box.cy;
    switch (alignment) {
    case alLeftTop:
        return {0, captionCornerOffset, h, captionCornerOffset + 1 + w};
    case alLeftCenter: {
        // Centres the caption along the height less the shadow; for example, H=100, s=4 and w=40
        // give bottom=96-(96-40)/2=68 and top=68-40-1=27.
        const int32_t bottom = H - s - (H - s - w) / 2;
        return {0, bottom - w - 1, h, bottom};
    }
    case alLeftBottom: {
        const int32_t bottom = H - s - captionCornerOffset;
        return {0, bottom - w - 1, h, bottom};
    }
    case alRightTop:
        return {W - h, captionCornerOffset, W, captionCornerOffset + w};
    case alRightCenter: {
        const int32_t top = (H - w) / 2;
        return {W - h, top, W, top + w};
    }
    default:
        // Reached for alRightBottom: the caption ends captionCornerOffset above the box's bottom
        // edge.
        return {W - h, H - captionCornerOffset - w, W, H - captionCornerOffset};
    }
}

} // namespace

TuiGroupBoxCaptionPosition AlignmentToCaptionPosition(TuiCaptionAlignment alignment) {
    // Compares by order, so the enumeration must stay grouped by side, with alTopRight,
    // alBottomRight, alLeftBottom and alRightBottom closing the groups; any value past
    // alRightBottom gets cpNone.
    if (alignment <= alTopRight) {
        return cpTop;
    }
    if (alignment <= alBottomRight) {
        return cpBottom;
    }
    if (alignment <= alLeftBottom) {
        return cpLeft;
    }
    return alignment <= alRightBottom ? cpRight : cpNone;
}

TuiGroupCaptionPosition PainterCaptionPosition(TuiGroupBoxCaptionPosition position) {
    switch (position) {
    case cpTop:
        return gcpTop;
    case cpBottom:
        return gcpBottom;
    case cpLeft:
        return gcpLeft;
    case cpRight:
        return gcpRight;
    case cpNone:
        break;
    }
    // cpNone, and any value the switch does not name, maps to the painter's gcpNone.
    return gcpNone;
}

bool IsSideAlignment(TuiCaptionAlignment alignment) {
    const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(alignment);
    return position == cpLeft || position == cpRight;
}

vcl::TRect StandardCaptionRect(TuiCaptionAlignment alignment, vcl::TSize box, int32_t shadow, vcl::TSize textSize) {
    const int32_t w = textSize.cx;
    const int32_t h = textSize.cy;
    // An empty text gives an empty rectangle, so no caption is placed.
    if (w == 0 && h == 0) {
        return {};
    }
    if (IsSideAlignment(alignment)) {
        return SideCaptionRect(alignment, box, shadow, w, h);
    }
    // Left-leaning top and bottom captions start captionCornerOffset in from the left corner.
    vcl::TRect rect{captionCornerOffset, 0, captionCornerOffset + w, h};
    if (CentredAcross(alignment)) {
        // Centred in the width less the shadow; for example, box.cx=200, shadow=4 and w=60 give
        // Left=(196-60)/2=68 and Right=128.
        rect.Left = (box.cx - shadow - w) / 2;
        rect.Right = rect.Left + w;
    } else if (alignment == alTopRight || alignment == alBottomRight) {
        // With the same numbers, a right caption ends at 200-4-8=188 and starts at 128.
        rect.Right = box.cx - shadow - captionCornerOffset;
        rect.Left = rect.Right - w;
    }
    if (AlignmentToCaptionPosition(alignment) == cpBottom) {
        // A bottom caption sits on the box's bottom edge; the shadow is not taken off here.
        rect.Top = box.cy - h;
        rect.Bottom = box.cy;
    } else if (alignment == alCenterCenter) {
        rect.Top = (box.cy - shadow - h) / 2;
        rect.Bottom = rect.Top + h;
    }
    return rect;
}

vcl::TRect PanelCaptionBounds(TuiCaptionAlignment alignment, const vcl::TRect& bounds, int32_t captionIndent) {
    // A centred axis is padded by 2 on both of its edges; an axis the caption leans on is padded
    // by captionIndent on that edge only. For bounds {0,0,100,50} and an indent of 5, alTopLeft
    // gives {5,5,100,50} and alCenterCenter gives {2,2,98,48}.
    const int32_t across = CentredAcross(alignment) ? 2 : captionIndent;
    const int32_t down = CentredDown(alignment) ? 2 : captionIndent;
    vcl::TRect result = bounds;
    if (LeansLeft(alignment) || CentredAcross(alignment)) {
        result.Left += across;
    }
    if (LeansRight(alignment) || CentredAcross(alignment)) {
        result.Right -= across;
    }
    if (LeansUp(alignment) || CentredDown(alignment)) {
        result.Top += down;
    }
    if (LeansDown(alignment) || CentredDown(alignment)) {
        result.Bottom -= down;
    }
    return result;
}

vcl::TRect PlacePanelCaption(TuiCaptionAlignment alignment, const vcl::TRect& bounds, vcl::TSize textSize) {
    // Starts as a text-sized rectangle at the bounds' top-left corner, then moves across and down
    // as the alignment leans or centres; for example, a width of 96 and a text 40 wide, centred,
    // start 28 in.
    vcl::TRect rect{bounds.Left, bounds.Top, bounds.Left + textSize.cx, bounds.Top + textSize.cy};
    if (CentredAcross(alignment)) {
        rect.Left = bounds.Left + (bounds.Width() - textSize.cx) / 2;
    } else if (LeansRight(alignment)) {
        rect.Left = bounds.Right - textSize.cx;
    }
    rect.Right = rect.Left + textSize.cx;
    if (CentredDown(alignment)) {
        rect.Top = bounds.Top + (bounds.Height() - textSize.cy) / 2;
    } else if (LeansDown(alignment)) {
        rect.Top = bounds.Bottom - textSize.cy;
    }
    rect.Bottom = rect.Top + textSize.cy;
    return rect;
}

// Sums the two insets that lie across the caption's side; for example, insets {3,2,3,4} give 2+4=6
// for top or bottom and 3+3=6 for left or right.
int32_t CaptionInsetsAcross(const vcl::TRect& insets, TuiGroupBoxCaptionPosition position) {
    switch (position) {
    case cpTop:
    case cpBottom:
        return insets.Top + insets.Bottom;
    case cpLeft:
    case cpRight:
        return insets.Left + insets.Right;
    default:
        return 0;
    }
}

namespace {

// The band on the caption's side: the text's thickness plus the insets across it, reaching outward past the box's
// edge by the insets when nonClient. A centred caption is the text's size in the middle.
vcl::TRect SkinCaptionBand(TuiGroupBoxCaptionPosition position, vcl::TSize box, vcl::TSize textSize, int32_t extra,
                           bool nonClient) {
    vcl::TRect band{0, 0, box.cx, box.cy};
    // Text height is the thickness on every side; on the left and right the text is turned, so its
    // height runs across the box.
    const int32_t thick = textSize.cy;
    switch (position) {
    case cpTop:
        // For textSize.cy=16 and extra=6 on a 200-wide box, the band is {0,-6,200,16} when
        // nonClient (its top outside the client area) and {0,0,200,22} otherwise.
        band.Bottom = band.Top + thick;
        if (nonClient) {
            band.Top -= extra;
        } else {
            band.Bottom += extra;
        }
        return band;
    case cpBottom:
        // Bottom and right bands grow inward by thick plus extra whether or not nonClient.
        band.Top = band.Bottom - thick - extra;
        return band;
    case cpLeft:
        band.Right = band.Left + thick;
        if (nonClient) {
            band.Left -= extra;
        } else {
            band.Right += extra;
        }
        return band;
    case cpRight:
        band.Left = band.Right - thick - extra;
        return band;
    default:
        // Without a side, the band is just the text's size in the middle of the box.
        band.Left = (box.cx - textSize.cx) / 2;
        band.Top = (box.cy - thick) / 2;
        band.Right = band.Left + textSize.cx;
        band.Bottom = band.Top + thick;
        return band;
    }
}

// The text inside the band: along it as the alignment leans, w long.
vcl::TRect SkinCaptionText(TuiCaptionAlignment alignment, const vcl::TRect& band, const vcl::TRect& insets, int32_t w) {
    // Starts as the band less the insets; along the band it is then cut to w where the alignment
    // leans right, down or to the centre. The left- and top-leaning cases in the default branch
    // keep the full length.
    vcl::TRect text{band.Left + insets.Left, band.Top + insets.Top, band.Right - insets.Right,
                    band.Bottom - insets.Bottom};
    switch (alignment) {
    case alTopRight:
    case alBottomRight:
        // For a band {0,0,200,22} with insets of 3 and w=60, the text runs from 137 to 197.
        text.Left = text.Right - w;
        break;
    case alTopCenter:
    case alBottomCenter:
        text.Left = (text.Left + text.Right - w) / 2;
        break;
    case alLeftTop:
    case alRightTop:
        text.Bottom = text.Top + w;
        break;
    case alLeftBottom:
    case alRightBottom:
        text.Top = text.Bottom - w;
        break;
    case alLeftCenter:
    case alRightCenter:
        text.Top = (text.Top + text.Bottom - w) / 2;
        text.Bottom = text.Top + w;
        break;
    default:
        break;
    }
    return text;
}

} // namespace

TuiGroupBoxLayout SkinCaptionLayout(TuiCaptionAlignment alignment, vcl::TSize box, vcl::TSize textSize,
                                    const vcl::TRect& captionInsets, bool nonClient) {
    const TuiGroupBoxCaptionPosition position = AlignmentToCaptionPosition(alignment);
    // The insets across the side widen the band, or, with the band outside, push it past the box's
    // edge.
    const int32_t extra = CaptionInsetsAcross(captionInsets, position);
    TuiGroupBoxLayout layout;
    layout.FrameRect = {0, 0, box.cx, box.cy};
    // With the band outside, the frame fills the client area, which ends short of the box on the far side.
    if (nonClient && (position == cpTop || position == cpBottom)) {
        layout.FrameRect.Bottom -= extra;
    } else if (nonClient && (position == cpLeft || position == cpRight)) {
        layout.FrameRect.Right -= extra;
    }
    // The band is laid out first, because the text is placed inside it.
    layout.CaptionRect = SkinCaptionBand(position, box, textSize, extra, nonClient);
    layout.TextRect = SkinCaptionText(alignment, layout.CaptionRect, captionInsets, textSize.cx);
    return layout;
}

// Sets the band's thickness from the edge it is anchored on and moves only the inner edge; for
// example, the top band {0,-6,200,16} with a thickness of 30 ends at 24. cpNone leaves the
// rectangle unchanged.
void SetCaptionThickness(vcl::TRect& captionRect, TuiGroupBoxCaptionPosition position, int32_t thickness) {
    switch (position) {
    case cpTop:
        captionRect.Bottom = captionRect.Top + thickness;
        return;
    case cpBottom:
        captionRect.Top = captionRect.Bottom - thickness;
        return;
    case cpLeft:
        captionRect.Right = captionRect.Left + thickness;
        return;
    case cpRight:
        captionRect.Left = captionRect.Right - thickness;
        return;
    default:
        return;
    }
}

} // namespace ui
