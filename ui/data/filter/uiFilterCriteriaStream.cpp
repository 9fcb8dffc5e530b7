// TuiFilterCriteria: the filter stream, copying one criteria into another through it, and the criteria in property
// streams.

#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "rtl/text/CodePages.h"
#include "ui/core/encoding/uxStream.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/filter/uiFilterWrapper.h"
#include "ui/data/values/uiVariantStreams.h"

#include <algorithm>

namespace ui {

namespace {

// The header's markers of versions 2 and 3.
constexpr int32_t filterStreamVersion2Header = -1;
constexpr int32_t filterStreamVersion3Header = -2;

// Every entry takes at least its flag byte: a count beyond the bytes left cannot be true.
void CheckEntryCount(rtl::TStream& stream, int32_t count) {
    // A count of 0 passes even at the stream's end, and a negative count is refused.
    if (count < 0 || count > stream.Size() - stream.Position()) {
        RaiseDataReadError();
    }
}

rtl::UnicodeString ReadFilterText(rtl::TStream& stream, bool wide) {
    // The wide flag comes from the condition's format marker. Without it the text is stored in the
    // ANSI code page and converted.
    return wide ? ReadStreamWideString(stream) : rtl::AnsiToUnicode(ReadStreamString(stream));
}

constexpr TuiFilterCriteriaOptions AllFilterCriteriaOptions{fcoCaseInsensitive, fcoShowOperatorDescription, fcoSoftNull,
                                                            fcoSoftCompare, fcoIgnoreNull};

// The options as their bits; bits of no option are refused.
TuiFilterCriteriaOptions ReadFilterCriteriaOptions(rtl::TReader& reader) {
    // The stored integer is taken as raw bits, matching the writer, which stores Bits() cast to
    // int32.
    const auto bits = static_cast<uint32_t>(reader.ReadInteger());
    if ((bits & ~AllFilterCriteriaOptions.Bits()) != 0) {
        throw rtl::EReadError(rtl::RtlMessages::InvalidPropertyValue);
    }
    return TuiFilterCriteriaOptions::FromBits(bits);
}

} // namespace

// The entries' own parts of the stream

void TuiCustomFilterCriteriaItem::ReadItemData(rtl::TStream&) {}

void TuiCustomFilterCriteriaItem::WriteItemData(rtl::TStream&) const {}

// The root has no parent and is depth 0. A list two groups below it is depth 2.
int32_t TuiFilterCriteriaItemList::Depth() const {
    int32_t depth = 0;
    for (const TuiFilterCriteriaItemList* list = Parent(); list; list = list->Parent()) {
        ++depth;
    }
    return depth;
}

void TuiFilterCriteriaItemList::ReadItemData(rtl::TStream& stream) {
    // The check runs before any of the list is read, so a stream nesting groups past
    // MaxFilterStreamDepth ends in a read error instead of recursing through ReadEntries without
    // limit.
    if (Depth() > MaxFilterStreamDepth) {
        RaiseDataReadError();
    }
    const uint8_t boolOperator = ReadStreamByte(stream);
    if (boolOperator >= uiFilterBoolOperatorKindCount) {
        RaiseDataReadError();
    }
    ChangeBoolOperator(static_cast<TuiFilterBoolOperatorKind>(boolOperator));
    ReadEntries(stream, ReadStreamInteger(stream));
}

void TuiFilterCriteriaItemList::ReadEntries(rtl::TStream& stream, int32_t count) {
    // The count is checked against the bytes left before any entry is created.
    CheckEntryCount(stream, count);
    for (int32_t index = 0; index < count; ++index) {
        TuiCustomFilterCriteriaItem* entry = nullptr;
        if (ReadStreamByte(stream) != 0) {
            // A new group starts as AND, and its ReadItemData then sets the stream's operator.
            entry = &AddGroup(fboAnd);
        } else {
            // The values are placeholders. ReadItemData then sets the item link, kind, display
            // text and value.
            entry = &AddCondition(nullptr, fokEqual, rtl::Variant(), u"");
        }
        entry->ReadItemData(stream);
        // An entry that reads in empty is counted in the criteria's dropped totals and deleted, so
        // it does not stay in the tree.
        if (entry->HasNoContent()) {
            OwnerCriteria().CountDroppedEntry(*entry);
            delete entry;
        }
    }
}

void TuiFilterCriteriaItemList::WriteItemData(rtl::TStream& stream) const {
    // The layout mirrors ReadItemData and ReadEntries: operator byte, count, then for each entry a
    // flag byte (true for a group) followed by its own data.
    WriteStreamByte(stream, BoolOperator());
    WriteStreamInteger(stream, GetCount());
    for (const TuiCustomFilterCriteriaItem* entry : FEntries) {
        WriteStreamBoolean(stream, entry->IsItemList());
        entry->WriteItemData(stream);
    }
}

void TuiFilterCriteriaItem::ReadItemData(rtl::TStream& stream) {
    // Fields are read in the order WriteItemData writes them: marker, kind, display text, ID, name
    // (version 3 only), value.
    const bool wide = ReadStreamFormatMarker(stream);
    const uint8_t kind = ReadStreamByte(stream);
    if (kind >= uiFilterOperatorKindCount) {
        RaiseDataReadError();
    }
    const rtl::UnicodeString displayText = ReadFilterText(stream, wide);
    const int32_t id = ReadStreamInteger(stream);
    TuiFilterCriteria& criteria = OwnerCriteria();
    // ReadCriteriaStream sets LoadedStreamVersion before the root is read, so it is valid here.
    const rtl::UnicodeString name =
        criteria.LoadedStreamVersion() >= 3 ? ReadFilterText(stream, wide) : rtl::UnicodeString();
    const rtl::Variant value = ReadStreamVariant(stream);
    // The item before the value: a descendant prepares the value for its item's type.
    SetItemLinkValue(criteria.ResolveItemLink(name, id));
    FOperatorKind = static_cast<TuiFilterOperatorKind>(kind);
    ChangeDisplayValue(displayText);
    AssignValue(value);
    FillBlankDisplayValue();
}

void TuiFilterCriteriaItem::WriteItemData(rtl::TStream& stream) const {
    const TuiFilterCriteria& criteria = OwnerCriteria();
    // Writing always uses the ANSI form, while reading also accepts the wide form.
    WriteAnsiFormatMarker(stream);
    WriteStreamByte(stream, OperatorKind());
    WriteStreamString(stream, rtl::UnicodeToAnsi(DisplayValue()));
    rtl::TObject* itemLink = GetItemLinkValue();
    // The ID is written in every version, so version-2 readers and ResolveItemLink's fallback can
    // still find the item.
    WriteStreamInteger(stream, criteria.GetIDByItemLink(itemLink));
    if (criteria.SavedStreamVersion() >= 3) {
        WriteStreamString(stream, rtl::UnicodeToAnsi(criteria.GetNameByItemLink(itemLink)));
    }
    WriteStreamVariant(stream, Value());
}

// The criteria's stream

void TuiFilterCriteria::WriteCriteriaStream(rtl::TStream& stream, uint8_t requestedVersion) const {
    // Zero means the criteria's own version. Otherwise the lower one wins: own 3 and requested 2
    // give 2, while requested 5 gives 3.
    const uint8_t version = requestedVersion != 0 ? std::min(FStreamVersion, requestedVersion) : FStreamVersion;
    WriteTree(stream, version);
}

void TuiFilterCriteria::WriteTree(rtl::TStream& stream, uint8_t version) const {
    // Version 1, a bare count of AND entries, cannot hold the root's operator: it is read, never written.
    version = std::max<uint8_t>(version, 2);
    // This must be set before the root is written, because each condition's WriteItemData asks
    // SavedStreamVersion whether to write its name.
    FSavedStreamVersion = version;
    WriteStreamInteger(stream, version >= 3 ? filterStreamVersion3Header : filterStreamVersion2Header);
    FRoot->WriteItemData(stream);
}

TuiFilterDroppedEntries TuiFilterCriteria::ReadCriteriaStream(rtl::TStream& stream) {
    LockChanges();
    const bool changedBefore = FChanged;
    const uint8_t loadedBefore = FLoadedStreamVersion;
    // Read into a root that is not yet the criteria's, so that a stream failing half way leaves the tree.
    std::unique_ptr<TuiFilterCriteriaItemList> root = CreateRoot();
    // The dropped counts start at zero for each read, and ReadEntries adds to them through
    // CountDroppedEntry.
    FDroppedEntries = {};
    try {
        const int32_t header = ReadStreamInteger(stream);
        if (header == filterStreamVersion2Header || header == filterStreamVersion3Header) {
            // A header of -2 means version 3 and -1 means version 2. Any other value is a
            // version-1 entry count: 5 reads five entries into the AND root, and a negative count
            // reads none.
            FLoadedStreamVersion = header == filterStreamVersion3Header ? 3 : 2;
            root->ReadItemData(stream);
        } else {
            FLoadedStreamVersion = 1;
            root->ReadEntries(stream, std::max(header, 0));
        }
    } catch (...) {
        // The half-read root is destroyed, and the changed flag and loaded version return to their
        // earlier values. The lock ends through CancelLock instead of the UnlockChanges used on
        // success.
        root.reset();
        FChanged = changedBefore;
        FLoadedStreamVersion = loadedBefore;
        CancelLock();
        throw;
    }
    // After the swap, root holds the old tree, which the reset frees.
    FRoot.swap(root);
    root.reset();
    MarkChanged();
    UnlockChanges();
    return FDroppedEntries;
}

void TuiFilterCriteria::CountDroppedEntry(const TuiCustomFilterCriteriaItem& entry) {
    ++(entry.IsItemList() ? FDroppedEntries.Groups : FDroppedEntries.Conditions);
}

rtl::TObject* TuiFilterCriteria::ResolveItemLink(rtl::UnicodeStringView name, int32_t id) const {
    if (name.empty()) {
        return GetItemLinkByID(id);
    }
    // If the name is found, that item wins. If it is not, ID 4 pointing at an unnamed item gives
    // that item, and pointing at a named item gives null.
    if (rtl::TObject* byName = GetItemLinkByName(name)) {
        return byName;
    }
    // An item found by ID that has a name of its own is another item than the one the stream named.
    rtl::TObject* byId = GetItemLinkByID(id);
    return byId && GetNameByItemLink(byId).empty() ? byId : nullptr;
}

void TuiFilterCriteria::Assign(const rtl::TPersistent* source) {
    if (const auto* criteria = dynamic_cast<const TuiFilterCriteria*>(source)) {
        AssignCriteria(*criteria, false);
        return;
    }
    TPersistent::Assign(source);
}

void TuiFilterCriteria::AssignCriteria(const TuiFilterCriteria& source, bool byItemIDs) {
    // Assigning a criteria to itself does nothing. Otherwise the settings are copied, then the
    // items through a stream, then the event handler, all under one change lock that is released
    // even when a step throws.
    if (&source == this) {
        return;
    }
    LockChanges();
    try {
        SetDateTextFormat(source.FDateTextFormat);
        FMaxValueListCount = source.FMaxValueListCount;
        SetOptions(source.FOptions);
        SetPercentWildcard(source.FPercentWildcard);
        FExpandBetween = source.FExpandBetween;
        FExpandNotLike = source.FExpandNotLike;
        FExpandIn = source.FExpandIn;
        FLikeAvailable = source.FLikeAvailable;
        SetUnderscoreWildcard(source.FUnderscoreWildcard);
        AssignItems(source, byItemIDs);
        CopyEvents(source);
    } catch (...) {
        UnlockChanges();
        throw;
    }
    UnlockChanges();
}

void TuiFilterCriteria::CopyEvents(const TuiFilterCriteria& source) {
    FOnChanged = source.FOnChanged;
}

void TuiFilterCriteria::AssignItems(const TuiFilterCriteria& source, bool byItemIDs) {
    // Equal trees skip the round trip, which would otherwise pass through ReadCriteriaStream and
    // its MarkChanged.
    if (IsSameCriteria(source, byItemIDs)) {
        return;
    }
    // Without names in the stream the copied conditions find their items by ID alone.
    const uint8_t version = std::min({source.FStreamVersion, FStreamVersion, byItemIDs ? uint8_t{2} : uint8_t{3}});
    rtl::TStringStream stream;
    source.WriteTree(stream, version);
    stream.SetPosition(0);
    // The dropped-entry counts ReadCriteriaStream returns are discarded here.
    ReadCriteriaStream(stream);
}

bool TuiFilterCriteria::IsSameCriteria(const TuiFilterCriteria& other, bool byItemIDs) const {
    // The version rule matches AssignItems, so both trees are written alike. Comparing the two
    // texts covers operators, kinds, display texts, IDs, names and values. WriteTree also sets
    // each criteria's SavedStreamVersion.
    const uint8_t version = std::min({FStreamVersion, other.FStreamVersion, byItemIDs ? uint8_t{2} : uint8_t{3}});
    rtl::TStringStream own;
    rtl::TStringStream others;
    WriteTree(own, version);
    other.WriteTree(others, version);
    return own.DataString() == others.DataString();
}

// Property streams

void TuiFilterCriteria::DefinePublishedProperties(rtl::TFiler& filer) {
    filer.DefineProperty(
        u"MaxValueListCount", [this](rtl::TReader& reader) { SetMaxValueListCount(reader.ReadInteger()); },
        [this](rtl::TWriter& writer) { writer.WriteInteger(FMaxValueListCount); }, true);
    filer.DefineProperty(
        u"Options", [this](rtl::TReader& reader) { SetOptions(ReadFilterCriteriaOptions(reader)); },
        [this](rtl::TWriter& writer) { writer.WriteInteger(static_cast<int32_t>(FOptions.Bits())); }, true);
    filer.DefineProperty(
        u"PercentWildcard", [this](rtl::TReader& reader) { SetPercentWildcard(reader.ReadChar()); },
        [this](rtl::TWriter& writer) { writer.WriteChar(FPercentWildcard); }, true);
    filer.DefineProperty(
        u"UnderscoreWildcard", [this](rtl::TReader& reader) { SetUnderscoreWildcard(reader.ReadChar()); },
        [this](rtl::TWriter& writer) { writer.WriteChar(FUnderscoreWildcard); }, true);
}

bool TuiFilterCriteria::HasDataToStore() const {
    // A default root, AND with no entries, has nothing to store, except while
    // SaveToComponentStream is writing.
    return FSavingToStream || FRoot->BoolOperator() != fboAnd || FRoot->GetCount() > 0;
}

// The tree is written even when empty, so that the read replaces whatever tree the criteria read into holds.
void TuiFilterCriteria::SaveToComponentStream(rtl::TStream& stream) {
    TFilterWrapper wrapper(*this);
    // The flag stays raised for the whole WriteProperties call and is cleared whether or not it
    // throws.
    FSavingToStream = true;
    try {
        rtl::TWriter(stream).WriteProperties(wrapper);
    } catch (...) {
        FSavingToStream = false;
        throw;
    }
    FSavingToStream = false;
}

// What a stream failing half way already changed is reported too.
void TuiFilterCriteria::LoadFromStream(rtl::TStream& stream) {
    TFilterWrapper wrapper(*this);
    // The change lock spans the whole property read and is released on both paths.
    LockChanges();
    try {
        rtl::TReader(stream).ReadProperties(wrapper);
    } catch (...) {
        UnlockChanges();
        throw;
    }
    UnlockChanges();
}

} // namespace ui
