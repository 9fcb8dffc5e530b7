#include "xls/core/xml/XpgSharedDOM.h"

#include "rtl/core/Exceptions.h"
#include "tests/support/TestSupport.h"
#include "xls/core/base/XLSReadLimits.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <string>

namespace xls {
namespace {

using test_support::Utf8;

// A part whose reading runs out of memory after its first bytes, as a large part may in the 32-bit build.
class TOutOfMemoryPart : public rtl::TStringStream {
public:
    using rtl::TStringStream::TStringStream;

    int32_t Read(void* buffer, int32_t count) override {
        if (Position() > 0) {
            throw std::bad_alloc();
        }
        return rtl::TStringStream::Read(buffer, std::min(count, 40));
    }
};

// A part of exactly size bytes: one element holding blanks.
std::string PartOfSize(int64_t size) {
    return "<a>" + std::string(static_cast<size_t>(size) - 7, ' ') + "</a>";
}

// The document element's name, or what the ask raised.
std::string Ask(TXpgSharedDOM& shared) {
    try {
        return Utf8(shared.DOM().Root().GetChild(0).Name());
    } catch (const rtl::Exception& error) {
        return "raised " + Utf8(error.Message());
    } catch (const std::exception& error) {
        return std::string("raised ") + error.what();
    }
}

// The part is opened and parsed at the first ask and never again, so that owners that never ask cost nothing and many
// owners asking cost one tree. A part that does not parse, that holds more bytes than a part parsed on demand may,
// or whose parse fails any other way (memory running out) raises the same at every ask and leaves no tree.
TEST(XpgSharedDOM, ThePartIsParsedOnceAtTheFirstAsk) {
    using TMaker = std::function<std::unique_ptr<rtl::TStream>(const std::string&)>;
    const TMaker plain = [](const std::string& part) { return std::make_unique<rtl::TStringStream>(part); };
    const TMaker outOfMemory = [](const std::string& part) { return std::make_unique<TOutOfMemoryPart>(part); };
    const std::string manyElements = "<cs:chartStyle>" + std::string(100, 'x') + "<b/><b/><b/></cs:chartStyle>";
    const struct {
        const char* Name;
        std::string Part;
        TMaker Make;
        std::string Asked; // the document element's name, or what the ask raises
    } cases[] = {
        {"a sound part", R"(<cs:chartStyle xmlns:cs="x" id="201"><cs:x/></cs:chartStyle>)", plain, "cs:chartStyle"},
        {"a part cut short", "<cs:chartStyle", plain, "raised Unexcpected end of file in XML"},
        {"a part whose parse runs out of memory", manyElements, outOfMemory, "raised std::bad_alloc"},
        {"a part of the most bytes parsed on demand", PartOfSize(XpgMaxSharedPartBytes), plain, "a"},
        {"a part of a byte more", PartOfSize(XpgMaxSharedPartBytes + 1), plain,
         "raised XML error: a part of more than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int32_t opened = 0;
        TXpgSharedDOM shared([&] {
            ++opened;
            return c.Make(c.Part);
        });
        EXPECT_EQ(opened, 0);
        for (int32_t ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(Ask(shared), c.Asked) << ask;
        }
        EXPECT_EQ(opened, 1);
    }
    TXpgSharedDOM filled;
    filled.DOM().LoadFromText(u"<a/>");
    EXPECT_EQ(Utf8(filled.DOM().Root().GetChild(0).Name()), "a");
}

} // namespace
} // namespace xls
