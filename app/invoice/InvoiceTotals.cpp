/*
 * Adds up a sales list's lines into three long double totals and turns them into the texts of the
 * report. ReportTotals ties the steps together. FormatTotals gives the "0.00" texts, and
 * TotalsMessage plus LeftOutNote fill the information box. The shown total without tax is then
 * compared with InvoiceLimit to decide on a warning. The totals object must have had all its
 * AddLine and LeaveOutLine calls before it is reported.
 */
#include "app/invoice/InvoiceTotals.h"

#include "app/invoice/InvoiceMessages.h"
#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/RoundDecimal.h"
#include "app/invoice/UserMessages.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/numbers/NumberFormat.h"
#include "rtl/text/StringUtils.h"

#include <array>

namespace app {

void TInvoiceTotals::AddLine(double amount, double rate, bool amountsIncludeTax) {
    // The amount and the rate are widened before the arithmetic, so the sums build up in long
    // double.
    const long double wideAmount = amount;
    const long double wideRate = rate;
    if (amountsIncludeTax) {
        // Tax-inclusive example: amount 113 at rate 0.13 gives 113 / 1.13 * 0.13 = 13.00 tax, so
        // 113 is added with tax and 100 without.
        const long double tax = RoundDecimal(2, static_cast<double>(wideAmount / (wideRate + 1) * wideRate));
        FWithTax += wideAmount;
        FTax += tax;
        // The amount without tax is the amount minus the rounded tax, so with tax = without tax +
        // tax holds for each line.
        FWithoutTax += wideAmount - tax;
    } else {
        // Tax-exclusive example: amount 100 at rate 0.13 gives tax 13.00, so 113 is added with tax
        // and 100 without.
        const long double tax = RoundDecimal(2, static_cast<double>(wideAmount * wideRate));
        FWithTax += wideAmount + tax;
        FTax += tax;
        FWithoutTax += wideAmount;
    }
}

TTotalsTexts FormatTotals(const TInvoiceTotals& totals) {
    // Each total is formatted with "0.00". ReportTotals compares the total without tax as this
    // text, not as the raw sum.
    return {rtl::FormatFloat(u"0.00", totals.WithTax()), rtl::FormatFloat(u"0.00", totals.WithoutTax()),
            rtl::FormatFloat(u"0.00", totals.Tax())};
}

int32_t InvoiceLimit(int32_t limitIndex) {
    constexpr std::array<int32_t, InvoiceLimitCount> Limits = {1000, 10000, 100000, 1000000, 10000000};
    // Any index outside 0 to 4 gives 0, so any positive total then draws the warning.
    if (limitIndex < 0 || limitIndex >= static_cast<int32_t>(Limits.size())) {
        return 0;
    }
    return Limits[static_cast<size_t>(limitIndex)];
}

rtl::UnicodeString TotalsMessage(const TTotalsTexts& texts, rtl::UnicodeStringView sheetName) {
    // An empty sheet name picks the plain heading. Otherwise the heading names the sheet.
    rtl::UnicodeString message = sheetName.empty()
                                     ? rtl::UnicodeString(InvoiceTexts::TotalsHeading)
                                     : InvoiceTexts::TotalsHeadingSheetStart + rtl::UnicodeString(sheetName) +
                                           InvoiceTexts::TotalsHeadingSheetEnd;
    message += InvoiceTexts::TotalWithTaxLabel + texts.WithTax + u"\r\n";
    message += InvoiceTexts::TotalWithoutTaxLabel + texts.WithoutTax + u"\r\n";
    message += InvoiceTexts::TaxTotalLabel + texts.Tax;
    return message;
}

rtl::UnicodeString LeftOutNote(const std::vector<int32_t>& rows) {
    if (rows.empty()) {
        return {};
    }
    rtl::UnicodeString note = InvoiceTexts::LeftOutStart;
    // For example, rows 3, 7 and 9 give "第3、7、9" followed by LeftOutEnd, which begins with "行".
    // Twelve rows name the first ten and then add "行等12".
    for (size_t index = 0; index < rows.size() && index < LeftOutRowsNamed; ++index) {
        note += (index > 0 ? InvoiceTexts::LeftOutSeparator : u"") + rtl::IntToStr(rows[index]);
    }
    if (rows.size() > LeftOutRowsNamed) {
        // The count is all the left-out rows, not only those beyond the first ten.
        note += InvoiceTexts::LeftOutMoreStart + rtl::IntToStr(static_cast<int64_t>(rows.size()));
    }
    return note + InvoiceTexts::LeftOutEnd;
}

rtl::UnicodeString LimitWarning(rtl::UnicodeStringView limitText) {
    return InvoiceTexts::LimitWarningStart + rtl::Trim(limitText) + InvoiceTexts::LimitWarningEnd;
}

TTotalsTexts ReportTotals(IUserMessages& messages, const TInvoiceTotals& totals, int32_t limitIndex,
                          rtl::UnicodeStringView limitText, rtl::UnicodeStringView sheetName) {
    TTotalsTexts texts = FormatTotals(totals);
    // The left-out note is empty when no row was left out, so the box then holds the totals alone.
    messages.ShowBox(mkInformation, TotalsMessage(texts, sheetName) + LeftOutNote(totals.LeftOutRows()));
    // The total as shown, in cents: the 80-bit sum of the amounts lies a hair beside it (999.99 + 0.01 lies above
    // 1000), and a total shown as exactly the limit must not warn.
    if (rtl::StrToFloat(texts.WithoutTax) > InvoiceLimit(limitIndex)) {
        // The warning box starts with the sheet's name only when the workbook named one.
        messages.ShowBox(mkWarning, SheetNamePrefix(sheetName) + LimitWarning(limitText));
    }
    return texts;
}

} // namespace app
