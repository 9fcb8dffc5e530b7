#include "xls/core/xml/XpgSharedDOM.h"

#include "rtl/core/Exceptions.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xls {
namespace {

using test_support::Utf8;

// The part is opened and parsed at the first ask and never again, so that owners that never ask cost nothing and many
// owners asking cost one tree; a part that does not parse raises at every ask and leaves no tree.
TEST(XpgSharedDOM, ThePartIsParsedOnceAtTheFirstAsk) {
    const struct {
        const char* Name;
        std::string Part;
        const char* Element; // the document element's name, or the failure
    } cases[] = {
        {"a sound part", R"(<cs:chartStyle xmlns:cs="x" id="201"><cs:x/></cs:chartStyle>)", "cs:chartStyle"},
        {"a part cut short", "<cs:chartStyle", "failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int32_t opened = 0;
        TXpgSharedDOM shared([&] {
            ++opened;
            return std::make_unique<rtl::TStringStream>(c.Part);
        });
        EXPECT_EQ(opened, 0);
        for (int32_t ask = 0; ask < 2; ++ask) {
            std::string element = "failure";
            std::string failure;
            try {
                element = Utf8(shared.DOM().Root().GetChild(0).Name());
            } catch (const rtl::Exception& error) {
                failure = Utf8(error.Message());
            }
            EXPECT_EQ(element, c.Element) << ask;
            EXPECT_EQ(failure.empty(), element != "failure") << ask;
        }
        EXPECT_EQ(opened, 1);
    }
    TXpgSharedDOM filled;
    filled.DOM().LoadFromText(u"<a/>");
    EXPECT_EQ(Utf8(filled.DOM().Root().GetChild(0).Name()), "a");
}

} // namespace
} // namespace xls
