#include "xls/biff/drawing/BIFF_DrawingObjAnchor.h"

#include "xls/biff/drawing/BIFF_EscherShapes.h"

#include <cmath>

namespace xls {

namespace {

constexpr double ColumnSteps = 1024;
constexpr double RowSteps = 256;

uint32_t OffsetSteps(double value, double steps) {
    if (!(value >= 0)) {
        return 0;
    }
    // nearbyint rounds ties to even in the default rounding mode.
    return static_cast<uint32_t>(std::nearbyint(std::min(value, 1.0) * steps));
}

} // namespace

TMSOObjCLIENTANCHOR& TDrwAnchor::Anchor() const {
    return *FShape->ClientAnchor();
}

int32_t TDrwAnchor::GetCol1() const {
    return static_cast<int32_t>(Anchor().ColL);
}

int32_t TDrwAnchor::GetCol2() const {
    return static_cast<int32_t>(Anchor().ColR);
}

int32_t TDrwAnchor::GetRow1() const {
    return static_cast<int32_t>(Anchor().RwT);
}

int32_t TDrwAnchor::GetRow2() const {
    return static_cast<int32_t>(Anchor().RwB);
}

void TDrwAnchor::SetCol1(int32_t value) {
    Anchor().ColL = static_cast<uint32_t>(value);
}

void TDrwAnchor::SetCol2(int32_t value) {
    Anchor().ColR = static_cast<uint32_t>(value);
}

void TDrwAnchor::SetRow1(int32_t value) {
    Anchor().RwT = static_cast<uint32_t>(value);
}

void TDrwAnchor::SetRow2(int32_t value) {
    Anchor().RwB = static_cast<uint32_t>(value);
}

double TDrwAnchor::GetCol1Offset() const {
    return Anchor().DxL / ColumnSteps;
}

double TDrwAnchor::GetCol2Offset() const {
    return Anchor().DxR / ColumnSteps;
}

double TDrwAnchor::GetRow1Offset() const {
    return Anchor().DyT / RowSteps;
}

double TDrwAnchor::GetRow2Offset() const {
    return Anchor().DyB / RowSteps;
}

void TDrwAnchor::SetCol1Offset(double value) {
    Anchor().DxL = OffsetSteps(value, ColumnSteps);
}

void TDrwAnchor::SetCol2Offset(double value) {
    Anchor().DxR = OffsetSteps(value, ColumnSteps);
}

void TDrwAnchor::SetRow1Offset(double value) {
    Anchor().DyT = OffsetSteps(value, RowSteps);
}

void TDrwAnchor::SetRow2Offset(double value) {
    Anchor().DyB = OffsetSteps(value, RowSteps);
}

bool TDrwAnchor::FlipHorizontal() const {
    return (FShape->Flags() & ShapeFlagFlipH) != 0;
}

void TDrwAnchor::SetFlipHorizontal(bool flip) {
    SetFlag(ShapeFlagFlipH, flip);
}

bool TDrwAnchor::FlipVertical() const {
    return (FShape->Flags() & ShapeFlagFlipV) != 0;
}

void TDrwAnchor::SetFlipVertical(bool flip) {
    SetFlag(ShapeFlagFlipV, flip);
}

void TDrwAnchor::SetFlag(uint32_t flag, bool set) {
    FShape->SetFlags(set ? FShape->Flags() | flag : FShape->Flags() & ~flag);
}

uint32_t TDrwAnchor::SpId() const {
    return FShape->SpId();
}

} // namespace xls
