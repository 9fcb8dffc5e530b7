#pragma once
// The pages of the component tour, one per family of the UI library's controls: each fills its tab sheet with the
// family's controls, live, editable and holding sample values (Chinese texts among them). No page sets a look: every
// control follows the root look-and-feel that the tour's look bar switches.

#include "rtl/text/StringTypes.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "vcl/controls/Control.h"

#include <cstdint>

namespace gallery {

// One tab of the tour: its caption and what fills its sheet.
struct TTourPage {
    const char16_t* Caption;
    void (*Fill)(vcl::TWinControl& sheet);
};

// The gap between controls and around a page's edge.
inline constexpr int32_t TourGap = 12;

// The families of editors.
void FillButtonsPage(vcl::TWinControl& sheet);
void FillTextEditorsPage(vcl::TWinControl& sheet);
void FillMasksPage(vcl::TWinControl& sheet);
void FillDropDownsPage(vcl::TWinControl& sheet);
void FillChecksPage(vcl::TWinControl& sheet);
void FillSpinPage(vcl::TWinControl& sheet);
void FillDatesPage(vcl::TWinControl& sheet);
void FillCalculatorPage(vcl::TWinControl& sheet);
void FillMemoPage(vcl::TWinControl& sheet);
void FillImagePage(vcl::TWinControl& sheet);
void FillBlobPage(vcl::TWinControl& sheet);
void FillHyperLinkPage(vcl::TWinControl& sheet);
void FillMRUPage(vcl::TWinControl& sheet);
void FillImageComboBoxPage(vcl::TWinControl& sheet);
// The containers and bars.
void FillListBoxesPage(vcl::TWinControl& sheet);
void FillTabsPage(vcl::TWinControl& sheet);
void FillStatusBarPage(vcl::TWinControl& sheet);
void FillNavigatorPage(vcl::TWinControl& sheet);
// The table view of the 200,000 sales records.
void FillGridPage(vcl::TWinControl& sheet);

// Every page in the tab order.
inline constexpr TTourPage TourPages[] = {
    {u"Buttons", FillButtonsPage},
    {u"Text editors", FillTextEditorsPage},
    {u"Masks", FillMasksPage},
    {u"Drop-downs", FillDropDownsPage},
    {u"Check boxes", FillChecksPage},
    {u"Spin", FillSpinPage},
    {u"Dates", FillDatesPage},
    {u"Calculator", FillCalculatorPage},
    {u"Memo", FillMemoPage},
    {u"Image", FillImagePage},
    {u"BLOB", FillBlobPage},
    {u"Hyperlink", FillHyperLinkPage},
    {u"MRU", FillMRUPage},
    {u"Image combo", FillImageComboBoxPage},
    {u"List boxes", FillListBoxesPage},
    {u"Tabs", FillTabsPage},
    {u"Status bar", FillStatusBarPage},
    {u"Navigator", FillNavigatorPage},
    {u"Grid", FillGridPage},
};

} // namespace gallery
