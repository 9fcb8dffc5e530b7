/*
 * Implements the device-independent half of text layout: turning a font's metrics and the layout
 * flags into parameters, holding a text's rows in a fixed inline array that spills into a growing
 * vector, and placing finished rows in a rectangle. SetText clears the rows, so the text is set
 * first and rows are added after it with Add. LayOutTextRows reads each row's Width, so it runs
 * once the rows are measured. The indent helpers convert between an outer rectangle and its text
 * area, and RemoveAccelerators strips "&" marks for tlHidePrefix.
 */
#include "ui/core/text/uiTextLayout.h"

#include <algorithm>
#include <cmath>

namespace ui {

TuiTextParams TextParamsOf(const TuiTextFontMetrics& font, uint32_t flags, double lineSpacing, int32_t ellipsisWidth,
                           int32_t onePixel, bool farEastLocale) {
    TuiTextParams params;
    params.UseExternalLeading = (flags & tlExternalLeading) != 0;
    params.RowHeight = font.Height;
    params.ExternalLeading = params.UseExternalLeading ? font.ExternalLeading : 0;
    // Example: Height 16, external leading 2 with tlExternalLeading, line spacing 1.5 gives (16 +
    // 2) * 1.5 = 27; nearbyint rounds a half to the even neighbour in the default mode, so 19.5
    // becomes 20.
    params.FullRowHeight =
        static_cast<int32_t>(std::nearbyint((params.RowHeight + params.ExternalLeading) * lineSpacing));
    params.EndEllipsis = (flags & tlEndEllipsis) != 0;
    params.EndEllipsisWidth = params.EndEllipsis ? ellipsisWidth : 0;
    params.Bold = font.Weight >= 700;
    params.BreakChar = font.BreakChar;
    const uint32_t horz = flags & tlHorzAlignMask;
    // The three alignment bits can hold 5 to 7, which have no enumerator; those fall back to left.
    params.HorzAlign = horz <= thaDistribute ? static_cast<TuiTextHorzAlign>(horz) : thaLeft;
    // Two bits give 0 to 3, each a defined TuiTextVertAlign, so no fallback is needed here.
    params.VertAlign = static_cast<TuiTextVertAlign>((flags & tlVertAlignMask) >> tlVertAlignShift);
    params.WordBreak = (flags & tlWordBreak) != 0;
    params.SingleLine = (flags & tlSingleLine) != 0;
    params.ExpandTabs = (flags & tlExpandTabs) != 0;
    params.EditControl = (flags & tlEditControl) != 0;
    params.ExcelStyleSpaces = (flags & tlExcelStyleSpaces) != 0;
    params.NoClip = (flags & tlNoClip) != 0;
    params.AutoIndents = (flags & tlAutoIndents) != 0;
    params.PatternedText = (flags & tlPatternedText) != 0;
    params.PreventLeftExceed = (flags & tlPreventLeftExceed) != 0;
    params.PreventTopExceed = (flags & tlPreventTopExceed) != 0;
    params.CharBreak = (flags & tlCharBreak) != 0 || farEastLocale;
    params.CalcRowCount = (flags & tlCalcRowCount) != 0;
    params.CalcRect = (flags & tlCalcRect) != 0;
    params.HidePrefix = (flags & tlHidePrefix) != 0;
    params.MaxCharWidth = font.MaxCharWidth;
    params.CharSet = font.CharSet;
    params.OnePixel = onePixel;
    return params;
}

TuiTextRow& TuiDynamicTextRows::Add() {
    if (FRows.size() == FRows.capacity()) {
        // Grows by one plus GrowthReserve when full: the first spilled row reserves at least 5
        // rows.
        FRows.reserve(FRows.size() + 1 + GrowthReserve);
    }
    return FRows.emplace_back();
}

void TuiDynamicTextRows::Release() {
    FRows.clear();
    FRows.shrink_to_fit();
}

// Inline rows keep their old contents; Add zeroes each one as it is reused.
void TuiTextRows::Clear() {
    FCount = 0;
    FDynamicRows.Release();
}

TuiTextRow& TuiTextRows::operator[](int32_t index) {
    // Index 35 reads dynamic row 3; this relies on the dynamic rows holding exactly Count() -
    // InlineCount rows.
    return index < InlineCount ? FInlineRows[static_cast<size_t>(index)] : FDynamicRows[index - InlineCount];
}

const TuiTextRow& TuiTextRows::operator[](int32_t index) const {
    return index < InlineCount ? FInlineRows[static_cast<size_t>(index)] : FDynamicRows[index - InlineCount];
}

TuiTextRow& TuiTextRows::Add() {
    const int32_t index = FCount++;
    if (index < InlineCount) {
        // Assigning {} matters because Clear leaves stale values in the inline slots.
        return FInlineRows[static_cast<size_t>(index)] = {};
    }
    return FDynamicRows.Add();
}

void TuiTextRows::SetText(rtl::UnicodeString text) {
    // Rows are cleared before the text changes, so no row keeps offsets into a different text.
    Clear();
    FText = std::move(text);
}

rtl::UnicodeStringView TuiTextRows::RowText(int32_t index) const {
    const TuiTextRow& row = (*this)[index];
    // The view points into FText and stays valid only until the text is set again.
    return rtl::UnicodeStringView(FText).substr(static_cast<size_t>(row.Offset), static_cast<size_t>(row.Length));
}

void LayOutTextRows(const vcl::TRect& rect, const TuiTextParams& params, TuiTextRows& rows) {
    const int32_t count = rows.Count();
    if (count == 0) {
        return;
    }
    int32_t fullRowHeight = params.FullRowHeight;
    int32_t remainder = 0;
    if (params.VertAlign == tvaDistribute && count > 1) {
        const int32_t spread = rect.Height() - params.RowHeight;
        // Rows are spread only when each gap would exceed a row height. Example: height 101, row
        // 20, three rows: spread 81, so the step is 40 with remainder 1, giving tops at 0, 41 and
        // 81.
        if (params.RowHeight * (count - 1) < spread) {
            fullRowHeight = spread / (count - 1);
            remainder = spread % (count - 1);
        }
    }
    int32_t y = rect.Top;
    if (params.VertAlign == tvaCenter) {
        y = rect.Top + (rect.Height() - count * fullRowHeight) / 2;
    } else if (params.VertAlign == tvaBottom) {
        // Adding the leading back puts the last row's glyph bottom on rect.Bottom when the line
        // spacing is 1.
        y = rect.Bottom - count * fullRowHeight + params.ExternalLeading;
    }
    if (params.PreventTopExceed) {
        // Clamped after alignment, so text taller than the rectangle runs out of the bottom
        // instead.
        y = std::max(y, rect.Top);
    }
    for (int32_t i = 0; i < count; ++i) {
        TuiTextRow& row = rows[i];
        if (params.HorzAlign == thaCenter) {
            row.X = rect.Left + (rect.Width() - row.Width) / 2;
        } else if (params.HorzAlign == thaRight) {
            row.X = rect.Right - row.Width;
        } else {
            // Left, justify and distribute rows all start at the left edge here.
            row.X = rect.Left;
        }
        if (params.PreventLeftExceed) {
            row.X = std::max(row.X, rect.Left);
        }
        row.Y = y;
        // The first remainder gaps get one extra pixel, so the last row ends exactly at the
        // rectangle's bottom.
        y += fullRowHeight + (i < remainder ? 1 : 0);
    }
}

int32_t LongestTextRowWidth(const TuiTextRows& rows, int32_t n) {
    int32_t longest = 0;
    // n is capped at Count(); an n of 0 or less gives 0.
    for (int32_t i = 0; i < std::min(n, rows.Count()); ++i) {
        longest = std::max(longest, rows[i].Width);
    }
    return longest;
}

vcl::TRect TextRectWithIndents(const vcl::TRect& rect, const TuiTextParams& params, int32_t leftIndent,
                               int32_t rightIndent) {
    // Indents are counted in device pixels and scaled by OnePixel. Example: OnePixel 1, auto
    // indents, left indent 3 give Left + 5.
    const int32_t autoIndent = params.AutoIndents ? 2 * params.OnePixel : 0;
    return {rect.Left + autoIndent + leftIndent * params.OnePixel, rect.Top + autoIndent,
            rect.Right - autoIndent - rightIndent * params.OnePixel, rect.Bottom - autoIndent};
}

vcl::TRect TextRectWithoutIndents(const vcl::TRect& rect, const TuiTextParams& params, int32_t leftIndent,
                                  int32_t rightIndent) {
    const int32_t autoIndent = params.AutoIndents ? 2 * params.OnePixel : 0;
    // The exact inverse of TextRectWithIndents, for the same parameters and indents.
    return {rect.Left - autoIndent - leftIndent * params.OnePixel, rect.Top - autoIndent,
            rect.Right + autoIndent + rightIndent * params.OnePixel, rect.Bottom + autoIndent};
}

rtl::UnicodeString RemoveAccelerators(rtl::UnicodeStringView text) {
    rtl::UnicodeString result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            result.push_back(text[i]);
        } else if (i + 1 < text.size()) {
            // The character after "&" is copied without being tested, so "&&Save" gives "&Save"
            // and "a&b" gives "ab".
            result.push_back(text[++i]);
        }
    }
    return result;
}

} // namespace ui
