#include "xls/biff/drawing/BIFF_EscherShapes.h"

#include "rtl/core/Exceptions.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Bytes.h"

#include <algorithm>
#include <utility>

namespace xls {

namespace {

constexpr char16_t UnhandledExcelVersion[] = u"Unhandled excel version";

// The shape types whose object type follows them, and those object types (ot of ftCmo, MS-XLS 2.5.143).
constexpr uint32_t ShapeTypeRectangle = 1;
constexpr uint32_t ShapeTypeEllipse = 3;
constexpr uint32_t ShapeTypeArrow = 13;
constexpr uint16_t otLine = 0x01;
constexpr uint16_t otRectangle = 0x02;
constexpr uint16_t otOval = 0x03;
// The fill style and group shape Boolean properties of a shape that runs a macro when clicked: fNoFillHitTest
// (MS-ODRAW 2.3.7.43), so that a click on its unfilled area hits it, and fIsButton (2.3.4.44), each with its use bit.
constexpr uint16_t OPTFillStyleBooleans = 0x01BF;
constexpr uint16_t OPTGroupShapeBooleans = 0x03BF;
constexpr uint32_t NoFillHitTest = 0x00010001;
constexpr uint32_t IsButton = 0x00080008;

void CheckBIFF8(const TXLSStream& stream) {
    if (stream.FileVersion() != xvExcel97) {
        throw rtl::Exception(UnhandledExcelVersion);
    }
}

} // namespace

void TMSOObjCLIENTANCHOR::ReadFromStream(TXLSStream& stream) {
    CheckBIFF8(stream);
    uint8_t bytes[Size] = {};
    if (stream.Read(bytes, Size) != Size) {
        throw EBIFFError(rtl::Format(BIFFMessages::FieldPastEnd, {BIFFRecordMsoDrawing, Size, 0, 0}));
    }
    ReadFromBuffer(bytes);
}

void TMSOObjCLIENTANCHOR::ReadFromBuffer(std::span<const uint8_t> data) {
    TBIFFBodyCursor cursor(BIFFRecordMsoDrawing, data);
    for (uint32_t* field : {&Flags, &ColL, &DxL, &RwT, &DyT, &ColR, &DxR, &RwB, &DyB}) {
        *field = cursor.Word();
    }
}

void TMSOObjCLIENTANCHOR::WriteToStream(TXLSStream& stream) {
    CheckBIFF8(stream);
    for (const uint32_t field : {Flags, ColL, DxL, RwT, DyT, ColR, DxR, RwB, DyB}) {
        stream.WriteWord(static_cast<uint16_t>(field));
    }
}

TShape::~TShape() = default;

void TShape::AddRecord(const TMSOHeader& header, std::span<const uint8_t> data) {
    if (FRecords == nullptr) {
        FRecords = std::make_unique<TMSORecords>();
    }
    FRecords->Add(header, data);
}

void TShape::SetShapeType(uint32_t shapeType) {
    FShapeType = shapeType;
    uint16_t ot = 0;
    switch (shapeType) {
    case ShapeTypeRectangle:
        ot = otRectangle;
        break;
    case ShapeTypeEllipse:
        ot = otOval;
        break;
    case ShapeTypeArrow:
    case ShapeTypeLine:
        ot = otLine;
        break;
    default:
        return;
    }
    const int32_t cmo = FObjRecords.Find(ftCmo);
    if (cmo >= 0 && FObjRecords.Get(cmo).Length() >= 2) {
        StoreUInt16LE(FObjRecords.Get(cmo).Body.data(), ot);
    }
}

void TShape::SetHitTestFlags() {
    for (const auto& [id, value] :
         {std::pair{OPTFillStyleBooleans, NoFillHitTest}, std::pair{OPTGroupShapeBooleans, IsButton}}) {
        if (FOPT.IndexOfId(id) >= 0) {
            FOPT.SetValue(id, value);
        } else {
            FOPT.AddValue(id, value);
        }
    }
    FOPT.FixCount();
}

uint16_t TShape::CmoWord(int32_t offset) const {
    const int32_t cmo = FObjRecords.Find(ftCmo);
    if (cmo < 0 || FObjRecords.Get(cmo).Length() < offset + 2) {
        return 0;
    }
    return LoadUInt16LE(FObjRecords.Get(cmo).Body.data() + offset);
}

TShape& TShapeGroup::Add(std::unique_ptr<TShape> shape) {
    FChildren.push_back(std::move(shape));
    return *FChildren.back();
}

bool TShapeGroup::Remove(const TShape& shape) {
    const auto found = std::find_if(FChildren.begin(), FChildren.end(),
                                    [&shape](const std::unique_ptr<TShape>& child) { return child.get() == &shape; });
    if (found == FChildren.end()) {
        return false;
    }
    FChildren.erase(found);
    return true;
}

std::unique_ptr<TShape> CreateShape(uint32_t spId, uint32_t flags, uint32_t shapeType) {
    const bool child = (flags & ShapeFlagChild) != 0;
    if ((flags & ShapeFlagGroup) != 0) {
        if (child) {
            return std::make_unique<TShapeGroupChildAnchor>(spId, flags, shapeType);
        }
        return std::make_unique<TShapeGroupClientAnchor>(spId, flags, shapeType);
    }
    if (child) {
        return std::make_unique<TShapeChildAnchor>(spId, flags, shapeType);
    }
    return std::make_unique<TShapeClientAnchor>(spId, flags, shapeType);
}

} // namespace xls
