/*
 * Keeps a view's own background pictures in a vector indexed by part and falls back to the view's
 * style bitmaps when a part's own picture is empty. GetByIndex grows the vector on demand and
 * creates each bitmap with an OnChange that calls Changed(1). SetByIndex and Assign copy pictures
 * into those slots, and GetBitmap resolves own picture first, then style. BitmapBackgroundHook
 * turns a resolved bitmap into a painter callback.
 */
#include "ui/grid/view/uiGridBackgroundBitmaps.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridViewStyles.h"
#include "vcl/graphics/images/Bitmap.h"

namespace ui {

TuiCustomGridBackgroundBitmaps::TuiCustomGridBackgroundBitmaps(TuiCustomGridView& gridView)
    : TuiCustomGridOptions(gridView) {}

TuiCustomGridBackgroundBitmaps::~TuiCustomGridBackgroundBitmaps() = default;

void TuiCustomGridBackgroundBitmaps::Assign(const rtl::TPersistent* source) {
    if (const auto* bitmaps = dynamic_cast<const TuiCustomGridBackgroundBitmaps*>(source)) {
        // Only the bbBackground slot is copied here, before the base options.
        AssignBitmaps(*bitmaps, {bbBackground});
    }
    TuiCustomGridOptions::Assign(source);
}

void TuiCustomGridBackgroundBitmaps::AssignBitmaps(const TuiCustomGridBackgroundBitmaps& source,
                                                   std::initializer_list<int32_t> indexes) {
    for (const int32_t index : indexes) {
        const auto position = static_cast<size_t>(index);
        // A source slot past the end of the source vector counts as no picture, so the own picture
        // is cleared.
        SetByIndex(index, position < source.FBitmaps.size() ? source.FBitmaps[position].get() : nullptr);
    }
}

vcl::TBitmap& TuiCustomGridBackgroundBitmaps::GetByIndex(int32_t index) {
    const auto position = static_cast<size_t>(index);
    if (position >= FBitmaps.size()) {
        // New slots start as null pointers. For example, index 3 on an empty vector gives size 4,
        // and only slot 3 is filled below.
        FBitmaps.resize(position + 1);
    }
    std::unique_ptr<vcl::TBitmap>& bitmap = FBitmaps[position];
    if (!bitmap) {
        bitmap = std::make_unique<vcl::TBitmap>();
        bitmap->SetOnChange([this](rtl::TObject*) { Changed(1); });
    }
    return *bitmap;
}

void TuiCustomGridBackgroundBitmaps::SetByIndex(int32_t index, const vcl::TBitmap* bitmap) {
    vcl::TBitmap& own = GetByIndex(index);
    if (bitmap != nullptr) {
        own.Assign(bitmap);
    } else if (!own.Empty()) {
        own.Assign(nullptr);
    }
}

vcl::TBitmap* TuiCustomGridBackgroundBitmaps::GetBitmap(int32_t index) const {
    const auto position = static_cast<size_t>(index);
    // Unlike GetByIndex, this lookup never creates a slot or a bitmap, so it can stay const.
    if (position < FBitmaps.size() && FBitmaps[position] && !FBitmaps[position]->Empty()) {
        return FBitmaps[position].get();
    }
    return GetStyleBitmap(index);
}

int32_t TuiCustomGridBackgroundBitmaps::GetStyleIndex(int32_t index) const {
    return index == bbBackground ? TuiCustomGridViewStyles::vsBackground : -1;
}

vcl::TBitmap* TuiCustomGridBackgroundBitmaps::GetStyleBitmap(int32_t index) const {
    const int32_t style = GetStyleIndex(index);
    return style < 0 ? nullptr : GridView().Styles().GetStyleBitmap(style);
}

TuiBackgroundHook BitmapBackgroundHook(vcl::TBitmap* bitmap) {
    if (!bitmap) {
        return {};
    }
    return [bitmap](TuiCanvas& canvas, const vcl::TRect& rect) {
        canvas.FillRect(rect, bitmap);
        return true;
    };
}

} // namespace ui
