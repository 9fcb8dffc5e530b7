// The scroll bar as a user drives it: its range rules, its layout, the auto-repeat of a held button, the thumb drag
// with its snapping back, and what it paints, read from a painter that records each part and state it is asked for.

#include "ui/core/painters/uiScrollBar.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/HeldTimers.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "ui/core/geometry/uiArithmetic.h"
#include "ui/core/painters/uiPainterRegistry.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ui {
namespace {

// One paint request: the part, its state and the rectangle it was drawn in.
struct TRecordedScrollBarPart {
    TuiScrollBarPart Part;
    TuiButtonState State;
    vcl::TRect Rect;
};

// A look that records the scroll-bar parts it paints and answers the least thumb length and hot tracking a test sets.
class TRecordingScrollBarPainter final : public TuiCustomLookAndFeelPainter {
public:
    // Answers the least thumb length from LeastThumb, 8 unless a test changes it, for either
    // direction.
    int32_t ScrollBarThumbMinSize(bool) const override { return LeastThumb; }
    bool HotTracksButtons() const override { return HotTracks; }
    // A plain fill, so that only the bar's own part requests reach the record.
    void PaintScrollBarBackground(TuiCanvas& canvas, const vcl::TRect& rect, bool) const override {
        canvas.Canvas().Brush().SetColor(vcl::clSilver);
        canvas.Canvas().FillRect(rect);
    }
    // Records each part request, then lets the base look draw it so the surface still gets pixels.
    void PaintScrollBarElement(TuiCanvas& canvas, bool horizontal, const vcl::TRect& rect, TuiScrollBarPart part,
                               TuiButtonState state) const override {
        Parts.push_back({part, state, rect});
        TuiCustomLookAndFeelPainter::PaintScrollBarElement(canvas, horizontal, rect, part, state);
    }
    // Returns the first record of the part, or null if it was not painted since Parts was last
    // cleared.
    const TRecordedScrollBarPart* Find(TuiScrollBarPart part) const {
        for (const TRecordedScrollBarPart& recorded : Parts) {
            if (recorded.Part == part) {
                return &recorded;
            }
        }
        return nullptr;
    }

    int32_t LeastThumb = 8;
    bool HotTracks = false;
    // Mutable because the painting methods are const.
    mutable std::vector<TRecordedScrollBarPart> Parts;
};

// A bar drawn with a recording painter that logs every OnScroll and OnChange.
class TRecordedScrollBar : public TuiScrollBar {
    RTL_DECLARE_CLASS(TRecordedScrollBar, TuiScrollBar)
public:
    // The handlers log each scroll code with the position it proposes and count position changes;
    // a test that sets its own OnScroll replaces the log.
    explicit TRecordedScrollBar(rtl::TComponent* owner) : TuiScrollBar(owner) {
        SetOnScroll([this](rtl::TObject*, TScrollCode code, int32_t& position) {
            Scrolls.push_back({code, position});
        });
        SetOnChange([this](rtl::TObject*) { ++Changes; });
        // Reads the recorder's least thumb length before the first layout.
        UsePainter();
    }
    // The bar always paints with its own recorder, whatever its look-and-feel would choose.
    TuiCustomLookAndFeelPainterClass GetPainter() const override { return &Recorder; }
    // Takes the recorder's least thumb length and lays the bar out again.
    void UsePainter() {
        ViewInfo().UpdateMinThumbSize();
        ViewInfo().Recalculate();
    }
    // Exposes the protected state of a part as the bar would paint it now.
    TuiButtonState StateOf(TuiScrollBarPart part) const { return PartState(part); }

    struct TScroll {
        TScrollCode Code;
        int32_t Position;
        friend bool operator==(const TScroll&, const TScroll&) = default;
        // Lets gtest print a scroll in failure messages.
        friend void PrintTo(const TScroll& scroll, std::ostream* out) {
            *out << "{code " << int(scroll.Code) << ", position " << scroll.Position << "}";
        }
    };
    std::vector<TScroll> Scrolls;
    int Changes = 0;
    TRecordingScrollBarPainter Recorder;
};

// The system's horizontal scroll-bar height, taken as the length of each arrow button.
int32_t ScrollBarArrowLength() {
    return GetSystemMetrics(SM_CYHSCROLL);
}

// A horizontal bar whose track is trackLength pixels long, on a shown form.
// The repeat of a held part ticks only when a test ticks it: however slow the machine, a press is never held past the
// first delay unless the test says so.
class ScrollBarTest : public testing::Test {
protected:
    // Shows a new 600 by 300 form and puts the bar on it at (20, 100), two arrow lengths plus the
    // track long.
    void PlaceBar(int32_t trackLength, int32_t height = 17) {
        Form = ui_test::ShowNewTestForm(600, 300);
        Bar = new TRecordedScrollBar(Form.get());
        Bar->SetParent(Form.get());
        Bar->SetBounds(20, 100, 2 * ScrollBarArrowLength() + trackLength, height);
        // The window is made and pending messages handled before the test sends any input.
        Bar->HandleNeeded();
        ui_test::ProcessPendingMessages();
    }
    // The position a thumb of 20 on a track of 200 (range 0-100, page 10) shows moved by offset pixels.
    static int32_t DraggedPosition(int32_t offset) { return MulDiv(91, offset, 180); }
    // Integer midpoint of the thumb as laid out now; it moves with every layout.
    vcl::TPoint ThumbCentre() const {
        const vcl::TRect& thumb = Bar->ViewInfo().ThumbRect();
        return {(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
    }

    // Declared before Form, so it is built before the form and destroyed after it.
    ui_test::THeldTimers Timers;
    ui_test::TFormPtr<vcl::TForm> Form;
    TRecordedScrollBar* Bar = nullptr;
};

TEST(TuiScrollBar, ANewBarIsHorizontalWithTheSystemHeightAndTheRangeOfAHundred) {
    TRecordedScrollBar bar(nullptr);
    // A bar with no owner and no parent still has its default size and values.
    EXPECT_EQ(bar.Width(), 121);
    EXPECT_EQ(bar.Height(), GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(bar.Kind(), sbHorizontal);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(bar.PageSize(), 0);
    EXPECT_TRUE(bar.ControlStyle().Contains(vcl::csOpaque));
    void* marker = nullptr;
    // The bar answers the skin-drawn marker interface.
    EXPECT_TRUE(bar.QueryInterface(IuiSkinDrawnMarker::IID, &marker));
    EXPECT_FALSE(bar.ControlStyle().Contains(vcl::csClickEvents));
}

// A skin painter registered under a name while the object lives.
class TRegisteredTestSkin {
public:
    // Registers the painter under Name with fresh data; the result is not checked.
    explicit TRegisteredTestSkin(const TuiCustomLookAndFeelPainter& painter) {
        std::unique_ptr<rtl::TObject> data = std::make_unique<rtl::TObject>();
        ExtendedStylePainters()->Register(Name, &painter, data);
    }
    // Unregisters the name when the object goes; the painter is declared before it in the test, so
    // it outlives its registration.
    ~TRegisteredTestSkin() { ExtendedStylePainters()->Unregister(Name); }
    TRegisteredTestSkin(const TRegisteredTestSkin&) = delete;
    TRegisteredTestSkin& operator=(const TRegisteredTestSkin&) = delete;

    static constexpr char16_t Name[] = u"ScrollBarTestSkin";
};

TEST(TuiScrollBar, AWindowDrawnByASkinHasNo3DFrameButKeepsTheFlagItWasGiven) {
    const TRecordingScrollBarPainter skinPainter;
    const TRegisteredTestSkin skin(skinPainter);
    TuiScrollBar bar(nullptr);
    bar.SetCtl3D(true);
    bar.LookAndFeel().SetSkinName(TRegisteredTestSkin::Name);
    ASSERT_EQ(bar.LookAndFeel().ActivePainter(), &skinPainter);
    // While the skin paints it, the window's own 3D flag is off, yet Ctl3D still reports the true
    // value the bar was given.
    EXPECT_FALSE(bar.vcl::TWinControl::Ctl3D());
    EXPECT_TRUE(bar.Ctl3D());
    bar.LookAndFeel().SetSkinName(u"");
    // Dropping the skin restores the window's flag from the kept value.
    EXPECT_TRUE(bar.vcl::TWinControl::Ctl3D());
    EXPECT_TRUE(bar.Ctl3D());

    bar.SetCtl3D(false);
    bar.LookAndFeel().SetSkinName(TRegisteredTestSkin::Name);
    // A false flag stays false with or without the skin.
    EXPECT_FALSE(bar.Ctl3D());
    bar.LookAndFeel().SetSkinName(u"");
    EXPECT_FALSE(bar.vcl::TWinControl::Ctl3D());
}

TEST(TuiScrollBar, ARangeOutOfOrderIsRefusedAndChangesNothing) {
    TRecordedScrollBar bar(nullptr);
    // Known values 0 to 100, position 40, page 10, which every refused call must leave as they
    // are.
    bar.SetScrollValues(0, 100, 40, 10);
    const struct {
        const char* Name;
        int32_t Min, Max, Page;
    } refused[] = {{"max below min", 0, -1, 0},
                   {"page above the maximum and the length", 0, 100, 102},
                   {"negative page", 0, 100, -1}};
    // For 0 to 100 the range holds 101 positions, so a page of 102 exceeds both its length and its
    // maximum.
    for (const auto& values : refused) {
        SCOPED_TRACE(values.Name);
        try {
            bar.SetScrollValues(values.Min, values.Max, 40, values.Page);
            ADD_FAILURE() << "no exception";
        } catch (const rtl::EInvalidOperation& error) {
            // The message must be the range message, not just any invalid-operation error.
            EXPECT_EQ(error.Message(), SScrollBarRange);
        }
        EXPECT_EQ(bar.Min(), 0);
        EXPECT_EQ(bar.Max(), 100);
        EXPECT_EQ(bar.Position(), 40);
        EXPECT_EQ(bar.PageSize(), 10);
    }
    // A maximum below the minimum 0 is refused through SetMax too.
    EXPECT_THROW(bar.SetMax(-5), rtl::EInvalidOperation);
}

TEST(TuiScrollBar, OnChangeFiresExactlyWhenThePositionChanges) {
    TRecordedScrollBar bar(nullptr);
    // 500 is clamped to the maximum 100, which counts as one change.
    bar.SetPosition(500);
    EXPECT_EQ(bar.Position(), 100);
    EXPECT_EQ(bar.Changes, 1);
    // The position stays 100 while other values are set, so no OnChange follows.
    bar.SetScrollValues(0, 100, 100, 0);
    EXPECT_EQ(bar.Changes, 1);
    bar.SetPageSize(10);
    EXPECT_EQ(bar.Changes, 1);
    // Lowering the maximum to 50 pulls the position from 100 down to 50, so OnChange fires a
    // second time.
    bar.SetMax(50);
    EXPECT_EQ(bar.Position(), 50);
    EXPECT_EQ(bar.Changes, 2);
}

// A page up to the maximum is taken, so a page larger than the length of a range that starts above 0 fills the
// track; a range below 0 takes a page up to its length, above its maximum; whole 32-bit ranges lay out without
// overflow.
TEST(TuiScrollBar, NegativeAndFullRangesLayOutTheThumbInsideTheTrack) {
    TRecordedScrollBar bar(nullptr);
    bar.SetBounds(0, 0, 2 * ScrollBarArrowLength() + 200, 17);
    // The range -100 to 10 holds 111 positions; a page of 50 is above the maximum 10 but within
    // the length, so it is kept and the thumb gets MulDiv(50, 200, 111) = 90 of the 200-pixel
    // track.
    bar.SetScrollValues(-100, 10, -100, 50);
    EXPECT_EQ(bar.PageSize(), 50);
    EXPECT_EQ(bar.ViewInfo().ThumbLength(), MulDiv(50, 200, 111));
    EXPECT_EQ(bar.ViewInfo().ThumbStart(), bar.ViewInfo().TrackStart());
    EXPECT_THROW(bar.SetScrollValues(-100, 10, -100, 112), rtl::EInvalidOperation)
        << "beyond the range and the maximum";

    // From 50 to 100 only 51 positions exist, but a page of 90 is within the maximum 100, so it is
    // taken and the thumb fills the whole track.
    bar.SetScrollValues(50, 100, 70, 90);
    EXPECT_EQ(bar.PageSize(), 90);
    EXPECT_EQ(bar.ViewInfo().ThumbLength(), 200);
    EXPECT_EQ(bar.ViewInfo().ThumbStart(), bar.ViewInfo().TrackStart());

    // The full 32-bit range with page 1 gives a thumb of the least length, 8, and position INT_MAX
    // puts it at the track's end.
    bar.SetScrollValues(INT_MIN, INT_MAX, INT_MAX, 1);
    const TuiScrollBarViewInfo& info = bar.ViewInfo();
    EXPECT_EQ(info.ThumbLength(), 8);
    EXPECT_EQ(info.ThumbStart() + info.ThumbLength(), info.TrackStart() + info.TrackLength());
    // At INT_MIN the same thumb moves to the track's start.
    bar.SetPosition(INT_MIN);
    EXPECT_EQ(info.ThumbStart(), info.TrackStart());
}

// Moving a disabled bar enables it; values that leave the position where it is leave the bar disabled.
TEST(TuiScrollBar, APositionChangeEnablesADisabledBar) {
    TRecordedScrollBar bar(nullptr);
    bar.SetBounds(0, 0, 2 * ScrollBarArrowLength() + 200, 17);
    bar.SetEnabled(false);
    // Values that keep the position at 0 leave the bar disabled and lay out no thumb.
    bar.SetScrollValues(0, 100, 0, 10);
    EXPECT_FALSE(bar.Enabled());
    EXPECT_TRUE(bar.ViewInfo().ThumbRect().IsEmpty());
    // Moving the position to 60 enables the bar and brings the thumb back.
    bar.SetScrollValues(0, 100, 60, 10);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(bar.Position(), 60);
    EXPECT_FALSE(bar.ViewInfo().ThumbRect().IsEmpty());
}

TEST(TuiScrollBar, AnOnScrollHandlerDecidesThePositionWithinTheRange) {
    TRecordedScrollBar bar(nullptr);
    // This handler replaces the recording one, so Scrolls stays empty here; on a line down it asks
    // for 250.
    bar.SetOnScroll([](rtl::TObject*, TScrollCode code, int32_t& position) {
        if (code == scLineDown) {
            position = 250;
        }
    });
    bar.ScrollByCode(scLineDown);
    // 250 is brought back into the range, to 100, with one OnChange.
    EXPECT_EQ(bar.Position(), 100);
    EXPECT_EQ(bar.Changes, 1);
    // scTop, which the handler leaves alone, goes to the minimum.
    bar.ScrollByCode(scTop);
    EXPECT_EQ(bar.Position(), 0);
}

TEST_F(ScrollBarTest, ATrackShorterThanTheLeastThumbShowsNoThumbAndAPressBetweenTheButtonsHitsNothing) {
    // A 6-pixel track is shorter than the least thumb of 8, so neither the thumb nor the page
    // areas are laid out.
    PlaceBar(6);
    Bar->SetScrollValues(0, 100, 0, 10);
    const TuiScrollBarViewInfo& info = Bar->ViewInfo();
    EXPECT_EQ(info.LineUpButtonRect(), vcl::Rect(0, 0, ScrollBarArrowLength(), 17));
    EXPECT_EQ(info.TrackLength(), 6);
    EXPECT_TRUE(info.ThumbRect().IsEmpty());
    EXPECT_TRUE(info.PageUpRect().IsEmpty());
    EXPECT_TRUE(info.PageDownRect().IsEmpty());
    // Three pixels into the track hit no part, and a click there neither scrolls nor logs a
    // scroll.
    const vcl::TPoint between{ScrollBarArrowLength() + 3, 8};
    EXPECT_EQ(Bar->PartAtPoint(between), sbpNone);
    ui_test::Click(*Bar, between);
    EXPECT_TRUE(Bar->Scrolls.empty());
    EXPECT_EQ(Bar->Position(), 0);
}

TEST_F(ScrollBarTest, TheThumbOfAPageIsProportionalAndEndsAtTheTrackEndAtTheLastPosition) {
    PlaceBar(200);
    // Page 10 of 101 positions on a 200-pixel track gives a thumb of MulDiv(10, 200, 101) = 20,
    // starting at the track start at position 0.
    Bar->SetScrollValues(0, 100, 0, 10);
    const TuiScrollBarViewInfo& info = Bar->ViewInfo();
    EXPECT_EQ(info.ThumbLength(), 20);
    EXPECT_EQ(info.PageUpRect().Width(), 0);
    // 91 is the last position a page of 10 allows (100 - 10 + 1), so the thumb ends where the
    // track ends and the page-up area fills the space before it.
    Bar->SetPosition(91);
    EXPECT_EQ(info.ThumbStart() + info.ThumbLength(), info.TrackStart() + info.TrackLength());
    EXPECT_EQ(info.PageUpRect(), vcl::Rect(info.TrackStart(), 0, info.ThumbStart(), 17));

    // Range 10 to 19 holds 10 positions, the size of the page, so the thumb fills the track and a
    // 30-pixel drag leaves the position at 10.
    Bar->SetScrollValues(10, 19, 10, 10);
    EXPECT_EQ(info.ThumbLength(), info.TrackLength());
    ui_test::MouseDown(*Bar, vcl::mbLeft, ThumbCentre());
    ui_test::MouseMove(*Bar, {ThumbCentre().X + 30, 8}, {vcl::ssLeft});
    ui_test::MouseUp(*Bar, vcl::mbLeft, {ThumbCentre().X + 30, 8});
    EXPECT_EQ(Bar->Position(), 10);
}

TEST_F(ScrollBarTest, AHeldLineButtonStepsAtThePressAfter400msThenEvery60msAndPausesOffTheButton) {
    PlaceBar(200);
    Bar->SetMax(10000);
    // Three pixels in from the right end lies on the line-down button.
    const vcl::TPoint lineDown{Bar->Width() - 3, 8};
    ui_test::MouseDown(*Bar, vcl::mbLeft, lineDown);
    // The press steps once straight away and starts a 400 ms timer.
    EXPECT_EQ(Bar->Position(), 1);
    EXPECT_EQ(Timers.Intervals(), std::vector<uint32_t>{400});
    // The first tick steps again and restarts the timer at 60 ms; two more ticks step twice more.
    Timers.TickAll();
    EXPECT_EQ(Bar->Position(), 2);
    EXPECT_EQ(Timers.Intervals(), std::vector<uint32_t>{60});
    Timers.TickAll();
    Timers.TickAll();
    EXPECT_EQ(Bar->Position(), 4);

    // Moving off the button keeps it as the tracking part but stops the timer; coming back
    // restarts it at 60 ms.
    ui_test::MouseMove(*Bar, {ScrollBarArrowLength() + 150, 8}, {vcl::ssLeft});
    EXPECT_EQ(Timers.Count(), 0) << "the repeat pauses off the button";
    EXPECT_EQ(Bar->TrackingPart(), sbpLineDown);
    ui_test::MouseMove(*Bar, lineDown, {vcl::ssLeft});
    EXPECT_EQ(Timers.Intervals(), std::vector<uint32_t>{60});
    Timers.TickAll();
    EXPECT_EQ(Bar->Position(), 5);

    // Release ends tracking with scEndScroll, stops the timer and keeps the position reached.
    ui_test::MouseUp(*Bar, vcl::mbLeft, lineDown);
    EXPECT_EQ(Bar->TrackingPart(), sbpNone);
    EXPECT_EQ(Bar->Scrolls.back().Code, scEndScroll);
    EXPECT_EQ(Timers.Count(), 0);
    EXPECT_EQ(Bar->Position(), 5);
}

TEST_F(ScrollBarTest, ADraggedThumbReportsTrackingAndSnapsBackFarFromTheBar) {
    PlaceBar(200);
    Bar->SetScrollValues(0, 100, 0, 10);
    const vcl::TPoint press = ThumbCentre();
    // A press on the thumb starts tracking and logs scTrack at the starting position 0.
    ui_test::MouseDown(*Bar, vcl::mbLeft, press);
    ASSERT_EQ(Bar->TrackingPart(), sbpThumb);
    ASSERT_EQ(Bar->Scrolls.size(), 1u);
    EXPECT_EQ(Bar->Scrolls[0], (TRecordedScrollBar::TScroll{scTrack, 0}));

    // The thumb of 20 travels 200 - 20 = 180 pixels over positions 0 to 91, so 99 pixels give
    // MulDiv(91, 99, 180) = 50; the position follows the drag while OnChange stays at 0.
    ui_test::MouseMove(*Bar, {press.X + 99, press.Y}, {vcl::ssLeft});
    EXPECT_EQ(Bar->Position(), DraggedPosition(99));
    EXPECT_EQ(Bar->Scrolls.back(), (TRecordedScrollBar::TScroll{scTrack, DraggedPosition(99)}));
    EXPECT_EQ(Bar->Changes, 0);

    const int32_t height = Bar->Height();
    // 136 rows above the bar keep the drag; 137 rows above snap the position back to where it
    // started, logged as scTrack 0, with one OnChange.
    ui_test::MouseMove(*Bar, {press.X + 99, -136}, {vcl::ssLeft});
    EXPECT_EQ(Bar->Position(), DraggedPosition(99));
    ui_test::MouseMove(*Bar, {press.X + 99, -137}, {vcl::ssLeft});
    EXPECT_EQ(Bar->Position(), 0);
    EXPECT_EQ(Bar->Changes, 1);
    EXPECT_EQ(Bar->Scrolls.back(), (TRecordedScrollBar::TScroll{scTrack, 0}));
    // Coming back onto the bar resumes the drag from the pointer: 49 pixels give MulDiv(91, 49,
    // 180) = 25.
    ui_test::MouseMove(*Bar, {press.X + 49, height / 2}, {vcl::ssLeft});
    EXPECT_EQ(Bar->Position(), DraggedPosition(49));
    // Row height + 136 is 137 rows below the bar's last row, so it snaps back as well.
    ui_test::MouseMove(*Bar, {press.X + 49, height + 136}, {vcl::ssLeft});
    EXPECT_EQ(Bar->Position(), 0);

    ui_test::MouseMove(*Bar, {press.X + 49, height / 2}, {vcl::ssLeft});
    // Only the scrolls of the release are kept: scPosition then scEndScroll, both at 25, and the
    // position stays there.
    Bar->Scrolls.clear();
    ui_test::MouseUp(*Bar, vcl::mbLeft, {press.X + 49, height / 2});
    ASSERT_EQ(Bar->Scrolls.size(), 2u);
    EXPECT_EQ(Bar->Scrolls[0], (TRecordedScrollBar::TScroll{scPosition, DraggedPosition(49)}));
    EXPECT_EQ(Bar->Scrolls[1], (TRecordedScrollBar::TScroll{scEndScroll, DraggedPosition(49)}));
    EXPECT_EQ(Bar->Position(), DraggedPosition(49));
}

TEST_F(ScrollBarTest, WithUnlimitedTrackingTheDragNeverSnapsBack) {
    PlaceBar(200);
    Bar->SetScrollValues(0, 100, 0, 10);
    // Unlimited tracking keeps following the pointer even at row 600, far past where a limited
    // drag snaps back.
    Bar->SetUnlimitedTracking(true);
    const vcl::TPoint press = ThumbCentre();
    ui_test::MouseDown(*Bar, vcl::mbLeft, press);
    ui_test::MouseMove(*Bar, {press.X + 99, 600}, {vcl::ssLeft});
    EXPECT_EQ(Bar->Position(), DraggedPosition(99));
    ui_test::MouseUp(*Bar, vcl::mbLeft, {press.X + 99, 600});
}

TEST_F(ScrollBarTest, DisablingTheBarMidDragEndsItWhereTheThumbWasAndPaintsEveryPartDisabled) {
    PlaceBar(200);
    Bar->SetScrollValues(0, 100, 0, 10);
    const vcl::TPoint press = ThumbCentre();
    ui_test::MouseDown(*Bar, vcl::mbLeft, press);
    // 36 pixels give MulDiv(91, 36, 180) = 18.
    ui_test::MouseMove(*Bar, {press.X + 36, press.Y}, {vcl::ssLeft});
    Bar->Scrolls.clear();
    // Disabling mid-drag ends it as a release would, with scPosition at 18 then scEndScroll, and
    // leaves no part tracking.
    Bar->SetEnabled(false);
    ASSERT_EQ(Bar->Scrolls.size(), 2u);
    EXPECT_EQ(Bar->Scrolls[0], (TRecordedScrollBar::TScroll{scPosition, DraggedPosition(36)}));
    EXPECT_EQ(Bar->Scrolls[1].Code, scEndScroll);
    EXPECT_EQ(Bar->TrackingPart(), sbpNone);

    Bar->Recorder.Parts.clear();
    ui_test::TDibSurface surface(Bar->Width(), Bar->Height());
    ui_test::PaintControl(*Bar, surface);
    // Only two part requests reach the record, each in the disabled state.
    ASSERT_EQ(Bar->Recorder.Parts.size(), 2u);
    for (const TRecordedScrollBarPart& part : Bar->Recorder.Parts) {
        EXPECT_EQ(part.State, uibsDisabled);
    }
    ui_test::MouseUp(*Bar, vcl::mbLeft, press);
}

TEST_F(ScrollBarTest, PaintingDrawsEveryPartOnceInItsStateAndTheSamePixelsTwice) {
    PlaceBar(200);
    // At position 40 the thumb sits inside the track, so the page-up and page-down areas are both
    // non-empty and painted.
    Bar->SetScrollValues(0, 100, 40, 10);
    Bar->Recorder.Parts.clear();
    ui_test::TDibSurface surface(Bar->Width(), Bar->Height());
    ui_test::PaintControl(*Bar, surface);
    // Requests come in this order: both arrows, the thumb, then the two page areas, each normal.
    const std::vector<TuiScrollBarPart> expected{sbpLineUp, sbpLineDown, sbpThumb, sbpPageUp, sbpPageDown};
    ASSERT_EQ(Bar->Recorder.Parts.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(Bar->Recorder.Parts[index].Part, expected[index]);
        EXPECT_EQ(Bar->Recorder.Parts[index].State, uibsNormal);
    }
    // The recorded thumb rectangle is the one the view info laid out.
    EXPECT_EQ(Bar->Recorder.Find(sbpThumb)->Rect, Bar->ViewInfo().ThumbRect());
    const std::vector<uint32_t> first = surface.Pixels();
    // A second paint on the same surface must give identical pixels.
    ui_test::PaintControl(*Bar, surface);
    EXPECT_EQ(surface.Pixels(), first);
    // The bar covers all of its area: nothing of the background shows.
    for (int x = 0; x < surface.Width(); ++x) {
        EXPECT_NE(surface.Pixel(x, 8), vcl::clFuchsia) << x;
    }
}

// Only the thumb depends on the look's hot tracking; a look that does not hot-track draws a hot arrow as it likes.
TEST_F(ScrollBarTest, TheHotThumbNeedsAHotTrackingLookAndAHeldButtonIsPressed) {
    PlaceBar(200);
    Bar->SetScrollValues(0, 100, 50, 10);
    // Hovering the thumb makes it the hot part, but it shows hot only once the look hot-tracks;
    // the state is worked out when asked, so flipping HotTracks is enough.
    ui_test::MouseMove(*Bar, ThumbCentre());
    EXPECT_EQ(Bar->HotPart(), sbpThumb);
    EXPECT_EQ(Bar->StateOf(sbpThumb), uibsNormal);
    Bar->Recorder.HotTracks = true;
    EXPECT_EQ(Bar->StateOf(sbpThumb), uibsHot);
    EXPECT_EQ(Bar->StateOf(sbpLineUp), uibsNormal);

    const vcl::TPoint lineUp{3, 8};
    // Moving onto the line-up arrow makes it the hot part.
    ui_test::MouseMove(*Bar, lineUp);
    EXPECT_EQ(Bar->StateOf(sbpLineUp), uibsHot);
    // Pressing it shows it pressed and the thumb normal; releasing while still over it shows it
    // hot again.
    ui_test::MouseDown(*Bar, vcl::mbLeft, lineUp);
    EXPECT_EQ(Bar->StateOf(sbpLineUp), uibsPressed);
    EXPECT_EQ(Bar->StateOf(sbpThumb), uibsNormal);
    ui_test::MouseUp(*Bar, vcl::mbLeft, lineUp);
    EXPECT_EQ(Bar->StateOf(sbpLineUp), uibsHot);
}

TEST_F(ScrollBarTest, ChangingTheKindSwapsTheSidesAndLaysTheBarOutAlongTheOtherAxis) {
    PlaceBar(200);
    const int32_t width = Bar->Width();
    // Turning vertical swaps width and height, so the 17-pixel height becomes the width and the
    // line-down button sits at the bottom.
    Bar->SetKind(sbVertical);
    EXPECT_EQ(Bar->Width(), 17);
    EXPECT_EQ(Bar->Height(), width);
    EXPECT_EQ(Bar->ViewInfo().LineDownButtonRect(), vcl::Rect(0, width - ScrollBarArrowLength(), 17, width));
    // On a 40 by 40 bar two full arrows may not fit, so each arrow takes at most half, 20 pixels,
    // along the bar.
    Bar->SetBounds(Bar->Left(), Bar->Top(), 40, 40);
    Bar->SetKind(sbHorizontal);
    EXPECT_EQ(Bar->ViewInfo().LineDownButtonRect(), vcl::Rect(40 - std::min(ScrollBarArrowLength(), 20), 0, 40, 40));
}

} // namespace
} // namespace ui
