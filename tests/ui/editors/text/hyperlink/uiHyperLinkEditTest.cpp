/*
 * Tests for the hyperlink editor at several levels. They check the free function that puts the
 * link prefix in front of a text, the property defaults and how the properties are assigned and
 * streamed, and the form-hosted editor. On the form they check prefixing on commit, opening links
 * by double click, single click or Ctrl+Enter, the hand cursor, and the link colour with and
 * without a skin. Other tests cover the cell view info, the filter value editor and unit
 * registration. The form fixture collects every shell launch the editor requests in a recorder, so
 * a test can check the file, the verb, the show command and the owner of each launch, or that no
 * launch happened at all.
 */
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/io/Filer.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/Variant.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/ServiceDoubles.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/editors/filter/uiFilterEditHelper.h"
#include "ui/editors/text/hyperlink/uiFilterHyperLinkEditHelper.h"
#include "vcl/forms/Screen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using ui::TuiHyperLinkEdit;

// A text that says how it links keeps it: the prefix, a scheme of its own (a host's port is no scheme), or a filter's
// pattern, a text holding one of the wildcards given.
TEST(uiHyperLinkPrefix, TextsLackingThePrefixGetItAndTextsNamingTheirSchemeOrPatternsKeepTheirs) {
    // One case gives the text, the prefix, the wildcard characters of a filter pattern and the
    // expected link.
    struct TCase {
        const char16_t* Text;
        const char16_t* Prefix;
        const char16_t* Wildcards;
        const char16_t* Link;
    };
    // Surrounding spaces are trimmed, and an all-space text gives an empty link rather than the
    // bare prefix. A scheme already present is kept whatever its case. A colon after a port
    // number, a drive letter or non-ASCII text does not count as a scheme, so those texts get the
    // prefix. A '%' or '_' keeps the text as it is only when that character appears in Wildcards.
    const TCase cases[] = {
        {u"example.com", u"http://", u"", u"http://example.com"},
        {u"http://x", u"http://", u"", u"http://x"},
        {u"  example.com  ", u"http://", u"", u"http://example.com"},
        {u"   ", u"http://", u"", u""},
        {u" example.com ", u"", u"", u"example.com"},
        {u"mail", u"mailto:", u"", u"mailto:mail"},
        {u"https://x", u"http://", u"", u"https://x"},
        {u" HTTP://x ", u"http://", u"", u"HTTP://x"},
        {u"ftp://files.example.com", u"http://", u"", u"ftp://files.example.com"},
        {u"mailto:sales@example.com", u"http://", u"", u"mailto:sales@example.com"},
        {u"svn+ssh://host/repo", u"http://", u"", u"svn+ssh://host/repo"},
        {u"http://x", u"mailto:", u"", u"http://x"},
        {u"localhost:8080", u"http://", u"", u"http://localhost:8080"},
        {u"example.com:8080/list?a=1", u"http://", u"", u"http://example.com:8080/list?a=1"},
        {u"1:2", u"http://", u"", u"http://1:2"},
        {u"C:\\发票\\清单.html", u"http://", u"", u"http://C:\\发票\\清单.html"},
        {u"例子.中国:路径", u"http://", u"", u"http://例子.中国:路径"},
        {u"%example%", u"http://", u"%_", u"%example%"},
        {u"exam_le", u"http://", u"%_", u"exam_le"},
        {u"%example%", u"http://", u"", u"http://%example%"},
        {u"%example%", u"http://", u"*", u"http://%example%"},
    };
    for (const TCase& c : cases) {
        // The UTF-8 form of the text is printed so that a failing case can be identified.
        EXPECT_EQ(rtl::UnicodeString(c.Link), ui::AddHyperLinkPrefix(c.Text, c.Prefix, c.Wildcards))
            << rtl::UnicodeToUtf8(c.Text);
    }
}

TEST(uiHyperLinkEditProperties, DefaultsAndAutoComplete) {
    ui::TuiHyperLinkEditProperties properties(nullptr);
    EXPECT_EQ(u"http://", properties.Prefix());
    EXPECT_EQ(vcl::clBlue, properties.LinkColor());
    // The default start key is checked only against its stored number.
    EXPECT_EQ(16397, properties.StartKey());
    EXPECT_EQ(ui::upAlways, properties.UsePrefix());
    EXPECT_FALSE(properties.AutoSelect());
    EXPECT_FALSE(properties.ValidateOnEnter());
    // AutoComplete and UsePrefix are tied: turning AutoComplete off reads back upNever, and
    // choosing upOnlyOnExecute reads AutoComplete as true again.
    properties.SetAutoComplete(false);
    EXPECT_EQ(ui::upNever, properties.UsePrefix());
    properties.SetUsePrefix(ui::upOnlyOnExecute);
    EXPECT_TRUE(properties.AutoComplete());
    properties.SetPrefix(u"ftp://");
    properties.SetLinkColor(vcl::clRed);
    ui::TuiHyperLinkEditProperties copy(nullptr);
    // Assign copies the prefix, the link colour and the UsePrefix setting onto new properties.
    copy.Assign(&properties);
    EXPECT_EQ(u"ftp://", copy.Prefix());
    EXPECT_EQ(vcl::clRed, copy.LinkColor());
    EXPECT_EQ(ui::upOnlyOnExecute, copy.UsePrefix());
}

// The properties written to a form stream and read back into new properties.
std::string StreamedProperties(ui::TuiHyperLinkEditProperties& properties) {
    rtl::TMemoryStream stream;
    // Writes the properties as a form file would; the raw bytes are returned so a test can search
    // them for property names.
    rtl::TWriter(stream).WriteProperties(properties);
    return std::string(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

TEST(uiHyperLinkEditProperties, APrefixOfItsOwnIsStreamedAndReadBack) {
    ui::TuiHyperLinkEditProperties properties(nullptr);
    // The property name is missing from the bytes, which shows the default prefix is left out of
    // the stream.
    EXPECT_EQ(StreamedProperties(properties).find("Prefix"), std::string::npos) << "the default prefix is not written";
    properties.SetPrefix(u"mailto:邮件/");
    const std::string bytes = StreamedProperties(properties);
    ASSERT_NE(bytes.find("Prefix"), std::string::npos);

    ui::TuiHyperLinkEditProperties read(nullptr);
    rtl::TMemoryStream stream;
    // The written bytes are copied into a fresh stream and rewound to position 0, so the reader
    // starts at the first property.
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.SetPosition(0);
    rtl::TReader(stream).ReadProperties(read);
    // The non-ASCII characters of the prefix survive the round trip through the stream.
    EXPECT_EQ(read.Prefix(), u"mailto:邮件/");

    properties.SetPrefix(u"");
    ASSERT_NE(StreamedProperties(properties).find("Prefix"), std::string::npos) << "an empty prefix is no default";
}

class HyperLinkEditFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 200);
        Other = ui_test::PlaceFocusTaker(*Form);
        Edit = ui_test::PlaceOnForm<TuiHyperLinkEdit>(*Form, 10, 10, 200, 21);
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override { Form.reset(); }
    // Moving the focus to Other after typing is what makes the editor commit its text.
    void TypeAndLeave(const char16_t* text) {
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
        Other->SetFocus();
        ui_test::ProcessPendingMessages();
    }
    void DoubleClickText() {
        // The point lies at the start of the text, inside the inner edit.
        ui_test::DoubleClick(Edit->InnerEdit(), {5, 5});
        ui_test::ProcessPendingMessages();
    }

    // Constructed before the form and kept for the whole test, so every launch the editor requests
    // is recorded here.
    ui_test::TRecordedShellLaunches Launches;
    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TWinControl* Other = nullptr;
    TuiHyperLinkEdit* Edit = nullptr;
};

TEST_F(HyperLinkEditFormTest, ACommittedTextGetsThePrefixUnlessItNamesASchemeOfItsOwn) {
    struct TCase {
        const char16_t* Typed;
        const char16_t* Committed;
    };
    for (const TCase& c : {TCase{u" example.com ", u"http://example.com"},
                           TCase{u"mailto:sales@example.com", u"mailto:sales@example.com"},
                           TCase{u"https://example.com/%E4%B8%AD", u"https://example.com/%E4%B8%AD"},
                           TCase{u"example.com/100%", u"http://example.com/100%"}}) {
        // Cleared before each case, so the typed text does not add to the previous case's text.
        Edit->SetEditValue(rtl::Variant::Null());
        TypeAndLeave(c.Typed);
        EXPECT_EQ(c.Committed, Edit->Text()) << rtl::UnicodeToUtf8(c.Typed);
    }
}

TEST_F(HyperLinkEditFormTest, PrefixOnlyOnExecuteKeepsTheTextAndOpensThePrefixedLink) {
    Edit->HyperLinkEditProperties().SetUsePrefix(ui::upOnlyOnExecute);
    TypeAndLeave(u"example.com");
    // With upOnlyOnExecute the committed text stays unprefixed; the prefix is added only to the
    // launched link.
    EXPECT_EQ(u"example.com", Edit->Text());
    DoubleClickText();
    ASSERT_EQ(1u, Launches.Launched.size());
    // A single launch carries the prefixed link, the "OPEN" verb, a maximized window and no owner
    // window.
    EXPECT_EQ(u"http://example.com", Launches.Launched[0].File);
    EXPECT_EQ(u"OPEN", Launches.Launched[0].Operation);
    EXPECT_EQ(SW_SHOWMAXIMIZED, Launches.Launched[0].ShowCommand);
    EXPECT_EQ(nullptr, Launches.Launched[0].Owner);
}

TEST_F(HyperLinkEditFormTest, CtrlEnterOpensTheLinkAndIsConsumed) {
    TypeAndLeave(u"http://例子.中国/路径");
    Edit->InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    ui_test::PressKey(VK_RETURN, {vcl::ssCtrl});
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(1u, Launches.Launched.size());
    EXPECT_EQ(u"http://例子.中国/路径", Launches.Launched[0].File);
    // The key opens the link, and the text left in the editor is unchanged.
    EXPECT_EQ(u"http://例子.中国/路径", Edit->Text());
}

TEST_F(HyperLinkEditFormTest, AStartHandlerReplacesTheLaunchAndAnEmptyTextLaunchesNothing) {
    DoubleClickText();
    // A double click on an empty text launches nothing.
    EXPECT_TRUE(Launches.Launched.empty());
    int32_t started = 0;
    Edit->HyperLinkEditProperties().SetOnStartClick([&](rtl::TObject* sender) {
        EXPECT_EQ(Edit, sender);
        // The handler receives the editor as its sender; once it is set, it is called in place of
        // a launch.
        ++started;
    });
    TypeAndLeave(u"example.com");
    DoubleClickText();
    EXPECT_EQ(1, started);
    EXPECT_TRUE(Launches.Launched.empty());
}

TEST_F(HyperLinkEditFormTest, WithSingleClickAClickOpensTheLinkButNotOneEndingASelection) {
    Edit->HyperLinkEditProperties().SetSingleClick(true);
    // Bit 1 of the capabilities is set once SingleClick is on.
    EXPECT_EQ(1u, Edit->HyperLinkEditProperties().GetCapabilities() & 1u);
    TypeAndLeave(u"example.com");
    ui_test::Click(Edit->InnerEdit(), {5, 5});
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(1u, Launches.Launched.size());
    EXPECT_EQ(u"http://example.com", Launches.Launched[0].File);

    // A drag from x=3 to x=120 selects text, and the mouse-up that ends it must not count as a
    // click.
    ui_test::MouseDown(Edit->InnerEdit(), vcl::mbLeft, {3, 5});
    ui_test::MouseMove(Edit->InnerEdit(), {120, 5}, {vcl::ssLeft});
    ui_test::MouseUp(Edit->InnerEdit(), vcl::mbLeft, {120, 5});
    ui_test::ProcessPendingMessages();
    EXPECT_GT(Edit->SelLength(), 0);
    EXPECT_EQ(1u, Launches.Launched.size()) << "a click that ends a drag selection opens nothing";

    Edit->HyperLinkEditProperties().SetSingleClick(false);
    ui_test::Click(Edit->InnerEdit(), {5, 5});
    ui_test::ProcessPendingMessages();
    // The launch count is unchanged, so only SingleClick turns a plain click into a launch.
    EXPECT_EQ(1u, Launches.Launched.size()) << "without SingleClick a click opens nothing";
}

TEST_F(HyperLinkEditFormTest, WithSingleClickTheHandShowsWhileThePointerIsOverTheEditor) {
    Edit->HyperLinkEditProperties().SetSingleClick(true);
    // The pointer starts over Other, so the next move is an entry into the editor.
    ui_test::MouseMove(*Other, {5, 5});
    ui_test::MouseMove(Edit->InnerEdit(), {5, 5});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(vcl::crHandPoint, Edit->Cursor());
    EXPECT_EQ(vcl::crHandPoint, Edit->InnerEdit().Cursor());
    // The hand is set on the outer control, the inner edit and the screen cursor.
    EXPECT_EQ(vcl::crHandPoint, vcl::Screen().Cursor());
    ui_test::MouseMove(*Other, {5, 5});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(vcl::crDefault, Edit->Cursor()) << "leaving gives the old cursor back";
    EXPECT_EQ(vcl::crDefault, Edit->InnerEdit().Cursor());

    // With a cursor of the program's own set, entering the editor leaves it in place instead of
    // the hand.
    Edit->SetCursor(vcl::crCross);
    ui_test::MouseMove(Edit->InnerEdit(), {5, 5});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(vcl::crCross, Edit->Cursor()) << "a cursor of the program's own stays";
    ui_test::MouseMove(*Other, {5, 5});
}

// The number of pixels of a row that are clearly blue.
int32_t BluePixelsInRow(const ui_test::TDibSurface& surface, int32_t y) {
    // Reads red from the lowest byte of each pixel and blue from the third byte, and counts the
    // pixel when blue exceeds red by more than 100.
    int32_t count = 0;
    for (int32_t x = 0; x < surface.Width(); ++x) {
        const uint32_t pixel = surface.Pixel(x, y);
        const int32_t red = static_cast<int32_t>(pixel & 0xFF);
        const int32_t blue = static_cast<int32_t>((pixel >> 16) & 0xFF);
        count += blue - red > 100 ? 1 : 0;
    }
    return count;
}

TEST_F(HyperLinkEditFormTest, TheLinkShowsUnderlinedInTheLinkColour) {
    TypeAndLeave(u"example.com");
    const vcl::TFont& font = Edit->InnerEdit().Font();
    EXPECT_EQ(vcl::clBlue, font.Color());
    EXPECT_TRUE(font.Style().Contains(vcl::fsUnderline));
    ui_test::TDibSurface surface(Edit->InnerEdit().Width(), Edit->InnerEdit().Height());
    ui_test::PaintControl(Edit->InnerEdit(), surface);
    int32_t widest = 0;
    int32_t textRows = 0;
    for (int32_t y = 0; y < surface.Height(); ++y) {
        const int32_t blue = BluePixelsInRow(surface, y);
        widest = std::max(widest, blue);
        textRows += blue > 0 ? 1 : 0;
    }
    // Glyph rows hold a few blue pixels each. The widest row must exceed 40 pixels, which only a
    // continuous underline under the whole text gives.
    EXPECT_GT(textRows, 3) << "the text is blue";
    EXPECT_GT(widest, 40) << "an underline row runs under the text";

    Edit->HyperLinkEditProperties().SetLinkColor(vcl::clRed);
    // The inner edit's font changes as soon as the property is set, without a repaint or a change
    // of focus.
    EXPECT_EQ(vcl::clRed, Edit->InnerEdit().Font().Color()) << "the link colour follows the properties";
}

TEST_F(HyperLinkEditFormTest, TheNormalStyleGivesTheLinkColourAndTheUnderline) {
    ui::TuiHyperLinkStyle& style = Edit->Style();
    EXPECT_EQ(&style, &Edit->EditStyle(ui::essNormal));
    EXPECT_EQ(vcl::clBlue, style.TextColor());
    // The style's font itself is not underlined; the underline is added in TextStyle and in the
    // font used for display.
    EXPECT_FALSE(style.Font().Style().Contains(vcl::fsUnderline));
    EXPECT_TRUE(style.TextStyle().Contains(vcl::fsUnderline));
    EXPECT_TRUE(style.DisplayFont().Style().Contains(vcl::fsUnderline));
    Edit->HyperLinkEditProperties().SetLinkColor(vcl::clRed);
    EXPECT_EQ(vcl::clRed, style.TextColor());
    // The focused style has no colour of its own, so it takes the link colour through the normal
    // style.
    EXPECT_EQ(vcl::clRed, Edit->EditStyle(ui::essFocused).TextColor()) << "the focused style takes it from the normal";
    style.SetTextColor(vcl::clGreen);
    EXPECT_EQ(vcl::clGreen, style.TextColor()) << "a colour of the style's own wins";
    // The style's colour takes precedence over the properties' link colour, both for the colour in
    // force and for the inner edit's font.
    EXPECT_EQ(vcl::clGreen, Edit->LinkColorInForce());
    EXPECT_EQ(vcl::clGreen, Edit->InnerEdit().Font().Color());

    // A style with no hyperlink editor behind it, which has no properties to take a link colour
    // from.
    ui::TuiHyperLinkStyle alone(nullptr, false);
    EXPECT_EQ(vcl::clBlue, alone.TextColor()) << "without a hyperlink editor the default blue";
}

TEST_F(HyperLinkEditFormTest, UnderASkinTheDefaultBlueIsTheSkinsLinkColour) {
    ui::TuiLookAndFeel& lookAndFeel = Edit->ActiveEditStyle().LookAndFeel();
    lookAndFeel.SetKind(ui::lfUltraFlat);
    lookAndFeel.SetNativeStyle(false);
    lookAndFeel.SetSkinName(u"Office2007Blue");
    ASSERT_NE(nullptr, lookAndFeel.SkinPainter());
    // Changed makes the editor work out its colours again under the newly set skin.
    Edit->HyperLinkEditProperties().Changed();
    // The link colour is still the default blue, so the skin's hyperlink colour is used in its
    // place.
    EXPECT_EQ(lookAndFeel.SkinPainter()->HyperLinkTextColor(), Edit->LinkColorInForce());
    EXPECT_EQ(Edit->LinkColorInForce(), Edit->InnerEdit().Font().Color());
    EXPECT_EQ(vcl::clRed, ui::HyperLinkColorInForce(vcl::clRed, lookAndFeel.SkinPainter()))
        << "a colour of the program's own stays";
}

TEST(uiHyperLinkEditViewInfo, CellTextsAreUnderlinedInTheLinkColour) {
    ui::TuiHyperLinkEditProperties properties(nullptr);
    properties.SetLinkColor(vcl::clGreen);
    const std::unique_ptr<ui::TuiCustomEditViewInfo> viewInfo = properties.CreateViewInfo();
    // The view info is linked to the properties by hand, since no editor or cell does it here.
    viewInfo->Properties = &properties;
    ui_test::TDibSurface surface(10, 10);
    vcl::TCanvas frame;
    frame.SetHandle(surface.DC());
    {
        ui::TuiCanvas canvas(frame);
        viewInfo->AdjustTextParams(canvas);
        EXPECT_EQ(vcl::clGreen, canvas.Font().Color());
        EXPECT_TRUE(canvas.Font().Style().Contains(vcl::fsUnderline));
    }
    frame.SetHandle(nullptr);
}

TEST(uiHyperLinkEditViewInfo, WithSingleClickTheWholeCellActsAsAButton) {
    ui::TuiHyperLinkEditProperties properties(nullptr);
    const std::unique_ptr<ui::TuiCustomEditViewInfo> viewInfo = properties.CreateViewInfo();
    viewInfo->Properties = &properties;
    EXPECT_FALSE(viewInfo->HasHotButton());
    // Without SingleClick the cell has no hot button, so no point counts as on it.
    EXPECT_FALSE(viewInfo->IsPointOnButton({5, 5}));
    properties.SetSingleClick(true);
    EXPECT_TRUE(viewInfo->HasHotButton());
    EXPECT_TRUE(viewInfo->IsPointOnButton({5, 5}));
    // With SingleClick every point counts as on the button, even one outside the cell.
    EXPECT_TRUE(viewInfo->IsPointOnButton({-100, 900})) << "whatever the point";
}

// A filter's value editor for a link column is a hyperlink editor with the column's prefix, for typing a link: neither
// a click, a double click nor the start key opens the link, and the column's start handler is not called.
TEST_F(HyperLinkEditFormTest, AFilterEditorTakesTheColumnsPrefixButOpensNoLink) {
    ui::TuiHyperLinkEditProperties column(nullptr);
    column.SetPrefix(u"https://");
    column.SetSingleClick(true);
    int32_t started = 0;
    column.SetOnStartClick([&started](rtl::TObject*) { ++started; });
    // The helper builds the filter's value editor from the column's properties; the check below
    // makes sure it is a hyperlink editor before the static cast.
    ui::TuiFilterEditPtr editor = ui::CreateFilterEdit(ui::TuiFilterHyperLinkEditHelper::Instance(), column);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->ClassType().InheritsFrom(TuiHyperLinkEdit::StaticClass()));
    auto& filterEdit = static_cast<TuiHyperLinkEdit&>(*editor);
    filterEdit.SetParent(Form.get());
    filterEdit.SetBounds(10, 40, 200, 21);
    filterEdit.InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    ui_test::TypeText(u"example.com");
    Other->SetFocus();
    ui_test::ProcessPendingMessages();
    // The column's prefix is applied to the typed text when the focus leaves.
    EXPECT_EQ(u"https://example.com", filterEdit.Text());
    ui_test::Click(filterEdit.InnerEdit(), {5, 5});
    ui_test::DoubleClick(filterEdit.InnerEdit(), {5, 5});
    ui_test::PressKey(VK_RETURN, {vcl::ssCtrl});
    ui_test::ProcessPendingMessages();
    // Although the column has SingleClick on and a start handler set, none of the three actions
    // launches anything or calls the handler.
    EXPECT_TRUE(Launches.Launched.empty());
    EXPECT_EQ(0, started);
    // Takes the editor off the form before the test ends, so the form does not hold a child it
    // does not own.
    filterEdit.SetParent(nullptr);
}

TEST(HyperLinkEditUnit, StartUpRegistersTheDescriptionAndTheHyperLinkFilterHelper) {
    ui::InitializeHyperLinkEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t index = registry.IndexOfClass(&ui::TuiHyperLinkEditProperties::StaticClass());
    ASSERT_NE(-1, index);
    EXPECT_EQ(u"HyperLink", registry.GetDescriptionText(index));
    EXPECT_EQ(&ui::TuiFilterHyperLinkEditHelper::Instance(),
              ui::GetFilterEditsController().HelperForProperties(ui::TuiHyperLinkEditProperties::StaticClass()));
    ui::FinalizeHyperLinkEditUnit();
    // After finalizing, the properties class is gone from the registry; the helper mapping is not
    // checked.
    EXPECT_EQ(-1, registry.IndexOfClass(&ui::TuiHyperLinkEditProperties::StaticClass()));
}

} // namespace
