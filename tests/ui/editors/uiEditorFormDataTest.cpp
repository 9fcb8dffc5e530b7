// The entries editors and their properties keep in form data beside their published values, written and read back
// through the property streams: the editor's size and auto-size anchors, the graphic classes set to none, and the
// entries only older form data carries (a check box caption, the display-format flag).

#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "rtl/io/Streams.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "tests/ui/editors/framework/EditorTestForms.h"
#include "ui/editors/choice/checkbox/uiCheckBoxProperties.h"
#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"
#include "ui/editors/image/uiImageProperties.h"
#include "ui/editors/text/label/uiLabel.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "vcl/forms/FormLoader.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using test_support::FormDataOf;
using test_support::ReadFormData;

// This is a plain substring search on the streamed bytes, so it only tells whether the name occurs
// anywhere in them.
bool Holds(const std::string& bytes, std::string_view name) {
    return bytes.find(name) != std::string::npos;
}

// One entry as form data older than this program writes it: its name, then its value's bytes; the list closed.
std::string OlderFormData(std::string_view name, std::string_view value) {
    // One byte holds the name's length, so names must be shorter than 256 bytes; for example
    // "Caption" gives 7, the seven letters, the value bytes and a closing zero.
    return std::string(1, static_cast<char>(name.size())) + std::string(name) + std::string(value) + '\0';
}

constexpr std::string_view BooleanTrue{"\x09", 1};
constexpr std::string_view BooleanFalse{"\x08", 1};

TEST(EditorFormData, AnEditorThatDoesNotAutoSizeKeepsItsSize) {
    auto form = ui_test::ShowNewTestForm(400, 200);
    auto* edit = ui_test::PlaceOnForm<ui::TuiTextEdit>(*form, 10, 10, 150, 21);
    edit->SetAutoSize(false);
    // The height 40 differs from the placed 21, so a read that yields 40 proves the height came
    // from the data.
    edit->SetBounds(10, 10, 150, 40);
    const std::string bytes = FormDataOf(*edit);
    ASSERT_TRUE(Holds(bytes, "Height"));
    ASSERT_TRUE(Holds(bytes, "Width"));
    EXPECT_FALSE(Holds(bytes, "AnchorX")) << "a text editor keeps no anchor";

    // Placed at 80 by 21, so both 150 and 40 can only come from the read.
    auto* read = ui_test::PlaceOnForm<ui::TuiTextEdit>(*form, 10, 60, 80, 21);
    read->SetAutoSize(false);
    ReadFormData(*read, bytes);
    EXPECT_EQ(read->Width(), 150);
    EXPECT_EQ(read->Height(), 40);

    // With auto size on, the height is derived, so only the width is still streamed.
    edit->SetAutoSize(true);
    EXPECT_FALSE(Holds(FormDataOf(*edit), "Height")) << "auto size gives the height";
    EXPECT_TRUE(Holds(FormDataOf(*edit), "Width")) << "and keeps the width";
}

// A right-aligned label grows to the left: its right edge is the anchor form data keeps, and a label read from a
// form with it sizes itself about that edge.
TEST(EditorFormData, ALabelsAnchorKeepsItsRightEdgeAcrossTheRead) {
    // The alignment is set before the read callback runs, so the bounds and data are applied to a
    // right-aligned label.
    const auto loadLabel = [](vcl::TForm& form, const std::function<void(ui::TuiLabel&)>& read) {
        vcl::LoadForm<vcl::TForm>(form, {.Components = {vcl::Component<ui::TuiLabel, vcl::TForm>(
                                             u"TotalLabel", u"", [&](vcl::TForm&, ui::TuiLabel& label) {
                                                 label.Properties().GetAlignment().SetHorz(vcl::taRightJustify);
                                                 read(label);
                                             })}});
        ui_test::ShowTestForm(form);
        return static_cast<ui::TuiLabel*>(form.FindComponent(u"TotalLabel"));
    };
    auto written = ui_test::CreateTestForm();
    ui::TuiLabel* label = loadLabel(*written, [](ui::TuiLabel& label) {
        label.SetBounds(150, 40, 121, 21);
        label.SetCaption(u"Total");
    });
    ASSERT_NE(label, nullptr);
    // The right edge is 150 + 121 = 271, the value the anchor must carry.
    ASSERT_EQ(label->Left() + label->Width(), 271);
    const std::string bytes = FormDataOf(*label);
    ASSERT_TRUE(Holds(bytes, "AnchorX"));
    EXPECT_FALSE(Holds(bytes, "AnchorY"));
    EXPECT_FALSE(Holds(bytes, "Width")) << "auto size gives a label its width";

    auto readForm = ui_test::CreateTestForm();
    ui::TuiLabel* read = loadLabel(*readForm, [&](ui::TuiLabel& label) {
        // These bounds put the right edge at 20 + 121 = 141, so reaching 271 afterwards can only
        // come from AnchorX.
        label.SetBounds(20, 60, 121, 21);
        // The longer caption makes the auto-sized label wider, so keeping 271 shows it grew to the
        // left.
        label.SetCaption(u"Total without tax");
        ReadFormData(label, bytes);
    });
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Left() + read->Width(), 271);
    EXPECT_GT(read->Width(), label->Width());
}

TEST(EditorFormData, NoGraphicClassIsReadBackAsNone) {
    ui::TuiImageProperties image(nullptr);
    ASSERT_NE(image.GraphicClass(), nullptr);
    // While a graphic class is set, the none entry is not streamed.
    EXPECT_FALSE(Holds(FormDataOf(image), "IsGraphicClassNameEmpty"));
    image.SetGraphicClass(nullptr);
    ui::TuiImageProperties readImage(nullptr);
    ReadFormData(readImage, FormDataOf(image));
    EXPECT_EQ(readImage.GraphicClass(), nullptr);

    ui::TuiBlobEditProperties blob(nullptr);
    ASSERT_NE(blob.PictureGraphicClass(), nullptr);
    EXPECT_FALSE(Holds(FormDataOf(blob), "IsPictureGraphicClassNameEmpty"));
    blob.SetPictureGraphicClass(nullptr);
    ui::TuiBlobEditProperties readBlob(nullptr);
    ReadFormData(readBlob, FormDataOf(blob));
    EXPECT_EQ(readBlob.PictureGraphicClass(), nullptr);
    ui::TuiBlobEditProperties readFalse(nullptr);
    // Even a false value in this older entry leaves no picture graphic class, as the message below
    // says.
    ReadFormData(readFalse, OlderFormData("IsPictureGraphicClassNameEmpty", BooleanFalse));
    EXPECT_EQ(readFalse.PictureGraphicClass(), nullptr) << "the entry sets none whatever it holds";
}

TEST(EditorFormData, OlderEntriesAreReadAndNeverWritten) {
    ui::TuiCheckBoxProperties checkBox(nullptr);
    // An older caption entry; the check after it expects the caption to read back as 同意.
    ReadFormData(checkBox, OlderFormData("Caption", std::string("\x14\x06\0\0\0", 5) + "\xE5\x90\x8C\xE6\x84\x8F"));
    EXPECT_TRUE(checkBox.IsCaptionAssigned());
    EXPECT_EQ(checkBox.Caption(), u"同意");
    EXPECT_FALSE(Holds(FormDataOf(checkBox), "Caption"));

    ui::TuiTextEditProperties text(nullptr);
    ReadFormData(text, OlderFormData("IsDisplayFormatAssigned", BooleanTrue));
    EXPECT_TRUE(text.AssignedValues().DisplayFormat());
    EXPECT_FALSE(Holds(FormDataOf(text), "IsDisplayFormatAssigned"));
    // Reading the same entry again with false clears the assigned flag, so the entry sets the flag
    // both ways.
    ReadFormData(text, OlderFormData("IsDisplayFormatAssigned", BooleanFalse));
    EXPECT_FALSE(text.AssignedValues().DisplayFormat());
    // A value that is not a Boolean makes the reader raise EReadError instead of being ignored.
    EXPECT_THROW(ReadFormData(text, OlderFormData("IsDisplayFormatAssigned", "\x02\x01")), rtl::EReadError)
        << "a value of another kind";
}

} // namespace
