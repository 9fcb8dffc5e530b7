#pragma once
// A DOM that several owners share: the tree of a part that many parts name by design (a chart style part that every
// chart of a workbook may name), made once and only when someone asks for it. Until then it holds what opens the
// part's bytes, so that a read that never looks at the part neither parses it nor holds its tree.

#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/xml/XpgSimpleDOM.h"

#include <functional>
#include <memory>

namespace xls {

// One part's DOM, parsed on first use.
class TXpgSharedDOM {
public:
    // Gives a new stream of the part's bytes.
    using TPartOpener = std::function<std::unique_ptr<rtl::TStream>()>;

    // An empty DOM, which its maker fills: nothing is parsed.
    TXpgSharedDOM() = default;
    // The DOM of the part that open gives, parsed when first asked for.
    explicit TXpgSharedDOM(TPartOpener open) : FOpen(std::move(open)) {}
    TXpgSharedDOM(const TXpgSharedDOM&) = delete;
    TXpgSharedDOM& operator=(const TXpgSharedDOM&) = delete;

    // The tree, parsed from the part at the first call, after which the opener is let go. A part that does not parse
    // raises the reader's error, at that call and at every later one, and leaves the tree empty.
    TXpgSimpleDOM& DOM();

private:
    TPartOpener FOpen;
    TXpgSimpleDOM FDOM;
    bool FFailed = false;
    rtl::UnicodeString FFailure;
};

} // namespace xls
