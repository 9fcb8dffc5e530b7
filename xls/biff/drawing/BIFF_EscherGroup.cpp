/*
 * Reads a workbook's drawing group and keeps the shape-id bookkeeping that sheet drawings share.
 * LoadFromBuffer walks the children of the OfficeArtDggContainer: the blip store becomes
 * TMSOPicture objects, the FDGG block fills TDGG, the OPT becomes the default properties, the two
 * colour lists are read, and any other record is kept raw. After that, each drawing registers as
 * new, read or raw. The Reserve* and Register* calls raise SpIdMax and FShapeIdBase past every id
 * already taken, so a later NextShapeIdBlock hands out a 1024-id block that nothing uses yet.
 */
#include "xls/biff/drawing/BIFF_EscherGroup.h"

#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_Escher.h"

#include <algorithm>

namespace xls {

namespace {

// Each OfficeArtIDCL is two DWords: the drawing id and the count of ids the drawing used of its
// block.
constexpr int32_t IDCLSize = 8;
// Offset of the second DWord of an FDG atom, which is the drawing's current shape id; a
// shape-count DWord comes before it.
constexpr int32_t FDGSpIdCur = 4;
constexpr int32_t FDGSize = 8;
// Shape ids come in blocks of 1024. Because this is a power of two, spId & ~(ShapeIdBlock - 1) is
// the base of the block and spId % ShapeIdBlock is the position within it; for example, 2050 gives
// base 2048 and position 2.
constexpr uint32_t ShapeIdBlock = 1024;
// The defaults a group gets with its first drawing made in memory.
constexpr uint16_t OPTTextBooleans = 0x00BF;
constexpr uint16_t OPTFillColor = 0x0181;
constexpr uint16_t OPTLineColor = 0x01C0;

} // namespace

TDGGData* TDGG::Find(uint32_t dgId) {
    const auto found = std::find_if(FItems.begin(), FItems.end(), [dgId](const TDGGData& d) { return d.DgId == dgId; });
    return found == FItems.end() ? nullptr : &*found;
}

TDGGData* TDGG::FindLast(uint32_t dgId) {
    const auto found =
        std::find_if(FItems.rbegin(), FItems.rend(), [dgId](const TDGGData& d) { return d.DgId == dgId; });
    return found == FItems.rend() ? nullptr : &*found;
}

void TDGG::Remove(uint32_t dgId) {
    std::erase_if(FItems, [dgId](const TDGGData& d) { return d.DgId == dgId; });
}

void TDGG::Clear() {
    FItems.clear();
    SpIdMax = 0;
    CspSaved = 0;
    CdgSaved = 0;
}

// remaining starts at the container's length and loses each child's 8-byte header and the bytes
// the child's handler took. Every handler takes exactly header.Length through Take, so a correct
// container ends at exactly 0.
void TEscherGroup::LoadFromBuffer(std::span<const uint8_t> data) {
    TBIFFBodyCursor cursor(BIFFRecordMsoDrawingGroup, data);
    const TMSOHeader container = TMSOHeader::Read(cursor);
    if (container.Type != MSODggContainer) {
        throw rtl::Exception(BIFFDrawingMessages::DGGContainerMissing);
    }
    int64_t remaining = container.Length;
    while (remaining > 0) {
        // A child header that would cross the container's end raises instead of being read from
        // the bytes that follow.
        if (remaining < MSOHeaderSize) {
            throw rtl::Exception(BIFFDrawingMessages::HeaderSplit);
        }
        const TMSOHeader header = TMSOHeader::Read(cursor);
        remaining -= MSOHeaderSize;
        const int32_t start = cursor.Offset();
        switch (header.Type) {
        case MSOBStoreContainer: {
            // The store gets its own cursor bounded to its length, so a BSE or BLIP inside it
            // cannot read past the store.
            TBIFFBodyCursor store(BIFFRecordMsoDrawingGroup, cursor.Take(header.Length));
            ReadBlipStore(store);
            break;
        }
        case MSOFDGGBlock:
            ReadFDGG(cursor, header.Length);
            break;
        case MSOFOPT:
            FDefaultOPT.ReadFromBuffer(cursor.Take(header.Length), header.Instance());
            break;
        case MSOCLSID:
            throw rtl::Exception(BIFFDrawingMessages::CLSIDInGroup);
        case MSOColorMRUContainer:
            FMRUColors = ReadColors(cursor, header);
            break;
        case MSOSplitMenuColorContainer:
            FSplitMenuColors = ReadColors(cursor, header);
            break;
        default:
            // An unknown record longer than BIFFMaxRecordBody8 raises instead of being copied into
            // FRecords.
            if (header.Length > static_cast<uint32_t>(BIFFMaxRecordBody8)) {
                throw rtl::Exception(BIFFDrawingMessages::UnknownFBTTooLarge);
            }
            FRecords.Add(header, cursor.Take(header.Length));
            break;
        }
        remaining -= cursor.Offset() - start;
    }
    // A negative remainder means the last child ran past the length the container declared.
    if (remaining < 0) {
        throw rtl::Exception(BIFFDrawingMessages::GroupLengthNegative);
    }
}

// The block is taken whole first, so the four counters and the IDCL entries are read only from its
// bytes.
void TEscherGroup::ReadFDGG(TBIFFBodyCursor& cursor, uint32_t length) {
    TBIFFBodyCursor block(BIFFRecordMsoDrawingGroup, cursor.Take(length));
    FDGG.SpIdMax = block.DWord();
    const uint32_t idclCount = block.DWord();
    FDGG.CspSaved = block.DWord();
    FDGG.CdgSaved = block.DWord();
    // cidcl counts one more than the entries there are; the entries are taken only as far as the block holds them.
    const uint32_t entries = idclCount == 0 ? 0 : idclCount - 1;
    // The product is formed in 64 bits so that a huge cidcl cannot wrap. For example, cidcl 3
    // means 2 entries and needs 16 bytes.
    block.Need(int64_t{entries} * IDCLSize);
    for (uint32_t i = 0; i < entries; ++i) {
        TDGGData data;
        data.DgId = block.DWord();
        data.CspIdCur = block.DWord();
        FDGG.Add(data);
    }
    // The next block starts after the one that holds spidMax. For example, spidMax 3077 gives base
    // 3072, and NextShapeIdBlock then returns 4096.
    FShapeIdBase = FDGG.SpIdMax & ~(ShapeIdBlock - 1);
}

// The header's instance is the colour count, 4 bytes each. Need checks the bytes before the vector
// is sized from that count.
std::vector<uint32_t> TEscherGroup::ReadColors(TBIFFBodyCursor& cursor, const TMSOHeader& header) {
    TBIFFBodyCursor colors(BIFFRecordMsoDrawingGroup, cursor.Take(header.Length));
    colors.Need(int64_t{header.Instance()} * 4);
    std::vector<uint32_t> values(header.Instance());
    for (uint32_t& value : values) {
        value = colors.DWord();
    }
    return values;
}

// Each pass either skips a bare BLIP or reads a BSE through a picture that is appended first and
// popped again when it is not kept.
void TEscherGroup::ReadBlipStore(TBIFFBodyCursor& cursor) {
    // A picture's id is the 0-based position of its BSE in the store, counting those that are not kept.
    uint32_t position = 0;
    while (cursor.Left() > 0) {
        // The header is read from a copy, so a BSE's header stays unread for ReadFromBSE.
        TBIFFBodyCursor peek = cursor;
        const TMSOHeader next = TMSOHeader::Read(peek);
        if (next.Type >= MSOBlipFirst && next.Type <= MSOBlipLast) {
            // The BLIP of a BSE that was not kept.
            peek.Skip(next.Length);
            cursor = peek;
            continue;
        }
        TMSOPicture& picture = AddPicture();
        if (picture.ReadFromBSE(cursor)) {
            picture.SetPictureId(position);
        } else {
            FPictures.pop_back();
        }
        // position grows for dropped BSEs as well. With BSEs kept, dropped, kept, the ids are 0
        // and 2.
        ++position;
    }
}

void TEscherGroup::CheckUniqueName(rtl::UnicodeStringView name, const TMSOPicture* except) const {
    const rtl::UnicodeString upper = rtl::WideUpperCase(name);
    for (const auto& picture : FPictures) {
        if (picture.get() != except && rtl::WideUpperCase(picture->Name()) == upper) {
            throw rtl::Exception(BIFFDrawingMessages::PictureNameExists);
        }
    }
}

// The number and the provisional id are both computed before the push. With 2 pictures stored, the
// new one is number 3 with id 3.
TMSOPicture& TEscherGroup::AddPicture() {
    auto picture = std::make_unique<TMSOPicture>(*this, Count() + 1);
    picture->SetPictureId(static_cast<uint32_t>(Count() + 1));
    FPictures.push_back(std::move(picture));
    return *FPictures.back();
}

void TEscherGroup::CollectPictureIds(std::vector<uint32_t>& ids) const {
    for (const auto& picture : FPictures) {
        ids.push_back(picture->PictureId());
    }
}

void TEscherGroup::NumberPicturesByPosition() {
    for (int32_t i = 0; i < Count(); ++i) {
        FPictures[static_cast<size_t>(i)]->SetPictureId(static_cast<uint32_t>(i + 1));
    }
}

// The first drawing, when no cluster exists yet, resets the default OPT and the split-menu
// colours. The drawing id then passes every clustered id and the highest raw one. For example,
// clusters with ids 1 and 3 and a raw id 4 give dgId 5.
void TEscherGroup::RegisterNewDrawing(TEscherDrawing& drawing, uint32_t& dgId, uint32_t& firstShapeId) {
    if (FDGG.Count() == 0) {
        FDefaultOPT.Clear();
        FDefaultOPT.AddValue(OPTTextBooleans, 0x00080008);
        FDefaultOPT.AddValue(OPTFillColor, 0x08000041);
        FDefaultOPT.AddValue(OPTLineColor, 0x08000040);
        FDefaultOPT.FixCount();
        FSplitMenuColors = {0x0800000D, 0x0800000C, 0x08000017, 0x100000F7};
        // The first drawing's root, counted as its id is given below, makes it 1.
        FDGG.CspSaved = 0;
    }
    // One more than the highest id in use, of a drawing kept raw too: a count would repeat a live id once a drawing
    // was removed.
    uint32_t highest = FHighestRawDgId;
    for (int32_t i = 0; i < FDGG.Count(); ++i) {
        highest = std::max(highest, FDGG.Item(i).DgId);
    }
    dgId = highest + 1;
    // The root shape takes the first id of a fresh block. ShapeIdGiven then counts it: CspSaved
    // grows by 1, and the new cluster's CspIdCur becomes base % 1024 + 1 = 1.
    firstShapeId = AddCluster(drawing, dgId);
    ShapeIdGiven(dgId, firstShapeId);
    ++FDGG.CdgSaved;
}

// Every cluster already listed under dgId is pointed at the drawing. An unknown dgId gets one new
// entry whose CspIdCur is shapeCount.
void TEscherGroup::RegisterReadDrawing(TEscherDrawing& drawing, uint32_t dgId, uint32_t shapeCount) {
    // The file's spidMax may lie below the ids its drawings use: new blocks start past every id read instead, so
    // that no shape added or copied later takes the id of a shape read.
    ReserveShapeId(std::max(drawing.HighestShapeId(), drawing.SpIdCur()));
    bool found = false;
    for (int32_t i = 0; i < FDGG.Count(); ++i) {
        if (FDGG.Item(i).DgId == dgId) {
            FDGG.Item(i).Drawing = &drawing;
            found = true;
        }
    }
    if (!found) {
        FDGG.Add({dgId, shapeCount, &drawing});
        // Against the entries: counting the drawings they belong to would take a pass with a set for each drawing
        // read, over as many entries as a hostile group lists.
        FDGG.CdgSaved = std::max(FDGG.CdgSaved, static_cast<uint32_t>(FDGG.Count()));
    }
}

// Only MSODRAWING data and its CONTINUE records are joined, then walked as one buffer.
void TEscherGroup::ReserveRawDrawing(std::span<const TDrawingRecord> records) {
    // A CONTINUE goes on with the data of the record before it, as in a drawing read.
    std::vector<uint8_t> data;
    uint16_t last = 0;
    for (const TDrawingRecord& record : records) {
        // last keeps the id of the last record that is not a CONTINUE. A CONTINUE after MSODRAWING
        // is therefore appended, and one after any other record is not.
        last = record.Id == BIFFRecordContinue ? last : record.Id;
        if (last == BIFFRecordMsoDrawing) {
            data.insert(data.end(), record.Body.begin(), record.Body.end());
        }
    }
    TBIFFBodyCursor cursor(BIFFRecordMsoDrawing, data);
    while (cursor.Left() >= MSOHeaderSize) {
        const TMSOHeader header = TMSOHeader::Read(cursor);
        // A container's length is not taken, so the walk goes on into its children.
        if (header.IsContainer()) {
            continue;
        }
        // An atom longer than what is left ends the walk; the ids found so far stay reserved.
        if (header.Length > static_cast<uint32_t>(cursor.Left())) {
            return;
        }
        TBIFFBodyCursor atom(BIFFRecordMsoDrawing, cursor.Take(header.Length));
        // The first DWord of an FSP atom is the shape's id.
        if (header.Type == MSOFSP && atom.Left() >= 4) {
            ReserveShapeId(atom.DWord());
        } else if (header.Type == MSOFDG && atom.Left() >= FDGSize) {
            // The FDG's instance is its drawing id.
            FHighestRawDgId = std::max<uint32_t>(FHighestRawDgId, header.Instance());
            atom.Skip(FDGSpIdCur);
            ReserveShapeId(atom.DWord());
        }
    }
}

// Both values only rise. For example, spId 5000 lifts the base to 4096, so the next block starts
// at 5120.
void TEscherGroup::ReserveShapeId(uint32_t spId) {
    FDGG.SpIdMax = std::max(FDGG.SpIdMax, spId);
    FShapeIdBase = std::max(FShapeIdBase, spId & ~(ShapeIdBlock - 1));
}

// FindLast picks the drawing's newest cluster. For spId 2050, CspIdCur becomes at least 2050 %
// 1024 + 1 = 3.
void TEscherGroup::ShapeIdGiven(uint32_t dgId, uint32_t spId) {
    FDGG.SpIdMax = std::max(FDGG.SpIdMax, spId);
    ++FDGG.CspSaved;
    if (TDGGData* cluster = FDGG.FindLast(dgId)) {
        cluster->CspIdCur = std::max(cluster->CspIdCur, spId % ShapeIdBlock + 1);
    }
}

// The cluster starts with CspIdCur 0; ShapeIdGiven raises it once an id of the block is used.
uint32_t TEscherGroup::AddCluster(TEscherDrawing& drawing, uint32_t dgId) {
    const uint32_t first = NextShapeIdBlock();
    FDGG.Add({dgId, 0, &drawing});
    return first;
}

// Remove drops every cluster of the drawing, but CdgSaved falls by one, because the clusters
// belong to one drawing.
void TEscherGroup::RemoveDrawing(uint32_t dgId) {
    if (FDGG.Count() == 0) {
        return;
    }
    if (FDGG.Find(dgId) == nullptr) {
        throw rtl::Exception(BIFFDrawingMessages::DeleteFIDCL + rtl::UIntToStr(dgId));
    }
    FDGG.Remove(dgId);
    --FDGG.CdgSaved;
}

uint32_t TEscherGroup::NextShapeIdBlock() {
    // The check comes before the addition, so the base never wraps. A base of 0xFFFFFC00 already
    // raises.
    if (FShapeIdBase > UINT32_MAX - ShapeIdBlock) {
        throw rtl::Exception(BIFFDrawingMessages::NoShapeIdLeft);
    }
    FShapeIdBase += ShapeIdBlock;
    return FShapeIdBase;
}

void TEscherGroup::Clear() {
    FDGG.Clear();
    FDefaultOPT.Clear();
    FSplitMenuColors.clear();
    FMRUColors.clear();
    FRecords.Clear();
    FShapeIdBase = 0;
    FHighestRawDgId = 0;
    FPictures.clear();
}

} // namespace xls
