// The group box through its properties, view data and view info: a box in a host's cell, the caption's background
// colour that paints nothing, and the whole repaint on a resize of a skinned box.

#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/choice/GroupBoxTestSupport.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/choice/uiGroupBox.h"
#include "ui/editors/choice/uiGroupBoxViewData.h"
#include "vcl/system/Win32.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::Rgb;
using ui_test::TCanvasSurface;

// A box's description painted in a cell of 80 x 30 at (10, 5).
struct TGroupBoxCell {
    TuiCustomGroupBoxProperties Properties{nullptr};
    TuiEditStyle Style{nullptr, false};
    std::unique_ptr<TuiCustomEditViewData> Data = Properties.CreateViewData(Style, true);
    std::unique_ptr<TuiCustomEditViewInfo> Info = Properties.CreateViewInfo();
    TCanvasSurface On{100, 40};

    TGroupBoxCell() {
        Style.SetIgnoresDefaultController(true);
        Style.SetColor(vcl::clYellow);
    }
    void Paint() {
        Data->Calculate(On.Canvas, {10, 5, 90, 35}, false, *Info, {}, std::nullopt, {-1, -1});
        Info->Paint(On.Canvas);
        GdiFlush();
    }
};

TEST(uiGroupBoxView, TheDescriptionMakesTheGroupBoxsViewDataAndViewInfo) {
    TGroupBoxCell cell;
    EXPECT_NE(dynamic_cast<TuiGroupBoxViewData*>(cell.Data.get()), nullptr);
    EXPECT_NE(dynamic_cast<TuiGroupBoxViewInfo*>(cell.Info.get()), nullptr);
    EXPECT_EQ(&cell.Properties.GetContainerClass(), &TuiCustomGroupBox::StaticClass());
    TuiGroupBox box(nullptr);
    EXPECT_EQ(&box.GetPropertiesClass(), &TuiCustomGroupBoxProperties::StaticClass());
    EXPECT_NE(dynamic_cast<TuiCustomGroupBoxProperties*>(&box.Properties()), nullptr);
}

TEST(uiGroupBoxView, InACellTheBoxFillsItsBoundsWithTheBackgroundColour) {
    TGroupBoxCell cell;
    cell.Paint();
    EXPECT_EQ(ui_test::InkBounds(cell.On.Surface, vcl::clYellow), (vcl::TRect{10, 5, 90, 35}));
    const auto& layout = static_cast<TuiGroupBoxViewInfo&>(*cell.Info).Layout;
    EXPECT_TRUE(layout.CaptionRect.IsEmpty() && layout.FrameRect.IsEmpty()) << "no caption and no frame in a cell";
    const auto first = cell.On.Surface.Pixels();
    cell.Paint();
    EXPECT_EQ(cell.On.Surface.Pixels(), first) << "painting twice gives the same pixels";
}

TEST(uiGroupBoxView, InACellTheHostsBackgroundHandlerPaintsInstead) {
    TGroupBoxCell cell;
    int asked = 0;
    cell.Info->OnDrawBackground = [&](TuiCustomEditViewInfo& sender, TuiCanvas* canvas, bool& handled) {
        ++asked;
        if (canvas != nullptr) {
            canvas->FillRectColor(sender.Bounds, vcl::clRed);
        }
        handled = true;
    };
    cell.Paint();
    EXPECT_GT(asked, 0);
    EXPECT_EQ(ui_test::InkBounds(cell.On.Surface, vcl::clRed), (vcl::TRect{10, 5, 90, 35}));
    EXPECT_EQ(ui_test::InkBounds(cell.On.Surface, vcl::clYellow), vcl::TRect{}) << "no fill of its own";
}

class uiGroupBoxViewOnForm : public ui_test::GroupBoxOnFormTest {
protected:
    void SetUp() override {
        GroupBoxOnFormTest::SetUp();
        Box->SetCaption(u"Caption");
        Box->EditStyle(essNormal).SetBorderStyle(ebsSingle);
        ui_test::ProcessPendingMessages();
    }
    // The part of the box's window waiting to be painted after it shrinks by 10 pixels each way.
    vcl::TRect UpdateRectAfterShrinking() {
        ValidateRect(Box->WindowHandle(), nullptr);
        Box->SetBounds(Box->Left(), Box->Top(), Box->Width() - 10, Box->Height() - 10);
        RECT rect{};
        GetUpdateRect(Box->WindowHandle(), &rect, FALSE);
        ValidateRect(Box->WindowHandle(), nullptr);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
};

TEST_F(uiGroupBoxViewOnForm, TheCaptionBackgroundColourReadsBackAndPaintsNothing) {
    EXPECT_EQ(Box->CaptionBkColor(), vcl::clBlack);
    const auto before = Paint();
    Box->SetCaptionBkColor(vcl::clRed);
    EXPECT_EQ(Box->CaptionBkColor(), vcl::clRed);
    EXPECT_EQ(Paint()->Pixels(), before->Pixels());
}

TEST_F(uiGroupBoxViewOnForm, ASkinnedBoxRepaintsWholeOnAResizeOnlyWhileRedrawOnResize) {
    EXPECT_TRUE(Box->RedrawOnResize());
    // A centred caption keeps the skin's caption band out of the non-client area, whose frame is redrawn anyway.
    Box->SetAlignment(alCenterCenter);
    Box->EditStyle(essNormal).LookAndFeel().SetSkinName(u"Office2007Blue");
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Box->HasSkin());
    EXPECT_TRUE(Box->NeedsRedrawOnResize());
    RECT client{};
    GetClientRect(Box->WindowHandle(), &client);
    EXPECT_EQ(UpdateRectAfterShrinking(), (vcl::TRect{0, 0, client.right - 10, client.bottom - 10}));
    Box->SetRedrawOnResize(false);
    EXPECT_FALSE(Box->NeedsRedrawOnResize());
}

TEST_F(uiGroupBoxViewOnForm, AStandardBoxNeedsNoRepaintOfItsOwnWithoutVisualStyles) {
    if (AreVisualStylesActive()) {
        GTEST_SKIP() << "visual styles are active";
    }
    EXPECT_FALSE(Box->NeedsRedrawOnResize());
}

} // namespace
} // namespace ui
