// The bands of a table view paint through the painter classes their view infos name: a program that derives from the
// header's, the footer's, the indicator's, the group-by box's or the filter bar's painter and puts it in changes that
// band's pixels and no others.

#include "tests/ui/grid/tableview/viewinfo/GridTableLayoutSupport.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/customtable/uiCustomGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableSummaryItem.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFilterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridFooterViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridGroupByBoxViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridHeaderViewInfo.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorPainter.h"
#include "ui/grid/tableview/viewinfo/uiGridIndicatorViewInfo.h"

#include <gtest/gtest.h>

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
    void Paint() override { this->Canvas().FillRectColor(this->ViewInfo().Bounds(), vcl::clLime); }
};

// The painter classes a view puts in for its bands; nullptr: the band's own.
struct TBandPainterClasses {
    TuiCustomGridCellPainterClass Header = nullptr;
    TuiCustomGridCellPainterClass Footer = nullptr;
    TuiCustomGridCellPainterClass Indicator = nullptr;
    TuiCustomGridCellPainterClass GroupByBox = nullptr;
    TuiCustomGridCellPainterClass Filter = nullptr;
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

private:
    const TBandPainterClasses& FClasses;
};

class TOwnBandsViewInfo : public TuiGridTableViewInfo {
public:
    using TuiGridTableViewInfo::TuiGridTableViewInfo;
    TBandPainterClasses Classes;

    TuiCustomGridCellPainterClass FooterPainterClass() const override {
        return Classes.Footer ? Classes.Footer : TuiGridTableViewInfo::FooterPainterClass();
    }

protected:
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
};

class TOwnBandsTableView : public TuiGridTableView {
public:
    using TuiGridTableView::TuiGridTableView;

protected:
    std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo() override {
        return std::make_unique<TOwnBandsViewInfo>(*this);
    }
};

class GridBandPaintersTest : public ui_test::GridTableLayoutTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TOwnBandsTableView(Form.get());
        View->OptionsView().SetGroupByBox(true);
        View->FilterBox().SetVisible(fvAlways);
        View->OptionsView().SetIndicator(true);
        View->OptionsView().SetFooter(true);
        Grid->Levels().Add().SetGridView(View);
        Fill(4);
        auto& sum =
            static_cast<TuiGridTableSummaryItem&>(View->DataController().Summary().FooterSummaryItems().AddItem());
        sum.SetColumn(View->Columns(1));
        sum.SetKind(skSum);
    }
    TOwnBandsViewInfo& BandsViewInfo() const { return static_cast<TOwnBandsViewInfo&>(View->ViewInfo()); }
    std::unique_ptr<ui_test::TGridCanvasSurface> PaintWith(const TBandPainterClasses& classes) {
        BandsViewInfo().Classes = classes;
        Layout();
        return Paint();
    }
};

vcl::TRect ShownPart(const vcl::TRect& band, const vcl::TRect& client) {
    return {std::max(band.Left, client.Left), std::max(band.Top, client.Top), std::min(band.Right, client.Right),
            std::min(band.Bottom, client.Bottom)};
}

TEST_F(GridBandPaintersTest, ABandsOwnPainterChangesThatBandsPixelsAndNoOthers) {
    const auto standard = PaintWith({});
    const TuiGridTableViewInfo& viewInfo = BandsViewInfo();
    const vcl::TColor lime = RgbOf(vcl::clLime);
    ASSERT_EQ(CountPixels(standard->Surface, viewInfo.ClientBounds(), lime), 0);
    const struct {
        const char* Band;
        TBandPainterClasses Classes;
        vcl::TRect (*Bounds)(const TuiGridTableViewInfo&);
    } cases[] = {
        {"header",
         {&CellPainterOf<TLimeBandPainter<TuiGridHeaderPainter>>, nullptr, nullptr, nullptr, nullptr},
         [](const TuiGridTableViewInfo& layout) { return layout.Header().Bounds(); }},
        {"footer",
         {nullptr, &CellPainterOf<TLimeBandPainter<TuiGridFooterPainter>>, nullptr, nullptr, nullptr},
         [](const TuiGridTableViewInfo& layout) { return layout.Footer().Bounds(); }},
        {"indicator",
         {nullptr, nullptr, &CellPainterOf<TLimeBandPainter<TuiGridIndicatorPainter>>, nullptr, nullptr},
         [](const TuiGridTableViewInfo& layout) { return layout.Indicator().Bounds(); }},
        {"group-by box",
         {nullptr, nullptr, nullptr, &CellPainterOf<TLimeBandPainter<TuiGridGroupByBoxPainter>>, nullptr},
         [](const TuiGridTableViewInfo& layout) { return layout.GroupByBox().Bounds(); }},
        {"filter bar",
         {nullptr, nullptr, nullptr, nullptr, &CellPainterOf<TLimeBandPainter<TuiGridFilterPainter>>},
         [](const TuiGridTableViewInfo& layout) { return layout.FilterBar().Bounds(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Band);
        const auto own = PaintWith(c.Classes);
        const vcl::TRect band = ShownPart(c.Bounds(viewInfo), viewInfo.ClientBounds());
        ASSERT_FALSE(band.IsEmpty());
        EXPECT_EQ(CountPixels(own->Surface, band, lime), band.Width() * band.Height());
        int differing = 0;
        for (int y = 0; y < DefaultBounds.Bottom; ++y) {
            for (int x = 0; x < DefaultBounds.Right; ++x) {
                if (standard->Surface.Pixel(x, y) != own->Surface.Pixel(x, y)) {
                    ++differing;
                    ASSERT_TRUE(band.Contains(vcl::Point(x, y))) << x << ", " << y;
                }
            }
        }
        EXPECT_GT(differing, 0);
    }
    EXPECT_EQ(PaintWith({})->Surface.Pixels(), standard->Surface.Pixels()) << "the bands' own painters again";
}

} // namespace
} // namespace ui
