/*
 * Wraps the system theme API for tests. Construction installs this object through ui::SetUxTheme,
 * keeps the API it replaced, and sends WM_THEMECHANGED so the theme manager rereads the styles'
 * state through it. Destruction reinstalls the previous API and announces again. Each override
 * first records or substitutes what the test pinned, then defers to TuxThemeApi.
 */
#include "tests/ui/core/themes/ThemeApiDouble.h"

#include "rtl/WindowsApi.h"
#include "rtl/text/StringUtils.h"

namespace ui_test {

// SetUxTheme's return is the API in place before this one, which the destructor puts back.
TThemeApiDouble::TThemeApiDouble() : FPrevious(ui::SetUxTheme(this)) {
    AnnounceThemeChange();
}

TThemeApiDouble::~TThemeApiDouble() {
    // The previous API is restored before the announcement, so the manager rereads state from it
    // rather than from this dying object.
    ui::SetUxTheme(FPrevious);
    AnnounceThemeChange();
}

void TThemeApiDouble::AnnounceThemeChange() {
    // SendMessageW waits for the receiver, so the manager has handled the change before this
    // returns.
    SendMessageW(ui::ThemeChangedReceiverWindow(), WM_THEMECHANGED, 0, 0);
}

bool TThemeApiDouble::IsThemeActive() const {
    return !StylesOff && TuxThemeApi::IsThemeActive();
}

ui::HTHEME TThemeApiDouble::OpenThemeData(HWND window, const rtl::UnicodeString& classList) const {
    // The class list is recorded before the hidden check, so classes refused here still appear in
    // OpenedClasses.
    OpenedClasses.push_back(classList);
    for (const rtl::UnicodeString& hidden : HiddenClasses) {
        if (rtl::WideSameText(hidden, classList)) {
            return nullptr;
        }
    }
    return TuxThemeApi::OpenThemeData(window, classList);
}

bool TThemeApiDouble::GetCurrentThemeName(rtl::UnicodeString* fileName, rtl::UnicodeString* colorName,
                                          rtl::UnicodeString* sizeName) const {
    // Names are overridden only after the system call succeeds, and sizeName always comes from the
    // system.
    if (!TuxThemeApi::GetCurrentThemeName(fileName, colorName, sizeName)) {
        return false;
    }
    if (fileName && FileName) {
        *fileName = *FileName;
    }
    if (colorName && ColorName) {
        *colorName = *ColorName;
    }
    return true;
}

int32_t TThemeApiDouble::DrawThemeBackground(ui::HTHEME theme, HDC dc, int32_t part, int32_t state,
                                             const vcl::TRect& rect, const vcl::TRect* clipRect) const {
    // The background is logged and then still drawn by the system.
    DrawnBackgrounds.push_back({theme, part, state, rect});
    return TuxThemeApi::DrawThemeBackground(theme, dc, part, state, rect, clipRect);
}

int32_t TThemeApiDouble::GetThemeColor(ui::HTHEME theme, int32_t part, int32_t state, int32_t property,
                                       uint32_t& color) const {
    // The first pin matching part, state and property wins for any theme handle. It answers 0
    // without asking the system.
    for (const TPinnedColor& pinned : PinnedColors) {
        if (pinned.Part == part && pinned.State == state && pinned.Property == property) {
            color = pinned.Color;
            return 0;
        }
    }
    return TuxThemeApi::GetThemeColor(theme, part, state, property, color);
}

} // namespace ui_test
