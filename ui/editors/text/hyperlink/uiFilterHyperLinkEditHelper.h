#pragma once
// The filter edit helper of the hyperlink editor: a condition's value is typed into a hyperlink editor with the
// column's prefix, so that "example.com" finds the stored "http://example.com". The filter's editor is for typing a
// link, never for opening one.

#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"

namespace ui {

class TuiFilterHyperLinkEditHelper : public TuiFilterTextEditHelper {
    RTL_DECLARE_CLASS(TuiFilterHyperLinkEditHelper, TuiFilterTextEditHelper)
public:
    static const TuiFilterHyperLinkEditHelper& Instance();

    const rtl::TMetaclass* FilterEditClass() const override;
    // The text preparation, then no single click and a start handler that does nothing: a click or a double click
    // places the caret or selects a word, and no key opens the link.
    void PrepareFilterProperties(TuiCustomEditProperties& target, const TuiCustomEditProperties& source,
                                 bool keepButtons) const override;
};

} // namespace ui
