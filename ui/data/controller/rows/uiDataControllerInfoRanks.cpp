// TuiCustomDataControllerInfo: the sort of the record list by ranks. Each field of the total sorting list is ranked
// once (a number per record in the field's order, equal values sharing one), and the ranks are kept until the
// records' values, the fields or the listed records change, so a sort that follows another ranks only the fields that
// were not sorted or grouped by before. The records are then sorted by keys that pack their ranks, field after field,
// with the record index deciding ties as the comparison of records does.

#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/rows/uiRecordSort.h"
#include "ui/data/controller/rows/uiSortingFieldList.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/controller/uiDataField.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/storage/uiStoredNumbers.h"
#include "ui/data/storage/uiValueDefs.h"
#include "ui/data/values/uiAnsiSortKey.h"
#include "ui/data/values/uiReferenceValueTypes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace ui {

namespace {

// A record's ANSI text beside it, as a sort key: its first 16 bytes as two numbers, which order most pairs without a
// call through the value type or a reach into the text, and the stored string for the rest. Kept small (32 bytes):
// hundreds of thousands of them are fresh memory, which under Wine faults in page by page.
struct TTextRankEntry {
    uint64_t Head[2];
    const rtl::AnsiString* Text;
    int32_t Record;
    // As the item's comparison orders them: a null value, then a value without a text, then the texts.
    enum : int8_t { NullValue, Textless, HasText } Presence;
};

int CompareTextRankEntries(const TTextRankEntry& a, const TTextRankEntry& b) {
    if (a.Presence != b.Presence || a.Presence != TTextRankEntry::HasText) {
        return (a.Presence > b.Presence) - (a.Presence < b.Presence);
    }
    for (int half = 0; half < 2; ++half) {
        if (a.Head[half] != b.Head[half]) {
            return a.Head[half] < b.Head[half] ? -1 : 1;
        }
    }
    return CompareAnsiSortKeyTails(*a.Text, *b.Text);
}

// readReference(record, reference) reads a record's value as its comparison does: true for a null value.
template <class ReadReference>
std::vector<int32_t> RankByAnsiTexts(const std::vector<int32_t>& records, int32_t recordCount,
                                     ReadReference&& readReference) {
    const auto readEntry = [&records, &readReference](size_t position) {
        TTextRankEntry entry{};
        entry.Record = records[position];
        TuiValueReference reference = nullptr;
        if (readReference(entry.Record, reference)) {
            entry.Presence = TTextRankEntry::NullValue;
        } else if (reference == nullptr) {
            entry.Presence = TTextRankEntry::Textless;
        } else {
            entry.Presence = TTextRankEntry::HasText;
            entry.Text = static_cast<const rtl::AnsiString*>(reference);
            const TuiAnsiSortKey key = MakeAnsiSortKey(*entry.Text);
            entry.Head[0] = key.Head[0];
            entry.Head[1] = key.Head[1];
        }
        return entry;
    };
    // Texts compared by their bytes are a consistent order: sorted in place.
    return RankEntries(
        records.size(), recordCount, readEntry, CompareTextRankEntries,
        [](const TTextRankEntry& entry) { return entry.Record; }, TuiEntryOrder::Consistent);
}

// A record's number beside it: a sort reads it there instead of through the value type in the record's buffer.
struct TNumberRankEntry {
    TuiStoredNumber Number;
    int32_t Record;
    // As the value type orders them: a null value, then a Float's NaN, then the numbers (-0 equal to 0).
    enum : int8_t { NullValue, NotANumber, HasNumber } Presence;
};

TNumberRankEntry ReadNumberRankEntry(TuiDataStorage& storage, const TuiValueDef& valueDef, TuiStoredNumberKind kind,
                                     int32_t record) {
    TNumberRankEntry entry{};
    entry.Record = record;
    if (!ReadStoredNumber(storage, record, valueDef, kind, entry.Number)) {
        entry.Presence = TNumberRankEntry::NullValue;
    } else if (kind == TuiStoredNumberKind::Float && std::isnan(entry.Number.Float)) {
        entry.Presence = TNumberRankEntry::NotANumber;
    } else {
        entry.Presence = TNumberRankEntry::HasNumber;
    }
    return entry;
}

// Ranks entryAt(0), entryAt(1), ... as they come, one rank up at each change of value; false, with the ranks of some
// of their records written, at the first entry that is less than the one before.
template <class EntryAt, class Compare>
bool RankInGivenOrder(size_t count, EntryAt&& entryAt, const Compare& compare, std::vector<int32_t>& ranks) {
    int32_t rank = 0;
    TNumberRankEntry previous{};
    for (size_t position = 0; position < count; ++position) {
        const TNumberRankEntry entry = entryAt(position);
        if (position > 0) {
            const int order = compare(previous, entry);
            if (order > 0) {
                return false;
            }
            rank += order != 0;
        }
        ranks[static_cast<size_t>(entry.Record)] = rank;
        previous = entry;
    }
    return true;
}

std::vector<int32_t> RankByNumbers(TuiDataStorage& storage, const TuiValueDef& valueDef, TuiStoredNumberKind kind,
                                   const std::vector<int32_t>& records, int32_t recordCount) {
    const bool floats = kind == TuiStoredNumberKind::Float;
    const auto compare = [floats](const TNumberRankEntry& a, const TNumberRankEntry& b) {
        if (a.Presence != b.Presence || a.Presence != TNumberRankEntry::HasNumber) {
            return (a.Presence > b.Presence) - (a.Presence < b.Presence);
        }
        return floats ? (a.Number.Float > b.Number.Float) - (a.Number.Float < b.Number.Float)
                      : (a.Number.Integer > b.Number.Integer) - (a.Number.Integer < b.Number.Integer);
    };
    const auto readEntry = [&](size_t position) {
        return ReadNumberRankEntry(storage, valueDef, kind, records[position]);
    };
    std::vector<int32_t> ranks(static_cast<size_t>(recordCount));
    // Records filled in the order of their numbers (a list by line number) are ranked as they lie, without a buffer
    // of their entries: megabytes of fresh memory, which under Wine fault in page by page.
    if (RankInGivenOrder(records.size(), readEntry, compare, ranks)) {
        return ranks;
    }
    std::vector<TNumberRankEntry> entries(records.size());
    for (size_t position = 0; position < records.size(); ++position) {
        entries[position] = readEntry(position);
    }
    // Numbers are a strict order: the unstable sort in place serves, without the merge sort's copies.
    std::sort(entries.begin(), entries.end(),
              [&compare](const TNumberRankEntry& a, const TNumberRankEntry& b) { return compare(a, b) < 0; });
    RankInGivenOrder(
        entries.size(), [&entries](size_t position) { return entries[position]; }, compare, ranks);
    return ranks;
}

// The listed records in storage order, where the first steps of a ranking compare values that lie near each other:
// the list itself when it is in that order already, else its records put in order into reordered.
const std::vector<int32_t>& InStorageOrder(const std::vector<int32_t>& listed, int32_t recordCount,
                                           std::vector<int32_t>& reordered) {
    if (std::adjacent_find(listed.begin(), listed.end(), std::greater_equal<>()) == listed.end()) {
        return listed;
    }
    std::vector<bool> isListed(static_cast<size_t>(recordCount));
    for (const int32_t record : listed) {
        isListed[static_cast<size_t>(record)] = true;
    }
    reordered.clear();
    reordered.reserve(listed.size());
    for (int32_t record = 0; record < recordCount; ++record) {
        if (isListed[static_cast<size_t>(record)]) {
            reordered.push_back(record);
        }
    }
    return reordered;
}

struct TSortedField {
    const std::vector<int32_t>* Ranks;
    int32_t MaxRank;
    bool Descending;
};

// The records sorted by a key of their ranks packed most significant first (a descending field's ranks counted from
// its last), then by record index; false, with nothing sorted, when the ranks need more than 64 bits.
bool SortByPackedRanks(std::vector<int32_t>& records, const std::vector<TSortedField>& fields) {
    int bitCount = 0;
    for (const TSortedField& field : fields) {
        bitCount += std::bit_width(static_cast<uint32_t>(field.MaxRank));
    }
    if (bitCount > 64) {
        return false;
    }
    const auto keyOf = [&fields](int32_t record) {
        uint64_t key = 0;
        for (const TSortedField& field : fields) {
            const int32_t rank = (*field.Ranks)[static_cast<size_t>(record)];
            key = (key << std::bit_width(static_cast<uint32_t>(field.MaxRank))) |
                  static_cast<uint32_t>(field.Descending ? field.MaxRank - rank : rank);
        }
        return std::pair<uint64_t, int32_t>{key, record};
    };
    // A list sorted before and filled since in its order is seen to be in order without a buffer of its keys.
    bool inOrder = true;
    for (size_t position = 1; position < records.size() && inOrder; ++position) {
        inOrder = keyOf(records[position - 1]) < keyOf(records[position]);
    }
    if (inOrder) {
        return true;
    }
    std::vector<std::pair<uint64_t, int32_t>> keyed(records.size());
    for (size_t position = 0; position < records.size(); ++position) {
        keyed[position] = keyOf(records[position]);
    }
    std::sort(keyed.begin(), keyed.end());
    for (size_t position = 0; position < records.size(); ++position) {
        records[position] = keyed[position].second;
    }
    return true;
}

} // namespace

// The values the storage holds are read once, each beside its record, from the records' buffers, and compared as
// CompareFieldValues compares them; a provider's field is compared by CompareFieldValues itself.
std::vector<int32_t> TuiCustomDataControllerInfo::RankByField(const TuiCustomDataField& field,
                                                              const std::vector<int32_t>& records,
                                                              int32_t recordCount) {
    const TuiValueDef* valueDef = field.EffectiveValueDef();
    const bool isAnsiText = valueDef != nullptr && &valueDef->ValueType() == &TuiStringValueType::Instance();
    if (valueDef == nullptr || (FDataController.IsProviderMode() && FDataController.IsProviderField(field))) {
        if (isAnsiText) {
            TuiCustomDataProvider& provider = FDataController.Provider();
            return RankByAnsiTexts(records, recordCount, [&provider, &field](int32_t record, auto& reference) {
                return provider.GetComparedValuePointer(record, field, reference);
            });
        }
        return RankEntries(
            records.size(), recordCount, [&records](size_t position) { return records[position]; },
            [this, &field](int32_t a, int32_t b) { return FDataController.CompareFieldValues(a, b, field); },
            [](int32_t record) { return record; });
    }
    TuiDataStorage& storage = FDataController.DataStorage();
    if (isAnsiText) {
        return RankByAnsiTexts(records, recordCount, [&storage, valueDef](int32_t record, auto& reference) {
            return storage.ReadValuePointer(record, *valueDef, reference);
        });
    }
    if (const std::optional<TuiStoredNumberKind> kind = StoredNumberKindOf(valueDef->ValueType())) {
        return RankByNumbers(storage, *valueDef, *kind, records, recordCount);
    }
    struct TStoredValue {
        TuiValueReference Reference = nullptr;
        int32_t Record = 0;
        bool Null = true;
    };
    return RankEntries(
        records.size(), recordCount,
        [&records, &storage, valueDef](size_t position) {
            TStoredValue value;
            value.Record = records[position];
            value.Null = storage.ReadValuePointer(value.Record, *valueDef, value.Reference);
            return value;
        },
        [valueDef](const TStoredValue& a, const TStoredValue& b) {
            return valueDef->CompareValues(a.Null, b.Null, a.Reference, b.Reference);
        },
        [](const TStoredValue& value) { return value.Record; });
}

void TuiCustomDataControllerInfo::ForgetRanks() {
    FFieldRanks.clear();
}

const TuiCustomDataControllerInfo::TFieldRanks*
TuiCustomDataControllerInfo::FindKeptRanks(const TuiCustomDataField& field) const {
    const auto kept = std::find_if(FFieldRanks.begin(), FFieldRanks.end(), [&](const TFieldRanks& ranked) {
        return ranked.Field == &field && ranked.ValueDef == field.EffectiveValueDef();
    });
    return kept != FFieldRanks.end() ? &*kept : nullptr;
}

const std::vector<int32_t>* TuiCustomDataControllerInfo::KeptRanksOf(const TuiCustomDataField& field) const {
    const TFieldRanks* kept = FindKeptRanks(field);
    return kept ? &kept->Ranks : nullptr;
}

void TuiCustomDataControllerInfo::SortRecordsByRanks() {
    const int32_t recordCount = *std::max_element(FRecordList.begin(), FRecordList.end()) + 1;
    const int32_t fieldCount = FTotalSortingList->GetCount();
    std::erase_if(FFieldRanks,
                  [this](const TFieldRanks& ranked) { return FTotalSortingList->Find(*ranked.Field) < 0; });
    // Room for every field, so that the ranks already taken stay where they are.
    FFieldRanks.reserve(FFieldRanks.size() + static_cast<size_t>(fieldCount));
    std::vector<TFieldRanks> sourceRanks;
    sourceRanks.reserve(static_cast<size_t>(fieldCount));
    std::vector<int32_t> reordered;
    const std::vector<int32_t>* listed = nullptr;
    std::vector<TSortedField> fields;
    for (int32_t index = 0; index < fieldCount; ++index) {
        const TuiSortingFieldEntry& entry = FTotalSortingList->GetEntry(index);
        const TuiCustomDataField& field = *entry.Field;
        const TFieldRanks* ranked = FindKeptRanks(field);
        if (ranked == nullptr) {
            if (listed == nullptr) {
                listed = &InStorageOrder(FRecordList, recordCount, reordered);
            }
            TFieldRanks made{&field, field.EffectiveValueDef(), RankByField(field, *listed, recordCount), 0};
            for (const int32_t record : *listed) {
                made.MaxRank = std::max(made.MaxRank, made.Ranks[static_cast<size_t>(record)]);
            }
            // A source's values may change without a word to the controller: its fields are ranked at every sort.
            const bool fromSource = FDataController.IsProviderMode() && FDataController.IsProviderField(field);
            ranked = &(fromSource ? sourceRanks : FFieldRanks).emplace_back(std::move(made));
        }
        fields.push_back({&ranked->Ranks, ranked->MaxRank, entry.SortOrder == soDescending});
    }
    if (SortByPackedRanks(FRecordList, fields)) {
        return;
    }
    SortRecordIndexes(FRecordList, [this, &fields](int32_t a, int32_t b) {
        for (const TSortedField& field : fields) {
            const int32_t rankA = (*field.Ranks)[static_cast<size_t>(a)];
            const int32_t rankB = (*field.Ranks)[static_cast<size_t>(b)];
            if (rankA != rankB) {
                return (rankA < rankB) != field.Descending ? -1 : 1;
            }
        }
        return FDataController.CompareRecordsByIndex(a, b);
    });
}

} // namespace ui
