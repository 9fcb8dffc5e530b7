#include "xls/biff/drawing/BIFF_EscherShapes.h"

#include "rtl/core/Exceptions.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Bytes.h"

#include <algorithm>

namespace xls {

namespace {

constexpr char16_t UnhandledExcelVersion[] = u"Unhandled excel version";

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
