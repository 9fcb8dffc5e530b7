#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "ui/grid/tableview/layout/uiGridGroupByBoxPlacement.h"
#include "ui/grid/tableview/layout/uiGridTableMetrics.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxColumnHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridBackgroundBitmaps.h"

#include <algorithm>

namespace ui {

namespace {

constexpr char16_t GroupByBoxMeasuredText[] = u"Qq";

} // namespace

TuiGridGroupByBoxViewInfo::TuiGridGroupByBoxViewInfo(TuiGridTableViewInfo& tableViewInfo)
    : TuiGridColumnContainerViewInfo(tableViewInfo) {}

TuiGridGroupByBoxViewInfo::~TuiGridGroupByBoxViewInfo() = default;

bool TuiGridGroupByBoxViewInfo::Visible() const {
    return TableViewInfo().TableView().OptionsView().GroupByBox();
}

TuiGridColumnContainerKind TuiGridGroupByBoxViewInfo::ContainerKind() const {
    return ckGroupByBox;
}

void TuiGridGroupByBoxViewInfo::GetBandParams(TuiDrawParams& params) const {
    TuiGridTableView& view = TableViewInfo().TableView();
    view.Styles().ResolveDrawParams(TuiGridTableViewStyles::vsGroupByBox, nullptr, nullptr, params);
    params.Bitmap = view.BackgroundBitmaps().GetBitmap(TuiGridTableBackgroundBitmaps::bbGroupByBox);
}

TuiCustomGridCellPainterClass TuiGridGroupByBoxViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridGroupByBoxPainter>;
}

std::unique_ptr<TuiGridColumnHeaderViewInfo> TuiGridGroupByBoxViewInfo::CreateItem(TuiGridColumn& column) {
    return std::make_unique<TuiGridGroupByBoxColumnHeaderViewInfo>(TableViewInfo(), column);
}

void TuiGridGroupByBoxViewInfo::ClearContent() {
    ClearItems();
    FWidths.clear();
    FItemHeight = 0;
}

std::vector<TuiGridColumn*> TuiGridGroupByBoxViewInfo::GroupedColumns() const {
    TuiGridTableView& view = TableViewInfo().TableView();
    std::vector<TuiGridColumn*> grouped;
    for (int32_t i = 0; i < view.ItemCount(); ++i) {
        if (view.Columns(i)->GroupIndex() >= 0) {
            grouped.push_back(view.Columns(i));
        }
    }
    std::stable_sort(grouped.begin(), grouped.end(),
                     [](const TuiGridColumn* a, const TuiGridColumn* b) { return a->GroupIndex() < b->GroupIndex(); });
    return grouped;
}

int32_t TuiGridGroupByBoxViewInfo::MeasureShownHeight() {
    CreateItems(GroupedColumns());
    for (int32_t i = 0; i < ItemCount(); ++i) {
        FWidths.push_back(Items(i).BestFitWidth());
        FItemHeight = std::max(FItemHeight, HeaderItemHeight(Items(i).Column()));
    }
    TuiDrawParams params;
    TableViewInfo().TableView().Styles().ResolveDrawParams(TuiGridTableViewStyles::vsGroupByBox, nullptr, nullptr,
                                                           params);
    const int32_t promptHeight = TableViewInfo().MeasureText(GroupByBoxMeasuredText, params.Font).cy;
    return GroupByBoxHeight(ItemCount(), FItemHeight, promptHeight);
}

int32_t TuiGridGroupByBoxViewInfo::HeaderItemHeight(TuiGridColumn& column) const {
    TuiDrawParams params;
    TableViewInfo().TableView().Styles().GetHeaderParams(&column, params);
    const int32_t textHeight = TableViewInfo().MeasureText(GroupByBoxMeasuredText, params.Font).cy;
    return TableHeaderHeight(0, textHeight, TableViewInfo().GridView().LookAndFeelPainter()->HeaderFrameWidth());
}

void TuiGridGroupByBoxViewInfo::PlaceContent() {
    const std::vector<vcl::TRect> places = PlaceGroupByBoxHeaders(Bounds(), FWidths, FItemHeight);
    for (int32_t i = 0; i < ItemCount(); ++i) {
        static_cast<TuiGridGroupByBoxColumnHeaderViewInfo&>(Items(i)).CalculateInBox(places.at(static_cast<size_t>(i)));
    }
}

vcl::TRect TuiGridGroupByBoxViewInfo::PromptBounds() const {
    const vcl::TRect& bounds = Bounds();
    return {bounds.Left + GroupByBoxLeftIndent, bounds.Top, bounds.Right, bounds.Bottom};
}

rtl::UnicodeString TuiGridGroupByBoxViewInfo::PromptText() {
    return LoadResStringText(suiGridGroupByBoxCaption);
}

TuiCustomGridHitTest* TuiGridGroupByBoxViewInfo::HitTestAt(vcl::TPoint point) const {
    const vcl::TRect& bounds = Bounds();
    if (bounds.IsEmpty() || !bounds.Contains(point)) {
        return nullptr;
    }
    for (int32_t i = 0; i < ItemCount(); ++i) {
        if (Items(i).Bounds().Contains(point)) {
            return Items(i).HitTestAt(point);
        }
    }
    auto& hitTest = TuiCustomGridHitTest::Instance<TuiGridGroupByBoxHitTest>(point);
    hitTest.SetGridView(&TableViewInfo().GridView());
    hitTest.SetViewInfo(nullptr);
    return &hitTest;
}

} // namespace ui
