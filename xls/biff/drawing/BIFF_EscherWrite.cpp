// Writing a sheet drawing back as MSODRAWING, OBJ, TXO and NOTE records (MS-XLS 2.1.7.20.6), and copying shapes.
//
// The drawing's OfficeArt data is one DgContainer cut into pieces: the first MSODRAWING holds the container's header
// part and the first top-level shape, every other shape starts a record of its own, and each shape's OBJ record (with
// the TXO records of a text) follows the piece that ends with its ClientData. A text object's ClientTextbox atom
// belongs to its SpContainer but sits in a record of its own after the OBJ, so the shape's record is 8 bytes shorter
// than the shape.

#include "rtl/core/Exceptions.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/stream/BIFF_Bytes.h"

namespace xls {

namespace {

constexpr int32_t FSPAtomSize = MSOHeaderSize + 8;
constexpr int32_t RectAtomSize = MSOHeaderSize + 16;
constexpr int32_t ClientAnchorAtomSize = MSOHeaderSize + TMSOObjCLIENTANCHOR::Size;
constexpr int32_t ChildAnchorAtomSize = MSOHeaderSize + 16;
constexpr int32_t ClientTextboxSize = MSOHeaderSize;
// DgContainer header, FDG, SpgrContainer header and the patriarch's SpContainer (FSPGR and FSP).
constexpr int32_t DrawingHeaderSize =
    MSOHeaderSize + MSOHeaderSize + 8 + MSOHeaderSize + MSOHeaderSize + RectAtomSize + FSPAtomSize;
constexpr int32_t FRITEntryBytes = 4;
constexpr uint16_t FSPVersion = 2;
constexpr uint16_t FSPGRVersion = 1;
constexpr uint16_t OPTVersion = 3;
// NOTE (MS-XLS 2.4.179, NoteSh): row, column, flags, object id, then the author's length, flag byte and characters,
// and a trailing unused byte, which Excel and LibreOffice write and some readers expect.
constexpr int32_t NoteFixedSize = 12;

void WriteRect(TXLSStream& stream, const TMSORect& rect) {
    for (const int32_t value : rect) {
        stream.WriteDWord(static_cast<uint32_t>(value));
    }
}

void WriteFsp(TXLSStream& stream, uint32_t shapeType, uint32_t spId, uint32_t flags) {
    stream.WriteEscherHeader(FSPVersion, static_cast<int32_t>(shapeType), MSOFSP, 8);
    stream.WriteDWord(spId);
    stream.WriteDWord(flags);
}

void WriteOPT(TXLSStream& stream, const TOPT& opt, uint16_t type) {
    stream.WriteEscherHeader(OPTVersion, opt.DeclaredCount(), type, static_cast<uint32_t>(opt.Size()));
    const std::vector<uint8_t> bytes = opt.WriteToBuffer(false);
    stream.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// An empty tertiary table was not in the file, or was empty there: it is not written.
bool HasTertiary(TShape& shape) {
    return shape.TertiaryOPT().Count() > 0;
}

int32_t CountShapes(TShapeGroup& group) {
    int32_t count = 0;
    for (int32_t i = 0; i < group.Count(); ++i) {
        TShape& child = group.Child(i);
        count += 1 + (child.AsGroup() != nullptr ? CountShapes(*child.AsGroup()) : 0);
    }
    return count;
}

// A copy of a note or text box's outside object into a new object of its class; any other raises.
std::unique_ptr<TShapeOutsideMso> CopyTextOutside(const TShapeOutsideMso& source) {
    std::unique_ptr<TShapeOutsideMso> copy;
    if (source.Kind() == okNote) {
        copy = std::make_unique<TShapeOutsideMsoNote>();
    } else if (source.Kind() == okTextBox) {
        copy = std::make_unique<TShapeOutsideMsoBaseText>(okTextBox);
    } else {
        throw rtl::Exception(BIFFDrawingMessages::CanNotAssignInterface);
    }
    source.AssignTo(*copy);
    copy->SetObjectFlags(source.ObjectFlags());
    copy->SetObjectId(source.ObjectId());
    return copy;
}

// A new shape of the class of a group's child, to copy it into.
std::unique_ptr<TShape> NewChildLike(const TShape& child, uint32_t spId) {
    if (dynamic_cast<const TShapeGroupClientAnchor*>(&child) != nullptr) {
        return std::make_unique<TShapeGroupClientAnchor>(spId, child.Flags(), child.ShapeType());
    }
    if (dynamic_cast<const TShapeGroupChildAnchor*>(&child) != nullptr) {
        return std::make_unique<TShapeGroupChildAnchor>(spId, child.Flags(), child.ShapeType());
    }
    if (dynamic_cast<const TShapeChildAnchor*>(&child) != nullptr) {
        return std::make_unique<TShapeChildAnchor>(spId, child.Flags(), child.ShapeType());
    }
    if (dynamic_cast<const TShapeClientAnchor*>(&child) != nullptr) {
        throw rtl::Exception(BIFFDrawingMessages::ClientAnchorInGroup);
    }
    throw rtl::Exception(BIFFDrawingMessages::UnknownShapeToCopy);
}

} // namespace

bool TShape::IsTextObject() const {
    return FOutside != nullptr && FOutside->AsText() != nullptr;
}

bool TShape::HasClientData() const {
    return FObjRecords.Count() > 0 || FOutside != nullptr;
}

int32_t TShape::AtomsSize() {
    int32_t size = FSPAtomSize + MSOHeaderSize + FOPT.Size();
    if (HasTertiary(*this)) {
        size += MSOHeaderSize + FTertiaryOPT.Size();
    }
    if (FRecords != nullptr) {
        size += static_cast<int32_t>(FRecords->Size());
    }
    if (ClientAnchor() != nullptr) {
        size += ClientAnchorAtomSize;
    } else if (ChildAnchor() != nullptr) {
        size += ChildAnchorAtomSize;
    }
    return size + (HasClientData() ? MSOHeaderSize : 0);
}

int32_t TShape::Size() {
    return MSOHeaderSize + AtomsSize() + (IsTextObject() ? ClientTextboxSize : 0);
}

void TShape::WriteRecordHeader(TXLSStream& stream, int32_t length) const {
    stream.WriteHeader(BIFFRecordMsoDrawing, static_cast<uint16_t>(length - (IsTextObject() ? ClientTextboxSize : 0)));
}

void TShape::WriteToStream(TXLSStream& stream, bool startsRecord) {
    const int32_t size = Size();
    if (startsRecord) {
        WriteRecordHeader(stream, size);
    }
    stream.WriteEscherHeader(MSOContainerVersion, 0, MSOSpContainer, static_cast<uint32_t>(size - MSOHeaderSize));
    WriteAtoms(stream);
    WriteObjRecords(stream);
}

void TShape::WriteAtoms(TXLSStream& stream) {
    WriteFsp(stream, FShapeType, FSpId, FFlags);
    WriteOPT(stream, FOPT, MSOFOPT);
    if (HasTertiary(*this)) {
        WriteOPT(stream, FTertiaryOPT, MSOTertiaryFOPT);
    }
    if (FRecords != nullptr) {
        FRecords->WriteToStream(stream);
    }
    if (TMSOObjCLIENTANCHOR* anchor = ClientAnchor()) {
        stream.WriteEscherHeader(0, 0, MSOClientAnchor, TMSOObjCLIENTANCHOR::Size);
        anchor->WriteToStream(stream);
    } else if (TMSORect* rect = ChildAnchor()) {
        stream.WriteEscherHeader(0, 0, MSOChildAnchor, 16);
        WriteRect(stream, *rect);
    }
    if (HasClientData()) {
        stream.WriteEscherHeader(0, 0, MSOClientData, 0);
    }
}

void TShape::WriteObjRecords(TXLSStream& stream) {
    if (FOutside != nullptr && FOutside->OwnsObj()) {
        FOutside->WriteObj(stream);
        return;
    }
    if (FObjRecords.Count() > 0) {
        std::vector<uint8_t> body;
        for (int32_t i = 0; i < FObjRecords.Count(); ++i) {
            const TBIFFStoredRecord& record = FObjRecords.Get(i);
            AppendUInt16LE(body, record.Id);
            AppendUInt16LE(body, static_cast<uint16_t>(record.Length()));
            body.insert(body.end(), record.Body.begin(), record.Body.end());
        }
        stream.WriteRecord(BIFFRecordObj, body.data(), static_cast<int32_t>(body.size()));
    }
    if (FOutside != nullptr) {
        FOutside->WriteObj(stream);
    }
}

void TShape::AssignOutsideTo(TShape& destination) const {
    if (FOutside == nullptr) {
        destination.FOutside.reset();
    } else if (FOutside->Kind() == okChart) {
        if (destination.FOutside == nullptr) {
            throw rtl::Exception(BIFFDrawingMessages::WrongShapeInAssign);
        }
        FOutside->AssignTo(*destination.FOutside);
    } else {
        destination.FOutside = CopyTextOutside(*FOutside);
    }
}

void TShape::AssignTo(TShape& destination, const TNewShapeId& /*newShapeId*/) const {
    // The destination keeps the object id it was made with: two objects of a sheet may not share one.
    const uint16_t objectId = destination.ObjectId();
    AssignOutsideTo(destination);
    destination.FShapeType = FShapeType;
    destination.FFlags = FFlags;
    destination.FOPT = FOPT;
    destination.FTertiaryOPT = FTertiaryOPT;
    destination.FRecords = FRecords != nullptr ? std::make_unique<TMSORecords>(*FRecords) : nullptr;
    destination.FObjRecords.Clear();
    FObjRecords.CopyTo(destination.FObjRecords);
    const int32_t cmo = destination.FObjRecords.Find(ftCmo);
    if (objectId != 0 && cmo >= 0 && destination.FObjRecords.Get(cmo).Length() >= 4) {
        StoreUInt16LE(destination.FObjRecords.Get(cmo).Body.data() + 2, objectId);
        if (destination.FOutside != nullptr) {
            destination.FOutside->SetObjectId(objectId);
        }
    }
    if (destination.FOPT.IndexOfId(OPTTextId) >= 0) {
        destination.FOPT.SetValue(OPTTextId, NewTextId());
    }
    // The anchor accessors are not const; the source's anchor is only read.
    auto& source = const_cast<TShape&>(*this);
    if (source.ClientAnchor() != nullptr && destination.ClientAnchor() != nullptr) {
        *destination.ClientAnchor() = *source.ClientAnchor();
    } else if (source.ChildAnchor() != nullptr && destination.ChildAnchor() != nullptr) {
        *destination.ChildAnchor() = *source.ChildAnchor();
    }
}

int32_t TShapeGroup::OwnSize() {
    return MSOHeaderSize + MSOHeaderSize + RectAtomSize + AtomsSize() + (IsTextObject() ? ClientTextboxSize : 0);
}

int32_t TShapeGroup::Size() {
    int32_t size = OwnSize();
    for (const auto& child : FChildren) {
        size += child->Size();
    }
    return size;
}

void TShapeGroup::WriteToStream(TXLSStream& stream, bool startsRecord) {
    const int32_t ownSize = OwnSize();
    if (startsRecord) {
        WriteRecordHeader(stream, ownSize);
    }
    stream.WriteEscherHeader(MSOContainerVersion, 0, MSOSpgrContainer, static_cast<uint32_t>(Size() - MSOHeaderSize));
    stream.WriteEscherHeader(MSOContainerVersion, 0, MSOSpContainer,
                             static_cast<uint32_t>(ownSize - 2 * MSOHeaderSize));
    stream.WriteEscherHeader(FSPGRVersion, 0, MSOFSPGR, 16);
    WriteRect(stream, FGroupRect);
    WriteAtoms(stream);
    WriteObjRecords(stream);
    for (const auto& child : FChildren) {
        child->WriteToStream(stream, true);
    }
}

void TShapeGroup::AssignTo(TShape& destination, const TNewShapeId& newShapeId) const {
    TShapeGroup* group = destination.AsGroup();
    if (group == nullptr) {
        throw rtl::Exception(BIFFDrawingMessages::UnknownShapeToCopy);
    }
    // The children are made first, so that a child that can not be copied leaves the destination as it was.
    std::vector<std::unique_ptr<TShape>> children;
    for (const auto& child : FChildren) {
        std::unique_ptr<TShape> copy = NewChildLike(*child, newShapeId());
        child->AssignTo(*copy, newShapeId);
        children.push_back(std::move(copy));
    }
    TShape::AssignTo(destination, newShapeId);
    group->FGroupRect = FGroupRect;
    group->FChildren = std::move(children);
}

int32_t TEscherDrawing::HeaderPartSize() const {
    return DrawingHeaderSize +
           (FFRIT.empty() ? 0 : MSOHeaderSize + FRITEntryBytes * static_cast<int32_t>(FFRIT.size()));
}

void TEscherDrawing::WriteToStream(TXLSStream& stream) {
    if (ShapeCount() == 0) {
        return;
    }
    stream.SetMaxBodySize(BIFFMaxRecordBody8);
    int64_t shapesSize = 0;
    for (int32_t i = 0; i < ShapeCount(); ++i) {
        shapesSize += FRoot->Child(i).Size();
    }
    TShape& first = FRoot->Child(0);
    const int32_t firstPart = first.AsGroup() != nullptr ? first.AsGroup()->OwnSize() : first.Size();
    stream.WriteHeader(BIFFRecordMsoDrawing, static_cast<uint16_t>(HeaderPartSize() + firstPart -
                                                                   (first.IsTextObject() ? ClientTextboxSize : 0)));
    WriteHeaderPart(stream, shapesSize);
    for (int32_t i = 0; i < ShapeCount(); ++i) {
        FRoot->Child(i).WriteToStream(stream, i > 0);
    }
    if (FSolverRecords != nullptr) {
        stream.WriteHeader(BIFFRecordMsoDrawing, static_cast<uint16_t>(FSolverRecords->Size()));
        FSolverRecords->WriteToStream(stream);
    }
    WriteNotes(stream);
}

void TEscherDrawing::WriteHeaderPart(TXLSStream& stream, int64_t shapesSize) {
    const int64_t solverSize = FSolverRecords != nullptr ? FSolverRecords->Size() : 0;
    const int32_t fritSize = HeaderPartSize() - DrawingHeaderSize;
    stream.WriteEscherHeader(MSOContainerVersion, 0, MSODgContainer,
                             static_cast<uint32_t>(HeaderPartSize() - MSOHeaderSize + shapesSize + solverSize));
    stream.WriteEscherHeader(0, static_cast<int32_t>(FDgId), MSOFDG, 8);
    // Every shape of the drawing counts, the patriarch and the groups' children too (MS-ODRAW 2.2.49).
    stream.WriteDWord(static_cast<uint32_t>(CountShapes(*FRoot) + 1));
    stream.WriteDWord(FSpIdCur);
    if (fritSize > 0) {
        stream.WriteEscherHeader(0, static_cast<int32_t>(FFRIT.size()), MSOFRITContainer,
                                 static_cast<uint32_t>(fritSize - MSOHeaderSize));
        for (const uint32_t entry : FFRIT) {
            stream.WriteDWord(entry);
        }
    }
    stream.WriteEscherHeader(MSOContainerVersion, 0, MSOSpgrContainer,
                             static_cast<uint32_t>(MSOHeaderSize + RectAtomSize + FSPAtomSize + shapesSize));
    stream.WriteEscherHeader(MSOContainerVersion, 0, MSOSpContainer, RectAtomSize + FSPAtomSize);
    stream.WriteEscherHeader(FSPGRVersion, 0, MSOFSPGR, 16);
    WriteRect(stream, FRoot->GroupRect());
    WriteFsp(stream, 0, FRoot->SpId(), FRoot->Flags());
}

void TEscherDrawing::WriteNotes(TXLSStream& stream) {
    for (int32_t i = 0; i < ShapeCount(); ++i) {
        const TShape& shape = FRoot->Child(i);
        const auto* note = dynamic_cast<const TShapeOutsideMsoNote*>(shape.Outside());
        if (note == nullptr) {
            continue;
        }
        const rtl::UnicodeString& author = note->Author();
        std::vector<uint8_t> body;
        body.reserve(NoteFixedSize + 2 * author.size());
        AppendUInt16LE(body, static_cast<uint16_t>(note->Row()));
        AppendUInt16LE(body, static_cast<uint16_t>(note->Col()));
        AppendUInt16LE(body, note->NoteFlags());
        AppendUInt16LE(body, shape.ObjectId());
        AppendUInt16LE(body, static_cast<uint16_t>(author.size()));
        body.push_back(author.empty() ? 0 : 1);
        for (const char16_t c : author) {
            AppendUInt16LE(body, static_cast<uint16_t>(c));
        }
        body.push_back(0);
        stream.WriteRecord(BIFFRecordNote, body.data(), static_cast<int32_t>(body.size()));
    }
}

} // namespace xls
