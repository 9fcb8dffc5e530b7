#pragma once
// The values a filter value list is loaded with, put in order in one go: which of them are distinct (the first read
// of equal ones), the first MaxEntryCount of those, and how they sort. Where every value is of one kind that the
// runtime's Variant order compares directly (ANSI strings by their bytes; signed integers; unsigned integers; Doubles
// and dates) they are sorted by what they hold; any other mix through the list's own comparison.

#include "rtl/variants/Variant.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ui {

// Negative, 0 or positive: how the values read at two positions compare.
using TuiFilterValueCompare = std::function<int(int32_t positionA, int32_t positionB)>;

// Positions into values, sorted by value: the first read of each distinct value, and of those only the first maxCount
// read (0: all). compare orders two positions as the list does; with byValuesAlone the list compares the values
// alone, as the runtime's order does, and values of one kind need not go through it.
std::vector<int32_t> DistinctValuePositions(const std::vector<const rtl::Variant*>& values, int32_t maxCount,
                                            bool byValuesAlone, const TuiFilterValueCompare& compare);
// The same for ANSI strings compared as the runtime orders two such Variants, read straight from where they are kept.
std::vector<int32_t> DistinctAnsiTextPositions(const std::vector<std::string_view>& texts, int32_t maxCount);

} // namespace ui
