#pragma once
// TDrwAnchor: the base of a sheet's public drawing objects. It presents the cell anchor and flip flags of the shape it
// is bound to as properties: cells unchanged, offsets as fractions of a cell.

#include "rtl/text/StringTypes.h"

#include <cstdint>

namespace xls {

class TShape;
class TMSOObjCLIENTANCHOR;

// A drawing object bound to a shape with a client anchor; the shape is not owned.
class TDrwAnchor {
public:
    TDrwAnchor(rtl::UnicodeStringView name, TShape& shape) : FName(name), FShape(&shape) {}
    virtual ~TDrwAnchor() = default;
    TDrwAnchor(const TDrwAnchor&) = delete;
    TDrwAnchor& operator=(const TDrwAnchor&) = delete;

    const rtl::UnicodeString& Name() const { return FName; }
    TShape& Shape() const { return *FShape; }

    int32_t GetCol1() const;
    int32_t GetCol2() const;
    int32_t GetRow1() const;
    int32_t GetRow2() const;
    void SetCol1(int32_t value);
    void SetCol2(int32_t value);
    void SetRow1(int32_t value);
    void SetRow2(int32_t value);
    // Fractions of the cell: the column offsets in 1/1024, the row offsets in 1/256. Set values above 1 become 1,
    // values not at least 0 (negative or NaN) become 0, and the rest round to the nearest step (ties to even).
    double GetCol1Offset() const;
    double GetCol2Offset() const;
    double GetRow1Offset() const;
    double GetRow2Offset() const;
    void SetCol1Offset(double value);
    void SetCol2Offset(double value);
    void SetRow1Offset(double value);
    void SetRow2Offset(double value);
    bool FlipHorizontal() const;
    void SetFlipHorizontal(bool flip);
    bool FlipVertical() const;
    void SetFlipVertical(bool flip);
    uint32_t SpId() const;

private:
    TMSOObjCLIENTANCHOR& Anchor() const;
    void SetFlag(uint32_t flag, bool set);

    rtl::UnicodeString FName;
    TShape* FShape;
};

} // namespace xls
