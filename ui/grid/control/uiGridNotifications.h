#pragma once
// The grid's notifications: objects outside the grid (a customization companion, a context menu of the
// application's own, a key filter) register with the grid's list and hear, each for the kinds it accepts, that the
// focused view or its focused record changed, that a view's record count changed, that a context menu is asked for,
// that the customization form shows or hides, and that a site received a key. The list takes no ownership; the first
// listener that handles a notification ends its round.

#include "rtl/core/SmallSet.h"

#include <cstdint>
#include <vector>

namespace vcl {
struct TMessage;
}

namespace ui {

class TuiCustomGridView;

enum TuiGridNotificationKind : uint8_t {
    gnkFocusedViewChanged,   // 0
    gnkFocusedRecordChanged, // 1: GridView is the view
    gnkRecordCountChanged,   // 2: GridView is the view
    gnkContextPopup,         // 3: KeyboardInvoked tells whether the keyboard asked for the menu
    gnkCustomization,        // 4: GridView is the view whose customization form shows or hides
    gnkKeyDown               // 5: Message is the site's key message; handling it keeps the key from the site
};
using TuiGridNotificationKinds = rtl::TSmallSet<TuiGridNotificationKind>;

// What a notification carries besides its kind; each kind fills what its line above names.
struct TuiGridNotificationParam {
    TuiCustomGridView* GridView = nullptr; // not owned
    bool KeyboardInvoked = false;
    vcl::TMessage* Message = nullptr; // not owned
};

// A listener: the kinds it accepts and what it does with one.
class TuiCustomGridNotification {
public:
    virtual ~TuiCustomGridNotification() = default;
    virtual TuiGridNotificationKinds NotificationKinds() const = 0;
    virtual void Notify(TuiGridNotificationKind kind, const TuiGridNotificationParam& param, bool& handled) = 0;
};

class TuiGridNotifications {
public:
    // Registering twice keeps one entry.
    void Add(TuiCustomGridNotification* notification);
    void Remove(TuiCustomGridNotification* notification);
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // Each listener that accepts kind, in registration order, until one handles it; whether one did. A listener
    // that unregisters meanwhile (itself or another) is not asked afterwards.
    bool Send(TuiGridNotificationKind kind, const TuiGridNotificationParam& param);

private:
    std::vector<TuiCustomGridNotification*> FItems; // not owned
};

} // namespace ui
