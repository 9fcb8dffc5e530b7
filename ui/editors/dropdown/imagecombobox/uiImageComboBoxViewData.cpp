/*
 * Extends the combo box view data so that the view info also carries the current item's image.
 * Calculate runs the base layout first. It then copies the image settings from the properties into
 * the image view info and lets PlaceImage cut the image rectangle out of the text room. The rest
 * goes back to TextRect when in place, or to ClientRect when standalone. ApplyDisplayValue picks
 * the item and fills in its text and image index, and GetContentSize widens the measured size by
 * the image. Both Calculate and ApplyDisplayValue clear TextLayout.Done so the text is laid out
 * again.
 */
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxViewData.h"

#include "ui/core/geometry/uiGeometry.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxViewInfo.h"
#include "vcl/imagelists/ImageList.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int32_t ImageMargin = 2;
constexpr int32_t StandaloneImageGap = 2;
constexpr int32_t InplaceImageGap = 4;
constexpr int32_t FrameWidthBesideImage = 5;

} // namespace

TuiCustomImageComboBoxProperties& TuiImageComboBoxViewData::ImageProperties() const {
    return static_cast<TuiCustomImageComboBoxProperties&>(Properties());
}

void TuiImageComboBoxViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                         TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                         std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    // The base runs first so that ClientRect and TextRect exist before the image takes its share
    // of them.
    TuiCustomComboBoxViewData::Calculate(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    // Measuring calculates a plain view info.
    auto* imageInfo = dynamic_cast<TuiImageComboBoxViewInfo*>(&viewInfo);
    // A view info of another type keeps the base layout unchanged.
    if (imageInfo == nullptr) {
        return;
    }
    TuiImageComboBoxViewInfo& info = *imageInfo;
    const TuiCustomImageComboBoxProperties& properties = ImageProperties();
    info.ImageAlign = properties.ImageAlign();
    info.Images = properties.Images();
    info.ShowDescriptions = properties.ShowDescriptions();
    // In place, the text room starts from the base TextRect; standalone, it starts from the whole
    // client area and TextRect is derived afterwards.
    vcl::TRect textArea = IsInplace() ? info.TextRect : info.ClientRect;
    if (info.Images != nullptr) {
        textArea = PlaceImage(info, textArea);
    }
    if (IsInplace()) {
        info.TextRect = textArea;
    } else {
        info.ClientRect = textArea;
        // Text area (10,0,100,20) gives TextRect (12,1,98,19).
        info.TextRect = InflateRectBy(textArea, -2, -1);
        info.SelectionBarVisible = false;
    }
    if (!info.ShowDescriptions) {
        info.Text.clear();
    }
    info.TextLayout.Done = false;
}

vcl::TRect TuiImageComboBoxViewData::PlaceImage(TuiImageComboBoxViewInfo& viewInfo, vcl::TRect textArea) const {
    const vcl::TSize image{viewInfo.Images->Width(), viewInfo.Images->Height()};
    // The image's room comes from ClientRect less 2 pixels on each side, not from textArea.
    vcl::TRect area = InflateRectBy(viewInfo.ClientRect, -ImageMargin, 0);
    const int32_t gap = IsInplace() ? InplaceImageGap : StandaloneImageGap;
    // An image as wide as its room or wider leaves the text zero width; the later max and min
    // steps keep it at zero.
    if (image.cx >= area.Width()) {
        textArea.Right = textArea.Left;
    }
    if (!viewInfo.ShowDescriptions) {
        // Centred: with a room 40 wide and an image 16 wide, Left moves by 12 and Right lies 16
        // past it.
        area.Left += (area.Width() - image.cx) / 2;
        area.Right = area.Left + image.cx;
    } else if (viewInfo.ImageAlign == iaRight) {
        area.Left = area.Right - image.cx;
        // With room.Right 98, an image 16 wide and the standalone gap 2, the image starts at 82
        // and the text ends at 80 at the latest.
        textArea.Right = std::min(textArea.Right, area.Left - gap);
    } else {
        area.Right = area.Left + image.cx;
        textArea.Left = std::max(textArea.Left, area.Right + gap);
    }
    // A room no taller than the image keeps its full height.
    if (area.Height() > image.cy) {
        area.Top += (area.Height() - image.cy) / 2;
        area.Bottom = area.Top + image.cy;
    }
    viewInfo.ImageRect = area;
    // A text area squeezed past its left edge becomes zero width rather than negative.
    textArea.Right = std::max(textArea.Right, textArea.Left);
    return textArea;
}

void TuiImageComboBoxViewData::ApplyDisplayValue(TuiCanvas& canvas, const rtl::Variant& value,
                                                 TuiCustomEditViewInfo& viewInfo) {
    TuiCustomComboBoxViewData::ApplyDisplayValue(canvas, value, viewInfo);
    auto* imageInfo = dynamic_cast<TuiImageComboBoxViewInfo*>(&viewInfo);
    if (imageInfo == nullptr) {
        return;
    }
    TuiImageComboBoxViewInfo& info = *imageInfo;
    const TuiCustomImageComboBoxProperties& properties = ImageProperties();
    // The editor's own item index wins while it is in range; otherwise the item is looked up from
    // value.
    const TuiImageComboBoxItem* item = EditorItemIndex >= 0 && EditorItemIndex < properties.Items().Count()
                                           ? &properties.Items().Items(EditorItemIndex)
                                           : properties.FindItemByValue(value);
    rtl::UnicodeString text;
    properties.GetDisplayInfo(item, text, false, info.ImageIndex);
    // The handler may rewrite the text before it is stored.
    if (OnGetDisplayText) {
        OnGetDisplayText(*this, text);
    }
    info.Text = std::move(text);
    info.TextLayout.Done = false;
}

rtl::UnicodeString TuiImageComboBoxViewData::GetDisplayText(const rtl::Variant& value) {
    rtl::UnicodeString text;
    int32_t imageIndex = -1;
    // Only the text is returned; the image index is filled and dropped.
    ImageProperties().GetImageIndexAndText(value, imageIndex, text);
    return text;
}

vcl::TSize TuiImageComboBoxViewData::GetContentSize(TuiCanvas& canvas, const rtl::Variant& value,
                                                    const TuiEditSizeRequest& request) {
    vcl::TSize size = TuiCustomComboBoxViewData::GetContentSize(canvas, value, request);
    const vcl::TCustomImageList* images = ImageProperties().Images();
    if (images == nullptr) {
        // Without an image list the width grows by one pixel only.
        size.cx += 1;
        return size;
    }
    // Content 80x18 with 16x16 images gives 101x18.
    size.cy = std::max(size.cy, images->Height());
    size.cx += images->Width() + FrameWidthBesideImage;
    return size;
}

} // namespace ui
