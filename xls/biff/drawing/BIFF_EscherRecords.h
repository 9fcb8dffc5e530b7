#pragma once
// The building blocks of the OfficeArt records (MS-ODRAW) that BIFF8 drawings are made of: the 8-byte record header,
// a list of records kept raw (TMSORecords) and the shape property table (TOPT, OfficeArtFOPT and
// OfficeArtTertiaryFOPT). Records are parsed from memory through a cursor that checks every length against the bytes
// there, so a hostile length raises before anything is allocated from it.

#include "rtl/text/StringTypes.h"
#include "xls/biff/stream/BIFF_BodyCursor.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace xls {

class TXLSStream;

// The OfficeArt record types the drawing readers handle.
inline constexpr uint16_t MSODggContainer = 0xF000;
inline constexpr uint16_t MSOBStoreContainer = 0xF001;
inline constexpr uint16_t MSODgContainer = 0xF002;
inline constexpr uint16_t MSOSpgrContainer = 0xF003;
inline constexpr uint16_t MSOSpContainer = 0xF004;
inline constexpr uint16_t MSOFDGGBlock = 0xF006;
inline constexpr uint16_t MSOFBSE = 0xF007;
inline constexpr uint16_t MSOFDG = 0xF008;
inline constexpr uint16_t MSOFSPGR = 0xF009;
inline constexpr uint16_t MSOFSP = 0xF00A;
inline constexpr uint16_t MSOFOPT = 0xF00B;
inline constexpr uint16_t MSOClientTextbox = 0xF00D;
inline constexpr uint16_t MSOChildAnchor = 0xF00F;
inline constexpr uint16_t MSOClientAnchor = 0xF010;
inline constexpr uint16_t MSOClientData = 0xF011;
inline constexpr uint16_t MSOCLSID = 0xF016;
inline constexpr uint16_t MSOBlipFirst = 0xF018;
inline constexpr uint16_t MSOBlipLast = 0xF117;
inline constexpr uint16_t MSOFRITContainer = 0xF118;
inline constexpr uint16_t MSOColorMRUContainer = 0xF11A;
inline constexpr uint16_t MSOSplitMenuColorContainer = 0xF11E;
inline constexpr uint16_t MSOTertiaryFOPT = 0xF122;

// The recVer of a container, whose length covers its child records.
inline constexpr uint16_t MSOContainerVersion = 0xF;
inline constexpr int32_t MSOHeaderSize = 8;

// An OfficeArt record header.
struct TMSOHeader {
    uint16_t VerInstance = 0;
    uint16_t Type = 0;
    uint32_t Length = 0;

    uint16_t Version() const { return VerInstance & 0xF; }
    uint16_t Instance() const { return VerInstance >> 4; }
    bool IsContainer() const { return Version() == MSOContainerVersion; }
    // Reads a header from the cursor.
    static TMSOHeader Read(TBIFFBodyCursor& cursor);
};

// OfficeArt records kept as read: each header with, unless it is a container's, its data.
class TMSORecords {
public:
    struct TItem {
        TMSOHeader Header;
        std::vector<uint8_t> Data;
    };

    void Add(const TMSOHeader& header, std::span<const uint8_t> data);
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    const TItem& Item(int32_t index) const { return FItems.at(static_cast<size_t>(index)); }
    // The bytes the records take when written: 8 for a container header, 8 + its length for any other record.
    int64_t Size() const;
    void WriteToStream(TXLSStream& stream) const;
    void AssignTo(TMSORecords& other) const { other.FItems = FItems; }
    void Clear() { FItems.clear(); }

private:
    std::vector<TItem> FItems;
};

// Property word bits of a shape property (MS-ODRAW 2.2.7): the picture id flag and the complex flag.
inline constexpr uint16_t OPTBlipFlag = 0x4000;
inline constexpr uint16_t OPTComplexFlag = 0x8000;
inline constexpr uint16_t OPTIdMask = 0x3FFF;
// The properties the drawings interpret: the text id and the rotation, which is kept first.
inline constexpr uint16_t OPTTextId = 0x0080;
inline constexpr uint16_t OPTRotation = 0x0004;

// One shape property: its word, its value and, for a complex property, its data.
struct TOPTEntry {
    uint16_t Property = 0;
    uint32_t Value = 0;
    std::vector<uint8_t> Complex;

    uint16_t Id() const { return Property & OPTIdMask; }
    bool IsComplex() const { return (Property & OPTComplexFlag) != 0; }
    bool IsBlip() const { return (Property & OPTBlipFlag) != 0 && !IsComplex(); }
};

// A shape property table with the count its record declares.
class TOPT {
public:
    // Parses the data of an OPT record whose instance declared count properties. Entries beyond the declared count are
    // read and dropped; entries and complex data that do not fill the data exactly raise "Error when reading OPT
    // items, Length <> 0".
    void ReadFromBuffer(std::span<const uint8_t> data, int32_t count);
    // The record: header (recVer 3, the declared count, 0xF00B, Size), the entries, then the complex data.
    void WriteToStream(TXLSStream& stream) const;
    std::vector<uint8_t> WriteToBuffer(bool withHeader) const;

    // Rotation goes first, every other value last.
    void AddValue(uint16_t id, uint32_t value, bool blip = false);
    // The text in UTF-16 with a terminating zero, as complex data.
    void AddString(uint16_t id, rtl::UnicodeStringView text);
    // The value of the first entry with the id, -1 when there is none.
    int64_t GetValue(uint16_t id) const;
    // Sets the first entry with the id; nothing when there is none.
    void SetValue(uint16_t id, uint32_t value);
    // A complex entry's text without its terminating zero; empty when absent or simple.
    rtl::UnicodeString GetString(uint16_t id) const;
    void SetString(uint16_t id, rtl::UnicodeStringView text);
    int32_t IndexOfId(uint16_t id) const;
    // The value of the first picture id entry, -1 when there is none.
    int64_t GetBlipId() const;
    // Raises "Shape has no Blip Id" without a picture id entry.
    void SetBlipId(uint32_t value);
    // Raises "OPT value is complex" for a complex entry.
    void SetValueAt(int32_t index, uint32_t value);
    // Gives every picture id entry the value change returns for it.
    void ChangeBlipIds(const std::function<uint32_t(uint32_t)>& change);
    // The text id (lTxid), 0 when absent.
    uint32_t GetTextId() const;

    int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
    const TOPTEntry& Entry(int32_t index) const { return FEntries.at(static_cast<size_t>(index)); }
    int32_t DeclaredCount() const { return FDeclaredCount; }
    // 6 bytes an entry and the complex data.
    int32_t Size() const;
    void AssignTo(TOPT& other) const { other = *this; }
    // Adds the entries of more after these, and its declared count to this one's.
    void Append(const TOPT& more);
    // The declared count becomes the number of entries.
    void FixCount() { FDeclaredCount = Count(); }
    void Clear();

private:
    TOPTEntry* Find(uint16_t id);
    std::vector<TOPTEntry> FEntries;
    int32_t FDeclaredCount = 0;
};

} // namespace xls
