/*
 * Keeps one shared hidden window that, on a change of system colours or display settings, reloads
 * the Office 2003 colours and calls every registered notifier. Notifiers add themselves in their
 * constructor and remove themselves in their destructor. A reference count creates the window with
 * the first reference and destroys it with the last.
 */
#include "ui/core/painters/uiSystemPaletteNotifier.h"

#include "rtl/WindowsApi.h"
#include "ui/core/objects/uiListenerList.h"
#include "ui/core/themes/uxOffice11.h"
#include "vcl/system/UtilWindow.h"

#include <memory>

namespace ui {

namespace {

class TuiSystemPaletteChangedListener {
public:
    TuiSystemPaletteChangedListener() {
        // The colours are acquired before the window exists, and the destructor releases them in
        // reverse order, after the window is gone.
        AcquireOffice11Colors();
        FWindow = vcl::AllocateHWnd([this](vcl::TMessage& message) { WndProc(message); });
    }
    ~TuiSystemPaletteChangedListener() {
        vcl::DeallocateHWnd(FWindow);
        DropOffice11Colors();
    }
    TuiSystemPaletteChangedListener(const TuiSystemPaletteChangedListener&) = delete;
    TuiSystemPaletteChangedListener& operator=(const TuiSystemPaletteChangedListener&) = delete;

    HWND Window() const { return FWindow; }
    TuiListenerList<TuiSystemPaletteChangedNotifier>& Notifiers(bool primary) { return primary ? FPrimary : FOrdinary; }

private:
    void WndProc(vcl::TMessage& message) {
        // A new colour depth changes which colours the screen shows as well.
        if (message.Msg == WM_SYSCOLORCHANGE || message.Msg == WM_DISPLAYCHANGE) {
            ReloadOffice11Colors();
            const auto notify = [](TuiSystemPaletteChangedNotifier* notifier) { notifier->DoChanged(); };
            // Primary notifiers are called before ordinary ones.
            FPrimary.ForEachFromLast(notify);
            FOrdinary.ForEachFromLast(notify);
        }
        // Every message, the handled ones included, reaches the default procedure.
        message.Result = DefWindowProcW(FWindow, message.Msg, message.WParam, message.LParam);
    }

    HWND FWindow = nullptr;
    TuiListenerList<TuiSystemPaletteChangedNotifier> FPrimary;
    TuiListenerList<TuiSystemPaletteChangedNotifier> FOrdinary;
};

std::unique_ptr<TuiSystemPaletteChangedListener> Listener;
// This counts the references that keep Listener alive.
int32_t ListenerReferences = 0;

} // namespace

TuiSystemPaletteChangedNotifier::TuiSystemPaletteChangedNotifier(bool isPrimary) : FIsPrimary(isPrimary) {
    // The reference is taken first, because Listener only exists once there is at least one.
    AddRefPaletteChangeListener();
    Listener->Notifiers(FIsPrimary).Add(this);
}

TuiSystemPaletteChangedNotifier::~TuiSystemPaletteChangedNotifier() {
    // The notifier is removed first, because releasing the last reference destroys the lists.
    Listener->Notifiers(FIsPrimary).Remove(this);
    ReleasePaletteChangeListener();
}

void TuiSystemPaletteChangedNotifier::DoChanged() {
    if (FOnPaletteChange) {
        FOnPaletteChange();
    }
}

void AddRefPaletteChangeListener() {
    if (ListenerReferences == 0) {
        Listener = std::make_unique<TuiSystemPaletteChangedListener>();
    }
    ++ListenerReferences;
}

void ReleasePaletteChangeListener() {
    // A release without a reference does nothing, so the count never drops below zero.
    if (ListenerReferences > 0 && --ListenerReferences == 0) {
        Listener.reset();
    }
}

HWND PaletteChangeListenerWindow() {
    return Listener ? Listener->Window() : nullptr;
}

} // namespace ui
