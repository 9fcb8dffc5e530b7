#include "app/invoice/InvoiceExport.h"

#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/UserMessages.h"
#include "app/invoice/WholeFile.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/FileUtils.h"
#include "ui/data/controller/uiCustomDataController.h"

namespace app {

namespace {

// Why the file could not be written, from what is known without the runtime's English text (which named the
// temporary file beside the chosen one): whether the folder is there, whether the file is, and whether it could be
// made at all.
const char16_t* FileNotWrittenReason(const rtl::UnicodeString& path, bool made) {
    if (!rtl::DirectoryExists(rtl::ExtractFilePath(path))) {
        return InvoiceTexts::FolderMissingReason;
    }
    if (made) {
        return InvoiceTexts::WriteFailedReason;
    }
    // The file there could not be replaced.
    if (rtl::FileExists(path) || rtl::DirectoryExists(path)) {
        return InvoiceTexts::FileInUseReason;
    }
    return InvoiceTexts::FolderNotWritableReason;
}

rtl::UnicodeString FileNotWrittenMessage(rtl::UnicodeStringView fileName, bool made) {
    const rtl::UnicodeString path(fileName);
    return InvoiceTexts::InvoiceFileNotWrittenStart + path + FileNotWrittenReason(path, made) +
           InvoiceTexts::InvoiceFileNotWrittenEnd;
}

} // namespace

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
    rtl::UnicodeString failure;
    try {
        WriteWholeFile(fileName, [&](rtl::TStream& file) {
            WriteInvoiceDocument(file, FRecords, FRefusedCells, header, amountsIncludeTax, FProgress);
        });
    } catch (const EInvoiceValueError& error) {
        failure = error.Message();
    } catch (const rtl::EFCreateError&) {
        failure = FileNotWrittenMessage(fileName, false);
    } catch (const rtl::EWriteError&) {
        failure = FileNotWrittenMessage(fileName, true);
    }
    FProgress.Finish();
    if (!failure.empty()) {
        FMessages.ShowBox(mkError, failure);
        return false;
    }
    FMessages.ShowBox(mkInformation, rtl::UnicodeString(fileName) + u"\r\n" + InvoiceTexts::ExportSucceeded + u"\r\n" +
                                         InvoiceTexts::ImportIntoInvoicingSoftware);
    return true;
}

} // namespace app
