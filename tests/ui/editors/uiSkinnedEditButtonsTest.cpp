// The buttons of the spin editor, the combo box and the button edit in the built-in skins, painted on their form as a
// user sees them: each button is the skin's face over every pixel of its place, so that nothing of the editor under it
// shows at its corners, while it rests and while the pointer is over it.

#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/buttonedit/uiButtonEdit.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/framework/buttons/uiEditButtons.h"
#include "ui/editors/spin/uiSpinEdit.h"

#include <functional>
#include <gtest/gtest.h>

namespace ui {
namespace {

using ui_test::PlaceOnForm;
using ui_test::Rgb;

// The view info an editor shows, which only the editor's own classes reach.
struct TShownViewInfo : TuiCustomEdit {
    static TuiCustomEditViewInfo& Of(TuiCustomEdit& editor) { return (editor.*&TShownViewInfo::ShownViewInfo)(); }
};

struct TSkinnedEditorCase {
    const char* Name;
    std::function<TuiCustomEdit*(vcl::TForm&)> Place;
};

const TSkinnedEditorCase SkinnedEditors[] = {
    {"spin editor, buttons one over the other",
     [](vcl::TForm& form) { return PlaceOnForm<TuiSpinEdit>(form, 10, 10, 120, 23); }},
    {"spin editor, fast buttons right of the text",
     [](vcl::TForm& form) {
         auto* spin = PlaceOnForm<TuiSpinEdit>(form, 10, 10, 160, 26);
         spin->SpinEditProperties().SpinButtons().SetPosition(sbpHorzRight);
         spin->SpinEditProperties().SpinButtons().SetShowFastButtons(true);
         return spin;
     }},
    {"combo box", [](vcl::TForm& form) { return PlaceOnForm<TuiComboBox>(form, 10, 10, 120, 21); }},
    {"button edit, an ellipsis right and a caption left",
     [](vcl::TForm& form) {
         auto* edit = PlaceOnForm<TuiButtonEdit>(form, 10, 10, 160, 24);
         TuiEditButton& go = edit->Properties().Buttons().Add();
         go.SetKind(bkText);
         go.SetCaption(u"Go");
         go.SetLeftAlignment(true);
         return edit;
     }},
};

// Every pixel of each button differs from the editor's background and from the colour the control was painted on.
void ExpectButtonsCoverTheirPlaces(TuiCustomEdit& editor, const char* when) {
    ui_test::ProcessPendingMessages();
    ui_test::TDibSurface surface(editor.Width(), editor.Height());
    ui_test::PaintControl(editor, surface);
    const TuiCustomEditViewInfo& info = TShownViewInfo::Of(editor);
    ASSERT_NE(info.SkinPainter, nullptr) << "the editor is skinned";
    ASSERT_GT(info.ButtonCount(), 0);
    const vcl::TColor under = Rgb(info.BackgroundColor);
    for (int32_t slot = 0; slot < info.ButtonCount(); ++slot) {
        const vcl::TRect& button = info.Buttons(slot).Bounds;
        for (int32_t y = button.Top; y < button.Bottom; ++y) {
            for (int32_t x = button.Left; x < button.Right; ++x) {
                const vcl::TColor pixel = surface.Pixel(x, y);
                ASSERT_TRUE(pixel != under && pixel != vcl::clFuchsia)
                    << when << ": button " << slot << " shows what lies under it at " << x - button.Left << ", "
                    << y - button.Top;
            }
        }
    }
}

TEST(uiSkinnedEditButtons, NothingOfTheEditorShowsAtAButtonsCorners) {
    const struct {
        const char16_t* Skin;
        const char* Name;
    } skins[] = {{u"Blue", "Blue"}, {u"Office2007Blue", "Office2007Blue"}, {u"UserSkin", "UserSkin"}};
    for (const auto& [skin, skinName] : skins) {
        for (const TSkinnedEditorCase& c : SkinnedEditors) {
            SCOPED_TRACE(testing::Message() << c.Name << " in " << skinName);
            auto form = ui_test::ShowNewTestForm(300, 100);
            TuiCustomEdit* editor = c.Place(*form);
            editor->Style().LookAndFeel().SetSkinName(skin);
            ExpectButtonsCoverTheirPlaces(*editor, "resting");
            const int32_t buttons = TShownViewInfo::Of(*editor).ButtonCount();
            for (int32_t slot = 0; slot < buttons; ++slot) {
                const vcl::TRect button = TShownViewInfo::Of(*editor).Buttons(slot).Bounds;
                ui_test::MouseMove(*editor, {(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
                ExpectButtonsCoverTheirPlaces(*editor, "hot");
            }
        }
    }
}

// The count of pixels of colour inside rect.
int32_t PixelsOf(const ui_test::TDibSurface& surface, const vcl::TRect& rect, vcl::TColor colour) {
    int32_t count = 0;
    for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
        for (int32_t x = rect.Left; x < rect.Right; ++x) {
            count += surface.Pixel(x, y) == Rgb(colour) ? 1 : 0;
        }
    }
    return count;
}

// Under the pointer a skinned hot-flat caption button writes its caption in the text colour the skin gives the
// editor's state, not in the system's button text colour.
TEST(uiSkinnedEditButtons, AHotCaptionButtonWritesInTheSkinsTextColourOfTheEditorsState) {
    int32_t distinctSkins = 0;
    const struct {
        const char16_t* Skin;
        const char* Name;
    } skins[] = {{u"Blue", "Blue"}, {u"Office2007Blue", "Office2007Blue"}, {u"UserSkin", "UserSkin"}};
    for (const auto& [skin, skinName] : skins) {
        auto form = ui_test::ShowNewTestForm(300, 100);
        auto* edit = PlaceOnForm<TuiButtonEdit>(*form, 10, 10, 160, 24);
        TuiEditButton& go = edit->Properties().Buttons().Items(0);
        go.SetKind(bkText);
        go.SetCaption(u"WWW");
        go.SetWidth(60);
        edit->EditStyle(essNormal).SetButtonStyle(btsHotFlat);
        edit->Style().LookAndFeel().SetSkinName(skin);
        ui_test::ProcessPendingMessages();
        vcl::TColor back = vcl::clDefault;
        vcl::TColor text = vcl::clDefault;
        edit->StateColors(back, text);
        if (text == vcl::clDefault || Rgb(text) == Rgb(vcl::clBtnText)) {
            continue;
        }
        ++distinctSkins;
        SCOPED_TRACE(skinName);
        const vcl::TRect button = TShownViewInfo::Of(*edit).Buttons(0).Bounds;
        ui_test::MouseMove(*edit, ui_test::CentreOf(button));
        ui_test::ProcessPendingMessages();
        ASSERT_EQ(TShownViewInfo::Of(*edit).Buttons(0).State, ebvsHot);
        edit->StateColors(back, text);
        ui_test::TDibSurface surface(edit->Width(), edit->Height());
        ui_test::PaintControl(*edit, surface);
        EXPECT_GT(PixelsOf(surface, button, text), 0) << "the caption in the state's colour";
        EXPECT_EQ(PixelsOf(surface, button, vcl::clBtnText), 0) << "nothing in the button text colour";
    }
    EXPECT_GT(distinctSkins, 0) << "a skin whose editor text differs from the button text";
}

} // namespace
} // namespace ui
