#pragma once
// The calculator page of the painter gallery.

#include "ui/editors/calc/uiCalculator.h"
#include "vcl/stdctrls/Label.h"

namespace gallery {

// A calculator keypad whose display is a label.
class TGalleryCalculator : public ui::TuiCustomCalculator {
public:
    TGalleryCalculator(rtl::TComponent* owner, vcl::TLabel& display) : TuiCustomCalculator(owner), FDisplay(display) {}
    rtl::UnicodeString GetDisplayText() override { return FDisplay.Caption(); }
    void SetDisplayText(const rtl::UnicodeString& text) override { FDisplay.SetCaption(text); }

private:
    vcl::TLabel& FDisplay;
};

} // namespace gallery

// Shows the calculator keypad in every look and skin until the window closes.
int RunCalculatorGallery();
