// The group box: caption layout by alignment, the shadow only under top and left captions, the panel style and its
// client area, custom drawing, the caption's accelerator, the skinned caption band in the non-client area, the native
// look against the theme's own drawing, and the main window's boxes painted on 32-bit DIBs.

#include "ui/editors/choice/uiGroupBox.h"

#include "tests/support/ui/BandedPage.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/choice/ButtonTestSupport.h"
#include "tests/ui/editors/choice/GroupBoxTestSupport.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "ui/core/skins/painter/uxSkinsLookAndFeelPainter.h"
#include "ui/core/themes/uxThemeManager.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/stdctrls/Label.h"
#include "vcl/system/Win32.h"

#include <gtest/gtest.h>
#include <string>

namespace ui {
namespace {

using ui_test::Rgb;

// With a 200x100 box and 40x12 text, the expected rectangles keep horizontal captions 8 pixels
// from their near corner. alTopLeft starts at 8, alTopRight ends at 200-8=192 and so starts at
// 152, and alRightBottom ends at 100-8=92. Centred captions share the free span: (200-40)/2=80.
// Bottom captions sit at 100-12=88, and alCenterCenter sits at (100-12)/2=44 vertically.
TEST(uiGroupBoxLayout, StandardCaptionRectanglesFollowTheAlignment) {
    const vcl::TSize box{200, 100};
    const vcl::TSize text{40, 12};
    const struct {
        TuiCaptionAlignment Alignment;
        // The shadow width is taken off the box width before centring, so a shadow of 3 gives
        // (200-3-40)/2, which truncates to 78. Only the centred rows give a nonzero shadow.
        int32_t Shadow;
        vcl::TRect Rect;
    } cases[] = {
        {alTopLeft, 0, {8, 0, 48, 12}},         {alTopCenter, 0, {80, 0, 120, 12}},
        {alTopCenter, 3, {78, 0, 118, 12}},     {alTopRight, 0, {152, 0, 192, 12}},
        {alBottomLeft, 0, {8, 88, 48, 100}},    {alBottomCenter, 3, {78, 88, 118, 100}},
        {alCenterCenter, 0, {80, 44, 120, 56}}, {alLeftTop, 0, {0, 8, 12, 49}},
        {alRightBottom, 0, {188, 52, 200, 92}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StandardCaptionRect(c.Alignment, box, c.Shadow, text), c.Rect) << int(c.Alignment);
    }
    // A zero text size yields an empty rectangle, not a zero-width rectangle at the indent.
    EXPECT_EQ(StandardCaptionRect(alTopLeft, box, 0, {0, 0}), vcl::TRect{});
}

// Each alignment maps to the side named by its first word, and alCenterCenter maps to no side.
TEST(uiGroupBoxLayout, CaptionPositionsOfTheAlignments) {
    EXPECT_EQ(AlignmentToCaptionPosition(alTopRight), cpTop);
    EXPECT_EQ(AlignmentToCaptionPosition(alBottomLeft), cpBottom);
    EXPECT_EQ(AlignmentToCaptionPosition(alLeftCenter), cpLeft);
    EXPECT_EQ(AlignmentToCaptionPosition(alRightTop), cpRight);
    EXPECT_EQ(AlignmentToCaptionPosition(alCenterCenter), cpNone);
    // This table is indexed by the box's own position value. The loop therefore relies on both
    // enums listing top, bottom, left, right and none in the same order.
    const TuiGroupCaptionPosition painters[] = {gcpTop, gcpBottom, gcpLeft, gcpRight, gcpNone};
    for (const TuiGroupBoxCaptionPosition position : {cpTop, cpBottom, cpLeft, cpRight, cpNone}) {
        EXPECT_EQ(PainterCaptionPosition(position), painters[position]) << int(position);
    }
}

// Insets {3,4,5,6} are left, top, right and bottom. A band across the top or bottom is therefore
// 12+4+6=22 thick, and a side band is 12+3+5=20 wide. In the non-client rows the frame loses the
// insets across the band: 4+6=10 for top and bottom bands, which leaves a height of 90, and 3+5=8
// for side bands, which leaves a width of 192. Top and left bands start that far before 0.
TEST(uiGroupBoxLayout, ASkinnedBandGrowsByItsInsetsOutwardOrInward) {
    const vcl::TSize box{200, 100};
    const vcl::TSize text{40, 12};
    const vcl::TRect insets{3, 4, 5, 6};
    const struct {
        TuiCaptionAlignment Alignment;
        bool NonClient;
        vcl::TRect Caption;
        vcl::TRect Text;
        // Frame is the rectangle the border is drawn in, and it changes only in the non-client
        // rows.
        vcl::TRect Frame;
    } cases[] = {
        {alTopLeft, false, {0, 0, 200, 22}, {3, 4, 195, 16}, {0, 0, 200, 100}},
        {alTopLeft, true, {0, -10, 200, 12}, {3, -6, 195, 6}, {0, 0, 200, 90}},
        {alTopCenter, true, {0, -10, 200, 12}, {79, -6, 195, 6}, {0, 0, 200, 90}},
        {alTopRight, false, {0, 0, 200, 22}, {155, 4, 195, 16}, {0, 0, 200, 100}},
        {alBottomCenter, true, {0, 78, 200, 100}, {79, 82, 195, 94}, {0, 0, 200, 90}},
        {alLeftTop, true, {-8, 0, 12, 100}, {-5, 4, 7, 44}, {0, 0, 192, 100}},
        {alLeftCenter, false, {0, 0, 20, 100}, {3, 29, 15, 69}, {0, 0, 200, 100}},
        {alRightBottom, true, {180, 0, 200, 100}, {183, 54, 195, 94}, {0, 0, 192, 100}},
        {alCenterCenter, false, {80, 44, 120, 56}, {83, 48, 115, 50}, {0, 0, 200, 100}},
    };
    // The text sits inside the band between the left inset 3 and the right inset 5. For example,
    // alTopRight puts the 40-wide text against 200-5=195, so it starts at 155. A centred caption
    // gets no band: its caption rect equals the standard one, and its text rect is that rect
    // shrunk by all four insets, {80,44,120,56} becoming {83,48,115,50}.
    for (const auto& c : cases) {
        const TuiGroupBoxLayout layout = SkinCaptionLayout(c.Alignment, box, text, insets, c.NonClient);
        EXPECT_EQ(layout.CaptionRect, c.Caption) << int(c.Alignment) << " " << c.NonClient;
        EXPECT_EQ(layout.TextRect, c.Text) << int(c.Alignment) << " " << c.NonClient;
        EXPECT_EQ(layout.FrameRect, c.Frame) << int(c.Alignment) << " " << c.NonClient;
    }
}

// SetCaptionThickness resizes the band in place to the given thickness and holds the edge that
// faces away from the box. A top band starting at -10 keeps -10 and ends at -10+30=20. A bottom
// band ending at 100 now starts at 70. Side bands behave the same way horizontally.
TEST(uiGroupBoxLayout, AMeasuredThicknessKeepsTheBandsOuterEdge) {
    const struct {
        TuiGroupBoxCaptionPosition Position;
        vcl::TRect Band;
        vcl::TRect Expected;
    } cases[] = {{cpTop, {0, -10, 200, 12}, {0, -10, 200, 20}},
                 {cpBottom, {0, 80, 200, 100}, {0, 70, 200, 100}},
                 {cpLeft, {-10, 0, 12, 100}, {-10, 0, 20, 100}},
                 {cpRight, {180, 0, 200, 100}, {170, 0, 200, 100}}};
    for (const auto& c : cases) {
        vcl::TRect rect = c.Band;
        SetCaptionThickness(rect, c.Position, 30);
        EXPECT_EQ(rect, c.Expected) << int(c.Position);
    }
}

// Values below 2, including negative ones, read back as 2. The value 7 shows that values above
// that floor are stored unchanged.
TEST(uiPanelStyle, CaptionIndentNeverGoesBelowTwo) {
    TuiPanelStyle style;
    for (int32_t value : {0, 1, -5}) {
        style.SetCaptionIndent(value);
        EXPECT_EQ(style.CaptionIndent(), 2);
    }
    style.SetCaptionIndent(7);
    EXPECT_EQ(style.CaptionIndent(), 7);
}

// Assign copies the active flag, border width, caption indent, word wrap and background kind, and
// each one is read back from the copy.
TEST(uiPanelStyle, AnAssignedStyleEqualsItsSourceBorderWidthIncluded) {
    TuiPanelStyle source;
    source.SetActive(true);
    source.SetBorderWidth(6);
    source.SetCaptionIndent(9);
    source.SetWordWrap(true);
    source.SetOfficeBackgroundKind(pobkStyleColor);
    TuiPanelStyle copy;
    copy.Assign(&source);
    EXPECT_TRUE(copy.Active());
    EXPECT_EQ(copy.BorderWidth(), 6);
    EXPECT_EQ(copy.CaptionIndent(), 9);
    EXPECT_TRUE(copy.WordWrap());
    EXPECT_EQ(copy.OfficeBackgroundKind(), pobkStyleColor);
}

// The fixture gives the box a centred top caption, an ultra-flat border on all four edges and no
// shadow. Each test then switches on only the property it looks at.
class uiGroupBoxOnForm : public ui_test::GroupBoxOnFormTest {
protected:
    void SetUp() override {
        GroupBoxOnFormTest::SetUp();
        Box->SetCaption(u"发 票 信 息");
        Box->SetAlignment(alTopCenter);
        Style().SetBorderStyle(ebsUltraFlat);
        Style().SetEdges(uiAllBorders);
        Style().SetShadow(false);
    }
    // Style is the normal-state edit style, which is the one the tests change. Layout and Margins
    // measure with the box's own canvas.
    TuiEditStyle& Style() { return Box->EditStyle(essNormal); }
    TuiGroupBoxLayout Layout() { return Box->CalculateLayout(Box->UICanvas()); }
    vcl::TRect Margins() { return Box->ClientMargins(Box->UICanvas()); }
    // The child is client-aligned, so once pending messages are handled its bounds are exactly the
    // client area the box leaves. The tests below compare those bounds with caption and border
    // sizes.
    vcl::TControl* AddClientChild() {
        auto* child = new vcl::TEdit(Form.get());
        child->SetParent(Box);
        child->SetAlign(vcl::alClient);
        ui_test::ProcessPendingMessages();
        return child;
    }
};

TEST_F(uiGroupBoxOnForm, StartsAsAFrameWithoutTabStop) {
    // A box made with no owner already has its default size of 185 by 105 and no tab stop.
    TuiGroupBox fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 185);
    EXPECT_EQ(fresh.Height(), 105);
    EXPECT_FALSE(fresh.TabStop());
}

TEST_F(uiGroupBoxOnForm, ACentredCaptionHasNoCaptionBand) {
    // The top margin under the fixture's top caption exceeds one text line, so it includes the
    // caption band. A centred caption leaves only the 1-pixel ultra-flat border.
    const int32_t withCaption = Margins().Top;
    Box->SetAlignment(alCenterCenter);
    EXPECT_EQ(Margins().Top, 1) << "only the border";
    EXPECT_GT(withCaption, Box->UICanvas().GetTextHeight(u"Wg"));
}

TEST_F(uiGroupBoxOnForm, OnlyTopAndLeftCaptionsCastAShadow) {
    // With shadows on, the table expects a caption shadow for top and left captions and for a
    // panel, even one aligned bottom-right. It expects none for bottom, right or centred captions
    // on a plain box.
    Style().SetShadow(true);
    const struct {
        TuiCaptionAlignment Alignment;
        bool Panel;
        bool Shadow;
    } cases[] = {{alTopLeft, false, true},      {alLeftTop, false, true},    {alBottomLeft, false, false},
                 {alRightCenter, false, false}, {alBottomRight, true, true}, {alCenterCenter, false, false}};
    for (const auto& c : cases) {
        Box->SetAlignment(c.Alignment);
        // The panel flag is set on every row so one row's value does not carry over to the next.
        Box->PanelStyle().SetActive(c.Panel);
        EXPECT_EQ(Box->HasCaptionShadow(), c.Shadow) << int(c.Alignment);
    }
}

TEST_F(uiGroupBoxOnForm, WithAShadowACentredTopCaptionIsCentredInTheRestOfTheWidth) {
    // The shadow takes 3 pixels off the right of the 200-wide box. The frame therefore ends at
    // 197, and the centred text is placed within those 197 pixels; for example, 60-wide text
    // starts at (197-60)/2=68.
    Style().SetShadow(true);
    const TuiGroupBoxLayout layout = Layout();
    EXPECT_EQ(layout.TextRect.Left, (200 - 3 - layout.TextRect.Width()) / 2);
    EXPECT_EQ(layout.FrameRect.Right, 200 - 3);
}

TEST_F(uiGroupBoxOnForm, APanelWrapsItsCaptionInsideTheCaptionBounds) {
    // The long caption in a left-aligned panel is measured first on one line and then with word
    // wrap. The wrapped text must be taller, yet stay 1+2 pixels inside each side (the border plus
    // the caption indent) and within the 120-pixel box height.
    Box->PanelStyle().SetActive(true);
    Box->SetAlignment(alTopLeft);
    Box->SetCaption(u"导入根据销货清单的 Excel 模板录入的销货清单文件 导入根据销货清单的 Excel 模板录入的销货清单文件");
    const int32_t singleLine = Layout().TextRect.Height();
    Box->PanelStyle().SetWordWrap(true);
    const TuiGroupBoxLayout layout = Layout();
    EXPECT_GT(layout.TextRect.Height(), singleLine);
    EXPECT_LE(layout.TextRect.Right, 200 - 1 - 2);
    EXPECT_GE(layout.CaptionRect.Left, 1 + 2);
    EXPECT_LE(layout.CaptionRect.Bottom, 120);
}

TEST_F(uiGroupBoxOnForm, APanelsClientAreaShrinksByItsBorderWidth) {
    // With an empty caption, the panel's whole inside belongs to the client child. Raising the
    // border width to 5 must move each of the child's four edges in by exactly 5.
    Box->PanelStyle().SetActive(true);
    Box->SetCaption(u"");
    vcl::TControl* child = AddClientChild();
    const vcl::TRect before = child->BoundsRect();
    Box->PanelStyle().SetBorderWidth(5);
    ui_test::ProcessPendingMessages();
    const vcl::TRect after = child->BoundsRect();
    EXPECT_EQ(after.Left - before.Left, 5);
    EXPECT_EQ(after.Top - before.Top, 5);
    EXPECT_EQ(before.Right - after.Right, 5);
    EXPECT_EQ(before.Bottom - after.Bottom, 5);
}

TEST_F(uiGroupBoxOnForm, ACaptionedBoxKeepsItsChildrenBelowTheCaption) {
    // Under a top caption the client child starts at or below the band's bottom, and at x=1, just
    // inside the 1-pixel ultra-flat border.
    vcl::TControl* child = AddClientChild();
    EXPECT_GE(child->Top(), Layout().CaptionRect.Bottom);
    EXPECT_EQ(child->Left(), 1);
}

TEST_F(uiGroupBoxOnForm, CustomDrawThatIsDonePaintsNothing) {
    // A handler that leaves done false still lets the box paint, seen as more than 200 highlight
    // pixels from the frame. A handler that sets done true leaves the surface a single colour,
    // found by counting the pixels that equal the top-left one.
    bool asked = false;
    Box->SetOnCustomDraw([&](TuiCustomGroupBox*, bool& done) {
        asked = true;
        done = false;
    });
    EXPECT_GT(ui_test::CountPixels(*Paint(), vcl::clHighlight), 200);
    EXPECT_TRUE(asked);
    Box->SetOnCustomDraw([](TuiCustomGroupBox*, bool& done) { done = true; });
    auto surface = Paint();
    EXPECT_EQ(ui_test::CountPixels(*surface, surface->Pixel(0, 0)), surface->Width() * surface->Height())
        << "no frame and no caption, only what the window was cleared with";
}

TEST_F(uiGroupBoxOnForm, TheCaptionsAcceleratorSelectsTheFirstChild) {
    // The accelerator letter after the ampersand also matches in lower case. Focus is first put on
    // an edit outside the box, so the move to the box's child can be seen. A character the caption
    // does not own is answered with 0.
    Box->SetCaption(u"&Invoice");
    auto* edit = new vcl::TEdit(Form.get());
    edit->SetParent(Box);
    edit->SetBounds(10, 30, 100, 22);
    auto* other = new vcl::TEdit(Form.get());
    other->SetParent(Form.get());
    other->SetBounds(10, 150, 100, 22);
    other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Box->Perform(vcl::CM_DIALOGCHAR, u'i', 0), 1);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(Box->Perform(vcl::CM_DIALOGCHAR, u'x', 0), 0);
}

// The main window's captioned boxes: ultra-flat on all four edges, no shadow, the caption centred at the top.
TEST_F(uiGroupBoxOnForm, TheUltraFlatFrameIsHighlightedAndBrokenByTheCaption) {
    // Rows at the frame's vertical middle are clear of the caption. On the frame's top line, x=3
    // lies left of the centred caption, while CaptionRect.Left+1 lies under it, where the frame is
    // broken.
    const TuiGroupBoxLayout layout = Layout();
    const int32_t top = layout.FrameRect.Top;
    const int32_t middle = (layout.FrameRect.Top + layout.FrameRect.Bottom) / 2;
    auto enabled = Paint();
    EXPECT_EQ(enabled->Pixel(0, middle), Rgb(vcl::clHighlight));
    EXPECT_EQ(enabled->Pixel(199, middle), Rgb(vcl::clHighlight));
    EXPECT_EQ(enabled->Pixel(100, 119), Rgb(vcl::clHighlight));
    EXPECT_EQ(enabled->Pixel(3, top), Rgb(vcl::clHighlight));
    EXPECT_NE(enabled->Pixel(layout.CaptionRect.Left + 1, top), Rgb(vcl::clHighlight)) << "the caption breaks it";
    // Inside the frame the parent's aqua shows, so the box adds no fill of its own in this look.
    EXPECT_EQ(enabled->Pixel(100, middle), Rgb(vcl::clAqua)) << "the parent's colour inside";
    EXPECT_EQ(Paint()->Pixels(), enabled->Pixels()) << "painting twice gives the same pixels";

    // Once disabled, the same edge is drawn in the button-shadow colour instead of highlight.
    Box->SetEnabled(false);
    auto disabled = Paint();
    EXPECT_EQ(disabled->Pixel(0, middle), Rgb(vcl::clBtnShadow));
}

TEST_F(uiGroupBoxOnForm, AnOffice11PanelFillsByItsBackgroundKind) {
    // This is a borderless, captionless panel in the Office11 look. The style-colour kind fills
    // with the style's lime, and the Office11 kind fills with one colour, sampled at opposite
    // corners. The gradient kind varies from top to bottom but not from left to right; top and
    // bottom may match only if they also equal the flat Office11 colour.
    Box->SetCaption(u"");
    Box->PanelStyle().SetActive(true);
    Style().SetBorderStyle(ebsNone);
    Style().LookAndFeel().SetKind(lfOffice11);
    Style().SetColor(vcl::clLime);
    Box->PanelStyle().SetOfficeBackgroundKind(pobkStyleColor);
    EXPECT_EQ(Paint()->Pixel(100, 60), Rgb(vcl::clLime));
    Box->PanelStyle().SetOfficeBackgroundKind(pobkOffice11Color);
    auto mixed = Paint();
    EXPECT_EQ(mixed->Pixel(10, 10), mixed->Pixel(190, 110)) << "one colour";
    Box->PanelStyle().SetOfficeBackgroundKind(pobkGradient);
    auto gradient = Paint();
    const vcl::TColor top = gradient->Pixel(100, 0);
    const vcl::TColor bottom = gradient->Pixel(100, 119);
    EXPECT_TRUE(top != bottom || top == mixed->Pixel(10, 10)) << "a gradient, unless the scheme's two colours agree";
    EXPECT_EQ(gradient->Pixel(5, 50), gradient->Pixel(195, 50)) << "running downward";
}

// A box groups controls on its page: it takes the page's colour, so an opaque label inside fills with it too, in a
// look and under a skin alike.
TEST_F(uiGroupBoxOnForm, TheBoxAndAnOpaqueLabelInsideShowTheFormsColour) {
    // The label is empty and not auto-sized, so the pixel sampled 30,10 inside its corner is only
    // its fill. An empty skin name and "Blue" must both leave the box's Color at aqua.
    auto* label = new vcl::TLabel(Form.get());
    label->SetParent(Box);
    label->SetAutoSize(false);
    label->SetBounds(20, 40, 60, 20);
    label->SetCaption(u"");
    for (const char16_t* skin : {u"", u"Blue"}) {
        SCOPED_TRACE(skin[0] == u'\0' ? "a look" : "a skin");
        Style().LookAndFeel().SetSkinName(skin);
        EXPECT_EQ(Box->Color(), vcl::clAqua);
        EXPECT_EQ(Paint()->Pixel(label->Left() + 30, label->Top() + 10), Rgb(vcl::clAqua));
    }
}

// On a page that paints a picture of its own (a gradient, skinned or themed page) a box without a colour of its own
// shows that picture inside its frame; with one it fills with it.
TEST_F(uiGroupBoxOnForm, OnAPagePaintingAPictureTheBoxShowsThePictureUnlessItHasItsOwnColour) {
    // The box spans x 10..150 and y 20..90 on the page, so the samples at x=140, rows 40 and 80,
    // lie inside it and show the page's two bands. Once the style has yellow, the same spot shows
    // yellow instead.
    auto* page = new ui_test::TBandedPage(Form.get());
    page->SetBounds(0, 0, 160, 100);
    page->SetParent(Form.get());
    Box->SetParent(page);
    Box->SetBounds(10, 20, 140, 70);
    ui_test::TDibSurface surface(page->Width(), page->Height());
    ui_test::PaintControl(*page, surface);
    EXPECT_EQ(surface.Pixel(140, 40), ui_test::BandedPageTop);
    EXPECT_EQ(surface.Pixel(140, 80), ui_test::BandedPageBottom);
    Style().SetColor(vcl::clYellow);
    ui_test::PaintControl(*page, surface);
    EXPECT_EQ(surface.Pixel(140, 40), Rgb(vcl::clYellow));
}

TEST_F(uiGroupBoxOnForm, NoWindowRegionCutsTheFrameAway) {
    // GetWindowRgn needs an existing region to copy into and returns ERROR when the window has
    // none, so none of the outer pixels is clipped off.
    ui_test::ProcessPendingMessages();
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(Box->WindowHandle(), region), ERROR) << "the frame lies on the window's outer pixels";
    DeleteObject(region);
}

// The main window's two panel boxes without caption, in "Office2007Blue" and "Blue".
TEST_F(uiGroupBoxOnForm, APanelBoxPaintsTheSkinsPanelFace) {
    // The plain paint is the reference the skinned paints must differ from. For each skin, the
    // painter's own group background over the whole 200x120 box, drawn on a fuchsia DIB, must
    // match the skinned paint pixel for pixel.
    Box->SetCaption(u"");
    Box->PanelStyle().SetActive(true);
    Style().SetBorderStyle(ebsNone);
    auto plain = Paint();
    for (const char16_t* skin : {u"Office2007Blue", u"Blue"}) {
        Style().LookAndFeel().SetSkinName(skin);
        ASSERT_TRUE(Box->HasSkin());
        auto skinned = Paint();
        EXPECT_NE(skinned->Pixels(), plain->Pixels());
        ui_test::TDibSurface face(Box->Width(), Box->Height());
        face.Fill(vcl::clFuchsia);
        {
            // This canvas exists only in this scope, and its handle is cleared before it is
            // destroyed, so afterwards it holds no reference to the surface's DC.
            vcl::TCanvas frame;
            frame.SetHandle(face.DC());
            TuiCanvas canvas(frame);
            Box->Painter()->PaintGroupBoxBackground(canvas, {0, 0, 200, 120}, {0, 0, 200, 120});
            frame.SetHandle(nullptr);
        }
        // GDI batches drawing calls, and GdiFlush makes them reach the DIB bits before the pixels
        // are read.
        GdiFlush();
        EXPECT_EQ(skinned->Pixels(), face.Pixels()) << "the skin's borderless group face, all of it";
        EXPECT_EQ(Paint()->Pixels(), skinned->Pixels()) << "painting twice gives the same pixels";
    }
}

// A captioned, framed box in each built-in skin: inside the frame it shows the skin's group colour, and so does its
// caption band beside the text (no band of another colour across the box), with the frame running along the band.
TEST_F(uiGroupBoxOnForm, ASkinnedBoxShowsTheSkinsGroupColourUnderItsCaptionToo) {
    // The painter is cast to the skin painter to read the group-panel element's colour. That
    // colour must appear beside the left-aligned caption on the band's middle row and at the box's
    // centre. The pixels at x=0 on the band row and below it are frame pixels, so they must differ
    // from it.
    Box->SetAlignment(alTopLeft);
    for (const std::string skin : {"Blue", "Office2007Blue", "UserSkin"}) {
        SCOPED_TRACE(skin);
        Style().LookAndFeel().SetSkinName(rtl::UnicodeString(skin.begin(), skin.end()));
        ASSERT_TRUE(Box->HasSkin());
        const auto* painter = static_cast<const TuxSkinLookAndFeelPainter*>(Box->Painter());
        const vcl::TColor face = Rgb(painter->SkinInfo()->Element(seiCommonGroupPanel)->Color());
        const vcl::TRect band = Layout().CaptionRect;
        ASSERT_GT(band.Height(), 0);
        auto surface = Paint();
        const int32_t bandMiddle = (band.Top + band.Bottom) / 2;
        EXPECT_EQ(surface->Pixel(Box->Width() - 10, bandMiddle), face) << "the band beside the caption";
        EXPECT_EQ(surface->Pixel(Box->Width() / 2, Box->Height() / 2), face) << "the face inside the frame";
        EXPECT_NE(surface->Pixel(0, bandMiddle), face) << "the frame along the band";
        EXPECT_NE(surface->Pixel(0, Box->Height() / 2), face) << "the frame below the band";
        EXPECT_EQ(Paint()->Pixels(), surface->Pixels()) << "painting twice gives the same pixels";
    }
}

// A framed panel in each built-in skin: the skin's group face inside the skin's panel frame.
TEST_F(uiGroupBoxOnForm, ASkinnedFramedPanelShowsTheSkinsPanelFrameAroundItsFace) {
    // The left border side's colour is expected at both x=0 and the right edge, so both vertical
    // sides are drawn in it.
    Box->SetCaption(u"");
    Box->PanelStyle().SetActive(true);
    for (const std::string skin : {"Blue", "Office2007Blue", "UserSkin"}) {
        SCOPED_TRACE(skin);
        Style().LookAndFeel().SetSkinName(rtl::UnicodeString(skin.begin(), skin.end()));
        ASSERT_TRUE(Box->HasSkin());
        const auto* painter = static_cast<const TuxSkinLookAndFeelPainter*>(Box->Painter());
        const TuxSkinElement& panel = *painter->SkinInfo()->Element(seiCommonGroupPanel);
        auto surface = Paint();
        const int32_t middle = Box->Height() / 2;
        EXPECT_EQ(surface->Pixel(Box->Width() / 2, middle), Rgb(panel.Color())) << "the face";
        for (const int32_t x : {0, Box->Width() - 1}) {
            EXPECT_EQ(surface->Pixel(x, middle), Rgb(panel.Borders().Side(sbLeft).Color())) << "the frame at " << x;
        }
    }
}

TEST_F(uiGroupBoxOnForm, ASkinnedCaptionedBoxLeavesTheCaptionBandOutOfTheClientArea) {
    // Under a skin, a client child still starts at or below the band's bottom, wherever the band
    // is placed.
    Style().LookAndFeel().SetSkinName(u"Office2007Blue");
    ASSERT_TRUE(Box->HasSkin());
    vcl::TControl* child = AddClientChild();
    EXPECT_GE(child->Top(), Layout().CaptionRect.Bottom);
    auto skinned = Paint();
    EXPECT_EQ(Paint()->Pixels(), skinned->Pixels());
}

// "Office2007Blue" whose caption elements have insets across the band (the built-in skins' have none).
class TCaptionBandSkinPainter final : public TuxSkinLookAndFeelPainter {
public:
    explicit TCaptionBandSkinPainter(TuxSkinInfo* info) : FInfo(info) {}
    TuxSkinInfo* SkinInfo() const override { return FInfo; }
    // Captioned boxes get insets {2,3,4,5}, whose top and bottom, 3+5=8, are the non-client margin
    // the skinned tests expect. Without a caption, the base skin's insets apply.
    vcl::TRect GroupFrameInsets(bool hasCaption, TuiGroupCaptionPosition position) const override {
        return hasCaption ? vcl::TRect{2, 3, 4, 5} : TuxSkinLookAndFeelPainter::GroupFrameInsets(false, position);
    }

private:
    TuxSkinInfo* FInfo; // not owned: the built-in skin's
};

// The name under which the fixture registers the test painter.
constexpr char16_t captionBandSkin[] = u"CaptionBandTest";

// A captioned box in a skin: the skin's caption band reaches out of the client area.
class uiGroupBoxSkinned : public uiGroupBoxOnForm {
protected:
    void SetUp() override {
        // The painter reuses Office2007Blue's skin info and is registered before the base SetUp
        // creates the box, so the skin name set afterwards resolves to it. Pending messages are
        // handled so the window takes its new non-client size.
        TuiCustomLookAndFeelPainterClass office2007 = nullptr;
        ASSERT_TRUE(ExtendedStylePainters()->FindPainter(u"Office2007Blue", office2007));
        Painter = std::make_unique<TCaptionBandSkinPainter>(
            static_cast<const TuxSkinLookAndFeelPainter*>(office2007)->SkinInfo());
        std::unique_ptr<rtl::TObject> noData;
        ASSERT_TRUE(ExtendedStylePainters()->Register(captionBandSkin, Painter.get(), noData));
        uiGroupBoxOnForm::SetUp();
        Style().LookAndFeel().SetSkinName(captionBandSkin);
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Box->HasSkin());
    }
    void TearDown() override {
        // The form, and the box with it, is destroyed while the name is still registered. Only
        // then is the entry removed.
        Form.reset();
        ExtendedStylePainters()->Unregister(captionBandSkin);
    }
    std::unique_ptr<TCaptionBandSkinPainter> Painter;
    // GetClientRect reports the client area the window really has after its non-client margins, as
    // opposed to the box's layout values.
    vcl::TRect WindowClientRect() {
        RECT rect{};
        GetClientRect(Box->WindowHandle(), &rect);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    // The whole window as the screen shows it: the non-client band, then the client area inside it.
    std::unique_ptr<ui_test::TDibSurface> PaintWindow() {
        // Fuchsia marks any pixel that neither pass paints. The client paint is offset by the
        // non-client margins so that it lands inside the band.
        auto surface = std::make_unique<ui_test::TDibSurface>(Box->Width(), Box->Height());
        surface->Fill(vcl::clFuchsia);
        Box->PaintNonClientCaption(surface->DC());
        const vcl::TRect margins = Box->NonClientMargins();
        Box->PaintTo(surface->DC(), margins.Left, margins.Top);
        GdiFlush();
        return surface;
    }
};

// A button group lays its items under the caption, so its caption stays inside.
class TInsideCaptionGroupBox : public TuiGroupBox {
public:
    using TuiGroupBox::TuiGroupBox;

protected:
    // Returning false keeps the caption inside the client area even under a skin that would
    // otherwise move it out.
    bool AllowsNonClientCaption() const override { return false; }
};

TEST_F(uiGroupBoxSkinned, TheClientAreaLeavesTheCaptionBandOutAndTheBoxPaintsIt) {
    // The margin is 3+5=8 from the test painter's insets, so the 120-high window has a 112-high
    // client area. The band starts 8 above client y=0, and the frame ends at the client bottom.
    // Each band row, the bottom row and a client child fitting between the band and 112 must all
    // be in place.
    ASSERT_TRUE(Box->HasNonClientCaption());
    const int32_t extra = Box->NonClientMargins().Top;
    ASSERT_EQ(extra, 3 + 5) << "the skin's caption element's insets across the band";
    EXPECT_EQ(WindowClientRect(), (vcl::TRect{0, 0, 200, 120 - extra}));
    const TuiGroupBoxLayout layout = Layout();
    EXPECT_EQ(layout.CaptionRect.Top, -extra);
    EXPECT_EQ(layout.FrameRect.Bottom, 120 - extra);

    auto window = PaintWindow();
    for (int y = 0; y < extra; ++y) {
        EXPECT_NE(window->Pixel(2, y), ui_test::Rgb(vcl::clFuchsia)) << "the band is painted at row " << y;
        EXPECT_NE(window->Pixel(100, y), ui_test::Rgb(vcl::clFuchsia)) << "the band is painted at row " << y;
    }
    EXPECT_NE(window->Pixel(100, 119), ui_test::Rgb(vcl::clFuchsia)) << "the frame reaches the window's bottom";
    EXPECT_EQ(PaintWindow()->Pixels(), window->Pixels()) << "painting twice gives the same pixels";

    vcl::TControl* child = AddClientChild();
    EXPECT_GE(child->Top(), layout.CaptionRect.Bottom);
    EXPECT_LE(child->Top() + child->Height(), 120 - extra);
}

TEST_F(uiGroupBoxSkinned, WmNcPaintPaintsTheBandOnTheWindow) {
    const int32_t extra = Box->NonClientMargins().Top;
    // RDW_FRAME together with invalidate and update-now makes the window handle WM_NCPAINT at
    // once. The band rows are then copied through the window DC, which covers the non-client area,
    // and compared at four columns with what PaintWindow draws.
    RedrawWindow(Box->WindowHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ui_test::ProcessPendingMessages();
    ui_test::TDibSurface surface(Box->Width(), Box->Height());
    surface.Fill(vcl::clFuchsia);
    HDC windowDC = GetWindowDC(Box->WindowHandle());
    BitBlt(surface.DC(), 0, 0, Box->Width(), extra, windowDC, 0, 0, SRCCOPY);
    ReleaseDC(Box->WindowHandle(), windowDC);
    GdiFlush();
    auto expected = PaintWindow();
    for (int y = 0; y < extra; ++y) {
        for (int x : {1, 50, 100, 198}) {
            EXPECT_EQ(surface.Pixel(x, y), expected->Pixel(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(uiGroupBoxSkinned, TheBandGoesBackIntoTheClientAreaWhenItsReasonGoes) {
    // Each case removes one condition the non-client band depends on: a skin, a caption, a
    // non-centred alignment, or a box that is not a panel. The client area must then grow back to
    // 200x120. Undoing the change must shrink it again, which also restores the state for the next
    // case.
    ASSERT_LT(WindowClientRect().Bottom, 120);
    const struct {
        const char* Change;
        std::function<void()> Apply;
        std::function<void()> Undo;
    } cases[] = {
        {"no skin", [&] { Style().LookAndFeel().SetSkinName(u""); },
         [&] { Style().LookAndFeel().SetSkinName(captionBandSkin); }},
        {"no caption", [&] { Box->SetCaption(u""); }, [&] { Box->SetCaption(u"发 票 信 息"); }},
        {"centred caption", [&] { Box->SetAlignment(alCenterCenter); }, [&] { Box->SetAlignment(alTopCenter); }},
        {"panel", [&] { Box->PanelStyle().SetActive(true); }, [&] { Box->PanelStyle().SetActive(false); }},
    };
    for (const auto& c : cases) {
        c.Apply();
        ui_test::ProcessPendingMessages();
        EXPECT_FALSE(Box->HasNonClientCaption()) << c.Change;
        EXPECT_EQ(WindowClientRect(), (vcl::TRect{0, 0, 200, 120})) << c.Change;
        c.Undo();
        ui_test::ProcessPendingMessages();
        EXPECT_LT(WindowClientRect().Bottom, 120) << c.Change;
    }
}

TEST_F(uiGroupBoxSkinned, ABoxThatKeepsItsCaptionInsideGrowsTheBandInward) {
    // The inside box has the same skin and caption but keeps its band in the client area. Its
    // client area is the full 120 high, and its band starts at 0 with the same thickness as the
    // fixture's non-client band.
    auto* inside = new TInsideCaptionGroupBox(Form.get());
    inside->SetParent(Form.get());
    inside->SetBounds(10, 10, 200, 120);
    inside->SetCaption(u"发 票 信 息");
    inside->EditStyle(essNormal).LookAndFeel().SetSkinName(captionBandSkin);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(inside->HasNonClientCaption());
    RECT client{};
    GetClientRect(inside->WindowHandle(), &client);
    EXPECT_EQ(client.bottom, 120);
    const TuiGroupBoxLayout layout = inside->CalculateLayout(inside->UICanvas());
    EXPECT_EQ(layout.CaptionRect.Top, 0);
    EXPECT_EQ(layout.CaptionRect.Height(), Layout().CaptionRect.Height());
}

TEST_F(uiGroupBoxSkinned, TheCaptionHeightHandlerSetsTheBandsThickness) {
    // The handler receives the box's painter and a proposed height taller than one text line. The
    // value it writes back, 40 here, becomes the band's thickness, and the band's top stays at
    // minus the non-client margin.
    TuiCustomLookAndFeelPainterClass asked = nullptr;
    int32_t proposed = 0;
    Box->SetOnMeasureCaptionHeight([&](TuiCustomGroupBox*, TuiCustomLookAndFeelPainterClass painter, int32_t& height) {
        asked = painter;
        proposed = height;
        height = 40;
    });
    const TuiGroupBoxLayout layout = Layout();
    EXPECT_EQ(asked, Box->Painter());
    EXPECT_GT(proposed, Box->UICanvas().GetTextHeight(u"Qq"));
    EXPECT_EQ(layout.CaptionRect.Top, -Box->NonClientMargins().Top);
    EXPECT_EQ(layout.CaptionRect.Height(), 40);
}

TEST_F(uiGroupBoxSkinned, AContentBackgroundHandlerThatIsDoneReplacesTheSkinsFrame) {
    // A handler that sets done true receives the layout's frame rectangle, and its fill replaces
    // the skin's drawing there. Even x=0 on row 80, where the skin frame would be, is lime.
    vcl::TRect given;
    Box->SetOnCustomDrawContentBackground([&](TuiCustomGroupBox*, vcl::TCanvas& canvas, const vcl::TRect& bounds,
                                              TuiCustomLookAndFeelPainterClass, bool& done) {
        given = bounds;
        canvas.Brush().SetColor(vcl::clLime);
        canvas.FillRect(bounds);
        done = true;
    });
    auto surface = Paint();
    EXPECT_EQ(given, Layout().FrameRect);
    EXPECT_EQ(surface->Pixel(100, 80), ui_test::Rgb(vcl::clLime));
    EXPECT_EQ(surface->Pixel(0, 80), ui_test::Rgb(vcl::clLime)) << "no skin frame over it";
}

// The native look against the theme's own drawing of the group-box part.
class uiGroupBoxNative : public uiGroupBoxOnForm {
protected:
    void SetUp() override {
        uiGroupBoxOnForm::SetUp();
        // Without active edit and button themes there is no theme drawing to compare against, so
        // the fixture skips the test. Native style and shadow are switched on so the test can show
        // that no shadow is drawn.
        if (!AreVisualStylesActive({totEdit, totButton})) {
            GTEST_SKIP() << "visual styles are not active";
        }
        Style().LookAndFeel().SetNativeStyle(true);
        Style().SetShadow(true);
    }
};

TEST_F(uiGroupBoxNative, TheFrameIsTheThemesGroupBoxPartBrokenByTheCaption) {
    // The reference draws the theme part on an aqua DIB starting half a text line down. The
    // sampled grid covers the box's edges and middle, but skips the centre column above the
    // caption's bottom, where the caption text covers the frame.
    ASSERT_TRUE(Box->IsNativeStyle());
    EXPECT_FALSE(Box->HasCaptionShadow()) << "the theme draws no shadow";
    const TuiGroupBoxLayout layout = Layout();
    const int32_t half = Box->UICanvas().GetTextHeight(u"Qq") / 2;
    ui_test::TDibSurface theme(200, 120);
    theme.Fill(vcl::clAqua);
    const vcl::TRect part{0, half, 200, 120};
    UxTheme().DrawThemeBackground(OpenThemeOfType(totButton), theme.DC(), 4, 1, part);
    GdiFlush();
    auto box = Paint();
    for (int y : {half, half + 1, 60, 118, 119}) {
        for (int x : {0, 1, 100, 198, 199}) {
            if (x == 100 && y <= layout.CaptionRect.Bottom) {
                continue;
            }
            EXPECT_EQ(box->Pixel(x, y), theme.Pixel(x, y)) << x << ", " << y;
        }
    }
    // At (2,2), above the frame, the parent's aqua must show. The message only reports whether the
    // theme part lets its background through.
    const bool seeThrough = UxTheme().IsThemeBackgroundPartiallyTransparent(OpenThemeOfType(totButton), 4, 1);
    EXPECT_EQ(box->Pixel(2, 2), ui_test::Rgb(vcl::clAqua))
        << (seeThrough ? "the parent's themed face" : "the parent's colour") << " above the frame";
    EXPECT_EQ(Paint()->Pixels(), box->Pixels()) << "painting twice gives the same pixels";
}

} // namespace
} // namespace ui
