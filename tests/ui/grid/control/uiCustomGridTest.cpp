#include "ui/grid/control/uiCustomGrid.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "tests/ui/grid/common/RefreshCountingNavigator.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/data/controller/details/uiDataRelations.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/grid/control/uiGridHandlers.h"
#include "ui/grid/control/uiGridLevelStyles.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridController.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"
#include "ui/grid/view/uiGridViewOptions.h"
#include "ui/grid/view/uiGridViewStyles.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/FormLoader.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace ui {
namespace {

// A view info that counts its layouts.
class TCountingViewInfo : public TuiCustomGridViewInfo {
public:
    TCountingViewInfo(TuiCustomGridView& gridView, int& layouts) : TuiCustomGridViewInfo(gridView), FLayouts(layouts) {}

    void ControlFocusChanged() override { ++FocusNotices; }
    int FocusNotices = 0;
    std::function<void()> OnCalculate;

protected:
    void Calculate() override {
        ++FLayouts;
        if (OnCalculate) {
            OnCalculate();
        }
    }

private:
    int& FLayouts;
};

// A view's styles that record the indexes told of a change.
class TRecordingViewStyles : public TuiCustomGridViewStyles {
public:
    explicit TRecordingViewStyles(TuiCustomGridView& gridView) : TuiCustomGridViewStyles(gridView) {}
    std::vector<int32_t> ChangedIndexes;

protected:
    void Changed(int32_t index) override {
        ChangedIndexes.push_back(index);
        TuiCustomGridViewStyles::Changed(index);
    }
};

// A view that counts its layouts and repaints and records its focus hooks.
class TRecordingGridView : public TuiCustomGridView {
    RTL_DECLARE_CLASS(TRecordingGridView, TuiCustomGridView)
public:
    explicit TRecordingGridView(rtl::TComponent* owner) : TuiCustomGridView(owner) {}
    void FocusChanged(bool focused) override {
        FocusHooks.push_back(focused);
        TuiCustomGridView::FocusChanged(focused);
    }
    void Repaint(const vcl::TRect& /*rect*/) override {
        ++Repaints;
        if (RepaintLog) {
            RepaintLog->push_back(this);
        }
    }

    int Layouts = 0;
    int Repaints = 0;
    // Outlives the view, for tests that free it.
    std::vector<TuiCustomGridView*>* RepaintLog = nullptr;
    std::vector<bool> FocusHooks;

protected:
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        return std::make_unique<TCountingViewInfo>(*this, Layouts);
    }
    std::unique_ptr<TuiCustomGridViewStyles> CreateStyles() override {
        return std::make_unique<TRecordingViewStyles>(*this);
    }
};

// A page control filling the form, whose one page the grid fills; returns the page control.
TuiPageControl* PutGridOnAPage(vcl::TForm& form, TuiGrid& grid) {
    auto* pages = new TuiPageControl(&form);
    pages->SetAlign(vcl::alClient);
    pages->SetParent(&form);
    auto* sheet = new TuiTabSheet(&form);
    sheet->SetCaption(u"Sales");
    sheet->SetPageControl(pages);
    grid.SetParent(sheet);
    grid.SetAlign(vcl::alClient);
    return pages;
}

class GridTest : public ui_test::GridOnFormTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetOnLayoutChanged([this](TuiCustomGrid&, TuiCustomGridView* view) { LaidOut.push_back(view); });
    }
    TRecordingGridView* AddViewLevel() {
        auto* view = new TRecordingGridView(Form.get());
        Grid->Levels().Add().SetGridView(view);
        return view;
    }

    std::vector<TuiCustomGridView*> LaidOut;
};

class GridOnScreenTest : public ui_test::GridOnFormTest {
protected:
    GridOnScreenTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
};

// A form whose description reads a grid with its levels, each naming the grid or a level as its parent.
class TLevelsForm : public vcl::TForm {
    RTL_DECLARE_CLASS(TLevelsForm, vcl::TForm)
public:
    using vcl::TForm::TForm;
    TuiGrid* Grid = nullptr;
    TuiGridLevel* Orders = nullptr;
    TuiGridLevel* Lines = nullptr;
    TuiGridLevel* Notes = nullptr;
};

TEST(GridLevelReadingTest, AFormDescriptionAttachesLevelsToTheGridAndToEachOther) {
    auto form = ui_test::CreateTestForm<TLevelsForm>();
    vcl::TFormDescription<TLevelsForm> description;
    description.Components = {
        vcl::Component<TuiGrid>(u"uiGrid1", u"", &TLevelsForm::Grid, {}),
        vcl::Component<TuiGridLevel>(u"uiGrid1Level1", u"uiGrid1", &TLevelsForm::Orders,
                                     [](TLevelsForm&, TuiGridLevel& level) { level.SetCaption(u"Orders"); }),
        vcl::Component<TuiGridLevel>(u"uiGrid1Level2", u"uiGrid1Level1", &TLevelsForm::Lines, {}),
        vcl::Component<TuiGridLevel>(u"uiGrid1Level3", u"uiGrid1Level1", &TLevelsForm::Notes, {}),
    };
    vcl::LoadForm(*form, description);
    TuiGridLevel& root = form->Grid->Levels();
    ASSERT_EQ(root.Count(), 1);
    EXPECT_EQ(root.Items(0), form->Orders);
    EXPECT_EQ(form->Orders->Caption(), u"Orders");
    ASSERT_EQ(form->Orders->Count(), 2);
    EXPECT_EQ(form->Orders->Items(0), form->Lines);
    EXPECT_EQ(form->Orders->Items(1), form->Notes);
    EXPECT_EQ(form->Orders->GetParentComponent(), form->Grid);
    EXPECT_EQ(form->Lines->GetParentComponent(), form->Orders);
    EXPECT_TRUE(form->Lines->HasParent());
    EXPECT_EQ(form->Grid->ActiveLevel(), form->Orders);
    // Handed another parent, a level leaves the first.
    form->Notes->SetParentComponent(form->Lines);
    EXPECT_EQ(form->Orders->Count(), 1);
    EXPECT_EQ(form->Notes->Parent(), form->Lines);
    // A level cannot sit inside itself or its own descendants, nor in something that holds no levels.
    EXPECT_THROW(form->Orders->SetParentComponent(form->Notes), rtl::EInvalidOperation);
    EXPECT_THROW(form->Orders->SetParentComponent(form->Orders), rtl::EInvalidOperation);
    EXPECT_THROW(form->Lines->SetParentComponent(form.get()), rtl::EInvalidOperation);
    EXPECT_EQ(form->Notes->Parent(), form->Lines);
    EXPECT_EQ(form->Lines->Parent(), form->Orders);
    // The form frees the levels it owns with the grid, whichever goes first.
    form.reset();
}

TEST_F(GridTest, ANegativeDragOpeningWaitTimeIsStoredAsZero) {
    EXPECT_EQ(Grid->DragOpeningWaitTime(), 800);
    Grid->SetDragOpeningWaitTime(-5);
    EXPECT_EQ(Grid->DragOpeningWaitTime(), 0);
}

TEST_F(GridTest, TheFirstLevelWithAViewBecomesActiveAndFocused) {
    TRecordingGridView* view = AddViewLevel();
    EXPECT_EQ(Grid->ActiveLevel(), view->Level());
    EXPECT_EQ(Grid->FocusedView(), view);
    EXPECT_EQ(view->FocusHooks, std::vector<bool>{true});
    EXPECT_EQ(Grid->ViewCount(), 1);
}

TEST_F(GridTest, LevelSettingsRefuseValuesOutOfRange) {
    TuiGridLevel& level = Grid->Levels().Add();
    level.SetImageIndex(-7);
    EXPECT_EQ(level.ImageIndex(), -1);
    level.SetMaxDetailHeight(-3);
    EXPECT_EQ(level.MaxDetailHeight(), 0);
    level.Options().SetDetailFrameWidth(-2);
    EXPECT_EQ(level.Options().DetailFrameWidth(), 0);
    EXPECT_EQ(Grid->RootLevelOptions().DetailFrameWidth(), 0);
    EXPECT_EQ(Grid->Levels().Add().Options().DetailFrameWidth(), 1);

    struct TCase {
        int32_t MaxDetailHeight;
        int32_t Asked;
        int32_t Given;
    };
    for (const TCase& test : {TCase{150, 300, 150}, TCase{0, 300, 300}, TCase{150, 100, 100}, TCase{0, -5, 0}}) {
        level.SetMaxDetailHeight(test.MaxDetailHeight);
        int32_t height = test.Asked;
        level.CheckHeight(height);
        EXPECT_EQ(height, test.Given) << test.MaxDetailHeight << " " << test.Asked;
    }

    level.SetCaption(u"&Sales && returns");
    EXPECT_EQ(level.GetDisplayCaption(), u"Sales & returns");
}

TEST_F(GridTest, AViewSetOnASecondLevelLeavesTheFirst) {
    TRecordingGridView* view = AddViewLevel();
    TuiGridLevel* first = view->Level();
    TuiGridLevel& second = Grid->Levels().Add();
    second.SetGridView(view);
    EXPECT_EQ(first->GridView(), nullptr);
    EXPECT_EQ(second.GridView(), view);
    EXPECT_EQ(view->Level(), &second);
}

TEST_F(GridTest, MoveItemClampsTheIndex) {
    TuiGridLevel& level = Grid->Levels().Add();
    TuiGridLevel* children[] = {&level.Add(), &level.Add(), &level.Add()};
    level.MoveItem(children[0], 99);
    EXPECT_EQ(children[0]->Index(), 2);
    level.MoveItem(children[0], -4);
    EXPECT_EQ(children[0]->Index(), 0);
}

TEST_F(GridTest, HidingTheActiveTopLevelActivatesTheFirstVisibleOneAndFocusesItsView) {
    TRecordingGridView* first = AddViewLevel();
    TRecordingGridView* second = AddViewLevel();
    second->Level()->SetActive(true);
    ASSERT_EQ(Grid->FocusedView(), second);
    second->Level()->SetVisible(false);
    EXPECT_EQ(Grid->ActiveLevel(), first->Level());
    EXPECT_EQ(Grid->FocusedView(), first);
    EXPECT_FALSE(second->CanFocus());
    second->Level()->SetActive(true);
    EXPECT_EQ(Grid->ActiveLevel(), first->Level());
}

TEST_F(GridTest, ATopViewsDataChangeLaysOutTheGridOnlyWithTabsHidingEmptyDetails) {
    struct TCase {
        TuiGridDetailTabsPosition Position;
        bool TabsForEmptyDetails;
        bool GridLaidOut;
    };
    for (const TCase& test : {TCase{dtpTop, false, true}, TCase{dtpTop, true, false}, TCase{dtpLeft, false, true},
                              TCase{dtpNone, false, false}}) {
        TRecordingGridView* view = AddViewLevel();
        Grid->RootLevelOptions().SetDetailTabsPosition(test.Position);
        Grid->RootLevelOptions().SetTabsForEmptyDetails(test.TabsForEmptyDetails);
        LaidOut.clear();
        view->DataController().SetRecordCount(3);
        const bool gridLaidOut = std::find(LaidOut.begin(), LaidOut.end(), nullptr) != LaidOut.end();
        EXPECT_EQ(gridLaidOut, test.GridLaidOut) << test.Position << test.TabsForEmptyDetails;
        rtl::TComponent::Free(view);
    }
}

TEST_F(GridTest, FreeingTheFocusedViewFocusesTheFirstLiveTopLevelView) {
    TRecordingGridView* first = AddViewLevel();
    TRecordingGridView* second = AddViewLevel();
    second->Level()->SetActive(true);
    rtl::TComponent::Free(second);
    EXPECT_EQ(Grid->FocusedView(), first);
    EXPECT_EQ(Grid->ViewCount(), 1);
}

TEST_F(GridTest, TwoViewLocksRunTheQueueAtTheSecondEnd) {
    TRecordingGridView* view = AddViewLevel();
    view->Repaints = 0;
    view->BeginUpdate();
    view->BeginUpdate();
    for (int count = 0; count < 10; ++count) {
        view->Invalidate();
    }
    view->EndUpdate();
    EXPECT_EQ(view->Repaints, 0);
    view->EndUpdate();
    EXPECT_EQ(view->Repaints, 1);
}

TEST_F(GridTest, ARepaintWithALayoutOfTheSameViewRunsTheLayoutOnly) {
    TRecordingGridView* view = AddViewLevel();
    view->Layouts = 0;
    view->Repaints = 0;
    LaidOut.clear();
    view->BeginUpdate();
    view->Invalidate();
    view->LayoutChanged();
    view->EndUpdate();
    EXPECT_EQ(view->Layouts, 1);
    EXPECT_EQ(view->Repaints, 1); // the layout repaints the view itself
    EXPECT_EQ(LaidOut, std::vector<TuiCustomGridView*>{view});
}

TEST_F(GridTest, AnExtraEndUpdateLeavesTheInfoLockAsItWas) {
    TRecordingGridView* view = AddViewLevel();
    view->DataController().LockInfoUpdate();
    view->BeginUpdate();
    view->EndUpdate();
    view->EndUpdate();
    view->CancelUpdate();
    EXPECT_EQ(view->DataController().GetInfoLockCount(), 1);
    EXPECT_EQ(Grid->ChangeLockCount(), 0);
    view->DataController().UnlockInfoUpdate();
}

TEST_F(GridTest, AFreedViewLeavesItsListenerLinksEmpty) {
    TRecordingGridView* view = AddViewLevel();
    const TuiGridListenerLink link(view);
    EXPECT_EQ(link.GridView(), view);
    rtl::TComponent::Free(view);
    EXPECT_EQ(link.GridView(), nullptr);
}

// A view's styles listen to the grid's font: an index drawn with it hears of the change, shown or not, one with a
// font of its own does not, and a view freed before the grid is no longer told.
TEST_F(GridTest, TheGridsFontChangeReachesTheStylesDrawnWithItUntilTheViewGoes) {
    const std::vector<TRecordingGridView*> views = {AddViewLevel(), AddViewLevel()};
    TRecordingGridView* freed = AddViewLevel();
    TuiDrawParams params;
    for (TRecordingGridView* gridView : {views[0], views[1], freed}) {
        gridView->Styles().ResolveDrawParams(TuiCustomGridViewStyles::vsBackground, nullptr, nullptr, params);
        ASSERT_EQ(params.Font, &Grid->Font());
    }
    rtl::TComponent::Free(freed);
    auto& shown = static_cast<TRecordingViewStyles&>(views[0]->Styles());
    auto& hidden = static_cast<TRecordingViewStyles&>(views[1]->Styles());
    shown.ChangedIndexes.clear();
    hidden.ChangedIndexes.clear();
    Grid->Font().SetHeight(-20);
    EXPECT_EQ(shown.ChangedIndexes, std::vector<int32_t>{TuiCustomGridViewStyles::vsBackground});
    EXPECT_EQ(hidden.ChangedIndexes, std::vector<int32_t>{TuiCustomGridViewStyles::vsBackground});

    auto* ownFont = new TuiStyle(Form.get());
    ownFont->Font().SetHeight(-30);
    views[0]->Styles().SetBackground(ownFont);
    shown.ChangedIndexes.clear();
    Grid->Font().SetHeight(-9);
    EXPECT_TRUE(shown.ChangedIndexes.empty());
}

TEST_F(GridTest, ScrollBarsAreTheSitesAndOnlyANewValueLaysTheViewOut) {
    TRecordingGridView* view = AddViewLevel();
    TuiCustomGridOptionsView& options = view->OptionsView();
    options.SetScrollBars(vcl::ssVertical);
    EXPECT_EQ(view->Site().ScrollBars(), vcl::ssVertical);
    EXPECT_EQ(options.ScrollBars(), vcl::ssVertical);
    LaidOut.clear();
    options.SetScrollBars(vcl::ssVertical);
    EXPECT_TRUE(LaidOut.empty());
    options.SetScrollBars(vcl::ssBoth);
    EXPECT_EQ(LaidOut, std::vector<TuiCustomGridView*>{view});
}

TEST_F(GridTest, OptionsChangeNothingWhileTheProviderHoldsItsChanges) {
    TRecordingGridView* view = AddViewLevel();
    LaidOut.clear();
    view->DataController().Provider().HoldChanges();
    view->OptionsView().SetScrollBars(vcl::ssNone);
    EXPECT_TRUE(LaidOut.empty());
    view->DataController().Provider().ReleaseChanges();
    view->OptionsView().SetScrollBars(vcl::ssBoth);
    EXPECT_EQ(LaidOut, std::vector<TuiCustomGridView*>{view});
}

TEST_F(GridTest, TheBackgroundStyleDefaultsToTheContentColourWithGreyText) {
    TRecordingGridView* view = AddViewLevel();
    TuiDrawParams params;
    view->Styles().ResolveDrawParams(TuiCustomGridViewStyles::vsBackground, nullptr, nullptr, params);
    EXPECT_EQ(params.TextColor, vcl::clGrayText);
    EXPECT_EQ(params.Color, Grid->GetPainter()->ContentColor());
    EXPECT_EQ(params.Font, &Grid->Font());
    EXPECT_EQ(view->ViewInfo().GetBackgroundColor(), params.Color);
}

TEST_F(GridTest, TheGridsFocusReachesTheActiveViewInfoThroughTheQueue) {
    TRecordingGridView* view = AddViewLevel();
    auto& viewInfo = static_cast<TCountingViewInfo&>(view->ViewInfo());
    view->BeginUpdate();
    Grid->SetFocus();
    ASSERT_TRUE(Grid->Focused() || view->Site().Focused());
    EXPECT_EQ(viewInfo.FocusNotices, 0);
    view->EndUpdate();
    EXPECT_EQ(viewInfo.FocusNotices, 1);
}

// The grid's controller, painter and view info reach the grid, its active view with that view's controller, and the
// grid's view info through their common base, following the active level; the grid's focus goes to the active view's
// controller that way.
TEST_F(GridTest, EachHandlerReachesTheActiveViewItsControllerAndTheViewInfo) {
    const std::vector<TuiCustomGridHandler*> handlers = {&Grid->Controller(), &Grid->Painter(), &Grid->ViewInfo()};
    for (const TuiCustomGridHandler* handler : handlers) {
        EXPECT_EQ(&handler->Grid(), Grid);
        EXPECT_EQ(handler->ActiveView(), nullptr);
        EXPECT_EQ(handler->ActiveController(), nullptr);
        EXPECT_EQ(&handler->ViewInfo(), &Grid->ViewInfo());
    }
    Grid->Controller().ControlFocusChanged();
    TRecordingGridView* first = AddViewLevel();
    TRecordingGridView* second = AddViewLevel();
    Grid->SetActiveLevel(second->Level());
    for (const TuiCustomGridHandler* handler : handlers) {
        EXPECT_EQ(handler->ActiveView(), second);
        EXPECT_EQ(handler->ActiveController(), &second->Controller());
    }
    auto& firstInfo = static_cast<TCountingViewInfo&>(first->ViewInfo());
    auto& secondInfo = static_cast<TCountingViewInfo&>(second->ViewInfo());
    const int firstNotices = firstInfo.FocusNotices;
    const int secondNotices = secondInfo.FocusNotices;
    Grid->Controller().ControlFocusChanged();
    EXPECT_EQ(firstInfo.FocusNotices, firstNotices);
    EXPECT_EQ(secondInfo.FocusNotices, secondNotices + 1);
}

TEST_F(GridTest, AGridWideSizeChangeDropsAViewsLayoutChange) {
    TRecordingGridView* view = AddViewLevel();
    LaidOut.clear();
    view->BeginUpdate();
    view->LayoutChanged();
    Grid->SizeChanged();
    view->EndUpdate();
    EXPECT_EQ(LaidOut, std::vector<TuiCustomGridView*>{nullptr});
}

// A grid on a page, its look following the root: the page control, told first, moves the grid as its tabs take
// the new look's height, and the grid then hears of the look itself. It lays itself out once, in the new look, not
// first in the old look for the move and again for the look.
TEST_F(GridTest, ARootLookChangeLaysAGridOnAPageOutOnceInTheNewLook) {
    struct TCase {
        TuiLookAndFeelKind From;
        TuiLookAndFeelKind To;
    };
    const TCase cases[] = {{lfStandard, lfFlat}, {lfFlat, lfUltraFlat}, {lfOffice11, lfStandard}};
    new TuiLookAndFeelController(Form.get());
    PutGridOnAPage(*Form, *Grid);
    AddViewLevel();
    std::vector<TuiCustomLookAndFeelPainterClass> layoutLooks;
    Grid->SetOnLayoutChanged([&layoutLooks](TuiCustomGrid& grid, TuiCustomGridView* view) {
        if (view == nullptr) {
            layoutLooks.push_back(grid.LookAndFeel().ActivePainter());
        }
    });
    for (const TCase& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.To));
        RootLookAndFeel()->SetKind(test.From);
        ui_test::ProcessPendingMessages();
        layoutLooks.clear();
        TuiLookAndFeel look(nullptr);
        look.SetKind(test.To);
        RootLookAndFeel()->Assign(&look);
        ui_test::ProcessPendingMessages();
        EXPECT_EQ(layoutLooks, std::vector<TuiCustomLookAndFeelPainterClass>{LookAndFeelPainterOfKind(test.To)});
    }
}

// The WM_PAINT messages the thread's windows handle while the watch exists, sent or taken from the queue, and those
// that came while a control of the form still had the look from before.
class TPaintWatch {
public:
    explicit TPaintWatch(std::function<bool()> allControlsHaveTheLook)
        : FAllHaveTheLook(std::move(allControlsHaveTheLook)) {
        Current = this;
        FSent = SetWindowsHookExW(WH_CALLWNDPROC, Sent, nullptr, GetCurrentThreadId());
        FTaken = SetWindowsHookExW(WH_GETMESSAGE, Taken, nullptr, GetCurrentThreadId());
    }
    ~TPaintWatch() {
        UnhookWindowsHookEx(FSent);
        UnhookWindowsHookEx(FTaken);
        Current = nullptr;
    }
    TPaintWatch(const TPaintWatch&) = delete;
    TPaintWatch& operator=(const TPaintWatch&) = delete;

    std::map<HWND, int> Paints;
    int PaintsInTheOldLook = 0;

private:
    void Count(HWND window) {
        ++Paints[window];
        PaintsInTheOldLook += FAllHaveTheLook() ? 0 : 1;
    }
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->message == WM_PAINT && Current) {
            Current->Count(message->hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK Taken(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_PAINT && Current) {
            Current->Count(message->hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline TPaintWatch* Current = nullptr;
    std::function<bool()> FAllHaveTheLook;
    HHOOK FSent;
    HHOOK FTaken;
};

// The shown windows of the form, itself included.
std::vector<HWND> ShownWindowsOf(vcl::TForm& form) {
    std::vector<HWND> windows{form.WindowHandle()};
    EnumChildWindows(
        form.WindowHandle(),
        [](HWND window, LPARAM list) {
            if (IsWindowVisible(window)) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The look bar of the component tour over a page with a grid of records: a look put on the root reaches the screen
// as one picture. No window paints while a control still has the look from before (the tab strip taking its new
// height, the grid laid out at the end, the bar's buttons one by one, each would show two looks side by side), and
// by the time the change is done every shown window has painted, once, in the new look, none left to paint later
// (a window its children cover whole has nothing to paint).
TEST_F(GridOnScreenTest, ARootLookChangePaintsTheWholeWindowOnceInTheNewLook) {
    struct TCase {
        TuiLookAndFeelKind From;
        TuiLookAndFeelKind To;
    };
    const TCase cases[] = {{lfStandard, lfFlat}, {lfFlat, lfOffice11}, {lfOffice11, lfStandard}};
    new TuiLookAndFeelController(Form.get());
    auto* bar = new vcl::TPanel(Form.get());
    bar->SetAlign(vcl::alTop);
    bar->SetHeight(40);
    bar->SetParent(Form.get());
    std::vector<TuiLookAndFeel*> looks;
    std::vector<vcl::TWinControl*> painting;
    for (int32_t left : {4, 104, 204}) {
        auto* button = new TuiButton(Form.get());
        button->SetParent(bar);
        button->SetBounds(left, 6, 96, 28);
        button->SetCaption(u"Look");
        looks.push_back(&button->LookAndFeel());
        painting.push_back(button);
    }
    TuiPageControl* pages = PutGridOnAPage(*Form, *Grid);
    auto* view = new TuiGridTableView(Form.get());
    Grid->Levels().Add().SetGridView(view);
    view->DataController().ChangeValueTypeClass(view->CreateColumn()->Index(), &TuiStringValueType::Instance());
    view->DataController().SetRecordCount(20);
    looks.push_back(&pages->LookAndFeel());
    looks.push_back(&Grid->LookAndFeel());
    painting.push_back(pages);
    painting.push_back(&view->Site());
    for (const TCase& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.To));
        RootLookAndFeel()->SetKind(test.From);
        ui_test::ProcessPendingMessages();
        Form->Update();
        const TuiCustomLookAndFeelPainterClass painter = LookAndFeelPainterOfKind(test.To);
        const std::vector<HWND> shown = ShownWindowsOf(*Form);
        TPaintWatch watch([&looks, painter] {
            return std::all_of(looks.begin(), looks.end(),
                               [painter](TuiLookAndFeel* look) { return look->ActivePainter() == painter; });
        });
        TuiLookAndFeel look(nullptr);
        look.SetKind(test.To);
        RootLookAndFeel()->Assign(&look);
        EXPECT_EQ(watch.PaintsInTheOldLook, 0);
        for (size_t index = 0; index < painting.size(); ++index) {
            EXPECT_EQ(watch.Paints[painting[index]->WindowHandle()], 1) << "control " << index;
        }
        for (HWND window : shown) {
            EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "window " << window << " left to paint later";
        }
        ui_test::ProcessPendingMessages();
        for (HWND window : shown) {
            EXPECT_LE(watch.Paints[window], 1) << "window " << window << " painted again";
        }
    }
}

TEST_F(GridTest, TranslatedLibraryTextsLayTheGridOutAgain) {
    AddViewLevel();
    ui_test::ProcessPendingMessages();
    LaidOut.clear();
    Grid->TranslationChanged();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(LaidOut, std::vector<TuiCustomGridView*>{nullptr});
}

TEST_F(GridTest, AViewFreedByALayoutEventLosesItsChangesStillToRun) {
    TRecordingGridView* first = AddViewLevel();
    TRecordingGridView* second = AddViewLevel();
    std::vector<TuiCustomGridView*> repainted;
    second->RepaintLog = &repainted;
    Grid->SetOnLayoutChanged([&](TuiCustomGrid&, TuiCustomGridView* view) {
        if (view == first && second != nullptr) {
            rtl::TComponent::Free(std::exchange(second, nullptr));
        }
    });
    first->BeginUpdate();
    first->LayoutChanged();
    second->Invalidate();
    first->EndUpdate();
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(repainted.empty());
    EXPECT_EQ(Grid->ViewCount(), 1);
}

TEST_F(GridTest, ChangesPostedWhileTheViewCalculatesAreDropped) {
    TRecordingGridView* view = AddViewLevel();
    auto& viewInfo = static_cast<TCountingViewInfo&>(view->ViewInfo());
    bool posted = true;
    viewInfo.OnCalculate = [&] { posted = view->SizeChanged(); };
    view->Repaints = 0;
    viewInfo.Recalculate();
    EXPECT_FALSE(posted);
    EXPECT_EQ(Grid->ChangeLockCount(), 0);
    EXPECT_EQ(view->Repaints, 0);
}

TEST_F(GridTest, FreeingTheGridFreesItsViews) {
    AddViewLevel();
    const TuiGridListenerLink link(Grid->Views(0));
    rtl::TComponent::Free(Grid);
    Grid = nullptr;
    EXPECT_EQ(link.GridView(), nullptr);
}

TEST_F(GridTest, ATabTakesTheParentsChoiceThenItsOwnOverTheDefaults) {
    TuiGridLevel& parent = Grid->Levels().Add();
    TuiGridLevel& child = parent.Add();
    TuiDrawParams params;
    parent.Styles().GetTabDrawParams(nullptr, child, params);
    EXPECT_EQ(params.Color, Grid->GetPainter()->AltFaceColor());
    EXPECT_EQ(params.TextColor, Grid->GetPainter()->AltTextColor());
    EXPECT_EQ(params.Font, &Grid->Font());

    TuiStyle chosen(nullptr);
    chosen.SetColor(vcl::clRed);
    TuiStyle own(nullptr);
    own.SetColor(vcl::clLime);
    parent.Styles().SetOnGetTabStyle([&](TuiGridLevel&, TuiGridLevel& tabLevel, TuiStyle*& style) {
        EXPECT_EQ(&tabLevel, &child);
        style = &chosen;
    });
    parent.Styles().GetTabDrawParams(nullptr, child, params);
    EXPECT_EQ(params.Color, vcl::clRed);
    rtl::TObject masterRecord;
    child.Styles().SetOnGetOwnTabStyle([&](TuiGridLevel&, rtl::TObject* record, TuiStyle*& style) {
        if (record == &masterRecord) {
            style = &own;
        }
    });
    parent.Styles().GetTabDrawParams(&masterRecord, child, params);
    EXPECT_EQ(params.Color, vcl::clLime);

    LaidOut.clear();
    child.Styles().SetTab(&chosen);
    EXPECT_EQ(LaidOut, std::vector<TuiCustomGridView*>{nullptr});
    child.Styles().SetTab(nullptr);
}

TEST_F(GridTest, ChildLevelsAreTheRelationsOfTheirParentsViewAndTheirViewsArePatterns) {
    TRecordingGridView* master = AddViewLevel();
    TuiGridLevel& level = *master->Level();
    TuiGridLevel& first = level.Add();
    TuiGridLevel& second = level.Add();
    auto* detail = new TRecordingGridView(Form.get());
    second.SetGridView(detail);
    TuiCustomDataRelationList& relations = master->DataController().GetRelations();
    ASSERT_EQ(relations.GetCount(), 2);
    EXPECT_EQ(relations.GetItem(0).Item(), &first);
    EXPECT_EQ(second.DataRelation(), &relations.GetItem(1));
    EXPECT_TRUE(detail->IsDetail());
    EXPECT_TRUE(detail->IsPattern());
    EXPECT_FALSE(master->IsPattern());
    EXPECT_FALSE(detail->CanFocus());

    level.MoveItem(&second, 0);
    EXPECT_EQ(relations.IndexOf(*second.DataRelation()), 0);
    second.SetVisible(false);
    EXPECT_FALSE(detail->IsDetail());
    second.SetVisible(true);
    EXPECT_TRUE(detail->IsDetail());
    rtl::TComponent::Free(&second);
    EXPECT_EQ(relations.GetCount(), 1);
    EXPECT_FALSE(detail->IsDetail());
    level.SetGridView(nullptr);
    EXPECT_EQ(first.DataRelation(), nullptr);
    EXPECT_EQ(relations.GetCount(), 0);
}

TEST_F(GridTest, ChangingTheFocusedViewRefreshesTheNavigators) {
    TRecordingGridView* first = AddViewLevel();
    TRecordingGridView* second = AddViewLevel();
    test::TRefreshCountingNavigator navigator;
    Grid->NavigatorNotifier().AddNavigator(&navigator);
    second->Level()->SetActive(true);
    EXPECT_EQ(navigator.Refreshes, 1);
    first->Level()->SetActive(true);
    EXPECT_EQ(navigator.Refreshes, 2);
    Grid->NavigatorNotifier().RemoveNavigator(&navigator);
}

} // namespace
} // namespace ui
