/*
 * Checks that the list sorts by plain string order without a compare function, and by the function
 * once one is set, keeping equal items in their order.
 */
#include "ui/core/objects/uiStringList.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

rtl::UnicodeString Joined(const rtl::TStringList& list) {
    rtl::UnicodeString text;
    for (int32_t i = 0; i < list.Count(); ++i) {
        text += list.Get(i);
    }
    return text;
}

TEST(uiStringList, SortsByItsCompareMethodStablyOrByTheStringsWithoutOne) {
    TuiStringList list;
    for (const char16_t* text : {u"bb", u"a", u"cc", u"d"}) {
        list.Add(text);
    }
    list.Sort();
    EXPECT_EQ(Joined(list), u"abbccd");

    // A length comparison ties "a" with "d" and "bb" with "cc", so only a stable sort turns
    // "abbccd" into "adbbcc".
    list.SetCompare([](const rtl::TStringList& sorted, int32_t index1, int32_t index2) {
        return static_cast<int>(sorted.Get(index1).size()) - static_cast<int>(sorted.Get(index2).size());
    });
    list.Sort();
    EXPECT_EQ(Joined(list), u"adbbcc") << "equal lengths keep their order";
}

} // namespace
} // namespace ui
