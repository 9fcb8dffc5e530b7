/*
 * Tests SortRecordIndexes, which reorders a list of record indexes by a comparison whose sign
 * gives the order, and RankEntries, which gives each listed record a rank from its key. The sort
 * is checked for stability against std::stable_sort, for ending with each index exactly once under
 * comparisons that are no order at all, and for its comparison count on input already in order.
 * The ranks are checked against each key's position among the listed keys' distinct values.
 */
#include "ui/data/controller/rows/uiRecordSort.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace ui {
namespace {

std::vector<int32_t> Identity(int32_t count) {
    std::vector<int32_t> records(static_cast<size_t>(count));
    std::iota(records.begin(), records.end(), 0);
    return records;
}

// Takes the list by value and sorts the copy, so the check passes only when the list is a
// permutation of 0..count-1.
void ExpectEveryRecordOnce(std::vector<int32_t> records, int32_t count) {
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, Identity(count));
}

TEST(SortRecordIndexes, OrdersByTheComparisonAndKeepsEqualKeysInTheirOrder) {
    for (const int32_t count : {0, 1, 2, 3, 17, 1000, 1025}) {
        SCOPED_TRACE(count);
        std::vector<int32_t> keys(static_cast<size_t>(count));
        std::mt19937 random(static_cast<uint32_t>(count));
        for (int32_t& key : keys) {
            key = static_cast<int32_t>(random() % 7);
        }
        std::vector<int32_t> records = Identity(count);
        std::shuffle(records.begin(), records.end(), random);
        std::vector<int32_t> expected = records;
        // Keys lie in 0..6, so the difference cannot overflow; only its sign is used.
        const auto byKey = [&](int32_t a, int32_t b) { return keys[a] - keys[b]; };
        // The indexes were shuffled first, so equal keys are in no particular order; matching
        // std::stable_sort requires SortRecordIndexes to keep them that way.
        std::stable_sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) { return byKey(a, b) < 0; });
        SortRecordIndexes(records, byKey);
        EXPECT_EQ(records, expected);
    }
}

TEST(SortRecordIndexes, AComparisonThatIsNoOrderStillEndsWithEveryRecordOnce) {
    constexpr int32_t count = 10000;
    std::mt19937 random(42);
    // Always -1, always 1 and a random sign are none of them a consistent order. The sort still
    // has to end without losing or repeating any index.
    const std::function<int(int32_t, int32_t)> comparisons[] = {
        [](int32_t, int32_t) { return -1; },
        [](int32_t, int32_t) { return 1; },
        [&random](int32_t, int32_t) { return static_cast<int>(random() % 3) - 1; },
    };
    for (const auto& compare : comparisons) {
        std::vector<int32_t> records = Identity(count);
        SortRecordIndexes(records, compare);
        ExpectEveryRecordOnce(records, count);
    }
}

TEST(SortRecordIndexes, ASortedListTakesOneComparisonPerRunBoundary) {
    std::vector<int32_t> records = Identity(1024);
    int comparisons = 0;
    SortRecordIndexes(records, [&](int32_t a, int32_t b) {
        ++comparisons;
        return a - b;
    });
    EXPECT_EQ(records, Identity(1024));
    // An ascending list of 1024 needs 1023 comparisons, one per neighbouring pair, and no more.
    EXPECT_EQ(comparisons, 1023);
}

TEST(RankEntries, EqualValuesShareARankAndTheRanksFollowTheOrderWithoutGaps) {
    // Few distinct values take the search among them, many the sort; both give the same ranks, also when one value
    // too many comes only with the last entry, after the search has ranked all the others.
    struct TCase {
        int32_t Distinct;
        bool OneMoreLast;
    };
    for (const TCase& test :
         {TCase{1, false}, TCase{5, false}, TCase{64, false}, TCase{64, true}, TCase{65, false}, TCase{900, false}}) {
        const int32_t distinct = test.Distinct;
        SCOPED_TRACE(testing::Message() << distinct << (test.OneMoreLast ? " and one more last" : ""));
        constexpr int32_t count = 2000;
        std::mt19937 random(static_cast<uint32_t>(distinct));
        std::vector<int32_t> keys(static_cast<size_t>(count));
        for (int32_t& key : keys) {
            // Keys step by 3 from -50, so -49 never occurs by chance; setting it adds exactly one
            // new value, between -50 and -47.
            key = static_cast<int32_t>(random() % static_cast<uint32_t>(distinct)) * 3 - 50;
        }
        // Every other record listed, in no order: the others keep rank 0.
        std::vector<int32_t> listed;
        for (int32_t record = 1; record < count; record += 2) {
            listed.push_back(record);
        }
        std::shuffle(listed.begin(), listed.end(), random);
        if (test.OneMoreLast) {
            // listed.back() is the last position handed to RankEntries, so the extra value arrives
            // only with the last entry.
            keys[static_cast<size_t>(listed.back())] = -49;
        }
        // The arguments are the listed count, the record count, a map from position to entry, the
        // comparison, and a map from entry to record. The result is indexed by record.
        const std::vector<int32_t> ranks = RankEntries(
            listed.size(), count, [&](size_t position) { return listed[position]; },
            [&](int32_t a, int32_t b) { return (keys[a] > keys[b]) - (keys[a] < keys[b]); },
            [](int32_t record) { return record; });
        std::vector<int32_t> listedKeys;
        for (const int32_t record : listed) {
            listedKeys.push_back(keys[record]);
        }
        std::sort(listedKeys.begin(), listedKeys.end());
        listedKeys.erase(std::unique(listedKeys.begin(), listedKeys.end()), listedKeys.end());
        for (int32_t record = 0; record < count; ++record) {
            const auto found = std::lower_bound(listedKeys.begin(), listedKeys.end(), keys[record]);
            // A listed record's rank is its key's index among the distinct listed keys, for
            // example -47 among {-50, -47, -44} gets 1. Even records are unlisted and expect 0.
            const int32_t expected = record % 2 == 1 ? static_cast<int32_t>(found - listedKeys.begin()) : 0;
            ASSERT_EQ(ranks[record], expected) << "record " << record;
        }
    }
}

} // namespace
} // namespace ui
