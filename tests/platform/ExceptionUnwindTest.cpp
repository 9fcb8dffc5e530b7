// What the frame that catches an exception finds in its locals once the exception has passed through frames below it,
// as the Windows build's compiler and Wine's unwinder leave them. This file is compiled at -O2, as the product is (the
// other test sources build at -Og, where none of the faults below can show).
//
// The sales-list import once found its totals engaged and garbage after a stop thrown four frames down. The unwinder
// was not at fault: it restores every callee-saved register (the first case). GCC 12 was: its dead-store elimination
// takes `local = Call();`, an aggregate assigned from a call that can throw into a handler of the same function, for a
// write that always happens, and drops the local's earlier value when the callee is known to the optimiser (same
// translation unit). The build turns off the part of that pass which does so (cmake/CompilerOptions.cmake); the
// second case fails without it.

#include "tests/support/HeldInRegisters.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

struct TUnwindStop {};

// What an exception leaves behind it on the stack, written over the frames the cases are about to use, so that a
// local the compiler forgot to initialise holds garbage rather than a lucky zero.
__attribute__((noinline)) void FillStackBelow() {
    volatile unsigned char garbage[8192];
    for (size_t i = 0; i < sizeof garbage; ++i) {
        garbage[i] = 0x5A;
    }
}

// The seams a frame asks on the way (the import asked its message-box seam before it stopped): calls the optimiser
// cannot see through.
class IUnwindQuestion {
public:
    virtual bool GoOn(int asked) = 0;

protected:
    ~IUnwindQuestion() = default;
};

class TStopAnswer final : public IUnwindQuestion {
public:
    bool GoOn(int asked) override { return asked < 0; }
};

// ---- Callee-saved registers across frames ----

using test_support::HoldAcross;
using test_support::THeldValues;
using test_support::ValuesFrom;

// Holds sixteen values in registers across the call below it and throws from the bottom, past the seam.
__attribute__((noinline)) void DescendHoldingValues(IUnwindQuestion& question, int frames, double seed) {
    if (frames == 0) {
        if (!question.GoOn(frames)) {
            throw TUnwindStop();
        }
        return;
    }
    HoldAcross(seed, [&] { DescendHoldingValues(question, frames - 1, seed + 1.0); });
}

// The catching frame holds the same sixteen values across the throwing call and reads them after the handler.
__attribute__((noinline)) THeldValues CatchBelow(IUnwindQuestion& question, int frames, double seed) {
    return HoldAcross(seed, [&] {
        try {
            DescendHoldingValues(question, frames, seed + 1.0);
        } catch (const TUnwindStop&) {
        }
    });
}

TEST(ExceptionUnwind, TheCatchingFrameKeepsTheValuesItHeldInCalleeSavedRegisters) {
    TStopAnswer question;
    volatile double seed = 41.0;
    for (const int frames : {0, 1, 4, 12}) {
        EXPECT_TRUE(CatchBelow(question, frames, seed) == ValuesFrom(seed)) << frames << " frames";
    }
}

// ---- A local assigned from a call that throws ----

// The import's shape: three 80-bit totals summed line by line, returned in memory as an optional.
struct TUnwindTotals {
    long double WithTax = 0;
    long double WithoutTax = 0;
    long double Tax = 0;
};

struct TUnwindPair {
    int32_t First;
    int32_t Second;
};

// A bad cell's report asks the seam and stops from inside the handler of the cell's own exception.
__attribute__((noinline)) void ReportBadCell(IUnwindQuestion& question, int line) {
    if (!question.GoOn(line)) {
        throw TUnwindStop();
    }
}

__attribute__((noinline)) void ReadCell(IUnwindQuestion& question, int line, int badLine) {
    try {
        if (line == badLine) {
            throw std::runtime_error("bad cell");
        }
    } catch (const std::exception&) {
        ReportBadCell(question, line);
    }
}

__attribute__((noinline)) std::optional<TUnwindTotals> ReadLines(IUnwindQuestion& question, int lines, int badLine) {
    TUnwindTotals totals;
    for (int line = 0; line < lines; ++line) {
        ReadCell(question, line, badLine);
        totals.WithTax += line * 1.13L;
        totals.WithoutTax += line;
        totals.Tax += line * 0.13L;
    }
    return totals;
}

__attribute__((noinline)) TUnwindPair ReadPair(IUnwindQuestion& question, int lines, int badLine) {
    TUnwindPair pair{0, 0};
    for (int line = 0; line < lines; ++line) {
        ReadCell(question, line, badLine);
        pair.First += line;
        pair.Second += 2 * line;
    }
    return pair;
}

// Reads the local through its address after the handler, as the import's report of its totals did.
__attribute__((noinline)) long double Reported(const TUnwindTotals& totals) {
    return totals.WithoutTax;
}

__attribute__((noinline)) int32_t Reported(const TUnwindPair& pair) {
    return pair.First;
}

int HandlerRuns = 0;

__attribute__((noinline)) std::optional<long double> ImportTotals(IUnwindQuestion& question, int badLine) {
    std::optional<TUnwindTotals> totals;
    try {
        totals = ReadLines(question, 5, badLine);
    } catch (const TUnwindStop&) {
        ++HandlerRuns;
    }
    ++HandlerRuns;
    if (!totals) {
        return std::nullopt;
    }
    return Reported(*totals);
}

__attribute__((noinline)) int32_t ImportPair(IUnwindQuestion& question, int badLine) {
    TUnwindPair pair{-1, -1};
    try {
        pair = ReadPair(question, 5, badLine);
    } catch (const TUnwindStop&) {
        ++HandlerRuns;
    }
    ++HandlerRuns;
    return Reported(pair);
}

TEST(ExceptionUnwind, ALocalAssignedFromACallThatThrowsKeepsItsEarlierValue) {
    TStopAnswer question;
    constexpr int noBadLine = -1;
    ASSERT_EQ(ImportTotals(question, noBadLine), 10.0L) << "the import's path without a stop";
    ASSERT_EQ(ImportPair(question, noBadLine), 10);
    for (const int badLine : {0, 3}) {
        FillStackBelow();
        EXPECT_EQ(ImportTotals(question, badLine), std::nullopt) << "stopped at line " << badLine;
        FillStackBelow();
        EXPECT_EQ(ImportPair(question, badLine), -1) << "stopped at line " << badLine;
    }
}

} // namespace
