/*
 * Supplies the single shared filter helper for the hyperlink editor. Filter rows get a
 * TuiHyperLinkEdit, prepared as a text filter editor and then stripped of its ways of opening a
 * link.
 */
#include "ui/editors/text/hyperlink/uiFilterHyperLinkEditHelper.h"

#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"

namespace ui {

const TuiFilterHyperLinkEditHelper& TuiFilterHyperLinkEditHelper::Instance() {
    static const TuiFilterHyperLinkEditHelper helper;
    return helper;
}

const rtl::TMetaclass* TuiFilterHyperLinkEditHelper::FilterEditClass() const {
    return &TuiHyperLinkEdit::StaticClass();
}

void TuiFilterHyperLinkEditHelper::PrepareFilterProperties(TuiCustomEditProperties& target,
                                                           const TuiCustomEditProperties& source,
                                                           bool keepButtons) const {
    TuiFilterTextEditHelper::PrepareFilterProperties(target, source, keepButtons);
    // When these properties are the editor's own, the non-empty do-nothing handler makes StartLink
    // call it and return before the shell launcher, so neither a click nor the start key opens
    // anything.
    if (auto* link = dynamic_cast<TuiCustomHyperLinkEditProperties*>(&target)) {
        link->SetSingleClick(false);
        link->SetOnStartClick([](rtl::TObject*) {});
    }
}

} // namespace ui
