/*
 * Checks how replies, notices, private messages and CTCP requests are sorted: which window shows
 * them, whether a script sees them first and what is sent back. Lines go in as the server would
 * send them, and the tests compare printed or shown lines with their kind in front. Settings,
 * ignore masks and event scripts change the route of a line, so several tests switch them halfway.
 */
#include "base/times.h"
#include "support/core_fixture.h"

namespace talvo {
namespace {

using namespace testing;
using enum LineKind;

using RepliesTest = TCoreFixture;

TEST_F(RepliesTest, ArePrintedInTheServerWindow) {
    const auto day = "01/02/70 00:00:00 (GMT)";
    // 86400 seconds after the epoch is one day, hence 01/02/70. A time that is no number is
    // printed as it came. A PING reply without a usable number and a message to a channel we are
    // not in print nothing.
    const std::pair<const char*, StringList> cases[] = {
        {":s 372 me :- hello", {":- hello"}},
        {"NOTICE AUTH :*** Looking", {":*** Looking"}},
        {":s 221 me :+iO", {Concat(InfoGray, "Your mode is +iO"), "-"}},
        {":s 265 me 3 :users", {Concat(InfoGray, "3 :users")}},
        {":s 301 me ann :out", {Concat(Away, "\5ann :out\5")}},
        {":s 306 me :Away now", {Concat(NoteRed, "Away now"), "-"}},
        {":s 317 me ann 5 86400 :idle", {Concat(InfoGray, "ann: 5 seconds idle, logged in at ", day)}},
        {":s 317 me ann 5 x", {Concat(InfoGray, "ann: 5 seconds idle, logged in at x *** ")}},
        {":s 318 me ann :End", {Concat(InfoGray, "ann :End"), "-"}},
        {":s 324 me #c +l :5", {Concat(InfoGray, "#c channel mode: +l 5"), "-"}},
        {":s 329 me #c :86400", {Concat(InfoGray, "#c created on ", day), "-"}},
        {":s 333 me #c ann :86400", {Concat(InfoGray, "#c: Topic set by ann on ", day)}},
        {":s 341 me ann :#c", {Concat(NoteBlue, "ann has been invited to #c"), "-"}},
        {":s 352 me #c u h s ann H@ :0 Ann", {Concat(InfoGray, "\5ann\5 H@ u@h:0 Ann")}},
        {":s 353 me = #c :+bob\r\n:s 366 me #c :End",
         {Concat(InfoGray, "Names for #c"), Concat(InfoGray, "bob+"), "-"}},
        {":s 367 me #c *!*@h ann 86400", {Concat(InfoGray, "#c: *!*@h banned by ann on ", day)}},
        {":s 367 me #c *!*@h ann", {Concat(InfoGray, "#c: *!*@h banned by ann")}},
        {":s 367 me #c *!*@bad.example", {Concat(InfoGray, "#c: *!*@bad.example")}},
        {":s 474 me #c :No", {Concat(Error, "#c :No (+b)  [ You have been banned ]"), "-"}},
        {"error :Closing", {Concat(Error, ":Closing"), "-"}},
        {":s cap * LS", {Concat(Error, " ***INTERNAL*** UnImplemented Command: [CAP][0]"), "* LS"}},
        {"JOIN #c", {Concat(Error, " ***INTERNAL*** UnImplemented Command: [JOIN][4]"), "#c"}},
        {":ann!a@h WALLOPS :hi", {Concat(Wallops, "ann:hi"), "-"}},
        {":me MODE me :-i+w", {Concat(NoteBlue, "Your client mode is modified -i+w"), "-"}},
        {":irc.test NOTICE me :hi", {Concat(NoteYellow, "hi"), "-"}},
        {":ann!a@h NOTICE me :hi", {Concat(NoteRed, "[ann] : hi")}},
        {":ann!a@h NOTICE me :\1version X\1", {Concat(CtcpReply, "[ann VERSION Response]: X"), "-"}},
        {":ann!a@h NOTICE me :\1PING x\1", {}},
        {":ann!a@h PRIVMSG #elsewhere :hi", {}},
    };
    for (const auto& [line, printed] : cases) {
        Receive(line);
        EXPECT_EQ(Printed(), printed) << line;
    }
    // This is the sum of two cases, so their order counts: 221 sets +iO, then "-i+w" takes
    // Invisible away and adds Wallops.
    EXPECT_EQ(session.User().UserModes, (TUserModes{.Wallops = true, .Operator = true}));
}

TEST_F(RepliesTest, AnInvitationJoinsOnlyOnePlainChannel) {
    settings.AutoJoin = true;
    // Each refused name would make JOIN do something else: "0" leaves all channels, a comma adds a
    // second target and a blank adds a key.
    for (const char* channel : {"#a,0", "0", ":#a key", ":#ok"})
        Receive(Concat(":ann!a@h INVITE me ", channel));
    EXPECT_THAT(Sent(), ElementsAre("JOIN #ok"));
}

TEST_F(RepliesTest, PrivateLinesFindTheirWindow) {
    auto& den = Join("#den", "ann");
    Receive(":ann!a@h PRIVMSG ME :hi\r\n:ann!a@h NOTICE me :psst\r\n:ann!a@h NICK anna");
    EXPECT_THAT(Shown(), ElementsAre(Concat(Plain, "<ann> hi"), Concat(NoteRed, "ann: psst"),
                                     Concat(NoteGreen, "ann is now known as anna")));
    EXPECT_EQ(Window("anna").PartnerAddress(), "a@h");

    Receive(":anna!a@h NOTICE me :-CHANOPS- #den:meet");
    settings.PrivateNoticeDest = NoticeDestination::ActiveWindow;
    // Makes #den the active window, where bob's notice must appear without opening a window for
    // bob.
    desktop.Tab = {true, &den};
    Receive(":bob!b@h NOTICE me :here");
    EXPECT_THAT(Shown(), ElementsAre(Concat(Wallops, "anna: meet"), Concat(NoteRed, "bob: here")));
    EXPECT_EQ(session.FindMessageWindow("bob"), nullptr);

    settings.PrivateNoticeDest = NoticeDestination::QueryWindow;
    Receive(":bob!b@h NOTICE me :there");
    EXPECT_NE(session.FindMessageWindow("bob"), nullptr);
}

TEST_F(RepliesTest, IgnoredPeopleOnlyFireTheirEvent) {
    Join("#den", "ann");
    SetEvents({"ON IGNORE:/NOTICE $nick no *1"});
    session.InterpretCommand("/IGNORE *!*@BAD.example");
    // Just the two lines addressed to us fire the event; those to the channel vanish silently. For
    // the PING, *1 is "d" without the CTCP word, and no PING reply may go out. The mask matches
    // without regard to case.
    for (const char* rest : {"#den :a", "#den :\1ACTION b\1", "me :c", "me :\1PING d\1"})
        Receive(Concat(":ann!a@Bad.Example PRIVMSG ", rest));
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Sent(), ElementsAre("NOTICE ann :no c", "NOTICE ann :no d"));

    Printed();
    Receive(":irc.test NOTICE me :restarting");
    EXPECT_THAT(Printed(), Contains(HasSubstr("restarting")));
}

TEST_F(RepliesTest, CtcpRequestsAreAnsweredUnlessAScriptOrTheSwitchStepsIn) {
    // A script replaces the built-in answer, as for TIME, unless it ends in ":+", as FINGER does;
    // then both are sent.
    SetEvents({"TIME:/NOTICE $nick late", "FINGER:/NOTICE $nick ouch:+"});
    const auto ask = [&](std::string_view request) {
        Receive(Concat(":ann!a@h PRIVMSG #any :\1", request, "\1"));
        return Sent();
    };
    EXPECT_THAT(ask("ping 123 abc"), ElementsAre("NOTICE ann :\1PING 123\1"));
    EXPECT_THAT(ask("USERINFO"), ElementsAre("NOTICE ann :\1USERINFO My Name\1"));
    EXPECT_THAT(ask("VERSION"), ElementsAre(MatchesRegex(".*0.75c: [0-9.]{8} c[0-9]{6}\1")));
    EXPECT_THAT(ask("DIE"), IsEmpty());
    EXPECT_THAT(ask("TIME"), ElementsAre("NOTICE ann :late "));
    EXPECT_THAT(ask("FINGER"), ElementsAre("NOTICE ann :ouch ", "NOTICE ann :\1FINGER \1"));

    session.InterpretCommand("/SET CTCP OFF");
    Printed();
    EXPECT_THAT(ask("HELP"), IsEmpty());
    // The reply carries a time 100 seconds back. The pattern accepts 100 to 109, so a slow run
    // does not fail.
    Receive(Concat(":ann!a@h NOTICE me :\1PING ", UnixNow() - 100, "\1"));
    EXPECT_THAT(Printed(),
                ElementsAre(Concat(Ctcp, "[ann!a@h HELP]"), ContainsRegex("Response]: 10. seconds"), "-"));
}

TEST_F(RepliesTest, APeersSoundComesOnlyFromTheSoundDirectory) {
    StringList played;
    QObject::connect(&session, &TSession::WaveRequested, [&](const auto& path) { played.push_back(path); });
    ASSERT_TRUE(ReplaceFile(ProgramDirFile("", "Ding.WAV"), ""));
    ASSERT_TRUE(ReplaceFile("outside.wav", ""));
    SetEvents({"ON NOSOUND:/MSG $nick send $filename"});
    settings.EnableSounds = true;
    Join("#den", "ann");

    // The sender's folders are dropped and just the last part is looked up: "c:\wav\ding" becomes
    // "ding", which finds Ding.WAV with its extension added and case ignored.
    Receive(":ann!a@h PRIVMSG #den :\1SOUND c:\\wav\\ding rings\1");
    // outside.wav exists, but not in the sound directory, so nothing is played or shown and the
    // script gets the bare name.
    Receive(":ann!a@h PRIVMSG #den :\1SOUND ../../outside.wav\1");
    EXPECT_THAT(played, ElementsAre(ProgramDirFile("", "Ding.WAV")));
    EXPECT_THAT(Shown(), ElementsAre(Concat(Media, "ann rings")));
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG ann :send outside.wav "));
}

TEST_F(RepliesTest, TheChannelListSortsWhatTheFilterMarksFirst) {
    auto& list = session.ChannelList();
    // Also checks that RowOf leads back to the same row after each sort. Two names differ just in
    // their last character, so a lookup by a shortened name would find the wrong one.
    const auto rows = [&] {
        std::string names;
        for (std::size_t row = 0; row < list.Size(); ++row) {
            names += Concat(list.At(row).Marked ? "*" : "", list.At(row).Name, ' ');
            EXPECT_EQ(list.RowOf(list.At(row).Name), row);
        }
        return names;
    };
    // "x" is no number and sets no upper limit. With a minimum of 5, #averyverylongname (5) and
    // #Zoo (10) are marked and come first, each group sorted by name without regard to case.
    session.InterpretCommand("/LIST -min 5 -MAX x");
    for (const char* entry :
         {"#help 3 :", "#Zoo 10 ::-) learn linux", "#averyverylongname2 x :", "#averyverylongname 5"})
        Receive(Concat(":s 322 me ", entry));
    Receive(":s 323 me :End");
    EXPECT_EQ(rows(), "*#averyverylongname *#Zoo #averyverylongname2 #help ");
    EXPECT_EQ(list.At(1).Topic, ":-) learn linux");

    // One matching mask is enough: #help fits by name, #Zoo by topic.
    list.ApplyFilter({.ChannelMask = "*HELP*", .TopicMask = "*linux*"});
    EXPECT_EQ(rows(), "*#help *#Zoo #averyverylongname #averyverylongname2 ");
    // A limit of 0 is a real limit, unlike an unset one. It marks just the channel whose user
    // count "x" could not be read and so counts as 0.
    list.ApplyFilter({.MaxUsers = 0});
    EXPECT_EQ(rows(), "*#averyverylongname2 #averyverylongname #help #Zoo ");
    list.ApplyFilter({});
    EXPECT_EQ(rows(), "#averyverylongname #averyverylongname2 #help #Zoo ");
}

} // namespace
} // namespace talvo
