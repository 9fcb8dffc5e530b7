/*
 * Draws wrapped text on a Windows device context. DrawTextWide selects the call's font and text
 * colour, builds text parameters from the font's metrics and the flags, then breaks the text into
 * rows through a device that measures in the context's font. It then does one of three things:
 * computes the rectangle the text needs, counts the rows, or lays the rows out and paints them
 * with TTextRowsPainter. The painter draws each row in its band, shortening the last row behind an
 * ellipsis, justifying, clipping and highlighting a selection. It draws rows too low to read as
 * bars, using the two brushes InitializeTextUnit creates and FinalizeTextUnit releases. The ANSI
 * entry points first convert their text with the code page of a charset.
 */
#include "ui/core/text/uiDrawTextUtils.h"

#include "rtl/text/CodePages.h"
#include "ui/core/encoding/uxTextConversions.h"
#include "ui/core/graphics/uiDCServices.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/core/text/uiTextBreakRules.h"
#include "ui/core/text/uiTextBreaking.h"
#include "ui/core/text/uiTextOutput.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/GdiObjects.h"
#include "vcl/system/Win32.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// Drawn after the shortened last row; InitTextParams measures it only when tlEndEllipsis is set
// and passes the width to TextParamsOf.
constexpr char16_t Ellipsis[] = u"...";
// Rows lower than this many device pixels cannot be read: patterned text draws them as bars.
constexpr int ReadableRowPixels = 6;

// Shared by every painter for the bars of patterned text; empty until InitializeTextUnit and again
// after FinalizeTextUnit.
vcl::TBrushHandle SolidRowBrush;
vcl::TBrushHandle CheckeredRowBrush;

vcl::TBrushHandle CreateMonochromePatternBrush(const WORD (&rows)[8]) {
    const vcl::TBitmapHandle pattern(CreateBitmap(8, 8, 1, 1, rows));
    return vcl::TBrushHandle(CreatePatternBrush(pattern.Get()));
}

// Breaking measures in the device context's font; East Asian characters are those of the process's code page.
class TDCTextDevice final : public TuiTextDevice {
public:
    explicit TDCTextDevice(HDC dc) : FDC(dc) {}

    // The same choice as the painter's Extent, so rows are broken and painted with the same
    // measurement.
    vcl::TSize TextExtent(rtl::UnicodeStringView text, bool expandTabs) override {
        return expandTabs ? MeasureTextExtent(FDC, text) : TextOutput().MeasureText(FDC, text);
    }
    bool IsDoubleByteCharacter(char16_t c) override { return EncodesInSeveralBytes(c, rtl::cpProcessAnsi); }

private:
    HDC FDC;
};

// On a metafile context the painter skips its RectVisible test and drops the selection, so nothing
// is highlighted there.
bool IsMetafileDC(HDC dc) {
    const DWORD type = GetObjectType(dc);
    return type == OBJ_METADC || type == OBJ_ENHMETADC || type == OBJ_METAFILE || type == OBJ_ENHMETAFILE;
}

// clNone and clDefault both mean no colour: no highlight brush is made and no highlight text
// colour is set.
bool IsRealColor(vcl::TColor color) {
    return color != vcl::clNone && color != vcl::clDefault;
}

// Logical units of count device pixels, horizontally (x) or vertically.
int32_t LogicalPixels(HDC dc, int count, bool vertical) {
    // Maps a vector rather than one point, so the mapping's origin cancels out. For example, if
    // each device pixel spans 2 logical units, count 6 gives 12; a result of 0 is raised to 1.
    POINT points[2] = {{0, 0}, {vertical ? 0 : count, vertical ? count : 0}};
    DPtoLP(dc, points, 2);
    return std::max<int32_t>(1, std::abs(vertical ? points[1].y - points[0].y : points[1].x - points[0].x));
}

// Wide metrics first, then ANSI. The ANSI break character is a byte and goes through uint8_t so
// values above 0x7F do not sign-extend. If both calls fail, every field is zero.
TuiTextFontMetrics FontMetricsOf(HDC dc) {
    TEXTMETRICW wide{};
    if (GetTextMetricsW(dc, &wide)) {
        return {wide.tmHeight,
                wide.tmExternalLeading,
                wide.tmWeight,
                wide.tmMaxCharWidth,
                static_cast<char16_t>(wide.tmBreakChar),
                wide.tmCharSet};
    }
    TEXTMETRICA ansi{};
    if (GetTextMetricsA(dc, &ansi)) {
        return {ansi.tmHeight,
                ansi.tmExternalLeading,
                ansi.tmWeight,
                ansi.tmMaxCharWidth,
                static_cast<char16_t>(static_cast<uint8_t>(ansi.tmBreakChar)),
                ansi.tmCharSet};
    }
    return {};
}

// Draws the rows of one text in one rectangle.
class TTextRowsPainter {
public:
    TTextRowsPainter(HDC dc, const vcl::TRect& rect, const TuiTextParams& params, const TuiTextRows& rows,
                     bool truncated)
        : FDC(dc), FRect(rect), FParams(params), FRows(rows), FTruncated(truncated), FMetafile(IsMetafileDC(dc)) {
        // Bars replace text only when asked and the row is lower than 6 device pixels in logical
        // units; with a 1:1 mapping, RowHeight 4 gives bars.
        FPatterned = params.PatternedText && params.RowHeight < LogicalPixels(dc, ReadableRowPixels, true);
        FJustified = params.HorzAlign == thaJustify || params.HorzAlign == thaDistribute;
    }

    void SetHighlight(int32_t selStart, int32_t selLength, vcl::TColor backColor, vcl::TColor textColor) {
        FSelStart = selStart;
        // The brush exists only for a real selection and a real colour; without it
        // PaintHighlighted still clips and recolours the text but fills nothing.
        FSelLength = FMetafile ? 0 : selLength;
        if (FSelLength >= 1 && IsRealColor(backColor)) {
            FHighlightBrush.Reset(CreateSolidBrush(ColorToRGB(backColor)));
        }
        FHighlightTextColor = textColor;
    }

    void PaintRows() {
        for (int32_t i = 0; i < FRows.Count(); ++i) {
            PaintRow(i);
        }
    }

private:
    vcl::TSize Extent(rtl::UnicodeStringView text) const {
        return FParams.ExpandTabs ? MeasureTextExtent(FDC, text) : TextOutput().MeasureText(FDC, text);
    }

    void Output(int32_t x, int32_t y, rtl::UnicodeStringView text) const {
        if (FParams.ExpandTabs) {
            TabbedTextOutLimited(FDC, x, y, text, x);
        } else {
            TextOutput().OutputText(FDC, x, y, text);
        }
    }

    vcl::TRect Band(const TuiTextRow& row) const {
        return {FRect.Left, row.Y, FRect.Right, row.Y + FParams.FullRowHeight};
    }

    // The longest start of text that fits width; at least one character with left alignment.
    size_t FittingLength(rtl::UnicodeStringView text, int32_t width) const {
        // Binary search where fits is a prefix length known to fit and tooWide one known not to;
        // size+1 is never measured. Starting at 1 keeps one character for left alignment even when
        // it is too wide. Example: "abcdef" where 3 characters fit gives middle 3 (fits), then 5
        // and 4 (too wide), so 3. For empty text the loop does not run, and min turns 1 into 0.
        size_t fits = FParams.HorzAlign == thaLeft ? 1 : 0;
        size_t tooWide = text.size() + 1;
        while (tooWide - fits > 1) {
            const size_t middle = fits + (tooWide - fits) / 2;
            if (Extent(text.substr(0, middle)).cx <= width) {
                fits = middle;
            } else {
                tooWide = middle;
            }
        }
        return std::min(fits, text.size());
    }

    void PaintRow(int32_t index) {
        const TuiTextRow& row = FRows[index];
        const vcl::TRect band = Band(row);
        // Only the last row, and only when rows were cut off or that row is wider than the
        // rectangle.
        const bool ellipsisRow =
            FParams.EndEllipsis && index == FRows.Count() - 1 && (FTruncated || row.Width > FRect.Width());
        // An empty row draws nothing, except that a truncated last row still shows the ellipsis,
        // placed as if its text had zero width.
        if (row.Length == 0) {
            if (ellipsisRow && FTruncated) {
                PaintEllipsis(EllipsisRowX(row, 0), row);
            }
            return;
        }
        if (!FMetafile && !RectVisible(FDC, vcl::AsRECT(&band))) {
            return;
        }
        if (FPatterned) {
            PaintBar(row, band);
            return;
        }
        rtl::UnicodeStringView text = FRows.RowText(index);
        int32_t width = row.Width;
        TuiTextRow placed = row;
        if (ellipsisRow) {
            // Text plus ellipsis must fit the rectangle's width; the kept text is measured again,
            // and the start is placed by the alignment.
            text = text.substr(0, FittingLength(text, FRect.Width() - FParams.EndEllipsisWidth));
            width = Extent(text).cx;
            placed.X = EllipsisRowX(row, width);
        }
        const int saved = SaveDC(FDC);
        // Spreads the rectangle's spare width over the row's break characters: rectangle 200 and
        // row 170 with 3 breaks spreads 30. The ellipsis row and a row with no breaks are not
        // justified.
        if (FJustified && !ellipsisRow && row.BreakCount > 0) {
            SetTextJustification(FDC, FRect.Width() - row.Width, row.BreakCount);
        }
        // Clips to the band within the rectangle only when the placed text or its band would leave
        // the rectangle.
        if (!FParams.NoClip && !Fits(placed.X, width, band)) {
            const vcl::TRect clip = vcl::IntersectRect(band, FRect);
            IntersectClipRect(FDC, clip.Left, clip.Top, clip.Right, clip.Bottom);
        }
        // The highlight goes first: it draws the selected part and removes it from the clip
        // region, so Output draws only the rest. That exclusion lasts until RestoreDC below.
        PaintHighlight(placed, text, width, ellipsisRow);
        Output(placed.X, placed.Y, text);
        if (ellipsisRow) {
            PaintEllipsis(placed.X + width, placed);
        }
        SetTextJustification(FDC, 0, 0);
        RestoreDC(FDC, saved);
    }

    // Where the shortened text of the ellipsis row starts: text and ellipsis are placed as one piece by the
    // alignment. The row was placed by its whole width, which starts a centred or right-aligned row left of the
    // rectangle when it is too wide (nothing shows) and puts its ellipsis past the right edge when it fits.
    int32_t EllipsisRowX(const TuiTextRow& row, int32_t width) const {
        // Example with Left 0, width 100, text 60 and ellipsis 12, so shown is 72: centred gives x
        // = 14, right-aligned gives x = 28, and left keeps row.X.
        const int32_t shown = width + FParams.EndEllipsisWidth;
        int32_t x = row.X;
        if (FParams.HorzAlign == thaCenter) {
            x = FRect.Left + (FRect.Width() - shown) / 2;
        } else if (FParams.HorzAlign == thaRight) {
            x = FRect.Right - shown;
        }
        return FParams.PreventLeftExceed ? std::max(x, FRect.Left) : x;
    }

    bool Fits(int32_t x, int32_t width, const vcl::TRect& band) const {
        return x >= FRect.Left && x + width <= FRect.Right && band.Top >= FRect.Top && band.Bottom <= FRect.Bottom;
    }

    // The selected part on the highlight brush in the highlight colour, then taken out of the clip region so the row
    // drawn afterwards leaves it; an ellipsis the selection runs into is highlighted too.
    void PaintHighlight(const TuiTextRow& row, rtl::UnicodeStringView text, int32_t width, bool ellipsisRow) {
        if (FSelLength < 1) {
            return;
        }
        // The selection is clamped to the drawn text and made relative to the row. Example: Offset
        // 10 and 5 characters drawn (end 15), selection start 12 and length 8: from 2, to 5. The
        // ellipsis is highlighted too, because the selection runs past 15.
        const auto drawnEnd = row.Offset + static_cast<int32_t>(text.size());
        const int32_t from = std::max(FSelStart, row.Offset) - row.Offset;
        const int32_t to = std::min(FSelStart + FSelLength, drawnEnd) - row.Offset;
        if (to > from) {
            const vcl::TRect area{row.X + OffsetOf(text, from, width), row.Y, row.X + OffsetOf(text, to, width),
                                  row.Y + FParams.FullRowHeight};
            PaintHighlighted(area, [&] { Output(row.X, row.Y, text); });
        }
        if (ellipsisRow && FSelStart <= drawnEnd && FSelStart + FSelLength > drawnEnd) {
            const int32_t x = row.X + width;
            const vcl::TRect area{x, row.Y, x + FParams.EndEllipsisWidth, row.Y + FParams.FullRowHeight};
            PaintHighlighted(area, [&] { TextOutput().OutputClippedText(FDC, x, row.Y, nullptr, Ellipsis); });
        }
    }

    // Where character position lies in the drawn row: measured from the row's start, or for text drawn with the
    // rules of Chinese and Arabic scripts from its end.
    int32_t OffsetOf(rtl::UnicodeStringView text, int32_t position, int32_t width) const {
        const auto at = static_cast<size_t>(position);
        // For these charsets the offset is the row width minus the width of the text after
        // position.
        if (UsesSpecialCharset(FParams.CharSet, text)) {
            return width - Extent(text.substr(at)).cx;
        }
        return Extent(text.substr(0, at)).cx;
    }

    template <class TOutput>
    void PaintHighlighted(const vcl::TRect& area, TOutput output) {
        if (FHighlightBrush) {
            FillRect(FDC, vcl::AsRECT(&area), FHighlightBrush.Get());
        }
        const int saved = SaveDC(FDC);
        IntersectClipRect(FDC, area.Left, area.Top, area.Right, area.Bottom);
        if (IsRealColor(FHighlightTextColor)) {
            SetTextColor(FDC, ColorToRGB(FHighlightTextColor));
        }
        output();
        RestoreDC(FDC, saved);
        ExcludeClipRect(FDC, area.Left, area.Top, area.Right, area.Bottom);
    }

    void PaintEllipsis(int32_t x, const TuiTextRow& row) const {
        // Nothing when the ellipsis would start at or past the right edge. It is clipped only when
        // it crosses that edge and NoClip is off.
        if (x >= FRect.Right) {
            return;
        }
        const vcl::TRect clip = vcl::IntersectRect(Band(row), FRect);
        const bool clipped = !FParams.NoClip && x + FParams.EndEllipsisWidth > FRect.Right;
        TextOutput().OutputClippedText(FDC, x, row.Y, clipped ? &clip : nullptr, Ellipsis);
    }

    // A row too low to read: a bar over the window colour, solid for a bold font, half-toned otherwise.
    // The bar keeps inside the rectangle on both sides: a centred or right-aligned row wider than the rectangle
    // starts left of it.
    void PaintBar(const TuiTextRow& row, const vcl::TRect& band) const {
        // Inset by OnePixel top and bottom. For a band 2 high with OnePixel 1 that leaves height
        // 0, which the next line raises to 1.
        vcl::TRect bar{std::max(row.X, FRect.Left), band.Top + FParams.OnePixel,
                       std::min(row.X + row.Width, FRect.Right), band.Bottom - FParams.OnePixel};
        bar.Bottom = std::max(bar.Bottom, bar.Top + FParams.OnePixel);
        // A monochrome pattern brush paints with the context's text and background colours, so the
        // window colour becomes one of the bar's two colours.
        const COLORREF previousBackground = SetBkColor(FDC, ColorToRGB(vcl::clWindow));
        const vcl::TSelectedObject brush(FDC, FParams.Bold ? SolidRowBrush.Get() : CheckeredRowBrush.Get());
        PatBlt(FDC, bar.Left, bar.Top, bar.Width(), bar.Height(), PATCOPY);
        SetBkColor(FDC, previousBackground);
    }

    HDC FDC;
    vcl::TRect FRect;
    const TuiTextParams& FParams;
    const TuiTextRows& FRows;
    bool FTruncated;
    bool FMetafile;
    bool FPatterned = false;
    bool FJustified = false;
    int32_t FSelStart = 0;
    int32_t FSelLength = 0;
    vcl::TBrushHandle FHighlightBrush;
    vcl::TColor FHighlightTextColor = vcl::clNone;
};

// The device context's font and text colour for the call, and back afterwards.
class TTextFontScope {
public:
    // The font's colour becomes the text colour, and an explicit textColor overrides it; the
    // destructor restores the old font only if one was selected, and always restores the old
    // colour.
    TTextFontScope(HDC dc, vcl::TFont* font, vcl::TColor textColor) : FDC(dc), FPreviousColor(GetTextColor(dc)) {
        if (font) {
            FPreviousFont = SelectObject(dc, font->Handle());
            SetTextColor(dc, ColorToRGB(font->Color()));
        }
        if (textColor != vcl::clDefault) {
            SetTextColor(dc, ColorToRGB(textColor));
        }
    }
    ~TTextFontScope() {
        if (FPreviousFont) {
            SelectObject(FDC, FPreviousFont);
        }
        SetTextColor(FDC, FPreviousColor);
    }
    TTextFontScope(const TTextFontScope&) = delete;
    TTextFontScope& operator=(const TTextFontScope&) = delete;

private:
    HDC FDC;
    COLORREF FPreviousColor;
    HGDIOBJ FPreviousFont = nullptr;
};

bool RectangleUnusable(const vcl::TRect& rect, const TuiTextParams& params) {
    // Measuring needs only a positive width, because the height is computed; drawing needs both
    // sides at least 1.
    return params.CalcRect ? rect.Width() <= 0 : rect.Width() < 1 || rect.Height() < 1;
}

// The rows made again in the width of the longest one and placed: the rectangle the text needs.
vcl::TRect CalculatedTextRect(HDC dc, vcl::TRect textRect, const TuiTextParams& params, TuiTextRows& rows,
                              int32_t maxRows) {
    // Narrows the rectangle to the longest row and, for several lines, breaks again at that width
    // before laying out; the bottom becomes the last row's top plus RowHeight.
    textRect.Right = textRect.Left + LongestTextRowWidth(rows, rows.Count());
    if (!params.SingleLine) {
        BreakTextIntoRows(dc, rows.Text(), textRect, params, rows, maxRows);
    }
    LayOutTextRows(textRect, params, rows);
    textRect.Bottom = rows[rows.Count() - 1].Y + params.RowHeight;
    return textRect;
}

} // namespace

TuiTextParams InitTextParams(HDC dc, uint32_t flags, double lineSpacing) {
    const int32_t ellipsisWidth = (flags & tlEndEllipsis) ? TextOutput().MeasureText(dc, Ellipsis).cx : 0;
    return TextParamsOf(FontMetricsOf(dc), flags, lineSpacing, ellipsisWidth, LogicalPixels(dc, 1, false),
                        GetSystemMetrics(SM_DBCSENABLED) != 0);
}

TuiTextParams InitCanvasTextParams(vcl::TCanvas& canvas, uint32_t flags, double lineSpacing) {
    HDC dc = canvas.Handle();
    // The handle is taken, then the canvas font is made sure of, before metrics are read from the
    // context.
    canvas.RequireFont();
    return InitTextParams(dc, flags, lineSpacing);
}

bool BreakTextIntoRows(HDC dc, rtl::UnicodeStringView text, const vcl::TRect& rect, const TuiTextParams& params,
                       TuiTextRows& rows, int32_t maxRows) {
    // The text is copied only when the view is not already the rows' own text, which is what the
    // callers in this file pass.
    if (text.data() != rows.Text().data()) {
        rows.SetText(rtl::UnicodeString(text));
    }
    TDCTextDevice device(dc);
    return BreakTextIntoRows(device, rect, params, rows, maxRows);
}

bool BreakAnsiTextIntoRowsOnDC(HDC dc, std::string_view text, const vcl::TRect& rect, const TuiTextParams& params,
                               TuiTextRows& rows, int32_t maxRows) {
    rows.SetText(MultiByteToWideWithCodePage(text, CharsetToCodePage(params.CharSet)));
    return BreakTextIntoRows(dc, rows.Text(), rect, params, rows, maxRows);
}

bool BreakAnsiTextIntoRows(vcl::TCanvas& canvas, std::string_view text, const vcl::TRect& rect,
                           const TuiTextParams& params, TuiTextRows& rows, int32_t maxRows) {
    HDC dc = canvas.Handle();
    canvas.RequireFont();
    return BreakAnsiTextIntoRowsOnDC(dc, text, rect, params, rows, maxRows);
}

void DrawTextRowsHighlighted(HDC dc, const vcl::TRect& rect, const TuiTextParams& params, const TuiTextRows& rows,
                             int32_t selStart, int32_t selLength, vcl::TColor highlightBackColor,
                             vcl::TColor highlightTextColor, bool truncated) {
    // A transparent background mode leaves the background behind the text untouched; the previous
    // mode is restored afterwards.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    TTextRowsPainter painter(dc, rect, params, rows, truncated);
    painter.SetHighlight(selStart, selLength, highlightBackColor, highlightTextColor);
    painter.PaintRows();
    SetBkMode(dc, previousMode);
}

int32_t DrawTextWide(HDC dc, rtl::UnicodeStringView text, vcl::TRect& rect, uint32_t flags,
                     const TuiDrawTextOptions& options) {
    // Returns 0 for empty text, an unusable rectangle, or text that is empty once accelerator
    // marks are removed.
    if (text.empty()) {
        return 0;
    }
    const TTextFontScope font(dc, options.Font, options.TextColor);
    const TuiTextParams params = InitTextParams(dc, flags, options.LineSpacing);
    vcl::TRect textRect = TextRectWithIndents(rect, params, options.LeftIndent, options.RightIndent);
    if (RectangleUnusable(textRect, params)) {
        return 0;
    }
    TuiTextRows rows;
    rows.SetText(params.HidePrefix ? RemoveAccelerators(text) : rtl::UnicodeString(text));
    if (rows.Text().empty()) {
        return 0;
    }
    // A false result from breaking means not all the text fit; the painter then shows the ellipsis
    // on the last row.
    const bool truncated = !BreakTextIntoRows(dc, rows.Text(), textRect, params, rows, options.MaxRows);
    // CalcRect only updates rect (with the indents added back); CalcRowCount neither measures nor
    // draws; otherwise the rows are laid out and painted.
    if (params.CalcRect) {
        textRect = CalculatedTextRect(dc, textRect, params, rows, options.MaxRows);
        rect = TextRectWithoutIndents(textRect, params, options.LeftIndent, options.RightIndent);
    } else if (!params.CalcRowCount) {
        LayOutTextRows(textRect, params, rows);
        const auto length = static_cast<int32_t>(rows.Text().size());
        // A selection counts only when it starts inside the text, and its length is clamped to the
        // rest: length 10, start 7 and length 5 gives 3.
        const bool selected = options.SelStart >= 0 && options.SelStart < length;
        const int32_t selLength = selected ? std::min(options.SelLength, length - options.SelStart) : 0;
        DrawTextRowsHighlighted(dc, textRect, params, rows, options.SelStart, selLength, options.HighlightBackColor,
                                options.HighlightTextColor, truncated);
    }
    if (params.CalcRowCount) {
        return rows.Count();
    }
    // The height from the rectangle's top to the bottom of the last row; a height of 0 falls back
    // to the row count.
    const int32_t height = rows[rows.Count() - 1].Y + params.RowHeight - textRect.Top;
    return height != 0 ? height : rows.Count();
}

int32_t DrawTextAnsi(vcl::TCanvas& canvas, std::string_view text, vcl::TRect& rect, uint32_t flags,
                     const TuiDrawTextOptions& options) {
    HDC dc = canvas.Handle();
    // The charset comes from the option font, else from the context's current font; the selection
    // is dropped for ANSI text.
    const uint8_t charset = options.Font ? options.Font->Charset() : static_cast<uint8_t>(GetTextCharset(dc));
    TuiDrawTextOptions plain = options;
    plain.SelLength = 0;
    return DrawTextWide(dc, MultiByteToWideWithCodePage(text, CharsetToCodePage(charset)), rect, flags, plain);
}

void InitializeTextUnit() {
    // The two bar brushes are made once here and shared until FinalizeTextUnit releases them.
    constexpr WORD solid[8] = {};
    constexpr WORD checkered[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    SolidRowBrush = CreateMonochromePatternBrush(solid);
    CheckeredRowBrush = CreateMonochromePatternBrush(checkered);
}

void FinalizeTextUnit() {
    SolidRowBrush.Reset();
    CheckeredRowBrush.Reset();
}

} // namespace ui
