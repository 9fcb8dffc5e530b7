// The page control driven as a user and a program drive it: the first page active, pages read with their form, tabs
// choosing pages once the change events agree, pages and their controls shown by a program, a tab's page as a drawing
// handler finds it, pages removed, hidden and moved (PageIndex and its errors), sheets refusing other parents, the
// focus following the page, Ctrl+Tab from inside a page, the pages' show and hide events, and a page's background
// painted from the page control.

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "tests/ui/support/FreedMemoryWatch.h"
#include "ui/pagecontrol/painters/uiPCStandardPainter.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/Form.h"
#include "vcl/forms/FormLoader.h"
#include "vcl/forms/MessageBoxSeam.h"
#include "vcl/imagelists/ImageList.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Messages.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

using ui_test::ShowPageControlForm;

// Which pages are shown, one letter each: "_X_" when only the second one is.
std::string ShownPages(const ui_test::TPageControlForm& host) {
    std::string shown;
    for (const TuiTabSheet* page : host.Pages) {
        shown += page->Visible() ? 'X' : '_';
    }
    return shown;
}

TEST(uiPageControl, TheFirstPageBecomesActiveWithItsTabSelected) {
    // The captions are given in page order, so page indexes 0 to 2 match tab indexes while no tab
    // is hidden.
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three"});
    TuiPageControl& control = *host.Control;
    EXPECT_EQ(control.ActivePage(), host.Pages[0]);
    EXPECT_EQ(control.TabIndex(), 0);
    EXPECT_EQ(ShownPages(host), "X__");
    // The list holds one tab per page with a visible tab; all three are visible here.
    ASSERT_EQ(control.VisibleTabs().Count(), 3);
    EXPECT_EQ(control.VisibleTabs().Tab(2).Caption(), u"Three");
    // A tab's Object() is the sheet it stands for.
    EXPECT_EQ(control.VisibleTabs().Tab(2).Object(), host.Pages[2]);
    // This compares addresses, so the page's Tab() is the very entry held in the visible list, not
    // a copy.
    EXPECT_EQ(host.Pages[1]->Tab(), &control.VisibleTabs().Tab(1));
    EXPECT_EQ(host.Pages[0]->BoundsRect(), control.GetPageAreaRect()) << "a page fills the page area";
}

// A page control read with its form: each sheet is placed on the control before its caption and the rest are read.
struct TReadPageControl {
    // Holds the form everything was read into; Control and Pages are found in it by name after
    // reading.
    ui_test::TFormPtr<vcl::TForm> Form;
    TuiPageControl* Control = nullptr;
    std::vector<TuiTabSheet*> Pages;
};

// readSecondPage is the reader for the "Two" sheet, so each test decides what the second page is
// given while the form is read. references are passed on to LoadForm, for example to set the
// control's ActivePage to a named sheet.
TReadPageControl ReadPageControl(std::function<void(vcl::TForm&, TuiTabSheet&)> readSecondPage,
                                 std::vector<vcl::TReferenceEntry<vcl::TForm>> references) {
    TReadPageControl read{ui_test::CreateTestForm<vcl::TForm>()};
    // This builds the default reader for the other sheets, which sets only the caption; the
    // captured pointer is a string literal, so it outlives the call.
    const auto readPage = [](const char16_t* caption) {
        return [caption](vcl::TForm&, TuiTabSheet& page) { page.SetCaption(caption); };
    };
    // Components are listed in creation order: the control first, then each sheet naming "Pages"
    // as its parent.
    vcl::LoadForm<vcl::TForm>(
        *read.Form,
        {.Components = {vcl::Component<TuiPageControl, vcl::TForm>(u"Pages", u"",
                                                                   [](vcl::TForm&, TuiPageControl& control) {
                                                                       // The control gets the standard look and feel and
                                                                       // its 300x200 box before any sheet is read onto it.
                                                                       control.LookAndFeel().SetKind(lfStandard);
                                                                       control.SetBounds(0, 0, 300, 200);
                                                                   }),
                        vcl::Component<TuiTabSheet, vcl::TForm>(u"One", u"Pages", readPage(u"One")),
                        vcl::Component<TuiTabSheet, vcl::TForm>(u"Two", u"Pages", readSecondPage),
                        vcl::Component<TuiTabSheet, vcl::TForm>(u"Three", u"Pages", readPage(u"Three"))},
         .References = std::move(references)});
    // The casts rely on each name above being given to the matching component type.
    read.Control = static_cast<TuiPageControl*>(read.Form->FindComponent(u"Pages"));
    for (const char16_t* name : {u"One", u"Two", u"Three"}) {
        read.Pages.push_back(static_cast<TuiTabSheet*>(read.Form->FindComponent(name)));
    }
    // The form is shown and pending messages are pumped before returning, so tabs are laid out
    // before a test reads or clicks them.
    ui_test::ShowTestForm(*read.Form, 300, 200);
    ui_test::PumpMessages(0);
    return read;
}

TEST(uiPageControl, TabsShowWhatTheirPagesWereGivenWhileTheFormWasRead) {
    // All four tab-driving properties are set while reading, to check that each reaches the tab
    // once reading ends.
    const auto readTwo = [](vcl::TForm&, TuiTabSheet& page) {
        page.SetCaption(u"Two");
        page.SetImageIndex(2);
        page.SetHighlighted(true);
        page.SetEnabled(false);
    };
    // The reference calls the "Pages" control's SetActivePage with sheet "Three", so the active
    // page is set through the reference rather than by a reader.
    auto read =
        ReadPageControl(readTwo, {vcl::Reference<vcl::TForm>(u"Pages", u"Three", &TuiPageControl::SetActivePage)});
    TuiPageControl& control = *read.Control;
    const TuiVisibleTabList& tabs = control.VisibleTabs();
    ASSERT_EQ(tabs.Count(), 3);
    const std::vector<rtl::UnicodeString> captions{tabs.Tab(0).Caption(), tabs.Tab(1).Caption(), tabs.Tab(2).Caption()};
    EXPECT_EQ(captions, (std::vector<rtl::UnicodeString>{u"One", u"Two", u"Three"}));
    const TuiTab& two = tabs.Tab(1);
    EXPECT_EQ(two.ImageIndex(), 2);
    EXPECT_TRUE(two.Highlighted());
    EXPECT_FALSE(two.Enabled());
    EXPECT_EQ(tabs.Tab(0).ImageIndex(), -1) << "a page without an image gives its tab none";
    // Page "Three" is index 2 and no tab is hidden, so the active page's tab index is 2.
    EXPECT_EQ(control.ActivePage(), read.Pages[2]);
    EXPECT_EQ(control.TabIndex(), 2);

    // In this second read, Two's tab is hidden, so the visible tabs are One and Three, and Three
    // moves to visible position 1.
    auto hiddenTab = ReadPageControl(
        [](vcl::TForm&, TuiTabSheet& page) {
            page.SetCaption(u"Two");
            page.SetTabVisible(false);
        },
        {vcl::Reference<vcl::TForm>(u"Pages", u"One", &TuiPageControl::SetActivePage)});
    EXPECT_EQ(hiddenTab.Control->VisibleTabs().Count(), 2) << "a page read with its tab hidden has no tab";
    EXPECT_EQ(hiddenTab.Control->VisibleTabs().Tab(1).Caption(), u"Three");

    // The counter is captured by reference. The OnChange handler is installed from inside the
    // second page's reader, while reading is still going on.
    int changes = 0;
    auto activeHidesItsTab = ReadPageControl(
        [&changes](vcl::TForm&, TuiTabSheet& page) {
            page.SetCaption(u"Two");
            // PageControl() is already set here because the sheet is placed on the control before
            // its reader runs.
            page.PageControl()->SetOnChange([&changes](rtl::TObject*) { ++changes; });
            page.PageControl()->SetActivePage(&page);
            page.SetTabVisible(false);
        },
        {});
    EXPECT_EQ(activeHidesItsTab.Control->ActivePage(), activeHidesItsTab.Pages[1])
        << "as an active page given with its tab hidden, it stays shown without a tab";
    // The active page has no visible tab, so no tab is selected.
    EXPECT_EQ(activeHidesItsTab.Control->TabIndex(), -1);
    EXPECT_EQ(activeHidesItsTab.Control->VisibleTabs().Count(), 2);
    EXPECT_EQ(changes, 0) << "nothing changes while the form is read";
}

TEST(uiPageControl, AnActivePageHiddenWhileTheFormWasReadIsDroppedSoItsTabCanShowIt) {
    // Page Two is made active and then hidden during reading.
    auto read = ReadPageControl(
        [](vcl::TForm&, TuiTabSheet& page) {
            page.SetCaption(u"Two");
            page.PageControl()->SetActivePage(&page);
            page.SetVisible(false);
        },
        {});
    TuiPageControl& control = *read.Control;
    // After reading, the control has dropped the hidden active page: there is no active page and
    // no selected tab.
    EXPECT_EQ(control.ActivePage(), nullptr);
    EXPECT_EQ(control.TabIndex(), -1);

    // Visible tab 1 is Two's tab; clicking it activates the page and shows it again.
    ui_test::Click(control, ui_test::TabCenter(control, 1));
    EXPECT_EQ(control.ActivePage(), read.Pages[1]);
    EXPECT_TRUE(read.Pages[1]->Visible());
}

TEST(uiPageControl, AChosenTabShowsItsPageOnceTheChangeEventsAgree) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three"}, ui_test::TFormPlacement::OnScreen);
    TuiPageControl& control = *host.Control;
    bool allowChanging = true;
    bool allowPageChanging = true;
    std::vector<TuiTabSheet*> asked;
    int changes = 0;
    // OnChanging can refuse any change. OnPageChanging is also given the target page, which is
    // recorded in asked, and can refuse too. OnChange counts each change that went through.
    control.SetOnChanging([&](rtl::TObject*, bool& allow) { allow = allowChanging; });
    control.SetOnPageChanging([&](rtl::TObject*, TuiTabSheet* page, bool& allow) {
        asked.push_back(page);
        allow = allowPageChanging;
    });
    control.SetOnChange([&](rtl::TObject*) { ++changes; });

    ui_test::Click(control, ui_test::TabCenter(control, 1));
    EXPECT_EQ(control.ActivePage(), host.Pages[1]);
    EXPECT_EQ(ShownPages(host), "_X_");
    // The first click asked OnPageChanging once, with page Two as the target.
    EXPECT_EQ(asked, std::vector<TuiTabSheet*>{host.Pages[1]});
    EXPECT_EQ(changes, 1);

    // Two refusals follow in turn: a click refused by OnPageChanging, then a program's
    // SetActivePage refused by OnChanging. Both leave the page, the tab, the shown pages and the
    // change count as they were after the first click.
    allowPageChanging = false;
    ui_test::Click(control, ui_test::TabCenter(control, 2));
    allowPageChanging = true;
    allowChanging = false;
    control.SetActivePage(host.Pages[0]);
    EXPECT_EQ(control.ActivePage(), host.Pages[1]) << "refused, nothing moves";
    EXPECT_EQ(control.TabIndex(), 1);
    EXPECT_EQ(ShownPages(host), "_X_");
    EXPECT_EQ(changes, 1);

    allowChanging = true;
    // With both handlers allowing again, the program's choice goes through and raises OnChange a
    // second time.
    control.SetActivePage(host.Pages[2]);
    EXPECT_EQ(control.TabIndex(), 2) << "the tab follows the page";
    EXPECT_EQ(ShownPages(host), "__X");
    EXPECT_EQ(changes, 2);
}

// A change handler that frees the page control (a wizard that replaces itself) ends the control's work on it, whether
// a tab was clicked or the program chose the page, and whichever handler frees it.
TEST(uiPageControl, APageControlFreedByItsChangeHandlerIsLeftAlone) {
    // These are the three handlers that can free the control, chosen for each case.
    enum THandler { Changing, PageChanging, Change };
    const struct {
        const char* Name;
        THandler Handler;
        bool ByClick;
    } cases[] = {
        {"OnChanging, click", Changing, true},
        {"OnPageChanging, click", PageChanging, true},
        {"OnChange, click", Change, true},
        {"OnChanging, program", Changing, false},
        {"OnPageChanging, program", PageChanging, false},
        {"OnChange, program", Change, false},
    };
    // Each case builds a fresh form, so a control freed in one case has no effect on the next.
    for (const auto& freeCase : cases) {
        SCOPED_TRACE(freeCase.Name);
        auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three"}, ui_test::TFormPlacement::OnScreen);
        TuiPageControl* control = host.Control;
        // The link reports later whether the control still exists.
        const vcl::TControlLink link(control);
        // The watch tracks freed memory from this point on; the test expects no freed block to be
        // written after the control is gone.
        ui_test::TFreedMemoryWatch watch;
        int calls = 0;
        // std::exchange clears the local pointer as the control is freed, so after the handler
        // runs nothing below reaches the control through it.
        const auto freeControl = [&] {
            ++calls;
            rtl::TComponent::Free(std::exchange(control, nullptr));
        };
        switch (freeCase.Handler) {
        case Changing:
            // Each handler lambda copies freeControl, which captures control and calls by
            // reference.
            control->SetOnChanging([freeControl](rtl::TObject*, bool&) { freeControl(); });
            break;
        case PageChanging:
            control->SetOnPageChanging([freeControl](rtl::TObject*, TuiTabSheet*, bool&) { freeControl(); });
            break;
        case Change:
            control->SetOnChange([freeControl](rtl::TObject*) { freeControl(); });
            break;
        }
        if (freeCase.ByClick) {
            // Press and release reach the control before the test looks again: the press frees it.
            ui_test::ClickAtOnce(*control, ui_test::TabCenter(*control, 1));
        } else {
            control->SetActivePage(host.Pages[1]);
        }
        // Pending messages are handled before checking, so any work posted for the freed control
        // runs first. A call count of 1 shows the handler ran exactly once.
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(link.Alive());
        EXPECT_EQ(watch.BlocksWrittenAfterFree(), 0);
    }
}

// A program shows a page, or a control on a page, with Show: that page becomes the active one, as a chosen tab's.
TEST(uiPageControl, ShowingAPageOrAControlOnItMakesThatPageActive) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three"}, ui_test::TFormPlacement::OnScreen);
    TuiPageControl& control = *host.Control;
    // The edit is owned by the form, placed on the third page and hidden, so showing it later is
    // what brings its page forward.
    auto* edit = new vcl::TEdit(host.Form.get());
    edit->SetParent(host.Pages[2]);
    edit->Hide();
    int changes = 0;
    control.SetOnChange([&](rtl::TObject*) { ++changes; });

    // Show is called on a sheet that is not active.
    host.Pages[1]->Show();
    EXPECT_EQ(control.ActivePage(), host.Pages[1]);
    EXPECT_EQ(control.TabIndex(), 1);
    EXPECT_EQ(ShownPages(host), "_X_");

    // Showing a control whose page is not active makes its parent page the active one. The window
    // check confirms the edit really is visible.
    edit->Show();
    EXPECT_EQ(control.ActivePage(), host.Pages[2]) << "the page holding the control";
    EXPECT_EQ(control.TabIndex(), 2);
    EXPECT_EQ(ShownPages(host), "__X");
    EXPECT_TRUE(IsWindowVisible(edit->Handle()));
    // Each Show that changed the page raised OnChange once.
    EXPECT_EQ(changes, 2);
}

TEST(uiPageControl, ATabDrawingHandlerFindsTheTabsPageByTabIndex) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three", u"Four"});
    TuiPageControl& control = *host.Control;
    // Two's tab is hidden and Four is moved to index 0. The page order becomes Four, One, Two,
    // Three, with tab indexes 0 to 3. The visible tabs are Four, One and Three; One is still
    // active.
    host.Pages[1]->SetTabVisible(false);
    host.Pages[3]->SetPageIndex(0);
    control.SetOwnerDraw(true);
    std::vector<rtl::TObject*> drawn;
    control.SetOnDrawTab([&drawn](TuiCustomTabControl* sender, TuiTab* tab, bool& /*defaultDraw*/) {
        // tab->Index() counts hidden tabs too. So Three, in visible position 2, has index 3, and
        // GetTabObject still finds its page.
        drawn.push_back(sender->GetTabObject(tab->Index()));
    });
    // Painting the strip calls OnDrawTab once for each visible tab.
    ui_test::PaintTabControl(control);
    EXPECT_EQ(drawn, (std::vector<rtl::TObject*>{host.Pages[0], host.Pages[3], host.Pages[2]}))
        << "the active tab first; a hidden tab keeps its index, and a moved page takes its tab's";

    const TuiCustomTabControl& tabs = control;
    EXPECT_EQ(tabs.GetTabObject(2), host.Pages[1]) << "a hidden tab still has its page";
    // Tab indexes run from 0 to 3 here, so -1 and 4 find no page.
    EXPECT_EQ(tabs.GetTabObject(-1), nullptr);
    EXPECT_EQ(tabs.GetTabObject(4), nullptr);
}

TEST(uiPageControl, ARemovedActivePageHandsOverToTheNextPageWithAVisibleTab) {
    // With A, B, C and D, C's tab hidden and B active, freeing B passes over C and hands the page
    // to D.
    auto host = ShowPageControlForm(400, 200, {u"A", u"B", u"C", u"D"});
    TuiPageControl& control = *host.Control;
    host.Pages[2]->SetTabVisible(false);
    control.SetActivePage(host.Pages[1]);
    rtl::TComponent::Free(host.Pages[1]);
    // This keeps host.Pages in step with the control: A, C, D.
    host.Pages.erase(host.Pages.begin() + 1);
    EXPECT_EQ(control.ActivePage(), host.Pages[2]) << "D: C's tab is hidden";
    // TabIndex counts hidden tabs: A is 0, C is 1 and D is 2, even though D is visible tab 1.
    EXPECT_EQ(control.TabIndex(), 2);
    EXPECT_EQ(ShownPages(host), "__X");

    // D is last, and the page before it, C, has a hidden tab, so the active page falls back to A.
    rtl::TComponent::Free(host.Pages[2]);
    host.Pages.pop_back();
    EXPECT_EQ(control.ActivePage(), host.Pages[0]) << "none after D, so the one before it with a visible tab";
    EXPECT_EQ(control.TabIndex(), 0);

    // A page that is not shown leaves the shown one in place.
    control.SetActivePage(host.Pages[1]);
    // C's tab is hidden, so C becomes active with no tab selected.
    EXPECT_EQ(control.TabIndex(), -1);
    // Freeing A, which is not active, leaves C active and one page on the control.
    rtl::TComponent::Free(host.Pages[0]);
    host.Pages.erase(host.Pages.begin());
    EXPECT_EQ(control.ActivePage(), host.Pages[0]);
    EXPECT_EQ(control.PageCount(), 1);

    // Taking the last page off the control clears its parent, the active page and every tab.
    host.Pages[0]->SetPageControl(nullptr);
    EXPECT_EQ(control.ActivePage(), nullptr) << "the last page leaves none";
    EXPECT_EQ(host.Pages[0]->Parent(), nullptr);
    EXPECT_EQ(control.VisibleTabs().Count(), 0);
}

TEST(uiPageControl, APageWithAHiddenTabIsShownWithoutATab) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three"});
    TuiPageControl& control = *host.Control;
    // Three's tab is hidden before the page is activated.
    host.Pages[2]->SetTabVisible(false);
    control.SetActivePage(host.Pages[2]);
    EXPECT_EQ(control.ActivePage(), host.Pages[2]);
    EXPECT_EQ(ShownPages(host), "__X");
    EXPECT_EQ(control.TabIndex(), -1);
    // Neither index names a tab while the active page has none.
    EXPECT_EQ(control.MainTabVisibleIndex(), -1);
    host.Pages[2]->SetTabVisible(true);
    EXPECT_EQ(control.TabIndex(), 2) << "its tab shows and is selected";
}

TEST(uiPageControl, HidingTheSelectedTabSelectsTheTabNowInItsPlace) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three"});
    TuiPageControl& control = *host.Control;
    // Two is active before its tab is hidden.
    control.SetActivePage(host.Pages[1]);
    // Hiding the selected tab activates the page whose tab now takes its visible place, which is
    // Three.
    host.Pages[1]->SetTabVisible(false);
    EXPECT_EQ(control.ActivePage(), host.Pages[2]);
    EXPECT_EQ(control.TabIndex(), 2);
    // Three's tab was the last visible one, so the page before it, One, is chosen.
    host.Pages[2]->SetTabVisible(false);
    EXPECT_EQ(control.ActivePage(), host.Pages[0]) << "after the last visible tab, the one before it";
    EXPECT_EQ(ShownPages(host), "X__");
}

TEST(uiPageControl, APagesCaptionEnabledStateImageAndHighlightDriveItsTab) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"});
    TuiTabSheet& page = *host.Pages[1];
    // The tab pointer is taken once; every setter on the page below shows up in that same tab.
    TuiTab& tab = *page.Tab();
    page.SetCaption(u"Renamed");
    page.SetEnabled(false);
    page.SetImageIndex(4);
    page.SetHighlighted(true);
    EXPECT_EQ(tab.Caption(), u"Renamed");
    EXPECT_FALSE(tab.Enabled());
    EXPECT_EQ(tab.ImageIndex(), 4);
    EXPECT_TRUE(tab.Highlighted());
    // A negative image index is stored as -1, on both the page and its tab.
    page.SetImageIndex(-3);
    EXPECT_EQ(page.ImageIndex(), -1);
    EXPECT_EQ(tab.ImageIndex(), -1);

    // The tab's image is set directly, apart from its page. Assigning an image list then rebuilds
    // each tab from its page, so it goes back to the page's -1.
    tab.SetImageIndex(2);
    vcl::TImageList images(host.Form.get());
    host.Control->SetImages(&images);
    EXPECT_EQ(tab.ImageIndex(), -1) << "the tabs change: each takes its page's image again";
    // The list is cleared from the control before the local image list goes out of scope at the
    // end of the test.
    host.Control->SetImages(nullptr);
}

TEST(uiPageControl, PageIndexMovesPageAndTabTogetherAndRaisesOutsideThePages) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two", u"Three"});
    TuiPageControl& control = *host.Control;
    control.SetActivePage(host.Pages[1]);
    // Both 3 and -1 lie outside 0 to 2, so each must raise EListError. The message names the value
    // and the range, whose upper end is the page count minus 1. If a value is accepted,
    // ADD_FAILURE reports it.
    for (const int32_t bad : {3, -1}) {
        try {
            host.Pages[0]->SetPageIndex(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const rtl::EListError& error) {
            EXPECT_EQ(error.Message(),
                      (bad == 3 ? u"3" : u"-1") + std::u16string(u" is an invalid PageIndex value.  PageIndex must be "
                                                                 u"between 0 and 2"));
        }
    }
    EXPECT_EQ(host.Pages[0]->PageIndex(), 0) << "nothing moved";
    // Moving One to index 2 gives the order Two, Three, One. Two stays active, and its tab is now
    // index 0.
    host.Pages[0]->SetPageIndex(2);
    EXPECT_EQ(host.Pages[0]->PageIndex(), 2);
    EXPECT_EQ(control.Pages(0), host.Pages[1]);
    EXPECT_EQ(control.VisibleTabs().Tab(2).Caption(), u"One");
    EXPECT_EQ(control.VisibleTabs().Tab(0).Caption(), u"Two");
    EXPECT_EQ(control.TabIndex(), 0) << "the tab follows the active page";
    EXPECT_EQ(control.ActivePage(), host.Pages[1]);

    // A sheet with no owner and no page control has index -1. Setting its index must not raise,
    // since gtest fails the test on an escaping exception.
    TuiTabSheet loose(nullptr);
    EXPECT_EQ(loose.PageIndex(), -1);
    loose.SetPageIndex(5);
}

TEST(uiPageControl, ASheetRefusesAParentOtherThanAPageControl) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"});
    // The panel is owned by the form and placed on it; the sheet is then given the panel as its
    // parent.
    auto* panel = new vcl::TPanel(host.Form.get());
    panel->SetParent(host.Form.get());
    host.Pages[1]->SetParent(panel);
    // The new parent is not taken: the sheet stays on its control, and the page count is
    // unchanged.
    EXPECT_EQ(host.Pages[1]->Parent(), host.Control);
    EXPECT_EQ(host.Pages[1]->PageControl(), host.Control);
    EXPECT_EQ(host.Control->PageCount(), 2);
}

TEST(uiPageControl, AFocusInsideTheOldPageMovesToTheNewPagesFirstControl) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"}, ui_test::TFormPlacement::OnScreen);
    TuiPageControl& control = *host.Control;
    auto addEdit = [](TuiTabSheet& page, int top) {
        // Each edit is owned by its page's owner. On page Two the edit at top 10 is added first,
        // and it is the one expected to receive the focus.
        auto* edit = new vcl::TEdit(page.Owner());
        edit->SetBounds(10, top, 100, 22);
        edit->SetParent(&page);
        return edit;
    };
    vcl::TEdit* first = addEdit(*host.Pages[0], 10);
    vcl::TEdit* second = addEdit(*host.Pages[1], 10);
    addEdit(*host.Pages[1], 40);
    // Pending messages are handled so the focus has settled before Focused() is checked.
    first->SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(first->Focused());

    control.SetActivePage(host.Pages[1]);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(second->Focused());

    // With the focus in an edit on page Two, Ctrl+Tab moves to the next page, wrapping to One, and
    // the focus goes to that page's edit.
    ui_test::PressKey(VK_TAB, {vcl::ssCtrl});
    EXPECT_EQ(control.ActivePage(), host.Pages[0]) << "Ctrl+Tab from an edit on a page";
    EXPECT_TRUE(first->Focused());
    // Ctrl is held through synthetic input, so the dialog key sent straight to the form sees it as
    // pressed. A result of 1 means the key was handled, and the page moves back to Two.
    ui_test::KeyDown(VK_CONTROL);
    EXPECT_EQ(host.Form->Perform(vcl::CM_DIALOGKEY, VK_TAB, 0), 1);
    ui_test::KeyUp(VK_CONTROL);
    EXPECT_EQ(control.ActivePage(), host.Pages[1]);
}

// An edit on the first page, holding the focus.
vcl::TEdit* FocusedEditOnFirstPage(const ui_test::TPageControlForm& host) {
    // The edit is owned by the form and placed on page One; pending messages are handled so the
    // focus is really held before returning.
    auto* edit = new vcl::TEdit(host.Form.get());
    edit->SetBounds(10, 10, 100, 22);
    edit->SetParent(host.Pages[0]);
    edit->SetFocus();
    ui_test::ProcessPendingMessages();
    return edit;
}

TEST(uiPageControl, AnExitHandlerThatKeepsTheFocusKeepsThePage) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"}, ui_test::TFormPlacement::OnScreen);
    TuiPageControl& control = *host.Control;
    vcl::TEdit* edit = FocusedEditOnFirstPage(host);
    // The exit handler takes the focus back, so the page change is dropped and page One, its tab
    // and its shown state all stay.
    edit->SetOnExit([edit](rtl::TObject*) { edit->SetFocus(); });
    control.SetActivePage(host.Pages[1]);
    EXPECT_EQ(control.ActivePage(), host.Pages[0]);
    EXPECT_EQ(control.TabIndex(), 0);
    EXPECT_EQ(ShownPages(host), "X_");
}

// The focused edit on the first page, refusing to lose the focus as an editor holding an invalid value does: it takes
// the focus back and raises.
vcl::TEdit* FocusedEditRefusingExit(const ui_test::TPageControlForm& host) {
    vcl::TEdit* edit = FocusedEditOnFirstPage(host);
    edit->SetOnExit([edit](rtl::TObject*) {
        // The focus is taken back before throwing, so it is already back when the exception leaves
        // the exit handler.
        edit->SetFocus();
        throw rtl::Exception(u"The edit value is invalid.");
    });
    return edit;
}

// An editor whose entry does not validate takes the focus back and raises as it loses it: a tab clicked then leaves
// its page and tab as they were, with the one error shown.
TEST(uiPageControl, AnEntryRefusedOnExitKeepsThePageAndItsTab) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"}, ui_test::TFormPlacement::OnScreen);
    TuiPageControl& control = *host.Control;
    vcl::TEdit* edit = FocusedEditRefusingExit(host);
    // The recorder collects the message boxes raised while it lives, so the error is recorded
    // rather than waited on.
    ui_test::TRecordedMessageBoxes boxes;
    ui_test::Click(control, ui_test::TabCenter(control, 1));
    ui_test::ProcessPendingMessages();
    // Exactly one box is shown, carrying the exception's text. The ASSERT stops the test before
    // front() is read on an empty list.
    EXPECT_EQ(boxes.Shown.size(), 1u);
    ASSERT_FALSE(boxes.Shown.empty());
    EXPECT_EQ(boxes.Shown.front().Text, u"The edit value is invalid.");
    EXPECT_EQ(control.ActivePage(), host.Pages[0]);
    EXPECT_EQ(control.TabIndex(), 0);
    EXPECT_EQ(ShownPages(host), "X_");
    EXPECT_TRUE(edit->Focused());
}

// What the page control shows while a message box is up: its tab index and its tab strip's pixels.
class TStripAtMessageBox final : public vcl::IMessageBoxPresenter {
public:
    // The constructor installs this object as the message box presenter and keeps the previous
    // one; the destructor restores it. Copying is deleted, so the restore happens once.
    explicit TStripAtMessageBox(TuiPageControl& control)
        : FControl(control), FPrevious(vcl::SetMessageBoxPresenter(this)) {}
    ~TStripAtMessageBox() { vcl::SetMessageBoxPresenter(FPrevious); }
    TStripAtMessageBox(const TStripAtMessageBox&) = delete;
    TStripAtMessageBox& operator=(const TStripAtMessageBox&) = delete;

    int32_t ShowMessageBox(HWND, rtl::UnicodeStringView, rtl::UnicodeStringView, uint32_t) override {
        // At each box, the control's tab index and its strip pixels are recorded; IDOK is returned
        // so the box ends at once.
        TabIndexes.push_back(FControl.TabIndex());
        Strips.push_back(Strip(FControl));
        return IDOK;
    }

    // The rows of the tab strip, above the page area.
    static std::vector<vcl::TColor> Strip(TuiPageControl& control) {
        // The rectangle spans the whole width, from the top down to the top of the page area.
        return ui_test::PaintTabControl(control)->PixelsIn({0, 0, control.Width(), control.GetPageAreaRect().Top});
    }

    std::vector<int32_t> TabIndexes;
    std::vector<std::vector<vcl::TColor>> Strips;

private:
    TuiPageControl& FControl;
    vcl::IMessageBoxPresenter* FPrevious;
};

// While the editor's error shows, the strip still marks the page that kept the focus, not the tab clicked.
TEST(uiPageControl, WhileAnEntryRefusedOnExitShowsItsErrorTheStripMarksThePageKept) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"}, ui_test::TFormPlacement::OnScreen);
    TuiPageControl& control = *host.Control;
    vcl::TEdit* edit = FocusedEditRefusingExit(host);
    // The strip is captured before the presenter is installed, while tab 0 is selected, so it can
    // be compared with the strip seen while the error box is up.
    const std::vector<vcl::TColor> before = TStripAtMessageBox::Strip(control);
    TStripAtMessageBox boxes(control);
    ui_test::Click(control, ui_test::TabCenter(control, 1));
    ui_test::ProcessPendingMessages();
    // One box is expected, and at that moment the selected tab is still 0, not the clicked tab 1.
    ASSERT_EQ(boxes.TabIndexes.size(), 1u);
    EXPECT_EQ(boxes.TabIndexes.front(), 0);
    EXPECT_TRUE(boxes.Strips.front() == before) << "the strip changed under the error";
    EXPECT_EQ(control.ActivePage(), host.Pages[0]);
    EXPECT_TRUE(edit->Focused());
}

TEST(uiPageControl, PagesTellWhenTheyShowAndHide) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"});
    std::vector<std::string> events;
    for (TuiTabSheet* page : host.Pages) {
        // With two pages, any page other than the first is "Two".
        const std::string name = page == host.Pages[0] ? "One" : "Two";
        page->SetOnShow([&events, name](rtl::TObject*) { events.push_back("show " + name); });
        page->SetOnHide([&events, name](rtl::TObject*) { events.push_back("hide " + name); });
    }
    host.Control->SetActivePage(host.Pages[1]);
    // The old page's hide event comes before the new page's show event.
    EXPECT_EQ(events, (std::vector<std::string>{"hide One", "show Two"}));
}

TEST(uiPageControl, AClosedTabFreesItsPage) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"}, ui_test::TFormPlacement::OnScreen);
    TuiPageControl& control = *host.Control;
    // The close button option is added to the defaults, so the painter places a close button.
    control.SetOptions(uiPCDefaultOptions + TuiPCOptions{pcoCloseButton});
    const vcl::TControlLink closed(host.Pages[0]);
    vcl::TRect close;
    // The close button's bounds are found in the standard painter's navigator queue; if there are
    // several close entries, the last one wins. A dynamic_cast to a reference throws std::bad_cast
    // if the painter is of another kind.
    for (const auto& entry : dynamic_cast<TuiPCStandardPainter&>(control.Painter()).NavigatorButtonQueue()) {
        if (entry.Button == nbClose) {
            close = entry.Bounds;
        }
    }
    // The click lands at the centre of the close button.
    ui_test::Click(control, {(close.Left + close.Right) / 2, (close.Top + close.Bottom) / 2});
    // Closing frees the active page One, and Two takes its place as the only page.
    EXPECT_FALSE(closed.Alive());
    EXPECT_EQ(control.ActivePage(), host.Pages[1]);
    EXPECT_EQ(control.PageCount(), 1);
}

TEST(uiPageControl, APageShowsThePageAreaUnderIt) {
    auto host = ShowPageControlForm(300, 200, {u"One", u"Two"});
    TuiPageControl& control = *host.Control;
    // The page follows the control's colour, so its erase paints aqua over the fuchsia fill, both
    // in the middle and at the corner.
    control.SetColor(vcl::clAqua);
    TuiTabSheet& page = *host.Pages[0];
    ui_test::TDibSurface surface(page.Width(), page.Height());
    surface.Fill(vcl::clFuchsia);
    // A return of 1 means the page erased the background itself.
    EXPECT_EQ(page.Perform(WM_ERASEBKGND, reinterpret_cast<uintptr_t>(surface.DC()), 0), 1);
    EXPECT_EQ(surface.Pixel(page.Width() / 2, page.Height() / 2), ui_test::Rgb(vcl::clAqua));
    EXPECT_EQ(surface.Pixel(0, 0), ui_test::Rgb(vcl::clAqua));

    // Giving the page its own colour turns ParentColor off. Painting the control then fills the
    // page area with yellow, while the pixel just left of the area keeps the cl3DLight frame.
    page.SetColor(vcl::clYellow);
    ASSERT_FALSE(page.ParentColor());
    const auto painted = ui_test::PaintTabControl(control);
    const vcl::TRect area = control.GetPageAreaRect();
    EXPECT_EQ(painted->Pixel(area.Left + 5, area.Top + 5), ui_test::Rgb(vcl::clYellow))
        << "a page of its own colour colours the page area";
    EXPECT_EQ(painted->Pixel(area.Right - 1, area.Bottom - 1), ui_test::Rgb(vcl::clYellow));
    EXPECT_EQ(painted->Pixel(area.Left - 1, area.Top + 5), ui_test::Rgb(vcl::cl3DLight)) << "the frame stays";
}

TEST(uiPageControl, ASheetsBorderWidthKeepsItsControlsInside) {
    auto host = ShowPageControlForm(300, 200, {u"One"});
    TuiTabSheet& page = *host.Pages[0];
    auto* panel = new vcl::TPanel(host.Form.get());
    panel->SetAlign(vcl::alClient);
    panel->SetParent(&page);
    // A border width of 6 insets the client-aligned panel by 6 on each side.
    page.SetBorderWidth(6);
    EXPECT_EQ(panel->BoundsRect(), (vcl::TRect{6, 6, page.Width() - 6, page.Height() - 6}));
    // A negative width is stored as 0, so the panel fills the page's client rectangle again.
    page.SetBorderWidth(-2);
    EXPECT_EQ(page.BorderWidth(), 0);
    EXPECT_EQ(panel->BoundsRect(), page.ClientRect());
}

} // namespace
} // namespace ui
