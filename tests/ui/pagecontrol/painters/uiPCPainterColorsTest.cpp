// The tab colours of the Office 2003 colour scheme, which the page control's notifier loads again when the system
// colours change.

#include "ui/pagecontrol/painters/uiPCPainterColors.h"

#include "rtl/WindowsApi.h"
#include "tests/ui/core/SystemInfoDouble.h"
#include "tests/ui/core/themes/ThemeApiDouble.h"
#include "ui/core/painters/uiSystemPaletteNotifier.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Packs the channels with red in the low byte, green in the next and blue in the third, so (96,
// 128, 88) gives 0x588060.
constexpr vcl::TColor SchemeRgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

// SendMessageW does not return until the listener window has handled WM_SYSCOLORCHANGE, so the
// checks that follow see the colours it reloaded.
void AnnounceSystemColorChange() {
    SendMessageW(PaletteChangeListenerWindow(), WM_SYSCOLORCHANGE, 0, 0);
}

TEST(uiPCPainterColors, TheSchemesTabColoursAreLoadedAgainWhenTheSystemColoursChange) {
    ASSERT_NE(PaletteChangeListenerWindow(), nullptr);
    // Read from the real system before the doubles exist, so that after they go out of scope a
    // further change can be shown to restore it.
    const vcl::TColor before = SchemeTabColor(1);
    {
        const ui_test::TPinnedSystemInfo windowsXP({uxPlatformWinNT, 5, 1});
        ui_test::TThemeApiDouble api;
        api.FileName = u"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles";
        api.ColorName = u"HomeStead";
        AnnounceSystemColorChange();
        EXPECT_EQ(SchemeTabColor(1), SchemeRgb(96, 128, 88)) << "olive";
        EXPECT_EQ(SchemeTabColor(6), SchemeRgb(176, 194, 140));
        api.ColorName = u"NormalColor";
        // Changing the double's colour name alone reloads nothing; the value only moves on the
        // announcement below.
        EXPECT_EQ(SchemeTabColor(1), SchemeRgb(96, 128, 88)) << "kept until the next change";
        AnnounceSystemColorChange();
        EXPECT_EQ(SchemeTabColor(1), SchemeRgb(59, 97, 156)) << "blue";
    }
    AnnounceSystemColorChange();
    EXPECT_EQ(SchemeTabColor(1), before);
}

} // namespace
} // namespace ui
