#pragma once
// What the image combo box tests share: an image list of solid squares, one colour each, so that a test finds where
// an image was drawn by its colour.

#include "rtl/core/Component.h"
#include "vcl/graphics/Colors.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/imagelists/ImageList.h"

#include <initializer_list>
#include <memory>

namespace ui_test {

using TImageListPtr = std::unique_ptr<vcl::TImageList, rtl::TComponentDeleter>;

inline TImageListPtr MakeSolidImages(int32_t width, int32_t height, std::initializer_list<vcl::TColor> colors) {
    TImageListPtr images(new vcl::TImageList(nullptr));
    images->SetSize(width, height);
    for (const vcl::TColor color : colors) {
        vcl::TBitmap square;
        square.SetSize(width, height);
        square.Canvas().Brush().SetColor(color);
        square.Canvas().FillRect({0, 0, width, height});
        images->AddMasked(square, vcl::clFuchsia);
    }
    return images;
}

} // namespace ui_test
