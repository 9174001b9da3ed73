/*
 * Fixes the stored form of a bio card, a memo object followed by an image object, and what the
 * reader must skip or refuse. The expected bytes are written out with octal escapes, so encoder
 * and decoder are each held to them and not just to one another. A refused file must leave the
 * caller's card unchanged.
 */
#include "dcc/bio_card.h"
#include "dcc/component_stream.h"
#include "platform/files.h"

#include <gmock/gmock.h>

namespace talvo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::string CardWith(const std::string& memoProperties, const std::string& imageProperties = {}) {
    return StreamedObject("TMemo", "BioMemo", memoProperties) +
           StreamedObject("TImage", "Photo", imageProperties);
}

// The value must bring its own leading type byte; only the name gets its length here.
std::string Property(std::string_view name, const std::string& value) {
    return ShortString(name) + value;
}

TEST(BioCard, HasAFixedFormOnDisk) {
    const TBioCard card{{"Age: 7", ""}, "BM"};
    // Lengths are octal: \15 is the 13 of "Lines.Strings", and \16 is 14, made of 8 for the
    // counted class name, 4 for the size and 2 for "BM". The s suffix keeps the zero bytes.
    const auto bytes = "TPF0\5TMemo\7BioMemo\15Lines.Strings\1\6\6Age: 7\6\0\0\0\0"
                       "TPF0\6TImage\5Photo\14Picture.Data\12\16\0\0\0\7TBitmap\2\0\0\0BM\0\0"s;
    EXPECT_EQ(EncodeBioCard(card), bytes);
    EXPECT_EQ(DecodeBioCard(bytes), card);
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(DecodeBioCard(bytes.substr(0, length))) << "cut at " << length;
}

TEST(BioCard, LongLinesLoseNothing) {
    // A stored line holds at most 255 bytes. The first breaks after its blank at 201; 254 + 2
    // would be 256, so the é moves on whole.
    const auto first = std::string(200, 'a') + ' ';
    const auto second = std::string(254, 'b');
    const auto card = DecodeBioCard(EncodeBioCard({{first + second + "é"}}));
    ASSERT_TRUE(card);
    EXPECT_THAT(card->Lines, ElementsAre(first, second, "é"));
}

TEST(BioCard, SkipsOtherProperties) {
    const auto others = Property("Left", "\2\0"s) + Property("Width", "\3\0\1"s) +
                        Property("Hint", "\6\2hi") + Property("OnClick", "\7\2Go") +
                        Property("Visible", "\10") + Property("Stretch", "\11") +
                        Property("Font.Style", "\13\6fsBold\0"s) + Property("Nested", "\1\1\2\0\0\0"s) +
                        Property("Blob", "\12\1\0\0\0\0"s);
    const auto card =
        DecodeBioCard(CardWith(others + Property("Lines.Strings", "\1\6\2hi\0"s) + others, others));
    EXPECT_EQ(card, TBioCard{{"hi"}});
}

TEST(BioCard, RejectsHostileCards) {
    std::string endless = "\1";
    for (int i = 0; i < 100000; ++i)
        endless += "\6\0"s;
    // In order: an unknown value type, lists nested 200000 deep, a list item that is no string,
    // too many lines, and two counts larger than the bytes that follow.
    const std::string cards[] = {
        CardWith(Property("Odd", "\77")),
        CardWith(Property("Deep", std::string(200000, '\1') + std::string(200000, '\0'))),
        CardWith(Property("Lines.Strings", "\1\2\0\0"s)),
        CardWith(Property("Lines.Strings", endless + '\0')),
        CardWith({}, Property("Picture.Data", "\12\377\377\377\377")),
        CardWith({}, Property("Picture.Data", "\12" + CountedBytes("\7TBitmap\377\377\377\177BM"))),
    };
    for (const auto& bytes : cards) {
        ASSERT_TRUE(ReplaceFile("hostile.bio", bytes));
        TBioCard card{{"kept"}};
        EXPECT_FALSE(LoadBioCard("hostile.bio", card)) << "card " << &bytes - cards;
        EXPECT_THAT(card.Lines, ElementsAre("kept"));
    }
}

TEST(BioCard, IsNotSavedWhenItCouldNotBeLoadedAgain) {
    // The refusal must leave no file behind, not even a partial one.
    EXPECT_FALSE(SaveBioCard("long.bio", {{std::string(100000, 'x')}}));
    EXPECT_FALSE(FileExists("long.bio"));
}

} // namespace
} // namespace talvo
