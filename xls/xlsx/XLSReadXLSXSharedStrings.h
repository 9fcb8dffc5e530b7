#pragma once
// The shared-strings part of an .xlsx package, read on a helper thread while the reader goes on with the workbook part
// and the first worksheet's cells. The cell store keeps string indexes, so a cell need not wait for its string: while
// the helper runs, a stand-in string table counts the store's references, and they are taken once the table is
// complete. Whatever needs more than an index the helper has already added (a string's text, a later index, a cell
// written twice, an inline string, a message of the reader) first waits for the helper, so the read gives the same
// workbook, cell for cell and message for message, as a read on one thread:
// - the helper's warnings are collected and reported before the reader's next message;
// - a failure of the helper reaches the caller as the same exception, before any later failure of the reader;
// - rich-text items, whose fonts enter the style sheet, are added on the reader's thread while the helper waits.
// A small part, a stored one, and a direct read, whose cells need their texts at once, are read on the reader's
// thread.

#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/cells/XLSCellUses.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace xls {

// The deflated size from which the part is read on the helper thread: below it the part reads in a few milliseconds.
inline constexpr uint32_t MinSharedStringsBesideSize = 64 * 1024;

class TXc12Manager;
class TXLSCellMMU;
class TXLSReadXLSXCells;

namespace xpgParserXLSX {
class TCT_Rst;
} // namespace xpgParserXLSX

// Fills the model's shared-string table from one part; one per read.
class TXLSReadXLSXSharedStrings {
public:
    // Neither reference is owned; cells adds the rich-text items.
    TXLSReadXLSXSharedStrings(TXc12Manager& manager, TXLSReadXLSXCells& cells);
    TXLSReadXLSXSharedStrings(const TXLSReadXLSXSharedStrings&) = delete;
    TXLSReadXLSXSharedStrings& operator=(const TXLSReadXLSXSharedStrings&) = delete;
    // Abandons a helper still running, without its messages or failure (the read has failed already).
    ~TXLSReadXLSXSharedStrings();

    // Reads the part on stream: on the helper thread when the stream holds its own data and cells go to the store,
    // else here, before returning.
    void Read(std::unique_ptr<rtl::TStream> stream);
    // Waits for the helper, takes the counted references, reports the collected warnings and raises the helper's
    // failure. Nothing runs on another thread after it; without a helper it does nothing.
    void Finish();

    // Whether index names a string the part gave (not one the cells added to the table since, such as an inline
    // string); waits for the helper when it has not added index yet. The first call after the helper has ended
    // finishes it, so that the cells after it take their references directly instead of counting them.
    bool HasString(int32_t index);
    // The text of the string at index, after the helper.
    rtl::UnicodeString Text(int32_t index);
    // Gives a sheet's cell store the stand-in table while the helper runs; Finish gives it the table back.
    void Attach(TXLSCellMMU& store);

private:
    // The cell store's string table while the helper runs: references to added strings are counted here, everything
    // else waits for the helper and goes to the table.
    class TStandIn : public TXLSCellStrings {
    public:
        explicit TStandIn(TXLSReadXLSXSharedStrings& owner) : FOwner(owner) {}
        int32_t FindOrAddString(rtl::UnicodeStringView text) override;
        void CheckString(int32_t index) const override;
        // Gives no item while the helper runs: the table may still move its items.
        uint8_t* AddRef(int32_t index) override;
        void Release(int32_t index) override;
        rtl::UnicodeString GetString(int32_t index) const override;

    private:
        TXLSReadXLSXSharedStrings& FOwner;
    };

    bool ReadsBeside(rtl::TStream& stream) const;
    // Parses the part, adding each item; onHelper collects the XML warnings instead of reporting them.
    void ReadPart(rtl::TStream& stream, bool onHelper);
    void RunHelper();
    void AddItem(const xpgParserXLSX::TCT_Rst& item, bool onHelper);
    // Runs task on the reader's thread, which runs it when it waits for the helper; raises what task raised.
    void RunOnReader(const std::function<void()>& task);
    // The reader's side of the wait: runs the helper's tasks until it is done.
    void ServeUntilDone();
    // Reports the warnings collected since the last call.
    void ReportCollected();
    void GiveStoresTheTable();
    void TakeCountedReferences();
    // Stops the helper at its next item and waits for it.
    void Abandon();
    // Whether index is one the helper has added (while it runs).
    bool Added(int32_t index) const;
    // Added(index), having waited while the helper runs and may still add it: until it has, until it has a task for
    // the reader, or until it ends.
    bool AwaitAdded(int32_t index);

    TXc12Manager& FManager;
    TXLSReadXLSXCells& FCells;
    TStandIn FStandIn{*this};
    bool FRunning = false;
    std::unique_ptr<rtl::TStream> FStream; // owned; the part the helper reads
    std::thread FHelper;
    // Decoded text of a plain item, kept until the table has copied it.
    rtl::UnicodeString FXstring;
    // Strings the part has added to the table, on the helper or here: the bound of the indexes a cell may name. The
    // table itself is the helper's until Finish.
    std::atomic<int32_t> FAdded{0};
    // The index the reader waits for in AwaitAdded (NoIndexAwaited when it waits for none): the helper wakes it once
    // the index is added.
    static constexpr int32_t NoIndexAwaited = INT32_MAX;
    std::atomic<int32_t> FAwaited{NoIndexAwaited};
    std::atomic<bool> FStopping{false};
    // Set by the helper as it ends, with FDone.
    std::atomic<bool> FHelperEnded{false};
    // References the stores took while the helper ran, by string index.
    std::vector<int32_t> FCountedRefs;
    std::vector<TXLSCellMMU*> FAttached; // not owned
    // Shared with the helper under FMutex.
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<rtl::UnicodeString> FWarnings;
    size_t FReported = 0;
    const std::function<void()>* FTask = nullptr; // not owned; the helper's task waiting for the reader
    std::exception_ptr FTaskFailure;
    std::exception_ptr FFailure;
    bool FDone = false;
};

} // namespace xls
