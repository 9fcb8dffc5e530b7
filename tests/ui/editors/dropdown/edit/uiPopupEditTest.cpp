/*
 * Exercises the popup editor on a live test form. The fixture puts the editor on one panel and
 * keeps a hidden second panel that tests hand over as the popup's control. It records the init and
 * finished handlers in Events and the close reasons in Reasons. It turns the popup's modal loop
 * off, so dropping down returns and pumping pending messages drives the showing and the closing.
 * Tests cover the defaults, reparenting the control into the popup and restoring it on close, grip
 * resizing, asynchronous and modal-result closing, focus staying with the editor, and showings cut
 * short by hiding or deactivation. A last test checks that the drop-down unit's start-up and
 * finish calls are counted.
 */
#include "ui/editors/dropdown/edit/uiPopupEdit.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/dropdown/combobox/uiComboBoxProperties.h"
#include "ui/editors/dropdown/combobox/uiFilterComboBoxHelper.h"
#include "ui/editors/dropdown/uiDropDownEditUnit.h"
#include "ui/editors/framework/control/uiInplaceEditList.h"
#include "ui/editors/framework/properties/uiEditStyle.h"
#include "ui/editors/framework/strings/uiEditExceptions.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/stdctrls/Edit.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ui::TuiPopupEdit;

// A popup editor on a panel of the form, with a second panel whose controls the popup shows.
class PopupEditFormTest : public ::testing::Test {
protected:
    // Content starts at (220,100), 150 by 90, with alNone and hidden. Later tests compare against
    // exactly these values to see that the popup gives the control back as it found it.
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(400, 300);
        Host = new vcl::TPanel(Form.get());
        Host->SetParent(Form.get());
        Host->SetBounds(0, 0, 200, 60);
        Content = new vcl::TPanel(Form.get());
        Content->SetParent(Form.get());
        Content->SetBounds(220, 100, 150, 90);
        Content->SetAlign(vcl::alNone);
        Content->SetVisible(false);
        Edit = new TuiPopupEdit(Form.get());
        Edit->SetParent(Host);
        Edit->SetBounds(10, 10, 121, 21);
        // With the modal loop off, SetDroppedDown does not stay inside a loop of its own, so a
        // test can inspect the open popup and close it from outside.
        Edit->PopupWindow()->SetModalLoop(false);
        ui::TuiPopupEditProperties& properties = Edit->PopupEditProperties();
        // Each handler appends its name, so a test checks both order and count. For example, a
        // showing that ends without opening leaves {"InitPopup", "PopupFinished"}.
        properties.SetOnInitPopup([this](rtl::TObject*) { Events.push_back("InitPopup"); });
        properties.SetOnPopupFinished([this](rtl::TObject*) { Events.push_back("PopupFinished"); });
        Edit->SetOnClosePopup(
            [this](ui::TuiCustomDropDownEdit&, ui::TuiPopupCloseReason reason) { Reasons.push_back(reason); });
        // Lets the form create and lay out its windows before a test body runs.
        ui_test::ProcessPendingMessages();
    }
    // The form owns Host, Content and Edit, so resetting it frees all three, and the raw pointers
    // are dangling afterwards.
    void TearDown() override { Form.reset(); }
    // A hidden text field of the form as the popup's control: it takes the focus when the popup shows.
    vcl::TEdit* UseTextFieldAsPopupControl() {
        // Kept hidden and owned by the form. Only the popup makes it visible, which is how a test
        // sees it go into the popup and come back.
        auto* field = new vcl::TEdit(Form.get());
        field->SetParent(Form.get());
        field->SetBounds(220, 200, 120, 21);
        field->SetVisible(false);
        Edit->PopupEditProperties().SetPopupControl(field);
        return field;
    }
    // Focuses the inner edit and pumps so that the focus messages are handled before dropping
    // down. It then pumps again so that the queued showing of the popup actually happens.
    void Open() {
        Edit->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
        Edit->SetDroppedDown(true);
        ui_test::ProcessPendingMessages();
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    vcl::TPanel* Host = nullptr;    // owned by the form
    vcl::TPanel* Content = nullptr; // owned by the form
    TuiPopupEdit* Edit = nullptr;   // owned by the form
    std::vector<std::string> Events;
    std::vector<ui::TuiPopupCloseReason> Reasons;
};

// These are the property values of a freshly constructed editor, before any test changes them.
TEST_F(PopupEditFormTest, APopupEditorIsSizeableAndTakesTheFocusByDefault) {
    const ui::TuiPopupEditProperties& properties = Edit->PopupEditProperties();
    EXPECT_TRUE(properties.PopupSizeable());
    EXPECT_TRUE(properties.PopupAutoSize());
    EXPECT_TRUE(properties.PopupCapturesFocus());
    EXPECT_TRUE(properties.ImmediatePopup());
    EXPECT_EQ(properties.PopupWidth(), 250);
    EXPECT_EQ(properties.PopupHeight(), 200);
    EXPECT_EQ(properties.PopupMinWidth(), 100);
    EXPECT_EQ(properties.PopupMinHeight(), 100);
}

// With no popup control, the init and finished handlers each still run once, but the editor never
// reports itself dropped down.
TEST_F(PopupEditFormTest, WithoutAPopupControlNothingOpens) {
    Open();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Events, (std::vector<std::string>{"InitPopup", "PopupFinished"}));
}

// Host contains the editor, so showing Host in the popup would move the editor into its own popup.
// SetDroppedDown throws before either handler runs and before any parent changes.
TEST_F(PopupEditFormTest, TheEditorsOwnParentCannotBeItsPopupControl) {
    Edit->PopupEditProperties().SetPopupControl(Host);
    Edit->InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    try {
        Edit->SetDroppedDown(true);
        FAIL() << "a circular popup control opened";
    } catch (const ui::EuiEditError& error) {
        EXPECT_EQ(error.Message(), u"Circular referencing is not allowed");
    }
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Host->Parent(), Form.get()) << "nothing moved";
    EXPECT_TRUE(Events.empty());
}

// Content is 150 wide, and the popup sizes its client area to that width rather than to the
// default PopupWidth of 250.
TEST_F(PopupEditFormTest, TheControlFillsThePopupAndGoesBackWhenItCloses) {
    Edit->PopupEditProperties().SetPopupControl(Content);
    Open();
    ASSERT_TRUE(Edit->DroppedDown());
    EXPECT_EQ(Content->Parent(), Edit->PopupWindow());
    EXPECT_TRUE(Content->Visible());
    EXPECT_EQ(Content->Align(), vcl::alClient);
    const vcl::TRect client = Edit->PopupWindow()->ViewInfo().ClientRect;
    EXPECT_EQ(Content->BoundsRect(), client);
    EXPECT_EQ(client.Width(), 150) << "the popup wraps the control";

    // After closing, Content's bounds must be (220,100)-(370,190) again, that is 220+150 by
    // 100+90, with alNone and hidden as set up.
    Edit->SetDroppedDown(false);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Content->Parent(), Form.get());
    EXPECT_EQ(Content->BoundsRect(), (vcl::TRect{220, 100, 370, 190}));
    EXPECT_EQ(Content->Align(), vcl::alNone);
    EXPECT_FALSE(Content->Visible());
}

// A form shown as the popup control loses its border while shown. It gets bsDialog back on close
// and, having had no parent before, gets none back.
TEST_F(PopupEditFormTest, AFormGetsItsBorderStyleBack) {
    auto* content = new vcl::TForm(Form.get());
    content->SetBorderStyle(vcl::bsDialog);
    content->SetBounds(0, 0, 160, 120);
    Edit->PopupEditProperties().SetPopupControl(content);
    Open();
    ASSERT_TRUE(Edit->DroppedDown());
    EXPECT_EQ(content->BorderStyle(), vcl::bsNone);
    Edit->SetDroppedDown(false);
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(content->BorderStyle(), vcl::bsDialog);
    EXPECT_EQ(content->Parent(), nullptr);
}

// Dragging the grip by (30,20) must grow the popup and the control by the same amounts and write
// the new size into PopupWidth and PopupHeight.
TEST_F(PopupEditFormTest, ResizingByTheGripResizesTheControlAndKeepsTheSize) {
    Edit->PopupEditProperties().SetPopupControl(Content);
    Edit->PopupEditProperties().SetPopupSysPanelStyle(true);
    Open();
    ASSERT_TRUE(Edit->DroppedDown());
    ui::TuiCustomEditPopupWindow& popup = *Edit->PopupWindow();
    const vcl::TRect grip = popup.ViewInfo().GripHitRect;
    ASSERT_FALSE(grip.IsEmpty());
    // Three pixels inside the grip's hit rectangle, so that both the press and the start of the
    // drag land on the grip.
    const vcl::TPoint from{grip.Left + 3, grip.Top + 3};
    const vcl::TSize before{popup.Width(), popup.Height()};
    ui_test::MouseMove(popup, from);
    ui_test::MouseDown(popup, vcl::mbLeft, from);
    // Moving with ssLeft held makes this a drag rather than a hover.
    ui_test::MouseMove(popup, {from.X + 30, from.Y + 20}, {vcl::ssLeft});
    ui_test::MouseUp(popup, vcl::mbLeft, {from.X + 30, from.Y + 20});
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(popup.Width(), before.cx + 30);
    EXPECT_EQ(popup.Height(), before.cy + 20);
    EXPECT_EQ(Content->Width(), 150 + 30);
    EXPECT_EQ(Content->Height(), 90 + 20);
    // The size is stored back in the properties, so the next opening uses the size the user
    // dragged to.
    EXPECT_EQ(Edit->PopupEditProperties().PopupWidth(), popup.Width());
    EXPECT_EQ(Edit->PopupEditProperties().PopupHeight(), popup.Height());
}

// A button in the popup's control closes it asynchronously with its reason, as the date and calculator panes do.
TEST_F(PopupEditFormTest, ClosePopupWithClosesOnceTheQueuedMessagesAreHandled) {
    Edit->PopupEditProperties().SetPopupControl(Content);
    Open();
    ASSERT_TRUE(Edit->DroppedDown());
    // ClosePopupWith only queues the close. The popup stays open until ProcessPendingMessages
    // handles the queue, and then the reason reaches OnClosePopup once.
    Edit->ClosePopupWith(ui::pcrAccept);
    EXPECT_TRUE(Edit->DroppedDown()) << "not before the queue is handled";
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Reasons, (std::vector<ui::TuiPopupCloseReason>{ui::pcrAccept}));
    EXPECT_EQ(Content->Parent(), Form.get());
}

TEST_F(PopupEditFormTest, APopupClosedByItsModalResultClosesWithTheMatchingReason) {
    Edit->PopupEditProperties().SetPopupControl(Content);
    Open();
    ASSERT_TRUE(Edit->DroppedDown());
    // mrCancel set as the modal result maps to pcrCancel. CloseOnRequest closes at once, since no
    // message pumping happens before the checks.
    Edit->PopupWindow()->SetModalResult(vcl::mrCancel);
    Edit->PopupWindow()->CloseOnRequest();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Reasons, (std::vector<ui::TuiPopupCloseReason>{ui::pcrCancel}));
}

// The character that opens the popup is the first one typed into it: it goes to the control that takes the focus
// there, not into the editor's text.
TEST_F(PopupEditFormTest, TheCharacterThatOpensThePopupGoesToItsControl) {
    vcl::TEdit* field = UseTextFieldAsPopupControl();
    Edit->InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_FALSE(Edit->DroppedDown());

    // ImmediatePopup is on by default, so the first character opens the popup and is delivered to
    // the field that now has the focus. The second character follows it there, which leaves the
    // inner edit's text empty.
    ui_test::TypeText(u"ab");
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Edit->DroppedDown());
    EXPECT_EQ(field->Text(), u"ab");
    EXPECT_EQ(Edit->InnerEdit().Text(), u"");
}

// The editor is hidden while its popup waits to show: the popup stays closed and the control goes back.
TEST_F(PopupEditFormTest, APopupWhoseEditorIsHiddenBeforeItShowsGivesTheControlBack) {
    Edit->PopupEditProperties().SetPopupControl(Content);
    Edit->InnerEdit().SetFocus();
    ui_test::ProcessPendingMessages();
    Edit->SetDroppedDown(true);
    // The showing is still queued when Host is hidden, so the pump below finds the editor hidden.
    // It must cancel the showing while still running the init and finished handlers once.
    Host->SetVisible(false);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(Content->Parent(), Form.get());
    EXPECT_EQ(Content->BoundsRect(), (vcl::TRect{220, 100, 370, 190}));
    EXPECT_FALSE(Content->Visible());
    EXPECT_EQ(Events, (std::vector<std::string>{"InitPopup", "PopupFinished"}));
}

// The popup takes the focus for its editor: while it shows, the editor keeps its focused look, its focus-change
// handlers hear nothing and its host still finds it focused; only leaving it for another control changes that.
TEST_F(PopupEditFormTest, AnEditorWhosePopupHoldsTheFocusStaysFocused) {
    vcl::TEdit* field = UseTextFieldAsPopupControl();
    Edit->PopupEditProperties().SetPopupSysPanelStyle(true);
    vcl::TEdit* other = ui_test::PlaceFocusTaker(*Form);
    // Normal is yellow and focused is aqua, so the colour painted inside the editor tells which
    // style is in use. Hot tracking is off so the mouse cannot change the style.
    ui::TuiEditStyle& normal = Edit->EditStyle(ui::essNormal);
    normal.SetBorderStyle(ui::ebsSingle);
    normal.SetHotTrack(false);
    normal.SetColor(vcl::clYellow);
    Edit->EditStyle(ui::essFocused).SetColor(vcl::clAqua);
    int focusChanges = 0;
    Edit->SetOnFocusChanged([&focusChanges](rtl::TObject*) { ++focusChanges; });
    // Pumps first so that style changes are applied, then paints the editor into a bitmap and
    // reads the pixel at x=2, half-way down, which lies inside the single border.
    const auto paintedColor = [this] {
        ui_test::ProcessPendingMessages();
        ui_test::TDibSurface surface(Edit->Width(), Edit->Height());
        ui_test::PaintControl(*Edit, surface);
        return surface.Pixel(2, Edit->Height() / 2);
    };
    Edit->InnerEdit().SetFocus();
    ASSERT_EQ(paintedColor(), vcl::clAqua);
    // Focusing the inner edit is the one focus change that this part of the test expects.
    ASSERT_EQ(focusChanges, 1);

    struct TOpening {
        const char* Name;
        std::function<void()> Open;
    };
    // Both ways of opening must behave the same. The loop runs each in turn, and SCOPED_TRACE
    // names the way that failed.
    const TOpening openings[] = {
        {"F4", [] { ui_test::PressKey(VK_F4); }},
        {"the drop-down button",
         [this] {
             // Five pixels from the right edge lands on the drop-down button.
             ui_test::Click(*Edit, {Edit->Width() - 5, Edit->Height() / 2});
         }},
    };
    for (const TOpening& opening : openings) {
        SCOPED_TRACE(opening.Name);
        opening.Open();
        ui_test::ProcessPendingMessages();
        ASSERT_TRUE(Edit->DroppedDown());
        // The real Windows focus is on the field inside the popup, yet the editor still reports
        // Focused and paints in the focused colour.
        EXPECT_EQ(GetFocus(), field->WindowHandle()) << "the popup's control has the focus";
        EXPECT_TRUE(Edit->Focused());
        EXPECT_EQ(paintedColor(), vcl::clAqua);
        const vcl::TRect closeButton = Edit->PopupWindow()->ViewInfo().CloseButtonRect;
        // Closing through the popup's close button must return focus without firing the editor's
        // focus-change handler.
        ui_test::Click(*Edit->PopupWindow(), ui_test::CentreOf(closeButton));
        ui_test::ProcessPendingMessages();
        ASSERT_FALSE(Edit->DroppedDown());
        EXPECT_TRUE(Edit->Focused());
        EXPECT_EQ(paintedColor(), vcl::clAqua);
        EXPECT_EQ(focusChanges, 1) << "the focus stayed with the editor";
    }

    // Only moving the focus to another control outside the editor counts as a change. The count
    // reaches 2 and the normal yellow comes back.
    other->SetFocus();
    EXPECT_FALSE(Edit->Focused());
    EXPECT_EQ(paintedColor(), vcl::clYellow);
    EXPECT_EQ(focusChanges, 2);
}

TEST_F(PopupEditFormTest, AControlFreedElsewhereIsForgotten) {
    Edit->PopupEditProperties().SetPopupControl(Content);
    // Freeing the control must clear the stored reference, so that the properties never hold a
    // pointer to a freed control.
    rtl::TComponent::Free(Content);
    EXPECT_EQ(Edit->PopupEditProperties().PopupControl(), nullptr);
}

// A host ends an in-place activation before the popup that ImmediatePopup asked for could show: it never shows,
// the control goes back where it was, and the showing ends as a closed one.
TEST_F(PopupEditFormTest, APopupStillToShowWhenTheHostDeactivatesNeverShowsAndGivesTheControlBack) {
    // Column properties with no owner, as a host would keep them. The in-place list builds its
    // editor from these properties.
    ui::TuiPopupEditProperties column(nullptr);
    column.SetPopupControl(Content);
    column.SetOnInitPopup([this](rtl::TObject*) { Events.push_back("InitPopup"); });
    column.SetOnPopupFinished([this](rtl::TObject*) { Events.push_back("PopupFinished"); });
    ui::TuiInplaceEditList list(Form.get());
    // The cast assumes that popup-edit properties make GetEditor return a TuiPopupEdit.
    auto& edit = static_cast<TuiPopupEdit&>(list.GetEditor(column));
    edit.PopupWindow()->SetModalLoop(false);
    edit.SetParent(Host);
    edit.SetBounds(10, 30, 121, 21);
    ui::TuiCustomEditData* data = nullptr;
    // Activating with ImmediatePopup on asks for the popup. Deactivating and hiding the editor
    // before any pump means the queued showing finds the editor gone, and it ends like a closed
    // one.
    edit.Activate(data);
    EXPECT_TRUE(edit.Deactivate());
    edit.SetVisible(false);
    ui_test::ProcessPendingMessages();
    EXPECT_FALSE(edit.DroppedDown());
    EXPECT_EQ(Content->Parent(), Form.get());
    EXPECT_EQ(Content->BoundsRect(), (vcl::TRect{220, 100, 370, 190}));
    EXPECT_FALSE(Content->Visible());
    EXPECT_EQ(Events, (std::vector<std::string>{"InitPopup", "PopupFinished"}));
    // The test deletes whatever Activate left in data.
    delete data;
}

} // namespace

namespace {

// Start-up is counted: after two initialisations, one finish leaves the registrations in place,
// and only the second removes both classes and the combo-box filter helper.
TEST(DropDownEditUnit, StartUpRegistersTheComboBoxAndPopupPropertiesAndTheComboBoxFilterHelperOnce) {
    ui::InitializeDropDownEditUnit();
    ui::InitializeDropDownEditUnit();
    ui::TuiRegisteredClasses& registry = ui::GetEditPropertiesRegistry();
    const int32_t combo = registry.IndexOfClass(&ui::TuiComboBoxProperties::StaticClass());
    const int32_t popup = registry.IndexOfClass(&ui::TuiPopupEditProperties::StaticClass());
    // IndexOfClass gives -1 for a class that is not registered.
    ASSERT_NE(combo, -1);
    ASSERT_NE(popup, -1);
    EXPECT_EQ(registry.GetDescriptionText(combo), u"ComboBox");
    EXPECT_EQ(registry.GetDescriptionText(popup), u"PopupEdit");
    EXPECT_EQ(ui::GetFilterEditsController().HelperForProperties(ui::TuiComboBoxProperties::StaticClass()),
              &ui::TuiFilterComboBoxHelper::Instance());
    ui::FinalizeDropDownEditUnit();
    EXPECT_NE(registry.IndexOfClass(&ui::TuiComboBoxProperties::StaticClass()), -1) << "one start-up still stands";
    ui::FinalizeDropDownEditUnit();
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiComboBoxProperties::StaticClass()), -1);
    EXPECT_EQ(registry.IndexOfClass(&ui::TuiPopupEditProperties::StaticClass()), -1);
    EXPECT_NE(ui::GetFilterEditsController().HelperForProperties(ui::TuiComboBoxProperties::StaticClass()),
              &ui::TuiFilterComboBoxHelper::Instance());
}

} // namespace
