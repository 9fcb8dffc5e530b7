/*
 * Tests how table view styles resolve draw parameters for headers, footers, group rows, previews
 * and content. Without styles, the defaults come from the look-and-feel painter. A style set on
 * the view overrides those defaults, a column's own style overrides the view's, and an event can
 * replace the style that lookup found. TDataKeepingTableStyles overrides the default lookup to
 * record which cell position object a lookup passed as its data. The last test finds the style
 * sheet class by name and serves the view's styles from a sheet.
 */
#include "ui/grid/tableview/uiGridTableViewStyles.h"

#include "rtl/core/ClassRegistry.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/styles/uiStyles.h"
#include "ui/data/controller/summary/uiDataSummary.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridColumnStyles.h"
#include "ui/grid/tableview/uiGridColumnSummary.h"
#include "ui/grid/tableview/uiGridRows.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// What a lookup's style data named, as seen during the lookup (the data lives only as long).
struct TSeenCellPos {
    // Set when the data was a cell position.
    bool CellPos = false;
    // Set when the data was a data cell position and not a cell position.
    bool DataCellPos = false;
    TuiCustomGridRecord* Record = nullptr;
    TuiCustomGridTableItem* Item = nullptr;
};

// Copies the record and item out of the lookup's data, which is valid only during the lookup. Data
// of any other class, or null data, leaves both flags false.
TSeenCellPos SeenCellPos(rtl::TObject* data) {
    TSeenCellPos seen;
    if (const auto* cellPos = dynamic_cast<TuiGridCellPos*>(data)) {
        // The cell position test comes first, so data matching both classes is counted as a cell
        // position.
        seen = {true, false, cellPos->GridRecord, cellPos->Item};
    } else if (const auto* dataCellPos = dynamic_cast<TuiGridDataCellPos*>(data)) {
        seen = {false, true, dataCellPos->GridRecord, dataCellPos->Item};
    }
    return seen;
}

// Styles that keep what the default lookups of the selection and even content styles were asked for.
class TDataKeepingTableStyles : public TuiGridTableViewStyles {
public:
    using TuiGridTableViewStyles::TuiGridTableViewStyles;
    // Records the data of the selection, inactive and even-content lookups, then passes every
    // index to the base class so the params still come out as usual.
    void GetDefaultDrawParams(int32_t index, rtl::TObject* data, TuiDrawParams& params) override {
        if (index == vsSelection || index == vsInactive) {
            Selection = SeenCellPos(data);
        } else if (index == vsContentEven) {
            Content = SeenCellPos(data);
        }
        TuiGridTableViewStyles::GetDefaultDrawParams(index, data, params);
    }

    TSeenCellPos Selection;
    TSeenCellPos Content;
};

class GridTableViewStylesTest : public ui_test::GridOnFormTest {
protected:
    // Two records and two columns, with column 1 holding integers. Record 0 is an even row and
    // record 1 an odd row for the content colours.
    void SetUp() override {
        GridOnFormTest::SetUp();
        View = new TuiGridTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        View->CreateColumn();
        View->CreateColumn();
        View->DataController().ChangeValueTypeClass(1, &TuiIntegerValueType::Instance());
        View->DataController().SetRecordCount(2);
    }
    // The form owns the new style, so tests never delete the styles they make.
    TuiStyle* NewStyle(vcl::TColor color) const {
        auto* style = new TuiStyle(Form.get());
        style->SetColor(color);
        return style;
    }
    const TuiCustomLookAndFeelPainter& Painter() const { return *View->LookAndFeelPainter(); }
    TuiGridColumn* Column(int32_t index) const { return View->Columns(index); }

    TuiGridTableView* View = nullptr;
};

// Each lookup is compared with the painter's matching colour, so this test holds for any look and
// feel.
TEST_F(GridTableViewStylesTest, WithoutStylesEachPartTakesThePaintersColours) {
    TuiGridTableViewStyles& styles = View->Styles();
    TuiDrawParams header;
    styles.GetHeaderParams(Column(0), header);
    EXPECT_EQ(header.Color, Painter().HeaderColor());
    EXPECT_EQ(header.TextColor, Painter().HeaderTextColor());
    EXPECT_NE(header.Font, nullptr);
    TuiDrawParams footer;
    // Without a row, a column's summary item or a level (-1), the footer falls back to the
    // painter's footer colour.
    styles.GetFooterParams(nullptr, Column(0), -1, nullptr, footer);
    EXPECT_EQ(footer.Color, Painter().FooterColor());
    TuiDrawParams group;
    styles.GetGroupParams(nullptr, 0, group);
    EXPECT_EQ(group.Color, Painter().GroupRowColor());
    // The Office 11 group row style switches the group colours to the painter's Office 11 colours.
    // The same params object is reused, so its colours are overwritten.
    View->OptionsView().SetGroupRowStyle(grsOffice11);
    styles.GetGroupParams(nullptr, 0, group);
    EXPECT_EQ(group.Color, Painter().Office11GroupRowColor(false));
    EXPECT_EQ(group.TextColor, Painter().Office11GroupTextColor());
    TuiDrawParams infoText;
    // The filter row's info text keeps the even content background but is drawn in the system gray
    // text colour.
    styles.ResolveDrawParams(TuiGridTableViewStyles::vsFilterRowInfoText, View->ViewData().GetRecordAt(0), nullptr,
                             infoText);
    EXPECT_EQ(infoText.Color, Painter().ContentEvenColor());
    EXPECT_EQ(infoText.TextColor, vcl::clGrayText);
    TuiDrawParams preview;
    // Record 1 is an odd row, so the preview takes the odd content background and draws its text
    // in the link colour.
    styles.GetPreviewParams(View->ViewData().GetRecordAt(1), Column(0), preview);
    EXPECT_EQ(preview.Color, Painter().ContentOddColor());
    EXPECT_EQ(preview.TextColor, Painter().LinkColor());
}

// The selection styles' data is a cell position, the even and odd content styles' a data cell position; each names
// the record and the item the lookup was for.
TEST_F(GridTableViewStylesTest, SelectionLookupsCarryACellPositionAndContentLookupsADataCellPosition) {
    // A separate styles object for the view records the data of its lookups. The view keeps using
    // its own styles.
    TDataKeepingTableStyles styles(View);
    TuiCustomGridRecord* record = View->ViewData().GetRecordAt(0);
    ASSERT_NE(record, nullptr);
    TuiGridColumn* column = Column(0);

    TuiDrawParams selection;
    styles.GetSelectionParams(record, column, selection);
    EXPECT_TRUE(styles.Selection.CellPos);
    EXPECT_FALSE(styles.Selection.DataCellPos);
    EXPECT_EQ(styles.Selection.Record, record);
    EXPECT_EQ(styles.Selection.Item, column);

    // With a style in the even content slot, the lookup still records the default params' data,
    // and the style's yellow wins over them.
    styles.SetStyle(TuiGridTableViewStyles::vsContentEven, NewStyle(vcl::clYellow));
    TuiDrawParams content;
    styles.GetContentParams(record, column, content);
    EXPECT_TRUE(styles.Content.DataCellPos);
    EXPECT_FALSE(styles.Content.CellPos);
    EXPECT_EQ(styles.Content.Record, record);
    EXPECT_EQ(styles.Content.Item, column);
    EXPECT_EQ(content.Color, vcl::clYellow);
    // Empties the slot again before the local styles object is destroyed at the end of the test.
    styles.SetStyle(TuiGridTableViewStyles::vsContentEven, nullptr);
}

TEST_F(GridTableViewStylesTest, AnEventsStyleWinsOverTheIndexAndAColumnsStyleOverTheViews) {
    TuiGridTableViewStyles& styles = View->Styles();
    // The view's header style applies to every column header unless the column sets its own.
    styles.SetStyle(TuiGridTableViewStyles::vsHeader, NewStyle(vcl::clRed));
    TuiDrawParams params;
    Column(0)->Styles().GetHeaderParams(params);
    EXPECT_EQ(params.Color, vcl::clRed);
    // Column 0's own header style (lime) overrides the view's red, while column 1 keeps the view's
    // style.
    Column(0)->Styles().SetStyle(TuiGridColumnStyles::isHeader, NewStyle(vcl::clLime));
    Column(0)->Styles().GetHeaderParams(params);
    EXPECT_EQ(params.Color, vcl::clLime);
    Column(1)->Styles().GetHeaderParams(params);
    EXPECT_EQ(params.Color, vcl::clRed);

    TuiStyle* blue = NewStyle(vcl::clBlue);
    TuiGridColumn* asked = nullptr;
    // The event gets the column and whatever style was found so far, and the style it returns
    // wins. Column 1 turns blue although the view's header style is red.
    styles.SetOnGetHeaderStyle([&](TuiGridTableView&, TuiGridColumn* column, TuiStyle*& style) {
        asked = column;
        style = blue;
    });
    Column(1)->Styles().GetHeaderParams(params);
    EXPECT_EQ(asked, Column(1));
    EXPECT_EQ(params.Color, vcl::clBlue);
}

TEST_F(GridTableViewStylesTest, FooterEventsSeeThePreviousStyleAndTheSummaryEventOnlyWithAnItem) {
    TuiGridTableViewStyles& styles = View->Styles();
    TuiStyle* red = NewStyle(vcl::clRed);
    TuiStyle* blue = NewStyle(vcl::clBlue);
    int32_t seenLevel = 0;
    TuiStyle* seenBySummaryEvent = nullptr;
    // Three footer events are set. The plain event always picks red, and the Ex event only records
    // the level. The summary event records the style it received and replaces it with blue.
    styles.SetOnGetFooterStyle([red](TuiCustomGridTableView&, TuiCustomGridRecord*, TuiCustomGridTableItem*,
                                     TuiStyle*& style) { style = red; });
    styles.SetOnGetFooterStyleEx(
        [&](TuiGridTableView&, TuiCustomGridRow*, TuiGridColumn*, int32_t level, TuiStyle*&) { seenLevel = level; });
    styles.SetOnGetFooterSummaryStyle(
        [&](TuiGridTableView&, TuiCustomGridRow*, TuiGridColumn*, int32_t, TuiDataSummaryItem*, TuiStyle*& style) {
            seenBySummaryEvent = style;
            style = blue;
        });
    TuiDrawParams params;
    // No summary item is passed, so the summary event does not run and the plain event's red
    // stands. The Ex event still hears level 2.
    styles.GetFooterParams(nullptr, nullptr, 2, nullptr, params);
    EXPECT_EQ(seenLevel, 2);
    EXPECT_EQ(params.Color, vcl::clRed);
    Column(1)->Summary().SetFooterKind(skSum);
    TuiDataSummaryItem& item = View->DataController().Summary().FooterSummaryItems().GetItem(0);
    // With an item, the summary event runs after the plain event. It receives red and returns
    // blue.
    styles.GetFooterParams(nullptr, nullptr, -1, &item, params);
    EXPECT_EQ(seenBySummaryEvent, red);
    EXPECT_EQ(params.Color, vcl::clBlue);

    // A column asks its own events first; its footer's defaults are the view's footer for the same cell.
    TuiStyle* green = NewStyle(vcl::clGreen);
    Column(1)->Styles().SetOnGetFooterStyleEx(
        [green](TuiGridTableView&, TuiCustomGridRow*, TuiGridColumn*, int32_t, TuiStyle*& style) { style = green; });
    // Column 1's own Ex event runs first and picks green, which overrides the view's footer
    // colours.
    Column(1)->Styles().GetFooterParams(nullptr, -1, params, nullptr);
    EXPECT_EQ(params.Color, vcl::clGreen);
    // Column 0 has no event of its own, so its footer falls through to the view's footer. With the
    // item passed, the view's summary event makes it blue.
    Column(0)->Styles().GetFooterParams(nullptr, -1, params, &item);
    EXPECT_EQ(params.Color, vcl::clBlue);
}

TEST_F(GridTableViewStylesTest, ASortedSummaryOfAGroupFooterTakesItsOwnStyle) {
    TuiGridTableViewStyles& styles = View->Styles();
    // The sorted summary style is set before any summary exists. It only takes effect once a group
    // footer summary also sorts the groups.
    styles.SetStyle(TuiGridTableViewStyles::vsGroupFooterSortedSummary, NewStyle(vcl::clYellow));
    TuiGridColumnSummary& summary = Column(1)->Summary();
    summary.SetGroupFooterKind(skSum);
    TuiDataSummaryItem* item =
        View->DataController().Summary().DefaultGroupSummaryItems().FindItem(1, spFooter, skNone, false);
    ASSERT_NE(item, nullptr);
    TuiDrawParams params;
    // The group footer item exists but does not sort the groups yet, so the footer keeps the
    // painter's colour.
    styles.GetFooterCellParams(nullptr, Column(1), 0, item, params);
    EXPECT_EQ(params.Color, Painter().FooterColor());
    summary.SetSortByGroupFooterSummary(true);
    styles.GetFooterCellParams(nullptr, Column(1), 0, item, params);
    EXPECT_EQ(params.Color, vcl::clYellow);
    // Level -1 means no group level, so even a sorting summary keeps the plain footer colour.
    styles.GetFooterCellParams(nullptr, Column(1), -1, item, params);
    EXPECT_EQ(params.Color, Painter().FooterColor());
}

TEST_F(GridTableViewStylesTest, TheGroupsSortingSummaryTakesGroupSortedSummaryWithoutAskingItselfAgain) {
    TuiGridTableViewStyles& styles = View->Styles();
    TuiGridColumnSummary& summary = Column(1)->Summary();
    // A max summary in the group row that also sorts the groups.
    summary.SetGroupKind(skMax);
    summary.SetSortByGroupSummary(true);
    TuiDataSummaryItem* item =
        View->DataController().Summary().DefaultGroupSummaryItems().FindItem(1, spGroup, skNone, false);
    ASSERT_NE(item, nullptr);
    Column(1)->Styles().SetStyle(TuiGridColumnStyles::isGroupSummary, NewStyle(vcl::clNavy));
    TuiDrawParams params;
    // The item is the group's sorting summary, but no group sorted summary style is set. Its
    // defaults come from the column's group summary style, so the colour is navy.
    styles.GetGroupSummaryCellParams(nullptr, item, params);
    // No GroupSortedSummary style: its defaults are the column's group summary.
    EXPECT_EQ(params.Color, vcl::clNavy);
    // With the group sorted summary style set, maroon wins over the column's navy.
    styles.SetStyle(TuiGridTableViewStyles::vsGroupSortedSummary, NewStyle(vcl::clMaroon));
    styles.GetGroupSummaryCellParams(nullptr, item, params);
    EXPECT_EQ(params.Color, vcl::clMaroon);
    // Once the summary stops sorting the groups, the lookup falls back to the column's navy.
    summary.SetSortByGroupSummary(false);
    styles.GetGroupSummaryCellParams(nullptr, item, params);
    EXPECT_EQ(params.Color, vcl::clNavy);
}

TEST_F(GridTableViewStylesTest, TheGroupStyleEventHearsTheRowsLevel) {
    Column(0)->SetGroupIndex(0);
    auto* row = dynamic_cast<TuiGridGroupRow*>(View->ViewData().GetRecordAt(0));
    ASSERT_NE(row, nullptr);
    int32_t seenLevel = -5;
    View->Styles().SetOnGetGroupStyle(
        [&](TuiGridTableView&, TuiCustomGridRecord*, int32_t level, TuiStyle*&) { seenLevel = level; });
    TuiDrawParams params;
    // A group row given to the lookup sets the level. The first group row is at level 0, so the
    // passed 3 is ignored.
    View->Styles().GetGroupParams(row, 3, params);
    EXPECT_EQ(seenLevel, 0);
    // Without a row, the event hears the level that was passed.
    View->Styles().GetGroupParams(nullptr, 3, params);
    EXPECT_EQ(seenLevel, 3);
}

TEST_F(GridTableViewStylesTest, GroupRowsAndThePreviewColumnTakeTheirOwnRulesForContent) {
    TuiGridTableViewStyles& styles = View->Styles();
    // The preview column's content gets the link text colour, like the preview itself. Other
    // columns keep the content text colour.
    View->Preview().SetColumn(Column(1));
    TuiDrawParams params;
    Column(1)->Styles().GetContentParams(View->ViewData().GetRecordAt(0), params);
    EXPECT_EQ(params.Color, Painter().ContentEvenColor());
    EXPECT_EQ(params.TextColor, Painter().LinkColor());
    styles.GetContentParams(View->ViewData().GetRecordAt(0), Column(0), params);
    EXPECT_EQ(params.TextColor, Painter().ContentTextColor());
    Column(0)->SetGroupIndex(0);
    TuiCustomGridRecord* groupRow = View->ViewData().GetRecordAt(0);
    ASSERT_NE(dynamic_cast<TuiGridGroupRow*>(groupRow), nullptr);
    // A group row's content takes the painter's group row colours instead of the content colours,
    // even without a column.
    styles.GetContentParams(groupRow, nullptr, params);
    EXPECT_EQ(params.Color, Painter().GroupRowColor());
    EXPECT_EQ(params.TextColor, Painter().GroupRowTextColor());
}

TEST_F(GridTableViewStylesTest, ARegisteredStyleSheetOfTableStylesServesTheView) {
    // The style sheet class is registered under its class name, so a repository can create it from
    // the metaclass found by FindClass.
    const rtl::TMetaclass& sheetClass = rtl::FindClass(u"TuiGridTableViewStyleSheet");
    ASSERT_EQ(&sheetClass, &TuiGridTableViewStyleSheet::StaticClass());
    auto* repository = new TuiStyleRepository(Form.get());
    auto& sheet = static_cast<TuiGridTableViewStyleSheet&>(repository->AddStyleSheet(sheetClass));
    EXPECT_EQ(&sheet.StylesClass(), &TuiGridTableViewStyles::StaticClass());
    // The sheet's styles are not tied to any grid view.
    EXPECT_EQ(sheet.Styles().GetGridView(), nullptr);
    sheet.Styles().SetStyle(TuiGridTableViewStyles::vsFooter, NewStyle(vcl::clTeal));
    // Clearing a header event that was never set leaves the sheet usable.
    sheet.Styles().SetOnGetHeaderStyle(nullptr);
    // Once the view's styles take the sheet, a slot the view leaves empty (the footer here) is
    // served by the sheet's teal style.
    View->Styles().SetStyleSheet(&sheet);
    ASSERT_EQ(View->Styles().StyleSheet(), &sheet);
    TuiDrawParams params;
    View->Styles().GetFooterParams(nullptr, nullptr, -1, nullptr, params);
    EXPECT_EQ(params.Color, vcl::clTeal);
}

} // namespace
} // namespace ui
