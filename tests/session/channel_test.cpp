/*
 * Feeds server lines to channel windows and checks the name list, the caption, the lines shown,
 * the answers sent and the log files. The fixture logs in and joins, and received lines then
 * change the channel state that later steps build on. Some effects wait for the event loop, so a
 * test calls Settle() before it looks at them, and a log is closed before its file is read.
 */
#include "support/core_fixture.h"
#include "support/file_size_limit.h"

namespace talvo {
namespace {

using namespace testing;
using enum LineKind;

using ChannelTest = TCoreFixture;

TEST_F(ChannelTest, MarksFollowNamesModesAndNickChanges) {
    auto& den = Join("#den", "~own &adm %half +voiced @+both bob");
    EXPECT_THAT(Names("#den"), ElementsAre("@adm", "@both+", "@own", "bob", "half", "me", "voiced+"));

    Receive(":s 005 me CHANMODES=beZ,k,lj,imnt PREFIX=(Yov)!@+ :are supported");
    // The 005 line decides which letters take a parameter: e and Z always, j only when set, and Y
    // marks a member. So the words pair up as e mask, Z z, +j 3:5, Y half, +o bob, -j nothing, -o
    // adm, +v bob. One wrong pairing would shift all the marks after it.
    Receive(":own!o@h MODE #den +eZjYo-jo+v mask z 3:5 half bob adm :bob");
    Receive(":bob!b@h NICK Zed");
    Receive(":own!o@h MODE #den +o me");
    EXPECT_THAT(Names("#den"), ElementsAre("@both+", "@me", "@own", "@Zed+", "adm", "half", "voiced+"));
    EXPECT_TRUE(den.WeAreOp());
}

TEST_F(ChannelTest, ComingsAndGoingsAreShownWhereTheyMatter) {
    Join("#other", "");
    Join("#den", "ann bob cy");
    // The kick reason is ":-( out": only the first colon belongs to the protocol, the second is
    // text.
    for (const char* line : {":dan!d@h JOIN :#DEN", ":ann!a@h PART #den :bye", ":bob!b@h QUIT :gone now",
                             ":dan!d@h KICK #den cy ::-( out", ":dan!d@h NOTICE #den :psst"})
        Receive(line);
    EXPECT_THAT(Shown(), ElementsAre(Concat(LineKind::Join, "dan [d@h] has joined #den"),
                                     Concat(Part, "ann [a@h] has left #den"),
                                     Concat(NoteBlue, "bob [b@h] has quit IRC (gone now)"),
                                     Concat(Kick, "dan has kicked cy from #den (:-( out)"),
                                     Concat(NoteRed, "dan: -#den- psst")));
    settings.HideJoinsParts = true;
    Receive(":eve!e@h JOIN #den");
    EXPECT_THAT(Shown(), IsEmpty());
    // Hiding the line about eve must not keep eve out of the name list.
    EXPECT_THAT(Names("#den"), ElementsAre("dan", "eve", "me"));
}

TEST_F(ChannelTest, TheCaptionTellsModesAndTopic) {
    auto& den = Join("#den", "ann");
    Receive(":s 324 me #den +tnkl key :20\r\n:s 332 me #den :\2hi\2");
    EXPECT_EQ(den.Caption(), "#den [+ntkl key 20] Topic: hi");
    EXPECT_THAT(Shown(), IsEmpty());

    SetEvents({"ON MODE:#:$lastkey > $key in $lastmode", "ON TOPIC:#:$nick had $lasttopic"});
    // In "-lk+k key new", -l takes no parameter, so "key" goes to -k and "new" to +k. The events
    // see the state from before the change in $lastkey, $lastmode and $lasttopic. The topic text
    // "nick=boss" must not change $nick.
    Receive(":ann!a@h MODE #den -lk+k key new\r\n:ann!a@h TOPIC #den :a nick=boss\r\n:ann!a@h TOPIC #den :b");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #den :key > new in +ntkl key 20 ", "PRIVMSG #den :ann had hi ",
                                    "PRIVMSG #den :ann had a nick=boss "));
    Receive(":s 331 me #den :No topic is set");
    EXPECT_EQ(den.Caption(), "#den [+ntk new]");
}

TEST_F(ChannelTest, OnlyLeavingByChoiceSendsAPart) {
    settings.AutoRejoin = true;
    Join("#a", "ann");
    Join("#b", "");
    Join("#c", "").Leave();
    // The kick names us as "ME", so our own nick has to be compared without regard to case. Its
    // message goes to the server window because the window of #a is gone.
    Receive(":ann!a@h KICK #a ME :out\r\n:me!u@home PART :#b");
    EXPECT_THAT(Sent(), ElementsAre("PART #c", "JOIN #a"));
    EXPECT_THAT(Printed(), ElementsAre(Concat(Kick, "ann has kicked you from #a (out)")));
    EXPECT_THAT(session.Conversations(), IsEmpty());
}

TEST_F(ChannelTest, ABurstOfChangesReachesTheRowsAtOnce) {
    auto& list = Join("#den", "ann bob cy").NamesList();
    Settle();
    const auto& ann = list.Row(0);
    const auto& bob = list.Row(1);
    std::vector<std::optional<std::size_t>> rows;
    // Runs once for the whole burst, hence two entries in rows. The ann who rejoined is a new
    // entry, so the old one has no row; bob, now zed, sorts to row 3 behind ann, cy and me.
    QObject::connect(&list, &TNickList::Changed, [&] {
        rows.insert(rows.end(), {list.RowOf(ann), list.RowOf(bob)});
    });

    Receive(":ann!a@h QUIT :\r\n:ann!a@h JOIN #den\r\n:bob!b@h NICK zed\r\n:al!a@h JOIN #den\r\n:al!a@h PART "
            "#den");
    EXPECT_EQ(list.RowCount(), 4U);
    Settle();
    EXPECT_THAT(rows, ElementsAre(std::nullopt, 3));
    EXPECT_THAT(list.UsersAtHost("h"),
                ElementsAre(Field(&TChannelUser::Nick, "ann"), Field(&TChannelUser::Nick, "zed")));
}

TEST_F(ChannelTest, HighlightsAreMarked) {
    auto& den = Join("#den", "ann");
    // The empty entry must match nothing, or the action below would be marked with \5 as well.
    settings.HighlightList = {"", "tea time"};
    settings.HideOwnNick = true;
    Receive(":ann!a@h PRIVMSG #den :TEA TIME!\r\n:ann!a@h PRIVMSG #den :\1ACTION waves\1");
    den.HandleInput("  \2bold");
    EXPECT_THAT(Shown(), ElementsAre(Concat(Plain, "\5<ann> TEA TIME!\5"),
                                     Concat(LineKind::Action, "ann waves"), Concat(Plain, ">   \2bold\2")));
}

TEST_F(ChannelTest, AnEmptyActionShowsTheNickAloneAndAnEmptyMessageNothing) {
    settings.LogChannels = settings.LogPrivMsg = true;
    Join("#den", "ann bob");
    SetEvents({"ON ACTION:*:*:/MSG $nick acted"});
    Receive(":ann!a@h PRIVMSG #den :\1ACTION\1\r\n:ann!a@h PRIVMSG me :\1ACTION \1");
    EXPECT_THAT(Shown(), Contains(Concat(LineKind::Action, "ann ")).Times(2));
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG ann :acted ", "PRIVMSG ann :acted "));

    SetEvents({"ON TEXT:*:*:/MSG $nick spoke", "ON NOTICE:*:*:/MSG $nick noted"});
    // An empty message leaves no trace at all: no event, no window for cy, and not even bob's
    // address is noted.
    Receive(":bob!b@elsewhere PRIVMSG #den :\r\n:bob!b@elsewhere NOTICE #den :\r\n:cy!c@h PRIVMSG me :");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(session.FindMessageWindow("cy"), nullptr);
    EXPECT_EQ(Window("#den").NamesList().FindNick("bob")->Address, "");

    for (auto* conversation : session.Conversations())
        conversation->Log().SetLogging(false);
    for (const char* log : {"#den.log", "ann.log"})
        EXPECT_THAT(SplitLines(ReadFile(ProgramDirFile("", log)).Bytes), Contains("ann ")) << log;
}

TEST_F(ChannelTest, LongTextArrivesWholeAtItsOwnTarget) {
    auto& den = Join("#den", "ann");
    // "é€ /quit" is 11 bytes in UTF-8, so the text grows to 1 + 273 * 11 = 3004 bytes and needs
    // several messages, whose cuts fall at varying places in the pattern.
    std::string text = "x";
    while (text.size() < 3000)
        text += "é€ /quit";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "PRIVMSG #den :", ""},
        {"/msg ann ", "PRIVMSG ann :", ""},
        {"/notice ann ", "NOTICE ann :", ""},
        {"/query ann ", "PRIVMSG ann :", ""},
        {"/me ", "PRIVMSG #den :\1ACTION ", "\1"}};
    for (const auto& [command, head, tail] : cases) {
        den.HandleInput(command + text);
        std::string arrived;
        for (std::string_view piece : Sent()) {
            // The server puts our prefix before the line when it passes it on. With a host of 63
            // bytes that takes 74 of the 510 bytes a line may have before its line end, leaving
            // 436 for the piece.
            EXPECT_LE(Concat(":me!~user@", std::string(63, 'h'), ' ', piece).size(), 510U);
            ASSERT_TRUE(TakePrefix(piece, head) && TakeSuffix(piece, tail)) << piece;
            arrived += piece;
        }
        EXPECT_EQ(arrived, text) << command;
    }
}

TEST_F(ChannelTest, TheLogStaysInItsDirectoryAndReportsAFullDiskOnce) {
    settings.LogChannels = true;
    // Slashes become underscores, capitals are lowered and the name is cut to eight characters,
    // giving "#_.._esc".
    auto& channel = Join("#/../Escape", "ann");
    Receive(":ann!a@h PRIVMSG #/../Escape :\0034red");
    channel.Log().SetLogging(false);
    EXPECT_THAT(SplitLines(ReadFile(ProgramDirFile("", "#_.._esc.log")).Bytes),
                ElementsAre("", StartsWith("*** Log file opened: "), HasSubstr("has joined"), "<ann> 4red",
                            StartsWith("*** Log file closed: ")));

    const TFileSizeLimit fullDisk(1);
    // Opening and closing the log both have something to write, yet the failure may be reported
    // just once.
    channel.Log().SetLogging(true);
    Settle();
    channel.Log().SetLogging(false);
    EXPECT_THAT(Printed(), Contains(HasSubstr("Unable to write to")).Times(1));
}

TEST_F(ChannelTest, TheNetworkCannotOpenWindowsWithoutEnd) {
    for (int i = 0; i < 400; ++i)
        Receive(Concat(":n", i, "!u@host PRIVMSG me :hi\r\n:me!u@home JOIN #c", i));
    // Each round asks for a query and a channel window, 800 in all, and the count stops at 400.
    // Beyond that, a message is printed in the server window and a join is answered with PART.
    EXPECT_EQ(session.Conversations().size(), 400U);

    Forget();
    Receive(":ann!a@host PRIVMSG me :not lost\r\n:me!u@home JOIN #late");
    EXPECT_THAT(Printed(), testing::Contains(testing::EndsWith("[ann] : not lost")));
    EXPECT_THAT(Sent(), ElementsAre("PART #late"));

    // The event loop does not turn here, so the windows that each JOIN replaces pile up.
    for (int i = 0; i < 700; ++i)
        Receive(":me!u@home JOIN #c0");
    EXPECT_EQ(session.FindMessageWindow("#c0"), nullptr);
}

} // namespace
} // namespace talvo
