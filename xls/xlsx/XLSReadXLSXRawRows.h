#pragma once
// The rows of a worksheet's sheet data read straight from the XML reader's buffer. Nearly every construct of a sheet
// part is a row, a cell or a cell's value, always of the same few forms; reading them through the generic tag hooks
// and the element classes' dispatch costs more than the cells' own storing. A row of those forms is read here,
// whole, into the same row and cell objects the element classes fill, and handed to the same callbacks in the same
// order; any other row (a formula, an inline string, an extension, a comment, a row the buffer cuts) is left to the
// generic reading, so what is read never depends on which path read it. Given the cells of the read, a plain cell of
// such a row (only r, s and a t of "n" or "s", plain ASCII texts) skips the cell element too: its texts go straight to
// the cells, which store it as the element's callback would. So do the row's own attributes when each is one the row
// element knows, with a plain value: they are set without the element's generic attribute code, except spans, a hint
// of the row's extent that nothing stored depends on, which is not read.

#include "xls/core/xml/XpgAttributeList.h"
#include "xls/core/xml/XpgReadXML.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace xls {

class TXLSReadXLSXCells;
struct TXLSPlainCell;

namespace xpgParserXLSX {
class TCT_Row;
class TCT_SheetData;
struct TUnit;
} // namespace xpgParserXLSX

template <class Unit>
class TXpgSchemeReader;

// Installed as the raw construct reader of a worksheet part's parse.
class TXLSReadXLSXRawRows : public TXpgRawConstructReader {
public:
    // None is owned; all must outlive the parse. plainCells, when given, are the cells that the sheet data's cell
    // callback stores into (not the read-cell event's).
    TXLSReadXLSXRawRows(const TXpgSchemeReader<xpgParserXLSX::TUnit>& reader, xpgParserXLSX::TCT_SheetData& sheetData,
                        TXLSReadXLSXCells* plainCells = nullptr);

    const char* ReadRaw(const char* lessThan, const char* end) override;

    // Rows read here since construction (the others went through the generic reading).
    int32_t RawRowCount() const { return FRawRowCount; }

private:
    // A begin tag's attributes: a range of FAttributes.
    struct TTagAttributes {
        size_t First = 0;
        size_t Count = 0;
    };
    // An attribute as written; Plain when every byte of its value is one that every reading takes as it is.
    struct TRawAttribute {
        std::string_view Name;
        std::string_view Value;
        bool Plain = false;
    };
    struct TCellTag {
        TTagAttributes Attributes;
        bool HasValue = false;
        std::string_view Value;
        bool PlainValue = false;
    };

    // Scanning one row into FRowAttributes and FCells; each returns the position after what it scanned, or nullptr
    // for what is left to the generic reading.
    const char* ScanRow(const char* lessThan);
    const char* ScanCell(const char* lessThan);
    // The attributes after a tag's name, up to and with its ">" or "/>"; empty tells which.
    const char* ScanAttributes(const char* p, TTagAttributes& attributes, bool& empty);
    // The next "<" from p, past character data; nullptr when the buffer ends first.
    const char* NextTag(const char* p) const;

    void EmitRow();
    // With plain cells, sets the row's attributes straight from their bytes when each is one the row element knows,
    // given once, in a plain form; false, having set some, for any other row.
    bool AssignPlainRow(xpgParserXLSX::TCT_Row& row) const;
    // Hands a plain cell straight to FPlainCells; false, having done nothing, for any other.
    bool EmitPlainCell(const xpgParserXLSX::TCT_Row& row, const TCellTag& tag);
    // The cell's texts; false for a cell that is not plain.
    bool PlainCell(const TCellTag& tag, TXLSPlainCell& plain) const;
    template <class TElement>
    void Assign(TElement& element, const TTagAttributes& attributes);

    const TXpgSchemeReader<xpgParserXLSX::TUnit>& FReader;
    xpgParserXLSX::TCT_SheetData& FSheetData;
    TXLSReadXLSXCells* FPlainCells;
    const char* FEnd = nullptr;
    std::vector<TRawAttribute> FAttributes;
    TTagAttributes FRowAttributes;
    std::vector<TCellTag> FCells;
    TXpgXmlAttributeArray FAttributeArray;
    TXpgXMLAttributeList FAttributeList;
    int32_t FRawRowCount = 0;
};

} // namespace xls
