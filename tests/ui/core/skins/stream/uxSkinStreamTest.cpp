/*
 * Tests the binary skin stream and the skin model it fills. Streams are built field by field with
 * TSkinBytes and loaded into a TSkinWithContent. That fixture's prefilled skin and listener count
 * show that a refused stream changes nothing and notifies no one. The covered ground runs from the
 * header checks and the reader's length-prefixed strings through per-field record validation,
 * truncation at every byte, and property-class registration, to round trips that must give the
 * same bytes again. The model's name lookup, change notification, copying and the bounded part
 * stream close the file. The only shared state is the global property-class registry, which the
 * registration test puts back as it found it.
 */
#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "tests/ui/core/skins/SkinTestSupport.h"
#include "ui/core/skins/stream/uxSkinPartStream.h"
#include "ui/core/skins/stream/uxSkinStreamIO.h"
#include "ui/core/skins/texts/uxSkinsCoreStrs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using ui_test::TSkinBytes;

// Expected when the signature bytes do not match exactly, including a difference in letter case or
// a signature that ends early.
const rtl::UnicodeString InvalidFormat = u"Invalid stream format";
// Expected for a version below 1.0, NaN or infinity; the header test's cases show 1.0 itself
// loads. The CRLF between the two sentences is checked against the resource text in
// TheVersionMessageHasTwoLines.
const rtl::UnicodeString VersionMessage =
    u"The skin data version is older than the current Brightloom Library version.\r\n"
    u"Skins cannot be loaded due to a version mismatch.";

// An empty skin named "Loaded": no colours, properties or groups.
std::string EmptySkinStream(double version, int32_t firstFour = 6) {
    // After the header and the name "Loaded" come three Int32 counts, in the order colours,
    // properties, groups, as OneElementStream also writes them; all three are zero here.
    return TSkinBytes().Header(version, firstFour).Ansi("Loaded").Int32(0).Int32(0).Int32(0).Data();
}

// A skin that already holds something, to see that a refused stream leaves it as it was.
struct TSkinWithContent {
    // The name "Before", one colour and one group are exactly what ExpectUnchanged checks, so all
    // three must stay in step with it.
    ui::TuxSkin Skin{"Before"};
    ui_test::TCountingSkinSink Sink;

    // The content is added before the listener, and Count is then reset, so the zero that
    // ExpectUnchanged demands counts only what a load sends.
    TSkinWithContent() {
        Skin.Colors().AddColor("ContentColor", vcl::clRed);
        Skin.AddGroup("Grid")->AddElement("Header");
        Skin.AddListener(&Sink);
        Sink.Count = 0;
    }
    // Sink is declared after Skin and so is destroyed first; removing it here keeps the skin from
    // holding a pointer to a dead sink.
    ~TSkinWithContent() { Skin.RemoveListener(&Sink); }

    // The message of the error the stream raises, or "" when it loads.
    rtl::UnicodeString Load(const std::string& bytes) {
        // Only EuxSkin is turned into a message. Other exceptions, such as EClassNotFound, pass
        // through, which is why the registration test calls LoadFromStream directly.
        rtl::TStringStream stream(bytes);
        try {
            Skin.LoadFromStream(stream);
        } catch (const ui::EuxSkin& error) {
            return error.Message();
        }
        return {};
    }
    // A fresh skin's version is SkinStreamVersion, so a changed version would also show a partly
    // applied load.
    void ExpectUnchanged() const {
        EXPECT_EQ(Skin.Name(), "Before");
        EXPECT_EQ(Skin.Colors().Count(), 1);
        EXPECT_EQ(Skin.Groups().Count(), 1);
        EXPECT_EQ(Skin.Version(), ui::SkinStreamVersion);
        EXPECT_EQ(Sink.Count, 0);
    }
};

// Each case loads into its own fresh target. A load that succeeds must replace all content and
// notify exactly once; a refused one must give the exact message and change nothing.
TEST(SkinStreamHeader, SignatureAndVersionDecideWhetherAStreamLoads) {
    struct TCase {
        const char* What;
        std::string Bytes;
        rtl::UnicodeString Error;
    };
    // Byte 6 lies inside the signature, past the four-byte prefix. Lowering it to 's' shows the
    // signature comparison is case-sensitive.
    std::string lowerCase = EmptySkinStream(1.03);
    lowerCase[6] = 's';
    // The prefix says 6 but only five signature bytes follow, so the read runs out of data instead
    // of finding a mismatch.
    std::string shortSignature = TSkinBytes().Int32(6).Raw("uxSki").Data();
    const TCase cases[] = {
        {"any first four bytes", EmptySkinStream(1.03, -123456), {}},
        {"one letter in another case", lowerCase, InvalidFormat},
        {"a signature cut short", shortSignature, InvalidFormat},
        {"version 0.99", EmptySkinStream(0.99), VersionMessage},
        {"version 1.0", EmptySkinStream(1.0), {}},
        {"a version that is not a number", EmptySkinStream(std::nan("")), VersionMessage},
        {"an infinite version", EmptySkinStream(std::numeric_limits<double>::infinity()), VersionMessage},
        // The version check comes before any colour: the garbage behind the header is never read.
        {"version 0.90 with garbage behind", TSkinBytes().Header(0.90).Int32(-1).Data(), VersionMessage},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.What);
        TSkinWithContent target;
        EXPECT_EQ(target.Load(test.Bytes), test.Error);
        if (test.Error.empty()) {
            EXPECT_EQ(target.Skin.Name(), "Loaded");
            EXPECT_EQ(target.Skin.Colors().Count(), 0);
            EXPECT_EQ(target.Skin.Groups().Count(), 0);
            EXPECT_EQ(target.Sink.Count, 1);
        } else {
            target.ExpectUnchanged();
        }
    }
}

TEST(SkinStreamHeader, TheVersionMessageHasTwoLines) {
    const rtl::UnicodeString text = ui::LoadResStringText(ui::suxSkinVersionMismatch);
    EXPECT_EQ(text, VersionMessage);
}

// Each non-positive length consumes only its own four bytes and yields an empty string. 0 and -5
// are read as ANSI and -1 as wide, so the fourth Int32, 7, is read next and nothing remains.
TEST(SkinStreamReader, LengthsOfZeroOrLessReadEmptyAfterFourBytes) {
    rtl::TStringStream stream(TSkinBytes().Int32(0).Int32(-5).Int32(-1).Int32(7).Data());
    ui::TuxSkinReader reader(stream);
    EXPECT_EQ(reader.ReadAnsiString(), "");
    EXPECT_EQ(reader.ReadAnsiString(), "");
    EXPECT_EQ(reader.ReadWideString(), u"");
    EXPECT_EQ(reader.ReadInt32(), 7);
    EXPECT_EQ(reader.Remaining(), 0);
}

// Both a claimed length of 2^31-1 with three bytes or none behind it, and a length field cut to
// two bytes, must raise EuxSkin. The wide reader gets a second stream because the first read has
// already moved the position.
TEST(SkinStreamReader, WhatDoesNotFitRaisesBeforeAnythingIsAllocated) {
    const std::string cases[] = {
        TSkinBytes().Int32(std::numeric_limits<int32_t>::max()).Raw("abc").Data(),
        TSkinBytes().Int32(std::numeric_limits<int32_t>::max()).Data(),
        TSkinBytes().Raw("ab").Data(),
    };
    for (const std::string& bytes : cases) {
        rtl::TStringStream stream(bytes);
        ui::TuxSkinReader reader(stream);
        EXPECT_THROW(reader.ReadAnsiString(), ui::EuxSkin);
        rtl::TStringStream again(bytes);
        ui::TuxSkinReader wide(again);
        EXPECT_THROW(wide.ReadWideString(), ui::EuxSkin);
    }
}

// The stream of one group "Grid" with one element "Header" whose image record is imageRecord.
std::string OneElementStream(double version, const std::string& imageRecord) {
    TSkinBytes bytes;
    // One group "Grid" holding one element "Header", with zero colours and zero properties before
    // it.
    bytes.Header(version).Ansi("Loaded").Int32(0).Int32(0).Int32(1).Ansi("Grid").Int32(1).Ansi("Header");
    // The element's colour is red, followed by a byte of 255 and five Int32 fields.
    bytes.Int32(vcl::clRed).Byte(255).Int32(1).Int32(0).Int32(0).Int32(0).Int32(0);
    // The same record is written twice; the zero-size texture test expects both the element's
    // Image and its Glyph to come out empty.
    bytes.Raw(imageRecord).Raw(imageRecord);
    for (const char* side : {"Left", "Top", "Right", "Bottom"}) {
        // Streams of version 0.92 or later put the class name "TuxSkinBorder" before each border;
        // older ones start with the side's name.
        if (version >= 0.92) {
            bytes.Ansi("TuxSkinBorder");
        }
        bytes.Ansi(side).Int32(static_cast<int32_t>(vcl::clNone)).Int32(1);
    }
    // The text colour blue and the minimum size 3 x 4 are what
    // AVersionBeforeGradientsReadsToItsEnd reads back.
    bytes.Int32(vcl::clBlue).Int32(3).Int32(4).Int32(0);
    // Streams of version 0.91 or later carry one more Int32 at the end of the element.
    if (version >= 0.91) {
        bytes.Int32(0);
    }
    return bytes.Data();
}

// Image(false) leaves out the gradient fields. Reading must still end exactly at the stream's size
// and leave the gradient begin colour at clNone, and the loaded skin takes the stream's version
// 1.01.
TEST(SkinStreamRecords, AVersionBeforeGradientsReadsToItsEnd) {
    const std::string bytes = OneElementStream(1.01, TSkinBytes().Image(false).Data());
    rtl::TStringStream stream(bytes);
    ui::TuxSkin skin("Fresh");
    skin.LoadFromStream(stream);
    EXPECT_EQ(stream.Position(), stream.Size());
    const ui::TuxSkinElement* header = skin.GetGroupByName("Grid")->GetElementByName("Header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Color(), vcl::clRed);
    EXPECT_EQ(header->TextColor(), vcl::clBlue);
    EXPECT_EQ(header->MinSize(), (vcl::TSize{3, 4}));
    EXPECT_EQ(header->Image().GradientBeginColor(), vcl::clNone);
    EXPECT_EQ(header->Image().States(), ui::TuxSkinElementStates{ui::esNormal});
    EXPECT_EQ(header->Borders().Bottom().Name(), "Bottom");
    EXPECT_EQ(skin.Version(), 1.01);
}

TEST(SkinStreamRecords, ATextureOfSizeZeroLeavesTheImageEmpty) {
    const auto skin = ui_test::LoadSkin(OneElementStream(1.03, TSkinBytes().Image(true).Data()));
    const ui::TuxSkinElement* header = skin->GetGroupByName("Grid")->GetElementByName("Header");
    EXPECT_TRUE(header->Image().GetEmpty());
    EXPECT_TRUE(header->Glyph().GetEmpty());
    EXPECT_EQ(header->TextColor(), vcl::clBlue);
}

TEST(SkinStreamRecords, BadValuesAreRefusedAndLeaveTheSkinAsItWas) {
    // A real PNG is appended in the past-the-end case, so the texture there is valid data and only
    // shorter than the 1 MiB (1 << 20 bytes) its size field claims.
    const std::string png = ui_test::FlatFramesPng(4, 4, {0xFF00FF00});
    // Margins, layout, states, stretch, gradient colours and mode, then the texture size.
    auto image = [](uint8_t layout, uint16_t states, uint8_t stretch, uint8_t gradient, int32_t size) {
        // States are written as a 16-bit Word and layout, stretch and gradient mode as bytes, so
        // each case can set exactly one of them out of range.
        return TSkinBytes()
            .Int32(0)
            .Int32(0)
            .Int32(0)
            .Int32(0)
            .Byte(layout)
            .Word(states)
            .Byte(stretch)
            .Int32(0)
            .Int32(0)
            .Byte(gradient)
            .Int32(size)
            .Data();
    };
    struct TCase {
        const char* What;
        std::string Bytes;
    };
    // Each case has a single bad value. 0x8001 keeps bit 0 set, so only bit 15 is wrong; the huge
    // or negative counts must be refused before anything is read for them.
    const TCase cases[] = {
        {"a layout of 2", OneElementStream(1.03, image(2, 1, 0, 0, 0))},
        {"a state bit 11", OneElementStream(1.03, image(0, 1u << 11, 0, 0, 0))},
        {"a state bit 15", OneElementStream(1.03, image(0, 0x8001, 0, 0, 0))},
        {"a stretch mode of 3", OneElementStream(1.03, image(0, 1, 3, 0, 0))},
        {"a gradient mode of 4", OneElementStream(1.03, image(0, 1, 0, 4, 0))},
        {"a negative texture size", OneElementStream(1.03, image(0, 1, 0, 0, -1))},
        {"a texture past the end", OneElementStream(1.03, image(0, 1, 0, 0, 1 << 20) + png)},
        {"a texture that is no PNG", OneElementStream(1.03, image(0, 1, 0, 0, 4) + "abcd")},
        {"a colour count of 2^31 - 1",
         TSkinBytes().Header(1.03).Ansi("Loaded").Int32(std::numeric_limits<int32_t>::max()).Data()},
        {"a property count of 2^31 - 1",
         TSkinBytes().Header(1.03).Ansi("Loaded").Int32(0).Int32(std::numeric_limits<int32_t>::max()).Data()},
        {"a negative group count", TSkinBytes().Header(1.03).Ansi("Loaded").Int32(0).Int32(0).Int32(-1).Data()},
        {"an element count of 2^31 - 1", TSkinBytes()
                                             .Header(1.03)
                                             .Ansi("Loaded")
                                             .Int32(0)
                                             .Int32(0)
                                             .Int32(1)
                                             .Ansi("Grid")
                                             .Int32(std::numeric_limits<int32_t>::max())
                                             .Data()},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.What);
        TSkinWithContent target;
        EXPECT_NE(target.Load(test.Bytes), u"");
        target.ExpectUnchanged();
    }
}

// A property class of a program's own, known to streams only while it is registered.
class TuxSkinFancyProperty : public ui::TuxSkinValueProperty<int32_t> {
    RTL_DECLARE_CLASS(TuxSkinFancyProperty, ui::TuxSkinProperty)
public:
    using TuxSkinValueProperty::TuxSkinValueProperty;
    // A new instance takes over the current value, so copying a skin keeps the property's integer.
    std::unique_ptr<ui::TuxSkinCustomPersistentObject> NewInstance(rtl::TPersistent* owner,
                                                                   rtl::AnsiString name) const override {
        return std::make_unique<TuxSkinFancyProperty>(owner, std::move(name), Value());
    }
    // The payload is a single Int32 read and written in the same way, which lets the saved skin
    // load back equal.
    void ReadData(ui::TuxSkinReader& reader) override { SetValue(reader.ReadInt32()); }
    void WriteData(ui::TuxSkinWriter& writer) const override { writer.WriteInt32(Value()); }
};

// The stream holds one property: its class name, the name "X", the value 7, then zero groups.
// Unregistered, the class name cannot be resolved, the load fails with EClassNotFound, and the
// target is left as it was.
TEST(SkinStreamRecords, APropertyClassIsReadOnlyWhileItIsRegistered) {
    const std::string bytes = TSkinBytes()
                                  .Header(1.03)
                                  .Ansi("Loaded")
                                  .Int32(0)
                                  .Int32(1)
                                  .Ansi("TuxSkinFancyProperty")
                                  .Ansi("X")
                                  .Int32(7)
                                  .Int32(0)
                                  .Data();
    TSkinWithContent target;
    rtl::TStringStream stream(bytes);
    EXPECT_THROW(target.Skin.LoadFromStream(stream), rtl::EClassNotFound);
    target.ExpectUnchanged();

    const size_t builtIn = ui::SkinPropertyClasses().size();
    const ui::TuxSkinPropertyClass fancy{&TuxSkinFancyProperty::StaticClass(),
                                         &ui::MakeSkinObject<TuxSkinFancyProperty>};
    // Registering the same class twice must add it only once, at the end of the list.
    ui::RegisterSkinPropertyClass(fancy);
    ui::RegisterSkinPropertyClass(fancy);
    EXPECT_EQ(ui::SkinPropertyClasses().size(), builtIn + 1) << "a class is known once";
    EXPECT_EQ(ui::SkinPropertyClasses().back().Metaclass, &TuxSkinFancyProperty::StaticClass());
    // The type name "Fancy" is the class name without its "TuxSkin" prefix and "Property" suffix,
    // as PropertyTypeNamesDropPrefixAndSuffix shows.
    EXPECT_NE(ui::FindSkinPropertyType(u"Fancy"), nullptr);
    const auto loaded = ui_test::LoadSkin(bytes);
    ASSERT_EQ(loaded->Properties().Count(), 1);
    const auto* property = dynamic_cast<const TuxSkinFancyProperty*>(loaded->Properties().Item(0));
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->Value(), 7);
    const auto reloaded = ui_test::LoadSkin(ui_test::SaveSkin(*loaded));
    EXPECT_TRUE(reloaded->Properties().Item(0)->SameAs(*property)) << "written back as it was read";

    // Unregistering restores the built-in count, so no later test sees the class, and the same
    // bytes fail once more.
    ui::UnregisterSkinPropertyClass(TuxSkinFancyProperty::StaticClass());
    EXPECT_EQ(ui::SkinPropertyClasses().size(), builtIn);
    EXPECT_EQ(ui::FindSkinPropertyType(u"Fancy"), nullptr);
    rtl::TStringStream again(bytes);
    EXPECT_THROW(target.Skin.LoadFromStream(again), rtl::EClassNotFound);
}

// Every prefix from zero bytes up to one byte short of the whole saved sample must be refused
// without touching the target. ASSERT stops at the first cut that loads.
TEST(SkinStreamRecords, AStreamCutAnywhereFailsCleanly) {
    const std::string whole = ui_test::SaveSkin(*ui_test::MakeSampleSkin());
    for (size_t length = 0; length < whole.size(); ++length) {
        TSkinWithContent target;
        ASSERT_NE(target.Load(whole.substr(0, length)), u"") << "cut at " << length;
        target.ExpectUnchanged();
    }
}

TEST(SkinStreamRoundTrip, ASavedSkinLoadsTheSameAndSavesTheSameBytes) {
    const auto sample = ui_test::MakeSampleSkin();
    const std::string saved = ui_test::SaveSkin(*sample);
    const auto loaded = ui_test::LoadSkin(saved);
    EXPECT_EQ(loaded->Name(), "Sample");
    EXPECT_EQ(loaded->GetDisplayName(), u"Sample \u84dd");
    ASSERT_EQ(loaded->Colors().Count(), 2);
    EXPECT_EQ(loaded->GetColorByName("SelectionColor")->Value(), vcl::clHighlight);
    ASSERT_EQ(loaded->Groups().Count(), 2);
    for (const char* groupName : {"Common", "Grid"}) {
        ui::TuxSkinControlGroup* original = sample->GetGroupByName(groupName);
        ui::TuxSkinControlGroup* copy = loaded->GetGroupByName(groupName);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->Count(), original->Count());
        EXPECT_TRUE(copy->Element(0)->SameAs(*original->Element(0))) << groupName;
    }
    // Two further round trips must give identical bytes, so saving a loaded skin is stable.
    EXPECT_EQ(ui_test::SaveSkin(*loaded), ui_test::SaveSkin(*ui_test::LoadSkin(ui_test::SaveSkin(*loaded))));
}

TEST(SkinStreamRoundTrip, WideStringsKeepTheirUtf16) {
    // The text holds CJK characters, a surrogate pair and a lone high surrogate 0xD800, and all
    // must come back as the same UTF-16 code units after both a load and a save.
    const rtl::UnicodeString value = u"\u84dd\u8272 \U0001F600 \xD800";
    const std::string bytes = TSkinBytes()
                                  .Header(1.03)
                                  .Ansi("Loaded")
                                  .Int32(0)
                                  .Int32(1)
                                  .Ansi("TuxSkinWideStringProperty")
                                  .Ansi("DisplayName")
                                  .Wide(value)
                                  .Int32(0)
                                  .Data();
    const auto skin = ui_test::LoadSkin(bytes);
    EXPECT_EQ(skin->GetDisplayName(), value);
    EXPECT_EQ(ui_test::LoadSkin(ui_test::SaveSkin(*skin))->GetDisplayName(), value);
}

// Lookup is exact and case-sensitive: "blue" misses "Blue". A group added after earlier lookups,
// "Aqua", is found too.
TEST(SkinModel, NamesAreFoundExactly) {
    ui::TuxSkin skin("S");
    skin.AddGroup("Grid");
    skin.AddGroup("Blue");
    skin.AddGroup("Common");
    EXPECT_EQ(skin.GetGroupByName("blue"), nullptr);
    ASSERT_NE(skin.GetGroupByName("Blue"), nullptr);
    EXPECT_EQ(skin.GetGroupByName("Blue")->Name(), "Blue");
    skin.AddGroup("Aqua");
    EXPECT_EQ(skin.GetGroupByName("Aqua")->Name(), "Aqua");
    EXPECT_EQ(skin.GetGroupByName("Zzz"), nullptr);
}

// A "DisplayName" property that is not a string is ignored; once it is replaced by a string
// property, its value is used instead of the name.
TEST(SkinModel, TheDisplayNameIsTheStringPropertyElseTheName) {
    ui::TuxSkin skin("Blue");
    EXPECT_EQ(skin.GetDisplayName(), u"Blue");
    skin.Properties().AddProperty("DisplayName", ui::TuxSkinIntegerProperty::StaticClass());
    EXPECT_EQ(skin.GetDisplayName(), u"Blue");
    skin.DeleteProperty(skin.GetPropertyByName("DisplayName"));
    static_cast<ui::TuxSkinStringProperty*>(
        skin.Properties().AddProperty("DisplayName", ui::TuxSkinStringProperty::StaticClass()))
        ->SetValue("Plain");
    EXPECT_EQ(skin.GetDisplayName(), u"Plain");
}

// Adding the same listener twice still yields one call per change. The counts run: one text colour
// change gives 1, the same value again stays 1, margins and a border give 3, four changes inside
// BeginUpdate/EndUpdate give 4, a new image count gives 5, three element changes inside the
// element's own update give 6, and nothing arrives after RemoveListener.
TEST(SkinModel, ChangesReachTheListenersOnceEach) {
    ui::TuxSkin skin("S");
    ui::TuxSkinElement* element = skin.AddGroup("Grid")->AddElement("Header");
    ui_test::TCountingSkinSink sink;
    skin.AddListener(&sink);
    skin.AddListener(&sink);

    element->SetTextColor(vcl::clRed);
    EXPECT_EQ(sink.Count, 1);
    element->SetTextColor(vcl::clRed);
    EXPECT_EQ(sink.Count, 1) << "an unchanged value tells nobody";
    element->Image().SetMargins({1, 1, 1, 1});
    element->Borders().Top().SetColor(vcl::clBlue);
    EXPECT_EQ(sink.Count, 3);

    skin.BeginUpdate();
    element->SetAlpha(10);
    element->SetImageCount(3);
    skin.GetGroupByName("Grid")->AddElement("Footer");
    skin.Colors().AddColor("ContentColor", vcl::clWhite);
    EXPECT_EQ(sink.Count, 3);
    skin.EndUpdate();
    EXPECT_EQ(sink.Count, 4);

    element->SetImageCount(2);
    EXPECT_EQ(sink.Count, 5) << "the image count is one change, though both images lay out anew";
    element->BeginUpdate();
    element->SetColor(vcl::clGreen);
    element->SetContentOffset({1, 2, 3, 4});
    element->Glyph().SetStretch(ui::smTile);
    EXPECT_EQ(sink.Count, 5);
    element->EndUpdate();
    EXPECT_EQ(sink.Count, 6);

    skin.RemoveListener(&sink);
    element->SetTextColor(vcl::clBlack);
    EXPECT_EQ(sink.Count, 6);
}

// Assign replaces the groups ("Old" is gone) and copies the display name but keeps the target's
// name. CloneSkin keeps the name and saves the same bytes as the sample.
TEST(SkinModel, AssignAndCloneCopyContentsButNotNameOrVersion) {
    const auto sample = ui_test::MakeSampleSkin();
    ui::TuxSkin target("Target");
    target.AddGroup("Old");
    target.Assign(sample.get());
    EXPECT_EQ(target.Name(), "Target");
    EXPECT_EQ(target.Groups().Count(), 2);
    EXPECT_EQ(target.GetGroupByName("Old"), nullptr);
    EXPECT_EQ(target.GetDisplayName(), sample->GetDisplayName());
    EXPECT_TRUE(target.GetGroupByName("Common")->Element(0)->SameAs(*sample->GetGroupByName("Common")->Element(0)));

    const auto clone = sample->CloneSkin();
    EXPECT_EQ(clone->Name(), "Sample");
    EXPECT_EQ(ui_test::SaveSkin(*clone), ui_test::SaveSkin(*sample));
}

// TuxSkinColor has no "Property" suffix, so only its prefix is dropped. A new colour's value
// starts at clDefault.
TEST(SkinModel, PropertyTypeNamesDropPrefixAndSuffix) {
    ui::TuxSkinIntegerProperty integer(nullptr, "I");
    ui::TuxSkinColor color(nullptr, "C");
    ui::TuxSkinWideStringProperty wide(nullptr, "W");
    EXPECT_EQ(integer.GetTypeName(), u"Integer");
    EXPECT_EQ(color.GetTypeName(), u"Color");
    EXPECT_EQ(wide.GetTypeName(), u"WideString");
    EXPECT_EQ(color.Value(), vcl::clDefault);
}

} // namespace

namespace {

// The window covers bytes 2 up to 6 of the source, "2345". Reads stop at its end, and a seek from
// the end counts back from its size, 4 - 1 = 3. Seeks past either end are clamped to 4 or 0, and
// the source is expected at position 2 afterwards.
TEST(SkinPartStream, AWindowStopsReadsAndSeeksAtItsEnds) {
    rtl::TStringStream source("0123456789");
    ui::TuxSkinPartStream window(source, 2, 6);
    EXPECT_EQ(window.Size(), 4);
    EXPECT_EQ(window.Position(), 0);
    char buffer[8] = {};
    EXPECT_EQ(window.Read(buffer, 8), 4);
    EXPECT_EQ(std::string(buffer, 4), "2345");
    EXPECT_EQ(window.Read(buffer, 8), 0);
    EXPECT_EQ(window.Seek(-1, rtl::soEnd), 3);
    EXPECT_EQ(window.Seek(100, rtl::soBeginning), 4);
    EXPECT_EQ(window.Seek(-100, rtl::soCurrent), 0);
    EXPECT_EQ(source.Position(), 2);
}

} // namespace
