/*
 * Colour helpers for page-control painters: conversion from RGB to HSB and back, brightness
 * adjustment, a lightened button-face colour, and a table of six tab colours for each Office 2003
 * scheme. Colours are unpacked with red in the low byte, green next and blue above. The scheme
 * colours and the light face colour are file-level state. StartSchemeTabColors creates a palette
 * notifier and loads the current scheme's row, the notifier reloads it on system colour changes,
 * and StopSchemeTabColors drops the notifier. ComputeLightFaceColor refreshes the light face
 * colour, which is otherwise clBtnFace.
 */
#include "ui/pagecontrol/painters/uiPCPainterColors.h"

#include "ui/core/painters/uiSystemPaletteNotifier.h"
#include "ui/core/system/uxSystemInfo.h"
#include "ui/core/themes/uxOffice11.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace ui {

namespace {

// Stays clBtnFace until ComputeLightFaceColor runs.
vcl::TColor LightFace = vcl::clBtnFace;

using TSchemeTabColors = std::array<vcl::TColor, 6>;

constexpr vcl::TColor Rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return static_cast<vcl::TColor>(red | (green << 8) | (blue << 16));
}

// By scheme: none, blue, olive, silver.
constexpr TSchemeTabColors SchemeTabColorTable[] = {
    {vcl::clBtnShadow, vcl::clBtnShadow, Rgb(255, 255, 255), Rgb(10, 36, 106), vcl::clBtnFace, vcl::clBtnFace},
    {Rgb(59, 97, 156), Rgb(0, 53, 154), Rgb(255, 255, 255), Rgb(0, 0, 128), Rgb(255, 255, 255), Rgb(117, 166, 241)},
    {Rgb(96, 128, 88), Rgb(96, 119, 107), Rgb(255, 255, 255), Rgb(63, 93, 56), Rgb(255, 255, 255), Rgb(176, 194, 140)},
    {Rgb(124, 124, 148), Rgb(118, 116, 146), Rgb(255, 255, 255), Rgb(75, 75, 111), Rgb(255, 255, 255),
     Rgb(186, 185, 206)},
};

// Until StartSchemeTabColors runs, SchemeTabColor answers from the no-scheme row.
TSchemeTabColors SchemeTabColors = SchemeTabColorTable[uxOffice11NoScheme];

void LoadSchemeTabColors() {
    // A scheme number past the table's end is clamped to the last row rather than read out of
    // bounds.
    SchemeTabColors =
        SchemeTabColorTable[std::min<size_t>(GetOffice11ColorScheme(), std::size(SchemeTabColorTable) - 1)];
}

// Loads the scheme's tab colours again when the system colours change. Primary, so that the Office 2003 colours it
// reads are fresh and the tabs have their colours before any control hears of the change.
class TuiPaletteChangedNotifier : public TuiSystemPaletteChangedNotifier {
public:
    TuiPaletteChangedNotifier() : TuiSystemPaletteChangedNotifier(true) {}
    void DoChanged() override { LoadSchemeTabColors(); }
};

std::unique_ptr<TuiPaletteChangedNotifier> SchemeTabColorsNotifier;

int32_t Red(uint32_t rgb) {
    return static_cast<int32_t>(rgb & 0xFF);
}

int32_t Green(uint32_t rgb) {
    return static_cast<int32_t>((rgb >> 8) & 0xFF);
}

int32_t Blue(uint32_t rgb) {
    return static_cast<int32_t>((rgb >> 16) & 0xFF);
}

// The casts drop fractions instead of rounding, so 127.5 becomes 127.
vcl::TColor FromChannels(double red, double green, double blue) {
    return static_cast<vcl::TColor>(static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) |
                                    (static_cast<uint32_t>(blue) << 16));
}

} // namespace

TuiHsbColor ColorToHsb(vcl::TColor color) {
    const uint32_t rgb = ColorToRGB(color);
    const double red = Red(rgb);
    const double green = Green(rgb);
    const double blue = Blue(rgb);
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    TuiHsbColor hsb;
    // Brightness and saturation are percentages. Example: RGB (200, 100, 0) gives brightness 78.4,
    // saturation 100 and hue (100 - 0) * 60 / 200 = 30.
    hsb.Brightness = max * 100 / 255;
    hsb.Saturation = max == 0 ? 0 : 100 - min * 100 / max;
    // A grey returns before Hue is set, since it has no hue.
    if (hsb.Saturation == 0) {
        return hsb;
    }
    if (max == red) {
        hsb.Hue = (green - blue) * 60 / (max - min);
    } else if (max == green) {
        hsb.Hue = (blue - red) * 60 / (max - min) + 120;
    } else {
        hsb.Hue = (red - green) * 60 / (max - min) + 240;
    }
    // When red is the maximum and blue exceeds green, the hue comes out negative and is moved into
    // 0..360.
    if (hsb.Hue < 0) {
        hsb.Hue += 360;
    }
    return hsb;
}

vcl::TColor HsbToColor(const TuiHsbColor& hsb) {
    // Zero brightness is black whatever the hue and saturation.
    if (hsb.Brightness == 0) {
        return vcl::clBlack;
    }
    const double max = hsb.Brightness * 255 / 100;
    const double min = max * (100 - hsb.Saturation) / 100;
    const double delta = max - min;
    const double hue = hsb.Hue;
    // Each 60-degree sector ramps one channel between min and max. Example: brightness 100,
    // saturation 100 and hue 30 give max 255 and min 0, so red is 255, green 127.5 cut to 127 and
    // blue 0.
    if (hue <= 60) {
        return FromChannels(max, min + delta * hue / 60, min);
    }
    if (hue <= 120) {
        return FromChannels(max - delta * (hue - 60) / 60, max, min);
    }
    if (hue <= 180) {
        return FromChannels(min, max, min + delta * (hue - 120) / 60);
    }
    if (hue <= 240) {
        return FromChannels(min, max - delta * (hue - 180) / 60, max);
    }
    if (hue <= 300) {
        return FromChannels(min + delta * (hue - 240) / 60, min, max);
    }
    return FromChannels(max, min, max - delta * (hue - 300) / 60);
}

vcl::TColor AdjustBrightness(vcl::TColor color, int32_t percent) {
    TuiHsbColor hsb = ColorToHsb(color);
    // percent scales brightness relative to itself: 85 turns 40 into 74. The result is clamped to
    // 0..100.
    hsb.Brightness = std::clamp(hsb.Brightness * (100 + percent) / 100, 0.0, 100.0);
    return HsbToColor(hsb);
}

vcl::TColor LightenedFaceColor(vcl::TColor color) {
    const uint32_t rgb = ColorToRGB(color);
    // Adds 20 to each channel; a channel above 235 goes straight to 255, so none passes 255.
    const auto lighten = [](int32_t channel) { return channel > 235 ? 255 : channel + 20; };
    return FromChannels(lighten(Red(rgb)), lighten(Green(rgb)), lighten(Blue(rgb)));
}

vcl::TColor LightFaceColor() {
    return LightFace;
}

vcl::TColor SchemeTabColor(int32_t index) {
    // The index is 1-based over the six colours; 0, a negative index or one above 6 gives clNone.
    if (index < 1 || index > static_cast<int32_t>(SchemeTabColors.size())) {
        return vcl::clNone;
    }
    return SchemeTabColors[static_cast<size_t>(index - 1)];
}

namespace detail {

void ComputeLightFaceColor() {
    LightFace = LightenedFaceColor(vcl::clBtnFace);
}

void StartSchemeTabColors() {
    // The notifier holds the Office 2003 colours, so the scheme is known once it exists.
    SchemeTabColorsNotifier = std::make_unique<TuiPaletteChangedNotifier>();
    LoadSchemeTabColors();
}

void StopSchemeTabColors() {
    // Destroying the notifier stops the reloads; the colours loaded last stay in use.
    SchemeTabColorsNotifier.reset();
}

} // namespace detail

} // namespace ui
