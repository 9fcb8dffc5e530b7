/*
 * Builds the outside objects that a shape's OBJ record is read into, and reads and writes the OBJ
 * sub-records of controls. CreateOutsideObject picks the object for an object type; each control's
 * ParseObj fills it from the stored sub-records and its WriteObj writes them back. Buttons, check
 * boxes, radio buttons and scroll bars keep their sub-records as raw bytes, keyed and ordered by a
 * layout. List and combo boxes decode their linked cell, source area and list data, and rebuild
 * those bytes only after a setter has set FChanged. TControlMacro reads and rewrites a control's
 * macro formula, a ptgNameX that points at a defined name of the formula handler.
 */
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/formula/BIFF_Names.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/base/Xc12Utils5.h"

#include <array>

namespace xls {

namespace {

// The ftCmo flags a control is made with.
constexpr uint16_t ButtonFlags = 0x4001;
constexpr uint16_t CheckFlags = 0x0011;
constexpr uint16_t ScrollBarFlags = 0x6011;
constexpr uint16_t ListFlags = 0x2011;
// An autofilter arrow's ftCmo flags and list flags; an ftCmo flag that says the control has no linked cell.
constexpr uint16_t AutoFilterObjectFlags = 0x2101;
constexpr uint16_t AutoFilterListFlags = 0x0301;
constexpr uint16_t AutoFilterStyle = 8;
constexpr uint16_t AutoFilterLines = 10;
// Also part of AutoFilterObjectFlags: 0x2101 & 0x0100 is nonzero, so an autofilter arrow read back
// has no linked cell.
constexpr uint16_t CmoNoLinkedCell = 0x0100;
// Body sizes of the zeroed ftCbls that a new check box or radio button starts with, and of the
// ftSbs that NewSbs builds.
constexpr int32_t CblsSize = 12;
constexpr int32_t SbsSize = 20;

// Formula tokens, any operand class: a cell reference, an area, a 3-D area and an external name.
constexpr uint8_t PtgMask = 0x1F;
constexpr uint8_t PtgRef = 0x04;
constexpr uint8_t PtgArea = 0x05;
constexpr uint8_t PtgArea3d = 0x1B;
constexpr uint8_t PtgNameX = 0x19;
constexpr uint8_t PtgRefReference = 0x24;
constexpr uint8_t PtgAreaReference = 0x25;
constexpr uint8_t PtgNameXReference = 0x39;
// Token lengths: ptgRef is the token byte plus a row word and a column word; ptgArea is the byte
// plus four words; ptgArea3d also has a 2-byte ixti.
constexpr int32_t RefSize = 5;
constexpr int32_t AreaSize = 9;
constexpr int32_t Area3dSize = 11;
// A column word keeps the column in its low 14 bits; the top two bits are the relative-reference
// flags.
constexpr uint16_t ColumnMask = 0x3FFF;
// An ObjFmla (MS-XLS 2.5.173): the token count, four unused bytes, then the tokens. A linked cell is one ptgRef and
// a pad byte.
constexpr int32_t ObjFmlaTokensOffset = 6;
// The ObjFmla token count covers only the 5 bytes of the ptgRef, not the pad byte, so a linked
// cell is 6 stored bytes with a count of 5.
constexpr int32_t LinkedCellSize = 6;
constexpr uint16_t LinkedCellTokens = 5;
// A macro's ptgNameX stands after the ObjFmla header; its name index follows the token byte and ixti.
constexpr int32_t MacroTokenOffset = 6;
// The name index's word sits at 9–10, after the token at 6 and the ixti at 7–8. The 7-byte
// ptgNameX, plus a pad byte after the 6-byte header, makes MacroSize 6 + 7 + 1 = 14.
constexpr int32_t MacroNameOffset = 9;
constexpr int32_t MacroSize = 14;
constexpr int32_t MacroTokens = 7;
// The own workbook's external-sheet entry a macro's ptgNameX names.
constexpr int32_t MacroOwnSheet = 0xFFFE;

// Each order gives the sub-record ids a control accepts when reading and the order WriteObj writes
// them in.
constexpr std::array<uint16_t, 1> ButtonOrder = {ftMacro};
constexpr std::array<uint16_t, 4> CheckBoxOrder = {ftCbls, ftMacro, ftCblsFmla, ftCblsData};
constexpr std::array<uint16_t, 6> RadioOrder = {ftCbls, ftRbo, ftMacro, ftCblsFmla, ftCblsData, ftRboData};
constexpr std::array<uint16_t, 3> ScrollBarOrder = {ftSbs, ftMacro, ftSbsFmla};
const TObjSubRecordLayout ButtonLayout{otButton, ButtonOrder, BIFFDrawingMessages::UnknownInOBJLBS};
const TObjSubRecordLayout CheckBoxLayout{otCheckBox, CheckBoxOrder, BIFFDrawingMessages::UnknownInOBJCBLS};
const TObjSubRecordLayout RadioLayout{otRadioButton, RadioOrder, BIFFDrawingMessages::UnknownInOBJRBO};
const TObjSubRecordLayout ScrollBarLayout{otScrollBar, ScrollBarOrder, BIFFDrawingMessages::UnknownInOBJCBLS};

// No bounds check, so every caller tests the vector's size before reading.
uint16_t WordAt(const std::vector<uint8_t>& bytes, size_t offset) {
    return LoadUInt16LE(bytes.data() + offset);
}

// Four zero bytes and then eight words: 4 + 16 = 20 bytes, which is SbsSize.
std::vector<uint8_t> NewSbs() {
    std::vector<uint8_t> sbs(4, 0);
    for (const uint16_t value : {0, 0, 4, 1, 5, 0, 16, 1}) {
        AppendUInt16LE(sbs, value);
    }
    return sbs;
}

} // namespace

// Charts, notes and the controls always get an object. Any other type gets one only when it has
// text (textId not 0); a text type not listed below becomes okOther, and a type without text gets
// nullptr.
std::unique_ptr<TShapeOutsideMso> CreateOutsideObject(uint16_t ot, uint32_t textId, TFormulaHandler& handler) {
    switch (ot) {
    case otChart:
        return std::make_unique<TShapeOutsideMsoChart>();
    case otButton:
        return std::make_unique<TShapeControlButton>(handler);
    case otCheckBox:
        return std::make_unique<TShapeControlCheckBox>(handler);
    case otRadioButton:
        return std::make_unique<TShapeControlRadioButton>(handler);
    case otScrollBar:
        return std::make_unique<TShapeControlScrollBar>();
    case otListBox:
        return std::make_unique<TShapeControlListBox>(handler);
    case otComboBox:
        return std::make_unique<TShapeControlComboBox>(handler);
    case otNote:
        return std::make_unique<TShapeOutsideMsoNote>();
    default:
        break;
    }
    if (textId == 0) {
        return nullptr;
    }
    switch (ot) {
    case otTextBox:
        return std::make_unique<TShapeOutsideMsoBaseText>(okTextBox);
    case otLabel:
        return std::make_unique<TShapeOutsideMsoBaseText>(okLabel);
    case otGroupBox:
        return std::make_unique<TShapeOutsideMsoBaseText>(okGroupBox);
    case otOfficeArt:
        return std::make_unique<TShapeOutsideMsoBaseText>(okOfficeArt);
    default:
        return std::make_unique<TShapeOutsideMsoBaseText>(okOther);
    }
}

// Creates an empty entry for each id of the layout, so Parse knows the allowed ids and InOrder's
// at() always finds each one.
TObjSubRecords::TObjSubRecords(const TObjSubRecordLayout& layout) : FLayout(layout) {
    for (const uint16_t ft : layout.Order) {
        FBytes[ft];
    }
}

// Every kept body is emptied first, so an id missing from this read is written empty. When an id
// repeats, the later body wins. ftEnd is skipped, and any id outside the layout raises the
// layout's message with that id. The returned ftCmo span points into records and is empty when
// there is no ftCmo.
std::span<const uint8_t> TObjSubRecords::Parse(const TBaseRecordStorage& records) {
    for (auto& [ft, bytes] : FBytes) {
        bytes.clear();
    }
    std::span<const uint8_t> cmo;
    for (int32_t i = 0; i < records.Count(); ++i) {
        const TBIFFStoredRecord& record = records.Get(i);
        if (record.Id == ftCmo) {
            cmo = record.Body;
        } else if (FBytes.contains(record.Id)) {
            FBytes[record.Id] = record.Body;
        } else if (record.Id != ftEnd) {
            throw rtl::Exception(rtl::Format(FLayout.Unknown, {record.Id}));
        }
    }
    return cmo;
}

// Writes every id of the layout in layout order, including ids whose body is empty because they
// were not read.
std::vector<TBIFFStoredRecord> TObjSubRecords::InOrder() const {
    std::vector<TBIFFStoredRecord> records;
    for (const uint16_t ft : FLayout.Order) {
        records.push_back({ft, FBytes.at(ft)});
    }
    return records;
}

// 0, which GetName treats as no name, when the formula is shorter than 11 bytes or its token at
// offset 6 is not a ptgNameX of any class.
int32_t TControlMacro::NameIndex() const {
    if (FFormula.size() < MacroNameOffset + 2 || (FFormula[MacroTokenOffset] & PtgMask) != PtgNameX) {
        return 0;
    }
    return WordAt(FFormula, MacroNameOffset);
}

// The stored index is 1-based: an index of 3 gives the handler's name 2, and 0 or anything past
// NameCount gives an empty string.
rtl::UnicodeString TControlMacro::GetName() const {
    const int32_t index = NameIndex();
    return index >= 1 && index <= FHandler.NameCount() ? FHandler.NameText(index - 1) : rtl::UnicodeString();
}

// An unknown name is first added as an internal macro name. The lookup after that counts the new
// name, and only a failed lookup raises NameNotFound. The formula is then rebuilt: 2 + 4 + 1 + 2 +
// 2 = 11 bytes are written and resize zero-fills them up to 14.
void TControlMacro::SetName(rtl::UnicodeStringView name) {
    if (FHandler.LookupName(name) < 0) {
        TInternalName& added = FHandler.InternalNames().Add();
        added.SetName(name);
        added.SetMacro(true);
    }
    const int32_t externSheet = FHandler.ExternalNames().FindOrAddOwnSheet(MacroOwnSheet, 1);
    const int32_t index = FHandler.LookupName(name) + 1;
    if (index <= 0) {
        throw rtl::Exception(BIFFDrawingMessages::NameNotFound + rtl::UnicodeString(name));
    }
    FFormula.clear();
    AppendUInt16LE(FFormula, MacroTokens);
    FFormula.insert(FFormula.end(), 4, 0);
    FFormula.push_back(PtgNameXReference);
    AppendUInt16LE(FFormula, static_cast<uint16_t>(externSheet));
    AppendUInt16LE(FFormula, static_cast<uint16_t>(index));
    FFormula.resize(MacroSize, 0);
}

// deleted is a 1-based name index. A macro that names the deleted name loses its formula; a macro
// that names a later name shifts down by one, so with deleted 2, index 5 becomes 4.
void TControlMacro::NameDeleted(int32_t deleted) {
    const int32_t index = NameIndex();
    if (index == deleted) {
        FFormula.clear();
    } else if (index > deleted) {
        StoreUInt16LE(FFormula.data() + MacroNameOffset, static_cast<uint16_t>(index - 1));
    }
}

// FMacro is given the ftMacro entry of FSubRecords, which is the formula it reads and rewrites.
// SetOwnsObj marks that this object writes the OBJ record itself.
TShapeOutsideMsoBaseTextMacro::TShapeOutsideMsoBaseTextMacro(TOutsideKind kind, const TObjSubRecordLayout& layout,
                                                             TFormulaHandler& handler)
    : TShapeOutsideMsoBaseText(kind), FSubRecords(layout), FMacro(handler, FSubRecords[ftMacro]) {
    SetOwnsObj(true);
}

bool TShapeOutsideMsoBaseTextMacro::ParseObj(const TBaseRecordStorage& records) {
    ReadCmo(FSubRecords.Parse(records));
    return true;
}

// The OBJ record comes first, then the text records through WriteText.
void TShapeOutsideMsoBaseTextMacro::WriteObj(TXLSStream& stream) {
    WriteObjRecord(stream, FSubRecords.Ot(), FSubRecords.InOrder());
    WriteText(stream);
}

TShapeControlButton::TShapeControlButton(TFormulaHandler& handler)
    : TShapeOutsideMsoBaseTextMacro(okButton, ButtonLayout, handler) {
    SetObjectFlags(ButtonFlags);
}

TShapeControlCheckBox::TShapeControlCheckBox(TFormulaHandler& handler)
    : TShapeOutsideMsoBaseTextMacro(okCheckBox, CheckBoxLayout, handler) {
    SetObjectFlags(CheckFlags);
    // A new check box starts with a 12-byte zeroed ftCbls rather than the empty one the layout
    // created.
    SubRecords()[ftCbls].assign(CblsSize, 0);
}

TShapeControlRadioButton::TShapeControlRadioButton(TFormulaHandler& handler)
    : TShapeOutsideMsoBaseTextMacro(okRadioButton, RadioLayout, handler) {
    SetObjectFlags(CheckFlags);
    SubRecords()[ftCbls].assign(CblsSize, 0);
}

TShapeControlScrollBar::TShapeControlScrollBar() : TShapeOutsideMso(okScrollBar), FSubRecords(ScrollBarLayout) {
    SetOwnsObj(true);
    SetObjectFlags(ScrollBarFlags);
    FSubRecords[ftSbs].assign(SbsSize, 0);
}

bool TShapeControlScrollBar::ParseObj(const TBaseRecordStorage& records) {
    ReadCmo(FSubRecords.Parse(records));
    return true;
}

void TShapeControlScrollBar::WriteObj(TXLSStream& stream) {
    WriteObjRecord(stream, FSubRecords.Ot(), FSubRecords.InOrder());
}

// The raw bytes are kept so that Data(true) can write them back unchanged. The top bit of the
// token count is masked off. The four bytes after the count are kept in FormulaValue, so Rebuilt
// writes them again. The return value is the number of bytes consumed.
int32_t TObjLBS::Parse(std::span<const uint8_t> data) {
    Bytes.assign(data.begin(), data.end());
    TBIFFBodyCursor cursor(BIFFRecordObj, data);
    Formula.clear();
    FormulaValue = 0;
    if (const uint16_t formulaBytes = cursor.Word(); formulaBytes != 0) {
        // The formula block may end in a pad byte that makes its length even.
        TBIFFBodyCursor formula(BIFFRecordObj, cursor.Take(formulaBytes));
        const uint16_t tokens = formula.Word() & 0x7FFF;
        FormulaValue = formula.DWord();
        const std::span<const uint8_t> bytes = formula.Take(tokens);
        Formula.assign(bytes.begin(), bytes.end());
    }
    CLines = cursor.Word();
    ISel = cursor.Word();
    Flags = cursor.Word();
    IdEdit = cursor.Word();
    ParseTail(cursor);
    return cursor.Offset();
}

// The formula block is padded to an even length. For a 9-byte ptgArea: pad is 1, the block size is
// 6 + 9 + 1 = 16, and the token count is 9.
std::vector<uint8_t> TObjLBS::Rebuilt() const {
    std::vector<uint8_t> bytes;
    if (Formula.empty()) {
        AppendUInt16LE(bytes, 0);
    } else {
        const bool pad = Formula.size() % 2 != 0;
        AppendUInt16LE(bytes, static_cast<uint16_t>(ObjFmlaTokensOffset + Formula.size() + (pad ? 1 : 0)));
        AppendUInt16LE(bytes, static_cast<uint16_t>(Formula.size()));
        AppendUInt16LE(bytes, static_cast<uint16_t>(FormulaValue));
        AppendUInt16LE(bytes, static_cast<uint16_t>(FormulaValue >> 16));
        bytes.insert(bytes.end(), Formula.begin(), Formula.end());
        if (pad) {
            bytes.push_back(0);
        }
    }
    for (const uint16_t value : {CLines, ISel, Flags, IdEdit}) {
        AppendUInt16LE(bytes, value);
    }
    WriteTail(bytes);
    return bytes;
}

std::vector<uint8_t> TObjLBS::Data(bool unchanged) const {
    return unchanged ? Bytes : Rebuilt();
}

// Selection bytes are present only when the selection type is nonzero, and there are CLines of
// them, one per line.
void TObjLBSListBox::ParseTail(TBIFFBodyCursor& cursor) {
    Selections.clear();
    if (SelectionType() != 0) {
        const std::span<const uint8_t> bytes = cursor.Take(CLines);
        Selections.assign(bytes.begin(), bytes.end());
    }
}

void TObjLBSListBox::WriteTail(std::vector<uint8_t>& bytes) const {
    if (SelectionType() != 0) {
        bytes.insert(bytes.end(), Selections.begin(), Selections.end());
    }
}

// A combo box's tail is three words: style, drop-down lines and minimum width.
void TObjLBSComboBox::ParseTail(TBIFFBodyCursor& cursor) {
    WStyle = cursor.Word();
    CLine = cursor.Word();
    UxMin = cursor.Word();
}

void TObjLBSComboBox::WriteTail(std::vector<uint8_t>& bytes) const {
    for (const uint16_t value : {WStyle, CLine, UxMin}) {
        AppendUInt16LE(bytes, value);
    }
}

// A new control's linked cell is a ptgRef with row bytes 1,0 and column bytes 1,0, which is row 1,
// column 1 (0-based).
TShapeControlListBox::TShapeControlListBox(TFormulaHandler& handler, bool combo)
    : TShapeControl(combo ? okComboBox : okListBox), FHandler(handler), FCombo(combo),
      FSbs(NewSbs()), FLinkedCell{PtgRefReference, 1, 0, 1, 0, 0}, FMacro(handler, FMacroFormula) {
    if (combo) {
        FListData = std::make_unique<TObjLBSComboBox>();
    } else {
        FListData = std::make_unique<TObjLBSListBox>();
    }
    SetObjectFlags(ListFlags);
    SetOwnsObj(true);
}

// Every field is emptied before reading, so a sub-record that is absent stays empty. The linked
// cell is taken from an ftSbsFmla only when it is at least 12 bytes with a token count of 5. The
// ftCmo no-linked-cell flag clears any linked cell read before it. FChanged is reset, so WriteObj
// writes back the bytes just read.
bool TShapeControlListBox::ParseObj(const TBaseRecordStorage& records) {
    FSbs.clear();
    FLinkedCell.clear();
    FSbsFmla.clear();
    FMacroFormula.clear();
    for (int32_t i = 0; i < records.Count(); ++i) {
        const TBIFFStoredRecord& record = records.Get(i);
        switch (record.Id) {
        case ftMacro:
            FMacroFormula = record.Body;
            break;
        case ftSbs:
            FSbs = record.Body;
            break;
        case ftSbsFmla:
            FSbsFmla = record.Body;
            if (FSbsFmla.size() >= ObjFmlaTokensOffset + LinkedCellSize && WordAt(FSbsFmla, 0) == LinkedCellTokens) {
                FLinkedCell.assign(FSbsFmla.begin() + ObjFmlaTokensOffset,
                                   FSbsFmla.begin() + ObjFmlaTokensOffset + LinkedCellSize);
            }
            break;
        case ftCmo:
            ReadCmo(record.Body);
            if ((ObjectFlags() & CmoNoLinkedCell) != 0) {
                FLinkedCell.clear();
            }
            break;
        case ftLbsData:
            FListData->Parse(record.Body);
            break;
        case ftEnd:
            break;
        default:
            throw rtl::Exception(rtl::Format(BIFFDrawingMessages::UnknownInOBJLBS, {record.Id}));
        }
    }
    FChanged = false;
    return true;
}

// Builds a 12-byte ObjFmla with a token count of 6 - 1 = 5, four zero bytes and the ptgRef with
// its pad byte; it returns an empty body when there is no linked cell.
std::vector<uint8_t> TShapeControlListBox::BuiltSbsFmla() const {
    std::vector<uint8_t> bytes;
    if (FLinkedCell.empty()) {
        return bytes;
    }
    AppendUInt16LE(bytes, static_cast<uint16_t>(FLinkedCell.size() - 1));
    bytes.insert(bytes.end(), 4, 0);
    bytes.insert(bytes.end(), FLinkedCell.begin(), FLinkedCell.end());
    return bytes;
}

// The sub-records are written in this order: ftSbs, ftMacro, ftSbsFmla, ftLbsData.
void TShapeControlListBox::WriteObj(TXLSStream& stream) {
    // Until a setter changes the control, its formula and list data are written as read.
    const std::vector<TBIFFStoredRecord> records = {
        {ftSbs, FSbs},
        {ftMacro, FMacroFormula},
        {ftSbsFmla, FChanged ? BuiltSbsFmla() : FSbsFmla},
        {ftLbsData, FListData->Data(!FChanged)},
    };
    WriteObjRecord(stream, FCombo ? otComboBox : otListBox, records, !FCombo);
}

void TShapeControlListBox::AssignTo(TShapeOutsideMso& /*destination*/) const {
    throw rtl::Exception(BIFFDrawingMessages::ListBoxAssign);
}

// The column word is masked, so relative flags on the reference do not change the column returned.
// A linked cell that is not a ptgRef raises UnknownSBSFormula.
bool TShapeControlListBox::GetLinkedCell(int32_t& row, int32_t& col) const {
    if (FLinkedCell.empty()) {
        return false;
    }
    if (FLinkedCell.size() < RefSize || (FLinkedCell[0] & PtgMask) != PtgRef) {
        throw rtl::Exception(BIFFDrawingMessages::UnknownSBSFormula);
    }
    row = WordAt(FLinkedCell, 1);
    col = WordAt(FLinkedCell, 3) & ColumnMask;
    return true;
}

// Row and column are cut to 16 bits. Setting FChanged makes WriteObj rebuild both the ftSbsFmla
// and the list data.
void TShapeControlListBox::SetLinkedCell(int32_t row, int32_t col) {
    FLinkedCell = {PtgRefReference, 0, 0, 0, 0, 0};
    StoreUInt16LE(FLinkedCell.data() + 1, static_cast<uint16_t>(row));
    StoreUInt16LE(FLinkedCell.data() + 3, static_cast<uint16_t>(col));
    FChanged = true;
}

// Areas are stored as first row, last row, first column, last column. A ptgArea3d moves them 2
// bytes later and gives its ixti as the sheet; a plain ptgArea gives -1. Any other token raises
// UnknownLBSFormula.
bool TShapeControlListBox::GetSourceArea(int32_t& sheet, int32_t& row1, int32_t& row2, int32_t& col1,
                                         int32_t& col2) const {
    const std::vector<uint8_t>& formula = FListData->Formula;
    if (formula.empty()) {
        return false;
    }
    const uint8_t ptg = formula[0] & PtgMask;
    size_t offset = 1;
    sheet = -1;
    if (ptg == PtgArea3d && formula.size() >= Area3dSize) {
        sheet = WordAt(formula, 1);
        offset = 3;
    } else if (ptg != PtgArea || formula.size() < AreaSize) {
        throw rtl::Exception(BIFFDrawingMessages::UnknownLBSFormula);
    }
    row1 = WordAt(formula, offset);
    row2 = WordAt(formula, offset + 2);
    col1 = WordAt(formula, offset + 4) & ColumnMask;
    col2 = WordAt(formula, offset + 6) & ColumnMask;
    return true;
}

// Writes a 9-byte ptgArea whose column words carry no relative flags, so it is read back as the
// same area; Rebuilt pads it to 10 bytes.
void TShapeControlListBox::SetSourceArea(int32_t row1, int32_t row2, int32_t col1, int32_t col2) {
    std::vector<uint8_t>& formula = FListData->Formula;
    formula = {PtgAreaReference};
    for (const int32_t value : {row1, row2, col1, col2}) {
        AppendUInt16LE(formula, static_cast<uint16_t>(value));
    }
    FChanged = true;
}

rtl::UnicodeString TShapeControlListBox::DestCell() const {
    int32_t row = 0;
    int32_t col = 0;
    return GetLinkedCell(row, col) ? CellRefToStr(col, row, true, true) : rtl::UnicodeString();
}

// Both parse errors and a false result raise InvalidCellReference, and the absolute flags are
// discarded. Writing the cell that is already linked leaves FChanged untouched, so the bytes as
// read are still written. A linked cell that is not a ptgRef raises from GetLinkedCell.
void TShapeControlListBox::SetDestCell(rtl::UnicodeStringView text) {
    int32_t col = 0;
    int32_t row = 0;
    bool colAbs = false;
    bool rowAbs = false;
    bool parsed = false;
    try {
        parsed = ParseCellRefAbs(text, col, row, colAbs, rowAbs);
    } catch (const rtl::Exception&) {
        parsed = false;
    }
    if (!parsed) {
        throw rtl::Exception(BIFFDrawingMessages::InvalidCellReference);
    }
    int32_t oldRow = -1;
    int32_t oldCol = -1;
    if (!GetLinkedCell(oldRow, oldCol) || oldRow != row || oldCol != col) {
        SetLinkedCell(row, col);
    }
}

// Raises NoSourceArea when the list data holds no formula; the returned text has every part
// absolute.
rtl::UnicodeString TShapeControlListBox::SourceArea() const {
    int32_t sheet = 0;
    int32_t row1 = 0;
    int32_t row2 = 0;
    int32_t col1 = 0;
    int32_t col2 = 0;
    if (!GetSourceArea(sheet, row1, row2, col1, col2)) {
        throw rtl::Exception(BIFFDrawingMessages::NoSourceArea);
    }
    const rtl::UnicodeString area = AreaRefToStr(col1, row1, col2, row2, true, true, true, true);
    if (sheet < 0) {
        return area;
    }
    // A range of another sheet (a 3-D area through its EXTERNSHEET entry) names the sheet, as formula text does.
    rtl::UnicodeString prefix;
    // The ixti is passed to the handler's external lookup, which fills prefix with the sheet's
    // name as formula text shows it.
    FHandler.DecodeLookup(DecodeLookupExternal, sheet, -1, 0, 0, prefix);
    return prefix + area;
}

void TShapeControlListBox::SetSourceArea(rtl::UnicodeStringView text) {
    int32_t col1 = 0;
    int32_t row1 = 0;
    int32_t col2 = 0;
    int32_t row2 = 0;
    bool abs[4] = {};
    bool parsed = false;
    try {
        parsed = ParseAreaRefAbs(text, col1, row1, col2, row2, abs[0], abs[1], abs[2], abs[3]);
    } catch (const rtl::Exception&) {
        parsed = false;
    }
    if (!parsed) {
        throw rtl::Exception(BIFFDrawingMessages::InvalidAreaReference);
    }
    SetSourceArea(row1, row2, col1, col2);
}

// Only true is accepted, so an autofilter arrow can never become a normal combo box again. The new
// ftCmo flags include CmoNoLinkedCell, and the linked cell is dropped to match. FChanged makes the
// next write rebuild the sub-records.
void TShapeControlListBox::MakeAutoFilter(bool autoFilter) {
    if (!autoFilter) {
        throw rtl::Exception(BIFFDrawingMessages::AutoFilterToNormal);
    }
    SetObjectFlags(AutoFilterObjectFlags);
    FListData->Flags = AutoFilterListFlags;
    if (auto* combo = dynamic_cast<TObjLBSComboBox*>(FListData.get())) {
        combo->WStyle = AutoFilterStyle;
        combo->CLine = AutoFilterLines;
    }
    FLinkedCell.clear();
    FChanged = true;
}

} // namespace xls
