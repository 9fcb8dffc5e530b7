// The workbook's format command: cleared it stands at the style sheet's defaults with nothing assigned, a colour given
// to a part assigns that part, and it follows the style sheet a read brings without keeping the objects a read frees.

#include "xls/api/wrappers/XLSCmdFormat.h"

#include "tests/xls/api/XLSApiTestSupport.h"
#include "xls/api/wrappers/XLSClipboard.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace xls {
namespace {

using api_test::FixturePath;
using api_test::NewSpreadsheet;
using api_test::TSpreadsheetPtr;
using test_support::Utf8;

constexpr TXLSCmdFormatPartKind AllParts[] = {cfpAlignment, cfpProtection, cfpNumber, cfpFill, cfpFont, cfpBorder};

TXc12ColorRec RGBColor(uint32_t argb) {
    TXc12ColorRec color;
    color.ColorType = exctRgb;
    color.ARGB = argb;
    return color;
}

// The reset state a caller relies on before composing a format: nothing to apply, every tri-state unchanged.
void ExpectCleared(TXLSCmdFormat& format, TXc12DataStyleSheet& styleSheet) {
    for (const TXLSCmdFormatPartKind part : AllParts) {
        SCOPED_TRACE(static_cast<int>(part));
        EXPECT_FALSE(format.IsAssigned(part));
    }
    EXPECT_FALSE(format.GetFont().IsAssigned());
    for (int32_t side = 0; side < XLSCmdBorderSideCount; ++side) {
        EXPECT_EQ(format.GetBorder().GetSide(static_cast<TXLSCmdBorderSide>(side)), XLSCmdFormatUnchanged) << side;
    }
    EXPECT_EQ(format.GetProtection().GetLocked(), XLSCmdFormatUnchanged);
    EXPECT_EQ(format.GetProtection().GetHidden(), XLSCmdFormatUnchanged);
    EXPECT_EQ(format.GetNumber().GetScale(), 0x20000000u);
    EXPECT_FALSE(format.GetFont().GetColor().IsAssigned());
    EXPECT_TRUE(format.GetFont().GetAssignedStyles().IsEmpty());
    EXPECT_FALSE(format.GetFill().IsPatternAssigned());
    EXPECT_FALSE(format.GetFill().GetFgColor().IsAssigned());
    EXPECT_FALSE(format.GetFill().GetBgColor().IsAssigned());
    EXPECT_FALSE(format.GetBorder().GetColor().IsAssigned());

    const TXc12XF& defaultXF = *styleSheet.XFs().GetDefaultXF();
    EXPECT_TRUE(format.GetXF().Equals(defaultXF));
    EXPECT_TRUE(format.GetAlignment().GetAlignment().Equals(defaultXF.GetAlignment()));
    EXPECT_TRUE(format.GetFont().GetFont().Equals(*styleSheet.Fonts().GetDefaultFont()));
    EXPECT_TRUE(format.GetFill().GetFill().Equals(*styleSheet.Fills().GetDefaultFill()));
    EXPECT_TRUE(format.GetBorder().GetBorder().Equals(*styleSheet.Borders().GetDefaultBorder()));
    EXPECT_TRUE(format.GetNumber().GetNumberFormat().Equals(*styleSheet.NumberFormats().GetDefault()));
    // The working format refers to the style sheet's objects of now, not to those a read or a clear freed.
    EXPECT_EQ(format.GetXF().GetFont(), defaultXF.GetFont());
    EXPECT_EQ(format.GetXF().GetNumberFormat(), defaultXF.GetNumberFormat());
    EXPECT_NE(&format.GetFont().GetFont(), styleSheet.Fonts().GetDefaultFont());
}

TEST(XLSCmdFormat, ANewWorkbooksCommandIsCleared) {
    TSpreadsheetPtr book = NewSpreadsheet();
    ExpectCleared(book->GetCmdFormat(), book->GetManager()->StyleSheet());
    EXPECT_EQ(book->GetCmdFormat().GetDefaults().Count(), 0);
    EXPECT_EQ(&book->GetClipboard().GetManager(), book->GetManager());
}

// Each colour writes its part's object, assigns that part alone, and a clear of the workbook undoes both.
TEST(XLSCmdFormat, AColourAssignsItsPartUntilTheWorkbookIsCleared) {
    const struct {
        const char* Name;
        TXLSCmdFormatPartKind Part;
        std::function<TXLSCmdFormatColor&(TXLSCmdFormat&)> Color;
        std::function<uint32_t(TXLSCmdFormat&)> ObjectARGB;
    } cases[] = {
        {"font", cfpFont, [](TXLSCmdFormat& f) -> TXLSCmdFormatColor& { return f.GetFont().GetColor(); },
         [](TXLSCmdFormat& f) { return f.GetFont().GetFont().GetColor().ARGB; }},
        {"fill foreground", cfpFill, [](TXLSCmdFormat& f) -> TXLSCmdFormatColor& { return f.GetFill().GetFgColor(); },
         [](TXLSCmdFormat& f) { return f.GetFill().GetFill().GetFgColor().ARGB; }},
        {"fill background", cfpFill, [](TXLSCmdFormat& f) -> TXLSCmdFormatColor& { return f.GetFill().GetBgColor(); },
         [](TXLSCmdFormat& f) { return f.GetFill().GetFill().GetBgColor().ARGB; }},
        {"border", cfpBorder, [](TXLSCmdFormat& f) -> TXLSCmdFormatColor& { return f.GetBorder().GetColor(); },
         [](TXLSCmdFormat& f) { return f.GetBorder().GetColor().GetColor().ARGB; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TSpreadsheetPtr book = NewSpreadsheet();
        TXLSCmdFormat& format = book->GetCmdFormat();
        test.Color(format).SetColor(RGBColor(0xFFFF0000));
        EXPECT_TRUE(test.Color(format).IsAssigned());
        EXPECT_EQ(test.ObjectARGB(format), 0xFFFF0000u);
        for (const TXLSCmdFormatPartKind part : AllParts) {
            EXPECT_EQ(format.IsAssigned(part), part == test.Part) << static_cast<int>(part);
        }
        book->Clear();
        ExpectCleared(format, book->GetManager()->StyleSheet());
        EXPECT_NE(test.ObjectARGB(format), 0xFFFF0000u);
    }
}

// A read replaces the style sheet; the command then stands at the file's defaults (whose default format has a number
// format of its own), and ClearSheets brings back the empty workbook's.
TEST(XLSCmdFormat, FollowsTheStyleSheetOfARead) {
    TSpreadsheetPtr book = NewSpreadsheet();
    book->GetCmdFormat().GetFont().GetColor().SetColor(RGBColor(0xFF00FF00));
    book->LoadFromFile(FixturePath("sales.xlsx"));
    TXc12DataStyleSheet& styleSheet = book->GetManager()->StyleSheet();
    ASSERT_EQ(Utf8(styleSheet.Fonts().GetDefaultFont()->GetName()), "DejaVu Sans");
    ExpectCleared(book->GetCmdFormat(), styleSheet);
    EXPECT_EQ(Utf8(book->GetCmdFormat().GetXF().GetFont()->GetName()), "DejaVu Sans");
    EXPECT_EQ(book->GetCmdFormat().GetXF().GetNumberFormat()->Index(), 164);
    EXPECT_EQ(book->GetCmdFormat().GetNumber().GetNumberFormat().GetText(), u"");

    book->ClearSheets(1);
    ExpectCleared(book->GetCmdFormat(), styleSheet);
    EXPECT_EQ(Utf8(book->GetCmdFormat().GetFont().GetFont().GetName()), "Calibri");
}

TEST(XLSDefaultFormats, KeepsOneFormatPerName) {
    TXLSDefaultFormats formats;
    rtl::TObject* first = formats.Add(u"Money", std::make_unique<rtl::TObject>());
    EXPECT_EQ(formats.Find(u"Money"), first);
    EXPECT_EQ(formats.Find(u"money"), nullptr);
    rtl::TObject* second = formats.Add(u"Money", std::make_unique<rtl::TObject>());
    EXPECT_EQ(formats.Count(), 1);
    EXPECT_EQ(formats.Find(u"Money"), second);
    formats.Add(u"Date", std::make_unique<rtl::TObject>());
    EXPECT_EQ(formats.Count(), 2);
    formats.Clear();
    EXPECT_EQ(formats.Find(u"Date"), nullptr);
}

} // namespace
} // namespace xls
