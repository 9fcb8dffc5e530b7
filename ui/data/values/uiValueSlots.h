#pragma once
// The heap values of a record storage. Record buffers keep no pointers: a String, WideString or Variant value, a
// display text and an Object value each hold a 32-bit handle (0 = none) into one of these tables, so records have the
// same layout on every target and a stream of records never carries an address. The storage owns the tables and hands
// them to the value types, which are stateless.

#include "rtl/core/Object.h"
#include "rtl/text/StringTypes.h"
#include "rtl/variants/Variant.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

// Values of one kind by handle, kept in place: a storage of 200,000 records of eight texts would otherwise make
// 1.6 million heap blocks. Values live in chunks that never move, so each keeps its address while it lives; a removed
// value's handle is given out again.
template <typename T>
class TuiSlotList {
public:
    TuiSlotList();
    ~TuiSlotList();
    TuiSlotList(const TuiSlotList&) = delete;
    TuiSlotList& operator=(const TuiSlotList&) = delete;

    // A handle from 1 to 2^31 - 1 for the value.
    uint32_t Add(const T& value);
    uint32_t Add(T&& value);
    // The value of a handle; nullptr for 0 and for handles that hold nothing.
    T* Find(uint32_t handle) const;
    // Frees the value; nothing for 0 and for handles that hold nothing.
    void Remove(uint32_t handle);
    // Frees every value; handles are given out from 1 again.
    void Clear();
    // The values alive.
    int32_t Count() const { return static_cast<int32_t>(FUsed - FFree.size()); }

private:
    struct TChunk;

    template <typename Value>
    uint32_t Place(Value&& value);

    std::vector<std::unique_ptr<TChunk>> FChunks;
    uint32_t FUsed = 0; // handles given out so far
    std::vector<uint32_t> FFree;
};

// Objects by handle, each its own heap object of any class derived from TObject.
class TuiObjectSlotList {
public:
    // A handle from 1 to 2^31 - 1 for the object, now owned by the list.
    uint32_t Add(std::unique_ptr<rtl::TObject> object);
    // The object of a handle; nullptr for 0 and for handles that hold nothing.
    rtl::TObject* Find(uint32_t handle) const;
    // Frees the object; nothing for 0 and for handles that hold nothing.
    void Remove(uint32_t handle);
    // The objects alive.
    int32_t Count() const { return static_cast<int32_t>(FEntries.size() - FFree.size()); }

private:
    std::vector<std::unique_ptr<rtl::TObject>> FEntries;
    std::vector<uint32_t> FFree;
};

class TuiValueSlots {
public:
    // String values and display texts, ANSI in the process code page.
    TuiSlotList<rtl::AnsiString>& Texts() { return FTexts; }
    const TuiSlotList<rtl::AnsiString>& Texts() const { return FTexts; }
    TuiSlotList<rtl::UnicodeString>& WideTexts() { return FWideTexts; }
    const TuiSlotList<rtl::UnicodeString>& WideTexts() const { return FWideTexts; }
    TuiSlotList<rtl::Variant>& Variants() { return FVariants; }
    const TuiSlotList<rtl::Variant>& Variants() const { return FVariants; }
    // The objects of Object values, owned by the storage.
    TuiObjectSlotList& Objects() { return FObjects; }
    const TuiObjectSlotList& Objects() const { return FObjects; }

    // The values alive in all tables.
    int32_t Count() const { return FTexts.Count() + FWideTexts.Count() + FVariants.Count() + FObjects.Count(); }
    // Frees every text and Variant at once, table by table.
    void ClearTextsAndVariants();

private:
    TuiSlotList<rtl::AnsiString> FTexts;
    TuiSlotList<rtl::UnicodeString> FWideTexts;
    TuiSlotList<rtl::Variant> FVariants;
    TuiObjectSlotList FObjects;
};

extern template class TuiSlotList<rtl::AnsiString>;
extern template class TuiSlotList<rtl::UnicodeString>;
extern template class TuiSlotList<rtl::Variant>;

} // namespace ui
