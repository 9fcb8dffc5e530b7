/*
 * Builds one form with a filter control for each gallery look, three to a row, each under a label
 * that names its look. All the controls share one link, which is filled once with the sample
 * filter, so they show the same criteria and differ only in how their look paints them. The editor
 * framework and the filter control units are started before the form opens and ended only after
 * the form has gone.
 */
#include "tests/tools/FilterControlGallery.h"

#include "tests/tools/GalleryLooks.h"
#include "tests/ui/editors/filtercontrol/FilterControlUnits.h"
#include "tests/ui/editors/filtercontrol/FilterTestLink.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "vcl/forms/Form.h"
#include "vcl/stdctrls/Label.h"

namespace gallery {

namespace {

constexpr int32_t ControlWidth = 330;
constexpr int32_t ControlHeight = 190;
constexpr int32_t CellGap = 10;
constexpr int32_t LabelHeight = 20;
constexpr int32_t Columns = 3;

} // namespace

void FillSampleFilter(ui_test::TTestFilterLink& link) {
    ui::test::TTestFilterCriteria& criteria = link.Criteria;
    // The root joins its items with OR, so the name condition and the AND group added below are
    // alternatives to each other.
    criteria.Root().ChangeBoolOperator(ui::fboOr);
    criteria.AddItem(nullptr, criteria.NameItem(), ui::fokLike, rtl::Variant(u"北京%"), u"北京%");
    ui::TuiFilterCriteriaItemList& group = criteria.Root().AddGroup(ui::fboAnd);
    criteria.AddItem(&group, criteria.PriceItem(), ui::fokBetween,
                     rtl::Variant::ArrayOf({rtl::Variant(10), rtl::Variant(100)}), u"10;100");
    criteria.AddItem(&group, criteria.QtyItem(), ui::fokInList,
                     rtl::Variant::ArrayOf({rtl::Variant(1), rtl::Variant(2), rtl::Variant(3)}), u"1;2;3");
}

namespace {

void FillGallery(vcl::TForm& form) {
    auto* link = new ui_test::TTestFilterLink(&form);
    FillSampleFilter(*link);
    int32_t index = 0;
    for (const TGalleryLook& look : GalleryLooks) {
        // Cells run left to right and then down: the fifth look (index 4) sits at left 10 + 1 ×
        // 340 = 350 and top 10 + 1 × 220 = 230.
        const int32_t left = CellGap + (index % Columns) * (ControlWidth + CellGap);
        const int32_t top = CellGap + (index / Columns) * (ControlHeight + LabelHeight + CellGap);
        auto* label = new vcl::TLabel(&form);
        label->SetParent(&form);
        label->SetBounds(left, top, ControlWidth, LabelHeight);
        label->SetCaption(look.Name);
        auto* control = new ui::TuiFilterControl(&form);
        control->SetParent(&form);
        control->SetBounds(left, top + LabelHeight, ControlWidth, ControlHeight);
        ApplyGalleryLook(control->LookAndFeel(), look);
        control->SetLinkComponent(link);
        ++index;
    }
    // The row count is rounded up, so eight looks give (8 + 2) / 3 = 3 rows and a client area of
    // 1030 by 670.
    const int32_t rows = (index + Columns - 1) / Columns;
    form.SetClientWidth(CellGap + Columns * (ControlWidth + CellGap));
    form.SetClientHeight(CellGap + rows * (ControlHeight + LabelHeight + CellGap));
}

} // namespace

int RunWithFilterControlUnits(rtl::UnicodeStringView caption, const std::function<void(vcl::TForm&)>& fill) {
    ui::InitializeEditFrameworkUnit();
    int result = 0;
    {
        // The braces end the units' lifetime after the form has run but before the editor
        // framework is finalized, the reverse of the order they start in.
        const ui_test::TFilterControlUnits units;
        result = RunGalleryForm(caption, fill);
    }
    ui::FinalizeEditFrameworkUnit();
    return result;
}

int ShowFilterControlGallery() {
    return RunWithFilterControlUnits(u"Painter gallery, filter controls", FillGallery);
}

} // namespace gallery
