#pragma once
// The shapes of a sheet drawing (OfficeArtSpContainer, MS-ODRAW 2.2.14): each with its id, type, flags, property
// tables, the records it does not interpret, the sub-records of its OBJ record (MS-XLS 2.4.181) and the object that
// holds what the OBJ and TXO records say of it (TShapeOutsideMso). A shape anchored to cells has a client anchor,
// one inside a group a child anchor; a group owns its children.

#include "xls/biff/drawing/BIFF_EscherRecords.h"
#include "xls/biff/drawing/BIFF_OutsideObj.h"
#include "xls/biff/storage/BIFF_RecordStorage.h"
#include "xls/biff/stream/BIFF_Stream.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace xls {

// FSP flags (MS-ODRAW 2.2.40).
inline constexpr uint32_t ShapeFlagGroup = 0x001;
inline constexpr uint32_t ShapeFlagChild = 0x002;
inline constexpr uint32_t ShapeFlagPatriarch = 0x004;
inline constexpr uint32_t ShapeFlagFlipH = 0x040;
inline constexpr uint32_t ShapeFlagFlipV = 0x080;
// Shape types (MSOSPT) the sheets sort by and the drawings make: line, picture, host control and text box.
inline constexpr uint32_t ShapeTypeLine = 20;
inline constexpr uint32_t ShapeTypePicture = 75;
inline constexpr uint32_t ShapeTypeHostControl = 201;
inline constexpr uint32_t ShapeTypeTextBox = 202;

// A rectangle of four 32-bit values: left, top, right, bottom.
using TMSORect = std::array<int32_t, 4>;

// The cell anchor of a shape (OfficeArtClientAnchorSheet, MS-XLS 2.5.193): the nine 16-bit values, zero-extended.
// Column offsets are in 1/1024 of the column's width, row offsets in 1/256 of the row's height.
class TMSOObjCLIENTANCHOR : public TXLSStreamObj {
public:
    static constexpr int32_t Size = 18;

    uint32_t Flags = 0;
    uint32_t ColL = 0;
    uint32_t DxL = 0;
    uint32_t RwT = 0;
    uint32_t DyT = 0;
    uint32_t ColR = 0;
    uint32_t DxR = 0;
    uint32_t RwB = 0;
    uint32_t DyB = 0;

    // The anchor is BIFF8's: other versions raise "Unhandled excel version".
    void ReadFromStream(TXLSStream& stream) override;
    void WriteToStream(TXLSStream& stream) override;
    // Takes the first 18 bytes of data, which must hold them.
    void ReadFromBuffer(std::span<const uint8_t> data);
};

class TShapeGroup;

// A shape of a drawing.
class TShape {
public:
    TShape(uint32_t spId, uint32_t flags, uint32_t shapeType) : FSpId(spId), FFlags(flags), FShapeType(shapeType) {}
    virtual ~TShape();
    TShape(const TShape&) = delete;
    TShape& operator=(const TShape&) = delete;

    uint32_t SpId() const { return FSpId; }
    void SetSpId(uint32_t spId) { FSpId = spId; }
    uint32_t ShapeType() const { return FShapeType; }
    // Also makes the ot of a stored ftCmo follow: a rectangle (1) ot 2, an ellipse (3) ot 3, an arrow (13) or a line
    // (20) ot 1;
    // other types leave it.
    void SetShapeType(uint32_t shapeType);
    // Sets the fill style and group shape Boolean properties that make a shape with a macro react to clicks.
    void SetHitTestFlags();
    uint32_t Flags() const { return FFlags; }
    void SetFlags(uint32_t flags) { FFlags = flags; }
    TOPT& OPT() { return FOPT; }
    const TOPT& OPT() const { return FOPT; }
    TOPT& TertiaryOPT() { return FTertiaryOPT; }
    // The atoms the shape does not interpret; nullptr until it meets one.
    TMSORecords* Records() const { return FRecords.get(); }
    void AddRecord(const TMSOHeader& header, std::span<const uint8_t> data);
    // One stored record per OBJ sub-record, its id the ft; the first is the ftCmo.
    TBaseRecordStorage& ObjRecords() { return FObjRecords; }
    const TBaseRecordStorage& ObjRecords() const { return FObjRecords; }
    // The ftCmo's object type and id, 0 without an ftCmo.
    uint16_t ObjectType() const { return CmoWord(0); }
    uint16_t ObjectId() const { return CmoWord(2); }
    TShapeOutsideMso* Outside() const { return FOutside.get(); }
    void SetOutside(std::unique_ptr<TShapeOutsideMso> outside) { FOutside = std::move(outside); }

    // The anchors the shape has, nullptr for the other kind.
    virtual TMSOObjCLIENTANCHOR* ClientAnchor() { return nullptr; }
    virtual TMSORect* ChildAnchor() { return nullptr; }
    virtual TShapeGroup* AsGroup() { return nullptr; }

private:
    uint16_t CmoWord(int32_t offset) const;

    uint32_t FSpId;
    uint32_t FFlags;
    uint32_t FShapeType;
    TOPT FOPT;
    TOPT FTertiaryOPT;
    std::unique_ptr<TMSORecords> FRecords;
    TBaseRecordStorage FObjRecords;
    std::unique_ptr<TShapeOutsideMso> FOutside;
};

// A shape anchored to cells; a note shows when its NOTE record says so.
class TShapeClientAnchor : public TShape {
public:
    using TShape::TShape;
    TMSOObjCLIENTANCHOR* ClientAnchor() override { return &FAnchor; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

private:
    bool FVisible = true;
    TMSOObjCLIENTANCHOR FAnchor;
};

// A shape inside a group, placed in the group's coordinates.
class TShapeChildAnchor : public TShape {
public:
    using TShape::TShape;
    TMSORect* ChildAnchor() override { return &FRect; }

private:
    TMSORect FRect{};
};

// A group of shapes with its rectangle (OfficeArtFSPGR); it owns its children, in file order.
class TShapeGroup : public TShape {
public:
    using TShape::TShape;
    TShapeGroup* AsGroup() override { return this; }
    TMSORect& GroupRect() { return FGroupRect; }
    int32_t Count() const { return static_cast<int32_t>(FChildren.size()); }
    TShape& Child(int32_t index) const { return *FChildren.at(static_cast<size_t>(index)); }
    TShape& Add(std::unique_ptr<TShape> shape);
    // Frees the child; false when it is not one.
    bool Remove(const TShape& shape);
    void Clear() { FChildren.clear(); }

private:
    TMSORect FGroupRect{};
    std::vector<std::unique_ptr<TShape>> FChildren;
};

// A group anchored to cells, as the drawing's root group (the patriarch) is.
class TShapeGroupClientAnchor : public TShapeGroup {
public:
    using TShapeGroup::TShapeGroup;
    TMSOObjCLIENTANCHOR* ClientAnchor() override { return &FAnchor; }

private:
    TMSOObjCLIENTANCHOR FAnchor;
};

// A group inside a group.
class TShapeGroupChildAnchor : public TShapeGroup {
public:
    using TShapeGroup::TShapeGroup;
    TMSORect* ChildAnchor() override { return &FRect; }

private:
    TMSORect FRect{};
};

// The shape its FSP flags make: a group or a single shape, with a child anchor or a client anchor.
std::unique_ptr<TShape> CreateShape(uint32_t spId, uint32_t flags, uint32_t shapeType);

} // namespace xls
