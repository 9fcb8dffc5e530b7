#include "ui/data/values/uiAnsiSortKey.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

int CompareTextsDirectly(const std::string& a, const std::string& b) {
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Pairs where the heads decide, where they are equal and the rest or the length decides, with zero bytes that look
// like the end in a head and bytes above 127 that must count as unsigned.
TEST(uiAnsiSortKey, KeysCompareAsTheirTexts) {
    using namespace std::string_literals;
    const std::string sixteen = "0123456789abcdef";
    const std::vector<std::string> texts = {
        ""s,
        "a"s,
        "a\0"s,
        "a\0\0"s,
        "ab"s,
        "b"s,
        "\x7f"s,
        "\x80"s,
        "\xd5\xc5\xce\xb0"s, // code page 936
        "\xd5\xc5\xce"s,
        sixteen.substr(0, 8),
        sixteen.substr(0, 9),
        sixteen,
        sixteen + "\0"s,
        sixteen + "\0\0"s,
        sixteen + "g"s,
        sixteen + "gh"s,
        sixteen + "h"s,
        sixteen + "\xff"s,
        sixteen.substr(0, 15) + "\0"s,
        sixteen.substr(0, 15) + "\0g"s,
    };
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(a) << " and " << ::testing::PrintToString(b));
            EXPECT_EQ(CompareAnsiSortKeys(MakeAnsiSortKey(a), MakeAnsiSortKey(b)), CompareTextsDirectly(a, b));
        }
    }
}

} // namespace
} // namespace ui
