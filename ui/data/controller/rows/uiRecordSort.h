#pragma once
// The sort of a record list: a bottom-up merge sort of record indexes (or of entries that carry them) by a caller's
// comparison. Every loop is bounded by its ranges and nothing recurses, so a comparison that is no consistent order
// (an OnCompare handler that answers at random, a column of texts and numbers) still ends with each record in the list
// exactly once. For a consistent order that never calls two different records equal, the result is the one order that
// comparison defines. Two runs already in order are not merged, so a sorted list costs one comparison per run
// boundary, and a list wholly in order (records loaded in the order they are shown) is left after one pass, without
// the merge passes' copies. RankEntries turns one field's order into a number per record, so that a sort by several
// fields compares numbers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ui {

// compare(a, b) answers negative, 0 or positive for two entries (two record indexes for a record list).
template <class TEntry, class Compare>
void SortRecordIndexes(std::vector<TEntry>& records, Compare&& compare) {
    const size_t count = records.size();
    size_t ordered = 1;
    while (ordered < count && compare(records[ordered - 1], records[ordered]) <= 0) {
        ++ordered;
    }
    if (ordered >= count) {
        return;
    }
    std::vector<TEntry> scratch(count);
    std::vector<TEntry>* source = &records;
    std::vector<TEntry>* target = &scratch;
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t left = 0; left < count; left += 2 * width) {
            const size_t middle = std::min(left + width, count);
            const size_t right = std::min(left + 2 * width, count);
            TEntry* out = target->data() + left;
            const TEntry* a = source->data() + left;
            const TEntry* aEnd = source->data() + middle;
            const TEntry* b = aEnd;
            const TEntry* bEnd = source->data() + right;
            if (b != bEnd && compare(*(aEnd - 1), *b) > 0) {
                while (a != aEnd && b != bEnd) {
                    *out++ = compare(*b, *a) < 0 ? *b++ : *a++;
                }
            }
            out = std::copy(a, aEnd, out);
            std::copy(b, bEnd, out);
        }
        std::swap(source, target);
    }
    if (source != &records) {
        records.swap(scratch);
    }
}

// Ranks by a search among the distinct values found so far while they are few (a grouping field): each entry is
// read, compared with a few values near in memory and left; only the ranks are written, so a list of hundreds of
// thousands of records takes no buffer of its entries (megabytes of fresh memory, which under Wine fault in page by
// page). False once they are more than maxDistinct, with the ranks of some of the entries' records written.
template <class ReadEntry, class Compare, class RecordOf>
bool RankEntriesAmongFewValues(size_t count, ReadEntry& readEntry, Compare& compare, RecordOf& recordOf,
                               size_t maxDistinct, std::vector<int32_t>& ranks) {
    using TEntry = std::remove_cvref_t<decltype(readEntry(size_t{0}))>;
    std::vector<TEntry> distinct; // an entry of each distinct value, in the values' order
    std::vector<int32_t> foundAs; // the number each of them was found as, counted from 1: 0 marks no entry
    for (size_t position = 0; position < count; ++position) {
        const TEntry entry = readEntry(position);
        size_t low = 0;
        size_t high = distinct.size();
        int order = 1;
        while (low < high) {
            const size_t middle = (low + high) / 2;
            order = compare(entry, distinct[middle]);
            if (order == 0) {
                low = middle;
                break;
            }
            order < 0 ? high = middle : low = middle + 1;
        }
        if (order != 0) {
            if (distinct.size() == maxDistinct) {
                return false;
            }
            distinct.insert(distinct.begin() + static_cast<std::ptrdiff_t>(low), entry);
            foundAs.insert(foundAs.begin() + static_cast<std::ptrdiff_t>(low), static_cast<int32_t>(distinct.size()));
        }
        ranks[static_cast<size_t>(recordOf(entry))] = foundAs[low];
    }
    std::vector<int32_t> rankOfFound(distinct.size() + 1);
    for (size_t rank = 0; rank < foundAs.size(); ++rank) {
        rankOfFound[static_cast<size_t>(foundAs[rank])] = static_cast<int32_t>(rank);
    }
    for (int32_t& rank : ranks) {
        rank = rankOfFound[static_cast<size_t>(rank)];
    }
    return true;
}

// What a ranking may assume of its comparison: nothing (an OnCompare handler may answer anything), or a consistent
// order, whose entries are sorted in place, without the merge sort's second buffer of them.
enum class TuiEntryOrder { Unknown, Consistent };

// The rank of each entry's record in compare's order, indexed by record index (0 to recordCount - 1): entries
// compare calls equal share a rank; records without an entry keep 0. readEntry(position) reads the entry at each
// position up to count, in storage order (by record), where the first steps compare values that lie near each other;
// the ranks do not depend on it.
template <class ReadEntry, class Compare, class RecordOf>
std::vector<int32_t> RankEntries(size_t count, int32_t recordCount, ReadEntry&& readEntry, Compare&& compare,
                                 RecordOf&& recordOf, TuiEntryOrder order = TuiEntryOrder::Unknown) {
    constexpr size_t FewDistinctValues = 64;
    std::vector<int32_t> ranks(static_cast<size_t>(recordCount));
    if (RankEntriesAmongFewValues(count, readEntry, compare, recordOf, FewDistinctValues, ranks)) {
        return ranks;
    }
    std::vector<std::remove_cvref_t<decltype(readEntry(size_t{0}))>> entries;
    entries.reserve(count);
    for (size_t position = 0; position < count; ++position) {
        entries.push_back(readEntry(position));
    }
    if (order == TuiEntryOrder::Consistent) {
        std::sort(entries.begin(), entries.end(),
                  [&compare](const auto& a, const auto& b) { return compare(a, b) < 0; });
    } else {
        SortRecordIndexes(entries, compare);
    }
    int32_t rank = 0;
    for (size_t position = 0; position < entries.size(); ++position) {
        if (position > 0 && compare(entries[position - 1], entries[position]) != 0) {
            ++rank;
        }
        ranks[static_cast<size_t>(recordOf(entries[position]))] = rank;
    }
    return ranks;
}

} // namespace ui
