/*
 * Stores a workbook's pictures in an owning index list, with four lazily built maps beside it (by
 * name, by image part key, by upper-cased file name and by owner-plus-relationship-id key), so
 * each lookup is a hash probe instead of a scan. Every lookup first calls UpdatePositions, which
 * takes in only the pictures appended since the previous call, or rebuilds all maps when the
 * list's removal count has changed. Package readers go through AddUseOfPart or AddFromPart, and
 * API callers through AddImage or AddFromStream. Every new picture passes through Append, which
 * reads the rest of the stream. TXc12GraphicManager pairs the list with the package being read, so
 * FindDrawingImage can resolve a relationship id against the current drawing.
 */
#include "xls/core/model/package/Xc12GraphicManager.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/base/XLSUtils.h"
#include "xls/core/opc/OPCPackage.h"

#include <limits>
#include <utility>

namespace xls {
namespace {

// The bytes of stream from its position to its end.
std::vector<uint8_t> ReadRest(rtl::TStream& stream) {
    // Counts the bytes left from the current position: a stream of 10 bytes positioned at 4 gives
    // 6, and one at or past its end gives an empty vector without a read.
    const int64_t count = stream.Size() - stream.Position();
    if (count <= 0)
        return {};
    // ReadBuffer takes an int32_t count, so anything larger is refused before the vector is sized.
    if (count > std::numeric_limits<int32_t>::max())
        throw rtl::Exception(Xc12GraphicMessages::ImageTooLarge);
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    stream.ReadBuffer(bytes.data(), static_cast<int32_t>(count));
    return bytes;
}

// A shared empty text lets OwnerPart and RelId return a reference even for pictures that have no
// references.
const rtl::UnicodeString NoText;

// The key of a reference: no part name holds a NUL.
rtl::UnicodeString ReferenceKey(rtl::UnicodeStringView ownerPart, rtl::UnicodeStringView relId) {
    // Without the separator, owner "ab" with id "c" and owner "a" with id "bc" would join to the
    // same text; with it they become "ab\0c" and "a\0bc".
    rtl::UnicodeString key(ownerPart);
    key += u'\0';
    key += relId;
    return key;
}

} // namespace

TXc12GraphicImage::TXc12GraphicImage(rtl::UnicodeString name, TXc12GraphicImageType imageType,
                                     std::vector<uint8_t> data)
    : FImageType(imageType), FData(std::move(data)), FName(std::move(name)) {}

const rtl::UnicodeString& TXc12GraphicImage::OwnerPart() const {
    // The first reference is the one AddFromPart recorded; pictures added through the API have
    // none and answer the empty text.
    return FReferences.empty() ? NoText : FReferences.front().OwnerPart;
}

const rtl::UnicodeString& TXc12GraphicImage::RelId() const {
    return FReferences.empty() ? NoText : FReferences.front().RelId;
}

bool TXc12GraphicImage::IsReferencedBy(rtl::UnicodeStringView ownerPart, rtl::UnicodeStringView relId) const {
    for (const TXc12GraphicImageRef& reference : FReferences) {
        // Both texts compare exactly, so spellings that differ only in case count as different
        // references.
        if (reference.OwnerPart == ownerPart && reference.RelId == relId)
            return true;
    }
    return false;
}

void TXc12GraphicImage::AddUse(rtl::UnicodeStringView ownerPart, rtl::UnicodeStringView relId) {
    // The use count rises on every call, but the reference list grows only for a new pair: the
    // same drawing adding rId1 twice gives UseCount 2 and one reference.
    ++FUseCount;
    if (!IsReferencedBy(ownerPart, relId))
        FReferences.push_back({rtl::UnicodeString(ownerPart), rtl::UnicodeString(relId)});
}

TXc12GraphicImages::TXc12GraphicImages(TXLSErrorManager* errors) : FErrors(errors) {}

TXc12GraphicImage* TXc12GraphicImages::AddFromPart(rtl::TStream& stream, rtl::UnicodeStringView extension,
                                                   rtl::UnicodeStringView imagePartPath, rtl::UnicodeStringView partKey,
                                                   rtl::UnicodeStringView ownerPart, rtl::UnicodeStringView relId) {
    // An image part already stored only gains the use; the stream is not read, and the extension
    // and path are ignored.
    if (TXc12GraphicImage* stored = AddUseOfPart(partKey, ownerPart, relId)) {
        return stored;
    }
    // An unknown extension is stored here as xgitUnknown without a warning, unlike in AddImage.
    TXc12GraphicImage* image = Append(rtl::UnicodeString(imagePartPath), TypeFromExtension(extension), stream);
    // Set before any lookup takes the new picture in.
    image->FPartKey = rtl::UnicodeString(partKey);
    // Pushed directly rather than through AddUse, so the use count stays at its initial 1.
    image->FReferences.push_back({rtl::UnicodeString(ownerPart), rtl::UnicodeString(relId)});
    return image;
}

TXc12GraphicImage* TXc12GraphicImages::AddUseOfPart(rtl::UnicodeStringView partKey, rtl::UnicodeStringView ownerPart,
                                                    rtl::UnicodeStringView relId) {
    // Takes in pictures appended since the last lookup, so a part added by AddFromPart is found on
    // its next reference.
    UpdatePositions();
    const auto found = FPartPositions.find(rtl::UnicodeString(partKey));
    if (found == FPartPositions.end()) {
        return nullptr;
    }
    TXc12GraphicImage* stored = GetItem(found->second);
    stored->AddUse(ownerPart, relId);
    // The lookup above took the stored picture's earlier references in; this one joins them.
    TakeReferencePosition(stored->FReferences.back(), stored->Index());
    return stored;
}

TXc12GraphicImage* TXc12GraphicImages::FindByRelId(rtl::UnicodeStringView ownerPart,
                                                   rtl::UnicodeStringView relId) const {
    UpdatePositions();
    // The key is built as TakeReferencePosition builds it, so owner and id must match the
    // registered ones exactly.
    const auto found = FReferencePositions.find(ReferenceKey(ownerPart, relId));
    return found == FReferencePositions.end() ? nullptr : GetItem(found->second);
}

TXc12GraphicImage* TXc12GraphicImages::AddFromStream(rtl::TStream& stream, TXc12GraphicImageType imageType) {
    return Append(FreeGeneratedName(imageType), imageType, stream);
}

TXc12GraphicImage* TXc12GraphicImages::AddImage(rtl::TStream& stream, rtl::UnicodeStringView fileName) {
    const TXc12GraphicImageType imageType = TypeFromExtension(fileName);
    if (imageType == xgitUnknown) {
        // The file name becomes the warning's context, and nothing is read or stored.
        FErrors->ReportWarning(fileName, XLSWarningUnknownImageType);
        return nullptr;
    }
    // A second file of the same name, in any case, returns the first picture and leaves this
    // stream unread.
    TXc12GraphicImage* image = FindByFileName(fileName);
    if (image == nullptr) {
        image = AddFromStream(stream, imageType);
        // Set before any lookup takes the new picture in.
        image->FFileName = rtl::UnicodeString(fileName);
    } else if (!ProbeImage(image->ImageType(), image->Data())) {
        // The stored bytes are probed again; on failure the picture is still returned, with a
        // warning that carries no context text.
        FErrors->ReportWarning(u"", XLSWarningImageError);
    }
    return image;
}

TXc12GraphicImage* TXc12GraphicImages::FindByName(rtl::UnicodeStringView name) const {
    UpdatePositions();
    const auto found = FNamePositions.find(rtl::UnicodeString(name));
    return found == FNamePositions.end() ? nullptr : GetItem(found->second);
}

TXc12GraphicImage* TXc12GraphicImages::FindByFileName(rtl::UnicodeStringView fileName) const {
    UpdatePositions();
    const auto found = FFileNamePositions.find(rtl::WideUpperCase(fileName));
    return found == FFileNamePositions.end() ? nullptr : GetItem(found->second);
}

void TXc12GraphicImages::UpdatePositions() const {
    // A changed removal count means positions may have shifted, so every map is emptied and
    // rebuilt from position 0.
    if (FPositionsRemovals != Removals()) {
        FNamePositions.clear();
        FPartPositions.clear();
        FFileNamePositions.clear();
        FReferencePositions.clear();
        FPositionsTaken = 0;
        FPositionsRemovals = Removals();
    }
    // Only positions from FPositionsTaken up are visited, so alternating additions and lookups
    // cost one visit per picture.
    for (; FPositionsTaken < Count(); ++FPositionsTaken) {
        const TXc12GraphicImage& image = *GetItem(FPositionsTaken);
        // emplace keeps an existing entry, so a duplicate name or file name maps to its first
        // picture.
        FNamePositions.emplace(image.Name(), FPositionsTaken);
        // Pictures added through the API have no part key and stay out of the part map.
        if (!image.PartKey().empty()) {
            FPartPositions.emplace(image.PartKey(), FPositionsTaken);
        }
        FFileNamePositions.emplace(rtl::WideUpperCase(image.FileName()), FPositionsTaken);
        for (const TXc12GraphicImageRef& reference : image.FReferences) {
            TakeReferencePosition(reference, FPositionsTaken);
        }
    }
}

void TXc12GraphicImages::TakeReferencePosition(const TXc12GraphicImageRef& reference, int32_t position) const {
    const auto [found, added] =
        FReferencePositions.emplace(ReferenceKey(reference.OwnerPart, reference.RelId), position);
    // Keeps the lowest position, because AddUseOfPart can add a reference to an earlier picture
    // after a later one already holds it: with holders at 5 and 2, the key maps to 2 in either
    // order.
    if (!added && position < found->second) {
        found->second = position;
    }
}

TXc12GraphicImage* TXc12GraphicImages::GetItem(int32_t index) const {
    return static_cast<TXc12GraphicImage*>(TIndexObjectList::GetItem(index));
}

TXc12GraphicImageType TXc12GraphicImages::TypeFromExtension(rtl::UnicodeStringView name) {
    // Takes the text after the last full stop, lower-cased: "Photo.JPG" gives "jpg" and so
    // xgitJPEG.
    const rtl::UnicodeString extension = rtl::LowerCase(name.substr(static_cast<size_t>(LastCharPos(u'.', name) + 1)));
    if (extension == u"jpg" || extension == u"jpeg")
        return xgitJPEG;
    if (extension == u"png")
        return xgitPNG;
    if (extension == u"emf")
        return xgitEMF;
    if (extension == u"wmf")
        return xgitWMF;
    return xgitUnknown;
}

rtl::UnicodeString TXc12GraphicImages::TypeToExtension(TXc12GraphicImageType imageType) {
    switch (imageType) {
    case xgitJPEG:
        // Both "jpg" and "jpeg" read as xgitJPEG, and this writes "jpeg" for it.
        return u"jpeg";
    case xgitPNG:
        return u"png";
    case xgitEMF:
        return u"emf";
    case xgitWMF:
        return u"wmf";
    default:
        throw rtl::Exception(Xc12GraphicMessages::UnknownImageType);
    }
}

TXc12GraphicImage* TXc12GraphicImages::Append(rtl::UnicodeString name, TXc12GraphicImageType imageType,
                                              rtl::TStream& stream) {
    // The stream is read before anything is added, so a read that throws leaves the list
    // unchanged.
    auto image = std::make_unique<TXc12GraphicImage>(std::move(name), imageType, ReadRest(stream));
    TXc12GraphicImage* added = image.get();
    // The list takes ownership; the returned pointer is the stored picture.
    TIndexObjectList::Add(std::move(image));
    return added;
}

rtl::UnicodeString TXc12GraphicImages::FreeGeneratedName(TXc12GraphicImageType imageType) const {
    // An unknown type throws here, before any name is tried.
    const rtl::UnicodeString extension = TypeToExtension(imageType);
    // Only Count names are stored, so one of the first Count + 1 numbers is free.
    for (int32_t number = Count() + 1;; ++number) {
        // With 3 pictures stored, Image4.png is tried first, then Image5.png if that name is
        // taken.
        rtl::UnicodeString name = rtl::Format(u"Image%d.%s", {number, extension});
        if (FindByName(name) == nullptr)
            return name;
    }
}

// The list reports its warnings through the manager's error manager.
TXc12GraphicManager::TXc12GraphicManager(TXLSErrorManager* errors) : FErrors(errors), FImages(errors) {}

TXc12GraphicImage* TXc12GraphicManager::FindDrawingImage(rtl::UnicodeStringView relId) const {
    // Without a package, or without a current drawing, there is nothing to resolve against.
    const TOPCItem* drawing = FPackage == nullptr ? nullptr : FPackage->GetCurrentDrawing();
    // The drawing's resolved path is the owner text, compared exactly with the owner the reader
    // registered.
    return drawing == nullptr ? nullptr : FImages.FindByRelId(drawing->ResolvePath(), relId);
}

} // namespace xls
