/*
 * Exercises TXc12DataSST, a table of shared strings stored as packed byte items and addressed by
 * index. Adding a string stores it with flags for 16-bit characters, a 16-bit count and font runs.
 * References are then taken and given back per index, and the last Release frees the item, leaving
 * a slot that FindOrAddString may refill or, at the table's end, shrinking Count. The hash that
 * FindOrAddString uses is built on first use or by BuildHash and answers for strings present then
 * or added by FindOrAddString since. A table given a style sheet returns the font uses its runs
 * hold when it frees them or is cleared.
 */
#include "xls/core/model/styles/Xc12DataSST.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace xls {
namespace {

using test_support::MessageOf;

// Each case adds one string to an empty table through a different entry point, and the flags show
// how it was stored. Text whose characters all fit in 0..255 stays 8-bit (flags 0), one character
// above 255 makes the whole item 16-bit, and 256 characters need the long count. The new item
// starts with no references.
TEST(Xc12DataSST, KeepsTextInEightBitsWhenItFits) {
    static const uint8_t bytes[] = {0x41, 0xE9, 0xFF};
    static const char16_t wide[] = {u'a', u'b'};
    const struct {
        const char* Name;
        std::function<int32_t(TXc12DataSST&)> Add;
        std::u16string Text;
        uint8_t Flags;
    } cases[] = {
        {"e with acute accent", [](TXc12DataSST& sst) { return sst.AddString(u"e\u00E9"); }, u"e\u00E9", 0},
        {"a character above 255", [](TXc12DataSST& sst) { return sst.AddString(u"5\u20AC"); }, u"5\u20AC", 1},
        {"255 and 256", [](TXc12DataSST& sst) { return sst.AddString(u"\u00FF\u0100"); }, u"\u00FF\u0100", 1},
        {"empty", [](TXc12DataSST& sst) { return sst.AddString(u""); }, u"", 0},
        {"looked up", [](TXc12DataSST& sst) { return sst.FindOrAddString(u"\u4E2D\u6587"); }, u"\u4E2D\u6587", 1},
        {"BIFF 8-bit", [](TXc12DataSST& sst) { return sst.AddCompressed8(3, bytes); }, u"A\u00E9\u00FF", 0},
        {"BIFF 16-bit", [](TXc12DataSST& sst) { return sst.AddUncompressed16(2, wide); }, u"ab", 1},
        {"256 characters, a 16-bit count", [](TXc12DataSST& sst) { return sst.AddString(std::u16string(256, u'x')); },
         std::u16string(256, u'x'), XLSSSTLongCount},
        {"wide, 300 characters", [](TXc12DataSST& sst) { return sst.AddString(std::u16string(300, u'\u4E2D')); },
         std::u16string(300, u'\u4E2D'), XLSSSTLongCount | XLSSSTWideChars},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TXc12DataSST sst(nullptr);
        const int32_t index = test.Add(sst);
        EXPECT_EQ(index, 0);
        const uint8_t* item = sst.Item(index);
        EXPECT_EQ(TXc12DataSST::ItemFlags(item), test.Flags);
        EXPECT_EQ(TXc12DataSST::ItemCharCount(item), static_cast<int32_t>(test.Text.size()));
        EXPECT_EQ(sst.RefCount(index), 0);
        EXPECT_EQ(sst.GetString(index), test.Text);
        // However the item was stored, a lookup of the same text finds it.
        EXPECT_EQ(sst.FindOrAddString(test.Text), index);
        EXPECT_EQ(sst.Count(), 1);
    }
}

// AddString leaves the hash unbuilt and the first FindOrAddString builds it. Releasing index 3's
// only reference frees it, and the next new string takes that slot, while the freed "s3" is no
// longer found and goes to the end at 10.
TEST(Xc12DataSST, LookupsAndFreedSlots) {
    TXc12DataSST sst(nullptr);
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(sst.AddString(u"s" + rtl::Utf8ToUnicode(std::to_string(i))), i);
        sst.AddRef(i);
    }
    EXPECT_FALSE(sst.HashValid());
    EXPECT_EQ(sst.FindOrAddString(u"s4"), 4);
    EXPECT_TRUE(sst.HashValid());
    EXPECT_EQ(sst.Count(), 10);

    sst.Release(3);
    EXPECT_EQ(sst.Item(3), nullptr);
    EXPECT_EQ(sst.FreeSlots(), 1);
    EXPECT_EQ(sst.FindOrAddString(u"new"), 3);
    EXPECT_EQ(sst.FreeSlots(), 0);
    EXPECT_EQ(sst.FindOrAddString(u"s3"), 10);

    // Freeing the last index shrinks Count instead of leaving a free slot: releasing 10 gives
    // Count 10 and releasing 9 gives 9, with no free slots. A Release on a string with no
    // references, such as index 10, frees it too.
    sst.Release(10);
    EXPECT_EQ(sst.Count(), 10);
    sst.Release(9);
    EXPECT_EQ(sst.Count(), 9);
    EXPECT_EQ(sst.FreeSlots(), 0);
    // A released string is no longer found.
    EXPECT_EQ(sst.FindOrAddString(u"s9"), 9);
    EXPECT_EQ(sst.RefCount(9), 0);

    // A string with references left stays.
    sst.AddRef(5);
    sst.Release(5);
    EXPECT_EQ(sst.GetString(5), u"s5");
    // References taken many at once are given back one by one.
    sst.AddRefs(5, 3);
    // Four references: the one from the loop plus the three just taken, so four Releases free the
    // string.
    EXPECT_EQ(sst.RefCount(5), 4);
    sst.Release(5);
    sst.Release(5);
    sst.Release(5);
    sst.Release(5);
    EXPECT_EQ(sst.Item(5), nullptr);
}

// An item's byte holds 255 references; a string used by more cells keeps the rest aside, and is freed when the last of
// all of them goes, however they were taken.
TEST(Xc12DataSST, ReferencesBeyondAByteAreKeptAndGivenBack) {
    // The cases cross 255 in single steps, pass it in one step, and pass 65535 with 70000,
    // checking the count after each take.
    const struct {
        const char* Name;
        std::vector<int32_t> Takes;
    } cases[] = {
        {"255 one by one", std::vector<int32_t>(255, 1)},
        {"256 one by one", std::vector<int32_t>(256, 1)},
        {"1,000 at once", {1000}},
        {"100, then 70,000 at once, then 300 one by one",
         [] {
             std::vector<int32_t> takes{100, 70000};
             takes.insert(takes.end(), 300, 1);
             return takes;
         }()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TXc12DataSST sst(nullptr);
        const int32_t index = sst.AddString(u"used");
        sst.AddString(u"other");
        int32_t total = 0;
        for (const int32_t take : test.Takes) {
            sst.AddRefs(index, take);
            total += take;
            ASSERT_EQ(sst.RefCount(index), total);
        }
        // Down and up again around the byte's limit before all go.
        for (int32_t i = 0; i < 200 && total > 1; ++i, --total) {
            sst.Release(index);
        }
        sst.AddRefs(index, 150);
        total += 150;
        for (; total > 1; --total) {
            ASSERT_EQ(sst.RefCount(index), total);
            sst.Release(index);
        }
        EXPECT_EQ(sst.RefCount(index), 1);
        sst.Release(index);
        EXPECT_EQ(sst.Item(index), nullptr);
        EXPECT_EQ(sst.RefCount(1), 0);
    }
}

TEST(Xc12DataSST, HashBuiltAfterAReadAnswersForTheStringsItHadThen) {
    // The model builds the hash when a read ends; the lookups after it find the strings the table held then, and
    // neither strings freed since nor strings appended since, even at the index of a freed one.
    TXc12DataSST sst(nullptr);
    for (int32_t i = 0; i < 4; ++i) {
        sst.AddString(u"s" + rtl::Utf8ToUnicode(std::to_string(i)));
        sst.AddRef(i);
    }
    sst.BuildHash();
    EXPECT_TRUE(sst.HashValid());
    sst.Release(1);
    sst.Release(3);
    EXPECT_EQ(sst.Count(), 3);
    // AddString appends even though slot 1 is free, so this second "s3" lands at 3, outside the
    // hash.
    EXPECT_EQ(sst.AddString(u"s3"), 3);
    EXPECT_EQ(sst.AddString(u"late"), 4);
    EXPECT_EQ(sst.FindOrAddString(u"s0"), 0);
    EXPECT_EQ(sst.FindOrAddString(u"s2"), 2);
    // The hash lost "s3" when index 3 was freed and never saw the new one, so the lookup adds
    // another "s3" in free slot 1; "late" and "s1" likewise go to 5 and 6.
    EXPECT_EQ(sst.FindOrAddString(u"s3"), 1);
    EXPECT_EQ(sst.FindOrAddString(u"late"), 5);
    EXPECT_EQ(sst.FindOrAddString(u"s1"), 6);
    // Strings appended after the lookups are not found either; freed ones leave the hash.
    EXPECT_EQ(sst.AddString(u"after"), 7);
    EXPECT_EQ(sst.FindOrAddString(u"after"), 8);
    sst.AddRef(6);
    sst.Release(6);
    EXPECT_EQ(sst.FindOrAddString(u"s1"), 6);
}

TEST(Xc12DataSST, EqualAndFormattedStrings) {
    TXc12DataSST sst(nullptr);
    EXPECT_EQ(sst.AddString(u"x"), 0);
    // AddString does not look for an equal string, so the same text gets a second index.
    EXPECT_EQ(sst.AddString(u"x"), 1);
    EXPECT_EQ(sst.AddFormattedString(u"y", {{0, nullptr}}), 2);
    // Several equal strings: the one entered last answers.
    EXPECT_EQ(sst.FindOrAddString(u"x"), 1);
    sst.Release(1);
    EXPECT_EQ(sst.FindOrAddString(u"x"), 0);
    // A string with font runs is never found.
    EXPECT_EQ(sst.FindOrAddString(u"y"), 1);
    // Texts that differ only in characters no 8-bit code page holds are different.
    EXPECT_NE(sst.FindOrAddString(u"\u4E2D"), sst.FindOrAddString(u"\u4E2E"));
}

// The three AddRefs pay for the three runs added below, which take over those uses rather than
// adding their own. Freeing the rich string gives two back, leaving UseCount 1, and Clear gives
// back the third, so the font leaves the list.
TEST(Xc12DataSST, FontRunsGiveBackTheirUses) {
    TXc12DataStyleSheet styles;
    TXc12Font* font = styles.Fonts().Add();
    const int32_t fonts = styles.Fonts().Count();
    for (int32_t i = 0; i < 3; ++i) {
        font->AddRef();
    }
    TXc12DataSST sst(&styles);
    const int32_t rich = sst.AddFormattedString(u"Gr\u00FC\u00DFe \u4E16\u754C", {{0, font}, {6, font}});
    const uint8_t* item = sst.Item(rich);
    // The text has characters above 255, so the rich item is 16-bit as well as carrying runs.
    EXPECT_EQ(TXc12DataSST::ItemFlags(item), XLSSSTFontRuns | XLSSSTWideChars);
    EXPECT_EQ(TXc12DataSST::ItemRunCount(item), 2);
    EXPECT_EQ(TXc12DataSST::ItemFontRun(item, 1).Position, 6);
    EXPECT_EQ(TXc12DataSST::ItemFontRun(item, 1).Font, font);
    EXPECT_EQ(sst.GetString(rich), u"Gr\u00FC\u00DFe \u4E16\u754C");
    EXPECT_EQ(TXc12DataSST::ItemFontRuns(sst.Item(sst.AddString(u"plain"))), nullptr);

    sst.AddRef(rich);
    sst.Release(rich);
    EXPECT_EQ(font->UseCount(), 1);
    EXPECT_EQ(styles.Fonts().Count(), fonts);
    // Clearing gives back the last use; the font nobody uses leaves the list.
    sst.AddFormattedString(u"8-bit", {{1, font}});
    sst.Clear();
    EXPECT_EQ(sst.Count(), 0);
    EXPECT_FALSE(sst.HashValid());
    EXPECT_EQ(styles.Fonts().Count(), fonts - 1);
}

// Each case starts from a table with index 0 freed and "kept" at 1, and index 1 must still read
// back after the operation, so a failure leaves the table usable. 65535 characters is the longest
// text accepted, and MessageOf gives "no exception" when nothing raises.
TEST(Xc12DataSST, Failures) {
    static const uint8_t bytes[] = {0x41};
    const struct {
        const char* Name;
        std::function<void(TXc12DataSST&)> Operation;
        const char* Message;
    } cases[] = {
        {"text of 65535 characters", [](TXc12DataSST& sst) { sst.AddString(std::u16string(65535, u'a')); },
         "no exception"},
        {"text of 65536 characters", [](TXc12DataSST& sst) { sst.AddString(std::u16string(65536, u'a')); },
         "Shared string too long (65536 characters)"},
        {"looked-up text of 65536 characters",
         [](TXc12DataSST& sst) { sst.FindOrAddString(std::u16string(65536, u'\u4E2D')); },
         "Shared string too long (65536 characters)"},
        {"negative 8-bit count", [](TXc12DataSST& sst) { sst.AddCompressed8(-1, bytes); },
         "Shared string too long (-1 characters)"},
        {"16-bit count beyond 65535", [](TXc12DataSST& sst) { sst.AddUncompressed16(70000, u"a"); },
         "Shared string too long (70000 characters)"},
        {"too many runs", [](TXc12DataSST& sst) { sst.AddFormattedString(u"a", TXc12DynFontRunArray(65536)); },
         "Shared string has too many font runs (65536)"},
        {"text of an index beyond the table", [](TXc12DataSST& sst) { sst.GetString(2); }, "Index out of range"},
        {"text of a negative index", [](TXc12DataSST& sst) { sst.GetString(-1); }, "Index out of range"},
        {"text of a freed slot", [](TXc12DataSST& sst) { sst.GetString(0); }, "SST String is Nil"},
        {"reference to a freed slot", [](TXc12DataSST& sst) { sst.AddRef(0); }, "SST String is Nil"},
        {"reference beyond the table", [](TXc12DataSST& sst) { sst.AddRef(2); }, "Index out of range"},
        {"references to a freed slot", [](TXc12DataSST& sst) { sst.AddRefs(0, 2); }, "SST String is Nil"},
        {"references beyond the table", [](TXc12DataSST& sst) { sst.AddRefs(2, 2); }, "Index out of range"},
        {"release beyond the table", [](TXc12DataSST& sst) { sst.Release(-7); }, "Index out of range"},
        {"release of a freed slot", [](TXc12DataSST& sst) { sst.Release(0); }, "no exception"},
        {"run beyond the runs", [](TXc12DataSST& sst) { TXc12DataSST::ItemFontRun(sst.Item(1), 0); },
         "Index out of range"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TXc12DataSST sst(nullptr);
        sst.AddString(u"gone");
        sst.AddString(u"kept");
        sst.Release(0);
        EXPECT_EQ(MessageOf([&] { test.Operation(sst); }), test.Message);
        EXPECT_EQ(sst.GetString(1), u"kept");
    }
    // A hand-made item that ItemToString cannot read raises instead of returning text.
    const uint8_t unknown[] = {0, 2, 1, 'a'};
    EXPECT_EQ(MessageOf([&] { TXc12DataSST::ItemToString(unknown); }), "SST: Unhandled string type.");
}

// Thirty thousand strings, every third with 16-bit text and every seventh with a font run, each
// take one reference; the font takes one use for each rich string before it is added.
TEST(Xc12DataSST, FreedStringsGiveBackTheirMemory) {
    TXc12DataStyleSheet styles;
    TXc12Font* font = styles.Fonts().Add();
    TXc12DataSST sst(&styles);
    constexpr int32_t count = 30000;
    const auto textOf = [](int32_t i) {
        return (i % 3 == 0 ? u"\u4E2D" : u"SO") + rtl::Utf8ToUnicode(std::to_string(20260000000 + i));
    };
    const auto rich = [](int32_t i) { return i % 7 == 0; };
    for (int32_t i = 0; i < count; ++i) {
        if (rich(i)) {
            font->AddRef();
        }
        const int32_t index = rich(i) ? sst.AddFormattedString(textOf(i), {{1, font}}) : sst.AddString(textOf(i));
        ASSERT_EQ(index, i);
        sst.AddRef(index);
    }
    sst.BuildHash();
    const size_t filled = sst.ItemBytes();
    // Nine strings in ten go; the items left move together whenever freed ones outweigh them.
    for (int32_t i = 0; i < count; ++i) {
        if (i % 10 != 0) {
            sst.Release(i);
        }
        // After every release the freed bytes stay at most the larger of the live bytes and 65536,
        // so items are compacted whenever the freed ones outweigh both.
        ASSERT_LE(sst.FreedItemBytes(), std::max(sst.ItemBytes() - sst.FreedItemBytes(), size_t{65536}));
    }
    // Keeping one string in ten should leave well under a fifth of the bytes the full table used.
    EXPECT_LT(sst.ItemBytes(), filled / 5);
    for (int32_t i = 0; i < count; i += 10) {
        ASSERT_EQ(sst.GetString(i), textOf(i));
        ASSERT_EQ(sst.RefCount(i), 1);
        ASSERT_EQ(TXc12DataSST::ItemRunCount(sst.Item(i)), rich(i) ? 1 : 0);
        if (!rich(i)) {
            // The hash still finds the plain strings where they are now.
            ASSERT_EQ(sst.FindOrAddString(textOf(i)), i);
        }
    }
    // Index 70 is a multiple of both 10 and 7, so it kept its run. The multiples of 70 below 30000
    // run from 0 to 29960, (30000 + 69) / 70 = 429 of them, each still holding one font use.
    EXPECT_EQ(TXc12DataSST::ItemFontRun(sst.Item(70), 0).Font, font);
    // The rich strings left: every 70th.
    EXPECT_EQ(font->UseCount(), (count + 69) / 70);
}

TEST(Xc12DataSST, RandomReferencesMatchAModel) {
    // Cells take and give back references; a string lives while one is left.
    TXc12DataSST sst(nullptr);
    // A fixed seed makes the 20000 steps the same on every run.
    std::mt19937 random(1134);
    std::map<std::u16string, std::pair<int32_t, int32_t>> model; // text -> index, references
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < 60; ++i) {
        texts.push_back((i % 3 == 0 ? u"\u4E2D" : u"t") + rtl::Utf8ToUnicode(std::to_string(i)));
    }
    for (int32_t step = 0; step < 20000; ++step) {
        const std::u16string& text = texts[random() % texts.size()];
        const auto it = model.find(text);
        // Half the steps take a reference through a lookup, which must return the index the model
        // holds for that text; the others give one back, but only for text the model holds.
        if (random() % 2 == 0) {
            const int32_t index = sst.FindOrAddString(text);
            sst.AddRef(index);
            if (it != model.end()) {
                ASSERT_EQ(index, it->second.first);
                ++it->second.second;
            } else {
                model[text] = {index, 1};
            }
        } else if (it != model.end()) {
            sst.Release(it->second.first);
            if (--it->second.second == 0) {
                const int32_t index = it->second.first;
                // Once the model's count reaches 0 the string must be gone: either its index fell
                // off the end as Count shrank, or its slot is empty.
                ASSERT_TRUE(index >= sst.Count() || sst.Item(index) == nullptr);
                model.erase(it);
            }
        }
    }
    int32_t live = 0;
    for (int32_t index = 0; index < sst.Count(); ++index) {
        live += sst.Item(index) != nullptr ? 1 : 0;
    }
    // At the end the live items, Count less FreeSlots, and the model agree in number, and each
    // remaining text keeps its index and reference count.
    EXPECT_EQ(live, static_cast<int32_t>(model.size()));
    EXPECT_EQ(sst.Count() - sst.FreeSlots(), live);
    for (const auto& [text, entry] : model) {
        EXPECT_EQ(sst.GetString(entry.first), text);
        EXPECT_EQ(sst.RefCount(entry.first), entry.second);
    }
}

} // namespace
} // namespace xls
