// The editor control driven as a user and a host drive it: the edit value and its change events, validation and its
// failures, Escape and ClearKey, posting standalone and in place, an accepting close of a modal form, and typed
// characters the input filter refuses.

#include "ui/editors/framework/control/uiCustomEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/GeometryPrinting.h"
#include "tests/support/ui/MessageBoxes.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/CustomEditTestSupport.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/framework/view/uiEditViewInfo.h"
#include "vcl/controls/SizeConstraints.h"
#include "vcl/hints/HintWindow.h"
#include "vcl/menus/Menus.h"
#include "vcl/system/Messages.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using ui_test::TTestEdit;

// Fixture for the tests below: a shown 300 by 200 form holding two editors, Edit near the top and
// Other below it, so focus and the pointer can be moved off Edit onto a real control. Messages are
// processed after both are added, so whatever showing and parenting queued is handled before a
// test starts.
class TuiCustomEditTest : public testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(300, 200);
        Edit = AddEdit(10);
        Other = AddEdit(50);
        ui_test::ProcessPendingMessages();
    }

    // Creates an editor with the form as both owner and parent, placed at the given top in a 120
    // by 25 rectangle. Only a raw pointer is kept, because the form is the owner.
    TTestEdit* AddEdit(int top) {
        auto* edit = new TTestEdit(Form.get());
        // The test editor shows no content of its own to measure.
        edit->SetAutoSize(false);
        edit->SetParent(Form.get());
        edit->SetBounds(10, top, 120, 25);
        return edit;
    }

    // Records the change events of the edit, the properties' own handler first.
    void RecordEvents() {
        // Each handler appends a tag to Events, "value" for OnEditValueChanged and "change" for
        // OnChange. A test then compares the whole sequence, which shows both the order and the
        // count of the events.
        Edit->Properties().SetOnChange([this](rtl::TObject*) { Events.push_back("change"); });
        Edit->Properties().SetOnEditValueChanged([this](rtl::TObject*) { Events.push_back("value"); });
    }

    // The edit focused and an entry typed into it.
    void Type(const char16_t* text) {
        // Focus is given and the queue drained first, so that the synthetic keystrokes reach Edit
        // and not the control that held the focus before.
        Edit->SetFocus();
        ui_test::ProcessPendingMessages();
        ui_test::TypeText(text);
    }

    // A single black border round a yellow face, neither see-through nor hot-tracked.
    void SetPlainYellowStyle() {
        TuiEditStyle& normal = Edit->EditStyle(essNormal);
        normal.SetBorderStyle(ebsSingle);
        normal.SetBorderColor(vcl::clBlack);
        normal.SetColor(vcl::clYellow);
        // With no see-through border and no hot tracking, the painted colours depend neither on
        // the form's colour nor on where the pointer is. Tests can then compare exact pixels
        // against black and yellow.
        normal.SetTransparentBorder(false);
        normal.SetHotTrack(false);
    }

    // Installs an OnValidate handler that marks every entry as an error and hands back errorText
    // as the message. The empty default is the case that raises the silent abort. errorText is
    // captured by value, so the handler still has it after this call returns.
    void RejectEntries(rtl::UnicodeString errorText = {}) {
        Edit->Properties().SetOnValidate(
            [errorText](rtl::TObject*, rtl::Variant&, rtl::UnicodeString& text, bool& error) {
                error = true;
                text = errorText;
            });
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    TTestEdit* Edit = nullptr;
    TTestEdit* Other = nullptr;
    // Filled only by the handlers RecordEvents installs; tests clear it between phases.
    std::vector<std::string> Events;
};

// OnEditing runs as the user starts the entry and tries to overwrite the value. The typed "x" must
// win, and the change must still count as made by the user.
TEST_F(TuiCustomEditTest, EditValueSetInsideOnEditingIsIgnored) {
    Edit->SetOnEditing([this](rtl::TObject*, bool&) { Edit->SetEditValue(rtl::Variant(u"from handler")); });
    Type(u"x");
    EXPECT_EQ(Edit->Text, u"x");
    EXPECT_TRUE(Edit->ChangedByUser());
}

// The first set fires "value" then "change". Setting the equal value again must fire neither
// event.
TEST_F(TuiCustomEditTest, TheSameValueAgainFiresNothing) {
    RecordEvents();
    Edit->SetEditValue(rtl::Variant(u"a"));
    EXPECT_EQ(Events, (std::vector<std::string>{"value", "change"}));
    Events.clear();
    Edit->SetEditValue(rtl::Variant(u"a"));
    EXPECT_TRUE(Events.empty());
}

// The lock nests: two locks need two unlocks, and the inner unlock fires nothing. Both changes
// made under the lock fire once together at the outer unlock, and there the order is "change"
// before "value", the reverse of an unlocked set.
TEST_F(TuiCustomEditTest, ChangesUnderTheEventsLockFireOnceAtTheOuterUnlockOnlyWhenAsked) {
    RecordEvents();
    Edit->LockChangeEvents(true);
    Edit->LockChangeEvents(true);
    Edit->SetEditValue(rtl::Variant(u"a"));
    Edit->SetEditValue(rtl::Variant(u"b"));
    Edit->LockChangeEvents(false);
    EXPECT_TRUE(Events.empty()) << "the inner unlock fires nothing";
    Edit->LockChangeEvents(false);
    EXPECT_EQ(Events, (std::vector<std::string>{"change", "value"}));

    // The second argument false unlocks without firing, so the pending change from "c" is dropped.
    // A further unlock on an editor that is already unlocked must not fire it either.
    Events.clear();
    Edit->LockChangeEvents(true);
    Edit->SetEditValue(rtl::Variant(u"c"));
    Edit->LockChangeEvents(false, false);
    EXPECT_TRUE(Events.empty());
    Edit->LockChangeEvents(false);
    EXPECT_TRUE(Events.empty()) << "unlocking an unlocked editor does nothing";
}

TEST_F(TuiCustomEditTest, TheRepositoryItemsHandlersRunAfterTheEditorsOwn) {
    TuiEditRepository repository(nullptr);
    TuiEditRepositoryItem* item = repository.CreateItem(ui_test::TTestEditRepositoryItem::StaticClass());
    // RecordEvents runs after the item is linked, so the editor's handlers sit on the properties
    // the editor uses once linked. The item's own OnChange must come last, after both of the
    // editor's events.
    Edit->SetRepositoryItem(item);
    RecordEvents();
    item->Properties().SetOnChange([this](rtl::TObject*) { Events.push_back("item change"); });
    Edit->SetEditValue(rtl::Variant(u"a"));
    EXPECT_EQ(Events, (std::vector<std::string>{"value", "change", "item change"}));
}

TEST_F(TuiCustomEditTest, ADoubleClickOnAnEditButtonIsItsSecondPress) {
    Edit->Properties().Buttons().Add();
    std::vector<int32_t> clicked;
    Edit->Properties().SetOnButtonClick([&](rtl::TObject*, int32_t index) { clicked.push_back(index); });
    int doubleClicks = 0;
    Edit->SetOnDblClick([&](rtl::TObject*) { ++doubleClicks; });
    // Width - 6 at mid height falls inside the single button at the right edge. Both presses of
    // the double click count as button clicks of index 0, and OnDblClick is not raised. At x = 5,
    // over the text area, a double click is an ordinary one.
    ui_test::DoubleClick(*Edit, {Edit->Width() - 6, Edit->Height() / 2});
    EXPECT_EQ(clicked, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(doubleClicks, 0);
    ui_test::DoubleClick(*Edit, {5, Edit->Height() / 2});
    EXPECT_EQ(doubleClicks, 1) << "elsewhere it is a double click";
}

TEST_F(TuiCustomEditTest, AButtonPaintsHotUnderThePointerAndPressedWhileHeldDown) {
    Edit->Properties().Buttons().Add();
    // The ultra-flat, non-native look is painted by the library's own painters, so the normal, hot
    // and pressed states can be told apart by pixel.
    Edit->Style().LookAndFeel().SetKind(lfUltraFlat);
    Edit->Style().LookAndFeel().SetNativeStyle(false);
    const vcl::TPoint onButton{Edit->Width() - 6, Edit->Height() / 2};
    // Paints Edit into a fresh surface and samples the column at x = Width - 6 from y = 3 to
    // Height - 4. The three-pixel margins keep the frame out of the sample, since the frame
    // changes with focus and would blur the comparison.
    const auto paintButton = [this] {
        ui_test::ProcessPendingMessages();
        ui_test::TDibSurface surface(Edit->Width(), Edit->Height());
        ui_test::PaintControl(*Edit, surface);
        // The button's inside: the editor's frame follows the focus.
        std::vector<vcl::TColor> column;
        for (int y = 3; y < surface.Height() - 3; ++y) {
            column.push_back(surface.Pixel(Edit->Width() - 6, y));
        }
        return column;
    };
    // The pointer starts on Other, so the "normal" picture is taken while nothing on Edit is hot.
    ui_test::MouseMove(*Other, {5, 5});
    const auto normal = paintButton();
    ui_test::MouseMove(*Edit, onButton);
    const auto hot = paintButton();
    EXPECT_NE(hot, normal) << "the button under the pointer is hot";
    ui_test::MouseDown(*Edit, vcl::mbLeft, onButton);
    const auto pressed = paintButton();
    EXPECT_NE(pressed, hot) << "held down it is pressed";
    ui_test::MouseUp(*Edit, vcl::mbLeft, onButton);
    // Releasing over the button must give back exactly the hot picture, and moving away must give
    // back exactly the normal one. State must not linger in either step.
    EXPECT_EQ(paintButton(), hot) << "released under the pointer it is hot again";
    ui_test::MouseMove(*Other, {5, 5});
    EXPECT_EQ(paintButton(), normal);
}

// The pointer over the shadow is not over the editor: buttons shown only while it is hot stay hidden there.
TEST_F(TuiCustomEditTest, ThePointerOverTheShadowLeavesTheEditorCold) {
    SetPlainYellowStyle();
    TuiEditStyle& normal = Edit->EditStyle(essNormal);
    normal.SetHotTrack(true);
    normal.SetShadow(true);
    // ebtHideUnselected shows the button only while the editor is hot, so whether the button shows
    // reveals whether the editor counts as hot.
    normal.SetButtonTransparency(ebtHideUnselected);
    Edit->Properties().Buttons().Add();
    // The sample point is 10 pixels in from the right and one above the middle. That places it on
    // the button and clear of the right and bottom shadow, whose pixels would differ from yellow
    // anyway.
    const vcl::TPoint onButton{Edit->Width() - 10, Edit->Height() / 2 - 1};
    // Moves the pointer to the point in Edit's coordinates, repaints, and reports whether the
    // sample pixel is anything but the yellow face, that is, whether the button was drawn.
    const auto buttonShowsWithPointerAt = [&](vcl::TPoint point) {
        ui_test::MouseMove(*Edit, point);
        ui_test::ProcessPendingMessages();
        ui_test::TDibSurface surface(Edit->Width(), Edit->Height());
        ui_test::PaintControl(*Edit, surface);
        return surface.Pixel(onButton.X, onButton.Y) != vcl::clYellow;
    };
    EXPECT_FALSE(buttonShowsWithPointerAt({-5, -5})) << "away from the editor";
    EXPECT_TRUE(buttonShowsWithPointerAt({Edit->Width() / 2, Edit->Height() / 2}));
    // Width - 2 and Height - 2 lie on the shadow, so the editor stays cold there. Height - 5 lies
    // just above the bottom shadow, so it is hot.
    EXPECT_FALSE(buttonShowsWithPointerAt({Edit->Width() - 2, Edit->Height() / 2})) << "the shadow on the right";
    EXPECT_FALSE(buttonShowsWithPointerAt({Edit->Width() / 2, Edit->Height() - 2})) << "the shadow below";
    EXPECT_TRUE(buttonShowsWithPointerAt({Edit->Width() / 2, Edit->Height() - 5}));
}

// The pointer over a hot-tracked editor paints it in its hot style; leaving it, or focusing it, does not.
TEST_F(TuiCustomEditTest, TheHotStylePaintsWhileThePointerIsOverTheEditor) {
    SetPlainYellowStyle();
    Edit->EditStyle(essNormal).SetHotTrack(true);
    // The three states get distinct colours: yellow normal, lime hot, aqua focused. The centre
    // pixel therefore tells which style painted.
    Edit->EditStyle(essHot).SetColor(vcl::clLime);
    Edit->EditStyle(essFocused).SetColor(vcl::clAqua);
    const vcl::TPoint centre{Edit->Width() / 2, Edit->Height() / 2};
    // Moves the pointer to (5, 5) of the given control, handles the resulting messages, paints
    // Edit, and returns Edit's centre pixel.
    const auto paintedWithPointerOn = [&](vcl::TControl& control) {
        ui_test::MouseMove(control, {5, 5});
        ui_test::ProcessPendingMessages();
        ui_test::TDibSurface surface(Edit->Width(), Edit->Height());
        ui_test::PaintControl(*Edit, surface);
        return surface.Pixel(centre.X, centre.Y);
    };
    EXPECT_EQ(paintedWithPointerOn(*Edit), vcl::clLime);
    EXPECT_EQ(paintedWithPointerOn(*Other), vcl::clYellow);
    Edit->SetFocus();
    // With focus and the pointer both on Edit, aqua shows, so the focused style outranks the hot
    // one.
    EXPECT_EQ(paintedWithPointerOn(*Edit), vcl::clAqua) << "the focused style comes first";
}

// A hot style may frame an editor thinner than its normal style does. Inside a see-through border the thinner frame
// leaves outer rings that are no part of the editor: the pointer there finds the editor cold, so it shows its normal
// frame in its normal colours again, also when it was hot before the move; one pixel further in it is hot.
TEST_F(TuiCustomEditTest, APointerOnTheRingsAThinnerHotBorderLeavesFindsTheEditorCold) {
    Form->SetColor(vcl::clAqua);
    SetPlainYellowStyle();
    TuiEditStyle& normal = Edit->EditStyle(essNormal);
    normal.SetTransparentBorder(true);
    normal.SetHotTrack(true);
    normal.LookAndFeel().SetNativeStyle(false);
    Edit->EditStyle(essHot).SetBorderColor(vcl::clRed);
    // One row per look-and-feel kind: the normal border, the thinner hot border, and
    // FirstHotColumn, the leftmost column of the middle row where the pointer makes the editor
    // hot. For lfUltraFlat with no hot border that column is 2, so the pointer at column 1 still
    // leaves the editor cold.
    const struct {
        TuiLookAndFeelKind Kind;
        TuiEditBorderStyle Normal, Hot;
        int FirstHotColumn;
    } looks[] = {{lfStandard, ebsThick, ebsSingle, 1},
                 {lfFlat, ebs3D, ebsSingle, 1},
                 {lfUltraFlat, ebsUltraFlat, ebsNone, 2},
                 {lfOffice11, ebsFlat, ebsOffice11, 1}};
    // The row sampled and pointed at, halfway down the editor.
    const int middle = Edit->Height() / 2;
    // The three outer columns of the editor's middle row after the pointer moved to point of control.
    const auto frameWithPointerAt = [&](vcl::TControl& control, vcl::TPoint point) {
        ui_test::MouseMove(control, point);
        ui_test::ProcessPendingMessages();
        ui_test::TDibSurface surface(Edit->Width(), Edit->Height());
        ui_test::PaintControl(*Edit, surface);
        return std::vector<vcl::TColor>{surface.Pixel(0, middle), surface.Pixel(1, middle), surface.Pixel(2, middle)};
    };
    for (const auto& look : looks) {
        // Labels any failure in this pass with the kind under test.
        SCOPED_TRACE(look.Kind);
        normal.LookAndFeel().SetKind(look.Kind);
        normal.SetBorderStyle(look.Normal);
        Edit->EditStyle(essHot).SetBorderStyle(look.Hot);
        const auto cold = frameWithPointerAt(*Other, {5, 5});
        const auto hot = frameWithPointerAt(*Edit, {Edit->Width() / 2, middle});
        // Guards the checks that follow: if the hot and cold frames were equal, every comparison
        // would pass whatever the hit test did.
        ASSERT_NE(hot, cold);
        const vcl::TPoint firstHot{look.FirstHotColumn, middle};
        const vcl::TPoint lastCold{look.FirstHotColumn - 1, middle};
        // The order hot, cold, hot checks both directions of the change from one pixel to the
        // next.
        EXPECT_EQ(frameWithPointerAt(*Edit, firstHot), hot) << "hot on the thin frame";
        EXPECT_EQ(frameWithPointerAt(*Edit, lastCold), cold) << "cold on the rings the thin frame leaves";
        EXPECT_EQ(frameWithPointerAt(*Edit, firstHot), hot) << "hot again one pixel in";
        // Makes the editor cold again through Other, so the last check begins from a cold editor
        // rather than the hot one left by the line above.
        frameWithPointerAt(*Other, {5, 5});
        EXPECT_EQ(frameWithPointerAt(*Edit, lastCold), cold) << "coming from outside";
    }
}

TEST_F(TuiCustomEditTest, TheEditorPaintsItsStatesStyleThroughTheViewInfo) {
    SetPlainYellowStyle();
    Edit->EditStyle(essFocused).SetColor(vcl::clAqua);
    ui_test::TDibSurface surface(Edit->Width(), Edit->Height());
    // Painting twice must give identical pixels. The opposite corners must show the single black
    // border, and the centre the yellow face.
    ui_test::PaintControl(*Edit, surface);
    ui_test::TDibSurface again(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, again);
    EXPECT_EQ(surface.Pixels(), again.Pixels());
    EXPECT_EQ(surface.Pixel(0, 0), vcl::clBlack);
    EXPECT_EQ(surface.Pixel(Edit->Width() - 1, Edit->Height() - 1), vcl::clBlack);
    EXPECT_EQ(surface.Pixel(Edit->Width() / 2, Edit->Height() / 2), vcl::clYellow);
    Edit->SetFocus();
    ui_test::ProcessPendingMessages();
    // The same surface is repainted after focusing; only the centre is checked, for the focused
    // colour.
    ui_test::PaintControl(*Edit, surface);
    EXPECT_EQ(surface.Pixel(Edit->Width() / 2, Edit->Height() / 2), vcl::clAqua) << "the focused style paints";
}

// An editor whose measuring a test asks for.
class TMeasuredEdit : public TTestEdit {
public:
    using TTestEdit::TTestEdit;
    using TuiCustomEdit::CreateViewData;
};

// The size an editor measures for itself keeps within its size constraints; a limit of 0 is none.
TEST_F(TuiCustomEditTest, TheSizeAnEditorMeasuresKeepsWithinItsConstraints) {
    auto* edit = new TMeasuredEdit(Form.get());
    edit->SetAutoSize(false);
    edit->SetParent(Form.get());
    TuiEditButton& button = edit->Properties().Buttons().Add();
    // A 16 by 16 glyph button gives the measurement something of fixed size. The test editor shows
    // no content of its own, so without it the size could be too small for the assertions below.
    button.SetKind(bkGlyph);
    button.Glyph().SetSize(16, 16);
    ui_test::TCanvasSurface on(80, 60);
    // Each call makes new view data and measures an empty value on an 80 by 60 canvas, so every
    // case measures with the constraints just set.
    const auto measured = [&] { return edit->CreateViewData()->GetEditSize(on.Canvas, rtl::Variant(), {}); };
    const vcl::TSize free = measured();
    ASSERT_GT(free.cx, 10);
    ASSERT_GT(free.cy, 10);
    // With all limits 0 the free size is expected. Minimums of free.cx + 20 and free.cy + 10 grow
    // the size to exactly those values. Maximums 5 below shrink it to free minus 5 each way.
    // Maximums above the free size leave it unchanged.
    const struct {
        int32_t MinWidth, MaxWidth, MinHeight, MaxHeight;
        vcl::TSize Expected;
    } cases[] = {{0, 0, 0, 0, free},
                 {free.cx + 20, 0, free.cy + 10, 0, {free.cx + 20, free.cy + 10}},
                 {0, free.cx - 5, 0, free.cy - 5, {free.cx - 5, free.cy - 5}},
                 {0, free.cx + 20, 0, free.cy + 10, free}};
    for (const auto& c : cases) {
        edit->Constraints().SetMinWidth(c.MinWidth);
        edit->Constraints().SetMaxWidth(c.MaxWidth);
        edit->Constraints().SetMinHeight(c.MinHeight);
        edit->Constraints().SetMaxHeight(c.MaxHeight);
        EXPECT_EQ(measured(), c.Expected)
            << c.MinWidth << " " << c.MaxWidth << " " << c.MinHeight << " " << c.MaxHeight;
    }
}

// An editor that may draw its buttons itself, in a pass of its own.
class TOwnButtonsEdit : public TTestEdit {
public:
    using TTestEdit::TTestEdit;
    // Records the device context it was asked about and answers the configured flag. AskedFor is
    // mutable because this override is const.
    bool PaintsButtonsItselfOn(HDC dc) const override {
        AskedFor = dc;
        return PaintsButtons;
    }

    bool PaintsButtons = false;
    mutable HDC AskedFor = nullptr;
};

// An editor that draws its buttons itself has its picture paint everything but them.
TEST_F(TuiCustomEditTest, AnEditorThatDrawsItsButtonsItselfHasThemLeftOutOfItsPicture) {
    auto* edit = new TOwnButtonsEdit(Form.get());
    edit->SetAutoSize(false);
    edit->SetParent(Form.get());
    edit->SetBounds(10, 100, 120, 25);
    TuiEditStyle& normal = edit->EditStyle(essNormal);
    normal.SetBorderStyle(ebsSingle);
    normal.SetColor(vcl::clYellow);
    normal.SetTransparentBorder(false);
    normal.SetHotTrack(false);
    // A 20-pixel button at the right edge. The sample at Width - 11 lies inside it, clear of the
    // border.
    edit->Properties().Buttons().Add().SetWidth(20);
    const vcl::TPoint onButton{edit->Width() - 11, edit->Height() / 2};
    // Sets whether the editor claims its buttons, clears the record, paints, and checks that the
    // question was put and the centre is still yellow. Then it returns the pixel on the button.
    const auto paintedOnButton = [&](bool itself) {
        edit->PaintsButtons = itself;
        edit->AskedFor = nullptr;
        ui_test::TDibSurface surface(edit->Width(), edit->Height());
        ui_test::PaintControl(*edit, surface);
        EXPECT_NE(edit->AskedFor, nullptr) << "asked for the device context painted on";
        EXPECT_EQ(surface.Pixel(edit->Width() / 2, edit->Height() / 2), vcl::clYellow);
        return surface.Pixel(onButton.X, onButton.Y);
    };
    // Painted normally, the button's face is not yellow.
    const vcl::TColor face = paintedOnButton(false);
    EXPECT_NE(face, vcl::clYellow);
    // When the editor claims its buttons, the pixel there is neither the button face nor the
    // editor's yellow, so the picture leaves that area out entirely.
    const vcl::TColor leftOut = paintedOnButton(true);
    EXPECT_NE(leftOut, face) << "no button face";
    EXPECT_NE(leftOut, vcl::clYellow) << "nor the editor's background over the button";
}

// An editor on its parent's themed face.
class TParentThemedEdit : public TTestEdit {
public:
    using TTestEdit::TTestEdit;
    // Always claims a themed parent background, whatever the editor's transparency.
    bool UsesParentThemedBackground() const override { return true; }
};

TEST_F(TuiCustomEditTest, ASeeThroughEditorShowsWhatLiesUnderItInsideItsBorder) {
    Form->SetColor(vcl::clAqua);
    SetPlainYellowStyle();
    ui_test::TDibSurface opaque(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, opaque);
    EXPECT_EQ(opaque.Pixel(Edit->Width() / 2, Edit->Height() / 2), vcl::clYellow);

    // Transparent, the aqua form shows at the centre while the black border stays. A second paint
    // must match the first pixel for pixel.
    Edit->SetTransparent(true);
    ui_test::TDibSurface seeThrough(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, seeThrough);
    EXPECT_EQ(seeThrough.Pixel(Edit->Width() / 2, Edit->Height() / 2), vcl::clAqua) << "the form shows through";
    EXPECT_EQ(seeThrough.Pixel(0, 0), vcl::clBlack) << "the border stays";
    ui_test::TDibSurface again(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, again);
    EXPECT_EQ(again.Pixels(), seeThrough.Pixels());
}

// A theme whose parts all leave something open; it records the parent backgrounds asked for.
class TSeeThroughTheme final : public TuxThemeApi {
public:
    // Installs itself as the theme API through SetUxTheme and keeps the API it replaced; the
    // destructor puts that one back. The replacement therefore lasts exactly as long as the
    // object's scope.
    TSeeThroughTheme() : FPrevious(SetUxTheme(this)) {}
    ~TSeeThroughTheme() override { SetUxTheme(FPrevious); }
    // Every part reports itself as partly transparent, so a themed frame has to have its parent's
    // face painted under it.
    bool IsThemeBackgroundPartiallyTransparent(HTHEME, int32_t, int32_t) const override { return true; }
    int32_t DrawThemeParentBackground(HWND window, HDC dc, const vcl::TRect* rect) const override {
        // Records the requested rectangle, or an empty one when none is given, then hands the call
        // to the base API so painting still happens.
        ParentBackgrounds.push_back(rect != nullptr ? *rect : vcl::TRect{});
        return TuxThemeApi::DrawThemeParentBackground(window, dc, rect);
    }
    mutable std::vector<vcl::TRect> ParentBackgrounds;

private:
    const TuxThemeApi* FPrevious;
};

TEST_F(TuiCustomEditTest, AnOpenThemedFrameAsksForTheParentsFaceUnderItFirst) {
    // The native frame is drawn through the theme only when visual styles are on; otherwise no
    // parent background would be asked for.
    if (!AreVisualStylesActive({totEdit})) {
        GTEST_SKIP() << "visual styles are not active";
    }
    Edit->Style().LookAndFeel().SetNativeStyle(true);
    TSeeThroughTheme theme;
    ui_test::TDibSurface painted(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, painted);
    // Exactly one request, covering the editor's whole client area from (0, 0) to its width and
    // height.
    ASSERT_EQ(theme.ParentBackgrounds.size(), 1u);
    EXPECT_EQ(theme.ParentBackgrounds.front(), (vcl::TRect{0, 0, Edit->Width(), Edit->Height()}));

    theme.ParentBackgrounds.clear();
    ui_test::TPaintedEditor cell;
    cell.Style.LookAndFeel().SetNativeStyle(true);
    cell.Paint({0, 0, 80, 24}, 90, 30);
    // A value painted by a painted-editor cell, with no editor control behind it, must not ask for
    // a parent background at all.
    EXPECT_TRUE(theme.ParentBackgrounds.empty()) << "a value painted without its editor has no parent to ask";
}

TEST_F(TuiCustomEditTest, TheBackgroundModeFollowsTheEditorsTransparencyAndThemedParent) {
    auto* themed = new TParentThemedEdit(Form.get());
    // Only its view info is examined, so no bounds or auto-size setting is needed.
    themed->SetParent(Form.get());
    const struct {
        TuiCustomEdit* Editor;
        bool Transparent;
        int32_t Mode;
    } cases[] = {{Edit, false, 1}, {Edit, true, 4}, {themed, false, 5}, {themed, true, 4}};
    for (const auto& c : cases) {
        c.Editor->SetTransparent(c.Transparent);
        TuiCustomEditViewInfo info;
        info.Edit = c.Editor;
        EXPECT_EQ(info.GetBackgroundMode(), c.Mode) << c.Transparent;
        // Every mode other than 1 counts as a transparent background.
        EXPECT_TRUE(info.IsBackgroundTransparent() == (c.Mode != 1)) << c.Transparent;
        EXPECT_EQ(info.EditWantsParentThemedBackground(), c.Editor == themed);
    }
}

TEST_F(TuiCustomEditTest, ATransparentValueWithoutAnEditorHasNothingUnderItToPaint) {
    TuiCustomEditViewInfo info;
    // View info with no editor at all, made transparent, which yields mode 4.
    info.Transparent = true;
    ASSERT_EQ(info.GetBackgroundMode(), 4);
    ui_test::TCanvasSurface on(20, 20);
    info.PaintBackground(on.Canvas, {0, 0, 20, 20}, true, {});
    // Painting the background leaves the canvas's white at the centre, since there is no parent
    // under the value to draw.
    EXPECT_EQ(on.Surface.Pixel(10, 10), vcl::clWhite);
}

TEST_F(TuiCustomEditTest, TheEditStylesAreTheContainersStylesAndAChangeRepaints) {
    for (const TuiEditStyleState state : {essNormal, essFocused, essDisabled, essHot}) {
        // For each of the four states, EditStyle and Styles must return the very same object, not
        // a copy.
        EXPECT_EQ(&Edit->EditStyle(state), &Edit->Styles(state));
    }
    ui_test::TDibSurface before(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, before);
    // Drains the queue after painting so no update region is left. The check below can then only
    // see the one the colour change makes.
    ui_test::ProcessPendingMessages();
    Edit->Style().SetColor(vcl::clLime);
    // GetUpdateRect with a null rectangle returns nonzero exactly when the window has an update
    // region, here the one the style change requested.
    EXPECT_TRUE(GetUpdateRect(Edit->Handle(), nullptr, FALSE)) << "the change asks for a repaint";
    ui_test::TDibSurface after(Edit->Width(), Edit->Height());
    ui_test::PaintControl(*Edit, after);
    EXPECT_EQ(after.Pixel(Edit->Width() / 2, Edit->Height() / 2), vcl::clLime);
}

// An editor that keeps per-item state for its host.
class TStatefulEdit : public TTestEdit {
    RTL_DECLARE_CLASS(TStatefulEdit, TTestEdit)
public:
    using TTestEdit::TTestEdit;
    int Saved = 0;

protected:
    // Returning the base data class lets activation create data for this editor. SaveEditData only
    // counts its calls.
    const rtl::TMetaclass* GetEditDataClass() const override { return &TuiCustomEditData::StaticClass(); }
    void SaveEditData(TuiCustomEditData&) override { ++Saved; }
};

TEST_F(TuiCustomEditTest, ActivationMakesTheHostsEditDataWhichForgetsAFreedEditor) {
    auto* edit = new TStatefulEdit(Form.get());
    edit->SetParent(Form.get());
    TuiCustomEditData* data = nullptr;
    // Activate is given a null pointer and fills it with a new data object.
    edit->Activate(data);
    ASSERT_NE(data, nullptr);
    // The test takes ownership. The data is freed at scope end, after the editor, which is what
    // lets the later checks run on data that outlives its editor.
    const std::unique_ptr<TuiCustomEditData> owned(data);
    EXPECT_EQ(edit->ActiveEditData(), data);
    EXPECT_EQ(edit->Saved, 1) << "a new data is filled from the editor";
    EXPECT_FALSE(data->Cleared());
    // Clearing the editor's current data saves into it again instead of clearing it, so Saved
    // rises to 2.
    data->Clear();
    EXPECT_EQ(edit->Saved, 2) << "the current data keeps the editor's state";
    // Once the editor is freed, the data no longer refers to it, and a Clear now really clears.
    rtl::TComponent::Free(edit);
    EXPECT_EQ(data->Editor(), nullptr);
    data->Clear();
    EXPECT_TRUE(data->Cleared());
}

TEST_F(TuiCustomEditTest, TheClickKeyClicksTheDefaultButtonWithoutTypingIt) {
    Edit->Properties().Buttons().Add();
    Edit->Properties().Buttons().Add().SetDefault(true);
    std::vector<int32_t> clicked;
    Edit->Properties().SetOnButtonClick([&](rtl::TObject*, int32_t index) { clicked.push_back(index); });
    Edit->SetFocus();
    ui_test::ProcessPendingMessages();
    // Ctrl+Return clicks only the default button, index 1, and leaves no character in the text.
    ui_test::PressKey(VK_RETURN, {vcl::ssCtrl});
    EXPECT_EQ(clicked, (std::vector<int32_t>{1}));
    EXPECT_EQ(Edit->Text, u"");
}

TEST_F(TuiCustomEditTest, AnAcceleratorInAButtonsCaptionClicksTheFirstVisibleEnabledButtonWithIt) {
    // Button 0 is disabled and button 1 hidden. Button 2's accelerator is S from "&Select", and
    // button 3 repeats O from "&Open".
    ui::TuiEditButtons& buttons = Edit->Properties().Buttons();
    buttons.Add().SetCaption(u"&Save");
    buttons.Items(0).SetEnabled(false);
    buttons.Add().SetCaption(u"&Open");
    buttons.Items(1).SetVisible(false);
    buttons.Add().SetCaption(u"&Select");
    buttons.Add().SetCaption(u"&Open");
    std::vector<int32_t> clicked;
    Edit->Properties().SetOnButtonClick([&](rtl::TObject*, int32_t index) { clicked.push_back(index); });
    // Alt+S passes over disabled button 0 and clicks 2. Alt+O passes over hidden button 1 and
    // clicks 3.
    ui_test::PressKey('S', {vcl::ssAlt});
    ui_test::PressKey('O', {vcl::ssAlt});
    EXPECT_EQ(clicked, (std::vector<int32_t>{2, 3}));
    // A character no caption carries is not handled and returns 0. A lower-case 's' matches S,
    // returns 1, and clicks once more, giving the third click.
    EXPECT_EQ(Edit->Perform(vcl::CM_DIALOGCHAR, u'x'), 0);
    EXPECT_EQ(Edit->Perform(vcl::CM_DIALOGCHAR, u's'), 1);
    EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(TuiCustomEditTest, TheHintIsTheButtonsOwnOrElseTheEditorsAndLastsWhileThePointerStaysOnThePart) {
    Edit->Properties().Buttons().Add().SetHint(u"打开|Opens the list");
    Edit->SetHint(u"Amount|The amount of the line");
    Edit->SetShowHint(true);
    // Sends CM_HINTSHOW with the info's address as the message parameter and a cursor position in
    // Edit's coordinates. The editor fills HintStr and CursorRect and returns 0.
    const auto hintAt = [this](vcl::TPoint point, vcl::THintInfo& info) {
        info.CursorPos = point;
        return Edit->Perform(vcl::CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info));
    };
    vcl::THintInfo onButton;
    EXPECT_EQ(hintAt({Edit->Width() - 6, Edit->Height() / 2}, onButton), 0);
    // Only the short part before the bar is shown, and a button's own hint wins over the editor's.
    EXPECT_EQ(onButton.HintStr, u"打开");
    // CursorRect is the area the hint stays valid for. On the button it ends two pixels inside the
    // right edge and starts in the right half.
    EXPECT_EQ(onButton.CursorRect.Right, Edit->Width() - 2) << "the button's rectangle, inside the border";
    EXPECT_GT(onButton.CursorRect.Left, Edit->Width() / 2);
    vcl::THintInfo onText;
    EXPECT_EQ(hintAt({5, Edit->Height() / 2}, onText), 0);
    EXPECT_EQ(onText.HintStr, u"Amount");
    // On the text the editor's short hint shows, and its area ends no further right than where the
    // button's area starts.
    EXPECT_LE(onText.CursorRect.Right, onButton.CursorRect.Left);
}

// An editor that records what the clipboard messages asked of it.
class TClipboardEdit : public TTestEdit {
    RTL_DECLARE_CLASS(TClipboardEdit, TTestEdit)
public:
    using TTestEdit::TTestEdit;
    // Each override records which call arrived and, for cut and paste, whether the editor marked
    // the edit as the user's while it ran.
    void CopyToClipboard() override { Asked.push_back("copy"); }
    void CutToClipboard() override { Asked.push_back(UserEditInProgress() ? "cut by the user" : "cut"); }
    void PasteFromClipboard() override { Asked.push_back(UserEditInProgress() ? "paste by the user" : "paste"); }
    std::vector<std::string> Asked;
};

TEST_F(TuiCustomEditTest, AReadOnlyEditorCopiesOnCutAndIgnoresAPaste) {
    auto* edit = new TClipboardEdit(Form.get());
    edit->SetParent(Form.get());
    // Editable, each message reaches its own handler, and cut and paste count as user edits.
    for (const uint32_t message : {WM_COPY, WM_CUT, WM_PASTE}) {
        edit->Perform(message);
    }
    EXPECT_EQ(edit->Asked, (std::vector<std::string>{"copy", "cut by the user", "paste by the user"}));
    edit->Asked.clear();
    edit->Properties().SetReadOnly(true);
    // Read-only, WM_CUT falls back to a copy and WM_PASTE does nothing, so only "copy" is
    // recorded.
    for (const uint32_t message : {WM_CUT, WM_PASTE}) {
        edit->Perform(message);
    }
    EXPECT_EQ(edit->Asked, (std::vector<std::string>{"copy"}));
}

TEST_F(TuiCustomEditTest, AnUnchangedEditorPassesWithoutAskingOnValidate) {
    bool asked = false;
    Edit->Properties().SetOnValidate([&](rtl::TObject*, rtl::Variant&, rtl::UnicodeString&, bool&) { asked = true; });
    // Set by code, so not changed by the user. Validation then succeeds without calling
    // OnValidate.
    Edit->SetEditValue(rtl::Variant(u"a"));
    EXPECT_TRUE(Edit->ValidateEnteredText(true));
    EXPECT_FALSE(asked);
}

TEST_F(TuiCustomEditTest, AnErrorWithoutTextRaisesTheSilentAbortAndWithATextExactlyIt) {
    // Typing first makes the entry a user change, so validation actually runs.
    Type(u"x");
    RejectEntries();
    // An error with empty text raises rtl::EAbort. An error with text raises
    // EuiEditValidationError carrying exactly that text.
    EXPECT_THROW(Edit->ValidateEnteredText(true), rtl::EAbort);
    RejectEntries(u"金额不对");
    try {
        Edit->ValidateEnteredText(true);
        FAIL() << "no error";
    } catch (const EuiEditValidationError& error) {
        EXPECT_EQ(error.Message(), u"金额不对");
    }
    // With raising off, the same failure is reported as false instead of an exception.
    EXPECT_FALSE(Edit->ValidateEnteredText(false)) << "without raising the entry still fails";
    EXPECT_GE(Edit->SelectAllCount, 2) << "the invalid entry is selected";
}

TEST_F(TuiCustomEditTest, TheDefaultErrorTextIsTheEditorsOwn) {
    Type(u"x");
    rtl::UnicodeString seen;
    // The handler leaves error unset and records the text it is handed: the default message that
    // would be used had it set the error.
    Edit->Properties().SetOnValidate(
        [&](rtl::TObject*, rtl::Variant&, rtl::UnicodeString& text, bool&) { seen = text; });
    EXPECT_TRUE(Edit->ValidateEnteredText(true));
    EXPECT_EQ(seen, u"Invalid input value. Use escape key to abandon changes");
}

TEST_F(TuiCustomEditTest, ACorrectedDisplayValueBecomesTheValue) {
    Type(u"12");
    // The handler rewrites the value, turning "12" into "12.00". The rewritten value is the one
    // the editor keeps.
    Edit->Properties().SetOnValidate([](rtl::TObject*, rtl::Variant& value, rtl::UnicodeString&, bool&) {
        value = rtl::Variant(rtl::VarToStr(value) + u".00");
    });
    EXPECT_TRUE(Edit->ValidateEnteredText(true));
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"12.00");
    EXPECT_TRUE(Edit->ValueValidated());
}

TEST_F(TuiCustomEditTest, LeavingAfterAFailureFailsAgainAndEscapeRestoresTheValueAtEntry) {
    Edit->SetEditValue(rtl::Variant(u"old"));
    Type(u"x");
    // Kept in scope while the focus moves, so the message box the failed validation brings up goes
    // to this recorder.
    const ui_test::TRecordedMessageBoxes boxes;
    RejectEntries(u"bad");
    // Leaving fails validation, so Edit keeps the focus and its text stays "oldx".
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Edit->Focused()) << "validation kept the focus";
    EXPECT_EQ(Edit->Text, u"oldx");
    EXPECT_THROW(Edit->ValidateEnteredText(true), EuiEditValidationError) << "the entry stays invalid";

    // Escape brings back "old", the value at entry, and the change is no longer the user's. The
    // editor still remembers that something changed since entering, and can now be left.
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"old");
    EXPECT_EQ(Edit->Text, u"old");
    EXPECT_FALSE(Edit->ChangedByUser());
    EXPECT_TRUE(Edit->ChangedSinceEnter());
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Other->Focused());
}

TEST_F(TuiCustomEditTest, EscapeWithoutAChangeIsLeftToTheHost) {
    Edit->SetFocus();
    uint16_t seen = 0;
    // With nothing changed, Escape is not consumed by the editor and reaches OnKeyDown as
    // VK_ESCAPE.
    Edit->SetOnKeyDown([&](rtl::TObject*, uint16_t& key, vcl::TShiftState) { seen = key; });
    ui_test::PressKey(VK_ESCAPE);
    EXPECT_EQ(seen, VK_ESCAPE);
    EXPECT_FALSE(Edit->ChangedSinceEnter());
}

TEST_F(TuiCustomEditTest, TheClearKeyGivesNull) {
    Edit->SetEditValue(rtl::Variant(u"a"));
    // Ctrl+Delete as ClearKey. Pressing it makes the value null, counted as the user's change and
    // already validated.
    Edit->Properties().SetClearKey(vcl::ShortCut(VK_DELETE, {vcl::ssCtrl}));
    Edit->SetFocus();
    ui_test::ProcessPendingMessages();
    ui_test::PressKey(VK_DELETE, {vcl::ssCtrl});
    EXPECT_TRUE(Edit->EditValue().IsNull());
    EXPECT_TRUE(Edit->ChangedByUser());
    EXPECT_TRUE(Edit->ValueValidated());
}

// An editor whose data is not there.
class TNoDataProvider : public TuiCustomEditDefaultValuesProvider {
    RTL_DECLARE_CLASS(TNoDataProvider, TuiCustomEditDefaultValuesProvider)
public:
    using TuiCustomEditDefaultValuesProvider::TuiCustomEditDefaultValuesProvider;
    // Reports that no data is there, whatever the binding asks.
    bool HasData() override { return false; }
};

class TNoDataEdit : public TTestEdit {
    RTL_DECLARE_CLASS(TNoDataEdit, TTestEdit)
public:
    explicit TNoDataEdit(rtl::TComponent* owner) : TTestEdit(owner) {
        // The binding is built with the provider class above, and the editor takes ownership of
        // it.
        SetDataBinding(std::make_unique<TuiEditDataBinding>(this, TNoDataProvider::StaticClass()));
    }
};

TEST_F(TuiCustomEditTest, ABindingWithoutDataIsReadOnly) {
    EXPECT_FALSE(Edit->IsReadOnly());
    auto* noData = new TNoDataEdit(Form.get());
    noData->SetParent(Form.get());
    EXPECT_FALSE(noData->DataBinding().IsDataAvailable());
    // A default editor is writable, but one whose binding has no data is read-only.
    EXPECT_TRUE(noData->IsReadOnly());
}

TEST_F(TuiCustomEditTest, AReadOnlyEditorRefusesTypingSilently) {
    // Read-only: the typed 'a' does not reach the text and is not counted as a user change.
    Edit->Properties().SetReadOnly(true);
    Type(u"a");
    EXPECT_EQ(Edit->Text, u"");
    EXPECT_FALSE(Edit->ChangedByUser());
}

TEST_F(TuiCustomEditTest, ACharacterTheInputFilterRefusesBeeps) {
    const ui_test::TRecordedBeeps beeps;
    // '#' is refused and dropped, with exactly one beep, while 'a' and 'b' go through.
    Type(u"a#b");
    EXPECT_EQ(Edit->Text, u"ab");
    EXPECT_EQ(beeps.Beeps.size(), 1u);
}

TEST_F(TuiCustomEditTest, AnEditorThatCannotTakeTheFocusAnswersFalseTwiceForTheSameInvalidEntry) {
    // Disabled, the editor cannot take the focus. The text is set directly, and the binding is
    // marked modified so validation runs.
    Edit->SetEnabled(false);
    Edit->Text = u"x";
    Edit->DataBinding().SetModified();
    RejectEntries(u"bad");
    EXPECT_THROW(Edit->ValidateEnteredText(true), EuiEditValidationError) << "reported once";
    // The same invalid entry raises once. Asked again, even with raising on, it only returns
    // false.
    EXPECT_FALSE(Edit->ValidateEnteredText(true)) << "not reported again, and still not valid";
    EXPECT_FALSE(Edit->ValueValidated());
    // Nothing is committed, and CM_EXIT neither posts the entry nor drops the user change. The
    // value stays null, as an editor starts.
    EXPECT_FALSE(Edit->CommitValue(true)) << "nothing is posted for it";
    Edit->Perform(vcl::CM_EXIT);
    EXPECT_TRUE(Edit->ChangedByUser()) << "leaving neither posts nor forgets it";
    EXPECT_TRUE(Edit->EditValue().IsNull()) << "an editor starts empty";
    // Marking the binding modified again makes it a new change, which raises once more.
    Edit->DataBinding().SetModified();
    EXPECT_THROW(Edit->ValidateEnteredText(true), EuiEditValidationError) << "a new change is reported again";
}

TEST_F(TuiCustomEditTest, AStandaloneEditorHandsAChangedValueToItsBindingWhenItIsLeft) {
    Type(u"v");
    // The typed "v" leaves a post pending. With no validator, moving to Other succeeds and posts
    // it, after which the change no longer counts as the user's.
    ASSERT_TRUE(Edit->IsPostPending());
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(Other->Focused());
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"v");
    EXPECT_FALSE(Edit->ChangedByUser());
}

class TuiCustomEditModalTest : public testing::Test {
protected:
    // The dialog is created but not shown, since each test runs it through ShowModal. The editor's
    // validator rejects every entry with the text "bad".
    void SetUp() override {
        Dialog = ui_test::CreateTestForm();
        Dialog->SetBounds(100, 100, 300, 200);
        Edit = new TTestEdit(Dialog.get());
        Edit->SetParent(Dialog.get());
        Edit->SetBounds(10, 10, 120, 25);
        Edit->Properties().SetOnValidate([](rtl::TObject*, rtl::Variant&, rtl::UnicodeString& text, bool& error) {
            error = true;
            text = u"bad";
        });
    }

    // Once the dialog shows: an entry typed into the editor, then the close with result; then, once the dialog has
    // handled that close, next. Chained rather than timed: typing handles messages, and a second action due meanwhile
    // would run inside it, before the close.
    void TypeAndCloseLater(vcl::TModalResult result, std::function<void()> next = {}) {
        // Captures this, result and next by value, so the action does not depend on the caller's
        // frame, which has returned once ShowModal's loop runs it.
        ui_test::RunLater(50, [this, result, next] {
            Edit->SetFocus();
            ui_test::TypeText(u"x");
            Dialog->SetModalResult(result);
            if (next) {
                ui_test::RunLater(1, next);
            }
        });
    }

    ui_test::TFormPtr<vcl::TForm> Dialog;
    TTestEdit* Edit = nullptr;
    // Set by the chained action of the first test while the dialog is still up, and checked after
    // ShowModal returns.
    bool StayedOpen = false;
};

TEST_F(TuiCustomEditModalTest, AnOkCloseWithARejectedEntryReportsItAndStaysOpen) {
    const ui_test::TRecordedMessageBoxes boxes;
    // The first OK close fails validation, so the dialog must still be visible with its result
    // reset to mrNone. The chained action then removes the validator and closes with OK again,
    // which succeeds.
    TypeAndCloseLater(vcl::mrOk, [this] {
        StayedOpen = Dialog->Visible() && Dialog->ModalResult() == vcl::mrNone;
        Edit->Properties().SetOnValidate({});
        Dialog->SetModalResult(vcl::mrOk);
    });
    EXPECT_EQ(Dialog->ShowModal(), vcl::mrOk);
    EXPECT_TRUE(StayedOpen);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    // The box shows the validator's text with a full stop added, and only once.
    EXPECT_EQ(boxes.Shown[0].Text, u"bad.");
    // After the accepted close, the typed entry is posted as the value.
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"x") << "the accepted entry is the value";
}

TEST_F(TuiCustomEditModalTest, ACancelCloseSkipsValidation) {
    const ui_test::TRecordedMessageBoxes boxes;
    // A Cancel close ends the dialog without validating, so the rejecting handler never runs and
    // no box appears.
    TypeAndCloseLater(vcl::mrCancel);
    EXPECT_EQ(Dialog->ShowModal(), vcl::mrCancel);
    EXPECT_FALSE(Dialog->Visible());
    EXPECT_TRUE(boxes.Shown.empty()) << "the rejected entry was not validated";
}

} // namespace
} // namespace ui
