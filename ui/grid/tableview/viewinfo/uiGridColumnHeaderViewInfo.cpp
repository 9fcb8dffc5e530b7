/*
 * Lays out, measures and tracks the mouse of one column header, in the header band or the group-by
 * box. CalculateHeader records the neighbours and paint bounds, then calls PlaceCaptionAndAreas.
 * That recreates the areas and passes their placements to PlaceHeaderAreas, which gives back the
 * caption's rectangle and each area's span. The filter button's visibility depends on the mouse
 * state, so StateChanged re-lays the header when it flips, and MouseMove tracks hover over the
 * button. Hit tests ask the areas first, then fall back to the header's own, each tagged with
 * view, column and container.
 */
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderViewInfo.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/controller/filtering/uiDataFilter.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridHeaderAreas.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/uiGridTableViewStyles.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderAreaViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridColumnHeaderPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridTableHitTests.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Pixels trimmed from the content rect's top and bottom for the caption and the areas placed in
// it.
constexpr int32_t HeaderTextVerticalInset = 2;

// The vertical place of an area of height (0: all of it) within top and bottom.
vcl::TRect AlignedVertically(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t height,
                             TuiAlignmentVert alignment) {
    if (height <= 0) {
        return vcl::Rect(left, top, right, bottom);
    }
    // Example: top 10, bottom 30, height 8 centred gives 16..24; vaTop gives 10..18 and vaBottom
    // gives 22..30.
    int32_t areaTop = top + (bottom - top - height) / 2;
    if (alignment == vaTop) {
        areaTop = top;
    } else if (alignment == vaBottom) {
        areaTop = bottom - height;
    }
    return vcl::Rect(left, areaTop, right, areaTop + height);
}

// A condition of list or of its groups filters the column (through its field).
bool HasConditionOn(const TuiFilterCriteriaItemList& list, const rtl::TObject* column) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const TuiCustomFilterCriteriaItem* entry = list.GetItem(i);
        // Nested lists are searched recursively, so a condition at any depth counts; a condition
        // matches when its link object is this very column.
        if (entry->IsItemList() ? HasConditionOn(static_cast<const TuiFilterCriteriaItemList&>(*entry), column)
                                : static_cast<const TuiFilterCriteriaItem*>(entry)->GetItemLinkValue() == column) {
            return true;
        }
    }
    return false;
}

} // namespace

TuiGridColumnHeaderViewInfo::TuiGridColumnHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo, TuiGridColumn& column,
                                                         TuiGridColumnContainerKind container)
    : TuiCustomGridViewCellViewInfo(tableViewInfo), FTableViewInfo(tableViewInfo), FColumn(column),
      FContainer(container) {}

TuiGridColumnHeaderViewInfo::~TuiGridColumnHeaderViewInfo() = default;

TuiCustomGridCellPainterClass TuiGridColumnHeaderViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiGridColumnHeaderPainter>;
}

const TuiCustomLookAndFeelPainter& TuiGridColumnHeaderViewInfo::Painter() const {
    return *FTableViewInfo.GridView().LookAndFeelPainter();
}

void TuiGridColumnHeaderViewInfo::CalculateHeader(const vcl::TRect& bounds, bool first, bool last) {
    // A neighbour on a side means another header touches it: the first header has none on the
    // left, the last none on the right.
    FIsLast = last;
    FNeighbours = {};
    if (!first) {
        FNeighbours.Include(bLeft);
    }
    if (!last) {
        FNeighbours.Include(bRight);
    }
    CalculateInRect(bounds);
    const TuiBorders edges = Painter().HeaderEdges(FNeighbours);
    const int32_t frame = Painter().HeaderFrameWidth();
    // Where the look draws no left or top edge, paint bounds start one frame width further out.
    // Example: left 100, frame 1 and no left edge give a paint left of 99.
    FPaintBounds = vcl::Rect(edges.Contains(bLeft) ? bounds.Left : bounds.Left - frame,
                             edges.Contains(bTop) ? bounds.Top : bounds.Top - frame, bounds.Right, bounds.Bottom);
    // Caption and areas are placed from the paint bounds, so those must be set first.
    PlaceCaptionAndAreas();
}

void TuiGridColumnHeaderViewInfo::OffsetHeader(int32_t dx) {
    const vcl::TRect& bounds = Bounds();
    CalculateInRect(vcl::Rect(bounds.Left + dx, bounds.Top, bounds.Right + dx, bounds.Bottom));
    // Paint and caption bounds live in this class, so they are shifted here alongside the bounds;
    // each area shifts itself.
    FPaintBounds = vcl::OffsetRect(FPaintBounds, dx, 0);
    FCaptionBounds = vcl::OffsetRect(FCaptionBounds, dx, 0);
    for (const std::unique_ptr<TuiGridColumnHeaderAreaViewInfo>& area : FAreas) {
        area->Offset(dx);
    }
}

// Areas are made in a fixed order: sizing edge, filter button, sorting mark, glyph. Placements and
// the layout's spans follow the same order.
TuiGridColumnHeaderViewInfo::TAreas TuiGridColumnHeaderViewInfo::CreateAreas(bool filterButtonRoom) const {
    TAreas areas;
    if (HasSizingEdge()) {
        areas.push_back(std::make_unique<TuiGridColumnHeaderHorzSizingEdgeViewInfo>(*this));
    }
    // With filterButtonRoom the button counts whenever the column can filter, whatever its hover
    // state; otherwise only while it is shown.
    if (filterButtonRoom ? CanShowFilterButton() : ShowsFilterButton()) {
        areas.push_back(std::make_unique<TuiGridColumnHeaderFilterButtonViewInfo>(*this));
    }
    if (HasSortingMark()) {
        areas.push_back(std::make_unique<TuiGridColumnHeaderSortingMarkViewInfo>(*this));
    }
    if (HasGlyph()) {
        areas.push_back(std::make_unique<TuiGridColumnHeaderGlyphViewInfo>(*this));
    }
    return areas;
}

// The areas in the caption's area take the text area's top and bottom; the others the header's own.
void TuiGridColumnHeaderViewInfo::PlaceCaptionAndAreas() {
    const vcl::TRect& bounds = FPaintBounds;
    const vcl::TRect content = Painter().HeaderContentRect(bounds, uiAllBorders);
    const rtl::UnicodeString caption = Text();
    const bool centred = AlignmentHorz() == vcl::taCenter;
    // Areas are rebuilt on every layout, so pointers to earlier areas do not survive it.
    FAreas = CreateAreas(false);
    std::vector<TuiGridHeaderArea> placements;
    for (const std::unique_ptr<TuiGridColumnHeaderAreaViewInfo>& area : FAreas) {
        placements.push_back(area->Placement());
    }
    // Only a centred caption is measured; other alignments pass a width of 0, along with whether
    // the caption is empty.
    const TuiGridHeaderCaption captionMeasure{centred ? CaptionWidth(caption) : 0, caption.empty(), centred};
    const TuiGridHeaderAreasLayout layout =
        PlaceHeaderAreas({bounds.Left, bounds.Right}, {content.Left, content.Right}, placements, captionMeasure);
    // The caption and in-text areas use the content rect inset 2 pixels at top and bottom; other
    // areas, such as the sizing edge, span the header's full height.
    const int32_t top = content.Top + HeaderTextVerticalInset;
    const int32_t bottom = content.Bottom - HeaderTextVerticalInset;
    FCaptionBounds = vcl::Rect(layout.TextArea.Left, top, layout.TextArea.Right, bottom);
    for (size_t i = 0; i < FAreas.size(); ++i) {
        TuiGridColumnHeaderAreaViewInfo& area = *FAreas[i];
        // layout.Areas is indexed like FAreas, in the order the placements were pushed.
        const TuiGridHeaderSpan& span = layout.Areas[i];
        const bool inText = area.PlacedInTextArea();
        area.PlaceIn(AlignedVertically(span.Left, span.Right, inText ? top : Bounds().Top,
                                       inText ? bottom : Bounds().Bottom, area.AreaHeight(), area.AreaAlignmentVert()));
    }
}

const TuiGridColumnHeaderAreaViewInfo* TuiGridColumnHeaderViewInfo::FindArea(const rtl::TMetaclass& areaClass) const {
    for (const std::unique_ptr<TuiGridColumnHeaderAreaViewInfo>& area : FAreas) {
        // A descendant area class matches its ancestor's class; the first match in creation order
        // wins.
        if (area->ClassType().InheritsFrom(areaClass)) {
            return area.get();
        }
    }
    return nullptr;
}

vcl::TRect TuiGridColumnHeaderViewInfo::AreaBounds(const rtl::TMetaclass& areaClass) const {
    const TuiGridColumnHeaderAreaViewInfo* area = FindArea(areaClass);
    return area ? area->Bounds() : vcl::TRect{};
}

bool TuiGridColumnHeaderViewInfo::HasFilterButton() const {
    return FindArea(TuiGridColumnHeaderFilterButtonViewInfo::StaticClass()) != nullptr;
}

vcl::TRect TuiGridColumnHeaderViewInfo::FilterButtonBounds() const {
    return AreaBounds(TuiGridColumnHeaderFilterButtonViewInfo::StaticClass());
}

vcl::TRect TuiGridColumnHeaderViewInfo::SortingMarkBounds() const {
    return AreaBounds(TuiGridColumnHeaderSortingMarkViewInfo::StaticClass());
}

vcl::TRect TuiGridColumnHeaderViewInfo::GlyphBounds() const {
    return AreaBounds(TuiGridColumnHeaderGlyphViewInfo::StaticClass());
}

// The frame, the caption with its margins, and every area that takes its room from the caption, with the gap a
// caption keeps from an area on each side where one stands. A header of the group-by box is sized once for every
// state, so it keeps the filter button's room also while the button is hidden.
int32_t TuiGridColumnHeaderViewInfo::BestFitWidth() const {
    TuiCanvas& canvas = FTableViewInfo.MeasuringCanvas();
    // Frame and margins come from measuring an empty caption with both side borders; the caption's
    // measured width is added to that.
    int32_t width =
        Painter().HeaderWidthForText(canvas, TuiBorders{bLeft, bRight}, u"", nullptr) + CaptionWidth(GetText());
    const bool centred = GetAlignmentHorz() == vcl::taCenter;
    bool roomTakenLeft = false;
    bool roomTakenRight = false;
    for (const std::unique_ptr<TuiGridColumnHeaderAreaViewInfo>& area : CreateAreas(FContainer == ckGroupByBox)) {
        const TuiGridHeaderArea placement = area->Placement();
        // The sizing edge takes no room from the text, so it never widens the header.
        if (!placement.TakesRoomFromText) {
            continue;
        }
        width += placement.Width;
        roomTakenLeft |= placement.Alignment == vcl::taLeftJustify;
        roomTakenRight |= placement.Alignment == vcl::taRightJustify;
        // A centred area stands beside a centred caption only where both fit with the caption's insets to spare;
        // with less room it is centred over the caption.
        if (centred && placement.Alignment == vcl::taCenter) {
            width += 2 * HeaderTextInset + 1;
        }
    }
    // Example: frame 10, caption 50, plus a right-justified filter button 14 and sorting mark 12,
    // gives 86 plus one gap; a left-justified glyph would add its width and a second gap.
    return width + (roomTakenLeft ? HeaderCaptionGap : 0) + (roomTakenRight ? HeaderCaptionGap : 0);
}

int32_t TuiGridColumnHeaderViewInfo::CaptionHeight() const {
    // A single-line caption is one line of the header font high, measured on a sample string
    // whatever the caption says.
    if (!GetMultiLine()) {
        TuiDrawParams params;
        FTableViewInfo.TableView().Styles().GetHeaderParams(&FColumn, params);
        return FTableViewInfo.MeasureText(u"Qq", params.Font).cy;
    }
    const rtl::UnicodeString caption = Text();
    // An empty multi-line caption measures the sample string so the header keeps one line's
    // height.
    return WrappedCaptionSize(caption.empty() ? u"Qq" : caption).cy;
}

bool TuiGridColumnHeaderViewInfo::IsCaptionCut() const {
    const rtl::UnicodeString caption = Text();
    if (caption.empty()) {
        return false;
    }
    // A single line is cut only by width; a wrapped caption is cut when its wrapped height or
    // width exceeds the caption bounds.
    if (!MultiLinePainting()) {
        return CaptionWidth(caption) > FCaptionBounds.Width();
    }
    const vcl::TSize wrapped = WrappedCaptionSize(caption);
    return wrapped.cy > FCaptionBounds.Height() || wrapped.cx > FCaptionBounds.Width();
}

vcl::TSize TuiGridColumnHeaderViewInfo::WrappedCaptionSize(rtl::UnicodeStringView caption) const {
    TuiDrawParams params;
    FTableViewInfo.TableView().Styles().GetHeaderParams(&FColumn, params);
    TuiCanvas& canvas = FTableViewInfo.MeasuringCanvas();
    // The font change is bracketed by push and pop so the shared measuring canvas is left as it
    // was.
    canvas.PushState();
    if (params.Font) {
        canvas.SetFont(*params.Font);
    }
    // The text wraps at the caption bounds' width, at least 1 so a header not yet laid out still
    // measures; MeasureTextRect updates rect, whose size is returned.
    vcl::TRect rect = vcl::Rect(0, 0, std::max(FCaptionBounds.Width(), 1), 0);
    canvas.MeasureTextRect(caption, rect, tfWordBreak);
    canvas.PopState();
    return {rect.Width(), rect.Height()};
}

int32_t TuiGridColumnHeaderViewInfo::CaptionWidth(const rtl::UnicodeString& caption) const {
    TuiDrawParams params;
    FTableViewInfo.TableView().Styles().GetHeaderParams(&FColumn, params);
    return FTableViewInfo.MeasureText(caption, params.Font).cx;
}

bool TuiGridColumnHeaderViewInfo::HasSortingMark() const {
    return FColumn.SortOrder() != soNone;
}

bool TuiGridColumnHeaderViewInfo::CanShowFilterButton() const {
    return FColumn.CanFilter(true);
}

bool TuiGridColumnHeaderViewInfo::ShowsFilterButton() const {
    // Shown when the column can filter and either the option is sfbAlways, the header is in any
    // mouse state but normal, or its filter popup is open.
    return CanShowFilterButton() && (FTableViewInfo.TableView().OptionsView().ShowColumnFilterButtons() == sfbAlways ||
                                     State() != cmsNormal || IsFilterPopupShown());
}

bool TuiGridColumnHeaderViewInfo::IsFilterPopupShown() const {
    return FTableViewInfo.TableView().Controller().IsFilterPopupShownFor(FColumn);
}

TuiButtonState TuiGridColumnHeaderViewInfo::FilterButtonState() const {
    if (IsFilterPopupShown()) {
        // An open popup shows the button pressed, taking precedence over hover.
        return uibsPressed;
    }
    return FFilterButtonHot ? uibsHot : uibsNormal;
}

bool TuiGridColumnHeaderViewInfo::MouseMove(TuiCustomGridHitTest& hitTest, vcl::TShiftState shift) {
    // The base handling runs first and its result is returned unchanged; button hover is worked
    // out from the same hit test.
    const bool handled = TuiCustomGridCellViewInfo::MouseMove(hitTest, shift);
    // Hot only when the hit test names this header, is a filter button hit, and a filter button
    // area exists.
    const bool overButton = hitTest.ViewInfo() == this &&
                            dynamic_cast<const TuiGridColumnHeaderFilterButtonHitTest*>(&hitTest) != nullptr &&
                            HasFilterButton();
    if (overButton != FFilterButtonHot) {
        FFilterButtonHot = overButton;
        Invalidate();
    }
    return handled;
}

void TuiGridColumnHeaderViewInfo::StateChanged(TuiGridCellMouseState oldState) {
    // Going back to normal clears button hover.
    if (State() == cmsNormal) {
        FFilterButtonHot = false;
    }
    // A state change that shows or hides the button recreates the areas and re-lays the caption.
    if (ShowsFilterButton() != HasFilterButton()) {
        PlaceCaptionAndAreas();
    }
    TuiCustomGridCellViewInfo::StateChanged(oldState);
}

bool TuiGridColumnHeaderViewInfo::IsFiltered() const {
    // Searches the whole filter tree for a condition linked to this column.
    return HasConditionOn(FTableViewInfo.TableView().DataController().Filter().Root(), &FColumn);
}

bool TuiGridColumnHeaderViewInfo::HasGlyph() const {
    return !FColumn.HeaderGlyph().Empty();
}

bool TuiGridColumnHeaderViewInfo::SortedAscending() const {
    return FColumn.SortOrder() == soAscending;
}

bool TuiGridColumnHeaderViewInfo::IsShownPressed() const {
    // Also pressed while the table marks this column as pressed or its filter popup is open.
    return State() == cmsPressed || FTableViewInfo.PressedColumn() == &FColumn || IsFilterPopupShown();
}

bool TuiGridColumnHeaderViewInfo::HasSizingEdge() const {
    TuiGridTableView& view = FTableViewInfo.TableView();
    // Only headers in the header band can be resized, and only when both the view and the column
    // allow it.
    return FContainer == ckHeader && view.OptionsCustomize().ColumnHorzSizing() && FColumn.Options().HorzSizing();
}

TuiCustomGridHitTest* TuiGridColumnHeaderViewInfo::HitTestAt(vcl::TPoint point) {
    for (const std::unique_ptr<TuiGridColumnHeaderAreaViewInfo>& area : FAreas) {
        // Areas are tried in creation order, so where they overlap the earlier one wins; an area
        // whose AreaHitTest gives nullptr passes the point to the next area and finally to the
        // header's own hit test.
        TuiCustomGridColumnHitTest* hitTest = area->Bounds().Contains(point) ? area->AreaHitTest(point) : nullptr;
        if (hitTest) {
            // The hit test names this header, which lets MouseMove match it against this.
            hitTest->SetViewInfo(this);
            return &NameColumn(*hitTest);
        }
    }
    return GetHitTest(point);
}

TuiCustomGridHitTest* TuiGridColumnHeaderViewInfo::CreateHitTest(vcl::TPoint point) {
    return &NameColumn(TuiCustomGridHitTest::Instance<TuiGridColumnHeaderHitTest>(point));
}

TuiCustomGridColumnHitTest& TuiGridColumnHeaderViewInfo::NameColumn(TuiCustomGridColumnHitTest& hitTest) const {
    hitTest.SetGridView(&FTableViewInfo.GridView());
    hitTest.SetColumn(&FColumn);
    hitTest.SetColumnContainerKind(FContainer);
    return hitTest;
}

vcl::TAlignment TuiGridColumnHeaderViewInfo::GetAlignmentHorz() const {
    return FColumn.HeaderAlignmentHorz();
}

TuiAlignmentVert TuiGridColumnHeaderViewInfo::GetAlignmentVert() const {
    return FColumn.HeaderAlignmentVert();
}

rtl::UnicodeString TuiGridColumnHeaderViewInfo::GetText() const {
    // A column may hide its caption in the header only: in the group-by box the caption is all that names the group.
    if (FContainer == ckHeader && !FColumn.Options().ShowCaption()) {
        return {};
    }
    return FColumn.Caption();
}

bool TuiGridColumnHeaderViewInfo::GetMultiLine() const {
    // Auto height applies only in the header band; headers in the group-by box stay single-line.
    return FContainer == ckHeader && FTableViewInfo.TableView().OptionsView().HeaderAutoHeight();
}

bool TuiGridColumnHeaderViewInfo::GetMultiLinePainting() const {
    // A nonzero HeaderHeight also wraps the painted caption, though it does not make the height
    // automatic.
    return GetMultiLine() || FTableViewInfo.TableView().OptionsView().HeaderHeight() != 0;
}

bool TuiGridColumnHeaderViewInfo::ShowEndEllipsis() const {
    return FTableViewInfo.TableView().OptionsView().HeaderEndEllipsis();
}

bool TuiGridColumnHeaderViewInfo::HotTrack() const {
    // Headers hot-track when the look does, or when the filter button is not always shown, since
    // hovering is what reveals it.
    return Painter().HotTracksHeaders() ||
           (CanShowFilterButton() && FTableViewInfo.TableView().OptionsView().ShowColumnFilterButtons() != sfbAlways);
}

} // namespace ui
