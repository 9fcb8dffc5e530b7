#include "app/invoice/EmptyCells.h"

#include "app/invoice/TextBlanks.h"
#include "xls/core/cells/XLSCellCursor.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/formula/tokens/XLSIteratePtgs.h"
#include "xls/core/model/worksheet/Xc12SheetReadGaps.h"

#include <optional>
#include <span>

namespace app {

namespace {

bool IsFormulaKind(int32_t kind) {
    return kind >= xls::XLSResultFloat && kind <= xls::XLSResultError;
}

// A quoted text as a BIFF8 token, as a .xls keeps its formulas (MS-XLS 2.5.198.89 PtgStr): a byte count of
// characters, a byte of flags that says they are UTF-16 when it is not 0, then the characters.
constexpr uint8_t BiffPtgStr = 0x17;

rtl::UnicodeString BiffStrText(const xls::TXLSPtgToken& token) {
    const size_t count = token.Byte(1);
    const bool wide = token.Byte(2) != 0;
    rtl::UnicodeString text;
    for (size_t index = 0; index < count; ++index) {
        text += static_cast<char16_t>(wide ? token.Word(3 + 2 * index) : token.Byte(3 + index));
    }
    return text;
}

// The text of a formula of a quoted text alone (="", =" "), in either form of its tokens; nullopt for any other
// formula.
std::optional<rtl::UnicodeString> LoneTextOf(std::span<const uint8_t> ptgs) {
    std::optional<rtl::UnicodeString> text;
    xls::TXLSIteratePtgs tokens(ptgs);
    while (tokens.Next()) {
        const xls::TXLSPtgToken token = tokens.Current();
        const bool biff = tokens.IsBiff();
        if (!biff && token.Id() == xls::ptgxBiff) {
            continue;
        }
        if (text || token.Id() != (biff ? BiffPtgStr : xls::ptgxStr)) {
            return std::nullopt;
        }
        text = biff ? BiffStrText(token) : token.Text(1);
    }
    return text;
}

} // namespace

// XlsxWriter saves ="" with the stand-in 0, and LibreOffice keeps that 0 when it saves the workbook again.
bool IsBlankTextFormula(const xls::TXLSCellMMU& cells, const xls::TXLSCellCursor& cursor) {
    if (!cells.IsFormulaCompiled(cursor.IterCell())) {
        return false;
    }
    int32_t length = 0;
    const uint8_t* ptgs = cells.GetFormulaPtgs(cursor.IterCell(), length);
    const std::optional<rtl::UnicodeString> text = LoneTextOf({ptgs, static_cast<size_t>(length)});
    return text && TrimBlanks(*text).empty();
}

bool IsTextKind(int32_t kind) {
    return kind == xls::XLSKindString || kind == xls::XLSResultString;
}

void ReadCellText(const xls::TXLSCellMMU& cells, const xls::TXLSCellCursor& cursor, int32_t kind,
                  rtl::UnicodeString& text) {
    if (kind == xls::XLSKindString) {
        cells.ReadString(cursor.IterCell(), text);
    } else {
        text = cells.GetFormulaStringResult(cursor.IterCell());
    }
}

bool HoldsNoValue(const xls::TXLSCellMMU& cells, const xls::TXLSCellCursor& cursor, const xls::TXc12SheetReadGaps& gaps,
                  int32_t kind, rtl::UnicodeString& text) {
    if (kind == xls::XLSKindNone || kind == xls::XLSKindBlank) {
        return true;
    }
    if (IsTextKind(kind)) {
        ReadCellText(cells, cursor, kind, text);
        if (!TrimBlanks(text).empty()) {
            return false;
        }
        if (!gaps.FormulaResultMissing(cursor.IterCol(), cursor.IterRow())) {
            return true;
        }
    }
    return IsFormulaKind(kind) && IsBlankTextFormula(cells, cursor);
}

} // namespace app
