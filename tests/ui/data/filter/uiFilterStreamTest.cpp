/*
 * Tests the filter criteria's stream format by writing criteria into a string stream and reading
 * it back. Written and Load wrap WriteCriteriaStream and ReadCriteriaStream. TStreamBytes builds
 * streams by hand from the stream primitives, so tests can feed version 1 streams, conditions of
 * unknown items, UTF-16 strings and fields out of range. BuildMixedTree and the stream builders
 * supply the shapes under test. The tests check the exact bytes, round trips, data kept by a
 * condition subclass, dropped-entry counts, that a failed read leaves the tree as it was, and that
 * the fuzz seeds are exactly these streams.
 */
#include "FilterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/data/DataTestSupport.h"
#include "tests/ui/data/FuzzSeedTestSupport.h"
#include "ui/data/values/uiVariantStreams.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using test::Ansi;
using test::BytesOfHex;
using test::HexOf;
using test::TTestFilterCriteria;
using test_support::Utf8;

// Returns the bytes one write produces. With the default of 0, the test below sees version 3
// recorded as the saved version.
std::string Written(const TuiFilterCriteria& criteria, uint8_t requestedVersion = 0) {
    rtl::TStringStream stream;
    criteria.WriteCriteriaStream(stream, requestedVersion);
    return stream.DataString();
}

// Reads from the start of the given bytes and returns the counts of dropped conditions and groups.
// A read error propagates to the caller as an exception.
TuiFilterDroppedEntries Load(TuiFilterCriteria& criteria, const std::string& bytes) {
    rtl::TStringStream stream(bytes);
    return criteria.ReadCriteriaStream(stream);
}

// Bytes of the stream's parts, put together by hand.
class TStreamBytes {
public:
    TStreamBytes& Integer(int32_t value) {
        WriteStreamInteger(FStream, value);
        return *this;
    }
    TStreamBytes& Byte(uint8_t value) {
        WriteStreamByte(FStream, value);
        return *this;
    }
    // A group entry starts with 1, where a condition starts with 0, and is followed by its bool
    // operator and its number of child entries.
    TStreamBytes& List(uint8_t kind, int32_t count) { return Byte(1).Byte(kind).Integer(count); }
    // A condition entry of version 3 (with a name) or of the versions before (nameless: nullptr).
    TStreamBytes& Condition(uint8_t kind, const char* displayText, int32_t id, const char* name,
                            const rtl::Variant& value) {
        Byte(0);
        // The marker goes in as raw characters; UnicodeStream puts a different marker at this
        // place for its UTF-16 strings.
        FStream.WriteString("UXAFMT");
        Byte(kind);
        WriteStreamString(FStream, displayText);
        Integer(id);
        // Passing an empty string still writes a name, an empty one; GoneItemsStream uses this to
        // let the ID decide.
        if (name) {
            WriteStreamString(FStream, name);
        }
        WriteStreamVariant(FStream, value);
        return *this;
    }
    std::string Bytes() const { return FStream.DataString(); }

private:
    rtl::TStringStream FStream;
};

// Three root entries in version 1: two conditions and a group, without names.
std::string VersionOneStream() {
    TStreamBytes stream;
    // A positive leading integer is read as the root's entry count of a version 1 stream; the
    // other builders start with -2, the root's operator and its count instead.
    stream.Integer(3);
    stream.Condition(fokEqual, "A", 1, nullptr, Ansi("A"));
    stream.Condition(fokGreater, "1", 2, nullptr, 1);
    // The group holds one condition, which is why the expected expression in the version 1 test
    // shows it doubly parenthesised.
    stream.List(fboOr, 1).Condition(fokLess, "5", 3, nullptr, 5);
    return stream.Bytes();
}

// Conditions of items the criteria does not know, among two it knows.
std::string GoneItemsStream() {
    TStreamBytes stream;
    // The OR root has five entries; IDs 99 and 98 and the misnamed ID 1 are dropped, and so is the
    // group left empty, giving the counts 3 and 1 checked below.
    stream.Integer(-2).Byte(fboOr).Integer(5);
    stream.Condition(fokEqual, "x", 99, "Gone", Ansi("x"));
    stream.List(fboAnd, 1).Condition(fokEqual, "y", 98, "Lost", Ansi("y"));
    // Named otherwise than the item of its ID: another item.
    stream.Condition(fokEqual, "z", 1, "Other", Ansi("z"));
    // Without a name the ID decides.
    stream.Condition(fokGreater, "2", 2, "", 2);
    // The test expects this entry to survive as Name = 'A', so its name finds the item.
    stream.Condition(fokEqual, "A", 0, "Name", Ansi("A"));
    return stream.Bytes();
}

// A condition whose strings are UTF-16: the display text and value 中文.
std::string UnicodeStream() {
    TStreamBytes stream;
    // Only the entry's leading 0 uses the helpers; the marker and all later fields are raw bytes.
    stream.Integer(-2).Byte(fboAnd).Integer(1).Byte(0);
    return stream.Bytes() + "UXUFMT" +
           BytesOfHex("00 02 00 00 00 2D 4E 87 65 01 00 00 00 04 00 00 00 4E 00 61 00 6D 00 65 00 12 02 00 00 00 2D 4E "
                      "87 65");
}

// Every operator kind once, with a value of the shape it takes.
std::string EveryKindStream() {
    TTestFilterCriteria criteria;
    // Items cycle through three of the criteria's items (kind % 3); range and list kinds get an
    // array of mixed types, like kinds a pattern, and all others an integer equal to the kind.
    for (uint8_t kind = 0; kind < uiFilterOperatorKindCount; ++kind) {
        rtl::Variant value = static_cast<int32_t>(kind);
        if (kind == fokBetween || kind == fokNotBetween || kind == fokInList || kind == fokNotInList) {
            value = rtl::Variant::ArrayOf({1, 2.5, Ansi("c")});
        } else if (kind == fokLike || kind == fokNotLike) {
            value = Ansi("%b_");
        }
        criteria.AddItem(nullptr, criteria.Item(kind % 3), static_cast<TuiFilterOperatorKind>(kind), value, u"v");
    }
    return Written(criteria);
}

// A tree of every kind of entry: an OR root with a condition, a NOT AND group, a BETWEEN over an array, a blank
// test and a date range.
void BuildMixedTree(TTestFilterCriteria& criteria) {
    criteria.Root().ChangeBoolOperator(fboOr);
    criteria.AddItem(nullptr, criteria.NameItem(), fokEqual, Ansi("A"), u"A");
    TuiFilterCriteriaItemList& group = criteria.Root().AddGroup(fboNotAnd);
    criteria.AddItem(&group, criteria.PriceItem(), fokBetween, rtl::Variant::ArrayOf({5, 10.5}), u"5;10.5");
    criteria.AddItem(&group, criteria.QtyItem(), fokNotEqual, rtl::Variant::Null(), u"");
    criteria.AddItem(nullptr, criteria.NameItem(), fokThisWeek, rtl::Variant::Null(), u"");
}

TEST(uiFilterStream, AConditionWritesItsKindTextItemAndValue) {
    TTestFilterCriteria criteria;
    criteria.AddItem(nullptr, criteria.NameItem(), fokEqual, Ansi("A"), u"A");
    // Writing without a requested version gives the named, version 3 form.
    EXPECT_EQ(HexOf(Written(criteria)), "FE FF FF FF 00 01 00 00 00 00 55 58 41 46 4D 54 00 01 00 00 00 41 01 00 00 00 "
                                        "04 00 00 00 4E 61 6D 65 06 01 41");
    // SavedStreamVersion follows the most recent write, as the version 2 write below shows.
    EXPECT_EQ(criteria.SavedStreamVersion(), 3);
    // Version 2 has no item names.
    EXPECT_EQ(HexOf(Written(criteria, 2)),
              "FF FF FF FF 00 01 00 00 00 00 55 58 41 46 4D 54 00 01 00 00 00 41 01 00 00 00 06 01 41");
    EXPECT_EQ(criteria.SavedStreamVersion(), 2);
    // Criteria built for version 2 write that version by default, so after Assign copies the tree
    // their output must equal the source's explicit version 2 write.
    TTestFilterCriteria version2(2);
    version2.Assign(&criteria);
    EXPECT_EQ(HexOf(Written(version2)), HexOf(Written(criteria, 2)));
}

TEST(uiFilterStream, WhatIsWrittenReadsBackToTheSameTree) {
    TTestFilterCriteria source;
    BuildMixedTree(source);
    const std::string bytes = Written(source);
    TTestFilterCriteria target;
    const TuiFilterDroppedEntries dropped = Load(target, bytes);
    EXPECT_EQ(dropped.Conditions + dropped.Groups, 0);
    // Loading a whole tree is reported as one change, not one per entry.
    EXPECT_EQ(target.Changes, 1);
    EXPECT_EQ(target.LoadedStreamVersion(), 3);
    EXPECT_EQ(Utf8(target.GetFilterExpression()), Utf8(source.GetFilterExpression()));
    EXPECT_EQ(Utf8(target.GetFilterCaption()), Utf8(source.GetFilterCaption()));
    // Writing the loaded tree again reproduces the input byte for byte, so the round trip loses
    // and reorders nothing.
    EXPECT_EQ(Written(target), bytes);
}

// A condition that keeps a weight of its own after its class's data.
class TWeightedCondition : public test::TTestFilterCondition {
    RTL_DECLARE_CLASS(TWeightedCondition, test::TTestFilterCondition)
public:
    using test::TTestFilterCondition::TTestFilterCondition;
    // The base data must be read before the weight, in the same order WriteItemData writes them,
    // or every following field is read out of place.
    void ReadItemData(rtl::TStream& stream) override {
        test::TTestFilterCondition::ReadItemData(stream);
        Weight = ReadStreamInteger(stream);
    }
    void WriteItemData(rtl::TStream& stream) const override {
        test::TTestFilterCondition::WriteItemData(stream);
        WriteStreamInteger(stream, Weight);
    }
    int32_t Weight = 0;
};

class TWeightedCriteria : public TTestFilterCriteria {
    RTL_DECLARE_CLASS(TWeightedCriteria, TTestFilterCriteria)
public:
    // Conditions created by this criteria, including those created while reading, are
    // TWeightedCondition, so the read and write overrides above are used.
    const rtl::TMetaclass& GetItemClass() const override { return TWeightedCondition::StaticClass(); }
};

TEST(uiFilterStream, AConditionClassKeepsItsOwnDataInTheStream) {
    TWeightedCriteria source;
    BuildMixedTree(source);
    // Root item 0 is the Name condition and item 1 the NOT AND group, whose item 1 is the Qty
    // condition.
    static_cast<TWeightedCondition*>(source.Root().GetItem(0))->Weight = 7;
    auto& group = static_cast<TuiFilterCriteriaItemList&>(*source.Root().GetItem(1));
    static_cast<TWeightedCondition*>(group.GetItem(1))->Weight = -3;
    const std::string bytes = Written(source);

    TWeightedCriteria target;
    Load(target, bytes);
    EXPECT_EQ(static_cast<TWeightedCondition*>(target.Root().GetItem(0))->Weight, 7);
    auto& targetGroup = static_cast<TuiFilterCriteriaItemList&>(*target.Root().GetItem(1));
    EXPECT_EQ(static_cast<TWeightedCondition*>(targetGroup.GetItem(1))->Weight, -3);
    EXPECT_EQ(Written(target), bytes);
    EXPECT_EQ(Utf8(target.GetFilterExpression()), Utf8(source.GetFilterExpression()));

    // Four conditions, each four bytes longer than the plain class writes them.
    TTestFilterCriteria plain;
    BuildMixedTree(plain);
    // 16 extra bytes: one int32 weight for each of the four conditions BuildMixedTree adds.
    EXPECT_EQ(bytes.size(), Written(plain).size() + 4 * 4);
}

TEST(uiFilterStream, AVersionOneStreamCountsTheRootsEntries) {
    TTestFilterCriteria criteria;
    // The root is made OR first to show that a version 1 load sets it back to AND.
    criteria.Root().ChangeBoolOperator(fboOr);
    Load(criteria, VersionOneStream());
    EXPECT_EQ(criteria.LoadedStreamVersion(), 1);
    EXPECT_EQ(criteria.Root().BoolOperator(), fboAnd);
    EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "(Name = 'A') AND (Price > 1) AND ((Qty < 5))");
}

TEST(uiFilterStream, ConditionsOfItemsThatAreGoneAreDroppedAndCounted) {
    TTestFilterCriteria criteria;
    const TuiFilterDroppedEntries dropped = Load(criteria, GoneItemsStream());
    EXPECT_EQ(dropped.Conditions, 3);
    EXPECT_EQ(dropped.Groups, 1);
    EXPECT_EQ(criteria.Root().BoolOperator(), fboOr);
    EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "(Price > 2) OR (Name = 'A')");

    TStreamBytes onlyGone;
    // A NOT OR root whose only condition refers to an unknown item.
    onlyGone.Integer(-2).Byte(fboNotOr).Integer(1).Condition(fokEqual, "x", 99, "Gone", Ansi("x"));
    Load(criteria, onlyGone.Bytes());
    // All conditions are dropped, but the root keeps the operator read from the stream.
    EXPECT_TRUE(criteria.HasNoConditions());
    EXPECT_EQ(criteria.Root().BoolOperator(), fboNotOr) << "the root stays";
}

TEST(uiFilterStream, UnicodeConditionsReadTheirStringsAsUtf16) {
    TTestFilterCriteria criteria;
    Load(criteria, UnicodeStream());
    ASSERT_FALSE(criteria.HasNoConditions());
    const auto& condition = static_cast<const TuiFilterCriteriaItem&>(*criteria.Root().GetItem(0));
    EXPECT_EQ(condition.DisplayValue(), u"中文");
    EXPECT_EQ(condition.Value().VarType(), rtl::varOleStr);
    EXPECT_EQ(condition.ItemLink(), criteria.NameItem());
}

// A load that fails at any point leaves the tree as it was and reports nothing.
TEST(uiFilterStream, ATruncatedStreamLeavesTheTree) {
    TTestFilterCriteria source;
    BuildMixedTree(source);
    const std::string bytes = Written(source);
    TTestFilterCriteria criteria;
    criteria.AddItem(nullptr, criteria.QtyItem(), fokEqual, 7, u"7");
    const int32_t changes = criteria.Changes;
    // Every proper prefix of a valid stream, the empty one included, must fail with EReadError.
    for (size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(Load(criteria, bytes.substr(0, length)), rtl::EReadError);
        EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "(Qty = 7)");
        EXPECT_EQ(criteria.Changes, changes);
        EXPECT_EQ(criteria.LoadedStreamVersion(), 0) << "nothing was loaded";
        // The lock is released: the next change is reported.
        criteria.SetMaxValueListCount(0);
    }
    // After all the failed loads, the full stream still loads and reports a single change.
    Load(criteria, bytes);
    EXPECT_EQ(criteria.Changes, changes + 1);
}

TEST(uiFilterStream, KindsCountsAndDepthsOutOfRangeAreReadErrors) {
    // Nests the given number of one-entry AND groups below the root and puts a single condition at
    // the bottom.
    const auto deepGroups = [](int32_t depth) {
        TStreamBytes stream;
        stream.Integer(-2).Byte(fboAnd).Integer(1);
        for (int32_t level = 0; level < depth; ++level) {
            stream.List(fboAnd, 1);
        }
        stream.Condition(fokEqual, "A", 1, "Name", Ansi("A"));
        return stream.Bytes();
    };
    // Each stream breaks one rule: a condition kind out of range, a root operator out of range, a
    // group operator past fboNotOr, a negative count, a count of a billion, a version 1 root count
    // of two billion, and nesting one level deeper than allowed.
    const std::string streams[] = {
        TStreamBytes().Integer(-2).Byte(fboAnd).Integer(1).Condition(34, "", 1, "Name", 1).Bytes(),
        TStreamBytes().Integer(-2).Byte(4).Integer(0).Bytes(),
        TStreamBytes().Integer(-2).Byte(fboAnd).Integer(1).List(fboNotOr + 1, 0).Bytes(),
        TStreamBytes().Integer(-2).Byte(fboAnd).Integer(-1).Bytes(),
        TStreamBytes().Integer(-2).Byte(fboAnd).Integer(1000000000).Bytes(),
        TStreamBytes().Integer(2000000000).Bytes(),
        deepGroups(MaxFilterStreamDepth + 1),
    };
    for (const std::string& bytes : streams) {
        SCOPED_TRACE(HexOf(bytes.substr(0, 16)));
        TTestFilterCriteria criteria;
        criteria.AddItem(nullptr, criteria.QtyItem(), fokEqual, 7, u"7");
        // The failure surfaces as the stream read error message, and the tree of the criteria is
        // left unchanged.
        EXPECT_EQ(test_support::MessageOf([&] { Load(criteria, bytes); }), "Stream read error");
        EXPECT_EQ(Utf8(criteria.GetFilterExpression()), "(Qty = 7)");
    }
    TTestFilterCriteria deep;
    // Nesting of exactly MaxFilterStreamDepth still loads.
    Load(deep, deepGroups(MaxFilterStreamDepth));
    EXPECT_FALSE(deep.HasNoConditions());
}

// The fuzz target of the filter stream starts from the streams these tests write: the committed files
// (tests/data/fuzz/ui_filter_stream_fuzz/) are exactly those streams. TALLYVANE_WRITE_FUZZ_SEEDS=1 writes them anew.
TEST(uiFilterStream, TheFuzzSeedsAreTheStreamsTheTestsWrite) {
    TTestFilterCriteria mixed;
    BuildMixedTree(mixed);
    TTestFilterCriteria deep;
    TuiFilterCriteriaItemList* list = &deep.Root();
    // Eight nested groups, cycling through every bool operator kind.
    for (int32_t level = 0; level < 8; ++level) {
        list = &list->AddGroup(static_cast<TuiFilterBoolOperatorKind>(level % uiFilterBoolOperatorKindCount));
    }
    deep.AddItem(list, deep.QtyItem(), fokLessEqual, 3, u"3");
    const test::TFuzzSeeds seeds = {
        {"mixed-v3.flt", Written(mixed)},      {"mixed-v2.flt", Written(mixed, 2)},
        {"version-1.flt", VersionOneStream()}, {"gone-items.flt", GoneItemsStream()},
        {"unicode.flt", UnicodeStream()},      {"every-kind.flt", EveryKindStream()},
        {"nested-groups.flt", Written(deep)},
    };
    test::ExpectFuzzSeeds("ui_filter_stream_fuzz", seeds);
    // Each seed must also load without an exception, so the fuzz target starts from valid inputs.
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        TTestFilterCriteria criteria;
        EXPECT_NO_THROW(Load(criteria, bytes));
    }
}

} // namespace
} // namespace ui
