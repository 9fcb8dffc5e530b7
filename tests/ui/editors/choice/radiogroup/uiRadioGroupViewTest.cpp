// The radio group's items drawn by its view info, as a host's cell and a paint copy show them: a glyph per item by
// the look (the painter's own glyph, the skin's, or the theme's BP_RADIOBUTTON in the item's state), checked for the
// item the value selects, the caption after it; hot and pressed items follow the pointer.

#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/looks/uiNativeParts.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/themes/uxThemeManager.h"
#include "ui/editors/choice/radiogroup/uiRadioGroup.h"
#include "ui/editors/choice/radiogroup/uiRadioGroupViewData.h"
#include "ui/editors/framework/control/uiEditControlRoutines.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Win32.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui {
namespace {

using ui_test::TCanvasSurface;

// A radio group's description with items "A", "B" and "C" in one column, painted in a cell of 120 x 60 at (10, 5).
struct TRadioGroupCell {
    // Properties is declared before Info and Data, so it is fully built when Info's initializer
    // calls CreateViewInfo; moving it below them would create the view info from an unconstructed
    // description.
    TuiRadioGroupProperties Properties{nullptr};
    // The constructor sets this style's colour and look before the view data is made from it, so
    // Data sees yellow and the non-native look.
    TuiEditStyle Style{nullptr, false};
    std::unique_ptr<TuiCustomEditViewData> Data;
    std::unique_ptr<TuiCustomEditViewInfo> Info = Properties.CreateViewInfo();
    // The surface of 140 x 70 holds the cell rectangle {10, 5, 130, 65} with a margin on every
    // side, so pixels outside the cell stay readable.
    TCanvasSurface On{140, 70};

    TRadioGroupCell() {
        Style.SetIgnoresDefaultController(true);
        Style.SetColor(vcl::clYellow);
        Style.LookAndFeel().SetNativeStyle(false);
        for (const char16_t* caption : {u"A", u"B", u"C"}) {
            static_cast<TuiButtonGroupItem*>(Properties.Items().Add())->SetCaption(caption);
        }
        // The view data is created only after the items and the style are set up, so it is made
        // from the finished description rather than an empty one.
        Data = Properties.CreateViewData(Style, true);
    }
    // TheDescriptionMakesTheRadioGroupsViewInfo checks with dynamic_cast that this static_cast is
    // valid.
    TuiCustomRadioGroupViewInfo& Radio() { return static_cast<TuiCustomRadioGroupViewInfo&>(*Info); }
    // As a host does: the value first, then the calculation for the pointer.
    void Calculate(const rtl::Variant& value, vcl::TPoint mouse = {-1, -1}, vcl::TShiftState shift = {},
                   std::optional<vcl::TMouseButton> button = std::nullopt) {
        Data->ApplyDisplayValue(On.Canvas, value, *Info);
        // The cell is 120 wide and 60 high. The default pointer {-1, -1} lies outside it, so no
        // item becomes hot unless a test passes a point inside.
        Data->Calculate(On.Canvas, {10, 5, 130, 65}, false, *Info, shift, button, mouse);
    }
    void Paint(const rtl::Variant& value) {
        Calculate(value);
        // White is filled first so that any pixel the view info does not paint keeps a known
        // value. That is what lets two paints be compared pixel for pixel.
        On.Surface.Fill(vcl::clWhite);
        Info->Paint(On.Canvas);
        // GdiFlush pushes batched GDI drawing into the DIB before a test reads its pixels.
        GdiFlush();
    }
    vcl::TRect Glyph(int32_t index) { return Radio().GetItemGlyphRect(index); }
};

TEST(uiRadioGroupView, TheDescriptionMakesTheRadioGroupsViewInfo) {
    TRadioGroupCell cell;
    EXPECT_NE(dynamic_cast<TuiCustomRadioGroupViewInfo*>(cell.Info.get()), nullptr);
    EXPECT_NE(dynamic_cast<TuiCustomRadioGroupViewData*>(cell.Data.get()), nullptr);
}

TEST(uiRadioGroupView, InACellEachItemIsAButtonOverItsRectangleWithTheValuesItemChecked) {
    TRadioGroupCell cell;
    cell.Paint(rtl::Variant(u"B"));
    ASSERT_EQ(cell.Info->ButtonCount(), 3);
    EXPECT_EQ(cell.Radio().CheckedIndex, 1) << "an item without a value is selected by its caption";
    // In place: 1 pixel in from the left, 2 narrower, three rows of 20.
    EXPECT_EQ(cell.Info->Buttons(0).Bounds, (vcl::TRect{11, 5, 129, 25}));
    // For the worked numbers: the left edge is 10 + 1 = 11 and the right edge is 130 - 1 = 129.
    // Three rows share 60 pixels at 20 each, so the rows are 5–25, 25–45 and 45–65.
    EXPECT_EQ(cell.Info->Buttons(2).Bounds, (vcl::TRect{11, 45, 129, 65}));
    EXPECT_EQ(cell.Info->Buttons(1).Caption, u"B");
    const vcl::TSize glyphSize = cell.Style.LookAndFeel().ActivePainter()->RadioGlyphSize();
    const vcl::TRect glyph = cell.Glyph(1);
    EXPECT_EQ(glyph.Left, 11) << "at the item's left edge";
    // The integer division keeps the glyph inside row 1. For example, a 13-pixel glyph would start
    // at 25 + (20 - 13) / 2 = 28.
    EXPECT_EQ(glyph.Top, 25 + (20 - glyphSize.cy) / 2) << "centred vertically";

    // Point (128, 6) lies at the far right of item 0, past any caption, so it shows the background
    // the cell paints rather than the white fill.
    EXPECT_EQ(ui_test::Rgb(cell.On.Surface.Pixel(128, 6)), ui_test::Rgb(vcl::clYellow)) << "the style's colour";
    // Item 0 is not checked, so its glyph pixels serve as the reference for an unchecked glyph.
    const auto unchecked = cell.On.Surface.PixelsIn(cell.Glyph(0));
    EXPECT_NE(cell.On.Surface.PixelsIn(glyph), unchecked) << "the checked glyph differs";
    EXPECT_EQ(cell.On.Surface.PixelsIn(cell.Glyph(2)), unchecked);
    // The caption in the text colour starts 5 pixels past the glyph.
    const vcl::TRect row1{glyph.Right, 25, 129, 45};
    ui_test::TDibSurface captions(140, 70);
    captions.Fill(vcl::clWhite);
    // Only row 1 right of the glyph is copied onto a white surface. This way InkBounds measures
    // item B's caption alone, with no glyph or other row mixed in.
    BitBlt(captions.DC(), row1.Left, row1.Top, row1.Width(), row1.Height(), cell.On.Surface.DC(), row1.Left, row1.Top,
           SRCCOPY);
    const vcl::TRect ink = ui_test::InkBounds(captions, vcl::clBlack);
    EXPECT_GE(ink.Left, glyph.Right + 5);
    EXPECT_LE(ink.Left, glyph.Right + 5 + 4) << "at most the letter's own bearing after that";

    const auto first = cell.On.Surface.Pixels();
    cell.Paint(rtl::Variant(u"B"));
    EXPECT_EQ(cell.On.Surface.Pixels(), first) << "painting twice gives the same pixels";
    // "none" matches no item's caption, so the checked index falls to -1 and glyph 1 paints like
    // the unchecked reference.
    cell.Paint(rtl::Variant(u"none"));
    EXPECT_EQ(cell.Radio().CheckedIndex, -1);
    EXPECT_EQ(cell.On.Surface.PixelsIn(glyph), unchecked) << "a value of no item checks nothing";
}

// A handler of the items' drawing tells a radio item by its view info's class and reads there where the item lies,
// its column and row, and its state for the pointer; what it draws takes the place of exactly that item.
TEST(uiRadioGroupView, AnItemsCustomDrawHandlerReadsTheRadioItemsViewInfo) {
    TRadioGroupCell cell;
    cell.Properties.SetColumns(2);
    std::vector<std::string> seen;
    cell.Info->OnDrawButton = [&](TuiCustomEditViewInfo& sender, TuiCanvas* canvas, int32_t index, bool& handled) {
        const auto* item = dynamic_cast<const TuiRadioGroupButtonViewInfo*>(&sender.Buttons(index));
        ASSERT_NE(item, nullptr) << index;
        // The array is indexed by the item's State value, so its order must follow the numeric
        // order of the visual states.
        static constexpr const char* states[] = {"disabled", "normal", "pressed", "hot"};
        seen.push_back(std::to_string(index) + " at " + std::to_string(item->Column) + "," + std::to_string(item->Row) +
                       " " + states[item->State]);
        // Only when there is a canvas, and only for item 1, does the handler draw and set handled.
        // The other calls just record what the handler sees.
        if (canvas != nullptr && index == 1) {
            canvas->FillRectColor(item->Bounds, vcl::clRed);
            handled = true;
        }
    };
    // Two columns of two rows 30 high, each column 59 wide from 1 pixel in.
    cell.Calculate(rtl::Variant(u"A"), {100, 20});
    cell.On.Surface.Fill(vcl::clWhite);
    cell.Info->Paint(cell.On.Canvas);
    GdiFlush();
    // Items fill a column before the next begins: items 0 and 1 go down column 0, and item 2
    // starts column 1 at row 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 at 0,0 normal", "1 at 0,1 normal", "2 at 1,0 hot"}));
    EXPECT_EQ(cell.Info->Buttons(1).Bounds, (vcl::TRect{11, 35, 70, 65}));
    EXPECT_EQ(cell.Info->Buttons(2).Bounds, (vcl::TRect{70, 5, 129, 35}));
    // This is the expected picture: 59 x 30 = 1770 pixels, all equal to item 1's top-left pixel.
    // The next line confirms that pixel is red.
    const auto red = std::vector<vcl::TColor>(59 * 30, cell.On.Surface.Pixel(11, 35));
    EXPECT_EQ(ui_test::Rgb(red.front()), ui_test::Rgb(vcl::clRed));
    EXPECT_EQ(cell.On.Surface.PixelsIn(cell.Info->Buttons(1).Bounds), red) << "the handler's item is its drawing";
    // The band {11, 5, 129, 35} is row 0 of both columns, items 0 and 2. Not one red pixel may
    // appear there.
    const auto others = cell.On.Surface.PixelsIn({11, 5, 129, 35});
    EXPECT_EQ(std::count(others.begin(), others.end(), red.front()), 0) << "the other items are drawn as ever";
}

TEST(uiRadioGroupView, EveryLookDrawsTheGlyphWithItsOwnPainter) {
    for (const TuiLookAndFeelKind kind : {lfFlat, lfStandard, lfUltraFlat, lfOffice11}) {
        // Each failure is tagged with the look's kind.
        SCOPED_TRACE(static_cast<int>(kind));
        TRadioGroupCell cell;
        cell.Style.LookAndFeel().SetKind(kind);
        cell.Paint(rtl::Variant(u"A"));
        const vcl::TRect glyph = cell.Glyph(0);
        TCanvasSurface expected(140, 70);
        // The expected glyph is drawn on its own surface at the same place, over the style's
        // yellow, with the kind's painter in the normal state. Item 0 is the one value "A"
        // selects.
        expected.Canvas.FillRectColor(glyph, vcl::clYellow);
        LookAndFeelPainterOfKind(kind)->PaintRadioGlyph(expected.Canvas, glyph.Left, glyph.Top, uibsNormal, true, false,
                                                        vcl::clYellow, false);
        GdiFlush();
        EXPECT_EQ(cell.On.Surface.PixelsIn(glyph), expected.Surface.PixelsIn(glyph));
    }
}

TEST(uiRadioGroupView, ASkinDrawsTheGlyphWithTheSkinsPainter) {
    TRadioGroupCell cell;
    cell.Style.LookAndFeel().SetSkinName(u"Blue");
    const TuiCustomLookAndFeelPainterClass skin = cell.Style.LookAndFeel().SkinPainter();
    // Without a registered "Blue" skin there is no skin painter to compare against, so the test
    // stops here.
    ASSERT_NE(skin, nullptr);
    cell.Paint(rtl::Variant(u"C"));
    const vcl::TRect glyph = cell.Glyph(2);
    // The layout takes the glyph's width from the skin painter's metrics, not from the look's.
    EXPECT_EQ(glyph.Width(), skin->RadioGlyphSize().cx);
    TCanvasSurface expected(140, 70);
    expected.Canvas.FillRectColor(glyph, vcl::clYellow);
    skin->PaintRadioGlyph(expected.Canvas, glyph.Left, glyph.Top, uibsNormal, true, false, vcl::clYellow, false);
    GdiFlush();
    EXPECT_EQ(cell.On.Surface.PixelsIn(glyph), expected.Surface.PixelsIn(glyph));
}

TEST(uiRadioGroupView, ItemsAreHotUnderThePointerPressedWhileTheLeftButtonIsHeldAndDisabledWithTheirItem) {
    TRadioGroupCell cell;
    // Point (40, 50) lies in y 45..65, so item 2 is hot and the others stay normal.
    cell.Calculate(rtl::Variant(u"A"), {40, 50});
    EXPECT_EQ(cell.Info->Buttons(2).State, ebvsHot);
    EXPECT_EQ(cell.Info->HotIndex, 2);
    EXPECT_EQ(cell.Info->Buttons(0).State, ebvsNormal);
    // Point (40, 30) lies in row 1 (y 25..45), and with the left button held that item becomes
    // pressed.
    cell.Calculate(rtl::Variant(u"A"), {40, 30}, {vcl::ssLeft}, vcl::mbLeft);
    EXPECT_EQ(cell.Info->Buttons(1).State, ebvsPressed);
    EXPECT_EQ(cell.Info->PressedIndex, 1);
    // A disabled item is shown disabled even though the pointer is over it with no button held.
    cell.Properties.Items().GetItem(1)->SetEnabled(false);
    cell.Calculate(rtl::Variant(u"A"), {40, 30});
    EXPECT_EQ(cell.Info->Buttons(1).State, ebvsDisabled);
    // Disabling the view data disables every item, including item 0, which the pointer is not
    // over.
    cell.Data->Enabled = false;
    cell.Calculate(rtl::Variant(u"A"));
    EXPECT_EQ(cell.Info->Buttons(0).State, ebvsDisabled) << "every item of a disabled cell";
}

TEST(uiRadioGroupView, ThemedItemsTakeTheRadioButtonPartInTheirStateCheckedOrNot) {
    struct TCase {
        TuiEditButtonVisualState State;
        int32_t Unchecked, Checked;
    };
    for (const TCase& c :
         {TCase{ebvsNormal, 1, 5}, TCase{ebvsHot, 2, 6}, TCase{ebvsPressed, 3, 7}, TCase{ebvsDisabled, 4, 8}}) {
        // In this table, each checked theme state is the unchecked one plus 4, in the order
        // normal, hot, pressed, disabled.
        EXPECT_EQ(RadioItemThemeState(c.State, false), c.Unchecked);
        EXPECT_EQ(RadioItemThemeState(c.State, true), c.Checked);
    }
    TRadioGroupCell cell;
    cell.Style.LookAndFeel().SetNativeStyle(true);
    cell.Paint(rtl::Variant(u"B"));
    const HTHEME theme = NativeTheme(totButton);
    // Without active visual styles or an open button theme, no theme part is chosen and the look's
    // painter draws instead, so the rest of the test is skipped.
    if (!AreVisualStylesActive({totButton}) || theme == nullptr) {
        EXPECT_EQ(cell.Info->Buttons(0).ThemePart, 0) << "without visual styles the look's painter draws";
        GTEST_SKIP() << "visual styles are off";
    }
    EXPECT_EQ(cell.Info->Buttons(0).ThemePart, 2);
    // Item 0 is unchecked and normal, so it takes 1. Item 1, checked by "B" and normal, takes 5,
    // just as RadioItemThemeState gives.
    EXPECT_EQ(cell.Info->Buttons(0).ThemeState, 1);
    EXPECT_EQ(cell.Info->Buttons(1).ThemeState, 5);
    const vcl::TRect glyph = cell.Glyph(1);
    TCanvasSurface expected(140, 70);
    // The item is filled in the style's yellow before the part is drawn, because the theme part
    // need not cover every pixel of its rectangle.
    expected.Canvas.FillRectColor(cell.Info->Buttons(1).Bounds, vcl::clYellow);
    DrawNativePart(theme, expected.Canvas, 2, 5, glyph);
    GdiFlush();
    EXPECT_EQ(cell.On.Surface.PixelsIn(glyph), expected.Surface.PixelsIn(glyph)) << "the theme's own drawing";
    // Holding the left button over row 1 makes the checked item 1 pressed, which gives 3 + 4 = 7.
    cell.Calculate(rtl::Variant(u"B"), {40, 30}, {vcl::ssLeft}, vcl::mbLeft);
    EXPECT_EQ(cell.Info->Buttons(1).ThemeState, 7);
    cell.Data->Enabled = false;
    // In a disabled cell, item 0 is unchecked and disabled, which gives 4.
    cell.Calculate(rtl::Variant(u"B"));
    EXPECT_EQ(cell.Info->Buttons(0).ThemeState, 4);
}

// A group that paints the copy of itself a host's painter asks for.
class TCopiedRadioGroup : public TuiRadioGroup {
public:
    using TuiRadioGroup::TuiRadioGroup;

    std::unique_ptr<TuiCustomEditViewInfo> PaintAsCopy(TuiCanvas& canvas) {
        // csPaintCopy is set only around the calculation, so the view info is built as a copy
        // (IsPaintCopy). The flag is cleared again before painting, which leaves the control's
        // state as it was.
        SetControlState(ControlState() + vcl::TControlState{vcl::csPaintCopy});
        std::unique_ptr<TuiCustomEditViewInfo> info = CalculateViewInfoAt(canvas, {-1, -1});
        SetControlState(ControlState() - vcl::TControlState{vcl::csPaintCopy});
        info->Paint(canvas);
        GdiFlush();
        return info;
    }
    // The items the group's own picture draws, besides its child buttons.
    int32_t ItemsDrawnLive(TuiCanvas& canvas) { return CalculateViewInfoAt(canvas, {-1, -1})->ButtonCount(); }
};

TEST(uiRadioGroupView, APaintCopyDrawsTheItemsTheButtonsShowOnScreen) {
    ui_test::TFormPtr<vcl::TForm> form = ui_test::ShowNewTestForm(320, 240);
    auto* group = new TCopiedRadioGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(10, 10, 200, 150);
    group->EditStyle(essNormal).LookAndFeel().SetNativeStyle(false);
    for (const char16_t* caption : {u"A", u"B", u"C"}) {
        static_cast<TuiButtonGroupItem*>(group->Properties().Items().Add())->SetCaption(caption);
    }
    // Item 1, "B", becomes the checked one.
    group->SetItemIndex(1);
    // The shown form handles its pending messages before the copy is taken.
    ui_test::ProcessPendingMessages();
    TCanvasSurface copy(200, 150);
    const std::unique_ptr<TuiCustomEditViewInfo> info = group->PaintAsCopy(copy.Canvas);
    EXPECT_TRUE(info->IsPaintCopy);
    EXPECT_EQ(group->ItemsDrawnLive(copy.Canvas), 0) << "on screen the child buttons show the items";
    // The copy must place each item exactly where the group's item layout puts it.
    const std::vector<vcl::TRect> items = group->CalculateItemBounds();
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(info->ButtonCount(), 3);
    const TuiCustomLookAndFeelPainterClass painter =
        LookAndFeelPainterOfKind(LookAndFeelKindOfButtonStyle(info->Buttons(1).Style));
    const vcl::TSize size = painter->RadioGlyphSize();
    const auto glyphAt = [&](int32_t index) {
        const vcl::TRect& item = items[static_cast<size_t>(index)];
        // The glyph is centred in the item's height, again with integer division.
        const int32_t top = item.Top + (item.Height() - size.cy) / 2;
        return vcl::TRect{item.Left + 1, top, item.Left + 1 + size.cx, top + size.cy};
    };
    EXPECT_EQ(info->Buttons(1).Bounds, items[1]);
    EXPECT_NE(copy.Surface.PixelsIn(glyphAt(1)), copy.Surface.PixelsIn(glyphAt(0))) << "item 1 checked";
    EXPECT_EQ(copy.Surface.PixelsIn(glyphAt(2)), copy.Surface.PixelsIn(glyphAt(0)));
    TCanvasSurface expected(200, 150);
    // The expected glyph goes onto its own surface, over the view info's background colour.
    painter->PaintRadioGlyph(expected.Canvas, glyphAt(1).Left, glyphAt(1).Top, uibsNormal, true, false,
                             info->BackgroundColor, false);
    GdiFlush();
    EXPECT_EQ(copy.Surface.PixelsIn(glyphAt(1)), expected.Surface.PixelsIn(glyphAt(1)))
        << "one pixel right of the item's edge, in the painter of the items' button style";
}

// A focused group painted as a copy shows its focus round the checked item's caption, and nowhere else.
TEST(uiRadioGroupView, AFocusedGroupsCopyFramesTheCheckedCaption) {
    ui_test::TFormPtr<vcl::TForm> form = ui_test::ShowNewTestForm(320, 240);
    auto* group = new TCopiedRadioGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(10, 10, 200, 150);
    group->EditStyle(essNormal).LookAndFeel().SetNativeStyle(false);
    for (const char16_t* caption : {u"First", u"Second", u"Third"}) {
        static_cast<TuiButtonGroupItem*>(group->Properties().Items().Add())->SetCaption(caption);
    }
    group->SetItemIndex(1);
    auto* other = new vcl::TEdit(form.get());
    other->SetParent(form.get());
    other->SetBounds(250, 10, 40, 20);
    // The edit takes the focus first, so the first copy is of an unfocused group.
    other->SetFocus();
    ui_test::ProcessPendingMessages();
    TCanvasSurface unfocused(200, 150);
    group->PaintAsCopy(unfocused.Canvas);
    group->SetFocus();
    ui_test::ProcessPendingMessages();
    TCanvasSurface focused(200, 150);
    group->PaintAsCopy(focused.Canvas);
    const std::vector<vcl::TRect> items = group->CalculateItemBounds();
    ASSERT_EQ(items.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        const vcl::TRect& item = items[static_cast<size_t>(i)];
        // The caption area is taken as starting 20 pixels past the item's left edge, clear of the
        // glyph. Only row 1's area may change when the group gains focus.
        const vcl::TRect caption{item.Left + 20, item.Top, item.Right, item.Bottom};
        if (i == 1) {
            EXPECT_NE(focused.Surface.PixelsIn(caption), unfocused.Surface.PixelsIn(caption)) << "the frame";
        } else {
            EXPECT_EQ(focused.Surface.PixelsIn(caption), unfocused.Surface.PixelsIn(caption)) << i;
        }
    }
}

} // namespace
} // namespace ui
