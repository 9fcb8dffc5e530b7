#include "ui/data/filter/uiFilterValueOrder.h"

#include "ui/data/values/uiAnsiSortKey.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace ui {

namespace {

// A value's key beside the position it was read at.
template <typename TKey>
using TKeyedPositions = std::vector<std::pair<TKey, int32_t>>;

// Of positions sorted by value, each distinct value's first, then only the first maxCount read.
void KeepFirstDistinct(std::vector<int32_t>& positions, int32_t maxCount) {
    if (maxCount <= 0 || static_cast<int32_t>(positions.size()) <= maxCount) {
        return;
    }
    std::vector<int32_t> byReading = positions;
    std::nth_element(byReading.begin(), byReading.begin() + (maxCount - 1), byReading.end());
    const int32_t lastKept = byReading[static_cast<size_t>(maxCount - 1)];
    std::erase_if(positions, [lastKept](int32_t position) { return position > lastKept; });
}

// Sorts by key, then by position, so that the first of equal keys is the one read first.
template <typename TKey, typename TCompare>
std::vector<int32_t> DistinctKeyPositions(TKeyedPositions<TKey> keyed, int32_t maxCount, TCompare compare) {
    std::sort(keyed.begin(), keyed.end(), [&compare](const auto& a, const auto& b) {
        const int byKey = compare(a.first, b.first);
        return byKey != 0 ? byKey < 0 : a.second < b.second;
    });
    std::vector<int32_t> positions;
    positions.reserve(keyed.size());
    for (size_t index = 0; index < keyed.size(); ++index) {
        if (index == 0 || compare(keyed[index - 1].first, keyed[index].first) != 0) {
            positions.push_back(keyed[index].second);
        }
    }
    KeepFirstDistinct(positions, maxCount);
    return positions;
}

template <typename T>
int CompareNumbersDirectly(T a, T b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// As the runtime orders two Doubles: not-a-number before every other number and equal to itself.
int CompareDoubleKeys(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return CompareNumbersDirectly(!std::isnan(a), !std::isnan(b));
    }
    return CompareNumbersDirectly(a, b);
}

TuiAnsiSortKey AnsiKeyOf(const rtl::Variant& value) {
    return MakeAnsiSortKey(value.StoredAnsiString());
}

template <typename TKey, typename TValue, typename TRead, typename TCompare>
std::vector<int32_t> DistinctPositionsByKey(const std::vector<TValue>& values, int32_t maxCount, TRead read,
                                            TCompare compare) {
    TKeyedPositions<TKey> keyed;
    keyed.reserve(values.size());
    for (size_t position = 0; position < values.size(); ++position) {
        keyed.emplace_back(read(values[position]), static_cast<int32_t>(position));
    }
    return DistinctKeyPositions(std::move(keyed), maxCount, compare);
}

bool IsSignedIntegerType(rtl::TVarType varType) {
    return varType == rtl::varSmallint || varType == rtl::varInteger || varType == rtl::varShortInt ||
           varType == rtl::varInt64;
}

bool IsUnsignedIntegerType(rtl::TVarType varType) {
    return varType == rtl::varByte || varType == rtl::varWord || varType == rtl::varLongWord ||
           varType == rtl::varUInt64;
}

bool IsDoubleType(rtl::TVarType varType) {
    return varType == rtl::varDouble || varType == rtl::varDate;
}

// The kind every value is of, when the runtime compares two values of it by what they hold.
enum class TUniformValueKind : uint8_t { AnsiStrings, SignedIntegers, UnsignedIntegers, Doubles };

std::optional<TUniformValueKind> UniformKindOfType(rtl::TVarType varType) {
    if (varType == rtl::varString) {
        return TUniformValueKind::AnsiStrings;
    }
    if (IsSignedIntegerType(varType)) {
        return TUniformValueKind::SignedIntegers;
    }
    if (IsUnsignedIntegerType(varType)) {
        return TUniformValueKind::UnsignedIntegers;
    }
    if (IsDoubleType(varType)) {
        return TUniformValueKind::Doubles;
    }
    return std::nullopt;
}

std::optional<TUniformValueKind> UniformKindOf(const std::vector<const rtl::Variant*>& values) {
    if (values.empty()) {
        return std::nullopt;
    }
    const std::optional<TUniformValueKind> kind = UniformKindOfType(values.front()->VarType());
    for (const rtl::Variant* value : values) {
        if (UniformKindOfType(value->VarType()) != kind) {
            return std::nullopt;
        }
    }
    return kind;
}

// Byte by byte: the C runtime's memcmp under Wine takes several times as long on such short texts.
bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t index = 0; index < a.size(); ++index) {
        if (a[index] != b[index]) {
            return false;
        }
    }
    return true;
}

// A column whose distinct texts are more than one in this many of its records is sorted whole: a table of them would
// cost more than it saves.
constexpr size_t FewDistinctTextsShare = 8;

// The first position of each distinct text, in the order read, found through an open-addressing table of positions
// by the texts' bytes: a column of a few values (rates, units, models) then sorts a handful of texts, not every
// record's. Nothing once the distinct texts are more than maxDistinct.
std::optional<std::vector<int32_t>> FirstPositionsOfFewDistinctTexts(const std::vector<std::string_view>& texts,
                                                                     size_t maxDistinct) {
    size_t capacity = 16;
    while (capacity < 2 * maxDistinct) {
        capacity <<= 1;
    }
    const size_t mask = capacity - 1;
    std::vector<int32_t> slots(capacity, -1);
    std::vector<int32_t> firsts;
    firsts.reserve(std::min(maxDistinct, texts.size()));
    for (size_t position = 0; position < texts.size(); ++position) {
        const std::string_view text = texts[position];
        const size_t hash = std::hash<std::string_view>{}(text);
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const int32_t held = slots[slot];
            if (held < 0) {
                if (firsts.size() == maxDistinct) {
                    return std::nullopt;
                }
                slots[slot] = static_cast<int32_t>(position);
                firsts.push_back(static_cast<int32_t>(position));
                break;
            }
            if (SameBytes(texts[static_cast<size_t>(held)], text)) {
                break;
            }
        }
    }
    return firsts;
}

// A text's 16 first bytes as its sort key's head, beside the position it was read at.
struct TAnsiHeadPosition {
    uint64_t High;
    uint64_t Low;
    int32_t Position;
};

std::vector<TAnsiHeadPosition> HeadsAt(const std::vector<std::string_view>& texts,
                                       const std::vector<int32_t>& positions) {
    std::vector<TAnsiHeadPosition> keyed;
    keyed.reserve(positions.size());
    for (const int32_t position : positions) {
        const TuiAnsiSortKey key = MakeAnsiSortKey(texts[static_cast<size_t>(position)]);
        keyed.push_back({key.Head[0], key.Head[1], position});
    }
    return keyed;
}

// As the texts at the two positions compare: their heads, else the rest of their bytes or their lengths.
int CompareTextsAt(const std::vector<std::string_view>& texts, const TAnsiHeadPosition& a, const TAnsiHeadPosition& b) {
    if (a.High != b.High) {
        return a.High < b.High ? -1 : 1;
    }
    if (a.Low != b.Low) {
        return a.Low < b.Low ? -1 : 1;
    }
    return CompareAnsiSortKeyTails(texts[static_cast<size_t>(a.Position)], texts[static_cast<size_t>(b.Position)]);
}

// Positions of distinct texts, sorted by their texts: distinct texts never compare equal.
std::vector<int32_t> SortedDistinctTextPositions(const std::vector<std::string_view>& texts,
                                                 const std::vector<int32_t>& distinct) {
    std::vector<TAnsiHeadPosition> keyed = HeadsAt(texts, distinct);
    std::sort(keyed.begin(), keyed.end(), [&texts](const TAnsiHeadPosition& a, const TAnsiHeadPosition& b) {
        return CompareTextsAt(texts, a, b) < 0;
    });
    std::vector<int32_t> positions;
    positions.reserve(keyed.size());
    for (const TAnsiHeadPosition& entry : keyed) {
        positions.push_back(entry.Position);
    }
    return positions;
}

// Of every position, sorted by text and then by position, the first of each run of equal texts: the first read.
std::vector<int32_t> SortedFirstPositionsOfAllTexts(const std::vector<std::string_view>& texts) {
    std::vector<int32_t> all(texts.size());
    for (size_t position = 0; position < texts.size(); ++position) {
        all[position] = static_cast<int32_t>(position);
    }
    std::vector<TAnsiHeadPosition> keyed = HeadsAt(texts, all);
    std::sort(keyed.begin(), keyed.end(), [&texts](const TAnsiHeadPosition& a, const TAnsiHeadPosition& b) {
        const int byText = CompareTextsAt(texts, a, b);
        return byText != 0 ? byText < 0 : a.Position < b.Position;
    });
    std::vector<int32_t>& positions = all;
    positions.clear();
    for (size_t index = 0; index < keyed.size(); ++index) {
        if (index == 0 || CompareTextsAt(texts, keyed[index - 1], keyed[index]) != 0) {
            positions.push_back(keyed[index].Position);
        }
    }
    return positions;
}

} // namespace

std::vector<int32_t> DistinctValuePositions(const std::vector<const rtl::Variant*>& values, int32_t maxCount,
                                            bool byValuesAlone, const TuiFilterValueCompare& compare) {
    const std::optional<TUniformValueKind> kind = byValuesAlone ? UniformKindOf(values) : std::nullopt;
    if (kind == TUniformValueKind::AnsiStrings) {
        return DistinctPositionsByKey<TuiAnsiSortKey>(
            values, maxCount, [](const rtl::Variant* value) { return AnsiKeyOf(*value); }, CompareAnsiSortKeys);
    }
    if (kind == TUniformValueKind::SignedIntegers) {
        return DistinctPositionsByKey<int64_t>(
            values, maxCount, [](const rtl::Variant* value) { return value->StoredSigned(); },
            CompareNumbersDirectly<int64_t>);
    }
    if (kind == TUniformValueKind::UnsignedIntegers) {
        return DistinctPositionsByKey<uint64_t>(
            values, maxCount, [](const rtl::Variant* value) { return value->StoredUnsigned(); },
            CompareNumbersDirectly<uint64_t>);
    }
    if (kind == TUniformValueKind::Doubles) {
        return DistinctPositionsByKey<double>(
            values, maxCount, [](const rtl::Variant* value) { return value->StoredDouble(); }, CompareDoubleKeys);
    }
    TKeyedPositions<int32_t> keyed;
    keyed.reserve(values.size());
    for (size_t position = 0; position < values.size(); ++position) {
        keyed.emplace_back(static_cast<int32_t>(position), static_cast<int32_t>(position));
    }
    return DistinctKeyPositions(std::move(keyed), maxCount, compare);
}

std::vector<int32_t> DistinctAnsiTextPositions(const std::vector<std::string_view>& texts, int32_t maxCount) {
    const size_t fewDistinct = std::max<size_t>(16, texts.size() / FewDistinctTextsShare);
    const std::optional<std::vector<int32_t>> distinct = FirstPositionsOfFewDistinctTexts(texts, fewDistinct);
    std::vector<int32_t> positions =
        distinct ? SortedDistinctTextPositions(texts, *distinct) : SortedFirstPositionsOfAllTexts(texts);
    KeepFirstDistinct(positions, maxCount);
    return positions;
}

} // namespace ui
