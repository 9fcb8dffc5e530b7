/*
 * Tests the grid mode services of a table view's data controller, where the data provider holds
 * only a window of the data and the grid asks it to scroll. A view built with its own controller
 * factory gets a controller whose provider class shows 100 rows of 1000 and records each MoveBy.
 * The tests set the top record, step the focus, read the scroll bar and navigator answers, and
 * check that refresh requests go through a one millisecond timer. SetUp waits until the first
 * refresh has run, so each test starts with no request pending.
 */
#include "ui/grid/customtable/data/uiGridDataControllerServices.h"

#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/ui/grid/GridTestSupport.h"
#include "ui/data/controller/provider/uiDataProvider.h"
#include "ui/data/storage/uiDataStorage.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableView.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui {
namespace {

// A window of WindowSize records of a data set of DataSize, which the provider scrolls itself (grid mode).
class TWindowProvider : public TuiCustomDataProvider {
    RTL_DECLARE_CLASS(TWindowProvider, TuiCustomDataProvider)
public:
    using TuiCustomDataProvider::TuiCustomDataProvider;

    bool IsActive() const override { return true; }
    bool IsGridMode() const override { return true; }
    bool IsBOF() const override { return WindowStart == 0; }
    // The window ends the data once its end reaches the data size: with 1000 records, a window
    // starting at 900 holds records 900 to 999 and is at EOF.
    bool IsEOF() const override { return WindowStart + WindowSize >= DataSize; }
    // MoveBy only records the distance and leaves WindowStart as it is, so tests set WindowStart
    // by hand to place the window.
    void MoveBy(int32_t distance) override { Moves.push_back(distance); }
    // Every load makes the storage hold WindowSize records, so the view has 100 rows wherever the
    // window is.
    void LoadGridModeBuffer() override { DataController().DataStorage().SetRecordCount(WindowSize); }

    int32_t DataSize = 1000;
    int32_t WindowSize = 100;
    int32_t WindowStart = 0;
    std::vector<int32_t> Moves;
};

// Answers grid mode through its provider and counts the window checks.
class TGridModeDataController : public TuiGridDataController {
public:
    using TuiGridDataController::TuiGridDataController;
    const rtl::TMetaclass& GetDataProviderClass() const override { return TWindowProvider::StaticClass(); }
    // The buffer check is replaced by a counter, so a test can tell when a refresh has run.
    void CheckBufferCount() override { ++BufferChecks; }
    TWindowProvider& Window() const { return static_cast<TWindowProvider&>(Provider()); }

    int BufferChecks = 0;
};

class TGridModeTableView : public TuiGridTableView {
public:
    // The view is built with a factory that makes the grid mode controller in place of the usual
    // one.
    explicit TGridModeTableView(rtl::TComponent* owner) : TuiGridTableView(owner, MakeDataController) {}

private:
    static std::unique_ptr<TuiCustomDataController> MakeDataController(TuiCustomGridView& view) {
        return std::make_unique<TGridModeDataController>(static_cast<TuiCustomGridTableView&>(view));
    }
};

class GridModeServicesTest : public ui_test::GridOnFormTest {
protected:
    void SetUp() override {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        View = new TGridModeTableView(Form.get());
        Grid->Levels().Add().SetGridView(View);
        TuiGridColumn* column = View->CreateColumn();
        Data().ChangeValueTypeClass(column->Index(), &TuiIntegerValueType::Instance());
        Data().Refresh();
        ui_test::ProcessPendingMessages();
        // The first layout's request has run (its timer ticks when the machine lets it).
        ASSERT_TRUE(ui_test::PumpUntil([this] { return !Controller().IsGridModeRefreshPending(); }));
    }
    TGridModeDataController& Data() { return static_cast<TGridModeDataController&>(View->DataController()); }
    TWindowProvider& Window() { return Data().Window(); }
    TuiGridTableController& Controller() { return View->Controller(); }

    TGridModeTableView* View = nullptr;
};

TEST_F(GridModeServicesTest, ATopPastTheWindowScrollsItByTheRecordsPastItsEnd) {
    ASSERT_EQ(Data().GetRowCount(), 100);
    ASSERT_TRUE(Controller().IsGridMode());
    Controller().SetTopRecordIndex(150);
    ASSERT_FALSE(Window().Moves.empty());
    // The first move is the number of records past the window's end: a top of 150 lies 51 past
    // index 99 of a 100 row window.
    EXPECT_EQ(Window().Moves.front(), 150 - 100 + 1);
    // The top is then held to the highest that fills the page, scrolling the window by the rest.
    const int32_t maxTop = Controller().MaxTopRecordIndex();
    EXPECT_EQ(Window().Moves, (std::vector<int32_t>{51, 99 - maxTop}));
    EXPECT_EQ(Controller().TopRecordIndex(), maxTop);

    // At the data's end the window stays.
    Window().Moves.clear();
    Window().WindowStart = 900;
    Controller().SetTopRecordIndex(150);
    // At the end of the data there is nothing further to move to.
    EXPECT_TRUE(Window().Moves.empty());
}

TEST_F(GridModeServicesTest, ATopBeforeTheWindowScrollsItBackUnlessItStartsTheData) {
    Controller().SetTopRecordIndex(-5);
    EXPECT_TRUE(Window().Moves.empty()) << "the window starts the data";
    Window().WindowStart = 300;
    Controller().SetTopRecordIndex(-5);
    // The window is scrolled back by the 5 records before it, and the top is held at 0.
    EXPECT_EQ(Window().Moves, std::vector<int32_t>{-5});
    EXPECT_EQ(Controller().TopRecordIndex(), 0);
}

TEST_F(GridModeServicesTest, StepsPastTheWindowsEndsScrollItByOneRecord) {
    ASSERT_TRUE(Controller().FocusRowAt(99));
    Controller().GoToNextRecord(false);
    // From the last row, 99, a step to the next record moves the window by one.
    EXPECT_EQ(Window().Moves, std::vector<int32_t>{1});
    ASSERT_TRUE(Controller().FocusRowAt(0));
    Controller().GoToPrevRecord(false);
    EXPECT_EQ(Window().Moves, std::vector<int32_t>{1}) << "the window starts the data";
    Window().WindowStart = 1;
    Controller().GoToPrevRecord(false);
    EXPECT_EQ(Window().Moves, (std::vector<int32_t>{1, -1}));
}

TEST_F(GridModeServicesTest, TheScrollBarCoversTheRecordsBeyondTheWindow) {
    Window().WindowStart = 300;
    EXPECT_EQ(Controller().RecordsBeforeBuffer(), 1);
    EXPECT_EQ(Controller().RecordsAfterBuffer(), 1);
    // The count is the 100 buffered rows plus one for the records before the window and one for
    // those after it; once the window starts at 900 it ends the data, which gives 101.
    EXPECT_EQ(Controller().ScrollBarRecordCount(), 102);
    // The position adds the one record counted before the window.
    EXPECT_EQ(Controller().ScrollBarPos(), Controller().TopRecordIndex() + 1);
    Window().WindowStart = 900;
    EXPECT_EQ(Controller().ScrollBarRecordCount(), 101);
}

TEST_F(GridModeServicesTest, TheNavigatorsEndsAreTheDatasEnds) {
    ASSERT_TRUE(Controller().FocusRowAt(0));
    Window().WindowStart = 300;
    EXPECT_FALSE(Data().IsAtFirstRecord()) << "records lie before the window";
    Window().WindowStart = 0;
    EXPECT_TRUE(Data().IsAtFirstRecord());
    EXPECT_FALSE(Data().IsAtLastRecord());
    Window().WindowStart = 900;
    EXPECT_TRUE(Data().IsAtLastRecord());
}

// The timer is held, so that the count of timers set is this test's alone: a timer another test left may end in a
// pump meanwhile.
TEST_F(GridModeServicesTest, ARefreshRequestStartsOneMillisecondTimerOnce) {
    ui_test::THeldTimers timers;
    const int checks = Data().BufferChecks;
    Controller().RequestGridModeRefresh();
    Controller().RequestGridModeRefresh();
    // Two requests set a single timer of 1 ms.
    EXPECT_EQ(timers.Intervals(), std::vector<uint32_t>{1});
    EXPECT_EQ(timers.SetCount(), 1) << "the second request finds the timer set";
    EXPECT_TRUE(Controller().IsGridModeRefreshPending());
    EXPECT_EQ(Data().BufferChecks, checks) << "not before the timer";

    timers.TickAll();
    EXPECT_FALSE(Controller().IsGridModeRefreshPending());
    // The tick runs the buffer check once, clears the pending flag, and leaves no timer set.
    EXPECT_EQ(Data().BufferChecks, checks + 1);
    EXPECT_EQ(timers.Count(), 0);
}

} // namespace
} // namespace ui
