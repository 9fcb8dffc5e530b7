#pragma once
// TuiGridColumnContainerViewInfo: a band that lays out column headers, one item per column it shows, in the order of
// its columns: the header band here. The items are made through CreateItem, so a descendant puts in its own kind of
// column header (which may name its own painter class). Its painter clips to the band and paints the band's content
// and its items in the order the band's painter sets.

#include "ui/grid/tableview/viewinfo/uiGridPartViewInfo.h"

#include <memory>
#include <span>
#include <vector>

namespace ui {

class TuiGridColumn;
class TuiGridColumnHeaderViewInfo;
enum TuiGridColumnContainerKind : uint8_t;

class TuiGridColumnContainerViewInfo : public TuiCustomGridPartViewInfo {
    RTL_DECLARE_CLASS(TuiGridColumnContainerViewInfo, TuiCustomGridPartViewInfo)
public:
    explicit TuiGridColumnContainerViewInfo(TuiGridTableViewInfo& tableViewInfo);
    ~TuiGridColumnContainerViewInfo() override;

    virtual TuiGridColumnContainerKind ContainerKind() const = 0;
    // One item per column, in the columns' order; the items made before go.
    void CreateItems(std::span<TuiGridColumn* const> columns);
    void ClearItems();
    int32_t ItemCount() const { return static_cast<int32_t>(FItems.size()); }
    TuiGridColumnHeaderViewInfo& Items(int32_t index) const { return *FItems.at(static_cast<size_t>(index)); }
    // Items still pressed by a press whose release never comes to them (it became a drag, or was cancelled) come up.
    void ReleasePressedItems();
    // Moves the band and its items sideways.
    void OffsetItems(int32_t dx);
    // The band's colour and bitmap as its styles give them now.
    virtual void GetBandParams(TuiDrawParams& params) const = 0;

    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // The column header of one column of the band.
    virtual std::unique_ptr<TuiGridColumnHeaderViewInfo> CreateItem(TuiGridColumn& column) = 0;

private:
    std::vector<std::unique_ptr<TuiGridColumnHeaderViewInfo>> FItems;
};

} // namespace ui
