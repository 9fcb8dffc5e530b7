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

// Make the compiler hold the values in registers at this point, computed before it and unchanged: across a call, that
// leaves it the callee-saved registers or the stack, and no way to compute them again afterwards.
[[gnu::always_inline]] inline void HoldInRegisters(double& d0, double& d1, double& d2, double& d3, double& d4,
                                                   double& d5, double& d6, double& d7, double& d8, double& d9) {
    asm volatile(""
                 : "+x"(d0), "+x"(d1), "+x"(d2), "+x"(d3), "+x"(d4), "+x"(d5), "+x"(d6), "+x"(d7), "+x"(d8), "+x"(d9));
}

[[gnu::always_inline]] inline void HoldInRegisters(int64_t& i0, int64_t& i1, int64_t& i2, int64_t& i3, int64_t& i4,
                                                   int64_t& i5) {
    asm volatile("" : "+r"(i0), "+r"(i1), "+r"(i2), "+r"(i3), "+r"(i4), "+r"(i5));
}

// Keeps sixteen values live across the call below it (enough to need xmm6-xmm15 and rbx, rsi, rdi, r12-r15 on x64
// Windows) and throws from the bottom, past the seam.
__attribute__((noinline)) double DescendKeepingValues(IUnwindQuestion& question, int frames, double seed) {
    if (frames == 0) {
        if (!question.GoOn(frames)) {
            throw TUnwindStop();
        }
        return seed;
    }
    double d0 = seed * 1.5, d1 = seed + 2.25, d2 = seed * seed, d3 = seed - 7.5, d4 = seed * 3.0;
    double d5 = seed + 11.0, d6 = seed * 0.5, d7 = seed - 1.0, d8 = seed * 9.0, d9 = seed + 0.125;
    auto i0 = static_cast<int64_t>(seed) * 3, i1 = i0 + 5, i2 = i0 * 7, i3 = i0 - 9, i4 = i0 ^ 0x55, i5 = i0 + 1;
    HoldInRegisters(d0, d1, d2, d3, d4, d5, d6, d7, d8, d9);
    HoldInRegisters(i0, i1, i2, i3, i4, i5);
    const double below = DescendKeepingValues(question, frames - 1, seed + 1.0);
    HoldInRegisters(d0, d1, d2, d3, d4, d5, d6, d7, d8, d9);
    HoldInRegisters(i0, i1, i2, i3, i4, i5);
    return below + d0 + d1 * 2 + d2 * 3 + d3 * 4 + d4 * 5 + d5 * 6 + d6 * 7 + d7 * 8 + d8 * 9 + d9 * 10 +
           static_cast<double>(i0 + i1 * 2 + i2 * 3 + i3 * 4 + i4 * 5 + i5 * 6);
}

struct TCaughtValues {
    double Doubles[10];
    int64_t Integers[6];
};

TCaughtValues ValuesOf(double seed) {
    const auto integer = static_cast<int64_t>(seed) * 3;
    return {{seed * 1.5, seed + 2.25, seed * seed, seed - 7.5, seed * 3.0, seed + 11.0, seed * 0.5, seed - 1.0,
             seed * 9.0, seed + 0.125},
            {integer, integer + 5, integer * 7, integer - 9, integer ^ 0x55, integer + 1}};
}

// The catching frame: the same sixteen values, live across the throwing call, read after the handler.
__attribute__((noinline)) TCaughtValues CatchBelow(IUnwindQuestion& question, int frames, double seed) {
    double d0 = seed * 1.5, d1 = seed + 2.25, d2 = seed * seed, d3 = seed - 7.5, d4 = seed * 3.0;
    double d5 = seed + 11.0, d6 = seed * 0.5, d7 = seed - 1.0, d8 = seed * 9.0, d9 = seed + 0.125;
    auto i0 = static_cast<int64_t>(seed) * 3, i1 = i0 + 5, i2 = i0 * 7, i3 = i0 - 9, i4 = i0 ^ 0x55, i5 = i0 + 1;
    HoldInRegisters(d0, d1, d2, d3, d4, d5, d6, d7, d8, d9);
    HoldInRegisters(i0, i1, i2, i3, i4, i5);
    try {
        DescendKeepingValues(question, frames, seed + 1.0);
    } catch (const TUnwindStop&) {
    }
    HoldInRegisters(d0, d1, d2, d3, d4, d5, d6, d7, d8, d9);
    HoldInRegisters(i0, i1, i2, i3, i4, i5);
    return {{d0, d1, d2, d3, d4, d5, d6, d7, d8, d9}, {i0, i1, i2, i3, i4, i5}};
}

TEST(ExceptionUnwind, TheCatchingFrameKeepsTheValuesItHeldInCalleeSavedRegisters) {
    TStopAnswer question;
    volatile double seed = 41.0;
    for (const int frames : {0, 1, 4, 12}) {
        const TCaughtValues caught = CatchBelow(question, frames, seed);
        const TCaughtValues expected = ValuesOf(seed);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(caught.Doubles[i], expected.Doubles[i]) << frames << " frames, double " << i;
        }
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(caught.Integers[i], expected.Integers[i]) << frames << " frames, integer " << i;
        }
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
