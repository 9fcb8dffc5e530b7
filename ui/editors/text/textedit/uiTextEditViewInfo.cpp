/*
 * Paints a text editor's content from the values its view data filled in: background and buttons,
 * an optional frame, the text or an owner draw, and a focus rectangle. The text's rows, rectangle,
 * parameters and clamped selection are cached in TextLayout. PrepareTextOutData builds them once
 * per clear of Done, and DrawText draws them with the selection highlighted. Offset moves the
 * cached rows along with the rectangles so they need not be laid out again. GetHintInfoIn measures
 * the whole text to tell whether a hint is needed.
 */
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"

#include "rtl/WindowsApi.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/text/uiDrawTextUtils.h"

#include <algorithm>
#include <climits>

namespace ui {

// Background and buttons, the one-pixel frame of a standalone editor, the text (unless the inner edit shows it) and
// the focus rectangle of an editor without inner edit.
void TuiCustomTextEditViewInfo::PaintContent(TuiCanvas& canvas) {
    DrawEditBackgroundAndButtons(canvas, !SelectionBarVisible, NativeBackgroundKind());
    vcl::TRect rect = ClientRect;
    if (!IsInplace) {
        // The frame uses the background colour, and is skipped for native non-selected,
        // transparent or locked editors.
        if (!((NativeStyle && !SelectionBarVisible) || Transparent || EditingStyle == tesLocked)) {
            canvas.FrameRect(rect, BackgroundColor);
        }
        // The content area still shrinks by one pixel whether or not the frame was drawn, so the
        // text keeps its place.
        rect = InflateRectBy(rect, -1, -1);
    }
    if (OwnerDrawn && OnOwnerDraw) {
        OnOwnerDraw(*this, canvas, rect);
    } else {
        if (SelectionBarVisible) {
            canvas.FillRectColor(rect, vcl::clHighlight);
        }
        // A paint copy draws the text even when the inner edit shows it.
        if (!InnerEditShown || IsPaintCopy) {
            DrawText(canvas);
        }
    }
    // The focus rectangle uses the colours of the bar or of the background, so it contrasts with
    // what is under it.
    if (!InnerEditShown && Focused && !IsInplace && !PopupShown) {
        canvas.Font().SetColor(SelectionBarVisible ? vcl::clHighlightText : vcl::clBtnText);
        canvas.SetBrushColor(SelectionBarVisible ? vcl::clHighlight : BackgroundColor);
        canvas.DrawFocusRect(rect);
    }
}

// A value chosen from a list frames as a combo box: a list-only one as a whole face, an editable one as a field.
TuiEditBackgroundKind TuiCustomTextEditViewInfo::NativeBackgroundKind() const {
    if (!HasListSelection) {
        return ebkEdit;
    }
    return EditingStyle == tesListOnly || EditingStyle == tesLocked ? ebkComboList : ebkComboEdit;
}

void TuiCustomTextEditViewInfo::DrawText(TuiCanvas& canvas) {
    if (Text.empty()) {
        return;
    }
    if (Font != nullptr) {
        canvas.SetFont(*Font);
    }
    canvas.Font().SetColor(SelectionBarVisible ? vcl::clHighlightText : TextColor);
    AdjustTextParams(canvas);
    canvas.Canvas().RequireFont();
    PrepareTextOutData(canvas);
    // No rows means the layout found nothing to draw, for example because of an empty text
    // rectangle.
    if (TextLayout.Rows.Count() == 0) {
        return;
    }
    DrawTextRowsHighlighted(canvas.Handle(), TextLayout.Rect, TextLayout.Params, TextLayout.Rows, TextLayout.SelStart,
                            TextLayout.SelLength, TextLayout.SelBackColor, TextLayout.SelTextColor,
                            TextLayout.Truncated);
}

void TuiCustomTextEditViewInfo::PrepareTextOutData(TuiCanvas& canvas) {
    if (TextLayout.Done) {
        return;
    }
    TextLayout.Done = true;
    // Rows are reset before the empty checks, so a stale layout never survives a text change.
    TextLayout.Rows.SetText(Text);
    TextLayout.Truncated = false;
    if (Text.empty()) {
        return;
    }
    TextLayout.Params = InitTextParams(canvas.Handle(), TextFlags);
    TextLayout.Rect = TextRect;
    if (IsRectEmptyArea(TextLayout.Rect)) {
        return;
    }
    TextLayout.Truncated =
        !BreakTextIntoRows(canvas.Handle(), Text, TextLayout.Rect, TextLayout.Params, TextLayout.Rows, LineLimit);
    LayOutTextRows(TextLayout.Rect, TextLayout.Params, TextLayout.Rows);
    const auto length = static_cast<int32_t>(Text.size());
    TextLayout.SelStart = SelStart;
    // Clamps the selection to the text. With length 10, start 7 and length 5, 3 characters are
    // kept; a start of 10 or more gives 0.
    TextLayout.SelLength = SelStart < 0 || SelStart >= length ? 0 : std::min(SelLength, length - SelStart);
    TextLayout.SelBackColor = SelectionBackColor;
    TextLayout.SelTextColor = SelectionTextColor;
}

void TuiCustomTextEditViewInfo::Offset(int32_t dx, int32_t dy) {
    TuiCustomEditViewInfo::Offset(dx, dy);
    TextRect = ShiftRect(TextRect, dx, dy);
    // Until the layout is built there are no cached rows to move.
    if (!TextLayout.Done) {
        return;
    }
    TextLayout.Rect = ShiftRect(TextLayout.Rect, dx, dy);
    for (int32_t i = 0; i < TextLayout.Rows.Count(); ++i) {
        TextLayout.Rows[i].X += dx;
        TextLayout.Rows[i].Y += dy;
    }
}

bool TuiCustomTextEditViewInfo::GetHintInfoIn(TuiCanvas& canvas, vcl::TPoint point, vcl::TRect& hintRect,
                                              bool& multiLine, rtl::UnicodeString& hintText,
                                              const vcl::TRect& visibleBounds) {
    vcl::TRect visible = TextRect;
    if (!IsRectEmptyArea(visibleBounds)) {
        // Only the part of the text visible within the given bounds counts.
        IntersectRects(visible, visibleBounds, TextRect);
    }
    if (!Text.empty() && visible.Contains(point)) {
        if (Font != nullptr) {
            canvas.SetFont(*Font);
        }
        canvas.Canvas().RequireFont();
        vcl::TRect needed{0, 0, TextRect.Width(), INT_MAX / 2};
        // Drops single-line and vertical alignment, so the measure wraps at the text's width and
        // gives its full height.
        const uint32_t flags = (TextFlags & ~(tlSingleLine | tlVertAlignMask)) | tlCalcRect;
        DrawTextWide(canvas.Handle(), Text, needed, flags);
        // A hint is given only when the full text does not fit within the visible part.
        if (needed.Height() > visible.Height() || needed.Width() > visible.Width()) {
            hintText = Text;
            hintRect = TextRect;
            // The hint is multi-line only when the text itself wraps into rows.
            multiLine = (TextFlags & tlWordBreak) != 0 && (TextFlags & tlSingleLine) == 0;
            return true;
        }
    }
    // Otherwise the base view info decides, for example for buttons.
    return TuiCustomEditViewInfo::GetHintInfoIn(canvas, point, hintRect, multiLine, hintText, visibleBounds);
}

} // namespace ui
