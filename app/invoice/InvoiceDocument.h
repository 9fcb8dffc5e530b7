#pragma once
// The XML invoice file that the invoicing software imports: one invoice (root Kp, format version "2.0") with the
// buyer, the reviewer, the payee, the commodity-code version and one product line per record, prices and amounts
// without tax.

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringTypes.h"

namespace rtl {
class TStream;
} // namespace rtl

namespace ui {
class TuiCustomDataController;
} // namespace ui

namespace app {

class IWorkProgress;
class TRefusedCells;

// What the window's fields give the invoice, as typed.
struct TInvoiceHeader {
    rtl::UnicodeString BuyerName;            // Gfmc
    rtl::UnicodeString BuyerTaxNumber;       // Gfsh
    rtl::UnicodeString BuyerBankAccount;     // Gfyhzh
    rtl::UnicodeString BuyerAddressPhone;    // Gfdzdh
    rtl::UnicodeString Reviewer;             // Fhr
    rtl::UnicodeString Payee;                // Skr
    rtl::UnicodeString CommodityCodeVersion; // Spbmbbh
};

// A value that the invoice file cannot take: a text with a character GBK has no bytes for or a control character XML
// forbids, a value the invoicing software's importer refuses (ImporterRules.h), a value whose cell the import refused,
// a line without a product name, or a rate, price or amount that is empty or no number. The message names the value as
// the user sees it: the row and the column caption of a product line's value, the field of the window's.
class EInvoiceValueError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// A price or amount as the file writes it: at most 18 significant digits, no trailing zeros, the process's decimal
// separator, and never an exponent, which the invoicing software's importer refuses (a unit price of 0.000001 is
// "0.000001", not "1E-0006").
rtl::UnicodeString InvoiceNumberText(long double value);

// Writes the document to file in GBK, with the records' product lines one for each record in record order, line by
// line as it is laid out; progress hears of each line. With tax-inclusive amounts each unit price and amount is divided
// by 1 + rate in 80-bit precision, unrounded. Raises EInvoiceValueError for the first value, in the file's order, that
// the file cannot take, a line with a cell that refusedCells holds first, with the lines before it written: the caller
// throws the file away.
void WriteInvoiceDocument(rtl::TStream& file, ui::TuiCustomDataController& records, const TRefusedCells& refusedCells,
                          const TInvoiceHeader& header, bool amountsIncludeTax, IWorkProgress& progress);

} // namespace app
