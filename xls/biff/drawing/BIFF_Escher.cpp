#include "xls/biff/drawing/BIFF_Escher.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/stream/BIFF_Bytes.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace xls {

namespace {

constexpr int32_t FDGSize = 8;
constexpr int32_t FSPSize = 8;
constexpr int32_t RectSize = 16;
constexpr int32_t FRITEntrySize = 4;
constexpr int32_t SubRecordHeaderSize = 4;
constexpr int32_t CmoFields = 6;
constexpr uint16_t NoteShownFlag = 0x0002;
// Groups nest no deeper than this: each level is a few bytes, and a hostile file could otherwise nest them until
// the stack runs out.
constexpr int32_t MaxGroupDepth = 64;

uint32_t HighestShapeIdIn(TShape& shape) {
    uint32_t highest = shape.SpId();
    if (TShapeGroup* group = shape.AsGroup()) {
        for (int32_t i = 0; i < group->Count(); ++i) {
            highest = std::max(highest, HighestShapeIdIn(group->Child(i)));
        }
    }
    return highest;
}

TMSORect ReadRect(std::span<const uint8_t> atom) {
    TBIFFBodyCursor cursor(BIFFRecordMsoDrawing, atom);
    TMSORect rect{};
    for (int32_t& value : rect) {
        value = static_cast<int32_t>(cursor.DWord());
    }
    return rect;
}

// The shape id and flags of an FSP atom.
struct TFsp {
    uint32_t SpId = 0;
    uint32_t Flags = 0;
};

TFsp ReadFsp(std::span<const uint8_t> atom) {
    TBIFFBodyCursor cursor(BIFFRecordMsoDrawing, atom);
    cursor.Need(FSPSize);
    const uint32_t spId = cursor.DWord();
    return {spId, cursor.DWord()};
}

} // namespace

// One read of a drawing: the records split into the OfficeArt data and the OBJ and TXO records that the shapes take
// in turn.
class TEscherDrawing::TReader {
public:
    TReader(TEscherDrawing& drawing, std::span<const TDrawingRecord> records);
    void Read();

private:
    void ReadHeaderPart(TBIFFBodyCursor& cursor);
    // Reads the shapes of one group level, length bytes, into parent.
    void ReadLevel(TShapeGroup& parent, int64_t length, TBIFFBodyCursor& cursor, int32_t depth);
    std::unique_ptr<TShape> ReadShape(std::span<const uint8_t> container);
    void ReadObj(TShape& shape);
    void ReadTextbox(TShape& shape);
    void ReadSolverRecords(TBIFFBodyCursor& cursor);

    TEscherDrawing& FDrawing;
    std::vector<uint8_t> FData;
    std::deque<std::vector<uint8_t>> FObjs;
    std::deque<TTXORecords> FTXOs;
    int32_t FShapeNumber = 0;
};

TEscherDrawing::TReader::TReader(TEscherDrawing& drawing, std::span<const TDrawingRecord> records) : FDrawing(drawing) {
    // A CONTINUE belongs to the record before it: drawing data, an OBJ or a TXO (its characters and runs).
    uint16_t last = 0;
    for (const TDrawingRecord& record : records) {
        const uint16_t id = record.Id == BIFFRecordContinue ? last : record.Id;
        if (id == BIFFRecordMsoDrawing) {
            FData.insert(FData.end(), record.Body.begin(), record.Body.end());
        } else if (id == BIFFRecordObj && record.Id == BIFFRecordObj) {
            FObjs.push_back(record.Body);
        } else if (id == BIFFRecordObj) {
            FObjs.back().insert(FObjs.back().end(), record.Body.begin(), record.Body.end());
        } else if (id == BIFFRecordTxo && record.Id == BIFFRecordTxo) {
            FTXOs.push_back({record.Body, {}});
        } else if (id == BIFFRecordTxo) {
            FTXOs.back().Continues.push_back(record.Body);
        }
        last = id;
    }
}

void TEscherDrawing::TReader::Read() {
    TBIFFBodyCursor cursor(BIFFRecordMsoDrawing, FData);
    cursor.Need(MSOHeaderSize);
    if (TMSOHeader::Read(cursor).Type != MSODgContainer) {
        throw rtl::Exception(BIFFDrawingMessages::DGContainerMissing);
    }
    try {
        ReadHeaderPart(cursor);
        ReadSolverRecords(cursor);
    } catch (const rtl::Exception& error) {
        throw rtl::Exception(rtl::Format(BIFFDrawingMessages::ReadingShape, {FShapeNumber}) + error.Message());
    }
    // Registered once its shapes are in, so that the group knows every shape id the drawing holds.
    FDrawing.FGroup.RegisterReadDrawing(FDrawing, FDrawing.FDgId, static_cast<uint32_t>(FDrawing.ShapeCount()));
}

void TEscherDrawing::TReader::ReadHeaderPart(TBIFFBodyCursor& cursor) {
    const TMSOHeader dg = TMSOHeader::Read(cursor);
    if (dg.Type != MSOFDG) {
        throw rtl::Exception(BIFFDrawingMessages::DGMissing);
    }
    TBIFFBodyCursor fdg(BIFFRecordMsoDrawing, cursor.Take(dg.Length));
    fdg.Need(FDGSize);
    FDrawing.FDgId = dg.Instance();
    FDrawing.FCsp = fdg.DWord();
    FDrawing.FSpIdCur = fdg.DWord();
    TMSOHeader next = TMSOHeader::Read(cursor);
    if (next.Type == MSOFRITContainer) {
        TBIFFBodyCursor frit(BIFFRecordMsoDrawing, cursor.Take(next.Length));
        frit.Need(int64_t{next.Instance()} * FRITEntrySize);
        FDrawing.FFRIT.resize(next.Instance());
        for (uint32_t& entry : FDrawing.FFRIT) {
            entry = frit.DWord();
        }
        next = TMSOHeader::Read(cursor);
    }
    if (next.Type != MSOSpgrContainer) {
        throw rtl::Exception(BIFFDrawingMessages::SPGRContainerMissing);
    }
    const TMSOHeader patriarch = TMSOHeader::Read(cursor);
    if (patriarch.Type != MSOSpContainer) {
        throw rtl::Exception(BIFFDrawingMessages::SPContainerMissing);
    }
    TBIFFBodyCursor atoms(BIFFRecordMsoDrawing, cursor.Take(patriarch.Length));
    std::optional<TMSORect> rect;
    std::unique_ptr<TShapeGroupClientAnchor> root;
    while (atoms.Left() > 0) {
        const TMSOHeader atom = TMSOHeader::Read(atoms);
        const std::span<const uint8_t> data = atoms.Take(atom.Length);
        if (atom.Type == MSOFSPGR) {
            rect = ReadRect(data);
        } else if (atom.Type == MSOFSP) {
            const TFsp fsp = ReadFsp(data);
            root = std::make_unique<TShapeGroupClientAnchor>(fsp.SpId, fsp.Flags, atom.Instance());
        }
    }
    if (!rect) {
        throw rtl::Exception(BIFFDrawingMessages::SPGRMissing);
    }
    if (root == nullptr) {
        throw rtl::Exception(BIFFDrawingMessages::SPMissing);
    }
    if ((root->Flags() & ShapeFlagPatriarch) == 0) {
        throw rtl::Exception(BIFFDrawingMessages::SPNotRoot);
    }
    root->GroupRect() = *rect;
    FDrawing.FRoot = std::move(root);
    ReadLevel(*FDrawing.FRoot, int64_t{next.Length} - patriarch.Length - MSOHeaderSize, cursor, 0);
}

void TEscherDrawing::TReader::ReadLevel(TShapeGroup& parent, int64_t length, TBIFFBodyCursor& cursor, int32_t depth) {
    if (depth > MaxGroupDepth) {
        throw rtl::Exception(BIFFDrawingMessages::GroupLength);
    }
    while (length > 0) {
        ++FShapeNumber;
        TMSOHeader header = TMSOHeader::Read(cursor);
        if (header.Length > length) {
            throw rtl::Exception(BIFFDrawingMessages::GroupLength);
        }
        const bool group = header.Type == MSOSpgrContainer;
        int64_t groupLength = 0;
        if (group) {
            groupLength = header.Length;
            header = TMSOHeader::Read(cursor);
            groupLength -= int64_t{header.Length} + MSOHeaderSize;
        }
        length -= int64_t{header.Length} + MSOHeaderSize;
        if (header.Type != MSOSpContainer) {
            throw rtl::Exception(BIFFDrawingMessages::SPContainerMissing);
        }
        TShape& shape = parent.Add(ReadShape(cursor.Take(header.Length)));
        if (FDrawing.FOnShapeRead) {
            FDrawing.FOnShapeRead(FDrawing, shape);
        }
        if (group) {
            if (shape.AsGroup() == nullptr || groupLength < 0) {
                throw rtl::Exception(BIFFDrawingMessages::GroupLength);
            }
            length -= groupLength + MSOHeaderSize;
            ReadLevel(*shape.AsGroup(), groupLength, cursor, depth + 1);
        }
    }
    if (length < 0) {
        throw rtl::Exception(BIFFDrawingMessages::GroupLength);
    }
}

std::unique_ptr<TShape> TEscherDrawing::TReader::ReadShape(std::span<const uint8_t> container) {
    TBIFFBodyCursor cursor(BIFFRecordMsoDrawing, container);
    TMSORect rect{};
    std::unique_ptr<TShape> shape;
    while (cursor.Left() > 0) {
        const TMSOHeader atom = TMSOHeader::Read(cursor);
        const std::span<const uint8_t> data = cursor.Take(atom.Length);
        if (atom.Type == MSOFSPGR) {
            rect = ReadRect(data);
            continue;
        }
        if (atom.Type == MSOFSP) {
            const TFsp fsp = ReadFsp(data);
            shape = CreateShape(fsp.SpId, fsp.Flags, atom.Instance());
            if (TShapeGroup* group = shape->AsGroup()) {
                group->GroupRect() = rect;
            }
            continue;
        }
        if (shape == nullptr) {
            throw rtl::Exception(BIFFDrawingMessages::SPMissing);
        }
        switch (atom.Type) {
        case MSOFOPT:
            shape->OPT().ReadFromBuffer(data, atom.Instance());
            break;
        case MSOTertiaryFOPT:
            shape->TertiaryOPT().ReadFromBuffer(data, atom.Instance());
            break;
        case MSOChildAnchor:
            if (shape->ChildAnchor() == nullptr) {
                throw rtl::Exception(BIFFDrawingMessages::ChildAnchorWrongShape);
            }
            *shape->ChildAnchor() = ReadRect(data);
            break;
        case MSOClientAnchor:
            if (shape->ClientAnchor() == nullptr) {
                throw rtl::Exception(BIFFDrawingMessages::ClientAnchorWrongShape);
            }
            shape->ClientAnchor()->ReadFromBuffer(data);
            break;
        case MSOClientData:
            if (atom.Length != 0) {
                throw rtl::Exception(BIFFDrawingMessages::ClientDataNotEmpty);
            }
            ReadObj(*shape);
            break;
        case MSOClientTextbox:
            ReadTextbox(*shape);
            break;
        default:
            shape->AddRecord(atom, data);
            break;
        }
    }
    if (shape == nullptr) {
        throw rtl::Exception(BIFFDrawingMessages::SPMissing);
    }
    return shape;
}

void TEscherDrawing::TReader::ReadObj(TShape& shape) {
    if (FObjs.empty()) {
        throw rtl::Exception(BIFFDrawingMessages::OBJMissing);
    }
    const std::vector<uint8_t> body = std::move(FObjs.front());
    FObjs.pop_front();
    TBIFFBodyCursor cursor(BIFFRecordObj, body);
    TBaseRecordStorage& records = shape.ObjRecords();
    std::span<const uint8_t> cmo;
    uint16_t objectType = 0;
    while (cursor.Left() >= SubRecordHeaderSize) {
        const uint16_t ft = cursor.Word();
        const uint16_t cb = cursor.Word();
        if (ft == ftEnd) {
            records.Add(ftEnd, {});
            break;
        }
        if (ft < ftMacro || ft > ftCmo) {
            throw rtl::Exception(rtl::Format(BIFFDrawingMessages::UnknownOBJRecord, {ft}));
        }
        if (ft == ftLbsData) {
            // The list data runs to the end of the record, whatever its cb says (MS-XLS 2.5.147).
            records.Add(ftLbsData, cursor.Take(cursor.Left()));
            if (objectType == otListBox || objectType == otComboBox) {
                records.Add(ftEnd, {});
            }
            break;
        }
        const std::span<const uint8_t> data = cursor.Take(cb);
        if (ft == ftCmo) {
            TBIFFBodyCursor(BIFFRecordObj, data).Need(CmoFields);
            cmo = data;
            objectType = LoadUInt16LE(data.data());
            FDrawing.FMaxObjectId = std::max<uint32_t>(FDrawing.FMaxObjectId, LoadUInt16LE(data.data() + 2));
        }
        records.Add(ft, data);
    }
    std::unique_ptr<TShapeOutsideMso> outside =
        CreateOutsideObject(objectType, shape.OPT().GetTextId(), FDrawing.FFormulaHandler);
    if (outside == nullptr) {
        return;
    }
    if (!cmo.empty()) {
        outside->ReadCmo(cmo);
    }
    if (outside->ParseObj(records)) {
        records.Clear();
    }
    shape.SetOutside(std::move(outside));
}

void TEscherDrawing::TReader::ReadTextbox(TShape& shape) {
    if (FTXOs.empty()) {
        throw rtl::Exception(BIFFDrawingMessages::ExpectedTXO);
    }
    const TTXORecords txo = std::move(FTXOs.front());
    FTXOs.pop_front();
    if (TShapeOutsideMsoBaseText* text = shape.Outside() != nullptr ? shape.Outside()->AsText() : nullptr) {
        text->ReadText(txo);
    }
}

void TEscherDrawing::TReader::ReadSolverRecords(TBIFFBodyCursor& cursor) {
    if (cursor.Left() == 0) {
        return;
    }
    FDrawing.FSolverRecords = std::make_unique<TMSORecords>();
    while (cursor.Left() > 0) {
        const TMSOHeader header = TMSOHeader::Read(cursor);
        FDrawing.FSolverRecords->Add(header,
                                     header.IsContainer() ? std::span<const uint8_t>() : cursor.Take(header.Length));
    }
}

TEscherDrawing::TEscherDrawing(TEscherGroup& group, TFormulaHandler& handler)
    : FGroup(group), FFormulaHandler(handler),
      FRoot(std::make_unique<TShapeGroupClientAnchor>(0, ShapeFlagGroup | ShapeFlagPatriarch, 0)) {}

TEscherDrawing::~TEscherDrawing() {
    Clear();
}

void TEscherDrawing::LoadFromRecords(std::span<const TDrawingRecord> records) {
    Clear();
    try {
        TReader(*this, records).Read();
    } catch (const rtl::Exception&) {
        // The records of a drawing that fails stay with its sheet or chart: the ids they name stay taken.
        FGroup.ReserveRawDrawing(records);
        throw;
    }
}

void TEscherDrawing::BindNote(int32_t col, int32_t row, rtl::UnicodeStringView author, uint16_t objectId,
                              uint16_t flags) {
    for (int32_t i = 0; i < FRoot->Count(); ++i) {
        TShape& shape = FRoot->Child(i);
        if (shape.Outside() == nullptr || shape.Outside()->Kind() != okNote ||
            shape.Outside()->ObjectId() != objectId) {
            continue;
        }
        static_cast<TShapeOutsideMsoNote*>(shape.Outside())->Bind(col, row, flags, author);
        if (auto* anchored = dynamic_cast<TShapeClientAnchor*>(&shape)) {
            anchored->SetVisible((flags & NoteShownFlag) != 0);
        }
        return;
    }
    throw rtl::Exception(rtl::Format(BIFFDrawingMessages::NoShapeForNote, {objectId}));
}

void TEscherDrawing::RenumberBlipIds(const std::vector<uint32_t>& ids, const TDrawingWarningEvent& warn) {
    const auto renumber = [&ids, &warn](uint32_t blip) -> uint32_t {
        if (blip == 0) {
            return 0;
        }
        const auto found = std::find(ids.begin(), ids.end(), blip - 1);
        if (found == ids.end()) {
            warn(rtl::Format(BIFFDrawingMessages::BlipIdNotFound, {blip}));
            return 0;
        }
        return static_cast<uint32_t>(found - ids.begin() + 1);
    };
    const std::function<void(TShape&)> visit = [&](TShape& shape) {
        shape.OPT().ChangeBlipIds(renumber);
        shape.TertiaryOPT().ChangeBlipIds(renumber);
        if (TShapeGroup* group = shape.AsGroup()) {
            for (int32_t i = 0; i < group->Count(); ++i) {
                visit(group->Child(i));
            }
        }
    };
    visit(*FRoot);
}

void TEscherDrawing::Clear() {
    FRoot = std::make_unique<TShapeGroupClientAnchor>(0, ShapeFlagGroup | ShapeFlagPatriarch, 0);
    // Only an entry of this drawing goes: a copy being read holds the id of its source's entry.
    if (const TDGGData* data = FGroup.DGG().Find(FDgId); data != nullptr && data->Drawing == this) {
        FGroup.RemoveDrawing(FDgId);
    }
    FDgId = 0;
    FCsp = 0;
    FSpIdCur = 0;
    FFRIT.clear();
    FSolverRecords.reset();
    FMaxObjectId = 0;
}

uint32_t TEscherDrawing::HighestShapeId() const {
    return HighestShapeIdIn(*FRoot);
}

bool TEscherDrawing::RemoveShape(const TShape& shape) {
    const std::function<bool(TShapeGroup&)> remove = [&](TShapeGroup& group) {
        if (group.Remove(shape)) {
            return true;
        }
        for (int32_t i = 0; i < group.Count(); ++i) {
            if (TShapeGroup* child = group.Child(i).AsGroup(); child != nullptr && remove(*child)) {
                return true;
            }
        }
        return false;
    };
    if (!remove(*FRoot)) {
        return false;
    }
    ShapeRemoved();
    return true;
}

} // namespace xls
