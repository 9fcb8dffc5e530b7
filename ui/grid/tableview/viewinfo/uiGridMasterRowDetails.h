#pragma once
// The details of a master view's expanded rows. Under an expanded row's data part, one level indent in (right of the
// expand buttons' column), a details site shows the record's active detail: the clone of the child level's pattern
// made for the record, with the master level's child levels as tabs when the level shows them. The site is at most
// as high as the rows area leaves below the row's data, and never higher than the level's MaxDetailHeight. The sites
// are made again with every layout; the tab strip's position goes from one to the next through the row's cache item.

#include "ui/grid/control/uiGridDetailsSite.h"
#include "ui/grid/tableview/layout/uiGridTablePlacement.h"
#include "ui/grid/tableview/viewinfo/uiGridDetailsAreaViewInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TuiGridTableView;
class TuiGridTableViewInfo;

class TuiGridDetailsSiteViewInfo : public TuiCustomGridDetailsSiteViewInfo {
    RTL_DECLARE_CLASS(TuiGridDetailsSiteViewInfo, TuiCustomGridDetailsSiteViewInfo)
public:
    // The site of the row rowIndex of the master's view data; restHeight is what the rows area leaves below the
    // row's data part.
    TuiGridDetailsSiteViewInfo(TuiGridTableViewInfo& masterViewInfo, int32_t rowIndex, int32_t restHeight);
    ~TuiGridDetailsSiteViewInfo() override;

    TuiGridTableViewInfo& MasterViewInfo() const { return FMasterViewInfo; }
    int32_t RowIndex() const { return FRowIndex; }
    int32_t RecordIndex() const;
    // The site spans the master's rows right of the expand buttons' column.
    int32_t CalculateWidth() override;
    // The record's active detail level; when its tab is hidden (no data, TabsForEmptyDetails off), the first child
    // level whose tab shows.
    TuiGridLevel* GetActiveLevel() const override;
    // The master view's site.
    vcl::TWinControl* GetContainer() const override;
    bool ShowTabAccelerators() const override { return true; }
    // The row's record.
    rtl::TObject* GetMasterRecord() const override;
    // Left tabs close with the master's grid line under them; top tabs are the common ones.
    TuiCustomGridDetailsSiteTabsViewInfoClass GetTabsViewInfoClass() const override;
    void InitTabHitTest(TuiGridDetailsSiteTabHitTest& hitTest) const override;
    // The record shows level's detail from now on; with focusView that detail takes the focus.
    void ActiveLevelChanged(TuiGridLevel& level, bool focusView) override;
    // The level limits the details and they reached the limit (at the site's height, or at height).
    bool IsAtMaxDetailHeight() const;
    bool IsAtMaxDetailHeight(int32_t height) const;

protected:
    // The record's clone of the active level, brought up to date with its pattern first.
    TuiCustomGridView* GetActiveGridViewValue() const override;
    // The record's clone of level has records.
    bool HasDetailData(const TuiGridLevel& level) const override;
    int32_t GetMaxHeight() const override;
    int32_t GetMaxNormalHeight() const override;
    int32_t GetMaxWidth() const override;

private:
    TuiGridTableView& MasterView() const;
    bool IsMasterDestroying() const;

    TuiGridTableViewInfo& FMasterViewInfo;
    int32_t FRowIndex;
    int32_t FRestHeight;
};

class TuiGridMasterRowDetails {
public:
    // The normal height of a row shown below the first whose details the rows area cuts: so high that no page counts
    // the row as shown whole.
    static constexpr int32_t NotFittingRowHeight = 0x3FFFFFFF;

    explicit TuiGridMasterRowDetails(TuiGridTableViewInfo& viewInfo) : FViewInfo(viewInfo) {}
    ~TuiGridMasterRowDetails();
    TuiGridMasterRowDetails(const TuiGridMasterRowDetails&) = delete;
    TuiGridMasterRowDetails& operator=(const TuiGridMasterRowDetails&) = delete;

    // A new layout: every site goes (each hands its tab state to its row's cache item first), and the rows' heights
    // are measured anew.
    void Reset();
    // The expanded rows among those from topRowIndex down that fill rowsAreaHeight get their sites, and each site's
    // height joins its row's height in heights (once per layout).
    void AddHeights(std::vector<int32_t>& heights, int32_t topRowIndex, int32_t rowsAreaHeight);
    // The row's height without its details.
    int32_t DataHeight(int32_t rowIndex, int32_t height) const;
    // The height a laid-out expanded row needs whole: its details uncut; NotFittingRowHeight when the rows area cuts
    // them and the row is not the first shown, unless the level's MaxDetailHeight cut them. Other rows: height.
    int32_t NormalHeight(int32_t rowIndex, int32_t height) const;
    // The height an expanded row needs whole: a laid-out row's NormalHeight; one not laid out has its details
    // measured once per layout through a site that is never shown. Height, which holds no details, for other rows.
    int32_t WholeHeight(int32_t rowIndex, int32_t height);
    // A row's placement cut to its data part.
    TuiGridRowPlacement DataPart(const TuiGridRowPlacement& placement) const;
    // Lays each site out under its row's data part in rows (full placements), right of the level indents; the sites
    // of rows not among them go. With keptRowsMove, the rows laid out before moved by that many pixels: their sites
    // and the detail views' windows move with them, without a new layout.
    void Calculate(const std::vector<TuiGridRowPlacement>& rows, int32_t levelIndentsWidth,
                   std::optional<int32_t> keptRowsMove = std::nullopt);
    // nullptr for a collapsed row or one not laid out.
    TuiGridDetailsSiteViewInfo* SiteOfRow(int32_t rowIndex) const;
    // The bottom of a laid-out row's details with their closing grid line; nullopt without laid-out details.
    std::optional<int32_t> DetailsBottom(int32_t rowIndex) const;
    // The laid-out site whose bounds hold point, or nullptr.
    TuiGridDetailsSiteViewInfo* SiteAt(vcl::TPoint point) const;
    // The laid-out sites from the top row down.
    std::vector<TuiGridDetailsSiteViewInfo*> Sites() const;
    // The areas the laid-out sites fill, each with its closing grid line, from the top row down.
    std::vector<TuiGridDetailsAreaViewInfo*> Areas() const;
    // The grid lines closing the laid-out details at their bottom, when the view draws horizontal grid lines.
    std::vector<vcl::TRect> BottomLines() const;

private:
    using TSitePtr = std::unique_ptr<TuiGridDetailsSiteViewInfo, rtl::TComponentDeleter>;
    struct TRowDetails {
        TSitePtr Site;
        int32_t DataHeight = 0;
        int32_t SiteHeight = 0;
        // The first row the layout shows: its details are cut rather than the row left out.
        bool FirstShown = false;
        bool Calculated = false;
        // Made at the first calculation; goes before the site it surrounds.
        std::unique_ptr<TuiGridDetailsAreaViewInfo> Area;
    };
    bool IsExpandedDataRow(int32_t rowIndex) const;
    // The height of the details of a row not laid out, uncut (MaxDetailHeight still applies), with their closing
    // grid line.
    int32_t WholeDetailsHeight(int32_t rowIndex);
    // Hands the site's tab state to its row's cache item; the site goes afterwards.
    void HandOver(TuiGridDetailsSiteViewInfo& site) const;
    // Every site goes, each handing its state over first.
    void Clear();
    TSitePtr CreateSite(int32_t rowIndex, int32_t restHeight) const;
    // The height of the grid line under the details: none without horizontal grid lines.
    int32_t BottomLineHeight() const;

    TuiGridTableViewInfo& FViewInfo;
    std::map<int32_t, TRowDetails> FRows;
    // The heights without details of the expanded rows measured in this layout, also after their sites went.
    std::map<int32_t, int32_t> FDataHeights;
    // The uncut details heights of expanded rows measured for pages in this layout.
    std::map<int32_t, int32_t> FWholeDetailsHeights;
};

} // namespace ui
