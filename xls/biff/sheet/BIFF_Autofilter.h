#pragma once
// The autofilter of a BIFF sheet: FILTERMODE, AUTOFILTERINFO (MS-XLS 2.4.8) and one AUTOFILTER record (MS-XLS 2.4.6)
// per filtered column, kept with the number of drop-down arrows. Nothing of it reaches the model; the drop-down
// controls of the arrows belong to the sheet's drawing, which marks them as the user interface's own (ftCmo fUIObj).

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_ControlObj.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TInternalNames;
class TSheet;
class TXLSStream;

// What an autofilter condition compares with (the DOPER's vt, MS-XLS 2.5.69).
enum TAutoFilterValueKind : uint8_t { afkNone, afkNumber, afkString, afkBoolean, afkError };

// One condition of a filtered column: a DOPER and its string.
struct TAutoFilterCondition {
    // The DOPER's grbitSign: 1 less, 2 equal, 3 less or equal, 4 greater, 5 not equal, 6 greater or equal.
    uint8_t Operator = 0;
    rtl::UnicodeString Text;
    TAutoFilterValueKind Kind = afkNone;
    // The Boolean or the error code.
    uint8_t BoolErr = 0;
    double Number = 0;
};

// The filter of one column: an AUTOFILTER record.
struct TAutoFilter {
    static constexpr int32_t Conditions = 2;

    // The column within the filtered range (iEntry).
    uint16_t Column = 0;
    // The grbit: join, simple, top-10 and percent bits and the top count.
    uint16_t Flags = 0;
    TAutoFilterCondition Condition[Conditions];

    // Parses an AUTOFILTER body; a damaged one raises EBIFFError.
    void Read(std::span<const uint8_t> body);
};

// The filters of a sheet, each at the position of its column; positions without a filter hold none.
class TAutoFilters {
public:
    // sheet, names and the sheet's drop-downs are not owned and must outlive the list.
    TAutoFilters(const TSheet& sheet, TInternalNames& names, TControlComboBoxes& dropDowns)
        : FSheet(sheet), FNames(names), FDropDowns(dropDowns) {}

    int32_t Count() const { return static_cast<int32_t>(FFilters.size()); }
    // The filter at the position, nullptr for an empty one; a position outside the list raises EListError.
    const TAutoFilter* GetItem(int32_t index) const;
    // The AUTOFILTERINFO's count of drop-down arrows.
    int32_t DropDownCount() const { return FDropDownCount; }
    // Empties the list, removes the drop-down arrows (shape and item) and deletes the sheet's filter database name.
    void Clear();
    // Reads the autofilter whose FILTERMODE or AUTOFILTERINFO is in buffer, and the records after it, which it reads
    // into buffer; a missing AUTOFILTERINFO or AUTOFILTER ends it. A damaged AUTOFILTER raises EBIFFError.
    void ReadAutoFilter(TXLSStream& stream, std::vector<uint8_t>& buffer);

private:
    const TSheet& FSheet;
    TInternalNames& FNames;
    TControlComboBoxes& FDropDowns;
    int32_t FDropDownCount = 0;
    std::vector<std::unique_ptr<TAutoFilter>> FFilters;
};

} // namespace xls
