/*
 * Implements the hyperlink editor: prefixing of link text, the link colour and underline for
 * styles, painted cells and the inner edit, and the mouse, key and cursor handling that starts a
 * link. StartLink is where a link is opened; MouseDown, MouseUp and DoEditKeyDown decide when it
 * runs, depending on SingleClick and StartKey. Colour resolution passes through
 * HyperLinkColorInForce, so a skin replaces only the default blue. InitializeHyperLinkEditUnit and
 * FinalizeHyperLinkEditUnit share one call counter, so only the first call and the matching last
 * call touch the registries.
 */
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/io/Filer.h"
#include "rtl/text/StringUtils.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/text/hyperlink/uiFilterHyperLinkEditHelper.h"
#include "ui/editors/text/inner/uiInnerTextEdit.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"
#include "vcl/forms/Screen.h"
#include "vcl/menus/Menus.h"
#include "vcl/services/ShellLauncher.h"

#include <algorithm>

namespace ui {

namespace {

// Counts InitializeHyperLinkEditUnit calls not yet balanced by FinalizeHyperLinkEditUnit.
int32_t& HyperLinkEditUnitStarts() {
    static int32_t starts = 0;
    return starts;
}

bool IsAsciiLetter(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

bool IsAsciiDigit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}

bool IsSchemeCharacter(char16_t ch) {
    return IsAsciiLetter(ch) || IsAsciiDigit(ch) || ch == u'+' || ch == u'-' || ch == u'.';
}

// A scheme is a letter, then letters, digits, "+", "-" or ".", then a colon (RFC 3986, 3.1). A host with its port
// ("localhost:8080", "example.com:8080/list") reads the same up to the colon: what follows its colon, up to the path,
// query or fragment, is a number. A single letter before the colon is a drive (C:), not a scheme.
bool NamesScheme(rtl::UnicodeStringView link) {
    const size_t colon = link.find(u':');
    // Examples: "mailto:x" passes (colon at 6, letters before it, and "x" is no number);
    // "localhost:8080" fails on its all-digit port; "C:\dir" fails with the colon at 1.
    if (colon == rtl::UnicodeStringView::npos || colon < 2 || !IsAsciiLetter(link[0]) ||
        !std::all_of(link.begin() + 1, link.begin() + static_cast<ptrdiff_t>(colon), IsSchemeCharacter)) {
        return false;
    }
    const rtl::UnicodeStringView afterColon = link.substr(colon + 1);
    const rtl::UnicodeStringView port = afterColon.substr(0, afterColon.find_first_of(u"/?#"));
    return port.empty() || !std::all_of(port.begin(), port.end(), IsAsciiDigit);
}

} // namespace

// A pattern keeps its wildcards where the user put them: prefixed, "http%" would look for "http://http" and "%.com"
// for "http://%.com", and find none of the links they mean.
rtl::UnicodeString AddHyperLinkPrefix(const rtl::UnicodeString& text, const rtl::UnicodeString& prefix,
                                      rtl::UnicodeStringView wildcards) {
    const rtl::UnicodeString link = rtl::Trim(text);
    if (prefix.empty() || link.empty() || link.starts_with(prefix) || NamesScheme(link) ||
        link.find_first_of(wildcards) != rtl::UnicodeString::npos) {
        return link;
    }
    // The sum is trimmed again, so leading whitespace of the prefix itself is dropped.
    return rtl::Trim(prefix + link);
}

vcl::TColor HyperLinkColorInForce(vcl::TColor linkColor, TuiCustomLookAndFeelPainterClass skinPainter) {
    // Only an exact clBlue is swapped; any other chosen colour is kept under a skin.
    return skinPainter != nullptr && linkColor == vcl::clBlue ? skinPainter->HyperLinkTextColor() : linkColor;
}

vcl::TColor TuiHyperLinkStyle::LinkColor() const {
    auto* edit = dynamic_cast<TuiCustomHyperLinkEdit*>(GetOwner());
    // A style owned by something other than a hyperlink edit uses clBlue, which a skin may then
    // replace.
    const vcl::TColor linkColor = edit != nullptr ? edit->GetHyperLinkProperties().LinkColor() : vcl::clBlue;
    return HyperLinkColorInForce(linkColor, LookAndFeel().SkinPainter());
}

vcl::TFontStyles TuiHyperLinkStyle::FallbackTextStyle() const {
    vcl::TFontStyles style = TuiEditStyle::FallbackTextStyle();
    style.Include(vcl::fsUnderline);
    return style;
}

std::unique_ptr<TuiContainerStyle> MakeHyperLinkStyle(rtl::TPersistent* owner, TuiContainerStyle* parentStyle,
                                                      TuiContainerStyleState state) {
    if (state != cssNormal) {
        // Only the normal state gets link colouring; the other states get the ordinary edit
        // styles.
        return MakeEditStyle(owner, parentStyle, state);
    }
    return std::make_unique<TuiHyperLinkStyle>(owner, false, static_cast<TuiCustomEditStyle*>(parentStyle), state);
}

vcl::TColor TuiHyperLinkEditViewInfo::LinkColorInForce() const {
    const auto* properties = dynamic_cast<const TuiCustomHyperLinkEditProperties*>(Properties);
    return HyperLinkColorInForce(properties != nullptr ? properties->LinkColor() : vcl::clBlue, SkinPainter);
}

void TuiHyperLinkEditViewInfo::AdjustTextParams(TuiCanvas& canvas) {
    vcl::TFontStyles style = canvas.Font().Style();
    style.Include(vcl::fsUnderline);
    canvas.Font().SetStyle(style);
    // The underline always applies; the link colour applies only while the selection bar is
    // hidden, and otherwise the canvas keeps the colour it was given.
    if (!SelectionBarVisible) {
        canvas.Font().SetColor(LinkColorInForce());
    }
}

bool TuiHyperLinkEditViewInfo::SingleClick() const {
    const auto* properties = dynamic_cast<const TuiCustomHyperLinkEditProperties*>(Properties);
    return properties != nullptr && properties->SingleClick();
}

bool TuiHyperLinkEditViewInfo::HasHotButton() const {
    return SingleClick() || TuiCustomTextEditViewInfo::HasHotButton();
}

bool TuiHyperLinkEditViewInfo::IsPointOnButton(vcl::TPoint) const {
    // The point is ignored: whenever the cell has a hot button, every point in it counts as on the
    // button.
    return HasHotButton();
}

TuiCustomHyperLinkEditProperties::TuiCustomHyperLinkEditProperties(rtl::TPersistent* owner)
    : TuiCustomTextEditProperties(owner), FPrefix(LoadResStringText(suiSHyperLinkPrefix)) {
    // The defaults are set inside one update, after FPrefix was loaded from the resource string.
    BeginUpdate();
    SetAutoSelect(false);
    SetValidateOnEnter(false);
    EndUpdate(false);
}

void TuiCustomHyperLinkEditProperties::Assign(const rtl::TPersistent* source) {
    const auto* link = dynamic_cast<const TuiCustomHyperLinkEditProperties*>(source);
    if (link == nullptr) {
        TuiCustomTextEditProperties::Assign(source);
        return;
    }
    BeginUpdate();
    try {
        TuiCustomTextEditProperties::Assign(source);
        // Colour and SingleClick go through their notifying setters; the other fields are copied
        // directly, and their own setters do not notify either.
        SetLinkColor(link->FLinkColor);
        SetSingleClick(link->FSingleClick);
        FPrefix = link->FPrefix;
        FStartKey = link->FStartKey;
        FUsePrefix = link->FUsePrefix;
        FOnStartClick = link->FOnStartClick;
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TuiCustomHyperLinkEditProperties::DefineProperties(rtl::TFiler& filer) {
    TuiCustomTextEditProperties::DefineProperties(filer);
    filer.DefineProperty(
        u"Prefix", [this](rtl::TReader& reader) { FPrefix = reader.ReadString(); },
        [this](rtl::TWriter& writer) { writer.WriteString(FPrefix); },
        FPrefix != LoadResStringText(suiSHyperLinkPrefix));
}

rtl::UnicodeString TuiCustomHyperLinkEditProperties::AddPrefix(const rtl::UnicodeString& text) const {
    return AddHyperLinkPrefix(text, FPrefix, AcceptedFilterWildcards(*this));
}

const rtl::TMetaclass& TuiCustomHyperLinkEditProperties::GetContainerClass() const {
    return TuiHyperLinkEdit::StaticClass();
}

uint32_t TuiCustomHyperLinkEditProperties::GetCapabilities() const {
    // Bit 1 is added to the text editor's capabilities only while SingleClick is set.
    return TuiCustomTextEditProperties::GetCapabilities() | (FSingleClick ? 1u : 0u);
}

std::unique_ptr<TuiCustomEditViewInfo> TuiCustomHyperLinkEditProperties::CreateViewInfo() const {
    return std::make_unique<TuiHyperLinkEditViewInfo>();
}

void TuiCustomHyperLinkEdit::StartLink() {
    const auto& own = static_cast<const TuiCustomHyperLinkEditProperties&>(GetOwnTextProperties()).OnStartClick();
    const rtl::TNotifyEvent* item = nullptr;
    // The repository item's handler is consulted only when an item is attached; when both handlers
    // are set, both run, the own one first.
    if (RepositoryItem() != nullptr) {
        item = &GetHyperLinkProperties().OnStartClick();
    }
    if (own || (item != nullptr && *item)) {
        if (own) {
            own(this);
        }
        if (item != nullptr && *item) {
            (*item)(this);
        }
        return;
    }
    TuiCustomHyperLinkEditProperties& properties = GetHyperLinkProperties();
    rtl::UnicodeString link = rtl::Trim(GetDisplayText());
    if (properties.UsePrefix() != upNever) {
        link = properties.AddPrefix(link);
    }
    // An empty or all-blank text launches nothing.
    if (link.empty()) {
        return;
    }
    vcl::TShellLaunch launch;
    launch.Operation = u"OPEN";
    launch.File = link;
    launch.ShowCommand = SW_SHOWMAXIMIZED;
    vcl::ShellLauncher().Launch(launch);
}

bool TuiCustomHyperLinkEdit::IsInClientArea(int32_t x, int32_t y) {
    // Without a window handle no point counts as inside, so no link starts.
    return HandleAllocated() && CurrentViewInfo().ClientRect.Contains(vcl::Point(x, y));
}

void TuiCustomHyperLinkEdit::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // The link reports whether the base handler destroyed this control; nothing after the base
    // call touches the control unless it is still alive.
    const vcl::TControlLink link(this);
    TuiCustomTextEdit::MouseDown(button, shift, x, y);
    // Under SingleClick a double click is ignored here, since MouseUp already starts the link on
    // the first click.
    if (link.Alive() && button == vcl::mbLeft && shift.Contains(vcl::ssDouble) &&
        !GetHyperLinkProperties().SingleClick() && IsInClientArea(x, y)) {
        StartLink();
    }
}

void TuiCustomHyperLinkEdit::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    const vcl::TControlLink link(this);
    TuiCustomTextEdit::MouseUp(button, shift, x, y);
    // A press that dragged a selection leaves SelLength non-zero and starts nothing, so text can
    // still be selected with the mouse.
    if (link.Alive() && button == vcl::mbLeft && GetHyperLinkProperties().SingleClick() && SelLength() == 0 &&
        IsInClientArea(x, y)) {
        StartLink();
    }
}

void TuiCustomHyperLinkEdit::SelectAll() {
    if (IsInplace() && GetHyperLinkProperties().SingleClick()) {
        return;
    }
    TuiCustomTextEdit::SelectAll();
}

vcl::TColor TuiCustomHyperLinkEdit::LinkColorInForce() {
    const TuiEditStyle& style = ActiveEditStyle();
    // A text colour assigned on the active style wins over the normal style's link colour.
    return style.IsStyleValueAssigned(csvTextColor) ? style.TextColor() : Style().LinkColor();
}

void TuiCustomHyperLinkEdit::ApplyStyleToInnerControl() {
    // The base call runs first, so the underline and link colour set here override what it applied
    // to the inner edit's font.
    TuiCustomTextEdit::ApplyStyleToInnerControl();
    vcl::TFont& font = InnerEdit().Font();
    vcl::TFontStyles style = font.Style();
    style.Include(vcl::fsUnderline);
    font.SetStyle(style);
    font.SetColor(LinkColorInForce());
}

void TuiCustomHyperLinkEdit::PropertiesChanged(TuiCustomEditProperties* properties) {
    TuiCustomTextEdit::PropertiesChanged(properties);
    if (IsInplace()) {
        // Entering the editor selects nothing either, so that the click that opened it opens the link.
        InnerEdit().SetAutoSelect(!GetHyperLinkProperties().SingleClick());
    }
    ApplyStyleToInnerControl();
}

void TuiCustomHyperLinkEdit::ShowCursor(vcl::TCursor cursor) {
    InnerEdit().SetCursor(cursor);
    SetCursor(cursor);
    vcl::Screen().SetCursor(cursor);
}

void TuiCustomHyperLinkEdit::MouseEnter(vcl::TControl* control) {
    TuiCustomTextEdit::MouseEnter(control);
    // The hand is shown only while Cursor() is crDefault, so FSavedCursor is crDefault when
    // restored; FHandShown and that check both keep a repeated enter from saving the hand itself.
    if (FHandShown || !GetHyperLinkProperties().SingleClick() || Cursor() != vcl::crDefault) {
        return;
    }
    FSavedCursor = Cursor();
    FHandShown = true;
    ShowCursor(vcl::crHandPoint);
}

void TuiCustomHyperLinkEdit::MouseLeave(vcl::TControl* control) {
    TuiCustomTextEdit::MouseLeave(control);
    // Only a leave that follows a shown hand restores anything, so a cursor set on the control is
    // left alone.
    if (!FHandShown) {
        return;
    }
    FHandShown = false;
    ShowCursor(FSavedCursor);
}

void TuiCustomHyperLinkEdit::DoEditKeyDown(uint16_t& key, vcl::TShiftState shift) {
    // A key of 0 was already consumed; zeroing it after StartLink keeps the base handler from
    // acting on the start key.
    if (key != 0 && vcl::ShortCut(key, shift) == GetHyperLinkProperties().StartKey()) {
        StartLink();
        key = 0;
        return;
    }
    TuiCustomTextEdit::DoEditKeyDown(key, shift);
}

void TuiCustomHyperLinkEdit::ValidateDisplayValue(rtl::Variant& displayValue, rtl::UnicodeString& errorText,
                                                  bool& error) {
    TuiCustomHyperLinkEditProperties& properties = GetHyperLinkProperties();
    if (properties.UsePrefix() == upAlways) {
        // The prefix is added before base validation, so the base checks and stores the prefixed
        // text.
        displayValue = rtl::Variant(properties.AddPrefix(rtl::VarToStr(displayValue)));
    }
    TuiCustomTextEdit::ValidateDisplayValue(displayValue, errorText, error);
}

void InitializeHyperLinkEditUnit() {
    // Only the first of nested calls registers; later calls just raise the count.
    if (HyperLinkEditUnitStarts()++ != 0) {
        return;
    }
    GetEditPropertiesRegistry().Register(&TuiHyperLinkEditProperties::StaticClass(),
                                         LoadResStringText(suiSEditRepositoryHyperLinkItem));
    GetFilterEditsController().RegisterHelper(TuiHyperLinkEditProperties::StaticClass(),
                                              TuiFilterHyperLinkEditHelper::Instance());
}

void FinalizeHyperLinkEditUnit() {
    // A finalize without a matching initialize returns without going below zero; only the call
    // that brings the count back to zero unregisters, the filter helper first.
    if (HyperLinkEditUnitStarts() == 0 || --HyperLinkEditUnitStarts() != 0) {
        return;
    }
    UnregisterFilterEditHelper(TuiHyperLinkEditProperties::StaticClass(), TuiFilterHyperLinkEditHelper::Instance());
    GetEditPropertiesRegistry().Unregister(&TuiHyperLinkEditProperties::StaticClass());
}

} // namespace ui
