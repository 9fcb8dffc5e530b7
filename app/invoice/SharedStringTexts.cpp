/*
 * Keeps the code-page bytes of shared strings in one growing buffer, with an entry per index
 * giving offset, length and flags. Reset sizes the entry table; Add converts a text once, records
 * whether the bytes give it back without a control character, and appends them; Find returns what
 * Add kept. Returned views point into the buffer, so a later Add can invalidate them.
 */
#include "app/invoice/SharedStringTexts.h"

#include "app/invoice/TextBlanks.h"
#include "app/invoice/TextEncoding.h"
#include "rtl/text/CodePages.h"

#include <limits>

namespace app {

void TSharedStringTexts::Reset(int32_t count) {
    // A negative count gives an empty table. Fresh entries lack KnownFlag, so Find returns nullopt
    // until Add.
    FEntries.assign(static_cast<size_t>(count > 0 ? count : 0), TEntry{});
    FBytes.clear();
}

void TSharedStringTexts::Clear() {
    // Swapping with empty objects also releases capacity, which clear would keep.
    std::vector<TEntry>().swap(FEntries);
    rtl::AnsiString().swap(FBytes);
}

std::optional<TSharedStringTexts::TText> TSharedStringTexts::Find(int32_t index) const {
    if (!HasRoomFor(index)) {
        return std::nullopt;
    }
    const TEntry& entry = FEntries[static_cast<size_t>(index)];
    // KnownFlag separates a kept empty text (length 0) from an index never added.
    if ((entry.Length & KnownFlag) == 0) {
        return std::nullopt;
    }
    return TextOf(entry);
}

std::optional<TSharedStringTexts::TText> TSharedStringTexts::Add(int32_t index, rtl::UnicodeStringView text) {
    const rtl::AnsiString ansi = rtl::UnicodeToAnsi(text, rtl::cpProcessAnsi);
    // Refuses a length reaching the flag bits, or an offset past uint32_t; nothing is stored then.
    if (ansi.size() > LengthMask || FBytes.size() > std::numeric_limits<uint32_t>::max() - ansi.size()) {
        return std::nullopt;
    }
    const bool holds =
        HoldsText(text, ansi, rtl::cpProcessAnsi) && FindControlCharacter(text) == rtl::UnicodeStringView::npos;
    // at throws for an index outside Reset's room.
    TEntry& entry = FEntries.at(static_cast<size_t>(index));
    entry = {static_cast<uint32_t>(FBytes.size()),
             static_cast<uint32_t>(ansi.size()) | KnownFlag | (holds ? HoldsFlag : 0u)};
    FBytes += ansi;
    return TextOf(entry);
}

TSharedStringTexts::TText TSharedStringTexts::TextOf(const TEntry& entry) const {
    return {std::string_view(FBytes).substr(entry.Offset, entry.Length & LengthMask), (entry.Length & HoldsFlag) != 0};
}

} // namespace app
