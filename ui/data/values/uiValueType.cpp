/*
 * Supplies the base behaviour that concrete value types inherit. A buffer is first resolved to a
 * reference. Comparing, reading out as a Variant and the default display text all go through
 * GetStoredValue on that reference, so a type that keeps its value inline needs only
 * GetStoredValue and VariantToBuffer. Streaming uses the Variant form, and reads go back in
 * through VariantToBuffer. The static text-slot helpers keep display texts as 4-byte handles into
 * the storage's Texts table and pick the stream's wide or narrow string form.
 */
#include "ui/data/values/uiValueType.h"

#include "rtl/text/CodePages.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/encoding/uxStream.h"
#include "ui/data/values/uiVariantStreams.h"
#include "ui/data/values/uiVariants.h"

#include <memory>
#include <utility>

namespace ui {

// Only a leading "Tui" and the first "ValueType" are cut: "TuiCurrencyValueType" becomes
// "CurrencyValueType", then "ValueType" is found at 8 and its 9 characters go, leaving "Currency".
// A name with neither part comes back unchanged.
rtl::UnicodeString TuiValueType::GetCaption() const {
    rtl::UnicodeString caption(ClassName());
    if (caption.starts_with(u"Tui")) {
        caption.erase(0, 3);
    }
    const size_t suffix = caption.find(u"ValueType");
    if (suffix != rtl::UnicodeString::npos) {
        caption.erase(suffix, 9);
    }
    return caption;
}

// The base type keeps its value inline, so the reference is the buffer itself and the slots go
// unused.
TuiValueReference TuiValueType::ResolveValueBuffer(const TuiValueSlots&, const uint8_t* buffer) const {
    return buffer;
}

int TuiValueType::CompareStoredValues(TuiValueReference a, TuiValueReference b) const {
    return CompareVariants(GetStoredValue(a), GetStoredValue(b));
}

int TuiValueType::CompareBuffers(const TuiValueSlots& slots, const uint8_t* a, const uint8_t* b) const {
    return CompareStoredValues(ResolveValueBuffer(slots, a), ResolveValueBuffer(slots, b));
}

rtl::Variant TuiValueType::BufferToVariant(const TuiValueSlots& slots, const uint8_t* buffer) const {
    return GetStoredValue(ResolveValueBuffer(slots, buffer));
}

void TuiValueType::ReleaseValueBuffer(TuiValueSlots&, uint8_t*) const {}

// A value whose Variant cannot become text shows as an empty string instead of raising
// EVariantError to the caller.
rtl::AnsiString TuiValueType::DefaultDisplayText(const TuiValueSlots& slots, const uint8_t* buffer) const {
    try {
        return rtl::VarToAnsiStr(BufferToVariant(slots, buffer));
    } catch (const rtl::EVariantError&) {
        return {};
    }
}

std::string_view TuiValueType::DefaultDisplayTextView(const TuiValueSlots& slots, const uint8_t* buffer,
                                                      rtl::AnsiString& text) const {
    // The base keeps no text as it shows, so the view always points into text; the caller must
    // keep text alive and unchanged while it uses the view.
    text = DefaultDisplayText(slots, buffer);
    return text;
}

bool TuiValueType::CoerceVariant(rtl::Variant& value) const {
    // Null passes for every type, and the Variant type takes any value as it is, so neither goes
    // through VarAsType.
    if (value.IsNull() || VariantTypeCode() == rtl::varVariant) {
        return true;
    }
    try {
        // VarAsType raises before the assignment, so a failed conversion leaves value as it was.
        value = rtl::VarAsType(value, VariantTypeCode());
    } catch (const rtl::EVariantError&) {
        return false;
    }
    return true;
}

void TuiValueType::ReadValueFromStream(TuiValueSlots& slots, uint8_t* buffer, TuxStream& stream) const {
    VariantToBuffer(slots, buffer, ReadStreamVariant(stream));
}

void TuiValueType::WriteValueToStream(const TuiValueSlots& slots, const uint8_t* buffer, TuxStream& stream) const {
    WriteStreamVariant(stream, BufferToVariant(slots, buffer));
}

rtl::AnsiString TuiValueType::ReadTextSlot(const TuiValueSlots& slots, const uint8_t* slot) {
    return rtl::AnsiString(TextSlotView(slots, slot));
}

std::string_view TuiValueType::TextSlotView(const TuiValueSlots& slots, const uint8_t* slot) {
    const rtl::AnsiString* text = slots.Texts().Find(ReadHandle(slot));
    return text != nullptr ? std::string_view(*text) : std::string_view();
}

// When the view points at text's own characters, the string is moved out instead of copied,
// leaving text moved-from. A view into a stored slot text gets a copy.
rtl::AnsiString TextOfView(std::string_view view, rtl::AnsiString& text) {
    if (view.data() == text.data()) {
        return std::move(text);
    }
    return rtl::AnsiString(view);
}

void TuiValueType::ReleaseTextSlot(TuiValueSlots& slots, uint8_t* slot) {
    // Remove ignores 0 and handles that hold nothing, so releasing twice does no harm. Zeroing
    // matters because a removed handle is given out again, and a stale one would let StoreTextSlot
    // overwrite another value's text.
    slots.Texts().Remove(ReadHandle(slot));
    WriteHandle(slot, 0);
}

void TuiValueType::ReadTextFromStream(TuiValueSlots& slots, uint8_t* slot, TuxStream& stream) {
    // The stream's text form decides the read: a UTF-16 block is read wide and converted to ANSI,
    // otherwise the narrow string is taken as is.
    const rtl::AnsiString text =
        stream.IsWideText() ? rtl::UnicodeToAnsi(ReadStreamWideString(stream)) : ReadStreamString(stream);
    StoreTextSlot(slots, slot, text);
}

void TuiValueType::WriteTextToStream(const TuiValueSlots& slots, const uint8_t* slot, TuxStream& stream) {
    const rtl::AnsiString text = ReadTextSlot(slots, slot);
    if (stream.IsWideText()) {
        WriteStreamWideString(stream, rtl::AnsiToUnicode(text));
    } else {
        WriteStreamString(stream, text);
    }
}

} // namespace ui
