#pragma once
// The form controls of a sheet drawing as their OBJ records describe them (MS-XLS 2.4.181): buttons, check boxes and
// option buttons with their text and macro, scroll bars, list boxes and drop-downs with their linked cell, source
// range and list data. A control writes the whole OBJ record itself: one read from a file takes over its shape's OBJ
// sub-records, a new one starts from the defaults of its kind.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_OutsideObj.h"
#include "xls/biff/stream/BIFF_BodyCursor.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TFormulaHandler;

// The outside object a shape's OBJ record calls for by its object type ot; nullptr for a plain shape or picture,
// and for a text box or other object without text (text id 0).
std::unique_ptr<TShapeOutsideMso> CreateOutsideObject(uint16_t ot, uint32_t textId, TFormulaHandler& handler);

// How a control keeps the OBJ sub-records it takes as bytes: its object type, which sub-records it keeps in the order
// it writes them, and the message that rejects any other.
struct TObjSubRecordLayout {
    uint16_t Ot;
    std::span<const uint16_t> Order;
    const char16_t* Unknown;
};

// The sub-records a control keeps as bytes, by its layout.
class TObjSubRecords {
public:
    explicit TObjSubRecords(const TObjSubRecordLayout& layout);

    // Keeps the layout's sub-records of records (ftCmo and ftEnd pass); any other raises the layout's message. Gives
    // the ftCmo's bytes, empty without one.
    std::span<const uint8_t> Parse(const TBaseRecordStorage& records);
    // The kept sub-records in the layout's order.
    std::vector<TBIFFStoredRecord> InOrder() const;
    // The bytes of a sub-record of the layout; the reference stays valid as long as the object.
    std::vector<uint8_t>& operator[](uint16_t ft) { return FBytes.at(ft); }
    const std::vector<uint8_t>& Get(uint16_t ft) const { return FBytes.at(ft); }
    uint16_t Ot() const { return FLayout.Ot; }

private:
    const TObjSubRecordLayout& FLayout;
    std::map<uint16_t, std::vector<uint8_t>> FBytes;
};

// The macro of a control: an ftMacro formula naming a defined name (ptgNameX). The name index is the 1-based
// position in the formula handler's names: the workbook's own defined names first, then those added on the BIFF side.
class TControlMacro {
public:
    // formula is the ftMacro's bytes, kept by the control.
    TControlMacro(TFormulaHandler& handler, std::vector<uint8_t>& formula) : FHandler(handler), FFormula(formula) {}

    const std::vector<uint8_t>& Formula() const { return FFormula; }
    // The name the macro names; empty without a macro, or when it names no name the workbook has.
    rtl::UnicodeString GetName() const;
    // Adds a macro name of that text to the BIFF side's names and names it; "Can not find Name " + name when it
    // cannot be found after.
    void SetName(rtl::UnicodeStringView name);
    // The names above the deleted one (1-based) move down; a macro on the deleted name is dropped.
    void NameDeleted(int32_t deleted);

private:
    // The name index of a macro formula, 0 without one.
    int32_t NameIndex() const;

    TFormulaHandler& FHandler;
    std::vector<uint8_t>& FFormula;
};

// A text object with a macro: the base of buttons, check boxes and option buttons, which keep the sub-records their
// layout names as bytes.
class TShapeOutsideMsoBaseTextMacro : public TShapeOutsideMsoBaseText {
public:
    TShapeOutsideMsoBaseTextMacro(TOutsideKind kind, const TObjSubRecordLayout& layout, TFormulaHandler& handler);

    bool ParseObj(const TBaseRecordStorage& records) override;
    void WriteObj(TXLSStream& stream) override;
    TControlMacro& Macro() { return FMacro; }
    TObjSubRecords& SubRecords() { return FSubRecords; }

private:
    TObjSubRecords FSubRecords;
    TControlMacro FMacro;
};

class TShapeControlButton : public TShapeOutsideMsoBaseTextMacro {
public:
    explicit TShapeControlButton(TFormulaHandler& handler);
};

class TShapeControlCheckBox : public TShapeOutsideMsoBaseTextMacro {
public:
    explicit TShapeControlCheckBox(TFormulaHandler& handler);
};

class TShapeControlRadioButton : public TShapeOutsideMsoBaseTextMacro {
public:
    explicit TShapeControlRadioButton(TFormulaHandler& handler);
};

// A scroll bar: its ftSbs, macro and ftSbsFmla, kept as read.
class TShapeControlScrollBar : public TShapeOutsideMso {
public:
    TShapeControlScrollBar();
    bool ParseObj(const TBaseRecordStorage& records) override;
    void WriteObj(TXLSStream& stream) override;
    TObjSubRecords& SubRecords() { return FSubRecords; }

private:
    TObjSubRecords FSubRecords;
};

// The list data of a list box or drop-down (ftLbsData, MS-XLS 2.5.147).
class TObjLBS {
public:
    virtual ~TObjLBS() = default;

    std::vector<uint8_t> Bytes;
    // The source range's formula tokens and the value before them.
    uint32_t FormulaValue = 0;
    std::vector<uint8_t> Formula;
    uint16_t CLines = 10;
    uint16_t ISel = 1;
    uint16_t Flags = 8;
    uint16_t IdEdit = 0;

    // The selection type: bits 4-5 of the flags, 0 for single selection.
    uint16_t SelectionType() const { return (Flags >> 4) & 3; }
    // Parses the sub-record's data and keeps it; gives the bytes used.
    int32_t Parse(std::span<const uint8_t> data);
    // The sub-record's data as written: as read while unchanged, else rebuilt from the fields.
    std::vector<uint8_t> Data(bool unchanged) const;

protected:
    virtual void ParseTail(TBIFFBodyCursor& cursor) = 0;
    virtual void WriteTail(std::vector<uint8_t>& bytes) const = 0;

private:
    std::vector<uint8_t> Rebuilt() const;
};

class TObjLBSListBox : public TObjLBS {
public:
    // One byte per entry, present when the selection is not single.
    std::vector<uint8_t> Selections;

protected:
    void ParseTail(TBIFFBodyCursor& cursor) override;
    void WriteTail(std::vector<uint8_t>& bytes) const override;
};

class TObjLBSComboBox : public TObjLBS {
public:
    uint16_t WStyle = 0;
    uint16_t CLine = 10;
    uint16_t UxMin = 0;

protected:
    void ParseTail(TBIFFBodyCursor& cursor) override;
    void WriteTail(std::vector<uint8_t>& bytes) const override;
};

// The common base of list boxes and drop-downs.
class TShapeControl : public TShapeOutsideMso {
public:
    using TShapeOutsideMso::TShapeOutsideMso;
};

// A list box (a drop-down is one with a combo flag): scroll data, linked cell, source range and list data.
class TShapeControlListBox : public TShapeControl {
public:
    explicit TShapeControlListBox(TFormulaHandler& handler) : TShapeControlListBox(handler, false) {}

    bool ParseObj(const TBaseRecordStorage& records) override;
    void WriteObj(TXLSStream& stream) override;
    // Raises "TShapeControlListBox: Assign not implemented".
    void AssignTo(TShapeOutsideMso& destination) const override;

    bool IsCombo() const { return FCombo; }
    bool Changed() const { return FChanged; }
    TObjLBS& ListData() { return *FListData; }
    const std::vector<uint8_t>& LinkedCellFormula() const { return FLinkedCell; }
    // False without a linked cell; a formula other than a cell reference raises "Unknown SBS formula.".
    bool GetLinkedCell(int32_t& row, int32_t& col) const;
    void SetLinkedCell(int32_t row, int32_t col);
    // False without a source range; one that is no area raises "Unknown LBS formula.".
    bool GetSourceArea(int32_t& sheet, int32_t& row1, int32_t& row2, int32_t& col1, int32_t& col2) const;
    void SetSourceArea(int32_t row1, int32_t row2, int32_t col1, int32_t col2);
    // The linked cell as "$C$1" (empty without one), set from such text ("Invalid cell reference").
    rtl::UnicodeString DestCell() const;
    void SetDestCell(rtl::UnicodeStringView text);
    // The source range as "$A$1:$A$10", one on another sheet after its sheet as formula text names it
    // ("Sheet2!$A$1:$A$10"); without one "No source area assigned". Set from text of a range of the sheet ("Invalid
    // area reference" for any other).
    rtl::UnicodeString SourceArea() const;
    void SetSourceArea(rtl::UnicodeStringView text);
    // True makes the drop-down an autofilter arrow; false raises "An autofilter combo box can not be changed to a
    // normal.".
    void MakeAutoFilter(bool autoFilter);
    TControlMacro& Macro() { return FMacro; }

protected:
    TShapeControlListBox(TFormulaHandler& handler, bool combo);

private:
    std::vector<uint8_t> BuiltSbsFmla() const;

    const TFormulaHandler& FHandler;
    bool FCombo;
    std::vector<uint8_t> FSbs;
    std::vector<uint8_t> FLinkedCell;
    std::vector<uint8_t> FSbsFmla;
    std::vector<uint8_t> FMacroFormula;
    TControlMacro FMacro;
    std::unique_ptr<TObjLBS> FListData;
    bool FChanged = true;
};

class TShapeControlComboBox : public TShapeControlListBox {
public:
    explicit TShapeControlComboBox(TFormulaHandler& handler) : TShapeControlListBox(handler, true) {}
    TObjLBSComboBox& ComboData() { return static_cast<TObjLBSComboBox&>(ListData()); }
};

} // namespace xls
