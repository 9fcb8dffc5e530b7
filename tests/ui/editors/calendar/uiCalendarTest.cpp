// The month calendar as a user drives it: keys, presses on days and arrows, the wheel over the captions, the date
// buttons, its layout and its painting, on a form under the test locale (Monday first) with the clock stopped.

#include "ui/editors/calendar/uiCalendar.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/data/dates/DateTestSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "tests/ui/editors/framework/TabKeyTestSupport.h"
#include "ui/core/controls/services/uiTimers.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/data/dates/uiDateUtils.h"
#include "ui/editors/calendar/uiCalendarDays.h"
#include "ui/editors/calendar/uiClock.h"
#include "ui/editors/calendar/uiMonthListBox.h"
#include "ui/editors/choice/uiButton.h"
#include "ui/editors/spin/uiTimeEdit.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

using ui::TuiCustomCalendar;

rtl::TDateTime Day(int32_t year, int32_t month, int32_t day) {
    return rtl::EncodeDate(year, month, day);
}

using ui_test::CentreOf;

// The dots between the hour marks are drawn in MinuteDotColor, on the ellipse the hour marks sit on; a new colour
// repaints the clock.
TEST(uiClock, TheMinuteDotsTakeTheirColourAndAChangeRepaints) {
    // The clock is 84 by 84, so dotAt below puts minute m on the circle of radius 40 around (42,
    // 42); minute 15, for instance, gives angle π/2 and the point (42, 82).
    auto form = ui_test::ShowNewTestForm(200, 200);
    auto* clock = ui_test::PlaceOnForm<ui::TuiClock>(*form, 10, 10, 84, 84);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(clock->MinuteDotColor(), vcl::clWindow);
    const auto dotAt = [](int minute) {
        const double angle = 2 * 3.14159265358979323846 * minute / 60;
        return vcl::TPoint{static_cast<int32_t>(std::lround(42 + 40 * std::cos(angle))),
                           static_cast<int32_t>(std::lround(42 + 40 * std::sin(angle)))};
    };
    // The surface matches the clock's size, so dotAt's points and the pixel scan below index it
    // directly.
    ui_test::TDibSurface surface(84, 84);
    ui_test::PaintControl(*clock, surface);
    const auto window = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clWindow));
    // Minute 1 is not a multiple of 5, so this is a minute-dot position and not an hour mark.
    EXPECT_EQ(surface.Pixel(dotAt(1).X, dotAt(1).Y), window) << "on the window-coloured face the dots do not show";

    // Validating the whole window first means any update region seen afterwards can only come from
    // the setter.
    ValidateRect(clock->Handle(), nullptr);
    clock->SetMinuteDotColor(vcl::clFuchsia);
    EXPECT_TRUE(GetUpdateRect(clock->Handle(), nullptr, FALSE)) << "a new colour repaints";
    ValidateRect(clock->Handle(), nullptr);
    // Setting the colour the clock already has must leave the update region empty.
    clock->SetMinuteDotColor(vcl::clFuchsia);
    EXPECT_FALSE(GetUpdateRect(clock->Handle(), nullptr, FALSE)) << "the same colour does not";

    ui_test::PaintControl(*clock, surface);
    const auto dotColor = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clFuchsia));
    // Counts every pixel in the fuchsia dot colour across the whole surface, so a stray pixel
    // drawn in that colour anywhere else raises the count.
    int dots = 0;
    for (int y = 0; y < 84; ++y) {
        for (int x = 0; x < 84; ++x) {
            dots += surface.Pixel(x, y) == dotColor ? 1 : 0;
        }
    }
    for (int minute = 0; minute < 60; ++minute) {
        const vcl::TPoint dot = dotAt(minute);
        // Every fifth minute is an hour mark drawn by the painter, which leaves 60 - 12 = 48
        // minute dots.
        if (minute % 5 == 0) {
            EXPECT_NE(surface.Pixel(dot.X, dot.Y), dotColor) << minute << ": an hour mark is the painter's";
        } else {
            EXPECT_EQ(surface.Pixel(dot.X, dot.Y), dotColor) << minute;
        }
    }
    // 48 dots of one pixel each: any larger count means the colour was drawn somewhere other than
    // the 48 positions.
    EXPECT_EQ(dots, 48) << "one pixel a dot, nothing else in the colour";
}

class CalendarTest : public testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(500, 400);
        // The requested 50 by 50 is overridden by the calendar's optimal size, as the first test
        // checks.
        Calendar = ui_test::PlaceOnForm<TuiCustomCalendar>(*Form, 10, 10, 50, 50);
        // Counts date-chosen events, so tests can tell a chosen day apart from a move of the shown
        // month.
        Calendar->SetOnDateChosen([this](rtl::TObject*) { ++Chosen; });
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override {
        // Releases any mouse capture a test left behind with a press that was never released; the
        // form is then destroyed while the held timers, clock and locale still exist.
        ReleaseCapture();
        Form.reset();
    }
    void Press(uint16_t key, vcl::TShiftState shift = {}) {
        // The calendar takes the focus first, so the synthetic key reaches it and not whichever
        // control last had the focus.
        Calendar->SetFocus();
        ui_test::PressKey(key, shift);
        ui_test::ProcessPendingMessages();
    }
    // Passing true sets the date as chosen; every test calls this before it relies on a particular
    // month being shown.
    void Choose(rtl::TDateTime date) { Calendar->SetCurrentDate(true, date); }
    const ui::TuiCustomLookAndFeelPainter& Painter() const { return *Calendar->GetPainter(); }
    // The colour just inside the cell's right edge, away from its number.
    vcl::TColor CellFill(ui_test::TDibSurface& surface, int32_t column, int32_t row) const {
        const vcl::TRect cell = Calendar->CellRect(column, row);
        return surface.Pixel(cell.Left + 2, cell.Bottom - 2);
    }
    // A fresh surface of the calendar's current size on each call, so comparing two calls shows
    // whether painting repeats itself exactly.
    std::unique_ptr<ui_test::TDibSurface> Painted() const {
        auto surface = std::make_unique<ui_test::TDibSurface>(Calendar->Width(), Calendar->Height());
        ui_test::PaintControl(*Calendar, *surface);
        return surface;
    }

    ui_test::TTestLocale Locale;
    // The clock is stopped at the test's fixed now, which the first test expects to fall on 10
    // June 2026.
    ui_test::TScopedClock Clock{ui_test::TestNow()};
    // The arrows' steps and the month list's scrolling tick only when a test ticks them.
    ui_test::THeldTimers Timers;
    ui_test::TFormPtr<vcl::TForm> Form;
    TuiCustomCalendar* Calendar = nullptr; // owned by the form
    int32_t Chosen = 0;
};

TEST_F(CalendarTest, StartsOnTodayAndTakesTheSizeItsFontGives) {
    EXPECT_EQ(Calendar->CurrentDate(), Day(2026, 6, 10));
    EXPECT_EQ(Calendar->MonthStart(), Day(2026, 6, 1));
    const vcl::TSize optimal = Calendar->GetOptimalSize();
    EXPECT_EQ(Calendar->Width(), optimal.cx);
    EXPECT_EQ(Calendar->Height(), optimal.cy);
    // A wide, short request is still snapped back to the optimal size in both dimensions.
    Calendar->SetBounds(0, 0, 900, 20);
    EXPECT_EQ(Calendar->Width(), optimal.cx) << "any requested size gives the optimal one";
    EXPECT_EQ(Calendar->Height(), optimal.cy);
}

// Tab and Shift+Tab move the focus from the calendar to the next and the previous control, as from any other control.
TEST_F(CalendarTest, TabAndShiftTabMoveTheFocusOnAsFromAnyOtherControl) {
    // Moving the focus with Tab or Shift+Tab must leave the chosen date as it was.
    const rtl::TDateTime chosen = Calendar->CurrentDate();
    ui_test::ExpectTabAndShiftTabMoveTheFocusOn(*Form, *Calendar);
    EXPECT_EQ(Calendar->CurrentDate(), chosen);
}

TEST_F(CalendarTest, KeysStepTheChosenDateAndTheMonthFollows) {
    struct TCase {
        uint16_t Key;
        vcl::TShiftState Shift;
        rtl::TDateTime From;
        rtl::TDateTime Expected;
    };
    // 2024 is a leap year: Up and Down move seven days across 29 February, PageUp and PageDown
    // keep the day but clamp it to 29, and Home and End go from Thursday 15 February to Monday 12
    // and Sunday 18 in this Monday-first week. The last two rows expect no step past 1 January 100
    // and 31 December 9999.
    const TCase cases[] = {
        {VK_LEFT, {}, Day(2024, 3, 1), Day(2024, 2, 29)},
        {VK_RIGHT, {}, Day(2024, 2, 29), Day(2024, 3, 1)},
        {VK_UP, {}, Day(2024, 3, 5), Day(2024, 2, 27)},
        {VK_DOWN, {}, Day(2024, 2, 27), Day(2024, 3, 5)},
        {VK_PRIOR, {}, Day(2024, 3, 31), Day(2024, 2, 29)},
        {VK_NEXT, {}, Day(2024, 1, 31), Day(2024, 2, 29)},
        {VK_HOME, {}, Day(2024, 2, 15), Day(2024, 2, 12)},
        {VK_END, {}, Day(2024, 2, 15), Day(2024, 2, 18)},
        {VK_HOME, {vcl::ssCtrl}, Day(2024, 2, 15), Day(2024, 2, 1)},
        {VK_END, {vcl::ssCtrl}, Day(2024, 2, 15), Day(2024, 2, 29)},
        {VK_LEFT, {}, Day(100, 1, 1), Day(100, 1, 1)},
        {VK_RIGHT, {}, Day(9999, 12, 31), Day(9999, 12, 31)},
    };
    for (const TCase& test : cases) {
        // Each case starts from its own chosen date, so no case depends on the one before it.
        Choose(test.From);
        Press(test.Key, test.Shift);
        EXPECT_EQ(Calendar->CurrentDate(), test.Expected) << "key " << test.Key << " from " << test.From;
        // The shown month must be the one the default calendar table gives for the new date, so a
        // step across a month boundary also turns the page.
        EXPECT_EQ(Calendar->MonthStart(), ui::CalendarMonthStartOf(*ui::GetDefaultCalendarTable(), test.Expected));
    }
}

TEST_F(CalendarTest, AClickOnAGreyDayOfTheNextMonthChoosesItWithTheMonthUnchanged) {
    Choose(Day(2024, 4, 10));
    // April 2024 begins on a Monday: row 0 is March's last week, so 5 May stands in row 5, column 6.
    ASSERT_EQ(Calendar->CellDate(6, 5), Day(2024, 5, 5));
    // The click lands at the cell's centre, clear of its edges.
    ui_test::Click(*Calendar, CentreOf(Calendar->CellRect(6, 5)));
    EXPECT_EQ(Calendar->CurrentDate(), Day(2024, 5, 5));
    // The grey day is chosen without turning the shown month to May.
    EXPECT_EQ(Calendar->MonthStart(), Day(2024, 4, 1));
    EXPECT_EQ(Chosen, 1);
}

TEST_F(CalendarTest, APressOnAnArrowStepsOnceThenEachTickUntilTheRelease) {
    Choose(Day(2024, 4, 10));
    // The arrow is pressed and not yet released, which starts repeated stepping.
    const vcl::TPoint arrow = CentreOf(Calendar->ArrowRect(ui::caNextMonth));
    ui_test::MouseDown(*Calendar, vcl::mbLeft, arrow);
    EXPECT_EQ(Calendar->MonthStart(), Day(2024, 5, 1));
    // Asserted rather than expected, because ticking a timer that was never set would prove
    // nothing.
    ASSERT_TRUE(Timers.IsSet(Calendar->StepTimer()));
    EXPECT_EQ(Timers.IntervalOf(Calendar->StepTimer()), TuiCustomCalendar::StepInterval);
    // Each held tick steps one more month, so one tick takes May to June.
    Timers.Tick(Calendar->StepTimer());
    EXPECT_EQ(Calendar->MonthStart(), Day(2024, 6, 1));
    ui_test::MouseUp(*Calendar, vcl::mbLeft, arrow);
    EXPECT_FALSE(Timers.IsSet(Calendar->StepTimer()));
    EXPECT_EQ(Calendar->CurrentDate(), Day(2024, 4, 10)) << "the arrows move the month only";
    EXPECT_EQ(Chosen, 0);
}

TEST_F(CalendarTest, TheWheelStepsMonthsOverTheMonthCaptionYearsOverTheYearAndNothingOverTheDays) {
    Choose(Day(2024, 4, 10));
    // The wheel message needs the focus on the calendar to reach it.
    Calendar->SetFocus();
    ui_test::MouseWheel(*Calendar, WHEEL_DELTA, CentreOf(Calendar->MonthCaptionRect()));
    EXPECT_EQ(Calendar->MonthStart(), Day(2024, 3, 1)) << "a positive delta goes back";
    // A negative delta over the year caption moves forward one year, from March 2024 to March
    // 2025, with the month unchanged.
    ui_test::MouseWheel(*Calendar, -WHEEL_DELTA, CentreOf(Calendar->YearCaptionRect()));
    EXPECT_EQ(Calendar->MonthStart(), Day(2025, 3, 1));
    // A wheel turn over the day cells leaves the month as it was.
    ui_test::MouseWheel(*Calendar, WHEEL_DELTA, CentreOf(Calendar->CellRect(3, 3)));
    EXPECT_EQ(Calendar->MonthStart(), Day(2025, 3, 1));
}

TEST_F(CalendarTest, TheDateButtonsChooseAndTheBarFollowsThem) {
    Choose(Day(2024, 4, 10));
    // Clear sets the null date and counts as a choice, so the chosen counter becomes 1.
    ui_test::Click(Calendar->ClearButton(), {5, 5});
    EXPECT_EQ(Calendar->CurrentDate(), ui::NullDate);
    EXPECT_EQ(Chosen, 1);
    // 0.5 of a day is noon, so Today must give today's date plus 0.5.
    Calendar->Clock().SetTime(0.5);
    ui_test::Click(Calendar->TodayButton(), {5, 5});
    EXPECT_EQ(Calendar->CurrentDate(), Day(2026, 6, 10) + 0.5) << "today with the clock's time";

    const int32_t withBar = Calendar->Height();
    Calendar->SetDateButtons({ui::btnClear});
    EXPECT_FALSE(Calendar->TodayButton().Visible());
    const vcl::TRect clear = Calendar->ClearButton().BoundsRect();
    // The Clear button's left margin and right margin may differ by at most one pixel, which
    // leaves room for rounding an odd width.
    EXPECT_NEAR(clear.Left, Calendar->Width() - clear.Right, 1) << "a lone Clear is centred";
    Calendar->SetDateButtons({});
    // An empty button set hides the bar, so the calendar becomes shorter than it was with the bar.
    EXPECT_LT(Calendar->Height(), withBar) << "no Today and Clear in the date kind: no bar";
}

TEST_F(CalendarTest, TheDateTimeKindLaidOutTwiceStaysWhereItWasAndShowsTheClocksTime) {
    // Switching to the date-time kind adds the clock, the time editor and OK; the bounds are
    // captured after that layout.
    Calendar->SetKind(ui::ckDateTime);
    const vcl::TRect bounds = Calendar->BoundsRect();
    const vcl::TRect clock = Calendar->Clock().BoundsRect();
    const vcl::TRect timeEdit = Calendar->TimeEdit().BoundsRect();
    EXPECT_TRUE(Calendar->OkButton().Visible());
    // A second layout pass must reproduce the same bounds for the calendar and both of its parts.
    Calendar->Recalculate();
    EXPECT_EQ(Calendar->BoundsRect(), bounds);
    EXPECT_EQ(Calendar->Clock().BoundsRect(), clock);
    EXPECT_EQ(Calendar->TimeEdit().BoundsRect(), timeEdit);
    Calendar->TimeEdit().SetTime(0.5);
    Calendar->TimeEdit().InnerEdit().SetFocus();
    // With the caret at position 0 it stands in the hour, so Up steps 12:00 (0.5) to 13:00, which
    // is 13/24.
    Calendar->TimeEdit().SetSelStart(0);
    ui_test::PressKey(VK_UP);
    ui_test::ProcessPendingMessages();
    EXPECT_NEAR(Calendar->Clock().Time(), 13.0 / 24, 1e-9) << "the clock follows the hour the user steps";
    // 1.75 days is one day plus 18 hours; only the fraction 0.75 remains.
    Calendar->Clock().SetTime(1.75);
    EXPECT_DOUBLE_EQ(Calendar->Clock().Time(), 0.75) << "only the time of day is kept: 18:00";
}

TEST_F(CalendarTest, PaintsTheHeaderTodayAndTheChosenDayInThePaintersColoursTwiceTheSame) {
    // With no date chosen, today's cell must take the chosen-day fill, as the message below
    // states.
    Choose(ui::NullDate);
    const auto painted = Painted();
    ui_test::TDibSurface& first = *painted;
    const vcl::TRect header = Calendar->HeaderRect();
    EXPECT_EQ(first.Pixel(header.Left + 2, header.Top + 2), vcl::ColorToRGB(Painter().CalendarHeaderColor()));
    // 10 June 2026, a Wednesday: row 1 (1 June is a Monday, so row 0 is May's last week), column 2.
    ASSERT_EQ(Calendar->CellDate(2, 2), Day(2026, 6, 10));
    const vcl::TRect today = Calendar->CellRect(2, 2);
    // The frame is checked at the cell's top-left corner pixel.
    EXPECT_EQ(first.Pixel(today.Left, today.Top), vcl::ColorToRGB(Painter().CalendarTodayFrameColor()));
    EXPECT_EQ(CellFill(first, 2, 2), vcl::ColorToRGB(Painter().CalendarSelectedDayColor()))
        << "with no date chosen, today's cell is filled as chosen";
    // The next day, 11 June, must not share the chosen fill, so the fill on today is not simply
    // the background of every cell.
    EXPECT_NE(CellFill(first, 3, 2), vcl::ColorToRGB(Painter().CalendarSelectedDayColor()));
    // Two paints of the same state must give identical pixels.
    EXPECT_EQ(first.Pixels(), Painted()->Pixels());
}

TEST_F(CalendarTest, TheOffice11LookFillsTheChosenDayVisibly) {
    Calendar->LookAndFeel().SetKind(ui::lfOffice11);
    // Native style is turned off for this test, which then checks the Office11 look's fill of the
    // chosen day.
    Calendar->LookAndFeel().SetNativeStyle(false);
    // 12 June 2026 is a Friday, in column 4 of the same row as 10 June.
    Choose(Day(2026, 6, 12));
    ASSERT_EQ(Calendar->CellDate(4, 2), Day(2026, 6, 12));
    const auto painted = Painted();
    const vcl::TColor chosen = CellFill(*painted, 4, 2);
    EXPECT_EQ(chosen, vcl::ColorToRGB(Painter().CalendarSelectedDayColor()));
    // Cell (3, 3) is an unchosen day of the same month.
    EXPECT_NE(chosen, CellFill(*painted, 3, 3)) << "the chosen day stands out from the other days";
}

// A skin's colours of the chosen day are its own: under each built-in skin the chosen day's number shows on its fill
// (not black on black) and the fill stands out from the other days.
TEST_F(CalendarTest, UnderEachBuiltInSkinTheChosenDaysNumberShowsOnItsFill) {
    Choose(Day(2026, 6, 12));
    ASSERT_EQ(Calendar->CellDate(4, 2), Day(2026, 6, 12));
    const std::pair<const char16_t*, const char*> skins[] = {
        {u"Blue", "Blue"}, {u"Office2007Blue", "Office2007Blue"}, {u"UserSkin", "UserSkin"}};
    // SCOPED_TRACE labels each failure with the skin it happened under.
    for (const auto& [skin, name] : skins) {
        SCOPED_TRACE(name);
        Calendar->LookAndFeel().SetSkinName(skin);
        // Asserting the skin painter stops the loop when a skin name did not load, which would
        // otherwise test the default look again.
        ASSERT_NE(Calendar->LookAndFeel().SkinPainter(), nullptr);
        const auto painted = Painted();
        const vcl::TColor fill = CellFill(*painted, 4, 2);
        EXPECT_NE(fill, CellFill(*painted, 3, 3));
        const vcl::TRect cell = Calendar->CellRect(4, 2);
        // Counts pixels whose three 8-bit channels, summed, differ from the fill by more than 160;
        // more than five such pixels show the number's ink on the fill.
        int ink = 0;
        for (int y = cell.Top; y < cell.Bottom; ++y) {
            for (int x = cell.Left; x < cell.Right; ++x) {
                const vcl::TColor pixel = painted->Pixel(x, y);
                int distance = 0;
                for (int shift : {0, 8, 16}) {
                    distance +=
                        std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(fill >> shift & 0xFF));
                }
                // The comparison is a bool, which adds 1 for each pixel over the threshold and 0
                // for each pixel under it.
                ink += distance > 160;
            }
        }
        EXPECT_GT(ink, 5) << "the number's ink";
    }
}

// Under each built-in skin the days of the neighbouring months are greyed: their numbers' ink is lighter than the
// shown month's.
TEST_F(CalendarTest, UnderEachBuiltInSkinTheNeighbouringMonthsDaysAreGreyed) {
    Choose(Day(2026, 6, 12));
    // Cell (1, 0) is 26 May, a day of the neighbouring month; the cell below it, (1, 1), is 2
    // June, a day of the shown month.
    ASSERT_EQ(Calendar->CellDate(1, 0), Day(2026, 5, 26));
    ASSERT_EQ(Calendar->CellDate(1, 1), Day(2026, 6, 2));
    // The channel sum of the pixel of the cell farthest from its fill: the darkest of its number's ink.
    const auto inkOf = [this](ui_test::TDibSurface& surface, int32_t column, int32_t row) {
        const vcl::TColor fill = CellFill(surface, column, row);
        const vcl::TRect cell = Calendar->CellRect(column, row);
        int farthest = 0;
        int ink = 0;
        for (int y = cell.Top; y < cell.Bottom; ++y) {
            for (int x = cell.Left; x < cell.Right; ++x) {
                const vcl::TColor pixel = surface.Pixel(x, y);
                int distance = 0;
                int sum = 0;
                for (int shift : {0, 8, 16}) {
                    distance +=
                        std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(fill >> shift & 0xFF));
                    sum += static_cast<int>(pixel >> shift & 0xFF);
                }
                // Only a pixel strictly farther from the fill than any before it replaces the
                // result, so on a tie the first such pixel keeps its sum.
                if (distance > farthest) {
                    farthest = distance;
                    ink = sum;
                }
            }
        }
        return ink;
    };
    for (const char16_t* skin : {u"Blue", u"Office2007Blue", u"UserSkin"}) {
        // Labels the trace by the skin name's first letter, which differs among the three skins
        // looped over.
        SCOPED_TRACE(testing::Message() << (skin[0] == u'B'   ? "Blue"
                                            : skin[0] == u'O' ? "Office2007Blue"
                                                              : "UserSkin"));
        Calendar->LookAndFeel().SetSkinName(skin);
        ASSERT_NE(Calendar->LookAndFeel().SkinPainter(), nullptr);
        const auto painted = Painted();
        // A greyed number is lighter, so its darkest pixel's channel sum must exceed the shown
        // month's darkest pixel by more than 150.
        EXPECT_GT(inkOf(*painted, 1, 0), inkOf(*painted, 1, 1) + 150);
    }
}

TEST_F(CalendarTest, ThePressOnTheMonthCaptionOpensTheListWithTheShownMonthInTheMiddle) {
    Choose(Day(2024, 4, 10));
    // The press carries ssLeft in its shift state, as a real press with the button held would.
    ui_test::MouseDown(*Calendar, vcl::mbLeft, CentreOf(Calendar->MonthCaptionRect()), {vcl::ssLeft});
    ui::TuiMonthListBox& list = Calendar->MonthList();
    ASSERT_TRUE(list.IsShown());
    // Seven entries with the shown month at index 3 leave three months on each side.
    ASSERT_EQ(list.ItemCount(), 7);
    EXPECT_EQ(list.EntryDate(3), Day(2024, 4, 1));
    // While the list is shown, no caption of the calendar is hot.
    EXPECT_EQ(Calendar->HotCaption(), ui::chcNone) << "no caption is hot while the list shows";
    // The release at (-50, -50) is outside the list, so no entry is hot when it happens.
    ui_test::MouseUp(list, vcl::mbLeft, {-50, -50});
    EXPECT_FALSE(list.IsShown());
    EXPECT_EQ(Calendar->MonthStart(), Day(2024, 4, 1)) << "a release with no hot entry keeps the month";
}

TEST_F(CalendarTest, TheScrollingListMovesTheCalendarToTheEntryHotAtTheRelease) {
    Choose(Day(2024, 4, 10));
    ui_test::MouseDown(*Calendar, vcl::mbLeft, CentreOf(Calendar->MonthCaptionRect()), {vcl::ssLeft});
    ui::TuiMonthListBox& list = Calendar->MonthList();
    ASSERT_TRUE(list.IsShown());
    ui_test::MouseMove(list, CentreOf(list.ItemRect(5)), {vcl::ssLeft});
    // Moving over entry 5 while the button is held makes that entry hot.
    EXPECT_EQ(list.HotIndex(), 5);
    // Below the list the drag scrolls the entries down, one month a tick.
    ui_test::MouseMove(list, {list.Width() / 2, list.Height() + list.ItemHeight() / 2}, {vcl::ssLeft});
    // Below the list no entry is hot, and the scroll timer starts.
    EXPECT_EQ(list.HotIndex(), -1);
    ASSERT_TRUE(Timers.IsSet(list.ScrollTimer()));
    Timers.Tick(list.ScrollTimer());
    // One tick moves every entry down one month, so the middle entry goes from April to May.
    EXPECT_EQ(list.EntryDate(3), Day(2024, 5, 1));
    ui_test::MouseMove(list, CentreOf(list.ItemRect(5)), {vcl::ssLeft});
    // Moving back over the entries stops the timer, so no further tick can shift them before the
    // release.
    EXPECT_FALSE(Timers.IsSet(list.ScrollTimer())) << "back over the list it stops";
    ui_test::MouseUp(list, vcl::mbLeft, CentreOf(list.ItemRect(5)));
    EXPECT_FALSE(list.IsShown());
    // After the scroll, entry 5 is May plus two months, so releasing on it shows July.
    EXPECT_EQ(Calendar->MonthStart(), Day(2024, 7, 1));
    EXPECT_EQ(Calendar->CurrentDate(), Day(2024, 4, 10)) << "the list moves the month only";
}

TEST_F(CalendarTest, WithoutYearsTheListHoldsTheYearsMonthsAndIsClickedLikeAMenu) {
    Choose(Day(2024, 4, 10));
    Calendar->SetYearsInMonthList(false);
    ui_test::MouseDown(*Calendar, vcl::mbLeft, CentreOf(Calendar->MonthCaptionRect()), {vcl::ssLeft});
    // In this mode the press and release on the caption only open the list; a later click inside
    // it chooses.
    ui_test::MouseUp(*Calendar, vcl::mbLeft, CentreOf(Calendar->MonthCaptionRect()));
    ui::TuiMonthListBox& list = Calendar->MonthList();
    ASSERT_TRUE(list.IsShown()) << "the release that opened it leaves it open";
    ASSERT_EQ(list.ItemCount(), 12);
    // The twelve entries start with January of the shown year.
    EXPECT_EQ(list.EntryDate(0), Day(2024, 1, 1));
    // Entry 10, counting from 0, is November.
    ui_test::Click(list, CentreOf(list.ItemRect(10)));
    EXPECT_FALSE(list.IsShown());
    EXPECT_EQ(Calendar->MonthStart(), Day(2024, 11, 1));
}

TEST_F(CalendarTest, TheBlueSkinPaintsTheHeaderThroughItsHeaderCell) {
    // The look-and-feel kind is set to UltraFlat before the Blue skin is named.
    Calendar->LookAndFeel().SetKind(ui::lfUltraFlat);
    Calendar->LookAndFeel().SetSkinName(u"Blue");
    ASSERT_NE(Calendar->LookAndFeel().SkinPainter(), nullptr);
    const auto painted = Painted();
    // The header cell is painted by the painter alone onto a separate canvas, as the reference for
    // the calendar's pixels.
    ui_test::TCanvasOnSurface expected(Calendar->Width(), Calendar->Height());
    const vcl::TRect header = Calendar->HeaderRect();
    Painter().PaintHeaderCell(expected.Canvas, header, header, {}, {ui::bBottom}, ui::uibsNormal, {}, u"", nullptr,
                              vcl::clNone, Painter().CalendarHeaderColor(), {}, false, false);
    // Flushes the GDI batch, so the reference drawing has reached the surface before its pixels
    // are read.
    GdiFlush();
    // Beside the arrow's triangle its rectangle shows the header cell.
    const vcl::TRect arrow = Calendar->ArrowRect(ui::caPreviousMonth);
    // The arrow rectangle's top-left pixel and a pixel one row down from its top-right corner both
    // lie outside the triangle.
    for (const vcl::TPoint point : {vcl::TPoint{arrow.Left, arrow.Top}, vcl::TPoint{arrow.Right - 1, arrow.Top + 1}}) {
        EXPECT_EQ(painted->Pixel(point.X, point.Y), expected.Surface.Pixel(point.X, point.Y))
            << point.X << "," << point.Y;
    }
    EXPECT_EQ(painted->Pixels(), Painted()->Pixels());
}

} // namespace
