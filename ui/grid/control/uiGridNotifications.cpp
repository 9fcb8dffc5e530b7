/*
 * Keeps an unowned list of listeners with no duplicates and delivers each notification kind in
 * registration order. Send walks a copy of the list and checks membership again before each call.
 * Listeners added during a round are therefore not asked, removed ones are skipped, and the first
 * one that sets handled ends the round.
 */
#include "ui/grid/control/uiGridNotifications.h"

#include <algorithm>

namespace ui {

void TuiGridNotifications::Add(TuiCustomGridNotification* notification) {
    if (std::find(FItems.begin(), FItems.end(), notification) == FItems.end()) {
        FItems.push_back(notification);
    }
}

void TuiGridNotifications::Remove(TuiCustomGridNotification* notification) {
    std::erase(FItems, notification);
}

bool TuiGridNotifications::Send(TuiGridNotificationKind kind, const TuiGridNotificationParam& param) {
    const std::vector<TuiCustomGridNotification*> listeners = FItems;
    bool handled = false;
    for (TuiCustomGridNotification* listener : listeners) {
        const bool registered = std::find(FItems.begin(), FItems.end(), listener) != FItems.end();
        if (!registered || !listener->NotificationKinds().Contains(kind)) {
            continue;
        }
        listener->Notify(kind, param, handled);
        if (handled) {
            break;
        }
    }
    return handled;
}

} // namespace ui
