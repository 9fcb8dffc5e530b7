#pragma once
// TuiPageControl: the tab control with one tab per page (TuiTabSheet). Choosing a tab shows its page and hides the
// one before, after OnChanging and OnPageChanging agree; a focus inside the old page moves to the new page's first
// control. The pages' captions, enabled states, images, highlights and tab visibility drive their tabs, and TabIndex
// never rests on a hidden tab: the active page of a hidden tab leaves TabIndex at -1.
//
// With DockSite set the control is a dock site whose dock clients are pages: a control docked into it gets a page of
// its own, captioned with the first line of its caption, whose tab shows while the control is visible; the control
// fills the page, and the page becomes active. Docked again here, the control's page moves to the end. A press on the
// tab of such a page begins a drag of the control, a double click undocks it (it floats); a control that leaves
// takes its page with it, and the next page becomes active.

#include "ui/pagecontrol/tabs/uiTabControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

using TuiPageChangingEvent = std::function<void(rtl::TObject* sender, TuiTabSheet* newPage, bool& allowChange)>;

class TuiPageControl : public TuiCustomTabControl {
    RTL_DECLARE_CLASS(TuiPageControl, TuiCustomTabControl)
public:
    explicit TuiPageControl(rtl::TComponent* owner) : TuiCustomTabControl(owner) {}
    // The pages stay; they only forget the control.
    ~TuiPageControl() override;

    // The active page is repainted with the control, since it shows the control's page area.
    void Invalidate() override;
    // The tabs take what the pages were given while the form was read; at run time an active page read hidden is
    // dropped, so that its tab can show it again.
    void Loaded() override;

    TuiTabSheet* ActivePage() const { return FActivePage; }
    // Shows page (nullptr: none) after OnChanging and OnPageChanging agree; TabIndex follows, -1 for a page whose tab
    // is hidden. A page of another control is ignored.
    void SetActivePage(TuiTabSheet* page);
    int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
    // The page at index, in page order; raises EListError for an index out of range.
    TuiTabSheet* Pages(int32_t index) const;

    // The next page after current (from the end or the start when current is none of the pages) in the direction,
    // wrapping round, that (with checkTabVisible) has a visible tab and is enabled; nullptr when none is.
    TuiTabSheet* FindNextPage(TuiTabSheet* current, bool goForward, bool checkTabVisible) const;
    // Makes the next such page active when there is one other than the active page.
    void SelectNextPage(bool goForward, bool checkTabVisible = true);

    using TuiCustomTabControl::OnChanging;
    using TuiCustomTabControl::SetOnChanging;
    using TuiCustomTabControl::TabIndex;
    const TuiPageChangingEvent& OnPageChanging() const { return FOnPageChanging; }
    void SetOnPageChanging(TuiPageChangingEvent handler) { FOnPageChanging = std::move(handler); }

    // Docking. A control may dock unless it is docked here already; the dock rectangle is the control's window.
    void GetSiteInfo(vcl::TControl* client, vcl::TRect& influenceRect, vcl::TPoint mousePos, bool& canDock) override;
    void DockOver(vcl::TDragDockObject& source, int32_t x, int32_t y, vcl::TDragState state, bool& accept) override;
    void DockClient(vcl::TDragDockObject& source) override;
    bool DoUnDock(vcl::TWinControl* newTarget, vcl::TControl* client) override;
    // The caption's first line becomes the page's caption, the visibility its tab's.
    void DockClientChanged(vcl::TControl& client, uint32_t change) override;
    // The page a control docked here stands on; nullptr when the control is not docked here.
    TuiTabSheet* DockedPageOf(const vcl::TControl* client) const;
    // The control docked on page; nullptr for none.
    vcl::TControl* DockClientOf(const TuiTabSheet& page) const;

    // A page of this control that is to show (its own Show, or a Show of a control on it) becomes the active page.
    void ShowControl(vcl::TControl* control) override;

    bool IsPageControl() const override { return true; }
    rtl::TObject* GetActivePageObject() const override;
    // The page whose tab is at tabIndex; nullptr for -1 or an index past the pages.
    TuiTabSheet* GetTabObject(int32_t tabIndex) const override;
    // Paints the page area under page into the page's device context, as the page's background.
    void PaintPageBackground(const TuiTabSheet& page, HDC dc);

protected:
    // OnChanging, then OnPageChanging with the page of the new tab, then the focus leaving the active page.
    bool CanChange(int32_t newIndex) override;
    // Frees the active page.
    void CloseActiveTab() override;
    void TabsChanged() override;
    // The page of the new tab becomes active, with change events locked: OnChange follows once.
    void TabIndexChanged() override;
    // OnPageChanging, unless changes are locked.
    virtual bool CanChangeActivePage(TuiTabSheet* newPage);
    // The new dock client goes onto the page made for it.
    void DoAddDockClient(vcl::TControl* client, const vcl::TRect& rect) override;
    // The next page becomes active and the page the client left is freed.
    void DoRemoveDockClient(vcl::TControl* client) override;
    // Remembers the page of a control leaving the site and releases the control from filling it; true.
    virtual bool DoUnDockPage(vcl::TControl* client);
    // A left press on the tab of a docked control's page begins a drag of the control; a double click undocks it.
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int32_t x, int32_t y) override;

private:
    friend class TuiTabSheet;

    int32_t IndexOfPage(const TuiTabSheet& page) const;
    // The page whose tab is TabIndex becomes active.
    void SyncActivePageWithTabIndex();
    // SetActivePage; handlers may refuse only when askHandlers.
    void ActivatePage(TuiTabSheet* page, bool askHandlers);
    void ChangeActivePage(TuiTabSheet* page, bool askHandlers);
    // TabIndex to the active page's tab (-1 when it is hidden or there is no active page), change events locked.
    void FollowActivePage();
    // A focused control on the active page leaves it for the page; an exit handler that keeps the focus keeps the
    // page as well. Whether the focus is off the page's controls (false also when the control went meanwhile).
    bool FocusLeavesActivePage();
    // What a sheet does to join and leave the control.
    void InsertPage(TuiTabSheet& page);
    void RemovePage(TuiTabSheet& page);
    void MovePage(TuiTabSheet& page, int32_t index);
    // The page taking the place of a removed active one: the next one with a visible, enabled tab, else the nearest
    // before it (at design time any page).
    TuiTabSheet* SuccessorOf(const TuiTabSheet& page) const;
    bool IsSelectablePage(const TuiTabSheet& page) const;
    // The tab shows the page's caption, enabled state, image, highlight and tab visibility.
    void RefreshTab(TuiTabSheet& page);

    TuiTabSheet* FActivePage = nullptr; // not owned
    bool FActivePageSetting = false;
    bool FPageInserting = false;
    std::vector<TuiTabSheet*> FPages;      // not owned: each page is owned by its owner and lives on the control
    TuiTabSheet* FNewDockSheet = nullptr;  // not owned: the page made for a control being docked, while it docks
    TuiTabSheet* FUndockingPage = nullptr; // not owned: the page of a control leaving, freed once it has left
    TuiPageChangingEvent FOnPageChanging;
};

} // namespace ui
