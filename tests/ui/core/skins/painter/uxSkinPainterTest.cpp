// The skin info, the skin painter and the built-in skins' registration: what start-up registers, how a skin is
// resolved, the colours and sizes the painter answers, and what its drawing operations put into a DIB.

#include "rtl/WindowsApi.h"
#include "rtl/io/Streams.h"
#include "tests/support/ui/GeometryPrinting.h"
#include "tests/ui/core/gdiplus/GdiPlusTestSupport.h"
#include "tests/ui/core/graphics/GraphicsTestSupport.h"
#include "tests/ui/core/skins/SkinTestSupport.h"
#include "ui/core/gdiplus/uxGdiPlusAPI.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "ui/core/skins/painter/uxSkinsBuiltIn.h"
#include "ui/core/skins/stream/uxSkinStreamIO.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using ui_test::TCanvasOnSurface;

// Flat texture colours (0xAARRGGBB), one per frame, and the colours they draw as.
constexpr uint32_t PainterTestFrames[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
// Only entries 0 and 2 are read below, as the expected colours of the first and third frames (red
// and blue). A test that indexes further must first check the pairing with PainterTestFrames.
constexpr vcl::TColor PainterTestColors[] = {vcl::clRed, vcl::clLime, vcl::clBlue, vcl::clAqua, vcl::clYellow};

// An element whose image has count frames of size each its own flat colour, in the normal state only.
ui::TuxSkinElement* AddFlatElement(ui::TuxSkin& skin, const char* group, const char* name, int32_t count = 1,
                                   int32_t size = 16) {
    // The group is looked up first, so a second element under the same group name joins the group
    // already there instead of AddGroup being called again.
    ui::TuxSkinControlGroup* owner = skin.GetGroupByName(group) ? skin.GetGroupByName(group) : skin.AddGroup(group);
    ui::TuxSkinElement* element = owner->AddElement(name);
    element->SetImageCount(count);
    // The states and the image count are set before the texture is loaded. Every helper in this
    // file keeps that order.
    element->Image().SetStates({ui::esNormal});
    // This takes the first count entries of PainterTestFrames, so count must lie between 1 and 5.
    std::vector<uint32_t> frames(PainterTestFrames, PainterTestFrames + count);
    // The PNG is built in memory and wrapped in a string stream, so LoadTexture reads it the way
    // it would read any other stream.
    rtl::TStringStream stream(ui_test::FlatFramesPng(size, size, frames));
    element->Image().LoadTexture(stream);
    return element;
}

// A skin painter that draws with an info of the test's own.
class TTestSkinPainter final : public ui::TuxSkinLookAndFeelPainter {
public:
    // The painter keeps a raw pointer and never deletes it. Each test declares its info before the
    // painter, so the info lives as long as the painter does.
    explicit TTestSkinPainter(ui::TuxSkinInfo* info) : FInfo(info) {}
    // This override is the only change to the base painter. Every colour, size and drawing call of
    // the base class therefore reads the test's own skin.
    ui::TuxSkinInfo* SkinInfo() const override { return FInfo; }

private:
    ui::TuxSkinInfo* FInfo;
};

// This counts the elements the info created for ids the skin lacks, which carry the
// sosCreatedForMissing bit in State(). Tests compare the count before and after a second
// resolution.
int CountPlaceholders(const ui::TuxSkin& skin) {
    int count = 0;
    for (int32_t g = 0; g < skin.Groups().Count(); ++g) {
        const ui::TuxSkinControlGroup* group = skin.Groups().Item(g);
        for (int32_t e = 0; e < group->Count(); ++e) {
            // The bit test gives a bool, which adds 0 or 1 to the count.
            count += (group->Element(e)->State() & ui::sosCreatedForMissing) != 0;
        }
    }
    return count;
}

// Start-up must leave exactly three entries, in this order. The data of each entry is the very
// info its painter holds, and the UserSkin entry's skin carries an internal name different from
// its registry name.
TEST(BuiltInSkinRegistration, StartUpRegistersTheThreeSkinsWithTheirPainters) {
    const ui::TuiExtendedStylePainters* registry = ui::ExtendedStylePainters();
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(registry->Count(), 3);
    struct TCase {
        const char16_t* Name;
        const ui::TuxSkinLookAndFeelPainter* Painter;
        const char16_t* Unit;
        const char* SkinName;
    };
    const TCase cases[] = {
        {u"Blue", &ui::TuxBluePainter::Instance(), u"uxSkinBlue", "Blue"},
        {u"Office2007Blue", &ui::TuxOffice2007BluePainter::Instance(), u"uxSkinOffice2007Blue", "Office2007Blue"},
        {u"UserSkin", &ui::TuxSkinsUserSkinPainter::Instance(), u"uxSkinsDefaultPainters", "defaultuserskindata"},
    };
    // The index walks the registry and the table together, so the order of registration is part of
    // what is checked.
    for (int32_t index = 0; index < 3; ++index) {
        const TCase& test = cases[index];
        EXPECT_EQ(registry->Items(index).Name(), test.Name);
        EXPECT_EQ(registry->Items(index).Painter(), test.Painter);
        EXPECT_EQ(test.Painter->OwnerUnitName(), test.Unit);
        ASSERT_NE(test.Painter->SkinInfo(), nullptr);
        // This compares pointers: the registry entry holds the painter's own info, not a copy of
        // it.
        EXPECT_EQ(registry->Items(index).Data(), test.Painter->SkinInfo());
        EXPECT_EQ(test.Painter->SkinInfo()->Skin()->Name(), test.SkinName);
    }
    EXPECT_EQ(ui::TuxBluePainter::Instance().SkinInfo()->Skin()->GetDisplayName(), u"Blue");
}

// Unregistering first empties the registry and clears every painter's info, so the
// RegisterBuiltInSkins below starts from nothing.
TEST(BuiltInSkinRegistration, ASkinThatDoesNotLoadIsReportedAndTheOthersRegister) {
    ui::UnregisterBuiltInSkins();
    EXPECT_EQ(ui::ExtendedStylePainters()->Count(), 0);
    EXPECT_EQ(ui::TuxBluePainter::Instance().SkinInfo(), nullptr);

    // The seam holds the loader and the failure reporter as replaceable functions. It is copied so
    // the override can reach the real loader and so it can be put back afterwards.
    ui::TuxBuiltInSkinsSeam& seam = ui::BuiltInSkinsSeam();
    const ui::TuxBuiltInSkinsSeam saved = seam;
    std::vector<std::u16string> reported;
    // Only the resource "BLUE" fails, with the same EuxSkin a missing resource would raise. Every
    // other resource goes through the saved loader.
    seam.LoadSkin = [&saved](const rtl::AnsiString& resource) -> std::unique_ptr<ui::TuxSkin> {
        if (resource == "BLUE") {
            throw ui::EuxSkin(u"no such resource");
        }
        return saved.LoadSkin(resource);
    };
    // Only the skin's name is kept. The second argument, the message, is ignored.
    seam.ReportFailure = [&reported](rtl::UnicodeStringView name, rtl::UnicodeStringView) {
        reported.emplace_back(name);
    };
    ui::RegisterBuiltInSkins();
    // The seam is restored before any ASSERT can leave the test early, so a failure here cannot
    // leave later tests with the hooked loader.
    seam = saved;

    EXPECT_EQ(reported, std::vector<std::u16string>{u"Blue"});
    const ui::TuiExtendedStylePainters* registry = ui::ExtendedStylePainters();
    // The skin that failed is left out, and the two that loaded keep their relative order.
    ASSERT_EQ(registry->Count(), 2);
    EXPECT_EQ(registry->Items(0).Name(), u"Office2007Blue");
    EXPECT_EQ(registry->Items(1).Name(), u"UserSkin");
    // The failed painter is left without an info rather than keeping a partial one.
    EXPECT_EQ(ui::TuxBluePainter::Instance().SkinInfo(), nullptr);
    // A painter without an info draws as over an info without a skin.
    EXPECT_EQ(ui::TuxBluePainter::Instance().ContentColor(),
              ui::TuiCustomLookAndFeelPainter::Instance().ContentColor());

    // Registering again restores the three skins start-up made, which the later tests in this file
    // expect.
    ui::UnregisterBuiltInSkins();
    ui::RegisterBuiltInSkins();
    EXPECT_EQ(ui::ExtendedStylePainters()->Count(), 3);
}

// Blue's own skin is complete: resolving it adds no group and no placeholder. Some ids, such as
// the time-grid indicator, resolve to null even when absent, instead of getting a placeholder.
TEST(SkinInfoResolution, BlueResolvesWithoutAddingAnythingAndAMissingElementGetsAPlaceholder) {
    const ui::TuxSkinInfo* blue = ui::TuxBluePainter::Instance().SkinInfo();
    ASSERT_NE(blue, nullptr);
    // Blue already has 13 groups, the same count the sparse skin below reaches, so resolution adds
    // no group to it.
    EXPECT_EQ(blue->Skin()->Groups().Count(), 13);
    EXPECT_EQ(CountPlaceholders(*blue->Skin()), 0);
    EXPECT_EQ(blue->Element(ui::seiSchedulerTimeGridCurrentTimeIndicator), nullptr);
    ASSERT_NE(blue->Element(ui::seiCommonHeader), nullptr);
    // A State of 0 marks an element the skin supplied itself, not one created for a missing id.
    EXPECT_EQ(blue->Element(ui::seiCommonHeader)->State(), 0);

    // The skin starts with no groups. Building the info resolves every id and adds the groups and
    // placeholders it needs.
    ui::TuxSkinInfo info(std::make_unique<ui::TuxSkin>("Sparse"));
    const ui::TuxSkin& skin = *info.Skin();
    EXPECT_EQ(skin.Groups().Count(), 13);
    ui::TuxSkinElement* header = info.Element(ui::seiCommonHeader);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->State(), ui::sosCreatedForMissing);
    // Placeholders are 32 by 32, a size the thumb test below also relies on.
    EXPECT_EQ(header->GetImageSize(), (vcl::TSize{32, 32}));
    EXPECT_EQ(info.Element(ui::seiSchedulerTimeGridCurrentTimeIndicator), nullptr);
    // The indicator is neither returned nor added to its group.
    EXPECT_EQ(skin.GetGroupByName("Scheduler")->GetElementByName("TimeGridCurrentTimeIndicator"), nullptr);
    const int placeholders = CountPlaceholders(skin);
    // Refresh resolves again. An unchanged count shows that it finds the placeholders it made
    // before, instead of adding new ones.
    info.Refresh();
    EXPECT_EQ(CountPlaceholders(skin), placeholders) << "a second resolution finds the placeholders";

    // The cross: red on the diagonals, clear elsewhere.
    TCanvasOnSurface on(32, 32);
    // Draw goes straight to the surface's DC, with no canvas in between.
    header->Draw(on.Surface.DC(), {0, 0, 32, 32});
    // GdiFlush pushes any batched GDI calls into the DIB before its pixels are read. Every drawing
    // test here does this before reading pixels.
    GdiFlush();
    // On a 32 by 32 cross the diagonals are x = y and x + y = 31. The point (10, 10) lies on the
    // first, (21, 10) on the second because 21 + 10 = 31, and (16, 4) lies on neither.
    EXPECT_EQ(on.Surface.Pixel(10, 10), vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(21, 10), vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(16, 4), vcl::clWhite);
}

TEST(SkinInfoResolution, RulesPropertiesAndRefreshes) {
    auto skin = std::make_unique<ui::TuxSkin>("Rules");
    // FormCaption gets an integer FontDelta property, set to -3 below.
    AddFlatElement(*skin, "Form", "FormCaption")
        ->Properties()
        .AddProperty("FontDelta", ui::TuxSkinIntegerProperty::StaticClass());
    // The cast matches the class the property was added with, TuxSkinIntegerProperty.
    static_cast<ui::TuxSkinIntegerProperty*>(
        skin->GetGroupByName("Form")->GetElementByName("FormCaption")->GetPropertyByName("FontDelta"))
        ->SetValue(-3);
    // FormContent's colour is the one the elements missing from this skin take below.
    ui::TuxSkinElement* content = AddFlatElement(*skin, "Form", "FormContent");
    content->SetColor(vcl::clOlive);
    // An integer where a colour belongs counts as absent.
    skin->AddGroup("Editors")->Properties().AddProperty("BackgroundColor", ui::TuxSkinIntegerProperty::StaticClass());
    // The Editors group carries BackgroundColor as an integer, not a colour, which the
    // ColorProperty check below relies on.
    ui::TuxSkinInfo info(std::move(skin));
    // The info reports 1 for a FontDelta of -3. This test holds the info to that value.
    EXPECT_EQ(info.CaptionFontDelta(), 1);
    EXPECT_EQ(info.ColorProperty(ui::spiEditorBackgroundColor), nullptr);
    // None of these three ids has an element in the skin, and each reports olive, the colour set
    // on FormContent.
    for (ui::TuxSkinElementId id :
         {ui::seiPageControlTabButtonHorz, ui::seiPageControlTabButtonVert, ui::seiCommonScrollButton}) {
        EXPECT_EQ(info.Element(id)->Color(), vcl::clOlive);
    }
    // A change of the skin resolves again, once, and the colour follows.
    content->SetColor(vcl::clTeal);
    // No Refresh is called: the info notices the change to FormContent by itself, and the resolved
    // elements report teal.
    EXPECT_EQ(info.Element(ui::seiCommonScrollButton)->Color(), vcl::clTeal);
    EXPECT_EQ(info.Element(ui::seiPageControlTabButtonVert)->Color(), vcl::clTeal);
    ASSERT_NE(info.ScrollInfo(false, ui::sbpLineDown), nullptr);
    // The line-down part, with false as the first argument, maps to an entry whose image index is
    // 1. The sbpNone part has no entry for either value of the flag.
    EXPECT_EQ(info.ScrollInfo(false, ui::sbpLineDown)->ImageIndex(), 1);
    EXPECT_EQ(info.ScrollInfo(true, ui::sbpNone), nullptr);

    // An info over a null skin answers null to every lookup instead of failing.
    ui::TuxSkinInfo empty(nullptr);
    EXPECT_EQ(empty.Element(ui::seiCommonHeader), nullptr);
    EXPECT_EQ(empty.ScrollInfo(false, ui::sbpThumb), nullptr);
}

// Blue answers these fixed colours from its own skin. It gives no highlight colour for the
// calendar separator and no frame width for a hot button.
TEST(SkinPainterColours, BlueAndFallbacks) {
    const ui::TuxSkinLookAndFeelPainter& blue = ui::TuxBluePainter::Instance();
    EXPECT_EQ(blue.ContentColor(), vcl::TColor(0xFFEFE3));
    EXPECT_EQ(blue.HeaderColor(), vcl::TColor(0xFDEFE3));
    EXPECT_EQ(blue.CalendarSeparatorHighlightColor(), vcl::clNone);
    EXPECT_EQ(blue.ButtonFrameWidth(ui::uibsHot), 0);

    auto skin = std::make_unique<ui::TuxSkin>("Defaults");
    // A clDefault ContentColor in the skin's colour table is answered as clWindow. The control
    // background and pane colours, which are absent here, stay clDefault.
    skin->Colors().AddColor("ContentColor", vcl::clDefault);
    skin->AddGroup("Editors")->Properties().AddColor("BackgroundColor", vcl::clMaroon);
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    EXPECT_EQ(painter.ContentColor(), vcl::clWindow);
    EXPECT_EQ(painter.ControlBackgroundColor(), vcl::clDefault);
    EXPECT_EQ(painter.PaneColor(), vcl::clDefault);
    // State 3 reads the Editors group's BackgroundColor. State 9 gets the standard painter's
    // answer for the same state.
    EXPECT_EQ(painter.EditorBackgroundColorForState(3), vcl::clMaroon);
    EXPECT_EQ(painter.EditorBackgroundColorForState(9),
              ui::TuiCustomLookAndFeelPainter::Instance().EditorBackgroundColorForState(9));
    // With no calculator element, the painter answers exactly what the standard painter does for
    // 40.
    EXPECT_EQ(painter.CalculatorTextColor(40), ui::TuiCustomLookAndFeelPainter::Instance().CalculatorTextColor(40));
}

// An element can be present while its text colour is clNone. The panel's text falls back to the
// standard painter, while the box's text reports the clNone as stored.
TEST(SkinPainterColours, AnUnsetElementColourFallsBackToTheDefault) {
    auto skin = std::make_unique<ui::TuxSkin>("GroupBy");
    ui::TuxSkinElement* panel = AddFlatElement(*skin, "Grid", "GridGroupPanel");
    panel->SetTextColor(vcl::clNone);
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    EXPECT_EQ(painter.GroupByPanelTextColor(), ui::TuiCustomLookAndFeelPainter::Instance().GroupByPanelTextColor());
    EXPECT_EQ(panel->Color(), vcl::clNone) << "a panel with an image shows no colour of its own";
    EXPECT_EQ(painter.GroupByBoxTextColor(), vcl::clNone) << "present is enough here";
}

// Arguments beyond the skin's tables take the fallback instead of reading past them.
TEST(SkinPainterDrawing, ArgumentsOutOfRangeTakeTheFallback) {
    // Kinds 1 to 7 are the edit button kinds this file draws, so 8 and -1 lie outside the skin's
    // tables.
    const ui::TuxSkinLookAndFeelPainter& blue = ui::TuxBluePainter::Instance();
    TCanvasOnSurface edit(30, 20);
    blue.PaintEditButton(edit.Canvas, {2, 2, 20, 18}, 8, ui::uibsNormal, 1);
    blue.PaintEditButton(edit.Canvas, {2, 2, 20, 18}, -1, ui::uibsNormal, 1);
    GdiFlush();
    // A fresh surface reads white where nothing is drawn, as many tests below assume. All white
    // therefore means the fallback drew nothing at all.
    EXPECT_TRUE(ui_test::AllPixelsAre(edit.Surface, {0, 0, 30, 20}, vcl::clWhite)) << "the default draws no button";

    // sameAs runs the same paint call once with Blue and once with the given fallback, each on its
    // own surface, and compares every pixel.
    const auto sameAs = [](const std::function<void(const ui::TuiCustomLookAndFeelPainter&, ui::TuiCanvas&)>& paint,
                           const ui::TuiCustomLookAndFeelPainter& fallback) {
        TCanvasOnSurface skinned(40, 30);
        TCanvasOnSurface expected(40, 30);
        paint(ui::TuxBluePainter::Instance(), skinned.Canvas);
        paint(fallback, expected.Canvas);
        GdiFlush();
        return skinned.Surface.Pixels() == expected.Surface.Pixels();
    };
    const vcl::TRect r{5, 5, 35, 25};
    const auto& standard = ui::TuiCustomLookAndFeelPainter::Instance();
    EXPECT_TRUE(sameAs([&](auto& p, auto& c) { p.PaintGroupBoxCaption(c, r, ui::gcpNone); }, standard));
    // The fallbacks of these draw with the skin's colours, so they are only walked: no element past the tables.
    TCanvasOnSurface walked(40, 30);
    // These calls compare no pixels. The test passes if they return without throwing or reading
    // past the skin's tables.
    blue.PaintLayoutRecordCaption(walked.Canvas, r, 4, ui::uibsHot);
    blue.PaintLayoutRecordBody(walked.Canvas, r, 5, ui::uibsNormal, {});
    blue.PaintTrackBarThumb(walked.Canvas, r, ui::uibsNormal, true, 3, vcl::clRed);
    blue.PaintIndicatorGlyph(walked.Canvas, r, 6);
    // The insets and the text colour for state -1 also come from the standard painter.
    EXPECT_EQ(blue.GroupFrameInsets(true, ui::gcpNone), standard.GroupFrameInsets(true, ui::gcpNone));
    EXPECT_EQ(blue.EditorTextColorForState(-1), standard.EditorTextColorForState(-1));
}

// The Navigator glyph (13 pixels) is wider than the EditorButton (10 pixels). ScrollThumbHorz
// gives the horizontal thumb its size, while the vertical thumb is left to a placeholder.
TEST(SkinPainterSizes, GlyphWiderThanTheButtonAndScrollThumbs) {
    auto skin = std::make_unique<ui::TuxSkin>("Sizes");
    AddFlatElement(*skin, "Editors", "EditorButton", 1, 10);
    AddFlatElement(*skin, "Editors", "Navigator", 1, 13);
    ui::TuxSkinElement* thumb = AddFlatElement(*skin, "Common", "ScrollThumbHorz", 1, 16);
    (void)thumb;
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    // With the glyph wider than the button, the painter answers -1 on all four sides.
    EXPECT_EQ(painter.ButtonGroupFrameWidths(1, 0), (vcl::TRect{-1, -1, -1, -1}));
    // Placeholders are 32 x 32; the horizontal thumb is 16 wide.
    EXPECT_EQ(painter.ScrollBarThumbMinSize(false), 16);
    // ScrollThumbVert is not in the skin, so the vertical minimum is the 32-pixel placeholder's.
    EXPECT_EQ(painter.ScrollBarThumbMinSize(true), 32);
}

TEST(SkinPainterDrawing, EditButtonDotsCheckBoxAndScrollPages) {
    auto skin = std::make_unique<ui::TuxSkin>("Drawing");
    // The black text colour is the colour the ellipsis dots are counted in below.
    ui::TuxSkinElement* editor = AddFlatElement(*skin, "Editors", "EditorButton");
    editor->SetTextColor(vcl::clBlack);
    AddFlatElement(*skin, "Editors", "CloseButton");
    AddFlatElement(*skin, "Editors", "Checkbox", 3);
    // AddFlatElement gives the page part one red frame. The lines below replace it with three
    // states, one frame each: red for normal, lime for hot and blue for pressed.
    ui::TuxSkinElement* page = AddFlatElement(*skin, "Common", "ScrollContentVert");
    page->SetImageCount(1);
    page->Image().SetStates({ui::esNormal, ui::esHot, ui::esPressed});
    rtl::TStringStream frames(
        ui_test::FlatFramesPng(16, 16, {PainterTestFrames[0], PainterTestFrames[1], PainterTestFrames[2]}));
    // The texture is loaded only after the three states are set.
    page->Image().LoadTexture(frames);
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);

    struct TDotsCase {
        int32_t Width;
        int32_t Side;
    };
    // A button 11 wide draws dots of side 1, one 12 wide dots of side 2. Three dots cover 3·side²
    // pixels and span 3·side + 4 pixels: 7 for side 1 and 10 for side 2, two gaps of 2 between
    // them.
    for (const TDotsCase test : {TDotsCase{11, 1}, TDotsCase{12, 2}}) {
        TCanvasOnSurface on(40, 20);
        // Kind 3 draws the three dots in the EditorButton's text colour.
        painter.PaintEditButton(on.Canvas, {0, 0, test.Width, 10}, 3, ui::uibsNormal, 1);
        GdiFlush();
        const ui_test::TPixelSet dots = ui_test::PixelsOfColor(on.Surface, vcl::clBlack);
        EXPECT_EQ(dots.size(), static_cast<size_t>(3 * test.Side * test.Side)) << test.Width;
        EXPECT_EQ(ui_test::BoundsOf(dots).Width(), 3 * test.Side + 4) << test.Width;
    }

    TCanvasOnSurface check(20, 20);
    // A grayed check box in a skin with three Checkbox frames shows the third frame, blue.
    painter.PaintCheckBox(check.Canvas, {0, 0, 16, 16}, ui::uibsNormal, ui::cbsGrayed);
    GdiFlush();
    EXPECT_EQ(check.Surface.Pixel(8, 8), PainterTestColors[2]);

    TCanvasOnSurface normal(20, 20);
    painter.PaintScrollBarElement(normal.Canvas, false, {0, 0, 16, 16}, ui::sbpPageUp, ui::uibsNormal);
    GdiFlush();
    // In the normal state the page part draws nothing, even though its normal frame is red.
    EXPECT_TRUE(ui_test::AllPixelsAre(normal.Surface, {0, 0, 20, 20}, vcl::clWhite));
    TCanvasOnSurface pressed(20, 20);
    painter.PaintScrollBarElement(pressed.Canvas, false, {0, 0, 16, 16}, ui::sbpPageUp, ui::uibsPressed);
    GdiFlush();
    // Pressed shows the third frame, blue.
    EXPECT_EQ(pressed.Surface.Pixel(8, 8), vcl::clBlue);
}

// A plain button is drawn the same as edit button kind 2 at position 1, pixel for pixel, over the
// same rectangle and state.
TEST(SkinPainterDrawing, PlainButtonIsTheRightHandPlainEditButton) {
    const ui::TuxSkinLookAndFeelPainter& blue = ui::TuxBluePainter::Instance();
    TCanvasOnSurface plain(30, 20);
    TCanvasOnSurface edit(30, 20);
    blue.PaintPlainButton(plain.Canvas, {5, 2, 22, 18}, ui::uibsHot, 1, 0, vcl::clDefault);
    blue.PaintEditButton(edit.Canvas, {5, 2, 22, 18}, 2, ui::uibsHot, 1);
    GdiFlush();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            // ASSERT stops at the first differing pixel, so one mismatch does not flood the
            // output.
            ASSERT_EQ(plain.Surface.Pixel(x, y), edit.Surface.Pixel(x, y)) << x << "," << y;
        }
    }
}

// Both filter buttons of both skins have an empty glyph, so the arrow must come from the painter,
// drawn in the element's text colour.
TEST(SkinPainterDrawing, TheGridFilterButtonsOfTheBuiltInSkinsShowTheirArrow) {
    const vcl::TRect button{2, 2, 16, 18};
    struct TSkinCase {
        const ui::TuxSkinLookAndFeelPainter* Painter;
        const char* Name;
    };
    for (const TSkinCase skin : {TSkinCase{&ui::TuxBluePainter::Instance(), "Blue"},
                                 TSkinCase{&ui::TuxOffice2007BluePainter::Instance(), "Office2007Blue"}}) {
        const ui::TuxSkinLookAndFeelPainter* painter = skin.Painter;
        for (const bool active : {false, true}) {
            SCOPED_TRACE(std::string(skin.Name) + (active ? " active" : ""));
            const ui::TuxSkinElement* element =
                painter->SkinInfo()->Element(active ? ui::seiGridFilterButtonActive : ui::seiGridFilterButton);
            ASSERT_TRUE(element->Glyph().GetEmpty()) << "the skin gives a face only";
            TCanvasOnSurface on(20, 20);
            painter->PaintFilterDropDown(on.Canvas, button, ui::uibsNormal, active);
            GdiFlush();
            // The arrow is found as every pixel in the element's text colour, so the face must not
            // use that colour.
            const ui_test::TPixelSet arrow = ui_test::PixelsOfColor(on.Surface, element->TextColor());
            ASSERT_GE(arrow.size(), 6u);
            const vcl::TRect bounds = ui_test::BoundsOf(arrow);
            EXPECT_GT(bounds.Width(), bounds.Height()) << "a triangle pointing down";
            // The left margin is bounds.Left - button.Left and the right margin is button.Right -
            // bounds.Right. Centred means they differ by at most 1 pixel.
            EXPECT_LE(std::abs(bounds.Left - button.Left - (button.Right - bounds.Right)), 1) << "centred";
            // Right and Bottom are exclusive, so the last pixel inside is (Right - 1, Bottom - 1).
            EXPECT_TRUE(button.Contains(bounds.TopLeft()) && button.Contains({bounds.Right - 1, bounds.Bottom - 1}));
        }
    }
}

// Each built-in skin's clock shows its hands through its glass, in the face's text colour; at three o'clock the hour
// hand points right and the minute hand up.
TEST(SkinPainterDrawing, TheClocksOfTheBuiltInSkinsShowTheirHands) {
    for (const ui::TuxSkinLookAndFeelPainter* painter :
         {static_cast<const ui::TuxSkinLookAndFeelPainter*>(&ui::TuxBluePainter::Instance()),
          static_cast<const ui::TuxSkinLookAndFeelPainter*>(&ui::TuxOffice2007BluePainter::Instance()),
          static_cast<const ui::TuxSkinLookAndFeelPainter*>(&ui::TuxSkinsUserSkinPainter::Instance())}) {
        SCOPED_TRACE(painter->SkinInfo()->Skin()->Name());
        // The hands are found by the clock face element's text colour.
        const vcl::TColor hands = painter->SkinInfo()->Element(ui::seiEditorsClockFace)->TextColor();
        TCanvasOnSurface on(41, 41);
        // 3/24 of a day is three o'clock.
        painter->PaintClockFace(on.Canvas, {0, 0, 41, 41}, 3.0 / 24, vcl::clWhite);
        GdiFlush();
        const ui_test::TPixelSet shown = ui_test::PixelsOfColor(on.Surface, hands);
        // Seen from the centre (20, 20), (28, 20) lies to the right on the same row, and (20, 8)
        // lies straight above.
        EXPECT_TRUE(shown.contains({28, 20})) << "the hour hand";
        EXPECT_TRUE(shown.contains({20, 8})) << "the minute hand";
    }
}

// Under a skin the month title's arrows take the header's text colour, as its caption does.
TEST(SkinPainterDrawing, TheMonthTitleArrowsOfASkinAreInItsHeaderTextColour) {
    const ui::TuxSkinLookAndFeelPainter& painter = ui::TuxOffice2007BluePainter::Instance();
    const vcl::TColor text = painter.CalendarHeaderTextColor(false);
    // If the header text were the window text colour, finding it would not tell the skin's colour
    // from the default.
    ASSERT_NE(text, vcl::ColorToRGB(vcl::clWindowText)) << "the skin's header text has a colour of its own";
    TCanvasOnSurface on(160, 24);
    // The caption text is empty, so every pixel in the header text colour belongs to an arrow.
    painter.PaintMonthTitle(on.Canvas, {0, 0, 160, 24}, u"", {}, ui::TuiDrawParams{}, 3, 8, {});
    GdiFlush();
    const ui_test::TPixelSet arrows = ui_test::PixelsOfColor(on.Surface, text);
    ASSERT_FALSE(arrows.empty());
    const vcl::TRect bounds = ui_test::BoundsOf(arrows);
    // The surface is 160 wide. Ink left of 10 is the previous arrow, ink right of 150 the next.
    EXPECT_LT(bounds.Left, 10) << "the previous arrow";
    EXPECT_GT(bounds.Right, 150) << "the next arrow";
}

// The built-in skins' combo and spin glyph elements hold no picture: their buttons show the arrow of the other looks,
// in the editor button's text colour, pointing where the button steps.
TEST(SkinPainterDrawing, TheEditButtonsOfTheBuiltInSkinsShowTheirArrows) {
    const vcl::TRect button{2, 2, 18, 20};
    struct TArrowCase {
        int32_t Kind;
        bool Across; // an up or down arrow is wider than high
    };
    // Kinds 1, 4 and 5 expect ink wider than high, kinds 6 and 7 ink higher than wide.
    const TArrowCase arrows[] = {{1, true}, {4, true}, {5, true}, {6, false}, {7, false}};
    for (const ui::TuxSkinLookAndFeelPainter* painter :
         {static_cast<const ui::TuxSkinLookAndFeelPainter*>(&ui::TuxBluePainter::Instance()),
          static_cast<const ui::TuxSkinLookAndFeelPainter*>(&ui::TuxOffice2007BluePainter::Instance())}) {
        // The arrow is found by the EditorButton's text colour, whatever the kind.
        const ui::TuxSkinElement* editor = painter->SkinInfo()->Element(ui::seiEditorsEditorButton);
        for (const TArrowCase arrow : arrows) {
            SCOPED_TRACE(arrow.Kind);
            TCanvasOnSurface on(20, 22);
            painter->PaintEditButton(on.Canvas, button, arrow.Kind, ui::uibsNormal, 1);
            GdiFlush();
            const ui_test::TPixelSet ink = ui_test::PixelsOfColor(on.Surface, editor->TextColor());
            ASSERT_GE(ink.size(), 6u);
            const vcl::TRect bounds = ui_test::BoundsOf(ink);
            EXPECT_EQ(bounds.Width() > bounds.Height(), arrow.Across);
            EXPECT_TRUE(button.Contains(bounds.TopLeft()) && button.Contains({bounds.Right - 1, bounds.Bottom - 1}));
        }
        TCanvasOnSurface half(20, 10);
        // This rectangle is only 7 pixels high. The arrow must still leave at least 3 pixels of
        // ink.
        painter->PaintEditButton(half.Canvas, {2, 1, 16, 8}, 4, ui::uibsNormal, 1);
        GdiFlush();
        EXPECT_GE(ui_test::PixelsOfColor(half.Surface, editor->TextColor()).size(), 3u)
            << "the half of a vertical spin button shows its arrow too";
    }
}

// An editor button fills its place inside the editor's frame: in every built-in skin each kind of it but the popup's
// close button covers every pixel of its rectangle in every state, at the sizes of a combo button, of the halves of a
// vertical spin button and of a tall button, so that nothing of the editor under it shows at its corners.
TEST(SkinPainterDrawing, TheEditButtonsOfTheBuiltInSkinsCoverTheirWholeRectangles) {
    // The three rectangles are a combo button, half of a vertical spin button and a tall button.
    // The tall one, 3 to 31 in height, sets the surface height of 34.
    const vcl::TRect buttons[] = {{2, 2, 18, 20}, {2, 1, 16, 8}, {3, 3, 14, 31}};
    const struct {
        const char* Name;
        const ui::TuxSkinLookAndFeelPainter* Painter;
    } skins[] = {{"Blue", &ui::TuxBluePainter::Instance()},
                 {"Office2007Blue", &ui::TuxOffice2007BluePainter::Instance()},
                 {"UserSkin", &ui::TuxSkinsUserSkinPainter::Instance()}};
    for (const auto& [name, painter] : skins) {
        ASSERT_NE(painter->SkinInfo(), nullptr) << name;
        // The loop runs over every kind from 1 to 7.
        for (int32_t kind = 1; kind < 8; ++kind) {
            for (const ui::TuiButtonState state : {ui::uibsNormal, ui::uibsHot, ui::uibsPressed, ui::uibsDisabled}) {
                for (const vcl::TRect& button : buttons) {
                    for (const int32_t position : {0, 1}) {
                        SCOPED_TRACE(testing::Message() << name << ", kind " << kind << ", state " << int(state) << ", "
                                                        << testing::PrintToString(button) << ", position " << position);
                        TCanvasOnSurface on(20, 34);
                        // Fuchsia stands for the editor under the button. Any fuchsia left inside
                        // the rectangle after painting is a pixel the button failed to cover.
                        on.Surface.Fill(vcl::clFuchsia);
                        painter->PaintEditButton(on.Canvas, button, kind, state, position);
                        GdiFlush();
                        const ui_test::TPixelSet under = ui_test::PixelsOfColor(on.Surface, vcl::clFuchsia);
                        // Fuchsia outside the rectangle is expected. Only pixels the rectangle
                        // contains fail the test.
                        for (const auto& [x, y] : under) {
                            ASSERT_FALSE(button.Contains({x, y})) << "the editor shows at " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}

// PaintPanelFace draws the GroupPanelNoBorder element. Inside the rectangle it shows that
// element's only frame, red, and it leaves column 2, left of x = 5, white.
TEST(SkinPainterDrawing, APanelFaceIsTheBorderlessGroupFace) {
    auto skin = std::make_unique<ui::TuxSkin>("Panel");
    AddFlatElement(*skin, "Common", "GroupPanelNoBorder");
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    TCanvasOnSurface on(30, 20);
    painter.PaintPanelFace(on.Canvas, {5, 2, 22, 18}, ui::uibsNormal);
    GdiFlush();
    EXPECT_EQ(on.Surface.Pixel(10, 10), PainterTestColors[0]);
    EXPECT_EQ(on.Surface.Pixel(2, 10), vcl::clWhite) << "only the rectangle";
}

// Changing an element of the user skin's info raises OnChanged on a look and feel exactly once per
// change.
TEST(BuiltInSkinRegistration, AChangeOfTheUserSkinMakesEveryLookAndFeelChooseAgain) {
    ui::TuiLookAndFeel lookAndFeel(nullptr);
    int changes = 0;
    lookAndFeel.SetOnChanged([&changes](ui::TuiLookAndFeel*, ui::TuiLookAndFeelValues) { ++changes; });
    ui::TuxSkinInfo* info = ui::TuxSkinsUserSkinPainter::Instance().SkinInfo();
    ASSERT_NE(info, nullptr);
    ui::TuxSkinElement* header = info->Element(ui::seiCommonHeader);
    const vcl::TColor saved = header->Color();
    // HeaderColor follows at once, since the painter reads the same info.
    header->SetColor(vcl::clPurple);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ui::TuxSkinsUserSkinPainter::Instance().HeaderColor(), vcl::clPurple);
    // Restoring the colour is a change of its own, which makes the second notification. It also
    // leaves the user skin as registered for later tests.
    header->SetColor(saved);
    EXPECT_EQ(changes, 2);
    // "Blue" is no user skin: its changes stay with its own info.
    ui::TuxSkinElement* blueHeader = ui::TuxBluePainter::Instance().SkinInfo()->Element(ui::seiCommonHeader);
    // Setting Blue's header colour leaves the count unchanged.
    blueHeader->SetColor(blueHeader->Color());
    EXPECT_EQ(changes, 2);
}

// With GDI+ hidden, RegisterBuiltInSkins registers nothing and leaves every painter, the user
// skin's included, without an info.
TEST(BuiltInSkinRegistration, WithoutGdiPlusNoSkinRegisters) {
    ui::UnregisterBuiltInSkins();
    ui_test::THidingGdiPlusLibrary library;
    library.Missing = true;
    {
        // The rebinding lasts for this block. Leaving the block gives back the real GDI+ before
        // the second registration.
        const ui_test::TGdiPlusRebinding rebinding(library);
        ui::RegisterBuiltInSkins();
        EXPECT_EQ(ui::ExtendedStylePainters()->Count(), 0);
        EXPECT_EQ(ui::TuxBluePainter::Instance().SkinInfo(), nullptr);
        EXPECT_EQ(ui::TuxSkinsUserSkinPainter::Instance().SkinInfo(), nullptr);
    }
    // With GDI+ bound again, all three skins register.
    ui::RegisterBuiltInSkins();
    EXPECT_EQ(ui::ExtendedStylePainters()->Count(), 3);
}

// The registry is freed first. UnregisterBuiltInSkins must then still clear the painters' infos
// without touching the registry.
TEST(BuiltInSkinRegistration, EndingAfterTheRegistryIsGoneDoesNothing) {
    ui::detail::FreeExtendedStylePainters();
    ui::UnregisterBuiltInSkins();
    EXPECT_EQ(ui::TuxBluePainter::Instance().SkinInfo(), nullptr);
    // The registry must exist again before registering, which restores the three skins.
    ui::detail::CreateExtendedStylePainters();
    ui::RegisterBuiltInSkins();
    EXPECT_EQ(ui::ExtendedStylePainters()->Count(), 3);
    EXPECT_NE(ui::TuxBluePainter::Instance().SkinInfo(), nullptr);
}

// An element of a flat colour with a red band one pixel wide on every side.
ui::TuxSkinElement* AddFramedElement(ui::TuxSkin& skin, const char* group, const char* name) {
    // The group is reused when present, as in AddFlatElement. No texture is loaded, so only the
    // colour and the borders apply.
    ui::TuxSkinControlGroup* owner = skin.GetGroupByName(group) ? skin.GetGroupByName(group) : skin.AddGroup(group);
    ui::TuxSkinElement* element = owner->AddElement(name);
    element->SetColor(vcl::clWhite);
    for (ui::TuxSkinBorderSide side : {ui::sbLeft, ui::sbTop, ui::sbRight, ui::sbBottom}) {
        element->Borders().Side(side).SetColor(vcl::clRed);
    }
    return element;
}

// The two cells touch at x = 30 and each asks only for left and top bands. Their shared edge is
// therefore drawn once, as the second cell's left band.
TEST(SkinPainterDrawing, HeaderCellsShareOneDivider) {
    auto skin = std::make_unique<ui::TuxSkin>("Headers");
    AddFramedElement(*skin, "Common", "Header");
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    TCanvasOnSurface on(60, 30);
    for (const vcl::TRect cell : {vcl::TRect{10, 10, 30, 20}, vcl::TRect{30, 10, 50, 20}}) {
        painter.PaintHeaderCell(on.Canvas, cell, cell, {}, {ui::bLeft, ui::bTop}, ui::uibsNormal, {}, {}, nullptr,
                                vcl::clNone, vcl::clDefault, {}, false, false);
    }
    GdiFlush();
    // This is the first cell's left band at x = 10.
    EXPECT_EQ(on.Surface.Pixel(10, 15), vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(29, 15), vcl::clWhite) << "the right band lies beyond the cell";
    // This is the second cell's left band, the shared divider.
    EXPECT_EQ(on.Surface.Pixel(30, 15), vcl::clRed);
    // This is the top band, on the cells' first row, y = 10.
    EXPECT_EQ(on.Surface.Pixel(20, 10), vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(20, 19), vcl::clWhite) << "the bottom band lies beyond the cell";
    // Rows 20 to 29 lie below both cells and stay white.
    EXPECT_TRUE(ui_test::AllPixelsAre(on.Surface, {0, 20, 60, 30}, vcl::clWhite));
}

// The same button is drawn without and with MergeBorders. The left band stays red in both, while
// merging turns the right, top and bottom edge pixels to the face colour.
TEST(SkinPainterDrawing, MergedBordersPushTheButtonsOuterFrameOut) {
    for (const bool merge : {false, true}) {
        auto skin = std::make_unique<ui::TuxSkin>("Merge");
        ui::TuxSkinElement* editor = AddFramedElement(*skin, "Editors", "EditorButton");
        AddFramedElement(*skin, "Editors", "CloseButton");
        editor->Properties().AddProperty("MergeBorders", ui::TuxSkinBooleanProperty::StaticClass());
        // The cast matches the boolean class the property was added with.
        static_cast<ui::TuxSkinBooleanProperty*>(editor->GetPropertyByName("MergeBorders"))->SetValue(merge);
        ui::TuxSkinInfo info(std::move(skin));
        const TTestSkinPainter painter(&info);
        TCanvasOnSurface on(30, 30);
        // Kind 2 at position 1 is drawn into the rectangle 10 to 20. Pixels 19 and 20 are its last
        // column and the first one outside it.
        painter.PaintEditButton(on.Canvas, {10, 10, 20, 20}, 2, ui::uibsNormal, 1);
        GdiFlush();
        const vcl::TColor outer = merge ? vcl::clWhite : vcl::clRed;
        EXPECT_EQ(on.Surface.Pixel(10, 15), vcl::clRed) << merge;
        EXPECT_EQ(on.Surface.Pixel(19, 15), outer) << merge;
        EXPECT_EQ(on.Surface.Pixel(15, 10), outer) << merge;
        EXPECT_EQ(on.Surface.Pixel(15, 19), outer) << merge;
        EXPECT_EQ(on.Surface.Pixel(20, 15), vcl::clWhite) << "nothing beyond the rectangle";
    }
}

TEST(SkinPainterDrawing, NavigatorGlyphsGoOnInTheVerticalElementAndGreyWhenDisabled) {
    auto skin = std::make_unique<ui::TuxSkin>("Navigator");
    // Navigator has two images and NavigatorVert one.
    AddFlatElement(*skin, "Editors", "Navigator", 2);
    ui::TuxSkinElement* vertical = AddFlatElement(*skin, "Editors", "NavigatorVert", 1);
    (void)vertical;
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    TCanvasOnSurface enabled(20, 20);
    // Index 2 passes the two Navigator images, so it becomes image 2 - 2 = 0 of NavigatorVert,
    // which is red.
    painter.PaintNavigatorGlyph(enabled.Canvas, nullptr, 2, 0, {0, 0, 16, 16}, true, false);
    GdiFlush();
    EXPECT_EQ(enabled.Surface.Pixel(8, 8), PainterTestColors[0]) << "image 0 of the vertical element";

    TCanvasOnSurface disabled(20, 20);
    // Index 1 is Navigator's second frame, the lime one, drawn disabled.
    painter.PaintNavigatorGlyph(disabled.Canvas, nullptr, 1, 0, {0, 0, 16, 16}, false, false);
    GdiFlush();
    // Green 255 with alpha 255: (255 + 2 * 255) / 5 = 153.
    EXPECT_EQ(disabled.Surface.Pixel(8, 8), vcl::TColor(0x999999));
}

// When Navigator and NavigatorVert have one image each, none of the indexes 0, 1 and 5 draws a
// panel as a glyph, and the centre stays white.
TEST(SkinPainterDrawing, NavigatorElementsOfOnePanelImageEachLeaveTheGlyphsToTheNavigator) {
    for (const int32_t index : {0, 1, 5}) {
        auto skin = std::make_unique<ui::TuxSkin>("Panels");
        AddFlatElement(*skin, "Editors", "Navigator", 1);
        AddFlatElement(*skin, "Editors", "NavigatorVert", 1);
        ui::TuxSkinInfo info(std::move(skin));
        const TTestSkinPainter painter(&info);
        TCanvasOnSurface on(20, 20);
        painter.PaintNavigatorGlyph(on.Canvas, nullptr, index, 0, {0, 0, 16, 16}, true, false);
        GdiFlush();
        EXPECT_EQ(on.Surface.Pixel(8, 8), vcl::clWhite) << "no panel drawn as glyph " << index;
    }
}

TEST(SkinPainterDrawing, AtThreeOClockTheHourHandPointsRight) {
    auto skin = std::make_unique<ui::TuxSkin>("Clock");
    ui::TuxSkinElement* face = AddFlatElement(*skin, "Editors", "ClockFace", 1, 41);
    face->SetTextColor(vcl::clRed);
    // ClockGlass gets one state with a fully transparent frame, so the hands show through it.
    ui::TuxSkinElement* glass = skin->GetGroupByName("Editors")->AddElement("ClockGlass");
    glass->Image().SetStates({ui::esNormal});
    rtl::TStringStream clear(ui_test::FlatFramesPng(41, 41, {0x00000000}));
    glass->Image().LoadTexture(clear);
    rtl::TStringStream white(ui_test::FlatFramesPng(41, 41, {0xFFFFFFFF}));
    // Loading white over the red frame from AddFlatElement leaves a white face. On row 20 only the
    // hands are not white.
    face->Image().LoadTexture(white);
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    TCanvasOnSurface on(41, 41);
    // 3/24 of a day puts the hour hand along the row through the centre.
    painter.PaintClockFace(on.Canvas, {0, 0, 41, 41}, 3.0 / 24, vcl::clWhite);
    GdiFlush();
    // Centre (20, 20), rx 18.5: the hour hand's tip at 20 + 0.75 * 18.5, its tail at 20 - 0.15 * 18.5.
    int right = -1;
    // right starts below every column and left past every column, so the first non-white pixel
    // sets both.
    int left = 41;
    for (int x = 0; x < 41; ++x) {
        if (on.Surface.Pixel(x, 20) != vcl::clWhite) {
            right = std::max(right, x);
            left = std::min(left, x);
        }
    }
    // The tip lies at about 20 + 13.9 = 33.9, so the rightmost ink is allowed to fall from 32 to
    // 34.
    EXPECT_GE(right, 32);
    EXPECT_LE(right, 34);
    // The tail lies at about 20 - 2.8 = 17.2, and the line's width allows ink down to 15.
    EXPECT_GE(left, 15);
    EXPECT_EQ(on.Surface.Pixel(28, 20), vcl::clRed);
    EXPECT_EQ(on.Surface.Pixel(20, 8), vcl::clRed) << "the minute hand points up";
}

// An element whose drawing fails the way a GDI+ call does.
class TFailingSkinElement final : public ui::TuxSkinElement {
public:
    using ui::TuxSkinElement::TuxSkinElement;
    // Every Draw throws, whatever the DC, rectangle, index or state, with a status cast from 1.
    void Draw(HDC, const vcl::TRect&, int32_t, ui::TuxSkinElementState) override {
        throw ui::EuxGdipException(static_cast<ui::GpStatus>(1));
    }
};

// Each painting call that draws one of these elements must restore the DC's clip even when the
// element's Draw throws.
TEST(SkinPainterDrawing, AFailingDrawLeavesTheClipAsItWas) {
    auto skin = std::make_unique<ui::TuxSkin>("Failing");
    const std::pair<const char*, const char*> elements[] = {{"Common", "Header"},
                                                            {"Editors", "EditorButton"},
                                                            {"Editors", "CloseButton"},
                                                            {"Grid", "FooterPanel"},
                                                            {"Common", "GroupPanel"},
                                                            {"Common", "GroupPanelTop"},
                                                            {"Common", "GroupPanelNoBorder"},
                                                            {"Scheduler", "NavButtonPrev"},
                                                            {"Grid", "LayoutViewItem"}};
    for (const auto& [group, name] : elements) {
        ui::TuxSkinControlGroup* owner =
            skin->GetGroupByName(group) ? skin->GetGroupByName(group) : skin->AddGroup(group);
        // AddElementEx takes over the unique_ptr, so the group owns the failing element.
        owner->AddElementEx(std::make_unique<TFailingSkinElement>(nullptr, name));
    }
    ui::TuxSkinInfo info(std::move(skin));
    const TTestSkinPainter painter(&info);
    using TPaint = std::function<void(ui::TuiCanvas&, const vcl::TRect&)>;
    // Each case names the painting call in failure messages and paints into a rectangle that the
    // loop supplies.
    const std::pair<const char*, TPaint> cases[] = {
        {"PaintHeaderCell",
         [&](ui::TuiCanvas& c, const vcl::TRect& r) {
             painter.PaintHeaderCell(c, r, r, {}, {}, ui::uibsNormal, {}, {}, nullptr, vcl::clNone, vcl::clDefault, {},
                                     false, false);
         }},
        {"PaintEditButton",
         [&](ui::TuiCanvas& c, const vcl::TRect& r) { painter.PaintEditButton(c, r, 1, ui::uibsHot, 1); }},
        {"PaintFooterFrame", [&](ui::TuiCanvas& c, const vcl::TRect& r) { painter.PaintFooterFrame(c, r); }},
        {"PaintFooterSeparator",
         [&](ui::TuiCanvas& c, const vcl::TRect& r) { painter.PaintFooterSeparator(c, r, {}); }},
        {"PaintGroupPanel", [&](ui::TuiCanvas& c, const vcl::TRect& r) { painter.PaintGroupPanel(c, r); }},
        {"PaintGroupBoxCaptionText",
         [&](ui::TuiCanvas& c, const vcl::TRect& r) {
             painter.PaintGroupBoxCaptionText(c, r, ui::gcpTop, ui::uiAllBorders);
         }},
        {"PaintNavigationButton",
         [&](ui::TuiCanvas& c, const vcl::TRect& r) { painter.PaintNavigationButton(c, r, r, false, ui::uibsNormal); }},
        {"PaintLayoutItemFace",
         [&](ui::TuiCanvas& c, const vcl::TRect& r) {
             painter.PaintLayoutItemFace(c, r, ui::uibsNormal, {ui::bLeft});
         }},
    };
    for (const auto& [name, paint] : cases) {
        TCanvasOnSurface on(40, 30);
        // The exception must leave the painter, so the painter does not swallow it.
        EXPECT_THROW(paint(on.Canvas, {5, 5, 30, 20}), ui::EuxGdipException) << name;
        // An empty region serves as the output of GetClipRgn. GetClipRgn returns 0 when the DC has
        // no clip region, 1 when it copied one and -1 on error.
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetClipRgn(on.Canvas.Handle(), clip), 0) << name << ": no clip region left behind";
        // The region is deleted on each pass, so the GDI objects do not pile up across the cases.
        DeleteObject(clip);
    }
}

} // namespace
