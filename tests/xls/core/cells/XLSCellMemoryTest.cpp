/*
 * Tests the packed cell storage of a block of rows. Each row is a vector whose header of
 * ItemsStart bytes begins with a 16-bit column count, followed by items for single cells, runs of
 * one type, gaps and variable-size cells. TMemory wires a layout, a block and a block manager
 * together and decodes a row's items back into bytes, so each test can compare exact byte
 * sequences. The tests cover item packing, cell and gap lookups, rows holding only a row record,
 * random edits across many rows, fill orders, the size a rebuilt vector predicts, block areas, row
 * iteration and refused out-of-range input.
 */
#include "xls/core/cells/XLSCellMemory.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "xls/core/cells/XLSPackedBytes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace xls {
namespace {

using TBytes = std::vector<uint8_t>;

// Fixed-size types of 1, 2 and 2 payload bytes and a variable-size one.
constexpr uint8_t TypeA = 1;
constexpr uint8_t TypeB = 2;
constexpr uint8_t TypeC = 4;
// TypeVar is only a type number; VarA, with the variable flag set, is what items carry and what
// FindCell reports for such cells.
constexpr uint8_t TypeVar = 3;
constexpr uint8_t VarA = TypeVar | XLSMMUVariableType;
// Every variable-size cell made by Add has this payload length, so its item is 1 + 1 + 2 + 3 = 7
// bytes: count, type, 2-byte length and payload.
constexpr int32_t VarLength = 3;
// The item header of a single cell of type A or B.
constexpr uint8_t OneA = 0x80 | TypeA;
// OneB is followed by two payload bytes, OneA by one.
constexpr uint8_t OneB = 0x80 | TypeB;

// Concatenation for building expected byte lists; a is taken by value, so neither operand is
// changed.
TBytes operator+(TBytes a, const TBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The run payloads of cells whose markers are first..last: one byte each for type A.
TBytes Markers(int32_t first, int32_t last) {
    // Each marker is truncated to a byte, and the result is empty when first is greater than last.
    TBytes bytes;
    for (int32_t marker = first; marker <= last; ++marker) {
        bytes.push_back(static_cast<uint8_t>(marker));
    }
    return bytes;
}

// One block with its manager, on a layout with a 6-byte row record.
class TMemory {
public:
    // TypeC has the same payload size as TypeB, so a later test can replace one with the other
    // without changing the item's size; every row record a test creates starts as the six default
    // bytes set here.
    TMemory() {
        FLayout.SetTypeSize(TypeA, 1);
        FLayout.SetTypeSize(TypeB, 2);
        FLayout.SetTypeSize(TypeC, 2);
        const uint8_t record[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
        FLayout.SetRowRecordDefaults(6, record);
        // The manager works on FBlock from here on; the tests that squeeze the block detach it
        // first and attach it again afterwards.
        FManager.SetBlock(&FBlock);
    }

    // Adds a cell whose payload starts with marker (a variable-size cell's payload is marker, marker + 1, ...).
    void Add(int32_t slot, int32_t column, uint8_t type, uint8_t marker) {
        // The variable flag is stripped before AddVarCell, which takes the plain type; the
        // returned pointer is at the 2-byte length, so the data starts two bytes later.
        if ((type & XLSMMUVariableType) != 0) {
            uint8_t* length = FManager.AddVarCell(slot, column, VarLength, type & ~XLSMMUVariableType);
            ASSERT_EQ(GetUInt16(length), VarLength);
            for (int32_t i = 0; i < VarLength; ++i) {
                length[2 + i] = static_cast<uint8_t>(marker + i);
            }
            return;
        }
        // Only the first payload byte is set; the other bytes keep whatever AddCell left, which
        // the expected bytes show as zero.
        FManager.AddCell(slot, column, type)[0] = marker;
    }

    // The items of a row, up to the one that reaches its column count.
    TBytes Items(int32_t slot) {
        // The walk needs the column count and the layout's type sizes, because only variable-size
        // items carry their own length.
        const uint8_t* vector = FManager.RowVector(slot);
        EXPECT_NE(vector, nullptr);
        const int32_t start = FLayout.ItemsStart();
        // The count is one past the last occupied column, so a walk that stops there ends right
        // after the last cell's item, e.g. a gap of 2 and a cell at column 2 give 3.
        const int32_t count = GetUInt16(vector);
        int32_t position = start;
        for (int32_t column = 0; column < count;) {
            const uint8_t first = vector[position];
            // Bit 0x80 marks one cell whose type is the low 7 bits, e.g. OneA plus one payload
            // byte makes a 2-byte item.
            if ((first & 0x80) != 0) {
                column += 1;
                position += 1 + FLayout.TypeSize(first & 0x7F);
            } else if ((first & 0x40) != 0) {
                column += first & 0x3F;
                position += 1;
            } else if ((vector[position + 1] & 0x80) != 0) {
                column += 1;
                position += GetUInt16(vector + position + 2) + 4;
            } else {
                column += first;
                position += first * FLayout.TypeSize(vector[position + 1]) + 2;
            }
        }
        // The header before ItemsStart is left out, so results compare with item bytes only.
        return TBytes(vector + start, vector + position);
    }

    // FManager is declared last, so FLayout is constructed before the manager's initializer uses
    // it.
    TXLSMMULayout FLayout;
    TXLSMMUBlock FBlock;
    TXLSMMUBlockManager FManager{FLayout};
};

// One call of Add on row 0; the ops are applied in list order, so a later op may overwrite an
// earlier cell.
struct TCellOp {
    int32_t Column;
    uint8_t Type;
    uint8_t Marker;
};

// Each case starts from an empty block. Gaps split into 63 plus the rest, e.g. 66 columns become
// 0x7F (63) and 0x43 (3). A run count of 64 or more would set bit 0x40 and read as a gap, so runs
// stop at 63 cells.
TEST(XLSCellMemory, PacksRowsAsItems) {
    // The first 63 cells of a 64-cell row of type A: one full run whose markers are the columns 0
    // to 62.
    const TBytes a63 = TBytes{0x3F, TypeA} + Markers(0, 62);
    const struct {
        const char* Name;
        std::vector<TCellOp> Ops;
        TBytes Expected;
    } cases[] = {
        {"gap of 63 columns", {{63, TypeA, 9}}, {0x7F, OneA, 9}},
        {"gap of 64 columns", {{64, TypeA, 9}}, {0x7F, 0x41, OneA, 9}},
        {"gap of 66 columns", {{66, TypeA, 9}}, {0x7F, 0x43, OneA, 9}},
        {"gap after the last cell", {{2, TypeA, 7}, {5, TypeA, 8}}, {0x42, OneA, 7, 0x42, OneA, 8}},
        {"adjacent cells of one type share a run", {{0, TypeA, 1}, {1, TypeA, 2}}, {0x02, TypeA, 1, 2}},
        {"a single cell of two bytes becomes a run", {{0, TypeB, 1}, {1, TypeB, 2}}, {0x02, TypeB, 1, 0, 2, 0}},
        {"a single cell behind a run", {{0, TypeA, 1}, {1, TypeA, 2}, {2, TypeB, 3}}, {0x02, TypeA, 1, 2, OneB, 3, 0}},
        {"a run holds at most 63 cells", {}, a63 + TBytes{OneA, 63}},
        {"another type starts a run", {{0, TypeA, 1}, {1, TypeB, 2}}, {OneA, 1, OneB, 2, 0}},
        {"another type splits a run",
         {{0, TypeA, 1}, {1, TypeA, 2}, {2, TypeA, 3}, {3, TypeA, 4}, {1, TypeB, 9}},
         {OneA, 1, OneB, 9, 0, 0x02, TypeA, 3, 4}},
        {"the same type keeps the run",
         {{0, TypeA, 1}, {1, TypeA, 2}, {2, TypeA, 3}, {1, TypeA, 9}},
         {0x03, TypeA, 1, 9, 3}},
        {"filling a gap", {{0, TypeA, 1}, {4, TypeA, 5}, {2, TypeA, 3}}, {OneA, 1, 0x41, OneA, 3, 0x41, OneA, 5}},
        {"filling a gap joins the runs", {{0, TypeA, 1}, {2, TypeA, 3}, {1, TypeA, 2}}, {0x03, TypeA, 1, 2, 3}},
        {"variable-size cells stay single items",
         {{0, VarA, 1}, {1, VarA, 5}},
         {0x01, VarA, VarLength, 0, 1, 2, 3, 0x01, VarA, VarLength, 0, 5, 6, 7}},
        {"a variable-size cell replaces a run's cell",
         {{0, TypeA, 1}, {1, TypeA, 2}, {2, TypeA, 3}, {1, VarA, 5}},
         {OneA, 1, 0x01, VarA, VarLength, 0, 5, 6, 7, OneA, 3}},
        {"a fixed-size cell replaces a variable-size cell", {{0, VarA, 1}, {0, TypeA, 4}}, {OneA, 4}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TMemory memory;
        std::vector<TCellOp> ops = test.Ops;
        // An empty op list stands for the cells of columns 0 to 63, whose expected items are a63
        // followed by a single cell for column 63.
        if (ops.empty()) {
            for (int32_t column = 0; column < 64; ++column) {
                ops.push_back({column, TypeA, static_cast<uint8_t>(column)});
            }
        }
        for (const TCellOp& op : ops) {
            memory.Add(0, op.Column, op.Type, op.Marker);
        }
        EXPECT_EQ(memory.Items(0), test.Expected);
        // A lone row fills the block exactly, with no hole and no spare bytes beyond its header
        // and items.
        EXPECT_EQ(memory.FBlock.Size(), memory.FLayout.ItemsStart() + static_cast<int32_t>(test.Expected.size()));
    }
}

// Row 0 gets cells at columns 3 and 4 of different types and a variable-size cell far out at 200.
// The lookups therefore hit a single cell, a cell right after another and a variable-size cell,
// and miss a leading gap, a middle gap, the column one past the end and a negative column.
TEST(XLSCellMemory, FindsCellsAndGaps) {
    TMemory memory;
    memory.Add(0, 3, TypeA, 30);
    memory.Add(0, 4, TypeB, 40);
    memory.Add(0, 200, VarA, 50);
    // After the adds to row 0, the vector manager reports that row's occupied span, 3 to 200, not
    // its gaps.
    TXLSMMUVectorManager& vector = memory.FManager.VectorManager();
    EXPECT_EQ(vector.FirstColumn(), 3);
    EXPECT_EQ(vector.LastColumn(), 200);

    const struct {
        int32_t Column;
        uint8_t Type;
        int32_t Marker;
    } lookups[] = {{3, TypeA, 30}, {4, TypeB, 40}, {200, VarA, -1}, {0, 0, 0}, {5, 0, 0}, {201, 0, 0}, {-1, 0, 0}};
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.Column);
        // 0xEE is no type used here, so the checks below prove that FindCell writes type even when
        // it returns null.
        uint8_t type = 0xEE;
        const uint8_t* payload = memory.FManager.FindCell(0, lookup.Column, type);
        EXPECT_EQ(type, lookup.Type);
        if (lookup.Type == 0) {
            EXPECT_EQ(payload, nullptr);
        } else if (lookup.Type == VarA) {
            ASSERT_NE(payload, nullptr);
            // For a variable-size cell, FindCell points at the length field, so the first data
            // byte is payload[2].
            EXPECT_EQ(GetUInt16(payload), VarLength);
            EXPECT_EQ(payload[2], 50);
        } else {
            ASSERT_NE(payload, nullptr);
            EXPECT_EQ(payload[0], lookup.Marker);
        }
    }

    // A forward scan moves over the gaps onto each cell.
    std::vector<int32_t> found;
    int32_t column = 0;
    uint8_t type = 0;
    // Each found column is passed back one higher, so the next call searches after it; NextCell
    // returns null past the last cell.
    while (memory.FManager.NextCell(column, type) != nullptr) {
        found.push_back(column++);
    }
    EXPECT_EQ(found, (std::vector<int32_t>{3, 4, 200}));

    // A cell replaced by one of the same size leaves the row where it was; the lookup still sees the new cell.
    ASSERT_NE(memory.FManager.FindCell(0, 4, type), nullptr);
    // TypeC replaces TypeB at column 4, and both have two payload bytes.
    memory.Add(0, 4, TypeC, 41);
    EXPECT_EQ(memory.FManager.FindCell(0, 4, type)[0], 41);
    EXPECT_EQ(type, TypeC);
}

// GetOrAddRowRecord creates row 7 with a header only: the default record, no items, and first and
// last columns of -1.
TEST(XLSCellMemory, RowWithOnlyItsRowRecord) {
    TMemory memory;
    const uint8_t* record = memory.FManager.GetOrAddRowRecord(7);
    EXPECT_EQ(TBytes(record, record + 6), (TBytes{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));
    EXPECT_EQ(memory.FBlock.Size(), memory.FLayout.ItemsStart());
    uint8_t type = 0;
    EXPECT_EQ(memory.FManager.FindCell(7, 0, type), nullptr);
    EXPECT_EQ(memory.FManager.VectorManager().FirstColumn(), -1);
    EXPECT_EQ(memory.FManager.VectorManager().LastColumn(), -1);

    // The first cell reuses the vector; the row record stays as it was.
    memory.FManager.GetOrAddRowRecord(7)[0] = 0x99;
    memory.Add(7, 2, TypeA, 5);
    // Column 2 needs a 2-column gap (0x42) before the cell, 3 item bytes in all.
    EXPECT_EQ(memory.Items(7), (TBytes{0x42, OneA, 5}));
    EXPECT_EQ(memory.FBlock.Size(), memory.FLayout.ItemsStart() + 3);
    EXPECT_EQ(memory.FManager.GetRowRecord(7)[0], 0x99);
    // Row 8 was never created, so no record comes back.
    EXPECT_EQ(memory.FManager.GetRowRecord(8), nullptr);
}

TEST(XLSCellMemory, ChangesKeepTheOtherRowsOfTheBlock) {
    // Rows are made out of order, so vectors lie in another order than their rows; every change moves the vectors
    // behind it. A reference of each row's cells is checked after every change.
    TMemory memory;
    // A fixed seed makes the 3000 steps run the same way every time.
    std::mt19937 random(1131);
    std::map<std::pair<int32_t, int32_t>, std::pair<uint8_t, uint8_t>> expected;
    const uint8_t types[] = {TypeA, TypeB, VarA};
    for (int32_t step = 0; step < 3000; ++step) {
        // Twelve slots, 0, 20, ... 220, spread the rows over the block.
        const int32_t slot = static_cast<int32_t>(random() % 12) * 20;
        const int32_t column = static_cast<int32_t>(random() % 300);
        const uint8_t type = types[random() % 3];
        // The marker is the step truncated to a byte, so a rewrite of a cell is told apart from
        // the earlier write unless the two steps differ by a multiple of 256.
        const auto marker = static_cast<uint8_t>(step);
        memory.Add(slot, column, type, marker);
        // The map keeps only the last write per row and column, as the block should.
        expected[{slot, column}] = {type, marker};
        // All cells are checked on every hundredth step only, 30 checks in all.
        if (step % 100 != 99) {
            continue;
        }
        for (const auto& [position, cell] : expected) {
            uint8_t found = 0;
            const uint8_t* payload = memory.FManager.FindCell(position.first, position.second, found);
            ASSERT_NE(payload, nullptr) << position.first << "," << position.second;
            ASSERT_EQ(found, cell.first);
            // Variable-size payloads begin with their 2-byte length.
            ASSERT_EQ(payload[found == VarA ? 2 : 0], cell.second);
        }
    }
    // Every byte of the block belongs to exactly one vector or to a counted hole; squeezed, to exactly one vector.
    int32_t total = 0;
    // RowOffset is negative for slots without a vector.
    for (int32_t slot = 0; slot < XLSMMUBlockRows; ++slot) {
        if (memory.FBlock.RowOffset(slot) >= 0) {
            total += memory.FLayout.ItemsStart() + static_cast<int32_t>(memory.Items(slot).size());
        }
    }
    // The holes left by moved vectors make up the rest of the block's size.
    EXPECT_EQ(total + memory.FBlock.HoleSize(), memory.FBlock.Size());
    // ReleaseSpare runs with the manager detached, and the manager is attached again before any
    // lookup, the same order both squeezing tests keep.
    memory.FManager.SetBlock(nullptr);
    memory.FBlock.ReleaseSpare(memory.FLayout);
    memory.FManager.SetBlock(&memory.FBlock);
    // Once squeezed, no hole remains, so the size is the sum of the vectors.
    EXPECT_EQ(total, memory.FBlock.Size());
    // Every cell must still be found at its vector's new place.
    for (const auto& [position, cell] : expected) {
        uint8_t found = 0;
        const uint8_t* payload = memory.FManager.FindCell(position.first, position.second, found);
        ASSERT_NE(payload, nullptr) << position.first << "," << position.second;
        ASSERT_EQ(payload[found == VarA ? 2 : 0], cell.second);
    }
}

// A writer's order of filling a block: LibreOffice writes the ROW records of 32 rows, then their cells row by row;
// others write each row whole, or a column of every row before the next column.
enum class TFillOrder { RowByRow, RowRecordsFirst, ColumnByColumn };

// Fills every row of a block with 20 cells of mixed types (a gap at column 5) in order, each row record marked with
// its slot; returns each row's row record and items.
std::vector<TBytes> FillBlock(TMemory& memory, TFillOrder order) {
    // Every row has columns 0 to 19 with column 5 empty, and each group of 32 rows is filled
    // before the next group.
    constexpr int32_t columns = 20;
    constexpr int32_t rowsPerRecordBlock = 32;
    const auto addCell = [&memory](int32_t slot, int32_t column) {
        if (column == 5) {
            return;
        }
        // Columns 3, 10 and 17 are variable-size, the other columns below 10 are TypeA and the
        // rest are TypeB, so rows mix single cells, runs, gaps and variable-size items.
        const uint8_t type = column % 7 == 3 ? VarA : column < 10 ? TypeA : TypeB;
        memory.Add(slot, column, type, static_cast<uint8_t>(slot + column));
    };
    const auto addRowRecord = [&memory](int32_t slot) {
        // The first byte of each row record carries its slot, truncated to a byte, so a record
        // that ends up with the wrong row shows in the comparison.
        memory.FManager.GetOrAddRowRecord(slot)[0] = static_cast<uint8_t>(slot);
    };
    for (int32_t first = 0; first < XLSMMUBlockRows; first += rowsPerRecordBlock) {
        const int32_t last = first + rowsPerRecordBlock;
        // Both other orders create the records of all 32 rows in the group before any cell.
        if (order != TFillOrder::RowByRow) {
            for (int32_t slot = first; slot < last; ++slot) {
                addRowRecord(slot);
            }
        }
        // Column by column grows each of the 32 rows once per column.
        if (order == TFillOrder::ColumnByColumn) {
            for (int32_t column = 0; column < columns; ++column) {
                for (int32_t slot = first; slot < last; ++slot) {
                    addCell(slot, column);
                }
            }
            continue;
        }
        for (int32_t slot = first; slot < last; ++slot) {
            if (order == TFillOrder::RowByRow) {
                addRowRecord(slot);
            }
            for (int32_t column = 0; column < columns; ++column) {
                addCell(slot, column);
            }
        }
    }
    std::vector<TBytes> rows;
    // Each row's result is its record bytes followed by its decoded items.
    for (int32_t slot = 0; slot < XLSMMUBlockRows; ++slot) {
        const uint8_t* record = memory.FManager.GetRowRecord(slot);
        rows.push_back(TBytes(record, record + memory.FLayout.RowRecordSize()) + memory.Items(slot));
    }
    return rows;
}

// RowByRow is the reference: it leaves no hole, and the other orders must give byte-equal rows.
TEST(XLSCellMemory, AnyFillOrderGivesTheRowOrderCells) {
    TMemory rowOrder;
    const std::vector<TBytes> expected = FillBlock(rowOrder, TFillOrder::RowByRow);
    EXPECT_EQ(rowOrder.FBlock.HoleSize(), 0);
    for (const TFillOrder order : {TFillOrder::RowRecordsFirst, TFillOrder::ColumnByColumn}) {
        SCOPED_TRACE(static_cast<int>(order));
        TMemory memory;
        EXPECT_EQ(FillBlock(memory, order), expected);
        // Moved rows leave holes, but never more than about the cells' own bytes.
        EXPECT_LE(memory.FBlock.Size(), 2 * rowOrder.FBlock.Size() + 4096);
        memory.FManager.SetBlock(nullptr);
        memory.FBlock.ReleaseSpare(memory.FLayout);
        memory.FManager.SetBlock(&memory.FBlock);
        // Once squeezed, the block must be as small as the reference and have no spare capacity
        // and no hole.
        EXPECT_EQ(memory.FBlock.Size(), rowOrder.FBlock.Size());
        EXPECT_EQ(memory.FBlock.Capacity(), memory.FBlock.Size());
        EXPECT_EQ(memory.FBlock.HoleSize(), 0);
        for (int32_t slot = 0; slot < XLSMMUBlockRows; ++slot) {
            const uint8_t* record = memory.FManager.GetRowRecord(slot);
            ASSERT_EQ(TBytes(record, record + memory.FLayout.RowRecordSize()) + memory.Items(slot), expected[slot]);
        }
    }
}

// Row 0 has a cell at column 0, a TypeB cell at 129, TypeA cells at 130 to 399 and a variable-size
// cell at 400; the rebuild then makes column 300 a TypeB cell.
TEST(XLSCellMemory, PackedSizeEqualsBytesWritten) {
    TMemory memory;
    memory.Add(0, 0, TypeA, 1);
    memory.Add(0, 129, TypeB, 2);
    for (int32_t column = 130; column < 400; ++column) {
        memory.Add(0, column, TypeA, 3);
    }
    memory.Add(0, 400, VarA, 4);
    TXLSMMURebuildVector rebuild(memory.FLayout);
    rebuild.Unpack(memory.FManager.RowVector(0));
    rebuild.SetCell(300, TypeB);
    // PackedSize is read before Pack, so the prediction is compared with what Pack writes.
    const int32_t size = rebuild.PackedSize();
    // Pack returns the offset of column 300's payload in the packed bytes, which begin with the
    // header.
    const int32_t payload = rebuild.Pack(300);
    const TBytes& packed = rebuild.Packed();
    EXPECT_EQ(static_cast<int32_t>(packed.size()), size);
    // The gap of 128 columns is 0x7F 0x7F 0x42; the new cell splits the 270 cells of type A (170 before it in runs
    // of 63, 63 and 44, 99 after) as a single cell.
    const int32_t start = memory.FLayout.ItemsStart();
    EXPECT_EQ(TBytes(packed.begin() + start, packed.begin() + start + 8),
              (TBytes{OneA, 1, 0x7F, 0x7F, 0x42, OneB, 2, 0}));
    EXPECT_EQ(payload, start + 8 + (2 + 63) + (2 + 63) + (2 + 44) + 1);
    // The byte before the payload is OneB, then come its two zero payload bytes, then the first
    // run of the 99 cells after it: 63 cells of TypeA.
    EXPECT_EQ(TBytes(packed.begin() + payload - 1, packed.begin() + payload + 4), (TBytes{OneB, 0, 0, 63, TypeA}));
}

// The area lists rows first and then columns, e.g. cells at rows 3, 10 and 200 and columns 0, 5
// and 40 give rows 3 to 200 and columns 0 to 40. An empty block keeps its starting bounds, and a
// row record widens only the rows.
TEST(XLSCellMemory, BlockArea) {
    const struct {
        const char* Name;
        std::vector<std::pair<int32_t, int32_t>> Cells; // slot, column; column -1: a row record only
        TXLSCellAreaRec Expected;
    } cases[] = {
        {"empty", {}, {2147483647, -2147483646, 2147483647, -2147483646}},
        {"row records only", {{4, -1}, {9, -1}}, {4, 9, 2147483647, -2147483646}},
        {"cells", {{10, 5}, {3, 40}, {200, 0}}, {3, 200, 0, 40}},
        {"a row record widens the rows only", {{10, 5}, {255, -1}}, {10, 255, 5, 5}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TMemory memory;
        for (const auto& [slot, column] : test.Cells) {
            if (column < 0) {
                // A column of -1 creates only the row record.
                memory.FManager.GetOrAddRowRecord(slot);
            } else {
                memory.Add(slot, column, TypeA, 1);
            }
        }
        EXPECT_EQ(memory.FManager.GetBlockArea(), test.Expected);
    }
}

// Row 3 has only a record and row 200 has a cell; both count as present.
TEST(XLSCellMemory, NextRowVisitsPresentRows) {
    TMemory memory;
    memory.Add(200, 1, TypeA, 1);
    memory.FManager.GetOrAddRowRecord(3);
    std::vector<int32_t> rows;
    // NextRow moves slot onto the next present row at or after it; the loop adds one to look past
    // that row.
    for (int32_t slot = 0; memory.FManager.NextRow(slot) != nullptr; ++slot) {
        rows.push_back(slot);
    }
    EXPECT_EQ(rows, (std::vector<int32_t>{3, 200}));
    int32_t slot = 201;
    EXPECT_EQ(memory.FManager.NextRow(slot), nullptr);
    // At the end, NextRow returns null and sets slot to -1.
    EXPECT_EQ(slot, -1);
}

// Every case must throw with the same message and leave row 0 as it was. Types must lie in 0 to
// 255, columns in 0 to XLSMMUMaxColumns - 1, and a variable-size length must fit its 2-byte field,
// so 65536 is one too many.
TEST(XLSCellMemory, RefusesWhatDoesNotFit) {
    const struct {
        const char* Name;
        void (*Operation)(TMemory&);
    } cases[] = {
        {"type above 255", [](TMemory& memory) { memory.FLayout.SetTypeSize(256, 1); }},
        {"negative type", [](TMemory& memory) { memory.FLayout.SetTypeSize(-1, 1); }},
        {"column beyond the sheet", [](TMemory& memory) { memory.FManager.AddCell(0, XLSMMUMaxColumns, TypeA); }},
        {"negative column", [](TMemory& memory) { memory.FManager.AddCell(0, -1, TypeA); }},
        {"rebuilt column beyond the sheet",
         [](TMemory& memory) {
             TXLSMMURebuildVector rebuild(memory.FLayout);
             rebuild.Unpack(memory.FManager.RowVector(0));
             rebuild.SetCell(XLSMMUMaxColumns, TypeA);
         }},
        {"variable-size cell over 65535 bytes",
         [](TMemory& memory) { memory.FManager.AddVarCell(0, 5, 65536, TypeVar); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TMemory memory;
        // The one cell gives row 0 content to compare after the failed call.
        memory.Add(0, 1, TypeA, 1);
        // ADD_FAILURE runs only if the operation returned without throwing.
        try {
            test.Operation(memory);
            ADD_FAILURE() << "no exception";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(rtl::UnicodeToUtf8(e.Message()), "Index out of range");
        }
        EXPECT_EQ(memory.Items(0), (TBytes{0x41, OneA, 1}));
    }
}

} // namespace
} // namespace xls
