/*
 * Moves pictures between the drawing's picture store and files or streams. ReadFromBSE parses one
 * store entry: its fixed part, its UTF-16 name, then the blip record, which ReadBlip reduces to
 * the bare picture bytes, inflating deflated metafiles. LoadFromFile and LoadFromStream take a
 * file's bytes and drop the file header the store does not keep. SaveToStream rebuilds a bitmap's
 * file header, using DIBPixelOffset. Both reading paths end by refreshing the digest of the bytes,
 * so it follows the data.
 */
#include "xls/biff/drawing/BIFF_EscherFileObjs.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/FileStream.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/crypto/BIFF_Digest.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/drawing/BIFF_EscherRecords.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/core/zip/DeflateStreams.h"

#include <algorithm>
#include <span>

namespace xls {

namespace {

// The fixed part of an OfficeArtFBSE, and where its fields are.
constexpr int32_t BSEFixedSize = 36;
// Offsets within the fixed part, which starts with the blip type byte: the blip record's size
// including its header, the reference count and the name's byte count.
constexpr int32_t BSESizeOffset = 20;
constexpr int32_t BSERefOffset = 24;
constexpr int32_t BSENameLengthOffset = 33;
constexpr int32_t BlipUidSize = 16;
// OfficeArtMetafileHeader (MS-ODRAW 2.2.31): cbSize first, cbSave and the compression byte after the bounds.
constexpr int32_t MetafileHeaderSize = 34;
// The 34 bytes are cbSize (4), the bounds (16), the size in EMUs (8), cbSave (4), then the
// compression and filter bytes (1 each).
constexpr int32_t MetafileSavedSizeOffset = 28;
constexpr int32_t MetafileCompressionOffset = 32;
constexpr uint8_t MetafileDeflated = 0;
// The headers that picture files have and the store does not: a placeable metafile's and a bitmap file's.
constexpr int32_t PlaceableMetafileHeaderSize = 22;
constexpr int32_t BitmapFileHeaderSize = 14;
// The DIB's header (BITMAPCOREHEADER of 12 bytes, else BITMAPINFOHEADER or a later one of 40 bytes and more) and the
// fields that tell what lies between it and the pixels: the colour table and, after a 40-byte header, the masks.
constexpr uint32_t CoreHeaderSize = 12;
constexpr uint32_t InfoHeaderSize = 40;
constexpr int32_t CoreBitCountOffset = 10;
constexpr int32_t InfoBitCountOffset = 14;
constexpr int32_t InfoCompressionOffset = 16;
constexpr int32_t InfoColorsUsedOffset = 32;
constexpr uint32_t CompressionBitFields = 3;
constexpr uint32_t CompressionAlphaBitFields = 6;
constexpr int64_t BitFieldsMasksSize = 12;
constexpr int64_t AlphaBitFieldsMasksSize = 16;
constexpr uint16_t MaxPaletteBitCount = 8;
constexpr int64_t CoreColorSize = 3;
constexpr int64_t InfoColorSize = 4;
constexpr int64_t MaxBMPFileSize = 32767;

// A field of the DIB's header; 0 when the data ends before it.
uint32_t DIBField(std::span<const uint8_t> dib, int32_t offset, int32_t size) {
    // A short or damaged DIB yields 0 instead of reading past its end; a 12-byte core header gives
    // 0 for the colours-used field at offset 32.
    if (dib.size() < static_cast<size_t>(offset + size)) {
        return 0;
    }
    return size == 2 ? LoadUInt16LE(dib.data() + offset) : LoadUInt32LE(dib.data() + offset);
}

// Where a bitmap file of the DIB has its pixels: after the file header, the DIB's header, the masks of a 40-byte
// header with bit fields and the colour table (the colours used, else all of a palette's). A damaged header gives at
// most the end of the file.
uint32_t DIBPixelOffset(std::span<const uint8_t> dib) {
    const uint32_t headerSize = DIBField(dib, 0, 4);
    int64_t colors = 0;
    int64_t colorSize = InfoColorSize;
    int64_t masks = 0;
    if (headerSize == CoreHeaderSize) {
        const uint32_t bitCount = DIBField(dib, CoreBitCountOffset, 2);
        // Only 1 to 8 bits per pixel imply a palette: 8 bits gives 256 entries of 3 bytes each,
        // 768 bytes; 24 bits gives none.
        colors = bitCount >= 1 && bitCount <= MaxPaletteBitCount ? int64_t{1} << bitCount : 0;
        colorSize = CoreColorSize;
    } else {
        const uint32_t bitCount = DIBField(dib, InfoBitCountOffset, 2);
        const uint32_t compression = DIBField(dib, InfoCompressionOffset, 4);
        // Colours used is read only from a header long enough to hold it; 0 there means a
        // palette's full size.
        const uint32_t used = headerSize > InfoColorsUsedOffset ? DIBField(dib, InfoColorsUsedOffset, 4) : 0;
        colors = used != 0 ? used : bitCount >= 1 && bitCount <= MaxPaletteBitCount ? int64_t{1} << bitCount : 0;
        // Only a 40-byte header has its masks after it; longer headers hold them inside the
        // header.
        if (headerSize == InfoHeaderSize && compression == CompressionBitFields) {
            masks = BitFieldsMasksSize;
        } else if (headerSize == InfoHeaderSize && compression == CompressionAlphaBitFields) {
            masks = AlphaBitFieldsMasksSize;
        }
    }
    // For a 40-byte, 8-bit header with no colours used this is 14 + 40 + 0 + 256 * 4 = 1078; for
    // 24 bits it is 14 + 40 = 54.
    const int64_t offset = BitmapFileHeaderSize + int64_t{headerSize} + masks + colors * colorSize;
    // Clamped to the file's size (file header plus DIB), so a header claiming a huge palette
    // cannot point past the data.
    return static_cast<uint32_t>(std::min<int64_t>(offset, BitmapFileHeaderSize + static_cast<int64_t>(dib.size())));
}

bool IsMetafile(uint8_t blipType) {
    return blipType == msoblipEMF || blipType == msoblipWMF || blipType == msoblipPICT;
}

} // namespace

TMSOBlipType BlipTypeFromFileExt(rtl::UnicodeStringView fileName) {
    // The extension follows the last dot and is compared upper-cased, so "a.Jpeg" gives JPEG. A
    // name without a dot has an empty extension, which matches no entry and raises.
    const size_t dot = fileName.find_last_of(u'.');
    const rtl::UnicodeString extension =
        rtl::WideUpperCase(dot == rtl::UnicodeStringView::npos ? rtl::UnicodeStringView() : fileName.substr(dot + 1));
    static constexpr struct {
        const char16_t* Extension;
        TMSOBlipType Type;
    } Types[] = {{u"WMF", msoblipWMF},   {u"EMF", msoblipEMF}, {u"PICT", msoblipPICT}, {u"JPG", msoblipJPEG},
                 {u"JPEG", msoblipJPEG}, {u"PNG", msoblipPNG}, {u"BMP", msoblipDIB}};
    for (const auto& type : Types) {
        if (extension == type.Extension) {
            return type.Type;
        }
    }
    throw rtl::Exception(rtl::UnicodeString(BIFFDrawingMessages::UnknownPictureType) + extension);
}

TMSOPicture::TMSOPicture(TEscherGroup& owner, int32_t number)
    : FOwner(owner), FDisplayName(u"Picture " + rtl::IntToStr(number)) {}

// Returns false, with no blip read, for an entry without references or an error entry that ends
// after its fixed part. The name is still consumed first in both cases.
bool TMSOPicture::ReadFromBSE(TBIFFBodyCursor& cursor) {
    const TMSOHeader header = TMSOHeader::Read(cursor);
    if (header.Type != MSOFBSE) {
        throw rtl::Exception(BIFFDrawingMessages::BSEMissing);
    }
    const std::span<const uint8_t> fixed = cursor.Take(BSEFixedSize);
    const uint32_t size = LoadUInt32LE(fixed.data() + BSESizeOffset);
    FBlipType = static_cast<TMSOBlipType>(fixed[0]);
    FRefCount = LoadUInt32LE(fixed.data() + BSERefOffset);
    if (const uint8_t nameBytes = fixed[BSENameLengthOffset]; nameBytes != 0) {
        const std::span<const uint8_t> name = cursor.Take(nameBytes);
        FName.clear();
        // Characters are taken in pairs of bytes up to the first null; an odd trailing byte is
        // ignored.
        for (size_t i = 0; i + 1 < name.size(); i += 2) {
            const auto c = static_cast<char16_t>(LoadUInt16LE(name.data() + i));
            if (c == 0) {
                break;
            }
            FName.push_back(c);
        }
    }
    if (FRefCount < 1 || (FBlipType == msoblipERROR && header.Length == BSEFixedSize)) {
        return false;
    }
    const TMSOHeader blip = TMSOHeader::Read(cursor);
    if (blip.Type < MSOBlipFirst || blip.Type > MSOBlipLast) {
        throw rtl::Exception(BIFFDrawingMessages::BLIPMissing);
    }
    // The fixed part's size must equal the blip's length plus its header's size, or the entry is
    // rejected.
    if (uint64_t{blip.Length} + MSOHeaderSize != size) {
        throw rtl::Exception(BIFFDrawingMessages::BlipSizeMismatch);
    }
    // The cursor is limited to the blip's bytes, so ReadBlip's Take of everything left ends at the
    // blip's end.
    TBIFFBodyCursor data(BIFFRecordMsoDrawingGroup, cursor.Take(blip.Length));
    ReadBlip(data, blip.Instance());
    UpdateDigest();
    return FBlipType != msoblipERROR;
}

void TMSOPicture::ReadBlip(TBIFFBodyCursor& blip, uint16_t instance) {
    // An odd instance announces a second identifier (MS-ODRAW 2.2.23 to 2.2.30), which belongs to neither the
    // metafile header nor the picture.
    blip.Skip((instance & 1) != 0 ? 2 * BlipUidSize : BlipUidSize);
    // After the identifier, a bitmap-like blip has one tag byte; everything after it is the
    // picture.
    if (!IsMetafile(FBlipType)) {
        blip.Skip(1);
        const std::span<const uint8_t> picture = blip.Take(blip.Left());
        FData.assign(picture.begin(), picture.end());
        return;
    }
    const std::span<const uint8_t> metafile = blip.Take(MetafileHeaderSize);
    // cbSize is the metafile's inflated size and cbSave the stored size. Compression byte 0 means
    // deflated: cbSave bytes inflate to cbSize, any other value keeps them as stored.
    const uint32_t inflatedSize = LoadUInt32LE(metafile.data());
    const uint32_t savedSize = LoadUInt32LE(metafile.data() + MetafileSavedSizeOffset);
    const std::span<const uint8_t> saved = blip.Take(savedSize);
    if (metafile[MetafileCompressionOffset] == MetafileDeflated) {
        FData = InflateBuffer(saved.data(), savedSize, inflatedSize);
    } else {
        FData.assign(saved.begin(), saved.end());
    }
}

void TMSOPicture::SetNameUnique(rtl::UnicodeStringView fileName) {
    // The name is checked with the owner before anything is loaded.
    FOwner.CheckUniqueName(fileName, this);
    LoadFromFile(fileName);
}

void TMSOPicture::LoadFromFile(rtl::UnicodeStringView fileName) {
    const TMSOBlipType type = BlipTypeFromFileExt(fileName);
    rtl::TFileStream file{rtl::UnicodeString(fileName), rtl::fmOpenRead | rtl::fmShareDenyNone};
    // Only bitmaps are limited, by file size and before any reading: a 40000-byte BMP raises.
    if (type == msoblipDIB && file.Size() > MaxBMPFileSize) {
        throw rtl::Exception(BIFFDrawingMessages::BitmapTooLarge);
    }
    LoadFromStream(file, fileName, type);
}

void TMSOPicture::LoadFromStream(rtl::TStream& stream, rtl::UnicodeStringView name, TMSOBlipType blipType) {
    // Counts from the stream's position to its end, never below 0; more than INT32_MAX bytes
    // raises.
    const int64_t left = std::max<int64_t>(stream.Size() - stream.Position(), 0);
    if (left > INT32_MAX) {
        throw rtl::Exception(rtl::Format(BIFFDrawingMessages::PictureTooLarge, {left, INT32_MAX}));
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(left));
    // The buffer shrinks to what Read returned, so a short read keeps only the bytes read and a
    // negative result leaves it empty.
    bytes.resize(static_cast<size_t>(std::max(stream.Read(bytes.data(), static_cast<int32_t>(left)), 0)));
    // The store keeps neither a placeable metafile's 22-byte header nor a bitmap file's 14-byte
    // one. EMF, PICT, JPEG and PNG keep all their bytes, and a file shorter than its header
    // becomes empty.
    const size_t header = blipType == msoblipWMF   ? PlaceableMetafileHeaderSize
                          : blipType == msoblipDIB ? BitmapFileHeaderSize
                                                   : 0;
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(header, bytes.size())));
    FName = name;
    FBlipType = blipType;
    // A picture loaded this way starts with no references.
    FRefCount = 0;
    SetData(std::move(bytes));
}

void TMSOPicture::SetData(std::vector<uint8_t> data) {
    FData = std::move(data);
    UpdateDigest();
}

void TMSOPicture::SaveToStream(rtl::TStream& stream) const {
    // A DIB is written as a BMP file, with a header of "BM", the file size at 2 and the pixel
    // offset at 10; the reserved bytes stay zero. Other types, WMF included, are written with the
    // bytes as stored.
    if (FBlipType == msoblipDIB) {
        uint8_t header[BitmapFileHeaderSize] = {'B', 'M'};
        StoreUInt32LE(header + 2, static_cast<uint32_t>(FData.size() + BitmapFileHeaderSize));
        StoreUInt32LE(header + 10, DIBPixelOffset(FData));
        stream.Write(header, BitmapFileHeaderSize);
    }
    stream.Write(FData.data(), static_cast<int32_t>(FData.size()));
}

void TMSOPicture::UpdateDigest() {
    // Computed over the stored bytes, without any file header.
    FDigest = TMD4Hash::Of(FData);
}

} // namespace xls
