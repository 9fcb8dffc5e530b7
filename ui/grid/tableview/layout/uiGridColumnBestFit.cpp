/*
 * Computes column best-fit values without a window: a cell's padded width, the column width taken
 * from its header and widest cell, and the range of rows to measure. TuiBestFitTextWidths returns
 * text widths for one best fit. When summing is on, a printable ASCII text's width is summed from
 * per-character advances that are measured on first use. Other texts are measured whole once each
 * and cached in an open-addressed hash table keyed by the text.
 */
#include "ui/grid/tableview/layout/uiGridColumnBestFit.h"

#include <algorithm>

namespace ui {

int32_t CellBestFitWidth(int32_t textWidth) {
    // A negative text width counts as 0; a text 40 wide gives 46.
    return std::max(textWidth, 0) + 6;
}

int32_t ColumnBestFitWidth(int32_t headerWidth, int32_t widestCellWidth, int32_t maxWidth, int32_t contentWidth) {
    // Only the cells are limited to half the content width; for example, widest cell 500, content
    // 600, header 80 and max 250 give cells 300, then 300, then 250.
    const int32_t cellsWidth = contentWidth > 0 ? std::min(widestCellWidth, contentWidth / 2) : widestCellWidth;
    const int32_t width = std::max(headerWidth, cellsWidth);
    return maxWidth > 0 ? std::min(width, maxWidth) : width;
}

TuiGridBestFitRows BestFitRows(int32_t rowCount, int32_t topRowIndex, int32_t maxRecordCount) {
    if (maxRecordCount <= 0) {
        // rowCount 0 gives {0, -1}, an empty range.
        return {0, rowCount - 1};
    }
    // The top row is clamped into the rows, and the sum is done in 64 bits so a huge
    // maxRecordCount cannot overflow; rowCount 100, top 95 and max 10 give {95, 99}.
    const int32_t first = std::clamp(topRowIndex, 0, std::max(rowCount - 1, 0));
    const int64_t last = std::min<int64_t>(int64_t{first} + maxRecordCount - 1, rowCount - 1);
    return {first, static_cast<int32_t>(last)};
}

int32_t TuiBestFitTextWidths::Width(std::string_view text) {
    // An empty text has no last character whose Beyond could be added, so it goes to the measured
    // path.
    if (FSumAsciiTexts && !text.empty()) {
        if (const int32_t summed = SummedWidth(text); summed >= 0) {
            return summed;
        }
    }
    return MeasuredWidth(text);
}

std::array<TuiBestFitTextWidths::TCharacterWidth, 256> TuiBestFitTextWidths::UnmeasuredCharacters() {
    std::array<TCharacterWidth, 256> widths{};
    for (size_t character = 0; character < widths.size(); ++character) {
        // Only ' ' through '~' stay at -1, to be measured on first use; every other byte is marked
        // as never summed.
        if (character < ' ' || character > '~') {
            widths[character].Advance = NotSummed;
        }
    }
    return widths;
}

const TuiBestFitTextWidths::TCharacterWidth& TuiBestFitTextWidths::MeasuredCharacter(char character) {
    TCharacterWidth& width = FCharacterWidths[static_cast<unsigned char>(character)];
    const int32_t single = FMeasure(rtl::AnsiString(1, character));
    // The advance is the width of two copies minus the width of one, and Beyond is what a single
    // copy reaches past its advance; single 9 and double 16 give advance 7 and Beyond 2, so "aa"
    // sums to 7 + 7 + 2 = 16.
    width.Advance = FMeasure(rtl::AnsiString(2, character)) - single;
    width.Beyond = single - width.Advance;
    return width;
}

// Every character of a column's texts but the first few comes from the table: the loop reads it there and calls out
// only to measure one not seen yet.
int32_t TuiBestFitTextWidths::SummedWidth(std::string_view text) {
    int32_t width = 0;
    const TCharacterWidth* last = nullptr;
    for (const char character : text) {
        last = &FCharacterWidths[static_cast<unsigned char>(character)];
        // A negative advance is either -1 (not measured yet) or NotSummed, which makes the whole
        // text fall back to being measured.
        if (last->Advance < 0) {
            if (last->Advance == NotSummed) {
                return -1;
            }
            last = &MeasuredCharacter(character);
        }
        width += last->Advance;
    }
    return width + last->Beyond;
}

int32_t TuiBestFitTextWidths::MeasuredWidth(std::string_view text) {
    // The table grows before an insert, so it stays at most half full and every probe reaches a
    // free slot; the first call, on an empty vector, grows it to 64.
    if (2 * (FMeasuredCount + 1) > FTexts.size()) {
        GrowTexts();
    }
    const size_t hash = std::hash<std::string_view>{}(text);
    TMeasuredText& slot = SlotOf(text, hash);
    if (!slot.Measured) {
        slot.Text = text;
        slot.Hash = hash;
        slot.Width = FMeasure(slot.Text);
        slot.Measured = true;
        ++FMeasuredCount;
    }
    return slot.Width;
}

// The slot that holds text, else the free one where it goes.
TuiBestFitTextWidths::TMeasuredText& TuiBestFitTextWidths::SlotOf(std::string_view text, size_t hash) {
    const size_t mask = FTexts.size() - 1;
    // Linear probing wraps through the mask; it ends because free slots always remain.
    for (size_t index = hash & mask;; index = (index + 1) & mask) {
        TMeasuredText& slot = FTexts[index];
        if (!slot.Measured || (slot.Hash == hash && slot.Text == text)) {
            return slot;
        }
    }
}

void TuiBestFitTextWidths::GrowTexts() {
    std::vector<TMeasuredText> texts = std::move(FTexts);
    // Doubling from a minimum of 64 keeps the size a power of two, so hash & mask stays a valid
    // index.
    FTexts = std::vector<TMeasuredText>(std::max<size_t>(64, 2 * texts.size()));
    for (TMeasuredText& text : texts) {
        if (text.Measured) {
            // The stored hash is reused, so no text is hashed again when the table grows.
            SlotOf(text.Text, text.Hash) = std::move(text);
        }
    }
}

} // namespace ui
