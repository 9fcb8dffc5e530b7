#pragma once
// Values a test makes the compiler hold in registers across a call: computed before it, unchanged, and read back after
// it. They stay in the callee-saved registers (xmm6-xmm15, rbx, rsi, rdi, r12-r15 on x64 Windows) or on the stack
// across the call and cannot be computed again afterwards, so a test of what an exception or a callback leaves in a
// frame can compare them with ValuesFrom.

#include <cstdint>

namespace test_support {

struct THeldValues {
    double Doubles[10];
    int64_t Integers[6];

    bool operator==(const THeldValues&) const = default;
};

[[gnu::always_inline]] inline void HoldInRegisters(double& d0, double& d1, double& d2, double& d3, double& d4,
                                                   double& d5, double& d6, double& d7, double& d8, double& d9) {
    asm volatile(""
                 : "+x"(d0), "+x"(d1), "+x"(d2), "+x"(d3), "+x"(d4), "+x"(d5), "+x"(d6), "+x"(d7), "+x"(d8), "+x"(d9));
}

[[gnu::always_inline]] inline void HoldInRegisters(int64_t& i0, int64_t& i1, int64_t& i2, int64_t& i3, int64_t& i4,
                                                   int64_t& i5) {
    asm volatile("" : "+r"(i0), "+r"(i1), "+r"(i2), "+r"(i3), "+r"(i4), "+r"(i5));
}

// The sixteen values HoldAcross holds for seed.
inline THeldValues ValuesFrom(double seed) {
    const auto integer = static_cast<int64_t>(seed) * 3;
    return {{seed * 1.5, seed + 2.25, seed * seed, seed - 7.5, seed * 3.0, seed + 11.0, seed * 0.5, seed - 1.0,
             seed * 9.0, seed + 0.125},
            {integer, integer + 5, integer * 7, integer - 9, integer ^ 0x55, integer + 1}};
}

// Computes the values of seed, holds them in registers across call() and returns them as they are afterwards.
template <typename TCall>
THeldValues HoldAcross(double seed, TCall&& call) {
    double d0 = seed * 1.5, d1 = seed + 2.25, d2 = seed * seed, d3 = seed - 7.5, d4 = seed * 3.0;
    double d5 = seed + 11.0, d6 = seed * 0.5, d7 = seed - 1.0, d8 = seed * 9.0, d9 = seed + 0.125;
    int64_t i0 = static_cast<int64_t>(seed) * 3;
    int64_t i1 = i0 + 5, i2 = i0 * 7, i3 = i0 - 9, i4 = i0 ^ 0x55, i5 = i0 + 1;
    HoldInRegisters(d0, d1, d2, d3, d4, d5, d6, d7, d8, d9);
    HoldInRegisters(i0, i1, i2, i3, i4, i5);
    call();
    HoldInRegisters(d0, d1, d2, d3, d4, d5, d6, d7, d8, d9);
    HoldInRegisters(i0, i1, i2, i3, i4, i5);
    return {{d0, d1, d2, d3, d4, d5, d6, d7, d8, d9}, {i0, i1, i2, i3, i4, i5}};
}

} // namespace test_support
