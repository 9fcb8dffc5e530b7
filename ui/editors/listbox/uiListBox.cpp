/*
 * Connects the styled list box's item-setting calls and its draw and measure handlers to the inner
 * list box. Each call that replaces or resizes the list runs SyncInnerControlHook, which selects
 * the item matching the bound value. The measure handler is wrapped so user code receives this
 * list box rather than the inner window. IntegralRowHeight supplies the row heights the container
 * uses to snap its height to whole items.
 */
#include "ui/editors/listbox/uiListBox.h"

#include "ui/core/graphics/uiSharedCanvases.h"
#include "ui/editors/framework/control/uiEditDataBinding.h"

namespace ui {

TuiListBox::TuiListBox(rtl::TComponent* owner)
    : TuiListBox(owner, TuiInnerListBox::StaticClass(), TuiDataBinding::StaticClass()) {}

void TuiListBox::SetItems(const rtl::TStringList& items) {
    // The list box's strings keep their own settings (sorting among them) and reach the window in one go.
    InnerListBox().ReplaceItems(items);
    // Runs after the replacement, so the lookup of the bound value's text searches the new items
    // and not the old ones.
    SyncInnerControlHook();
}

void TuiListBox::SetLines(int32_t count, vcl::TListBoxLineText lineText) {
    InnerListBox().SetLines(count, std::move(lineText));
    SyncInnerControlHook();
}

void TuiListBox::SetCount(int32_t count) {
    InnerListBox().SetCount(count);
    SyncInnerControlHook();
}

void TuiListBox::SetOnMeasureItem(TuiListBoxMeasureItemEvent handler) {
    FOnMeasureItem = std::move(handler);
    if (!FOnMeasureItem) {
        InnerListBox().SetOnMeasureItem({});
        return;
    }
    // The wrapper is installed only for an assigned handler, and it checks FOnMeasureItem again at
    // call time. It captures this, and the container's destructor frees the inner list box that
    // holds it.
    InnerListBox().SetOnMeasureItem([this](rtl::TObject*, int32_t index, int32_t& height) {
        if (FOnMeasureItem) {
            FOnMeasureItem(*this, index, height);
        }
    });
}

bool TuiListBox::DoDrawItem(TuiCanvas& canvas, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
    if (!FOnDrawItem) {
        return false;
    }
    FOnDrawItem(*this, canvas, index, rect, state);
    return true;
}

int32_t TuiListBox::IntegralRowHeight(int32_t index) {
    switch (ListStyle()) {
    case vcl::lbOwnerDrawFixed:
    case vcl::lbVirtualOwnerDraw:
        return ItemHeight();
    case vcl::lbOwnerDrawVariable: {
        int32_t height = ItemHeight();
        // An index at or past Count keeps ItemHeight without calling the handler, because the
        // container also asks for the row past the items. For example, with 3 items index 3
        // returns ItemHeight unchanged.
        if (index < Count() && InnerListBox().OnMeasureItem()) {
            InnerListBox().OnMeasureItem()(&InnerListBox(), index, height);
        }
        return height;
    }
    default:
        // Any other style uses the text height of the inner list box's font, measured on the
        // shared screen canvas.
        return GetSharedScreenCanvas()->FontHeight(InnerListBox().Font());
    }
}

} // namespace ui
