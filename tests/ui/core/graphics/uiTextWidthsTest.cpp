// The widths of many texts, measured by their characters where the platform adds the characters' widths up: every
// text must measure as the canvas measures it whole, in every font a list may use.

#include "ui/core/graphics/uiTextWidths.h"

#include "tests/support/TestSupport.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "ui/core/graphics/uiCanvas.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(uiTextWidths, EveryTextMeasuresAsTheCanvasMeasuresItWhole) {
    const rtl::UnicodeStringView texts[] = {
        u"",
        u"(NonBlanks)",
        u"WWWW iiii .,;:",
        u"编码-100000",
        u"型号-1234 mixed 汉字 and ＡＢ１２",
        u"Ünïcödé façade Ωμέγα Жжж",
        u"ﾊﾝｶｸ 한국어 かなカナ",
        u"€ ‰ → ★ ① ┼",
        // Not plain, measured whole: a combining accent, Arabic (joined), a surrogate pair, a tab, a soft hyphen.
        u"e\u0301te\u0301",
        u"\u0627\u0644\u0639\u0631\u0628\u064a\u0629",
        u"smile \U0001F600",
        u"tab\there",
        u"soft\u00adhyphen",
    };
    const struct {
        const char16_t* Name;
        int32_t Size;
        vcl::TFontStyles Style;
    } fonts[] = {
        {u"Tahoma", 8, {}},
        {u"Tahoma", 12, {vcl::fsBold}},
        {u"SimSun", 9, {}},
        {u"Arial", 11, {vcl::fsItalic}},
    };
    for (const auto& font : fonts) {
        ui_test::TCanvasOnSurface on;
        on.Canvas.Font().SetName(font.Name);
        on.Canvas.Font().SetSize(font.Size);
        on.Canvas.Font().SetStyle(font.Style);
        TuiTextWidths widths(on.Canvas);
        // Twice: the second time from the kept character widths.
        for (int pass = 0; pass < 2; ++pass) {
            for (const rtl::UnicodeStringView text : texts) {
                SCOPED_TRACE(::testing::Message() << font.Size << " pt, " << test_support::Utf8(text));
                EXPECT_EQ(widths.Width(text), on.Canvas.GetTextWidth(text));
            }
        }
        EXPECT_GT(widths.Width(u"编码-100000"), widths.Width(u"编码-1")) << "the characters add up";
    }
}

} // namespace
} // namespace ui
