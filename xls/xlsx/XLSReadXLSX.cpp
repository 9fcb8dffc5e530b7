/*
 * Reads an .xlsx package at the workbook level into the model held by FManager. LoadFromStream
 * wraps ReadPackage, which opens the package, reports how it was damaged, and then reads styles,
 * shared strings, connections, the workbook and the sheets in that order. Parts that only add to
 * the workbook go through ReadOptionalPart, which turns an rtl::Exception into a warning and runs
 * an undo step. Every part document gets DoXmlError as its parse-error hook through
 * PrepareDocument, so XML faults become warnings rather than failures.
 */
#include "xls/xlsx/XLSReadXLSX.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/model/package/Xc12FileData5.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/workbook/Xc12DataXLinks5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/opc/OPCPackage.h"
#include "xls/core/xml/XpgPErrors.h"
#include "xls/core/xml/XpgSimpleDOM.h"
#include "xls/xlsx/XLSReadXLSXExternalLinks.h"
#include "xls/xlsx/XLSReadXLSXSharedStrings.h"
#include "xls/xlsx/XLSReadXLSXWorkbook.h"
#include "xls/xlsx/xpgParseXLinks.h"
#include "xls/xlsx/xpgParserXLSX.h"

#include <memory>

namespace xls {

using namespace xpgParserXLSX;

TXLSReadXLSX::TXLSReadXLSX(TXc12Manager& manager, TXLSFormulaHandler& handler)
    : FManager(manager), FStyles(manager.StyleSheet(), *manager.Errors(), manager.Palette()),
      FCells(manager, FStyles, handler) {}

void TXLSReadXLSX::LoadFromStream(rtl::TStream& stream) {
    try {
        ReadPackage(stream);
    } catch (...) {
        // No half-filled model: the caller gets an empty, usable workbook and the package is let go.
        FManager.Clear();
        // The styles reader was built on this palette, so the palette is reset along with the
        // model.
        FManager.Palette().Reset();
        // Rethrowing passes the original exception on to the caller unchanged.
        throw;
    }
}

void TXLSReadXLSX::ReadPackage(rtl::TStream& stream) {
    TXc12FileData& fileData = FManager.FileData();
    fileData.ReadPackage(stream);
    // Damage is reported before any part is read, so these warnings come first.
    ReportPackageDamage();
    ReadStyles();
    // Taken before the try block so that the catch can finish the same object.
    TXLSReadXLSXSharedStrings& sharedStrings = FCells.SharedStrings();
    try {
        ReadSharedStrings();
        ReadConnections();
        ReadWorkbook();
        ReadSheets();
        sharedStrings.Finish();
    } catch (...) {
        // On one thread the shared strings come before everything after them: their failure is the read's.
        sharedStrings.Finish();
        throw;
    }
    // Unread parts are kept only after a read that succeeds; a failed read never reaches this
    // line.
    fileData.KeepUnreadParts(*FManager.Errors());
    fileData.GetPackage().Close();
}

void TXLSReadXLSX::ReportPackageDamage() {
    const TOPC_XLSX& package = FManager.FileData().GetPackage();
    if (!package.GetRootRelationshipsError().empty()) {
        FManager.Errors()->ReportWarning(package.GetRootRelationshipsError(), XLSWarningPartNotRead);
    }
    const rtl::UnicodeString& coreProperties = FManager.FileData().GetCorePropertiesError();
    if (!coreProperties.empty()) {
        FManager.Errors()->ReportWarning(coreProperties, XLSWarningPartNotRead);
    }
    for (const rtl::UnicodeString& target : package.RejectedTargets()) {
        FManager.Errors()->ReportWarning(target, XLSWarningTargetOutsidePackage);
    }
    // The package may count more rejected targets than it lists. For example, 12 counted and 10
    // listed gives one summary for the 2 left over.
    const auto said = static_cast<int64_t>(package.RejectedTargets().size());
    FManager.Errors()->ReportMoreWarnings(XLSWarningTargetOutsidePackage, package.RejectedTargetCount() - said,
                                          u"relationships");
}

void TXLSReadXLSX::PrepareDocument(TXPGDocXLSX& document) {
    // The hook captures this, so it must not outlive the reader; each document here is a local and
    // ends first.
    document.Errors().SetErrorHandler([this](TXpgPErrors& errors) { DoXmlError(errors); });
}

void TXLSReadXLSX::DoXmlError(TXpgPErrors& errors) {
    FManager.Errors()->ReportWarning(errors.Message(), XLSWarningXMLRead);
}

bool TXLSReadXLSX::ReadOptionalPart(rtl::UnicodeStringView part, const std::function<void()>& read,
                                    const std::function<void()>& undo) {
    // Only rtl::Exception is caught here. Any other exception passes on to LoadFromStream, which
    // empties the model.
    try {
        read();
        return true;
    } catch (const rtl::Exception& e) {
        if (undo) {
            undo();
        }
        FManager.Errors()->ReportWarning(rtl::UnicodeString(part) + u": " + e.Message(), XLSWarningPartNotRead);
        return false;
    }
}

void TXLSReadXLSX::ReadStyles() {
    const std::unique_ptr<rtl::TStream> stream = FManager.FileData().GetPackage().OpenStyles();
    if (stream == nullptr) {
        // Without a styles part, FStyles is left as constructed.
        return;
    }
    TXPGDocXLSX document;
    PrepareDocument(document);
    document.LoadFromStream(*stream);
    FStyles.ReadStyles(document.GetStyleSheet());
}

void TXLSReadXLSX::ReadSharedStrings() {
    std::unique_ptr<rtl::TStream> stream = FManager.FileData().GetPackage().OpenSharedStrings();
    if (stream == nullptr) {
        return;
    }
    FCells.SharedStrings().Read(std::move(stream));
}

void TXLSReadXLSX::ReadConnections() {
    TXpgSimpleDOM& connections = FManager.Workbook().GetConnections();
    ReadOptionalPart(
        u"connections",
        [&] {
            // A missing connections part is not an error, and the call still returns true.
            if (const std::unique_ptr<rtl::TStream> stream = FManager.FileData().GetPackage().OpenConnections()) {
                connections.Parse(*stream);
            }
        },
        [&] { connections.Clear(); });
}

void TXLSReadXLSX::ReadWorkbook() {
    const std::unique_ptr<rtl::TStream> stream = FManager.FileData().GetPackage().OpenWorkbook();
    if (stream == nullptr) {
        return;
    }
    TXPGDocXLSX document;
    PrepareDocument(document);
    TCT_Workbook& workbook = document.GetWorkbook();
    // The sheets element comes before the defined names, so a name's scope can be checked as it streams.
    TXLSReadXLSXDefinedNames names(FManager.Workbook().GetDefinedNames(), *FManager.Errors());
    workbook.GetDefinedNames().SetOnDefinedName([&](TCT_DefinedName& name) {
        // Sheets precede the defined names in the part, so the count taken here already covers
        // every sheet when a name's scope is checked.
        names.SetSheetCount(workbook.GetSheets().GetSheet().Count());
        names.DoDefinedName(name);
    });
    document.LoadFromStream(*stream);
    // Refused before the model takes an entry.
    if (workbook.GetSheets().GetSheet().Count() > XLSMaxSheets) {
        throw rtl::Exception(rtl::Format(XLSTooManySheets, {XLSMaxSheets}));
    }
    ReadWorkbookPart(workbook, FManager.Workbook());
    ReadExternalLinks(workbook);
    ReadPivotCaches(workbook);
}

void TXLSReadXLSX::ReadExternalLinks(const TCT_Workbook& element) {
    const TCT_ExternalReferenceXpgList& references = element.GetExternalReferences().GetExternalReference();
    for (int32_t i = 0; i < references.Count(); ++i) {
        ReadExternalLink(rtl::UnicodeToAnsi(references.GetItem(i).GetId()));
    }
}

// A link that cannot be read stays in the list, empty: formulas number the books by their place in it.
void TXLSReadXLSX::ReadExternalLink(const rtl::AnsiString& id) {
    // Made before the read so that even a failed link still takes its place in the list.
    auto link = std::make_unique<TXc12ExternalLink>();
    TOPC_XLSX& package = FManager.FileData().GetPackage();
    ReadOptionalPart(
        u"external link " + rtl::AnsiToUnicode(id),
        [&] {
            const std::unique_ptr<rtl::TStream> stream = package.OpenExternalLink(id);
            xpgParseXLinks::TXPGDocXLink document;
            document.Errors().SetErrorHandler([this](TXpgPErrors& errors) { DoXmlError(errors); });
            document.LoadFromStream(*stream);
            ReadExternalLinkPart(document.GetExternalLink(), *package.FindWorkbookChild(id), *link, *FManager.Errors());
        },
        [&] { link = std::make_unique<TXc12ExternalLink>(); });
    // The list takes ownership of the raw pointer, whether the read succeeded or not.
    FManager.XLinks().rtl::TObjectList::Add(link.release());
}

void TXLSReadXLSX::ReadPivotCaches(const TCT_Workbook& element) {
    const TCT_PivotCacheXpgList& caches = element.GetPivotCaches().GetPivotCache();
    for (int32_t i = 0; i < caches.Count(); ++i) {
        ReadPivotCache(caches.GetItem(i));
    }
}

// The pivot data is kept as XML and bytes; nothing interprets it.
void TXLSReadXLSX::ReadPivotCache(const TCT_PivotCache& element) {
    TXLSPivotCacheDefinitions& definitions = FManager.Workbook().GetPivotCaches();
    // The count before this cache is read, so the undo step can trim back to it.
    const int32_t count = definitions.Count();
    TOPC_XLSX& package = FManager.FileData().GetPackage();
    const rtl::AnsiString id = rtl::UnicodeToAnsi(element.GetId());
    ReadOptionalPart(
        u"pivot cache " + element.GetId(),
        [&] {
            const std::unique_ptr<rtl::TStream> stream = package.OpenPivotCacheDefinition(id);
            // Added before the parse, which is why undo has to delete it again.
            TXLSPivotCacheDefinition& definition = definitions.Add();
            definition.SetCacheId(element.GetCacheId());
            TXpgSimpleDOM& document = definition.GetDocument();
            document.Parse(*stream);
            // A definition with no children is kept, but it has no records.
            if (document.Root().GetChildCount() == 0) {
                return;
            }
            // The first child's r:id names the records part; an empty id means no records are
            // loaded.
            const rtl::UnicodeString records = document.Root().GetChild(0).Attributes().GetStrValue(u"r:id");
            if (!records.empty()) {
                definition.GetRecords().LoadFromStream(*package.OpenPivotCacheRecords(id, rtl::UnicodeToAnsi(records)));
            }
        },
        [&] {
            // Deletes from the end every definition added beyond the remembered count.
            while (definitions.Count() > count) {
                definitions.Delete(definitions.Count() - 1);
            }
        });
}

} // namespace xls
