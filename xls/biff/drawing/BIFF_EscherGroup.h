#pragma once
// TEscherGroup: a workbook's drawing group (the OfficeArtDggContainer of its MSODRAWINGGROUP record, MS-ODRAW 2.2.12):
// the picture store, the shape-id bookkeeping of the sheet drawings (TDGG), the default shape properties, the colour
// lists and the records it does not interpret. The workbook object owns one as TMSOPictures.

#include "xls/biff/drawing/BIFF_EscherFileObjs.h"
#include "xls/biff/drawing/BIFF_EscherRecords.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TEscherDrawing;
struct TDrawingRecord;

// One cluster of the bookkeeping, a block of 1024 shape ids a drawing takes: an OfficeArtIDCL (the drawing id and the
// count of ids the drawing used of the block) and the drawing it belongs to. A drawing of more than one block has
// one entry for each.
struct TDGGData {
    uint32_t DgId = 0;
    uint32_t CspIdCur = 0;
    TEscherDrawing* Drawing = nullptr; // not owned
};

// The shape-id bookkeeping of the drawing group (OfficeArtFDGGBlock): the highest shape id in use, the count of shapes
// saved (the roots of the drawings included), the count of drawings and their clusters.
class TDGG {
public:
    uint32_t SpIdMax = 0;
    uint32_t CspSaved = 0;
    uint32_t CdgSaved = 0;

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TDGGData& Item(int32_t index) { return FItems.at(static_cast<size_t>(index)); }
    // The drawing's first cluster, and its last (the one its new shape ids come from).
    TDGGData* Find(uint32_t dgId);
    TDGGData* FindLast(uint32_t dgId);
    void Add(const TDGGData& data) { FItems.push_back(data); }
    // Removes every cluster of the drawing.
    void Remove(uint32_t dgId);
    void Clear();

private:
    std::vector<TDGGData> FItems;
};

// The drawing group and its pictures.
class TEscherGroup {
public:
    TEscherGroup() = default;
    TEscherGroup(const TEscherGroup&) = delete;
    TEscherGroup& operator=(const TEscherGroup&) = delete;
    virtual ~TEscherGroup() = default;

    // Reads the OfficeArtDggContainer from the data of MSODRAWINGGROUP and its continuations.
    void LoadFromBuffer(std::span<const uint8_t> data);

    int32_t Count() const { return static_cast<int32_t>(FPictures.size()); }
    TMSOPicture& GetItem(int32_t index) const { return *FPictures.at(static_cast<size_t>(index)); }
    // A new picture whose id is its 1-based position.
    TMSOPicture& AddPicture();
    // Raises "A picture with this name already exists." when a stored picture other than except has the name (any
    // case).
    void CheckUniqueName(rtl::UnicodeStringView name, const TMSOPicture* except = nullptr) const;
    // Appends the picture id of every stored picture, in store order.
    void CollectPictureIds(std::vector<uint32_t>& ids) const;
    // Gives every picture its 1-based position as id, which the shapes name after their read.
    void NumberPicturesByPosition();

    // Bookkeeping of a drawing made in memory: its drawing id (one more than the highest in use) and its first shape
    // id.
    void RegisterNewDrawing(TEscherDrawing& drawing, uint32_t& dgId, uint32_t& firstShapeId);
    // Bookkeeping of a drawing read, once its shapes are in: it takes over the clusters of its drawing id (or gets a
    // new one), and new blocks of shape ids start past the highest id it holds and its spidCur.
    void RegisterReadDrawing(TEscherDrawing& drawing, uint32_t dgId, uint32_t shapeCount);
    // Bookkeeping of a drawing that stays records (it did not read, or drawings are kept raw): its drawing id and
    // every shape id its MSODRAWING data names (with their CONTINUE records) stay taken, so that no drawing or shape
    // made later takes them. The data is walked, not read: containers are entered and atoms passed, and data that
    // ends inside a record ends the walk.
    void ReserveRawDrawing(std::span<const TDrawingRecord> records);
    // A shape id given to a new shape, the root of a new drawing included, of the drawing dgId: spidMax rises to it,
    // one more shape is saved and the drawing's last cluster counts the ids used of its block.
    void ShapeIdGiven(uint32_t dgId, uint32_t spId);
    // A new cluster for the drawing dgId, whose block is used up: its first shape id.
    uint32_t AddCluster(TEscherDrawing& drawing, uint32_t dgId);
    // An unknown id raises "Can not delete FIDCL for DgId #" + id; nothing happens without any entry.
    void RemoveDrawing(uint32_t dgId);
    // The base of the next block of 1024 shape ids; none left below 2^32 raises "No shape id left in the workbook".
    uint32_t NextShapeIdBlock();

    TDGG& DGG() { return FDGG; }
    TOPT& DefaultOPT() { return FDefaultOPT; }
    const std::vector<uint32_t>& SplitMenuColors() const { return FSplitMenuColors; }
    const std::vector<uint32_t>& MRUColors() const { return FMRUColors; }
    const TMSORecords& Records() const { return FRecords; }
    void Clear();

private:
    void ReadBlipStore(TBIFFBodyCursor& cursor);
    void ReadFDGG(TBIFFBodyCursor& cursor, uint32_t length);
    static std::vector<uint32_t> ReadColors(TBIFFBodyCursor& cursor, const TMSOHeader& header);
    void ReserveShapeId(uint32_t spId);

    TDGG FDGG;
    TOPT FDefaultOPT;
    std::vector<uint32_t> FSplitMenuColors;
    std::vector<uint32_t> FMRUColors;
    TMSORecords FRecords;
    uint32_t FShapeIdBase = 0;
    // The highest drawing id of a drawing kept raw, which a new drawing must pass too.
    uint32_t FHighestRawDgId = 0;
    std::vector<std::unique_ptr<TMSOPicture>> FPictures;
};

// The workbook's picture store: the drawing group as the workbook object owns it.
class TMSOPictures : public TEscherGroup {};

} // namespace xls
