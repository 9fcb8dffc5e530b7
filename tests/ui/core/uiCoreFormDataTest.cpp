// The entries the UI core's persistents keep in form data beside their published values, written and read back
// through the property streams: a container style's font flag, the resolution a style controller's and a style
// repository's fonts were written at, a style sheet's built-in flag and a look and feel's explicitly empty skin name.

#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "rtl/io/Streams.h"
#include "tests/support/TestSupport.h"
#include "ui/core/controls/containers/uiContainerStyle.h"
#include "ui/core/controls/containers/uiStyleController.h"
#include "ui/core/graphics/uiGraphicsUnit.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/core/styles/uiStyles.h"
#include "vcl/forms/Screen.h"
#include "vcl/graphics/Font.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace ui {
namespace {

using test_support::FormDataOf;
using test_support::ReadFormData;

// One entry as a stream holds it: its name, then its value's bytes; the list closed.
std::string CoreEntry(std::string_view name, std::string_view value) {
    return std::string(1, static_cast<char>(name.size())) + std::string(name) + std::string(value) + '\0';
}

std::string FormDataInteger(int32_t value) {
    std::string bytes(1, '\x04');
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    }
    return bytes;
}

const std::string NoFormDataEntries(1, '\0');
constexpr std::string_view FormDataTrue{"\x09", 1};
constexpr std::string_view FormDataFalse{"\x08", 1};
constexpr std::string_view FormDataEmptyString{"\x14\0\0\0\0", 5};

// A container that says which style properties apply to it.
class TFontlessHost : public rtl::TPersistent, public IuiContainerStyleHost {
public:
    bool ParentColor() const override { return false; }
    void SetParentColor(bool) override {}
    bool ParentFont() const override { return true; }
    void SetParentFont(bool) override {}
    bool HasParentControl() const override { return false; }
    vcl::TColor ParentControlColor() const override { return vcl::clBtnFace; }
    bool PrefersParentColor() const override { return false; }
    bool IsInplace() const override { return false; }
    bool IsStylePropertyApplicable(rtl::UnicodeStringView name, bool) const override { return name != u"Font"; }
};

// Every test starts and ends without a global style controller.
class uiCoreFormData : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalStyleController(nullptr); }
    void TearDown() override { SetGlobalStyleController(nullptr); }
};

// A font read equal to the default one changes nothing: only the entry keeps it assigned.
TEST_F(uiCoreFormData, AnAssignedFontStaysAssignedThroughTheEntry) {
    TuiContainerStyle style(nullptr, false);
    EXPECT_EQ(FormDataOf(style), NoFormDataEntries) << "nothing assigned, nothing written";
    style.Font().SetHeight(-16);
    ASSERT_TRUE(style.AssignedValues().Contains(csvFont));
    EXPECT_EQ(FormDataOf(style), CoreEntry("IsFontAssigned", FormDataTrue));

    for (const std::string_view value : {FormDataTrue, FormDataFalse}) {
        TuiContainerStyle read(nullptr, false);
        ReadFormData(read, CoreEntry("IsFontAssigned", value));
        EXPECT_TRUE(read.AssignedValues().Contains(csvFont)) << "whatever the entry holds";
        EXPECT_FALSE(read.AssignedValues().Contains(csvColor));
    }
    TuiContainerStyle read(nullptr, false);
    EXPECT_THROW(ReadFormData(read, CoreEntry("IsFontAssigned", FormDataInteger(1))), rtl::EReadError);
}

TEST_F(uiCoreFormData, AFontTheContainerDoesNotTakeIsNotWritten) {
    TFontlessHost host;
    TuiContainerStyles styles(&host);
    styles.Style().Font().SetHeight(-16);
    ASSERT_TRUE(styles.Style().AssignedValues().Contains(csvFont));
    EXPECT_EQ(FormDataOf(styles.Style()), NoFormDataEntries);
    EXPECT_EQ(FormDataOf(styles.StyleFocused()), NoFormDataEntries) << "a state style takes the main style's font";
}

// A new T writes the screen's resolution; one written against an ancestor form that has it writes nothing.
template <class T>
void ExpectTheScreensResolutionWrittenButNotAgainstAnAncestor(int32_t screen) {
    T written(nullptr);
    T copy(nullptr);
    ReadFormData(copy, FormDataOf(written));
    EXPECT_EQ(copy.PixelsPerInch(), screen) << "the screen's resolution is written";
    EXPECT_EQ(FormDataOf(written, &copy), NoFormDataEntries) << "a form's ancestor keeps it";
}

TEST_F(uiCoreFormData, AStyleControllerScalesItsFontsFromTheResolutionRead) {
    const int32_t screen = vcl::Screen().PixelsPerInch();
    ExpectTheScreensResolutionWrittenButNotAgainstAnAncestor<TuiStyleController>(screen);

    TuiStyleController read(nullptr);
    read.Style().Font().SetHeight(-24);
    ReadFormData(read, CoreEntry("PixelsPerInch", FormDataInteger(screen * 2)));
    EXPECT_EQ(read.PixelsPerInch(), screen * 2);
    EXPECT_EQ(read.Style().Font().Height(), -12);

    TuiStyleController unassigned(nullptr);
    const int32_t height = unassigned.Style().Font().Height();
    ReadFormData(unassigned, CoreEntry("PixelsPerInch", FormDataInteger(screen * 2)));
    EXPECT_EQ(unassigned.Style().Font().Height(), height) << "a font not assigned is not scaled";
}

// The repository writes the resolution a scalable form was made at; its styles' fonts, read with the form, are
// scaled from it to the screen.
TEST_F(uiCoreFormData, AScalableRepositoryScalesItsStylesFontsFromTheResolutionRead) {
    const int32_t screen = GetScreenDPI().Y;
    ExpectTheScreensResolutionWrittenButNotAgainstAnAncestor<TuiStyleRepository>(screen);

    TuiStyleRepository repository(nullptr);
    repository.SetScalable(true);
    auto& style = static_cast<TuiStyle&>(repository.AddStyle(TuiStyle::StaticClass()));
    style.Font().SetHeight(-22);
    ReadFormData(repository, CoreEntry("PixelsPerInch", FormDataInteger(screen * 2)));
    EXPECT_EQ(repository.PixelsPerInch(), screen * 2);
    style.Loaded();
    EXPECT_EQ(style.Font().Height(), -11);

    ReadFormData(repository, CoreEntry("PixelsPerInch", FormDataInteger(-96)));
    style.Loaded();
    EXPECT_EQ(style.Font().Height(), -11) << "a resolution below 1 scales nothing";
}

TEST_F(uiCoreFormData, AStyleSheetAlwaysWritesWhetherItIsBuiltIn) {
    TuiCustomStyleSheet sheet(nullptr);
    ASSERT_FALSE(sheet.BuiltIn());
    EXPECT_EQ(FormDataOf(sheet), CoreEntry("BuiltIn", FormDataFalse));
    sheet.SetBuiltIn(true);
    TuiCustomStyleSheet read(nullptr);
    ReadFormData(read, FormDataOf(sheet));
    EXPECT_TRUE(read.BuiltIn());
    ReadFormData(read, CoreEntry("BuiltIn", FormDataFalse));
    EXPECT_FALSE(read.BuiltIn());
}

// An empty skin name written as the published value would not be written at all, and the look and feel read would
// take its master's skin again.
TEST_F(uiCoreFormData, AnExplicitlyEmptySkinNameSurvivesASaveAndLoad) {
    TuiLookAndFeel master(nullptr);
    master.SetSkinName(u"Blue");
    TuiLookAndFeel look(nullptr);
    look.SetMaster(&master);
    EXPECT_EQ(FormDataOf(look), NoFormDataEntries) << "not assigned";
    look.SetSkinName(u"Blue");
    EXPECT_EQ(FormDataOf(look), NoFormDataEntries) << "the published value carries a name";
    look.SetSkinName(u"");
    const std::string bytes = FormDataOf(look);
    EXPECT_EQ(bytes, CoreEntry("SkinName", FormDataEmptyString));

    TuiLookAndFeel read(nullptr);
    read.SetMaster(&master);
    ASSERT_EQ(read.SkinName(), u"Blue");
    ReadFormData(read, bytes);
    EXPECT_TRUE(read.AssignedValues().Contains(lfvSkinName));
    EXPECT_EQ(read.SkinName(), u"");
    ReadFormData(read, CoreEntry("SkinName", std::string("\x14\x04\0\0\0", 5) + "Blue"));
    EXPECT_EQ(read.SkinName(), u"Blue") << "a name in the entry is read like the published value";
}

} // namespace
} // namespace ui
