#pragma once
// The rows of a sales list as their cells were converted, handed from the thread that reads and converts them to the
// thread that stores them in the records: an import of 200,000 lines takes the time of the longer of the two, not of
// their sum. Rows go over in batches, and the batches' room is used again: a hand-over per cell, or fresh memory per
// batch, would cost more than the converting.

#include "rtl/text/StringTypes.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace app {

// What one cell gives its record: a value for the item of its column (the column + 1), or the message of a cell
// that cannot be taken.
struct TCellValue {
    enum class TKind : uint8_t {
        AnsiText, // Ansi, for an item of ANSI text (an amount's or a rate's Number beside it)
        Number,   // Number
        Text,     // Text, for an item of another type, which converts it
        Refused,  // Text is the message
    };
    TKind Kind = TKind::Number;
    // A number cell of the amount or rate column: a value its item cannot take is reported as a number.
    bool NumberCell = false;
    int32_t Col = 0;
    double Number = 0;
    rtl::AnsiString Ansi;
    rtl::UnicodeString Text;
};

// A row's values, in the order of its cells.
struct TConvertedRow {
    int32_t Row = 0; // the sheet row
    int32_t Record = 0;
    size_t ValuesEnd = 0; // one past its last value in the batch's Values
};

struct TConvertedBatch {
    std::vector<TConvertedRow> Rows;
    std::vector<TCellValue> Values;
};

// The batches between one converting thread and one storing thread. A few batches are in use at a time: the
// converting waits while all wait to be stored.
class TConvertedRowQueue {
public:
    TConvertedRowQueue();
    TConvertedRowQueue(const TConvertedRowQueue&) = delete;
    TConvertedRowQueue& operator=(const TConvertedRowQueue&) = delete;
    ~TConvertedRowQueue();

    // The converting side. An empty batch to fill, nullptr once the storing side has stopped.
    TConvertedBatch* NextToFill();
    // Hands a batch NextToFill gave over to the storing side.
    void Hand(TConvertedBatch& batch);
    // No more batches come.
    void Close();

    // The storing side. The next batch handed over, in order; nullptr once the queue is closed and all are taken.
    TConvertedBatch* NextToStore();
    // Gives a stored batch back, to be filled again.
    void GiveBack(TConvertedBatch& batch);
    // Stops the converting side: NextToFill gives nullptr from now on.
    void Stop();

private:
    static constexpr size_t BatchCount = 4;

    std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<std::unique_ptr<TConvertedBatch>> FBatches;
    std::vector<TConvertedBatch*> FEmpty;
    std::deque<TConvertedBatch*> FHanded;
    bool FClosed = false;
    bool FStopped = false;
};

} // namespace app
