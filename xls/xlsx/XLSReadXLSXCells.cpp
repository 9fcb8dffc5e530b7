#include "xls/xlsx/XLSReadXLSXCells.h"

#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/StringUtils.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/formula/XLSFormulaHandler.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"
#include "xls/core/xml/XpgConvert.h"
#include "xls/xlsx/XLSReadXLSXSharedStrings.h"
#include "xls/xlsx/XLSReadXLSXStyles.h"
#include "xls/xlsx/xpgParserXLSX.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace xls {

using namespace xpgParserXLSX;

namespace {

// Serial day of 1904-01-01 in the 1900 date system.
constexpr double Date1904Offset = 1462;
// Outline levels a row can have.
constexpr int32_t XLSMaxOutlineLevel = 7;

constexpr uint8_t FormulaOptionAca = 1;
constexpr uint8_t FormulaOptionBx = 2;
constexpr uint8_t FormulaOptionCa = 4;

constexpr uint8_t TableOptionDel1 = 1;
constexpr uint8_t TableOptionDel2 = 2;
constexpr uint8_t TableOptionDt2D = 4;
constexpr uint8_t TableOptionDtr = 8;

// A height in points as twentieths of a point, rounded half to even; -1 (no height of its own) for none.
int16_t RowHeight(double points) {
    if (!(points > 0)) {
        return -1;
    }
    const double twips = std::nearbyint(points * 20);
    return static_cast<int16_t>(std::min(twips, static_cast<double>(INT16_MAX)));
}

uint8_t RowFlags(const TCT_Row& row) {
    return static_cast<uint8_t>((row.GetHidden() ? XLSRowHidden : 0) |
                                (row.GetCustomHeight() ? XLSRowCustomHeight : 0) |
                                (row.GetCollapsed() ? XLSRowCollapsed : 0) | (row.GetThickTop() ? XLSRowThickTop : 0) |
                                (row.GetThickBot() ? XLSRowThickBottom : 0) | (row.GetPh() ? XLSRowPhonetic : 0));
}

TXc12ColumnOptions ColumnOptions(const TCT_Col& col) {
    TXc12ColumnOptions options;
    const std::pair<bool, TXc12ColumnOption> flags[] = {{col.GetHidden(), xcoHidden},
                                                        {col.GetBestFit(), xcoBestFit},
                                                        {col.GetCustomWidth(), xcoCustomWidth},
                                                        {col.GetPhonetic(), xcoPhonetic},
                                                        {col.GetCollapsed(), xcoCollapsed}};
    for (const auto& [set, option] : flags) {
        if (set) {
            options.Include(option);
        }
    }
    return options;
}

uint8_t TableOptions(const TCT_CellFormula& formula) {
    return static_cast<uint8_t>((formula.GetDt2D() ? TableOptionDt2D : 0) | (formula.GetDtr() ? TableOptionDtr : 0) |
                                (formula.GetDel1() ? TableOptionDel1 : 0) | (formula.GetDel2() ? TableOptionDel2 : 0));
}

// A reference as writers write nearly every cell's, one to three capital letters and a row number without a "$" or a
// leading zero ("AB7"), read without the general scanner; false for any other text, which ParseCellRef judges.
// Reads UTF-16 text and a plain cell's ASCII bytes alike.
template <class TView>
bool ParseWrittenCellRef(TView text, int32_t& col, int32_t& row) {
    constexpr size_t MaxLetters = 3;
    constexpr size_t MaxDigits = 7;
    size_t i = 0;
    int32_t letters = 0;
    for (; i < text.size() && i < MaxLetters && text[i] >= 'A' && text[i] <= 'Z'; ++i) {
        letters = letters * 26 + (text[i] - 'A' + 1);
    }
    if (i == 0 || i == text.size() || text[i] == '0' || text.size() - i > MaxDigits) {
        return false;
    }
    int32_t number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        number = number * 10 + (text[i] - '0');
    }
    if (letters - 1 > XLSMaxCol || number - 1 > XLSMaxRow) {
        return false;
    }
    col = letters - 1;
    row = number - 1;
    return true;
}

// A shared string's position as a cell of type s writes it: an unsigned number (xsd:unsignedInt, whose spellings allow
// blanks around it, a sign and leading zeros) small enough to be a position; false for any other text, which names no
// string. Reads UTF-16 text and a plain cell's ASCII bytes alike.
template <class TView>
bool ParseSharedStringIndex(TView text, int32_t& index) {
    const auto isBlank = [](auto c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    const bool negative = first < last && text[first] == '-';
    if (first < last && (text[first] == '+' || negative)) {
        ++first;
    }
    if (first == last) {
        return false;
    }
    int64_t value = 0;
    for (size_t i = first; i < last; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
        if (value > INT32_MAX) {
            return false;
        }
    }
    // Only zero may carry a minus sign.
    if (negative && value != 0) {
        return false;
    }
    index = static_cast<int32_t>(value);
    return true;
}

// Booleans and numbers are XML Schema values, whose blanks and line breaks around them do not count. False for a text
// that is no truth value ("2", "yes", a blank).
bool TryCellBoolean(rtl::UnicodeStringView text, bool& value) {
    const rtl::UnicodeStringView trimmed = rtl::TrimmedView(text);
    value = XmlStrToBoolDef(trimmed, false);
    return value == XmlStrToBoolDef(trimmed, true);
}

bool TryCellNumber(rtl::UnicodeStringView text, double& value) {
    return TryXmlStrToFloat(rtl::TrimmedView(text), value);
}

// A time of day without a date ("18:00:00", as a writer gives a time alone) as the fraction of a day it is; false for
// any other text.
bool TryTimeOfDay(rtl::UnicodeStringView text, rtl::TDateTime& time) {
    // The runtime's day 0, whose times are the fractions themselves.
    constexpr std::u16string_view DayZero = u"1899-12-30T";
    return TryXmlStrToDateTime(rtl::UnicodeString(DayZero) + rtl::UnicodeString(rtl::TrimmedView(text)), time);
}

// A plain cell's ASCII bytes as the characters its element holds.
rtl::UnicodeString PlainCellText(std::string_view bytes) {
    return rtl::UnicodeString(bytes.begin(), bytes.end());
}

// The cell format index a style attribute names as written: the number it is, as XmlStrToIntDef reads one; 0, no
// format of its own, for one left out or written as no number at all; and -1, which names no format, for any other
// number (4294967296, too large for 32 bits, which would otherwise read as no format of its own).
int32_t WrittenStyleIndex(rtl::UnicodeStringView text) {
    int32_t index = 0;
    if (text.empty() || TryXmlStrToInt(text, index)) {
        return index;
    }
    double number = 0;
    return TryCellNumber(text, number) ? -1 : 0;
}

// Gives back the font uses that a string's runs hold unless they were handed on to the shared-string table, so that
// a string whose reading fails midway leaves every font's use count as it was.
class TFontRunUsesGuard {
public:
    TFontRunUsesGuard(TXc12XFEditor& editor, const TXc12DynFontRunArray& runs) : FEditor(editor), FRuns(runs) {}
    TFontRunUsesGuard(const TFontRunUsesGuard&) = delete;
    TFontRunUsesGuard& operator=(const TFontRunUsesGuard&) = delete;
    ~TFontRunUsesGuard() {
        if (!FHandedOn) {
            FEditor.ReleaseFontRuns(FRuns);
        }
    }

    void HandOn() { FHandedOn = true; }

private:
    TXc12XFEditor& FEditor;
    const TXc12DynFontRunArray& FRuns;
    bool FHandedOn = false;
};

// Whether a formula cell holds no result: a number, truth value, error, date or string index is never empty. An
// empty text result is a result ("" of =IF(A1="","",A1), written <v></v> or <v/>); only a text without its value
// element is none.
bool FormulaResultAbsent(const TCT_Cell& cell) {
    switch (cell.GetT()) {
    case TST_CellType::Str:
        return !cell.HasV();
    case TST_CellType::InlineStr:
        return !cell.HasV() && !cell.GetIs().Assigned();
    default:
        return cell.GetV().empty();
    }
}

} // namespace

TXLSReadXLSXCells::TXLSReadXLSXCells(TXc12Manager& manager, TXLSReadXLSXStyles& styles, TXLSFormulaHandler& handler)
    : FManager(manager), FStyles(styles), FHandler(handler),
      FSharedStrings(std::make_unique<TXLSReadXLSXSharedStrings>(manager, *this)) {}

TXLSReadXLSXCells::~TXLSReadXLSXCells() = default;

void TXLSReadXLSXCells::BeginSheet(TXc12DataWorksheet& sheet) {
    FSheet = &sheet;
    FSheetCells = &sheet.GetCells();
    FSharedStrings->Attach(*FSheetCells);
    FFormulaAreaIndex.Clear();
    FFormulaAreas.clear();
    FSharedFormulas.Clear();
    FNextRow = 0;
    FNextCol = 0;
    FLastRow = -1;
    FLastCol = -1;
    FOutOfOrder = 0;
}

bool TXLSReadXLSXCells::WithinOrderBudget(int32_t col, int32_t row) {
    const bool rowRecord = col < 0;
    if (row > FLastRow || (row == FLastRow && (rowRecord || col > FLastCol))) {
        FLastCol = row > FLastRow ? col : std::max(col, FLastCol);
        FLastRow = row;
        return true;
    }
    return ++FOutOfOrder <= XLSMaxOutOfOrder;
}

void TXLSReadXLSXCells::ReportOutOfOrder(rtl::UnicodeStringView reference) const {
    static_cast<void>(FManager.Errors()->ReportError(reference, XLSErrorOutOfOrder));
}

bool TXLSReadXLSXCells::MayStore(int32_t col, int32_t row, rtl::UnicodeStringView reference) {
    if (WithinOrderBudget(col, row)) {
        return true;
    }
    ReportOutOfOrder(reference);
    return false;
}

TXLSCellMMU& TXLSReadXLSXCells::Cells() const {
    return *FSheetCells;
}

void TXLSReadXLSXCells::DoMergeCell(const TCT_MergeCell& cell) {
    TXLSCellAreaRec area;
    if (!StrToCellArea(cell.GetRef(), area)) {
        static_cast<void>(FManager.Errors()->ReportError(cell.GetRef(), XLSErrorInvalidCellReference));
        return;
    }
    FSheet->GetMergedCells().AddRect(area);
}

int32_t TXLSReadXLSXCells::RowIndex(const TCT_Row& row) const {
    // A row without r follows the previous one.
    return row.GetR() > 0 ? row.GetR() - 1 : FNextRow;
}

bool TXLSReadXLSXCells::CellPosition(const TCT_Row& row, rtl::UnicodeStringView reference, int32_t& col,
                                     int32_t& rowIndex) {
    if (reference.empty()) {
        // A cell without r follows the previous cell of its row.
        col = FNextCol;
        rowIndex = RowIndex(row);
    } else if (!ParseWrittenCellRef(reference, col, rowIndex) && !ParseCellRef(reference, col, rowIndex)) {
        // Raises unless the error manager takes it; then the cell is left out.
        static_cast<void>(FManager.Errors()->ReportError(reference, XLSErrorInvalidCellReference));
        return false;
    }
    FNextCol = col + 1;
    return true;
}

rtl::UnicodeString TXLSReadXLSXCells::CellName(int32_t col, int32_t row) const {
    return SheetCellName(FSheet->GetName(), col, row);
}

bool TXLSReadXLSXCells::IsStoredXF(int32_t xf) const {
    // The cell store holds 16-bit indexes: a style sheet may have more cell formats than a cell can name.
    return xf >= 0 && xf < FManager.StyleSheet().XFs().Count() && xf <= XLSMaxXFIndex;
}

int32_t TXLSReadXLSXCells::StoredXF(rtl::UnicodeStringView s, int32_t col, int32_t row) const {
    const int32_t xf = WrittenStyleIndex(s);
    if (IsStoredXF(xf)) {
        return xf;
    }
    const rtl::UnicodeString rowNumber = rtl::IntToStr(row + 1);
    ReportStyleIndex(
        col < 0 ? QuoteSheetName(FSheet->GetName()) + u"!" + rowNumber + u":" + rowNumber : CellName(col, row), s);
    return 0;
}

int32_t TXLSReadXLSXCells::ColumnXF(rtl::UnicodeStringView style, int32_t first, int32_t last) const {
    const int32_t xf = WrittenStyleIndex(style);
    if (xf >= 0 && xf < FManager.StyleSheet().XFs().Count()) {
        return xf;
    }
    ReportStyleIndex(QuoteSheetName(FSheet->GetName()) + u" columns " + rtl::IntToStr(first + 1) + u"-" +
                         rtl::IntToStr(last + 1),
                     style);
    return 0;
}

void TXLSReadXLSXCells::ReportStyleIndex(rtl::UnicodeStringView where, rtl::UnicodeStringView s) const {
    FManager.Errors()->ReportWarning(rtl::UnicodeString(where) + u": s=" + rtl::UnicodeString(s), XLSWarningStyleIndex);
}

const TXLSReadXLSXCells::TFormulaArea* TXLSReadXLSXCells::FindFormulaArea(int32_t col, int32_t row) {
    const int32_t number = FFormulaAreaIndex.Find(col, row);
    return number >= 0 ? &FFormulaAreas[static_cast<size_t>(number)] : nullptr;
}

void TXLSReadXLSXCells::AddFormulaArea(rtl::UnicodeStringView ref, int32_t col, int32_t row, uint8_t memberKind) {
    TXLSCellAreaRec area;
    if (!ref.empty() && StrToCellArea(ref, area)) {
        static_cast<void>(FFormulaAreaIndex.Add(area));
        FFormulaAreas.push_back({col, row, memberKind});
    }
}

void TXLSReadXLSXCells::RegisterFormulaArea(const TCT_Cell& cell, int32_t col, int32_t row) {
    const TCT_CellFormula& formula = cell.GetF();
    AddFormulaArea(formula.GetRef(), col, row,
                   formula.GetT() == TST_CellFormulaType::Array ? XLSFormulaArrayMember : XLSFormulaTableMember);
}

// A text's own t comes before its runs: writers give a text that starts in the cell's font both.
rtl::UnicodeString TXLSReadXLSXCells::InlineText(const TCT_Rst& rst) {
    rtl::UnicodeString scratch;
    rtl::UnicodeString text(XmlDecodeXstring(rst.GetT(), scratch));
    for (int32_t i = 0; i < rst.GetR().Count(); ++i) {
        text += XmlDecodeXstring(rst.GetR().GetItem(i).GetT(), scratch);
    }
    return text;
}

TXLSCellValue TXLSReadXLSXCells::StringValue(rtl::UnicodeStringView text) {
    rtl::UnicodeString scratch;
    return TXLSCellValue::OfString(XmlDecodeXstring(text, scratch));
}

TXLSCellValue TXLSReadXLSXCells::DateValue(rtl::UnicodeStringView text) const {
    rtl::TDateTime date = 0;
    if (!TryXmlStrToDateTime(text, date)) {
        // A time alone is a fraction of a day in either date system; any other text is shown as written rather than
        // lost.
        return TryTimeOfDay(text, date) ? TXLSCellValue::OfFloat(date) : TXLSCellValue::OfString(text);
    }
    double serial = date;
    if (FManager.Workbook().GetWorkbookPr().GetDate1904()) {
        serial -= Date1904Offset;
    } else if (serial >= 1 && serial < 61) {
        // The 1900 system counts a 29 February 1900, so its serials before March are one below the calendar's.
        serial -= 1;
    }
    return TXLSCellValue::OfFloat(serial);
}

TXLSCellValue TXLSReadXLSXCells::SharedStringValue(rtl::UnicodeStringView text) const {
    int32_t index = 0;
    if (ParseSharedStringIndex(text, index) && FSharedStrings->HasString(index)) {
        return TXLSCellValue::OfIndex(TXLSCellValue::vkSharedString, index);
    }
    FManager.Errors()->ReportWarning(text, XLSWarningSharedStringIndex);
    return TXLSCellValue::OfIndex(TXLSCellValue::vkError, ErrorStrToIndex(u"#REF!"));
}

TXLSCellValue TXLSReadXLSXCells::NumberValue(rtl::UnicodeStringView text, int32_t col, int32_t row) const {
    // No text is a formula's missing cached result, which reads as 0.
    double value = 0;
    if (text.empty() || (TryCellNumber(text, value) && std::isfinite(value))) {
        return TXLSCellValue::OfFloat(value);
    }
    return NonFiniteNumberError(*FManager.Errors(), FSheet->GetName(), col, row);
}

TXLSCellValue TXLSReadXLSXCells::BooleanValue(rtl::UnicodeStringView text, int32_t col, int32_t row) const {
    // No text is a formula's missing cached result, which reads as FALSE.
    bool value = false;
    if (text.empty() || TryCellBoolean(text, value)) {
        return TXLSCellValue::OfBoolean(value);
    }
    return NonFiniteNumberError(*FManager.Errors(), FSheet->GetName(), col, row);
}

TXLSCellValue TXLSReadXLSXCells::ErrorValue(rtl::UnicodeStringView text) {
    // Error values of later versions (#SPILL!, #CALC!) have no index: they are errors of no known kind that keep their
    // text. No text is a formula's missing cached result, which reads as an empty text.
    const int32_t index = ErrorStrToIndex(text);
    if (index > 0) {
        return TXLSCellValue::OfIndex(TXLSCellValue::vkError, index);
    }
    return text.empty() ? TXLSCellValue::OfString(text) : TXLSCellValue::OfUnknownError(text);
}

TXLSCellValue TXLSReadXLSXCells::UntypedValue(rtl::UnicodeStringView text, int32_t col, int32_t row) const {
    FManager.Errors()->ReportWarning(CellName(col, row), XLSWarningUnknownCellType);
    return NumberValue(text, col, row);
}

TXLSCellValue TXLSReadXLSXCells::PlainValue(const TCT_Cell& cell, int32_t col, int32_t row) const {
    const rtl::UnicodeString& v = cell.GetV();
    if (cell.GetT() == TST_CellType::InlineStr) {
        rtl::UnicodeString scratch;
        return TXLSCellValue::OfString(cell.GetIs().Assigned() || v.empty() ? InlineText(cell.GetIs())
                                                                            : XmlDecodeXstring(v, scratch));
    }
    if (v.empty()) {
        return {};
    }
    switch (cell.GetT()) {
    case TST_CellType::B:
        return BooleanValue(v, col, row);
    case TST_CellType::N:
        return NumberValue(v, col, row);
    case TST_CellType::E:
        return ErrorValue(v);
    case TST_CellType::S:
        return SharedStringValue(v);
    case TST_CellType::Str:
        return StringValue(v);
    case TST_CellType::D:
        return DateValue(v);
    default:
        return UntypedValue(v, col, row);
    }
}

TXLSCellValue TXLSReadXLSXCells::FormulaValue(const TCT_Cell& cell, int32_t col, int32_t row) const {
    const rtl::UnicodeString& v = cell.GetV();
    // A formula saved without its result (by a writer that does not calculate) reads as a stand-in.
    if (FormulaResultAbsent(cell)) {
        KeepFormulaWithoutResult(*FSheet, col, row);
    }
    switch (cell.GetT()) {
    case TST_CellType::B:
        return BooleanValue(v, col, row);
    case TST_CellType::N:
        return NumberValue(v, col, row);
    case TST_CellType::E:
        return ErrorValue(v);
    case TST_CellType::Str:
        return StringValue(v);
    case TST_CellType::D:
        return DateValue(v);
    // LibreOffice writes string results as shared or inline strings too: they are read as a plain cell's are.
    case TST_CellType::S:
    case TST_CellType::InlineStr: {
        const TXLSCellValue value = PlainValue(cell, col, row);
        return value.Kind == TXLSCellValue::vkSharedString ? TXLSCellValue::OfString(FSharedStrings->Text(value.Index))
                                                           : value;
    }
    default:
        return UntypedValue(v, col, row);
    }
}

// The errors of a file's formula are the read's to judge, not the caller's: a failure becomes a warning naming the
// cell.
bool TXLSReadXLSXCells::Compile(rtl::UnicodeStringView text, int32_t col, int32_t row) {
    rtl::UnicodeString failure;
    const int32_t length = FHandler.TryEncodeFormula(text, FPtgs, FSheet->Index(), failure);
    if (!failure.empty()) {
        FManager.Errors()->ReportWarning(CellName(col, row) + u": " + failure, XLSWarningFormulaNotCompiled);
    }
    return length > 0;
}

void TXLSReadXLSXCells::CompileIntoHelper(rtl::UnicodeStringView text, int32_t col, int32_t row) {
    TXLSFormulaHelper& helper = Cells().FormulaHelper();
    if (Compile(text, col, row)) {
        helper.AttachPtgs(FPtgs.data());
        helper.SetPtgsSize(static_cast<int32_t>(FPtgs.size()));
    } else {
        helper.SetFormulaText(text);
    }
}

bool TXLSReadXLSXCells::RecordSharedFormula(const TCT_CellFormula& formula, int32_t col, int32_t row) {
    TXLSSharedFormula shared{.MasterCol = col, .MasterRow = row};
    StrToCellArea(formula.GetRef(), shared.Area);
    const bool compiled = Compile(formula.GetText(), col, row);
    if (compiled) {
        shared.Ptgs = FPtgs;
    }
    FSharedFormulas.Add(formula.GetSi(), std::move(shared));
    return compiled;
}

bool TXLSReadXLSXCells::MoveSharedFormula(int32_t si, int32_t col, int32_t row) {
    const TXLSSharedFormula* shared = FSharedFormulas.GetItem(si);
    if (shared == nullptr || shared->Ptgs.empty() || !shared->Covers(col, row)) {
        return false;
    }
    FPtgs = TXLSFormulaHandler::TranslateRelativeRefs(shared->Ptgs, col - shared->MasterCol, row - shared->MasterRow);
    return true;
}

rtl::UnicodeString TXLSReadXLSXCells::EventFormulaText(const TCT_CellFormula& formula, int32_t col, int32_t row) {
    if (formula.GetT() != TST_CellFormulaType::Shared) {
        return formula.GetText();
    }
    if (!formula.GetText().empty()) {
        RecordSharedFormula(formula, col, row);
        return formula.GetText();
    }
    rtl::UnicodeString text;
    if (MoveSharedFormula(formula.GetSi(), col, row)) {
        FHandler.DecodeFormula(nullptr, FSheet->Index(), text, false, FPtgs);
    }
    return text;
}

void TXLSReadXLSXCells::StoreFormula(const TCT_Cell& cell, int32_t col, int32_t row, int32_t xf) {
    const TCT_CellFormula& formula = cell.GetF();
    TXLSFormulaHelper& helper = Cells().FormulaHelper();
    helper.Clear();
    helper.SetCell(col, row);
    helper.SetXF(xf);
    uint8_t options = (formula.GetBx() ? FormulaOptionBx : 0) | (formula.GetCa() ? FormulaOptionCa : 0);
    switch (formula.GetT()) {
    case TST_CellFormulaType::Array:
        RegisterFormulaArea(cell, col, row);
        helper.SetFormulaKind(XLSFormulaArray);
        helper.SetAreaText(formula.GetRef());
        CompileIntoHelper(formula.GetText(), col, row);
        options |= formula.GetAca() ? FormulaOptionAca : 0;
        break;
    case TST_CellFormulaType::DataTable:
        RegisterFormulaArea(cell, col, row);
        helper.SetFormulaKind(XLSFormulaDataTable);
        helper.SetAreaText(formula.GetRef());
        helper.SetHasTable(true);
        helper.SetTableOptions(TableOptions(formula));
        if (!formula.GetR1().empty() && helper.SetTableRef1Text(formula.GetR1()) && !formula.GetR2().empty()) {
            helper.SetTableRef2Text(formula.GetR2());
        }
        break;
    case TST_CellFormulaType::Shared: {
        // The master carries the text; another cell of its area takes the master's tokens, or without them keeps
        // only its cached result.
        const bool master = !formula.GetText().empty();
        const bool compiled =
            master ? RecordSharedFormula(formula, col, row) : MoveSharedFormula(formula.GetSi(), col, row);
        if (compiled) {
            helper.AttachPtgs(FPtgs.data());
            helper.SetPtgsSize(static_cast<int32_t>(FPtgs.size()));
        } else if (master) {
            helper.SetFormulaText(formula.GetText());
        }
        break;
    }
    default:
        CompileIntoHelper(formula.GetText(), col, row);
        break;
    }
    helper.SetOptions(options);
    FManager.Errors()->SetLastError(0);
    SetFormulaHelperResult(Cells().FormulaHelper(), FormulaValue(cell, col, row));
    Cells().StoreFormula();
}

void TXLSReadXLSXCells::StoreMember(const TCT_Cell& cell, const TFormulaArea& area, int32_t col, int32_t row,
                                    int32_t xf) {
    TXLSFormulaHelper& helper = Cells().FormulaHelper();
    helper.Clear();
    helper.SetCell(col, row);
    helper.SetMaster(area.MasterCol, area.MasterRow);
    helper.SetXF(xf);
    helper.SetFormulaKind(area.MemberKind);
    FManager.Errors()->SetLastError(0);
    SetFormulaHelperResult(Cells().FormulaHelper(), FormulaValue(cell, col, row));
    Cells().StoreFormula();
}

void TXLSReadXLSXCells::DoCell(const TCT_Row& row, const TCT_Cell& cell) {
    ++FCellCount;
    int32_t col = 0;
    int32_t rowIndex = 0;
    if (!CellPosition(row, cell.GetR(), col, rowIndex)) {
        return;
    }
    FFormulaAreaIndex.Advance(rowIndex);
    if (!MayStore(col, rowIndex, cell.GetR())) {
        return;
    }
    const int32_t xf = StoredXF(cell.GetS(), col, rowIndex);
    if (cell.GetF().Assigned()) {
        StoreFormula(cell, col, rowIndex, xf);
    } else if (const TFormulaArea* area = FindFormulaArea(col, rowIndex)) {
        StoreMember(cell, *area, col, rowIndex, xf);
    } else {
        StoreCellValue(Cells(), col, rowIndex, xf, PlainValue(cell, col, rowIndex));
    }
}

bool TXLSReadXLSXCells::PlainCellPosition(const TCT_Row& row, std::string_view reference, int32_t& col,
                                          int32_t& rowIndex) {
    if (reference.empty() || !ParseWrittenCellRef(reference, col, rowIndex)) {
        return CellPosition(row, PlainCellText(reference), col, rowIndex);
    }
    FNextCol = col + 1;
    return true;
}

TXLSCellValue TXLSReadXLSXCells::PlainCellValue(const TXLSPlainCell& cell, int32_t col, int32_t row) const {
    if (cell.V.empty()) {
        return {};
    }
    // The forms the bytes take nearly always are read from them; any other goes the element's way, which reports it.
    if (cell.SharedString) {
        int32_t index = 0;
        return ParseSharedStringIndex(cell.V, index) && FSharedStrings->HasString(index)
                   ? TXLSCellValue::OfIndex(TXLSCellValue::vkSharedString, index)
                   : SharedStringValue(PlainCellText(cell.V));
    }
    double value = 0;
    return TryXmlBytesToFloat(cell.V, value) && std::isfinite(value) ? TXLSCellValue::OfFloat(value)
                                                                     : NumberValue(PlainCellText(cell.V), col, row);
}

bool TXLSReadXLSXCells::DoPlainCell(const TCT_Row& row, const TXLSPlainCell& cell) {
    if (!FFormulaAreas.empty()) {
        return false;
    }
    ++FCellCount;
    int32_t col = 0;
    int32_t rowIndex = 0;
    if (!PlainCellPosition(row, cell.R, col, rowIndex)) {
        return true;
    }
    FFormulaAreaIndex.Advance(rowIndex);
    if (!WithinOrderBudget(col, rowIndex)) {
        ReportOutOfOrder(PlainCellText(cell.R));
        return true;
    }
    // Most cells have no format of their own, which reads as 0 as the element's absent s does, or a plain index the
    // style sheet has; any other s is judged as written.
    const int32_t plainXF = cell.S.empty() ? 0 : XmlBytesToIntDef(cell.S, -1);
    const int32_t xf = IsStoredXF(plainXF) ? plainXF : StoredXF(PlainCellText(cell.S), col, rowIndex);
    StoreCellValue(Cells(), col, rowIndex, xf, PlainCellValue(cell, col, rowIndex));
    return true;
}

void TXLSReadXLSXCells::DoCellEvent(const TCT_Row& row, const TCT_Cell& cell) {
    ++FCellCount;
    int32_t col = 0;
    int32_t rowIndex = 0;
    if (!CellPosition(row, cell.GetR(), col, rowIndex)) {
        return;
    }
    FFormulaAreaIndex.Advance(rowIndex);
    const TCT_CellFormula& formula = cell.GetF();
    const bool isFormula = formula.Assigned();
    if (isFormula &&
        (formula.GetT() == TST_CellFormulaType::Array || formula.GetT() == TST_CellFormulaType::DataTable)) {
        RegisterFormulaArea(cell, col, rowIndex);
        return;
    }
    if (!isFormula && FindFormulaArea(col, rowIndex) != nullptr) {
        return;
    }
    const TXLSCellValue value = isFormula ? FormulaValue(cell, col, rowIndex) : PlainValue(cell, col, rowIndex);
    if (value.Kind == TXLSCellValue::vkNone) {
        return;
    }
    TXLSEventCell& event = FManager.EventCell();
    event.Clear();
    event.SetSheetIndex(FSheet->Index());
    event.SetCol(col);
    event.SetRow(rowIndex);
    if (isFormula) {
        event.SetFormula(EventFormulaText(formula, col, rowIndex));
        FManager.Errors()->SetLastError(0);
    }
    SetEventCellValue(event, FManager.SST(), value);
    FManager.FireReadCell();
}

void TXLSReadXLSXCells::AdvanceRow(const TCT_Row& row) {
    ++FRowCount;
    FNextRow = RowIndex(row) + 1;
    FNextCol = 0;
    // Rows come in ascending order, so areas that end above the next row can take no more members.
    FFormulaAreaIndex.Advance(FNextRow);
}

void TXLSReadXLSXCells::DoRow(const TCT_Row& row) {
    const int32_t rowIndex = RowIndex(row);
    // The row's name is made only for the report.
    if (!WithinOrderBudget(-1, rowIndex)) {
        ReportOutOfOrder(u"row " + rtl::IntToStr(rowIndex + 1));
        AdvanceRow(row);
        return;
    }
    TXLSRowRecord record = Cells().SetRowFormat(rowIndex, StoredXF(row.GetS(), -1, rowIndex));
    record.SetHeight(RowHeight(row.GetHt()));
    record.SetFlags(RowFlags(row));
    record.SetOutlineLevel(static_cast<uint8_t>(std::clamp(row.GetOutlineLevel(), 0, XLSMaxOutlineLevel)));
    AdvanceRow(row);
}

void TXLSReadXLSXCells::DoCol(const TCT_Col& col) {
    // Columns are 1-based in the file; a range reaching past the sheet is cut at its edge.
    const int32_t first = std::max(col.GetMin(), 1) - 1;
    const int32_t last = std::min(col.GetMax(), XLSMaxCol + 1) - 1;
    if (last < first) {
        return;
    }
    TXc12DataStyleSheet& styleSheet = FManager.StyleSheet();
    TXc12XF* xf = styleSheet.XFs().GetItem(ColumnXF(col.GetStyle(), first, last));
    TXc12Column* column = FSheet->GetColumns().Add(xf);
    styleSheet.XFEditor().UseXF(xf);
    column->SetFirstCol(first);
    column->SetLastCol(last);
    column->SetWidth(col.GetWidth());
    column->SetOutlineLevel(std::clamp(col.GetOutlineLevel(), 0, XLSMaxOutlineLevel));
    column->SetOptions(ColumnOptions(col));
}

void TXLSReadXLSXCells::ReadRichText(const TCT_Rst& rst, rtl::UnicodeString& text, TXc12DynPhoneticRunArray& phonetic,
                                     TXc12DynFontRunArray& fonts) {
    text.clear();
    phonetic.clear();
    fonts.clear();
    const TCT_REltXpgList& runs = rst.GetR();
    // The text's own t, in the cell's font, comes before its runs: a note written with one plain text has only t, and
    // writers give a text whose start is in the cell's font both.
    text = XmlDecodeXstring(rst.GetT(), FXstring);
    for (int32_t i = 0; i < runs.Count(); ++i) {
        const TCT_RElt& run = runs.GetItem(i);
        const bool hasProperties = run.GetRPr().Assigned();
        // A first run without properties shows in the cell's own font and needs no font run.
        if (i > 0 || hasProperties) {
            fonts.push_back(
                {static_cast<int32_t>(text.size()), hasProperties ? FStyles.ReadRunFont(run.GetRPr()) : nullptr});
        }
        text += XmlDecodeXstring(run.GetT(), FXstring);
    }
    for (int32_t i = 0; i < rst.GetRPh().Count(); ++i) {
        const TCT_PhoneticRun& run = rst.GetRPh().GetItem(i);
        phonetic.push_back({run.GetSb(), run.GetEb(), rtl::UnicodeString(XmlDecodeXstring(run.GetT(), FXstring))});
    }
}

void TXLSReadXLSXCells::AddRichSharedString(const TCT_Rst& item) {
    TXc12DataSST& sst = FManager.SST();
    rtl::UnicodeString text;
    TXc12DynPhoneticRunArray phonetic;
    TXc12DynFontRunArray fonts;
    TFontRunUsesGuard uses(FManager.StyleSheet().XFEditor(), fonts);
    ReadRichText(item, text, phonetic, fonts);
    sst.AddFormattedString(text, fonts);
    uses.HandOn();
}

} // namespace xls
