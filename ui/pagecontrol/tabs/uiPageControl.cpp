/*
 * Keeps a list of tab sheets in step with the tabs, index for index, copies each page's properties
 * onto its tab, and keeps the active page and TabIndex matching. Changing pages goes through
 * ActivatePage: it blocks re-entry with FActivePageSetting, optionally asks CanChange and
 * OnPageChanging, moves the focus off the old page, swaps the pages' visibility, and then
 * FollowActivePage sets TabIndex under a change lock. A tab-index change coming from the tab side
 * returns through TabIndexChanged. Handlers may free the control, so a control link is checked
 * after each call out.
 */
#include "ui/pagecontrol/tabs/uiPageControl.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "ui/core/objects/uiFlagGuard.h"
#include "ui/pagecontrol/tabs/uiPCStrs.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/controls/FormRoot.h"

#include <algorithm>

namespace ui {

namespace {

// Sets a control's flag for a scope; a control that its handlers freed meanwhile is left alone.
class TLiveControlFlagScope {
public:
    // The link remembers the control so that the destructor can tell whether the control still
    // exists.
    TLiveControlFlagScope(const vcl::TControl& control, bool& flag) : FLink(&control), FFlag(flag) { FFlag = true; }
    // The flag is clearly a member of the control (FActivePageSetting), so it is written only
    // while the control still exists.
    ~TLiveControlFlagScope() {
        if (FLink.Alive()) {
            FFlag = false;
        }
    }
    TLiveControlFlagScope(const TLiveControlFlagScope&) = delete;
    TLiveControlFlagScope& operator=(const TLiveControlFlagScope&) = delete;

    bool ControlAlive() const { return FLink.Alive(); }

private:
    vcl::TControlLink FLink;
    bool& FFlag;
};

} // namespace

// The pages are cut loose so that none of them reaches back into this control or its tabs after it
// has gone.
TuiPageControl::~TuiPageControl() {
    for (TuiTabSheet* page : FPages) {
        page->FPageControl = nullptr;
        page->FTab = nullptr;
    }
    FPages.clear();
    FActivePage = nullptr;
}

// The active page is a window of its own, so invalidating the control alone would not repaint it.
void TuiPageControl::Invalidate() {
    TuiCustomTabControl::Invalidate();
    if (FActivePage && FActivePage->HandleAllocated()) {
        FActivePage->Invalidate();
    }
}

// RefreshTab does nothing while loading, so the tabs get the pages' loaded properties here. At run
// time, a hidden active page is dropped and FollowActivePage then sets TabIndex to -1.
void TuiPageControl::Loaded() {
    TuiCustomTabControl::Loaded();
    for (TuiTabSheet* page : FPages) {
        RefreshTab(*page);
    }
    if (!ComponentState().Contains(rtl::TComponentState::csDesigning) && FActivePage && !FActivePage->Visible()) {
        FActivePage = nullptr;
        FollowActivePage();
    }
}

// An index out of range throws EListError, naming the index and the last valid index.
TuiTabSheet* TuiPageControl::Pages(int32_t index) const {
    if (index < 0 || index >= PageCount()) {
        throw rtl::EListError(rtl::Format(LoadResStringText(suiPCPageIndexError), {index, PageCount() - 1}));
    }
    return FPages[static_cast<size_t>(index)];
}

// InsertPage appends a page and its tab together, so a tab index is also the page's index; an
// index out of range gives nullptr.
TuiTabSheet* TuiPageControl::GetTabObject(int32_t tabIndex) const {
    return tabIndex >= 0 && tabIndex < PageCount() ? FPages[static_cast<size_t>(tabIndex)] : nullptr;
}

int32_t TuiPageControl::IndexOfPage(const TuiTabSheet& page) const {
    const auto found = std::find(FPages.begin(), FPages.end(), &page);
    return found != FPages.end() ? static_cast<int32_t>(found - FPages.begin()) : -1;
}

rtl::TObject* TuiPageControl::GetActivePageObject() const {
    return FActivePage;
}

// Finding pages.

bool TuiPageControl::IsSelectablePage(const TuiTabSheet& page) const {
    return page.TabVisible() && page.Enabled();
}

// The search wraps around and reaches each page at most once, ending at start. For example, with
// count 3 and current at index 2, going forward tries 0, then 1, then 2. With no current page, the
// forward search starts at 0 and the backward one at count - 1.
TuiTabSheet* TuiPageControl::FindNextPage(TuiTabSheet* current, bool goForward, bool checkTabVisible) const {
    const int32_t count = PageCount();
    if (count == 0) {
        return nullptr;
    }
    int32_t start = current ? IndexOfPage(*current) : -1;
    if (start == -1) {
        start = goForward ? count - 1 : 0;
    }
    int32_t index = start;
    do {
        index = goForward ? (index + 1) % count : (index + count - 1) % count;
        TuiTabSheet* page = FPages[static_cast<size_t>(index)];
        if (!checkTabVisible || IsSelectablePage(*page)) {
            return page;
        }
    } while (index != start);
    return nullptr;
}

// Showing one of this control's pages makes it the active page.
void TuiPageControl::ShowControl(vcl::TControl* control) {
    auto* page = dynamic_cast<TuiTabSheet*>(control);
    if (page && page->FPageControl == this) {
        SetActivePage(page);
    }
    TuiCustomTabControl::ShowControl(control);
}

void TuiPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
    TuiTabSheet* page = FindNextPage(FActivePage, goForward, checkTabVisible);
    if (page && page != FActivePage) {
        SetActivePage(page);
    }
}

// Returns the first acceptable page after this one, otherwise the nearest one before it. At design
// time every other page is acceptable. For pages A, B, C, removing C finds nothing after it, so B
// is returned.
TuiTabSheet* TuiPageControl::SuccessorOf(const TuiTabSheet& page) const {
    const bool designing = ComponentState().Contains(rtl::TComponentState::csDesigning);
    const auto acceptable = [&](const TuiTabSheet* candidate) {
        return candidate != &page && (designing || IsSelectablePage(*candidate));
    };
    const auto place = std::find(FPages.begin(), FPages.end(), &page);
    const auto after = std::find_if(place, FPages.end(), acceptable);
    if (after != FPages.end()) {
        return *after;
    }
    const auto before = std::find_if(std::make_reverse_iterator(place), FPages.rend(), acceptable);
    return before != FPages.rend() ? *before : nullptr;
}

// Changing the active page.

bool TuiPageControl::CanChangeActivePage(TuiTabSheet* newPage) {
    // OnPageChanging is not asked while the change lock is held, and the handler can set allow to
    // false.
    bool allow = true;
    if (!IsChangeLocked() && FOnPageChanging) {
        FOnPageChanging(this, newPage, allow);
    }
    return allow;
}

// The focus leaves the old page before the tab changes, so that a page refusing to be left (an editor on it holding
// an invalid value) never shows the clicked tab marked while it refuses.
bool TuiPageControl::CanChange(int32_t newIndex) {
    // Each step runs only if the one before allowed the change and the control survived it.
    TuiTabSheet* page = GetTabObject(newIndex);
    // Each handler may free the page control.
    const vcl::TControlLink link(this);
    return TuiCustomTabControl::CanChange(newIndex) && link.Alive() && CanChangeActivePage(page) && link.Alive() &&
           (page == FActivePage || FocusLeavesActivePage());
}

// When the focus is inside the active page, it is moved to the page itself. The result is true
// only if the control survived and the page really holds the focus afterwards, so a page that
// cannot take focus also answers false.
bool TuiPageControl::FocusLeavesActivePage() {
    vcl::TFormRoot* form = vcl::ParentFormRoot(this);
    TuiTabSheet* page = FActivePage;
    if (!form || !page || !page->ContainsControl(form->ActiveControl())) {
        return true;
    }
    const vcl::TControlLink link(this);
    if (page->CanFocus()) {
        form->SetActiveControl(page);
    }
    return link.Alive() && form->ActiveControl() == page;
}

void TuiPageControl::SetActivePage(TuiTabSheet* page) {
    ActivatePage(page, true);
}

// A page of another control is ignored; nullptr means no page. TabIndex is only brought into line
// when the page really became active, because handlers can refuse the change.
void TuiPageControl::ActivatePage(TuiTabSheet* page, bool askHandlers) {
    if (FActivePageSetting || (page && page->FPageControl != this)) {
        return;
    }
    const TLiveControlFlagScope settingScope(*this, FActivePageSetting);
    ChangeActivePage(page, askHandlers);
    if (settingScope.ControlAlive() && FActivePage == page) {
        FollowActivePage();
    }
}

// The order matters. The handlers are asked first, then the focus has to leave the old page, then
// the old page is hidden before the new one is shown. FActivePage is set before DoChange.
void TuiPageControl::ChangeActivePage(TuiTabSheet* page, bool askHandlers) {
    if (page == FActivePage) {
        return;
    }
    const vcl::TControlLink link(this);
    if (askHandlers && !(TuiCustomTabControl::CanChange(page ? IndexOfPage(*page) : -1) && link.Alive() &&
                         CanChangeActivePage(page) && link.Alive())) {
        return;
    }
    vcl::TFormRoot* form = vcl::ParentFormRoot(this);
    TuiTabSheet* oldPage = FActivePage;
    const bool focusInOldPage = form && oldPage && oldPage->ContainsControl(form->ActiveControl());
    if (focusInOldPage && !FocusLeavesActivePage()) {
        // The tab may already show the refused page, so TabIndex is set back to the old page.
        if (link.Alive()) {
            FollowActivePage();
        }
        return;
    }
    if (oldPage) {
        oldPage->SetVisible(false);
    }
    if (page) {
        page->BringToFront();
        page->SetVisible(true);
        page->Invalidate();
    }
    if (focusInOldPage) {
        // The focus goes to the new page, or to the control itself when the page cannot take it.
        vcl::TWinControl* focus = page && page->CanFocus() && CanFocus() ? static_cast<vcl::TWinControl*>(page) : this;
        if (focus->CanFocus()) {
            form->SetActiveControl(focus);
        }
    }
    FActivePage = page;
    DoChange();
    if (link.Alive() && form && page && form->ActiveControl() == page) {
        // The focus is handed on from the page to a control on it.
        page->SelectNext(nullptr, true, true);
    }
}

// The lock stops SetTabIndex from asking OnPageChanging again. A missing page, or one whose tab is
// hidden, gives -1.
void TuiPageControl::FollowActivePage() {
    const TChangeLock lock(*this);
    const bool tabShown = FActivePage && FActivePage->TabVisible() && FActivePage->FTab;
    SetTabIndex(tabShown ? FActivePage->FTab->Index() : -1);
}

void TuiPageControl::SyncActivePageWithTabIndex() {
    SetActivePage(GetTabObject(TabIndex()));
}

void TuiPageControl::TabIndexChanged() {
    // The lock stops CanChangeActivePage from firing OnPageChanging again while the active page is
    // set to match the new tab index.
    const TChangeLock lock(*this);
    SyncActivePageWithTabIndex();
}

void TuiPageControl::CloseActiveTab() {
    if (FActivePage) {
        rtl::TComponent::Free(FActivePage);
    }
}

void TuiPageControl::TabsChanged() {
    // InsertPage skips this until the new tab is linked to its page, and then calls it once.
    if (FPageInserting) {
        return;
    }
    // The pages own their images, also when a tab was given another one or the image list changed.
    for (TuiTabSheet* page : FPages) {
        if (page->FTab) {
            page->FTab->SetImageIndex(page->ImageIndex());
        }
    }
    TuiCustomTabControl::TabsChanged();
}

// Pages joining and leaving.

void TuiPageControl::InsertPage(TuiTabSheet& page) {
    {
        // Tabs().Add may call TabsChanged, which the guard turns into a no-op until FTab is set.
        const TuiFlagGuard guard(FPageInserting);
        FPages.push_back(&page);
        page.FPageControl = this;
        page.SetParentControl(this);
        Tabs().Add(page.Caption());
    }
    // The new tab is the last one, at the same index as the page just appended.
    TuiTab& tab = Tabs().Tab(Tabs().Count() - 1);
    tab.SetObject(&page);
    page.FTab = &tab;
    RefreshTab(page);
    TabsChanged();
}

void TuiPageControl::RemovePage(TuiTabSheet& page) {
    const int32_t index = IndexOfPage(page);
    if (index == -1) {
        return;
    }
    // Only the active page's leaving changes the page shown.
    TuiTabSheet* next = &page == FActivePage ? SuccessorOf(page) : FActivePage;
    FPages.erase(FPages.begin() + index);
    if (FUndockingPage == &page) {
        FUndockingPage = nullptr;
    }
    page.FPageControl = nullptr;
    page.FTab = nullptr;
    Tabs().Delete(index);
    ClearTabIndex();
    // The page goes whatever the handlers say, so the one after it is shown unasked.
    ActivatePage(next, false);
}

void TuiPageControl::MovePage(TuiTabSheet& page, int32_t index) {
    const int32_t last = PageCount() - 1;
    // This throws EListError for an index outside 0 to PageCount() - 1.
    if (index < 0 || index > last) {
        throw rtl::EListError(rtl::Format(LoadResStringText(suiPCPageIndexError), {index, last}));
    }
    const int32_t current = IndexOfPage(page);
    if (current == index) {
        return;
    }
    FPages.erase(FPages.begin() + current);
    FPages.insert(FPages.begin() + index, &page);
    // The tabs are moved the same way so that page and tab indexes stay equal. The active tab's
    // index may shift, so TabIndex is set again.
    Tabs().Move(current, index);
    RefreshTab(page);
    FollowActivePage();
}

void TuiPageControl::RefreshTab(TuiTabSheet& page) {
    // Nothing is done while loading, because Loaded refreshes every tab, or while this control or
    // the page is being destroyed.
    if (!page.FTab || IsLoadingOrDestroying() || page.ComponentState().Contains(rtl::TComponentState::csDestroying)) {
        return;
    }
    TuiTab& tab = *page.FTab;
    tab.SetCaption(page.Caption());
    tab.SetEnabled(page.Enabled());
    tab.SetImageIndex(page.ImageIndex());
    tab.SetHighlighted(page.Highlighted());
    tab.SetVisible(page.TabVisible());
    // The active page's tab may have been hidden or shown, so TabIndex follows it.
    if (&page == FActivePage) {
        FollowActivePage();
    }
}

void TuiPageControl::PaintPageBackground(const TuiTabSheet& page, HDC dc) {
    TuiPCCustomPainter& painter = Painter();
    const vcl::TPoint origin{page.Left(), page.Top()};
    if (painter.IsNativePainting()) {
        painter.DrawNativePageBackground(dc, origin);
        return;
    }
    // The window origin is shifted by the page's position so that the control paints itself into
    // the page's DC in line with it. For a page at (4, 30), the control's point (4, 30) lands at
    // the page's (0, 0). The previous origin is then restored.
    POINT previous{};
    OffsetWindowOrgEx(dc, origin.X, origin.Y, &previous);
    PaintToDC(dc);
    SetWindowOrgEx(dc, previous.x, previous.y, nullptr);
}

} // namespace ui
