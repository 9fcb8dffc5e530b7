#pragma once
// The rows of a sales list as their cells were converted, handed from the threads that read and convert them to the
// thread that stores them in the records: an import of 200,000 lines takes about the time of the storing, not of
// the converting and the storing together. The rows go over in batches of consecutive rows, which the converting
// threads take in turn and the storing thread takes back in their order; the batches' room is used again: a hand-over
// per cell, or fresh memory per batch, would cost more than the converting.

#include "rtl/text/StringTypes.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace app {

// What one cell gives its record: a value for the item of its column (the column + 1), or the message of a cell
// that cannot be taken.
struct TCellValue {
    enum class TKind : uint8_t {
        AnsiText, // AnsiOffset and AnsiLength, for an item of ANSI text (an amount's or a rate's Number beside it)
        Number,   // Number
        Text,     // Text, for an item of another type, which converts it
        Refused,  // Text is the message, Written the text the cell holds
        // A formula without its result (SalesListRows.h): Text names the cell. Such cells are told in one message.
        Uncomputed,
        // A number formula whose result the file holds as 0 in a workbook that asks to be calculated when opened, a 0
        // that may be a stand-in for the result (SalesListRows.h): Text names the cell; told in one message too.
        SavedZero,
    };
    TKind Kind = TKind::Number;
    // A number cell of the amount or rate column: a value its item cannot take is reported as a number.
    bool NumberCell = false;
    int32_t Col = 0;
    double Number = 0;
    // The ANSI text's bytes in the batch's AnsiBytes.
    uint32_t AnsiOffset = 0;
    uint32_t AnsiLength = 0;
    rtl::UnicodeString Text;
    rtl::UnicodeString Written;
};

// A row's values, in the order of its cells.
struct TConvertedRow {
    int32_t Row = 0; // the sheet row
    int32_t Record = 0;
    size_t ValuesEnd = 0; // one past its last value in the batch's Values
};

struct TConvertedBatch {
    // The batch's place in the list: its rows are the RowsPerBatch rows from the list's first + Index x RowsPerBatch.
    int64_t Index = 0;
    std::vector<TConvertedRow> Rows;
    std::vector<TCellValue> Values;
    // The values' ANSI texts one after the other: a string of its own per value would take a block of the process
    // heap, whose lock the converting threads would then wait for more than they convert.
    rtl::AnsiString AnsiBytes;
    // The sheet row that ends the list, when it lies in this batch (-1 else), and the rows below it that hold
    // something.
    int32_t EndRow = -1;
    int32_t RowsBelowEnd = 0;

    std::string_view AnsiTextOf(const TCellValue& value) const {
        return std::string_view(AnsiBytes).substr(value.AnsiOffset, value.AnsiLength);
    }

    static constexpr int32_t RowsPerBatch = 512;
};

// The batches between the converting threads and one storing thread. A few batches per converting thread are in use
// at a time: the converting waits while all wait to be stored.
class TConvertedRowQueue {
public:
    // For the batches 0 to batchCount - 1, converted by converterCount threads; with none, the storing thread converts
    // each batch (NextToFill and Hand) before it asks for it.
    TConvertedRowQueue(int64_t batchCount, int32_t converterCount);
    TConvertedRowQueue(const TConvertedRowQueue&) = delete;
    TConvertedRowQueue& operator=(const TConvertedRowQueue&) = delete;
    ~TConvertedRowQueue();

    // The converting side. An empty batch with the next index not yet taken, nullptr once the storing side has
    // stopped or every batch up to the list's end has been taken.
    TConvertedBatch* NextToFill();
    // Hands a batch NextToFill gave over to the storing side; one that holds the list's end leaves the batches after
    // it to no one.
    void Hand(TConvertedBatch& batch);
    // One converting thread has ended; the queue is closed once all have.
    void Close();

    // The storing side. The batch of the next index, once handed over; nullptr once the queue is closed without it.
    TConvertedBatch* NextToStore();
    // Gives a stored batch back, to be filled again.
    void GiveBack(TConvertedBatch& batch);
    // Stops the converting side: NextToFill gives nullptr from now on.
    void Stop();

private:
    std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<std::unique_ptr<TConvertedBatch>> FBatches;
    std::vector<TConvertedBatch*> FEmpty;
    std::vector<TConvertedBatch*> FHanded;
    int64_t FNextToFill = 0;
    int64_t FLastIndex;
    int64_t FNextToStore = 0;
    int32_t FConverting;
    bool FStopped = false;
};

} // namespace app
