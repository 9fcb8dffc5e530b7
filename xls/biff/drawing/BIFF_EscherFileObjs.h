#pragma once
// TMSOPicture: one picture of a workbook's picture store (an OfficeArtFBSE with its BLIP, MS-ODRAW 2.2.32): its
// data, blip type, reference count, name, MD4 digest and picture id. It reads itself from the drawing group, loads
// itself from a picture file and writes itself out as one.

#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/biff/stream/BIFF_BodyCursor.h"

#include <array>
#include <cstdint>
#include <vector>

namespace xls {

class TEscherGroup;

// MSOBLIPTYPE values (MS-ODRAW 2.4.1); 0 is an error or no picture.
enum TMSOBlipType : uint8_t {
    msoblipERROR = 0,
    msoblipUNKNOWN = 1,
    msoblipEMF = 2,
    msoblipWMF = 3,
    msoblipPICT = 4,
    msoblipJPEG = 5,
    msoblipPNG = 6,
    msoblipDIB = 7,
    msoblipTIFF = 0x11,
};

// The blip type of a picture file by its extension; an unsupported one raises "Unknown picture type " + extension.
TMSOBlipType BlipTypeFromFileExt(rtl::UnicodeStringView fileName);

// A stored picture; it belongs to its group.
class TMSOPicture {
public:
    // number is the 1-based position the picture had when made, which names it "Picture " + number.
    TMSOPicture(TEscherGroup& owner, int32_t number);

    // Reads one BSE and its BLIP from the blip store at the cursor; true when the picture is kept: false for a BSE
    // that nothing refers to (cRef 0) or without a picture (btWin32 0). A deflated metafile is kept inflated.
    bool ReadFromBSE(TBIFFBodyCursor& cursor);
    // Rejects a file name (any case) another picture of the group has with "A picture with this name already
    // exists.", then loads the file.
    void SetNameUnique(rtl::UnicodeStringView fileName);
    // A BMP over 32767 bytes raises "Bitmap (BMP) pictures can be max 32767 bytes in size".
    void LoadFromFile(rtl::UnicodeStringView fileName);
    // The rest of stream as the picture: a WMF drops its 22-byte placeable header, a BMP its 14-byte file header, so
    // the store holds plain metafile records and DIBs.
    void LoadFromStream(rtl::TStream& stream, rtl::UnicodeStringView name, TMSOBlipType blipType);
    // The picture as a file: a DIB gets its 14-byte bitmap file header back, whose pixel offset lies past the DIB's
    // header, masks and colour table.
    void SaveToStream(rtl::TStream& stream) const;
    void UpdateDigest();

    const std::vector<uint8_t>& Data() const { return FData; }
    void SetData(std::vector<uint8_t> data);
    int32_t Size() const { return static_cast<int32_t>(FData.size()); }
    TMSOBlipType BlipType() const { return FBlipType; }
    uint32_t RefCount() const { return FRefCount; }
    void SetRefCount(uint32_t count) { FRefCount = count; }
    const rtl::UnicodeString& Name() const { return FName; }
    const std::array<uint8_t, 16>& Digest() const { return FDigest; }
    uint32_t PictureId() const { return FPictureId; }
    void SetPictureId(uint32_t id) { FPictureId = id; }
    const rtl::UnicodeString& DisplayName() const { return FDisplayName; }

private:
    void ReadBlip(TBIFFBodyCursor& blip, uint16_t instance);

    TEscherGroup& FOwner;
    std::vector<uint8_t> FData;
    TMSOBlipType FBlipType = msoblipERROR;
    uint32_t FRefCount = 0;
    rtl::UnicodeString FName;
    std::array<uint8_t, 16> FDigest{};
    uint32_t FPictureId = 0;
    rtl::UnicodeString FDisplayName;
};

} // namespace xls
