// The code page's bytes of an import's texts, each distinct text converted once.

#include "app/invoice/CodePageTexts.h"

#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each text asked for twice, the second answer from what the first kept: the same bytes and the same verdict, also
// for a text the code page cannot hold, which every cell that holds it must be refused for.
TEST(CodePageTexts, ATextAskedForAgainGetsTheSameBytesAndVerdict) {
    const struct {
        const char16_t* Text;
        const char* Bytes;
        bool Held;
    } cases[] = {
        {u"SO20260000001", "SO20260000001", true},
        {u"1060201070000000000", "1060201070000000000", true},
        {u"", "", true},
        {u"台", "\xCC\xA8", true},
        {u"笔记本电脑A123",
         "\xB1\xCA\xBC\xC7\xB1\xBE\xB5\xE7\xC4\xD4"
         "A123",
         true},
        {u"€", nullptr, false},
        {u"笔\uE000", nullptr, false},
        {u"\U0001F600", nullptr, false},
    };
    app::TCodePageTexts texts(rtl::cpSimplifiedChinese);
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            rtl::AnsiString bytes = "left from before";
            EXPECT_EQ(texts.Encode(c.Text, bytes), c.Held) << test_support::Utf8(c.Text) << " round " << round;
            if (c.Bytes != nullptr) {
                EXPECT_EQ(bytes, c.Bytes) << test_support::Utf8(c.Text) << " round " << round;
            }
        }
    }
}

// Past the most texts kept, a new text is still converted and judged, each time.
TEST(CodePageTexts, TextsBeyondTheMostKeptAreConvertedEachTime) {
    app::TCodePageTexts texts(rtl::cpSimplifiedChinese);
    rtl::AnsiString bytes;
    for (int text = 0; text < 0x10100; ++text) {
        texts.Encode(rtl::UnicodeString{static_cast<char16_t>(0x4E00 + text / 0x100),
                                        static_cast<char16_t>(0x4E00 + text % 0x100)},
                     bytes);
    }
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(texts.Encode(u"台个", bytes));
        EXPECT_EQ(bytes, "\xCC\xA8\xB8\xF6");
        EXPECT_FALSE(texts.Encode(u"台€", bytes));
    }
}

} // namespace
