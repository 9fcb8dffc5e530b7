/*
 * Measures and paints the rows of the popup list, and maps items to lookup indexes. GetItemsHeight
 * resets FTextWidth and, with MultiLineText, sets it from the popup's client extent. Only then
 * does GetItemHeight measure wrapped descriptions at that width, and ApplyItemHeights pushes the
 * heights to the window. DoDrawItem paints the image column and the description through DrawTextW.
 * The lookup data reads the items' descriptions and moves the current key to the first item
 * holding the editor's value.
 */
#include "ui/editors/dropdown/imagecombobox/uiImageComboBoxListBox.h"

#include "rtl/WindowsApi.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"
#include "ui/editors/dropdown/popup/uiEditPopupWindow.h"
#include "ui/editors/dropdown/popup/uiEditPopupWindowViewInfo.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/graphics/Font.h"
#include "vcl/imagelists/ImageList.h"

#include <algorithm>

namespace ui {

namespace {

// The image column is this much wider than the image; the image stands 1 pixel inside it.
constexpr int32_t ImageColumnPadding = 4;
// TextIndent is the gap between the text and the row edge when there is no image column.
// RowPadding is added to both the image height and the text height. The multi-line flags wrap at
// words and expand tabs; both flag sets draw & literally; single lines are centred vertically.
constexpr int32_t TextIndent = 2;
constexpr int32_t RowPadding = 2;
constexpr UINT MultiLineFlags = DT_NOPREFIX | DT_WORDBREAK | DT_EXPANDTABS;
constexpr UINT SingleLineFlags = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

// The rect is converted to a RECT and back so that, with DT_CALCRECT, the caller receives the rect
// DrawTextW computed. The return value is the text height DrawTextW reports.
int32_t DrawDescription(vcl::TCanvas& canvas, const rtl::UnicodeString& text, vcl::TRect& rect, UINT flags) {
    canvas.RequireFont();
    RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    const int height = DrawTextW(canvas.Handle(), reinterpret_cast<const wchar_t*>(text.c_str()),
                                 static_cast<int>(text.size()), &area, flags);
    rect = {area.left, area.top, area.right, area.bottom};
    return height;
}

} // namespace

// Variable owner-draw style lets each row take its own height from GetItemHeight.
TuiImageComboBoxListBox::TuiImageComboBoxListBox(rtl::TComponent* owner) : TuiComboBoxListBox(owner) {
    SetStyle(vcl::lbOwnerDrawVariable);
}

TuiCustomImageComboBox* TuiImageComboBoxListBox::ImageComboBox() const {
    return dynamic_cast<TuiCustomImageComboBox*>(ComboBox());
}

TuiCustomImageComboBoxProperties* TuiImageComboBoxListBox::Properties() const {
    TuiCustomImageComboBox* combo = ImageComboBox();
    return combo != nullptr ? &combo->GetImageComboProperties() : nullptr;
}

vcl::TCustomImageList* TuiImageComboBoxListBox::ImageList() const {
    const TuiCustomImageComboBoxProperties* properties = Properties();
    if (properties == nullptr) {
        return nullptr;
    }
    return properties->LargeImages() != nullptr ? properties->LargeImages() : properties->Images();
}

// Example: FTextWidth 200 with 16x16 images gives a text width of 200-2-(16+4)=178 and an image
// height of 18; a wrapped description measuring 30 makes the row max(18, 32)=32. While FTextWidth
// is 0 the text width is negative, so rows fall back to one "Wg" line plus 2. Index -1 or an
// out-of-range index is measured with empty text. Only rows with index 0 or above are passed to
// DoMeasureItem, which may change the height.
int32_t TuiImageComboBoxListBox::GetItemHeight(int32_t index) {
    const TuiCustomImageComboBoxProperties* properties = Properties();
    if (properties == nullptr) {
        return TuiComboBoxListBox::GetItemHeight(index);
    }
    vcl::TCustomImageList* images = ImageList();
    const int32_t textWidth = FTextWidth - TextIndent - (images != nullptr ? images->Width() + ImageColumnPadding : 0);
    const int32_t imageHeight = images != nullptr ? images->Height() + RowPadding : 0;
    // Text is measured in the list's own font.
    Canvas().Font().Assign(&Font());
    int32_t height = 0;
    if (properties->MultiLineText() && textWidth > 0) {
        const rtl::UnicodeString text =
            index >= 0 && index < properties->Items().Count() ? properties->Items().Items(index).Description() : u"";
        vcl::TRect rect{0, 0, textWidth, 0};
        height =
            std::max(imageHeight, DrawDescription(Canvas(), text, rect, MultiLineFlags | DT_CALCRECT) + RowPadding);
    } else {
        height = std::max(Canvas().TextHeight(u"Wg") + RowPadding, imageHeight);
    }
    TuiCustomImageComboBox* combo = ImageComboBox();
    if (index >= 0 && combo->HasVariableItemHeights()) {
        combo->DoMeasureItem(index, height);
    }
    return height;
}

// The default row height comes from index -1, which has no description and skips DoMeasureItem.
void TuiImageComboBoxListBox::UpdateItemMetrics() {
    SetItemHeight(GetItemHeight(-1));
    SetStyle(vcl::lbOwnerDrawVariable);
}

int32_t TuiImageComboBoxListBox::SumItemHeights(int32_t count) {
    int32_t height = 0;
    for (int32_t i = 0; i < count; ++i) {
        height += GetItemHeight(i);
    }
    return height;
}

// Without MultiLineText or a popup window, FTextWidth stays 0 and the plain sum is returned,
// without pushing heights to the window. Otherwise the wrap width is the combo's width minus the
// popup's client extent: 150 wide with 2 on each side gives 146. When the rows exceed the popup's
// maximum content height (if one is set above 0), or there are more items than DropDownRows, the
// scroll bar's width is taken off. The rows are then measured again, because narrower wrapping can
// add lines.
int32_t TuiImageComboBoxListBox::GetItemsHeight(int32_t count) {
    TuiCustomImageComboBox* combo = ImageComboBox();
    const TuiCustomImageComboBoxProperties* properties = Properties();
    FHasScrollBar = false;
    FTextWidth = 0;
    if (combo == nullptr || !properties->MultiLineText() || combo->PopupWindow() == nullptr) {
        return SumItemHeights(count);
    }
    const vcl::TRect extent = combo->PopupWindow()->ViewInfo().GetClientExtent();
    FTextWidth = combo->Width() - extent.Left - extent.Right;
    int32_t height = SumItemHeights(count);
    const int32_t limit = combo->PopupWindow()->GetMaxPopupContentSize().cy;
    if ((limit > 0 && height > limit) || properties->Items().Count() > properties->DropDownRows()) {
        FHasScrollBar = true;
        FTextWidth -= GetSystemMetrics(SM_CXVSCROLL);
        height = SumItemHeights(count);
    }
    ApplyItemHeights();
    return height;
}

// The rows were measured when they were added, before the width they wrap in was known.
void TuiImageComboBoxListBox::ApplyItemHeights() {
    // Without a window handle there is nothing to send the heights to.
    if (!HandleAllocated()) {
        return;
    }
    for (int32_t i = 0; i < Items().Count(); ++i) {
        // Each height is measured with the current FTextWidth, so this must run after
        // GetItemsHeight has set it.
        SendMessageW(Handle(), LB_SETITEMHEIGHT, static_cast<WPARAM>(i), GetItemHeight(i));
    }
}

int32_t TuiImageComboBoxListBox::GetItemWidth(int32_t index) {
    const TuiCustomImageComboBoxProperties* properties = Properties();
    return properties != nullptr && properties->MultiLineText() ? 0 : TuiComboBoxListBox::GetItemWidth(index);
}

// Example: a widest description of 100 with 16-pixel images gives 100+16+8=124; without images it
// gives 104. The system scroll bar width is added when there are more items than DropDownRows.
int32_t TuiImageComboBoxListBox::GetMaxItemWidth() {
    const TuiCustomImageComboBoxProperties* properties = Properties();
    if (properties == nullptr) {
        return 0;
    }
    Canvas().Font().Assign(&Font());
    int32_t width = 0;
    for (int32_t i = 0; i < properties->Items().Count(); ++i) {
        width = std::max(width, Canvas().TextWidth(properties->Items().Items(i).Description()));
    }
    const vcl::TCustomImageList* images = ImageList();
    width += images != nullptr ? images->Width() + 2 * ImageColumnPadding : ImageColumnPadding;
    if (properties->DropDownRows() < properties->Items().Count()) {
        width += GetSystemMetrics(SM_CXVSCROLL);
    }
    return width;
}

bool TuiImageComboBoxListBox::DoDrawItem(int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) {
    // When the base class draws the row, nothing more is painted.
    if (TuiComboBoxListBox::DoDrawItem(index, rect, state)) {
        return true;
    }
    const TuiCustomImageComboBoxProperties* properties = Properties();
    vcl::TCanvas& canvas = Canvas();
    // The background is always filled, so an index with no item leaves a blank row.
    canvas.FillRect(rect);
    if (properties == nullptr || index < 0 || index >= properties->Items().Count()) {
        return true;
    }
    const TuiImageComboBoxItem& item = properties->Items().Items(index);
    const bool right = properties->ImageAlign() == iaRight;
    vcl::TRect textRect = rect;
    (right ? textRect.Right : textRect.Left) += right ? -TextIndent : TextIndent;
    if (vcl::TCustomImageList* images = ImageList()) {
        const int32_t columnWidth = images->Width() + ImageColumnPadding;
        // The column is the image's width plus 4 on the aligned side. For a row starting at 0 with
        // 16-pixel images, the column spans 0 to 20, the image is drawn at x=1 and centred
        // vertically, and the text starts at 20.
        const vcl::TRect column = right ? vcl::TRect{rect.Right - columnWidth, rect.Top, rect.Right, rect.Bottom}
                                        : vcl::TRect{rect.Left, rect.Top, rect.Left + columnWidth, rect.Bottom};
        // An image index outside the list draws no image, but the text still starts after the
        // column.
        if (item.ImageIndex() >= 0 && item.ImageIndex() < images->Count()) {
            images->Draw(canvas, column.Left + 1, (column.Top + column.Bottom - images->Height()) / 2,
                         item.ImageIndex(), Enabled());
        }
        (right ? textRect.Right : textRect.Left) = right ? column.Left : column.Right;
    }
    // A transparent background keeps the text from painting over the filled row; the old mode is
    // restored afterwards.
    const int oldMode = SetBkMode(canvas.Handle(), TRANSPARENT);
    // Right to left, a description runs from the right edge in right-to-left reading order.
    const UINT biDiFlags = UseRightToLeftAlignment() ? DT_RIGHT | DT_RTLREADING : 0;
    DrawDescription(canvas, item.Description(), textRect,
                    (properties->MultiLineText() ? MultiLineFlags : SingleLineFlags) | biDiFlags);
    SetBkMode(canvas.Handle(), oldMode);
    return true;
}

// The lookup data.

TuiCustomImageComboBoxProperties& TuiImageComboBoxLookupData::Properties() const {
    return static_cast<TuiCustomImageComboBoxProperties&>(Owner().LookupProperties());
}

rtl::UnicodeString TuiImageComboBoxLookupData::GetItemText(int32_t index) {
    const TuiImageComboBoxItems& items = Properties().Items();
    return index >= 0 && index < items.Count() ? items.Items(index).Description() : rtl::UnicodeString();
}

int32_t TuiImageComboBoxLookupData::GetItemCount() {
    return Properties().Items().Count();
}

// While the editor takes its value from an item, syncing is skipped. Otherwise, choosing the
// second of two items with equal values would move the current item back to the first, because
// SyncWithValue picks the first match.
void TuiImageComboBoxLookupData::TextChanged() {
    auto* edit = dynamic_cast<TuiCustomImageComboBox*>(&Owner());
    if (edit != nullptr && !edit->IsSettingValueFromItem()) {
        SyncWithValue(edit->EditValue());
    }
}

void TuiImageComboBoxLookupData::SyncWithValue(const rtl::Variant& value) {
    const TuiImageComboBoxItem* item = Properties().FindItemByValue(value);
    // With no item holding the value, the current key index becomes -1.
    SetCurrentKeyIndex(item != nullptr ? item->Index() : -1);
}

bool TuiImageComboBoxLookupData::Locate(rtl::UnicodeString& text, rtl::UnicodeString& tail, bool startAfterCurrent,
                                        bool exact) {
    // The && skips the base lookup entirely when descriptions are hidden.
    return Properties().ShowDescriptions() && TuiComboBoxLookupData::Locate(text, tail, startAfterCurrent, exact);
}

} // namespace ui
