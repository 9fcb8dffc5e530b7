#include "app/invoice/InvoiceExport.h"

#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/UserMessages.h"
#include "app/invoice/WholeFile.h"
#include "rtl/io/FileUtils.h"
#include "ui/data/controller/uiCustomDataController.h"

namespace app {

rtl::UnicodeString ProposedInvoiceFileName(rtl::UnicodeStringView importFileName) {
    return rtl::ChangeFileExt(rtl::ExtractFileName(importFileName), u".xml");
}

TInvoiceExport::TInvoiceExport(ui::TuiCustomDataController& records, const TRefusedCells& refusedCells,
                               IUserMessages& messages, IWorkProgress& progress)
    : FRecords(records), FRefusedCells(refusedCells), FMessages(messages), FProgress(progress) {}

bool TInvoiceExport::CheckRecords() {
    if (FRecords.GetRecordCount() == 0) {
        FMessages.ShowBox(mkError, InvoiceTexts::NoRecordsToExport);
        return false;
    }
    return true;
}

bool TInvoiceExport::Export(rtl::UnicodeStringView fileName, const TInvoiceHeader& header, bool amountsIncludeTax) {
    try {
        WriteWholeFile(fileName, [&](rtl::TStream& file) {
            WriteInvoiceDocument(file, FRecords, FRefusedCells, header, amountsIncludeTax, FProgress);
        });
    } catch (const EInvoiceValueError& error) {
        FMessages.ShowBox(mkError, error.Message());
        return false;
    }
    FMessages.ShowBox(mkInformation, rtl::UnicodeString(fileName) + u"\r\n" + InvoiceTexts::ExportSucceeded + u"\r\n" +
                                         InvoiceTexts::ImportIntoInvoicingSoftware);
    return true;
}

} // namespace app
