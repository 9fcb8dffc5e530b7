/*
 * Each Duplicate returns a new object of the same quantifier class. These classes carry no data,
 * so a default-built object is an equal copy and the parser may give it to a duplicated item.
 */
#include "ui/editors/mask/regexpr/uiRegExprQuantifiers.h"

namespace ui {

std::unique_ptr<TuiRegExprQuantifier> TuiRegExprSimpleQuantifier::Duplicate() const {
    return std::make_unique<TuiRegExprSimpleQuantifier>();
}

std::unique_ptr<TuiRegExprQuantifier> TuiRegExprQuestionQuantifier::Duplicate() const {
    return std::make_unique<TuiRegExprQuestionQuantifier>();
}

std::unique_ptr<TuiRegExprQuantifier> TuiRegExprStarQuantifier::Duplicate() const {
    return std::make_unique<TuiRegExprStarQuantifier>();
}

std::unique_ptr<TuiRegExprQuantifier> TuiRegExprPlusQuantifier::Duplicate() const {
    return std::make_unique<TuiRegExprPlusQuantifier>();
}

} // namespace ui
