// TuiFilterCriteria: the filter as a text, for users and as an expression.

#include "rtl/time/DateTimeFormat.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/data/filter/uiFilterConsts.h"
#include "ui/data/filter/uiFilterCriteria.h"
#include "ui/data/filter/uiFilterOperators.h"

namespace ui {

rtl::UnicodeString TuiFilterCriteria::GetFilterCaption() const {
    // The caption uses localized words and field captions, while the expression below uses field
    // names and the literal AND, OR and NOT.
    return BuildFilterText(true);
}

rtl::UnicodeString TuiFilterCriteria::GetFilterExpression() const {
    return BuildFilterText(false);
}

rtl::UnicodeString TuiFilterCriteria::ValueToText(const rtl::Variant& value) const {
    return rtl::VarToStr(value);
}

rtl::UnicodeString TuiFilterCriteria::DateValueToText(const rtl::Variant& value) const {
    // An empty format falls back to ValueToText, which is the runtime's plain variant-to-string
    // form.
    if (FDateTextFormat.empty()) {
        return ValueToText(value);
    }
    return rtl::FormatDateTime(FDateTextFormat, rtl::VarToDateTime(value));
}

// The default leaves the text unchanged. ValueToExpressionText calls this for each scalar value it
// writes.
void TuiFilterCriteria::GetFilterTextBoolOperatorHook(const TuiFilterCriteriaItem&, const rtl::Variant&,
                                                      rtl::UnicodeString&) const {}

rtl::UnicodeString TuiFilterCriteria::BuildFilterText(bool caption) const {
    return ListText(*FRoot, caption);
}

rtl::UnicodeString TuiFilterCriteria::ListText(const TuiFilterCriteriaItemList& list, bool caption) const {
    const TuiFilterBoolOperatorKind kind = list.BoolOperator();
    // NOT AND joins like AND and NOT OR like OR, and the negation is added around the whole list
    // afterwards.
    const bool joinedByAnd = kind == fboAnd || kind == fboNotAnd;
    rtl::UnicodeString word;
    if (caption) {
        word = GetFilterResourceString(joinedByAnd ? uiSFilterAndCaption : uiSFilterOrCaption);
    } else {
        word = joinedByAnd ? u"AND" : u"OR";
    }
    rtl::UnicodeString text;
    for (int32_t index = 0; index < list.GetCount(); ++index) {
        const TuiCustomFilterCriteriaItem& entry = *list.GetItem(index);
        const rtl::UnicodeString entryText =
            entry.IsItemList() ? ListText(static_cast<const TuiFilterCriteriaItemList&>(entry), caption)
                               : GetConditionText(static_cast<const TuiFilterCriteriaItem&>(entry), caption);
        // Every entry is wrapped in parentheses. For conditions a and b under AND, the text is
        // "(a) AND (b)", and under NOT OR it becomes "NOT ((a) OR (b))". An empty list gives empty
        // text, or "NOT ()" when negated.
        text += (index > 0 ? u" " + word + u" " : rtl::UnicodeString()) + u"(" + entryText + u")";
    }
    if (kind == fboNotAnd || kind == fboNotOr) {
        text =
            (caption ? GetFilterResourceString(uiSFilterNotCaption) : rtl::UnicodeString(u"NOT")) + u" (" + text + u")";
    }
    return text;
}

rtl::UnicodeString TuiFilterCriteria::GetConditionText(const TuiFilterCriteriaItem& condition, bool caption) const {
    const TuiFilterOperator& op = condition.Operator();
    // When an operator builds its own expression, its text replaces the whole field, sign and
    // value form. Captions always use that form.
    if (!caption && op.BuildsOwnExpression()) {
        return op.BuildExpressionText(condition.Value());
    }
    rtl::UnicodeString text =
        GetConditionFieldText(condition, caption) + u" " + GetConditionOperatorText(condition, caption);
    const rtl::UnicodeString value = GetConditionValueText(condition, caption);
    // An empty value text is left out together with its space, so a blank test reads as field and
    // sign only.
    if (!value.empty()) {
        text += u" " + value;
    }
    return text;
}

rtl::UnicodeString TuiFilterCriteria::GetConditionFieldText(const TuiFilterCriteriaItem& condition,
                                                            bool caption) const {
    return caption ? condition.FieldCaptionText() : condition.FieldNameText();
}

rtl::UnicodeString TuiFilterCriteria::GetConditionOperatorText(const TuiFilterCriteriaItem& condition,
                                                               bool caption) const {
    const TuiFilterOperator& op = condition.Operator();
    // Operators with their own description always show a caption, and the option extends this to
    // every operator. Otherwise the sign is shown.
    if (caption && (op.HasDescription() || FOptions.Contains(fcoShowOperatorDescription))) {
        return op.GetCaption();
    }
    return op.GetSign();
}

rtl::UnicodeString TuiFilterCriteria::GetConditionValueText(const TuiFilterCriteriaItem& condition,
                                                            bool caption) const {
    return condition.GetValueText(caption);
}

} // namespace ui
