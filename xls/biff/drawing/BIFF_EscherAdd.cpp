// TEscherDrawing: adding shapes and the bookkeeping of shape ids, object ids and the drawing's entry in the drawing
// group. Every new shape has the defaults a new object of its kind has in the file format; the tables below give
// them as MS-ODRAW property ids (2.3) and MS-XLS OBJ sub-records (2.4.181).

#include "rtl/core/Exceptions.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/stream/BIFF_Bytes.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <vector>

namespace xls {

namespace {

// A new shape has an anchor and a shape type (fHaveAnchor | fHaveSpt, MS-ODRAW 2.2.40).
constexpr uint32_t NewShapeFlags = 0xA00;
// Shape ids come in blocks of 1024 (MS-ODRAW 2.2.46); the first id of a drawing's block is its root group's.
constexpr uint32_t ShapeIdBlock = 1024;
constexpr uint32_t ShapeTypeAutoShape = 183;
constexpr uint32_t ShapeTypeChart = ShapeTypeHostControl;
// ftCmo: ot, id, flags and twelve reserved bytes.
constexpr int32_t CmoSize = 18;
// The ftCmo flags of drawn objects (fLocked, fPrint, fAutoFill, fAutoLine) and of notes (without fAutoFill).
constexpr uint16_t DrawnObjectFlags = 0x6011;
constexpr uint16_t NoteFlags = 0x4011;
// Object types of the shapes whose OBJ record the shape keeps (MS-XLS 2.5.143).
constexpr uint16_t otLine = 0x01;
constexpr uint16_t otPicture = 0x08;
// Sub-records of notes and pictures: ftNts (22 bytes, all zero for a new note), ftCf (the clipboard format, 0xFFFF
// for a picture whose format the BLIP gives) and ftPioGrbit (picture options).
constexpr uint16_t ftNts = 0x0D;
constexpr int32_t NtsSize = 22;
constexpr uint16_t ftCf = 0x07;
constexpr uint16_t ftPioGrbit = 0x08;
constexpr uint16_t ClipboardFormatOfBlip = 0xFFFF;
// A new picture names no picture yet (pib 0) and has a placeholder name (pibName).
constexpr uint16_t OPTPictureId = 0x0104;
constexpr uint16_t OPTPictureName = 0x0105;
constexpr char16_t PicturePlaceholderName[] = u"[???]";
// Where a new drop-down's anchor ends: one row below its top.
constexpr uint16_t DropDownRows = 1;

// A property a new shape starts with. A text id (OPTTextId) gets a new random value instead of its table value.
struct TPropertyDefault {
    uint16_t Id;
    uint32_t Value;
};

// The shape type, cell anchor and properties a new shape starts with.
struct TShapeDefaults {
    uint32_t ShapeType;
    uint16_t ColL;
    uint16_t RwT;
    uint16_t ColR;
    uint16_t RwB;
    std::span<const TPropertyDefault> Properties;
};

constexpr TPropertyDefault TextBoxProperties[] = {
    {OPTTextId, 0}, {0x008B, 2}, {0x00BF, 0x00080008}, {0x0181, 0x08000041}, {0x01C0, 0x08000040}};
constexpr TPropertyDefault NoteProperties[] = {
    {OPTTextId, 0},       {0x008B, 2},          {0x00BF, 0x00080008}, {0x0158, 0},          {0x0181, 0x08000050},
    {0x0183, 0x08000050}, {0x0185, 0x100000F4}, {0x01BF, 0x00100010}, {0x01C3, 0x100000F4}, {0x0201, 0},
    {0x0203, 0x100000F4}, {0x023F, 0x00030003}, {0x03BF, 0x00020002}};
constexpr TPropertyDefault LineProperties[] = {{0x00BF, 0x00080008}, {0x0144, 4},          {0x017F, 0x00010000},
                                               {0x01BF, 0x00100000}, {0x01C0, 0x08000040}, {0x01FF, 0x00100010}};
constexpr TPropertyDefault AutoShapeProperties[] = {{0x00BF, 0x00080008}, {0x0181, 0x08000041}, {0x01C0, 0x08000040}};
constexpr TPropertyDefault HostControlProperties[] = {
    {0x007F, 0x01040104}, {0x00BF, 0x00080008}, {0x01C0, 0x08000040}, {0x01FF, 0x00100010}};
constexpr TPropertyDefault ButtonProperties[] = {
    {0x007F, 0x01040104}, {OPTTextId, 0},       {0x0085, 1},          {0x008B, 2},          {0x00BF, 0x001A0008},
    {0x0181, 0x08000043}, {0x0183, 0x08000043}, {0x01BF, 0x00110011}, {0x01C0, 0x08000040}, {0x03BF, 0x00080008}};
constexpr TPropertyDefault CheckProperties[] = {
    {0x007F, 0x01000100}, {OPTTextId, 0},       {0x0085, 1},          {0x008B, 2},          {0x00BF, 0x001A0008},
    {0x017F, 0x00290029}, {0x0181, 0x08000041}, {0x01BF, 0x00100000}, {0x01C0, 0x08000040}, {0x01FF, 0x00080000}};
constexpr TPropertyDefault ChartProperties[] = {{0x007F, 0x01040104}, {0x00BF, 0x00080008}, {0x0181, 0x0800004E},
                                                {0x0183, 0x0800004D}, {0x01BF, 0x00100010}, {0x01C0, 0x0800004D},
                                                {0x01FF, 0x00100010}, {0x023F, 0x00020000}};

constexpr TShapeDefaults TextBoxDefaults{ShapeTypeTextBox, 1, 1, 3, 5, TextBoxProperties};
constexpr TShapeDefaults NoteDefaults{ShapeTypeTextBox, 1, 1, 3, 5, NoteProperties};
constexpr TShapeDefaults LineDefaults{ShapeTypeLine, 1, 1, 3, 5, LineProperties};
constexpr TShapeDefaults AutoShapeDefaults{ShapeTypeAutoShape, 1, 1, 2, 5, AutoShapeProperties};
constexpr TShapeDefaults PictureDefaults{ShapeTypePicture, 1, 1, 3, 7, {}};
constexpr TShapeDefaults HostControlDefaults{ShapeTypeHostControl, 3, 1, 5, 5, HostControlProperties};
constexpr TShapeDefaults ButtonDefaults{ShapeTypeHostControl, 3, 1, 4, 2, ButtonProperties};
constexpr TShapeDefaults CheckDefaults{ShapeTypeHostControl, 3, 1, 4, 2, CheckProperties};
constexpr TShapeDefaults ChartDefaults{ShapeTypeChart, 2, 1, 8, 16, ChartProperties};

} // namespace

// A new text id (lTxid): a random number below 65535 plus the tick count. Never 0, which reads as a shape without
// text.
uint32_t NewTextId() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    thread_local std::minstd_rand random(static_cast<uint32_t>(now.count()));
    const auto ticks = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    const uint32_t id = static_cast<uint32_t>(random() % UINT16_MAX) + ticks;
    return id == 0 ? 1 : id;
}

namespace {

// The shape's OBJ record: an ftCmo, the sub-records given, then an ftEnd.
void StoreObj(TShape& shape, uint16_t ot, uint16_t objectId, uint16_t flags,
              std::initializer_list<TBIFFStoredRecord> subRecords) {
    std::vector<uint8_t> cmo(CmoSize, 0);
    StoreUInt16LE(cmo.data(), ot);
    StoreUInt16LE(cmo.data() + 2, objectId);
    StoreUInt16LE(cmo.data() + 4, flags);
    TBaseRecordStorage& records = shape.ObjRecords();
    records.Add(ftCmo, cmo);
    for (const TBIFFStoredRecord& record : subRecords) {
        records.Add(record.Id, record.Body);
    }
    records.Add(ftEnd, {});
}

// Gives the shape its outside object under the object id.
template <class TOutside>
TOutside& Attach(TShape& shape, std::unique_ptr<TOutside> outside, uint16_t objectId) {
    outside->SetObjectId(objectId);
    TOutside& attached = *outside;
    shape.SetOutside(std::move(outside));
    return attached;
}

// Registers the drawing and appends to its root group a new shape with the defaults.
TShapeClientAnchor& AddShape(TEscherDrawing& drawing, const TShapeDefaults& defaults) {
    drawing.EnsureRegistered();
    auto shape = std::make_unique<TShapeClientAnchor>(drawing.NextShapeId(), NewShapeFlags, defaults.ShapeType);
    TMSOObjCLIENTANCHOR& anchor = *shape->ClientAnchor();
    anchor.ColL = defaults.ColL;
    anchor.RwT = defaults.RwT;
    anchor.ColR = defaults.ColR;
    anchor.RwB = defaults.RwB;
    for (const TPropertyDefault& property : defaults.Properties) {
        shape->OPT().AddValue(property.Id, property.Id == OPTTextId ? NewTextId() : property.Value);
    }
    shape->OPT().FixCount();
    return static_cast<TShapeClientAnchor&>(drawing.Root().Add(std::move(shape)));
}

// A shape that keeps its OBJ record, under a new object id. The id is taken first, so that a sheet out of ids gets
// no shape.
TShapeClientAnchor& AddObject(TEscherDrawing& drawing, const TShapeDefaults& defaults, uint16_t ot, uint16_t flags,
                              std::initializer_list<TBIFFStoredRecord> subRecords = {}) {
    const uint16_t objectId = drawing.NextObjId();
    TShapeClientAnchor& shape = AddShape(drawing, defaults);
    StoreObj(shape, ot, objectId, flags, subRecords);
    return shape;
}

// A control shape, whose outside object (made as the reader makes one for the object type, under a new object id)
// writes the OBJ record.
TShapeClientAnchor& AddControl(TEscherDrawing& drawing, const TShapeDefaults& defaults, uint16_t ot) {
    const uint16_t objectId = drawing.NextObjId();
    TShapeClientAnchor& shape = AddShape(drawing, defaults);
    Attach(shape, CreateOutsideObject(ot, 0, drawing.FormulaHandler()), objectId);
    return shape;
}

TShapeClientAnchor& AddTextControl(TEscherDrawing& drawing, const TShapeDefaults& defaults, uint16_t ot,
                                   rtl::UnicodeStringView text) {
    TShapeClientAnchor& shape = AddControl(drawing, defaults, ot);
    shape.Outside()->AsText()->SetText(text);
    return shape;
}

} // namespace

TShapeClientAnchor& TEscherDrawing::AddTextBox() {
    TShapeClientAnchor& shape = AddObject(*this, TextBoxDefaults, otTextBox, DrawnObjectFlags);
    Attach(shape, std::make_unique<TShapeOutsideMsoBaseText>(okTextBox), shape.ObjectId())
        .SetObjectFlags(DrawnObjectFlags);
    return shape;
}

TShapeClientAnchor& TEscherDrawing::AddNote(uint16_t fontIndex) {
    TShapeClientAnchor& shape =
        AddObject(*this, NoteDefaults, otNote, NoteFlags, {{ftNts, std::vector<uint8_t>(NtsSize, 0)}});
    TShapeOutsideMsoNote& note = Attach(shape, std::make_unique<TShapeOutsideMsoNote>(), shape.ObjectId());
    note.SetObjectFlags(NoteFlags);
    note.SetFirstRunFont(fontIndex);
    return shape;
}

TShapeClientAnchor& TEscherDrawing::AddLine() {
    return AddObject(*this, LineDefaults, otLine, DrawnObjectFlags);
}

TShapeClientAnchor& TEscherDrawing::AddAutoShape() {
    return AddObject(*this, AutoShapeDefaults, otOfficeArt, DrawnObjectFlags);
}

TShapeClientAnchor& TEscherDrawing::AddPictureShape() {
    std::vector<uint8_t> format;
    AppendUInt16LE(format, ClipboardFormatOfBlip);
    TShapeClientAnchor& shape =
        AddObject(*this, PictureDefaults, otPicture, DrawnObjectFlags, {{ftCf, format}, {ftPioGrbit, {0, 0}}});
    shape.OPT().AddValue(OPTPictureId, 0, true);
    shape.OPT().AddString(OPTPictureName, PicturePlaceholderName);
    shape.OPT().FixCount();
    return shape;
}

TShapeClientAnchor& TEscherDrawing::AddHostControl() {
    return AddShape(*this, HostControlDefaults);
}

TShapeClientAnchor& TEscherDrawing::AddListBox() {
    return AddControl(*this, HostControlDefaults, otListBox);
}

TShapeClientAnchor& TEscherDrawing::AddComboBox() {
    TShapeClientAnchor& shape = AddControl(*this, HostControlDefaults, otComboBox);
    TMSOObjCLIENTANCHOR& anchor = *shape.ClientAnchor();
    anchor.RwB = anchor.RwT + DropDownRows;
    return shape;
}

TShapeClientAnchor& TEscherDrawing::AddAutoFilterComboBox() {
    TShapeClientAnchor& shape = AddComboBox();
    static_cast<TShapeControlListBox&>(*shape.Outside()).MakeAutoFilter(true);
    return shape;
}

TShapeClientAnchor& TEscherDrawing::AddButton() {
    return AddTextControl(*this, ButtonDefaults, otButton, u"Button");
}

TShapeClientAnchor& TEscherDrawing::AddCheckBox() {
    return AddTextControl(*this, CheckDefaults, otCheckBox, u"CheckBox");
}

TShapeClientAnchor& TEscherDrawing::AddRadioButton() {
    return AddTextControl(*this, CheckDefaults, otRadioButton, u"RadioButton");
}

TShapeClientAnchor& TEscherDrawing::AddChart() {
    TShapeClientAnchor& shape = AddObject(*this, ChartDefaults, otChart, DrawnObjectFlags);
    Attach(shape, std::make_unique<TShapeOutsideMsoChart>(), shape.ObjectId()).SetObjectFlags(DrawnObjectFlags);
    return shape;
}

uint32_t TEscherDrawing::NextShapeId() {
    // A read drawing's spidCur names its last shape, a new drawing's the next free id: the id given is past both and
    // past every shape of the drawing. At the end of a block the drawing continues in a fresh one, which no other
    // drawing of the workbook uses.
    uint32_t id = std::max(FSpIdCur, HighestShapeId() + 1);
    if (id % ShapeIdBlock == 0) {
        id = FGroup.AddCluster(*this, FDgId);
    }
    FSpIdCur = id + 1;
    FGroup.ShapeIdGiven(FDgId, id);
    return id;
}

uint16_t TEscherDrawing::NextObjId() {
    if (FMaxObjectId >= UINT16_MAX) {
        throw rtl::Exception(BIFFDrawingMessages::NoObjectIdLeft);
    }
    return static_cast<uint16_t>(++FMaxObjectId);
}

void TEscherDrawing::EnsureRegistered() {
    // A drawing keeps its entry while it is registered, also when it holds no shape (a read drawing of only its
    // root): registering it again would give it a second entry and a second drawing id.
    if (FDgId != 0 && FGroup.DGG().Find(FDgId) != nullptr) {
        return;
    }
    uint32_t firstShapeId = 0;
    FGroup.RegisterNewDrawing(*this, FDgId, firstShapeId);
    FRoot->SetSpId(firstShapeId);
    FRoot->SetFlags(ShapeFlagGroup | ShapeFlagPatriarch);
    FSpIdCur = firstShapeId + 1;
}

void TEscherDrawing::RegisterAsCopyOf(TEscherDrawing& source) {
    // Reading the copy bound the clusters of the drawing id it read to the copy: they go back to the source that they
    // belong to (or go, when the source holds no such drawing id), and a copy with shapes registers as a new drawing.
    TDGG& dgg = FGroup.DGG();
    std::set<uint32_t> leaving;
    for (int32_t i = 0; i < dgg.Count(); ++i) {
        TDGGData& data = dgg.Item(i);
        if (data.Drawing != this) {
            continue;
        }
        if (&source.FGroup == &FGroup && source.FDgId == data.DgId) {
            data.Drawing = &source;
        } else {
            leaving.insert(data.DgId);
        }
    }
    for (const uint32_t dgId : leaving) {
        FGroup.RemoveDrawing(dgId);
    }
    FDgId = 0;
    if (ShapeCount() == 0) {
        return;
    }
    EnsureRegistered();
    // The shapes still carry the source's ids, which NextShapeId would count past: cleared first, they take the
    // ids of the new block after its root.
    std::vector<TShape*> shapes;
    const std::function<void(TShapeGroup&)> collect = [&shapes, &collect](TShapeGroup& group) {
        for (int32_t i = 0; i < group.Count(); ++i) {
            shapes.push_back(&group.Child(i));
            if (TShapeGroup* inner = group.Child(i).AsGroup()) {
                collect(*inner);
            }
        }
    };
    collect(*FRoot);
    for (TShape* shape : shapes) {
        shape->SetSpId(0);
    }
    for (TShape* shape : shapes) {
        shape->SetSpId(NextShapeId());
    }
}

void TEscherDrawing::RemoveShape(uint32_t spId) {
    for (int32_t i = 0; i < FRoot->Count(); ++i) {
        if (FRoot->Child(i).SpId() == spId) {
            FRoot->Remove(FRoot->Child(i));
            ShapeRemoved();
            return;
        }
    }
}

void TEscherDrawing::ShapeRemoved() {
    // A drawing that never registered, or whose group dropped its entry, has no bookkeeping to keep.
    if (FDgId == 0 || FGroup.DGG().Find(FDgId) == nullptr) {
        return;
    }
    if (FRoot->Count() == 0) {
        FGroup.RemoveDrawing(FDgId);
        FDgId = 0;
    }
}

} // namespace xls
