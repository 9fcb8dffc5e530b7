// The BLOB editor driven as a user drives it: the popup memo filled from the value, OK enabled by the first change,
// the keys that close the popup keeping or discarding the edit, the read-only Close button, the characters typed as
// the popup opens, and the picture pane with its menu, its size and what accepting an emptied picture stores.

#include "ui/editors/dropdown/blob/uiBlobEdit.h"

#include "rtl/WindowsApi.h"
#include "rtl/io/Streams.h"
#include "rtl/variants/VariantConversions.h"
#include "tests/support/ui/FileDialogs.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/core/graphics/uiDCServices.h"
#include "ui/editors/image/uiImagePictureValue.h"
#include "ui/editors/text/memo/uiMemoProperties.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/graphics/images/Picture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ui::TuiBlobEdit;

class BlobEditFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = ui_test::ShowNewTestForm(500, 400);
        ui_test::PlaceFocusTaker(*Form);
        Edit = ui_test::PlaceOnForm<TuiBlobEdit>(*Form, 10, 10, 140, 22);
        Edit->PopupWindow()->SetModalLoop(false);
        Properties().SetBlobEditKind(ui::bekMemo);
        Edit->SetEditValue(rtl::Variant(u"first line"));
        ui_test::ProcessPendingMessages();
    }
    void TearDown() override { Form.reset(); }
    ui::TuiBlobEditProperties& Properties() const { return Edit->BlobEditProperties(); }
    void Open() {
        Edit->SetFocus();
        ui_test::ProcessPendingMessages();
        Edit->SetDroppedDown(true);
        ui_test::ProcessPendingMessages();
    }
    // The popup window's modal loop is off in tests: a modal result that a key or a button sets closes it as the
    // loop would.
    void CloseAsTheLoopWould() {
        ui_test::ProcessPendingMessages();
        if (Edit->DroppedDown() && Edit->PopupWindow()->ModalResult() != vcl::mrNone) {
            Edit->PopupWindow()->CloseOnRequest();
            ui_test::ProcessPendingMessages();
        }
    }
    void Press(uint16_t key, vcl::TShiftState shift = {}) {
        ui_test::PressKey(key, shift);
        CloseAsTheLoopWould();
    }
    void ClickPopupButton(ui::TuiButton& button) {
        ui_test::Click(button, {4, 4});
        CloseAsTheLoopWould();
    }
    void TypeIntoMemo(const char16_t* text) {
        ui::TuiPopupMemo* memo = Edit->PopupMemo();
        ASSERT_NE(memo, nullptr);
        memo->InnerEdit().SetFocus();
        ui_test::ProcessPendingMessages();
        ui_test::PressKey(VK_END, {vcl::ssCtrl});
        ui_test::TypeText(text);
        ui_test::ProcessPendingMessages();
    }

    ui_test::TFormPtr<vcl::TForm> Form;
    TuiBlobEdit* Edit = nullptr; // owned by the form
};

TEST_F(BlobEditFormTest, TheMemoStartsFromTheValueAndOkWaitsForAChange) {
    Open();
    ASSERT_TRUE(Edit->DroppedDown());
    ASSERT_NE(Edit->PopupMemo(), nullptr);
    EXPECT_EQ(Edit->PopupMemo()->GetDisplayText(), u"first line");
    ASSERT_NE(Edit->OkButton(), nullptr);
    EXPECT_FALSE(Edit->OkButton()->Enabled());
    EXPECT_EQ(Edit->CancelButton()->Caption(), u"&Cancel");
    TypeIntoMemo(u"!");
    EXPECT_TRUE(Edit->OkButton()->Enabled());
    EXPECT_TRUE(Edit->OkButton()->Default());
    ClickPopupButton(*Edit->OkButton());
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"first line!");
    EXPECT_TRUE(Edit->ChangedByUser());
}

TEST_F(BlobEditFormTest, AnAcceptedTextIsStoredAsItStandsWithoutATrailingLineBreak) {
    Edit->SetEditValue(rtl::Variant(u""));
    Open();
    TypeIntoMemo(u"abc");
    Press(VK_RETURN, {vcl::ssCtrl});
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"abc");
}

TEST_F(BlobEditFormTest, EscapeDiscardsAndTheToggleKeysKeepOnlyWithAlwaysSaveData) {
    struct TCase {
        uint16_t Key;
        vcl::TShiftState Shift;
        bool AlwaysSave;
        bool Kept;
    };
    const TCase cases[] = {
        {VK_ESCAPE, {}, true, false},
        {VK_F4, {}, true, true},
        {VK_F4, {}, false, false},
        {VK_UP, {vcl::ssAlt}, true, true},
        {VK_DOWN, {vcl::ssAlt}, false, false},
    };
    for (const TCase& c : cases) {
        Edit->SetEditValue(rtl::Variant(u"old"));
        Properties().SetAlwaysSaveData(c.AlwaysSave);
        Open();
        TypeIntoMemo(u"new");
        Press(c.Key, c.Shift);
        EXPECT_FALSE(Edit->DroppedDown()) << c.Key;
        EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), c.Kept ? u"oldnew" : u"old") << c.Key << " " << c.AlwaysSave;
    }
}

TEST_F(BlobEditFormTest, WithWantReturnsEnterMakesALineAndCtrlEnterAccepts) {
    Edit->SetEditValue(rtl::Variant(u"a"));
    Open();
    TypeIntoMemo(u"");
    Press(VK_RETURN);
    EXPECT_TRUE(Edit->DroppedDown());
    EXPECT_EQ(Edit->PopupMemo()->GetDisplayText(), u"a\r\n");
    Press(VK_RETURN, {vcl::ssCtrl});
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"a\r\n");

    Properties().SetMemoWantReturns(false);
    Open();
    TypeIntoMemo(u"b");
    Press(VK_RETURN);
    EXPECT_FALSE(Edit->DroppedDown()) << "without WantReturns Enter accepts";
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"a\r\nb");
}

TEST_F(BlobEditFormTest, AnUntouchedPaneStoresNothing) {
    Open();
    Press(VK_F4);
    EXPECT_FALSE(Edit->DroppedDown());
    EXPECT_EQ(rtl::VarToStr(Edit->EditValue()), u"first line");
    EXPECT_FALSE(Edit->ChangedByUser());
}

TEST_F(BlobEditFormTest, AReadOnlyEditorOffersOnlyCloseAndANarrowerPopup) {
    Properties().SetReadOnly(true);
    Open();
    ASSERT_NE(Edit->CancelButton(), nullptr);
    EXPECT_EQ(Edit->OkButton(), nullptr);
    EXPECT_EQ(Edit->CancelButton()->Caption(), u"&Close");
    const int32_t b = Edit->CancelButton()->Height();
    const int32_t w = Edit->PopupButtonWidth();
    EXPECT_EQ(Properties().PopupMinWidth(), GetSystemMetrics(SM_CXVSCROLL) + b / 3 + w + b / 2);
    EXPECT_TRUE(Edit->PopupMemo()->Properties().GetReadOnly());
}

TEST_F(BlobEditFormTest, OkStandsLeftOfCancelAtTheGripsSide) {
    Open();
    ui::TuiButton& ok = *Edit->OkButton();
    ui::TuiButton& cancel = *Edit->CancelButton();
    EXPECT_FALSE(Edit->ActiveEditStyle().PopupCloseButton()) << "the panel's buttons take the close box's place";
    EXPECT_TRUE(Edit->PopupWindow()->ViewInfo().CloseButtonRect.IsEmpty());
    const int32_t b = cancel.Height();
    EXPECT_EQ(ok.Left(), cancel.Left() - (b / 3 + Edit->PopupButtonWidth()));
    EXPECT_EQ(ok.Top(), cancel.Top());
    const vcl::TRect grip = Edit->PopupWindow()->ViewInfo().GripRect;
    EXPECT_LE(cancel.Left() + cancel.Width(), grip.Left) << "the buttons stay clear of the grip";
    EXPECT_GT(cancel.Top(), Edit->PopupMemo()->Top() + Edit->PopupMemo()->Height() - 1) << "in the panel below";
}

TEST_F(BlobEditFormTest, ACharacterTypedAsThePopupOpensReplacesOrJoinsTheText) {
    Open();
    auto& window = static_cast<ui::TuiBlobEditPopupWindow&>(*Edit->PopupWindow());
    Properties().SetMemoAutoReplace(true);
    window.SendCharToFocused(u'x');
    EXPECT_EQ(Edit->PopupMemo()->GetDisplayText(), u"x");
    EXPECT_EQ(Edit->PopupMemo()->SelStart(), 1);

    Properties().SetMemoAutoReplace(false);
    Edit->PopupMemo()->InnerEdit().SetFocus();
    Edit->PopupMemo()->SetSelStart(0);
    window.SendCharToFocused(u'y');
    ui_test::ProcessPendingMessages();
    EXPECT_EQ(Edit->PopupMemo()->GetDisplayText(), u"yx") << "inserted at the caret";
}

// A character typed into the closed editor opens the popup and is the first one typed into its memo.
TEST_F(BlobEditFormTest, ACharacterTypedIntoTheClosedEditorOpensThePopupAndGoesToTheMemo) {
    Properties().SetMemoAutoReplace(true);
    Edit->SetFocus();
    ui_test::ProcessPendingMessages();
    ASSERT_FALSE(Edit->DroppedDown());
    ui_test::TypeText(u"z");
    ui_test::ProcessPendingMessages();
    ASSERT_TRUE(Edit->DroppedDown());
    ASSERT_NE(Edit->PopupMemo(), nullptr);
    EXPECT_EQ(Edit->PopupMemo()->GetDisplayText(), u"z");
}

TEST_F(BlobEditFormTest, OleAndBlobKindsHaveAnEllipsisThatOpensNothing) {
    for (const ui::TuiBlobEditKind kind : {ui::bekOle, ui::bekBlob}) {
        Properties().SetBlobEditKind(kind);
        EXPECT_EQ(Properties().Buttons().Items(0).Kind(), ui::bkEllipsis);
        Open();
        EXPECT_FALSE(Edit->DroppedDown());
        EXPECT_EQ(Edit->PopupControl(), nullptr);
    }
}

// Pictures.

rtl::Variant BitmapValue(int32_t width, int32_t height) {
    vcl::TBitmap bitmap;
    bitmap.SetSize(width, height);
    bitmap.Canvas().Brush().SetColor(vcl::clTeal);
    bitmap.Canvas().FillRect({0, 0, width, height});
    rtl::TMemoryStream stream;
    bitmap.SaveToStream(stream);
    return rtl::Variant::ByteArrayOf(
        std::string_view(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size())));
}

TEST_F(BlobEditFormTest, APicturePaneSizesThePopupToThePictureAndReplacesTheMemo) {
    Open();
    ASSERT_NE(Edit->PopupMemo(), nullptr);
    Press(VK_ESCAPE);
    Properties().SetBlobEditKind(ui::bekPict);
    Properties().SetPictureGraphicClass(&vcl::TBitmap::StaticClass());
    Edit->SetEditValue(BitmapValue(120, 80));
    Open();
    ASSERT_NE(Edit->PopupImage(), nullptr);
    EXPECT_EQ(Edit->PopupMemo(), nullptr);
    EXPECT_EQ(Edit->PopupImage()->Picture().Width(), 120);
    const vcl::TSize content = Edit->GetPopupContentSize();
    EXPECT_EQ(content.cx, 124);
    EXPECT_EQ(content.cy, 84);
}

TEST_F(BlobEditFormTest, ATruncatedPictureOpensAnEmptyPaneAndAnEmptiedPictureStoresNull) {
    Properties().SetBlobEditKind(ui::bekPict);
    Properties().SetPictureGraphicClass(&vcl::TBitmap::StaticClass());
    Edit->SetEditValue(rtl::Variant::ByteArrayOf("BM\x10"));
    Open();
    ASSERT_NE(Edit->PopupImage(), nullptr);
    EXPECT_TRUE(Edit->PopupImage()->GetEditValue().IsNull());
    Press(VK_ESCAPE);

    int assigned = 0;
    Properties().SetOnAssignPicture([&](rtl::TObject*, vcl::TPicture&) { ++assigned; });
    Edit->SetEditValue(BitmapValue(20, 20));
    Open();
    Edit->PopupImage()->SetFocus();
    ui_test::ProcessPendingMessages();
    Edit->PopupImage()->DeletePicture();
    Press(VK_RETURN);
    EXPECT_FALSE(Edit->DroppedDown()) << "Enter accepts in the picture pane";
    EXPECT_TRUE(Edit->EditValue().IsNull());
    EXPECT_EQ(assigned, 1);
}

TEST_F(BlobEditFormTest, APictureLoadedInThePaneIsStoredOnOkAndAssignedToBothHandlers) {
    ui::TuiEditRepositoryBlobItem item(nullptr);
    ui::TuiBlobEditProperties& shared = item.Properties();
    shared.SetBlobEditKind(ui::bekPict);
    shared.SetPictureGraphicClass(&vcl::TBitmap::StaticClass());
    std::vector<std::string> assigned;
    Properties().SetOnAssignPicture([&](rtl::TObject* sender, vcl::TPicture& picture) {
        EXPECT_EQ(sender, Edit);
        assigned.push_back("own " + std::to_string(picture.Width()));
    });
    shared.SetOnAssignPicture(
        [&](rtl::TObject*, vcl::TPicture& picture) { assigned.push_back("item " + std::to_string(picture.Width())); });
    Edit->SetRepositoryItem(&item);
    Edit->SetEditValue(BitmapValue(20, 20));
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tallyvane-blob-load.bmp";
    vcl::TBitmap bitmap;
    bitmap.SetSize(11, 6);
    bitmap.SaveToFile(rtl::UnicodeString(path.u16string()));
    ui_test::TScriptedFileDialogs dialogs;
    dialogs.Accept(path.u16string());

    Open();
    ASSERT_NE(Edit->PopupImage(), nullptr);
    ASSERT_NE(Edit->OkButton(), nullptr);
    EXPECT_FALSE(Edit->OkButton()->Enabled());
    Edit->PopupImage()->LoadPicture();
    ui_test::ProcessPendingMessages();
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_TRUE(Edit->DroppedDown()) << "the popup stays open over the dialog";
    EXPECT_TRUE(Edit->OkButton()->Enabled()) << "the loaded picture is a change";
    EXPECT_TRUE(assigned.empty()) << "nothing is stored before OK";
    ClickPopupButton(*Edit->OkButton());
    EXPECT_FALSE(Edit->DroppedDown());
    vcl::TPicture stored;
    ui::LoadPictureFromValue(stored, &vcl::TBitmap::StaticClass(), Edit->EditValue());
    EXPECT_EQ(stored.Width(), 11);
    EXPECT_EQ(assigned, (std::vector<std::string>{"own 11", "item 11"}));

    bitmap.SetSize(7, 3);
    bitmap.SaveToFile(rtl::UnicodeString(path.u16string()));
    dialogs.Accept(path.u16string());
    Edit->PopupImage()->LoadPicture();
    ui::LoadPictureFromValue(stored, &vcl::TBitmap::StaticClass(), Edit->EditValue());
    EXPECT_EQ(stored.Width(), 7) << "a picture loaded while the popup is closed is taken at once";
    Edit->SetRepositoryItem(nullptr);
    std::filesystem::remove(path);
}

TEST_F(BlobEditFormTest, ThePopupMemoTakesTheMemoSettings) {
    Properties().SetMemoCharCase(vcl::ecUpperCase);
    Properties().SetMemoMaxLength(40);
    Properties().SetMemoOEMConvert(true);
    Properties().SetMemoScrollBars(vcl::ssVertical);
    Properties().SetMemoWantReturns(false);
    Properties().SetMemoWantTabs(false);
    Properties().SetMemoWordWrap(false);
    Open();
    ui::TuiPopupMemo* memo = Edit->PopupMemo();
    ASSERT_NE(memo, nullptr);
    ui::TuiMemoProperties& memoProperties = memo->MemoProperties();
    EXPECT_EQ(memoProperties.CharCase(), vcl::ecUpperCase);
    EXPECT_EQ(memoProperties.MaxLength(), 40);
    EXPECT_TRUE(memoProperties.OEMConvert());
    EXPECT_EQ(memoProperties.ScrollBars(), vcl::ssVertical);
    EXPECT_FALSE(memoProperties.WantReturns());
    EXPECT_FALSE(memoProperties.WantTabs());
    EXPECT_FALSE(memoProperties.WordWrap());
    Press(VK_ESCAPE);
}

TEST_F(BlobEditFormTest, ThePopupTakesTheEditorsColourFontInputMethodAndLook) {
    Edit->SetColor(vcl::clYellow);
    Edit->Font().SetSize(14);
    Properties().SetImeMode(ui::imOpen);
    Properties().SetImeName(u"Pinyin");
    Open();
    ui::TuiPopupMemo* memo = Edit->PopupMemo();
    ASSERT_NE(memo, nullptr);
    ui::TuiLookAndFeel* popupLook = &Edit->PopupWindow()->Style().LookAndFeel();
    EXPECT_EQ(memo->EditStyle(ui::essNormal).LookAndFeel().Master(), popupLook);
    EXPECT_EQ(Edit->CancelButton()->LookAndFeel().Master(), &Edit->PopupLookAndFeel());
    EXPECT_EQ(Edit->OkButton()->LookAndFeel().Master(), &Edit->PopupLookAndFeel());
    EXPECT_EQ(memo->EditStyle(ui::essNormal).Color(), vcl::clYellow);
    EXPECT_EQ(memo->EditStyle(ui::essNormal).Font().Size(), 14);
    EXPECT_EQ(memo->MemoProperties().ImeMode(), ui::imOpen);
    EXPECT_EQ(memo->MemoProperties().ImeName(), u"Pinyin");

    Edit->SetColor(vcl::clAqua);
    Edit->Font().SetSize(16);
    Properties().SetImeMode(ui::imClose);
    EXPECT_EQ(memo->EditStyle(ui::essNormal).Color(), vcl::clAqua) << "the open popup follows the editor";
    EXPECT_EQ(memo->EditStyle(ui::essNormal).Font().Size(), 16);
    EXPECT_EQ(Edit->OkButton()->Font().Size(), 16);
    EXPECT_EQ(Edit->CancelButton()->Font().Size(), 16);
    EXPECT_EQ(memo->MemoProperties().ImeMode(), ui::imClose);
    Press(VK_ESCAPE);

    Properties().SetBlobEditKind(ui::bekPict);
    Open();
    ASSERT_NE(Edit->PopupImage(), nullptr);
    EXPECT_EQ(Edit->PopupImage()->EditStyle(ui::essNormal).LookAndFeel().Master(), popupLook);
    Properties().SetPictureGraphicClass(&vcl::TBitmap::StaticClass());
    EXPECT_EQ(Edit->PopupImage()->ImageProperties().GraphicClass(), &vcl::TBitmap::StaticClass());
}

TEST_F(BlobEditFormTest, ThePictureMenuFollowsShowPicturePopupAndShowExPopupItems) {
    Properties().SetBlobEditKind(ui::bekPict);
    Properties().SetShowExPopupItems(false);
    Open();
    ASSERT_NE(Edit->PopupImage(), nullptr);
    EXPECT_EQ(Edit->PopupImage()->ImageProperties().PopupMenuLayout().MenuItems(),
              (ui::TuiPopupMenuItems{ui::pmiCut, ui::pmiCopy, ui::pmiPaste, ui::pmiDelete}));
    Press(VK_ESCAPE);
    Properties().SetShowPicturePopup(false);
    Open();
    EXPECT_EQ(Edit->PopupImage()->ImageProperties().PopupMenuLayout().MenuItems(), ui::TuiPopupMenuItems{});
}

} // namespace
