// The bands of a table view paint through the painter classes their view infos name: a program that derives from the
// header's, the footer's, the indicator's, the group-by box's, the filter bar's, a filter bar button's or the
// navigator site's painter, or from a special row's or a footer summary cell's, and puts it in changes that element's
// pixels and no others; so does a program's own table painter for the no-data text.

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/data/controller/rows/uiDataControllerGroups.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSitePainter.h"
#include "ui/grid/customtable/viewinfo/uiNavigatorSiteViewInfo.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/viewinfo/uiGridDataRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterButtonViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridNewItemRowViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowsViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterCellViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridRowFootersViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridTablePainter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

using ui_test::CountPixels;
using ui_test::RgbOf;

// Each painter of a program's own: its band all lime.
template <class TPainter>
class TLimeBandPainter : public TPainter {
public:
    using TPainter::TPainter;

protected:
    // Fills the whole of the view info's bounds lime, so the pixels show exactly the area this
    // painter was given. It works for any painter class with a matching constructor.
    void Paint() override { this->Canvas().FillRectColor(this->ViewInfo().Bounds(), vcl::clLime); }
};

// A navigator site painter of a program's own: the whole site lime.
class TLimeNavigatorSitePainter : public TuiNavigatorSitePainter {
public:
    using TuiNavigatorSitePainter::TuiNavigatorSitePainter;

protected:
    // The site painter is handed its bounds directly and fills all of them lime.
    void Paint(const vcl::TRect& bounds) override { Canvas().FillRectColor(bounds, vcl::clLime); }
};

// The painter classes a view puts in for its bands; nullptr: the band's own.
struct TBandPainterClasses {
    // Each case in the tests sets one field through a designated initializer and leaves the rest
    // nullptr, so only one band changes per painting.
    TuiCustomGridCellPainterClass Header = nullptr;
    TuiCustomGridCellPainterClass Footer = nullptr;
    TuiCustomGridCellPainterClass Indicator = nullptr;
    TuiCustomGridCellPainterClass GroupByBox = nullptr;
    TuiCustomGridCellPainterClass Filter = nullptr;
    TuiCustomGridCellPainterClass CustomizeButton = nullptr;
    TuiNavigatorSitePainterClass NavigatorSite = nullptr;
    TuiCustomGridCellPainterClass NewItemRow = nullptr;
    TuiCustomGridCellPainterClass FooterCell = nullptr;
    TuiCustomGridCellPainterClass RowFooterCell = nullptr;
};

// A group footer cell that paints through RowFooterCell when that class is set.
class TOwnRowFooterCellViewInfo : public TuiGridRowFooterCellViewInfo {
public:
    TOwnRowFooterCellViewInfo(TuiGridRowFooterViewInfo& footer, TuiGridColumn& column, TuiDataSummaryItem* summaryItem,
                              rtl::UnicodeString text, const TBandPainterClasses& classes)
        : TuiGridRowFooterCellViewInfo(footer, column, summaryItem, std::move(text)), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.RowFooterCell ? FClasses.RowFooterCell : TuiGridRowFooterCellViewInfo::GetPainterClass();
    }

private:
    // This refers to the Classes member of the table view info that built the footer, so it must
    // not outlive that object. The class is read on each GetPainterClass call, so a later
    // PaintWith takes effect.
    const TBandPainterClasses& FClasses;
};

class TOwnRowFooterViewInfo : public TuiGridRowFooterViewInfo {
public:
    TOwnRowFooterViewInfo(TuiGridTableViewInfo& tableViewInfo, int32_t rowIndex, const TuiGridRowFooterLevel& level,
                          const TBandPainterClasses& classes)
        : TuiGridRowFooterViewInfo(tableViewInfo, rowIndex, level), FClasses(classes) {}

protected:
    // The row footer builds each of its cells through this override, which is how the own cell
    // class gets into group footers.
    std::unique_ptr<TuiGridFooterCellViewInfo> CreateCell(TuiGridColumn& column, TuiDataSummaryItem* summaryItem,
                                                          rtl::UnicodeString text) override {
        return std::make_unique<TOwnRowFooterCellViewInfo>(*this, column, summaryItem, std::move(text), FClasses);
    }

private:
    const TBandPainterClasses& FClasses;
};

// The new-item row view info, which picks NewItemRow when that class is set.
class TOwnNewItemRowViewInfo : public TuiGridNewItemRowViewInfo {
public:
    TOwnNewItemRowViewInfo(TuiGridTableViewInfo& tableViewInfo, const TBandPainterClasses& classes)
        : TuiGridNewItemRowViewInfo(tableViewInfo), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.NewItemRow ? FClasses.NewItemRow : TuiGridNewItemRowViewInfo::GetPainterClass();
    }

private:
    const TBandPainterClasses& FClasses;
};

// The rows area makes the new-item row of the view's own kind.
class TOwnBandsRowsViewInfo : public TuiGridRowsViewInfo {
public:
    TOwnBandsRowsViewInfo(TuiGridTableViewInfo& tableViewInfo, const TBandPainterClasses& classes)
        : TuiGridRowsViewInfo(tableViewInfo), FClasses(classes) {}
    // The rows area builds the new-item row through this override, so the special row takes its
    // painter from the shared classes.
    std::unique_ptr<TuiGridNewItemRowViewInfo> CreateNewItemRow() override {
        return std::make_unique<TOwnNewItemRowViewInfo>(TableViewInfo(), FClasses);
    }

private:
    const TBandPainterClasses& FClasses;
};

// A band footer cell, which picks FooterCell when that class is set.
class TOwnFooterCellViewInfo : public TuiGridFooterCellViewInfo {
public:
    TOwnFooterCellViewInfo(TuiGridFooterViewInfo& footer, TuiGridColumn& column, TuiDataSummaryItem* summaryItem,
                           rtl::UnicodeString text, const TBandPainterClasses& classes)
        : TuiGridFooterCellViewInfo(footer, column, summaryItem, std::move(text)), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.FooterCell ? FClasses.FooterCell : TuiGridFooterCellViewInfo::GetPainterClass();
    }

private:
    const TBandPainterClasses& FClasses;
};

class TOwnFooterViewInfo : public TuiGridFooterViewInfo {
public:
    TOwnFooterViewInfo(TuiGridTableViewInfo& tableViewInfo, const TBandPainterClasses& classes)
        : TuiGridFooterViewInfo(tableViewInfo), FClasses(classes) {}

protected:
    // The band footer builds its summary cells through this override.
    std::unique_ptr<TuiGridFooterCellViewInfo> CreateCell(TuiGridColumn& column, TuiDataSummaryItem* summaryItem,
                                                          rtl::UnicodeString text) override {
        return std::make_unique<TOwnFooterCellViewInfo>(*this, column, summaryItem, std::move(text), FClasses);
    }

private:
    const TBandPainterClasses& FClasses;
};

// The filter bar's customize button, which picks CustomizeButton when that class is set.
class TOwnCustomizeButtonViewInfo : public TuiGridFilterCustomizeButtonViewInfo {
public:
    TOwnCustomizeButtonViewInfo(TuiGridFilterButtonsViewInfo& buttons, const TBandPainterClasses& classes)
        : TuiGridFilterCustomizeButtonViewInfo(buttons), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.CustomizeButton ? FClasses.CustomizeButton
                                        : TuiGridFilterCustomizeButtonViewInfo::GetPainterClass();
    }

private:
    const TBandPainterClasses& FClasses;
};

class TOwnHeaderViewInfo : public TuiGridHeaderViewInfo {
public:
    TOwnHeaderViewInfo(TuiGridTableViewInfo& tableViewInfo, const TBandPainterClasses& classes)
        : TuiGridHeaderViewInfo(tableViewInfo), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.Header ? FClasses.Header : TuiGridHeaderViewInfo::GetPainterClass();
    }

private:
    const TBandPainterClasses& FClasses;
};

class TOwnIndicatorViewInfo : public TuiGridIndicatorViewInfo {
public:
    TOwnIndicatorViewInfo(TuiGridTableViewInfo& tableViewInfo, const TBandPainterClasses& classes)
        : TuiGridIndicatorViewInfo(tableViewInfo), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.Indicator ? FClasses.Indicator : TuiGridIndicatorViewInfo::GetPainterClass();
    }

private:
    const TBandPainterClasses& FClasses;
};

class TOwnGroupByBoxViewInfo : public TuiGridGroupByBoxViewInfo {
public:
    TOwnGroupByBoxViewInfo(TuiGridTableViewInfo& tableViewInfo, const TBandPainterClasses& classes)
        : TuiGridGroupByBoxViewInfo(tableViewInfo), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.GroupByBox ? FClasses.GroupByBox : TuiGridGroupByBoxViewInfo::GetPainterClass();
    }

private:
    const TBandPainterClasses& FClasses;
};

class TOwnFilterViewInfo : public TuiGridFilterViewInfo {
public:
    TOwnFilterViewInfo(TuiGridTableViewInfo& tableViewInfo, const TBandPainterClasses& classes)
        : TuiGridFilterViewInfo(tableViewInfo), FClasses(classes) {}
    TuiCustomGridCellPainterClass GetPainterClass() const override {
        return FClasses.Filter ? FClasses.Filter : TuiGridFilterViewInfo::GetPainterClass();
    }
    // Only the customize button is replaced; buttons of every other kind are built by the base.
    std::unique_ptr<TuiCustomGridFilterButtonViewInfo> CreateButtonViewInfo(TuiGridFilterButtonsViewInfo& buttons,
                                                                            TuiGridFilterBarButtonKind kind) override {
        if (kind == fbbCustomize) {
            return std::make_unique<TOwnCustomizeButtonViewInfo>(buttons, FClasses);
        }
        return TuiGridFilterViewInfo::CreateButtonViewInfo(buttons, kind);
    }

private:
    const TBandPainterClasses& FClasses;
};

// Holds the classes the tests set and builds every band's view info with a reference to them. The
// footer and navigator site painter classes are chosen here, by overriding the table view info's
// own methods.
class TOwnBandsViewInfo : public TuiGridTableViewInfo {
public:
    using TuiGridTableViewInfo::TuiGridTableViewInfo;
    TBandPainterClasses Classes;

    TuiCustomGridCellPainterClass FooterPainterClass() const override {
        return Classes.Footer ? Classes.Footer : TuiGridTableViewInfo::FooterPainterClass();
    }
    TuiNavigatorSitePainterClass NavigatorSitePainterClass() const override {
        return Classes.NavigatorSite ? Classes.NavigatorSite : TuiGridTableViewInfo::NavigatorSitePainterClass();
    }

protected:
    // Each factory passes Classes by reference, so the band view infos read whatever PaintWith
    // assigned last.
    std::unique_ptr<TuiGridHeaderViewInfo> CreateHeaderViewInfo() override {
        return std::make_unique<TOwnHeaderViewInfo>(*this, Classes);
    }
    std::unique_ptr<TuiGridIndicatorViewInfo> CreateIndicatorViewInfo() override {
        return std::make_unique<TOwnIndicatorViewInfo>(*this, Classes);
    }
    std::unique_ptr<TuiGridGroupByBoxViewInfo> CreateGroupByBoxViewInfo() override {
        return std::make_unique<TOwnGroupByBoxViewInfo>(*this, Classes);
    }
    std::unique_ptr<TuiGridFilterViewInfo> CreateFilterViewInfo() override {
        return std::make_unique<TOwnFilterViewInfo>(*this, Classes);
    }
    std::unique_ptr<TuiGridFooterViewInfo> CreateFooterViewInfo() override {
        return std::make_unique<TOwnFooterViewInfo>(*this, Classes);
    }
    std::unique_ptr<TuiGridRowsViewInfo> CreateRowsViewInfo() override {
        return std::make_unique<TOwnBandsRowsViewInfo>(*this, Classes);
    }

public:
    // Called once per row footer, with the row index and the footer level, so every group footer
    // gets its own cells.
    std::unique_ptr<TuiGridRowFooterViewInfo> CreateRowFooterViewInfo(int32_t rowIndex,
                                                                      const TuiGridRowFooterLevel& level) override {
        return std::make_unique<TOwnRowFooterViewInfo>(*this, rowIndex, level, Classes);
    }
};

class TOwnBandsTableView : public TuiGridTableView {
public:
    using TuiGridTableView::TuiGridTableView;
    // The view's table painter paints the no-data text lime.
    bool LimeNoDataText = false;

protected:
    // This makes View->ViewInfo() a TOwnBandsViewInfo, which BandsViewInfo relies on for its
    // static_cast.
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        return std::make_unique<TOwnBandsViewInfo>(*this);
    }
    std::unique_ptr<TuiCustomGridPainter> CreatePainter() override;
};

// A table painter of a program's own, which paints the no-data text its way.
class TOwnTablePainter : public TuiGridTablePainter {
public:
    using TuiGridTablePainter::TuiGridTablePainter;

protected:
    // Falls back to the standard drawing unless the flag is set and there is no-data text to draw.
    void DrawNoDataText() override {
        if (!static_cast<TOwnBandsTableView&>(GridView()).LimeNoDataText || !CustomTableViewInfo().HasNoDataText()) {
            TuiGridTablePainter::DrawNoDataText();
            return;
        }
        // Fills the text's bounds lime in place of the text, then passes the same bounds to
        // ExcludeFromBackground.
        Canvas().FillRectColor(CustomTableViewInfo().NoDataTextBounds(), vcl::clLime);
        ExcludeFromBackground(CustomTableViewInfo().NoDataTextBounds());
    }
};

// Defined after TOwnTablePainter because it needs that class complete, while that class's body
// needs TOwnBandsTableView complete for its cast.
std::unique_ptr<TuiCustomGridPainter> TOwnBandsTableView::CreatePainter() {
    return std::make_unique<TOwnTablePainter>(*this);
}

class GridBandPaintersTest : public ui_test::GridTableLayoutTest {
protected:
    // Calls GridOnFormTest::SetUp directly, so the plain view from the base fixture is never made.
    // Every band is turned on: group-by box, filter bar, indicator, footer, navigator and new-item
    // row. There are four records and one sum on column 1 in the footer.
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TOwnBandsTableView(Form.get());
        View->OptionsView().SetGroupByBox(true);
        View->FilterBox().SetVisible(fvAlways);
        View->OptionsView().SetIndicator(true);
        View->OptionsView().SetFooter(true);
        View->OptionsView().SetNavigator(true);
        View->NewItemRow().SetVisible(true);
        Grid->Levels().Add().SetGridView(View);
        Fill(4);
        auto& sum =
            static_cast<TuiGridTableSummaryItem&>(View->DataController().Summary().FooterSummaryItems().AddItem());
        sum.SetColumn(View->Columns(1));
        sum.SetKind(skSum);
    }
    // The static_cast holds because TOwnBandsTableView creates a TOwnBandsViewInfo.
    TOwnBandsViewInfo& BandsViewInfo() const { return static_cast<TOwnBandsViewInfo&>(View->ViewInfo()); }
    TOwnBandsTableView& OwnView() const { return static_cast<TOwnBandsTableView&>(*View); }
    // The classes are set before laying out and painting, so both the layout and the painting of
    // this call use them.
    std::unique_ptr<ui_test::TGridCanvasSurface> PaintWith(const TBandPainterClasses& classes) {
        BandsViewInfo().Classes = classes;
        Layout();
        return Paint();
    }
};

// Intersects band with client without normalising the result. A band from 0 to 10 against a client
// from 20 to 30 gives Left 20 and Right 10, so the result has a negative width.
vcl::TRect ShownPart(const vcl::TRect& band, const vcl::TRect& client) {
    return {std::max(band.Left, client.Left), std::max(band.Top, client.Top), std::min(band.Right, client.Right),
            std::min(band.Bottom, client.Bottom)};
}

// The footer's one summary cell.
vcl::TRect FooterCellBounds(TuiGridTableViewInfo& layout) {
    // Returns the first cell that has a summary item, or an empty rect when there is none, which
    // the callers' IsEmpty assertions catch.
    for (int32_t i = 0; i < layout.Footer().CellCount(); ++i) {
        if (layout.Footer().Cells(i).SummaryItem != nullptr) {
            return layout.Footer().Cells(i).Bounds;
        }
    }
    return {};
}

// Every pixel that differs between the two paintings lies in one of the elements, and some do.
void ExpectOnlyElementsDiffer(const ui_test::TDibSurface& standard, const ui_test::TDibSurface& own,
                              const std::vector<vcl::TRect>& elements, const vcl::TRect& surface) {
    // Only Right and Bottom of surface are used; the scan always starts at 0, 0.
    int differing = 0;
    for (int y = 0; y < surface.Bottom; ++y) {
        for (int x = 0; x < surface.Right; ++x) {
            if (standard.Pixel(x, y) != own.Pixel(x, y)) {
                ++differing;
                // The ASSERT returns from this helper at the first differing pixel that lies
                // outside every element, and reports its coordinates.
                ASSERT_TRUE(std::any_of(elements.begin(), elements.end(),
                                        [x, y](const vcl::TRect& element) {
                                            return element.Contains({x, y});
                                        }))
                    << x << ", " << y;
            }
        }
    }
    // At least one pixel must differ, so a painter class that was never used fails the check.
    EXPECT_GT(differing, 0);
}

void ExpectOnlyElementDiffers(const ui_test::TDibSurface& standard, const ui_test::TDibSurface& own,
                              const vcl::TRect& element, const vcl::TRect& surface) {
    ExpectOnlyElementsDiffer(standard, own, {element}, surface);
}

TEST_F(GridBandPaintersTest, ABandsOwnPainterChangesThatBandsPixelsAndNoOthers) {
    const auto standard = PaintWith({});
    const TuiGridTableViewInfo& viewInfo = BandsViewInfo();
    const vcl::TColor lime = RgbOf(vcl::clLime);
    // The standard painting must show no lime, so every lime pixel later comes from an own
    // painter.
    ASSERT_EQ(CountPixels(standard->Surface, viewInfo.ClientBounds(), lime), 0);
    // Each element's bounds as they show on the surface: the bands within the client bounds, the navigator site
    // below them.
    const struct {
        const char* Band;
        TBandPainterClasses Classes;
        // The bounds are taken from the layout after each case's painting, as the element shows on
        // the surface.
        vcl::TRect (*Bounds)(TuiGridTableViewInfo&);
    } cases[] = {
        {"header",
         {.Header = &CellPainterOf<TLimeBandPainter<TuiGridHeaderPainter>>},
         [](TuiGridTableViewInfo& layout) { return ShownPart(layout.Header().Bounds(), layout.ClientBounds()); }},
        {"footer",
         {.Footer = &CellPainterOf<TLimeBandPainter<TuiGridFooterPainter>>},
         [](TuiGridTableViewInfo& layout) { return ShownPart(layout.Footer().Bounds(), layout.ClientBounds()); }},
        {"indicator",
         {.Indicator = &CellPainterOf<TLimeBandPainter<TuiGridIndicatorPainter>>},
         [](TuiGridTableViewInfo& layout) { return ShownPart(layout.Indicator().Bounds(), layout.ClientBounds()); }},
        {"group-by box",
         {.GroupByBox = &CellPainterOf<TLimeBandPainter<TuiGridGroupByBoxPainter>>},
         [](TuiGridTableViewInfo& layout) { return ShownPart(layout.GroupByBox().Bounds(), layout.ClientBounds()); }},
        {"filter bar",
         {.Filter = &CellPainterOf<TLimeBandPainter<TuiGridFilterPainter>>},
         [](TuiGridTableViewInfo& layout) { return ShownPart(layout.FilterBar().Bounds(), layout.ClientBounds()); }},
        {"filter bar's customize button",
         {.CustomizeButton = &CellPainterOf<TLimeBandPainter<TuiGridFilterCustomizeButtonPainter>>},
         [](TuiGridTableViewInfo& layout) { return layout.FilterBar().ButtonBounds(fbbCustomize); }},
        {"new-item row",
         {.NewItemRow = &CellPainterOf<TLimeBandPainter<TuiGridNewItemRowPainter>>},
         [](TuiGridTableViewInfo& layout) { return ShownPart(layout.SpecialRows(0).Bounds(), layout.ClientBounds()); }},
        {"footer's summary cell",
         {.FooterCell = &CellPainterOf<TLimeBandPainter<TuiGridFooterCellPainter>>},
         [](TuiGridTableViewInfo& layout) { return FooterCellBounds(layout); }},
        {"navigator site",
         {.NavigatorSite = &NavigatorSitePainterOf<TLimeNavigatorSitePainter>},
         [](TuiGridTableViewInfo& layout) { return ShownPart(layout.NavigatorSite().Bounds(), DefaultBounds); }},
    };
    // Each case paints with only its own class set, then requires its element to be all lime and
    // every other pixel to match the standard painting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Band);
        const auto own = PaintWith(c.Classes);
        const vcl::TRect element = c.Bounds(BandsViewInfo());
        ASSERT_FALSE(element.IsEmpty());
        EXPECT_EQ(CountPixels(own->Surface, element, lime), element.Width() * element.Height());
        ExpectOnlyElementDiffers(standard->Surface, own->Surface, element, DefaultBounds);
    }
    // Painting again with no classes must reproduce the standard painting pixel for pixel, so no
    // case leaves a class behind.
    EXPECT_EQ(PaintWith({})->Surface.Pixels(), standard->Surface.Pixels()) << "the bands' own painters again";
}

TEST_F(GridBandPaintersTest, AGroupFootersOwnSummaryCellsPaintThroughTheirOwnPainter) {
    // Room for the rows: no bands above or below them.
    View->NewItemRow().SetVisible(false);
    View->OptionsView().SetGroupByBox(false);
    View->FilterBox().SetVisible(fvNever);
    View->OptionsView().SetFooter(false);
    // Four records give groups of three records and of one record, and FullExpand opens both so
    // their footers show.
    GroupByThrees();
    View->DataController().Groups().FullExpand();
    View->OptionsView().SetGroupFooters(gfVisibleWhenExpanded);
    auto& item =
        static_cast<TuiGridTableSummaryItem&>(View->DataController().Summary().DefaultGroupSummaryItems().AddItem());
    item.SetColumn(View->Columns(1));
    item.SetKind(skSum);
    // spFooter places the sum in the group footers rather than in the group rows.
    item.SetPosition(spFooter);
    const auto standard = PaintWith({});
    // Only the group footer cells get the lime painter; the band footer is off.
    const auto own = PaintWith({.RowFooterCell = &CellPainterOf<TLimeBandPainter<TuiGridFooterCellPainter>>});
    // The summary cells of every group footer laid out, as far as the rows area shows them (the footer band lies
    // over its end).
    std::vector<vcl::TRect> cells;
    TuiGridTableViewInfo& viewInfo = BandsViewInfo();
    const vcl::TRect rowsArea = ShownPart(viewInfo.Placement().RowsAreaBounds, viewInfo.ClientBounds());
    for (int32_t position = 0; position < viewInfo.RowCount(); ++position) {
        const TuiGridRowFootersViewInfo* footers = viewInfo.Rows(position).Footers();
        for (int32_t i = 0; footers && i < footers->Count(); ++i) {
            const TuiGridRowFooterViewInfo& footer = footers->Footers(i);
            for (int32_t cell = 0; cell < footer.CellCount(); ++cell) {
                // Cells without a summary item or with empty bounds are skipped, since the lime
                // painter has nothing to show there.
                if (footer.Cells(cell).SummaryItem != nullptr && !footer.Cells(cell).Bounds.IsEmpty()) {
                    cells.push_back(ShownPart(footer.Cells(cell).Bounds, rowsArea));
                }
            }
        }
    }
    ASSERT_FALSE(cells.empty());
    const vcl::TColor lime = RgbOf(vcl::clLime);
    for (const vcl::TRect& cell : cells) {
        // std::max turns the negative size of a cell that lies wholly outside the rows area into 0
        // expected pixels.
        EXPECT_EQ(CountPixels(own->Surface, cell, lime), std::max(cell.Width(), 0) * std::max(cell.Height(), 0));
    }
    ExpectOnlyElementsDiffer(standard->Surface, own->Surface, cells, DefaultBounds);
}

TEST_F(GridBandPaintersTest, AViewsOwnTablePainterPaintsTheNoDataTextItsWayAndNothingElse) {
    // With zero records the view shows its no-data text, which the assertion below confirms.
    View->DataController().SetRecordCount(0);
    const auto standard = PaintWith({});
    TuiGridTableViewInfo& viewInfo = BandsViewInfo();
    ASSERT_TRUE(viewInfo.HasNoDataText());
    // The text's bounds right of the indicator, which the records' clip keeps.
    const vcl::TRect noData =
        ShownPart(viewInfo.NoDataTextBounds(),
                  vcl::Rect(viewInfo.Indicator().Bounds().Right, 0, DefaultBounds.Right, DefaultBounds.Bottom));
    ASSERT_FALSE(noData.IsEmpty());
    // The standard painting must have no lime over the text, so any lime later comes from the own
    // painter.
    ASSERT_EQ(CountPixels(standard->Surface, noData, RgbOf(vcl::clLime)), 0);
    OwnView().LimeNoDataText = true;
    const auto own = PaintWith({});
    // With the flag set, the whole clipped text area must be lime, and no pixel outside it may
    // change.
    EXPECT_EQ(CountPixels(own->Surface, noData, RgbOf(vcl::clLime)), noData.Width() * noData.Height());
    ExpectOnlyElementDiffers(standard->Surface, own->Surface, noData, DefaultBounds);
}

} // namespace
} // namespace ui
