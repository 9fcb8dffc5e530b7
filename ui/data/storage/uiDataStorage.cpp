#include "ui/data/storage/uiDataStorage.h"

#include "rtl/core/Exceptions.h"
#include "rtl/core/Lists.h"
#include "rtl/text/Format.h"
#include "ui/core/encoding/uxStream.h"
#include "ui/data/values/uiBufferBytes.h"
#include "ui/data/values/uiVariantStreams.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace ui {

namespace {

constexpr uint8_t InternalRecordInUse = 1;
constexpr int32_t RecordFlagsSize = 1;
constexpr int32_t RecordIdOffset = RecordFlagsSize;
constexpr int32_t RecordIdSize = 4;
// Internal records keep no ID.
constexpr int32_t InternalRecordHeaderSize = RecordFlagsSize;
// An ID read from a stream moves the counter past it; the largest int32 would leave no ID to give.
constexpr int64_t MaxRecordId = std::numeric_limits<int32_t>::max();
constexpr char16_t NoRecordIdLeft[] = u"No record ID is left";

// The flag bytes of a record stream.
constexpr uint8_t StreamHasBuffer = 0;
constexpr uint8_t StreamNoBuffer = 1;
constexpr uint8_t StreamHasValue = 0;
constexpr uint8_t StreamNullValue = 1;

// The reference gathered for a null value: an address no value has.
const uint8_t NullValueMark = 0;

[[noreturn]] void RaiseStorageIndexError(int32_t recordIndex) {
    throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {recordIndex}));
}

} // namespace

rtl::AnsiString TuiValueDefReader::GetDisplayText(const TuiValueDef&) {
    return {};
}

rtl::Variant TuiValueDefReader::GetValue(const TuiValueDef&) {
    return rtl::Variant::Null();
}

bool TuiValueDefReader::IsInternalDefinition(const TuiValueDef&) {
    return false;
}

TuiDataStorage::TuiDataStorage()
    : FInternalValueDefs(std::make_unique<TuiInternalValueDefs>(*this)),
      FValueDefs(std::make_unique<TuiValueDefs>(*this)) {
    ValueDefsChanged(*FInternalValueDefs);
    ValueDefsChanged(*FValueDefs);
}

TuiDataStorage::~TuiDataStorage() {
    FDestroying = true;
    ClearInternalRecords();
    FreeOrdinaryRecordBuffers();
}

TuiValueDefs& TuiDataStorage::GetValueDefsForRecord(int32_t recordIndex) {
    return recordIndex < 0 ? static_cast<TuiValueDefs&>(*FInternalValueDefs) : *FValueDefs;
}

int32_t TuiDataStorage::AddRecordAtEnd() {
    CheckRecordIdLeft();
    ForgetComparedReferences();
    FRecordBuffers.emplace_back();
    const int32_t recordIndex = GetRecordCount() - 1;
    EnsureRecordId(recordIndex);
    return recordIndex;
}

void TuiDataStorage::InsertRecordAt(int32_t recordIndex) {
    if (recordIndex < 0 || recordIndex > GetRecordCount()) {
        RaiseStorageIndexError(recordIndex);
    }
    CheckRecordIdLeft();
    ForgetComparedReferences();
    CloseGap();
    FRecordBuffers.emplace(FRecordBuffers.begin() + recordIndex);
    EnsureRecordId(recordIndex);
}

void TuiDataStorage::RemoveRecordAt(int32_t recordIndex) {
    if (recordIndex < 0) {
        RaiseStorageIndexError(recordIndex);
    }
    DisposeRecordBuffer(BufferSlot(recordIndex), *FValueDefs);
    ForgetComparedReferences();
    MoveGapOver(recordIndex);
    ResetIdCounterIfEmpty();
}

void TuiDataStorage::MoveGapOver(int32_t recordIndex) {
    // Without a gap, the removed record's empty slot becomes it.
    const auto slots = FRecordBuffers.begin();
    if (FGapSize > 0 && recordIndex < FGapStart) {
        // The records between the removed one and the gap move up behind it.
        std::move_backward(slots + recordIndex + 1, slots + FGapStart, slots + FGapStart + FGapSize);
    } else if (FGapSize > 0) {
        // The records between the gap and the removed one move down before it.
        std::move(slots + FGapStart + FGapSize, slots + recordIndex + FGapSize, slots + FGapStart);
    }
    FGapStart = recordIndex;
    ++FGapSize;
}

void TuiDataStorage::CloseGap() {
    if (FGapSize == 0) {
        return;
    }
    const auto gap = FRecordBuffers.begin() + FGapStart;
    FRecordBuffers.erase(gap, gap + FGapSize);
    FGapStart = 0;
    FGapSize = 0;
}

void TuiDataStorage::RemoveRecords(int32_t recordIndex, int32_t count) {
    if (recordIndex < 0 || count < 0 || count > GetRecordCount() - recordIndex) {
        RaiseStorageIndexError(recordIndex);
    }
    ForgetComparedReferences();
    CloseGap();
    const auto first = FRecordBuffers.begin() + recordIndex;
    for (auto buffer = first; buffer != first + count; ++buffer) {
        DisposeRecordBuffer(*buffer, *FValueDefs);
    }
    FRecordBuffers.erase(first, first + count);
    ResetIdCounterIfEmpty();
}

void TuiDataStorage::SetRecordCount(int32_t count) {
    count = std::max(count, 0);
    // Room for the new records at once, at least doubling: a list grown one record at a time moves again and again.
    if (count > GetRecordCount()) {
        const size_t needed = FRecordBuffers.size() + static_cast<size_t>(count - GetRecordCount());
        if (needed > FRecordBuffers.capacity()) {
            FRecordBuffers.reserve(std::max(needed, FRecordBuffers.capacity() * 2));
        }
    }
    while (GetRecordCount() < count) {
        AddRecordAtEnd();
    }
    if (count == 0 && GetRecordCount() > 0) {
        ClearRecordBuffers(true);
        return;
    }
    while (GetRecordCount() > count) {
        RemoveRecordAt(GetRecordCount() - 1);
    }
}

int32_t TuiDataStorage::AppendInternalRecord() {
    size_t position = 0;
    while (position < FInternalRecordBuffers.size() && FInternalRecordBuffers[position] &&
           (FInternalRecordBuffers[position].get()[0] & InternalRecordInUse) != 0) {
        ++position;
    }
    if (position == FInternalRecordBuffers.size()) {
        FInternalRecordBuffers.emplace_back();
    }
    const int32_t recordIndex = -static_cast<int32_t>(position) - 1;
    // A buffer left by values set on a free record starts afresh.
    DisposeRecordBuffer(FInternalRecordBuffers[position], *FInternalValueDefs);
    EnsureRecordBuffer(recordIndex)[0] |= InternalRecordInUse;
    return recordIndex;
}

void TuiDataStorage::RemoveInternalRecord(int32_t recordIndex) {
    if (recordIndex >= 0) {
        RaiseStorageIndexError(recordIndex);
    }
    DisposeRecordBuffer(BufferSlot(recordIndex), *FInternalValueDefs);
}

void TuiDataStorage::ClearInternalRecordValues(int32_t recordIndex) {
    RemoveInternalRecord(recordIndex);
    EnsureRecordBuffer(recordIndex)[0] |= InternalRecordInUse;
}

void TuiDataStorage::ClearInternalRecords() {
    for (TRecordBuffer& buffer : FInternalRecordBuffers) {
        DisposeRecordBuffer(buffer, *FInternalValueDefs);
    }
    FInternalRecordBuffers.clear();
    if (!FDestroying && FOnInternalRecordsCleared) {
        FOnInternalRecordsCleared(*this);
    }
}

void TuiDataStorage::Clear(bool keepInternalRecords) {
    if (!keepInternalRecords) {
        ClearInternalRecords();
    }
    ClearRecordBuffers(true);
}

void TuiDataStorage::ClearRecordBuffers(bool removeRecords) {
    FreeOrdinaryRecordBuffers();
    if (removeRecords) {
        FRecordBuffers.clear();
        FGapStart = 0;
        FGapSize = 0;
    }
    ResetIdCounterIfEmpty();
    EnsureRecordIds();
}

rtl::Variant TuiDataStorage::GetValue(int32_t recordIndex, const TuiValueDef& valueDef) {
    const uint8_t* record = RecordBuffer(recordIndex);
    const TuiValueDef* recordValueDef = ValidateValueDef(recordIndex, valueDef);
    return recordValueDef != nullptr ? recordValueDef->GetValue(record) : rtl::Variant::Null();
}

void TuiDataStorage::SetValue(int32_t recordIndex, const TuiValueDef& valueDef, const rtl::Variant& value) {
    // A load sets every value of every record through here: an ordinary record's own definition goes straight in.
    if (recordIndex >= 0 && recordIndex < GetRecordCount() && &valueDef.ValueDefs() == FValueDefs.get()) {
        SetOrdinaryValue(recordIndex, valueDef, value);
        return;
    }
    TRecordBuffer& buffer = BufferSlot(recordIndex);
    if (const TuiValueDef* recordValueDef = ValidateValueDef(recordIndex, valueDef)) {
        if (recordIndex >= 0) {
            ForgetComparedReferences();
        }
        recordValueDef->SetValue(EnsureBuffer(buffer, recordValueDef->ValueDefs()), value);
    }
}

rtl::AnsiString TuiDataStorage::GetDisplayText(int32_t recordIndex, const TuiValueDef& valueDef) {
    rtl::AnsiString text;
    return TextOfView(GetDisplayTextView(recordIndex, valueDef, text), text);
}

std::string_view TuiDataStorage::GetDisplayTextView(int32_t recordIndex, const TuiValueDef& valueDef,
                                                    rtl::AnsiString& text) {
    const uint8_t* record = RecordBuffer(recordIndex);
    const TuiValueDef* recordValueDef = ValidateValueDef(recordIndex, valueDef);
    return recordValueDef != nullptr ? recordValueDef->GetDisplayTextView(record, text) : std::string_view();
}

void TuiDataStorage::SetDisplayText(int32_t recordIndex, const TuiValueDef& valueDef, const rtl::AnsiString& text) {
    BufferSlot(recordIndex);
    const TuiValueDef* recordValueDef = ValidateValueDef(recordIndex, valueDef);
    if (recordValueDef != nullptr && recordValueDef->IsTextStored()) {
        recordValueDef->SetDisplayText(EnsureRecordBuffer(recordIndex), text);
    }
}

int TuiDataStorage::CompareRecords(int32_t recordIndexA, int32_t recordIndexB, const TuiValueDef& valueDef) {
    TuiValueReference referenceA = nullptr;
    TuiValueReference referenceB = nullptr;
    const bool nullA = GetValuePointer(recordIndexA, valueDef, referenceA);
    const bool nullB = GetValuePointer(recordIndexB, valueDef, referenceB);
    return valueDef.CompareValues(nullA, nullB, referenceA, referenceB);
}

bool TuiDataStorage::GetValuePointer(int32_t recordIndex, const TuiValueDef& valueDef, TuiValueReference& reference) {
    if (FComparisonDepth != 0 && recordIndex >= 0 && recordIndex < GetRecordCount()) {
        if (const std::vector<TuiValueReference>* references = ComparedReferences(valueDef)) {
            const TuiValueReference gathered = (*references)[static_cast<size_t>(recordIndex)];
            if (gathered == &NullValueMark) {
                return true;
            }
            reference = gathered;
            return false;
        }
    }
    return ReadValuePointer(recordIndex, valueDef, reference);
}

void TuiDataStorage::BeginComparisons() {
    ++FComparisonDepth;
}

void TuiDataStorage::EndComparisons() {
    if (FComparisonDepth > 0 && --FComparisonDepth == 0) {
        FComparedRecordsChanged = false;
        FComparedReferences.clear();
        FComparedReferences.shrink_to_fit();
    }
}

const std::vector<TuiValueReference>* TuiDataStorage::ComparedReferences(const TuiValueDef& valueDef) {
    if (FComparedRecordsChanged) {
        return nullptr;
    }
    for (const TComparedReferences& compared : FComparedReferences) {
        if (compared.ValueDef == &valueDef) {
            return &compared.References;
        }
    }
    std::vector<TuiValueReference> references(static_cast<size_t>(GetRecordCount()));
    for (int32_t recordIndex = 0; recordIndex < GetRecordCount(); ++recordIndex) {
        TuiValueReference reference = nullptr;
        references[static_cast<size_t>(recordIndex)] =
            ReadValuePointer(recordIndex, valueDef, reference) ? &NullValueMark : reference;
    }
    FComparedReferences.push_back({&valueDef, std::move(references)});
    return &FComparedReferences.back().References;
}

void TuiDataStorage::DropComparedReferences() {
    // A handler that changes records while they are compared would otherwise make every comparison gather anew.
    FComparedRecordsChanged = true;
    FComparedReferences.clear();
}

bool TuiDataStorage::ReadValuePointer(int32_t recordIndex, const TuiValueDef& valueDef, TuiValueReference& reference) {
    const uint8_t* record = RecordBuffer(recordIndex);
    const TuiValueDef* recordValueDef = ValidateValueDef(recordIndex, valueDef);
    if (recordValueDef == nullptr || recordValueDef->IsNull(record)) {
        return true;
    }
    reference = recordValueDef->ResolveValue(record);
    return false;
}

int32_t TuiDataStorage::AddObject(std::unique_ptr<rtl::TObject> object) {
    return static_cast<int32_t>(FSlots.Objects().Add(std::move(object)));
}

rtl::TObject* TuiDataStorage::ResolveObject(int32_t handle) const {
    return handle > 0 ? FSlots.Objects().Find(static_cast<uint32_t>(handle)) : nullptr;
}

int32_t TuiDataStorage::GetRecordID(int32_t recordIndex) const {
    const TRecordBuffer& buffer = BufferSlot(recordIndex);
    if (!FUseRecordIds || recordIndex < 0 || !buffer) {
        return 0;
    }
    return ReadBufferBytes<int32_t>(buffer.get() + RecordIdOffset);
}

void TuiDataStorage::AssignRecordId(int32_t recordIndex, int32_t id) {
    BufferSlot(recordIndex);
    if (FUseRecordIds && recordIndex >= 0) {
        WriteBufferBytes(EnsureRecordBuffer(recordIndex) + RecordIdOffset, id);
    }
}

void TuiDataStorage::ChangeUseRecordIds(bool useRecordIds) {
    ChangeLayoutFlag(FUseRecordIds, useRecordIds);
}

void TuiDataStorage::ChangeStoredValuesOnly(bool storedValuesOnly) {
    ChangeLayoutFlag(FStoredValuesOnly, storedValuesOnly);
}

int32_t TuiDataStorage::RecordHeaderSize() const {
    return RecordFlagsSize + (FUseRecordIds ? RecordIdSize : 0);
}

void TuiDataStorage::WriteData(int32_t recordIndex, rtl::TStream& stream) {
    if (recordIndex < 0) {
        RaiseStorageIndexError(recordIndex);
    }
    const uint8_t* record = RecordBuffer(recordIndex);
    WriteAnsiFormatMarker(stream);
    TuxStream output(stream, false);
    WriteStreamByte(output, record != nullptr ? StreamHasBuffer : StreamNoBuffer);
    if (record == nullptr) {
        return;
    }
    if (FUseRecordIds) {
        WriteStreamInteger(output, ReadBufferBytes<int32_t>(record + RecordIdOffset));
    }
    for (int32_t i = 0; i < FValueDefs->GetCount(); ++i) {
        const TuiValueDef& valueDef = FValueDefs->GetItem(i);
        if (!valueDef.StreamStored() || !valueDef.IsStored()) {
            continue;
        }
        const bool isNull = valueDef.IsNull(record);
        WriteStreamByte(output, isNull ? StreamNullValue : StreamHasValue);
        if (!isNull) {
            valueDef.StoreValueToStream(record, output);
        }
        if (valueDef.IsTextStored()) {
            valueDef.WriteDisplayText(record, output);
        }
    }
}

void TuiDataStorage::ReadData(int32_t recordIndex, rtl::TStream& stream) {
    if (recordIndex < 0) {
        RaiseStorageIndexError(recordIndex);
    }
    TRecordBuffer& buffer = BufferSlot(recordIndex);
    ForgetComparedReferences();
    TuxStream input(stream);
    switch (ReadStreamByte(input)) {
    case StreamNoBuffer:
        DisposeRecordBuffer(buffer, *FValueDefs);
        return;
    case StreamHasBuffer:
        break;
    default:
        RaiseDataReadError();
    }
    uint8_t* record = EnsureRecordBuffer(recordIndex);
    if (FUseRecordIds) {
        ReadRecordId(recordIndex, input);
    }
    ReadValues(record, input);
}

void TuiDataStorage::EnterStreamMode(const TValueDefCompare& compare) {
    FStreamOrder.reset();
    TuiValueDefs& valueDefs = *FValueDefs;
    std::vector<TuiValueDef*> order;
    for (const int32_t position : rtl::StableSortOrder(valueDefs.GetCount(), [&](int32_t first, int32_t second) {
             return compare(valueDefs.GetItem(first), valueDefs.GetItem(second));
         })) {
        order.push_back(&valueDefs.GetItem(position));
    }
    FStreamOrder = std::move(order);
}

void TuiDataStorage::LeaveStreamMode() {
    FStreamOrder.reset();
}

void TuiDataStorage::FillRecordFromReader(int32_t recordIndex, TuiValueDefReader& reader) {
    EnsureRecordBuffer(recordIndex);
    TuiValueDefs& valueDefs = GetValueDefsForRecord(recordIndex);
    for (int32_t i = 0; i < valueDefs.GetCount(); ++i) {
        const TuiValueDef& valueDef = valueDefs.GetItem(i);
        if (reader.IsInternalDefinition(valueDef)) {
            continue;
        }
        SetValue(recordIndex, valueDef, reader.GetValue(valueDef));
        if (valueDef.IsTextStored()) {
            SetDisplayText(recordIndex, valueDef, reader.GetDisplayText(valueDef));
        }
    }
}

void TuiDataStorage::ForEachValueDefOfRecord(int32_t recordIndex, const std::function<void(TuiValueDef&)>& action) {
    TuiValueDefs& valueDefs = GetValueDefsForRecord(recordIndex);
    for (int32_t i = 0; i < valueDefs.GetCount(); ++i) {
        action(valueDefs.GetItem(i));
    }
}

std::vector<TuiDataStorage::TRecordBuffer>& TuiDataStorage::BuffersOf(const TuiValueDefs& valueDefs) {
    return valueDefs.IsInternal() ? FInternalRecordBuffers : FRecordBuffers;
}

const TuiDataStorage::TRecordBuffer& TuiDataStorage::BufferSlot(int32_t recordIndex) const {
    if (recordIndex >= 0 && recordIndex < GetRecordCount()) {
        return FRecordBuffers[OrdinarySlotOf(recordIndex)];
    }
    const int64_t position = -int64_t{recordIndex} - 1;
    if (recordIndex < 0 && position < static_cast<int64_t>(FInternalRecordBuffers.size())) {
        return FInternalRecordBuffers[static_cast<size_t>(position)];
    }
    RaiseStorageIndexError(recordIndex);
}

TuiDataStorage::TRecordBuffer& TuiDataStorage::BufferSlot(int32_t recordIndex) {
    return const_cast<TRecordBuffer&>(std::as_const(*this).BufferSlot(recordIndex));
}

uint8_t* TuiDataStorage::RecordBuffer(int32_t recordIndex) {
    return BufferSlot(recordIndex).get();
}

uint8_t* TuiDataStorage::EnsureRecordBuffer(int32_t recordIndex) {
    return EnsureBuffer(BufferSlot(recordIndex), GetValueDefsForRecord(recordIndex));
}

uint8_t* TuiDataStorage::MakeBuffer(TRecordBuffer& buffer, const TuiValueDefs& valueDefs) {
    buffer = TRecordBuffer(FBufferPool.Allocate(static_cast<size_t>(valueDefs.RecordSize())));
    return buffer.get();
}

void TuiDataStorage::DisposeRecordBuffer(TRecordBuffer& buffer, TuiValueDefs& valueDefs) {
    TRecordBuffer record = std::move(buffer);
    if (!record) {
        return;
    }
    for (int32_t i = 0; i < valueDefs.GetCount(); ++i) {
        const TuiValueDef& valueDef = valueDefs.GetItem(i);
        if (valueDef.IsStored()) {
            valueDef.FreeValue(record.get());
        }
    }
    FBufferPool.Release(record.Release(), static_cast<size_t>(valueDefs.RecordSize()));
}

const TuiValueDef* TuiDataStorage::ValidateValueDef(int32_t recordIndex, const TuiValueDef& valueDef) {
    const TuiValueDefs& owner = valueDef.ValueDefs();
    if (recordIndex >= 0 && &owner == FValueDefs.get()) {
        return TakesRoomInOrdinaryRecords(valueDef) ? &valueDef : nullptr;
    }
    const TuiValueDef* recordValueDef = nullptr;
    if (&owner == &GetValueDefsForRecord(recordIndex)) {
        recordValueDef = &valueDef;
    } else if (recordIndex < 0 && &owner == FValueDefs.get()) {
        recordValueDef = FInternalValueDefs->ValueDefForLink(valueDef);
    }
    return recordValueDef != nullptr && recordValueDef->IsStored() ? recordValueDef : nullptr;
}

void TuiDataStorage::EnsureRecordId(int32_t recordIndex) {
    if (!FUseRecordIds) {
        return;
    }
    uint8_t* record = EnsureRecordBuffer(recordIndex);
    if (ReadBufferBytes<int32_t>(record + RecordIdOffset) == 0) {
        CheckRecordIdLeft();
        WriteBufferBytes(record + RecordIdOffset, static_cast<int32_t>(FRecordIdCounter++));
    }
}

void TuiDataStorage::EnsureRecordIds() {
    for (int32_t i = 0; i < GetRecordCount(); ++i) {
        EnsureRecordId(i);
    }
}

void TuiDataStorage::CheckRecordIdLeft() const {
    if (FUseRecordIds && FRecordIdCounter > MaxRecordId) {
        throw rtl::EInvalidOperation(NoRecordIdLeft);
    }
}

void TuiDataStorage::ResetIdCounterIfEmpty() {
    if (GetRecordCount() == 0) {
        CloseGap();
        FRecordIdCounter = 1;
    }
}

void TuiDataStorage::ChangeLayoutFlag(bool& flag, bool value) {
    if (flag == value) {
        return;
    }
    FreeOrdinaryRecordBuffers();
    flag = value;
    ValueDefsChanged(*FValueDefs);
}

void TuiDataStorage::FreeOrdinaryRecordBuffers() {
    ForgetComparedReferences();
    if (!HoldsOrdinaryTextsAndVariantsOnly()) {
        for (TRecordBuffer& buffer : FRecordBuffers) {
            DisposeRecordBuffer(buffer, *FValueDefs);
        }
        return;
    }
    // Every value of the tables goes with these buffers: the tables are emptied at once instead of value by value
    // through each record's definitions (a clear of 200,000 records would make millions of such calls).
    const auto recordSize = static_cast<size_t>(FValueDefs->RecordSize());
    for (TRecordBuffer& buffer : FRecordBuffers) {
        FBufferPool.Release(buffer.Release(), recordSize);
    }
    FSlots.ClearTextsAndVariants();
}

bool TuiDataStorage::HoldsOrdinaryTextsAndVariantsOnly() const {
    // An object's release may reach further than its table: objects go one by one.
    if (FSlots.Objects().Count() != 0) {
        return false;
    }
    // An internal record (a grid's new item row) keeps its buffer, mostly without values.
    const TuiValueDefs& internalValueDefs = *FInternalValueDefs;
    return std::all_of(FInternalRecordBuffers.begin(), FInternalRecordBuffers.end(),
                       [&internalValueDefs](const TRecordBuffer& buffer) {
                           if (!buffer) {
                               return true;
                           }
                           for (int32_t i = 0; i < internalValueDefs.GetCount(); ++i) {
                               const TuiValueDef& valueDef = internalValueDefs.GetItem(i);
                               if (valueDef.IsStored() && !valueDef.HoldsNothingToFree(buffer.get())) {
                                   return false;
                               }
                           }
                           return true;
                       });
}

void TuiDataStorage::ValueDefsChanged(TuiValueDefs& valueDefs) {
    ForgetComparedReferences();
    valueDefs.Prepare(valueDefs.IsInternal() ? InternalRecordHeaderSize : RecordHeaderSize());
}

void TuiDataStorage::ForEachRecordBuffer(const TuiValueDefs& valueDefs, const std::function<void(uint8_t*)>& action) {
    ForgetComparedReferences();
    for (const TRecordBuffer& buffer : BuffersOf(valueDefs)) {
        if (buffer) {
            action(buffer.get());
        }
    }
}

void TuiDataStorage::ChangeLayout(TuiValueDefs& valueDefs, const std::function<void()>& change) {
    const int32_t oldSize = valueDefs.RecordSize();
    const std::vector<TValueMove> moves = [&] {
        const std::vector<TValueMove> oldPlaces = PlacesWithRoom(valueDefs);
        change();
        ValueDefsChanged(valueDefs);
        return MovesTo(oldPlaces, valueDefs);
    }();
    const int32_t newSize = valueDefs.RecordSize();
    if (newSize == oldSize && std::all_of(moves.begin(), moves.end(),
                                          [](const TValueMove& move) { return move.From == move.ValueDef->Place(); })) {
        return;
    }
    const auto headerSize = static_cast<size_t>(valueDefs.RecordOffset());
    for (TRecordBuffer& buffer : BuffersOf(valueDefs)) {
        if (!buffer) {
            continue;
        }
        uint8_t* reshaped = FBufferPool.Allocate(static_cast<size_t>(newSize));
        std::memcpy(reshaped, buffer.get(), headerSize);
        for (const TValueMove& move : moves) {
            CarryValue(buffer.get(), move.From, reshaped, move.ValueDef->Place());
        }
        FBufferPool.Release(buffer.Release(), static_cast<size_t>(oldSize));
        buffer = TRecordBuffer(reshaped);
    }
}

std::vector<TuiDataStorage::TValueMove> TuiDataStorage::PlacesWithRoom(const TuiValueDefs& valueDefs) {
    std::vector<TValueMove> places;
    for (int32_t i = 0; i < valueDefs.GetCount(); ++i) {
        const TuiValueDef& valueDef = valueDefs.GetItem(i);
        if (valueDef.IsStored()) {
            places.push_back({&valueDef, valueDef.Place()});
        }
    }
    return places;
}

std::vector<TuiDataStorage::TValueMove> TuiDataStorage::MovesTo(const std::vector<TValueMove>& oldPlaces,
                                                                const TuiValueDefs& valueDefs) {
    std::vector<TValueMove> moves;
    for (const TValueMove& old : oldPlaces) {
        if (valueDefs.IndexOf(*old.ValueDef) >= 0 && old.ValueDef->IsStored()) {
            moves.push_back(old);
        }
    }
    return moves;
}

void TuiDataStorage::CarryValue(const uint8_t* from, const TuiValuePlace& oldPlace, uint8_t* to,
                                const TuiValuePlace& newPlace) {
    if ((from[oldPlace.NullFlagOffset] & oldPlace.NullFlagMask) != 0) {
        to[newPlace.NullFlagOffset] |= newPlace.NullFlagMask;
    }
    std::memcpy(to + newPlace.Offset, from + oldPlace.Offset, static_cast<size_t>(newPlace.DataSize));
    if (oldPlace.TextSlotOffset >= 0 && newPlace.TextSlotOffset >= 0) {
        std::memcpy(to + newPlace.TextSlotOffset, from + oldPlace.TextSlotOffset, uiSlotHandleSize);
    }
}

void TuiDataStorage::DisposeRecordBuffers(TuiValueDefs& valueDefs) {
    ForgetComparedReferences();
    for (TRecordBuffer& buffer : BuffersOf(valueDefs)) {
        DisposeRecordBuffer(buffer, valueDefs);
    }
}

void TuiDataStorage::ValueDefAdded(TuiValueDef& valueDef) {
    if (FStreamOrder && &valueDef.ValueDefs() == FValueDefs.get()) {
        FStreamOrder->push_back(&valueDef);
    }
}

void TuiDataStorage::ValueDefRemoved(const TuiValueDef& valueDef) {
    ForgetComparedReferences();
    if (FStreamOrder) {
        std::erase(*FStreamOrder, &valueDef);
    }
}

const TuiValueDef* TuiDataStorage::StreamOrderItem(const TuiValueDefs& valueDefs, int32_t index) const {
    if (!FStreamOrder || &valueDefs != FValueDefs.get()) {
        return nullptr;
    }
    return (*FStreamOrder)[static_cast<size_t>(index)];
}

void TuiDataStorage::ReadRecordId(int32_t recordIndex, TuxStream& stream) {
    const int32_t id = ReadStreamInteger(stream);
    if (id < 0 || id >= MaxRecordId) {
        RaiseDataReadError();
    }
    WriteBufferBytes(RecordBuffer(recordIndex) + RecordIdOffset, id);
    FRecordIdCounter = std::max<int64_t>(FRecordIdCounter, int64_t{id} + 1);
}

void TuiDataStorage::ReadValues(uint8_t* record, TuxStream& stream) {
    for (int32_t i = 0; i < FValueDefs->GetCount(); ++i) {
        const TuiValueDef& valueDef = FValueDefs->GetItem(i);
        if (!valueDef.StreamStored() || !valueDef.IsStored()) {
            continue;
        }
        switch (ReadStreamByte(stream)) {
        case StreamNullValue:
            valueDef.SetNull(record);
            break;
        case StreamHasValue:
            valueDef.LoadValueFromStream(record, stream);
            break;
        default:
            RaiseDataReadError();
        }
        if (valueDef.IsTextStored()) {
            valueDef.ReadDisplayText(record, stream);
        }
    }
}

} // namespace ui
