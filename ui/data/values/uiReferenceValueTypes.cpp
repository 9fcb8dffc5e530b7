/*
 * Keeps ANSI text, UTF-16 text and Variant values in the slot tables, with each record buffer
 * holding only a handle that ResolveValueBuffer turns back into a pointer to the heap value.
 * VariantToBuffer and the stream readers put a value in a table and record its handle in the
 * buffer. ReleaseValueBuffer hands the slot back and writes 0, so a buffer must be released before
 * it is dropped, or its value stays in the table. A reference is nullptr when the handle is 0 or
 * its slot is free, and each type's GetStoredValue and CompareStoredValues decide how that absence
 * reads and sorts.
 */
#include "ui/data/values/uiReferenceValueTypes.h"

#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/encoding/uxStream.h"
#include "ui/data/values/uiVariantStreams.h"
#include "ui/data/values/uiVariants.h"

#include <memory>

namespace ui {

namespace {

// Maps compare()'s result, which may be any negative or positive number, to -1, 0 or 1: a result
// of -7 gives -1.
template <typename T>
int CompareTexts(const T& a, const T& b) {
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Absent heap values first, two absent ones equal.
int CompareAbsence(TuiValueReference a, TuiValueReference b) {
    // Each side counts 1 when present: absent against present gives 0 - 1 = -1, present against
    // absent gives 1 - 0 = 1, and two absent values give 0.
    return (a != nullptr) - (b != nullptr);
}

} // namespace

// Built once, on the first call, and shared by every caller after that.
const TuiStringValueType& TuiStringValueType::Instance() {
    static const TuiStringValueType instance{};
    return instance;
}

TuiValueReference TuiStringValueType::ResolveValueBuffer(const TuiValueSlots& slots, const uint8_t* buffer) const {
    return slots.Texts().Find(ReadHandle(buffer));
}

rtl::Variant TuiStringValueType::GetStoredValue(TuiValueReference reference) const {
    const auto* text = static_cast<const rtl::AnsiString*>(reference);
    // An empty stored text still gives a string Variant; only a missing slot reads as Null.
    return text != nullptr ? rtl::Variant::FromAnsiString(*text) : rtl::Variant::Null();
}

int TuiStringValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    // Absence is settled first so the casts below never dereference nullptr.
    if (a == nullptr || b == nullptr) {
        return CompareAbsence(a, b);
    }
    return CompareTexts(*static_cast<const rtl::AnsiString*>(a), *static_cast<const rtl::AnsiString*>(b));
}

void TuiStringValueType::VariantToBuffer(TuiValueSlots& slots, uint8_t* buffer, const rtl::Variant& value) const {
    // A string goes in as it is; the conversion would copy it into a new Variant first.
    if (value.VarType() == rtl::varString) {
        StoreTextSlot(slots, buffer, value.StoredAnsiString());
        return;
    }
    StoreTextSlot(slots, buffer, rtl::VarToAnsiStr(value));
}

void TuiStringValueType::ReleaseValueBuffer(TuiValueSlots& slots, uint8_t* buffer) const {
    ReleaseTextSlot(slots, buffer);
}

rtl::AnsiString TuiStringValueType::DefaultDisplayText(const TuiValueSlots& slots, const uint8_t* buffer) const {
    return ReadTextSlot(slots, buffer);
}

std::string_view TuiStringValueType::DefaultDisplayTextView(const TuiValueSlots& slots, const uint8_t* buffer,
                                                            rtl::AnsiString&) const {
    return TextSlotView(slots, buffer);
}

void TuiStringValueType::ReadValueFromStream(TuiValueSlots& slots, uint8_t* buffer, TuxStream& stream) const {
    ReadTextFromStream(slots, buffer, stream);
}

void TuiStringValueType::WriteValueToStream(const TuiValueSlots& slots, const uint8_t* buffer,
                                            TuxStream& stream) const {
    WriteTextToStream(slots, buffer, stream);
}

const TuiWideStringValueType& TuiWideStringValueType::Instance() {
    static const TuiWideStringValueType instance{};
    return instance;
}

TuiValueReference TuiWideStringValueType::ResolveValueBuffer(const TuiValueSlots& slots, const uint8_t* buffer) const {
    return slots.WideTexts().Find(ReadHandle(buffer));
}

rtl::Variant TuiWideStringValueType::GetStoredValue(TuiValueReference reference) const {
    const auto* text = static_cast<const rtl::UnicodeString*>(reference);
    // Unlike the ANSI type, an empty text also reads as Null, which matches VariantToBuffer never
    // storing one.
    return text != nullptr && !text->empty() ? rtl::Variant(*text) : rtl::Variant::Null();
}

int TuiWideStringValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    // Built once and shared, so an absent value compares as an empty text without making a string
    // on each call: absent against an empty text gives 0.
    static const rtl::UnicodeString absent;
    const auto* textA = static_cast<const rtl::UnicodeString*>(a);
    const auto* textB = static_cast<const rtl::UnicodeString*>(b);
    return CompareTexts(textA != nullptr ? *textA : absent, textB != nullptr ? *textB : absent);
}

void TuiWideStringValueType::VariantToBuffer(TuiValueSlots& slots, uint8_t* buffer, const rtl::Variant& value) const {
    // Converted before the old value is released: a conversion that throws leaves the buffer and
    // its table as they were.
    rtl::UnicodeString text = rtl::VarToStr(value);
    ReleaseValueBuffer(slots, buffer);
    // An empty text takes no slot, and the handle stays at the 0 the release wrote.
    if (!text.empty()) {
        WriteHandle(buffer, slots.WideTexts().Add(std::move(text)));
    }
}

void TuiWideStringValueType::ReleaseValueBuffer(TuiValueSlots& slots, uint8_t* buffer) const {
    slots.WideTexts().Remove(ReadHandle(buffer));
    WriteHandle(buffer, 0);
}

rtl::AnsiString TuiWideStringValueType::DefaultDisplayText(const TuiValueSlots& slots, const uint8_t* buffer) const {
    // Calls the base class by name to pass over the inherited ANSI override, which would look the
    // handle up in the ANSI texts table.
    return TuiValueType::DefaultDisplayText(slots, buffer);
}

std::string_view TuiWideStringValueType::DefaultDisplayTextView(const TuiValueSlots& slots, const uint8_t* buffer,
                                                                rtl::AnsiString& text) const {
    return TuiValueType::DefaultDisplayTextView(slots, buffer, text);
}

void TuiWideStringValueType::ReadValueFromStream(TuiValueSlots& slots, uint8_t* buffer, TuxStream& stream) const {
    // Goes through VariantToBuffer, so the old heap value is released and an empty streamed text
    // leaves no slot.
    VariantToBuffer(slots, buffer, rtl::Variant(ReadStreamWideString(stream)));
}

void TuiWideStringValueType::WriteValueToStream(const TuiValueSlots& slots, const uint8_t* buffer,
                                                TuxStream& stream) const {
    const auto* text = static_cast<const rtl::UnicodeString*>(ResolveValueBuffer(slots, buffer));
    // An absent value is written as an empty text, which reads back as absent again.
    WriteStreamWideString(stream, text != nullptr ? *text : rtl::UnicodeString());
}

const TuiVariantValueType& TuiVariantValueType::Instance() {
    static const TuiVariantValueType instance{};
    return instance;
}

TuiValueReference TuiVariantValueType::ResolveValueBuffer(const TuiValueSlots& slots, const uint8_t* buffer) const {
    return slots.Variants().Find(ReadHandle(buffer));
}

rtl::Variant TuiVariantValueType::GetStoredValue(TuiValueReference reference) const {
    const auto* value = static_cast<const rtl::Variant*>(reference);
    return value != nullptr ? *value : rtl::Variant::Null();
}

int TuiVariantValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    if (a == nullptr || b == nullptr) {
        return CompareAbsence(a, b);
    }
    return CompareVariants(*static_cast<const rtl::Variant*>(a), *static_cast<const rtl::Variant*>(b));
}

void TuiVariantValueType::VariantToBuffer(TuiValueSlots& slots, uint8_t* buffer, const rtl::Variant& value) const {
    // An existing slot is assigned in place and keeps its handle; for handle 0 or a freed handle
    // Find returns nullptr, and a new slot is added.
    if (rtl::Variant* stored = slots.Variants().Find(ReadHandle(buffer))) {
        *stored = value;
        return;
    }
    WriteHandle(buffer, slots.Variants().Add(value));
}

void TuiVariantValueType::ReleaseValueBuffer(TuiValueSlots& slots, uint8_t* buffer) const {
    // Removing handle 0 or an already freed handle does nothing; writing 0 afterwards makes later
    // lookups read the value as absent.
    slots.Variants().Remove(ReadHandle(buffer));
    WriteHandle(buffer, 0);
}

} // namespace ui
