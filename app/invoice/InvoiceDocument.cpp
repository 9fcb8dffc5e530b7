#include "app/invoice/InvoiceDocument.h"

#include "app/invoice/DecimalText.h"
#include "app/invoice/ImporterRules.h"
#include "app/invoice/InvoiceMessages.h"
#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/RefusedCells.h"
#include "app/invoice/TextBlanks.h"
#include "app/invoice/TextEncoding.h"
#include "app/invoice/WorkProgress.h"
#include "app/invoice/XmlLineWriter.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiStoredStrings.h"

#include <array>
#include <optional>

namespace app {

namespace {

// A tax classification code has 19 digits; a shorter one is filled up with zeros.
constexpr size_t TaxCodeLength = 19;
// The most significant digits of a price or amount.
constexpr int SignificantDigits = 18;

// Adds a child holding text after checking that the file can hold it and the invoicing software's importer takes it;
// row and caption name the value for the user.
void WriteCheckedText(TXmlLineWriter& writer, rtl::UnicodeStringView element, rtl::UnicodeStringView text, int32_t row,
                      rtl::UnicodeStringView caption) {
    const size_t bad = FindCharacterNotInXml(text, rtl::cpSimplifiedChinese);
    if (bad != rtl::UnicodeStringView::npos) {
        throw EInvoiceValueError(ValueName(row, caption) + CharacterName(text, bad) +
                                 InvoiceTexts::UnwritableCharacterEnd);
    }
    // XML holds a tab and a line break, but no text of an invoice does: a buyer's name pasted with its taxpayer number
    // from two cells went to the file with the tab between them.
    const size_t control = FindControlCharacter(text);
    if (control != rtl::UnicodeStringView::npos) {
        throw EInvoiceValueError(ValueName(row, caption) + ControlCharacterName(text, control) +
                                 InvoiceTexts::ControlCharacterInValueEnd);
    }
    if (const TImporterRule* rule = ImporterRuleOf(element)) {
        const rtl::UnicodeString breach = ImporterRuleBreach(*rule, text);
        if (!breach.empty()) {
            throw EInvoiceValueError(ValueName(row, caption) + breach);
        }
    }
    writer.TextElement(element, text);
}

// The workbook's row of a record as the import's messages count it: its line number item holds the sheet row from 0;
// a record without one counts as its line.
int32_t WorkbookRow(ui::TuiCustomDataController& records, int32_t record) {
    const rtl::Variant sheetRow = records.GetValue(record, iiLineNumber);
    return sheetRow.IsNull() ? record + 1 : rtl::VarToInteger(sheetRow) + 1;
}

// Each item's stored texts where it keeps them as strings (every text item of a sales list), read in place; nothing
// for the other items, read through their values.
using TStoredTexts = std::array<std::optional<ui::TuiStoredStrings>, InvoiceItemCount>;

TStoredTexts StoredTextsOf(ui::TuiCustomDataController& records) {
    TStoredTexts stored;
    for (int32_t item = 0; item < InvoiceItemCount && !records.IsProviderMode(); ++item) {
        if (const ui::TuiValueDef* valueDef = records.GetItemField(item).EffectiveValueDef()) {
            stored[static_cast<size_t>(item)] = ui::TuiStoredStrings::Of(records.DataStorage(), *valueDef);
        }
    }
    return stored;
}

// The product line of one record after the other: its texts are kept in the room the line before left them, as a
// list of 200,000 lines would otherwise take and free a heap block for nearly every one of its texts.
class TProductLine {
public:
    TProductLine(ui::TuiCustomDataController& records, bool amountsIncludeTax)
        : FRecords(records), FStoredTexts(StoredTextsOf(records)), FAmountsIncludeTax(amountsIncludeTax) {}

    void Start(int32_t record) {
        FRecord = record;
        FRow = WorkbookRow(FRecords, record);
        FRead.fill(false);
    }

    void WriteTo(TXmlLineWriter& writer, const TRefusedCells& refusedCells) const {
        // The import left the item of a refused cell empty: written, the line would pass for one whose cell the user
        // left blank.
        if (const std::optional<int32_t> refused = refusedCells.FirstItem(FRecord)) {
            throw EInvoiceValueError(ValueName(FRow, Caption(*refused)) + InvoiceTexts::RefusedAtImport);
        }
        // A line whose name the import could not take is still a line: the file must not leave it out.
        if (TrimBlanks(Text(iiProductName)).empty()) {
            throw EInvoiceValueError(ValueName(FRow, Caption(iiProductName)) + InvoiceTexts::EmptyValue);
        }
        writer.BeginElement(u"Sph");
        writer.TextElement(u"Xh", rtl::IntToStr(FRecord + 1));
        WriteItemText(writer, u"Spmc", iiProductName);
        WriteItemText(writer, u"Ggxh", iiModel);
        WriteItemText(writer, u"Jldw", iiUnit);
        const long double rate = Rate();
        // Quantity and unit price go together: both or neither.
        if (!Text(iiQuantity).empty() && !Text(iiUnitPrice).empty()) {
            WriteItemText(writer, u"Sl", iiQuantity);
            WriteCheckedText(writer, u"Dj", WithoutTax(iiUnitPrice, rate), FRow, Caption(iiUnitPrice));
        } else {
            writer.TextElement(u"Sl", u"");
            writer.TextElement(u"Dj", u"");
        }
        writer.TextElement(u"Je", WithoutTax(iiAmount, rate));
        WriteItemText(writer, u"Slv", iiTaxRate);
        WriteCheckedText(writer, u"Spbm", TaxCode(), FRow, Caption(iiTaxCode));
        WriteItemText(writer, u"Qyspbm", iiOwnProductCode);
        writer.TextElement(u"Syyhzcbz", u"0");
        writer.TextElement(u"Kce", u"0");
        writer.TextElement(u"Lslbz", u"");
        writer.TextElement(u"Yhzcsm", u"");
        writer.EndElement();
    }

private:
    // The item's value as text; empty for Null. A line asks for several items more than once (the name, the quantity,
    // the price and the rate): each is read from the records once.
    const rtl::UnicodeString& Text(int32_t item) const {
        const auto index = static_cast<size_t>(item);
        if (!FRead[index]) {
            ReadText(item, FTexts[index]);
            FRead[index] = true;
        }
        return FTexts[index];
    }

    // A stored text converted into the room text has.
    void ReadText(int32_t item, rtl::UnicodeString& text) const {
        if (const std::optional<ui::TuiStoredStrings>& stored = FStoredTexts[static_cast<size_t>(item)]) {
            rtl::AssignAnsiToUnicode(stored->Text(FRecord), text);
            return;
        }
        text = rtl::VarToStr(FRecords.GetValue(FRecord, item));
    }

    void WriteItemText(TXmlLineWriter& writer, rtl::UnicodeStringView element, int32_t item) const {
        WriteCheckedText(writer, element, Text(item), FRow, Caption(item));
    }

    const char16_t* Caption(int32_t item) const { return InvoiceItemCaption(item, FAmountsIncludeTax); }

    // The number of an item's text. One that is empty or no number stops the export with a message naming the row
    // and the column, where the runtime's own message would leave the user searching the list.
    long double Number(int32_t item) const {
        const rtl::UnicodeString& text = Text(item);
        if (TrimBlanks(text).empty()) {
            throw EInvoiceValueError(ValueName(FRow, Caption(item)) + InvoiceTexts::EmptyValue);
        }
        try {
            return rtl::StrToExtended(text);
        } catch (const rtl::EConvertError&) {
            throw EInvoiceValueError(ValueName(FRow, Caption(item)) + InvoiceTexts::NotANumberStart + text +
                                     InvoiceTexts::NotANumberEnd);
        }
    }

    // A tax-inclusive price or amount is divided by 1 + rate: a rate of -1 would write "INF" into the file.
    long double Rate() const {
        const long double rate = Number(iiTaxRate);
        if (FAmountsIncludeTax && 1 + rate == 0) {
            throw EInvoiceValueError(ValueName(FRow, Caption(iiTaxRate)) + InvoiceTexts::NotANumberStart +
                                     Text(iiTaxRate) + InvoiceTexts::RateCannotRemoveTaxEnd);
        }
        return rate;
    }

    rtl::UnicodeString WithoutTax(int32_t item, long double rate) const {
        const long double value = Number(item);
        return InvoiceNumberText(FAmountsIncludeTax ? value / (1 + rate) : value);
    }

    // An empty code would be written as zeros, which the importer refuses: the message says what is wrong. A code
    // longer than a code is cut only where it goes on in zeros: "10302030100000000001" cut is another code. A code the
    // importer refuses is named as the cell holds it, not as it would be cut or filled up.
    const rtl::UnicodeString& TaxCode() const {
        const rtl::UnicodeStringView code = TrimBlanks(Text(iiTaxCode));
        if (code.empty()) {
            throw EInvoiceValueError(ValueName(FRow, Caption(iiTaxCode)) + InvoiceTexts::EmptyValue);
        }
        FTaxCode.assign(code.substr(0, TaxCodeLength));
        FTaxCode.resize(TaxCodeLength, u'0');
        const bool cutOnlyZeros = code.find_first_not_of(u'0', TaxCodeLength) == rtl::UnicodeStringView::npos;
        if (!cutOnlyZeros || !IsTaxClassificationCode(FTaxCode)) {
            throw EInvoiceValueError(ValueName(FRow, Caption(iiTaxCode)) + InvoiceTexts::NotANumberStart +
                                     rtl::UnicodeString(code) + InvoiceTexts::BadTaxCodeEnd);
        }
        return FTaxCode;
    }

    ui::TuiCustomDataController& FRecords;
    const TStoredTexts FStoredTexts;
    bool FAmountsIncludeTax;
    int32_t FRecord = 0;
    int32_t FRow = 0;
    mutable std::array<rtl::UnicodeString, InvoiceItemCount> FTexts;
    mutable std::array<bool, InvoiceItemCount> FRead{};
    mutable rtl::UnicodeString FTaxCode;
};

void WriteHeader(TXmlLineWriter& writer, const TInvoiceHeader& header) {
    writer.TextElement(u"Djh", u"1");
    WriteCheckedText(writer, u"Gfmc", header.BuyerName, NoRow, InvoiceTexts::BuyerNameField);
    WriteCheckedText(writer, u"Gfsh", header.BuyerTaxNumber, NoRow, InvoiceTexts::BuyerTaxNumberField);
    WriteCheckedText(writer, u"Gfyhzh", header.BuyerBankAccount, NoRow, InvoiceTexts::BuyerBankAccountField);
    WriteCheckedText(writer, u"Gfdzdh", header.BuyerAddressPhone, NoRow, InvoiceTexts::BuyerAddressPhoneField);
    writer.TextElement(u"Bz", u"");
    WriteCheckedText(writer, u"Fhr", header.Reviewer, NoRow, InvoiceTexts::ReviewerField);
    WriteCheckedText(writer, u"Skr", header.Payee, NoRow, InvoiceTexts::PayeeField);
    WriteCheckedText(writer, u"Spbmbbh", header.CommodityCodeVersion, NoRow, InvoiceTexts::CommodityCodeVersionField);
    writer.TextElement(u"Hsbz", u"0");
}

} // namespace

rtl::UnicodeString InvoiceNumberText(long double value) {
    return PlainDecimalText(value, SignificantDigits);
}

void WriteInvoiceDocument(rtl::TStream& file, ui::TuiCustomDataController& records, const TRefusedCells& refusedCells,
                          const TInvoiceHeader& header, bool amountsIncludeTax, IWorkProgress& progress) {
    constexpr char16_t Encoding[] = u"GBK";
    TXmlLineWriter writer(file, CodePageOfEncoding(Encoding));
    writer.WriteDeclaration(Encoding);
    writer.BeginElement(u"Kp");
    writer.TextElement(u"Version", u"2.0");
    writer.BeginElement(u"Fpxx");
    writer.TextElement(u"Zsl", u"1");
    writer.BeginElement(u"Fpsj");
    writer.BeginElement(u"Fp");
    WriteHeader(writer, header);
    writer.BeginElement(u"Spxx");
    const int32_t recordCount = records.GetRecordCount();
    TProductLine line(records, amountsIncludeTax);
    for (int32_t record = 0; record < recordCount; ++record) {
        line.Start(record);
        line.WriteTo(writer, refusedCells);
        progress.Step(record + 1, recordCount);
    }
    writer.EndDocument();
}

} // namespace app
