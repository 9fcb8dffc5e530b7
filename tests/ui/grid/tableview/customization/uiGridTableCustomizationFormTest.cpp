/*
 * Tests a table view's customization form and the dragging of column headers between the header,
 * the form and the group-by box. The fixture sizes a form shown on screen to 460 by 560 with a 400
 * by 500 grid, four string columns "A" to "D" of width 80 and three records, the group-by box off;
 * TearDown turns customization off so no form is left open. OpenForm turns customization on and
 * returns the controller's form as the table form, Moving returns the site's column-moving object
 * only while a drag is in process, and DragHeader presses and moves without releasing, so each
 * drag test ends it with a button-up or Escape. GridGroupByBoxDropTest turns the group-by box on
 * for drops into it, and two plain tests check the functions that count columns and pick drop
 * zones on fixed numbers.
 */
#include "ui/grid/tableview/customization/uiGridTableCustomizationForm.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/control/uiGridNotifications.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/items/uiCustomGridTableItemOptions.h"
#include "ui/grid/tableview/controller/uiGridColumnMovingObject.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"
#include "vcl/controls/pointer/Cursors.h"
#include "vcl/graphics/images/Bitmap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

class GridCustomizationTest : public ui_test::GridOnFormTest {
protected:
    GridCustomizationTest() : GridOnFormTest(ui_test::TFormPlacement::OnScreen) {}
    void SetUp() override {
        GridOnFormTest::SetUp();
        Form->SetBounds(Form->Left(), Form->Top(), 460, 560);
        Grid->SetBounds(0, 0, 400, 500);
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        View->OptionsView().SetGroupByBox(false);
        for (const char16_t* caption : {u"A", u"B", u"C", u"D"}) {
            TuiGridColumn* column = View->CreateColumn();
            View->DataController().ChangeValueTypeClass(column->Index(), &TuiStringValueType::Instance());
            column->SetCaption(caption);
            column->SetWidth(80);
        }
        // Three records give the data controller rows to compare when a test groups by a column.
        View->DataController().SetRecordCount(3);
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override {
        // Turning customization off closes any form, and with no form open it changes nothing, so
        // it is harmless for tests that never opened one.
        Controller().SetCustomization(false);
        GridOnFormTest::TearDown();
    }
    TuiGridTableController& Controller() { return View->Controller(); }
    TuiGridSite& Site() { return View->Site(); }
    TuiGridTableCustomizationForm* OpenForm() {
        Controller().SetCustomization(true);
        ui_test::ProcessPendingMessages();
        // The cast gives null when no form opened or the form is of another class, which the tests
        // check for with ASSERT_NE.
        return dynamic_cast<TuiGridTableCustomizationForm*>(Controller().CustomizationForm());
    }
    std::vector<rtl::UnicodeString> Listed(TuiGridTableCustomizationForm& form) {
        std::vector<rtl::UnicodeString> captions;
        const rtl::TStringList& items = form.ColumnsListBox().Items();
        for (int32_t i = 0; i < items.Count(); ++i) {
            captions.push_back(items.Get(i));
        }
        return captions;
    }
    std::vector<rtl::UnicodeString> VisibleCaptions() {
        std::vector<rtl::UnicodeString> captions;
        for (int32_t i = 0; i < View->VisibleItemCount(); ++i) {
            // Visible order can differ from index order once a column has been moved.
            captions.push_back(static_cast<TuiGridColumn*>(View->VisibleItems(i))->Caption());
        }
        return captions;
    }
    vcl::TPoint HeaderCentre(int32_t column) {
        // Placement's column headers follow the visible order, and at throws for an index with no
        // header.
        return ui_test::CentreOf(Controller().Placement().ColumnHeaders.at(column));
    }
    // A point of the site's client coordinates over the middle of the form.
    vcl::TPoint OverForm(const vcl::TCustomForm& form) {
        // Drag moves go to the site, so the form's screen centre is turned into the site's client
        // coordinates.
        return Site().ScreenToClient(ui_test::CentreOf(form.BoundsRect()));
    }
    TuiGridColumnHeaderMovingObject* Moving() {
        // Outside a drag in process the site's object is not a column move, so null is returned;
        // during one, a drag of another kind also casts to null.
        if (Site().DragAndDropState() != ddsInProcess) {
            return nullptr;
        }
        return dynamic_cast<TuiGridColumnHeaderMovingObject*>(&Site().DragAndDropObject());
    }
    // Presses at from and drags to to (both the site's client coordinates) without releasing.
    void DragHeader(vcl::TPoint from, vcl::TPoint to) {
        ui_test::MouseDown(Site(), vcl::mbLeft, from);
        ui_test::MouseMove(Site(), to, {vcl::ssLeft});
    }

    TuiGridTableView* View = nullptr;
};

TEST_F(GridCustomizationTest, TheFormOpensOnlyForAShownViewThatIsNoPatternAndAlwaysCloses) {
    // The grid has no parent, so its site has no window and customization must stay off with no
    // form.
    auto* unparented = new TuiGrid(Form.get());
    auto* unshown = new TuiGridTableView(Form.get());
    unparented->Levels().Add().SetGridView(unshown);
    unshown->Controller().SetCustomization(true);
    EXPECT_FALSE(unshown->Controller().Customization()) << "the site has no window";
    EXPECT_EQ(unshown->Controller().CustomizationForm(), nullptr);

    auto* pattern = new TuiGridTableView(Form.get());
    // A view added under the level of View is a pattern, and patterns refuse customization.
    View->Level()->Add().SetGridView(pattern);
    ASSERT_TRUE(pattern->IsPattern());
    pattern->Controller().SetCustomization(true);
    EXPECT_FALSE(pattern->Controller().Customization());

    int fired = 0;
    // The event fires on each opening and each closing, with the view as sender.
    View->SetOnCustomization([&](rtl::TObject* sender) {
        EXPECT_EQ(sender, View);
        ++fired;
    });
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Controller().Customization());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(form->Caption(), u"Customization");
    ASSERT_NE(form->ItemsPage(), nullptr);
    EXPECT_EQ(form->ItemsPage()->Caption(), u"Columns");
    EXPECT_EQ(form->PageControl().ActivePage(), form->ItemsPage());
    EXPECT_TRUE(IsWindowVisible(form->WindowHandle()));

    Controller().SetCustomization(false);
    EXPECT_FALSE(Controller().Customization());
    EXPECT_EQ(Controller().CustomizationForm(), nullptr);
    EXPECT_EQ(fired, 2);
    // Turning off what is already off is no change, so the count stays at 2.
    Controller().SetCustomization(false);
    EXPECT_EQ(fired, 2) << "no change, no event";
}

// Hears the grid's notices of customization forms.
class TCustomizationListener : public TuiCustomGridNotification {
public:
    // The listener asks only for customization notices and records the view each one carries.
    TuiGridNotificationKinds NotificationKinds() const override { return {gnkCustomization}; }
    void Notify(TuiGridNotificationKind, const TuiGridNotificationParam& param, bool&) override {
        Views.push_back(param.GridView);
    }

    std::vector<TuiCustomGridView*> Views;
};

TEST_F(GridCustomizationTest, OpeningAndClosingTheFormIsNotifiedToTheGridsListeners) {
    TCustomizationListener listener;
    Grid->Notifications().Add(&listener);
    OpenForm();
    Controller().SetCustomization(false);
    Grid->Notifications().Remove(&listener);
    // One notice comes on opening and one on closing, both for View.
    EXPECT_EQ(listener.Views, (std::vector<TuiCustomGridView*>{View, View}));
}

TEST_F(GridCustomizationTest, TheFirstOpeningSitsInTheSitesCornerAndTheNextKeepsTheLastBounds) {
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // The site's client bottom-right corner in screen coordinates; the first form is 180 wide and
    // 300 high with its own bottom-right corner there.
    const vcl::TPoint corner = Site().ClientToScreen(vcl::Point(Site().ClientWidth(), Site().ClientHeight()));
    EXPECT_EQ(form->BoundsRect(), vcl::Rect(corner.X - 180, corner.Y - 300, corner.X, corner.Y));

    // The form is moved and resized by hand; closing and reopening brings back these bounds, not
    // the corner.
    form->SetBounds(form->Left() - 30, form->Top() - 20, 210, 260);
    const vcl::TRect moved = form->BoundsRect();
    Controller().SetCustomization(false);
    form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BoundsRect(), moved);
}

TEST_F(GridCustomizationTest, AFormThatWouldStartAboveTheHeadersBottomStartsThere) {
    // In a grid 200 high, a 300-high form ending at the site's corner would start above the
    // header's bottom, so its top is set to that bottom and its height stays 300.
    Grid->SetBounds(0, 0, 400, 200);
    ui_test::ProcessPendingMessages();
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    const int32_t headerBottom = Site().ClientToScreen(vcl::Point(0, Controller().Placement().HeaderBounds.Bottom)).Y;
    EXPECT_EQ(form->Top(), headerBottom);
    EXPECT_EQ(form->Height(), 300);
}

TEST_F(GridCustomizationTest, AMinimisedApplicationHidesTheFormAndAHiddenGridClosesIt) {
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // The form's visibility follows a timer's checks: the test waits for them rather than for a time.
    Form->SetWindowState(vcl::wsMinimized);
    EXPECT_TRUE(ui_test::PumpUntil([&] { return !IsWindowVisible(form->WindowHandle()); }));
    Form->SetWindowState(vcl::wsNormal);
    EXPECT_TRUE(ui_test::PumpUntil([&] { return IsWindowVisible(form->WindowHandle()); }));
    EXPECT_TRUE(Controller().Customization());

    int fired = 0;
    View->SetOnCustomization([&](rtl::TObject*) { ++fired; });
    // Hiding the grid closes the form outright, firing the event once.
    Grid->SetVisible(false);
    EXPECT_TRUE(ui_test::PumpUntil([&] { return !Controller().Customization(); }));
    EXPECT_EQ(Controller().CustomizationForm(), nullptr);
    EXPECT_EQ(fired, 1);
}

TEST_F(GridCustomizationTest, TheListHoldsTheMovableHiddenColumnsInIndexOrderRefreshedAtTheEndOfAnUpdate) {
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // All four columns are visible and the list holds only hidden ones, so it starts empty.
    EXPECT_TRUE(Listed(*form).empty());
    View->BeginUpdate();
    // D is hidden before B, yet the list refreshed at EndUpdate is in index order, B then D, and
    // each entry's object is its column.
    View->Columns(3)->SetVisible(false);
    View->Columns(1)->SetVisible(false);
    EXPECT_TRUE(Listed(*form).empty()) << "not within the update";
    View->EndUpdate();
    EXPECT_EQ(Listed(*form), (std::vector<rtl::UnicodeString>{u"B", u"D"}));
    EXPECT_EQ(form->ColumnsListBox().Items().GetObject(0), View->Columns(1));

    // Outside an update each change refreshes the list at once: hidden A joins, while B, no longer
    // visible for customization, and D, which can no longer move, leave it.
    View->Columns(0)->SetVisible(false);
    View->Columns(1)->SetVisibleForCustomization(false);
    View->Columns(3)->Options().SetMoving(false);
    EXPECT_EQ(Listed(*form), (std::vector<rtl::UnicodeString>{u"A"}));
}

TEST_F(GridCustomizationTest, EntriesAreDrawnAsHeadersOnTheFaceColourTheSelectedOnePressed) {
    // Hiding B and C puts two entries in the list.
    View->Columns(1)->SetVisible(false);
    View->Columns(2)->SetVisible(false);
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    TuiGridTableColumnsListBox& list = form->ColumnsListBox();
    const TuiCustomLookAndFeelPainter& painter = *View->LookAndFeelPainter();
    TuiCanvas& canvas = list.InnerListBox().InnerCanvas();
    canvas.SetFont(list.Font());
    // An entry is as high as a header: twice the frame width plus two, plus the text height of
    // "Qq" in the list's font; a frame width of 1 and a text height of 13, say, give 2 × 3 + 13 =
    // 19.
    EXPECT_EQ(list.ItemHeight(), 2 * (painter.HeaderFrameWidth() + 2) + canvas.GetTextHeight(u"Qq"));

    const int width = list.InnerListBox().ClientWidth();
    const int height = list.InnerListBox().ClientHeight();
    auto paint = [&](ui_test::TDibSurface& surface) { ui_test::PaintControl(list.InnerListBox(), surface); };
    list.SetItemIndex(-1);
    ui_test::TDibSurface plain(width, height);
    paint(plain);
    // Two pixels up from the bottom lies below both entries, where the face colour shows.
    EXPECT_EQ(plain.Pixel(width / 2, height - 2), vcl::ColorToRGB(painter.CalculatorFaceColor()))
        << "below the entries the list shows the face colour";
    ui_test::TDibSurface again(width, height);
    paint(again);
    // Equal repaints show that the differences found later come from the selection alone.
    EXPECT_EQ(plain.Pixels(), again.Pixels());

    list.SetItemIndex(0);
    ui_test::TDibSurface selected(width, height);
    paint(selected);
    int32_t differing = 0;
    // Counts the pixels of the first entry's rows that change once it is selected; at least one
    // must.
    for (int y = 0; y < list.ItemHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            differing += plain.Pixel(x, y) != selected.Pixel(x, y);
        }
    }
    EXPECT_GT(differing, 0) << "the selected entry is hot with the pressed overlay";
    for (int x = 0; x < width; ++x) {
        // Two pixels below the first entry lies inside the second, which must paint the same with
        // or without the selection.
        EXPECT_EQ(plain.Pixel(x, list.ItemHeight() + 2), selected.Pixel(x, list.ItemHeight() + 2))
            << "the other entry stays as it was at " << x;
    }
}

TEST_F(GridCustomizationTest, TheListFollowsTheGridsLook) {
    View->Columns(1)->SetVisible(false);
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    Grid->LookAndFeel().SetSkinName(u"Blue");
    ui_test::ProcessPendingMessages();
    const TuiCustomLookAndFeelPainter& painter = *View->LookAndFeelPainter();
    // The skin's face colour must differ from the system's button face, or following the skin
    // could not be told from the default.
    ASSERT_NE(vcl::ColorToRGB(painter.CalculatorFaceColor()), vcl::ColorToRGB(vcl::clBtnFace)) << "the skin's face";
    TuiGridTableColumnsListBox& list = form->ColumnsListBox();
    EXPECT_EQ(vcl::ColorToRGB(list.Style().Color()), vcl::ColorToRGB(painter.CalculatorFaceColor()));
    TuiCanvas& canvas = list.InnerListBox().InnerCanvas();
    canvas.SetFont(list.Font());
    // The entry height follows the skin's header frame width by the same sum as on the default
    // look.
    EXPECT_EQ(list.ItemHeight(), 2 * (painter.HeaderFrameWidth() + 2) + canvas.GetTextHeight(u"Qq"));
}

TEST_F(GridCustomizationTest, AHeaderBitmapShowsBehindAnEntrysText) {
    View->Columns(1)->SetVisible(false);
    // A 4 by 4 lime tile set as the header's background bitmap.
    vcl::TBitmap tile;
    tile.SetSize(4, 4);
    tile.Canvas().Brush().SetColor(vcl::clLime);
    tile.Canvas().FillRect(vcl::Rect(0, 0, 4, 4));
    View->BackgroundBitmaps().SetByIndex(TuiGridTableBackgroundBitmaps::bbHeader, &tile);
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    TuiGridTableColumnsListBox& list = form->ColumnsListBox();
    list.SetItemIndex(-1);
    ui_test::TDibSurface surface(list.InnerListBox().ClientWidth(), list.ItemHeight());
    ui_test::PaintControl(list.InnerListBox(), surface);
    // Right of the caption, inside the frame.
    EXPECT_EQ(surface.Pixel(surface.Width() - 10, surface.Height() / 2), vcl::ColorToRGB(vcl::clLime));
}

TEST_F(GridCustomizationTest, AnEntryDraggedOutOfItsSquareIsShownWhereItIsDropped) {
    View->Columns(3)->SetVisible(false);
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    TuiGridColumn* columnD = View->Columns(3);
    int moves = 0;
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn* column) {
        ++moves;
        EXPECT_EQ(column, columnD);
    });
    TuiInnerListBox& inner = form->ColumnsListBox().InnerListBox();
    // The centre of the only entry, D.
    const vcl::TPoint press = ui_test::CentreOf(inner.ItemRect(0));
    ui_test::MouseDown(inner, vcl::mbLeft, press);
    // A one-pixel move stays inside the drag square, so no drag starts.
    ui_test::MouseMove(inner, vcl::Point(press.X + 1, press.Y + 1), {vcl::ssLeft});
    EXPECT_EQ(Site().DragAndDropState(), ddsNone) << "inside the drag square nothing starts";

    // Twelve pixels leaves the square: the move starts from the form, at the press point turned
    // into the site's client coordinates, with a drag image one entry high.
    ui_test::MouseMove(inner, vcl::Point(press.X + 12, press.Y + 1), {vcl::ssLeft});
    TuiGridColumnHeaderMovingObject* moving = Moving();
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(&moving->Column(), columnD);
    EXPECT_EQ(moving->SourceKind(), ckCustomizationForm);
    EXPECT_EQ(moving->SourcePoint(), Site().ScreenToClient(inner.ClientToScreen(press)))
        << "the drag starts from the press";
    ASSERT_NE(moving->DragImage(), nullptr);
    EXPECT_EQ(moving->DragImage()->Height(), form->ColumnsListBox().ItemHeight());

    const vcl::TRect second = Controller().Placement().ColumnHeaders.at(1);
    // Five pixels left of B's right edge, in the second half of B's header, the drop zone is index
    // 2, after B and before C.
    const vcl::TPoint between(second.Right - 5, ui_test::CentreOf(second).Y);
    ui_test::MouseMove(Site(), between, {vcl::ssLeft});
    EXPECT_EQ(moving->DestinationKind(), ckHeader);
    ASSERT_NE(moving->DestinationZone(), nullptr);
    EXPECT_EQ(moving->DestinationZone()->ItemIndex(), 2);
    EXPECT_EQ(vcl::ScreenCursor(), vcl::crArrow);
    ui_test::MouseUp(Site(), vcl::mbLeft, between);

    // D now shows between B and C, one position event fired for it, and as it is visible it leaves
    // the list.
    EXPECT_EQ(VisibleCaptions(), (std::vector<rtl::UnicodeString>{u"A", u"B", u"D", u"C"}));
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(Listed(*form).empty()) << "the entry leaves the list";
}

TEST_F(GridCustomizationTest, AHeaderDroppedOnTheFormHidesItUnlessItCannotBeHidden) {
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    int moves = 0;
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn*) { ++moves; });
    // Hiding by dragging off the headers is not enabled, yet a drop on the form still hides the
    // column.
    ASSERT_FALSE(View->OptionsCustomize().ColumnHiding());

    DragHeader(HeaderCentre(0), OverForm(*form));
    ASSERT_NE(Moving(), nullptr);
    EXPECT_EQ(Moving()->DestinationKind(), ckCustomizationForm);
    EXPECT_EQ(vcl::ScreenCursor(), vcl::crArrow);
    ui_test::MouseUp(Site(), vcl::mbLeft, OverForm(*form));
    EXPECT_FALSE(View->Columns(0)->Visible());
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Listed(*form), (std::vector<rtl::UnicodeString>{u"A"}));

    // Shown, the form still lets a header hide by a drop outside of everything.
    const vcl::TPoint outside(5, Site().ClientHeight() - 5);
    DragHeader(HeaderCentre(0), outside);
    EXPECT_EQ(vcl::ScreenCursor(), crGridRemove);
    ui_test::MouseUp(Site(), vcl::mbLeft, outside);
    EXPECT_FALSE(View->Columns(1)->Visible());
    EXPECT_EQ(moves, 2);

    // With A and B hidden the first header is C's; no longer visible for customization, it is
    // refused over the form, keeps the no-drop cursor, stays visible and fires no event.
    View->Columns(2)->SetVisibleForCustomization(false);
    DragHeader(HeaderCentre(0), OverForm(*form));
    ASSERT_NE(Moving(), nullptr);
    EXPECT_EQ(Moving()->DestinationKind(), ckNone) << "refused";
    EXPECT_EQ(vcl::ScreenCursor(), crGridNoDrop);
    ui_test::MouseUp(Site(), vcl::mbLeft, OverForm(*form));
    EXPECT_TRUE(View->Columns(2)->Visible());
    EXPECT_EQ(moves, 2);
}

TEST_F(GridCustomizationTest, TheViewsHitTestOverTheFormIsTheFormsWhileItShows) {
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // The point over the form and a header's centre give different hit test codes; once the form's
    // window is hidden, the form's code no longer comes back there.
    EXPECT_EQ(View->ViewInfo().GetHitTest(OverForm(*form)).GetHitTestCode(), 2);
    EXPECT_EQ(View->ViewInfo().GetHitTest(HeaderCentre(0)).GetHitTestCode(), 202);
    ShowWindow(form->WindowHandle(), SW_HIDE);
    EXPECT_NE(View->ViewInfo().GetHitTest(OverForm(*form)).GetHitTestCode(), 2) << "a hidden form is no place";
}

TEST_F(GridCustomizationTest, AHeaderDraggedFromTheHeaderSwitchesTheFormToItsPage) {
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // An extra page is made active so that starting a drag can be seen switching the form back to
    // its items page.
    TuiTabSheet* other = form->CreatePage(u"Other", true);
    form->ActivatePage(other);
    DragHeader(HeaderCentre(0), vcl::Point(HeaderCentre(0).X, HeaderCentre(0).Y + 60));
    ASSERT_NE(Moving(), nullptr);
    EXPECT_EQ(form->PageControl().ActivePage(), form->ItemsPage());
    // Escape with the button held cancels the drag before the button goes up, so nothing moves.
    ui_test::PressKey(VK_ESCAPE, {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(0));
}

// What the user sees at a point of the screen: the top-level window there.
HWND TopLevelWindowAt(vcl::TPoint screenPoint) {
    // WindowFromPoint can give a child window, so GetAncestor with GA_ROOT climbs to its top-level
    // window; with no window at the point the result is null.
    const HWND window = WindowFromPoint(POINT{screenPoint.X, screenPoint.Y});
    return window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
}

TEST_F(GridCustomizationTest, TheFormStaysInSightAboveTheGridsFormAndCustomizingAgainBringsItBack) {
    TuiGridTableCustomizationForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // Over the grid's form, so that the grid's form would hide it if it lay above.
    form->SetBounds(Form->Left() + 40, Form->Top() + 120, 180, 300);
    ui_test::ProcessPendingMessages();
    const vcl::TPoint formCentre = ui_test::CentreOf(form->BoundsRect());
    ASSERT_EQ(TopLevelWindowAt(formCentre), form->WindowHandle());

    // A click into the grid activates its form; a header dragged from there finds the form in sight.
    ui_test::Click(Site(), vcl::Point(5, Site().ClientHeight() - 5));
    EXPECT_TRUE(ui_test::PumpUntil([&] { return TopLevelWindowAt(formCentre) == form->WindowHandle(); }));
    DragHeader(HeaderCentre(0), vcl::Point(HeaderCentre(0).X, HeaderCentre(0).Y + 60));
    ASSERT_NE(Moving(), nullptr);
    EXPECT_EQ(TopLevelWindowAt(formCentre), form->WindowHandle()) << "in sight as soon as the drag starts";
    ui_test::MouseMove(Site(), OverForm(*form), {vcl::ssLeft});
    EXPECT_EQ(Moving()->DestinationKind(), ckCustomizationForm);
    ui_test::PressKey(VK_ESCAPE, {vcl::ssLeft});
    ui_test::MouseUp(Site(), vcl::mbLeft, HeaderCentre(0));

    // Out of sight, it comes back when customizing is asked for again.
    ShowWindow(form->WindowHandle(), SW_HIDE);
    ASSERT_NE(TopLevelWindowAt(formCentre), form->WindowHandle());
    Controller().SetCustomization(true);
    EXPECT_EQ(TopLevelWindowAt(formCentre), form->WindowHandle());
    EXPECT_EQ(Controller().CustomizationForm(), form) << "the same form, not a second one";
    EXPECT_EQ(GetActiveWindow(), Form->WindowHandle()) << "the grid's form keeps the activation";
}
class GridGroupByBoxDropTest : public GridCustomizationTest {
protected:
    void SetUp() override {
        GridCustomizationTest::SetUp();
        View->OptionsView().SetGroupByBox(true);
        ui_test::ProcessPendingMessages();
    }
    vcl::TRect Box() { return Controller().Placement().GroupByBoxBounds; }
    vcl::TRect GroupedHeader(int32_t index) {
        // A grouped column's header in the box, in the site's client coordinates.
        return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).GroupByBox().Items(index).Bounds();
    }
};

TEST_F(GridGroupByBoxDropTest, AHeaderDroppedIntoTheEmptyBoxGroupsAtZeroWithArrowsAtItsFirstPlace) {
    int moves = 0;
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn*) { ++moves; });
    const vcl::TRect box = Box();
    ASSERT_FALSE(box.IsEmpty());
    // Forty pixels into the empty box at its vertical middle gives zone 0.
    const vcl::TPoint drop(box.Left + 40, (box.Top + box.Bottom) / 2);
    DragHeader(HeaderCentre(1), drop);
    TuiGridColumnHeaderMovingObject* moving = Moving();
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->DestinationKind(), ckGroupByBox);
    ASSERT_NE(moving->DestinationZone(), nullptr);
    EXPECT_EQ(moving->DestinationZone()->ItemIndex(), 0);
    // The arrow above should end by eight pixels below the box's top and the one below start by
    // eight above its bottom, both about six pixels in from the box's left edge, within the
    // tolerances checked.
    const vcl::TPoint topLeft = Site().ClientToScreen(vcl::Point(box.Left + 6, box.Top + 8));
    const vcl::TPoint bottom = Site().ClientToScreen(vcl::Point(box.Left + 6, box.Bottom - 8));
    RECT above{};
    RECT below{};
    ASSERT_TRUE(moving->Arrow(0)->HandleAllocated());
    GetWindowRect(moving->Arrow(0)->WindowHandle(), &above);
    GetWindowRect(moving->Arrow(1)->WindowHandle(), &below);
    EXPECT_LE(std::abs((above.left + above.right) / 2 - topLeft.X), 6);
    EXPECT_LE(above.bottom, topLeft.Y + 1);
    EXPECT_GE(below.top, bottom.Y - 1);
    ui_test::MouseUp(Site(), vcl::mbLeft, drop);
    EXPECT_EQ(View->Columns(1)->GroupIndex(), 0);
    EXPECT_EQ(moves, 1);

    // Before the grouped header: the new one takes index 0.
    const vcl::TRect first = GroupedHeader(0);
    // With B grouped, the column in the third visible place is the one whose header
    // HeaderCentre(2) finds.
    auto* next = static_cast<TuiGridColumn*>(View->VisibleItems(2));
    // Two pixels inside the grouped header's left edge lies left of its middle, so the new column
    // takes index 0 and B moves to 1.
    DragHeader(HeaderCentre(2), vcl::Point(first.Left + 2, (first.Top + first.Bottom) / 2));
    ASSERT_NE(Moving(), nullptr);
    ASSERT_NE(Moving()->DestinationZone(), nullptr);
    EXPECT_EQ(Moving()->DestinationZone()->ItemIndex(), 0);
    ui_test::MouseUp(Site(), vcl::mbLeft, vcl::Point(first.Left + 2, (first.Top + first.Bottom) / 2));
    EXPECT_EQ(next->GroupIndex(), 0);
    EXPECT_EQ(View->Columns(1)->GroupIndex(), 1);
}

// The pixels the display shows over a screen rectangle, and those the form painted there.
std::vector<uint32_t> DisplayPixels(HWND window, const RECT& screen) {
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    ui_test::TDibSurface surface(width, height);
    POINT origin{screen.left, screen.top};
    if (window != nullptr) {
        ScreenToClient(window, &origin);
    }
    HDC dc = GetDC(window);
    BitBlt(surface.DC(), 0, 0, width, height, dc, origin.x, origin.y, SRCCOPY);
    ReleaseDC(window, dc);
    return surface.Pixels();
}

TEST_F(GridGroupByBoxDropTest, TheDragImageAndArrowsAreGoneFromTheDisplayBeforeTheRegroupingRuns) {
    const vcl::TRect box = Box();
    const vcl::TPoint drop(box.Left + 40, (box.Top + box.Bottom) / 2);
    DragHeader(HeaderCentre(1), drop);
    ASSERT_NE(Moving(), nullptr);
    RECT arrow{};
    ASSERT_TRUE(GetWindowRect(Moving()->Arrow(0)->WindowHandle(), &arrow));
    // The pump lets the arrow's window reach the display, which the next line checks by seeing the
    // display differ from the form there.
    ui_test::PumpMessages(50);
    const std::vector<uint32_t> withArrow = DisplayPixels(nullptr, arrow);
    ASSERT_NE(withArrow, DisplayPixels(Form->WindowHandle(), arrow)) << "the display shows the arrow";
    bool compared = false;
    std::vector<uint32_t> display;
    std::vector<uint32_t> painted;
    // Regrouping sorts through this compare handler, so its first call records both the display
    // and the form's pixels at the moment regrouping starts; records are compared as strings.
    View->DataController().SetOnCompare([&](TuiCustomDataController&, int32_t, int32_t, int32_t, const rtl::Variant& a,
                                            const rtl::Variant& b, int32_t& compare) {
        if (!compared) {
            compared = true;
            display = DisplayPixels(nullptr, arrow);
            painted = DisplayPixels(Form->WindowHandle(), arrow);
        }
        compare = rtl::VarToStr(a).compare(rtl::VarToStr(b));
    });
    ui_test::MouseUp(Site(), vcl::mbLeft, drop);
    ASSERT_TRUE(compared) << "the drop regrouped";
    // Equal pixels mean the arrow had already left the display when regrouping began.
    EXPECT_EQ(display, painted) << "the display shows the form where the arrow was";
    EXPECT_EQ(View->Columns(1)->GroupIndex(), 0);
}

TEST_F(GridGroupByBoxDropTest, AColumnThatCannotGroupIsRefused) {
    // A, with grouping off, is refused by the box: no-drop cursor, no group index and still
    // visible after the drop.
    View->Columns(0)->Options().SetGrouping(false);
    const vcl::TPoint drop(Box().Left + 40, (Box().Top + Box().Bottom) / 2);
    DragHeader(HeaderCentre(0), drop);
    ASSERT_NE(Moving(), nullptr);
    EXPECT_EQ(Moving()->DestinationKind(), ckNone);
    EXPECT_EQ(vcl::ScreenCursor(), crGridNoDrop);
    ui_test::MouseUp(Site(), vcl::mbLeft, drop);
    EXPECT_EQ(View->Columns(0)->GroupIndex(), -1);
    EXPECT_TRUE(View->Columns(0)->Visible());
}

TEST_F(GridGroupByBoxDropTest, AGroupedHeaderDraggedToTheHeaderIsUngroupedAndShownThere) {
    // C is grouped at 0 so its header sits in the box; dropping it five pixels inside A's header
    // ungroups it, shows it first and fires one position event.
    View->Columns(2)->SetGroupIndex(0);
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).GroupByBox().ItemCount(), 1);
    TuiGridColumn* columnC = View->Columns(2);
    int moves = 0;
    View->SetOnColumnPosChanged([&](TuiGridTableView&, TuiGridColumn* column) {
        ++moves;
        EXPECT_EQ(column, columnC);
    });
    const vcl::TRect first = Controller().Placement().ColumnHeaders.at(0);
    const vcl::TPoint drop(first.Left + 5, ui_test::CentreOf(first).Y);
    DragHeader(ui_test::CentreOf(GroupedHeader(0)), drop);
    ASSERT_NE(Moving(), nullptr);
    EXPECT_EQ(Moving()->SourceKind(), ckGroupByBox);
    EXPECT_EQ(Moving()->DestinationKind(), ckHeader);
    ui_test::MouseUp(Site(), vcl::mbLeft, drop);
    EXPECT_EQ(columnC->GroupIndex(), -1);
    EXPECT_TRUE(columnC->Visible());
    EXPECT_EQ(static_cast<TuiGridColumn*>(View->VisibleItems(0)), columnC);
    EXPECT_EQ(moves, 1);
}

TEST_F(GridGroupByBoxDropTest, GroupedHeadersTurnHotUnderThePointer) {
    View->Columns(1)->SetGroupIndex(0);
    ui_test::ProcessPendingMessages();
    TuiGridGroupByBoxViewInfo& box = static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).GroupByBox();
    ASSERT_EQ(box.ItemCount(), 1);
    // Four pixels into the grouped header over its caption turns it hot; moving to near the box's
    // bottom-right corner leaves it, and the tracking timer turns it back to normal.
    const vcl::TPoint caption(GroupedHeader(0).Left + 4, ui_test::CentreOf(GroupedHeader(0)).Y);
    ui_test::MouseMove(Site(), caption);
    EXPECT_EQ(box.Items(0).State(), cmsHot);
    // Leaving the header is noticed by the mouse tracking's timer.
    ui_test::MouseMove(Site(), vcl::Point(Box().Right - 5, Box().Bottom - 3));
    EXPECT_TRUE(ui_test::PumpUntil([&] { return box.Items(0).State() == cmsNormal; }));
}

// The headers' middles lie at 36 and 100, and the zone counts the middles at or left of the
// pointer: x 35 gives 0, x 36 gives 1, x 100 and 290 give 2; a point on the box's bottom edge or
// left of it gives -1.
TEST(GridGroupByBoxDropZone, AColumnGoesBeforeTheGroupedHeaderWhoseMiddleLiesRightOfThePointer) {
    const vcl::TRect box = vcl::Rect(0, 0, 300, 50);
    const std::vector<vcl::TRect> headers = {vcl::Rect(6, 8, 66, 28), vcl::Rect(70, 18, 130, 38)};
    const struct {
        vcl::TPoint Point;
        int32_t Zone;
    } cases[] = {{{10, 10}, 0}, {{35, 40}, 0},  {{36, 10}, 1}, {{100, 30}, 2},
                 {{290, 5}, 2}, {{10, 50}, -1}, {{-1, 10}, -1}};
    for (const auto& testCase : cases) {
        EXPECT_EQ(GroupByBoxDropZoneAt(box, headers, testCase.Point), testCase.Zone)
            << testCase.Point.X << "," << testCase.Point.Y;
    }
    EXPECT_EQ(GroupByBoxDropZoneAt(box, {}, vcl::Point(150, 20)), 0) << "an empty box takes the first place";
    EXPECT_EQ(GroupByBoxDropZoneAt({}, headers, vcl::Point(10, 10)), -1) << "no box, no zone";
}

} // namespace
} // namespace ui
