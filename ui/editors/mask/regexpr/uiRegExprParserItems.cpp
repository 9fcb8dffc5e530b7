/*
 * Implements the parse-tree items, the pool that owns them, and a text dump of the tree. Each item
 * holds a quantifier, and alternatives hold plain pointers to items that the pool owns. Duplicate
 * copies a subtree without recursion: DuplicateOne copies one node's quantifier and either its
 * state or its totals, and a work list of (source block, copy block) pairs then fills the copied
 * alternatives. DescribeAlts also uses an explicit stack, of steps pushed in reverse so that they
 * pop in source order.
 */
#include "ui/editors/mask/regexpr/uiRegExprParserItems.h"

#include <algorithm>
#include <utility>

namespace ui {

// A null quantifier is replaced by a new simple one, so FQuantifier is never null and Quantifier()
// may dereference it without a check.
TuiRegExprParserItem::TuiRegExprParserItem(std::unique_ptr<TuiRegExprQuantifier> quantifier)
    : FQuantifier(quantifier ? std::move(quantifier) : std::make_unique<TuiRegExprSimpleQuantifier>()) {}

bool TuiRegExprParserItem::HasNoQuantifier() const {
    // Decided by dynamic type, so an item given an explicit TuiRegExprSimpleQuantifier also
    // answers true.
    return dynamic_cast<const TuiRegExprSimpleQuantifier*>(FQuantifier.get()) != nullptr;
}

void TuiRegExprParserItem::ReplaceQuantifier(std::unique_ptr<TuiRegExprQuantifier> quantifier) {
    if (quantifier) {
        FQuantifier = std::move(quantifier);
    }
}

bool TuiRegExprParserAlt::AllAllowNone() const {
    return std::all_of(FItems.begin(), FItems.end(),
                       [](const TuiRegExprParserItem* item) { return item->AllowsNone(); });
}

bool TuiRegExprParserAlt::AllCanMatchEmpty() const {
    return std::all_of(FItems.begin(), FItems.end(),
                       [](const TuiRegExprParserItem* item) { return item->CanMatchEmpty(); });
}

void TuiRegExprParserAlt::MakeFollowStates() {
    FFollowStates.clear();
    // The bound is inclusive, so there is one more state than there are items: two items give
    // Follow(0), Follow(1) and Follow(2). Calling again frees the earlier states and makes new
    // ones.
    for (size_t i = 0; i <= FItems.size(); ++i) {
        FFollowStates.push_back(std::make_unique<TuiRegExprBlockState>());
    }
}

TuiRegExprParserAlt& TuiRegExprParserAlts::Add() {
    // Alternatives live behind unique_ptr, so the returned reference stays valid when later
    // additions reallocate FAlts.
    return *FAlts.emplace_back(std::make_unique<TuiRegExprParserAlt>());
}

void TuiRegExprParserBlockItem::UpdateTotals() {
    // Content starts as false and is ORed over the alternatives, so a block with no alternatives
    // says false here. The count starts at 1 for the block itself: alternatives "a b" and "c" of
    // simple items give 1 + 2 + 1 = 4.
    FContentCanMatchEmpty = false;
    FItemCount = 1;
    for (int32_t a = 0; a < FAlts.Count(); ++a) {
        const TuiRegExprParserAlt& alt = FAlts.Item(a);
        FContentCanMatchEmpty = FContentCanMatchEmpty || alt.AllCanMatchEmpty();
        for (int32_t i = 0; i < alt.Count(); ++i) {
            FItemCount += alt.Item(i).ItemCount();
        }
    }
}

void TuiRegExprParserBlockItem::CopyTotals(const TuiRegExprParserBlockItem& source) {
    FContentCanMatchEmpty = source.FContentCanMatchEmpty;
    FItemCount = source.FItemCount;
}

TuiRegExprParserSimpleItem& TuiRegExprItemPool::AddSimple(std::unique_ptr<TuiRegExprItem> item) {
    // No quantifier is passed, so the base gives the item the simple one.
    return AddSimpleState(std::make_unique<TuiRegExprSimpleState>(std::move(item)), nullptr);
}

TuiRegExprParserSimpleItem& TuiRegExprItemPool::AddSimpleState(std::unique_ptr<TuiRegExprSimpleState> state,
                                                               std::unique_ptr<TuiRegExprQuantifier> quantifier) {
    auto& added =
        FItems.emplace_back(std::make_unique<TuiRegExprParserSimpleItem>(std::move(state), std::move(quantifier)));
    // The cast holds because the element just added is a simple item, and the reference survives
    // later additions since items are held by unique_ptr.
    return static_cast<TuiRegExprParserSimpleItem&>(*added);
}

TuiRegExprParserBlockItem& TuiRegExprItemPool::AddBlock(std::unique_ptr<TuiRegExprQuantifier> quantifier) {
    auto& added = FItems.emplace_back(std::make_unique<TuiRegExprParserBlockItem>(std::move(quantifier)));
    return static_cast<TuiRegExprParserBlockItem&>(*added);
}

TuiRegExprParserItem& TuiRegExprItemPool::DuplicateOne(const TuiRegExprParserItem& item) {
    if (const TuiRegExprParserBlockItem* block = item.AsBlock()) {
        // Only the quantifier and totals are copied and the alternatives stay empty; Duplicate
        // fills them, so calling this alone gives a hollow block that still reports the source's
        // totals.
        TuiRegExprParserBlockItem& copy = AddBlock(block->Quantifier().Duplicate());
        copy.CopyTotals(*block);
        return copy;
    }
    // Every item that is not a block is taken to be a simple item.
    const auto& simple = static_cast<const TuiRegExprParserSimpleItem&>(item);
    return AddSimpleState(simple.State().Duplicate(), item.Quantifier().Duplicate());
}

TuiRegExprParserItem& TuiRegExprItemPool::Duplicate(const TuiRegExprParserItem& item) {
    TuiRegExprParserItem& root = DuplicateOne(item);
    // Popping from the back copies nested blocks depth first, while the items within each
    // alternative are still appended in source order.
    std::vector<std::pair<const TuiRegExprParserBlockItem*, TuiRegExprParserBlockItem*>> pending;
    if (item.AsBlock() != nullptr) {
        pending.emplace_back(item.AsBlock(), root.AsBlock());
    }
    while (!pending.empty()) {
        const auto [source, copy] = pending.back();
        pending.pop_back();
        for (int32_t a = 0; a < source->Alts().Count(); ++a) {
            const TuiRegExprParserAlt& sourceAlt = source->Alts().Item(a);
            // Follow states are not copied; the copied alternative has none until MakeFollowStates
            // runs on it.
            TuiRegExprParserAlt& copyAlt = copy->Alts().Add();
            for (int32_t i = 0; i < sourceAlt.Count(); ++i) {
                TuiRegExprParserItem& itemCopy = DuplicateOne(sourceAlt.Item(i));
                copyAlt.Add(itemCopy);
                if (itemCopy.AsBlock() != nullptr) {
                    // A nested block is queued so that its contents are copied on a later pass of
                    // the loop.
                    pending.emplace_back(sourceAlt.Item(i).AsBlock(), itemCopy.AsBlock());
                }
            }
        }
    }
    return root;
}

namespace {

// One step of the description: an item, an alternative, or a closing line.
struct TDescribeStep {
    // Alt set opens an alternative, Item set describes an item or block, and with both null Text
    // is written as it stands.
    const TuiRegExprParserItem* Item = nullptr;
    const TuiRegExprParserAlt* Alt = nullptr;
    rtl::UnicodeString Text;
};

// Pushed last to first so that the stack pops the first alternative first.
void PushAltsReversed(std::vector<TDescribeStep>& steps, const TuiRegExprParserAlts& alts) {
    for (int32_t a = alts.Count() - 1; a >= 0; --a) {
        steps.push_back({nullptr, &alts.Item(a), {}});
    }
}

void DescribeStep(std::vector<TDescribeStep>& steps, const TDescribeStep& step, rtl::UnicodeString& text) {
    if (step.Alt != nullptr) {
        text += u"<Start_Alt>\r\n";
        // The closing line is pushed before the items so that it pops after all of them.
        steps.push_back({nullptr, nullptr, u"<Finish_Alt>\r\n"});
        for (int32_t i = step.Alt->Count() - 1; i >= 0; --i) {
            steps.push_back({&step.Alt->Item(i), nullptr, {}});
        }
    } else if (step.Item == nullptr) {
        text += step.Text;
    } else if (const TuiRegExprParserBlockItem* block = step.Item->AsBlock()) {
        text += u"<Start_Block>\r\n";
        // The block's quantifier goes on its closing line, e.g. "<Finish_Block> --> *" for a
        // starred group; the simple quantifier appends nothing.
        rtl::UnicodeString finish = u"<Finish_Block> --> ";
        block->Quantifier().Describe(finish);
        steps.push_back({nullptr, nullptr, finish + u"\r\n"});
        PushAltsReversed(steps, block->Alts());
    } else {
        text += u"item --> ";
        step.Item->Quantifier().Describe(text);
        text += u"\r\n";
    }
}

} // namespace

rtl::UnicodeString DescribeAlts(const TuiRegExprParserAlts& alts) {
    rtl::UnicodeString text;
    std::vector<TDescribeStep> steps;
    PushAltsReversed(steps, alts);
    while (!steps.empty()) {
        // The step is moved out before popping because DescribeStep pushes onto the same vector,
        // and that push could invalidate a reference to back(). For "a|(b)*" the output is
        // Start_Alt, item, Finish_Alt, Start_Alt, Start_Block, Start_Alt, item, Finish_Alt,
        // "Finish_Block --> *", Finish_Alt.
        const TDescribeStep step = std::move(steps.back());
        steps.pop_back();
        DescribeStep(steps, step, text);
    }
    return text;
}

} // namespace ui
