// TuiPageControl as a dock site: each docked control on a page of its own.

#include "rtl/WindowsApi.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/controls/drag/DragObjects.h"
#include "vcl/system/Messages.h"

#include <utility>

namespace ui {

namespace {

// A caption of several lines gives its tab the first one.
rtl::UnicodeString FirstLineOfDockCaption(const rtl::UnicodeString& caption) {
    // find_first_of returns npos when there is no line break, and substr up to npos keeps the
    // whole caption; for "Tools\r\nMore" it finds 5 and gives "Tools".
    return caption.substr(0, caption.find_first_of(u"\r\n"));
}

} // namespace

TuiTabSheet* TuiPageControl::DockedPageOf(const vcl::TControl* client) const {
    // A client hosted by another site, or no client, has no page here.
    if (!client || client->HostDockSite() != this) {
        return nullptr;
    }
    // The host alone is not enough: only a client whose parent is one of this control's own pages
    // counts.
    auto* page = dynamic_cast<TuiTabSheet*>(client->Parent());
    return page && page->PageControl() == this ? page : nullptr;
}

vcl::TControl* TuiPageControl::DockClientOf(const TuiTabSheet& page) const {
    for (int32_t i = 0; i < page.ControlCount(); ++i) {
        // The first child of the page hosted by this site is the dock client; other controls
        // placed on the page are skipped.
        if (page.Controls(i)->HostDockSite() == this) {
            return page.Controls(i);
        }
    }
    return nullptr;
}

void TuiPageControl::GetSiteInfo(vcl::TControl* client, vcl::TRect& influenceRect, vcl::TPoint mousePos,
                                 bool& canDock) {
    // A control already on a page here cannot dock again; the base call receives this verdict by
    // reference.
    canDock = DockedPageOf(client) == nullptr;
    TuiCustomTabControl::GetSiteInfo(client, influenceRect, mousePos, canDock);
}

void TuiPageControl::DockOver(vcl::TDragDockObject& source, int32_t x, int32_t y, vcl::TDragState state, bool& accept) {
    RECT window{};
    // The dock rectangle is the whole window in screen coordinates, set before the base DockOver
    // decides whether to accept.
    GetWindowRect(Handle(), &window);
    source.SetDockRect({window.left, window.top, window.right, window.bottom});
    TuiCustomTabControl::DockOver(source, x, y, state, accept);
}

void TuiPageControl::DockClient(vcl::TDragDockObject& source) {
    vcl::TControl* client = source.Control();
    // A control docked here again gets no second page; its existing page only moves to the last
    // position.
    if (TuiTabSheet* page = DockedPageOf(client)) {
        page->SetPageIndex(PageCount() - 1);
        return;
    }
    auto* sheet = new TuiTabSheet(this);
    // DoAddDockClient, reached from the base DockClient, parents the client onto this sheet; the
    // field is cleared on every path so later clients go through the base behaviour.
    FNewDockSheet = sheet;
    try {
        sheet->SetCaption(FirstLineOfDockCaption(client->Caption()));
        sheet->SetTabVisible(client->Visible());
        sheet->SetPageControl(this);
        TuiCustomTabControl::DockClient(source);
    } catch (...) {
        FNewDockSheet = nullptr;
        // On any failure the new sheet is freed, so no empty page stays behind, and the exception
        // goes on.
        rtl::TComponent::Free(sheet);
        throw;
    }
    FNewDockSheet = nullptr;
    // A hidden client's page is added but not made active.
    if (client->Visible()) {
        SetActivePage(sheet);
    }
    // Set after docking so the client fills its page and follows its resizes.
    client->SetAlign(vcl::alClient);
}

void TuiPageControl::DoAddDockClient(vcl::TControl* client, const vcl::TRect& rect) {
    // A client added while no sheet is being prepared is placed by the base class.
    if (!FNewDockSheet) {
        TuiCustomTabControl::DoAddDockClient(client, rect);
        return;
    }
    client->SetParent(FNewDockSheet);
    client->SetBoundsRect(FNewDockSheet->ClientRect());
}

bool TuiPageControl::DoUnDock(vcl::TWinControl* newTarget, vcl::TControl* client) {
    // DoUnDockPage runs only when the base allows the undock, so FUndockingPage is recorded only
    // for a client that will leave.
    return TuiCustomTabControl::DoUnDock(newTarget, client) && DoUnDockPage(client);
}

bool TuiPageControl::DoUnDockPage(vcl::TControl* client) {
    // Recorded here and freed in DoRemoveDockClient once the client has left; alNone lets the
    // client keep its own size once off the page.
    FUndockingPage = DockedPageOf(client);
    client->SetAlign(vcl::alNone);
    return true;
}

void TuiPageControl::DoRemoveDockClient(vcl::TControl* /*client*/) {
    // While the control itself is being destroyed, no page is selected or freed here.
    if (!FUndockingPage || ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    // The next page becomes active before the old page goes; std::exchange clears the field before
    // Free, so a nested call finds no page to free.
    SelectNextPage(true);
    if (TuiTabSheet* page = std::exchange(FUndockingPage, nullptr)) {
        rtl::TComponent::Free(page);
    }
}

void TuiPageControl::DockClientChanged(vcl::TControl& client, uint32_t change) {
    TuiTabSheet* page = DockedPageOf(&client);
    if (!page) {
        return;
    }
    // Only text and visibility changes reach the page; other change codes are ignored.
    if (change == vcl::CM_TEXTCHANGED) {
        page->SetCaption(FirstLineOfDockCaption(client.Caption()));
    } else if (change == vcl::CM_VISIBLECHANGED) {
        page->SetTabVisible(client.Visible());
    }
}

void TuiPageControl::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) {
    // The link tells whether handlers run by the base MouseDown freed the control.
    const vcl::TControlLink link(this);
    TuiCustomTabControl::MouseDown(button, shift, x, y);
    if (!link.Alive() || button != vcl::mbLeft || HideTabs()) {
        return;
    }
    // Off any tab the index is -1, and GetTabObject gives nullptr for it.
    TuiTabSheet* page = GetTabObject(TabIndexAtPoint(x, y));
    vcl::TControl* client = page ? DockClientOf(*page) : nullptr;
    if (!client) {
        return;
    }
    if (shift.Contains(vcl::ssDouble)) {
        // Docking to no site makes the client float, leaving this control.
        client->ManualDock(nullptr);
    } else {
        client->BeginDrag(false);
    }
}

} // namespace ui
