#pragma once
// Which cells hold no value the user sees: no cell, a blank cell (a format alone, as a table frame drawn before
// anything was typed), a text that is empty or of blanks (TextBlanks.h) typed or given by a formula (="" saved by
// Excel, WPS or LibreOffice with its result), and a formula that is such a text alone, whose result the file may not
// hold (XlsxWriter saves ="" with a stand-in 0 or with none). A formula saved without its result holds a value: what
// it gives is not known. The list ends at a product name without a value, the rows below its end count only with one,
// a worksheet without any is passed over for the list, and such a formula in any other column is its empty text.

#include "rtl/text/StringTypes.h"

#include <cstdint>

namespace xls {
class TXLSCellCursor;
class TXLSCellMMU;
class TXc12SheetReadGaps;
} // namespace xls

namespace app {

// Whether a cell of kind holds a text, typed or a formula's result.
bool IsTextKind(int32_t kind);

// The text of the cursor's cell, a text cell of kind, into text, whose room a reader of many cells uses again.
void ReadCellText(const xls::TXLSCellMMU& cells, const xls::TXLSCellCursor& cursor, int32_t kind,
                  rtl::UnicodeString& text);

// Whether the cursor's cell is a formula of a text of blanks alone (="", =" "), which gives that text whatever result
// the file holds for it. Raises what reading damaged tokens raises.
bool IsBlankTextFormula(const xls::TXLSCellMMU& cells, const xls::TXLSCellCursor& cursor);

// Whether the cursor's cell, of kind, holds no value; gaps are its sheet's. A text cell's text is read into text
// (ReadCellText). Raises what reading a damaged cell raises.
bool HoldsNoValue(const xls::TXLSCellMMU& cells, const xls::TXLSCellCursor& cursor, const xls::TXc12SheetReadGaps& gaps,
                  int32_t kind, rtl::UnicodeString& text);

} // namespace app
