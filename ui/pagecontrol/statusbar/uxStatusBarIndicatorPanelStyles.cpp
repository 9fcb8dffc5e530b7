/*
 * Implements two panel styles that draw states instead of text. The state-indicator style keeps a
 * collection of items, each loading a coloured bitmap from the executable's resources by its type,
 * and draws the visible ones left to right with Spacing before each. The keyboard style owns four
 * appearances indexed by key and a notifier whose timer re-reads the keys' GetKeyState bytes and
 * makes the bar recalculate when any changed; drawing reads the keys again to pick each cell's
 * caption and colour. Changes to items and appearances reach the panel through callbacks that call
 * the style's Changed.
 */
#include "ui/pagecontrol/statusbar/uxStatusBarIndicatorPanelStyles.h"

#include "rtl/WindowsApi.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/pagecontrol/statusbar/uxStatusBar.h"
#include "vcl/graphics/Brush.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/system/Timer.h"

#include <algorithm>

namespace ui {

namespace {

// Indexed by TuxStatusBarStateIndicatorType, so the order must follow the enum: sitOff takes the
// first (gray) entry, sitPurple the last.
constexpr const char16_t* IndicatorResourceNames[] = {
    u"UXSTATUSBAR_GRAY", u"UXSTATUSBAR_YELLOW", u"UXSTATUSBAR_BLUE",   u"UXSTATUSBAR_GREEN",
    u"UXSTATUSBAR_RED",  u"UXSTATUSBAR_TEAL",   u"UXSTATUSBAR_PURPLE",
};

// The timer interval between CheckKeys calls, in milliseconds.
constexpr uint32_t KeyboardStatePollingInterval = 100;
constexpr int32_t KeyboardStateEmptyWidth = 50;
constexpr int32_t StateIndicatorEmptyWidth = 20;
// Room round a key's caption inside its cell.
constexpr int32_t KeyCaptionPadding = 4;

// In GetKeyState's low byte, bit 0 is the toggle state and bit 7 is set while the key is down; the
// higher-order bits are dropped.
uint8_t KeyStateByte(uint8_t virtualKey) {
    return static_cast<uint8_t>(GetKeyState(virtualKey) & 0xFF);
}

int32_t MarginsWidth(const vcl::TRect& margins) {
    return margins.Left + margins.Right;
}

} // namespace

// State indicators.

TuxStatusBarStateIndicatorItem::TuxStatusBarStateIndicatorItem(rtl::TCollection* collection)
    : rtl::TCollectionItem(collection), FBitmap(std::make_unique<vcl::TBitmap>()) {
    // A new item starts as sitOff, so it already holds that type's bitmap.
    LoadBitmap();
}

TuxStatusBarStateIndicatorItem::~TuxStatusBarStateIndicatorItem() = default;

void TuxStatusBarStateIndicatorItem::Assign(const rtl::TPersistent* source) {
    const auto* item = dynamic_cast<const TuxStatusBarStateIndicatorItem*>(source);
    if (!item) {
        rtl::TCollectionItem::Assign(source);
        return;
    }
    // Copies through the setters so the bitmap is reloaded and Changed is raised.
    SetIndicatorType(item->FIndicatorType);
    SetVisible(item->FVisible);
}

void TuxStatusBarStateIndicatorItem::SetIndicatorType(TuxStatusBarStateIndicatorType value) {
    if (FIndicatorType == value) {
        return;
    }
    FIndicatorType = value;
    LoadBitmap();
    Changed(false);
}

void TuxStatusBarStateIndicatorItem::SetVisible(bool value) {
    if (FVisible != value) {
        FVisible = value;
        Changed(false);
    }
}

void TuxStatusBarStateIndicatorItem::LoadBitmap() {
    // GetModuleHandleW(nullptr) looks the name up in the executable's own module, not in a DLL's.
    FBitmap->LoadFromResourceName(GetModuleHandleW(nullptr), IndicatorResourceNames[FIndicatorType]);
}

TuxStatusBarStateIndicators::TuxStatusBarStateIndicators(std::function<void()> onChange)
    : rtl::TCollection(TuxStatusBarStateIndicatorItem::StaticClass()), FOnChange(std::move(onChange)) {}

// Every item change, whichever item, goes to the callback; the panel style passes its own Changed.
void TuxStatusBarStateIndicators::Update(rtl::TCollectionItem* /*item*/) {
    if (FOnChange) {
        FOnChange();
    }
}

TuxStatusBarStateIndicatorPanelStyle::TuxStatusBarStateIndicatorPanelStyle(TuxStatusBarPanel* owner)
    : TuxStatusBarPanelStyle(owner), FIndicators(std::make_unique<TuxStatusBarStateIndicators>([this] { Changed(); })) {
}

TuxStatusBarStateIndicatorPanelStyle::~TuxStatusBarStateIndicatorPanelStyle() = default;

void TuxStatusBarStateIndicatorPanelStyle::SetSpacing(int32_t value) {
    if (FSpacing != value) {
        FSpacing = value;
        Changed();
    }
}

bool TuxStatusBarStateIndicatorPanelStyle::IsShown(const TuxStatusBarStateIndicatorItem& item) const {
    return item.Visible() && !item.Bitmap().Empty();
}

int32_t TuxStatusBarStateIndicatorPanelStyle::GetMinWidth() const {
    // Only an empty collection gives 20; with items that are all hidden, the width is Spacing plus
    // the margins.
    if (FIndicators->Count() == 0) {
        return StateIndicatorEmptyWidth;
    }
    // Same walk as DrawContent: Spacing, then each shown light's width plus Spacing, e.g. two
    // 16-pixel lights with Spacing 4 give 4 + 20 + 20 = 44 before margins.
    int32_t width = FSpacing;
    for (int32_t i = 0; i < FIndicators->Count(); ++i) {
        const TuxStatusBarStateIndicatorItem& item = FIndicators->Item(i);
        if (IsShown(item)) {
            width += item.Bitmap().Width() + FSpacing;
        }
    }
    const TuxStatusBarPainter& painter = StatusBar().Painter();
    // The margins are asked for with a border when the panel's bevel is not uxpbNone.
    return width + MarginsWidth(painter.GetPanelContentMargins(&Panel(), painter.GetPanelBevel(&Panel()) != uxpbNone));
}

void TuxStatusBarStateIndicatorPanelStyle::DrawContent(TuiCanvas& canvas, const vcl::TRect& rect,
                                                       const TuxStatusBarPainter& painter) {
    TuxStatusBarPanelStyle::DrawContent(canvas, rect, painter);
    int32_t x = rect.Left + FSpacing;
    for (int32_t i = 0; i < FIndicators->Count(); ++i) {
        vcl::TBitmap& bitmap = FIndicators->Item(i).Bitmap();
        if (!IsShown(FIndicators->Item(i))) {
            continue;
        }
        // Centred on the rect's middle: a rect from 0 to 20 and a 16-pixel bitmap put its top at
        // 10 - 8 = 2.
        canvas.DrawGraphic(x, (rect.Top + rect.Bottom) / 2 - bitmap.Height() / 2, bitmap);
        x += bitmap.Width() + FSpacing;
    }
}

void TuxStatusBarStateIndicatorPanelStyle::DoAssign(const TuxStatusBarPanelStyle& source) {
    TuxStatusBarPanelStyle::DoAssign(source);
    if (const auto* indicators = dynamic_cast<const TuxStatusBarStateIndicatorPanelStyle*>(&source)) {
        // Spacing goes straight to the field without Changed; the base Assign brackets DoAssign in
        // the panels' BeginUpdate and EndUpdate.
        FSpacing = indicators->FSpacing;
        FIndicators->Assign(indicators->FIndicators.get());
    }
}

// Keyboard states.

TuxStatusBarKeyStateAppearance::TuxStatusBarKeyStateAppearance(TuxStatusBarKeyboardState id, uint8_t virtualKey,
                                                               vcl::TColor activeFontColor,
                                                               rtl::UnicodeStringView activeCaption,
                                                               rtl::UnicodeStringView inactiveCaption,
                                                               std::function<void()> onChange)
    : FId(id), FVirtualKey(virtualKey), FActiveFontColor(activeFontColor), FActiveCaption(activeCaption),
      FInactiveCaption(inactiveCaption), FOnChange(std::move(onChange)) {}

void TuxStatusBarKeyStateAppearance::Assign(const rtl::TPersistent* source) {
    const auto* appearance = dynamic_cast<const TuxStatusBarKeyStateAppearance*>(source);
    if (!appearance) {
        rtl::TPersistent::Assign(source);
        return;
    }
    // Only colours and captions are copied; the key id and virtual key stay this object's own, and
    // one Changed follows.
    FActiveFontColor = appearance->FActiveFontColor;
    FInactiveFontColor = appearance->FInactiveFontColor;
    FActiveCaption = appearance->FActiveCaption;
    FInactiveCaption = appearance->FInactiveCaption;
    Changed();
}

void TuxStatusBarKeyStateAppearance::SetActiveFontColor(vcl::TColor value) {
    // These setters raise Changed even when the value is unchanged.
    FActiveFontColor = value;
    Changed();
}

void TuxStatusBarKeyStateAppearance::SetInactiveFontColor(vcl::TColor value) {
    FInactiveFontColor = value;
    Changed();
}

void TuxStatusBarKeyStateAppearance::SetActiveCaption(rtl::UnicodeStringView value) {
    FActiveCaption = value;
    Changed();
}

void TuxStatusBarKeyStateAppearance::SetInactiveCaption(rtl::UnicodeStringView value) {
    FInactiveCaption = value;
    Changed();
}

void TuxStatusBarKeyStateAppearance::Changed() {
    if (FOnChange) {
        FOnChange();
    }
}

bool TuxStatusBarKeyboardStateWatchedKey::Refresh() {
    const uint8_t state = KeyStateByte(VirtualKey);
    if (state == LastState) {
        return false;
    }
    LastState = state;
    return true;
}

TuxStatusBarKeyboardStateNotifier::TuxStatusBarKeyboardStateNotifier(TuxCustomStatusBar& bar)
    : FStatusBar(bar), FTimer(new vcl::TTimer(nullptr)) {
    FTimer->SetInterval(KeyboardStatePollingInterval);
    FTimer->SetOnTimer([this](rtl::TObject*) { CheckKeys(); });
}

TuxStatusBarKeyboardStateNotifier::~TuxStatusBarKeyboardStateNotifier() = default;

void TuxStatusBarKeyboardStateNotifier::AddKey(uint8_t virtualKey) {
    // Removing first keeps one entry per key; the current state is recorded so the first tick does
    // not report a change.
    RemoveKey(virtualKey);
    FKeys.push_back({virtualKey, KeyStateByte(virtualKey)});
}

void TuxStatusBarKeyboardStateNotifier::RemoveKey(uint8_t virtualKey) {
    std::erase_if(
        FKeys, [virtualKey](const TuxStatusBarKeyboardStateWatchedKey& key) { return key.VirtualKey == virtualKey; });
}

void TuxStatusBarKeyboardStateNotifier::CheckKeys() {
    bool changed = false;
    for (TuxStatusBarKeyboardStateWatchedKey& key : FKeys) {
        // Every key is read, so that none reports the same change twice.
        changed = key.Refresh() || changed;
    }
    if (changed) {
        // One Recalculate, however many keys changed.
        FStatusBar.Recalculate();
    }
}

TuxStatusBarKeyboardStatePanelStyle::TuxStatusBarKeyboardStatePanelStyle(TuxStatusBarPanel* owner)
    : TuxStatusBarPanelStyle(owner), FNotifier(std::make_unique<TuxStatusBarKeyboardStateNotifier>(StatusBar())) {
    struct TKeyDefaults {
        TuxStatusBarKeyboardState Id;
        uint8_t VirtualKey;
        const char16_t* ActiveCaption;
        const char16_t* InactiveCaption;
    };
    static constexpr TKeyDefaults Keys[] = {
        {uxksCapsLock, VK_CAPITAL, u"CAPS", u"CAPS"},
        {uxksNumLock, VK_NUMLOCK, u"NUM", u"NUM"},
        {uxksScrollLock, VK_SCROLL, u"SCRL", u"SCRL"},
        {uxksInsert, VK_INSERT, u"OVR", u"INS"},
    };
    for (const TKeyDefaults& key : Keys) {
        // Appearances are stored at the key's Id; the active font colour starts as the style
        // font's colour at this moment. Insert shows OVR when on and INS when off.
        FAppearances[key.Id] = std::make_unique<TuxStatusBarKeyStateAppearance>(
            key.Id, key.VirtualKey, Font().Color(), key.ActiveCaption, key.InactiveCaption, [this] { Changed(); });
        // All four keys are watched, whatever KeyboardStates holds.
        FNotifier->AddKey(key.VirtualKey);
    }
}

TuxStatusBarKeyboardStatePanelStyle::~TuxStatusBarKeyboardStatePanelStyle() = default;

void TuxStatusBarKeyboardStatePanelStyle::SetKeyboardStates(TuxStatusBarKeyboardStates value) {
    if (FKeyboardStates != value) {
        FKeyboardStates = value;
        Changed();
    }
}

void TuxStatusBarKeyboardStatePanelStyle::SetFullRect(bool value) {
    if (FFullRect != value) {
        FFullRect = value;
        Changed();
    }
}

bool TuxStatusBarKeyboardStatePanelStyle::IsKeyOn(TuxStatusBarKeyboardState key) const {
    // At design time every key reads as off.
    if (StatusBar().ComponentState().Contains(rtl::TComponentState::csDesigning)) {
        return false;
    }
    // Exactly 1 means toggled and not held down: a toggled key that is being pressed reads 0x81
    // and counts as off.
    return KeyStateByte(FAppearances[key]->VirtualKey()) == 1;
}

std::vector<TuxStatusBarKeyboardState> TuxStatusBarKeyboardStatePanelStyle::ShownKeys() const {
    std::vector<TuxStatusBarKeyboardState> keys;
    // The order is fixed (Caps, Num, Scroll, Insert), however the set was built.
    for (TuxStatusBarKeyboardState key : {uxksCapsLock, uxksNumLock, uxksScrollLock, uxksInsert}) {
        if (FKeyboardStates.Contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

int32_t TuxStatusBarKeyboardStatePanelStyle::CellWidth(TuiCanvas& canvas, TuxStatusBarKeyboardState key) const {
    const TuxStatusBarKeyStateAppearance& appearance = *FAppearances[key];
    // Sets the canvas font as a side effect; DrawContent sets it again before drawing text.
    canvas.SetFont(Font());
    const int32_t textWidth =
        std::max(canvas.GetTextWidth(appearance.ActiveCaption()), canvas.GetTextWidth(appearance.InactiveCaption()));
    // The margins include a border only when each cell draws its own bevel (FullRect off); e.g.
    // captions 24 and 20 pixels wide give 24 + 4 + margins.
    const vcl::TRect margins = StatusBar().Painter().GetPanelContentMargins(&Panel(), !FFullRect);
    return textWidth + KeyCaptionPadding + MarginsWidth(margins);
}

int32_t TuxStatusBarKeyboardStatePanelStyle::GetMinWidth() const {
    const std::vector<TuxStatusBarKeyboardState> keys = ShownKeys();
    if (keys.empty()) {
        return KeyboardStateEmptyWidth;
    }
    TuiCanvas& canvas = StatusBar().DrawingCanvas();
    int32_t width = 0;
    for (TuxStatusBarKeyboardState key : keys) {
        width += CellWidth(canvas, key);
    }
    // n cells get n - 1 separators: cells of 40, 35 and 38 with 2-pixel separators give 113 + 2 ×
    // 2 = 117.
    const int32_t separators = static_cast<int32_t>(keys.size()) - 1;
    return width + separators * StatusBar().Painter().GetSeparatorWidth(StatusBar());
}

void TuxStatusBarKeyboardStatePanelStyle::DrawContent(TuiCanvas& canvas, const vcl::TRect& rect,
                                                      const TuxStatusBarPainter& painter) {
    TuxStatusBarPanelStyle::DrawContent(canvas, rect, painter);
    int32_t left = rect.Left;
    for (TuxStatusBarKeyboardState key : ShownKeys()) {
        const bool on = IsKeyOn(key);
        const TuxStatusBarKeyStateAppearance& appearance = *FAppearances[key];
        vcl::TColor color = on ? appearance.ActiveFontColor() : appearance.InactiveFontColor();
        // The painter may change the colour first; a colour still clDefault is then resolved by
        // the bar.
        painter.AdjustTextColor(StatusBar(), color, on);
        AdjustTextColor(color, on);
        vcl::TRect cell{left, rect.Top, left + CellWidth(canvas, key), rect.Bottom};
        // Cells follow each other with a separator gap and are measured as in GetMinWidth, so
        // drawing and sizing agree.
        left = cell.Right + painter.GetSeparatorWidth(StatusBar());
        if (!FFullRect) {
            painter.DrawPanelBorder(StatusBar(), Panel().Bevel(), cell, canvas);
        }
        canvas.SetFont(Font());
        canvas.Font().SetColor(color);
        // Text goes on a clear brush so the cell background shows through; the brush is set back
        // to solid afterwards.
        canvas.Brush().SetStyle(vcl::bsClear);
        canvas.DrawText(on ? appearance.ActiveCaption() : appearance.InactiveCaption(), cell,
                        tfAlignHCenter | tfAlignVCenter | tfSingleLine);
        canvas.Brush().SetStyle(vcl::bsSolid);
    }
}

void TuxStatusBarKeyboardStatePanelStyle::DoAssign(const TuxStatusBarPanelStyle& source) {
    TuxStatusBarPanelStyle::DoAssign(source);
    const auto* keyboard = dynamic_cast<const TuxStatusBarKeyboardStatePanelStyle*>(&source);
    if (!keyboard) {
        return;
    }
    FKeyboardStates = keyboard->FKeyboardStates;
    FFullRect = keyboard->FFullRect;
    for (size_t i = 0; i < FAppearances.size(); ++i) {
        // Appearances pair up by index, which is the key's Id in both styles; each Assign raises
        // Changed.
        FAppearances[i]->Assign(keyboard->FAppearances[i].get());
    }
}

} // namespace ui
