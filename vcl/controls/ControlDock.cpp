// TControl: docking: the control docked into a dock site, floated, and its dock drags' events.

#include "vcl/controls/Control.h"
#include "vcl/controls/WinControl.h"
#include "vcl/controls/drag/DockSites.h"
#include "vcl/controls/drag/DragObjects.h"

namespace vcl {

bool TControl::ManualDock(TWinControl* newDockSite) {
    TDragDockObject source(this);
    source.SetDockRect(FloatingRect(*this));
    return Dock(newDockSite, source);
}

// The site left gives its permission first and hears that the control is gone last, once the control stands in its
// new place: a site that frees the page the control stood on must not free the control with it.
bool TControl::Dock(TWinControl* newDockSite, TDragDockObject& source) {
    if (newDockSite ? !newDockSite->DockSite() : !CanFloat()) {
        return false;
    }
    TWinControl* oldSite = FHostDockSite;
    const bool leaving = oldSite && oldSite != newDockSite;
    const TControlLink link(this);
    if (leaving && !oldSite->DoUnDock(newDockSite, this)) {
        return false;
    }
    if (!link.Alive()) {
        return false;
    }
    const TControlLink oldSiteLink(oldSite ? static_cast<TControl*>(oldSite) : this);
    if (!FHostDockSite) {
        FUndockSize = {FWidth, FHeight};
    }
    if (newDockSite) {
        // A window of its own (a form's) is made again as a child window of the site.
        auto* windowed = dynamic_cast<TWinControl*>(this);
        if (windowed && !FParent) {
            windowed->DestroyHandle();
        }
        newDockSite->DockClient(source);
    } else {
        FloatAt(source.DockRect());
    }
    if (leaving && oldSiteLink.Alive()) {
        oldSite->DoRemoveDockClient(this);
    }
    return true;
}

TSize TControl::UndockSize() const {
    return FUndockSize.cx > 0 && FUndockSize.cy > 0 ? FUndockSize : TSize{FWidth, FHeight};
}

void TControl::FloatAt(const TRect& screenRect) {
    SetParent(nullptr);
    FHostDockSite = nullptr;
    SetBoundsRect(screenRect);
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        windowed->UpdateControlState();
    }
}

void TControl::NotifyHostDockSite(uint32_t change) {
    if (FHostDockSite) {
        FHostDockSite->DockClientChanged(*this, change);
    }
}

void TControl::DoStartDock(TDragDockObject*& dragObject) {
    if (FOnStartDock) {
        FOnStartDock(this, dragObject);
    }
}

void TControl::DoEndDock(rtl::TObject* target, int32_t x, int32_t y) {
    if (FOnEndDock) {
        FOnEndDock(this, target, x, y);
    }
}

} // namespace vcl
