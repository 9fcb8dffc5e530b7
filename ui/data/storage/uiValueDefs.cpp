/*
 * Each definition lays itself out in a record buffer, with a null bit, value bytes and an optional
 * text slot, and reads, writes, compares, frees and streams its value there through its value type
 * and the shared slots. A flag change first releases what the room that goes held in every record,
 * then sets the flag inside the storage's ChangeLayout callback. The list owns its definitions,
 * gives each main one an internal twin, and its Prepare assigns the offsets: the null flags first,
 * then each definition's room in list order.
 */
#include "ui/data/storage/uiValueDefs.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "ui/core/encoding/uxStream.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/values/uiBufferBytes.h"

#include <algorithm>
#include <cstring>

namespace ui {

TuiValueDef::TuiValueDef(TuiValueDefs& valueDefs, const TuiValueType& valueType)
    : FValueDefs(valueDefs), FValueType(valueType) {
    // Set now, so RoomFor gives the right room before the first layout. Prepare sets it again.
    FPlace.DataSize = valueType.ValueSize();
}

void TuiValueDef::Assign(const TuiValueDef& source) {
    // Stored changes first, so ChangeTextStored's IsStored check already sees the new Stored flag.
    ChangeStoredFlag(source.FStored);
    ChangeTextStored(source.FTextStored);
}

void TuiValueDef::ChangeStoredFlag(bool stored) {
    if (FStored == stored) {
        return;
    }
    TuiDataStorage& storage = FValueDefs.Storage();
    // Values are freed only when the room goes. IsStored reads the old flag and TakesRoom the new
    // one. In internal definitions the room never goes, so nothing is freed there.
    if (IsStored() && !TakesRoom(stored)) {
        storage.ForEachRecordBuffer(FValueDefs, [this](uint8_t* record) { FreeValue(record); });
    }
    // The flag is set only through ChangeLayout's callback, so the storage handles the reshaping
    // around the change.
    storage.ChangeLayout(FValueDefs, [this, stored] { FStored = stored; });
}

void TuiValueDef::ChangeTextStored(bool textStored) {
    if (FTextStored == textStored) {
        return;
    }
    TuiDataStorage& storage = FValueDefs.Storage();
    // A main definition passes the change to its internal twin first, so both kinds of record
    // agree on the text slot.
    if (!FValueDefs.IsInternal()) {
        if (TuiValueDef* twin = storage.InternalValueDefs().ValueDefForLink(*this)) {
            twin->ChangeTextStored(textStored);
        }
    }
    // Turning text off releases each record's display text while the slot is still in the layout.
    if (IsStored() && !textStored) {
        storage.ForEachRecordBuffer(
            FValueDefs, [this](uint8_t* record) { TuiValueType::ReleaseTextSlot(Slots(), TextSlot(record)); });
    }
    storage.ChangeLayout(FValueDefs, [this, textStored] { FTextStored = textStored; });
}

rtl::Variant TuiValueDef::GetValue(const uint8_t* record) const {
    return IsNull(record) ? rtl::Variant::Null() : FValueType.BufferToVariant(Slots(), ValueBuffer(record));
}

rtl::AnsiString TuiValueDef::GetDisplayText(const uint8_t* record) const {
    rtl::AnsiString text;
    return TextOfView(GetDisplayTextView(record, text), text);
}

std::string_view TuiValueDef::GetDisplayTextView(const uint8_t* record, rtl::AnsiString& text) const {
    if (IsTextStored()) {
        // A kept display text is read even when the value is null. Only a record without a buffer
        // gives an empty view.
        return record != nullptr ? TuiValueType::TextSlotView(Slots(), TextSlot(record)) : std::string_view();
    }
    return IsNull(record) ? std::string_view() : FValueType.DefaultDisplayTextView(Slots(), ValueBuffer(record), text);
}

void TuiValueDef::SetDisplayText(uint8_t* record, const rtl::AnsiString& text) const {
    if (IsTextStored()) {
        TuiValueType::StoreTextSlot(Slots(), TextSlot(record), text);
    }
}

int TuiValueDef::Compare(const uint8_t* recordA, const uint8_t* recordB) const {
    const bool nullA = IsNull(recordA);
    const bool nullB = IsNull(recordB);
    if (nullA || nullB) {
        // Null sorts first. If only A is null, 0-1 gives -1. If only B is null, 1-0 gives 1. If
        // both are null, the result is 0.
        return static_cast<int>(!nullA) - static_cast<int>(!nullB);
    }
    return FValueType.CompareBuffers(Slots(), ValueBuffer(recordA), ValueBuffer(recordB));
}

int TuiValueDef::CompareValues(bool nullA, bool nullB, TuiValueReference a, TuiValueReference b) const {
    if (nullA || nullB) {
        return static_cast<int>(!nullA) - static_cast<int>(!nullB);
    }
    return FValueType.CompareStoredValues(a, b);
}

bool TuiValueDef::IsNull(const uint8_t* record) const {
    // A definition without room has mask 0, so it always reads as null.
    return record == nullptr || (record[FPlace.NullFlagOffset] & FPlace.NullFlagMask) == 0;
}

void TuiValueDef::SetNull(uint8_t* record) const {
    // A null value holds nothing, so nothing is released.
    if (IsNull(record)) {
        return;
    }
    FValueType.ReleaseValueBuffer(Slots(), ValueBuffer(record));
    // After the release, the value bytes are zeroed to match those of a fresh zero-filled buffer.
    std::memset(ValueBuffer(record), 0, static_cast<size_t>(FPlace.DataSize));
    record[FPlace.NullFlagOffset] &= static_cast<uint8_t>(~FPlace.NullFlagMask);
}

void TuiValueDef::FreeValue(uint8_t* record) const {
    if (!IsNull(record)) {
        FValueType.ReleaseValueBuffer(Slots(), ValueBuffer(record));
    }
    // The text slot is released even for a null value, since a display text can be kept for one.
    if (IsTextStored()) {
        TuiValueType::ReleaseTextSlot(Slots(), TextSlot(record));
    }
}

bool TuiValueDef::HoldsNothingToFree(const uint8_t* record) const {
    // A zero text handle counts as an empty slot, the state of a new zero-filled buffer.
    return IsNull(record) && (!IsTextStored() || ReadBufferBytes<uint32_t>(TextSlot(record)) == 0);
}

TuiValueReference TuiValueDef::ResolveValue(const uint8_t* record) const {
    return FValueType.ResolveValueBuffer(Slots(), ValueBuffer(record));
}

void TuiValueDef::LoadValueFromStream(uint8_t* record, TuxStream& stream) const {
    FValueType.ReadValueFromStream(Slots(), ValueBuffer(record), stream);
    // The null bit is set only after the read returns, so a read that raises leaves it clear.
    record[FPlace.NullFlagOffset] |= FPlace.NullFlagMask;
}

void TuiValueDef::StoreValueToStream(const uint8_t* record, TuxStream& stream) const {
    FValueType.WriteValueToStream(Slots(), ValueBuffer(record), stream);
}

void TuiValueDef::ReadDisplayText(uint8_t* record, TuxStream& stream) const {
    TuiValueType::ReadTextFromStream(Slots(), TextSlot(record), stream);
}

void TuiValueDef::WriteDisplayText(const uint8_t* record, TuxStream& stream) const {
    TuiValueType::WriteTextToStream(Slots(), TextSlot(record), stream);
}

int32_t TuiValueDef::RoomFor(bool stored, bool textStored) const {
    if (!TakesRoom(stored)) {
        return 0;
    }
    // For example, 8 value bytes with text stored take 8 plus the slot handle's size.
    return FPlace.DataSize + (textStored ? uiSlotHandleSize : 0);
}

bool TuiValueDef::TakesRoom(bool stored) const {
    // Room is taken when the definition is stored, in every internal definition, and in a storage
    // that keeps unstored values too.
    return stored || FValueDefs.IsInternal() || !FValueDefs.Storage().StoredValuesOnly();
}

int32_t TuiValueDef::Prepare(int32_t offset, int32_t nullFlagsOffset, int32_t nullFlag) {
    // Uses the current flags: without room, the definition gets an offset but no null bit and no
    // text slot.
    const bool room = IsStored();
    FPlace.DataSize = FValueType.ValueSize();
    // Without room, no bit of the record's first byte, which every buffer has: the value reads as null.
    FPlace.NullFlagOffset = room ? nullFlagsOffset + nullFlag / 8 : 0;
    // For example, flags from byte 5 and nullFlag 10 give byte 5 + 10/8 = 6 and mask 1 << (10%8) =
    // 0x04.
    FPlace.NullFlagMask = room ? static_cast<uint8_t>(1u << (nullFlag % 8)) : 0;
    FPlace.Offset = offset;
    FPlace.TextSlotOffset = room && FTextStored ? offset + FPlace.DataSize : -1;
    // Without room, FBufferSize is 0, so the next definition starts at the same offset.
    FBufferSize = RoomFor(FStored, FTextStored);
    return offset + FBufferSize;
}

rtl::TObject* TuiInternalValueDef::LinkObjectOf() const {
    // The base link of a twin is its main definition, set in TuiValueDefs::Add, so this forwards
    // to that definition's link.
    return MainValueDef().LinkObjectOf();
}

TuiValueDef& TuiInternalValueDef::MainValueDef() const {
    return static_cast<TuiValueDef&>(*TuiValueDef::LinkObjectOf());
}

TuiValueDefs::TuiValueDefs(TuiDataStorage& storage) : FStorage(storage), FSlots(storage.Slots()) {}

TuiValueDefs::~TuiValueDefs() = default;

TuiValueDef& TuiValueDefs::Add(const TuiValueType& valueType, bool stored, bool textStored, rtl::TObject* linkObject) {
    std::unique_ptr<TuiValueDef> valueDef = CreateValueDef(valueType);
    // The flags are set before the layout change, so Prepare sees them on the first layout.
    valueDef->FLinkObject = linkObject;
    valueDef->FStored = stored;
    valueDef->FTextStored = textStored;
    if (!IsInternal()) {
        // The twin is added first, always stored, with this definition as its link object.
        FStorage.InternalValueDefs().Add(valueType, true, textStored, valueDef.get());
    }
    // The definition enters the list only inside ChangeLayout's callback. valueDef is moved then,
    // which is why FItems.back() is used afterwards.
    FStorage.ChangeLayout(*this, [this, &valueDef] { FItems.push_back(std::move(valueDef)); });
    FStorage.ValueDefAdded(*FItems.back());
    return *FItems.back();
}

void TuiValueDefs::Remove(TuiValueDef& valueDef) {
    const auto position =
        std::find_if(FItems.begin(), FItems.end(), [&valueDef](const auto& item) { return item.get() == &valueDef; });
    if (position == FItems.end()) {
        return;
    }
    if (!IsInternal()) {
        // The twin is removed first, through the same path, in the internal records.
        FStorage.InternalValueDefs().DropValueDefForLink(valueDef);
    }
    // If this is the only definition with room, the records' buffers go to DisposeRecordBuffers
    // instead of being freed value by value.
    if (valueDef.IsStored() && StoredValueDefCount() == 1) {
        FStorage.DisposeRecordBuffers(*this);
    } else if (valueDef.IsStored()) {
        FStorage.ForEachRecordBuffer(*this, [&valueDef](uint8_t* record) { valueDef.FreeValue(record); });
    }
    FStorage.ValueDefRemoved(valueDef);
    std::unique_ptr<TuiValueDef> removed; // freed once the records are laid out without it
    FStorage.ChangeLayout(*this, [this, position, &removed] {
        removed = std::move(*position);
        FItems.erase(position);
    });
}

void TuiValueDefs::Clear() {
    // Removing from the back also drops each main definition's twin through Remove.
    while (!FItems.empty()) {
        Remove(*FItems.back());
    }
}

TuiValueDef& TuiValueDefs::GetItem(int32_t index) const {
    if (index < 0 || index >= GetCount()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {index}));
    }
    // A streaming order, when the storage has one, takes precedence over list order. The index is
    // checked against the list's count in either case.
    if (const TuiValueDef* ordered = FStorage.StreamOrderItem(*this, index)) {
        return const_cast<TuiValueDef&>(*ordered);
    }
    return *FItems[static_cast<size_t>(index)];
}

int32_t TuiValueDefs::IndexOf(const TuiValueDef& valueDef) const {
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].get() == &valueDef) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t TuiValueDefs::StoredValueDefCount() const {
    return static_cast<int32_t>(
        std::count_if(FItems.begin(), FItems.end(), [](const auto& item) { return item->IsStored(); }));
}

void TuiValueDefs::Prepare(int32_t start) {
    FRecordOffset = start;
    const int32_t nullFlagCount = StoredValueDefCount();
    // For example, start 5 with 10 definitions taking room gives (10+7)/8 = 2 flag bytes, so the
    // first value starts at 7.
    int32_t offset = start + (nullFlagCount + 7) / 8;
    int32_t nullFlag = 0;
    for (const auto& item : FItems) {
        offset = item->Prepare(offset, start, nullFlag);
        // Only definitions with room use a bit, so the bits stay packed without gaps.
        nullFlag += item->IsStored() ? 1 : 0;
    }
    // The record size is the end offset, so it includes the header.
    FRecordSize = offset;
}

std::unique_ptr<TuiValueDef> TuiValueDefs::CreateValueDef(const TuiValueType& valueType) {
    return std::make_unique<TuiValueDef>(*this, valueType);
}

TuiValueDef* TuiInternalValueDefs::ValueDefForLink(const TuiValueDef& mainValueDef) const {
    for (int32_t i = 0; i < GetCount(); ++i) {
        TuiValueDef& twin = GetItem(i);
        // The qualified call reads the twin's own link, its main definition. The override would
        // return the main definition's link object instead.
        if (twin.TuiValueDef::LinkObjectOf() == &mainValueDef) {
            return &twin;
        }
    }
    return nullptr;
}

void TuiInternalValueDefs::DropValueDefForLink(const TuiValueDef& mainValueDef) {
    if (TuiValueDef* twin = ValueDefForLink(mainValueDef)) {
        Remove(*twin);
    }
}

std::unique_ptr<TuiValueDef> TuiInternalValueDefs::CreateValueDef(const TuiValueType& valueType) {
    // Twins are created as TuiInternalValueDef, so their link lookups pass through their main
    // definition.
    return std::make_unique<TuiInternalValueDef>(*this, valueType);
}

} // namespace ui
