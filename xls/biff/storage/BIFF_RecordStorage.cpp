/*
 * Keeps the records of a BIFF substream that live outside the model, in file order, and writes
 * them back as header plus body. TBaseRecordStorage is a plain list of records.
 * TRecordStorageDefault adds a template, filled by each subclass's AddTemplates. UpdateDefault and
 * FlushToMarker move template entries into the list in template order, and a slot for each
 * template id follows its record from template position to list position. SetDefaults only marks
 * the template as pending: the first update or field write makes it, and until then reads go to a
 * shared pristine storage of the same class. The sheet storage adds typed access to fields of
 * WINDOW2, WSBOOL, DEFCOLWIDTH and DIMENSIONS.
 */
#include "xls/biff/storage/BIFF_RecordStorage.h"

#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

namespace xls {

namespace {

// A header is the record id followed by the body length, 2 bytes each.
constexpr int32_t StoredHeaderSize = 4;
// This is the largest length a 16-bit header field can hold. WriteRecord casts the length to
// uint16_t, relying on this limit.
constexpr int32_t MaxBodyLength = 0xFFFF;

// The values of the templates' BOF (MS-XLS 2.4.21): BIFF8, the build and year of the version that wrote it, its
// history flags and the lowest BIFF version that may read it.
constexpr uint16_t TemplateBOFVersion = 0x0600;
constexpr uint16_t TemplateBOFBuild = 6319;
constexpr uint16_t TemplateBOFYear = 1997;
constexpr uint32_t TemplateBOFHistory = 0x000080C9;
constexpr uint32_t TemplateBOFLowestVersion = 0x00000106;
constexpr uint16_t SubstreamGlobals = 0x0005;
constexpr uint16_t SubstreamWorksheet = 0x0010;

// The fields of WINDOW2 and DIMENSIONS (MS-XLS 2.4.346, 2.4.90).
constexpr int32_t Window2ZoomPreview = 10;
constexpr int32_t Window2Zoom = 12;
constexpr int32_t DimensionsLastRow = 4;
constexpr int32_t DimensionsFirstCol = 8;
constexpr int32_t DimensionsLastCol = 10;

uint16_t StoredId(uint16_t id) {
    // A BOF of any BIFF version is stored under the BIFF8 id, so it finds the single BOF slot.
    return IsBIFFBOF(id) ? BIFFRecordBOF8 : id;
}

void AddTemplateBOF(TBIFFStoredRecord& bof, uint16_t substream) {
    // Fields sit at offsets 0, 2, 4, 6, 8 and 12, which fills the 16-byte body that the callers
    // allocate.
    uint8_t* body = bof.Body.data();
    StoreUInt16LE(body, TemplateBOFVersion);
    StoreUInt16LE(body + 2, substream);
    StoreUInt16LE(body + 4, TemplateBOFBuild);
    StoreUInt16LE(body + 6, TemplateBOFYear);
    StoreUInt32LE(body + 8, TemplateBOFHistory);
    StoreUInt32LE(body + 12, TemplateBOFLowestVersion);
}

void StoreWords(TBIFFStoredRecord& record, std::initializer_list<uint16_t> words) {
    uint8_t* body = record.Body.data();
    // The words are written in order from offset 0. The record must already be at least 2 bytes
    // long per word.
    for (const uint16_t word : words) {
        StoreUInt16LE(body, word);
        body += 2;
    }
}

void StoreDouble(uint8_t* bytes, double value) {
    // The IEEE bits are stored little-endian, low 32 bits first, so 0.5 gives bytes 00 00 00 00 00
    // 00 E0 3F.
    const auto bits = std::bit_cast<uint64_t>(value);
    StoreUInt32LE(bytes, static_cast<uint32_t>(bits));
    StoreUInt32LE(bytes + 4, static_cast<uint32_t>(bits >> 32));
}

void CheckBodyLength(uint16_t id, size_t length) {
    // For example, a 65536-byte body raises EBIFFError, while 65535 passes.
    if (length > MaxBodyLength) {
        throw EBIFFError(rtl::Format(BIFFMessages::RecordTooLong, {id, static_cast<int64_t>(length)}));
    }
}

} // namespace

TBIFFStoredRecord& TBaseRecordStorage::Add(uint16_t id, std::span<const uint8_t> body) {
    CheckBodyLength(id, body.size());
    // The body is copied into a new vector. A later Add may reallocate FRecords and leave earlier
    // references dangling.
    return FRecords.emplace_back(TBIFFStoredRecord{id, std::vector<uint8_t>(body.begin(), body.end())});
}

int32_t TBaseRecordStorage::Find(uint16_t id) const {
    // This is a linear search that returns the first match, so a later record with the same id is
    // never found.
    const auto found = std::find_if(FRecords.begin(), FRecords.end(), [id](const auto& r) { return r.Id == id; });
    return found == FRecords.end() ? -1 : static_cast<int32_t>(found - FRecords.begin());
}

const TBIFFStoredRecord& TBaseRecordStorage::Get(int32_t index) const {
    CheckListIndex(index, Count());
    return FRecords[index];
}

TBIFFStoredRecord& TBaseRecordStorage::Get(int32_t index) {
    // The non-const overload goes through the const one, so the index is checked in one place
    // only.
    return const_cast<TBIFFStoredRecord&>(std::as_const(*this).Get(index));
}

void TBaseRecordStorage::Put(int32_t index, TBIFFStoredRecord record) {
    // The index is checked before the length, so a bad index raises EListError even when the body
    // is also too long.
    CheckListIndex(index, Count());
    CheckBodyLength(record.Id, record.Body.size());
    FRecords[index] = std::move(record);
}

void TBaseRecordStorage::Resize(int32_t index, int32_t length, std::span<const uint8_t> body) {
    TBIFFStoredRecord& record = Get(index);
    CheckBodyLength(record.Id, static_cast<size_t>(std::max(length, 0)));
    // A negative length gives an empty body. For example, length 6 with a 4-byte body keeps the 4
    // bytes and adds 2 zero bytes, while a longer body is cut to length.
    record.Body.assign(static_cast<size_t>(std::max(length, 0)), 0);
    std::copy_n(body.begin(), std::min(body.size(), record.Body.size()), record.Body.begin());
}

void TBaseRecordStorage::CopyTo(TBaseRecordStorage& target) const {
    for (const TBIFFStoredRecord& record : FRecords) {
        // Records go through Add, so each body is checked again and appended after whatever target
        // already holds.
        target.Add(record.Id, record.Body);
    }
}

void TBaseRecordStorage::WriteRecord(int32_t index, TXLSStream& stream) const {
    const TBIFFStoredRecord& record = Get(index);
    // Add, Put and Resize keep bodies at 65535 bytes or less, so the length fits the 16-bit field.
    stream.WriteHeader(record.Id, static_cast<uint16_t>(record.Length()));
    stream.Write(record.Body.data(), record.Length());
}

void TBaseRecordStorage::WriteAll(TXLSStream& stream) const {
    for (int32_t i = 0; i < Count(); ++i) {
        WriteRecord(i, stream);
    }
}

int64_t TBaseRecordStorage::TotalSize() const {
    int64_t size = 0;
    for (const TBIFFStoredRecord& record : FRecords) {
        // For example, a 16-byte BOF and a 0-byte EOF count as 4 + 16 + 4 + 0 = 24.
        size += StoredHeaderSize + record.Length();
    }
    return size;
}

void TRecordStorageDefault::SetDefaults() {
    // Clear resets the pending flag, so it must run before the flag is set.
    Clear();
    FTemplatePending = true;
}

void TRecordStorageDefault::MakeTemplate() {
    if (!FTemplatePending) {
        return;
    }
    // The flag is cleared before AddTemplates runs, so a call reached during template building
    // cannot start it again.
    FTemplatePending = false;
    AddTemplates();
    for (size_t i = 0; i < FTemplate.size(); ++i) {
        // Each template record's slot points at its template position. This overwrites slots that
        // still said "stored" from before a Clear, because every slot id of both classes is in its
        // template.
        SetSlot(FTemplate[i]->Id, {false, static_cast<int32_t>(i)});
    }
}

void TRecordStorageDefault::Clear() {
    TBaseRecordStorage::Clear();
    FTemplate.clear();
    FTemplatePending = false;
}

void TRecordStorageDefault::UpdateDefault(uint16_t id, std::span<const uint8_t> body) {
    // The body keeps its full length here; Update drops any bytes past the template record's
    // length.
    Update(StoredId(id), static_cast<int32_t>(body.size()), body.data());
}

void TRecordStorageDefault::FlushToMarker(uint16_t marker) {
    // A null body only moves the template up to and including the marker, and nothing is copied.
    Update(marker, 0, nullptr);
}

void TRecordStorageDefault::Update(uint16_t id, int32_t length, const uint8_t* body) {
    MakeTemplate();
    // Ids with no slot, such as a marker of the other storage class, are ignored.
    const TDefaultRecordSlot* slot = Slot(id);
    if (slot == nullptr) {
        return;
    }
    // A record already moved is updated in place. This makes a second record with the same id
    // overwrite the fields of the first.
    TBIFFStoredRecord* stored = slot->Stored ? FindDefault(id) : nullptr;
    if (stored == nullptr) {
        // When a slot says "stored" but its record is not found, -1 makes MoveTemplateUpTo raise
        // DefaultNotFound.
        stored = &MoveTemplateUpTo(id, slot->Stored ? -1 : slot->Index);
    }
    // Writers of other makers add bytes to records of a fixed size, or leave trailing fields off: the record keeps the
    // length of its default, takes the fields the file's record holds and keeps the defaults of the others.
    if (body != nullptr) {
        std::copy_n(body, std::min(length, stored->Length()), stored->Body.begin());
    }
}

TBIFFStoredRecord& TRecordStorageDefault::MoveTemplateUpTo(uint16_t id, int32_t templateIndex) {
    // The entry must still be in the template and carry this id. An index of a moved or mismatched
    // entry raises DefaultNotFound.
    if (templateIndex < 0 || static_cast<size_t>(templateIndex) >= FTemplate.size() || !FTemplate[templateIndex] ||
        FTemplate[templateIndex]->Id != id) {
        throw EBIFFError(rtl::Format(BIFFMessages::DefaultNotFound, {id}));
    }
    // Every entry still in the template before the target moves too, so the storage keeps template
    // order. For example, with a template of BOF, CALCMODE, CALCCOUNT, updating CALCCOUNT appends
    // all three at positions 0, 1 and 2.
    for (int32_t i = 0; i <= templateIndex; ++i) {
        std::optional<TBIFFStoredRecord>& entry = FTemplate[static_cast<size_t>(i)];
        if (entry) {
            Add(entry->Id, entry->Body);
            SetSlot(entry->Id, {true, Count() - 1});
            // The emptied entry marks the record as moved. FindDefault and TemplateIds skip it
            // from then on.
            entry.reset();
        }
    }
    // The last record appended is the target, since the check above proved its entry was present.
    return Get(Count() - 1);
}

TBIFFStoredRecord* TRecordStorageDefault::FindDefault(uint16_t id) {
    // Finding a default record makes a pending template first, so a field write on a new storage
    // lands in its own template.
    MakeTemplate();
    const TDefaultRecordSlot* slot = Slot(id);
    // A slot never set by MakeTemplate still holds Index -1.
    if (slot == nullptr || slot->Index < 0) {
        return nullptr;
    }
    const auto index = static_cast<size_t>(slot->Index);
    TBIFFStoredRecord* record = nullptr;
    if (slot->Stored) {
        // The index is checked against the list, which is shorter than a stale slot expects after
        // Clear.
        record = index < static_cast<size_t>(Count()) ? &Get(slot->Index) : nullptr;
    } else if (index < FTemplate.size() && FTemplate[index]) {
        record = &FTemplate[index].value();
    }
    // After Clear a slot may still point where its record was.
    return record != nullptr && record->Id == id ? record : nullptr;
}

const TBIFFStoredRecord* TRecordStorageDefault::DefaultRecord(uint16_t id) const {
    if (FTemplatePending) {
        // A pending storage reads the shared pristine copy rather than making its own template for
        // a read.
        return Pristine().DefaultRecord(id);
    }
    // Once the template is made, MakeTemplate inside FindDefault returns at once, so the
    // const_cast leads to no change.
    return const_cast<TRecordStorageDefault*>(this)->FindDefault(StoredId(id));
}

std::vector<uint16_t> TRecordStorageDefault::TemplateIds() const {
    if (FTemplatePending) {
        // A pending storage reports the whole template, as nothing has moved yet.
        return Pristine().TemplateIds();
    }
    std::vector<uint16_t> ids;
    for (const auto& entry : FTemplate) {
        if (entry) {
            ids.push_back(entry->Id);
        }
    }
    return ids;
}

TBIFFStoredRecord& TRecordStorageDefault::AddTemplate(uint16_t id, int32_t length) {
    // The body is zero-filled, so every field that AddTemplates does not set is written as 0.
    return FTemplate.emplace_back(TBIFFStoredRecord{id, std::vector<uint8_t>(static_cast<size_t>(length))}).value();
}

void TRecordStorageDefault::AddTemplateWord(uint16_t id, uint16_t value) {
    StoreWords(AddTemplate(id, 2), {value});
}

TBIFFBody TRecordStorageDefault::DefaultBody(uint16_t id) const {
    const TBIFFStoredRecord* record = DefaultRecord(id);
    // An empty TBIFFBody makes the getters below read 0 for a record that is missing.
    return record != nullptr ? TBIFFBody(record->Body) : TBIFFBody();
}

void TRecordStorageDefault::SetDefaultWord(uint16_t id, int32_t offset, uint16_t value) {
    TBIFFStoredRecord* record = FindDefault(StoredId(id));
    // For example, zoom at offset 12 on the 18-byte WINDOW2 passes because 14 <= 18. A record not
    // yet moved gets the value in its template entry, which carries it into the storage later.
    if (record != nullptr && offset >= 0 && offset + 2 <= record->Length()) {
        StoreUInt16LE(record->Body.data() + offset, value);
    }
}

namespace {

// The slot of id among a storage's slots, which stand in the order of ids; nullptr for an id without one.
template <typename TSlots, size_t N>
auto* DefaultSlotOf(const std::array<uint16_t, N>& ids, TSlots& slots, uint16_t id) {
    // The position of an id in ids is also its slot's position in slots, so each id must appear
    // once. The auto* return is const or not according to TSlots.
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? nullptr : &slots[static_cast<size_t>(found - ids.begin())];
}

// The order of these ids fixes which element of FSlots each default record uses.
constexpr std::array<uint16_t, TRecordStorageGlobals::SlotCount> GlobalsSlotIds = {
    BIFFRecordEOF,      BIFFRecordPrecision, BIFFRecordProtect,      BIFFRecordPassword,     BIFFRecordWindowProtect,
    BIFFRecordDateMode, BIFFRecordWindow1,   BIFFRecordBackup,       BIFFRecordCodePage,     BIFFRecordWriteAccess,
    BIFFRecordCountry,  BIFFRecordHideObj,   BIFFRecordFnGroupCount, BIFFRecordBookBool,     BIFFRecordTabId,
    BIFFRecordDSF,      BIFFRecordProt4Rev,  BIFFRecordRefreshAll,   BIFFRecordRecalcId,     BIFFRecordBOF8,
    BIFFMarkerStyles,   BIFFMarkerSheets,    BIFFMarkerExternals,    BIFFMarkerDrawingGroup, BIFFMarkerGlobalsEnd,
};

constexpr std::array<uint16_t, TRecordStorageSheet::SlotCount> SheetSlotIds = {
    BIFFRecordEOF,
    BIFFRecordCalcCount,
    BIFFRecordCalcMode,
    BIFFRecordRefMode,
    BIFFRecordDelta,
    BIFFRecordIteration,
    BIFFRecordProtect,
    BIFFRecordPrintHeaders,
    BIFFRecordPrintGridlines,
    BIFFRecordDefColWidth,
    BIFFRecordSaveRecalc,
    BIFFRecordGuts,
    BIFFRecordWsBool,
    BIFFRecordGridSet,
    BIFFRecordHCenter,
    BIFFRecordVCenter,
    BIFFRecordSetup,
    BIFFRecordDimensions,
    BIFFRecordDefaultRowHeight,
    BIFFRecordWindow2,
    BIFFRecordBOF8,
    BIFFMarkerPageBreaks,
    BIFFMarkerHeaderFooter,
    BIFFMarkerMargins,
    BIFFMarkerRows,
    BIFFMarkerCells,
    BIFFMarkerObjects,
};

} // namespace

void TRecordStorageGlobals::SetSlot(uint16_t id, TDefaultRecordSlot slot) {
    if (TDefaultRecordSlot* own = DefaultSlotOf(GlobalsSlotIds, FSlots, id)) {
        *own = slot;
    }
}

const TDefaultRecordSlot* TRecordStorageGlobals::Slot(uint16_t id) const {
    return DefaultSlotOf(GlobalsSlotIds, FSlots, id);
}

template <class TStorage>
const TRecordStorageDefault& TRecordStorageDefault::PristineOf() {
    // The local static is built once for each TStorage, on first use. The constructor leaves the
    // template pending, and MakeTemplate then fills it.
    static const std::unique_ptr<const TStorage> pristine = [] {
        auto storage = std::make_unique<TStorage>();
        // MakeTemplate is private to the base class, so it is reached through a base reference.
        static_cast<TRecordStorageDefault&>(*storage).MakeTemplate();
        return storage;
    }();
    return *pristine;
}

const TRecordStorageDefault& TRecordStorageGlobals::Pristine() const {
    return PristineOf<TRecordStorageGlobals>();
}

const TRecordStorageDefault& TRecordStorageSheet::Pristine() const {
    // Both paths share the same pristine instance of TRecordStorageSheet.
    return Untouched();
}

const TRecordStorageSheet& TRecordStorageSheet::Untouched() {
    // PristineOf<TRecordStorageSheet> creates a TRecordStorageSheet, so the downcast matches the
    // object's type.
    return static_cast<const TRecordStorageSheet&>(PristineOf<TRecordStorageSheet>());
}

void TRecordStorageGlobals::AddTemplates() {
    // The order of AddTemplate calls is the order of the records in the file and their template
    // positions.
    AddTemplateBOF(AddTemplate(BIFFRecordBOF8, 16), SubstreamGlobals);
    // An empty user name (a 16-bit count, the UTF-16 flag) padded with spaces, and the build that wrote it.
    TBIFFStoredRecord& writeAccess = AddTemplate(BIFFRecordWriteAccess, 112);
    // Bytes 0 and 1 stay zero for the empty count, and byte 2 sets the UTF-16 flag.
    std::fill(writeAccess.Body.begin() + 3, writeAccess.Body.end(), uint8_t{' '});
    writeAccess.Body[2] = 1;
    // Five characters are copied, the terminating zero included, and this fills bytes 107 to 111
    // exactly.
    std::copy_n("5225", 5, writeAccess.Body.begin() + 107);
    AddTemplateWord(BIFFRecordCodePage, 1200);
    AddTemplateWord(BIFFRecordDSF, 0);
    AddTemplate(BIFFRecordTabId, 0);
    AddTemplateWord(BIFFRecordFnGroupCount, 14);
    AddTemplateWord(BIFFRecordWindowProtect, 0);
    AddTemplateWord(BIFFRecordProtect, 0);
    AddTemplateWord(BIFFRecordPassword, 0);
    AddTemplateWord(BIFFRecordProt4Rev, 0);
    // Position, size, options (scroll bars and tabs shown), active sheet, first tab, selected tabs, tab ratio.
    StoreWords(AddTemplate(BIFFRecordWindow1, 18), {100, 100, 10000, 7000, 0x0038, 0, 0, 1, 600});
    AddTemplateWord(BIFFRecordBackup, 0);
    AddTemplateWord(BIFFRecordHideObj, 0);
    AddTemplateWord(BIFFRecordDateMode, 0);
    AddTemplateWord(BIFFRecordPrecision, 1);
    AddTemplateWord(BIFFRecordRefreshAll, 0);
    AddTemplateWord(BIFFRecordBookBool, 0);
    AddTemplate(BIFFMarkerStyles, 0);
    AddTemplate(BIFFMarkerSheets, 0);
    StoreWords(AddTemplate(BIFFRecordCountry, 4), {1, 46});
    TBIFFStoredRecord& recalcId = AddTemplate(BIFFRecordRecalcId, 8);
    // The record's first word repeats its own id.
    StoreWords(recalcId, {BIFFRecordRecalcId, 0});
    StoreUInt32LE(recalcId.Body.data() + 4, 0x00FFFFFF);
    AddTemplate(BIFFMarkerExternals, 0);
    AddTemplate(BIFFMarkerDrawingGroup, 0);
    AddTemplate(BIFFMarkerGlobalsEnd, 0);
    AddTemplate(BIFFRecordEOF, 0);
}

void TRecordStorageSheet::SetSlot(uint16_t id, TDefaultRecordSlot slot) {
    if (TDefaultRecordSlot* own = DefaultSlotOf(SheetSlotIds, FSlots, id)) {
        *own = slot;
    }
}

const TDefaultRecordSlot* TRecordStorageSheet::Slot(uint16_t id) const {
    return DefaultSlotOf(SheetSlotIds, FSlots, id);
}

void TRecordStorageSheet::AddTemplates() {
    // Every sheet template begins with the BOF and ends with EOF, with markers between them where
    // generated content is placed.
    AddTemplateBOF(AddTemplate(BIFFRecordBOF8, 16), SubstreamWorksheet);
    AddTemplateWord(BIFFRecordCalcMode, 1);
    AddTemplateWord(BIFFRecordCalcCount, 100);
    AddTemplateWord(BIFFRecordRefMode, 1);
    AddTemplateWord(BIFFRecordIteration, 0);
    StoreDouble(AddTemplate(BIFFRecordDelta, 8).Body.data(), 0.001);
    AddTemplateWord(BIFFRecordSaveRecalc, 1);
    AddTemplateWord(BIFFRecordPrintGridlines, 0);
    AddTemplateWord(BIFFRecordPrintHeaders, 0);
    AddTemplateWord(BIFFRecordGridSet, 1);
    // This record stays all zero.
    AddTemplate(BIFFRecordGuts, 8);
    StoreWords(AddTemplate(BIFFRecordDefaultRowHeight, 4), {0, 255});
    AddTemplateWord(BIFFRecordWsBool, 0x04C1);
    AddTemplate(BIFFMarkerPageBreaks, 0);
    AddTemplate(BIFFMarkerHeaderFooter, 0);
    AddTemplate(BIFFMarkerMargins, 0);
    AddTemplateWord(BIFFRecordHCenter, 0);
    AddTemplateWord(BIFFRecordVCenter, 0);
    // Paper, scale, first page, fit to width and height, options, resolutions; the margins and copies follow.
    TBIFFStoredRecord& setup = AddTemplate(BIFFRecordSetup, 34);
    StoreWords(setup, {0, 100, 1, 1, 1, 0x06B6, 600, 600});
    // Two doubles fill bytes 16 to 31, and bytes 32 and 33 stay zero.
    StoreDouble(setup.Body.data() + 16, 0.5);
    StoreDouble(setup.Body.data() + 24, 0.5);
    AddTemplateWord(BIFFRecordProtect, 0);
    AddTemplateWord(BIFFRecordDefColWidth, 8);
    // The record stays all zero, so a sheet that has not read a DIMENSIONS record reports rows and
    // columns 0 to 0.
    AddTemplate(BIFFRecordDimensions, 14);
    AddTemplate(BIFFMarkerRows, 0);
    AddTemplate(BIFFMarkerCells, 0);
    // Options (gridlines, headings, zeros, outline symbols shown), first row and column, the automatic gridline
    // colour; zooms 0 take the defaults.
    TBIFFStoredRecord& window2 = AddTemplate(BIFFRecordWindow2, 18);
    // Four words fill bytes 0 to 7. The zoom fields at 10 and 12 stay 0.
    StoreWords(window2, {0x04B6, 0, 0, 64});
    AddTemplate(BIFFMarkerObjects, 0);
    AddTemplate(BIFFRecordEOF, 0);
}

uint16_t TRecordStorageSheet::Window2Options() const {
    // The getters read through DefaultBody, so a sheet with a pending template reads the pristine
    // values.
    return DefaultBody(BIFFRecordWindow2).Word(0);
}

void TRecordStorageSheet::SetWindow2Options(uint16_t options) {
    // A setter makes the template when it is pending. A write is lost only when the record is
    // neither in the template nor in the storage.
    SetDefaultWord(BIFFRecordWindow2, 0, options);
}

uint16_t TRecordStorageSheet::ZoomPreview() const {
    return DefaultBody(BIFFRecordWindow2).Word(Window2ZoomPreview);
}

void TRecordStorageSheet::SetZoomPreview(uint16_t zoom) {
    SetDefaultWord(BIFFRecordWindow2, Window2ZoomPreview, zoom);
}

uint16_t TRecordStorageSheet::Zoom() const {
    return DefaultBody(BIFFRecordWindow2).Word(Window2Zoom);
}

void TRecordStorageSheet::SetZoom(uint16_t zoom) {
    SetDefaultWord(BIFFRecordWindow2, Window2Zoom, zoom);
}

uint16_t TRecordStorageSheet::WsBool() const {
    return DefaultBody(BIFFRecordWsBool).Word(0);
}

void TRecordStorageSheet::SetWsBool(uint16_t options) {
    SetDefaultWord(BIFFRecordWsBool, 0, options);
}

uint16_t TRecordStorageSheet::DefColWidth() const {
    return DefaultBody(BIFFRecordDefColWidth).Word(0);
}

void TRecordStorageSheet::SetDefColWidth(uint16_t width) {
    SetDefaultWord(BIFFRecordDefColWidth, 0, width);
}

uint32_t TRecordStorageSheet::FirstRow() const {
    // The first row and one-past-last row are 32-bit fields at offsets 0 and 4. The columns are
    // 16-bit fields at offsets 8 and 10.
    return DefaultBody(BIFFRecordDimensions).DWord(0);
}

uint32_t TRecordStorageSheet::LastRowPlus1() const {
    return DefaultBody(BIFFRecordDimensions).DWord(DimensionsLastRow);
}

uint16_t TRecordStorageSheet::FirstCol() const {
    return DefaultBody(BIFFRecordDimensions).Word(DimensionsFirstCol);
}

uint16_t TRecordStorageSheet::LastColPlus1() const {
    return DefaultBody(BIFFRecordDimensions).Word(DimensionsLastCol);
}

} // namespace xls
