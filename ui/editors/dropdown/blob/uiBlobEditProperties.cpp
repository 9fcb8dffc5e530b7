/*
 * Describes the BLOB editor: its defaults, copying, streaming of an empty graphic class, automatic
 * kind resolution from the data's kind code, and the text shown for each kind and paint style. It
 * also holds the free helpers that build the kind images and register the properties class. Those
 * two are counted, so only the first InitializeBlobEditUnit call and the matching last
 * FinalizeBlobEditUnit call do any work.
 */
#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"

#include "rtl/io/Filer.h"
#include "ui/core/controls/routines/uiInputRoutines.h"
#include "ui/core/encoding/uxTextConversions.h"
#include "ui/editors/dropdown/blob/uiBlobEditViewData.h"
#include "ui/editors/dropdown/blob/uiBlobEditViewInfo.h"
#include "ui/editors/framework/buttons/uiEditButtons.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/image/uiImagePictureValue.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/imagelists/ImageList.h"

#include <memory>
#include <optional>

namespace ui {

namespace {

constexpr int32_t BlobPopupMinWidth = 160;
constexpr int32_t BlobPopupMinHeight = 140;
constexpr uint32_t BlobCapabilities = 4;
constexpr uint32_t PictureFeatureFlag = 1;

// The data's kind codes: 0 and 1 a generic BLOB, 2 a picture, 3 a memo, 4 an OLE object.
TuiBlobEditKind BlobKindOfCode(int32_t code) {
    switch (code) {
    case 2:
        return bekPict;
    case 3:
        return bekMemo;
    case 4:
        return bekOle;
    default:
        return bekBlob;
    }
}

// Names come in pairs per kind, the empty-value image first, and BlobImages adds them in this
// order.
const char16_t* const BlobImageNames[] = {
    u"UIBMBLOB_BLOB_NULL", u"UIBMBLOB_BLOB", u"UIBMBLOB_MEMO_NULL", u"UIBMBLOB_MEMO",
    u"UIBMBLOB_PICT_NULL", u"UIBMBLOB_PICT", u"UIBMBLOB_OLE_NULL",  u"UIBMBLOB_OLE",
};

// The slot is kept apart from BlobImages so that FinalizeBlobEditUnit can free the list without
// building it.
std::unique_ptr<vcl::TImageList>& BlobImagesSlot() {
    static std::unique_ptr<vcl::TImageList> images;
    return images;
}

// Counts InitializeBlobEditUnit calls not yet matched by FinalizeBlobEditUnit.
int32_t& BlobEditUnitStarts() {
    static int32_t starts = 0;
    return starts;
}

} // namespace

TuiCustomBlobEditProperties::TuiCustomBlobEditProperties(rtl::TPersistent* owner)
    : TuiCustomPopupEditProperties(owner) {
    // The popup opens at once, and its size is never below 160 by 140.
    SetImmediatePopup(true);
    SetPopupMinWidth(BlobPopupMinWidth);
    SetPopupMinHeight(BlobPopupMinHeight);
    FPictureGraphicClass = GetDefaultPictureGraphicClass();
}

void TuiCustomBlobEditProperties::Assign(const rtl::TPersistent* source) {
    // From any other source, only the base part is copied.
    const auto* blob = dynamic_cast<const TuiCustomBlobEditProperties*>(source);
    if (blob == nullptr) {
        TuiCustomPopupEditProperties::Assign(source);
        return;
    }
    // The kind, paint style and graphic class go through their setters so their effects run, such
    // as the button kind; the other fields are copied directly. EndUpdate runs even when copying
    // throws.
    BeginUpdate();
    try {
        TuiCustomPopupEditProperties::Assign(source);
        FAlwaysSaveData = blob->FAlwaysSaveData;
        FApplyStyleToButtons = blob->FApplyStyleToButtons;
        SetBlobEditKind(blob->FBlobEditKind);
        SetBlobPaintStyle(blob->FBlobPaintStyle);
        FMemoAutoReplace = blob->FMemoAutoReplace;
        FMemoCharCase = blob->FMemoCharCase;
        FMemoMaxLength = blob->FMemoMaxLength;
        FMemoOEMConvert = blob->FMemoOEMConvert;
        FMemoScrollBars = blob->FMemoScrollBars;
        FMemoWantReturns = blob->FMemoWantReturns;
        FMemoWantTabs = blob->FMemoWantTabs;
        FMemoWordWrap = blob->FMemoWordWrap;
        FPictureAutoSize = blob->FPictureAutoSize;
        FPictureFilter = blob->FPictureFilter;
        SetPictureGraphicClass(blob->FPictureGraphicClass);
        FPictureTransparency = blob->FPictureTransparency;
        FShowExPopupItems = blob->FShowExPopupItems;
        FShowPicturePopup = blob->FShowPicturePopup;
        FOnAssignPicture = blob->FOnAssignPicture;
        FOnGetGraphicClass = blob->FOnGetGraphicClass;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomBlobEditProperties::SetBlobEditKind(TuiBlobEditKind value) {
    if (value == FBlobEditKind) {
        return;
    }
    FBlobEditKind = value;
    // The first button shows a drop-down arrow for a memo or picture and an ellipsis otherwise;
    // with no buttons, only the kind changes.
    if (Buttons().Count() > 0) {
        Buttons().Items(0).SetKind(value == bekMemo || value == bekPict ? bkDown : bkEllipsis);
    }
    Changed();
}

void TuiCustomBlobEditProperties::DefineProperties(rtl::TFiler& filer) {
    TuiCustomPopupEditProperties::DefineProperties(filer);
    // The handler clears the graphic class to nullptr; the last argument is whether the current
    // class name is empty.
    filer.DefineMarkerProperty(
        u"IsPictureGraphicClassNameEmpty", [this] { SetPictureGraphicClass(nullptr); },
        PictureGraphicClassName().empty());
}

rtl::UnicodeString TuiCustomBlobEditProperties::PictureGraphicClassName() const {
    return GraphicClassNameOf(FPictureGraphicClass);
}

void TuiCustomBlobEditProperties::SetPictureGraphicClassName(rtl::UnicodeStringView value) {
    // An unknown name leaves the class unchanged.
    if (const std::optional<vcl::TGraphicClass> graphicClass = GraphicClassOfName(value)) {
        SetPictureGraphicClass(*graphicClass);
    }
}

vcl::TGraphicClass TuiCustomBlobEditProperties::GetDefaultPictureGraphicClass() const {
    return DefaultGraphicClass();
}

vcl::TGraphicClass TuiCustomBlobEditProperties::GetGraphicClass(rtl::TObject* item, int32_t recordIndex,
                                                                bool pastingFromClipboard) {
    // A set class is final here: OnGetGraphicClass is asked only without one (the image editor asks it always).
    if (FPictureGraphicClass != nullptr) {
        return FPictureGraphicClass;
    }
    return ResolveGraphicClass(nullptr, pastingFromClipboard, FOnGetGraphicClass, item, recordIndex);
}

// The resolved kind stays; the change it makes is no change of the description.
void TuiCustomBlobEditProperties::ResolveAutoBlobKind() {
    if (FBlobEditKind != bekAuto) {
        return;
    }
    IuiEditDefaultValuesProvider* provider = DefaultValuesProvider();
    // A provider without data leaves the kind automatic, to be resolved later; with no provider,
    // the kind becomes bekBlob.
    if (provider != nullptr && !provider->HasData()) {
        return;
    }
    const TuiBlobEditKind kind = provider != nullptr ? BlobKindOfCode(provider->DefaultBlobKind()) : bekBlob;
    // The lock is released on an exception as well, before rethrowing.
    SetChangeLock(true);
    try {
        SetBlobEditKind(kind);
    } catch (...) {
        SetChangeLock(false);
        throw;
    }
    SetChangeLock(false);
}

bool TuiCustomBlobEditProperties::AreDisplayValuesEqual(const rtl::Variant& value1, const rtl::Variant& value2) {
    ResolveAutoBlobKind();
    // Only text-painted memos with two string values can compare equal; every other case reports
    // the values as different.
    return FBlobPaintStyle == TuiBlobPaintStyle::bpsText && FBlobEditKind == bekMemo && rtl::VarIsStr(value1) &&
           rtl::VarIsStr(value2) && TextsMatch(VariantToWideString(value1), VariantToWideString(value2), true);
}

rtl::UnicodeString TuiCustomBlobEditProperties::GetDisplayText(const rtl::Variant& editValue, bool fullText, bool) {
    if (editValue.IsNull()) {
        return {};
    }
    switch (FBlobEditKind) {
    case bekMemo:
        return GetBlobText(editValue, *this, fullText);
    case bekPict:
        return LoadResStringText(uiSBlobPicture);
    case bekOle:
        return u"OLE";
    case bekBlob:
        return u"BLOB";
    // An unresolved kind shows empty text.
    case bekAuto:
        break;
    }
    return {};
}

uint32_t TuiCustomBlobEditProperties::GetFeatureFlags() const {
    return TuiCustomPopupEditProperties::GetFeatureFlags() | (FBlobEditKind == bekPict ? PictureFeatureFlag : 0);
}

uint32_t TuiCustomBlobEditProperties::GetCapabilities() const {
    return TuiCustomEditProperties::GetCapabilities() | BlobCapabilities;
}

bool TuiCustomBlobEditProperties::CanShowDataDisplayText(bool) {
    ResolveAutoBlobKind();
    IuiEditDefaultValuesProvider* provider = DefaultValuesProvider();
    // Only a memo whose data is not a BLOB shows its data text.
    return FBlobEditKind == bekMemo && (provider == nullptr || !provider->IsBlob());
}

std::unique_ptr<TuiCustomEditViewData> TuiCustomBlobEditProperties::CreateViewData(TuiCustomEditStyle& style,
                                                                                   bool isInplace, bool extraFlag) {
    auto viewData = std::make_unique<TuiBlobEditViewData>(*this, style, isInplace);
    viewData->ExtraFlag = extraFlag;
    return viewData;
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomBlobEditProperties::CreateViewInfo() const {
    return std::make_unique<TuiBlobEditViewInfo>();
}

rtl::UnicodeString GetBlobText(const rtl::Variant& value, const TuiCustomBlobEditProperties& properties,
                               bool fullText) {
    const TuiBlobEditKind kind = properties.BlobEditKind();
    // With fullText, a memo string is returned whole, whatever the paint style.
    if (fullText && kind == bekMemo && rtl::VarIsStr(value)) {
        return VariantToWideString(value);
    }
    switch (properties.BlobPaintStyle()) {
    case TuiBlobPaintStyle::bpsDefault:
        if (kind == bekMemo) {
            return LoadResStringText(value.IsNull() ? uiSBlobMemoEmpty : uiSBlobMemo);
        }
        if (kind == bekPict) {
            return LoadResStringText(value.IsNull() ? uiSBlobPictureEmpty : uiSBlobPicture);
        }
        return {};
    case TuiBlobPaintStyle::bpsText:
        if (kind == bekMemo && IsStringOrByteArrayVariant(value)) {
            const rtl::UnicodeString text = VariantToWideString(value);
            // Only the first line is painted: "ab\r\ncd" gives "ab", and text with no line break
            // comes back whole.
            return text.substr(0, text.find_first_of(u"\r\n"));
        }
        return {};
    // The icon style paints no text.
    case TuiBlobPaintStyle::bpsIcon:
        break;
    }
    return {};
}

vcl::TCustomImageList& BlobImages() {
    std::unique_ptr<vcl::TImageList>& images = BlobImagesSlot();
    // The list is built once, on first use; the first bitmap's size becomes the size of every
    // image.
    if (!images) {
        images = std::make_unique<vcl::TImageList>(nullptr);
        for (const char16_t* name : BlobImageNames) {
            vcl::TBitmap bitmap;
            bitmap.LoadFromResourceName(nullptr, name);
            if (images->Count() == 0) {
                images->SetSize(bitmap.Width(), bitmap.Height());
            }
            // Olive pixels become the mask, so they show as transparent.
            images->AddMasked(bitmap, vcl::clOlive);
        }
    }
    return *images;
}

void InitializeBlobEditUnit() {
    // Only the first call builds the images and registers the class; later calls just count.
    if (BlobEditUnitStarts()++ != 0) {
        return;
    }
    BlobImages();
    GetEditPropertiesRegistry().Register(&TuiBlobEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryBlobItem));
}

void FinalizeBlobEditUnit() {
    // A call at zero is ignored. The call that brings the count back to zero unregisters the class
    // and frees the images.
    if (BlobEditUnitStarts() == 0 || --BlobEditUnitStarts() != 0) {
        return;
    }
    GetEditPropertiesRegistry().Unregister(&TuiBlobEditProperties::StaticClass());
    BlobImagesSlot().reset();
}

} // namespace ui
