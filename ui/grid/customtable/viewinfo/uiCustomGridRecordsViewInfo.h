#pragma once
// TuiCustomGridRecordsViewInfo: the records laid out in a table-like view's records area, position 0 showing the top
// record: finding a record's view info, and painting them through the records painter its painter class makes. A
// descendant lays the records out and may name its own painter class.

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class TuiCanvas;
class TuiCustomGridRecordViewInfo;
class TuiCustomGridRecordsPainter;
class TuiCustomGridRecordsViewInfo;
class TuiCustomGridTableView;
class TuiCustomGridViewInfo;

// A records painter class: makes a painter of its class for one paint of the records.
using TuiCustomGridRecordsPainterClass =
    std::unique_ptr<TuiCustomGridRecordsPainter> (*)(TuiCanvas& canvas, TuiCustomGridRecordsViewInfo& viewInfo);

template <class TPainter>
std::unique_ptr<TuiCustomGridRecordsPainter> RecordsPainterOf(TuiCanvas& canvas,
                                                              TuiCustomGridRecordsViewInfo& viewInfo) {
    return std::make_unique<TPainter>(canvas, viewInfo);
}

class TuiCustomGridRecordsViewInfo {
public:
    explicit TuiCustomGridRecordsViewInfo(TuiCustomGridViewInfo& gridViewInfo);
    virtual ~TuiCustomGridRecordsViewInfo();
    TuiCustomGridRecordsViewInfo(const TuiCustomGridRecordsViewInfo&) = delete;
    TuiCustomGridRecordsViewInfo& operator=(const TuiCustomGridRecordsViewInfo&) = delete;

    TuiCustomGridViewInfo& GridViewInfo() const { return FGridViewInfo; }
    TuiCustomGridTableView& TableView() const;
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    TuiCustomGridRecordViewInfo& Items(int32_t position) const { return *FItems.at(static_cast<size_t>(position)); }
    // The laid-out view info of a view data row, or nullptr.
    TuiCustomGridRecordViewInfo* GetRecordViewInfo(int32_t rowIndex) const;
    // Paints the records on canvas through a painter of the painter class.
    void Paint(TuiCanvas& canvas);
    virtual TuiCustomGridRecordsPainterClass GetPainterClass() const;

protected:
    // The laid-out records, in position order; a descendant places them.
    void SetItems(std::vector<std::unique_ptr<TuiCustomGridRecordViewInfo>> items);
    std::vector<std::unique_ptr<TuiCustomGridRecordViewInfo>> TakeItems();
    void ClearItems();

private:
    TuiCustomGridViewInfo& FGridViewInfo;
    std::vector<std::unique_ptr<TuiCustomGridRecordViewInfo>> FItems;
};

} // namespace ui
