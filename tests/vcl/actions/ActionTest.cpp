// Actions as the controls that show them see them: what a control takes from its action and when it stops following
// it, clicks that run the action, actions offered to a control as their target, and actions, lists and image lists
// freed in any order.

#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "vcl/actions/ActionList.h"
#include "vcl/actions/CustomAction.h"
#include "vcl/imagelists/ImageList.h"
#include "vcl/stdctrls/Button.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/stdctrls/RadioButton.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Counts the runs of its action.
class ActionTest : public testing::Test {
protected:
    // Runs before each test. The action gets a caption and a hint and counts its runs in Executed.
    // The button sits at 10,10 with size 80×25, so clicks at 40,12 land on it.
    void SetUp() override {
        Action->SetCaption(u"保存");
        Action->SetHint(u"保存发票");
        Action->SetOnExecute([this](rtl::TObject*) { ++Executed; });
        Button->SetParent(Form.get());
        Button->SetBounds(10, 10, 80, 25);
    }

    // Declared first because members are initialized in declaration order, and the action and
    // button below take the form as their owner. The form then frees them with itself.
    ui_test::TFormPtr<vcl::TForm> Form = ui_test::ShowNewTestForm(240, 120);
    vcl::TCustomAction* Action = new vcl::TCustomAction(Form.get());
    vcl::TButton* Button = new vcl::TButton(Form.get());
    int Executed = 0;
};

// A property of both the action and the control: how to set it on the action and whether the control shows it.
struct TLinkedProperty {
    const char* Name;
    // Sets one of two distinct values on the action, the flag picking which, so a change is
    // visible on the control.
    std::function<void(vcl::TCustomAction&, bool)> SetOnAction;
    // True when the control currently shows the value that SetOnAction gave for the same flag.
    std::function<bool(const vcl::TControl&, bool)> ControlShows;
};

const TLinkedProperty linkedProperties[] = {
    {"Caption", [](vcl::TCustomAction& a, bool v) { a.SetCaption(v ? u"打开" : u"关闭"); },
     [](const vcl::TControl& c, bool v) { return c.Caption() == (v ? u"打开" : u"关闭"); }},
    {"Hint", [](vcl::TCustomAction& a, bool v) { a.SetHint(v ? u"one" : u"two"); },
     [](const vcl::TControl& c, bool v) { return c.Hint() == (v ? u"one" : u"two"); }},
    {"Enabled", [](vcl::TCustomAction& a, bool v) { a.SetEnabled(v); },
     [](const vcl::TControl& c, bool v) { return c.Enabled() == v; }},
    {"Visible", [](vcl::TCustomAction& a, bool v) { a.SetVisible(v); },
     [](const vcl::TControl& c, bool v) { return c.Visible() == v; }},
};

// Each property is set on the action before linking, so the first check sees the value taken at
// SetAction. After unlinking, the control keeps the last value it took.
TEST_F(ActionTest, TheControlTakesTheActionsPropertiesAndTheirChanges) {
    for (const TLinkedProperty& property : linkedProperties) {
        SCOPED_TRACE(property.Name);
        property.SetOnAction(*Action, true);
        Button->SetAction(Action);
        EXPECT_TRUE(property.ControlShows(*Button, true)) << "taken when the action is set";
        property.SetOnAction(*Action, false);
        EXPECT_TRUE(property.ControlShows(*Button, false)) << "a change of the action reaches the control";
        property.SetOnAction(*Action, true);
        EXPECT_TRUE(property.ControlShows(*Button, true));
        Button->SetAction(nullptr);
        property.SetOnAction(*Action, false);
        EXPECT_TRUE(property.ControlShows(*Button, true)) << "a control without the action hears nothing";
    }
}

// Setting the control's own caption stops it following the action until its caption again equals
// the action's. Then the next change of the action reaches it.
TEST_F(ActionTest, ACaptionChangedOnItsOwnIsKept) {
    Button->SetAction(Action);
    Button->SetCaption(u"自己");
    Action->SetCaption(u"另存");
    EXPECT_EQ(Button->Caption(), u"自己");
    Button->SetCaption(u"另存");
    Action->SetCaption(u"保存");
    EXPECT_EQ(Button->Caption(), u"保存") << "showing the action's caption again, it follows again";
}

TEST_F(ActionTest, AClickRunsTheActionUnlessTheControlHasAHandlerOfItsOwn) {
    Button->SetAction(Action);
    ui_test::Click(*Button, {40, 12});
    EXPECT_EQ(Executed, 1);

    int updates = 0;
    // Execute runs OnUpdate first. This handler disables the action, so Execute returns false
    // without running OnExecute, and the disabled state reaches the linked button.
    Action->SetOnUpdate([&](rtl::TObject*) {
        ++updates;
        Action->SetEnabled(false);
    });
    EXPECT_FALSE(Action->Execute()) << "the update before the run disables the action";
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Executed, 1);
    EXPECT_FALSE(Button->Enabled());
    // Reset so the action is enabled and no longer disables itself for the click that follows.
    Action->SetOnUpdate(nullptr);
    Action->SetEnabled(true);

    int clicks = 0;
    // With its own OnClick, a click runs that handler instead of the action, so Executed stays 1.
    Button->SetOnClick([&](rtl::TObject*) { ++clicks; });
    ui_test::Click(*Button, {40, 12});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Executed, 1);
}

// While the action is loading, linking keeps the control's values that differ from defaults (the
// caption and the disabled state). It fills in only the hint, which was never set on the button.
TEST_F(ActionTest, AnActionSetWhileItLoadsLeavesTheControlsOwnValues) {
    Button->SetCaption(u"自己");
    Button->SetEnabled(false);
    Action->SetStreamingState({rtl::TComponentState::csLoading});
    Button->SetAction(Action);
    EXPECT_EQ(Button->Caption(), u"自己");
    EXPECT_FALSE(Button->Enabled()) << "only a default value gives way";
    EXPECT_EQ(Button->Hint(), u"保存发票");
}

// Freeing the action unlinks it from the button and removes it from its list, so a later click
// runs nothing.
TEST_F(ActionTest, AFreedActionLeavesItsControlsAndItsList) {
    auto* list = new vcl::TActionList(Form.get());
    Action->SetActionList(list);
    Button->SetAction(Action);
    ASSERT_EQ(list->ActionCount(), 1);
    rtl::TComponent::Free(Action);
    EXPECT_EQ(Button->Action(), nullptr);
    EXPECT_EQ(list->ActionCount(), 0);
    ui_test::Click(*Button, {40, 12});
    EXPECT_EQ(Executed, 0);
}

// Freeing the image list clears the list's Images, and freeing the list clears the action's
// ActionList. The action itself stays, still owned by the form.
TEST_F(ActionTest, AFreedListLeavesItsActionsAndAFreedImageListLeavesTheList) {
    auto* list = new vcl::TActionList(Form.get());
    auto* images = new vcl::TImageList(Form.get());
    list->SetImages(images);
    Action->SetActionList(list);
    rtl::TComponent::Free(images);
    EXPECT_EQ(list->Images(), nullptr);
    rtl::TComponent::Free(list);
    EXPECT_EQ(Action->ActionList(), nullptr);
}

// Checked passes from the action to the radio button whichever way it changes, without calling
// OnClick.
TEST_F(ActionTest, ARadioButtonFollowsCheckedWithoutAClick) {
    auto* radio = new vcl::TRadioButton(Form.get());
    radio->SetParent(Form.get());
    radio->SetBounds(10, 50, 100, 20);
    int clicks = 0;
    radio->SetOnClick([&](rtl::TObject*) { ++clicks; });
    Action->SetChecked(true);
    radio->SetAction(Action);
    EXPECT_TRUE(radio->Checked());
    Action->SetChecked(false);
    EXPECT_FALSE(radio->Checked());
    Action->SetChecked(true);
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(clicks, 0) << "the action's Checked is no click of the user";
}

// Clears the text of any edit it is offered.
class TClearEditAction : public vcl::TBasicAction {
public:
    using TBasicAction::TBasicAction;
    // The action takes only edits as targets; ExecuteTarget relies on this check for its
    // static_cast to hold.
    bool HandlesTarget(rtl::TObject* target) override { return dynamic_cast<vcl::TCustomEdit*>(target) != nullptr; }
    void ExecuteTarget(rtl::TObject* target) override { static_cast<vcl::TCustomEdit*>(target)->SetText(u""); }
    // Counts calls so the test can see that UpdateAction reached the target.
    void UpdateTarget(rtl::TObject*) override { ++Updates; }
    int Updates = 0;
};

// A control offers itself to the action as target. The button is no edit, so both calls return
// false; the edit is accepted, cleared and updated once.
TEST_F(ActionTest, AControlRunsAnActionThatTakesItAsItsTarget) {
    auto* edit = new vcl::TEdit(Form.get());
    edit->SetParent(Form.get());
    edit->SetText(u"abc");
    // Owned by no component, it lives on the stack for the length of the test.
    TClearEditAction clear(nullptr);
    EXPECT_FALSE(Button->ExecuteAction(&clear));
    EXPECT_FALSE(Button->UpdateAction(&clear));
    EXPECT_TRUE(edit->ExecuteAction(&clear));
    EXPECT_EQ(edit->Text(), u"");
    EXPECT_TRUE(edit->UpdateAction(&clear));
    EXPECT_EQ(clear.Updates, 1);
    EXPECT_FALSE(edit->ExecuteAction(Action)) << "a plain action takes no target";
}

} // namespace
