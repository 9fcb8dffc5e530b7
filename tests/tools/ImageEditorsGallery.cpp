// The image combo box and BLOB editor page of the painter gallery: a column per look and skin holding an image combo
// box of the BLOB icons with descriptions, one showing only the image, and BLOB editors of a memo (as an icon and as
// its first line) and a picture; to open their lists and popups by hand.

#include "tests/tools/ImageEditorsGallery.h"

#include "tests/tools/GalleryLooks.h"
#include "ui/editors/dropdown/blob/uiBlobEdit.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Form.h"

namespace gallery {

void FillBlobKindItems(ui::TuiImageComboBoxProperties& properties) {
    properties.SetImages(&ui::BlobImages());
    const char16_t* descriptions[] = {u"Empty BLOB",    u"BLOB",    u"Empty memo", u"Memo 备注",
                                      u"Empty picture", u"Picture", u"Empty OLE",  u"OLE object"};
    for (int32_t i = 0; i < 8; ++i) {
        ui::TuiImageComboBoxItem& item = properties.Items().Add();
        item.SetDescription(descriptions[i]);
        item.SetImageIndex(i);
        item.SetValue(rtl::Variant(i));
    }
}

} // namespace gallery

namespace {

constexpr int32_t ImageGalleryCellWidth = 150;
constexpr int32_t ImageGalleryRowHeight = 30;
constexpr int32_t ImageGalleryGap = 10;

template <class TEditor>
TEditor* PlaceImageGalleryEditor(vcl::TForm& form, const gallery::TGalleryLook& look, int32_t left, int32_t row) {
    auto* editor = new TEditor(&form);
    editor->SetParent(&form);
    editor->SetBounds(left, ImageGalleryGap + row * ImageGalleryRowHeight, ImageGalleryCellWidth, 22);
    gallery::ApplyGalleryLook(editor->EditStyle(ui::essNormal).LookAndFeel(), look);
    return editor;
}

void AddGalleryImageComboBox(vcl::TForm& form, const gallery::TGalleryLook& look, int32_t left, int32_t row,
                             bool descriptions) {
    auto* combo = PlaceImageGalleryEditor<ui::TuiImageComboBox>(form, look, left, row);
    ui::TuiImageComboBoxProperties& properties = combo->ImageComboBoxProperties();
    properties.SetShowDescriptions(descriptions);
    gallery::FillBlobKindItems(properties);
    combo->SetEditValue(rtl::Variant(3));
}

void AddGalleryBlobEdit(vcl::TForm& form, const gallery::TGalleryLook& look, int32_t left, int32_t row,
                        ui::TuiBlobEditKind kind, ui::TuiBlobPaintStyle style, const rtl::Variant& value) {
    auto* blob = PlaceImageGalleryEditor<ui::TuiBlobEdit>(form, look, left, row);
    blob->BlobEditProperties().SetBlobEditKind(kind);
    blob->BlobEditProperties().SetBlobPaintStyle(style);
    blob->SetEditValue(value);
}

void FillImageEditorsColumn(vcl::TForm& form, const gallery::TGalleryLook& look, int32_t left) {
    AddGalleryImageComboBox(form, look, left, 0, true);
    AddGalleryImageComboBox(form, look, left, 1, false);
    const rtl::Variant memo(rtl::UnicodeString(look.Name) + u"\r\n增值税发票");
    AddGalleryBlobEdit(form, look, left, 2, ui::bekMemo, ui::TuiBlobPaintStyle::bpsIcon, memo);
    AddGalleryBlobEdit(form, look, left, 3, ui::bekMemo, ui::TuiBlobPaintStyle::bpsText, memo);
    AddGalleryBlobEdit(form, look, left, 4, ui::bekPict, ui::TuiBlobPaintStyle::bpsDefault, rtl::Variant::Null());
    AddGalleryBlobEdit(form, look, left, 5, ui::bekOle, ui::TuiBlobPaintStyle::bpsIcon, rtl::Variant(u"x"));
}

} // namespace

int RunImageEditorsGallery() {
    vcl::Application().Initialize();
    auto* form = vcl::Application().CreateForm<vcl::TForm>();
    form->SetCaption(u"Painter gallery, image combo box and BLOB editor");
    int32_t column = 0;
    for (const gallery::TGalleryLook& look : gallery::GalleryLooks) {
        FillImageEditorsColumn(*form, look, ImageGalleryGap + column * (ImageGalleryCellWidth + ImageGalleryGap));
        ++column;
    }
    form->SetClientWidth(ImageGalleryGap + column * (ImageGalleryCellWidth + ImageGalleryGap));
    form->SetClientHeight(ImageGalleryGap * 2 + 6 * ImageGalleryRowHeight);
    vcl::Application().Run();
    return 0;
}
