// The DrawingML fills and pictures: the six fills, gradients, tiles and stretches, and a picture's image found in the
// picture store under the drawing being read.

#include "rtl/text/CodePages.h"
#include "tests/xls/drawing/DrawingTestSupport.h"
#include "tests/xls/xlsx/XLSReadXLSXTestSupport.h"
#include "xls/core/model/package/Xc12GraphicManager.h"
#include "xls/core/opc/OPCPackage.h"

#include <gtest/gtest.h>

namespace xls::drawing_test {
namespace {

using xlsx_test::TPackage;

// A workbook of one sheet with two drawings: drawing1 names image1 as rId2 and rId3, drawing2 names image1 as rId9.
// The images of a drawing are registered as the reader registers them before it reads the drawing.
class TPictures {
public:
    // The package is opened from the zipped bytes and the sheet rId1 is made current before the
    // store is bound to the package.
    TPictures() {
        FPackage.Open(FBytes, false);
        FPackage.OpenWorksheet("rId1");
        Store.SetPackage(&FPackage);
    }

    // Makes the drawing of the sheet's relationship id the current one: opens it and registers its images, as the
    // reader does, the first time (the package hands a part out once).
    void OpenDrawing(std::string_view id) {
        // Reopening the current drawing does nothing. This matters because its images were already
        // registered and the package hands each part out only once.
        if (FOpened == id) {
            return;
        }
        FOpened = id;
        // The previous drawing is closed before the next one opens.
        FPackage.CloseDrawing();
        FPackage.OpenDrawing(id);
        // The path of the current drawing owns the images registered below. An embed id is
        // therefore found only while its own drawing is the one being read.
        const rtl::UnicodeString owner = FPackage.GetCurrentDrawing()->ResolvePath();
        std::vector<rtl::AnsiString> ids;
        FPackage.ListDrawingImageIds(ids);
        for (const rtl::AnsiString& imageId : ids) {
            TOPCItem& item = FPackage.OpenImage(imageId);
            const std::unique_ptr<rtl::TStream> image = FPackage.OpenItemStream(item);
            // Every image is registered under its part path, its part key, the owning drawing and
            // its relationship id. image1.png, reached as rId2, rId3 and rId9, ends as one image
            // in the store, as the later count of 1 checks.
            Store.Images().AddFromPart(*image, u"png", item.GetPartPath(), item.PartKey(), owner,
                                       rtl::AnsiToUnicode(imageId));
        }
    }

    TXLSErrorManager Errors;
    // Errors is declared first, so it is already built when Store is constructed with its address.
    TXc12GraphicManager Store{&Errors};

private:
    static std::string Workbook() {
        TPackage parts = TPackage::WithSheets({{"Sheet1", ""}});
        // The sheet reaches drawing1 through rId1 and drawing2 through rId4.
        parts.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
            TPackage::Relationships(TPackage::Relationship("rId1", "drawing", "../drawings/drawing1.xml") +
                                    TPackage::Relationship("rId4", "drawing", "../drawings/drawing2.xml"));
        parts.Parts["xl/drawings/drawing1.xml"] = "<wsDr/>";
        parts.Parts["xl/drawings/drawing2.xml"] = "<wsDr/>";
        // Both rId2 and rId3 of drawing1 target the same image1.png, and rId9 of drawing2 targets
        // it too.
        parts.Parts["xl/drawings/_rels/drawing1.xml.rels"] =
            TPackage::Relationships(TPackage::Relationship("rId2", "image", "../media/image1.png") +
                                    TPackage::Relationship("rId3", "image", "../media/image1.png"));
        parts.Parts["xl/drawings/_rels/drawing2.xml.rels"] =
            TPackage::Relationships(TPackage::Relationship("rId9", "image", "../media/image1.png"));
        parts.Parts["xl/media/image1.png"] = "PNG";
        return parts.Zip();
    }

    rtl::TStringStream FBytes{Workbook()};
    TOPC_XLSX FPackage;
    std::string_view FOpened;
};

TEST(DrawingFills, APictureFindsTheImageOfTheDrawingBeingRead) {
    TPictures pictures;
    pictures.OpenDrawing("rId1");
    TSample sample;
    // Only a sample given the store can turn an embed id into a picture.
    sample.Doc.SetPictureStore(&pictures.Store);
    sample.Load(R"(<a:blipFill><a:blip r:embed="rId2"/><a:srcRect/><a:stretch><a:fillRect/></a:stretch></a:blipFill>)");
    TCT_BlipFillProperties& fill = *sample.Fill().GetBlipFill();
    ASSERT_NE(fill.GetBlip()->GetPicture(), nullptr);
    EXPECT_EQ(fill.GetBlip()->GetPicture()->Name(), u"../media/image1.png");
    EXPECT_NE(fill.GetFillMode().GetStretch(), nullptr);
    EXPECT_EQ(fill.GetFillMode().GetTile(), nullptr);
    // A blip whose picture was found counts 1 and carries xpgAttributesAssigned.
    EXPECT_EQ(fill.GetBlip()->CheckAssigned(), 1);
    EXPECT_EQ(fill.GetBlip()->Flags(), xpgAttributesAssigned);
}

TEST(DrawingFills, AnImageNamedUnderSeveralKeysIsFoundUnderEach) {
    TPictures pictures;
    struct Case {
        std::string_view drawing;
        std::string_view blip;
        bool found;
    };
    // An id is found only under its own drawing: rId9 is missing under rId1, and rId2 is missing
    // under rId4. rId7, registered nowhere, finds nothing even though it has a link.
    const Case cases[] = {
        {"rId1", R"(<a:blip r:embed="rId2"/>)", true},
        {"rId1", R"(<a:blip r:embed="rId3"/>)", true},
        {"rId1", R"(<a:blip r:embed="rId9"/>)", false},
        {"rId4", R"(<a:blip r:embed="rId9"/>)", true},
        {"rId4", R"(<a:blip r:embed="rId2"/>)", false},
        {"rId4", R"(<a:blip r:embed="rId7" r:link="http://x/y.png"/>)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drawing) + std::string(c.blip));
        // All the cases share one TPictures, so this call switches drawings, and each drawing
        // registers its images only on its first opening.
        pictures.OpenDrawing(c.drawing);
        TSample sample;
        sample.Doc.SetPictureStore(&pictures.Store);
        sample.Load(std::string("<a:blipFill>") + std::string(c.blip) + "</a:blipFill><a:noFill/>");
        EXPECT_EQ(sample.Fill().GetBlipFill()->GetBlip()->GetPicture() != nullptr, c.found);
        // The noFill after the blipFill is still read.
        EXPECT_NE(sample.Fill().GetNoFill(), nullptr);
    }
    EXPECT_EQ(pictures.Store.Images().Count(), 1);
}

TEST(DrawingFills, APictureWithoutAStoreOrAPackageKeepsItsIdOnly) {
    TPictures pictures;
    pictures.OpenDrawing("rId1");
    TSample chart;
    // This sample has no store, so only the embed text is kept, with no picture and a count of 0.
    chart.Load(R"(<a:blipFill><a:blip r:embed="rId2"/></a:blipFill>)");
    EXPECT_EQ(chart.Fill().GetBlipFill()->GetBlip()->GetEmbed(), u"rId2");
    EXPECT_EQ(chart.Fill().GetBlipFill()->GetBlip()->GetPicture(), nullptr);
    EXPECT_EQ(chart.Fill().GetBlipFill()->GetBlip()->CheckAssigned(), 0);

    // With the package removed, the store finds no picture even for the id that resolved above.
    pictures.Store.SetPackage(nullptr);
    TSample unopened;
    unopened.Doc.SetPictureStore(&pictures.Store);
    unopened.Load(R"(<a:blipFill><a:blip r:embed="rId2"/></a:blipFill>)");
    EXPECT_EQ(unopened.Fill().GetBlipFill()->GetBlip()->GetPicture(), nullptr);
}

TEST(DrawingFills, AGradientKeepsItsStopsInDocumentOrder) {
    TSample sample;
    // The stops keep document order rather than being sorted by pos, so they read 0, 100000,
    // 50000. dk2 reads as 15, and flip "xy" reads as 3.
    sample.Load(
        R"(<a:gradFill flip="xy" rotWithShape="1"><a:gsLst><a:gs pos="0"><a:srgbClr val="000001"/></a:gs>)"
        R"(<a:gs pos="100000"><a:srgbClr val="000002"/></a:gs><a:gs pos="50000"><a:schemeClr val="dk2"/></a:gs>)"
        R"(</a:gsLst><a:lin ang="5400000" scaled="0"/><a:tileRect l="-1"/></a:gradFill>)");
    const TCT_GradientFillProperties& gradient = *sample.Fill().GetGradFill();
    const TCT_GradientStopXpgList& stops = gradient.GetGsLst().GetGs();
    ASSERT_EQ(stops.Count(), 3);
    EXPECT_EQ((std::vector<int32_t>{stops.GetItem(0).GetPos(), stops.GetItem(1).GetPos(), stops.GetItem(2).GetPos()}),
              (std::vector<int32_t>{0, 100000, 50000}));
    EXPECT_EQ(stops.GetItem(2).GetColorChoice().GetSchemeClr()->GetVal(), 15);
    EXPECT_EQ(gradient.GetFlip(), 3);
    EXPECT_EQ(gradient.GetRotWithShape(), xtsTrue);
    TCT_LinearShadeProperties& lin = *gradient.GetShadeProperties().GetLin();
    EXPECT_EQ(lin.GetAng(), 5400000);
    EXPECT_EQ(lin.GetScaled(), xtsFalse);
    // lin counts 2 because both ang and scaled were written.
    EXPECT_EQ(lin.CheckAssigned(), 2);
    // A negative tileRect side is kept with its sign.
    EXPECT_EQ(gradient.GetTileRect()->GetL(), -1);
}

TEST(DrawingFills, CountsWhatAFillHolds) {
    // Each case is loaded through the lambda below, and its fill's count is compared with the
    // case's number. A gradFill with no content counts 0, while one stop makes it count 1.
    ExpectCounts(
        {
            {R"(<a:noFill/>)", 0},
            {R"(<a:grpFill/>)", 0},
            {R"(<a:gradFill/>)", 0},
            {R"(<a:gradFill><a:gsLst><a:gs pos="0"/></a:gsLst></a:gradFill>)", 1},
            {R"(<a:gradFill rotWithShape="0"><a:path path="circle"><a:fillToRect/></a:path></a:gradFill>)", 2},
            {R"(<a:blipFill><a:srcRect l="10000"/></a:blipFill>)", 1},
            {R"(<a:blipFill dpi="96"><a:tile tx="1" sy="2" flip="x" algn="tl"/></a:blipFill>)", 5},
            {R"(<a:blipFill><a:blip r:embed="rId1"><a:alphaCeiling/><a:tint amt="1"/></a:blip></a:blipFill>)", 1},
            {R"(<a:pattFill prst="cross"><a:fgClr><a:prstClr val="red"/></a:fgClr><a:bgClr/></a:pattFill>)", 2},
            {R"(<a:solidFill><a:srgbClr val="000000"/></a:solidFill>)", 1},
        },
        [](TSample& sample, std::string_view text) -> TEG_FillProperties& {
            sample.Load(text);
            return sample.Fill();
        });
}

TEST(DrawingFills, ATileTellsApartAttributesOfTheSameByteSum) {
    TSample sample;
    // Here tx and sy share the byte sum 236 ('t'+'x' = 's'+'y'), and each must reach its own
    // field. algn "ctr" reads as 4.
    sample.Load(
        R"(<a:blipFill><a:srcRect l="10000"/><a:tile tx="10" ty="11" sx="12" sy="20" algn="ctr"/></a:blipFill>)");
    const TCT_BlipFillProperties& fill = *sample.Fill().GetBlipFill();
    const TCT_TileInfoProperties& tile = *fill.GetFillMode().GetTile();
    EXPECT_EQ((std::vector<int32_t>{tile.GetTx(), tile.GetTy(), tile.GetSx(), tile.GetSy(), tile.GetAlgn()}),
              (std::vector<int32_t>{10, 11, 12, 20, 4}));
    const TCT_RelativeRect& rect = *fill.GetSrcRect();
    // The srcRect sides that were not written read as 0.
    EXPECT_EQ((std::vector<int32_t>{rect.GetL(), rect.GetT(), rect.GetR(), rect.GetB()}),
              (std::vector<int32_t>{10000, 0, 0, 0}));
}

TEST(DrawingFills, APatternReadsItsPreset) {
    // Each preset name reads as its number in the preset list: pct50 as 6, dkDnDiag as 27, zigZag
    // as 53.
    for (const auto& [preset, ordinal] : {std::pair{"pct50", 6}, {"dkDnDiag", 27}, {"zigZag", 53}}) {
        SCOPED_TRACE(preset);
        TSample sample;
        sample.Load(std::string("<a:pattFill prst=\"") + preset + "\"/>");
        EXPECT_EQ(sample.Fill().GetPattFill()->GetPrst(), ordinal);
    }
}

TEST(DrawingFills, APictureKeepsOneEffectOfEachKind) {
    TSample sample;
    // A blip holds one effect of each kind, so the second alphaModFix, 70000, replaces the first,
    // 50000.
    sample.Load(R"(<a:blipFill><a:blip><a:alphaModFix amt="50000"/><a:grayscl/><a:alphaModFix amt="70000"/>)"
                R"(<a:extLst><a:ext uri="{X}"/></a:extLst></a:blip></a:blipFill>)");
    const TCT_Blip& blip = *sample.Fill().GetBlipFill()->GetBlip();
    EXPECT_EQ(blip.GetAlphaModFix()->GetAmt(), 70000);
    EXPECT_NE(blip.GetGrayscl(), nullptr);
    EXPECT_EQ(blip.GetExtLst()->GetExtensions().GetExtension()->GetUri(), u"{X}");
    // cstate was not written and reads 4.
    EXPECT_EQ(blip.GetCstate(), 4);
}

TEST(DrawingFills, ASolidFillReportsAnElementThatIsNoColour) {
    TSample sample;
    // a:foo is reported and skipped along with the srgbClr inside it, so the colour is the later
    // 00FF00.
    sample.Load(
        R"(<a:solidFill><a:foo val="1"><a:srgbClr val="FF0000"/></a:foo><a:srgbClr val="00FF00"/></a:solidFill>)");
    EXPECT_EQ(sample.Log, std::vector<std::string>{"Row 1: Unknown Element \"a:foo\""});
    EXPECT_EQ(sample.Fill().GetSolidFill()->GetColorChoice().GetSrgbClr()->GetVal(), 0x00FF00);
}

TEST(DrawingFills, CreateStretchReplacesATileOnce) {
    TSample sample;
    sample.Load(R"(<a:blipFill><a:tile tx="1"/></a:blipFill>)");
    TEG_FillModeProperties& mode = sample.Fill().GetBlipFill()->GetFillMode();
    // CreateStretch removes the tile and adds a stretch whose fillRect sides are 0. A second call
    // returns the same stretch.
    TCT_StretchInfoProperties& stretch = mode.CreateStretch();
    EXPECT_EQ(mode.GetTile(), nullptr);
    EXPECT_EQ(mode.GetStretch(), &stretch);
    EXPECT_EQ(stretch.GetFillRect().GetL(), 0);
    EXPECT_EQ(&mode.CreateStretch(), &stretch);
}

TEST(DrawingFills, CreateBlipGivesTheFillANewPicture) {
    TSample sample;
    sample.Load(R"(<a:blipFill><a:blip r:embed="rId1"/></a:blipFill>)");
    TCT_BlipFillProperties& fill = *sample.Fill().GetBlipFill();
    // CreateBlip replaces the blip that was read with a fresh one, which has an empty embed and a
    // cstate of 4.
    fill.CreateBlip();
    ASSERT_NE(fill.GetBlip(), nullptr);
    EXPECT_EQ(fill.GetBlip()->GetEmbed(), u"");
    EXPECT_EQ(fill.GetBlip()->GetCstate(), 4);
}

} // namespace
} // namespace xls::drawing_test
