#pragma once
// The sales records of the tour's grid page, which the grid's sorting benchmark shows too: nine columns (a row number,
// product, model, unit, quantity, price, amount, rate and a 19-digit tax code; integers, floats and texts) and 200,000
// records whose values a multiplicative hash spreads so that neighbours differ.

#include <cstdint>

namespace ui {
class TuiGridTableView;
}

namespace gallery {

constexpr int32_t SalesRecordCount = 200000;

enum TSalesColumn : int32_t { scNumber, scProduct, scModel, scUnit, scQuantity, scPrice, scAmount, scRate, scCode };

// The tax rates the records take, as texts.
inline constexpr const char16_t* SalesRates[] = {u"0.13", u"0.09", u"0.06", u"0.03", u"0"};
// The products and units the records take (the grid view benchmark's list view shows them too).
inline constexpr const char16_t* SalesProducts[] = {u"办公用纸",   u"打印机墨盒", u"不锈钢保温杯", u"无线鼠标",
                                                    u"会议记录本", u"电源适配器", u"中性笔",       u"文件收纳盒"};
inline constexpr const char16_t* SalesUnits[] = {u"箱", u"个", u"支", u"本", u"套"};

// The columns with their captions, value types and widths.
void AddSalesColumns(ui::TuiGridTableView& view);
// The records, inside the caller's update of the view.
void FillSalesRecords(ui::TuiGridTableView& view);

} // namespace gallery
