// The tab control's Skin style: chosen for every look that names a skin; without a skin painter the Tabs style with
// its few differences; with "Blue" the tab growth, the tab line's indent, the caption and tab-area colours; the tab
// header image of each tab state, the navigator buttons' images and the fallbacks for missing button elements, the
// page frame chosen by HideTabs and ShowFrame, a skin whose integers are all 0, and one without its page frame.

#include "ui/pagecontrol/skins/uiPCSkinPainter.h"

#include "rtl/WindowsApi.h"
#include "tests/ui/pagecontrol/skins/PCSkinTestSupport.h"
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"
#include "ui/core/skins/elements/uxSkinElements.h"
#include "ui/core/skins/objects/uxSkinProperties.h"
#include "ui/pagecontrol/skins/uxPCSkinData.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ui {
namespace {

using ui_test::Rgb;

// The style ID the tests expect GetStyleID to report once a skin is named or the style is set
// directly.
constexpr TuiPCStyleID SkinStyle = 11;
// TColor keeps red in its low byte, as Argb's byte swap shows, so this is pure red: the colour
// Paint treats as a missing element's cross.
constexpr vcl::TColor StandInRed = static_cast<vcl::TColor>(0x0000FF);

// A texture pixel (0xAARRGGBB, opaque) of an RGB colour.
uint32_t Argb(vcl::TColor color) {
    const auto rgb = static_cast<uint32_t>(color);
    // The red and blue bytes swap places and full alpha is added, e.g. TColor 0x00332211 becomes
    // 0xFF112233.
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// A tab control 300 wide with count tabs on top, the first active, in a skin (none for nullptr).
struct TSkinnedTabs {
    ui_test::TTabControlForm Host;
    // Bound to Host's control in the constructor, so Host must stay declared before it.
    TuiTabControl& Control;

    TSkinnedTabs(const char16_t* skin, int count, int width = 300)
        : Host(ui_test::ShowTabControlForm(width, 120)), Control(*Host.Control) {
        if (skin) {
            // The skin is named before the tabs are added, so they are laid out in the skin from
            // the start.
            Control.LookAndFeel().SetSkinName(skin);
        }
        ui_test::AddNumberedTabs(Control, count);
        Control.SetTabIndex(0);
    }

    const TuiTab& Tab(int32_t index) const { return Control.VisibleTabs().Tab(index); }
    TuiPCSkinPainter& Painter() const { return dynamic_cast<TuiPCSkinPainter&>(Control.Painter()); }
    vcl::TPoint Corner(int32_t index) const {
        const vcl::TRect rect = Tab(index).GetVisibleRect();
        // Two pixels in from the visible rect's top-left corner, so the sample lies on the header
        // image and not on its edge.
        return {rect.Left + 2, rect.Top + 2};
    }
    void Hover(int32_t index) { ui_test::HoverTab(Control, index); }
    // Painted twice alike, without the red cross of a missing element anywhere.
    std::unique_ptr<ui_test::TDibSurface> Paint() {
        auto surface = ui_test::PaintTabControlTwice(Control);
        for (int y = 0; y < surface->Height(); ++y) {
            for (int x = 0; x < surface->Width(); ++x) {
                if (surface->Pixel(x, y) == StandInRed) {
                    // Only the first red pixel is reported, so one paint adds at most one failure.
                    ADD_FAILURE() << "a red stand-in at " << x << ", " << y;
                    return surface;
                }
            }
        }
        return surface;
    }
};

vcl::TPoint Centre(const vcl::TRect& rect) {
    // Integer midpoint, e.g. {10, 20, 30, 41} gives {20, 30}.
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

TEST(uiPCSkinPainter, ANamedSkinChoosesTheSkinStyleForEveryKind) {
    TSkinnedTabs tabs(nullptr, 2);
    const struct {
        TuiLookAndFeelKind Kind;
        TuiPCStyleID Style;
    } kinds[] = {{lfFlat, 7}, {lfStandard, 1}, {lfUltraFlat, 6}, {lfOffice11, 8}};
    for (const auto& k : kinds) {
        tabs.Control.LookAndFeel().SetKind(k.Kind);
        // The skin name is cleared before each check, so the kind alone picks the style; naming
        // "Blue" then picks the Skin style whatever the kind.
        tabs.Control.LookAndFeel().SetSkinName(u"");
        EXPECT_EQ(tabs.Control.Painter().ClassType().GetStyleID(), k.Style) << int(k.Kind);
        tabs.Control.LookAndFeel().SetSkinName(u"Blue");
        EXPECT_EQ(tabs.Control.Painter().ClassType().GetStyleID(), SkinStyle) << int(k.Kind);
    }
}

TEST(uiPCSkinPainter, WithoutASkinTheStyleIsTabsThatAlwaysHotTracksAndDoesNotEmboss) {
    TSkinnedTabs tabs(nullptr, 3);
    // Style 1 gives the reference tab rects and pixels that the Skin style without a skin must
    // match.
    tabs.Control.SetStyle(1);
    const vcl::TRect asTabs[3] = {tabs.Tab(0).GetFullRect(), tabs.Tab(1).GetFullRect(), tabs.Tab(2).GetFullRect()};
    const std::vector<uint32_t> drawnAsTabs = tabs.Paint()->Pixels();
    // A disabled tab is painted under Tabs to capture its embossed caption.
    tabs.Control.Tabs().Tab(2).SetEnabled(false);
    const auto disabledAsTabs = tabs.Paint();

    tabs.Control.SetStyle(SkinStyle);
    ASSERT_NE(dynamic_cast<TuiPCSkinPainter*>(&tabs.Control.Painter()), nullptr);
    const auto disabled = tabs.Paint();
    // Re-enabled before the comparison below, because drawnAsTabs was painted with every tab
    // enabled.
    tabs.Control.Tabs().Tab(2).SetEnabled(true);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs.Tab(i).GetFullRect(), asTabs[i]) << i;
    }
    EXPECT_EQ(tabs.Painter().GetTabsDistance().First, 0) << "tabs touch";
    EXPECT_EQ(tabs.Painter().GetTabsDistance().Second, 0);
    EXPECT_EQ(tabs.Paint()->Pixels(), drawnAsTabs) << "drawn as Tabs";

    // Three pixels in from tab 2's full rect, keeping the tab's frame lines out of the count.
    const vcl::TRect caption = InflateRectBy(asTabs[2], -3, -3);
    const auto countHighlight = [&caption](const ui_test::TDibSurface& surface) {
        int count = 0;
        for (int y = caption.Top; y < caption.Bottom; ++y) {
            for (int x = caption.Left; x < caption.Right; ++x) {
                count += surface.Pixel(x, y) == Rgb(vcl::clBtnHighlight) ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(countHighlight(*disabledAsTabs), 0) << "Tabs embosses a disabled caption";
    EXPECT_EQ(countHighlight(*disabled), 0);
    tabs.Hover(1); // without HotTrack
}

TEST(uiPCSkinPainter, BlueGrowsTheActiveTabAndColoursCaptionsAndTheTabArea) {
    TSkinnedTabs blue(u"Blue", 3);
    // The active tab grows two pixels left, right and up and one into the page.
    EXPECT_EQ(blue.Painter().GetTabCorrection(0), (vcl::TRect{-2, -2, 2, 1}));
    EXPECT_EQ(blue.Painter().GetTabCorrection(1), (vcl::TRect{0, 0, 0, 1})) << "an inactive tab reaches into the page";
    EXPECT_EQ(blue.Tab(0).GetNormalRect().Left, 4) << "RowIndentNear 2 + SelectedHeaderHGrow 2";
    EXPECT_EQ(blue.Tab(1).GetNormalRect().Left, blue.Tab(0).GetNormalRect().Right) << "tabs touch";

    blue.Hover(1);
    // Tab 1 is hot and tab 2 disabled, so the next two colours are the skin's hot and disabled
    // caption colours.
    blue.Control.Tabs().Tab(2).SetEnabled(false);
    EXPECT_EQ(blue.Painter().GetTabTextColor(1), static_cast<vcl::TColor>(0x8B4215));
    EXPECT_EQ(blue.Painter().GetTabTextColor(2), static_cast<vcl::TColor>(0x8D8D8D));
    EXPECT_EQ(blue.Painter().GetTabsBackgroundColor(), static_cast<vcl::TColor>(0xFFEFE3));
    // Three pixels in from the control's top-right corner, beyond the three tabs.
    const vcl::TPoint beyondTabs{blue.Control.Width() - 3, 3};
    EXPECT_EQ(blue.Paint()->Pixel(beyondTabs.X, beyondTabs.Y), Rgb(blue.Host.Form->Color()))
        << "over a parent background the tab area shows the parent";
    // Without a parent background the tab area is filled with GetTabsBackgroundColor.
    blue.Control.SetParentBackground(false);
    EXPECT_EQ(blue.Paint()->Pixel(beyondTabs.X, beyondTabs.Y), static_cast<vcl::TColor>(0xFFEFE3)) << "the tab area";
}

TEST(uiPCSkinPainter, EachTabStateShowsItsHeaderImage) {
    const vcl::TColor images[] = {vcl::clLime, vcl::clAqua, vcl::clYellow, vcl::clPurple};
    ui_test::TEditedBlueSkin skin(u"Headers", [&images](TuxSkin& edited) {
        TuxSkinElement* header = edited.GetGroupByName("PageControl")->GetElementByName("TabHeader");
        ASSERT_NE(header, nullptr);
        // Four 8x18 frames in the default normal state give four header images, each one flat
        // colour from images.
        ui_test::SetFlatSkinImages(*header, 8, 18,
                                   {Argb(images[0]), Argb(images[1]), Argb(images[2]), Argb(images[3])});
    });
    TSkinnedTabs tabs(u"Headers", 5, 400);
    tabs.Control.Tabs().Tab(2).SetEnabled(false);
    tabs.Control.Tabs().Tab(3).SetHighlighted(true);
    tabs.Hover(1);
    const auto surface = tabs.Paint();
    const struct {
        int32_t Tab;
        int32_t Image;
    } cases[] = {{0, 2}, {1, 1}, {2, 3}, {3, 1}, {4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(tabs.Painter().TabHeaderImageIndex(c.Tab), c.Image) << c.Tab;
        const vcl::TPoint at = tabs.Corner(c.Tab);
        // Checks the painted pixel as well as the chosen index.
        EXPECT_EQ(surface->Pixel(at.X, at.Y), images[c.Image]) << "tab " << c.Tab;
    }
}

TEST(uiPCSkinPainter, TheBuiltInSkinsGiveEachTabStateAHeaderOfItsOwn) {
    for (const char16_t* name : {u"Blue", u"Office2007Blue", u"UserSkin"}) {
        TSkinnedTabs tabs(name, 1);
        TuxSkinElement* header = PresentSkinElement(SkinInfoOf(tabs.Control.LookAndFeel()), seiPageControlTabHeader);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->ImageCount(), 4);
        std::vector<vcl::TColor> faces;
        for (int32_t image = 0; image < 4; ++image) {
            ui_test::TDibSurface surface(40, 20);
            // Each image is drawn in the normal state on its own surface and sampled at one point
            // of its face.
            header->Draw(surface.DC(), {0, 0, 40, 20}, image, esNormal);
            faces.push_back(surface.Pixel(20, 16));
            for (int32_t earlier = 0; earlier < image; ++earlier) {
                // Each face is compared with every earlier one, so all four must differ pairwise.
                EXPECT_NE(faces[static_cast<size_t>(earlier)], faces.back()) << image << " like " << earlier;
            }
        }
    }
}

// A highlighted tab shows a skin's hot header, so its caption is drawn as a hot tab's, in the colour chosen for that
// face: the highlight's white text would vanish on it.
TEST(uiPCSkinPainter, AHighlightedTabLooksAsAHotOne) {
    const std::pair<const char16_t*, const char*> skins[] = {
        {u"Blue", "Blue"}, {u"Office2007Blue", "Office2007Blue"}, {u"UserSkin", "UserSkin"}};
    for (const auto& [skin, name] : skins) {
        SCOPED_TRACE(name);
        TSkinnedTabs tabs(skin, 3);
        // Hot tracking is on, so hovering tab 1 gives the hot header to compare against.
        tabs.Control.SetHotTrack(true);
        const vcl::TRect rect = tabs.Tab(1).GetVisibleRect();
        tabs.Hover(1);
        const std::vector<vcl::TColor> hot = tabs.Paint()->PixelsIn(rect);
        // Moving the mouse to the control's bottom-right corner, away from the tabs, ends the hot
        // tracking; the assertion makes sure the highlighted paint below is not also hot.
        tabs.Control.Perform(WM_MOUSEMOVE, 0, MAKELPARAM(tabs.Control.Width() - 2, tabs.Control.Height() - 2));
        ASSERT_FALSE(tabs.Tab(1).IsHotTracked());
        tabs.Control.Tabs().Tab(1).SetHighlighted(true);
        // The highlighted tab's pixels must match the hot tab's exactly, caption included.
        EXPECT_EQ(tabs.Paint()->PixelsIn(rect), hot);
    }
}

// Images 0 to 3 of a navigator button element, each with the four button states, in colours that tell both apart.
vcl::TColor ButtonColor(int32_t image, int32_t state) {
    // Distinct for every image and state from 0 to 3: image 1 in state 2 gives 0x100000 * 5 + 0x40
    // * 3 = 0x5000C0.
    return static_cast<vcl::TColor>(0x100000 * (image * 4 + 1) + 0x40 * (state + 1));
}

std::vector<uint32_t> ButtonTexture() {
    std::vector<uint32_t> frames;
    for (int32_t image = 0; image < 4; ++image) {
        for (int32_t state = 0; state < 4; ++state) {
            // Image-major order, so frames 4 to 7 are image 1 in its four states, matching the
            // state order SetButtonImages passes.
            frames.push_back(Argb(ButtonColor(image, state)));
        }
    }
    return frames;
}

void SetButtonImages(TuxSkin& skin, const char* name) {
    TuxSkinElement* element = skin.GetGroupByName("PageControl")->GetElementByName(name);
    ASSERT_NE(element, nullptr);
    // Sixteen 14x16 frames in four states give four images, one per navigator button.
    ui_test::SetFlatSkinImages(*element, 14, 16, ButtonTexture(), {esNormal, esHot, esPressed, esDisabled});
}

// A single line of tabs too long for the control, with all four navigator buttons.
struct TNavigatedTabs : TSkinnedTabs {
    // Twenty tabs do not fit in 300 pixels, so the navigator is shown; the two options add the
    // go-dialog and close buttons to the two scroll buttons.
    explicit TNavigatedTabs(const char16_t* skin, TuiTabPosition position = tpTop) : TSkinnedTabs(skin, 20) {
        Control.SetTabPosition(position);
        Control.SetOptions(Control.Options() + TuiPCOptions{pcoGoDialog, pcoCloseButton});
    }
    const TuiPCNavigatorButtonPositions& Buttons() const { return Painter().NavigatorButtonQueue(); }
};

TEST(uiPCSkinPainter, NavigatorButtonsShowTheirImageInTheirState) {
    ui_test::TEditedBlueSkin skin(u"Buttons", [](TuxSkin& edited) {
        SetButtonImages(edited, "TabButtonHorz");
        SetButtonImages(edited, "TabButtonVert");
    });
    const struct {
        TuiTabPosition Position;
        int32_t Images[4]; // nbTopLeft, nbBottomRight, nbGoDialog, nbClose
    } sides[] = {{tpTop, {1, 2, 3, 0}}, {tpLeft, {2, 1, 3, 0}}};
    for (const auto& side : sides) {
        TNavigatedTabs tabs(u"Buttons", side.Position);
        ASSERT_EQ(tabs.Buttons().size(), 4u);
        const auto surface = tabs.Paint();
        for (const auto& entry : tabs.Buttons()) {
            // The horizontal element is 14 wide, so only buttons for tabs on top have that width.
            EXPECT_EQ(entry.Bounds.Width() == 14, side.Position == tpTop) << "widths along the line";
            const int32_t state = tabs.Control.NavigatorButtonState(entry.Button);
            const vcl::TPoint at = Centre(entry.Bounds);
            // The button's centre must show the frame of its own image in its current state.
            EXPECT_EQ(surface->Pixel(at.X, at.Y), ButtonColor(side.Images[entry.Button], state))
                << int(side.Position) << " button " << int(entry.Button) << " state " << state;
        }
    }
}

TEST(uiPCSkinPainter, ButtonsWithoutTheVerticalElementAreDrawnTheTabsWayAtTheHorizontalWidth) {
    ui_test::TEditedBlueSkin skin(u"NoVert", [](TuxSkin& edited) {
        SetButtonImages(edited, "TabButtonHorz");
        // With the vertical element renamed away, the horizontal element alone is left for the
        // buttons.
        ui_test::RemoveSkinElements(edited, {{"PageControl", "TabButtonVert"}});
    });
    TNavigatedTabs tabs(u"NoVert");
    const auto surface = tabs.Paint();
    for (const auto& entry : tabs.Buttons()) {
        EXPECT_EQ(entry.Bounds.Width(), 14) << int(entry.Button);
        // A button-highlight pixel just inside the top-left corner is the Tabs style's raised
        // frame, not the skin image.
        EXPECT_EQ(surface->Pixel(entry.Bounds.Left + 1, entry.Bounds.Top + 1), Rgb(vcl::clBtnHighlight))
            << "the raised frame of button " << int(entry.Button);
    }
}

TEST(uiPCSkinPainter, AButtonImageOfNoWidthGivesTheTabsWidths) {
    ui_test::TEditedBlueSkin skin(u"Narrow", [](TuxSkin& edited) {
        // An empty horizontal image has no width, so the button widths must come from the Tabs
        // geometry instead.
        edited.GetGroupByName("PageControl")->GetElementByName("TabButtonHorz")->Image().Clear();
    });
    TNavigatedTabs narrow(u"Narrow");
    TNavigatedTabs plain(nullptr);
    // An unskinned control in the Skin style gives the Tabs widths to compare against.
    plain.Control.SetStyle(SkinStyle);
    ASSERT_EQ(narrow.Buttons().size(), plain.Buttons().size());
    for (size_t i = 0; i < plain.Buttons().size(); ++i) {
        EXPECT_EQ(narrow.Buttons()[i].Bounds.Width(), plain.Buttons()[i].Bounds.Width()) << i;
    }
}

TEST(uiPCSkinPainter, ButtonsAtTheNearEndStartTheTabLineOnePixelBeyondThem) {
    TNavigatedTabs tabs(u"Blue");
    tabs.Control.SetNavigatorPosition(npLeftTop);
    const int32_t buttons = tabs.Painter().GetNavigatorAreaWidth(tabs.Control.NavigatorButtons());
    ASSERT_GT(buttons, 0);
    // The tab line begins one pixel past the navigator area at the near end.
    EXPECT_EQ(tabs.Control.TabsPosition().ExtendedTabsRect.Left, buttons + 1);
    EXPECT_EQ(tabs.Control.TabsPosition().TabsRect.Left, buttons + 1 + 2) << "beyond the active tab's growth";
    // The first shown tab starts where the tabs rect does, three pixels past the buttons.
    EXPECT_EQ(tabs.Tab(tabs.Control.FirstDisplayedIndex()).GetNormalRect().Left, buttons + 3);
}

TEST(uiPCSkinPainter, ThePageFrameFollowsHideTabsAndShowFrame) {
    const vcl::TColor pane = vcl::clLime;
    const vcl::TColor group = vcl::clAqua;
    const vcl::TColor form = vcl::clYellow;
    ui_test::TEditedBlueSkin skin(u"Frames", [&](TuxSkin& edited) {
        const auto set = [&edited](const char* groupName, const char* name, vcl::TColor color) {
            TuxSkinElement* element = edited.GetGroupByName(groupName)->GetElementByName(name);
            ASSERT_NE(element, nullptr) << name;
            ui_test::SetFlatSkinImages(*element, 8, 8, {Argb(color)});
            // Every frame gets the same content offset, so the expected offsets below do not
            // depend on which frame is chosen.
            element->SetContentOffset({1, 2, 3, 4});
        };
        set("PageControl", "TabPane", pane);
        set("Common", "GroupPanel", group);
        set("Form", "FormContent", form);
    });
    TSkinnedTabs tabs(u"Frames", 3);
    const struct {
        bool HideTabs;
        bool ShowFrame;
        vcl::TColor Frame;
    } cases[] = {{false, false, pane}, {true, true, group}, {true, false, form}};
    for (const auto& c : cases) {
        tabs.Control.SetHideTabs(c.HideTabs);
        tabs.Control.SetShowFrame(c.ShowFrame);
        // One pixel more than the elements' content offset on each side.
        EXPECT_EQ(tabs.Painter().GetNativeContentOffsets(), (vcl::TRect{2, 3, 4, 5}));
        const vcl::TPoint at = Centre(tabs.Painter().GetPageBoundsRect());
        // The page's centre shows the flat colour of the chosen frame.
        EXPECT_EQ(tabs.Paint()->Pixel(at.X, at.Y), c.Frame) << c.HideTabs << c.ShowFrame;
    }
}

// A page of a page control shows the page frame under it, placed as on the control.
TEST(uiPCSkinPainter, APageShowsTheFrameUnderIt) {
    ui_test::TEditedBlueSkin skin(u"Pane", [](TuxSkin& edited) {
        TuxSkinElement* pane = edited.GetGroupByName("PageControl")->GetElementByName("TabPane");
        ASSERT_NE(pane, nullptr);
        ui_test::SetFlatSkinImages(*pane, 8, 8, {Argb(vcl::clLime)});
    });
    ui_test::TPageControlForm host = ui_test::ShowPageControlForm(300, 160, {u"One", u"Two"});
    host.Control->LookAndFeel().SetSkinName(u"Pane");
    TuiTabSheet& page = *host.Pages[0];
    // The page is painted alone into a surface of its own size; its centre must still show the
    // pane's colour.
    ui_test::TDibSurface surface(page.Width(), page.Height());
    ui_test::PaintControl(page, surface);
    EXPECT_EQ(surface.Pixel(page.Width() / 2, page.Height() / 2), vcl::clLime);
}

TEST(uiPCSkinPainter, WithEveryIntegerAtZeroOnlyInactiveTabsReachIntoThePage) {
    ui_test::TEditedBlueSkin skin(u"Level", [](TuxSkin& edited) {
        TuxSkinControlGroup& group = *edited.GetGroupByName("PageControl");
        for (const char* name : {"RowIndentFar", "RowIndentNear", "SelectedHeaderDownGrow", "SelectedHeaderHGrow",
                                 "SelectedHeaderUpGrow", "HeaderDownGrow"}) {
            // The cast fails for a property that is not an integer, and the assertion then reports
            // its name.
            auto* property = dynamic_cast<TuxSkinIntegerProperty*>(group.GetPropertyByName(name));
            ASSERT_NE(property, nullptr) << name;
            property->SetValue(0);
        }
    });
    TSkinnedTabs tabs(u"Level", 3);
    const struct {
        TuiTabPosition Position;
        vcl::TRect Inactive;
    } sides[] = {{tpTop, {0, 0, 0, 1}}, {tpBottom, {0, -1, 0, 0}}, {tpLeft, {0, 0, 1, 0}}, {tpRight, {-1, 0, 0, 0}}};
    for (const auto& side : sides) {
        tabs.Control.SetTabPosition(side.Position);
        // With every growth at zero the active tab needs no correction on any side.
        EXPECT_EQ(tabs.Painter().GetTabCorrection(0), (vcl::TRect{})) << int(side.Position);
        EXPECT_EQ(tabs.Painter().GetTabCorrection(1), side.Inactive) << int(side.Position);
    }
    // Back on top, the active tab's rect starts at the tab area's corner.
    tabs.Control.SetTabPosition(tpTop);
    EXPECT_EQ(tabs.Tab(0).GetNormalRect().Top, 0) << "no growth";
    EXPECT_EQ(tabs.Tab(0).GetNormalRect().Left, 0) << "no indent";
}

TEST(uiPCSkinPainter, ASkinWithoutItsPaneDrawsTheTabsFrameAndNoCross) {
    ui_test::TEditedBlueSkin skin(u"NoPane", [](TuxSkin& edited) {
        // Paint also fails the test if the red cross of the missing pane appears.
        ui_test::RemoveSkinElements(edited, {{"PageControl", "TabPane"}});
    });
    TSkinnedTabs tabs(u"NoPane", 3);
    const vcl::TRect page = tabs.Painter().GetPageBoundsRect();
    const auto surface = tabs.Paint();
    // A highlight on the left and a dark 3D shadow on the right, three pixels above the page's
    // bottom, are the Tabs style's frame.
    EXPECT_EQ(surface->Pixel(page.Left, page.Bottom - 3), Rgb(vcl::clBtnHighlight));
    EXPECT_EQ(surface->Pixel(page.Right - 1, page.Bottom - 3), Rgb(vcl::cl3DDkShadow));
}

} // namespace
} // namespace ui
