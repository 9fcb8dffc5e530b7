#pragma once
// TEscherDrawing: the drawing of one sheet (an OfficeArtDgContainer, MS-ODRAW 2.2.13) read into a tree of shapes. The
// drawing's data is spread over the sheet's MSODRAWING records, with the OBJ record of each shape and the TXO record of
// each text placed between them (MS-XLS 2.1.7.20.6); the reader hands over those records in file order, and the
// drawing takes each shape's OBJ and TXO in turn as its atoms come. Every shape read is reported to the sheet; NOTE
// records are bound to their note shapes afterwards.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_EscherRecords.h"
#include "xls/biff/drawing/BIFF_EscherShapes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TEscherDrawing;
class TEscherGroup;
class TFormulaHandler;

// Called for every shape read, at every depth, once its records are in.
using TShapeReadEvent = std::function<void(TEscherDrawing& drawing, TShape& shape)>;
// Told a warning while the drawing is linked to the picture store.
using TDrawingWarningEvent = std::function<void(const rtl::UnicodeString& message)>;

// A record of the sheet's drawing, as the reader met it.
struct TDrawingRecord {
    uint16_t Id = 0;
    std::vector<uint8_t> Body;
};

// The drawing of a sheet.
class TEscherDrawing {
public:
    // group and handler (whose defined names the controls name) are not owned and must outlive the drawing.
    TEscherDrawing(TEscherGroup& group, TFormulaHandler& handler);
    ~TEscherDrawing();
    TEscherDrawing(const TEscherDrawing&) = delete;
    TEscherDrawing& operator=(const TEscherDrawing&) = delete;

    // Reads the drawing from its records: MSODRAWING (with CONTINUE) data, OBJ, TXO with its CONTINUE records, and
    // IMDATA, which is passed over. Any failure raises "Error on reading shape #%d", a carriage return and the
    // failure; the shapes read so far stay, and the group reserves the ids the records name (they stay raw).
    void LoadFromRecords(std::span<const TDrawingRecord> records);
    // Binds a NOTE record to the top-level note shape of the object id; none raises "Can not find shape for note #%d".
    void BindNote(int32_t col, int32_t row, rtl::UnicodeStringView author, uint16_t objectId, uint16_t flags);
    // Replaces every picture id of every shape, the 1-based number of a BSE in the file, by the 1-based position of
    // its picture in the store; ids lists the store's picture ids (each its BSE's 0-based number). 0 (no picture)
    // stays 0; an id that names no kept picture becomes 0 with a warning.
    void RenumberBlipIds(const std::vector<uint32_t>& ids, const TDrawingWarningEvent& warn);
    // Frees every shape and leaves the drawing group's bookkeeping.
    void Clear();
    // Removes a shape (at any depth) and frees it, keeping the bookkeeping as RemoveShape(spId) does; false when the
    // drawing does not hold it.
    bool RemoveShape(const TShape& shape);

    // Adding shapes (BIFF_EscherAdd.cpp). Each add registers the drawing first (EnsureRegistered) and appends to the
    // root group a new shape anchored to cells, with the type, anchor, properties, OBJ sub-records and outside object
    // that a new object of its kind has in the file format; new text objects and controls take the shape's new object
    // id as their own.
    TShapeClientAnchor& AddTextBox();
    // A note whose first formatting run names fontIndex, the BIFF index of the workbook's default font.
    TShapeClientAnchor& AddNote(uint16_t fontIndex);
    TShapeClientAnchor& AddLine();
    TShapeClientAnchor& AddAutoShape();
    TShapeClientAnchor& AddPictureShape();
    // A host control shape without an outside object and without OBJ sub-records: the caller sets them.
    TShapeClientAnchor& AddHostControl();
    TShapeClientAnchor& AddListBox();
    TShapeClientAnchor& AddComboBox();
    TShapeClientAnchor& AddAutoFilterComboBox();
    TShapeClientAnchor& AddButton();
    TShapeClientAnchor& AddCheckBox();
    TShapeClientAnchor& AddRadioButton();
    TShapeClientAnchor& AddChart();
    // A shape id past the drawing's spidCur and every id it holds; a block of 1024 ids used up continues in a fresh
    // block of the group, which no other drawing uses.
    uint32_t NextShapeId();
    // One more than the highest object id, which it becomes; past 65535 raises "No object id left in the sheet".
    uint16_t NextObjId();
    // Before a shape is added: a drawing not registered with the group registers as a new drawing, whose root group
    // takes the first id of its block.
    void EnsureRegistered();
    // After a copy of source was read into this drawing (or failed to read): the bookkeeping entry the read took over
    // goes back to source, and a copy with shapes registers as a drawing of its own whose shapes take ids of its own
    // block.
    void RegisterAsCopyOf(TEscherDrawing& source);
    // Removes and frees the top-level shape with the id (nothing when absent). When no shape remains the drawing
    // leaves the group's bookkeeping and its drawing id becomes 0.
    void RemoveShape(uint32_t spId);

    int32_t ShapeCount() const { return FRoot->Count(); }
    TShapeGroupClientAnchor& Root() const { return *FRoot; }
    uint32_t DgId() const { return FDgId; }
    uint32_t ShapeCountSaved() const { return FCsp; }
    uint32_t SpIdCur() const { return FSpIdCur; }
    // The highest shape id of the drawing, its root group's and those of shapes at any depth included.
    uint32_t HighestShapeId() const;
    const std::vector<uint32_t>& FRIT() const { return FFRIT; }
    // The OfficeArt records after the shape tree (the solver container), nullptr when there were none.
    const TMSORecords* SolverRecords() const { return FSolverRecords.get(); }
    uint32_t MaxObjectId() const { return FMaxObjectId; }
    TFormulaHandler& FormulaHandler() const { return FFormulaHandler; }
    TEscherGroup& Group() const { return FGroup; }
    void SetOnShapeRead(TShapeReadEvent handler) { FOnShapeRead = std::move(handler); }

    // Writing (BIFF_EscherWrite.cpp).
    // Writes the drawing back as its records: the first MSODRAWING holds the drawing's header part and the first
    // top-level shape's, every other top-level shape and the solver records start one of their own, each shape's OBJ
    // and TXO records follow it, and a NOTE record for each top-level note ends the drawing. A drawing without shapes
    // writes nothing. The stream's maximum body size becomes BIFF8's, so that a long record goes on in CONTINUE
    // records: OfficeArt drawings exist only in BIFF8 files, so no other size is ever wanted here.
    void WriteToStream(TXLSStream& stream);

private:
    // The bytes of the first MSODRAWING before the first shape: DgContainer, FDG, FRIT, SpgrContainer and the
    // patriarch.
    int32_t HeaderPartSize() const;
    void WriteHeaderPart(TXLSStream& stream, int64_t shapesSize);
    void WriteNotes(TXLSStream& stream);

    class TReader;
    friend class TReader;

    // Keeps the bookkeeping after a shape was removed.
    void ShapeRemoved();

    TEscherGroup& FGroup;
    TFormulaHandler& FFormulaHandler;
    std::unique_ptr<TShapeGroupClientAnchor> FRoot;
    uint32_t FDgId = 0;
    uint32_t FCsp = 0;
    uint32_t FSpIdCur = 0;
    std::vector<uint32_t> FFRIT;
    std::unique_ptr<TMSORecords> FSolverRecords;
    TShapeReadEvent FOnShapeRead;
    uint32_t FMaxObjectId = 0;
};

} // namespace xls
