// A message box over a view locked for filling makes the window repaint: the site shows what it showed before the
// lock, header and rows, until the lock ends.

#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"
#include "ui/grid/view/uiGridSite.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;
using ui_test::TDibSurface;

class GridLockedPaintTest : public ui_test::GridTableLayoutTest {
protected:
    GridLockedPaintTest() : GridTableLayoutTest(ui_test::TFormPlacement::OnScreen) {}

    TuiGridSite& Site() const { return View->Site(); }
    // The site painted through WM_PAINT on a surface first filled with fuchsia.
    std::vector<uint32_t> Printed() const {
        TDibSurface surface(Site().Width(), Site().Height());
        ui_test::PaintControl(Site(), surface);
        return surface.Pixels();
    }
    // What the display shows of the site after RedrawWindow.
    std::vector<uint32_t> Displayed() const {
        Site().Invalidate();
        Site().Update();
        TDibSurface surface(Site().Width(), Site().Height());
        ui_test::CopyWindowPixels(Site().WindowHandle(), surface);
        return surface.Pixels();
    }
    // The distinct colours of the first header cell's middle line: more than one when the caption shows.
    std::set<uint32_t> HeaderColours(const std::vector<uint32_t>& pixels) const {
        const vcl::TRect header = HeaderBounds();
        std::set<uint32_t> colours;
        const int y = (header.Top + header.Bottom) / 2;
        for (int x = header.Left; x < header.Right; ++x) {
            colours.insert(pixels[static_cast<size_t>(y * Site().Width() + x)]);
        }
        return colours;
    }
    vcl::TRect HeaderBounds() const {
        return static_cast<TuiGridTableViewInfo&>(View->ViewInfo()).ColumnHeaders(0).Bounds();
    }
    // The import's road: the records go, new ones come, under the lock.
    void RefillUnderTheLock(int records) {
        TuiGridDataController& data = View->DataController();
        data.SetRecordCount(0);
        data.SetRecordCount(records);
        for (int record = 0; record < records; ++record) {
            data.SetValue(record, 0, rtl::Variant(rtl::UnicodeString(u"New")));
        }
    }
    void ShowLaidOut(int records) {
        Fill(records);
        ui_test::ProcessPendingMessages();
        Site().Update();
        ASSERT_TRUE(View->ViewInfo().IsCalculated());
    }
};

TEST_F(GridLockedPaintTest, ALockedViewShowsWhatItShowedBeforeTheLockHeaderAndRows) {
    ShowLaidOut(5);
    const std::vector<uint32_t> printed = Printed();
    const std::vector<uint32_t> displayed = Displayed();
    ASSERT_GT(HeaderColours(printed).size(), 1u) << "the header shows its caption";

    View->BeginUpdate();
    RefillUnderTheLock(40);
    EXPECT_EQ(Printed(), printed) << "WM_PAINT into a DIB";
    EXPECT_EQ(Printed(), printed) << "twice the same";
    EXPECT_EQ(Displayed(), displayed) << "RedrawWindow on the display";
    View->BeginUpdate();
    EXPECT_EQ(Printed(), printed) << "a nested lock keeps the frame";
    View->EndUpdate();
    EXPECT_EQ(Printed(), printed);
    View->EndUpdate();

    ui_test::ProcessPendingMessages();
    EXPECT_NE(Printed(), printed) << "the new records show once the lock ends";
    View->BeginUpdate();
    View->CancelUpdate();
    EXPECT_NE(Printed(), printed) << "a cancelled lock drops its frame";
}

// Scrolling moves the pixels on the display without painting them again: the kept ones move along.
TEST_F(GridLockedPaintTest, AfterScrollingTheLockedViewShowsTheRowsScrolledTo) {
    ShowLaidOut(60);
    for (const int top : {10, 4}) {
        ScrollTo(top);
        Site().Update();
        TDibSurface shown(Site().Width(), Site().Height());
        ui_test::CopyWindowPixels(Site().WindowHandle(), shown);
        View->BeginUpdate();
        EXPECT_EQ(Printed(), shown.Pixels()) << top;
        View->EndUpdate();
    }
}

TEST_F(GridLockedPaintTest, AHiddenWindowShownUnderTheLockShowsTheViewFromBeforeTheLock) {
    ShowLaidOut(5);
    const std::vector<uint32_t> printed = Printed();
    Form->Hide();
    View->BeginUpdate();
    RefillUnderTheLock(40);
    Form->Show();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Printed(), printed);
    View->EndUpdate();
}

TEST_F(GridLockedPaintTest, AViewWithoutAWindowWhenLockedShowsItsBackgroundNotAnUnpaintedWindow) {
    Grid->SetParent(nullptr);
    View->BeginUpdate();
    Fill(5);
    Grid->SetParent(Form.get());
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Site().HandleAllocated());
    TDibSurface surface(Site().Width(), Site().Height());
    ui_test::PaintControl(Site(), surface);
    const vcl::TRect client = Site().GetClientBounds();
    EXPECT_EQ(CountPixels(surface, client, RgbOf(vcl::clFuchsia)), 0) << "every pixel painted";
    EXPECT_EQ(CountPixels(surface, client, RgbOf(View->ViewInfo().GetBackgroundColor())),
              client.Width() * client.Height());
    View->EndUpdate();
    ui_test::ProcessPendingMessages();
    EXPECT_GT(HeaderColours(Printed()).size(), 1u) << "laid out at the end of the lock";
}

} // namespace
} // namespace ui
