#pragma once
// Damage that a broken mirror or proxy does to a program and that its CheckSum cannot show: two blocks of its code
// joined out of order. The CheckSum sums the file's 16-bit words, which the swap of two blocks of words keeps.

#include <string>

namespace test_support {

// The program with the block of code that holds its entry point swapped with one further on: of its size, layout and
// CheckSum, and it fails at every start. The program unchanged when its headers cannot be read.
std::string WithCodeBlocksSwapped(std::string program);

} // namespace test_support
