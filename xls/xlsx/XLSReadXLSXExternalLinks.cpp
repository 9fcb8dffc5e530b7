/*
 * Copies a parsed external-link part into the model. ReadExternalLinkPart reads whichever of the
 * book, DDE and OLE children occurred, each with its own reader. Book and OLE targets are resolved
 * through the part item's relationships, using the element's id. Cached cell values and DDE values
 * first map their part's own type enumeration to one shared kind, then go through SetCachedValue,
 * so both read booleans, numbers, errors and strings alike. A number that is not finite becomes an
 * error after a warning that names where it stands.
 */
#include "xls/xlsx/XLSReadXLSXExternalLinks.h"

#include "rtl/text/CodePages.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/model/workbook/XLSReadCellValue.h"
#include "xls/core/model/workbook/Xc12DataXLinks5.h"
#include "xls/core/opc/OPCPackage.h"
#include "xls/core/xml/XpgConvert.h"
#include "xls/xlsx/xpgParseXLinks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace xls {

using namespace xpgParseXLinks;

namespace {

// What a cached value of a cell or a DDE item holds, from the two parts' own type enumerations.
enum class TCachedValueKind : uint8_t { Nil, Boolean, Number, Error, String, None };

// Only the four types b, n, e and str carry a value here; any other type maps to None, which
// leaves the cell's value unset.
TCachedValueKind CellValueKind(uint8_t type) {
    switch (type) {
    case xpgParseXLinks::TST_CellType::b:
        return TCachedValueKind::Boolean;
    case xpgParseXLinks::TST_CellType::n:
        return TCachedValueKind::Number;
    case xpgParseXLinks::TST_CellType::e:
        return TCachedValueKind::Error;
    case xpgParseXLinks::TST_CellType::str:
        return TCachedValueKind::String;
    default:
        return TCachedValueKind::None;
    }
}

// Unlike a cell, a DDE value can be nil, which marks the value as empty rather than leaving it
// unset; any unknown type maps to None.
TCachedValueKind DdeValueKind(uint8_t type) {
    switch (type) {
    case xpgParseXLinks::TST_DdeValueType::nil:
        return TCachedValueKind::Nil;
    case xpgParseXLinks::TST_DdeValueType::b:
        return TCachedValueKind::Boolean;
    case xpgParseXLinks::TST_DdeValueType::n:
        return TCachedValueKind::Number;
    case xpgParseXLinks::TST_DdeValueType::e:
        return TCachedValueKind::Error;
    case xpgParseXLinks::TST_DdeValueType::str:
        return TCachedValueKind::String;
    default:
        return TCachedValueKind::None;
    }
}

// Where a cached value stands, for the warning of a number that is not finite: the external sheet (or DDE item) and
// the cell (or place in the item's table).
struct TCachedPlace {
    // A view, so the text it names must outlive the call; ReadExternalBook passes a local string
    // that lives through the whole ReadSheetData call.
    rtl::UnicodeStringView Sheet;
    // For a DDE value, Col and Row are the zero-based place in the item's table, derived from the
    // value's index.
    int32_t Col = 0;
    int32_t Row = 0;
};

// Writes at most one of the value's setters, chosen by kind; None writes nothing, so the value
// keeps whatever it held before.
void SetCachedValue(TCachedValueKind kind, const rtl::UnicodeString& text, TXc12XCellValue& value,
                    TXLSErrorManager& errors, const TCachedPlace& place) {
    switch (kind) {
    case TCachedValueKind::Nil:
        value.SetNil(true);
        break;
    case TCachedValueKind::Boolean:
        value.SetBoolean(XmlStrToBool(text) ? 1 : 0);
        break;
    case TCachedValueKind::Number: {
        // As in a cell: no text is 0, and a text that is no finite number (a NaN or an infinity among them) reads as
        // #NUM!, since no cell can hold such a number.
        double number = 0;
        // Worked cases: "" stores 0, "2.5" stores 2.5, while "abc" (parse fails) and a text that
        // parses to an infinity both take the error branch.
        if (text.empty() || (TryXmlStrToFloat(text, number) && std::isfinite(number))) {
            value.SetNumber(number);
        } else {
            // The error's Index is narrowed to a byte, the width SetError takes.
            value.SetError(static_cast<uint8_t>(NonFiniteNumberError(errors, place.Sheet, place.Col, place.Row).Index));
        }
        break;
    }
    case TCachedValueKind::Error:
        value.SetError(static_cast<uint8_t>(ErrorStrToIndex(text)));
        break;
    case TCachedValueKind::String:
        value.SetString(text);
        break;
    case TCachedValueKind::None:
        break;
    }
}

void ReadCachedCell(const TCT_ExternalCell& element, TXc12XCell& cell, TXLSErrorManager& errors,
                    rtl::UnicodeStringView sheetName) {
    // The reference is set before the value, so the cell's GetCol and GetRow, read for the
    // warning's place below, come after it.
    cell.SetRefText(element.GetR());
    cell.SetVm(static_cast<uint32_t>(element.GetVm()));
    // A cell without a value keeps none.
    if (!element.GetV().empty()) {
        SetCachedValue(CellValueKind(element.GetT()), element.GetV(), cell, errors,
                       {sheetName, cell.GetCol(), cell.GetRow()});
    }
}

void ReadSheetData(const TCT_ExternalSheetData& element, TXc12XSheetData& sheet, TXLSErrorManager& errors,
                   rtl::UnicodeStringView sheetName) {
    sheet.SetSheetId(element.GetSheetId());
    sheet.SetRefreshError(element.GetRefreshError());
    for (int32_t i = 0; i < element.GetRow().Count(); ++i) {
        const TCT_ExternalRow& item = element.GetRow().GetItem(i);
        TXc12XRow& row = *sheet.Add();
        // The part numbers rows from 1 and the model from 0: r="1" is stored as row 0.
        row.SetRow(item.GetR() - 1);
        for (int32_t j = 0; j < item.GetCell().Count(); ++j) {
            ReadCachedCell(item.GetCell().GetItem(j), *row.Add(), errors, sheetName);
        }
    }
}

void ReadExternalBook(const TCT_ExternalBook& element, const TOPCItem& linkItem, TXc12XExternalBook& book,
                      TXLSErrorManager& errors) {
    // The relationship id is converted to ANSI for the package lookup; an id with no relationship
    // leaves the path empty.
    book.SetPath(linkItem.GetChildPath(rtl::UnicodeToAnsi(element.GetId())));
    const TCT_ExternalSheetNameXpgList& names = element.GetSheetNames().GetSheetName();
    for (int32_t i = 0; i < names.Count(); ++i) {
        // Sheet names are filled before the sheet data below, because each sheet's warning name is
        // looked up among them.
        book.GetSheetNames().Add(names.GetItem(i).GetVal());
    }
    const TCT_ExternalDefinedNameXpgList& definedNames = element.GetDefinedNames().GetDefinedName();
    for (int32_t i = 0; i < definedNames.Count(); ++i) {
        const TCT_ExternalDefinedName& item = definedNames.GetItem(i);
        TXc12XDefinedName& name = *book.GetDefinedNames().Add();
        name.SetName(item.GetName());
        name.SetRefersTo(item.GetRefersTo());
        name.SetSheetId(item.GetSheetId());
    }
    const TCT_ExternalSheetDataXpgList& sheets = element.GetSheetDataSet().GetSheetData();
    for (int32_t i = 0; i < sheets.Count(); ++i) {
        const uint32_t sheetId = sheets.GetItem(i).GetSheetId();
        // sheetId indexes the names from 0; an id at or past the count gets an empty name, e.g.
        // with 3 names, sheetId 3 gives "".
        const rtl::UnicodeString sheetName = sheetId < static_cast<uint32_t>(book.GetSheetNames().Count())
                                                 ? book.GetSheetNames().Get(static_cast<int32_t>(sheetId))
                                                 : rtl::UnicodeString();
        ReadSheetData(sheets.GetItem(i), *book.GetSheetDataSet().Add(), errors, sheetName);
    }
}

void ReadDdeLink(const TCT_DdeLink& element, TXc12DdeLink& link, TXLSErrorManager& errors) {
    link.SetDdeService(element.GetDdeService());
    link.SetDdeTopic(element.GetDdeTopic());
    const TCT_DdeItemXpgList& items = element.GetDdeItems().GetDdeItem();
    for (int32_t i = 0; i < items.Count(); ++i) {
        const TCT_DdeItem& item = items.GetItem(i);
        TXc12DdeItem& ddeItem = *link.Add();
        ddeItem.SetName(item.GetName());
        ddeItem.SetOle(item.GetOle());
        ddeItem.SetAdvise(item.GetAdvise());
        ddeItem.SetPreferPic(item.GetPreferPic());
        const TCT_DdeValues& values = item.GetValues();
        ddeItem.GetValues().SetRows(values.GetRows());
        ddeItem.GetValues().SetCols(values.GetCols());
        // The values fill the item's table row by row.
        const int32_t cols = std::max(values.GetCols(), 1);
        for (int32_t j = 0; j < values.GetValue().Count(); ++j) {
            const TCT_DdeValue& value = values.GetValue().GetItem(j);
            SetCachedValue(DdeValueKind(value.GetT()), value.GetVal(), *ddeItem.GetValues().Add(), errors,
                           {item.GetName(), j % cols, j / cols});
        }
    }
}

void ReadOleLink(const TCT_OleLink& element, const TOPCItem& linkItem, TXc12OleLink& link) {
    // As for a book, the target comes from the part item's relationship for this id.
    link.SetLinkTarget(linkItem.GetChildPath(rtl::UnicodeToAnsi(element.GetId())));
    link.SetProgId(element.GetProgId());
    const TCT_OleItemXpgList& items = element.GetOleItems().GetOleItem();
    for (int32_t i = 0; i < items.Count(); ++i) {
        const TCT_OleItem& item = items.GetItem(i);
        TXc12OleItem& oleItem = *link.Add();
        oleItem.SetName(item.GetName());
        oleItem.SetIcon(item.GetIcon());
        oleItem.SetAdvise(item.GetAdvise());
        oleItem.SetPreferPic(item.GetPreferPic());
    }
}

} // namespace

// The three children are checked independently, so any that occurred is read, each into its own
// member of link.
void ReadExternalLinkPart(const TCT_ExternalLink& element, const TOPCItem& linkItem, TXc12ExternalLink& link,
                          TXLSErrorManager& errors) {
    if (element.GetExternalBook().Assigned()) {
        ReadExternalBook(element.GetExternalBook(), linkItem, link.GetExternalBook(), errors);
    }
    if (element.GetDdeLink().Assigned()) {
        ReadDdeLink(element.GetDdeLink(), link.GetDdeLink(), errors);
    }
    if (element.GetOleLink().Assigned()) {
        ReadOleLink(element.GetOleLink(), linkItem, link.GetOleLink());
    }
}

} // namespace xls
