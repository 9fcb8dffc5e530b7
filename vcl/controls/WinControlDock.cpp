// TWinControl: the control as a dock site: what it tells dock drags, how it takes and gives up dock clients.

#include "vcl/controls/WinControl.h"
#include "vcl/controls/drag/DockSites.h"
#include "vcl/controls/drag/DragObjects.h"
#include "vcl/system/Win32.h"

namespace vcl {

void TWinControl::SetDockSite(bool value) {
    if (value == FDockSite) {
        return;
    }
    FDockSite = value;
    if (value) {
        RegisterDockSite(this);
    } else {
        UnregisterDockSite(this);
    }
}

void TWinControl::GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos, bool& canDock) {
    influenceRect = {};
    if (FHandle) {
        GetWindowRect(FHandle, AsRECT(&influenceRect));
    }
    if (FOnGetSiteInfo) {
        FOnGetSiteInfo(this, client, influenceRect, mousePos, canDock);
    }
}

void TWinControl::DockOver(TDragDockObject& source, int32_t x, int32_t y, TDragState state, bool& accept) {
    if (FOnDockOver) {
        FOnDockOver(this, &source, x, y, state, accept);
    }
}

void TWinControl::DockDrop(TDragDockObject& source, int32_t x, int32_t y) {
    if (FOnDockDrop) {
        FOnDockDrop(this, &source, x, y);
    }
}

void TWinControl::DockClient(TDragDockObject& source) {
    TControl* client = source.Control();
    const TRect& dockRect = source.DockRect();
    const TPoint corner = ScreenToClient({dockRect.Left, dockRect.Top});
    DoAddDockClient(client, Bounds(corner.X, corner.Y, dockRect.Width(), dockRect.Height()));
    client->FHostDockSite = this;
}

void TWinControl::DoAddDockClient(TControl* client, const TRect& rect) {
    client->SetParent(this);
    client->SetBoundsRect(rect);
}

bool TWinControl::DoUnDock(TWinControl* newTarget, TControl* client) {
    bool allow = true;
    if (FOnUnDock) {
        FOnUnDock(this, client, newTarget, allow);
    }
    return allow;
}

// Asked where it is, the site takes the drag itself; told of the drag, it answers whether a drop docks there. Other
// drags are the control's drag and drop.
void TWinControl::CMDockDrag(TMessage& message) {
    const auto& drag = *reinterpret_cast<const TDragRec*>(message.LParam);
    auto* dock = dynamic_cast<TDragDockObject*>(drag.Source);
    if (!dock) {
        return TControl::Dispatch(message);
    }
    TDragDockObject& source = *dock;
    const auto kind = static_cast<TDragMessage>(message.WParam);
    if (kind == dmFindTarget) {
        message.Result = reinterpret_cast<intptr_t>(this);
        return;
    }
    const TPoint point = ScreenToClient(drag.Pos);
    if (kind == dmDragDrop) {
        DockDrop(source, point.X, point.Y);
        return;
    }
    constexpr TDragState states[] = {dsDragEnter, dsDragLeave, dsDragMove};
    bool accept = true;
    DockOver(source, point.X, point.Y, states[kind], accept);
    message.Result = accept ? 1 : 0;
}

} // namespace vcl
