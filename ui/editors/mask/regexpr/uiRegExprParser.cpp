/*
 * Builds the parse tree from the lexem list in a single pass: Parse reads each lexem with Next and
 * dispatches it, while a stack of frames holds the top-level alternatives and each open group.
 * Items are created by the shared pool and added to the innermost frame's last alternative.
 * Quantifiers, counts and back references act on that alternative's last item, replacing it or
 * adding copies. A group joins its parent only when it closes, so a quantifier after ')' finds it
 * as the last item. Each error is recorded with its lexem's position, and parsing goes on.
 */
#include "ui/editors/mask/regexpr/uiRegExprParser.h"

#include "rtl/text/Format.h"
#include "ui/editors/framework/strings/uiEditConsts.h"

#include <charconv>

namespace ui {

TuiRegExprParser::TuiRegExprParser(const TuiLexems& lexems, const IuiRegExprSeparators& separators,
                                   TuiRegExprItemPool& pool, std::vector<TuiRegExprParserBlockItem*>& groups,
                                   TuiRegExprErrors& errors)
    : FLexems(lexems), FSeparators(separators), FPool(pool), FGroups(groups), FErrors(errors) {}

// At the end it returns null and leaves FLastRead on the last lexem read, so errors found at end
// of input point there.
const TuiLexem* TuiRegExprParser::Next() {
    if (FLexemIndex >= FLexems.size()) {
        return nullptr;
    }
    FLastRead = &FLexems[FLexemIndex++];
    return FLastRead;
}

void TuiRegExprParser::Error(const TuxResourceString& message, const TuiLexem* at) {
    FErrors.Add(LoadResStringText(message), at ? at->Line : 0, at ? at->Column : 0);
}

void TuiRegExprParser::ErrorWith(const TuxResourceString& message, rtl::UnicodeStringView argument,
                                 const TuiLexem* at) {
    FErrors.Add(rtl::Format(LoadResStringText(message), {argument}), at->Line, at->Column);
}

// BeginAlternative adds an alternative whenever a frame is pushed, so the list is not empty while
// its frame is open.
TuiRegExprParserAlt& TuiRegExprParser::CurrentAlt() const {
    const TuiRegExprParserAlts& alts = *FFrames.back().Alts;
    return alts.Item(alts.Count() - 1);
}

// At end of input each pass closes one frame, so groups left open are closed and added to their
// parents, and the loop stops once the top-level frame is popped.
void TuiRegExprParser::Parse(TuiRegExprParserAlts& alternatives) {
    FFrames.push_back({nullptr, &alternatives, false});
    BeginAlternative();
    while (!FFrames.empty()) {
        const TuiLexem* lexem = Next();
        // The flag is cleared first, so only each alternative's first lexem is checked for an
        // empty alternative.
        if (FFrames.back().AtAlternativeStart) {
            FFrames.back().AtAlternativeStart = false;
            if (HandleAlternativeStart(lexem)) {
                continue;
            }
        }
        if (lexem == nullptr) {
            EndAlternative(false);
        } else {
            HandleLexem(*lexem);
        }
    }
}

void TuiRegExprParser::BeginAlternative() {
    FFrames.back().Alts->Add();
    FFrames.back().AtAlternativeStart = true;
}

// A bar opens the next alternative in the same frame. Otherwise the frame is popped, and a group's
// totals are updated before it joins the enclosing alternative.
void TuiRegExprParser::EndAlternative(bool barFollowed) {
    if (barFollowed) {
        BeginAlternative();
        return;
    }
    TuiRegExprParserBlockItem* group = FFrames.back().Group;
    FFrames.pop_back();
    if (group != nullptr) {
        group->UpdateTotals();
        CurrentAlt().Add(*group);
    }
}

// Catches empty alternatives: end of input, the second bar in "a||b", the ')' of "()". The lexem
// is consumed here, and an empty group is still closed and added. A top-level ')' falls through
// and is reported as an illegal symbol.
bool TuiRegExprParser::HandleAlternativeStart(const TuiLexem* lexem) {
    if (lexem == nullptr) {
        Error(suiRegExprCantCreateEmptyAlt, nullptr);
        EndAlternative(false);
    } else if (lexem->IsSpecial(u'|')) {
        Error(suiRegExprCantCreateEmptyAlt, lexem);
        EndAlternative(true);
    } else if (FFrames.back().Group != nullptr && lexem->IsSpecial(u')')) {
        Error(suiRegExprCantCreateEmptyBlock, lexem);
        EndAlternative(false);
    } else {
        return false;
    }
    return true;
}

void TuiRegExprParser::HandleLexem(const TuiLexem& lexem) {
    switch (lexem.Code) {
    case lkSpecial:
        HandleSpecial(lexem);
        return;
    case lkReference:
        AddReference(lexem);
        return;
    case lkInteger:
        Error(suiRegExprIllegalIntegerValue, &lexem);
        return;
    default:
        CurrentAlt().Add(FPool.AddSimple(MatchItem(lexem)));
        return;
    }
}

void TuiRegExprParser::HandleSpecial(const TuiLexem& lexem) {
    switch (lexem.Value[0]) {
    case u'(':
        OpenGroup();
        return;
    case u')':
        if (FFrames.back().Group == nullptr) {
            ErrorWith(suiRegExprIllegalSymbol, lexem.Value, &lexem);
        } else {
            EndAlternative(false);
        }
        return;
    case u'|':
        EndAlternative(true);
        return;
    case u'*':
        ApplyQuantifier(lexem, std::make_unique<TuiRegExprStarQuantifier>());
        return;
    case u'+':
        ApplyQuantifier(lexem, std::make_unique<TuiRegExprPlusQuantifier>());
        return;
    case u'?':
        ApplyQuantifier(lexem, std::make_unique<TuiRegExprQuestionQuantifier>());
        return;
    case u'{':
        ApplyCount(lexem);
        return;
    case u'[':
        ParseEnumeration();
        return;
    case u'-':
    case u']':
    case u'}':
        ErrorWith(suiRegExprIllegalSymbol, lexem.Value, &lexem);
        return;
    default:
        // A stray ',' or '^' means nothing here.
        return;
    }
}

// Any other lexem, a special within an enumeration included, becomes a symbol of its first code
// unit.
std::unique_ptr<TuiRegExprItem> TuiRegExprParser::MatchItem(const TuiLexem& lexem) const {
    switch (lexem.Code) {
    case lkAnyChar:
        return std::make_unique<TuiRegExprAll>();
    case lkWordChar:
    case lkNonWordChar:
        return std::make_unique<TuiRegExprIdLetter>(lexem.Code == lkNonWordChar);
    case lkDigit:
    case lkNonDigit:
        return std::make_unique<TuiRegExprDigit>(lexem.Code == lkNonDigit);
    case lkSpace:
    case lkNonSpace:
        return std::make_unique<TuiRegExprSpace>(lexem.Code == lkNonSpace);
    case lkDateSeparator:
        return std::make_unique<TuiRegExprDateSeparator>(FSeparators);
    case lkTimeSeparator:
        return std::make_unique<TuiRegExprTimeSeparator>(FSeparators);
    default:
        return std::make_unique<TuiRegExprSymbol>(lexem.Value[0]);
    }
}

// The group takes its back-reference number when its '(' is read, from its place in FGroups.
void TuiRegExprParser::OpenGroup() {
    TuiRegExprParserBlockItem& group = FPool.AddBlock();
    FGroups.push_back(&group);
    FFrames.push_back({&group, &group.Alts(), false});
    BeginAlternative();
}

void TuiRegExprParser::AddReference(const TuiLexem& lexem) {
    // The number is the lexem's first character less '0', counted from 1: with one group opened so
    // far, 2 is refused.
    const size_t number = static_cast<size_t>(lexem.Value[0] - u'0');
    if (number > FGroups.size()) {
        Error(suiRegExprTooBigReferenceNumber, &lexem);
        return;
    }
    // The group as written, with its quantifier; an enclosing group is still open and counts what it holds so far.
    TuiRegExprParserBlockItem& group = *FGroups[number - 1];
    group.UpdateTotals();
    if (!WithinBudget(group.ItemCount())) {
        Error(suiRegExprIncorrectParameterQuantifier, &lexem);
        return;
    }
    CurrentAlt().Add(FPool.Duplicate(group));
}

// With no last item, as in "*a", the quantifier is refused; "(a?)*" is refused by the check below.
void TuiRegExprParser::ApplyQuantifier(const TuiLexem& lexem, std::unique_ptr<TuiRegExprQuantifier> quantifier) {
    TuiRegExprParserItem* last = LastItem();
    if (last == nullptr) {
        ErrorWith(suiRegExprIllegalQuantifier, lexem.Value, &lexem);
        return;
    }
    // A repeated item that may match nothing would repeat without end.
    if (quantifier->AllowsMany() && last->CanMatchEmpty()) {
        Error(lexem.IsSpecial(u'*') ? suiRegExprCantUseStarQuantifier : suiRegExprCantUsePlusQuantifier, &lexem);
        return;
    }
    // An item already quantified is wrapped instead: "a+?" becomes a block holding a+ with '?' on
    // the block, that is (a+)?.
    if (last->HasNoQuantifier()) {
        last->ReplaceQuantifier(std::move(quantifier));
        return;
    }
    TuiRegExprParserBlockItem& wrapper = FPool.AddBlock(std::move(quantifier));
    wrapper.Alts().Add().Add(*last);
    wrapper.UpdateTotals();
    CurrentAlt().ReplaceLast(wrapper);
}

// The count is read before the item is checked, so a refused "a?{2}" still consumes "{2}". With no
// last item nothing is read, and the count's lexems are handled one by one.
void TuiRegExprParser::ApplyCount(const TuiLexem& brace) {
    const TuiRegExprParserItem* last = LastItem();
    if (last == nullptr) {
        Error(suiRegExprIncorrectParameterQuantifier, &brace);
        return;
    }
    TCount count;
    if (!ReadCount(count)) {
        return;
    }
    if (last->AllowsNone()) {
        Error(suiRegExprCantUseParameterQuantifier, &brace);
        return;
    }
    // Example "a{2,4}" with a one-item 'a': optional is 2, one chain link, so 1 + 4*1 + 1 = 6
    // items: the block, two copies, the link and two optional copies. The 64-bit sums keep a huge
    // count from overflowing.
    const int64_t optional = count.Unbounded ? 1 : int64_t{count.Max} - count.Min;
    const int64_t chainBlocks = count.Unbounded || optional == 0 ? 0 : optional - 1;
    if (!WithinBudget(1 + (count.Min + optional) * last->ItemCount() + chainBlocks)) {
        Error(suiRegExprIncorrectParameterQuantifier, &brace);
        return;
    }
    // The counted item stays in the pool: a back reference to it repeats it as written.
    TuiRegExprParserBlockItem& counted = FPool.AddBlock();
    TuiRegExprParserAlt& alt = counted.Alts().Add();
    for (int32_t i = 0; i < count.Min; ++i) {
        alt.Add(FPool.Duplicate(*last));
    }
    if (count.Unbounded) {
        alt.Add(DuplicateWith(*last, std::make_unique<TuiRegExprStarQuantifier>()));
    } else if (optional > 0) {
        AddOptionalChain(alt, *last, optional);
    }
    counted.UpdateTotals();
    CurrentAlt().ReplaceLast(counted);
}

// Up to length more copies, each only after the one before: (x(x(x)?)?)?, built from the outside in.
void TuiRegExprParser::AddOptionalChain(TuiRegExprParserAlt& alt, const TuiRegExprParserItem& item, int64_t length) {
    std::vector<TuiRegExprParserBlockItem*> chain;
    TuiRegExprParserAlt* innermost = &alt;
    for (int64_t depth = 1; depth < length; ++depth) {
        TuiRegExprParserBlockItem& link = FPool.AddBlock(std::make_unique<TuiRegExprQuestionQuantifier>());
        innermost->Add(link);
        innermost = &link.Alts().Add();
        innermost->Add(FPool.Duplicate(item));
        chain.push_back(&link);
    }
    innermost->Add(DuplicateWith(item, std::make_unique<TuiRegExprQuestionQuantifier>()));
    // The links are finished innermost first, since each link's totals take in the link inside it.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        (*link)->UpdateTotals();
    }
}

// The copy's quantifier is replaced, not combined with the one it had.
TuiRegExprParserItem& TuiRegExprParser::DuplicateWith(const TuiRegExprParserItem& item,
                                                      std::unique_ptr<TuiRegExprQuantifier> quantifier) {
    TuiRegExprParserItem& copy = FPool.Duplicate(item);
    copy.ReplaceQuantifier(std::move(quantifier));
    return copy;
}

// After "{": "n}", "n,}" or "n,m}" with m >= n.
bool TuiRegExprParser::ReadCount(TCount& count) {
    const TuiLexem* lexem = Next();
    if (lexem == nullptr || lexem->Code != lkInteger) {
        return CountError();
    }
    // An out-of-range number is reported, but reading goes on to the closing brace so the count's
    // lexems are consumed.
    bool inRange = ReadCountValue(*lexem, count.Min);
    lexem = Next();
    if (lexem != nullptr && lexem->IsSpecial(u'}')) {
        count.Max = count.Min;
        return inRange;
    }
    if (lexem == nullptr || !lexem->IsSpecial(u',')) {
        return CountError();
    }
    lexem = Next();
    if (lexem != nullptr && lexem->IsSpecial(u'}')) {
        count.Unbounded = true;
        return inRange;
    }
    if (lexem == nullptr || lexem->Code != lkInteger) {
        return CountError();
    }
    inRange = ReadCountValue(*lexem, count.Max) && inRange;
    lexem = Next();
    // "{5,3}" is refused at its closing brace; the order is compared only when both numbers were
    // read in range.
    if (lexem == nullptr || !lexem->IsSpecial(u'}') || (inRange && count.Max < count.Min)) {
        return CountError();
    }
    return inRange;
}

bool TuiRegExprParser::ReadCountValue(const TuiLexem& lexem, int32_t& value) {
    // Code units are narrowed to chars for std::from_chars, which reads a base-10 int32; a value
    // too large, or trailing characters, is an illegal integer.
    std::string digits(lexem.Value.begin(), lexem.Value.end());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        Error(suiRegExprIllegalIntegerValue, &lexem);
        return false;
    }
    return true;
}

// FLastRead is the lexem that broke the count, or the final lexem when input ran out.
bool TuiRegExprParser::CountError() {
    Error(suiRegExprIncorrectParameterQuantifier, FLastRead);
    return false;
}

// The enumeration is added before its contents are read, so "[]" or an unclosed set still stands
// as an item; end of input before ']' ends it without an error.
void TuiRegExprParser::ParseEnumeration() {
    const TuiLexem* low = Next();
    const bool inverse = low != nullptr && low->IsSpecial(u'^');
    if (inverse) {
        low = Next();
    }
    auto owned = std::make_unique<TuiRegExprUserEnumeration>(inverse);
    TuiRegExprUserEnumeration& enumeration = *owned;
    CurrentAlt().Add(FPool.AddSimple(std::move(owned)));
    if (low != nullptr && low->IsSpecial(u']')) {
        Error(suiRegExprCantCreateEmptyEnum, low);
        return;
    }
    while (low != nullptr && !low->IsSpecial(u']')) {
        const TuiLexem* next = Next();
        // One lexem of lookahead: when it is not '-', low is a single item and the lookahead
        // becomes the next low, so the '-' of "[-a]" is a literal.
        if (next == nullptr || !next->IsSpecial(u'-')) {
            enumeration.Add(MatchItem(*low));
            low = next;
            continue;
        }
        // Bounds are the lexems' first characters, so a class escape as a bound stands for its letter.
        const TuiLexem* high = Next();
        if (high == nullptr) {
            return;
        }
        // Bounds must rise strictly: "[a-a]" and "[z-a]" are refused, and the ']' of "[a-]" is
        // taken as a bound, so it does not close the set.
        if (low->Value[0] < high->Value[0]) {
            enumeration.Add(std::make_unique<TuiRegExprSubrange>(low->Value[0], high->Value[0]));
        } else {
            Error(suiRegExprSubrangeOrder, high);
        }
        low = Next();
        // In "[a-c-e]" the second '-' is refused and skipped, and 'e' becomes a single item.
        while (low != nullptr && low->IsSpecial(u'-')) {
            ErrorWith(suiRegExprIllegalSymbol, u"-", low);
            low = Next();
        }
    }
}

} // namespace ui
