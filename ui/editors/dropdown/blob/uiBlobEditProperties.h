#pragma once
// TuiCustomBlobEditProperties: the description of the BLOB editor, which shows a large field value compactly (an icon,
// a fixed word such as "(MEMO)", or the first line of a text) and edits memo text and pictures in a drop-down pane. The
// kind of value may be left automatic: it is then taken once from the data behind the editor at its first use.

#include "ui/editors/dropdown/edit/uiPopupEdit.h"
#include "ui/editors/image/uiImageProperties.h"
#include "vcl/graphics/images/Graphic.h"
#include "vcl/stdctrls/StdCtrlTypes.h"

#include <cstdint>
#include <functional>

namespace vcl {
class TCustomImageList;
} // namespace vcl

namespace ui {

enum TuiBlobEditKind : uint8_t { bekAuto, bekMemo, bekPict, bekOle, bekBlob };
// Scoped: the button's paint styles use the same names.
enum class TuiBlobPaintStyle : uint8_t { bpsDefault, bpsIcon, bpsText };

class TuiCustomBlobEditProperties : public TuiCustomPopupEditProperties {
    RTL_DECLARE_CLASS(TuiCustomBlobEditProperties, TuiCustomPopupEditProperties)
public:
    using TuiImageAssignPictureEvent = TuiImageAssignPictureEvent;
    using TuiImageGraphicClassEvent = TuiImageGraphicClassEvent;

    explicit TuiCustomBlobEditProperties(rtl::TPersistent* owner);

    // From BLOB properties, inside one update.
    void Assign(const rtl::TPersistent* source) override;

    // A popup closed neither by OK nor by Cancel keeps what was edited.
    bool AlwaysSaveData() const { return FAlwaysSaveData; }
    void SetAlwaysSaveData(bool value) { FAlwaysSaveData = value; }
    // The popup's buttons take the editor's font size.
    bool ApplyStyleToButtons() const { return FApplyStyleToButtons; }
    void SetApplyStyleToButtons(bool value) { FApplyStyleToButtons = value; }
    TuiBlobEditKind BlobEditKind() const { return FBlobEditKind; }
    // The first button drops down for memos and pictures and is an ellipsis for the other kinds.
    void SetBlobEditKind(TuiBlobEditKind value);
    TuiBlobPaintStyle BlobPaintStyle() const { return FBlobPaintStyle; }
    void SetBlobPaintStyle(TuiBlobPaintStyle value) { SetAndNotify(FBlobPaintStyle, value); }
    bool MemoAutoReplace() const { return FMemoAutoReplace; }
    void SetMemoAutoReplace(bool value) { FMemoAutoReplace = value; }
    vcl::TEditCharCase MemoCharCase() const { return FMemoCharCase; }
    void SetMemoCharCase(vcl::TEditCharCase value) { FMemoCharCase = value; }
    // 0: no limit.
    int32_t MemoMaxLength() const { return FMemoMaxLength; }
    void SetMemoMaxLength(int32_t value) { FMemoMaxLength = value; }
    bool MemoOEMConvert() const { return FMemoOEMConvert; }
    void SetMemoOEMConvert(bool value) { FMemoOEMConvert = value; }
    vcl::TScrollStyle MemoScrollBars() const { return FMemoScrollBars; }
    void SetMemoScrollBars(vcl::TScrollStyle value) { FMemoScrollBars = value; }
    bool MemoWantReturns() const { return FMemoWantReturns; }
    void SetMemoWantReturns(bool value) { FMemoWantReturns = value; }
    bool MemoWantTabs() const { return FMemoWantTabs; }
    void SetMemoWantTabs(bool value) { FMemoWantTabs = value; }
    bool MemoWordWrap() const { return FMemoWordWrap; }
    void SetMemoWordWrap(bool value) { FMemoWordWrap = value; }
    // The popup takes the size of the picture.
    bool PictureAutoSize() const { return FPictureAutoSize; }
    void SetPictureAutoSize(bool value) { FPictureAutoSize = value; }
    // The picture pane's file-dialog filter.
    const rtl::UnicodeString& PictureFilter() const { return FPictureFilter; }
    void SetPictureFilter(const rtl::UnicodeString& value) { FPictureFilter = value; }
    // nullptr: none.
    vcl::TGraphicClass PictureGraphicClass() const { return FPictureGraphicClass; }
    void SetPictureGraphicClass(vcl::TGraphicClass value) { SetAndNotify(FPictureGraphicClass, value); }
    // The class's name, empty for none. An empty name sets none; a name the graphic class list does not know changes
    // nothing.
    rtl::UnicodeString PictureGraphicClassName() const;
    void SetPictureGraphicClassName(rtl::UnicodeStringView value);
    // Written to form data only when the class is not the default one.
    bool IsPictureGraphicClassNameStored() const { return FPictureGraphicClass != GetDefaultPictureGraphicClass(); }
    // The text properties' entries, then "IsPictureGraphicClassNameEmpty": written (as True) only for no class, so
    // that none is read back as none; reading it, whatever its value, sets none.
    void DefineProperties(rtl::TFiler& filer) override;
    TuiImageTransparency PictureTransparency() const { return FPictureTransparency; }
    void SetPictureTransparency(TuiImageTransparency value) { FPictureTransparency = value; }
    // The picture pane's menu offers loading and saving too.
    bool ShowExPopupItems() const { return FShowExPopupItems; }
    void SetShowExPopupItems(bool value) { FShowExPopupItems = value; }
    // The picture pane has a menu.
    bool ShowPicturePopup() const { return FShowPicturePopup; }
    void SetShowPicturePopup(bool value) { FShowPicturePopup = value; }
    const TuiImageAssignPictureEvent& OnAssignPicture() const { return FOnAssignPicture; }
    void SetOnAssignPicture(TuiImageAssignPictureEvent handler) { FOnAssignPicture = std::move(handler); }
    const TuiImageGraphicClassEvent& OnGetGraphicClass() const { return FOnGetGraphicClass; }
    void SetOnGetGraphicClass(TuiImageGraphicClassEvent handler) { FOnGetGraphicClass = std::move(handler); }

    // An automatic kind becomes the one the data behind the editor gives (a generic BLOB without data properties);
    // with data properties that have no data yet it stays automatic.
    void ResolveAutoBlobKind();
    // The set class; else a bitmap when pasting, else none; then OnGetGraphicClass may change it.
    vcl::TGraphicClass GetGraphicClass(rtl::TObject* item, int32_t recordIndex, bool pastingFromClipboard);
    // The first class of the graphic class list; nullptr when it is empty.
    virtual vcl::TGraphicClass GetDefaultPictureGraphicClass() const;

    bool CanValidate() const override { return FBlobEditKind == bekMemo; }
    TuiEditDisplayFormatOptions GetDisplayFormatOptions() const override { return {}; }
    bool IsChangeEventFromText() const override { return false; }
    // Only two memo texts under bpsText can show alike (their first lines, with case); a cell always repaints
    // otherwise.
    bool AreDisplayValuesEqual(const rtl::Variant& value1, const rtl::Variant& value2) override;
    // What hosts show or export: empty for Null; by the stored kind "(PICTURE)", "OLE", "BLOB" or the memo's text.
    rtl::UnicodeString GetDisplayText(const rtl::Variant& editValue, bool fullText = false,
                                      bool isInplace = true) override;
    uint32_t GetFeatureFlags() const override;
    uint32_t GetCapabilities() const override;
    bool IsEditValueValid(rtl::Variant&, bool) override { return true; }
    bool CanShowDataDisplayText(bool) override;
    bool IsFixedList() const override { return true; }
    std::unique_ptr<TuiCustomEditViewData> CreateViewData(TuiCustomEditStyle& style, bool isInplace,
                                                          bool extraFlag = false) override;
    std::unique_ptr<TuiCustomEditViewInfo> CreateViewInfo() const override;
    const rtl::TMetaclass& GetContainerClass() const override;
    const rtl::TMetaclass& GetPopupWindowClass() const override;

private:
    bool FAlwaysSaveData = true;
    bool FApplyStyleToButtons = true;
    TuiBlobEditKind FBlobEditKind = bekAuto;
    TuiBlobPaintStyle FBlobPaintStyle = TuiBlobPaintStyle::bpsIcon;
    bool FMemoAutoReplace = false;
    vcl::TEditCharCase FMemoCharCase = vcl::ecNormal;
    int32_t FMemoMaxLength = 0;
    bool FMemoOEMConvert = false;
    vcl::TScrollStyle FMemoScrollBars = vcl::ssNone;
    bool FMemoWantReturns = true;
    bool FMemoWantTabs = true;
    bool FMemoWordWrap = true;
    bool FPictureAutoSize = true;
    rtl::UnicodeString FPictureFilter;
    vcl::TGraphicClass FPictureGraphicClass = nullptr;
    TuiImageTransparency FPictureTransparency = gtDefault;
    bool FShowExPopupItems = true;
    bool FShowPicturePopup = true;
    TuiImageAssignPictureEvent FOnAssignPicture;
    TuiImageGraphicClassEvent FOnGetGraphicClass;
};

// The stored properties of the BLOB editor and of its repository item.
class TuiBlobEditProperties : public TuiCustomBlobEditProperties {
    RTL_DECLARE_CLASS(TuiBlobEditProperties, TuiCustomBlobEditProperties)
public:
    explicit TuiBlobEditProperties(rtl::TPersistent* owner) : TuiCustomBlobEditProperties(owner) {}
};

// The text value shows as in a cell: fullText gives a memo's whole text; otherwise by the paint style a fixed word,
// the first line of a memo, or nothing.
rtl::UnicodeString GetBlobText(const rtl::Variant& value, const TuiCustomBlobEditProperties& properties, bool fullText);

// The icons of the kinds, each without data and then with it: BLOB 0, memo 2, picture 4, OLE 6. Made at the unit's
// start-up, freed at its shut-down.
vcl::TCustomImageList& BlobImages();

// Makes the icons and registers the BLOB properties with their description, once however often it is called; the
// balancing finalisation undoes both.
void InitializeBlobEditUnit();
void FinalizeBlobEditUnit();

} // namespace ui
