#pragma once
// TuiFilterValueList: the choices a column's filter drop-down offers, in this order: recently used filters (kind
// fviRecent) and a separator below them, the special entries "(All)", "(Custom...)", "(Blanks)", "(NonBlanks)" in the
// order they were added, then the distinct values of the column, sorted (found by bisection), possibly followed by
// values appended unsorted. It also tells which entry stands for a given condition, so the drop-down can show the
// current choice.

#include "rtl/core/Object.h"
#include "rtl/text/StringTypes.h"
#include "rtl/variants/Variant.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/filter/uiFilterTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct TuiFilterValueItem {
    TuiFilterValueItemKind Kind;
    rtl::Variant Value;
    rtl::UnicodeString DisplayText;
};

class TuiFilterValueList : public rtl::TObject {
    RTL_DECLARE_CLASS(TuiFilterValueList, rtl::TObject)
public:
    using TConstructorArgument = TuiFilterCriteria*;

    // Values are compared as the criteria prepares them; its MaxValueListCount bounds the sorted values.
    explicit TuiFilterValueList(TuiFilterCriteria* criteria) : FCriteria(*criteria) {}

    TuiFilterCriteria& Criteria() const { return FCriteria; }

    // Entry index against a value and its text: by text first when texts are compared, then by the prepared values.
    virtual int CompareEntry(int32_t index, const rtl::Variant& value, rtl::UnicodeStringView text) const;
    // A recent entry goes below the earlier ones, above the separator it makes when there is none; another special
    // entry after the special entries; a value with append at the end, unsorted; a value without append into its
    // sorted place, unless it is there already or MaxEntryCount values are.
    virtual void AddValueEntry(TuiFilterValueItemKind kind, const rtl::Variant& value, rtl::UnicodeStringView text,
                               bool append);
    virtual void ClearEntriesList();
    // Whether a recent entry or a value equals value; index is the entry found, or where the value would go.
    virtual bool FindValueEntry(const rtl::Variant& value, rtl::UnicodeStringView text, int32_t& index) const;
    // The entry that stands for the condition: "(All)" without one, "(Blanks)" or "(NonBlanks)" for an equal or
    // not-equal test of a blank value, the value of an equal test, "(Custom...)" for anything else.
    virtual int32_t IndexForCriteriaItem(const TuiFilterCriteriaItem* condition) const;

    int32_t GetCount() const { return static_cast<int32_t>(FEntries.size()); }
    const TuiFilterValueItem& GetItem(int32_t index) const;
    // The entry's display text, without making its value or a string of its own: a list of many values shows and
    // measures their texts.
    rtl::UnicodeStringView GetDisplayText(int32_t index) const;
    // Visits every entry's display text once, in the order the texts are kept rather than the entries' order: the
    // sorted values of hundreds of thousands of records, read in the entries' order, reach all over memory, and a
    // list that only wants its widest line need not pay for that.
    void ForEachDisplayText(const std::function<void(rtl::UnicodeStringView text)>& visit) const;
    void DeleteItem(int32_t index);
    // The first entry of the kind, -1 when none.
    int32_t IndexOfKind(TuiFilterValueItemKind kind) const;
    // The first entry of the kind equal to value; a Null value matches any entry of the kind.
    int32_t IndexOfKindValue(TuiFilterValueItemKind kind, const rtl::Variant& value) const;
    // The entry of the value (found with the value's text), -1 when none.
    int32_t IndexOfValue(const rtl::Variant& value) const;
    // The separator below the recent entries, -1 when none.
    int32_t IndexOfSeparator() const;
    // The first value, or the count when there is none.
    int32_t IndexOfFirstValue() const;
    // The criteria's MaxValueListCount: the values (not the special entries) the list takes at most; 0 no limit.
    int32_t MaxEntryCount() const;

    // Set by lists whose entries are matched by display text before value.
    bool CompareTexts() const { return FCompareTexts; }
    void SetCompareTexts(bool compareTexts) { FCompareTexts = compareTexts; }

protected:
    // What CompareEntry compares, made once per value: the text (upper-cased when the criteria ignores case; empty
    // unless texts are compared) and the prepared value.
    struct TValueKey {
        rtl::UnicodeString Text;
        rtl::Variant Value;
    };
    TValueKey ValueKeyOf(const rtl::Variant& value, rtl::UnicodeStringView text) const;
    // The text a value is compared by: empty unless texts are compared.
    rtl::UnicodeString KeyTextOf(rtl::UnicodeStringView text) const;
    int CompareValueKeys(const TValueKey& a, const TValueKey& b) const;
    // A value read for the list with what it is compared by. Most values compare as they are: only the others keep
    // a prepared copy, which would otherwise double the heap blocks of a read of every record.
    struct TReadValue {
        rtl::Variant Value;
        // Empty unless texts are compared.
        rtl::UnicodeString KeyText;
        std::unique_ptr<rtl::Variant> Prepared;

        const rtl::Variant& ComparedValue() const { return Prepared ? *Prepared : Value; }
    };
    TReadValue ReadValueOf(rtl::Variant value, rtl::UnicodeStringView text) const;
    // The display text of the value read at a position.
    using TReadValueText = std::function<rtl::UnicodeString(int32_t position)>;
    // Puts the values read, in the order read, after the special entries of a list without values as AddValueEntry
    // would one by one: distinct (the first of equal ones), the first MaxEntryCount of them, sorted. One sort of the
    // values read does it, and only the values kept are asked their texts.
    void AppendDistinctValues(std::vector<TReadValue> values, const TReadValueText& textOf);
    // Whether ANSI strings compare here as they are kept: no texts compared, no case ignored.
    bool ComparesAnsiTextsAsStored() const;
    // The ANSI display text of the value read at a position: a view of it where it is kept, else of text, which
    // receives it.
    using TReadAnsiText = std::function<std::string_view(int32_t position, rtl::AnsiString& text)>;
    // AppendDistinctValues for values that are ANSI strings (not Null) while ComparesAnsiTextsAsStored, read where
    // they are kept: the kept ones and their display texts are copied aside, and become a Variant and a string of
    // their entry's own when the entry is asked for.
    void AppendDistinctAnsiTexts(const std::vector<std::string_view>& texts, const TReadAnsiText& textOf);

private:
    // An entry of the list: its kind and its item in FItems, or, while its value is pending, the place of its texts
    // in FStoredTextStarts.
    struct TEntry {
        TuiFilterValueItemKind Kind = fviValue;
        bool Pending = false;
        uint32_t Index = 0;
    };
    // Where a pending value's ANSI text starts in FStoredTexts and its display text in FStoredDisplayTexts; each ends
    // where the next one starts. A value shown as its own ASCII text keeps no ANSI text: its display text is both.
    struct TStoredTextStart {
        uint32_t Text = 0;
        uint32_t DisplayText = 0;
        bool ShownAsIs = false;
    };
    void CheckIndex(int32_t index) const;
    // Makes room after the entries for the kept values (positions into readCount values read, in their sorted order)
    // and visits each with its place among the new entries, in the order read.
    void AppendKeptPlaces(const std::vector<int32_t>& kept, size_t readCount,
                          const std::function<void(size_t entry, int32_t position)>& visit);
    // A new item, as an entry of the kind.
    TEntry AddItem(TuiFilterValueItemKind kind, rtl::Variant value, rtl::UnicodeString displayText) const;
    // The pending value's ANSI text and display text.
    rtl::AnsiString StoredText(uint32_t index) const;
    rtl::UnicodeStringView StoredDisplayText(uint32_t index) const;
    // The entry's item, made from its stored texts when its value is still pending.
    const TuiFilterValueItem& ItemOf(size_t index) const;
    void Insert(int32_t index, TuiFilterValueItemKind kind, const rtl::Variant& value, rtl::UnicodeStringView text);

    TuiFilterCriteria& FCriteria;
    mutable std::vector<TEntry> FEntries;
    // The entries' items, each made once (an entry taken out leaves its item until the list is cleared). A value read
    // from a stored ANSI text gets its item only when its entry is asked for: most of hundreds of thousands never
    // are, and each would hold a Variant and a string of its own, megabytes of fresh memory, which under Wine fault
    // in page by page. The deque keeps an item where it is while others are made.
    mutable std::deque<TuiFilterValueItem> FItems;
    // One start per pending value, in the order read.
    std::vector<TStoredTextStart> FStoredTextStarts;
    // The pending values' ANSI texts, one after another.
    std::string FStoredTexts;
    // The pending values' display texts, one after another.
    rtl::UnicodeString FStoredDisplayTexts;
    bool FUnsortedTail = false;
    bool FCompareTexts = false;
};

} // namespace ui
