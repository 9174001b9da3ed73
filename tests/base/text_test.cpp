/*
 * Pins the small text helpers at their edge cases, from tokens and numbers through decoding,
 * splitting and framing to file names and addresses. The tests are independent of one another; the
 * line framer cases go through a shared helper, Frame.
 */
#include "base/dcc_address.h"
#include "base/file_names.h"
#include "base/keywords.h"
#include "base/line_framer.h"
#include "base/message_text.h"
#include "base/times.h"
#include "base/tokens.h"
#include "base/utf8.h"

#include <gmock/gmock.h>

namespace talvo {
namespace {

using testing::ElementsAre;

TEST(Tokens, ALeadingDelimiterGivesAnEmptyToken) {
    std::string_view text = " abc  def";
    EXPECT_EQ(NextToken(text), "");
    EXPECT_EQ(NextToken(text), "abc");
    // Both blanks after "abc" went with that token, whereas the one at the start ended an empty
    // token.
    EXPECT_EQ(text, "def");
}

TEST(Tokens, OnlyAWholeNumberThatFitsCounts) {
    // Blanks may lead but not follow, $ marks hexadecimal (16 + 15 = 31), and whatever fails gives
    // 0, including 2147483648, one more than 32 signed bits can hold.
    const std::pair<const char*, int> cases[] = {{"   30", 30},
                                                 {"-5", -5},
                                                 {"+5", 5},
                                                 {"$1F", 31},
                                                 {"12ab", 0},
                                                 {"", 0},
                                                 {"5 ", 0},
                                                 {"--5", 0},
                                                 {"2147483648", 0},
                                                 {"-2147483648", INT32_MIN},
                                                 {"99999999999999999999", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TextToNumber(text), number) << text;
    EXPECT_EQ(ParseNumber("5000000000"), 5'000'000'000);
    EXPECT_EQ(ParsePort("65536"), std::nullopt);
}

TEST(Utf8, InvalidBytesAreWindows1252) {
    EXPECT_EQ(DecodeText("né \xE9 \x80 😀"), u"né é € 😀");
    // An overlong slash, a surrogate and a cut-off sequence are all invalid, so their bytes are
    // read one by one.
    EXPECT_EQ(DecodeText("\xC0\xAF\xED\xA0\x80\xE2\x82"), u"À¯í\u00A0€â‚");
}

TEST(Utf8, ACutNeverFallsInsideACharacter) {
    // The emoji takes four bytes, so with the a it needs 5. Stray continuation bytes, as in the
    // last case, may be parted.
    EXPECT_EQ(CutText("a😀b", 4), "a");
    EXPECT_EQ(CutText("a😀b", 5), "a😀");
    EXPECT_EQ(CutText("a\xA9\xA9\xA9", 2), "a\xA9");
}

TEST(MessageText, PiecesFitWithTheirClosingCodes) {
    EXPECT_EQ(CloseOpenAttributes("\x1Fu\x02x\x16\x16"), "\x1Fu\x02x\x16\x16\x02\x1F");
    EXPECT_THAT(SplitMessage("one two three", 9), ElementsAre("one two ", "three"));
    EXPECT_THAT(SplitMessage("ééééé", 5), ElementsAre("éé", "éé", "é"));
    // The closing code counts towards the limit: 1 + 3 + 1 = 5 bytes. A limit of 0 still lets one
    // character through per piece, or splitting would never end.
    EXPECT_THAT(SplitMessage("\x02xxxxxx", 5), ElementsAre("\x02xxx\x02", "xxx"));
    EXPECT_THAT(SplitMessage("éé", 0), ElementsAre("é", "é"));
}

StringList Frame(TLineFramer::Excess excess, const StringList& reads) {
    TLineFramer framer(5, excess);
    StringList lines;
    for (const auto& bytes : reads)
        for (framer.Append(bytes); const auto line = framer.NextLine();)
            lines.push_back(*line);
    // The unfinished tail is always the last element, empty when nothing is left over.
    lines.push_back(framer.TakeRest());
    return lines;
}

TEST(LineFramer, JoinsReadsAndHandlesOverlongLines) {
    using enum TLineFramer::Excess;
    EXPECT_THAT(Frame(Dropped, {"he", "llo\r", "\n\nb\r\r\nc"}), ElementsAre("hello", "", "b\r", "c"));
    EXPECT_THAT(Frame(Dropped, {"123456789", "tail", "tail\nnext\n"}), ElementsAre("12345", "next", ""));
    EXPECT_THAT(Frame(Dropped, {"123456\nnext\n"}), ElementsAre("12345", "next", ""));
    // The é would occupy bytes 5 and 6, so the first line ends after 4; the next takes 2 + 3
    // bytes.
    EXPECT_THAT(Frame(NextLine, {"1234é6789abc", "\n"}), ElementsAre("1234", "é678", "9abc", ""));
}

TEST(Times, AreWrittenForPeople) {
    EXPECT_EQ(SecondsToHMS(3725), "1:02:05");
    EXPECT_EQ(SecondsToHMS(25 * 3600), "25:00:00");
    // This is 2 January 2001, 09:05:03 UTC; the version stamp runs year, month, day.
    const auto time = UnixTimeToDateTime(978426303).value();
    EXPECT_EQ(StampText(time, dtVersion), "01.01.02 c090503");
    EXPECT_EQ(StampText(time, dtNumber), "706889889");
    EXPECT_FALSE(UnixTimeToDateTime(INT64_MAX));
}

TEST(FileNames, NamesFromTheNetworkLoseTheirDirectories) {
    EXPECT_EQ(ShortFileName83(RemoteFileNamePart("C:\\docs/longfilename.html")), "longfile.htm");
    EXPECT_EQ(ShortFileName83("readme"), "readme.");
    EXPECT_EQ(FileStemOf("#/../../etc"), "#_.._.._");
    EXPECT_EQ(FileExtension("a.b/ding"), "");
}

TEST(DccAddress, ConvertsBothWays) {
    EXPECT_EQ(IpToDccNumber(0xC0A80101), "3232235777");
    EXPECT_EQ(DccNumberToIp("3232235777"), "192.168.1.1");
    // A leading blank and an exponent are accepted as long as the value fits 32 bits; 4294967296
    // is the first that does not.
    EXPECT_EQ(DccNumberToIp(" 4.294967295e9"), "255.255.255.255");
    for (const char* text : {"", "12x", "-1", "4294967296", "nan"})
        EXPECT_EQ(DccNumberToIp(text), std::nullopt) << text;
}

TEST(Keywords, IgnoreCaseAndShareIds) {
    EXPECT_EQ(LookupCommand("Msg"), TCommandId::Privmsg);
    EXPECT_EQ(LookupCommand("leave"), LookupCommand("PART"));
    EXPECT_EQ(LookupCommand(""), TCommandId::Unknown);
}

} // namespace
} // namespace talvo
