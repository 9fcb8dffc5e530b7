/*
 * Defines the filter bar's buttons: close, activate, customize and drop-down. Each is built with
 * its buttons container and a kind; the kind is the key under which the table controller keeps the
 * button's state. Each answers whether it shows now, its size from the look-and-feel painter, and
 * the painter class that draws it. Nothing but the container and kind is stored, so state,
 * visibility and size are read again on each call.
 */
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonViewInfo.h"

#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"

namespace ui {

namespace {

// The button's view is reached through its filter bar and that bar's table view info.
TuiGridTableView& FilterButtonView(const TuiCustomGridFilterButtonViewInfo& button) {
    return button.FilterBar().TableViewInfo().TableView();
}

bool FilterHasConditions(const TuiCustomGridFilterButtonViewInfo& button) {
    return !FilterButtonView(button).DataController().Filter().HasNoConditions();
}

const TuiCustomLookAndFeelPainter& FilterButtonLook(const TuiCustomGridFilterButtonViewInfo& button) {
    return *FilterButtonView(button).LookAndFeelPainter();
}

} // namespace

TuiCustomGridFilterButtonViewInfo::TuiCustomGridFilterButtonViewInfo(TuiGridFilterButtonsViewInfo& container,
                                                                     TuiGridFilterBarButtonKind kind)
    : TuiCustomGridViewCellViewInfo(container.FilterBar().TableViewInfo()), FContainer(container), FKind(kind) {}

TuiGridFilterViewInfo& TuiCustomGridFilterButtonViewInfo::FilterBar() const {
    return FContainer.FilterBar();
}

TuiButtonState TuiCustomGridFilterButtonViewInfo::ButtonState() const {
    // The state is asked from the controller on each call, so a repaint always shows the
    // controller's state of now.
    return FilterButtonView(*this).Controller().FilterBarButtonState(FKind);
}

TuiGridFilterCloseButtonViewInfo::TuiGridFilterCloseButtonViewInfo(TuiGridFilterButtonsViewInfo& container)
    : TuiCustomGridFilterButtonViewInfo(container, fbbClose) {}

bool TuiGridFilterCloseButtonViewInfo::IsShown() const {
    // The close and activate boxes show only while the data controller's filter has a condition.
    return FilterHasConditions(*this);
}

vcl::TSize TuiGridFilterCloseButtonViewInfo::Size() const {
    return FilterButtonLook(*this).FilterCloseBoxSize();
}

TuiCustomGridCellPainterClass TuiGridFilterCloseButtonViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridFilterCloseButtonPainter>;
}

TuiGridFilterActivateButtonViewInfo::TuiGridFilterActivateButtonViewInfo(TuiGridFilterButtonsViewInfo& container)
    : TuiCustomGridFilterButtonViewInfo(container, fbbActivate) {}

bool TuiGridFilterActivateButtonViewInfo::IsShown() const {
    return FilterHasConditions(*this);
}

vcl::TSize TuiGridFilterActivateButtonViewInfo::Size() const {
    return FilterButtonLook(*this).FilterActivateBoxSize();
}

TuiCustomGridCellPainterClass TuiGridFilterActivateButtonViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridFilterActivateButtonPainter>;
}

TuiGridFilterCustomizeButtonViewInfo::TuiGridFilterCustomizeButtonViewInfo(TuiGridFilterButtonsViewInfo& container)
    : TuiCustomGridFilterButtonViewInfo(container, fbbCustomize) {}

bool TuiGridFilterCustomizeButtonViewInfo::IsShown() const {
    // Shown while the view's filter box offers the customize dialog.
    return FilterButtonView(*this).FilterBox().CustomizeDialog();
}

vcl::TSize TuiGridFilterCustomizeButtonViewInfo::Size() const {
    const TuiCustomLookAndFeelPainter& painter = FilterButtonLook(*this);
    TuiDrawParams params;
    FilterBar().GetParams(params);
    const vcl::TSize text = FilterBar().TableViewInfo().MeasureText(Caption(), params.Font);
    const int32_t frame = painter.ButtonFrameWidth(uibsNormal);
    const int32_t indent = painter.ButtonCaptionIndent();
    // The caption in the filter bar's font, framed and indented on each side. Example: a frame of
    // 2, a caption 80 by 14 and an indent of 3 give 90 by 24.
    return {2 * frame + text.cx + 2 * indent, 2 * frame + text.cy + 2 * indent};
}

rtl::UnicodeString TuiGridFilterCustomizeButtonViewInfo::Caption() {
    // Loaded from the resources on each call, as both the size and the painter use it.
    return LoadResStringText(suiGridFilterCustomizeButtonCaption);
}

TuiCustomGridCellPainterClass TuiGridFilterCustomizeButtonViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridFilterCustomizeButtonPainter>;
}

TuiGridFilterDropDownButtonViewInfo::TuiGridFilterDropDownButtonViewInfo(TuiGridFilterButtonsViewInfo& container)
    : TuiCustomGridFilterButtonViewInfo(container, fbbDropDown) {}

bool TuiGridFilterDropDownButtonViewInfo::IsShown() const {
    const TuiCustomGridTableFiltering& filtering = FilterButtonView(*this).Filtering();
    // Both are needed: the MRU items list must be on and hold at least one item.
    return filtering.MRUItemsList() && filtering.MRUItems().GetCount() > 0;
}

vcl::TSize TuiGridFilterDropDownButtonViewInfo::Size() const {
    // Takes the close box's size, so the drop-down matches it.
    return FilterButtonLook(*this).FilterCloseBoxSize();
}

TuiCustomGridCellPainterClass TuiGridFilterDropDownButtonViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridFilterDropDownButtonPainter>;
}

} // namespace ui
