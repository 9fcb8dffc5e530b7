#pragma once
// The export of the records as the XML invoice file: the checks before the save dialog, the file written whole or
// not at all (as a stream, never held whole in memory), and the messages that tell the user how it went.

#include "app/invoice/InvoiceDocument.h"
#include "app/invoice/WorkProgress.h"
#include "rtl/text/StringTypes.h"

namespace ui {
class TuiCustomDataController;
} // namespace ui

namespace app {

class IUserMessages;
class TRefusedCells;

// The name the save dialog proposes: the imported workbook's file name with the extension ".xml".
rtl::UnicodeString ProposedInvoiceFileName(rtl::UnicodeStringView importFileName);

class TInvoiceExport {
public:
    // Nothing is owned. refusedCells are those the import refused in the records; progress hears of each line written.
    TInvoiceExport(ui::TuiCustomDataController& records, const TRefusedCells& refusedCells, IUserMessages& messages,
                   IWorkProgress& progress = NoWorkProgress());

    // Whether there are records to export; shows the error box when there are none.
    bool CheckRecords();
    // Writes the invoice file and shows the success box; returns true then. A value the file cannot take (a text it
    // cannot hold, a rate, price or amount that is empty or no number, a cell the import refused) shows an error box
    // naming its row and column, and a file that cannot be written (no folder, no right to write, a file held open) an
    // error box naming the chosen file and why; either returns false with no file written (an existing file keeps its
    // content). The boxes come after progress's Finish.
    bool Export(rtl::UnicodeStringView fileName, const TInvoiceHeader& header, bool amountsIncludeTax);

private:
    ui::TuiCustomDataController& FRecords;
    const TRefusedCells& FRefusedCells;
    IUserMessages& FMessages;
    IWorkProgress& FProgress;
};

} // namespace app
