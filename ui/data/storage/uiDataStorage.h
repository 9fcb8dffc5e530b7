#pragma once
// TuiDataStorage: the values of a data controller's records, one byte buffer per record laid out by the value
// definitions (uiValueDefs.h), values in and out as Variants through the value types. Records 0 .. count - 1 are the
// ordinary ones; internal records -1, -2, ... serve a record being edited or inserted, laid out by the internal twins
// of the definitions (with a 1-byte header: internal records carry no ID). The storage also owns the heap values of
// its records (uiValueSlots.h), including the objects of Object values.
//
// Record stream, one record (WriteData, ReadData): "UXAFMT"; one byte, 1 for a record without buffer (nothing
// follows) or 0; the int32 record ID when IDs are used; then for each definition that takes room and is streamed, in
// list or streaming order: 1 for a null value or 0 followed by the value in its type's stream form, then the display
// text when the definition keeps one. The stream names no definitions: writer and reader need the same ones.

#include "rtl/io/Streams.h"
#include "rtl/variants/Variant.h"
#include "ui/data/storage/uiRecordBufferPool.h"
#include "ui/data/storage/uiValueDefs.h"
#include "ui/data/values/uiValueSlots.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Where a record's values come from when the data controller fills a record; the base gives Null and empty texts.
// A provider names its reader class; the reader is made with the object it reads from.
class TuiValueDefReader : public rtl::TObject {
    RTL_DECLARE_CLASS(TuiValueDefReader, rtl::TObject)
public:
    using TConstructorArgument = rtl::TObject*;

    explicit TuiValueDefReader(rtl::TObject* = nullptr) {}

    virtual rtl::AnsiString GetDisplayText(const TuiValueDef& valueDef);
    virtual rtl::Variant GetValue(const TuiValueDef& valueDef);
    // Definitions the reader leaves alone.
    virtual bool IsInternalDefinition(const TuiValueDef& valueDef);
};

class TuiDataStorage : public rtl::TObject {
public:
    using TValueDefCompare = std::function<int(const TuiValueDef& a, const TuiValueDef& b)>;

    TuiDataStorage();
    ~TuiDataStorage() override;

    TuiValueDefs& ValueDefs() { return *FValueDefs; }
    TuiInternalValueDefs& InternalValueDefs() { return *FInternalValueDefs; }
    TuiValueSlots& Slots() { return FSlots; }
    // The definitions that lay out a record: the internal ones for a negative index.
    TuiValueDefs& GetValueDefsForRecord(int32_t recordIndex);

    // The buffer of an ordinary record (0 .. count - 1, not checked), nullptr for one without: for a reader of many
    // records that checks the index and the definition itself (TuiStoredStrings).
    const uint8_t* OrdinaryRecordBuffer(int32_t recordIndex) const {
        return FRecordBuffers[OrdinarySlotOf(recordIndex)].get();
    }

    // Records. An index outside the records raises EListError. New records have no buffer.
    int32_t AddRecordAtEnd();
    void InsertRecordAt(int32_t recordIndex);
    void RemoveRecordAt(int32_t recordIndex);
    int32_t GetRecordCount() const { return static_cast<int32_t>(FRecordBuffers.size()) - FGapSize; }
    // Appends or removes records at the end; below 0 counts as 0.
    void SetRecordCount(int32_t count);
    // The first internal record not in use, or a new one: -1, -2, ...
    int32_t AppendInternalRecord();
    // Frees the internal record's buffer; the index becomes free again.
    void RemoveInternalRecord(int32_t recordIndex);
    // Empties the internal record's values; the record stays in use.
    void ClearInternalRecordValues(int32_t recordIndex);
    // Removes count records from recordIndex on.
    void RemoveRecords(int32_t recordIndex, int32_t count);
    void ClearInternalRecords();
    // Frees every ordinary buffer and, with removeRecords, the records; the internal records too unless kept.
    void Clear(bool keepInternalRecords);
    void ClearRecordBuffers(bool removeRecords);

    // Values, by record and definition. The main definition serves an internal record too (through its twin); a
    // definition that does not lay out the record makes the call do nothing (getters give Null and an empty text).
    rtl::Variant GetValue(int32_t recordIndex, const TuiValueDef& valueDef);
    // Converts first: when the conversion raises, the value stays as it was.
    void SetValue(int32_t recordIndex, const TuiValueDef& valueDef, const rtl::Variant& value);
    // The same for an ordinary record (0 .. count - 1) and one of the ordinary records' own definitions, both checked
    // by the caller: a load sets every value through here, inline, without checking them again.
    void SetOrdinaryValue(int32_t recordIndex, const TuiValueDef& valueDef, const rtl::Variant& value) {
        if (TakesRoomInOrdinaryRecords(valueDef)) {
            ForgetComparedReferences();
            valueDef.SetValue(EnsureBuffer(FRecordBuffers[OrdinarySlotOf(recordIndex)], *FValueDefs), value);
        }
    }
    // SetOrdinaryValue for a String definition's text, taken over without a copy.
    void SetOrdinaryString(int32_t recordIndex, const TuiValueDef& valueDef, rtl::AnsiString&& text) {
        if (TakesRoomInOrdinaryRecords(valueDef)) {
            ForgetComparedReferences();
            valueDef.SetString(EnsureBuffer(FRecordBuffers[OrdinarySlotOf(recordIndex)], *FValueDefs), std::move(text));
        }
    }
    rtl::AnsiString GetDisplayText(int32_t recordIndex, const TuiValueDef& valueDef);
    // The same without a copy where the text is kept as it shows (TuiValueDef::GetDisplayTextView).
    std::string_view GetDisplayTextView(int32_t recordIndex, const TuiValueDef& valueDef, rtl::AnsiString& text);
    void SetDisplayText(int32_t recordIndex, const TuiValueDef& valueDef, const rtl::AnsiString& text);
    // Null first, then the value type's order.
    int CompareRecords(int32_t recordIndexA, int32_t recordIndexB, const TuiValueDef& valueDef);
    // True for a null value; otherwise the value's reference (uiValueType.h) for CompareValues.
    bool GetValuePointer(int32_t recordIndex, const TuiValueDef& valueDef, TuiValueReference& reference);
    // The same read from the record's buffer also between BeginComparisons and EndComparisons: a pass that reads each
    // record once would otherwise gather every record's reference first.
    bool ReadValuePointer(int32_t recordIndex, const TuiValueDef& valueDef, TuiValueReference& reference);
    // Around a sort or a grouping (they nest): the ordinary records' references of each definition compared are read
    // once, at its first comparison, instead of from each record's buffer at every one of a sort's n log n
    // comparisons. A change to the records or the definitions in between drops them, and the comparisons read the
    // buffers again until the last EndComparisons.
    void BeginComparisons();
    void EndComparisons();

    // The objects of Object values: AddObject hands the object to the storage and returns the handle to store as the
    // value; the object is freed when that value is set to Null or its record's buffer goes, else with the storage.
    int32_t AddObject(std::unique_ptr<rtl::TObject> object);
    // The object of a handle; nullptr for a handle that holds none.
    rtl::TObject* ResolveObject(int32_t handle) const;

    // Record IDs, 1, 2, 3... given to records as they are added while IDs are used; 0 = none.
    bool UseRecordIds() const { return FUseRecordIds; }
    int32_t GetRecordID(int32_t recordIndex) const;
    void AssignRecordId(int32_t recordIndex, int32_t id);
    // Switching frees every ordinary record's buffer (the records stay, all values null).
    void ChangeUseRecordIds(bool useRecordIds);
    // Only the definitions marked Stored take room; switching frees every ordinary record's buffer.
    bool StoredValuesOnly() const { return FStoredValuesOnly; }
    void ChangeStoredValuesOnly(bool storedValuesOnly);
    // 1, or 5 with record IDs.
    int32_t RecordHeaderSize() const;

    void WriteData(int32_t recordIndex, rtl::TStream& stream);
    // Reads a record written by WriteData (or after a "UXUFMT" marker, with UTF-16 texts) into an existing record.
    // Bytes that do not fit (a flag byte other than 0 or 1, an ID outside 0 .. 2^31 - 2) raise EReadError "Stream read
    // error"; values read before the failure stay.
    void ReadData(int32_t recordIndex, rtl::TStream& stream);
    // Between these, records are streamed (and GetItem of the definitions answers) in the order of compare.
    void EnterStreamMode(const TValueDefCompare& compare);
    void LeaveStreamMode();

    void FillRecordFromReader(int32_t recordIndex, TuiValueDefReader& reader);
    void ForEachValueDefOfRecord(int32_t recordIndex, const std::function<void(TuiValueDef&)>& action);

    // Around a load by the data controller; they nest.
    virtual void BeginLoad() { ++FLoadDepth; }
    virtual void EndLoad() { --FLoadDepth; }
    bool IsLoading() const { return FLoadDepth != 0; }

    // Fired after ClearInternalRecords.
    void SetOnInternalRecordsCleared(std::function<void(TuiDataStorage& sender)> handler) {
        FOnInternalRecordsCleared = std::move(handler);
    }

private:
    friend class TuiValueDef;
    friend class TuiValueDefs;

    using TRecordBuffer = TuiRecordBuffer;

    std::vector<TRecordBuffer>& BuffersOf(const TuiValueDefs& valueDefs);
    // The buffer of a record, by reference; EListError for an index outside the records.
    const TRecordBuffer& BufferSlot(int32_t recordIndex) const;
    TRecordBuffer& BufferSlot(int32_t recordIndex);
    uint8_t* RecordBuffer(int32_t recordIndex);
    uint8_t* EnsureRecordBuffer(int32_t recordIndex);
    // The buffer in a record's slot, made (all values null) for a record that has none; valueDefs lay the record out.
    uint8_t* EnsureBuffer(TRecordBuffer& buffer, const TuiValueDefs& valueDefs) {
        return buffer ? buffer.get() : MakeBuffer(buffer, valueDefs);
    }
    uint8_t* MakeBuffer(TRecordBuffer& buffer, const TuiValueDefs& valueDefs);
    void DisposeRecordBuffer(TRecordBuffer& buffer, TuiValueDefs& valueDefs);
    // The definition that lays out the record for valueDef, or nullptr.
    const TuiValueDef* ValidateValueDef(int32_t recordIndex, const TuiValueDef& valueDef);
    // Whether one of the ordinary records' own definitions takes room, read directly for the values a load sets (a
    // main definition takes room when Stored or while the storage keeps every value).
    bool TakesRoomInOrdinaryRecords(const TuiValueDef& valueDef) const {
        return valueDef.Stored() || !FStoredValuesOnly;
    }
    // The position in FRecordBuffers of an ordinary record (0 .. count - 1), past the gap.
    size_t OrdinarySlotOf(int32_t recordIndex) const {
        return static_cast<size_t>(recordIndex < FGapStart ? recordIndex : recordIndex + FGapSize);
    }

    // Removed records leave a gap of empty slots in the buffers, moved to each next removal: removing k records in
    // order moves the records between them once, where erasing each moved every record behind it.
    void MoveGapOver(int32_t recordIndex);
    void CloseGap();

    void EnsureRecordId(int32_t recordIndex);
    void EnsureRecordIds();
    void CheckRecordIdLeft() const;
    void ResetIdCounterIfEmpty();
    void FreeOrdinaryRecordBuffers();
    // Whether the values of the slot tables all lie in ordinary records and none is an object.
    bool HoldsOrdinaryTextsAndVariantsOnly() const;
    // Sets a flag that changes the layout of the ordinary records, whose buffers go first.
    void ChangeLayoutFlag(bool& flag, bool value);

    // For the definitions: laying a definition list out again.
    void ValueDefsChanged(TuiValueDefs& valueDefs);
    void ForEachRecordBuffer(const TuiValueDefs& valueDefs, const std::function<void(uint8_t*)>& action);
    // Makes change to the list (a flag of a definition set, a definition added or removed), lays the list out again
    // and carries every buffer of the list over: the values and texts of the definitions that keep their room move to
    // their new places, new room is null and empty. What loses its room must be released first.
    void ChangeLayout(TuiValueDefs& valueDefs, const std::function<void()>& change);
    // A definition that takes room and where its value lay before a layout change.
    struct TValueMove {
        const TuiValueDef* ValueDef;
        TuiValuePlace From;
    };
    static std::vector<TValueMove> PlacesWithRoom(const TuiValueDefs& valueDefs);
    // Those of oldPlaces that still take room in valueDefs.
    static std::vector<TValueMove> MovesTo(const std::vector<TValueMove>& oldPlaces, const TuiValueDefs& valueDefs);
    static void CarryValue(const uint8_t* from, const TuiValuePlace& oldPlace, uint8_t* to,
                           const TuiValuePlace& newPlace);
    void DisposeRecordBuffers(TuiValueDefs& valueDefs);
    void ValueDefAdded(TuiValueDef& valueDef);
    void ValueDefRemoved(const TuiValueDef& valueDef);
    const TuiValueDef* StreamOrderItem(const TuiValueDefs& valueDefs, int32_t index) const;

    // The references gathered for valueDef, one per ordinary record (NullValueMark for a null value); nullptr outside
    // the comparisons or after a change.
    const std::vector<TuiValueReference>* ComparedReferences(const TuiValueDef& valueDef);
    void ForgetComparedReferences() {
        if (FComparisonDepth != 0) {
            DropComparedReferences();
        }
    }
    void DropComparedReferences();

    void ReadRecordId(int32_t recordIndex, TuxStream& stream);
    void ReadValues(uint8_t* record, TuxStream& stream);

    bool FDestroying = false;
    int32_t FLoadDepth = 0;
    TuiValueSlots FSlots;
    TuiRecordBufferPool FBufferPool;
    std::vector<TRecordBuffer> FInternalRecordBuffers;
    std::unique_ptr<TuiInternalValueDefs> FInternalValueDefs;
    bool FStoredValuesOnly = false;
    // The ordinary records' buffers; slots FGapStart .. FGapStart + FGapSize - 1 are a gap of empty slots.
    std::vector<TRecordBuffer> FRecordBuffers;
    int32_t FGapStart = 0;
    int32_t FGapSize = 0;
    int64_t FRecordIdCounter = 1;
    bool FUseRecordIds = false;
    std::unique_ptr<TuiValueDefs> FValueDefs;
    std::optional<std::vector<TuiValueDef*>> FStreamOrder;
    std::function<void(TuiDataStorage& sender)> FOnInternalRecordsCleared;

    struct TComparedReferences {
        const TuiValueDef* ValueDef;
        std::vector<TuiValueReference> References;
    };
    int32_t FComparisonDepth = 0;
    bool FComparedRecordsChanged = false;
    std::vector<TComparedReferences> FComparedReferences;
};

} // namespace ui
