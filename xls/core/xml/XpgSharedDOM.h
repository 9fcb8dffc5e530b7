#pragma once
// A DOM that several owners share: the tree of a part that many parts name by design (a chart style part that every
// chart of a workbook may name), made once and only when someone asks for it. Until then it holds what opens the
// part's bytes, so that a read that never looks at the part neither parses it nor holds its tree.
//
// Owners on different threads may ask for the tree at once: the first ask parses the part while the others wait for
// it, and every ask gets the one whole tree (or the one failure). The tree itself may then be read from any number of
// threads at once, but changed by none while others use it. The DOMs of one package may share a budget of the bytes
// they parse together.

#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/xml/XpgSimpleDOM.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace xls {

// The bytes that the shared DOMs of one package may still parse, taken by each as it parses its part.
class TXpgSharedBudget {
public:
    explicit TXpgSharedBudget(int64_t bytes) : FBytes(bytes), FLeft(bytes) {}
    // What the budget started with.
    int64_t Bytes() const { return FBytes; }
    // Takes bytes when as many are left, else takes nothing and returns false; safe from several threads at once.
    bool Take(int64_t bytes);

private:
    const int64_t FBytes;
    std::atomic<int64_t> FLeft;
};

// One part's DOM, parsed on first use.
class TXpgSharedDOM {
public:
    // Gives a new stream of the part's bytes.
    using TPartOpener = std::function<std::unique_ptr<rtl::TStream>()>;

    // An empty DOM, which its maker fills before it shares it: nothing is parsed.
    TXpgSharedDOM() = default;
    // The DOM of the part that open gives, parsed when first asked for; a part of more than XpgMaxSharedPartBytes is
    // not parsed (a part of empty elements makes a tree of some 25 times its size), nor one of more bytes than budget
    // (when given) has left.
    explicit TXpgSharedDOM(TPartOpener open, std::shared_ptr<TXpgSharedBudget> budget = nullptr)
        : FOpen(std::move(open)), FBudget(std::move(budget)) {}
    TXpgSharedDOM(const TXpgSharedDOM&) = delete;
    TXpgSharedDOM& operator=(const TXpgSharedDOM&) = delete;

    // The tree, parsed from the part at the first call, after which the opener is let go; safe to call from several
    // threads at once. A part that does not parse raises the reader's error, one past the byte limit rtl::Exception
    // "XML error: a part of more than %d bytes", one past the budget "XML error: the parts parsed on demand hold more
    // than %d bytes together" (the budget's bytes); whatever the first parse raised (an allocation that failed
    // too) is raised again at every later call, and the tree is left empty.
    TXpgSimpleDOM& DOM();

private:
    // Parses the part and lets the opener go, keeping what the parse raised.
    void ParseOnce();

    std::mutex FParse;
    TPartOpener FOpen;
    std::shared_ptr<TXpgSharedBudget> FBudget;
    TXpgSimpleDOM FDOM;
    std::exception_ptr FFailure;
};

} // namespace xls
