// The import and the export over the real workbooks of the corpus (skipped without it): every workbook is imported or
// refused with an error that leaves no records, and every list imported is written or refused with the export's
// error box, never with an exception. A workbook that is no sales list is stopped at the question about many bad
// cells.

#include "app/invoice/InvoiceExport.h"
#include "app/invoice/InvoiceRecords.h"
#include "app/invoice/RefusedCells.h"
#include "app/invoice/SalesListImport.h"
#include "rtl/core/Exceptions.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"
#include "xls/api/XLSSpreadsheet.h"

#include <gtest/gtest.h>

namespace {

using test_support::Utf8;

TEST(CorpusImport, EveryWorkbookIsImportedOrRefusedAndEveryListWrittenOrRefusedWithAMessage) {
    if (!test_support::HasCorpus()) {
        GTEST_SKIP() << "no corpus";
    }
    const app_test::TTempFolder folder;
    for (const rtl::UnicodeString& file : test_support::CorpusFiles({u".xls", u".xlsx", u".xlsm", u".xlsb", u".ods"})) {
        SCOPED_TRACE(Utf8(file));
        xls::TXLSSpreadsheet spreadsheet(nullptr);
        app::TInvoiceDataController records;
        app_test::TRecordingView view;
        app_test::TScriptedMessages messages;
        messages.Answers = {false};
        app::TRefusedCells refused;
        app::TSalesListImport import(spreadsheet, records, refused, view, messages);
        try {
            import.Import(file, true, 2, u" 十万");
        } catch (const rtl::Exception&) {
            EXPECT_EQ(records.GetRecordCount(), 0);
            continue;
        }
        if (view.Calls.empty()) {
            // A workbook not read has no batch of records, and leaves none.
            EXPECT_EQ(records.GetRecordCount(), 0);
            continue;
        }
        EXPECT_EQ(view.Calls.front(), "begin");
        if (records.GetRecordCount() == 0) {
            continue;
        }
        messages.Shown.clear();
        app::TInvoiceExport invoiceExport(records, refused, messages);
        app::TInvoiceHeader header;
        header.CommodityCodeVersion = u"13"; // the window's own, without which the header itself is refused
        EXPECT_NO_THROW(invoiceExport.Export(folder.Path() + u"invoice.xml", header, true));
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_TRUE(messages.Shown[0].starts_with("information: ") || messages.Shown[0].starts_with("error: 第"))
            << messages.Shown[0];
    }
}

} // namespace
