/*
 * Checks the packed cell store through its public calls alone. Each test builds a TStore, which is
 * a style sheet, its shared-string table and a store wired to both. It writes cells, row formats
 * or formulas, then reads them back through FindCell, the getters or the row-then-cell walk, and
 * checks type codes, kinds, XF use counts and string reference counts. A call that must fail is
 * run through MessageOf, which gives the exception's message or "no exception", and several tests
 * then check that the store is as it was. Formulas pass through the store's one TXLSFormulaHelper,
 * and the last test matches thousands of random operations against a std::map model.
 */
#include "xls/core/cells/XLSCellMMU.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/cells/XLSPackedBytes.h"
#include "xls/core/model/styles/Xc12DataSST.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace xls {
namespace {

using test_support::Utf8;

using test_support::MessageOf;

// Compares the bit patterns rather than using ==, so that -0.0 differs from 0.0 and a NaN equals
// itself; CompactNumber's cases need both.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

// A store on a style sheet with cell formats 0..formats-1 and its string table.
class TStore {
public:
    // The loop starts at 1 because the sheet already holds XF 0, so the default of 8 gives XFs
    // 0..7 and AllUses returns eight counts.
    explicit TStore(int32_t formats = 8) {
        for (int32_t i = 1; i < formats; ++i) {
            FStyles.XFs().Add();
        }
    }

    // The store adds one use to an XF for each cell and row record that names it, and takes it
    // back when the cell or record moves to another XF.
    int32_t Uses(int32_t xf) { return FStyles.XFs().GetItem(xf)->UseCount(); }
    // Returns the counts of every XF in index order, so a test can compare the whole vector before
    // and after a call.
    std::vector<int32_t> AllUses() {
        std::vector<int32_t> uses;
        for (int32_t xf = 0; xf < FStyles.XFs().Count(); ++xf) {
            uses.push_back(Uses(xf));
        }
        return uses;
    }
    // Ignores FindCell's result; the tests read a missing cell as a handle whose Data is null.
    TXLSCellHandle Find(int32_t col, int32_t row) {
        TXLSCellHandle handle;
        FCells.FindCell(col, row, handle);
        return handle;
    }

    // The declaration order is also the construction order: FSST needs &FStyles and FCells needs
    // the XF editor and FSST, so reordering these members would hand out unbuilt objects.
    TXc12DataStyleSheet FStyles;
    TXc12DataSST FSST{&FStyles};
    TXLSCellMMU FCells{0, FStyles.XFEditor(), FSST};
};

// A string table in which every index names a string.
class TAnyStrings : public TXLSCellStrings {
public:
    // Every string resolves to index 0 and CheckString never throws, so the store accepts any
    // index; TypeCodes uses this to reach 24- and 32-bit indexes without adding millions of
    // strings.
    int32_t FindOrAddString(rtl::UnicodeStringView /*text*/) override { return 0; }
    void CheckString(int32_t /*index*/) const override {}
    uint8_t* AddRef(int32_t /*index*/) override { return nullptr; }
    void Release(int32_t /*index*/) override {}
    rtl::UnicodeString GetString(int32_t /*index*/) const override { return {}; }
};

TEST(XLSCellMMU, CompactNumber) {
    const struct {
        double Value;
        uint8_t Code;
        int64_t Stored; // the integer kept, for codes 2 to 6, 13 and 15 to 17
    } cases[] = {
        {0, 2, 0},
        {127, 2, 127},
        {-128, 2, -128},
        {128, 3, 128},
        {-32768, 3, -32768},
        // Three bytes hold the dates of a list.
        {32768, 13, 32768},
        {46023, 13, 46023},
        {8388607, 13, 8388607},
        {-8388608, 13, -8388608},
        {8388608, 4, 8388608},
        {-8388609, 4, -8388609},
        {2147483647, 4, 2147483647},
        {-2147483646, 4, -2147483646},
        {-2147483647, 8, 0},
        {-2147483648.0, 8, 0},
        {2147483648.0, 8, 0},
        // Hundredths in the fewest bytes that hold them.
        {0.01, 15, 1},
        {0.5, 15, 50},
        {-0.5, 15, -50},
        {1.27, 15, 127},
        {-1.28, 15, -128},
        {1.28, 16, 128},
        {-327.68, 16, -32768},
        {327.68, 17, 32768},
        {83886.07, 17, 8388607},
        {-83886.08, 17, -8388608},
        {83886.08, 5, 8388608},
        {1.2345, 6, 12345},
        {0.0001, 6, 1},
        {214748.3647, 6, 2147483647},
        {0.00001, 8, 0},
        {3.0000000000001, 8, 0},
        {0.123456, 8, 0},
        // Beyond ten-thousandths, hundredths up to their limit.
        {300000.5, 5, 30000050},
        {-2193235.45, 5, -219323545},
        {21474836.47, 5, 2147483647},
        {-21474836.46, 5, -2147483646},
        {21474836.48, 8, 0},
        {-21474836.47, 8, 0},
        {300000.25, 5, 30000025},
        {300000.125, 8, 0},
        {214748.3648, 8, 0},
        {1e20, 8, 0},
        {-0.0, 8, 0},
        {std::numeric_limits<double>::infinity(), 8, 0},
        {std::numeric_limits<double>::quiet_NaN(), 8, 0},
    };
    // Each case is checked twice: once as the raw bytes CompactNumber writes, and once as a cell
    // whose CellType must equal the same code.
    TStore store;
    int32_t row = 0;
    // For example, 1.27 is kept as 127 hundredths in one byte (code 15), while 1.28 gives 128,
    // which passes int8's 127 and takes two bytes (code 16).
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Value);
        std::array<uint8_t, 8> bytes;
        ASSERT_EQ(TXLSCellMMU::CompactNumber(test.Value, bytes), test.Code);
        // The stored integer is read at the width its code implies: one signed byte for 2 and 15,
        // two for 3 and 16, three for 13 and 17, the raw double for 8, and four bytes for the rest
        // (4, 5, 6).
        switch (test.Code) {
        case 2:
        case 15:
            EXPECT_EQ(static_cast<int8_t>(bytes[0]), test.Stored);
            break;
        case 3:
        case 16:
            EXPECT_EQ(GetPacked<int16_t>(bytes.data()), test.Stored);
            break;
        case 13:
        case 17:
            EXPECT_EQ(GetInt24(bytes.data()), test.Stored);
            break;
        case 8:
            // For code 8 the double itself is kept, so the comparison is bitwise; -0.0, infinity
            // and NaN all land here.
            EXPECT_TRUE(SameBits(GetPacked<double>(bytes.data()), test.Value));
            break;
        default:
            EXPECT_EQ(GetInt32(bytes.data()), test.Stored);
            break;
        }
        // Stored and read back, the number is the same to the bit.
        store.FCells.StoreFloat(0, row, 0, test.Value);
        // row++ gives every case a row of its own, so no case overwrites an earlier one.
        const TXLSCellHandle cell = store.Find(0, row++);
        EXPECT_EQ(cell.CellType, test.Code);
        EXPECT_EQ(store.FCells.GetKind(cell), XLSKindFloat);
        EXPECT_TRUE(SameBits(store.FCells.GetFloat(cell), test.Value));
    }
}

TEST(XLSCellMMU, TypeCodes) {
    // Each case is written at column 1 of a row whose cells share XF 7 (the first cell's, at column 0).
    constexpr int32_t RowXF = 7;
    // With 301 formats, XF 300 exists for the two-byte XF field cases.
    TStore store(301);
    // Adds 65,537 strings so that indexes 65535 and 65536 both exist, the last index a 16-bit code
    // holds and the first that needs a wider one.
    for (int32_t i = 0; i <= 65536; ++i) {
        store.FSST.AddString(u"s" + rtl::Utf8ToUnicode(std::to_string(i)));
    }
    const struct {
        const char* Name;
        std::function<void(TXLSCellMMU&, int32_t)> Store;
        int32_t Type;
        int32_t Kind;
        int32_t XF;
    } cases[] = {
        {"double", [](TXLSCellMMU& cells, int32_t row) { cells.StoreFloat(1, row, 0, 0.1234567); }, 8, XLSKindFloat, 0},
        // An XF number below 256 takes one byte (0x20), a larger one two (0x40).
        {"double with XF 3", [](TXLSCellMMU& cells, int32_t row) { cells.StoreFloat(1, row, 3, 0.1234567); }, 40,
         XLSKindFloat, 3},
        {"double with XF 300", [](TXLSCellMMU& cells, int32_t row) { cells.StoreFloat(1, row, 300, 0.1234567); }, 72,
         XLSKindFloat, 300},
        {"int8 with XF 3", [](TXLSCellMMU& cells, int32_t row) { cells.StoreFloat(1, row, 3, 5); }, 34, XLSKindFloat,
         3},
        {"blank without XF", [](TXLSCellMMU& cells, int32_t row) { cells.StoreBlank(1, row, 0); }, 33, XLSKindBlank, 0},
        {"blank", [](TXLSCellMMU& cells, int32_t row) { cells.StoreBlank(1, row, 2); }, 33, XLSKindBlank, 2},
        {"blank with XF 256", [](TXLSCellMMU& cells, int32_t row) { cells.StoreBlank(1, row, 256); }, 65, XLSKindBlank,
         256},
        // The row's XF takes no field (0x60).
        {"double with the row's XF",
         [](TXLSCellMMU& cells, int32_t row) { cells.StoreFloat(1, row, RowXF, 0.1234567); }, 104, XLSKindFloat, RowXF},
        {"blank with the row's XF", [](TXLSCellMMU& cells, int32_t row) { cells.StoreBlank(1, row, RowXF); }, 97,
         XLSKindBlank, RowXF},
        {"string with the row's XF", [](TXLSCellMMU& cells, int32_t row) { cells.StoreSSTIndex(1, row, RowXF, 65536); },
         110, XLSKindString, RowXF},
        {"boolean", [](TXLSCellMMU& cells, int32_t row) { cells.StoreBoolean(1, row, 0, true); }, 11, XLSKindBoolean,
         0},
        {"boolean with XF", [](TXLSCellMMU& cells, int32_t row) { cells.StoreBoolean(1, row, 1, false); }, 43,
         XLSKindBoolean, 1},
        {"error", [](TXLSCellMMU& cells, int32_t row) { cells.StoreError(1, row, 0, 7); }, 12, XLSKindError, 0},
        {"error with XF", [](TXLSCellMMU& cells, int32_t row) { cells.StoreError(1, row, 4, 2); }, 44, XLSKindError, 4},
        {"string 65535", [](TXLSCellMMU& cells, int32_t row) { cells.StoreSSTIndex(1, row, 0, 65535); }, 9,
         XLSKindString, 0},
        {"string 65536", [](TXLSCellMMU& cells, int32_t row) { cells.StoreSSTIndex(1, row, 0, 65536); }, 14,
         XLSKindString, 0},
        {"string with XF 255", [](TXLSCellMMU& cells, int32_t row) { cells.StoreSSTIndex(1, row, 255, 65536); }, 46,
         XLSKindString, 255},
        {"string with XF 256", [](TXLSCellMMU& cells, int32_t row) { cells.StoreSSTIndex(1, row, 256, 65536); }, 78,
         XLSKindString, 256},
    };
    // Worked from the table: a double is code 8; with XF 3 it is 8 + 0x20 = 40, with XF 300 it is
    // 8 + 0x40 = 72, and with the row's XF it is 8 + 0x60 = 104. A blank is 1 + 0x20 = 33 even for
    // XF 0.
    int32_t row = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // The boolean at column 0 is each row's first cell, so its XF 7 becomes the XF the row's
        // later cells can share.
        store.FCells.StoreBoolean(0, row, RowXF, true);
        test.Store(store.FCells, row);
        const TXLSCellHandle cell = store.Find(1, row++);
        EXPECT_EQ(cell.CellType, test.Type);
        EXPECT_EQ(store.FCells.GetKind(cell), test.Kind);
        EXPECT_EQ(store.FCells.GetXF(cell), test.XF);
    }
    // The last case wrote SST index 65536 on the previous row; this checks that the index and its
    // text read back through the real string table.
    const TXLSCellHandle text = store.Find(1, row - 1);
    EXPECT_EQ(store.FCells.GetSSTIndex(text), 65536);
    EXPECT_EQ(Utf8(store.FCells.GetString(text)), "s65536");

    // Indexes past 24 bits take four bytes (a table that names every index stands in for 16 million strings).
    TAnyStrings anyStrings;
    // A second store on the same style sheet but on the table that accepts any index.
    TXLSCellMMU large(0, store.FStyles.XFEditor(), anyStrings);
    for (const int32_t index : {16777215, 16777216, 2147483647}) {
        // Every index overwrites the same cell at (0, 0), so the code seen is that of the index
        // just written.
        large.StoreSSTIndex(0, 0, 0, index);
        TXLSCellHandle cell;
        ASSERT_TRUE(large.FindCell(0, 0, cell));
        // 16777215 is the largest value 24 bits hold, so the next index is the first to need the
        // 32-bit code.
        EXPECT_EQ(cell.CellType, index <= 16777215 ? XLSCellSST24 : XLSCellSST32);
        EXPECT_EQ(large.GetSSTIndex(cell), index);
    }
}

TEST(XLSCellMMU, ValuesReadBack) {
    TStore store;
    TXLSCellMMU& cells = store.FCells;
    // One cell of each kind, at columns 0 to 4 of row 0, with a mix of XFs.
    cells.StoreBoolean(0, 0, 0, true);
    cells.StoreBoolean(1, 0, 2, false);
    cells.StoreError(2, 0, 3, 8);
    cells.StoreString(3, 0, u"Nord", 0);
    cells.StoreFloat(4, 0, 1, 19.99);
    const struct {
        int32_t Col;
        bool Boolean;
        int32_t Error;
        const char* Text;
        double Float;
    } cases[] = {
        {0, true, 0, "", 0},      {1, false, 0, "", 0},     {2, false, 8, "", 0},
        {3, false, 0, "Nord", 0}, {4, false, 0, "", 19.99},
    };
    // Every getter is called on every kind; a getter asked about a cell of another kind must
    // answer false, 0 or an empty text, and must not throw.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Col);
        const TXLSCellHandle cell = store.Find(test.Col, 0);
        EXPECT_EQ(cells.GetBoolean(cell), test.Boolean);
        EXPECT_EQ(cells.GetError(cell), test.Error);
        EXPECT_EQ(Utf8(cells.GetString(cell)), test.Text);
        EXPECT_EQ(cells.GetFloat(cell), test.Float);
        EXPECT_EQ(cells.GetFormulaFloatResult(cell), 0);
        EXPECT_EQ(Utf8(cells.GetFormulaText(cell)), "");
        EXPECT_FALSE(cells.IsFormulaCompiled(cell));
    }
    // Column 9 was never written.
    const TXLSCellHandle none = store.Find(9, 0);
    EXPECT_EQ(none.Data, nullptr);
    EXPECT_EQ(cells.GetKind(none), XLSKindNone);
    EXPECT_EQ(cells.GetSSTIndex(none), -1);
    // Row -1 and a row far past anything written both give a null handle, with no exception from
    // the lookup.
    EXPECT_EQ(store.Find(0, -1).Data, nullptr);
    EXPECT_EQ(store.Find(0, 5000).Data, nullptr);
}

// An error of no kind the error texts know (#SPILL! of a later version) is an error cell of index 0 that keeps its
// text: a reader of cells tells it from a text by its kind and gets the text from GetErrorText, as it gets a known
// error's. The text holds one reference in the shared strings, given back when the cell is written over; a formula
// keeps it behind its error result, and what follows the result still reads.
TEST(XLSCellMMU, AnErrorOfNoKnownKindKeepsItsText) {
    TStore store;
    TXLSCellMMU& cells = store.FCells;
    // The unknown error and the text cell at column 2 carry the same text, so they share one entry
    // in the string table.
    cells.StoreUnknownError(0, 0, 2, u"#SPILL!");
    cells.StoreError(1, 0, 0, 7);
    cells.StoreString(2, 0, u"#SPILL!", 0);
    TXLSFormulaHelper& helper = cells.FormulaHelper();
    // The helper is shared by the store and keeps its fields between formulas, so it is cleared
    // before each one.
    helper.Clear();
    helper.SetCell(3, 0);
    helper.SetFormulaText(u"SEQUENCE(2)");
    helper.SetUnknownErrorResult(u"#CALC!");
    cells.StoreFormula();
    helper.Clear();
    helper.SetCell(4, 0);
    helper.SetFormulaText(u"1/0");
    helper.SetErrorResult(2);
    cells.StoreFormula();
    const struct {
        int32_t Col;
        int32_t Kind;
        int32_t Index;
        const char* Text;
    } cases[] = {
        {0, XLSKindError, 0, "#SPILL!"},  {1, XLSKindError, 7, "#N/A"},      {2, XLSKindString, 0, ""},
        {3, XLSResultError, 0, "#CALC!"}, {4, XLSResultError, 2, "#DIV/0!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Col);
        const TXLSCellHandle cell = store.Find(test.Col, 0);
        EXPECT_EQ(cells.GetKind(cell), test.Kind);
        // Plain error cells answer GetError, formula cells GetFormulaErrorResult; the text cell at
        // column 2 reads index 0 and no error text.
        EXPECT_EQ(test.Kind == XLSKindError ? cells.GetError(cell) : cells.GetFormulaErrorResult(cell), test.Index);
        EXPECT_EQ(Utf8(cells.GetErrorText(cell)), test.Text);
    }
    EXPECT_EQ(cells.GetXF(store.Find(0, 0)), 2);
    EXPECT_EQ(Utf8(cells.GetString(store.Find(0, 0))), "") << "no text cell";
    EXPECT_EQ(Utf8(cells.GetFormulaText(store.Find(3, 0))), "SEQUENCE(2)");
    EXPECT_EQ(Utf8(cells.GetErrorText(store.Find(9, 0))), "");
    // Only "#SPILL!" is in the table; the formula's short "#CALC!" stays inside its cell and adds
    // no string.
    ASSERT_EQ(store.FSST.Count(), 1);
    EXPECT_EQ(store.FSST.RefCount(0), 2) << "the error's text and the text cell share one string";
    // Overwriting the error cell with a number gives back its reference and leaves the text
    // cell's.
    cells.StoreFloat(0, 0, 0, 1);
    EXPECT_EQ(store.FSST.RefCount(0), 1);
}

TEST(XLSCellMMU, CellKinds) {
    const struct {
        int32_t Type;
        int32_t Kind;
    } cases[] = {{1, 1},    {65, 1},   {2, 5},    {8, 5},    {72, 5},   {9, 4},    {10, 4}, {11, 2},
                 {75, 2},   {12, 3},   {13, 5},   {0x6D, 5}, {14, 4},   {0x2E, 4}, {15, 5}, {16, 5},
                 {0x71, 5}, {0x94, 6}, {0xD4, 6}, {0x95, 7}, {0x96, 8}, {0x97, 9}, {18, 3}, {0x72, 3}};
    // The XF bits do not change a kind: 1 and 65 are both kind 1, and 8 and 72 both kind 5.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Type);
        EXPECT_EQ(TXLSCellMMU::CellKind(test.Type), test.Kind);
    }
    // These codes name no kind, including 0 and 0x40, which is an XF bit on its own, so CellKind
    // throws.
    for (const int32_t type : {0, 19, 24, 31, 0x40}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(MessageOf([type] { TXLSCellMMU::CellKind(type); }), "Invalid XLate code");
    }
}

TEST(XLSCellMMU, RefusesBadPositionsAndIndexes) {
    const struct {
        const char* Name;
        std::function<void(TStore&)> Operation;
        const char* Message;
    } cases[] = {
        {"column -1", [](TStore& s) { s.FCells.StoreFloat(-1, 0, 0, 1); }, "Invalid cell column -1"},
        {"column 16384", [](TStore& s) { s.FCells.StoreBlank(16384, 0, 1); }, "Invalid cell column 16384"},
        {"row -1", [](TStore& s) { s.FCells.StoreBoolean(0, -1, 0, true); }, "Invalid cell row -1"},
        {"row 1048576", [](TStore& s) { s.FCells.StoreError(0, 1048576, 0, 1); }, "Invalid cell row 1048576"},
        {"string at a bad column", [](TStore& s) { s.FCells.StoreString(20000, 0, u"x", 0); },
         "Invalid cell column 20000"},
        {"row format at a bad row", [](TStore& s) { s.FCells.SetRowFormat(2000000, 1); }, "Invalid cell row 2000000"},
        {"XF -1", [](TStore& s) { s.FCells.StoreFloat(0, 0, -1, 1); }, "Invalid cell format index -1"},
        {"XF 65536", [](TStore& s) { s.FCells.StoreFloat(0, 0, 65536, 1); }, "Invalid cell format index 65536"},
        {"XF beyond the style sheet", [](TStore& s) { s.FCells.StoreFloat(0, 0, 8, 1); },
         "List index out of bounds (8)"},
        {"row format XF beyond the style sheet", [](TStore& s) { s.FCells.SetRowFormat(0, 9); },
         "List index out of bounds (9)"},
        {"SST index beyond the table", [](TStore& s) { s.FCells.StoreSSTIndex(0, 0, 0, 2); }, "Index out of range"},
        {"negative SST index", [](TStore& s) { s.FCells.StoreSSTIndex(0, 0, 0, -1); }, "Index out of range"},
        {"freed SST slot",
         [](TStore& s) {
             // AddRef then Release frees slot 0, so its string is gone and storing index 0 reports
             // a nil string.
             s.FSST.AddRef(0);
             s.FSST.Release(0);
             s.FCells.StoreSSTIndex(0, 0, 0, 0);
         },
         "SST String is Nil"},
        {"error index 9", [](TStore& s) { s.FCells.StoreError(0, 0, 0, 9); }, "Invalid error value"},
        {"formula outside the sheet",
         [](TStore& s) {
             // The helper is not cleared here, but every case runs on a new store, so no earlier
             // case's fields leak in.
             s.FCells.FormulaHelper().SetCell(0, -5);
             s.FCells.FormulaHelper().SetFloatResult(1);
             s.FCells.StoreFormula();
         },
         "Invalid cell row -5"},
        {"formula area outside the sheet",
         [](TStore& s) {
             TXLSFormulaHelper& helper = s.FCells.FormulaHelper();
             helper.SetCell(0, 0);
             helper.SetFloatResult(1);
             // Column 70000 passes the last column of 16383, so the area's end is refused even
             // though the formula's own cell is valid.
             helper.SetArea(0, 0, 70000, 3);
             helper.SetHasArea(true);
             s.FCells.StoreFormula();
         },
         "Invalid cell column 70000"},
        {"shared member whose master is outside the sheet",
         [](TStore& s) {
             TXLSFormulaHelper& helper = s.FCells.FormulaHelper();
             helper.SetCell(0, 0);
             helper.SetFloatResult(1);
             helper.SetFormulaKind(XLSFormulaSharedMember);
             helper.SetMaster(0, 1048576);
             s.FCells.StoreFormula();
         },
         "Invalid cell row 1048576"},
        {"formula without a result",
         [](TStore& s) {
             // No result was set, so the store cannot choose a formula cell type.
             s.FCells.FormulaHelper().SetCell(0, 0);
             s.FCells.StoreFormula();
         },
         "Invalid formula cell type"},
    };
    // Each case starts from a new store holding two strings and a 42 with XF 2 at (0, 0), and the
    // failing call must leave all of it as it was.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TStore store;
        store.FSST.AddString(u"a");
        store.FSST.AddString(u"b");
        store.FCells.StoreFloat(0, 0, 2, 42);
        const std::vector<int32_t> uses = store.AllUses();
        EXPECT_EQ(MessageOf([&] { test.Operation(store); }), test.Message);
        // Nothing changed: the cell, the use counts, the strings.
        const TXLSCellHandle cell = store.Find(0, 0);
        EXPECT_EQ(store.FCells.GetFloat(cell), 42);
        EXPECT_EQ(store.FCells.GetXF(cell), 2);
        EXPECT_EQ(store.AllUses(), uses);
        // String "b" is never referenced; a failed StoreSSTIndex that had already taken a
        // reference would show here.
        EXPECT_EQ(store.FSST.RefCount(1), 0);
        // This stays 0 even after the failed SetRowFormat(0, 9), so a rejected XF does not reach
        // the row record.
        EXPECT_EQ(store.FCells.GetRowRecord(0).XF(), 0);
    }
}

TEST(XLSCellMMU, UseCounts) {
    TStore store;
    TXLSCellMMU& cells = store.FCells;
    // A new row holds a use of XF 0 through its row record; every cell one of its XF, XF 0 too.
    cells.StoreFloat(0, 0, 3, 1);
    // XF 0 holds 1 from row 0's record and XF 3 holds 1 from the cell.
    EXPECT_EQ(store.AllUses(), (std::vector<int32_t>{1, 0, 0, 1, 0, 0, 0, 0}));
    cells.StoreFloat(1, 0, 0, 2);
    // The second cell has XF 0, so XF 0 now counts the record and this cell.
    EXPECT_EQ(store.AllUses(), (std::vector<int32_t>{2, 0, 0, 1, 0, 0, 0, 0}));
    // Overwriting gives back the old cell's use.
    cells.StoreBlank(0, 0, 5);
    EXPECT_EQ(store.AllUses(), (std::vector<int32_t>{2, 0, 0, 0, 0, 1, 0, 0}));
    // A row format replaces the row record's use.
    TXLSRowRecord record = cells.SetRowFormat(0, 6);
    // XF 0 drops to 1, which is the cell at column 1, because the record's use moved to XF 6.
    EXPECT_EQ(store.AllUses(), (std::vector<int32_t>{1, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(record.XF(), 6);
    EXPECT_EQ(record.Height(), 300);
    // A row format for a new row takes only the format's use.
    record = cells.SetRowFormat(700, 7);
    record.SetHeight(-1);
    record.SetFlags(XLSRowHidden | XLSRowCustomHeight);
    record.SetOutlineLevel(2);
    EXPECT_EQ(store.AllUses(), (std::vector<int32_t>{1, 0, 0, 0, 0, 1, 1, 1}));
    const TXLSRowRecord again = cells.GetRowRecord(700);
    EXPECT_EQ(again.Height(), -1);
    EXPECT_EQ(again.Flags(), XLSRowHidden | XLSRowCustomHeight);
    EXPECT_EQ(again.OutlineLevel(), 2);
    EXPECT_EQ(again.XF(), 7);
}

// The parts of a formula cell that the store keeps, as text (the position is the caller's).
std::string HelperText(const TXLSFormulaHelper& helper) {
    // Writes out every field the store keeps for a formula, so comparing the text before
    // StoreFormula with the text after LoadFormula checks a full round trip.
    std::string text = "kind " + std::to_string(helper.FormulaKind()) + " xf " + std::to_string(helper.XF()) +
                       " result " + std::to_string(helper.ResultKind()) + " " + std::to_string(helper.FloatResult()) +
                       " " + Utf8(helper.StringResult()) + " " + std::to_string(helper.BooleanResult()) + " " +
                       std::to_string(helper.ErrorResult()) + " text " + Utf8(helper.FormulaText()) + " tokens";
    for (int32_t i = 0; i < helper.PtgsSize(); ++i) {
        text += " " + std::to_string(helper.Ptgs()[i]);
    }
    if (helper.HasArea()) {
        text += " area " + std::to_string(helper.AreaCol1()) + "," + std::to_string(helper.AreaRow1()) + ":" +
                std::to_string(helper.AreaCol2()) + "," + std::to_string(helper.AreaRow2());
    }
    if (helper.HasTable()) {
        text += " table " + std::to_string(helper.TableOptions());
    }
    // A data table's inputs are written even without HasTable, so its references are compared too.
    if (helper.HasTable() || helper.FormulaKind() == XLSFormulaDataTable) {
        text += " inputs " + std::to_string(helper.TableRef1Col()) + "," + std::to_string(helper.TableRef1Row()) + " " +
                std::to_string(helper.TableRef2Col()) + "," + std::to_string(helper.TableRef2Row());
    }
    // Kinds from ArrayMember on are members, which carry their master's position instead of text.
    if (helper.FormulaKind() >= XLSFormulaArrayMember) {
        text += " master " + std::to_string(helper.MasterCol()) + "," + std::to_string(helper.MasterRow());
    }
    return text;
}

TEST(XLSCellMMU, FormulaCellsLoadBack) {
    // The token bytes used by the compiled cases; only their round trip is checked.
    static const uint8_t encoded[] = {0x1E, 0x05, 0x00};
    const struct {
        const char* Name;
        std::function<void(TXLSFormulaHelper&)> Fill;
        int32_t Type;
        int32_t XF;
        const char* Text;            // the formula text, or the error reading it raises
        std::vector<uint8_t> Tokens; // the tokens GetFormulaPtgs gives, for compiled formulas
    } cases[] = {
        {"8-bit text, float result",
         [](TXLSFormulaHelper& h) {
             h.SetFormulaText(u"SUM(A1:B2)*\u00E9");
             h.SetFloatResult(3.5);
         },
         0x94,
         0,
         "SUM(A1:B2)*\xC3\xA9",
         {}},
        {"16-bit text with an array area, string result",
         [](TXLSFormulaHelper& h) {
             h.SetXF(4);
             h.SetFormulaKind(XLSFormulaArray);
             h.SetFormulaText(u"\u4E2D&\"x\"");
             h.SetStringResult(u"abc\u4E2D");
             EXPECT_TRUE(h.SetAreaText(u"A1:B3"));
         },
         0xD5,
         4,
         "\u4E2D&\"x\"",
         {}},
        {"16-bit text with an array area, an error result of no known kind",
         [](TXLSFormulaHelper& h) {
             h.SetXF(4);
             h.SetFormulaKind(XLSFormulaArray);
             h.SetFormulaText(u"\u4E2D&\"x\"");
             h.SetUnknownErrorResult(u"#SPILL!\u4E2D");
             EXPECT_TRUE(h.SetAreaText(u"A1:B3"));
         },
         0xD7,
         4,
         "\u4E2D&\"x\"",
         {}},
        {"BIFF tokens, boolean result",
         [](TXLSFormulaHelper& h) {
             h.SetCompiledPtgs(encoded, 3);
             h.SetBooleanResult(true);
         },
         0x96,
         0,
         "Formula is compiled",
         {0xFF, 0x1E, 0x05, 0x00}},
        {"BIFF tokens with extra data, error result",
         [](TXLSFormulaHelper& h) {
             h.SetXF(2);
             h.SetPtgsWithExtra(encoded, 1, 2);
             h.SetErrorResult(7);
         },
         0xD7,
         2,
         "Formula is compiled",
         {0xFE, 0x02, 0x00, 0x1E, 0x05, 0x00}},
        {"attached encoder tokens",
         [](TXLSFormulaHelper& h) {
             h.AttachPtgs(encoded);
             h.SetPtgsSize(3);
             h.SetFloatResult(-1);
         },
         0x94,
         0,
         "Formula is compiled",
         {0x1E, 0x05, 0x00}},
        {"array member",
         [](TXLSFormulaHelper& h) {
             h.SetFormulaKind(XLSFormulaArrayMember);
             h.SetMaster(2, 70000);
             h.SetFloatResult(1);
         },
         0x94,
         0,
         "Formula is compiled",
         {0xB8, 2, 0, 0x70, 0x11, 0x01, 0}},
        {"shared member",
         [](TXLSFormulaHelper& h) {
             h.SetFormulaKind(XLSFormulaSharedMember);
             h.SetMaster(300, 1);
             h.SetErrorResult(2);
         },
         0x97,
         0,
         "Formula is compiled",
         {0xB9, 0x2C, 0x01, 1, 0, 0, 0}},
        {"data-table member",
         [](TXLSFormulaHelper& h) {
             h.SetFormulaKind(XLSFormulaTableMember);
             h.SetMaster(0, 0);
             h.SetBooleanResult(false);
         },
         0x96,
         0,
         "Formula is compiled",
         {0xBB, 0, 0, 0, 0, 0, 0}},
        {"data table",
         [](TXLSFormulaHelper& h) {
             h.SetFormulaKind(XLSFormulaDataTable);
             h.SetTableOptions(0x0C);
             EXPECT_TRUE(h.SetTableRef1Text(u"B1"));
             EXPECT_TRUE(h.SetTableRef2Text(u"C2"));
             EXPECT_TRUE(h.SetAreaText(u"A1:C3"));
             h.SetFloatResult(2);
         },
         0x94,
         0,
         "Formula is compiled",
         {0xBA, 0x0C, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0}},
        {"data table, an error result of no known kind",
         [](TXLSFormulaHelper& h) {
             h.SetFormulaKind(XLSFormulaDataTable);
             h.SetTableOptions(0x0C);
             EXPECT_TRUE(h.SetTableRef1Text(u"B1"));
             EXPECT_TRUE(h.SetAreaText(u"A1:C3"));
             h.SetUnknownErrorResult(u"#CALC!");
         },
         0x97,
         0,
         "Formula is compiled",
         {0xBA, 0x0C, 1, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}},
    };
    // Each case uses a new store and writes at (3, 700).
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TStore store;
        TXLSFormulaHelper& helper = store.FCells.FormulaHelper();
        helper.Clear();
        helper.SetCell(3, 700);
        test.Fill(helper);
        // The snapshot is taken before storing, and the helper is cleared afterwards, so
        // LoadFormula must refill every field from the cell alone.
        const std::string stored = HelperText(helper);
        store.FCells.StoreFormula();
        helper.Clear();

        const TXLSCellHandle cell = store.Find(3, 700);
        EXPECT_EQ(cell.CellType, test.Type);
        // The kind follows from the code's low five bits minus 14; for example 0x94 & 0x1F is 20,
        // giving kind 6, and 0xD7 gives 23, giving kind 9, as CellKinds also lists.
        EXPECT_EQ(store.FCells.GetKind(cell), (test.Type & 0x1F) - 14);
        EXPECT_EQ(store.FCells.GetXF(cell), test.XF);
        // Throwing the returned text turns a good read and a refused one into the same kind of
        // string, so one field covers both.
        const std::string text = MessageOf([&] { throw rtl::Exception(store.FCells.GetFormulaText(cell)); });
        EXPECT_EQ(text, test.Text);
        EXPECT_EQ(store.FCells.IsFormulaCompiled(cell), !test.Tokens.empty());
        if (!test.Tokens.empty()) {
            int32_t length = 0;
            // The bytes read back can differ from those the helper was given: SetCompiledPtgs'
            // three bytes come back as four.
            const uint8_t* tokens = store.FCells.GetFormulaPtgs(cell, length);
            EXPECT_EQ(std::vector<uint8_t>(tokens, tokens + length), test.Tokens);
        }
        // LoadFormula fills the shared helper, and HelperText then reads it.
        store.FCells.LoadFormula(cell);
        EXPECT_EQ(HelperText(helper), stored);
    }
}

TEST(XLSCellMMU, FormulaCellLimits) {
    const struct {
        const char* Name;
        std::u16string Text;
        std::u16string Result;
        const char* Message;
    } cases[] = {
        {"65535 bytes", std::u16string(65530, u'A'), u"", "no exception"},
        {"65536 bytes", std::u16string(65531, u'A'), u"", "Formula cell too large (65536 bytes)"},
        {"16-bit text", std::u16string(32767, u'\u4E2D'), u"", "Formula cell too large (65539 bytes)"},
        {"long string result, kept apart", u"A1", std::u16string(40000, u'x'), "no exception"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TStore store;
        TXLSFormulaHelper& helper = store.FCells.FormulaHelper();
        helper.SetCell(0, 0);
        helper.SetFormulaText(test.Text);
        if (test.Result.empty()) {
            helper.SetBooleanResult(true);
        } else {
            // A 40,000-character result would pass the cell's limit on its own, but it is kept in
            // the string table, so the cell stays small.
            helper.SetStringResult(test.Result);
        }
        EXPECT_EQ(MessageOf([&] { store.FCells.StoreFormula(); }), test.Message);
        const TXLSCellHandle cell = store.Find(0, 0);
        // A refused formula leaves no cell behind.
        EXPECT_EQ(cell.Data != nullptr, std::string(test.Message) == "no exception");
        if (cell.Data != nullptr) {
            EXPECT_EQ(store.FCells.GetFormulaText(cell), test.Text);
        }
    }

    TStore store;
    store.FCells.StoreFloat(0, 0, 0, 1);
    const TXLSCellHandle number = store.Find(0, 0);
    // A number cell is neither a formula to load nor compiled tokens to read.
    EXPECT_EQ(MessageOf([&] { store.FCells.LoadFormula(number); }), "Cell is not formula");
    int32_t length = 0;
    EXPECT_EQ(MessageOf([&] { store.FCells.GetFormulaPtgs(number, length); }), "Formula is not compiled");
    TXLSFormulaHelper& helper = store.FCells.FormulaHelper();
    helper.SetCell(1, 0);
    helper.SetFormulaText(u"A1");
    helper.SetFloatResult(1);
    store.FCells.StoreFormula();
    // A formula stored as text is not compiled either, so asking for its tokens throws.
    EXPECT_EQ(MessageOf([&] { store.FCells.GetFormulaPtgs(store.Find(1, 0), length); }), "Formula is not compiled");
}

TEST(XLSCellMMU, FormulaStringResult) {
    TStore store;
    TXLSFormulaHelper& helper = store.FCells.FormulaHelper();
    helper.SetCell(2, 2);
    helper.SetXF(6);
    helper.SetFormulaText(u"A1&B1");
    helper.SetFloatResult(0);
    store.FCells.StoreFormula();
    // An empty text still makes a float result a string result.
    store.FCells.SetFormulaStringResult(2, 2, u"");
    TXLSCellHandle cell = store.Find(2, 2);
    EXPECT_EQ(store.FCells.GetKind(cell), XLSResultString);
    store.FCells.SetFormulaStringResult(2, 2, u"Nordost");
    cell = store.Find(2, 2);
    EXPECT_EQ(Utf8(store.FCells.GetFormulaStringResult(cell)), "Nordost");
    EXPECT_EQ(Utf8(store.FCells.GetFormulaText(cell)), "A1&B1");
    EXPECT_EQ(store.FCells.GetXF(cell), 6);
    // Rewriting the cell twice leaves XF 6 with one use, so neither rewrite counted it again.
    EXPECT_EQ(store.Uses(6), 1);
}

// A result text too long for the cell (its length is 16 bits, a character two bytes; Excel's longest cell text is
// 32,767 characters) is kept in the shared strings and the cell refers to it, as an error cell's own text is; one
// that fits stays in the cell. The cell holds one reference to the string, given back when the cell changes.
TEST(XLSCellMMU, AResultTextTooLongForTheCellIsKeptInTheSharedStrings) {
    // The cell of formula "A1" without XF: 1 byte of flags, 2 + 2 per character of result text, 5 of formula.
    constexpr int32_t LongestInCell = (XLSMMUMaxVarCellLength - 1 - 2 - 5) / 2;
    // 32,767 characters whose last one needs 16 bits, so the whole text is stored in 16-bit form.
    const std::u16string excelsLongest = std::u16string(32766, u'a') + u"\u4E2D";
    const struct {
        const char* Name;
        std::u16string Text;
        bool Error; // the own text of an error of no known kind, else a string result
        int32_t XF;
        bool Apart;
    } cases[] = {
        {"the longest result in the cell", std::u16string(LongestInCell, u'x'), false, 0, false},
        {"a character more", std::u16string(LongestInCell + 1, u'x'), false, 0, true},
        {"Excel's longest text, with an XF and an area", excelsLongest, false, 5, true},
        {"a long error text of a later version", u"#" + std::u16string(40000, u'E'), true, 0, true},
        {"a short error text", u"#SPILL!", true, 3, false},
    };
    // For example, a result of LongestInCell characters stays in the cell, and one more character
    // is moved to the string table.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TStore store;
        TXLSCellMMU& cells = store.FCells;
        TXLSFormulaHelper& helper = cells.FormulaHelper();
        helper.SetCell(1, 1);
        helper.SetXF(test.XF);
        helper.SetFormulaText(u"A1");
        if (test.Error) {
            helper.SetUnknownErrorResult(test.Text);
        } else {
            helper.SetStringResult(test.Text);
        }
        // A non-zero XF also gets an area, so both optional parts sit alongside a moved string.
        if (test.XF != 0) {
            helper.SetArea(1, 1, 1, 2);
            helper.SetHasArea(true);
        }
        const std::string stored = HelperText(helper);
        cells.StoreFormula();
        // Looks the cell up anew on each call, so every read follows the latest write.
        const auto text = [&] {
            const TXLSCellHandle cell = store.Find(1, 1);
            return test.Error ? cells.GetErrorText(cell) : cells.GetFormulaStringResult(cell);
        };
        EXPECT_EQ(text(), test.Text);
        EXPECT_EQ(Utf8(cells.GetFormulaText(store.Find(1, 1))), "A1");
        EXPECT_EQ(cells.GetKind(store.Find(1, 1)), test.Error ? XLSResultError : XLSResultString);
        // The string table holds exactly one string when the text was moved, and none when it
        // stayed in the cell.
        ASSERT_EQ(store.FSST.Count(), test.Apart ? 1 : 0);
        cells.LoadFormula(store.Find(1, 1));
        EXPECT_EQ(HelperText(helper), stored);
        // Written again with another XF, a new string result and another value: one reference, then none.
        cells.SetCellXF(1, 1, 7);
        EXPECT_EQ(text(), test.Text);
        if (test.Apart) {
            EXPECT_EQ(store.FSST.RefCount(0), 1);
        }
        // Swapping to a short result and back moves the text out of the table and into it again.
        cells.SetFormulaStringResult(1, 1, u"short");
        EXPECT_EQ(Utf8(cells.GetFormulaStringResult(store.Find(1, 1))), "short");
        cells.SetFormulaStringResult(1, 1, test.Text);
        EXPECT_EQ(Utf8(cells.GetFormulaStringResult(store.Find(1, 1))), Utf8(test.Text));
        cells.StoreFloat(1, 1, 0, 2);
        // Once the cell holds a number, every slot is free again.
        EXPECT_EQ(store.FSST.Count() - store.FSST.FreeSlots(), 0) << "no string is left";
    }
}

// One cell of every kind at row 0, for the tests that change cells in place.
struct TKindCase {
    // Names the case in SCOPED_TRACE output.
    const char* Name;
    // Writes that case's cell at (0, 0) with the given XF.
    std::function<void(TXLSCellMMU&, int32_t xf)> Store;
};

// The order is fixed: SetString's results table is matched to it by index, so adding or moving a
// case needs the same change there.
std::vector<TKindCase> KindCases() {
    return {
        {"blank", [](TXLSCellMMU& cells, int32_t xf) { cells.StoreBlank(0, 0, xf); }},
        {"boolean", [](TXLSCellMMU& cells, int32_t xf) { cells.StoreBoolean(0, 0, xf, true); }},
        {"error", [](TXLSCellMMU& cells, int32_t xf) { cells.StoreError(0, 0, xf, 4); }},
        {"error of no known kind",
         [](TXLSCellMMU& cells, int32_t xf) { cells.StoreUnknownError(0, 0, xf, u"#BUSY!"); }},
        {"string", [](TXLSCellMMU& cells, int32_t xf) { cells.StoreString(0, 0, u"Süd", xf); }},
        {"float", [](TXLSCellMMU& cells, int32_t xf) { cells.StoreFloat(0, 0, xf, 1234.5678); }},
        {"formula",
         [](TXLSCellMMU& cells, int32_t xf) {
             // An array formula over rows 0 to 3 with a float result, so Describe has a kind, an
             // area and an end row to compare.
             TXLSFormulaHelper& helper = cells.FormulaHelper();
             helper.Clear();
             helper.SetCell(0, 0);
             helper.SetXF(xf);
             helper.SetFormulaText(u"B1*2");
             helper.SetFloatResult(9.5);
             helper.SetArea(0, 0, 0, 3);
             helper.SetHasArea(true);
             helper.SetFormulaKind(XLSFormulaArray);
             cells.StoreFormula();
         }},
    };
}

// What a cell holds apart from its XF, as text.
std::string Describe(TXLSCellMMU& cells) {
    // Always reads cell (0, 0), the position every KindCase writes.
    TXLSCellHandle cell;
    cells.FindCell(0, 0, cell);
    // Calls every getter whatever the kind, relying on getters for other kinds to answer
    // neutrally; the XF is left out so the text is the same before and after SetCellXF.
    std::string text = std::to_string(cells.GetKind(cell)) + " " + std::to_string(cells.GetBoolean(cell)) + " " +
                       std::to_string(cells.GetError(cell)) + " " + Utf8(cells.GetErrorText(cell)) + " " +
                       Utf8(cells.GetString(cell)) + " " + std::to_string(cells.GetFloat(cell)) + " " +
                       Utf8(cells.GetFormulaText(cell));
    // Kinds from XLSResultFloat on are formulas, which are loaded to add their formula kind,
    // whether they have an area, and the area's end row.
    if (cells.GetKind(cell) >= XLSResultFloat) {
        cells.LoadFormula(cell);
        const TXLSFormulaHelper& helper = cells.FormulaHelper();
        text += " " + std::to_string(helper.FormulaKind()) + " " + std::to_string(helper.HasArea()) + " " +
                std::to_string(helper.AreaRow2());
    }
    return text;
}

TEST(XLSCellMMU, SetCellXFKeepsValueAndCounts) {
    const struct {
        int32_t From;
        int32_t To;
    } changes[] = {{5, 0}, {0, 3}, {5, 3}, {4, 4}, {3, 300}, {300, 3}, {0, 300}, {300, 0}, {255, 256}, {256, 255}};
    // The cell is the row's first, whose XF the row's cells then share, or follows a cell of another XF (7), so that
    // its own XF takes a field.
    constexpr int32_t OtherXF = 7;
    for (const TKindCase& kind : KindCases()) {
        for (const auto& change : changes) {
            for (const bool afterOther : {false, true}) {
                SCOPED_TRACE(testing::Message() << kind.Name << " " << change.From << " to " << change.To
                                                << (afterOther ? " after another XF" : ""));
                // 301 formats, so that XF 300 exists.
                TStore store(301);
                if (afterOther) {
                    // Written first, the float at column 5 makes XF 7 the row's, so the cell at
                    // column 0 does not share its row's XF.
                    store.FCells.StoreFloat(5, 0, OtherXF, 1);
                }
                kind.Store(store.FCells, change.From);
                const std::string before = Describe(store.FCells);
                std::vector<int32_t> uses = store.AllUses();
                store.FCells.SetCellXF(0, 0, change.To);
                // One use moves from the old XF to the new; for {4, 4} the two steps cancel.
                --uses[change.From];
                ++uses[change.To];
                EXPECT_EQ(store.AllUses(), uses);
                EXPECT_EQ(Describe(store.FCells), before);
                const TXLSCellHandle cell = store.Find(0, 0);
                EXPECT_EQ(store.FCells.GetXF(cell), change.To);
                // Only a blank cell keeps an XF field for XF 0.
                const bool field = change.To != 0 || store.FCells.GetKind(cell) == XLSKindBlank;
                EXPECT_EQ((cell.CellType & (XLSCellHasXF | XLSCellHasXF8)) != 0, field);
                if (std::string(kind.Name) == "error of no known kind") {
                    EXPECT_EQ(store.FSST.RefCount(0), 1) << "its text, once";
                }
                if (store.FCells.GetKind(cell) == XLSKindString) {
                    EXPECT_EQ(store.FSST.RefCount(0), 1);
                    // A two-byte field keeps its size for a small number; a one-byte field gives way to a large one. A
                    // cell that had the row's XF, or no XF in a row without one, takes a field of the size its new
                    // number needs, or the row's XF again.
                    const bool wide = change.To > 255 || (afterOther && change.From > 255);
                    const bool rowXF = !afterOther && (change.From == 0 || change.From == change.To);
                    // The string codes are 9 with no field, 41 = 9 + 0x20, 73 = 9 + 0x40 and 105 =
                    // 9 + 0x60. For example, from 300 to 3 after another XF keeps the two-byte
                    // field, giving 73; from 5 to 3 as the row's first cell gives 41; from 0 to 3
                    // gives 105.
                    EXPECT_EQ(cell.CellType, change.To == 0 ? 9 : rowXF ? 105 : wide ? 73 : 41);
                }
            }
        }
    }
    TStore store;
    // SetCellXF on an empty position creates no cell and does not throw.
    store.FCells.SetCellXF(3, 3, 2);
    EXPECT_EQ(store.Find(3, 3).Data, nullptr);
}

TEST(XLSCellMMU, CellsShareTheirRowsXF) {
    // A row of a list: the cells of one XF cost no more than cells without one, another XF takes its field.
    constexpr int32_t ListXF = 5;
    constexpr int32_t DateXF = 6;
    TStore plain;
    TStore list;
    // The cells hold 0..12 as integers, so only the XF differs between the two stores.
    for (int32_t col = 0; col < 13; ++col) {
        plain.FCells.StoreFloat(col, 0, 0, col);
        list.FCells.StoreFloat(col, 0, ListXF, col);
    }
    // Both stores use the same memory, since the shared XF needs no field in any of the thirteen
    // cells.
    EXPECT_EQ(list.FCells.MemorySize(), plain.FCells.MemorySize());
    list.FCells.StoreFloat(1, 0, DateXF, 46023);
    // Column 1 now has its own XF, which leaves 12 cells on XF 5.
    EXPECT_EQ(list.Uses(ListXF), 12);
    EXPECT_EQ(list.Uses(DateXF), 1);

    // The row's format changes the row record only; rewriting the row's first cell leaves the others their XF.
    list.FCells.SetRowFormat(0, 3);
    // Rewriting the first cell, whose XF the others shared, must not take XF 5 away from columns 2
    // to 12.
    list.FCells.StoreBoolean(0, 0, DateXF, true);
    EXPECT_EQ(list.FCells.GetRowRecord(0).XF(), 3);
    std::vector<int32_t> xfs;
    // The walk reads each cell's XF both from the walk's handle and from a lookup, and the two
    // must agree.
    for (bool row = list.FCells.BeginIterate(0); row; row = list.FCells.NextRow()) {
        while (list.FCells.NextCell()) {
            xfs.push_back(list.FCells.GetXF(list.FCells.IterCell()));
            EXPECT_EQ(list.FCells.GetXF(list.Find(list.FCells.IterCol(), 0)), xfs.back());
        }
    }
    EXPECT_EQ(xfs, (std::vector<int32_t>{DateXF, DateXF, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    // XF 3 counts the row record, XF 5 counts 11 cells and XF 6 counts 2; XF 0 has none left
    // because the record moved to 3.
    EXPECT_EQ(list.AllUses(), (std::vector<int32_t>{0, 0, 0, 1, 0, 11, 2, 0}));

    // A row whose first cells have no XF takes the first XF that comes.
    TStore late;
    late.FCells.StoreFloat(0, 0, 0, 1);
    // The first cell had no XF field, so the first non-zero XF, here at column 1, becomes the
    // row's.
    late.FCells.StoreFloat(1, 0, DateXF, 2);
    late.FCells.StoreFloat(2, 0, DateXF, 3);
    EXPECT_EQ(late.Find(2, 0).CellType, XLSCellInt8 | XLSCellRowXF);
    EXPECT_EQ(late.FCells.GetXF(late.Find(1, 0)), DateXF);
    EXPECT_EQ(late.FCells.GetXF(late.Find(0, 0)), 0);
}

TEST(XLSCellMMU, LastColumnOfARow) {
    TStore store;
    store.FCells.SetRowFormat(3, 1);
    store.FCells.StoreBlank(7, 4, 2);
    store.FCells.StoreFloat(2, 4, 0, 1);
    store.FCells.StoreFloat(0, 300, 0, 1);
    // The blank at column 7 was written before the float at column 2, so LastColumn gives the
    // highest column, not the latest written.
    EXPECT_EQ(store.FCells.LastColumn(4), 7);
    EXPECT_EQ(store.FCells.LastColumn(300), 0);
    // A row with only its record, an absent row, a row past the store's blocks, no row at all.
    for (const int32_t row : {3, 5, 70000, -1}) {
        EXPECT_EQ(store.FCells.LastColumn(row), -1) << row;
    }
}

TEST(XLSCellMMU, SetString) {
    const struct {
        const char* Name;
        int32_t XF;
        int32_t ExpectedKind;
        int32_t ExpectedXF;
    } results[] = {
        {"blank", 5, XLSKindString, 5},     {"boolean", 5, XLSKindString, 5},
        {"error", 0, XLSKindString, 4},     {"error of no known kind", 5, XLSKindString, 5},
        {"string", 5, XLSKindString, 5},    {"float", 0, XLSKindString, 4},
        {"formula", 5, XLSResultString, 5},
    };
    const std::vector<TKindCase> kinds = KindCases();
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].Name);
        TStore store;
        // The XF stored first is taken from the results table, not from the kind.
        kinds[i].Store(store.FCells, results[i].XF);
        // XF 4 is used only when the cell has no XF of its own. For example, an error stored with
        // XF 0 ends with XF 4, while a blank stored with XF 5 keeps 5.
        store.FCells.SetString(0, 0, u"West", 4);
        const TXLSCellHandle cell = store.Find(0, 0);
        EXPECT_EQ(store.FCells.GetKind(cell), results[i].ExpectedKind);
        EXPECT_EQ(store.FCells.GetXF(cell), results[i].ExpectedXF);
        // A formula keeps its formula and takes "West" as a string result; every other kind
        // becomes a text cell.
        const std::string text =
            Utf8(results[i].ExpectedKind == XLSKindString ? store.FCells.GetString(cell)
                                                          : store.FCells.GetFormulaStringResult(cell));
        EXPECT_EQ(text, "West");
        // The old string of a text cell is freed with its last reference.
        int32_t strings = 0;
        for (int32_t index = 0; index < store.FSST.Count(); ++index) {
            if (store.FSST.Item(index) != nullptr) {
                ++strings;
                EXPECT_EQ(store.FSST.RefCount(index), 1);
            }
        }
        // A text cell holds one string, "West"; the formula's short result stays in the cell. An
        // old "Süd" or "#BUSY!" must have been freed.
        EXPECT_EQ(strings, results[i].ExpectedKind == XLSKindString ? 1 : 0);
        // Row 0's record counts as one use of XF 0, and the cell adds one to its final XF.
        std::vector<int32_t> uses(8, 0);
        uses[0] = 1;
        ++uses[results[i].ExpectedXF];
        EXPECT_EQ(store.AllUses(), uses);
    }
    TStore store;
    // On an empty position, SetString creates a text cell with the XF it is given.
    store.FCells.SetString(7, 7, u"Ost", 2);
    EXPECT_EQ(store.FCells.GetXF(store.Find(7, 7)), 2);
    // A text cell and an empty position both refuse a formula string result.
    EXPECT_EQ(MessageOf([&] { store.FCells.SetFormulaStringResult(7, 7, u"x"); }), "Cell is not formula");
    EXPECT_EQ(MessageOf([&] { store.FCells.SetFormulaStringResult(8, 8, u"x"); }), "Cell is not formula");
}

TEST(XLSCellMMU, SetStringAcrossTheSixteenBitIndexes) {
    TStore store;
    // Fills slots 0..65535, so the next new string takes index 65536.
    for (int32_t i = 0; i < 65536; ++i) {
        store.FSST.AddString(u"s" + rtl::Utf8ToUnicode(std::to_string(i)));
    }
    // The cell is its row's first, so XF 3 is the row's XF and SetString's 0 does not replace it.
    store.FCells.StoreSSTIndex(0, 0, 3, 5);
    store.FCells.SetString(0, 0, u"new", 0);
    TXLSCellHandle cell = store.Find(0, 0);
    EXPECT_EQ(cell.CellType, XLSCellSST24 | XLSCellRowXF);
    // The new string is added before slot 5 is released, so it takes 65536 and the cell moves to
    // the 24-bit code.
    EXPECT_EQ(store.FCells.GetSSTIndex(cell), 65536);
    EXPECT_EQ(store.FSST.Item(5), nullptr);
    // The freed slot 5 is reused, which fits 16 bits again.
    store.FCells.SetString(0, 0, u"newer", 0);
    cell = store.Find(0, 0);
    EXPECT_EQ(cell.CellType, XLSCellSST16 | XLSCellRowXF);
    EXPECT_EQ(store.FCells.GetSSTIndex(cell), 5);
    EXPECT_EQ(store.FSST.Count(), 65536);
    EXPECT_EQ(store.Uses(3), 1);
}

TEST(XLSCellMMU, Dimension) {
    const struct {
        const char* Name;
        std::function<void(TXLSCellMMU&)> Fill;
        // The fields are the first row, last row, first column and last column, as in {299, 309,
        // 2, 4}.
        TXLSCellAreaRec Expected;
    } cases[] = {
        {"empty", [](TXLSCellMMU&) {}, {0, 0, 0, 0}},
        {"only a row record", [](TXLSCellMMU& cells) { cells.SetRowFormat(5, 1); }, {0, 0, 0, 0}},
        {"rows 300 to 310 of a later block",
         [](TXLSCellMMU& cells) {
             for (int32_t row = 299; row <= 309; ++row) {
                 cells.StoreFloat(2 + row % 3, row, 0, row);
             }
         },
         {299, 309, 2, 4}},
        {"a row record widens the rows",
         [](TXLSCellMMU& cells) {
             cells.StoreFloat(3, 5, 0, 1);
             cells.SetRowFormat(1000, 0);
         },
         {5, 1000, 3, 3}},
        {"the last cell of the sheet",
         [](TXLSCellMMU& cells) {
             cells.StoreFloat(XLSMaxCol, XLSMaxRow, 0, 1);
             cells.StoreBlank(7, 0, 1);
         },
         {0, XLSMaxRow, 7, XLSMaxCol}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TStore store;
        // A new store reports an all-zero area before anything is written.
        EXPECT_EQ(store.FCells.Dimension(), TXLSCellAreaRec{});
        test.Fill(store.FCells);
        // The area is worked out only when CalcDimension is called.
        store.FCells.CalcDimension();
        EXPECT_EQ(store.FCells.Dimension(), test.Expected);
    }
}

TEST(XLSCellMMU, Iteration) {
    TStore store;
    TXLSCellMMU& cells = store.FCells;
    // An empty store has no last row, so it reports -1.
    EXPECT_EQ(cells.LastRow(), -1);
    cells.SetRowFormat(2, 1);
    cells.StoreFloat(4, 3, 0, 1);
    cells.StoreFloat(1, 600, 0, 2);
    cells.StoreString(9, 600, u"x", 0);
    EXPECT_EQ(cells.LastRow(), 600);
    // The first present row holds only its row record: no cell, though later rows hold some.
    ASSERT_TRUE(cells.BeginIterate(0));
    EXPECT_EQ(cells.IterRow(), 2);
    EXPECT_EQ(cells.IterRowRecord().XF(), 1);
    EXPECT_FALSE(cells.NextCell());

    std::vector<std::pair<int32_t, int32_t>> found;
    ASSERT_TRUE(cells.BeginIterate(0));
    // A do-while, because BeginIterate has already placed the walk on the first row.
    do {
        while (cells.NextCell()) {
            found.emplace_back(cells.IterRow(), cells.IterCol());
            // The walk's handle must point at the same bytes a lookup finds.
            EXPECT_EQ(cells.IterCell().Data, store.Find(cells.IterCol(), cells.IterRow()).Data);
        }
    } while (cells.NextRow());
    EXPECT_EQ(found, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}, {600, 1}, {600, 9}}));
    // The cell the walk stopped at, written over, reads as written.
    cells.StoreFloat(9, 600, 0, 3);
    EXPECT_EQ(cells.GetKind(store.Find(9, 600)), XLSKindFloat);
    EXPECT_EQ(cells.GetFloat(store.Find(9, 600)), 3);
    // No row lies between 4 and 599, so the walk starts at 600.
    EXPECT_TRUE(cells.BeginIterate(4));
    EXPECT_EQ(cells.IterRow(), 600);
    // No row follows 600, so the walk does not start.
    EXPECT_FALSE(cells.BeginIterate(601));

    // Clear drops every cell and row, so lookups and walks find nothing.
    cells.Clear();
    EXPECT_EQ(store.Find(4, 3).Data, nullptr);
    EXPECT_FALSE(cells.BeginIterate(0));
    EXPECT_EQ(cells.LastRow(), -1);
}

// A store answers a lookup from the rows it holds now: the one that took another's rows finds the cell it found
// missing before, the one they were taken from finds none where it found the cell.
TEST(XLSCellMMU, LookupsAfterTakingRows) {
    TStore target;
    TStore source;
    source.FCells.StoreFloat(2, 5, 0, 7.5);
    EXPECT_EQ(target.Find(2, 5).Data, nullptr);
    EXPECT_NE(source.Find(2, 5).Data, nullptr);
    // TakeRows reports success, after which the moved cell is found in the target and no longer in
    // the source.
    ASSERT_TRUE(target.FCells.TakeRows(source.FCells));
    const TXLSCellHandle taken = target.Find(2, 5);
    ASSERT_NE(taken.Data, nullptr);
    EXPECT_EQ(target.FCells.GetFloat(taken), 7.5);
    EXPECT_EQ(source.Find(2, 5).Data, nullptr);
}

TEST(XLSCellMMU, MemoryPerCell) {
    // A row of 100 numbers of one form costs its header, its row record, two bytes of run header per 63 cells and
    // the payloads.
    // The block keeps no spare once writing has moved on to the next block, whose one cell costs the same in a store
    // without the row, which makes no block for the rows above it.
    TStore store;
    // The values 1000..1099 pass int8's 127 and fit in int16 (code 3), hence 100 * 2 bytes of
    // payload, and the 100 cells need two runs, hence 2 * 2.
    for (int32_t col = 0; col < 100; ++col) {
        store.FCells.StoreFloat(col, 0, 0, 1000 + col);
    }
    // Writing into the next block makes the first block give up its spare room, so only what it
    // holds is counted.
    store.FCells.StoreBoolean(0, XLSMMUBlockRows, 0, true);
    TStore nextBlockOnly;
    // Subtracting a store with only this cell leaves what row 0's block costs.
    nextBlockOnly.FCells.StoreBoolean(0, XLSMMUBlockRows, 0, true);
    EXPECT_EQ(store.FCells.MemorySize() - nextBlockOnly.FCells.MemorySize(),
              TXLSMMUBlock().HeldBytes() + XLSMMUVectorHeaderSize + TXLSRowRecord::Size + 2 * 2 + 100 * 2);

    // A store that holds nothing holds no block.
    const int64_t empty = TStore().FCells.MemorySize();
    EXPECT_EQ(empty, 0);

    // One cell in the last row costs one block, not a record for each of the 4096 blocks above it.
    TStore far;
    far.FCells.StoreBoolean(0, XLSMaxRow, 0, true);
    // The bound allows a pointer for each block above plus two blocks, so any per-block record
    // would exceed it.
    EXPECT_LT(far.FCells.MemorySize() - empty, 4096 * static_cast<int64_t>(sizeof(void*)) + 2 * sizeof(TXLSMMUBlock));
    EXPECT_EQ(far.FCells.LastRow(), XLSMaxRow);
    EXPECT_TRUE(far.FCells.BeginIterate(0));
    EXPECT_EQ(far.FCells.IterRow(), XLSMaxRow);
}

// A block's row offsets take 16 bits until its bytes pass 65,535; the rows of a block that grows beyond, written in
// turns (so that they move and are squeezed) and with a cell put before a row's end, all read back.
TEST(XLSCellMMU, ABlockBeyondSixtyFourKilobytesKeepsItsRows) {
    constexpr int32_t columns = 40;
    // Most of these values are thirds with no short form, so they are kept as eight-byte doubles
    // and the block grows quickly.
    const auto value = [](int32_t col, int32_t row) { return (row * columns + col) / 3.0; };
    TStore store;
    // The odd columns are written first, row by row, so every row exists before it grows.
    for (int32_t col = 1; col < columns; col += 2) {
        for (int32_t row = 0; row < XLSMMUBlockRows; ++row) {
            store.FCells.StoreFloat(col, row, 0, value(col, row));
        }
    }
    // The even columns then go from the last row up, filling each row's gaps before its end and
    // growing rows that already have others after them.
    for (int32_t row = XLSMMUBlockRows - 1; row >= 0; --row) {
        for (int32_t col = 0; col < columns; col += 2) {
            store.FCells.StoreFloat(col, row, 0, value(col, row));
        }
    }
    // The store passes 128 KB, so the block's offsets must have moved past 16 bits.
    ASSERT_GT(store.FCells.MemorySize(), 2 * 65536);
    for (int32_t row = 0; row < XLSMMUBlockRows; ++row) {
        ASSERT_EQ(store.FCells.LastColumn(row), columns - 1) << "row " << row;
        for (int32_t col = 0; col < columns; ++col) {
            TXLSCellHandle handle = store.Find(col, row);
            ASSERT_EQ(store.FCells.GetFloat(handle), value(col, row)) << "row " << row << ", column " << col;
        }
    }
}

// The random test's model of one cell.
struct TModelCell {
    // Uses the getter's kind codes, including the formula result kinds.
    int32_t Kind = XLSKindNone;
    // Holds a bool for booleans, blanks and empty positions (false, the first alternative), an
    // int32_t error index, a double, or a text, with formulas kept as "formula=result".
    std::variant<bool, int32_t, double, std::u16string> Value;
    int32_t XF = 0;
    // The defaulted operator== compares kind, value and XF, the three things ReadCell fills.
    bool operator==(const TModelCell&) const = default;
};

// The store-side half of the comparison, built only from getters, so it can be compared with a
// model cell.
TModelCell ReadCell(TXLSCellMMU& cells, const TXLSCellHandle& cell) {
    TModelCell model;
    model.Kind = cells.GetKind(cell);
    model.XF = cells.GetXF(cell);
    switch (model.Kind) {
    case XLSKindBoolean:
        model.Value = cells.GetBoolean(cell);
        break;
    case XLSKindError:
        model.Value = cells.GetError(cell);
        break;
    case XLSKindString:
        model.Value = cells.GetString(cell);
        break;
    case XLSKindFloat:
        model.Value = cells.GetFloat(cell);
        break;
    case XLSResultFloat:
        // std::to_string prints the float result with six decimals; the formula case builds the
        // expected value the same way, so the two agree.
        model.Value = cells.GetFormulaText(cell) + u"=" + rtl::Utf8ToUnicode(std::to_string(cells.GetFloat(cell)));
        break;
    case XLSResultString:
        model.Value = cells.GetFormulaText(cell) + u"=" + cells.GetFormulaStringResult(cell);
        break;
    default:
        break;
    }
    return model;
}

TEST(XLSCellMMU, RandomOperationsMatchAModel) {
    TStore store;
    TXLSCellMMU& cells = store.FCells;
    // A fixed seed, so a failure repeats at the same step.
    std::mt19937 random(20240611);
    // Keyed by (row, col), so the map's order is the store's walk order: rows first, then columns.
    std::map<std::pair<int32_t, int32_t>, TModelCell> model; // (row, col)
    std::map<int32_t, int32_t> rowFormats;                   // row -> XF of its row record
    const std::u16string texts[] = {u"Nord", u"Süd", u"Ost", u"West", u"中部", u"", u"Nordwest"};
    const double numbers[] = {0, 1, -7, 250, 70000, 0.25, 19.99, 1234.5678, 3.0000000000001, -1e300};

    const auto check = [&] {
        // Every cell reads back, in order, and nothing else is there.
        auto expected = model.begin();
        // Walks the whole store and matches it against the model in order, cell by cell.
        if (cells.BeginIterate(0)) {
            do {
                while (cells.NextCell()) {
                    ASSERT_NE(expected, model.end());
                    ASSERT_EQ(std::make_pair(cells.IterRow(), cells.IterCol()), expected->first);
                    ASSERT_TRUE(ReadCell(cells, cells.IterCell()) == expected->second)
                        << expected->first.first << "," << expected->first.second;
                    ++expected;
                }
                // .at throws for a row the model does not know, so a row the store has but the
                // model lacks fails here too.
                ASSERT_EQ(cells.IterRowRecord().XF(), rowFormats.at(cells.IterRow()));
            } while (cells.NextRow());
        }
        ASSERT_EQ(expected, model.end());
        // Use counts: one per row record and cell; references: one per text cell.
        std::vector<int32_t> uses(8, 0);
        std::map<std::u16string, int32_t> references;
        for (const auto& [row, xf] : rowFormats) {
            ++uses[xf];
        }
        for (const auto& [position, cell] : model) {
            ++uses[cell.XF];
            if (cell.Kind == XLSKindString) {
                ++references[std::get<std::u16string>(cell.Value)];
            }
        }
        ASSERT_EQ(store.AllUses(), uses);
        int32_t strings = 0;
        for (int32_t index = 0; index < store.FSST.Count(); ++index) {
            // Freed slots have no item and are skipped.
            if (const uint8_t* item = store.FSST.Item(index)) {
                ++strings;
                ASSERT_EQ(store.FSST.RefCount(index), references[TXc12DataSST::ItemToString(item)]);
            }
        }
        // Strings only come from text cells here, since formula texts and results are short enough
        // to stay in their cells.
        ASSERT_EQ(strings, static_cast<int32_t>(references.size()));
    };

    // A lookup by position reads what the model holds; looking up the position an operation is about to change, and
    // again after it, checks that no change leaves the store answering from what it found before.
    const auto lookUp = [&](std::pair<int32_t, int32_t> position) {
        const auto it = model.find(position);
        ASSERT_TRUE(ReadCell(cells, store.Find(position.second, position.first)) ==
                    (it != model.end() ? it->second : TModelCell{}))
            << position.first << "," << position.second;
    };

    std::pair<int32_t, int32_t> changed{0, 0};
    // 700 rows and 300 columns cover several blocks and leave room for overwrites, and 6000 steps
    // repeat many positions.
    for (int32_t step = 0; step < 6000; ++step) {
        const int32_t row = static_cast<int32_t>(random() % 700);
        const int32_t col = static_cast<int32_t>(random() % 300);
        const int32_t xf = static_cast<int32_t>(random() % 8);
        const auto position = std::make_pair(row, col);
        // The position changed last step is read again now, after the change, and the position
        // about to change is read before it.
        lookUp(changed);
        lookUp(position);
        changed = position;
        const auto it = model.find(position);
        // Codes 0 to 7 each have their own case; code 8 falls to the default, which sets a row
        // format.
        const int32_t operation = static_cast<int32_t>(random() % 9);
        // Starts as a new cell with the random XF; cases that keep an old cell overwrite it.
        TModelCell cell{XLSKindNone, false, xf};
        switch (operation) {
        case 0:
            cells.StoreBlank(col, row, xf);
            cell.Kind = XLSKindBlank;
            break;
        case 1:
            cell.Value = static_cast<bool>(random() % 2);
            cells.StoreBoolean(col, row, xf, std::get<bool>(cell.Value));
            cell.Kind = XLSKindBoolean;
            break;
        case 2:
            cell.Value = static_cast<int32_t>(1 + random() % 8);
            cells.StoreError(col, row, xf, std::get<int32_t>(cell.Value));
            cell.Kind = XLSKindError;
            break;
        case 3:
            cell.Value = numbers[random() % std::size(numbers)];
            cells.StoreFloat(col, row, xf, std::get<double>(cell.Value));
            cell.Kind = XLSKindFloat;
            break;
        case 4:
            cell.Value = texts[random() % std::size(texts)];
            cells.StoreString(col, row, std::get<std::u16string>(cell.Value), xf);
            cell.Kind = XLSKindString;
            break;
        case 5: {
            TXLSFormulaHelper& helper = cells.FormulaHelper();
            helper.Clear();
            helper.SetCell(col, row);
            helper.SetXF(xf);
            const std::u16string formula = u"A" + rtl::Utf8ToUnicode(std::to_string(step));
            helper.SetFormulaText(formula);
            helper.SetFloatResult(step);
            cells.StoreFormula();
            cell.Kind = XLSResultFloat;
            // Built like ReadCell's formula value, so both print the result through the same
            // std::to_string(double).
            cell.Value = formula + u"=" + rtl::Utf8ToUnicode(std::to_string(double(step)));
            break;
        }
        case 6:
            // On an empty position SetCellXF creates nothing, so the model must not gain a cell or
            // a row either.
            cells.SetCellXF(col, row, xf);
            if (it == model.end()) {
                continue;
            }
            cell = it->second;
            cell.XF = xf;
            break;
        case 7: {
            const std::u16string text = texts[random() % std::size(texts)];
            cells.SetString(col, row, text, xf);
            // A missing position or any kind below XLSResultFloat becomes a text cell.
            if (it == model.end() || it->second.Kind < XLSResultFloat) {
                cell.Kind = XLSKindString;
                cell.Value = text;
                // A cell keeps its own XF; one without an XF field (XF 0, not blank) takes the default.
                const bool ownXF = it != model.end() && (it->second.Kind == XLSKindBlank ||
                                                         it->second.Kind == XLSKindString || it->second.XF != 0);
                // For example, a float with XF 3 keeps 3, and a float with XF 0 takes the random
                // xf passed to SetString.
                cell.XF = ownXF ? it->second.XF : xf;
            } else {
                // The old value is "formula=result"; the part before '=' is the formula text,
                // which stays while the result becomes the new text.
                const std::u16string& old = std::get<std::u16string>(it->second.Value);
                cell = it->second;
                cell.Kind = XLSResultString;
                cell.Value = old.substr(0, old.find(u'=')) + u"=" + text;
            }
            break;
        }
        default:
            // A row format touches only the row record, so the model's cells stay as they are.
            cells.SetRowFormat(row, xf);
            rowFormats[row] = xf;
            continue;
        }
        model[position] = cell;
        // emplace leaves a row format set earlier in place; it adds a row with XF 0 only when a
        // cell gives the store a new row.
        rowFormats.emplace(row, 0);
        // The full check is slow, so it runs every 500 steps and once more after the loop.
        if (step % 500 == 499) {
            check();
        }
    }
    check();
}

} // namespace
} // namespace xls
