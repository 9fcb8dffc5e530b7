/*
 * Builds the columns and values of the sales table in code. AddSalesColumns creates one column per
 * entry of SalesColumns, in order, with its caption, width and value type. FillSalesRecords then
 * sets the record count and writes every cell from SalesValue, which depends only on the record
 * and column, so each call gives the same data. FillSalesRecords needs the columns to exist first,
 * since it writes as many columns as SalesColumns has.
 */
#include "tests/tools/TourSalesRecords.h"

#include "rtl/variants/Variant.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"

#include <iterator>
#include <string>

namespace gallery {

namespace {

// One column's caption, a function that returns its value type instance, and its width.
struct TSalesColumnInfo {
    const char16_t* Caption;
    const ui::TuiValueType& (*ValueType)();
    int32_t Width;
};

const ui::TuiValueType& TextValues() {
    return ui::TuiStringValueType::Instance();
}
const ui::TuiValueType& IntegerValues() {
    return ui::TuiIntegerValueType::Instance();
}
const ui::TuiValueType& FloatValues() {
    return ui::TuiFloatValueType::Instance();
}

// Nine columns whose positions are their column indexes, so this order must agree with the sc
// constants that SalesValue switches on.
const TSalesColumnInfo SalesColumns[] = {
    {u"序号", IntegerValues, 60},      {u"商品名称", TextValues, 110}, {u"规格型号", TextValues, 90},
    {u"计量单位", TextValues, 70},     {u"数量", IntegerValues, 60},   {u"单价(含税)", FloatValues, 90},
    {u"金额(含税)", FloatValues, 100}, {u"税率", TextValues, 60},      {u"税收分类编码", TextValues, 160},
};

rtl::UnicodeString DecimalText(uint64_t value) {
    // std::to_string gives ASCII digits, and each one is widened to one char16_t.
    const std::string text = std::to_string(value);
    return rtl::UnicodeString(text.begin(), text.end());
}

// The value of a record's column, spread by a multiplicative hash so that neighbours differ.
rtl::Variant SalesValue(int32_t record, int32_t column) {
    // The operands are widened to 64 bits before multiplying: record 200000 times 2654435761 is
    // about 5.3e14, well inside uint64_t.
    const uint64_t mix = static_cast<uint64_t>(record) * 2654435761u + static_cast<uint64_t>(column) * 40503u;
    // Quantity runs from 1 to 50. For record 1, column 0 the mix is 2654435761, which gives a
    // quantity of 12 and a price of 357.61.
    const int32_t quantity = static_cast<int32_t>(mix % 50 + 1);
    // Price runs from 0.00 to 999.99 in steps of 0.01.
    const double price = static_cast<double>(mix % 100000) / 100.0;
    switch (column) {
    case scNumber:
        return rtl::Variant(record + 1);
    case scProduct:
        // Text columns pick from their tables by the mix modulo the table's size.
        return rtl::Variant(SalesProducts[mix % std::size(SalesProducts)]);
    case scModel:
        // Model numbers run from 100 to 999.
        return rtl::Variant(u"型号-" + DecimalText(mix % 900 + 100));
    case scUnit:
        return rtl::Variant(SalesUnits[mix % std::size(SalesUnits)]);
    case scQuantity:
        return rtl::Variant(quantity);
    case scPrice:
        return rtl::Variant(price);
    case scAmount:
        return rtl::Variant(price * quantity);
    case scRate:
        return rtl::Variant(SalesRates[mix % std::size(SalesRates)]);
    default:
        // Any column not named above, which is the last one in the table, gets a 19-digit code
        // from 1090000000000000000 to 1090000000999999999.
        return rtl::Variant(DecimalText(1090000000000000000ull + mix % 1000000000ull));
    }
}

} // namespace

void AddSalesColumns(ui::TuiGridTableView& view) {
    for (const TSalesColumnInfo& info : SalesColumns) {
        ui::TuiGridColumn* column = view.CreateColumn();
        // Index() is the new column's position, so each value type goes to the column just
        // created.
        view.DataController().ChangeValueTypeClass(column->Index(), &info.ValueType());
        column->SetCaption(info.Caption);
        column->SetWidth(info.Width);
    }
}

void FillSalesRecords(ui::TuiGridTableView& view) {
    ui::TuiGridDataController& data = view.DataController();
    // The count is set before any SetValue, so every record index in the loop is in range.
    data.SetRecordCount(SalesRecordCount);
    for (int32_t record = 0; record < SalesRecordCount; ++record) {
        // Every record gets all nine columns, one record at a time.
        for (int32_t column = 0; column < static_cast<int32_t>(std::size(SalesColumns)); ++column) {
            data.SetValue(record, column, SalesValue(record, column));
        }
    }
}

} // namespace gallery
