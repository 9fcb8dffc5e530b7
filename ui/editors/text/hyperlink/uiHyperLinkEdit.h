#pragma once
// The hyperlink editor: a text editor whose text is a link, drawn underlined in the link colour. A text that lacks the
// prefix ("http://" unless set) gets it when committed (upAlways) or only when opened (upOnlyOnExecute); the link is
// opened through the shell launcher in UTF-16 (verb "OPEN", maximized) by a double click (with SingleClick by a click,
// the hand cursor showing over the editor), or by the start key (Ctrl+Enter unless set), unless an OnStartClick
// handler takes the start over.

#include "rtl/core/Events.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/editors/framework/repository/uiEditRepository.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/text/textedit/uiTextEditProperties.h"
#include "ui/editors/text/textedit/uiTextEditViewInfo.h"
#include "vcl/graphics/Colors.h"

#include <cstdint>

namespace ui {

enum TuiHyperLinkEditUsePrefix : uint8_t { upAlways, upOnlyOnExecute, upNever };

// The text trimmed and, when prefix is not empty, prefixed, unless the text already says how it links: it begins
// with the prefix (case-sensitive), or names a scheme of its own ("https://", "ftp://", "mailto:"), or it is a filter's
// pattern, holding one of wildcards (the filter's wildcard characters; none for a plain text).
rtl::UnicodeString AddHyperLinkPrefix(const rtl::UnicodeString& text, const rtl::UnicodeString& prefix,
                                      rtl::UnicodeStringView wildcards = {});

// The colour a link shows in: linkColor, but a skin's hyperlink colour in place of the default blue.
vcl::TColor HyperLinkColorInForce(vcl::TColor linkColor, TuiCustomLookAndFeelPainterClass skinPainter);

// Paints the text of a link cell underlined in the link colour.
class TuiHyperLinkEditViewInfo : public TuiCustomTextEditViewInfo {
    RTL_DECLARE_CLASS(TuiHyperLinkEditViewInfo, TuiCustomTextEditViewInfo)
public:
    virtual vcl::TColor LinkColorInForce() const;
    void AdjustTextParams(TuiCanvas& canvas) override;
    // With SingleClick the whole cell acts as a button: a host tracks the pointer over it and passes a press anywhere
    // in it to the editor, whose click then opens the link.
    bool HasHotButton() const override;
    bool IsPointOnButton(vcl::TPoint point) const override;

private:
    bool SingleClick() const;
};

class TuiCustomHyperLinkEditProperties : public TuiCustomTextEditProperties {
    RTL_DECLARE_CLASS(TuiCustomHyperLinkEditProperties, TuiCustomTextEditProperties)
public:
    explicit TuiCustomHyperLinkEditProperties(rtl::TPersistent* owner);

    // From hyperlink properties, inside one update.
    void Assign(const rtl::TPersistent* source) override;
    // "Prefix", written only when it differs from the default prefix.
    void DefineProperties(rtl::TFiler& filer) override;

    // The text with the prefix put in front where it lacks it (AddHyperLinkPrefix); in a filter's value editor the
    // wildcards its pattern may hold are those the properties accept.
    virtual rtl::UnicodeString AddPrefix(const rtl::UnicodeString& text) const;

    // True exactly when UsePrefix is not upNever; True sets upAlways, False upNever.
    bool AutoComplete() const { return FUsePrefix != upNever; }
    void SetAutoComplete(bool value) { FUsePrefix = value ? upAlways : upNever; }
    vcl::TColor LinkColor() const { return FLinkColor; }
    void SetLinkColor(vcl::TColor value) { SetAndNotify(FLinkColor, value); }
    // A single click opens the link.
    bool SingleClick() const { return FSingleClick; }
    void SetSingleClick(bool value) { SetAndNotify(FSingleClick, value); }
    const rtl::UnicodeString& Prefix() const { return FPrefix; }
    void SetPrefix(const rtl::UnicodeString& value) { FPrefix = value; }
    uint16_t StartKey() const { return FStartKey; }
    void SetStartKey(uint16_t value) { FStartKey = value; }
    TuiHyperLinkEditUsePrefix UsePrefix() const { return FUsePrefix; }
    void SetUsePrefix(TuiHyperLinkEditUsePrefix value) { FUsePrefix = value; }
    // Replaces the shell's opening of the link (sender: the editor).
    const rtl::TNotifyEvent& OnStartClick() const { return FOnStartClick; }
    void SetOnStartClick(rtl::TNotifyEvent handler) { FOnStartClick = std::move(handler); }

    const rtl::TMetaclass& GetContainerClass() const override;
    // The text editor's, and with SingleClick the cell is hot-tracked (value 1).
    uint32_t GetCapabilities() const override;
    std::unique_ptr<TuiCustomEditViewInfo> CreateViewInfo() const override;

private:
    vcl::TColor FLinkColor = vcl::clBlue;
    bool FSingleClick = false;
    rtl::UnicodeString FPrefix;
    uint16_t FStartKey = 16397; // Ctrl+Enter
    TuiHyperLinkEditUsePrefix FUsePrefix = upAlways;
    rtl::TNotifyEvent FOnStartClick;
};

class TuiHyperLinkEditProperties : public TuiCustomHyperLinkEditProperties {
    RTL_DECLARE_CLASS(TuiHyperLinkEditProperties, TuiCustomHyperLinkEditProperties)
public:
    explicit TuiHyperLinkEditProperties(rtl::TPersistent* owner) : TuiCustomHyperLinkEditProperties(owner) {}
};

// The hyperlink editor's normal style: a text without a colour of its own shows in the link colour of its editor's
// properties (clBlue for another owner, a skin's hyperlink colour for the default blue), and always underlined.
class TuiHyperLinkStyle : public TuiEditStyle {
    RTL_DECLARE_CLASS(TuiHyperLinkStyle, TuiEditStyle)
public:
    using TuiEditStyle::TuiEditStyle;
    // The colour a link without a text colour of the style's own shows in.
    vcl::TColor LinkColor() const;

protected:
    vcl::TColor FallbackTextColor() const override { return LinkColor(); }
    vcl::TFontStyles FallbackTextStyle() const override;
};

// Makes one of a hyperlink editor's four styles: the normal one a TuiHyperLinkStyle (a TuiContainerStyleFactory).
std::unique_ptr<TuiContainerStyle> MakeHyperLinkStyle(rtl::TPersistent* owner, TuiContainerStyle* parentStyle,
                                                      TuiContainerStyleState state);

class TuiCustomHyperLinkEdit : public TuiCustomTextEdit {
    RTL_DECLARE_CLASS(TuiCustomHyperLinkEdit, TuiCustomTextEdit)
public:
    TuiHyperLinkStyle& Style() const { return static_cast<TuiHyperLinkStyle&>(EditStyle(essNormal)); }

    const rtl::TMetaclass& GetPropertiesClass() const override {
        return TuiCustomHyperLinkEditProperties::StaticClass();
    }
    // The properties in force.
    TuiCustomHyperLinkEditProperties& GetHyperLinkProperties() {
        return static_cast<TuiCustomHyperLinkEditProperties&>(GetTextProperties());
    }

    // The OnStartClick handlers (the own properties', then the repository item's) when there are any; otherwise the
    // trimmed text, prefixed unless UsePrefix is upNever, opened by the shell when not empty.
    virtual void StartLink();

    // An in-place editor with SingleClick selects nothing, so that a click opens the link.
    void SelectAll() override;
    // The link colour in force (the style's own text colour when it has one).
    vcl::TColor LinkColorInForce();
    // The control's cursor saved while the hand shows; crDefault when none is saved.
    vcl::TCursor SavedCursor() const { return FSavedCursor; }

protected:
    TuiCustomHyperLinkEdit(rtl::TComponent* owner, const rtl::TMetaclass& propertiesClass)
        : TuiCustomTextEdit(owner, propertiesClass, MakeHyperLinkStyle) {}

    // A double click in the client area opens the link (without SingleClick).
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    // With SingleClick a click in the client area that selected no text opens the link: a click on the text, or the
    // press a host passed on when it opened the editor in place.
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;
    // The inner edit shows the text underlined in the link colour.
    void ApplyStyleToInnerControl() override;
    void PropertiesChanged(TuiCustomEditProperties* properties) override;
    // With SingleClick the hand cursor shows over the editor while the control's cursor is the default one.
    void MouseEnter(vcl::TControl* control) override;
    void MouseLeave(vcl::TControl* control) override;

    // The start key opens the link and is consumed.
    void DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) override;
    // With upAlways the committed text gets the prefix where it lacks it.
    void ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText, bool& error) override;

private:
    void ShowCursor(vcl::TCursor cursor);
    bool IsInClientArea(int32_t x, int32_t y);

    vcl::TCursor FSavedCursor = vcl::crDefault;
    bool FHandShown = false;
};

class TuiHyperLinkEdit : public TuiCustomHyperLinkEdit {
    RTL_DECLARE_CLASS(TuiHyperLinkEdit, TuiCustomHyperLinkEdit)
public:
    explicit TuiHyperLinkEdit(rtl::TComponent* owner)
        : TuiCustomHyperLinkEdit(owner, TuiHyperLinkEditProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiHyperLinkEditProperties::StaticClass(); }
    TuiHyperLinkEditProperties& HyperLinkEditProperties() const {
        return static_cast<TuiHyperLinkEditProperties&>(Properties());
    }
};

// The repository item of the hyperlink editor.
class TuiEditRepositoryHyperLinkItem : public TuiEditRepositoryItem {
    RTL_DECLARE_CLASS(TuiEditRepositoryHyperLinkItem, TuiEditRepositoryItem)
public:
    explicit TuiEditRepositoryHyperLinkItem(rtl::TComponent* owner)
        : TuiEditRepositoryItem(owner, TuiHyperLinkEditProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TuiHyperLinkEditProperties::StaticClass(); }
};

// Registers the hyperlink properties with their description and their filter helper, once however often it is
// called; the balancing finalisation removes both.
void InitializeHyperLinkEditUnit();
void FinalizeHyperLinkEditUnit();

} // namespace ui
