/*
 * Tests of the drop-down editor's popup window: its width and placement, border widths per border
 * style, shadow and frame pixels, the native drop shadow, the sizing grip and border drags, the
 * close button, and how its view info lays out and paints under a theme, each look-and-feel kind
 * and a skin. The fixture puts a TPopupTestEdit on a shown form, records every close reason and
 * opens the popup by focusing the inner edit before setting it dropped down. Tests then read the
 * popup's view info, or paint the popup into a DIB surface and compare pixels with RGB values of
 * system or skin colours. TPanelPartsTheme swaps the process-wide theme API for its lifetime, and
 * the work-area source is a static hook that TearDown clears.
 */
#include "ui/editors/dropdown/popup/uiEditPopupWindow.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/dropdown/edit/uiDropDownEdit.h"
#include "ui/editors/framework/view/uiEditDrawing.h"
#include "vcl/graphics/Canvas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ui::TuiCustomEditPopupWindow;

// Gives the test editor a properties class of its own, which the constructor passes to the base
// and GetPropertiesClass reports; it adds nothing to the inherited constructors.
class TPopupTestProperties : public ui::TuiCustomDropDownEditProperties {
    RTL_DECLARE_CLASS(TPopupTestProperties, ui::TuiCustomDropDownEditProperties)
public:
    using TuiCustomDropDownEditProperties::TuiCustomDropDownEditProperties;
};

// A drop-down editor whose popup content asks for a fixed size.
class TPopupTestEdit : public ui::TuiCustomDropDownEdit {
    RTL_DECLARE_CLASS(TPopupTestEdit, ui::TuiCustomDropDownEdit)
public:
    explicit TPopupTestEdit(rtl::TComponent* owner)
        : TuiCustomDropDownEdit(owner, TPopupTestProperties::StaticClass()) {}
    const rtl::TMetaclass& GetPropertiesClass() const override { return TPopupTestProperties::StaticClass(); }
    // The popup's content asks for ContentSize, which no test here changes from 100 x 60.
    vcl::TSize GetPopupContentSize() override { return ContentSize; }

    vcl::TSize ContentSize{100, 60};
    // Filled by the OnClosePopup handler installed in SetUp, with one entry per close, in order.
    std::vector<ui::TuiPopupCloseReason> Reasons;

protected:
    // Returns true whatever the editor's state, so opening in these tests does not depend on
    // content or text.
    bool CanDropDown() override { return true; }
};

// GetWindowRect gives screen coordinates, so the popup, a top-level window, and the editor inside
// the form can be compared in one space.
vcl::TRect ScreenBounds(vcl::TWinControl& control) {
    RECT rect;
    GetWindowRect(control.Handle(), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

class EditPopupWindowTest : public ::testing::Test {
protected:
    // Shows a 400 x 300 form and places the editor at (10, 10), 121 x 21; the handler appends to
    // the editor's Reasons, and the final pump lets the handles and layout settle before a test
    // begins.
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        Edit = new TPopupTestEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetBounds(10, 10, 121, 21);
        Edit->SetOnClosePopup(
            [this](ui::TuiCustomDropDownEdit&, ui::TuiPopupCloseReason reason) { Edit->Reasons.push_back(reason); });
        ui_test::ProcessPendingMessages();
    }
    // The form goes first because it owns Edit; the work-area hook is cleared afterwards so a test
    // that installed one does not leak it into the next.
    void TearDown() override {
        Form.reset();
        ui::TuiPopupWindow::SetWorkAreaSource(nullptr);
    }
    ui::TuiCustomDropDownEditProperties& Properties() { return Edit->GetDropDownProperties(); }
    // Dereferences PopupWindow() unchecked, so it may only be used once the editor has created its
    // popup.
    TuiCustomEditPopupWindow& Popup() { return *Edit->PopupWindow(); }
    // Focus moves to the inner edit and its messages are pumped before the drop-down, so the popup
    // opens from a focused editor; the ASSERT ends only this helper, and the calling test carries
    // on after a failure.
    void Open() {
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
        Edit->SetDroppedDown(true);
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Edit->DroppedDown());
    }
    // Presses at from and releases at to (the popup's client coordinates), moving in between.
    void Drag(vcl::TPoint from, vcl::TPoint to) {
        // The first move, with no button held, gives the popup a hover point before the press; the
        // move with ssLeft held is the drag itself, and the pump after the release lets the resize
        // finish.
        ui_test::MouseMove(Popup(), from);
        ui_test::MouseDown(Popup(), vcl::mbLeft, from);
        ui_test::MouseMove(Popup(), to, {vcl::ssLeft});
        ui_test::MouseUp(Popup(), vcl::mbLeft, to);
        ui_test::ProcessPendingMessages();
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    // Raw pointer: the form deletes the editor when Form is reset in TearDown.
    TPopupTestEdit* Edit = nullptr; // owned by the form
};

// The popup is closed before the shadow is turned on, so the second Open lays it out again; the
// shadow adds EditPopupShadowSize to the width, and the popup's top still meets the editor's
// bottom.
TEST_F(EditPopupWindowTest, WithoutAutoSizeAndWidthThePopupIsAsWideAsTheEditorAndItsShadow) {
    Properties().SetPopupAutoSize(false);
    Open();
    EXPECT_EQ(Popup().Width(), Edit->Width());
    Edit->SetDroppedDown(false);
    Edit->EditStyle(ui::essNormal).SetShadow(true);
    Open();
    EXPECT_EQ(Popup().Width(), Edit->Width() + ui::EditPopupShadowSize);
    EXPECT_EQ(ScreenBounds(Popup()).Top, ScreenBounds(*Edit).Bottom);
}

// Samples the middle of the right and bottom edges: for strip 1 up to EditPopupShadowSize the
// pixels at width - strip and height - strip are the shadow colour, and the pixel just inside the
// shadow on the right, like the left edge, is the single frame.
TEST_F(EditPopupWindowTest, TheShadowTakesThreePixelStripsRightAndBelow) {
    Edit->EditStyle(ui::essNormal).SetShadow(true);
    Edit->EditStyle(ui::essNormal).SetPopupBorderStyle(ui::epbsSingle);
    Open();
    const int width = Popup().Width();
    const int height = Popup().Height();
    ui_test::TDibSurface surface(width, height);
    ui_test::PaintControl(Popup(), surface);
    // ColorToRGB turns the system colour into the RGB value a DIB pixel holds, so the two compare
    // directly.
    const auto shadow = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clBtnShadow));
    const auto frame = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clBtnText));
    for (int strip = 1; strip <= ui::EditPopupShadowSize; ++strip) {
        EXPECT_EQ(surface.Pixel(width - strip, height / 2), shadow) << strip;
        EXPECT_EQ(surface.Pixel(width / 2, height - strip), shadow) << strip;
    }
    EXPECT_EQ(surface.Pixel(0, height / 2), frame);
    EXPECT_EQ(surface.Pixel(width - ui::EditPopupShadowSize - 1, height / 2), frame);
    // The second paint goes onto the same surface without clearing it, so equal pixels show that a
    // paint covers the whole area and gives the same result each time.
    std::vector<uint32_t> first = surface.Pixels();
    ui_test::PaintControl(Popup(), surface);
    EXPECT_EQ(surface.Pixels(), first) << "painting twice gives the same pixels";
}

// A border drawer that handles the border sets its width for the layout and is the only thing drawn there.
TEST_F(EditPopupWindowTest, AHandledPopupBorderTakesTheWidthItClaimsAndItsOwnPixels) {
    Edit->EditStyle(ui::essNormal).SetPopupBorderStyle(ui::epbsFrame3D);
    // The popup window must exist before its view info can take the handler, and the handler has
    // to be in place before Open calculates the layout.
    ASSERT_NE(Edit->PopupWindow(), nullptr);
    int painted = 0;
    // Every call reports the border as handled and 5 wide; only calls that carry a canvas fill the
    // ring red and count, so a call with a null canvas sets only the layout width.
    Popup().ViewInfo().OnDrawPopupBorder = [&](const ui::TuiCustomEditPopupWindowViewInfo&, ui::TuiCanvas* canvas,
                                               const vcl::TRect& rect, bool& handled, int32_t& borderWidth) {
        handled = true;
        borderWidth = 5;
        if (canvas != nullptr) {
            ++painted;
            canvas->FillRectColor(rect, vcl::clRed);
        }
    };
    Open();
    EXPECT_EQ(Popup().ViewInfo().ClientRect.Left, 5);
    EXPECT_EQ(Popup().Width() - Popup().ViewInfo().ClientRect.Right, 5);
    EXPECT_EQ(Popup().ViewInfo().BorderWidth(false), 5);
    const int width = Popup().Width();
    const int height = Popup().Height();
    ui_test::TDibSurface surface(width, height);
    ui_test::PaintControl(Popup(), surface);
    EXPECT_GE(painted, 1);
    const auto red = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clRed));
    // Columns 0 to 4 from either side, at mid-height, must hold only the handler's red, so nothing
    // of the 3D frame is drawn over it; column 5 belongs to the content.
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(surface.Pixel(x, height / 2), red) << x << ": the handler's ring, no 3D edge over it";
        EXPECT_EQ(surface.Pixel(width - 1 - x, height / 2), red) << x;
    }
    EXPECT_NE(surface.Pixel(5, height / 2), red) << "the content's face starts inside the claimed width";
}

// Border width per style: single 1, 3D frame 4, flat 2; each case closes the popup so the next
// Open lays it out with the new style.
TEST_F(EditPopupWindowTest, EachBorderStyleTakesItsWidth) {
    const struct {
        ui::TuiEditPopupBorderStyle Style;
        int32_t Width;
    } cases[] = {{ui::epbsSingle, 1}, {ui::epbsFrame3D, 4}, {ui::epbsFlat, 2}};
    for (const auto& c : cases) {
        Edit->EditStyle(ui::essNormal).SetPopupBorderStyle(c.Style);
        Open();
        EXPECT_EQ(Popup().ViewInfo().ClientRect.Left, c.Width) << static_cast<int>(c.Style);
        EXPECT_EQ(Popup().Width() - Popup().ViewInfo().ClientRect.Right, c.Width) << static_cast<int>(c.Style);
        Edit->SetDroppedDown(false);
    }
}

// A popup left at the default border style is framed as the editor is: by the editor's border, or without one by
// the look its buttons draw in.
TEST_F(EditPopupWindowTest, ADefaultBorderStyleIsTheOneTheEditorsFrameImplies) {
    // Each case pairs the editor's border style and the look's kind with the popup border style
    // the popup reports and the width that style takes: a 3D border gives single (1), flat gives
    // flat (2), ultra flat gives single (1), and no border gives the 3D frame (4).
    const struct {
        ui::TuiEditBorderStyle Border;
        ui::TuiLookAndFeelKind Kind;
        ui::TuiEditPopupBorderStyle Implied;
        int32_t Width;
    } cases[] = {{ui::ebs3D, ui::lfStandard, ui::epbsSingle, 1},
                 {ui::ebsFlat, ui::lfFlat, ui::epbsFlat, 2},
                 {ui::ebsUltraFlat, ui::lfUltraFlat, ui::epbsSingle, 1},
                 {ui::ebsNone, ui::lfStandard, ui::epbsFrame3D, 4}};
    ui::TuiCustomEditStyle& style = Edit->EditStyle(ui::essNormal);
    style.SetHotTrack(false);
    for (const auto& c : cases) {
        style.SetBorderStyle(c.Border);
        style.LookAndFeel().SetKind(c.Kind);
        Open();
        EXPECT_EQ(Popup().PopupBorderStyle(), c.Implied) << static_cast<int>(c.Border);
        EXPECT_EQ(Popup().ViewInfo().ClientRect.Left, c.Width) << static_cast<int>(c.Border);
        Edit->SetDroppedDown(false);
    }
}

// The combo box's list of the standard look is outlined on all four sides, not left borderless on the page.
TEST_F(EditPopupWindowTest, TheDefaultPopupOfTheStandardLookIsOutlined) {
    // With the standard look and the default border style, the four edge midpoints are in
    // clBtnText and the pixel one in from the left is clBtnFace, so the outline is a single pixel
    // on each side.
    Edit->EditStyle(ui::essNormal).LookAndFeel().SetKind(ui::lfStandard);
    Open();
    const int width = Popup().Width();
    const int height = Popup().Height();
    ui_test::TDibSurface surface(width, height);
    ui_test::PaintControl(Popup(), surface);
    const auto frame = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clBtnText));
    const auto face = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clBtnFace));
    for (const vcl::TPoint edge : {vcl::TPoint{0, height / 2}, vcl::TPoint{width - 1, height / 2},
                                   vcl::TPoint{width / 2, 0}, vcl::TPoint{width / 2, height - 1}}) {
        EXPECT_EQ(surface.Pixel(edge.X, edge.Y), frame) << edge.X << "," << edge.Y;
    }
    EXPECT_EQ(surface.Pixel(1, height / 2), face) << "one ring, the content inside it";
}

// A skinned editor's popup wears the skin's one ring whatever the popup border style.
TEST_F(EditPopupWindowTest, ASkinnedEditorsPopupTakesTheSkinAndItsOneRing) {
    // Native style is turned off so the skin named here takes over; the ASSERT stops the test if
    // that skin does not resolve to a painter. The 3D frame style set next would take 4 pixels,
    // but the skinned popup keeps a 1-pixel ring on both sides.
    ui::TuiLookAndFeel& lookAndFeel = Edit->EditStyle(ui::essNormal).LookAndFeel();
    lookAndFeel.SetNativeStyle(false);
    lookAndFeel.SetSkinName(u"Blue");
    ASSERT_NE(lookAndFeel.SkinPainter(), nullptr);
    Edit->EditStyle(ui::essNormal).SetPopupBorderStyle(ui::epbsFrame3D);
    Open();
    EXPECT_EQ(Popup().ViewInfo().SkinPainter, lookAndFeel.SkinPainter());
    EXPECT_EQ(Popup().ViewInfo().ClientRect.Left, 1);
    EXPECT_EQ(Popup().Width() - Popup().ViewInfo().ClientRect.Right, 1);
}

TEST_F(EditPopupWindowTest, NativeStyleAsksForTheSystemShadow) {
    Properties().SetPopupAutoSize(false);
    // The native style is set and the window recreated, because a class style such as
    // CS_DROPSHADOW applies only when the window is created.
    Popup().SetNativeStyle(true);
    Popup().RecreateWnd();
    Popup().HandleNeeded();
    const bool vista = ui::OSFlags().IsWinVistaOrLater;
    // GetClassLongPtrW with GCL_STYLE reads the window's class style; the drop-shadow bit must be
    // set exactly when the OS flags report Vista or later.
    EXPECT_EQ((GetClassLongPtrW(Popup().Handle(), GCL_STYLE) & CS_DROPSHADOW) != 0, vista);
}

// An editor near the work area's bottom opens its popup upward; the grip sits at the top, away from the editor,
// and a drag of it moves the top edge while the bottom stays on the editor.
TEST_F(EditPopupWindowTest, APopupOpenedUpwardSizesFromItsTopEdge) {
    // The editor is moved down to top 250, and the work area installed next ends 20 pixels below
    // it, so the popup cannot open below and opens upward, its bottom on the editor's top edge.
    Edit->SetTop(250);
    ui_test::ProcessPendingMessages();
    const vcl::TRect editor = ScreenBounds(*Edit);
    // The source ignores the point it is given and always returns a work area 1000 wide that runs
    // from 300 above the editor's bottom to 20 below it.
    ui::TuiPopupWindow::SetWorkAreaSource([editor](vcl::TPoint) {
        return vcl::TRect{0, editor.Bottom - 300, 1000, editor.Bottom + 20};
    });
    Properties().SetPopupSizeable(true);
    Properties().SetPopupSysPanelStyle(true);
    Open();
    ui::TuiCustomEditPopupWindowViewInfo& info = Popup().ViewInfo();
    EXPECT_EQ(info.GripCorner, ui::epgcTopRight);
    const vcl::TRect before = ScreenBounds(Popup());
    EXPECT_EQ(before.Bottom, editor.Top);
    // Presses 3 pixels inside the grip's hit rectangle; the drag of (+20, -30) moves the top up by
    // 30 and the right by 20, while the bottom and left stay put.
    const vcl::TPoint grip{info.GripHitRect.Left + 3, info.GripHitRect.Top + 3};
    Drag(grip, {grip.X + 20, grip.Y - 30});
    const vcl::TRect after = ScreenBounds(Popup());
    EXPECT_EQ(after.Bottom, before.Bottom);
    EXPECT_EQ(after.Top, before.Top - 30);
    EXPECT_EQ(after.Right, before.Right + 20);
    EXPECT_EQ(after.Left, before.Left);
    EXPECT_TRUE(Edit->PopupResized());
    // After the drag the properties hold the popup's new height and width.
    EXPECT_EQ(Properties().PopupHeight(), after.Height()) << "the size the user gave is kept";
    EXPECT_EQ(Properties().PopupWidth(), after.Width());
}

// The work area ends 150 pixels right of the editor and 200 below it. A drag of -500 on both axes
// shrinks the popup only down to GetMinimumSize, and a drag of +1000 stops at the work area's
// right and bottom edges.
TEST_F(EditPopupWindowTest, ADragStopsAtTheMinimumSizeAndAtTheWorkArea) {
    const vcl::TRect editor = ScreenBounds(*Edit);
    ui::TuiPopupWindow::SetWorkAreaSource([editor](vcl::TPoint) {
        return vcl::TRect{0, 0, editor.Right + 150, editor.Bottom + 200};
    });
    Properties().SetPopupSizeable(true);
    Properties().SetPopupSysPanelStyle(true);
    Open();
    ui::TuiCustomEditPopupWindowViewInfo& info = Popup().ViewInfo();
    ASSERT_EQ(info.GripCorner, ui::epgcBottomRight);
    vcl::TPoint grip{info.GripHitRect.Left + 3, info.GripHitRect.Top + 3};
    Drag(grip, {grip.X - 500, grip.Y - 500});
    const vcl::TSize minimum = Popup().GetMinimumSize();
    EXPECT_EQ(Popup().Width(), minimum.cx);
    EXPECT_EQ(Popup().Height(), minimum.cy);

    // The grip is read again because its hit rectangle moved when the first drag shrank the popup.
    grip = {Popup().ViewInfo().GripHitRect.Left + 3, Popup().ViewInfo().GripHitRect.Top + 3};
    Drag(grip, {grip.X + 1000, grip.Y + 1000});
    const vcl::TRect bounds = ScreenBounds(Popup());
    EXPECT_EQ(bounds.Right, editor.Right + 150);
    EXPECT_EQ(bounds.Bottom, editor.Bottom + 200);
}

// Sizeable without the system panel there is no grip, and the hit test works on the border
// instead: the right edge gives directions {1, 0}, the bottom-right corner {1, 1}, and the left
// edge, on the editor's side, is a hit that moves nothing ({0, 0}); the interior is no hit.
TEST_F(EditPopupWindowTest, WithoutTheSystemPanelTheBorderOnTheGripsSidesSizes) {
    Properties().SetPopupSizeable(true);
    Edit->EditStyle(ui::essNormal).SetPopupBorderStyle(ui::epbsSingle);
    Open();
    ui::TuiCustomEditPopupWindowViewInfo& info = Popup().ViewInfo();
    EXPECT_TRUE(info.GripHitRect.IsEmpty());
    const int32_t width = Popup().Width();
    const int32_t height = Popup().Height();
    ui::TuiEditPopupSizingDirections directions;
    EXPECT_TRUE(info.GetSizingHitTest({width - 1, height / 2}, directions));
    EXPECT_EQ(directions, (ui::TuiEditPopupSizingDirections{1, 0}));
    EXPECT_TRUE(info.GetSizingHitTest({width - 1, height - 1}, directions));
    EXPECT_EQ(directions, (ui::TuiEditPopupSizingDirections{1, 1}));
    EXPECT_TRUE(info.GetSizingHitTest({0, height / 2}, directions)) << "the editor's side does not move";
    EXPECT_EQ(directions, (ui::TuiEditPopupSizingDirections{0, 0}));
    EXPECT_FALSE(info.GetSizingHitTest({width / 2, height / 2}, directions));

    const vcl::TRect before = ScreenBounds(Popup());
    // Dragging from x = width - 1 to x = width + 39 moves the right edge 40 pixels, so the width
    // grows by 40 and the height stays.
    Drag({width - 1, height / 2}, {width + 39, height / 2});
    EXPECT_EQ(ScreenBounds(Popup()).Width(), before.Width() + 40);
    EXPECT_EQ(ScreenBounds(Popup()).Height(), before.Height());
}

// Hovering makes the close button hot, and pressing it makes it pressed. Releasing 40 pixels right
// and 20 below keeps the popup open, while a full click on the button closes it and records a
// single pcrNone.
TEST_F(EditPopupWindowTest, TheCloseButtonReleasedOutsideKeepsThePopupOpen) {
    Properties().SetPopupSizeable(true);
    Properties().SetPopupSysPanelStyle(true);
    Open();
    const vcl::TRect button = Popup().ViewInfo().CloseButtonRect;
    ASSERT_FALSE(button.IsEmpty());
    // Integer midpoint of the button's rectangle.
    const vcl::TPoint centre{(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2};
    ui_test::MouseMove(Popup(), centre);
    EXPECT_EQ(Popup().ViewInfo().CloseButtonState, ui::epcbsHot);
    ui_test::MouseDown(Popup(), vcl::mbLeft, centre);
    EXPECT_EQ(Popup().ViewInfo().CloseButtonState, ui::epcbsPressed);
    ui_test::MouseMove(Popup(), {centre.X + 40, centre.Y + 20}, {vcl::ssLeft});
    ui_test::MouseUp(Popup(), vcl::mbLeft, {centre.X + 40, centre.Y + 20});
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->DroppedDown());

    ui_test::Click(Popup(), centre);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Edit->Reasons, (std::vector<ui::TuiPopupCloseReason>{ui::pcrNone}));
}

// The close box follows the editor style's flag, which a state style hands to the normal style.
TEST_F(EditPopupWindowTest, TheEditStylesFlagDecidesWhetherThePanelShowsTheCloseBox) {
    // The flag is true by default and the panel shows the close box. Clearing it on the focused
    // style also clears it on the normal style, which then hides the close box but keeps the grip,
    // and Assign copies the cleared flag into a new style.
    Properties().SetPopupSizeable(true);
    Properties().SetPopupSysPanelStyle(true);
    EXPECT_TRUE(Edit->EditStyle(ui::essNormal).PopupCloseButton());
    Open();
    EXPECT_FALSE(Popup().ViewInfo().CloseButtonRect.IsEmpty());
    Edit->SetDroppedDown(false);
    // The pump lets the close finish before the style changes and the popup opens again.
    ui_test::ProcessPendingMessages();
    Edit->EditStyle(ui::essFocused).SetPopupCloseButton(false);
    EXPECT_FALSE(Edit->EditStyle(ui::essNormal).PopupCloseButton());
    Open();
    EXPECT_TRUE(Popup().ViewInfo().CloseButtonRect.IsEmpty());
    EXPECT_FALSE(Popup().ViewInfo().GripRect.IsEmpty()) << "the panel keeps its grip";
    ui::TuiEditStyle copy(nullptr, false);
    copy.Assign(&Edit->EditStyle(ui::essNormal));
    EXPECT_FALSE(copy.PopupCloseButton()) << "a copied style takes the flag";
}

} // namespace

namespace {

// The system's theme with the sizes of the close button and the size box pinned, or unknown as in a theme without
// those parts.
class TPanelPartsTheme final : public ui::TuxThemeApi {
public:
    // The members are initialised in declaration order, so FPrevious keeps what SetUxTheme returns
    // when this object is installed; the destructor restores that value. Open theme handles are
    // closed at both install and removal, so none opened before the swap are used after it.
    explicit TPanelPartsTheme(bool knowsParts) : FKnowsParts(knowsParts), FPrevious(ui::SetUxTheme(this)) {
        ui::CloseAllThemeHandles();
    }
    ~TPanelPartsTheme() override {
        ui::CloseAllThemeHandles();
        ui::SetUxTheme(FPrevious);
    }
    // Copying is deleted because each destructor restores the theme and closes the handles; a copy
    // would do that a second time.
    TPanelPartsTheme(const TPanelPartsTheme&) = delete;
    TPanelPartsTheme& operator=(const TPanelPartsTheme&) = delete;

    // Without known parts it returns E_NOTIMPL and leaves size untouched; otherwise the themed
    // close part is 30 x 30 and every other part 20 x 20.
    int32_t GetThemePartSize(ui::HTHEME, HDC, int32_t part, int32_t, const vcl::TRect*, int32_t,
                             vcl::TSize& size) const override {
        if (!FKnowsParts) {
            return static_cast<int32_t>(E_NOTIMPL);
        }
        size = part == ui::EditPopupThemedClosePart ? vcl::TSize{30, 30} : vcl::TSize{20, 20};
        return 0;
    }

private:
    bool FKnowsParts;
    const ui::TuxThemeApi* FPrevious;
};

// Binds a plain canvas to the surface's DC only while PaintContents runs, then detaches it, so the
// canvas no longer refers to the DC when it is destroyed.
void PaintPopupViewInfo(const ui::TuiCustomEditPopupWindowViewInfo& info, ui_test::TDibSurface& target) {
    vcl::TCanvas raw;
    raw.SetHandle(target.DC());
    ui::TuiCanvas uiCanvas(raw);
    info.PaintContents(uiCanvas);
    raw.SetHandle(nullptr);
}

// A native, sizeable popup with a system panel and a close box, laid out for a 200 x 150 window;
// the theme tests read its sizes.
ui::TuiCustomEditPopupWindowViewInfo NativePanelViewInfo() {
    ui::TuiCustomEditPopupWindowViewInfo info;
    info.NativeStyle = true;
    info.SysPanelStyle = true;
    info.Sizeable = true;
    info.CloseButton = true;
    info.Calculate({200, 150});
    return info;
}

TEST(EditPopupWindowTheme, AThemeThatDrawsThePanelGivesItsPartsTheirSizes) {
    const TPanelPartsTheme theme(true);
    // The test is skipped when the window or scroll-bar theme cannot be opened, because the part
    // sizes above then have nothing to be asked through.
    if (ui::OpenThemeOfType(ui::totWindow) == nullptr || ui::OpenThemeOfType(ui::totScrollBar) == nullptr) {
        GTEST_SKIP() << "no window or scroll bar theme";
    }
    const ui::TuiCustomEditPopupWindowViewInfo info = NativePanelViewInfo();
    // The panel is as tall as the 30-pixel close part, or the scroll-bar height if that is larger;
    // the grip's hit width is at least the 20-pixel size box plus 2.
    EXPECT_EQ(info.SysPanelHeight, std::max(30, GetSystemMetrics(SM_CYHSCROLL)));
    EXPECT_EQ(info.CloseButtonRect.Width(), 30);
    EXPECT_EQ(info.CloseButtonRect.Height(), 30);
    EXPECT_EQ(info.CloseButtonThemeState, ui::epcbsNormal);
    EXPECT_GE(info.GripHitRect.Width(), 22) << "the themed size box and two pixels";
}

TEST(EditPopupWindowTheme, AThemeWithoutThePanelPartsLeavesThemToTheClassicLook) {
    const TPanelPartsTheme theme(false);
    const ui::TuiCustomEditPopupWindowViewInfo info = NativePanelViewInfo();
    // Without theme parts the panel's height is the larger of the scroll-bar height and the
    // caption-button height; if that were 18, the close button would be 14 wide and the grip's hit
    // area 16.
    const int32_t measured = std::max(GetSystemMetrics(SM_CYHSCROLL), GetSystemMetrics(SM_CYSIZE));
    EXPECT_EQ(info.SysPanelHeight, measured);
    EXPECT_EQ(info.CloseButtonRect.Width(), measured - 4);
    EXPECT_EQ(info.CloseButtonThemeState, 0);
    EXPECT_EQ(info.GripHitRect.Width(), measured - 2);

    ui_test::TDibSurface surface(200, 150);
    ui_test::TDibSurface second(200, 150);
    PaintPopupViewInfo(info, surface);
    PaintPopupViewInfo(info, second);
    EXPECT_EQ(surface.Pixels(), second.Pixels());
    const vcl::TRect button = info.CloseButtonRect;
    bool drawn = false;
    const auto face = static_cast<vcl::TColor>(ui::ColorToRGB(vcl::clBtnFace));
    // Succeeds when at least one pixel inside the close button's rectangle differs from the button
    // face, meaning the classic button was drawn.
    for (int y = button.Top; y < button.Bottom; ++y) {
        for (int x = button.Left; x < button.Right; ++x) {
            drawn = drawn || surface.Pixel(x, y) != face;
        }
    }
    EXPECT_TRUE(drawn) << "the classic close button shows";
}

// Without a skin or a theme the close button is drawn as the popup content's look draws a close box: each kind's
// painter, and not the same picture for every kind.
TEST(EditPopupWindowLook, TheClassicCloseButtonIsDrawnByThePainterOfTheEditorsLook) {
    // For each kind the view info is laid out with no native style, skin or theme, then painted;
    // the same rectangle is painted again with the kind's painter class drawing its filter close
    // box. Every pixel must match, and the flat and Office 11 button pictures must differ.
    std::vector<std::vector<vcl::TColor>> buttons;
    for (const ui::TuiLookAndFeelKind kind : {ui::lfFlat, ui::lfStandard, ui::lfUltraFlat, ui::lfOffice11}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ui::TuiCustomEditPopupWindowViewInfo info;
        info.SysPanelStyle = true;
        info.Sizeable = true;
        info.CloseButton = true;
        info.LookAndFeelKind = kind;
        info.Calculate({200, 150});
        ASSERT_EQ(info.CloseButtonThemeState, 0);
        ui_test::TDibSurface popup(200, 150);
        PaintPopupViewInfo(info, popup);
        ui_test::TDibSurface expected(200, 150);
        vcl::TCanvas raw;
        raw.SetHandle(expected.DC());
        ui::TuiCanvas canvas(raw);
        ui::GetPainterClassForKind(false, kind)->PaintFilterCloseBox(canvas, info.CloseButtonRect, ui::uibsNormal);
        raw.SetHandle(nullptr);
        std::vector<vcl::TColor> button;
        const vcl::TRect rect = info.CloseButtonRect;
        for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
            for (int32_t x = rect.Left; x < rect.Right; ++x) {
                ASSERT_EQ(popup.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
                button.push_back(popup.Pixel(x, y));
            }
        }
        buttons.push_back(std::move(button));
    }
    EXPECT_NE(buttons.front(), buttons.back()) << "a flat close box is not an Office 11 one";
}

// A skin frames the popup with one ring in its border colour, separates the panel in that colour and fills the
// client area, the panel and the grip's background with its window face, in every grip corner.
TEST(EditPopupWindowSkin, TheSkinFramesFillsAndSeparatesThePopupInItsColours) {
    // The border and face colours come from the skin's painter and must differ, so every pixel
    // check below can tell them apart; each grip corner is then laid out and painted twice.
    ui::TuiLookAndFeel lookAndFeel(nullptr);
    lookAndFeel.SetSkinName(u"Blue");
    ASSERT_NE(lookAndFeel.SkinPainter(), nullptr);
    const ui::TuiCustomLookAndFeelPainter& skin = *lookAndFeel.SkinPainter();
    const auto border = static_cast<vcl::TColor>(ui::ColorToRGB(skin.ContainerBorderColorFor(false)));
    const auto face = static_cast<vcl::TColor>(ui::ColorToRGB(skin.FormContentColor()));
    ASSERT_NE(border, face);
    for (const ui::TuiEditPopupGripCorner corner :
         {ui::epgcTopLeft, ui::epgcTopRight, ui::epgcBottomLeft, ui::epgcBottomRight}) {
        SCOPED_TRACE(static_cast<int>(corner));
        ui::TuiCustomEditPopupWindowViewInfo info;
        info.SkinPainter = &skin;
        info.PopupBorderStyle = ui::epbsSingle;
        info.SysPanelStyle = true;
        info.Sizeable = true;
        info.CloseButton = true;
        info.GripCorner = corner;
        info.Calculate({200, 150});
        EXPECT_EQ(info.BorderWidth(false), 1);
        ui_test::TDibSurface surface(200, 150);
        ui_test::TDibSurface second(200, 150);
        PaintPopupViewInfo(info, surface);
        PaintPopupViewInfo(info, second);
        EXPECT_EQ(surface.Pixels(), second.Pixels());
        EXPECT_EQ(surface.Pixel(0, 75), border);
        EXPECT_EQ(surface.Pixel(199, 75), border);
        EXPECT_EQ(surface.Pixel(100, 0), border);
        EXPECT_EQ(surface.Pixel(100, 149), border);
        EXPECT_EQ(surface.Pixel(100, 75), face) << "the client area";
        const bool top = corner == ui::epgcTopLeft || corner == ui::epgcTopRight;
        // The separator row is the one just above the client area when the panel is on top, and
        // the client area's bottom row when it is below.
        const int32_t separator = top ? info.ClientRect.Top - 1 : info.ClientRect.Bottom;
        EXPECT_EQ(surface.Pixel(100, separator), border) << "the panel's separator";
        // Row 0 and row 149 belong to the ring, so the panel's middle lies half its height in from
        // them: with a 20-pixel panel that is row 11 at the top or row 138 at the bottom.
        const int32_t panelMiddle = top ? 1 + info.SysPanelHeight / 2 : 148 - info.SysPanelHeight / 2;
        EXPECT_EQ(surface.Pixel(100, panelMiddle), face) << "the panel strip";
        // Counts face pixels inside the grip; the grip must have some but cannot be all face,
        // otherwise it would not show.
        int32_t faceInGrip = 0;
        for (int32_t y = info.GripRect.Top; y < info.GripRect.Bottom; ++y) {
            for (int32_t x = info.GripRect.Left; x < info.GripRect.Right; ++x) {
                faceInGrip += surface.Pixel(x, y) == face;
            }
        }
        EXPECT_GT(faceInGrip, 0) << "the grip lies on the window face";
        EXPECT_LT(faceInGrip, info.GripRect.Width() * info.GripRect.Height()) << "the grip shows";
    }
}

} // namespace
