/*
 * Builds and lays out the details sites under a master view's expanded rows, in passes per layout.
 * Reset drops the previous sites and measurements; AddHeights creates a site for each expanded row
 * that fits from the top row down and adds the site and its grid line to that row's height;
 * Calculate then positions the sites of the rows actually placed and drops the rest. The height,
 * bounds and hit queries all read FRows, keyed by row index. A site's cached info travels between
 * layouts through the master row item of the view's cache: CreateSite takes it, HandOver stores it
 * back when Clear drops the site. TuiGridDetailsSiteViewInfo answers its base class from the
 * master view's data controller, keyed by the row's record index.
 */
#include "ui/grid/tableview/viewinfo/uiGridMasterRowDetails.h"

#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/rows/uiDataControllerInfo.h"
#include "ui/data/controller/uiCustomDataController.h"
#include "ui/grid/cells/uiGridHitTests.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/control/uiGridLevelTabControl.h"
#include "ui/grid/customtable/data/uiCustomGridTableViewData.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridMasterDataRowDetailsSiteTabs.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTableViewInfoCache.h"
#include "ui/grid/view/uiCustomGridView.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/grid/view/uiGridViewInfo.h"

#include <algorithm>
#include <climits>

namespace ui {

TuiGridDetailsSiteViewInfo::TuiGridDetailsSiteViewInfo(TuiGridTableViewInfo& masterViewInfo, int32_t rowIndex,
                                                       int32_t restHeight)
    : TuiCustomGridDetailsSiteViewInfo(*masterViewInfo.TableView().Level()), FMasterViewInfo(masterViewInfo),
      FRowIndex(rowIndex), FRestHeight(restHeight) {}

TuiGridDetailsSiteViewInfo::~TuiGridDetailsSiteViewInfo() {
    // A master view being freed has freed its data controller, and with it the detail clones, already.
    if (!IsMasterDestroying()) {
        VisibilityChanged(false);
    }
}

bool TuiGridDetailsSiteViewInfo::IsMasterDestroying() const {
    return MasterView().ComponentState().Contains(rtl::TComponentState::csDestroying);
}

TuiGridTableView& TuiGridDetailsSiteViewInfo::MasterView() const {
    return FMasterViewInfo.TableView();
}

int32_t TuiGridDetailsSiteViewInfo::RecordIndex() const {
    // The row is mapped to its record through the data controller on every call; this record index
    // is the key for every relation and link lookup below.
    return MasterView().DataController().GetRowInfo(FRowIndex).RecordIndex;
}

int32_t TuiGridDetailsSiteViewInfo::CalculateWidth() {
    return GetMaxWidth();
}

TuiGridLevel* TuiGridDetailsSiteViewInfo::GetActiveLevel() const {
    const TuiGridLevel& level = Level();
    const int32_t index = MasterView().DataController().GetDetailActiveRelationIndex(RecordIndex());
    // An active relation index outside the level's child range gives nullptr, which sends the
    // search to the visible children.
    TuiGridLevel* active = index >= 0 && index < level.Count() ? level.Items(index) : nullptr;
    if (active && active->Visible() && IsTabVisible(*active)) {
        return active;
    }
    // Fallback: the first visible child level whose tab shows; if none shows, the stored active
    // level is returned even though its tab is hidden, or nullptr.
    for (int32_t visible = 0; visible < level.VisibleCount(); ++visible) {
        if (IsTabVisible(*level.VisibleItems(visible))) {
            return level.VisibleItems(visible);
        }
    }
    return active;
}

vcl::TWinControl* TuiGridDetailsSiteViewInfo::GetContainer() const {
    return &MasterView().Site();
}

TuiCustomGridDetailsSiteTabsViewInfoClass TuiGridDetailsSiteViewInfo::GetTabsViewInfoClass() const {
    if (TabsPosition() == dtpLeft) {
        return DetailsSiteTabsViewInfoOf<TuiGridMasterDataRowDetailsSiteLeftTabsViewInfo>;
    }
    return TuiCustomGridDetailsSiteViewInfo::GetTabsViewInfoClass();
}

rtl::TObject* TuiGridDetailsSiteViewInfo::GetMasterRecord() const {
    return MasterView().ViewData().GetRecordAt(FRowIndex);
}

void TuiGridDetailsSiteViewInfo::InitTabHitTest(TuiGridDetailsSiteTabHitTest& hitTest) const {
    hitTest.SetControl(MasterView().Grid());
}

void TuiGridDetailsSiteViewInfo::ActiveLevelChanged(TuiGridLevel& level, bool focusView) {
    // The relation's change rebuilds the master's layout, this site with it: only the master is used afterwards.
    TuiCustomDataController& master = MasterView().DataController();
    const int32_t recordIndex = RecordIndex();
    master.SetDetailActiveRelation(recordIndex, level.Index());
    if (focusView) {
        if (auto* detail = dynamic_cast<TuiCustomGridView*>(master.GetDetailLinkObject(recordIndex, level.Index()))) {
            detail->SetFocused(true);
        }
    }
}

bool TuiGridDetailsSiteViewInfo::IsAtMaxDetailHeight() const {
    return IsAtMaxDetailHeight(Height());
}

bool TuiGridDetailsSiteViewInfo::IsAtMaxDetailHeight(int32_t height) const {
    // A MaxDetailHeight of 0 means no limit, so never at the maximum. Example: with
    // MaxDetailHeight 200, a height of 200 gives true and 199 gives false.
    return Level().MaxDetailHeight() != 0 && height == Level().MaxDetailHeight();
}

TuiCustomGridView* TuiGridDetailsSiteViewInfo::GetActiveGridViewValue() const {
    // While the master is being destroyed no level is looked up, so no detail clone is touched.
    const TuiGridLevel* level = IsMasterDestroying() ? nullptr : GetActiveLevel();
    if (level == nullptr) {
        return nullptr;
    }
    auto* clone = dynamic_cast<TuiCustomGridView*>(
        MasterView().DataController().GetDetailLinkObject(RecordIndex(), level->Index()));
    if (clone) {
        // The clone is synchronized with its pattern before it is handed out.
        clone->CheckSynchronization();
    }
    return clone;
}

bool TuiGridDetailsSiteViewInfo::HasDetailData(const TuiGridLevel& level) const {
    const TuiCustomDataController* detail =
        MasterView().DataController().GetDetailDataController(RecordIndex(), level.Index());
    // A missing detail controller counts the same as an empty one.
    return detail && detail->GetRecordCount() > 0;
}

int32_t TuiGridDetailsSiteViewInfo::GetMaxHeight() const {
    // Starts from the space the rows area leaves below the row's data; the level's CheckHeight
    // then adjusts it in place.
    int32_t height = FRestHeight;
    Level().CheckHeight(height);
    return height;
}

int32_t TuiGridDetailsSiteViewInfo::GetMaxNormalHeight() const {
    // Unlike GetMaxHeight, the rows area does not bound this height; only the level's CheckHeight
    // can.
    int32_t height = INT32_MAX;
    Level().CheckHeight(height);
    return height;
}

int32_t TuiGridDetailsSiteViewInfo::GetMaxWidth() const {
    // Example: client width 800, indicator 12 and level indents 32 leave 756; a narrower client
    // would give a negative width, clamped to 0.
    const int32_t width = FMasterViewInfo.ClientBounds().Width() - FMasterViewInfo.Indicator().Width() -
                          FMasterViewInfo.LevelIndentsWidth();
    return std::max(width, 0);
}

// The layout is going: its sites go without handing their states over, which could only raise here.
TuiGridMasterRowDetails::~TuiGridMasterRowDetails() = default;

void TuiGridMasterRowDetails::Reset() {
    // Clear runs first so every site hands its state over before the measurements are forgotten.
    Clear();
    FDataHeights.clear();
    FWholeDetailsHeights.clear();
}

void TuiGridMasterRowDetails::HandOver(TuiGridDetailsSiteViewInfo& site) const {
    const std::optional<TuiCustomGridDetailsSiteViewInfoCachedInfo> info = site.GetCachedInfo();
    auto* cache = static_cast<TuiGridTableViewInfoCache*>(FViewInfo.TableView().ViewInfoCache());
    TuiGridMasterTableViewInfoCacheItem* item = cache ? cache->MasterRowItem(site.RowIndex()) : nullptr;
    // The state survives only when the site has cached info and the cache has an item for the row;
    // otherwise it is lost with the site.
    if (info && item) {
        item->StoreDetailsSiteCachedInfo(*info);
    }
}

void TuiGridMasterRowDetails::Clear() {
    // FRows is emptied before any hand-over (a moved-from map is only valid, hence the clear); the
    // sites are destroyed when the local map goes out of scope, each after its HandOver.
    std::map<int32_t, TRowDetails> rows = std::move(FRows);
    FRows.clear();
    for (auto& [rowIndex, details] : rows) {
        HandOver(*details.Site);
    }
}

TuiGridMasterRowDetails::TSitePtr TuiGridMasterRowDetails::CreateSite(int32_t rowIndex, int32_t restHeight) const {
    TSitePtr site =
        TuiCustomGridDetailsSiteViewInfo::Create<TuiGridDetailsSiteViewInfo>(FViewInfo, rowIndex, restHeight);
    auto* cache = static_cast<TuiGridTableViewInfoCache*>(FViewInfo.TableView().ViewInfoCache());
    if (TuiGridMasterTableViewInfoCacheItem* item = cache ? cache->MasterRowItem(rowIndex) : nullptr) {
        // Taking moves the stored info out of the item, so it is restored into one site only.
        site->SetCachedInfo(item->TakeDetailsSiteCachedInfo());
    }
    return site;
}

void TuiGridMasterRowDetails::AddHeights(std::vector<int32_t>& heights, int32_t topRowIndex, int32_t rowsAreaHeight) {
    TuiGridTableView& view = FViewInfo.TableView();
    if (!view.IsMaster()) {
        return;
    }
    // 64-bit so the running sum of row heights cannot overflow int32_t.
    int64_t filled = 0;
    // Rows above topRowIndex (a negative index counts as 0) are skipped, and the loop stops once
    // the rows fill the area, so expanded rows further down get no site.
    for (auto row = static_cast<size_t>(std::max(topRowIndex, 0)); row < heights.size() && filled < rowsAreaHeight;
         ++row) {
        const auto rowIndex = static_cast<int32_t>(row);
        // A row that already has a site keeps its height, so each row is measured once per layout.
        if (!FRows.contains(rowIndex) && IsExpandedDataRow(rowIndex)) {
            // try_emplace keeps the first data height measured in this layout, even if the row's
            // site was dropped since and heights[row] now differs.
            const int32_t dataHeight = FDataHeights.try_emplace(rowIndex, heights[row]).first->second;
            // Example: area 500, rows above filled 120, data height 20: the site may take 360;
            // clamped to 0 when the rows above already overfill.
            const auto rest = static_cast<int32_t>(std::max<int64_t>(rowsAreaHeight - filled - dataHeight, 0));
            TSitePtr site = CreateSite(rowIndex, rest);
            const int32_t siteHeight = site->CalculateHeight();
            // Example: data 20, site 300 and a grid line of 1 make the row 321 high.
            heights[row] = dataHeight + siteHeight + BottomLineHeight();
            FRows[rowIndex] = TRowDetails{std::move(site), dataHeight, siteHeight, rowIndex == topRowIndex};
        }
        // The row's full height, details included, counts toward the filled area.
        filled += heights[row];
    }
}

bool TuiGridMasterRowDetails::IsExpandedDataRow(int32_t rowIndex) const {
    const TuiCustomDataController& controller = FViewInfo.TableView().DataController();
    const TuiRowInfo info = controller.GetRowInfo(rowIndex);
    // Rows at a level below the grouping field count are group rows, never expanded data rows.
    return info.Level >= controller.Groups().GroupingFieldCount() && controller.IsDetailExpanded(info.RecordIndex);
}

int32_t TuiGridMasterRowDetails::NormalHeight(int32_t rowIndex, int32_t height) const {
    const auto found = FRows.find(rowIndex);
    if (found == FRows.end()) {
        return height;
    }
    const TRowDetails& details = found->second;
    const TuiGridDetailsSiteViewInfo& site = *details.Site;
    // A cut site makes the row count as not fitting unless it is the first row shown or the
    // level's maximum cut it; the first condition passes, for example, when the area left 150 and
    // the details need 300.
    if (!site.FullyVisible() && !details.FirstShown && !site.IsAtMaxDetailHeight(details.SiteHeight)) {
        return NotFittingRowHeight;
    }
    return details.DataHeight + site.NormalHeight() + BottomLineHeight();
}

int32_t TuiGridMasterRowDetails::WholeHeight(int32_t rowIndex, int32_t height) {
    if (FRows.contains(rowIndex)) {
        return NormalHeight(rowIndex, height);
    }
    if (!FViewInfo.TableView().IsMaster() || !IsExpandedDataRow(rowIndex)) {
        return height;
    }
    const auto measured = FDataHeights.find(rowIndex);
    // The data height measured by AddHeights wins; a row never measured takes height as its data
    // height.
    const int32_t dataHeight = measured == FDataHeights.end() ? height : measured->second;
    return dataHeight + WholeDetailsHeight(rowIndex);
}

int32_t TuiGridMasterRowDetails::WholeDetailsHeight(int32_t rowIndex) {
    // The 0 placeholder is replaced at once, so each row is measured once per layout.
    auto [found, added] = FWholeDetailsHeights.try_emplace(rowIndex, 0);
    if (added) {
        // A site of its own, which tells what it would take uncut; the row's cache item keeps its state for the sites
        // that show.
        TSitePtr site = TuiCustomGridDetailsSiteViewInfo::Create<TuiGridDetailsSiteViewInfo>(
            FViewInfo, rowIndex, FViewInfo.Placement().RowsAreaBounds.Height());
        site->CalculateHeight();
        found->second = site->NormalHeight() + BottomLineHeight();
    }
    return found->second;
}

int32_t TuiGridMasterRowDetails::DataHeight(int32_t rowIndex, int32_t height) const {
    const auto found = FRows.find(rowIndex);
    return found == FRows.end() ? height : found->second.DataHeight;
}

TuiGridRowPlacement TuiGridMasterRowDetails::DataPart(const TuiGridRowPlacement& placement) const {
    const auto found = FRows.find(placement.RecordIndex);
    if (found == FRows.end()) {
        return placement;
    }
    TuiGridRowPlacement part = placement;
    // Example: a row whose top is 100 with data height 20 ends at 120, and each cell is cut to 120
    // as well.
    part.Bounds.Bottom = part.Bounds.Top + found->second.DataHeight;
    for (vcl::TRect& cell : part.Cells) {
        cell.Bottom = std::min(cell.Bottom, part.Bounds.Bottom);
    }
    return part;
}

void TuiGridMasterRowDetails::Calculate(const std::vector<TuiGridRowPlacement>& rows, int32_t levelIndentsWidth,
                                        std::optional<int32_t> keptRowsMove) {
    std::map<int32_t, TRowDetails> laidOut;
    for (const TuiGridRowPlacement& placement : rows) {
        auto found = FRows.find(placement.RecordIndex);
        if (found == FRows.end()) {
            continue;
        }
        // Moving the entry out of FRows leaves there only the rows not placed, which Clear hands
        // over and drops below.
        TRowDetails details = std::move(found->second);
        FRows.erase(found);
        // Scrolling moves a laid-out detail with its row; a new one, or one whose view's window is parked, is laid
        // out.
        const TuiCustomGridView* view = details.Site->GetActiveGridView();
        // A detail view whose window sits at or beyond GridSiteParkingLeft is treated as parked
        // and gets a full layout.
        const bool parked = view && view->Site().Left() >= GridSiteParkingLeft;
        if (details.Calculated && keptRowsMove && !parked) {
            details.Site->Offset(0, *keptRowsMove);
        } else {
            // The site starts right of the level indents and directly under the row's data: left
            // is the row's left plus the indents' width, top is the row's top plus its data
            // height.
            details.Site->Calculate(placement.Bounds.Left + levelIndentsWidth,
                                    placement.Bounds.Top + details.DataHeight);
        }
        if (!details.Area) {
            details.Area = std::make_unique<TuiGridDetailsAreaViewInfo>(FViewInfo, *details.Site);
        }
        details.Area->CalculateAroundSite();
        details.Calculated = true;
        laidOut[placement.RecordIndex] = std::move(details);
    }
    // Rows measured but not laid out (below the rows area) show no details.
    Clear();
    FRows = std::move(laidOut);
}

TuiGridDetailsSiteViewInfo* TuiGridMasterRowDetails::SiteOfRow(int32_t rowIndex) const {
    const auto found = FRows.find(rowIndex);
    return found == FRows.end() ? nullptr : found->second.Site.get();
}

std::optional<int32_t> TuiGridMasterRowDetails::DetailsBottom(int32_t rowIndex) const {
    const auto found = FRows.find(rowIndex);
    // Sites not yet calculated have no bounds to report.
    if (found == FRows.end() || !found->second.Calculated) {
        return std::nullopt;
    }
    // Example: a site whose bottom is 420 with a grid line of 1 gives 421.
    return found->second.Site->Bounds().Bottom + BottomLineHeight();
}

TuiGridDetailsSiteViewInfo* TuiGridMasterRowDetails::SiteAt(vcl::TPoint point) const {
    for (const auto& [rowIndex, details] : FRows) {
        // Rows are searched in ascending row order and uncalculated sites are ignored.
        if (details.Calculated && details.Site->Bounds().Contains(point)) {
            return details.Site.get();
        }
    }
    return nullptr;
}

int32_t TuiGridMasterRowDetails::BottomLineHeight() const {
    const TuiGridLines lines = FViewInfo.GridLines();
    // Only glBoth and glHorizontal draw horizontal lines.
    return lines == glBoth || lines == glHorizontal ? TuiGridTableViewInfo::GridLineWidth : 0;
}

std::vector<TuiGridDetailsAreaViewInfo*> TuiGridMasterRowDetails::Areas() const {
    std::vector<TuiGridDetailsAreaViewInfo*> areas;
    for (const auto& [rowIndex, details] : FRows) {
        if (details.Area) {
            areas.push_back(details.Area.get());
        }
    }
    return areas;
}

std::vector<vcl::TRect> TuiGridMasterRowDetails::BottomLines() const {
    std::vector<vcl::TRect> lines;
    for (const TuiGridDetailsAreaViewInfo* area : Areas()) {
        // Only areas that draw a bottom border contribute a line.
        if (area->Borders().Contains(bBottom)) {
            lines.push_back(area->GetBorderBounds(bBottom));
        }
    }
    return lines;
}

std::vector<TuiGridDetailsSiteViewInfo*> TuiGridMasterRowDetails::Sites() const {
    std::vector<TuiGridDetailsSiteViewInfo*> sites;
    for (const auto& [rowIndex, details] : FRows) {
        sites.push_back(details.Site.get());
    }
    return sites;
}

} // namespace ui
