// The image combo box's value laid out and painted without a control: the image 2 pixels inside the client area and
// the description a gap after it (mirrored for iaRight), the centred image alone without descriptions, no text beside
// an image that fills the room, no image for an index outside the list, the image over the editor's colour or in the
// disabled look, and the same pixels painted twice.

#include "tests/support/ui/GeometryPrinting.h"
#include "tests/ui/editors/dropdown/imagecombobox/ImageComboBoxTestSupport.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxProperties.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxViewData.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxViewInfo.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::InkBounds;
using ui_test::TCanvasSurface;

// Each solid image is ImageSide by ImageSide pixels. The narrow-area test sizes its editor as
// ImageSide + 4, which is 16 pixels.
constexpr int32_t ImageSide = 12;

// An image combo box of two items with a red and a green square, painted on its own.
struct TImageComboView {
    // Image 0 is red and image 1 is lime. The tests find a painted image by searching the surface
    // for that colour with InkBounds, so nothing else painted here may use red or lime.
    ui_test::TImageListPtr Images = ui_test::MakeSolidImages(ImageSide, ImageSide, {vcl::clRed, vcl::clLime});
    TuiImageComboBoxProperties Properties{nullptr};
    TuiEditStyle Style{nullptr, false};
    // Data is made only at the end of the constructor, after the style and the items are set.
    // Calculate and Paint both dereference it.
    std::unique_ptr<TuiCustomEditViewData> Data;
    // Info comes from the properties. View() casts it back to the image combo box's own view info
    // so the tests can read its Text, ImageIndex and rectangles.
    std::unique_ptr<TuiCustomEditViewInfo> Info = Properties.CreateViewInfo();

    // inplace removes the border and is passed on to CreateViewData. The tests expect different
    // spacing in each mode: standalone, the client area starts 2 after the image and the text 2
    // inside it; in place, the text starts 4 after the image.
    explicit TImageComboView(bool inplace = false) {
        Style.SetIgnoresDefaultController(true);
        Style.SetTransparentBorder(false);
        Style.LookAndFeel().SetKind(lfStandard);
        Style.SetBorderStyle(inplace ? ebsNone : ebsSingle);
        Style.SetBorderColor(vcl::clNavy);
        Style.SetColor(vcl::clWindow);
        Style.SetTextColor(vcl::clBlack);
        Properties.SetImages(Images.get());
        // The values 1 and 2 are what the tests pass to select "Red" with image 0 and "Green" with
        // image 1.
        AddItem(u"Red", 1, 0);
        AddItem(u"Green", 2, 1);
        Data = Properties.CreateViewData(Style, inplace);
    }
    void AddItem(const char16_t* description, int32_t value, int32_t imageIndex) {
        TuiImageComboBoxItem& item = Properties.Items().Add();
        item.SetDescription(description);
        item.SetValue(rtl::Variant(value));
        item.SetImageIndex(imageIndex);
    }
    TuiImageComboBoxViewInfo& View() { return static_cast<TuiImageComboBoxViewInfo&>(*Info); }
    // Layout comes first, over a 22-pixel-high area of the given width. ApplyDisplayValue then
    // fills in the text and image index for the value, so the rectangles read afterwards describe
    // that value.
    TuiImageComboBoxViewInfo& Calculate(TuiCanvas& canvas, const rtl::Variant& value, int32_t width = 140) {
        Data->Calculate(canvas, {0, 0, width, 22}, false, *Info, {}, std::nullopt, {-1, -1});
        Data->ApplyDisplayValue(canvas, value, *Info);
        return View();
    }
    // Each call paints onto a fresh surface. This is why two calls can be compared pixel for
    // pixel, and why a second Paint after a setting changes shows only the new look.
    std::unique_ptr<TCanvasSurface> Paint(const rtl::Variant& value, int32_t width = 140) {
        auto on = std::make_unique<TCanvasSurface>(width, 22);
        Calculate(on->Canvas, value, width);
        Info->Paint(on->Canvas);
        return on;
    }
};

TEST(uiImageComboBoxView, TheImageStandsTwoPixelsInAndTheTextAGapAfterIt) {
    TImageComboView standalone;
    const std::unique_ptr<TCanvasSurface> on = standalone.Paint(rtl::Variant(1));
    const TuiImageComboBoxViewInfo& view = standalone.View();
    EXPECT_EQ(view.Text, u"Red");
    EXPECT_EQ(view.ImageIndex, 0);
    EXPECT_EQ(InkBounds(on->Surface, vcl::clRed), view.ImageRect);
    EXPECT_EQ(view.ImageRect.Width(), ImageSide);
    // Comparing the sums of top and bottom checks vertical centring without halving, so no
    // rounding creeps in.
    EXPECT_EQ(view.ImageRect.Top + view.ImageRect.Bottom, view.BorderRect.Top + view.BorderRect.Bottom)
        << "centred vertically";
    EXPECT_EQ(view.ClientRect.Left, view.ImageRect.Right + 2) << "standalone, the client area is the text's";
    EXPECT_EQ(view.TextRect.Left, view.ClientRect.Left + 2);
    const vcl::TRect text = InkBounds(on->Surface, vcl::clBlack);
    EXPECT_GE(text.Left, view.TextRect.Left);
    EXPECT_GT(text.Width(), 0) << "the description is drawn";

    TImageComboView inplace(true);
    // The canvas of the first surface is reused here only for the layout; nothing is painted for
    // the in-place view.
    const TuiImageComboBoxViewInfo& cell = inplace.Calculate(on->Canvas, rtl::Variant(2));
    EXPECT_EQ(cell.ImageIndex, 1);
    EXPECT_EQ(cell.ImageRect.Left, cell.ClientRect.Left + 2);
    EXPECT_EQ(cell.TextRect.Left, cell.ImageRect.Right + 4) << "the gap is 4 in place";
}

TEST(uiImageComboBoxView, ImageAlignRightMirrorsTheImageAndTheText) {
    TImageComboView left(true);
    TImageComboView right(true);
    right.Properties.SetImageAlign(iaRight);
    TCanvasSurface on(140, 22);
    const TuiImageComboBoxViewInfo& l = left.Calculate(on.Canvas, rtl::Variant(1));
    const TuiImageComboBoxViewInfo& r = right.Calculate(on.Canvas, rtl::Variant(1));
    // The image's distance from the client's right edge with iaRight must equal its distance from
    // the left edge with the default alignment.
    EXPECT_EQ(l.ImageRect.Left - l.ClientRect.Left, r.ClientRect.Right - r.ImageRect.Right);
    EXPECT_EQ(r.TextRect.Right, r.ImageRect.Left - 4);
    EXPECT_LT(r.TextRect.Left, r.ClientRect.Left + 2) << "the text starts at the left";
}

TEST(uiImageComboBoxView, WithoutDescriptionsTheImageStandsAloneInTheMiddle) {
    TImageComboView view(true);
    view.Properties.SetShowDescriptions(false);
    TCanvasSurface on(140, 22);
    const TuiImageComboBoxViewInfo& info = view.Calculate(on.Canvas, rtl::Variant(1));
    EXPECT_TRUE(info.Text.empty());
    // A difference of up to one pixel is allowed, for an odd number of spare pixels that cannot be
    // split evenly.
    EXPECT_LE(std::abs((info.ImageRect.Left - info.ClientRect.Left) - (info.ClientRect.Right - info.ImageRect.Right)),
              1);
    EXPECT_EQ(view.Properties.GetDisplayText(rtl::Variant(1)), u"Red") << "other controls still read the description";
}

TEST(uiImageComboBoxView, AnImageAsWideAsItsAreaLeavesNoText) {
    TImageComboView view(true);
    TCanvasSurface on(ImageSide + 4, 22);
    // A width of 16 holds the 12-pixel image with 2 pixels on either side, leaving the text a
    // zero-width rectangle.
    const TuiImageComboBoxViewInfo& info = view.Calculate(on.Canvas, rtl::Variant(1), ImageSide + 4);
    EXPECT_EQ(info.TextRect.Width(), 0);
}

TEST(uiImageComboBoxView, AnIndexOutsideTheListPaintsNoImage) {
    TImageComboView view;
    // Only two images exist, so index 7 names none of them.
    view.Properties.Items().Items(0).SetImageIndex(7);
    const std::unique_ptr<TCanvasSurface> on = view.Paint(rtl::Variant(1));
    // An empty TRect means the colour was not found anywhere on the surface.
    EXPECT_EQ(InkBounds(on->Surface, vcl::clRed), vcl::TRect{});
    EXPECT_EQ(InkBounds(on->Surface, vcl::clLime), vcl::TRect{});
    EXPECT_GT(InkBounds(on->Surface, vcl::clBlack).Width(), 0) << "the text is still there";
}

TEST(uiImageComboBoxView, AnOpaqueEditorDrawsTheImageOverItsColourAndDisabledInTheDisabledLook) {
    TImageComboView view;
    view.Style.SetColor(vcl::clYellow);
    const std::unique_ptr<TCanvasSurface> on = view.Paint(rtl::Variant(2));
    EXPECT_EQ(InkBounds(on->Surface, vcl::clLime), view.View().ImageRect);
    // The pixel just left of the image shows the editor's yellow, so the background is painted
    // under and around the image.
    EXPECT_EQ(on->Surface.Pixel(view.View().ImageRect.Left - 1, view.View().ImageRect.Top),
              ui_test::Rgb(vcl::clYellow));

    // The same Data is reused for the disabled view; Paint recalculates with it before painting.
    view.Data->Enabled = false;
    const std::unique_ptr<TCanvasSurface> disabled = view.Paint(rtl::Variant(2));
    EXPECT_EQ(InkBounds(disabled->Surface, vcl::clLime), vcl::TRect{}) << "the disabled look is not the image";
}

TEST(uiImageComboBoxView, PaintingTwiceGivesTheSamePixels) {
    TImageComboView view;
    EXPECT_EQ(view.Paint(rtl::Variant(2))->Surface.Pixels(), view.Paint(rtl::Variant(2))->Surface.Pixels());
}

TEST(uiImageComboBoxView, AValueOfNoItemShowsTheDefaults) {
    TImageComboView view(true);
    view.Properties.SetDefaultDescription(u"(none)");
    view.Properties.SetDefaultImageIndex(1);
    TCanvasSurface on(140, 22);
    // The value 99 matches neither item's value, so the default description and default image
    // index are shown.
    const TuiImageComboBoxViewInfo& info = view.Calculate(on.Canvas, rtl::Variant(99));
    EXPECT_EQ(info.Text, u"(none)");
    EXPECT_EQ(info.ImageIndex, 1);
}

} // namespace
} // namespace ui
