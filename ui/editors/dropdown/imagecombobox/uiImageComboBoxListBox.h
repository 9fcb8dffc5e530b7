#pragma once
// The list of an image combo box's popup and the lookup data behind it. Each row shows the item's image in a column
// 4 pixels wider than the image (left or right by ImageAlign) and its description beside it, on one line or, with
// MultiLineText, wrapped into the width the popup leaves; rows are as high as their content. The lookup data lists
// the items' descriptions and keeps the current item on the editor's value: text typed into an editor that shows no
// descriptions matches no item.

#include "ui/editors/dropdown/combobox/uiComboBoxListBox.h"

#include <cstdint>

namespace vcl {
class TCustomImageList;
} // namespace vcl

namespace ui {

class TuiCustomImageComboBox;
class TuiCustomImageComboBoxProperties;

class TuiImageComboBoxListBox : public TuiComboBoxListBox {
    RTL_DECLARE_CLASS(TuiImageComboBoxListBox, TuiComboBoxListBox)
public:
    explicit TuiImageComboBoxListBox(rtl::TComponent* owner);

    // The image combo box whose popup holds the list; nullptr outside one.
    TuiCustomImageComboBox* ImageComboBox() const;
    // LargeImages when set, else Images; nullptr without a combo box.
    vcl::TCustomImageList* ImageList() const;
    // The larger of the image's height and the description's (one "Wg" line, or wrapped with MultiLineText), plus 2.
    int32_t GetItemHeight(int32_t index) override;
    void UpdateItemMetrics() override;
    // With MultiLineText the rows wrap in the popup's width; when they then need a scroll bar they are measured
    // again in the width it leaves.
    int32_t GetItemsHeight(int32_t count) override;
    // 0 with MultiLineText (the rows wrap to the popup's width).
    int32_t GetItemWidth(int32_t index) override;
    // The widest description, the image column and the scroll bar the rows need.
    virtual int32_t GetMaxItemWidth();
    bool HasScrollBar() const { return FHasScrollBar; }

protected:
    bool DoDrawItem(int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState state) override;

private:
    TuiCustomImageComboBoxProperties* Properties() const;
    int32_t SumItemHeights(int32_t count);
    void ApplyItemHeights();

    // The width the descriptions wrap in (0: the list's own).
    int32_t FTextWidth = 0;
    bool FHasScrollBar = false;
};

class TuiImageComboBoxLookupData : public TuiComboBoxLookupData {
    RTL_DECLARE_CLASS(TuiImageComboBoxLookupData, TuiComboBoxLookupData)
public:
    explicit TuiImageComboBoxLookupData(TuiTextEditLookupOwner* owner) : TuiComboBoxLookupData(owner) {}

    const rtl::TMetaclass* GetListBoxClass() const override { return &TuiImageComboBoxListBox::StaticClass(); }
    TuiImageComboBoxListBox* ImageListBox() const { return static_cast<TuiImageComboBoxListBox*>(GetListControl()); }
    rtl::UnicodeString GetItemText(int32_t index) override;
    int32_t GetItemCount() override;
    // Unless the editor sets its value from an item, the current item follows the editor's value.
    void TextChanged() override;
    // The current item becomes the first one with value (none when no item has it).
    void SyncWithValue(const rtl::Variant& value);

protected:
    // Without descriptions typed text finds nothing.
    bool Locate(rtl::UnicodeString& text, rtl::UnicodeString& tail, bool startAfterCurrent, bool exact) override;

private:
    TuiCustomImageComboBoxProperties& Properties() const;
};

} // namespace ui
