#pragma once
// What MS-XLS keeps of a drawing shape outside the OfficeArt records: the object behind its OBJ record (object id and
// flags of its ftCmo) and, for text boxes, notes, buttons, check boxes and option buttons, the text of its TXO record
// (MS-XLS 2.4.329) with the CONTINUE records that carry the characters and the formatting runs.

#include "rtl/text/StringTypes.h"
#include "xls/biff/storage/BIFF_RecordStorage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TChartRecord;
class TEscherDrawing;
class TXc12Fonts;
class TXLSStream;

// What an outside object is; the numbers are the objects' kind codes.
enum TOutsideKind : uint8_t {
    okOther = 0,
    okLabel = 1,
    okButton = 2,
    okListBox = 3,
    okCheckBox = 4,
    okComboBox = 5,
    okRadioButton = 6,
    okGroupBox = 7,
    okScrollBar = 8,
    okTextBox = 9,
    okOfficeArt = 10,
    okNote = 11,
    okChart = 12,
};

// OBJ sub-record types (MS-XLS 2.5.143 ft values) the drawing and the controls name.
inline constexpr uint16_t ftEnd = 0x00;
inline constexpr uint16_t ftMacro = 0x04;
inline constexpr uint16_t ftCbls = 0x0A;
inline constexpr uint16_t ftRbo = 0x0B;
inline constexpr uint16_t ftSbs = 0x0C;
inline constexpr uint16_t ftSbsFmla = 0x0E;
inline constexpr uint16_t ftRboData = 0x11;
inline constexpr uint16_t ftCblsData = 0x12;
inline constexpr uint16_t ftLbsData = 0x13;
inline constexpr uint16_t ftCblsFmla = 0x14;
inline constexpr uint16_t ftCmo = 0x15;

// The object types (ot of ftCmo, MS-XLS 2.5.143) the drawing reader tells apart.
inline constexpr uint16_t otChart = 0x05;
inline constexpr uint16_t otTextBox = 0x06;
inline constexpr uint16_t otButton = 0x07;
inline constexpr uint16_t otCheckBox = 0x0B;
inline constexpr uint16_t otRadioButton = 0x0C;
inline constexpr uint16_t otLabel = 0x0E;
inline constexpr uint16_t otScrollBar = 0x11;
inline constexpr uint16_t otListBox = 0x12;
inline constexpr uint16_t otGroupBox = 0x13;
inline constexpr uint16_t otComboBox = 0x14;
inline constexpr uint16_t otNote = 0x19;
inline constexpr uint16_t otOfficeArt = 0x1E;

// A TXO record with the CONTINUE records after it, as read.
struct TTXORecords {
    std::vector<uint8_t> TXO;
    std::vector<std::vector<uint8_t>> Continues;
};

class TShapeOutsideMsoBaseText;

// The base of the outside objects.
class TShapeOutsideMso {
public:
    explicit TShapeOutsideMso(TOutsideKind kind) : FKind(kind) {}
    virtual ~TShapeOutsideMso() = default;
    TShapeOutsideMso(const TShapeOutsideMso&) = delete;
    TShapeOutsideMso& operator=(const TShapeOutsideMso&) = delete;

    TOutsideKind Kind() const { return FKind; }
    // True once the object writes the whole OBJ record itself.
    bool OwnsObj() const { return FOwnsObj; }
    uint16_t ObjectId() const { return FObjectId; }
    void SetObjectId(uint16_t id) { FObjectId = id; }
    uint16_t ObjectFlags() const { return FObjectFlags; }
    void SetObjectFlags(uint16_t flags) { FObjectFlags = flags; }

    // Takes over the shape's stored OBJ sub-records; true when it did, and the shape then drops them. The base keeps
    // none.
    virtual bool ParseObj(const TBaseRecordStorage& /*records*/) { return false; }
    // Writes the OBJ record of an object that owns it, then the text records of a text object.
    virtual void WriteObj(TXLSStream& stream);
    // Copies what a copied shape takes along into destination: a text object's TXO, text and runs (a note's cell,
    // flags and author too), nothing of the others; list boxes and drop-downs raise.
    virtual void AssignTo(TShapeOutsideMso& /*destination*/) const {}
    virtual TShapeOutsideMsoBaseText* AsText() { return nullptr; }

    // Takes ftCmo's object id and flags; nothing from empty bytes.
    void ReadCmo(std::span<const uint8_t> cmo);

protected:
    void SetOwnsObj(bool owns) { FOwnsObj = owns; }
    // The OBJ record: ftCmo of object type ot with the object's id and flags, the sub-records given (those not empty),
    // and ftEnd unless endless.
    void WriteObjRecord(TXLSStream& stream, uint16_t ot, const std::vector<TBIFFStoredRecord>& subRecords,
                        bool endless = false) const;

private:
    TOutsideKind FKind;
    bool FOwnsObj = false;
    uint16_t FObjectId = 0;
    uint16_t FObjectFlags = 0;
};

// One formatting run of a text: the character it starts at and its font.
struct TTXORun {
    uint16_t CharPos = 0;
    uint16_t Font = 0;
};

// A text object: text box, label, note, or the text of a button, check box or option button.
class TShapeOutsideMsoBaseText : public TShapeOutsideMso {
public:
    explicit TShapeOutsideMsoBaseText(TOutsideKind kind);

    // An 18-byte TXO (left and top aligned, locked text), no text and two empty runs.
    void Reset();
    // Reads the text of the TXO and its CONTINUE records: characters until the TXO's count is in, each piece with its
    // own width flag (an 8-bit piece within UTF-16 text is widened; a UTF-16 piece within 8-bit text raises "Unicode
    // error in TXO"), then the runs, as many as the next record holds of those the TXO counts.
    void ReadText(const TTXORecords& records);
    // The text records: an MSODRAWING with the OfficeArtClientTextbox header, the TXO, the text in CONTINUE records
    // and a CONTINUE with the runs, the last of which ends at the text's length.
    void WriteText(TXLSStream& stream);
    void WriteObj(TXLSStream& stream) override;
    void AssignTo(TShapeOutsideMso& destination) const override;
    TShapeOutsideMsoBaseText* AsText() override { return this; }

    const std::vector<uint8_t>& TXO() const { return FTXO; }
    const rtl::UnicodeString& Text() const { return FText; }
    void SetText(rtl::UnicodeStringView text) { FText = text; }
    const std::vector<TTXORun>& Runs() const { return FRuns; }
    // The font the text starts with: the first run's (a text without runs gets the two empty ones first).
    void SetFirstRunFont(uint16_t font);

private:
    std::vector<uint8_t> FTXO;
    rtl::UnicodeString FText;
    std::vector<TTXORun> FRuns;
};

// A cell note: its text, the cell it belongs to, whether it shows, and its author (from the NOTE record).
class TShapeOutsideMsoNote : public TShapeOutsideMsoBaseText {
public:
    TShapeOutsideMsoNote() : TShapeOutsideMsoBaseText(okNote) {}

    int32_t Col() const { return FCol; }
    int32_t Row() const { return FRow; }
    uint16_t NoteFlags() const { return FNoteFlags; }
    const rtl::UnicodeString& Author() const { return FAuthor; }
    void Bind(int32_t col, int32_t row, uint16_t flags, rtl::UnicodeStringView author);
    void AssignTo(TShapeOutsideMso& destination) const override;

private:
    int32_t FCol = 0;
    int32_t FRow = 0;
    uint16_t FNoteFlags = 0;
    rtl::UnicodeString FAuthor;
};

// A chart embedded in the sheet. The chart itself is read from the chart substream that follows the shape's OBJ
// record; the sheet keeps the record trees of its charts in their order of appearance and joins them to these shapes
// in the same order.
class TShapeOutsideMsoChart : public TShapeOutsideMso {
public:
    TShapeOutsideMsoChart();

    // The chart's record tree; nullptr before it is joined, or when the chart did not read.
    TChartRecord* ChartRecords() const { return FChartRecords; }
    void SetChartRecords(TChartRecord* records) { FChartRecords = records; }
    // The chart's record tree; a chart made in memory, or one no chart substream followed, gets an empty tree of its
    // own.
    TChartRecord& EnsureChartRecords();

    // Writing and copying (chart/BIFF_ChartCopy.cpp).
    // The chart's own drawing, which an MSODRAWING without data stands for in its tree; nullptr when it has none.
    TEscherDrawing* ChartDrawing() const { return FChartDrawing; }
    void SetChartDrawing(TEscherDrawing* drawing) { FChartDrawing = drawing; }
    // The workbook fonts that the chart's FONTX and FBI records name.
    TXc12Fonts* Fonts() const { return FFonts; }
    void SetFonts(TXc12Fonts* fonts) { FFonts = fonts; }
    // Writes the chart substream, which follows the shape's OBJ record.
    void WriteObj(TXLSStream& stream) override;
    // Appends the chart's records to the destination's tree through a memory stream, as a file would carry them; a
    // chart made in memory gets a tree of its own first. A destination that is not a chart, or a copy with no fonts
    // to read against, raises "Wrong type of shape in Assign".
    void AssignTo(TShapeOutsideMso& destination) const override;
    ~TShapeOutsideMsoChart() override;

private:
    TChartRecord* FChartRecords = nullptr;       // not owned: the sheet's embedded chart trees keep it, or FOwnRecords
    TXc12Fonts* FFonts = nullptr;                // not owned
    std::unique_ptr<TChartRecord> FOwnRecords;   // the tree of a chart made in memory
    TEscherDrawing* FChartDrawing = nullptr;     // not owned: the sheet's embedded chart trees keep it, or FOwnDrawing
    std::unique_ptr<TEscherDrawing> FOwnDrawing; // the drawing of a copied chart
};

} // namespace xls
