/*
 * Computes the filter bar in two steps. MeasureShownHeight collects each button's needs, the
 * filter caption and its width, and returns the bar's height; PlaceContent then lays out the text
 * and buttons within the bounds and hands the rectangles to the buttons. ClearContent resets both
 * steps to an empty layout. Hit tests and painting read the stored layout, and the buttons are
 * made lazily through the virtual CreateButtonViewInfo.
 */
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiCustomGridTableViewStyles.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

namespace {

// Only the height of this sample is used, as the line height in the bar's font.
constexpr char16_t FilterBarMeasuredText[] = u"Qq";

// A filter button's hit test naming the view.
template <class THitTest>
TuiCustomGridHitTest& FilterBarHitTest(TuiCustomGridView& view, vcl::TPoint point) {
    // The hit test names the grid view but no view info; the type of the hit test tells which
    // button was hit.
    auto& hitTest = TuiCustomGridHitTest::Instance<THitTest>(point);
    hitTest.SetGridView(&view);
    hitTest.SetViewInfo(nullptr);
    return hitTest;
}

} // namespace

TuiGridFilterViewInfo::TuiGridFilterViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiCustomGridPartViewInfo(tableViewInfo) {}

TuiGridFilterViewInfo::~TuiGridFilterViewInfo() = default;

TuiGridFilterButtonsViewInfo& TuiGridFilterViewInfo::Buttons() const {
    if (!FButtonViewInfos) {
        // The buttons can first be needed inside a const call, which is why the member is mutable
        // and this cast is needed; the bar passes itself as the owner that the buttons call back.
        FButtonViewInfos = std::make_unique<TuiGridFilterButtonsViewInfo>(const_cast<TuiGridFilterViewInfo&>(*this));
    }
    return *FButtonViewInfos;
}

std::unique_ptr<TuiCustomGridFilterButtonViewInfo>
TuiGridFilterViewInfo::CreateButtonViewInfo(TuiGridFilterButtonsViewInfo& buttons, TuiGridFilterBarButtonKind kind) {
    switch (kind) {
    case fbbClose:
        return std::make_unique<TuiGridFilterCloseButtonViewInfo>(buttons);
    case fbbActivate:
        return std::make_unique<TuiGridFilterActivateButtonViewInfo>(buttons);
    case fbbCustomize:
        return std::make_unique<TuiGridFilterCustomizeButtonViewInfo>(buttons);
    case fbbDropDown:
        // Falls through, so any kind other than the first three yields the drop-down button.
        break;
    }
    return std::make_unique<TuiGridFilterDropDownButtonViewInfo>(buttons);
}

bool TuiGridFilterViewInfo::Visible() const {
    TuiGridTableView& view = TableViewInfo().TableView();
    switch (view.FilterBox().Visible()) {
    case fvAlways:
        return true;
    case fvNonEmpty:
        return !view.DataController().Filter().HasNoConditions();
    case fvNever:
        break;
    }
    return false;
}

TuiGridPartPosition TuiGridFilterViewInfo::Position() const {
    // Any position other than fpTop puts the bar at the bottom.
    return TableViewInfo().TableView().FilterBox().Position() == fpTop ? gppTop : gppBottom;
}

bool TuiGridFilterViewInfo::FilterActive() const {
    return TableViewInfo().TableView().DataController().Filter().Active();
}

void TuiGridFilterViewInfo::ClearContent() {
    FButtons = {};
    FText.clear();
    FTextWidth = 0;
    FLayout = {};
    // Every button is laid out again in the empty layout, so no button keeps bounds from an
    // earlier pass.
    Buttons().Calculate(FLayout);
}

void TuiGridFilterViewInfo::GetParams(TuiDrawParams& params) const {
    TableViewInfo().TableView().Styles().ResolveDrawParams(TuiCustomGridTableViewStyles::vsFilterBox, nullptr, nullptr,
                                                           params);
}

int32_t TuiGridFilterViewInfo::MeasureShownHeight() {
    TuiGridTableView& view = TableViewInfo().TableView();
    // The buttons are measured first: their sizes and visibility feed the height and are kept for
    // PlaceContent.
    FButtons = Buttons().Measure();
    FText = view.DataController().Filter().GetFilterCaption();
    if (FText.empty()) {
        // An empty caption is replaced by the resource text for an empty filter.
        FText = LoadResStringText(suiGridFilterIsEmpty);
    }
    TuiDrawParams params;
    GetParams(params);
    FTextWidth = TableViewInfo().MeasureText(FText, params.Font).cx;
    // The height depends on the sample's line height and on the measured buttons; the caption's
    // width only matters when the bar is placed.
    return FilterBarHeight(TableViewInfo().MeasureText(FilterBarMeasuredText, params.Font).cy, FButtons);
}

void TuiGridFilterViewInfo::PlaceContent() {
    // Uses the text width measured in MeasureShownHeight, so this must run after it.
    FLayout = PlaceFilterBar(Bounds(), FButtons, FTextWidth, fbbDropDown);
    Buttons().Calculate(FLayout);
}

TuiCustomGridCellPainterClass TuiGridFilterViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridFilterPainter>;
}

vcl::TRect TuiGridFilterViewInfo::ButtonBounds(TuiGridFilterBarButtonKind kind) const {
    // A kind outside the layout gets an empty rectangle instead of an exception.
    return kind < FLayout.Buttons.size() ? FLayout.Buttons[kind] : vcl::TRect{};
}

TuiCustomGridHitTest* TuiGridFilterViewInfo::HitTestAt(vcl::TPoint point) const {
    if (Bounds().IsEmpty() || !Bounds().Contains(point)) {
        return nullptr;
    }
    TuiCustomGridView& view = TableViewInfo().GridView();
    // Buttons are tested in kind order, and a point that falls in none of them is a hit on the bar
    // itself.
    if (ButtonBounds(fbbClose).Contains(point)) {
        return &FilterBarHitTest<TuiGridFilterCloseButtonHitTest>(view, point);
    }
    if (ButtonBounds(fbbActivate).Contains(point)) {
        return &FilterBarHitTest<TuiGridFilterActivateButtonHitTest>(view, point);
    }
    if (ButtonBounds(fbbCustomize).Contains(point)) {
        return &FilterBarHitTest<TuiGridFilterCustomizeButtonHitTest>(view, point);
    }
    if (ButtonBounds(fbbDropDown).Contains(point)) {
        return &FilterBarHitTest<TuiGridFilterDropDownButtonHitTest>(view, point);
    }
    return &FilterBarHitTest<TuiGridFilterHitTest>(view, point);
}

} // namespace ui
