#include "ui/grid/common/uiGridStoredValues.h"

#include "rtl/io/Streams.h"

#include <gtest/gtest.h>
#include <string>

namespace ui {
namespace {

std::string StreamBytes(rtl::TMemoryStream& stream) {
    std::string bytes(static_cast<size_t>(stream.Size()), '\0');
    stream.SetPosition(0);
    stream.ReadBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

TEST(GridStoredValues, AStreamIsStoredAsHexAndAnEmptyOneAsNothing) {
    rtl::TMemoryStream stream;
    EXPECT_EQ(HexStreamText(nullptr), u"");
    EXPECT_EQ(HexStreamText(&stream), u"") << "not \"Hex:\"";
    const unsigned char bytes[] = {0x01, 0xAB};
    stream.WriteBuffer(bytes, 2);
    EXPECT_EQ(HexStreamText(&stream), u"Hex:01AB");
}

TEST(GridStoredValues, HexTextReadsBackWhateverItsFirstFourCharacters) {
    for (const char* text : {"Hex:01AB", "abcd01AB", "hex:01ab", "XXXX01AB3"}) {
        rtl::TMemoryStream stream;
        HexTextToStream(text, stream);
        EXPECT_EQ(StreamBytes(stream), std::string("\x01\xAB", 2)) << text;
    }
}

TEST(GridStoredValues, TextsOfFiveCharactersOrFewerHoldNoBytesAndOtherCharactersAreRefused) {
    for (const char* text : {"", "Hex:", "Hex:0"}) {
        rtl::TMemoryStream stream;
        HexTextToStream(text, stream);
        EXPECT_EQ(stream.Size(), 0) << text;
    }
    rtl::TMemoryStream stream;
    EXPECT_THROW(HexTextToStream("Hex:0G", stream), rtl::EConvertError);
}

TEST(GridStoredValues, BooleansReadInAnyCaseAndNothingElse) {
    EXPECT_TRUE(StoredTextToBoolean(u"true"));
    EXPECT_TRUE(StoredTextToBoolean(u"TRUE"));
    EXPECT_FALSE(StoredTextToBoolean(u"FALSE"));
    EXPECT_FALSE(StoredTextToBoolean(u"False"));
    for (const char16_t* text : {u"1", u"", u"yes", u" TRUE", u"TRUE\u00e9"}) {
        EXPECT_THROW(StoredTextToBoolean(text), EPropertyConvertError);
    }
}

} // namespace
} // namespace ui
