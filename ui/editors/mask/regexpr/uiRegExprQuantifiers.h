#pragma once
// The quantifiers of a mask regular expression's items: none (exactly once), "?", "*" and "+". Each answers whether
// its item may be skipped and whether it may repeat; the parser links the automaton's states from these answers and
// checks with them where a quantifier may stand.

#include "rtl/text/StringTypes.h"

#include <memory>

namespace ui {

class TuiRegExprQuantifier {
public:
    TuiRegExprQuantifier() = default;
    TuiRegExprQuantifier(const TuiRegExprQuantifier&) = delete;
    TuiRegExprQuantifier& operator=(const TuiRegExprQuantifier&) = delete;
    virtual ~TuiRegExprQuantifier() = default;

    // The item may match no time at all.
    virtual bool AllowsNone() const = 0;
    // The item may match again right after itself.
    virtual bool AllowsMany() const = 0;
    virtual std::unique_ptr<TuiRegExprQuantifier> Duplicate() const = 0;
    // Appends the quantifier as written: "", "?", "*" or "+".
    virtual void Describe(rtl::UnicodeString& text) const = 0;
};

// No quantifier: the item matches exactly once.
class TuiRegExprSimpleQuantifier final : public TuiRegExprQuantifier {
public:
    bool AllowsNone() const override { return false; }
    bool AllowsMany() const override { return false; }
    std::unique_ptr<TuiRegExprQuantifier> Duplicate() const override;
    void Describe(rtl::UnicodeString&) const override {}
};

// "?": once or not at all.
class TuiRegExprQuestionQuantifier final : public TuiRegExprQuantifier {
public:
    bool AllowsNone() const override { return true; }
    bool AllowsMany() const override { return false; }
    std::unique_ptr<TuiRegExprQuantifier> Duplicate() const override;
    void Describe(rtl::UnicodeString& text) const override { text += u"?"; }
};

// "*": any number of times, none included.
class TuiRegExprStarQuantifier final : public TuiRegExprQuantifier {
public:
    bool AllowsNone() const override { return true; }
    bool AllowsMany() const override { return true; }
    std::unique_ptr<TuiRegExprQuantifier> Duplicate() const override;
    void Describe(rtl::UnicodeString& text) const override { text += u"*"; }
};

// "+": once or more.
class TuiRegExprPlusQuantifier final : public TuiRegExprQuantifier {
public:
    bool AllowsNone() const override { return false; }
    bool AllowsMany() const override { return true; }
    std::unique_ptr<TuiRegExprQuantifier> Duplicate() const override;
    void Describe(rtl::UnicodeString& text) const override { text += u"+"; }
};

} // namespace ui
