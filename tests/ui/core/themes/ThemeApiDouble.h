#pragma once
// A theme API for tests: the system's UxTheme, except where the test pins something: visual styles off, theme classes
// that do not open, the names of another theme, colours of parts. It counts the themes it opens and records the
// backgrounds drawn. While it lives it is the theme API in place, and the theme manager has been told of a theme change
// so that it reads the styles' state through it.

#include "ui/core/themes/uxThemeManager.h"
#include "ui/core/themes/uxUxTheme.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace ui_test {

class TThemeApiDouble final : public ui::TuxThemeApi {
public:
    // One background the theme was asked to draw.
    struct TDrawnBackground {
        ui::HTHEME Theme;
        int32_t Part;
        int32_t State;
        vcl::TRect Rect;
    };
    // A colour property a part answers in a state, whatever the class.
    struct TPinnedColor {
        int32_t Part;
        int32_t State;
        int32_t Property;
        uint32_t Color;
    };

    TThemeApiDouble();
    ~TThemeApiDouble() override;
    TThemeApiDouble(const TThemeApiDouble&) = delete;
    TThemeApiDouble& operator=(const TThemeApiDouble&) = delete;

    // Sends the theme manager WM_THEMECHANGED, as Windows does when the theme changes.
    static void AnnounceThemeChange();

    bool IsThemeActive() const override;
    ui::HTHEME OpenThemeData(HWND window, const rtl::UnicodeString& classList) const override;
    bool GetCurrentThemeName(rtl::UnicodeString* fileName, rtl::UnicodeString* colorName,
                             rtl::UnicodeString* sizeName) const override;
    int32_t DrawThemeBackground(ui::HTHEME theme, HDC dc, int32_t part, int32_t state, const vcl::TRect& rect,
                                const vcl::TRect* clipRect = nullptr) const override;
    int32_t GetThemeColor(ui::HTHEME theme, int32_t part, int32_t state, int32_t property,
                          uint32_t& color) const override;

    // Visual styles off (announce the change for the manager to see it).
    bool StylesOff = false;
    // Class lists that do not open, compared without case.
    std::set<rtl::UnicodeString> HiddenClasses;
    // The theme's names; the system's when not set.
    std::optional<rtl::UnicodeString> FileName;
    std::optional<rtl::UnicodeString> ColorName;
    // Colours answered in place of the theme's.
    std::vector<TPinnedColor> PinnedColors;
    // Every class list asked to open, in order.
    mutable std::vector<rtl::UnicodeString> OpenedClasses;
    // Every background drawn, in order (the system draws it too).
    mutable std::vector<TDrawnBackground> DrawnBackgrounds;

private:
    const ui::TuxThemeApi* FPrevious;
};

} // namespace ui_test
