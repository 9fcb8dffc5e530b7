/*
 * Parses and writes the raw OfficeArt pieces: record headers, records kept as read, and shape
 * property tables. A TOPT holds fixed 6-byte entries; a complex entry's Value is the byte length
 * of its data. All complex data follows all entries, in entry order, both when read and when
 * written. The declared count is kept apart from the entry list and is written into the header's
 * instance, so FixCount must bring them together after entries are added.
 */
#include "xls/biff/drawing/BIFF_EscherRecords.h"

#include "rtl/core/Exceptions.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"

#include <algorithm>

namespace xls {

namespace {

// A property word of 2 bytes and a value of 4 bytes.
constexpr int32_t OPTEntrySize = 6;
constexpr uint16_t OPTRecordVersion = 3;

// UTF-16 code units, little-endian, followed by a zero unit. For example, "Ab" gives 6 bytes.
std::vector<uint8_t> TextWithZero(rtl::UnicodeStringView text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(2 * text.size() + 2);
    for (const char16_t c : text) {
        AppendUInt16LE(bytes, static_cast<uint16_t>(c));
    }
    AppendUInt16LE(bytes, 0);
    return bytes;
}

} // namespace

TMSOHeader TMSOHeader::Read(TBIFFBodyCursor& cursor) {
    TMSOHeader header;
    header.VerInstance = cursor.Word();
    header.Type = cursor.Word();
    header.Length = cursor.DWord();
    return header;
}

// A container's length counts its children, which come as items of their own, so only an atom
// keeps its data.
void TMSORecords::Add(const TMSOHeader& header, std::span<const uint8_t> data) {
    TItem item{header, {}};
    if (!header.IsContainer()) {
        item.Data.assign(data.begin(), data.end());
    }
    FItems.push_back(std::move(item));
}

int64_t TMSORecords::Size() const {
    int64_t size = 0;
    for (const TItem& item : FItems) {
        size += MSOHeaderSize + (item.Header.IsContainer() ? 0 : static_cast<int64_t>(item.Header.Length));
    }
    return size;
}

// The items go out in stored order, so containers and their children come out nested as they were
// read.
void TMSORecords::WriteToStream(TXLSStream& stream) const {
    for (const TItem& item : FItems) {
        stream.WriteEscherHeader(item.Header.Version(), item.Header.Instance(), item.Header.Type, item.Header.Length);
        if (!item.Header.IsContainer()) {
            stream.Write(item.Data.data(), static_cast<int32_t>(item.Data.size()));
        }
    }
}

// The first pass only checks lengths: each entry takes 6 bytes and, when it is complex with a
// nonzero value, that many bytes of data, and the total must come out at exactly 0. For example,
// two entries, one of them complex with value 10, need 12 + 10 = 22 bytes. The second pass copies
// each kept entry's data.
void TOPT::ReadFromBuffer(std::span<const uint8_t> data, int32_t count) {
    Clear();
    FDeclaredCount = count;
    const auto fail = [] { throw rtl::Exception(BIFFDrawingMessages::OPTLength); };
    int64_t remaining = static_cast<int64_t>(data.size());
    size_t offset = 0;
    int32_t entries = 0;
    while (remaining > 0) {
        if (remaining < OPTEntrySize) {
            fail();
        }
        TOPTEntry entry{LoadUInt16LE(data.data() + offset), LoadUInt32LE(data.data() + offset + 2), {}};
        offset += OPTEntrySize;
        remaining -= OPTEntrySize;
        ++entries;
        if (entry.IsComplex() && entry.Value != 0) {
            if (entry.Value > remaining) {
                fail();
            }
            remaining -= entry.Value;
        }
        // Entries past count are still counted, because the complex data starts after all of them.
        if (Count() < count) {
            FEntries.push_back(std::move(entry));
        }
    }
    // The complex data follows all entries, in entry order; the dropped entries' data comes after the kept ones'.
    size_t complexOffset = static_cast<size_t>(entries) * OPTEntrySize;
    for (TOPTEntry& entry : FEntries) {
        if (entry.IsComplex() && entry.Value != 0) {
            const auto start = data.begin() + static_cast<std::ptrdiff_t>(complexOffset);
            entry.Complex.assign(start, start + entry.Value);
            complexOffset += entry.Value;
        }
    }
}

void TOPT::Append(const TOPT& more) {
    FEntries.insert(FEntries.end(), more.FEntries.begin(), more.FEntries.end());
    FDeclaredCount += more.FDeclaredCount;
}

// Size() covers the entries and complex data only, not the 8-byte header.
std::vector<uint8_t> TOPT::WriteToBuffer(bool withHeader) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(Size()) + MSOHeaderSize);
    if (withHeader) {
        // The instance field holds the declared count, not the entry count. For example, 4
        // declared properties give the word 0x0043.
        AppendUInt16LE(bytes, static_cast<uint16_t>(OPTRecordVersion | FDeclaredCount << 4));
        AppendUInt16LE(bytes, MSOFOPT);
        AppendUInt32LE(bytes, static_cast<uint32_t>(Size()));
    }
    for (const TOPTEntry& entry : FEntries) {
        AppendUInt16LE(bytes, entry.Property);
        AppendUInt32LE(bytes, entry.Value);
    }
    for (const TOPTEntry& entry : FEntries) {
        bytes.insert(bytes.end(), entry.Complex.begin(), entry.Complex.end());
    }
    return bytes;
}

void TOPT::WriteToStream(TXLSStream& stream) const {
    const std::vector<uint8_t> bytes = WriteToBuffer(true);
    stream.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// The id is masked to 14 bits, so the flags come only from blip. The complex flag is never set
// here.
void TOPT::AddValue(uint16_t id, uint32_t value, bool blip) {
    TOPTEntry entry{static_cast<uint16_t>((id & OPTIdMask) | (blip ? OPTBlipFlag : 0)), value, {}};
    if (entry.Id() == OPTRotation) {
        FEntries.insert(FEntries.begin(), std::move(entry));
    } else {
        FEntries.push_back(std::move(entry));
    }
}

void TOPT::AddString(uint16_t id, rtl::UnicodeStringView text) {
    // The entry carries both the picture-id flag and the complex flag. Its value is the data
    // length including the terminating zero, so "Ab" gives 6.
    TOPTEntry entry{static_cast<uint16_t>((id & OPTIdMask) | OPTBlipFlag | OPTComplexFlag), 0, TextWithZero(text)};
    entry.Value = static_cast<uint32_t>(entry.Complex.size());
    FEntries.push_back(std::move(entry));
}

TOPTEntry* TOPT::Find(uint16_t id) {
    const int32_t index = IndexOfId(id);
    return index < 0 ? nullptr : &FEntries[static_cast<size_t>(index)];
}

// Only the 14-bit ids are compared, so flag bits in the argument do not matter.
int32_t TOPT::IndexOfId(uint16_t id) const {
    const auto found = std::find_if(FEntries.begin(), FEntries.end(),
                                    [id](const TOPTEntry& entry) { return entry.Id() == (id & OPTIdMask); });
    return found == FEntries.end() ? -1 : static_cast<int32_t>(found - FEntries.begin());
}

// The 64-bit result keeps the full uint32 range and still leaves -1 for an absent entry.
int64_t TOPT::GetValue(uint16_t id) const {
    const int32_t index = IndexOfId(id);
    return index < 0 ? int64_t{-1} : int64_t{FEntries[static_cast<size_t>(index)].Value};
}

void TOPT::SetValue(uint16_t id, uint32_t value) {
    if (TOPTEntry* entry = Find(id)) {
        entry->Value = value;
    }
}

rtl::UnicodeString TOPT::GetString(uint16_t id) const {
    const int32_t index = IndexOfId(id);
    if (index < 0 || !FEntries[static_cast<size_t>(index)].IsComplex()) {
        return {};
    }
    const std::vector<uint8_t>& bytes = FEntries[static_cast<size_t>(index)].Complex;
    rtl::UnicodeString text;
    // Reading stops at the first zero unit or at the end of the data; an odd trailing byte is
    // ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto c = static_cast<char16_t>(LoadUInt16LE(bytes.data() + i));
        if (c == 0) {
            break;
        }
        text.push_back(c);
    }
    return text;
}

// Only an existing entry changes. It becomes complex, and its value follows the new data length.
void TOPT::SetString(uint16_t id, rtl::UnicodeStringView text) {
    if (TOPTEntry* entry = Find(id)) {
        entry->Complex = TextWithZero(text);
        entry->Value = static_cast<uint32_t>(entry->Complex.size());
        entry->Property |= OPTComplexFlag;
    }
}

int64_t TOPT::GetBlipId() const {
    // A picture-id entry is one with the blip flag set and the complex flag clear.
    const auto found = std::find_if(FEntries.begin(), FEntries.end(), [](const TOPTEntry& e) { return e.IsBlip(); });
    return found == FEntries.end() ? int64_t{-1} : int64_t{found->Value};
}

void TOPT::SetBlipId(uint32_t value) {
    const auto found = std::find_if(FEntries.begin(), FEntries.end(), [](const TOPTEntry& e) { return e.IsBlip(); });
    if (found == FEntries.end()) {
        throw rtl::Exception(BIFFDrawingMessages::NoBlipId);
    }
    found->Value = value;
}

void TOPT::SetValueAt(int32_t index, uint32_t value) {
    TOPTEntry& entry = FEntries.at(static_cast<size_t>(index));
    if (entry.IsComplex()) {
        throw rtl::Exception(BIFFDrawingMessages::OPTValueComplex);
    }
    entry.Value = value;
}

void TOPT::ChangeBlipIds(const std::function<uint32_t(uint32_t)>& change) {
    for (TOPTEntry& entry : FEntries) {
        if (entry.IsBlip()) {
            entry.Value = change(entry.Value);
        }
    }
}

uint32_t TOPT::GetTextId() const {
    const int64_t value = GetValue(OPTTextId);
    return value < 0 ? 0 : static_cast<uint32_t>(value);
}

// The size comes from the stored complex data, not from Value, so it matches what WriteToBuffer
// writes.
int32_t TOPT::Size() const {
    int32_t size = 0;
    for (const TOPTEntry& entry : FEntries) {
        size += OPTEntrySize + static_cast<int32_t>(entry.Complex.size());
    }
    return size;
}

void TOPT::Clear() {
    FEntries.clear();
    FDeclaredCount = 0;
}

} // namespace xls
