// The BLOB editor's description and painting: the display texts of each paint style and kind, the icons with and
// without data, which values show alike, the automatic kind taken from the data, the graphic class by name, and the
// icon centred in a painted cell.

#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"

#include "tests/ui/editors/framework/EditorPaintingSupport.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/editors/dropdown/blob/uiBlobEditViewData.h"
#include "ui/editors/dropdown/blob/uiBlobEditViewInfo.h"
#include "ui/editors/framework/buttons/uiEditButtons.h"
#include "vcl/graphics/images/Bitmap.h"
#include "vcl/graphics/images/JpegImage.h"
#include "vcl/imagelists/ImageList.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ui {
namespace {

const rtl::Variant Null = rtl::Variant::Null();

// Data behind the editor with a kind code, with or without data yet.
class TBlobDataProvider : public TuiCustomEditDefaultValuesProvider {
    RTL_DECLARE_CLASS(TBlobDataProvider, TuiCustomEditDefaultValuesProvider)
public:
    explicit TBlobDataProvider(rtl::TPersistent* owner) : TuiCustomEditDefaultValuesProvider(owner) {}
    int32_t DefaultBlobKind() override { return Kind; }
    bool HasData() override { return Data; }
    int32_t Kind = 3;
    bool Data = true;
};

// A BLOB description painted into a cell.
struct TBlobView {
    TuiBlobEditProperties Properties{nullptr};
    TuiEditStyle Style{nullptr, false};
    std::unique_ptr<TuiCustomEditViewData> Data;
    std::unique_ptr<TuiCustomEditViewInfo> Info = Properties.CreateViewInfo();

    explicit TBlobView(bool inplace = true) {
        Style.SetIgnoresDefaultController(true);
        Style.SetTransparentBorder(false);
        Style.LookAndFeel().SetKind(lfStandard);
        Style.SetBorderStyle(ebsNone);
        Style.SetColor(vcl::clWindow);
        Style.SetTextColor(vcl::clBlack);
        Data = Properties.CreateViewData(Style, inplace);
    }
    TuiBlobEditViewInfo& Calculate(TuiCanvas& canvas, const rtl::Variant& value, const vcl::TRect& bounds) {
        Data->Calculate(canvas, bounds, false, *Info, {}, std::nullopt, {-1, -1});
        Data->ApplyDisplayValue(canvas, value, *Info);
        return static_cast<TuiBlobEditViewInfo&>(*Info);
    }
    int32_t IconOf(const rtl::Variant& value) {
        ui_test::TCanvasSurface on(80, 20);
        return Calculate(on.Canvas, value, {0, 0, 80, 20}).IconIndex;
    }
    rtl::UnicodeString TextOf(const rtl::Variant& value) {
        ui_test::TCanvasSurface on(80, 20);
        return Calculate(on.Canvas, value, {0, 0, 80, 20}).Text;
    }
};

TEST(uiBlobEditProperties, TheDefaultStyleShowsTheKindsWordsInCapitalsForAnyValueButNull) {
    TBlobView view;
    view.Properties.SetBlobPaintStyle(TuiBlobPaintStyle::bpsDefault);
    view.Properties.SetBlobEditKind(bekMemo);
    EXPECT_EQ(view.TextOf(Null), u"(memo)");
    EXPECT_EQ(view.TextOf(rtl::Variant(u"")), u"(MEMO)");
    EXPECT_EQ(view.TextOf(rtl::Variant(u"notes")), u"(MEMO)");
    EXPECT_EQ(view.IconOf(rtl::Variant(u"notes")), -1);
    view.Properties.SetBlobEditKind(bekPict);
    EXPECT_EQ(view.TextOf(Null), u"(picture)");
    EXPECT_EQ(view.TextOf(rtl::Variant::ByteArrayOf("BM")), u"(PICTURE)");
    view.Properties.SetBlobEditKind(bekOle);
    EXPECT_EQ(view.TextOf(rtl::Variant(u"x")), u"");
}

TEST(uiBlobEditProperties, TheTextStyleShowsAMemosFirstLineAndNothingForOtherKinds) {
    TBlobView view;
    view.Properties.SetBlobPaintStyle(TuiBlobPaintStyle::bpsText);
    view.Properties.SetBlobEditKind(bekMemo);
    EXPECT_EQ(view.TextOf(rtl::Variant(u"first\r\nsecond")), u"first");
    EXPECT_EQ(view.TextOf(rtl::Variant(u"only\nline")), u"only");
    EXPECT_EQ(GetBlobText(rtl::Variant(u"first\r\nsecond"), view.Properties, true), u"first\r\nsecond")
        << "the full text";
    view.Properties.SetBlobEditKind(bekPict);
    EXPECT_EQ(view.TextOf(rtl::Variant(u"first")), u"");
    view.Properties.SetBlobEditKind(bekOle);
    EXPECT_EQ(view.TextOf(rtl::Variant(u"first")), u"");
}

TEST(uiBlobEditProperties, TheDisplayTextOfAValueNamesItsKind) {
    TuiBlobEditProperties properties(nullptr);
    const rtl::Variant value(u"data");
    const struct {
        TuiBlobEditKind Kind;
        const char16_t* Text;
    } cases[] = {{bekPict, u"(PICTURE)"}, {bekOle, u"OLE"}, {bekBlob, u"BLOB"}, {bekAuto, u""}};
    for (const auto& c : cases) {
        properties.SetBlobEditKind(c.Kind);
        EXPECT_EQ(properties.GetDisplayText(value), c.Text) << int(c.Kind);
        EXPECT_EQ(properties.GetDisplayText(Null), u"") << int(c.Kind);
    }
    EXPECT_EQ(properties.BlobEditKind(), bekAuto) << "the display text does not resolve the kind";
}

TEST(uiBlobEditProperties, IconsShowTheKindEmptyForNullAndAnEmptyText) {
    TBlobView view;
    const struct {
        TuiBlobEditKind Kind;
        int32_t Empty;
    } kinds[] = {{bekBlob, 0}, {bekMemo, 2}, {bekPict, 4}, {bekOle, 6}};
    for (const auto& kind : kinds) {
        view.Properties.SetBlobEditKind(kind.Kind);
        EXPECT_EQ(view.IconOf(Null), kind.Empty);
        EXPECT_EQ(view.IconOf(rtl::Variant(u"")), kind.Empty);
        EXPECT_EQ(view.IconOf(rtl::Variant(u"x")), kind.Empty + 1);
        EXPECT_TRUE(view.TextOf(rtl::Variant(u"x")).empty());
    }
    EXPECT_EQ(BlobImages().Count(), 8);
    EXPECT_EQ(BlobImages().Width(), 18);
    EXPECT_EQ(BlobImages().Height(), 16);
}

TEST(uiBlobEditProperties, OnlyMemoTextsUnderTheTextStyleCanShowAlikeAndCaseCounts) {
    TuiBlobEditProperties properties(nullptr);
    properties.SetBlobEditKind(bekMemo);
    const rtl::Variant text(u"Note");
    EXPECT_FALSE(properties.AreDisplayValuesEqual(text, text)) << "icons repaint";
    properties.SetBlobPaintStyle(TuiBlobPaintStyle::bpsText);
    EXPECT_TRUE(properties.AreDisplayValuesEqual(text, rtl::Variant(u"Note")));
    EXPECT_FALSE(properties.AreDisplayValuesEqual(text, rtl::Variant(u"note")));
    properties.SetBlobEditKind(bekPict);
    EXPECT_FALSE(properties.AreDisplayValuesEqual(text, text));
}

TEST(uiBlobEditProperties, AnAutomaticKindIsTakenFromTheDataAtTheFirstPaint) {
    TBlobView view;
    auto* provider = new TBlobDataProvider(nullptr);
    view.Properties.AssignDefaultValuesProvider(provider);
    ASSERT_EQ(view.Properties.Buttons().Count(), 1);
    EXPECT_EQ(view.IconOf(rtl::Variant(u"text")), 3);
    EXPECT_EQ(view.Properties.BlobEditKind(), bekMemo);
    EXPECT_EQ(view.Properties.Buttons().Items(0).Kind(), bkDown);
}

TEST(uiBlobEditProperties, WithoutAProviderTheKindIsABlobWithAnEllipsis) {
    TuiBlobEditProperties properties(nullptr);
    properties.ResolveAutoBlobKind();
    EXPECT_EQ(properties.BlobEditKind(), bekBlob);
    EXPECT_EQ(properties.Buttons().Items(0).Kind(), bkEllipsis);
    properties.SetBlobEditKind(bekPict);
    EXPECT_EQ(properties.Buttons().Items(0).Kind(), bkDown);
    properties.SetBlobEditKind(bekOle);
    EXPECT_EQ(properties.Buttons().Items(0).Kind(), bkEllipsis);
}

TEST(uiBlobEditProperties, AProviderWithoutDataLeavesTheKindAutomaticAndTheCellBlank) {
    TBlobView view;
    auto* provider = new TBlobDataProvider(nullptr);
    provider->Data = false;
    view.Properties.AssignDefaultValuesProvider(provider);
    ui_test::TCanvasSurface on(80, 20);
    const TuiBlobEditViewInfo& info = view.Calculate(on.Canvas, rtl::Variant(u"text"), {0, 0, 80, 20});
    EXPECT_EQ(view.Properties.BlobEditKind(), bekAuto);
    EXPECT_EQ(info.IconIndex, -1) << "no other kind's icon";
    EXPECT_TRUE(info.Text.empty());
    EXPECT_EQ(view.Properties.GetDisplayText(rtl::Variant(u"text")), u"");
}

TEST(uiBlobEditProperties, AnUnknownGraphicClassNameKeepsTheClassAndAnEmptyOneSetsNone) {
    TuiBlobEditProperties properties(nullptr);
    properties.SetPictureGraphicClass(&vcl::TBitmap::StaticClass());
    properties.SetPictureGraphicClassName(u"TNoSuchGraphic");
    EXPECT_EQ(properties.PictureGraphicClass(), &vcl::TBitmap::StaticClass());
    EXPECT_EQ(properties.PictureGraphicClassName(), u"TBitmap");
    properties.SetPictureGraphicClassName(u"");
    EXPECT_EQ(properties.PictureGraphicClass(), nullptr);
    EXPECT_EQ(properties.GetGraphicClass(nullptr, -1, true), &vcl::TBitmap::StaticClass()) << "pasting";
    EXPECT_EQ(properties.GetGraphicClass(nullptr, -1, false), nullptr);
}

TEST(uiBlobEditProperties, OnGetGraphicClassIsAskedOnlyWithoutASetClass) {
    TuiBlobEditProperties properties(nullptr);
    std::vector<vcl::TGraphicClass> asked;
    properties.SetOnGetGraphicClass([&asked](rtl::TObject*, int32_t, bool, vcl::TGraphicClass& graphicClass) {
        asked.push_back(std::exchange(graphicClass, &vcl::TJPEGImage::StaticClass()));
    });
    properties.SetPictureGraphicClass(&vcl::TBitmap::StaticClass());
    EXPECT_EQ(properties.GetGraphicClass(nullptr, -1, false), &vcl::TBitmap::StaticClass());
    EXPECT_TRUE(asked.empty());
    properties.SetPictureGraphicClass(nullptr);
    for (const bool pasting : {true, false}) {
        EXPECT_EQ(properties.GetGraphicClass(nullptr, -1, pasting), &vcl::TJPEGImage::StaticClass()) << pasting;
    }
    const std::vector<vcl::TGraphicClass> offered = {&vcl::TBitmap::StaticClass(), nullptr};
    EXPECT_EQ(asked, offered) << "the pasting bitmap, then none";
}

TEST(uiBlobEditProperties, TheDefaultsAndACopy) {
    TuiBlobEditProperties properties(nullptr);
    EXPECT_TRUE(properties.AlwaysSaveData());
    EXPECT_EQ(properties.BlobPaintStyle(), TuiBlobPaintStyle::bpsIcon);
    EXPECT_EQ(properties.PopupMinWidth(), 160);
    EXPECT_EQ(properties.PopupMinHeight(), 140);
    EXPECT_TRUE(properties.ImmediatePopup());
    EXPECT_TRUE(properties.MemoWantReturns());
    EXPECT_FALSE(properties.CanValidate());
    properties.SetBlobEditKind(bekMemo);
    EXPECT_TRUE(properties.CanValidate());
    properties.SetMemoMaxLength(40);
    properties.SetAlwaysSaveData(false);
    TuiBlobEditProperties copy(nullptr);
    copy.Assign(&properties);
    EXPECT_EQ(copy.BlobEditKind(), bekMemo);
    EXPECT_EQ(copy.MemoMaxLength(), 40);
    EXPECT_FALSE(copy.AlwaysSaveData());
    EXPECT_EQ(copy.GetCapabilities(), 4u | 32u);
}

TEST(uiBlobEditView, TheIconIsCentredInTheClientAreaAndPaintedTheSameTwice) {
    TBlobView view(false);
    view.Style.SetBorderStyle(ebsSingle);
    view.Style.SetBorderColor(vcl::clNavy);
    view.Properties.SetBlobEditKind(bekMemo);
    const auto paint = [&view] {
        auto on = std::make_unique<ui_test::TCanvasSurface>(90, 24);
        view.Calculate(on->Canvas, rtl::Variant(u"text"), {0, 0, 90, 24});
        view.Info->Paint(on->Canvas);
        return on;
    };
    const std::unique_ptr<ui_test::TCanvasSurface> first = paint();
    const TuiBlobEditViewInfo& info = static_cast<TuiBlobEditViewInfo&>(*view.Info);
    EXPECT_EQ(info.IconRect.Width(), 18);
    EXPECT_EQ(info.IconRect.Left - info.ClientRect.Left, (info.ClientRect.Width() - 18) / 2);
    EXPECT_EQ(info.IconRect.Top - info.ClientRect.Top, (info.ClientRect.Height() - 16) / 2);
    const vcl::TRect ink = ui_test::InkBounds(first->Surface, vcl::clBlack);
    EXPECT_GE(ink.Left, info.ClientRect.Left) << "the icon's outline lies inside the client area";
    EXPECT_EQ(ui_test::InkBounds(first->Surface, vcl::clOlive), vcl::TRect{}) << "olive is the icon's mask";
    EXPECT_EQ(paint()->Surface.Pixels(), first->Surface.Pixels());
}

} // namespace
} // namespace ui
