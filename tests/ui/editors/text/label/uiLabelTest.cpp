/*
 * Tests the label editor on a yellow test form. It takes no focus, its caption is its edit value,
 * an accelerator sends the focus on to its focus control, and it forgets a focus control that is
 * freed. Painting tests draw the label onto DIB surfaces or copy it from the screen, then count
 * pixels of known colours to check transparency, the parent-colour fill in looks and skins, the
 * absence of a frame, and the cached picture that each change invalidates. The remaining tests
 * load labels from a form description to check auto size and anchors, and check the unit's
 * registration.
 */
#include "ui/editors/text/label/uiLabel.h"

#include "rtl/WindowsApi.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/BandedPage.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/text/textedit/uiFilterTextEditHelper.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/FormLoader.h"
#include "vcl/graphics/Colors.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/system/Messages.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// How many of the surface's pixels are of the colour.
int CountOfColor(const ui_test::TDibSurface& surface, vcl::TColor color) {
    // Surface pixels are plain RGB, so the colour is converted first; a system colour would
    // otherwise never match.
    const auto rgb = static_cast<vcl::TColor>(vcl::ColorToRGB(color));
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            count += surface.Pixel(x, y) == rgb;
        }
    }
    return count;
}

class TuiLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::CreateTestForm();
        // The yellow form lets the tests tell the parent's colour from ink. Auto size is off so
        // the label keeps its 120x24 bounds.
        Form->SetColor(vcl::clYellow);
        Label = new ui::TuiLabel(Form.get());
        Label->SetParent(Form.get());
        Label->SetAutoSize(false);
        Label->SetBounds(8, 8, 120, 24);
        Label->ActiveEditStyle().Font().SetName(u"SimSun");
        Edit = new vcl::TEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetBounds(8, 40, 100, 24);
        ui_test::ShowTestForm(*Form);
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    ui::TuiLabel* Label = nullptr; // owned by the form
    vcl::TEdit* Edit = nullptr;    // owned by the form
};

TEST_F(TuiLabelTest, ALabelTakesNoFocusStandaloneAndDoesNotCaptureTheMouse) {
    ui::TuiLabel label(nullptr);
    // Even a label made without an owner lacks csCaptureMouse.
    EXPECT_FALSE(label.ControlStyle().Contains(vcl::csCaptureMouse));
    EXPECT_FALSE(Label->CanFocus());
}

TEST_F(TuiLabelTest, TheCaptionIsTheValue) {
    // SetEditValue and SetCaption write the same value, in either direction.
    Label->SetEditValue(rtl::Variant(u"名        称："));
    EXPECT_EQ(Label->Caption(), u"名        称：");
    Label->SetCaption(u"复核人：");
    EXPECT_EQ(rtl::VarToStr(Label->EditValue()), u"复核人：");
}

TEST_F(TuiLabelTest, AnAcceleratorFocusesTheFocusControl) {
    auto* other = new vcl::TEdit(Form.get());
    other->SetParent(Form.get());
    other->SetBounds(8, 70, 100, 24);
    other->SetFocus();
    Label->SetCaption(u"&Name");
    Label->SetFocusControl(Edit);
    // 'x' is not the accelerator, so 0 is returned and focus stays on other. 'n' matches the '&N'
    // of the caption and returns 1.
    EXPECT_EQ(Label->Perform(vcl::CM_DIALOGCHAR, u'x'), 0);
    EXPECT_FALSE(Edit->Focused());
    EXPECT_EQ(Label->Perform(vcl::CM_DIALOGCHAR, u'n'), 1);
    EXPECT_TRUE(Edit->Focused());

    other->SetFocus();
    Label->Properties().SetShowAccelChar(false);
    // With accelerator characters hidden, the same 'n' is ignored.
    EXPECT_EQ(Label->Perform(vcl::CM_DIALOGCHAR, u'n'), 0);
    // Making the label its own focus control is refused, so the previous Edit stays.
    Label->SetFocusControl(Label);
    EXPECT_EQ(Label->FocusControl(), Edit) << "a label never focuses itself";
}

TEST_F(TuiLabelTest, AFreedFocusControlIsForgotten) {
    Label->SetFocusControl(Edit);
    // Deleting the control clears the label's reference to it, so FocusControl reads null
    // afterwards.
    delete Edit;
    Edit = nullptr;
    EXPECT_EQ(Label->FocusControl(), nullptr);
}

TEST_F(TuiLabelTest, ATransparentLabelShowsItsParentAroundItsText) {
    Label->SetCaption(u"复核人：");
    Label->SetTransparent(true);
    ui_test::TDibSurface surface(Label->Width(), Label->Height());
    ui_test::PaintControl(*Label, surface);
    // More than half of the surface is the yellow form, and some black pixels are the text.
    EXPECT_GT(CountOfColor(surface, vcl::clYellow), surface.Width() * surface.Height() / 2)
        << "the form shows around the text";
    EXPECT_GT(CountOfColor(surface, vcl::clBlack), 0) << "the text is drawn";
}

// A label prefers its parent's colour: an opaque one fills with it, in a look and under a skin alike, never with the
// editors' window colour or the skin's editor colour.
TEST_F(TuiLabelTest, AnOpaqueLabelFillsWithItsParentsColourInALookAndUnderASkin) {
    EXPECT_TRUE(Label->ParentColor());
    Label->SetCaption(u"复核人：");
    ui::TuiLookAndFeel& lookAndFeel = Label->Style().LookAndFeel();
    // The empty skin name gives a plain look with no skin painter, while "Blue" loads one.
    for (const char16_t* skin : {u"", u"Blue"}) {
        SCOPED_TRACE(skin[0] == u'\0' ? "a look" : "a skin");
        lookAndFeel.SetNativeStyle(false);
        lookAndFeel.SetSkinName(skin);
        ASSERT_EQ(lookAndFeel.SkinPainter() != nullptr, skin[0] != u'\0');
        ui_test::TDibSurface surface(Label->Width(), Label->Height());
        // The paint starts from white, so any yellow must be filled by the label itself.
        ui_test::PaintControl(*Label, surface, vcl::clWhite);
        EXPECT_GT(CountOfColor(surface, vcl::clYellow), surface.Width() * surface.Height() / 2);
        // The bottom-right corner pixel must also be yellow, so no frame or other colour is drawn
        // there.
        EXPECT_EQ(surface.Pixel(surface.Width() - 1, surface.Height() - 1),
                  static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clYellow)));
    }
}

// On a page that paints a picture of its own (a skinned, themed or gradient tab page) a label in its parent's colour
// shows that picture round its text, in a look, the native look and under a skin alike, not a box of the page's colour.
TEST_F(TuiLabelTest, OnAPagePaintingAPictureALabelInItsParentsColourShowsThePicture) {
    auto* page = ui_test::PlaceOnForm<ui_test::TBandedPage>(*Form, 150, 10, 160, 100);
    Label->SetParent(page);
    Label->SetBounds(10, 30, 120, 40);
    Label->SetCaption(u"复核人：");
    ui::TuiLookAndFeel& lookAndFeel = Label->Style().LookAndFeel();
    struct TLook {
        const char* Name;
        bool Native;
        const char16_t* Skin;
    };
    const TLook looks[] = {{"standard", false, u""}, {"native", true, u""}, {"Blue", false, u"Blue"}};
    for (const TLook& look : looks) {
        SCOPED_TRACE(look.Name);
        lookAndFeel.SetKind(ui::lfStandard);
        lookAndFeel.SetNativeStyle(look.Native);
        lookAndFeel.SetSkinName(look.Skin);
        ui_test::TDibSurface surface(page->Width(), page->Height());
        ui_test::PaintControl(*page, surface);
        const vcl::TRect label = Label->BoundsRect();
        // Near the label's top right the page's top band must show, and near its bottom left its
        // bottom band.
        EXPECT_EQ(surface.Pixel(label.Right - 2, label.Top + 1), ui_test::BandedPageTop);
        EXPECT_EQ(surface.Pixel(label.Left + 1, label.Bottom - 2), ui_test::BandedPageBottom);
        int box = 0;
        int ink = 0;
        // box counts pixels of the page's plain colour, and ink counts pixels that belong to
        // neither band.
        for (const vcl::TColor pixel : surface.PixelsIn(label)) {
            box += pixel == static_cast<vcl::TColor>(vcl::ColorToRGB(page->Color()));
            ink += pixel != ui_test::BandedPageTop && pixel != ui_test::BandedPageBottom;
        }
        EXPECT_EQ(box, 0) << "no box of the page's colour under the text";
        EXPECT_GT(ink, 0) << "the text is drawn";
    }
}

// An unchanged label is copied from the picture it keeps: a mark put into that picture shows on the next paint. Each
// change of what the label shows draws it anew, and the mark goes. A label keeps a picture when it is opaque, with a
// colour of its own; one in its parent's colour shows its parent anew at each paint.
TEST_F(TuiLabelTest, AnUnchangedLabelIsCopiedFromItsPictureAndEveryChangeDrawsItAnew) {
    Label->SetColor(vcl::clWhite);
    struct TChange {
        const char* What;
        std::function<void(ui::TuiLabel&)> Apply;
    };
    const TChange changes[] = {
        {"text", [](ui::TuiLabel& label) { label.SetCaption(u"复核人："); }},
        {"size", [](ui::TuiLabel& label) { label.SetBounds(label.Left(), label.Top(), 140, label.Height()); }},
        {"properties", [](ui::TuiLabel& label) { label.Properties().SetDepth(2); }},
        {"style", [](ui::TuiLabel& label) { label.Style().SetTextColor(vcl::clBlue); }},
        {"font", [](ui::TuiLabel& label) { label.ActiveEditStyle().Font().SetSize(14); }},
        {"colour", [](ui::TuiLabel& label) { label.SetColor(vcl::clAqua); }},
        {"look", [](ui::TuiLabel& label) { label.Style().LookAndFeel().SetKind(ui::lfStandard); }},
        {"enabled state", [](ui::TuiLabel& label) { label.SetEnabled(false); }},
    };
    // mark fills the cached picture, so a paint copied from the cache shows nothing but mark
    // pixels.
    const vcl::TColor mark = 0x030201;
    const auto countMarks = [this, mark] {
        ui_test::TDibSurface surface(Label->Width(), Label->Height());
        ui_test::PaintControl(*Label, surface);
        int marks = 0;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                marks += surface.Pixel(x, y) == mark;
            }
        }
        return marks;
    };
    // A caption is set first so the label has something to draw.
    Label->SetCaption(u"名称");
    for (const TChange& change : changes) {
        SCOPED_TRACE(change.What);
        // Each round starts after a fresh draw: no marks show and a valid picture is kept.
        EXPECT_EQ(countMarks(), 0);
        ASSERT_TRUE(Label->PictureCache().IsValid());
        vcl::TBitmap& picture = Label->PictureCache().Bitmap();
        picture.Canvas().Brush().SetColor(mark);
        picture.Canvas().FillRect({0, 0, picture.Width(), picture.Height()});
        // Every pixel is the mark, so this paint only copied the picture.
        EXPECT_EQ(countMarks(), picture.Width() * picture.Height()) << "a second paint draws nothing again";

        // The changes accumulate, so each round starts from the label the previous round left
        // behind, with the last one disabling it.
        change.Apply(*Label);
        EXPECT_FALSE(Label->PictureCache().IsValid());
        EXPECT_EQ(countMarks(), 0);
    }
}

// A label is text on its parent: a frame comes only from its style. A frame shows as a pixel near the left edge that
// is neither the parent's colour (yellow) nor the label's background.
TEST_F(TuiLabelTest, ALabelHasNoFrameUnlessItsStyleGivesItOne) {
    const auto framed = [this] {
        ui_test::TDibSurface surface(Label->Width(), Label->Height());
        ui_test::PaintControl(*Label, surface);
        const auto yellow = static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clYellow));
        // The background is sampled at mid-width in row 3. A frame shows as a pixel in the first
        // three columns at mid-height that is neither yellow nor that background.
        const vcl::TColor background = surface.Pixel(Label->Width() / 2, 3);
        for (int x = 0; x < 3; ++x) {
            const vcl::TColor pixel = surface.Pixel(x, Label->Height() / 2);
            if (pixel != yellow && pixel != background) {
                return true;
            }
        }
        return false;
    };
    EXPECT_EQ(Label->Style().BorderStyle(), ui::ebsNone);
    // The disabled style follows the normal style's border.
    EXPECT_EQ(Label->StyleDisabled().BorderStyle(), ui::ebsNone) << "the state styles follow the normal one";
    EXPECT_FALSE(framed());
    Label->Style().SetBorderStyle(ui::ebsSingle);
    ui_test::ProcessPendingMessages();
    EXPECT_TRUE(framed());
}

// Pixels of the ground and of black ink in what the display shows of the label.
struct TLabelScreenPixels {
    int Ground = 0;
    int Ink = 0;
    int Area = 0;
    // The outermost rows and columns show the ground: the label draws no frame.
    bool GroundAtEdges = true;
};

// Reads the label from the screen, so it checks what the parent really shows around it. Edges are
// the outer two rows and columns.
TLabelScreenPixels ReadLabelScreenPixels(ui::TuiLabel& label, vcl::TColor ground) {
    ui_test::TDibSurface surface(label.Width(), label.Height());
    ui_test::CopyWindowPixels(label.Handle(), surface);
    TLabelScreenPixels pixels;
    pixels.Area = surface.Width() * surface.Height();
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const bool isGround = surface.Pixel(x, y) == static_cast<vcl::TColor>(vcl::ColorToRGB(ground));
            pixels.Ground += isGround;
            pixels.Ink += surface.Pixel(x, y) == static_cast<vcl::TColor>(vcl::ColorToRGB(vcl::clBlack));
            const bool edge = x < 2 || y < 2 || x >= surface.Width() - 2 || y >= surface.Height() - 2;
            // Turns false at the first edge pixel that is not ground and stays false after that.
            pixels.GroundAtEdges = pixels.GroundAtEdges && (isGround || !edge);
        }
    }
    return pixels;
}

TEST_F(TuiLabelTest, TransparentAutoSizedLabelsOnAPanelShowThePanelOnScreen) {
    auto* panel = new vcl::TPanel(Form.get());
    panel->SetParent(Form.get());
    panel->SetBounds(8, 80, 280, 60);
    panel->SetBevelOuter(vcl::bvNone);
    panel->SetColor(vcl::clAqua);
    const char16_t* captions[] = {u"名        称：", u"复核人："};
    std::vector<ui::TuiLabel*> labels;
    for (int i = 0; i < 2; ++i) {
        auto* label = new ui::TuiLabel(Form.get());
        label->SetParent(panel);
        // The labels stand at x 4 and 144 and are left to auto size.
        label->SetLeft(4 + 140 * i);
        label->SetTop(10);
        label->SetTransparent(true);
        label->SetCaption(captions[i]);
        labels.push_back(label);
    }
    // Forces the form and all its children to erase and paint now, so the screen copy reflects the
    // result.
    RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ui_test::ProcessPendingMessages();
    // Eight blanks and three characters are far wider than one character.
    EXPECT_GT(labels[0]->Width(), 5 * labels[0]->Height() / 2);
    // The first caption is longer, so its auto-sized label is wider.
    EXPECT_GT(labels[0]->Width(), labels[1]->Width());
    for (ui::TuiLabel* label : labels) {
        ASSERT_TRUE(label->HandleAllocated());
        const TLabelScreenPixels pixels = ReadLabelScreenPixels(*label, vcl::clAqua);
        EXPECT_GT(pixels.Ground, pixels.Area / 2) << "the panel shows around the text";
        EXPECT_GT(pixels.Ink, 0) << "the text is drawn";
        EXPECT_TRUE(pixels.GroundAtEdges) << "a label has no border of its own";
    }
}

// The main window's labels: skin "Blue", ultra-flat, not native, transparent on a panel.
TEST_F(TuiLabelTest, ASkinnedTransparentLabelShowsItsPanelAroundItsText) {
    auto* panel = new vcl::TPanel(Form.get());
    panel->SetParent(Form.get());
    panel->SetBounds(8, 80, 280, 60);
    panel->SetBevelOuter(vcl::bvNone);
    panel->SetColor(vcl::clAqua);
    auto* label = new ui::TuiLabel(Form.get());
    label->SetParent(panel);
    label->SetLeft(4);
    label->SetTop(10);
    ui::TuiLookAndFeel& lookAndFeel = label->Style().LookAndFeel();
    lookAndFeel.SetKind(ui::lfUltraFlat);
    lookAndFeel.SetNativeStyle(false);
    lookAndFeel.SetSkinName(u"Blue");
    // The checks that follow need the skin painter to be present.
    ASSERT_NE(lookAndFeel.SkinPainter(), nullptr);
    label->SetTransparent(true);
    label->SetCaption(u"名        称：");
    RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ui_test::ProcessPendingMessages();
    EXPECT_GT(label->Width(), 5 * label->Height() / 2);
    const TLabelScreenPixels pixels = ReadLabelScreenPixels(*label, vcl::clAqua);
    EXPECT_GT(pixels.Ground, pixels.Area / 2) << "the panel shows around the text";
    // Fewer ground pixels than the whole area means the text left a mark.
    EXPECT_LT(pixels.Ground, pixels.Area) << "the text is drawn";
    EXPECT_TRUE(pixels.GroundAtEdges) << "a label has no border of its own";
}

TEST(LabelLoading, LabelsReadFromAFormDescriptionSizeToTheirCaptionsAndKeepTheirAnchors) {
    auto form = ui_test::CreateTestForm();
    form->SetName(u"Invoice");
    const auto readPanel = [](vcl::TForm&, vcl::TPanel& panel) {
        panel.SetBounds(0, 0, 300, 80);
        panel.SetBevelOuter(vcl::bvNone);
        panel.SetColor(vcl::clAqua);
    };
    const auto readName = [](vcl::TForm&, ui::TuiLabel& label) {
        label.SetLeft(8);
        label.SetTop(10);
        label.SetCaption(u"名        称：");
        label.SetTransparent(true);
    };
    const auto readChecker = [](vcl::TForm&, ui::TuiLabel& label) {
        label.Properties().GetAlignment().SetHorz(vcl::taRightJustify);
        label.SetBounds(150, 40, 121, 21);
        label.SetCaption(u"复核人：");
        label.SetTransparent(true);
    };
    const auto readAnchored = [](vcl::TForm&, ui::TuiLabel& label) {
        label.Properties().GetAlignment().SetHorz(vcl::taRightJustify);
        label.SetBounds(150, 60, 121, 21);
        label.SetAnchorX(290);
        label.SetCaption(u"开票人：");
    };
    // Each component is created by name under the parent it names and then filled by its reader.
    vcl::LoadForm<vcl::TForm>(*form,
                              {.Components = {
                                   vcl::Component<vcl::TPanel, vcl::TForm>(u"Panel", u"", readPanel),
                                   vcl::Component<ui::TuiLabel, vcl::TForm>(u"NameLabel", u"Panel", readName),
                                   vcl::Component<ui::TuiLabel, vcl::TForm>(u"CheckerLabel", u"Panel", readChecker),
                                   vcl::Component<ui::TuiLabel, vcl::TForm>(u"IssuerLabel", u"Panel", readAnchored),
                               }});
    ui_test::ShowTestForm(*form);
    auto* name = static_cast<ui::TuiLabel*>(form->FindComponent(u"NameLabel"));
    auto* checker = static_cast<ui::TuiLabel*>(form->FindComponent(u"CheckerLabel"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(checker, nullptr);
    EXPECT_GT(name->Width(), checker->Width());
    // Auto size shrinks the 121-pixel bounds down to the caption's width.
    EXPECT_LT(checker->Width(), 121) << "auto size takes the caption's width";
    // The right edge 150 + 121 = 271 is kept while the width shrinks.
    EXPECT_EQ(checker->Left() + checker->Width(), 271) << "a right-aligned label keeps its right edge";
    auto* issuer = static_cast<ui::TuiLabel*>(form->FindComponent(u"IssuerLabel"));
    ASSERT_NE(issuer, nullptr);
    // The anchor 290 decides the right edge instead of the 271 the bounds would give.
    EXPECT_EQ(issuer->Left() + issuer->Width(), 290) << "an anchor read with the form is kept";
    EXPECT_LT(issuer->Width(), 121);
    for (ui::TuiLabel* label : {name, checker}) {
        const TLabelScreenPixels pixels = ReadLabelScreenPixels(*label, vcl::clAqua);
        EXPECT_GT(pixels.Ground, pixels.Area / 2);
        EXPECT_GT(pixels.Ink, 0);
    }
}

// Whichever of the two is set second switches the other off.
TEST_F(TuiLabelTest, AutoSizeAndAVisibleLineExcludeEachOther) {
    Label->SetAutoSize(true);
    Label->Properties().LineOptions().SetVisible(true);
    EXPECT_FALSE(Label->AutoSize());
    Label->SetAutoSize(true);
    EXPECT_FALSE(Label->Properties().LineOptions().Visible());
}

TEST(LabelUnit, StartUpRegistersTheLabelPropertiesAndShutDownRemovesThem) {
    // Start-up registers the properties class under "Label" with the filter text edit helper.
    // Shut-down removes both, so IndexOfClass returns -1 and the helper lookup returns null.
    ui::InitializeLabelUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&ui::TuiLabelProperties::StaticClass());
    ASSERT_NE(index, -1);
    EXPECT_EQ(registry.GetDescriptionText(index), u"Label");
    EXPECT_EQ(ui::GetFilterEditsController().HelperForProperties(ui::TuiLabelProperties::StaticClass()),
              &ui::TuiFilterTextEditHelper::Instance());
    ui::FinalizeLabelUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiLabelProperties::StaticClass()), -1);
    EXPECT_EQ(ui::GetFilterEditsController().HelperForProperties(ui::TuiLabelProperties::StaticClass()), nullptr);
}

} // namespace
