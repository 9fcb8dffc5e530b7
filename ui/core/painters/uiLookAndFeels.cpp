/*
 * Keeps a tree of look-and-feel objects in which each value (kind, native style, skin name) is
 * either assigned locally or inherited from the master, which is the explicit master or else the
 * single root made at unit initialization. A setter marks its value as assigned and calls Changed
 * only when the effective value differs from the cached current state. Changed recalculates that
 * state, picks the painter and passes the changed set to every listener, whose MasterChanged drops
 * the values it assigns itself. Changes reaching the root are counted in a depth, so that actions
 * put off with RunAfterRootLookAndFeelChange run, and the thread's visible windows repaint, once
 * at the outermost end. Controllers listen only to the root and forward their properties to it;
 * when the last one leaves, the root's assigned values are reset.
 */
#include "ui/core/painters/uiLookAndFeels.h"

#include "rtl/WindowsApi.h"
#include "rtl/io/Filer.h"
#include "ui/core/painters/looks/uiFlatPainter.h"
#include "ui/core/painters/looks/uiNativePainter.h"
#include "ui/core/painters/looks/uiOffice11Painter.h"
#include "ui/core/painters/looks/uiStandardPainter.h"
#include "ui/core/painters/looks/uiUltraFlatPainter.h"
#include "ui/core/painters/uiSystemPaletteNotifier.h"
#include "vcl/system/CallbackBoundary.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Created by InitializeLookAndFeelsUnit and deleted by FinalizeLookAndFeelsUnit; the root's own
// destructor nulls it before telling listeners.
TuiLookAndFeel* Root = nullptr;
// Number of controllers in the root's listener list; reaching zero on a removal resets the root's
// assigned values.
int32_t RootControllerCount = 0;
// Nesting of Changed calls on the root; actions are put off only while it is above zero.
int32_t RootChangeDepth = 0;
// Run first to last; each owner has at most one entry, because RunAfterRootLookAndFeelChange drops
// an action whose owner is already waiting.
std::vector<std::pair<const void*, std::function<void()>>> ActionsAfterRootChange;

// The thread's shown top-level windows.
struct TShownWindows {
    std::vector<HWND> Windows;
    // Run's result is what the callback returns to EnumThreadWindows; RaiseKept is called only
    // after the enumeration has returned.
    vcl::TCallbackBoundary Boundary;
};

// The LPARAM is the address of a TShownWindows on PaintChangedWindows' stack, valid only during
// EnumThreadWindows.
BOOL CALLBACK ListShownWindow(HWND window, LPARAM list) {
    auto& state = *reinterpret_cast<TShownWindows*>(list);
    return state.Boundary.Run([&] {
        if (IsWindowVisible(window)) {
            state.Windows.push_back(window);
        }
    });
}

// Wine hands a window's painting to the display when the thread looks for input, or at a paint 50 ms after it last
// did.
void HandPaintingToTheDisplay() {
    // With no handles and a zero timeout this returns at once; its only use is to make the thread
    // look for input.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

// What the change made invalid, painted in one pass once every control has the new look, rather than window by
// window in later rounds of the message loop.
void PaintChangedWindows() {
    TShownWindows shown;
    // Only top-level windows of the calling thread are listed; RDW_ALLCHILDREN carries the repaint
    // down to their children.
    EnumThreadWindows(GetCurrentThreadId(), ListShownWindow, reinterpret_cast<LPARAM>(&shown));
    shown.Boundary.RaiseKept();
    for (HWND window : shown.Windows) {
        // Without RDW_INVALIDATE this paints only areas already invalid, so windows the change did
        // not touch are not painted again.
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

// The root's change ends: the outermost end runs the actions put off until then, and then paints. What those paint
// (a new window region paints its window's frame and its parent's area at once) reaches the display together with
// the paints: the thread looks for input once before the actions and once after the paints.
void EndRootChange() {
    // Nested ends only unwind the depth: a root Changed reached again from a listener makes the
    // depth 2, and only the end that brings it back to 0 goes on.
    if (--RootChangeDepth != 0) {
        return;
    }
    HandPaintingToTheDisplay();
    // Pops from the front each round rather than iterating, since an action may forget entries;
    // with the depth already 0, an action that calls RunAfterRootLookAndFeelChange has its new
    // action run at once.
    while (!ActionsAfterRootChange.empty()) {
        // Moved out and erased before it runs, so the action's own calls see the queue without it.
        const std::function<void()> action = std::move(ActionsAfterRootChange.front().second);
        ActionsAfterRootChange.erase(ActionsAfterRootChange.begin());
        action();
    }
    PaintChangedWindows();
    HandPaintingToTheDisplay();
}

// Drives the rule that only the root takes controllers and the RootControllerCount bookkeeping.
bool IsController(IuiLookAndFeelClient* client) {
    return dynamic_cast<TuiLookAndFeelController*>(client->GetObject()) != nullptr;
}

rtl::TInterfacePtr<IuiLookAndFeelClient> ClientOf(rtl::TPersistent* listener) {
    return rtl::Supports<IuiLookAndFeelClient>(listener);
}

} // namespace

TuiLookAndFeel* RootLookAndFeel() {
    return Root;
}

// Outside a root change the action runs at once; during one it waits for EndRootChange, and a
// second call with the same owner is dropped, so the first action queued for an owner is the one
// kept.
void RunAfterRootLookAndFeelChange(const void* owner, std::function<void()> action) {
    if (RootChangeDepth == 0) {
        action();
        return;
    }
    const auto waiting = std::find_if(ActionsAfterRootChange.begin(), ActionsAfterRootChange.end(),
                                      [owner](const auto& entry) { return entry.first == owner; });
    if (waiting == ActionsAfterRootChange.end()) {
        ActionsAfterRootChange.emplace_back(owner, std::move(action));
    }
}

// Removes the owner's waiting action, if any, so EndRootChange will not call it.
void ForgetRootLookAndFeelChangeAction(const void* owner) {
    std::erase_if(ActionsAfterRootChange, [owner](const auto& entry) { return entry.first == owner; });
}

bool AreSkinsAllowed() {
    return true;
}

// TuiLookAndFeel

TuiLookAndFeel::TuiLookAndFeel(rtl::TPersistent* owner) : TuiInterfacedPersistent(owner) {
    // Starts from the own data; with a root present, RecalculateState then replaces it with
    // effective values inherited from the root.
    FCurrentState = FData;
    FPaletteNotifier = std::make_unique<TuiSystemPaletteChangedNotifier>(false);
    FPaletteNotifier->SetOnPaletteChange([this] { PaletteChangeNotice(); });
    // Without an explicit master, Master() returns the root, so joining its listeners is what lets
    // root changes reach this object; the root itself is built while Root is still null and skips
    // this.
    if (Root) {
        Root->AddListener(this);
        RecalculateState();
    }
    // TellOfChange recomputes the painter the same way after each change.
    FCurrentState.Painter = PainterForObjectTypes({});
}

TuiLookAndFeel::~TuiLookAndFeel() {
    // UpdateRegistryListening adds this object to the registry only while a skin is named or
    // found; removal here covers that case.
    if (TuiExtendedStylePainters* registry = ExtendedStylePainters()) {
        registry->RemoveListener(this);
    }
    FPaletteNotifier.reset();
    // The root goes first, so that its listeners, leaving it, find no root to return to.
    if (FIsRoot) {
        Root = nullptr;
    }
    // A listener answers by leaving for the root; the list stays whole while it is walked.
    FDestroying = true;
    FListeners.ForEach([this](IuiLookAndFeelClient* listener) { listener->MasterDestroying(this); });
    FDestroying = false;
    // For a non-root this is the explicit master or else the root; leaving it last keeps the
    // master's list from holding this object once it is gone.
    if (TuiLookAndFeel* master = Master()) {
        master->RemoveListener(this);
    }
}

// Exposes the client interface for masters' listener lists and the registry-client interface for
// the skin painter registry.
bool TuiLookAndFeel::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiLookAndFeelClient, IuiPainterRegistryClient>(this, iid, object);
}

void TuiLookAndFeel::Assign(const rtl::TPersistent* source) {
    const auto* other = dynamic_cast<const TuiLookAndFeel*>(source);
    // Any other source falls back to the base class's Assign.
    if (!other) {
        TuiInterfacedPersistent::Assign(source);
        return;
    }
    // The effective state before the copy, compared in NotifyChangesSincePrevious after data,
    // assigned flags and master have all changed.
    SavePreviousState();
    FData.Kind = other->FData.Kind;
    FData.NativeStyle = other->FData.NativeStyle;
    FData.SkinName = other->FData.SkinName;
    // The assigned flags are copied too, so what the source inherits is inherited here as well,
    // from the master taken next.
    FAssignedValues = other->FAssignedValues;
    // One notice for the whole copy: the master changes without a notice of its own.
    if (TakesMaster(other->Master())) {
        ReplaceMaster(other->Master());
    }
    NotifyChangesSincePrevious();
}

void TuiLookAndFeel::DefineProperties(rtl::TFiler& filer) {
    TuiInterfacedPersistent::DefineProperties(filer);
    // The last argument decides when the value is written: only when the skin name is assigned but
    // empty, and then an empty string goes out; reading it back calls SetSkinName, which marks the
    // name assigned again.
    filer.DefineProperty(
        u"SkinName", [this](rtl::TReader& reader) { SetSkinName(reader.ReadString()); },
        [](rtl::TWriter& writer) { writer.WriteString({}); },
        FAssignedValues.Contains(lfvSkinName) && FData.SkinName.empty());
}

void TuiLookAndFeel::SetKind(TuiLookAndFeelKind value) {
    FAssignedValues.Include(lfvKind);
    FData.Kind = value;
    // Compared with the cached state, not the old data: assigning lfFlat while lfFlat is already
    // inherited marks the kind assigned, so later master changes of kind stop reaching here, yet
    // notifies no one.
    if (EffectiveKind() != FCurrentState.Kind) {
        Changed({lfvKind});
    }
}

void TuiLookAndFeel::SetNativeStyle(bool value) {
    FAssignedValues.Include(lfvNativeStyle);
    FData.NativeStyle = value;
    // As with the kind, the flag is set even when nothing visible changes.
    if (EffectiveNativeStyle() != FCurrentState.NativeStyle) {
        Changed({lfvNativeStyle});
    }
}

void TuiLookAndFeel::SetSkinName(rtl::UnicodeStringView value) {
    FAssignedValues.Include(lfvSkinName);
    FData.SkinName = value;
    if (EffectiveSkinName() != FCurrentState.SkinName) {
        Changed({lfvSkinName});
    }
}

void TuiLookAndFeel::SetAssignedValues(TuiLookAndFeelValues values) {
    // Otherwise effective values are compared with the saved state; e.g. dropping lfvKind makes
    // the kind inherited again and notifies only if the master's kind differs.
    if (values == FAssignedValues) {
        return;
    }
    SavePreviousState();
    FAssignedValues = values;
    NotifyChangesSincePrevious();
}

TuiLookAndFeel* TuiLookAndFeel::Master() const {
    // The root has no master even if FMaster was set; others with no explicit master fall back to
    // the root, which is null before initialization and after finalization.
    if (FIsRoot) {
        return nullptr;
    }
    return FMaster ? FMaster : Root;
}

void TuiLookAndFeel::SetMaster(TuiLookAndFeel* master) {
    if (!TakesMaster(master)) {
        return;
    }
    SavePreviousState();
    ReplaceMaster(master);
    NotifyChangesSincePrevious();
}

bool TuiLookAndFeel::TakesMaster(const TuiLookAndFeel* master) const {
    // Refuses on the root, for a self-master, and for the master already in effect, so naming the
    // root explicitly while it is the fallback does nothing.
    return !FIsRoot && master != this && master != Master();
}

void TuiLookAndFeel::ReplaceMaster(TuiLookAndFeel* master) {
    // Leaves the effective master, not FMaster, so a fallback to the root is left too; with a null
    // master, Master() afterwards is the root again.
    if (TuiLookAndFeel* previous = Master()) {
        previous->RemoveListener(this);
    }
    FMaster = master;
    if (TuiLookAndFeel* next = Master()) {
        next->AddListener(this);
    }
}

void TuiLookAndFeel::AddListener(rtl::TPersistent* listener) {
    const rtl::TInterfacePtr<IuiLookAndFeelClient> client = ClientOf(listener);
    if (!client) {
        return;
    }
    const bool controller = IsController(client.Get());
    // Controllers are taken only by the root; anywhere else they are refused without notice.
    if (controller && !FIsRoot) {
        return;
    }
    if (FListeners.Add(client.Get()) && controller) {
        ++RootControllerCount;
    }
}

void TuiLookAndFeel::RemoveListener(rtl::TPersistent* listener) {
    const rtl::TInterfacePtr<IuiLookAndFeelClient> client = ClientOf(listener);
    // While this object is being destroyed, removals are ignored so the list walked in the
    // destructor stays whole; listeners not in the list are ignored too.
    if (!client || !FListeners.Contains(client.Get()) || FDestroying) {
        return;
    }
    FListeners.Remove(client.Get());
    // With two controllers registered the count is 2, and only the second removal reaches 0 and
    // calls ResetAssignedValues.
    if (FIsRoot && IsController(client.Get()) && --RootControllerCount == 0) {
        ResetAssignedValues();
    }
}

TuiCustomLookAndFeelPainterClass TuiLookAndFeel::PainterForObjectType(TuxThemedObjectType type) const {
    // The native painter needs native style, active visual styles and the type's theme; otherwise
    // a found skin painter wins over the painter of the kind.
    if (FCurrentState.NativeStyle && AreVisualStylesActive() && IsThemedObjectTypeAvailable(type)) {
        return &TuiWinXPLookAndFeelPainter::Instance();
    }
    return NonNativePainter();
}

TuiCustomLookAndFeelPainterClass TuiLookAndFeel::PainterForObjectTypes(TuxThemedObjectTypes types) const {
    if (FCurrentState.NativeStyle && AreVisualStylesActive(types)) {
        return &TuiWinXPLookAndFeelPainter::Instance();
    }
    return NonNativePainter();
}

TuiCustomLookAndFeelPainterClass TuiLookAndFeel::NonNativePainter() const {
    return FSkinPainter ? FSkinPainter : PainterOfKind();
}

TuiCustomLookAndFeelPainterClass TuiLookAndFeel::PainterOfKind() const {
    return LookAndFeelPainterOfKind(FCurrentState.Kind);
}

// lfUltraFlat, and any value outside the listed ones, gets the ultra-flat painter.
TuiCustomLookAndFeelPainterClass LookAndFeelPainterOfKind(TuiLookAndFeelKind kind) {
    switch (kind) {
    case lfFlat:
        return &TuiFlatLookAndFeelPainter::Instance();
    case lfStandard:
        return &TuiStandardLookAndFeelPainter::Instance();
    case lfOffice11:
        return &TuiOffice11LookAndFeelPainter::Instance();
    case lfUltraFlat:
        break;
    }
    return &TuiUltraFlatLookAndFeelPainter::Instance();
}

void TuiLookAndFeel::MasterChanged(TuiLookAndFeel* /*sender*/, TuiLookAndFeelValues changed) {
    // Values assigned here are removed: if the master's kind changes while lfvKind is assigned,
    // the set may become empty, and Changed then returns unless whether skins are allowed has
    // changed.
    Changed(changed - FAssignedValues);
}

void TuiLookAndFeel::MasterDestroying(TuiLookAndFeel* /*sender*/) {
    // A child of a dying explicit master falls back to the root; when the root dies, Root is
    // already null, so Master() is null, TakesMaster refuses and nothing changes.
    SetMaster(nullptr);
}

void TuiLookAndFeel::SkinPaintersChanged(TuiCustomLookAndFeelPainterClass /*painter*/) {
    // A registry change may change which skin is found, so every value counts as changed.
    Changed(uiAllLookAndFeelValues);
}

void TuiLookAndFeel::RecalculateState() {
    FCurrentState.Kind = EffectiveKind();
    FCurrentState.NativeStyle = EffectiveNativeStyle();
    FCurrentState.SkinName = EffectiveSkinName();
    FCurrentState.SkinsAllowed = AreSkinsAllowed();
    // Native style forces the skin painter to null; only otherwise is a skin looked up.
    FSkinPainter = FCurrentState.NativeStyle ? nullptr : EffectiveSkinPainter();
}

TuiLookAndFeelKind TuiLookAndFeel::EffectiveKind() const {
    if (FAssignedValues.Contains(lfvKind)) {
        return FData.Kind;
    }
    const TuiLookAndFeel* master = Master();
    return master ? master->Kind() : lfUltraFlat;
}

bool TuiLookAndFeel::EffectiveNativeStyle() const {
    if (FAssignedValues.Contains(lfvNativeStyle)) {
        return FData.NativeStyle;
    }
    const TuiLookAndFeel* master = Master();
    return master ? master->NativeStyle() : false;
}

TuxSkinName TuiLookAndFeel::EffectiveSkinName() const {
    if (FAssignedValues.Contains(lfvSkinName)) {
        return FData.SkinName;
    }
    const TuiLookAndFeel* master = Master();
    return master ? master->SkinName() : rtl::UnicodeString();
}

TuiCustomLookAndFeelPainterClass TuiLookAndFeel::EffectiveSkinPainter() const {
    TuiCustomLookAndFeelPainterClass painter = nullptr;
    // An assigned name is looked up by this object; an inherited one by the master, under the
    // master's name.
    if (FAssignedValues.Contains(lfvSkinName)) {
        FindSkinPainter(FData.SkinName, painter);
    } else if (const TuiLookAndFeel* master = Master()) {
        master->FindSkinPainter(master->SkinName(), painter);
    }
    return painter;
}

bool TuiLookAndFeel::FindSkinPainter(rtl::UnicodeStringView name, TuiCustomLookAndFeelPainterClass& painter) const {
    painter = nullptr;
    const TuiExtendedStylePainters* registry = ExtendedStylePainters();
    TuiCustomLookAndFeelPainterClass found = nullptr;
    // An empty name, no registry or an unknown name gives false and a null painter; a found
    // painter is handed out only when skins are allowed, though true reports it was found either
    // way.
    if (name.empty() || !registry || !registry->FindPainter(name, found)) {
        return false;
    }
    if (AreSkinsAllowed()) {
        painter = found;
    }
    return true;
}

void TuiLookAndFeel::PaletteChangeNotice() {
    // A system palette change is reported as a native-style change, so listeners re-pick their
    // painters.
    Changed({lfvNativeStyle});
}

void TuiLookAndFeel::Changed(TuiLookAndFeelValues changed) {
    // An empty set still goes on when whether skins are allowed has changed since the last
    // recalculation.
    if ((changed.IsEmpty() && FCurrentState.SkinsAllowed == AreSkinsAllowed()) || FDestroying) {
        return;
    }
    // A non-root only passes the change on; the depth and the end-of-change work belong to the
    // root, whose changes reach inheriting objects as nested calls.
    if (!FIsRoot) {
        TellOfChange(changed);
        return;
    }
    // Even a listener that raises leaves no control waiting for the end.
    ++RootChangeDepth;
    try {
        TellOfChange(changed);
    } catch (...) {
        EndRootChange();
        throw;
    }
    EndRootChange();
}

void TuiLookAndFeel::TellOfChange(TuiLookAndFeelValues changed) {
    // State first, then painter and registry, then listeners, so listeners read this object's new
    // values when told.
    RecalculateState();
    FCurrentState.Painter = PainterForObjectTypes({});
    UpdateRegistryListening();
    FListeners.ForEach([this, changed](IuiLookAndFeelClient* listener) { listener->MasterChanged(this, changed); });
    if (FOnChanged) {
        FOnChanged(this, changed);
    }
}

void TuiLookAndFeel::UpdateRegistryListening() {
    TuiExtendedStylePainters* registry = ExtendedStylePainters();
    if (!registry) {
        return;
    }
    // Listening while a skin is named, not only while one is found, lets a skin registered later take over.
    if (FSkinPainter || !FCurrentState.SkinName.empty()) {
        registry->AddListener(this);
    } else {
        registry->RemoveListener(this);
    }
}

void TuiLookAndFeel::SavePreviousState() {
    // SkinsAllowed is not saved; Changed compares it with AreSkinsAllowed on its own.
    FPreviousState.Kind = FCurrentState.Kind;
    FPreviousState.NativeStyle = FCurrentState.NativeStyle;
    FPreviousState.SkinName = FCurrentState.SkinName;
}

void TuiLookAndFeel::NotifyChangesSincePrevious() {
    TuiLookAndFeelValues changed;
    // Compared with effective values: an Assign that sets lfStandard where the old master also
    // gave lfStandard adds no lfvKind.
    if (EffectiveKind() != FPreviousState.Kind) {
        changed.Include(lfvKind);
    }
    if (EffectiveNativeStyle() != FPreviousState.NativeStyle) {
        changed.Include(lfvNativeStyle);
    }
    if (EffectiveSkinName() != FPreviousState.SkinName) {
        changed.Include(lfvSkinName);
    }
    Changed(changed);
}

// TuiLookAndFeelController

TuiLookAndFeelController::TuiLookAndFeelController(rtl::TComponent* owner) : TComponent(owner) {
    // Controllers made before initialization or after finalization stay unregistered.
    if (Root) {
        Root->AddListener(this);
    }
}

TuiLookAndFeelController::~TuiLookAndFeelController() {
    if (Root) {
        Root->RemoveListener(this);
    }
}

bool TuiLookAndFeelController::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiLookAndFeelClient>(this, iid, object) || TComponent::QueryInterface(iid, object);
}

TuiLookAndFeelKind TuiLookAndFeelController::Kind() const {
    // Without a root, each getter gives the default an object with no master would have.
    return Root ? Root->Kind() : lfUltraFlat;
}

void TuiLookAndFeelController::SetKind(TuiLookAndFeelKind value) {
    if (Root) {
        Root->SetKind(value);
    }
}

bool TuiLookAndFeelController::NativeStyle() const {
    return Root ? Root->NativeStyle() : false;
}

void TuiLookAndFeelController::SetNativeStyle(bool value) {
    if (Root) {
        Root->SetNativeStyle(value);
    }
}

TuxSkinName TuiLookAndFeelController::SkinName() const {
    return Root ? Root->SkinName() : rtl::UnicodeString();
}

void TuiLookAndFeelController::SetSkinName(rtl::UnicodeStringView value) {
    if (Root) {
        Root->SetSkinName(value);
    }
}

void TuiLookAndFeelController::Reset() {
    // Each setter marks its value as assigned on the root; the values match the defaults
    // EffectiveKind and the others give a masterless object.
    SetKind(lfUltraFlat);
    SetNativeStyle(false);
    SetSkinName({});
}

// Unit

void InitializeLookAndFeelsUnit() {
    auto root = std::make_unique<TuiLookAndFeel>(nullptr);
    // Set after construction, so the constructor ran as a non-root with no root to join; from here
    // Master() returns null for it.
    root->FIsRoot = true;
    Root = root.release();
}

void FinalizeLookAndFeelsUnit() {
    delete Root;
    Root = nullptr;
    // Controllers find Root null afterwards and never remove themselves, so the count is zeroed
    // here instead.
    RootControllerCount = 0;
}

} // namespace ui
