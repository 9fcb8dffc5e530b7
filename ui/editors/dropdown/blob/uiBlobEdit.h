#pragma once
// The BLOB editor as a control: a popup editor that shows its value only by painting (no text box of its own) and
// edits memo text in a popup memo and pictures in a popup image editor, with OK and Cancel (or, read-only, Close) in
// the popup's panel. The pane is filled from the value each time the popup opens; what the user did becomes the value
// on OK, or on any closing but Cancel with AlwaysSaveData. Other kinds have an ellipsis button that opens nothing.

#include "ui/editors/choice/uiButton.h"
#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"
#include "ui/editors/dropdown/edit/uiPopupEdit.h"
#include "ui/editors/framework/repository/uiEditRepository.h"
#include "ui/editors/image/uiImage.h"
#include "ui/editors/text/memo/uiMemo.h"

#include <cstdint>
#include <memory>

namespace ui {

class TuiCustomBlobEdit;
class TuiFreeNotificator;

// The close answer of a key in the popup: 0 none, else the popup's modal result (mrOk 1, mrCancel 2). F4, Escape and
// Alt+Up or Alt+Down close (keeping the edit only with alwaysSave and not for Escape); Enter closes with OK when
// enterCloses or Ctrl is held. A closing key is consumed (key := 0).
int32_t BlobPopupCloseKey(uint16_t& key, vcl::TShiftState shift, bool enterCloses, bool alwaysSave);

// The memo of the popup: Escape, F4, Alt+arrows and (without WantReturns, or with Ctrl) Enter close the popup.
class TuiPopupMemo : public TuiMemo {
    RTL_DECLARE_CLASS(TuiPopupMemo, TuiMemo)
public:
    explicit TuiPopupMemo(rtl::TComponent* owner) : TuiMemo(owner) {}
    TuiCustomBlobEdit* BlobEdit = nullptr; // not owned

protected:
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
};

// The image editor of the popup: Enter accepts, and the memo's closing keys close.
class TuiPopupImage : public TuiImage {
    RTL_DECLARE_CLASS(TuiPopupImage, TuiImage)
public:
    explicit TuiPopupImage(rtl::TComponent* owner) : TuiImage(owner) {}
    TuiCustomBlobEdit* BlobEdit = nullptr; // not owned

protected:
    void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
};

// A character typed while the popup opens reaches an editable memo only: with MemoAutoReplace it replaces the whole
// text, otherwise it is inserted at the caret.
class TuiBlobEditPopupWindow : public TuiPopupEditPopupWindow {
    RTL_DECLARE_CLASS(TuiBlobEditPopupWindow, TuiPopupEditPopupWindow)
public:
    explicit TuiBlobEditPopupWindow(rtl::TComponent* owner) : TuiPopupEditPopupWindow(owner) {}
    void SendCharToFocused(char16_t character) override;
};

class TuiCustomBlobEdit : public TuiCustomPopupEdit {
    RTL_DECLARE_CLASS(TuiCustomBlobEdit, TuiCustomPopupEdit)
public:
    ~TuiCustomBlobEdit() override;

    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiCustomBlobEditProperties::StaticClass(); }
    // The properties in force.
    TuiCustomBlobEditProperties& GetBlobProperties() {
        return static_cast<TuiCustomBlobEditProperties&>(GetEffectiveProperties());
    }

    // The pane of the last popup (nullptr before the first memo or picture popup) and its buttons (no OK while
    // read-only).
    TuiCustomEdit* PopupControl() const { return FPopupControl; }
    TuiPopupMemo* PopupMemo() const { return dynamic_cast<TuiPopupMemo*>(FPopupControl); }
    TuiPopupImage* PopupImage() const { return dynamic_cast<TuiPopupImage*>(FPopupControl); }
    TuiButton* OkButton() const { return FOkButton; }
    TuiButton* CancelButton() const { return FCancelButton; }
    int32_t PopupButtonWidth() const { return FPopupButtonWidth; }

    bool IsInnerEditShown() const override { return false; }
    // A picture sizes the popup to itself plus 4 with PictureAutoSize.
    vcl::TSize GetPopupContentSize() override;
    vcl::TWinControl* GetPopupFocusControl() override;
    // Sets the closing popup's modal result.
    void RequestPopupClose(int32_t modalResult);

protected:
    TuiCustomBlobEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass);

    // The pane for the kind, filled from the value, with its buttons.
    void InitPopup() override;
    // Cancel (or Close) and OK at the grip's side of the panel.
    void PreparePopup() override;
    // What was edited becomes the value when the closing keeps it.
    void PopupWindowClosed() override;
    virtual void InitializePopupControl();
    virtual void DestroyPopupControls();
    // While the popup shows, the pane follows the editor: a memo its input method (font and colour), a picture its
    // graphic class.
    void PropertiesChanged(TuiCustomEditProperties* properties) override;
    // While the popup shows, a memo takes the editor's background colour.
    void ColorChanged() override;
    // While the popup shows, a memo and the buttons take the editor's font.
    void FontChanged() override;

private:
    void CreatePopupMemo();
    // The memo takes the editor's input method, font and background colour.
    void ApplyEditorToPopupMemo(TuiPopupMemo& memo);
    void CreatePopupImage();
    // A pane of the class, made once and reused while the kind stays.
    TuiCustomEdit& CreatePopupControl(const rtl::TMetaclass& controlClass);
    void CreatePopupButtons();
    TuiButton& CreatePopupButton(TuiButton*& button, const rtl::UnicodeString& caption, int32_t width, int32_t height);
    bool IsReadOnlyForPopup();
    void PopupControlChanged();
    void AcceptPopupValue();
    void AssignPicture(vcl::TPicture& picture);
    void PopupImageClosePopup(TuiPopupCloseReason reason);

    TuiCustomEdit* FPopupControl = nullptr; // child of the popup window
    TuiButton* FOkButton = nullptr;         // child of the popup window
    TuiButton* FCancelButton = nullptr;     // child of the popup window
    int32_t FPopupButtonWidth = 0;
    // Forgets the pane and the buttons when the popup window frees them.
    std::unique_ptr<TuiFreeNotificator> FChildWatcher;
};

class TuiBlobEdit : public TuiCustomBlobEdit {
    RTL_DECLARE_CLASS(TuiBlobEdit, TuiCustomBlobEdit)
public:
    explicit TuiBlobEdit(rtl::TComponent* owner) : TuiCustomBlobEdit(owner, TuiBlobEditProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiBlobEditProperties::StaticClass(); }
    TuiBlobEditProperties& BlobEditProperties() const { return static_cast<TuiBlobEditProperties&>(Properties()); }
};

// The repository item of the BLOB editor.
class TuiEditRepositoryBlobItem : public TuiEditRepositoryItemOf<TuiBlobEditProperties> {
    RTL_DECLARE_CLASS(TuiEditRepositoryBlobItem, TuiEditRepositoryItemOf<TuiBlobEditProperties>)
public:
    using TuiEditRepositoryItemOf::TuiEditRepositoryItemOf;
};

} // namespace ui
