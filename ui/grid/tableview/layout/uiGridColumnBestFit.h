#pragma once
// The arithmetic of a column's best fit, which needs no window: the width a cell's text needs and the width the
// column takes from its header's and its widest cell's.

#include "rtl/text/StringTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ui {

// The text's width with the cell's 2-pixel text margins on each side and 2 pixels more, so that the text never
// touches the grid line.
int32_t CellBestFitWidth(int32_t textWidth);

// The larger of the header's and the widest cell's width, lowered to maxWidth when that is not 0. When the view shows
// a content width (above 0), the cells ask for at most half of it: one very long text (a product name) would
// otherwise push every other column out of sight; the header's caption still shows whole, and the cut text is
// read in the cell's hint.
int32_t ColumnBestFitWidth(int32_t headerWidth, int32_t widestCellWidth, int32_t maxWidth, int32_t contentWidth);

// The rows best fit measures: every row when maxRecordCount is 0, else at most that many from the top row.
struct TuiGridBestFitRows {
    int32_t First = 0;
    int32_t Last = -1;
};
TuiGridBestFitRows BestFitRows(int32_t rowCount, int32_t topRowIndex, int32_t maxRecordCount);

// The widths of a column's display texts (ANSI, as the data controller keeps them) for one best fit. Texts repeat
// down a column (units, rates, names from a short list) and measuring is the costly part, so each distinct text is
// measured once. With sumAsciiTexts, a text of printable ASCII characters is not measured but summed from its
// characters' advances (each measured alone and doubled), plus what the last one reaches beyond its advance: the
// platform's text extent adds such characters' advance widths, without kerning or shaping, and a column of numbers,
// codes or dates holds about as many distinct texts as rows.
class TuiBestFitTextWidths {
public:
    using TMeasure = std::function<int32_t(const rtl::AnsiString&)>;

    explicit TuiBestFitTextWidths(TMeasure measure, bool sumAsciiTexts = false)
        : FMeasure(std::move(measure)), FSumAsciiTexts(sumAsciiTexts), FCharacterWidths(UnmeasuredCharacters()) {}

    // text is only read: a view of a stored text serves, and is copied only when first measured.
    int32_t Width(std::string_view text);

private:
    struct TCharacterWidth {
        int32_t Advance = -1; // not measured yet; NotSummed for a character other than printable ASCII
        int32_t Beyond = 0;
    };
    static constexpr int32_t NotSummed = -2;
    // Every byte's entry, so that the summing loop tells a character not to sum by the same look-up.
    static std::array<TCharacterWidth, 256> UnmeasuredCharacters();
    // A text measured whole, in an open-addressed table: every record's text of a column is looked up, and a table
    // of nodes costs a walk through the bucket's list and a division each.
    struct TMeasuredText {
        rtl::AnsiString Text;
        size_t Hash = 0;
        int32_t Width = 0;
        bool Measured = false; // else the slot is free
    };
    const TCharacterWidth& MeasuredCharacter(char character);
    // -1 where the text holds a character other than printable ASCII.
    int32_t SummedWidth(std::string_view text);
    int32_t MeasuredWidth(std::string_view text);
    TMeasuredText& SlotOf(std::string_view text, size_t hash);
    void GrowTexts();

    TMeasure FMeasure;
    bool FSumAsciiTexts;
    std::vector<TMeasuredText> FTexts; // a power of two long, at most half of it measured
    size_t FMeasuredCount = 0;
    std::array<TCharacterWidth, 256> FCharacterWidths;
};

} // namespace ui
