// What the invoice file's code page holds: the texts passed without the conversion back are those the conversion back
// would pass, and the characters beside them are still found.

#include "app/invoice/TextEncoding.h"

#include "rtl/text/CodePages.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t None = rtl::UnicodeStringView::npos;

TEST(TextEncoding, EveryCommonIdeographReadsBackFromGbk) {
    rtl::UnicodeString ideographs;
    for (char16_t unit = 0x4E00; unit <= 0x9FA5; ++unit) {
        ideographs += unit;
    }
    const rtl::AnsiString bytes = rtl::UnicodeToAnsi(ideographs, rtl::cpSimplifiedChinese);
    EXPECT_EQ(rtl::AnsiToUnicode(bytes, rtl::cpSimplifiedChinese), ideographs);
    EXPECT_EQ(bytes.size(), ideographs.size() * 2);
    EXPECT_TRUE(app::HoldsText(ideographs, bytes, rtl::cpSimplifiedChinese));
    EXPECT_EQ(app::FindCharacterNotInCodePage(ideographs, rtl::cpSimplifiedChinese), None);
}

TEST(TextEncoding, CharactersBesideTheCommonIdeographsAreFound) {
    const struct {
        const char16_t* Text;
        size_t Found;
    } cases[] = {
        {u"笔记本电脑A123", None}, // a product name
        {u"台", None},             // a unit
        {u"一\u9FA5", None},       // the common ideographs' first and last
        {u"一\u9FA6", 1},          // the first ideograph after them, which GBK lacks
        {u"\u4DFF一", 0},          // a hexagram just before them
        {u"中€", 1},               // code page 936 has a byte for it, GBK not
        {u"\uE000中", 0},          // a private-use character
        {u"中a\u0E01", 2},         // Thai
        {u"中\u00B7", None},       // a middle dot, which GBK holds
    };
    for (const auto& c : cases) {
        const rtl::UnicodeString text(c.Text);
        SCOPED_TRACE(rtl::UnicodeToUtf8(text));
        EXPECT_EQ(app::FindCharacterNotInCodePage(text, rtl::cpSimplifiedChinese), c.Found);
        const rtl::AnsiString bytes = rtl::UnicodeToAnsi(text, rtl::cpSimplifiedChinese);
        EXPECT_EQ(app::HoldsText(text, bytes, rtl::cpSimplifiedChinese), c.Found == None);
    }
}

} // namespace
