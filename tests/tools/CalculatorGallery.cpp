// The calculator page of the painter gallery: the calculator keypad in every look and skin, a column each, with a
// label above each keypad as its display, to compare the looks side by side and work them with the mouse and the
// keys.

#include "tests/tools/CalculatorGallery.h"

#include "tests/tools/GalleryLooks.h"

namespace {

constexpr int32_t CalculatorCellGap = 10;
constexpr int32_t DisplayTop = 28;
constexpr int32_t KeypadTop = 52;

vcl::TLabel* AddLabel(vcl::TForm& form, int32_t left, int32_t top, rtl::UnicodeStringView caption) {
    auto* label = new vcl::TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(left, top, 150, 20);
    label->SetCaption(rtl::UnicodeString(caption));
    return label;
}

void FillCalculatorGallery(vcl::TForm& form) {
    int32_t left = CalculatorCellGap;
    int32_t bottom = 0;
    for (const gallery::TGalleryLook& look : gallery::GalleryLooks) {
        AddLabel(form, left, 8, look.Name);
        vcl::TLabel* display = AddLabel(form, left, DisplayTop, u"0");
        auto* calculator = new gallery::TGalleryCalculator(&form, *display);
        gallery::ApplyGalleryLook(calculator->LookAndFeel(), look);
        calculator->SetBounds(left, KeypadTop, 198, 131);
        calculator->SetParent(&form);
        calculator->HandleNeeded();
        bottom = calculator->Top() + calculator->Height();
        left += calculator->Width() + CalculatorCellGap;
    }
    form.SetClientWidth(left);
    form.SetClientHeight(bottom + CalculatorCellGap);
}

} // namespace

int RunCalculatorGallery() {
    return gallery::RunGalleryForm(u"Painter gallery, calculators", FillCalculatorGallery);
}
