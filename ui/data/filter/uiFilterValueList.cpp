/*
 * Keeps a filter drop-down's entries as small TEntry records that point either into a deque of
 * items or, for values appended in bulk from ANSI texts, into packed text buffers. A pending entry
 * gets a real item only when asked for, so const getters can still add to the mutable FItems and
 * FEntries. Lookups build a key from the display text (upper-cased via the locale when case is
 * ignored) and the criteria-prepared value, then bisect the sorted value section. They fall back
 * to a linear scan once unsorted values were appended. Bulk appends pick distinct values with one
 * sort and then fill the new entries in read order.
 */
#include "ui/data/filter/uiFilterValueList.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/filter/uiFilterValueOrder.h"
#include "ui/data/locale/uiLocale.h"
#include "ui/data/values/uiVariants.h"

#include <algorithm>
#include <cstddef>

namespace ui {

namespace {

// Key texts first when the list compares texts, then the prepared values.
int CompareFilterValueKeys(bool compareTexts, rtl::UnicodeStringView textA, const rtl::Variant& valueA,
                           rtl::UnicodeStringView textB, const rtl::Variant& valueB) {
    // When texts are not compared, both key texts are empty, so skipping the locale comparison
    // changes nothing.
    if (compareTexts) {
        const int result = GetLocale().CompareText(textA, textB, false);
        if (result != 0) {
            return result;
        }
    }
    // Equal texts fall through to the prepared values, so two values sharing a display text still
    // stay distinct entries.
    return CompareVariants(valueA, valueB);
}

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise be negative and
    // count as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The ANSI text converted as rtl::AnsiToUnicode converts it, after what target holds: ASCII, which every ANSI code
// page keeps, is widened where it goes, without a string of its own.
void AppendAnsiAsUnicode(rtl::UnicodeString& target, std::string_view text) {
    // Only non-ASCII bytes depend on the code page, so only they go through the full conversion.
    if (!IsAscii(text)) {
        target += rtl::AnsiToUnicode(text);
        return;
    }
    // Widened in place: appending the bytes as a range would make a string of them first.
    const size_t start = target.size();
    // Each ASCII byte becomes one UTF-16 unit of the same value: appending "ab" to "x" gives size
    // 3, with 'a' at 1 and 'b' at 2.
    target.resize(start + text.size());
    std::copy(text.begin(), text.end(), target.begin() + static_cast<std::ptrdiff_t>(start));
}

} // namespace

// GetCount counts every entry, pending or not, so pending values are indexable like any other.
void TuiFilterValueList::CheckIndex(int32_t index) const {
    if (index < 0 || index >= GetCount()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {index}));
    }
}

const TuiFilterValueItem& TuiFilterValueList::GetItem(int32_t index) const {
    CheckIndex(index);
    // ItemOf may turn a pending entry into an item here, so the first call for an index can
    // allocate.
    return ItemOf(static_cast<size_t>(index));
}

rtl::UnicodeStringView TuiFilterValueList::GetDisplayText(int32_t index) const {
    CheckIndex(index);
    const TEntry& entry = FEntries[static_cast<size_t>(index)];
    // A pending entry's text is read straight from the packed buffer, so no item is made just to
    // show it.
    return entry.Pending ? StoredDisplayText(entry.Index) : rtl::UnicodeStringView(FItems[entry.Index].DisplayText);
}

void TuiFilterValueList::ForEachDisplayText(const std::function<void(rtl::UnicodeStringView text)>& visit) const {
    // Only the pending texts an entry still stands for: an entry taken out leaves its text behind.
    std::vector<bool> listed(FStoredTextStarts.size());
    for (const TEntry& entry : FEntries) {
        if (entry.Pending) {
            listed[entry.Index] = true;
        } else {
            visit(FItems[entry.Index].DisplayText);
        }
    }
    // Pending texts come in buffer order, after all the made items.
    for (uint32_t index = 0; index < listed.size(); ++index) {
        if (listed[index]) {
            visit(StoredDisplayText(index));
        }
    }
}

TuiFilterValueList::TEntry TuiFilterValueList::AddItem(TuiFilterValueItemKind kind, rtl::Variant value,
                                                       rtl::UnicodeString displayText) const {
    // AddItem is const yet grows FItems, which is mutable; the returned index is the new item's
    // position in the deque.
    FItems.push_back({kind, std::move(value), std::move(displayText)});
    return {kind, false, static_cast<uint32_t>(FItems.size() - 1)};
}

rtl::AnsiString TuiFilterValueList::StoredText(uint32_t index) const {
    // ShownAsIs means the display text is the value's own ASCII bytes widened, so narrowing each
    // unit back gives the exact ANSI text.
    if (FStoredTextStarts[index].ShownAsIs) {
        const rtl::UnicodeStringView shown = StoredDisplayText(index);
        return rtl::AnsiString(shown.begin(), shown.end());
    }
    // A ShownAsIs slot appends nothing to FStoredTexts, so its Text start equals the next slot's.
    // Its neighbours' slices stay correct: starts Text 0 (as is) and Text 0 with "abc" stored give
    // "abc" to the second.
    const size_t end = index + 1 < FStoredTextStarts.size() ? FStoredTextStarts[index + 1].Text : FStoredTexts.size();
    return rtl::AnsiString(
        std::string_view(FStoredTexts).substr(FStoredTextStarts[index].Text, end - FStoredTextStarts[index].Text));
}

rtl::UnicodeStringView TuiFilterValueList::StoredDisplayText(uint32_t index) const {
    // Display slices run between consecutive starts, and the last runs to the buffer end: with
    // starts 0 and 3 and a buffer of 5 units, slot 1 is [3,5).
    const size_t start = FStoredTextStarts[index].DisplayText;
    const size_t end =
        index + 1 < FStoredTextStarts.size() ? FStoredTextStarts[index + 1].DisplayText : FStoredDisplayTexts.size();
    return rtl::UnicodeStringView(FStoredDisplayTexts).substr(start, end - start);
}

const TuiFilterValueItem& TuiFilterValueList::ItemOf(size_t index) const {
    // The entry is overwritten with a non-pending one of the same kind. Its stored texts stay in
    // the buffers until ClearEntriesList.
    TEntry& entry = FEntries[index];
    if (entry.Pending) {
        entry = AddItem(entry.Kind, rtl::Variant::FromAnsiString(StoredText(entry.Index)),
                        rtl::UnicodeString(StoredDisplayText(entry.Index)));
    }
    return FItems[entry.Index];
}

void TuiFilterValueList::DeleteItem(int32_t index) {
    CheckIndex(index);
    // Later indexes shift down by one, and FUnsortedTail is left as it was.
    FEntries.erase(FEntries.begin() + index);
}

int TuiFilterValueList::CompareEntry(int32_t index, const rtl::Variant& value, rtl::UnicodeStringView text) const {
    // GetItem materializes a pending entry, and both keys are rebuilt on every comparison.
    const TuiFilterValueItem& entry = GetItem(index);
    return CompareValueKeys(ValueKeyOf(entry.Value, entry.DisplayText), ValueKeyOf(value, text));
}

TuiFilterValueList::TValueKey TuiFilterValueList::ValueKeyOf(const rtl::Variant& value,
                                                             rtl::UnicodeStringView text) const {
    return {KeyTextOf(text), FCriteria.PrepareCompareValue(value)};
}

rtl::UnicodeString TuiFilterValueList::KeyTextOf(rtl::UnicodeStringView text) const {
    if (!FCompareTexts) {
        return {};
    }
    // Upper-casing both sides makes the locale comparison ignore case, since
    // CompareFilterValueKeys itself is called the same way either way.
    return FCriteria.Options().Contains(fcoCaseInsensitive) ? GetLocale().UpperCase(text) : rtl::UnicodeString(text);
}

TuiFilterValueList::TReadValue TuiFilterValueList::ReadValueOf(rtl::Variant value, rtl::UnicodeStringView text) const {
    // Prepared stays null when the criteria compares the value as it is, and ComparedValue then
    // returns Value.
    TReadValue read{std::move(value), KeyTextOf(text), nullptr};
    if (!FCriteria.ComparesValueAsIs(read.Value)) {
        read.Prepared = std::make_unique<rtl::Variant>(FCriteria.PrepareCompareValue(read.Value));
    }
    return read;
}

int TuiFilterValueList::CompareValueKeys(const TValueKey& a, const TValueKey& b) const {
    return CompareFilterValueKeys(FCompareTexts, a.Text, a.Value, b.Text, b.Value);
}

bool TuiFilterValueList::ComparesAnsiTextsAsStored() const {
    // An empty ANSI string variant is only a probe for how the criteria treats ANSI strings in
    // general.
    return !FCompareTexts && FCriteria.ComparesValueAsIs(rtl::Variant::FromAnsiString({}));
}

void TuiFilterValueList::AppendDistinctValues(std::vector<TReadValue> values, const TReadValueText& textOf) {
    std::vector<const rtl::Variant*> keys;
    keys.reserve(values.size());
    // Pointers into values stay valid because values is not resized before the values are moved
    // out below.
    for (const TReadValue& value : values) {
        keys.push_back(&value.ComparedValue());
    }
    const std::vector<int32_t> kept =
        DistinctValuePositions(keys, MaxEntryCount(), !FCompareTexts, [&values, this](int32_t a, int32_t b) {
            const TReadValue& valueA = values[static_cast<size_t>(a)];
            const TReadValue& valueB = values[static_cast<size_t>(b)];
            return CompareFilterValueKeys(FCompareTexts, valueA.KeyText, valueA.ComparedValue(), valueB.KeyText,
                                          valueB.ComparedValue());
        });
    // Taken before AppendKeptPlaces grows FEntries, so it marks the first new entry.
    const size_t firstValue = FEntries.size();
    AppendKeptPlaces(kept, values.size(), [&](size_t entry, int32_t position) {
        FEntries[firstValue + entry] =
            AddItem(fviValue, std::move(values[static_cast<size_t>(position)].Value), textOf(position));
    });
}

void TuiFilterValueList::AppendDistinctAnsiTexts(const std::vector<std::string_view>& texts,
                                                 const TReadAnsiText& textOf) {
    const size_t firstValue = FEntries.size();
    const std::vector<int32_t> kept = DistinctAnsiTextPositions(texts, MaxEntryCount());
    // Room for the kept texts at once (an ASCII display text is as long as its bytes; room left unused is never
    // touched): under Wine every block that grows into fresh memory costs a fault per page, and hundreds of thousands
    // of values fill megabytes.
    size_t keptBytes = 0;
    for (const int32_t position : kept) {
        keptBytes += texts[static_cast<size_t>(position)].size();
    }
    FStoredTexts.reserve(FStoredTexts.size() + keptBytes);
    FStoredDisplayTexts.reserve(FStoredDisplayTexts.size() + keptBytes);
    FStoredTextStarts.reserve(FStoredTextStarts.size() + kept.size());
    // Scratch string reused across calls; the view textOf returns may point into it, so it is
    // copied into the buffers before the next call.
    rtl::AnsiString shownText;
    AppendKeptPlaces(kept, texts.size(), [&](size_t entry, int32_t position) {
        const std::string_view value = texts[static_cast<size_t>(position)];
        const std::string_view shown = textOf(position, shownText);
        // Requiring ASCII keeps widening reversible; a non-ASCII text equal to its display would
        // not survive the round trip through StoredText.
        const bool shownAsIs = shown == value && IsAscii(value);
        // The entry's slot is the start about to be pushed, so its texts begin at the buffers'
        // current ends.
        FEntries[firstValue + entry] = {fviValue, true, static_cast<uint32_t>(FStoredTextStarts.size())};
        FStoredTextStarts.push_back(
            {static_cast<uint32_t>(FStoredTexts.size()), static_cast<uint32_t>(FStoredDisplayTexts.size()), shownAsIs});
        if (!shownAsIs) {
            FStoredTexts += value;
        }
        AppendAnsiAsUnicode(FStoredDisplayTexts, shown);
    });
}

void TuiFilterValueList::AppendKeptPlaces(const std::vector<int32_t>& kept, size_t readCount,
                                          const std::function<void(size_t entry, int32_t position)>& visit) {
    // The kept values' places among the entries, filled in the order read: the records are visited where they lie in
    // memory rather than all over it.
    std::vector<int32_t> placeOf(readCount, -1);
    for (size_t place = 0; place < kept.size(); ++place) {
        // With kept = {4,1} and readCount 5, placeOf[4] = 0 and placeOf[1] = 1; position 1 is
        // visited first, as entry 1.
        placeOf[static_cast<size_t>(kept[place])] = static_cast<int32_t>(place);
    }
    // New entries start as default non-pending fviValue records; every one is overwritten by
    // visit, since each place appears once in kept.
    FEntries.resize(FEntries.size() + kept.size());
    for (size_t position = 0; position < readCount; ++position) {
        if (placeOf[position] >= 0) {
            visit(static_cast<size_t>(placeOf[position]), static_cast<int32_t>(position));
        }
    }
}

void TuiFilterValueList::AddValueEntry(TuiFilterValueItemKind kind, const rtl::Variant& value,
                                       rtl::UnicodeStringView text, bool append) {
    if (kind == fviRecent) {
        int32_t separator = IndexOfSeparator();
        if (separator < 0) {
            // The new separator goes first, and the recent entry then goes above it at 0.
            Insert(0, fviSeparator, rtl::Variant::Null(), {});
            separator = 0;
        }
        // Inserting at the separator's index places the entry directly above it, below the earlier
        // recent entries.
        Insert(separator, kind, value, text);
        return;
    }
    if (kind != fviValue) {
        // Inserting at the first value puts the entry after the existing special entries, or at
        // the end when there are no values.
        Insert(IndexOfFirstValue(), kind, value, text);
        return;
    }
    if (append) {
        Insert(GetCount(), kind, value, text);
        // From now on FindValueEntry scans linearly after a failed bisection.
        FUnsortedTail = true;
        return;
    }
    const int32_t maxCount = MaxEntryCount();
    // The count runs from the first value to the end, so appended values count too; maxCount 0
    // means no limit.
    if (maxCount > 0 && GetCount() - IndexOfFirstValue() >= maxCount) {
        return;
    }
    int32_t index = 0;
    // When not found, index is the bisection's insertion point.
    if (!FindValueEntry(value, text, index)) {
        Insert(index, kind, value, text);
    }
}

void TuiFilterValueList::ClearEntriesList() {
    FEntries.clear();
    FItems.clear();
    FStoredTextStarts.clear();
    FStoredTexts.clear();
    FStoredDisplayTexts.clear();
    FUnsortedTail = false;
}

bool TuiFilterValueList::FindValueEntry(const rtl::Variant& value, rtl::UnicodeStringView text, int32_t& index) const {
    // Recent entries sit at the top in no sorted order, so they are checked one by one before the
    // values.
    for (int32_t recent = 0; recent < GetCount() && FEntries[static_cast<size_t>(recent)].Kind == fviRecent; ++recent) {
        if (CompareEntry(recent, value, text) == 0) {
            index = recent;
            return true;
        }
    }
    const int32_t firstValue = IndexOfFirstValue();
    int32_t low = firstValue;
    int32_t high = GetCount() - 1;
    bool found = false;
    while (low <= high) {
        // Lower-bound bisection: an equal entry moves high left, so low ends on the first equal
        // entry. Searching b in [a,b,b,c] at 2..5 ends with low = 3.
        const int32_t middle = low + (high - low) / 2;
        const int result = CompareEntry(middle, value, text);
        if (result < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            found = found || result == 0;
        }
    }
    // Without a match, low is where the value keeps the section sorted, and AddValueEntry inserts
    // there.
    index = low;
    // Values appended unsorted are not where the bisection looks.
    if (found || !FUnsortedTail) {
        return found;
    }
    // The scan covers the sorted part as well; when nothing matches, index keeps the bisection's
    // insertion point.
    for (int32_t position = firstValue; position < GetCount(); ++position) {
        if (CompareEntry(position, value, text) == 0) {
            index = position;
            return true;
        }
    }
    return false;
}

int32_t TuiFilterValueList::IndexForCriteriaItem(const TuiFilterCriteriaItem* condition) const {
    if (!condition) {
        return IndexOfKind(fviAll);
    }
    const TuiFilterOperatorKind kind = condition->OperatorKind();
    // IndexOfKind returns -1 when the list has no such special entry.
    if ((kind == fokEqual || kind == fokNotEqual) && condition->IsNullValue(condition->Value())) {
        return IndexOfKind(kind == fokEqual ? fviBlanks : fviNonBlanks);
    }
    int32_t index = 0;
    // Only an equal test can match a value, and FindValueEntry may match a recent entry before the
    // values.
    if (kind == fokEqual && FindValueEntry(condition->Value(), condition->DisplayValue(), index)) {
        return index;
    }
    return IndexOfKind(fviCustom);
}

int32_t TuiFilterValueList::IndexOfKind(TuiFilterValueItemKind kind) const {
    for (int32_t index = 0; index < GetCount(); ++index) {
        if (FEntries[static_cast<size_t>(index)].Kind == kind) {
            return index;
        }
    }
    return -1;
}

int32_t TuiFilterValueList::IndexOfKindValue(TuiFilterValueItemKind kind, const rtl::Variant& value) const {
    for (int32_t index = 0; index < GetCount(); ++index) {
        if (FEntries[static_cast<size_t>(index)].Kind == kind &&
            (value.IsNull() || VariantsEqual(GetItem(index).Value, value))) {
            return index;
        }
    }
    return -1;
}

int32_t TuiFilterValueList::IndexOfValue(const rtl::Variant& value) const {
    int32_t index = 0;
    // The text is VarToStr of the value, so when texts are compared an entry whose display text
    // differs from that is not found.
    return FindValueEntry(value, rtl::VarToStr(value), index) ? index : -1;
}

int32_t TuiFilterValueList::IndexOfSeparator() const {
    for (int32_t index = 0; index < GetCount(); ++index) {
        const TuiFilterValueItemKind kind = FEntries[static_cast<size_t>(index)].Kind;
        if (kind == fviSeparator) {
            return index;
        }
        // A separator counts only directly below a run of recent entries, or at the top when there
        // are none.
        if (kind != fviRecent) {
            return -1;
        }
    }
    return -1;
}

int32_t TuiFilterValueList::IndexOfFirstValue() const {
    for (int32_t index = 0; index < GetCount(); ++index) {
        if (FEntries[static_cast<size_t>(index)].Kind == fviValue) {
            return index;
        }
    }
    // Returning the count lets special entries be inserted at the end when the list holds no
    // values.
    return GetCount();
}

int32_t TuiFilterValueList::MaxEntryCount() const {
    return FCriteria.MaxValueListCount();
}

void TuiFilterValueList::Insert(int32_t index, TuiFilterValueItemKind kind, const rtl::Variant& value,
                                rtl::UnicodeStringView text) {
    // FUnsortedTail is not changed, so callers inserting out of order must set it themselves, as
    // the append path does.
    FEntries.insert(FEntries.begin() + index, AddItem(kind, value, rtl::UnicodeString(text)));
}

} // namespace ui
