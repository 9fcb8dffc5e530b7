#include "ui/grid/tableview/layout/uiGridColumnBestFit.h"

#include <algorithm>

namespace ui {

int32_t CellBestFitWidth(int32_t textWidth) {
    return std::max(textWidth, 0) + 6;
}

int32_t ColumnBestFitWidth(int32_t headerWidth, int32_t widestCellWidth, int32_t maxWidth, int32_t contentWidth) {
    const int32_t cellsWidth = contentWidth > 0 ? std::min(widestCellWidth, contentWidth / 2) : widestCellWidth;
    const int32_t width = std::max(headerWidth, cellsWidth);
    return maxWidth > 0 ? std::min(width, maxWidth) : width;
}

TuiGridBestFitRows BestFitRows(int32_t rowCount, int32_t topRowIndex, int32_t maxRecordCount) {
    if (maxRecordCount <= 0) {
        return {0, rowCount - 1};
    }
    const int32_t first = std::clamp(topRowIndex, 0, std::max(rowCount - 1, 0));
    const int64_t last = std::min<int64_t>(int64_t{first} + maxRecordCount - 1, rowCount - 1);
    return {first, static_cast<int32_t>(last)};
}

namespace {

bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

} // namespace

int32_t TuiBestFitTextWidths::Width(std::string_view text) {
    if (FSumAsciiTexts && !text.empty() && IsPrintableAscii(text)) {
        return SummedWidth(text);
    }
    if (const auto found = FWidths.find(text); found != FWidths.end()) {
        return found->second;
    }
    const auto place = FWidths.emplace(rtl::AnsiString(text), 0).first;
    place->second = FMeasure(place->first);
    return place->second;
}

const TuiBestFitTextWidths::TCharacterWidth& TuiBestFitTextWidths::MeasuredCharacter(char character) {
    TCharacterWidth& width = FCharacterWidths[static_cast<unsigned char>(character)];
    const int32_t single = FMeasure(rtl::AnsiString(1, character));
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
        if (last->Advance < 0) {
            last = &MeasuredCharacter(character);
        }
        width += last->Advance;
    }
    return width + last->Beyond;
}

} // namespace ui
