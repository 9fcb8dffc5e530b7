/*
 * Reads the shared-strings part either on the reader's thread or on a helper thread, and keeps the
 * two threads in step through FMutex and FChanged. Read makes that choice. The helper's parse adds
 * each item and publishes the count in FAdded, which Added and AwaitAdded check so that a cell can
 * use an index before the table is complete. Rich items, and anything that needs the whole table,
 * go back to the reader: RunOnReader leaves a task that ServeUntilDone runs. Finish is installed
 * as the error manager's before-report hook; it joins the helper, gives the stores the table,
 * applies the counted references and reports the collected warnings.
 */
#include "xls/xlsx/XLSReadXLSXSharedStrings.h"

#include "rtl/core/Exceptions.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/cells/XLSCellMMU.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/xml/XpgPErrors.h"
#include "xls/core/zip/XLSZip.h"
#include "xls/xlsx/XLSReadXLSXCells.h"
#include "xls/xlsx/xpgParserXLSX.h"

#include <system_error>
#include <utility>

namespace xls {

using namespace xpgParserXLSX;

TXLSReadXLSXSharedStrings::TXLSReadXLSXSharedStrings(TXc12Manager& manager, TXLSReadXLSXCells& cells)
    : FManager(manager), FCells(cells) {}

// Joinable only while a started helper has not been joined by Finish or Abandon; its warnings and
// failure are dropped here.
TXLSReadXLSXSharedStrings::~TXLSReadXLSXSharedStrings() {
    if (FHelper.joinable()) {
        Abandon();
    }
}

// A stream that holds its compressed bytes touches nothing the reader's thread uses. A direct read hands each cell's
// text to the read-cell event at once, so its cells could not go on without the strings.
bool TXLSReadXLSXSharedStrings::ReadsBeside(rtl::TStream& stream) const {
    // Any stream other than an owner stream is read on the reader's thread.
    auto* entry = dynamic_cast<TXLSOwnerStream*>(&stream);
    return entry != nullptr && !FManager.GetDirectRead() &&
           entry->CompressedSize() >= MinSharedStringsBesideSize && entry->HoldCompressedData();
}

void TXLSReadXLSXSharedStrings::Read(std::unique_ptr<rtl::TStream> stream) {
    if (!ReadsBeside(*stream)) {
        ReadPart(*stream, false);
        return;
    }
    // Moved into the member before the thread starts, since RunHelper reads *FStream.
    FStream = std::move(stream);
    try {
        FHelper = std::thread([this] { RunHelper(); });
    } catch (const std::system_error&) {
        // No thread to be had: the part reads here.
        ReadPart(*FStream, false);
        FStream.reset();
        return;
    }
    // Set only once the thread exists; from here on, any message of the reader first runs Finish,
    // so the helper's warnings come before it.
    FRunning = true;
    FManager.Errors()->SetBeforeReport([this] { Finish(); });
}

void TXLSReadXLSXSharedStrings::RunHelper() {
    std::exception_ptr failure;
    try {
        ReadPart(*FStream, true);
    } catch (...) {
        failure = std::current_exception();
    }
    // FDone and FFailure are published under the lock, so a waiter that has checked FDone cannot
    // miss this notify.
    const std::lock_guard lock(FMutex);
    FFailure = failure;
    FDone = true;
    FHelperEnded.store(true, std::memory_order_release);
    FChanged.notify_all();
}

void TXLSReadXLSXSharedStrings::ReadPart(rtl::TStream& stream, bool onHelper) {
    TXPGDocXLSX document;
    document.Errors().SetErrorHandler([this, onHelper](TXpgPErrors& errors) {
        if (!onHelper) {
            FManager.Errors()->ReportWarning(errors.Message(), XLSWarningXMLRead);
            return;
        }
        const std::lock_guard lock(FMutex);
        FWarnings.push_back(errors.Message());
    });
    document.GetRoot().GetSst().SetOnStringItem([this, onHelper](TCT_Rst& item) { AddItem(item, onHelper); });
    document.LoadFromStream(stream);
}

void TXLSReadXLSXSharedStrings::AddItem(const TCT_Rst& item, bool onHelper) {
    // Checked at each item, so Abandon's flag ends the helper's parse with an exception, which
    // RunHelper keeps as FFailure.
    if (FStopping.load(std::memory_order_relaxed)) {
        throw rtl::Exception(u"Shared strings abandoned");
    }
    TXc12DataSST& sst = FManager.SST();
    // An item without runs is plain text and goes straight to the table; an item with runs goes
    // through the cells.
    if (item.GetR().Count() == 0) {
        sst.AddString(XmlDecodeXstring(item.GetT(), FXstring));
    } else if (onHelper) {
        RunOnReader([&] { FCells.AddRichSharedString(item); });
    } else {
        FCells.AddRichSharedString(item);
    }
    // Sequentially consistent with AwaitAdded's store of FAwaited and load of FAdded: either the reader sees the new
    // count or the helper sees what the reader waits for, and wakes it.
    const int32_t added = sst.Count();
    // Stored only after the string is in the table, so Added(index) never names an unfinished
    // item. For example, after the third item FAdded is 3: a reader awaiting index 2 is woken, one
    // awaiting 5 is not.
    FAdded.store(added);
    if (added > FAwaited.load()) {
        const std::lock_guard lock(FMutex);
        FChanged.notify_all();
    }
}

void TXLSReadXLSXSharedStrings::RunOnReader(const std::function<void()>& task) {
    std::unique_lock lock(FMutex);
    if (FStopping.load(std::memory_order_relaxed)) {
        throw rtl::Exception(u"Shared strings abandoned");
    }
    // Points to the helper's own argument, which stays valid because the helper blocks until the
    // reader clears FTask.
    FTask = &task;
    FChanged.notify_all();
    FChanged.wait(lock, [this] { return FTask == nullptr; });
    // A task's failure is raised on the helper and ends its parse.
    if (FTaskFailure) {
        std::rethrow_exception(std::exchange(FTaskFailure, nullptr));
    }
}

void TXLSReadXLSXSharedStrings::Finish() {
    if (!FRunning) {
        // A failure stays the read's: a caller that turned it into a warning meets it again.
        if (FFailure) {
            std::rethrow_exception(FFailure);
        }
        return;
    }
    // The hook is removed before any warning is reported here, so reporting does not re-enter
    // Finish.
    FRunning = false;
    FManager.Errors()->SetBeforeReport(nullptr);
    GiveStoresTheTable();
    try {
        ServeUntilDone();
        // Joined only after ServeUntilDone has seen FDone, so the join does not block on a helper
        // that is waiting for a task.
        FHelper.join();
        FStream.reset();
        // After the join the table is the reader's alone, and every counted index exists in it.
        TakeCountedReferences();
        ReportCollected();
    } catch (...) {
        // A warning's handler raised: that is where a read on one thread would have stopped.
        Abandon();
        // Kept, so that a later Finish raises the same exception again.
        FFailure = std::current_exception();
        throw;
    }
    if (FFailure) {
        std::rethrow_exception(FFailure);
    }
}

void TXLSReadXLSXSharedStrings::ServeUntilDone() {
    std::unique_lock lock(FMutex);
    for (;;) {
        FChanged.wait(lock, [this] { return FTask != nullptr || FDone; });
        if (FTask == nullptr) {
            return;
        }
        const std::function<void()>& task = *FTask;
        // Runs without the lock, since ReportCollected and the task's own warnings take FMutex.
        lock.unlock();
        // The helper waits: the warnings it collected so far come before the task's.
        ReportCollected();
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        FTaskFailure = failure;
        FTask = nullptr;
        FChanged.notify_all();
    }
}

void TXLSReadXLSXSharedStrings::ReportCollected() {
    std::vector<rtl::UnicodeString> warnings;
    {
        const std::lock_guard lock(FMutex);
        // FReported counts the warnings already reported; only the rest are copied, and they are
        // reported outside the lock.
        warnings.assign(FWarnings.begin() + static_cast<std::ptrdiff_t>(FReported), FWarnings.end());
        FReported = FWarnings.size();
    }
    for (const rtl::UnicodeString& warning : warnings) {
        FManager.Errors()->ReportWarning(warning, XLSWarningXMLRead);
    }
}

void TXLSReadXLSXSharedStrings::GiveStoresTheTable() {
    for (TXLSCellMMU* store : FAttached) {
        store->SetStrings(FManager.SST());
    }
    FAttached.clear();
}

void TXLSReadXLSXSharedStrings::TakeCountedReferences() {
    TXc12DataSST& sst = FManager.SST();
    // FCountedRefs[n] is the number of references taken to string n; for example, {0, 2} calls
    // AddRef(1) twice.
    for (int32_t index = 0; index < static_cast<int32_t>(FCountedRefs.size()); ++index) {
        for (int32_t count = FCountedRefs[index]; count > 0; --count) {
            sst.AddRef(index);
        }
    }
    FCountedRefs.clear();
}

void TXLSReadXLSXSharedStrings::Abandon() {
    {
        const std::lock_guard lock(FMutex);
        // Set under the lock, so a RunOnReader that checks the flag under the lock either sees it
        // or has its task failed just below.
        FStopping.store(true, std::memory_order_relaxed);
        if (FTask != nullptr) {
            // The pending task is failed rather than run; the helper wakes, raises the failure and
            // its parse ends.
            FTaskFailure = std::make_exception_ptr(rtl::Exception(u"Shared strings abandoned"));
            FTask = nullptr;
            FChanged.notify_all();
        }
    }
    if (FHelper.joinable()) {
        FHelper.join();
    }
    FStream.reset();
    FRunning = false;
}

bool TXLSReadXLSXSharedStrings::Added(int32_t index) const {
    return FRunning && index >= 0 && index < FAdded.load(std::memory_order_acquire);
}

bool TXLSReadXLSXSharedStrings::AwaitAdded(int32_t index) {
    if (!FRunning || index < 0) {
        return false;
    }
    std::unique_lock lock(FMutex);
    FAwaited.store(index);
    // Also returns when the helper has a task, because the helper waits for the reader; the caller
    // then falls back to Finish, which serves the task.
    FChanged.wait(lock, [this, index] { return FAdded.load() > index || FTask != nullptr || FDone; });
    FAwaited.store(NoIndexAwaited);
    return FAdded.load() > index;
}

bool TXLSReadXLSXSharedStrings::HasString(int32_t index) {
    // Once the helper has ended, finishing here lets later cells take their references from the
    // table directly.
    if (FRunning && FHelperEnded.load(std::memory_order_acquire)) {
        Finish();
    }
    if (Added(index) || AwaitAdded(index)) {
        // The helper never frees a string, and the stores free none while it runs.
        return true;
    }
    // An index the helper had not added by its end is checked against the final count after
    // Finish.
    Finish();
    // The table also holds the texts the cells added since (inline strings, texts kept as text), which no index of
    // the file names.
    const TXc12DataSST& sst = FManager.SST();
    return index >= 0 && index < FAdded.load(std::memory_order_acquire) && sst.Item(index) != nullptr;
}

rtl::UnicodeString TXLSReadXLSXSharedStrings::Text(int32_t index) {
    Finish();
    return FManager.SST().GetString(index);
}

void TXLSReadXLSXSharedStrings::Attach(TXLSCellMMU& store) {
    if (FRunning) {
        store.SetStrings(FStandIn);
        FAttached.push_back(&store);
    }
}

// Adding a text needs the complete table, so the call waits for the helper first.
int32_t TXLSReadXLSXSharedStrings::TStandIn::FindOrAddString(rtl::UnicodeStringView text) {
    FOwner.Finish();
    return FOwner.FManager.SST().FindOrAddString(text);
}

void TXLSReadXLSXSharedStrings::TStandIn::CheckString(int32_t index) const {
    if (FOwner.Added(index) || FOwner.AwaitAdded(index)) {
        return;
    }
    FOwner.Finish();
    FOwner.FManager.SST().CheckString(index);
}

uint8_t* TXLSReadXLSXSharedStrings::TStandIn::AddRef(int32_t index) {
    if (!FOwner.Added(index) && !FOwner.AwaitAdded(index)) {
        FOwner.Finish();
        return FOwner.FManager.SST().AddRef(index);
    }
    std::vector<int32_t>& counts = FOwner.FCountedRefs;
    // Grows the vector on demand; new slots start at zero.
    if (static_cast<size_t>(index) >= counts.size()) {
        counts.resize(static_cast<size_t>(index) + 1);
    }
    ++counts[static_cast<size_t>(index)];
    // No item pointer is returned, since the table may still move its items.
    return nullptr;
}

void TXLSReadXLSXSharedStrings::TStandIn::Release(int32_t index) {
    FOwner.Finish();
    FOwner.FManager.SST().Release(index);
}

rtl::UnicodeString TXLSReadXLSXSharedStrings::TStandIn::GetString(int32_t index) const {
    FOwner.Finish();
    return FOwner.FManager.SST().GetString(index);
}

} // namespace xls
