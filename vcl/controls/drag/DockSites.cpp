#include "vcl/controls/drag/DockSites.h"

#include "vcl/controls/WinControl.h"
#include "vcl/system/Win32.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

std::vector<TWinControl*>& DockSites() {
    static std::vector<TWinControl*> sites; // not owned: each site leaves the list as it goes
    return sites;
}

// How thick the dock rectangle's frame is drawn.
constexpr int32_t DockFrameWidth = 3;

} // namespace

void RegisterDockSite(TWinControl* site) {
    std::vector<TWinControl*>& sites = DockSites();
    if (std::find(sites.begin(), sites.end(), site) == sites.end()) {
        sites.push_back(site);
    }
}

void UnregisterDockSite(TWinControl* site) {
    std::erase(DockSites(), site);
}

TWinControl* FindDockSite(TControl& client, TPoint pos) {
    const auto* windowedClient = dynamic_cast<const TWinControl*>(&client);
    // A site's handler may register or unregister sites: the sites are asked from a copy.
    const std::vector<TWinControl*> sites = DockSites();
    for (auto site = sites.rbegin(); site != sites.rend(); ++site) {
        if (!(*site)->Showing() || (windowedClient && windowedClient->ContainsControl(*site))) {
            continue;
        }
        TRect influence;
        bool canDock = true;
        (*site)->GetSiteInfo(&client, influence, pos, canDock);
        if (canDock && influence.Contains(pos)) {
            return *site;
        }
    }
    return nullptr;
}

TRect FloatingRect(const TControl& control) {
    const TPoint origin = control.Parent() ? control.Parent()->ClientToScreen({control.Left(), control.Top()})
                                           : TPoint{control.Left(), control.Top()};
    const TSize size = control.UndockSize();
    return Bounds(origin.X, origin.Y, size.cx, size.cy);
}

void DrawDockRect(const TRect& rect) {
    HDC screen = GetDC(nullptr);
    const int32_t w = DockFrameWidth;
    PatBlt(screen, rect.Left, rect.Top, rect.Width(), w, DSTINVERT);
    PatBlt(screen, rect.Left, rect.Bottom - w, rect.Width(), w, DSTINVERT);
    PatBlt(screen, rect.Left, rect.Top + w, w, rect.Height() - 2 * w, DSTINVERT);
    PatBlt(screen, rect.Right - w, rect.Top + w, w, rect.Height() - 2 * w, DSTINVERT);
    ReleaseDC(nullptr, screen);
}

} // namespace vcl
