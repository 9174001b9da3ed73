/*
 * Follows a connection from login to loss and reconnection, and checks how lines are cut, queued
 * and polled on the way. The login tests open the connection themselves, while the others start
 * from a finished login. Time moves only when a test advances the clock, so flood control and the
 * notify poll can be checked tick by tick.
 */
#include "support/core_fixture.h"

namespace talvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using enum LineKind;

// The empty SetUp leaves out the fixture's login, so a test can set the password, the modes and
// the autoexec list before it connects.
class LoginTest : public TCoreFixture {
    void SetUp() override {}
};

TEST_F(LoginTest, RunsFromPasswordToAutoexec) {
    TIniFile profile(session.ProfileName());
    ASSERT_TRUE(SaveAutoExec(profile, {"/join #den", "/away gone"}));
    session.User().Password = std::string(100, 'p');
    session.User().UserModes = {.Invisible = true, .Wallops = true};
    Connect();
    EXPECT_THAT(Sent(), ElementsAre("PASS :" + session.User().Password, "NICK :me",
                                    MatchesRegex("USER user [^ ]+ 127.0.0.1 :My Name")));

    // The server greets us as "m" instead of "me", and from here on that is our nick. Either 422
    // or 376 ends the login, but the autoexec commands run just once.
    Receive(":irc.test 001 m :Welcome");
    Receive(":irc.test 422 m :MOTD file is missing");
    EXPECT_EQ(session.Caption(), "irc.test:m");
    EXPECT_THAT(Sent(), ElementsAre("MODE m +iw-s", "JOIN #den", "AWAY :gone"));
    Receive(":irc.test 376 m :End of MOTD");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LoginTest, TriesTheAlternateNickThenAsksThenGivesUp) {
    Connect();
    Sent();
    desktop.Answer = "third";
    Receive(":irc.test 433 * me :In use\r\n:irc.test 433 * me2 :In use");
    EXPECT_THAT(Sent(), ElementsAre("NICK :me2", "NICK :third"));

    // No answer means that the question was cancelled, and the login is given up.
    desktop.Answer.reset();
    Receive(":irc.test 433 * third :In use");
    EXPECT_EQ(session.Connection().State(), ConnectionState::Idle);
}

TEST_F(LoginTest, ABadEntryLeavesTheWindowIdle) {
    const std::pair<const char*, const char*> cases[] = {
        {"", " No server specified"}, {"host", " No port specified"}, {"host:70000", " Invalid port: 70000"}};
    for (const auto& [entry, error] : cases) {
        session.Connection().SetServerEntry(entry);
        session.Connection().Connect();
        EXPECT_THAT(Printed(), ElementsAre(Concat(Error, error)));
        EXPECT_EQ(session.Connection().State(), ConnectionState::Idle);
    }
}

using ConnectionTest = TCoreFixture;

TEST_F(ConnectionTest, ReconnectsWithoutLeftoversUnlessTheUserQuit) {
    settings.AutoReconnect = true;
    Join("#den", "ann");
    // Leaves two things unfinished: a names reply without its 366, and a last line without a line
    // end. If either outlived the link, "ghost" could turn up in a name list, or ":half" would be
    // glued to the first line of the next connection.
    session.Connection().Receive(":irc.test 353 me = #old :ghost\r\n:ann!a@h PRIVMSG me :half");
    DropLink();
    EXPECT_THAT(session.Conversations(), IsEmpty());
    AwaitConnection();
    LogIn();
    Join("#den", "bob");
    EXPECT_THAT(Names("#den"), ElementsAre("bob", "me"));
    EXPECT_EQ(session.FindMessageWindow("ann"), nullptr);

    session.Connection().Disconnect();
    EXPECT_THAT(Sent(), ElementsAre("QUIT :"));
    DropLink();
    EXPECT_EQ(session.Connection().State(), ConnectionState::Idle);
    session.SendLine("WHO");
    EXPECT_THAT(Printed(), Contains(Concat(Error, "Not connected")));
}

TEST_F(ConnectionTest, NothingStartsASecondLineOrOutgrowsOne) {
    // The length is given because a plain literal would stop at the NUL. CR, LF and NUL each
    // become a blank.
    session.SendLine(std::string("PRIVMSG a :x\r\nQUIT\0y", 20));
    // 10 + 499 + 2 bytes make 511, one more than fits, so the two bytes of "é" go together and 509
    // remain.
    session.SendLine("TOPIC #a :" + std::string(499, 'x') + "é");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG a :x  QUIT y", SizeIs(509)));

    // "PING :tail" is the end of the overlong line, not a line of its own, and must get no answer.
    Receive(":a!b@c NOTICE me :" + std::string(20000, 'x') + "PING :tail");
    Receive("PING :next");
    EXPECT_THAT(Sent(), ElementsAre("PONG :next"));
}

TEST_F(ConnectionTest, EveryTruncatedLineIsSurvived) {
    Join("#den", "@me ann");
    StringList lines = {"ERROR :x", ":ann!a@h PRIVMSG me :\1DCC SEND a 1 2 3\1",
                        ":ann!a@h MODE #den +ovbkl-l a b c d e"};
    for (const char* word : {"NOTICE", "JOIN", "PART", "KICK", "TOPIC", "NICK", "INVITE", "WALLOPS", "QUIT"})
        lines.push_back(Concat(":ann!a@h ", word, " #den ann :x y"));
    for (int numeric = 0; numeric <= 502; ++numeric)
        lines.push_back(Concat(":s ", numeric, " me #den 99999999999999999 :-1"));
    // Every length from nothing to the full line is tried, so each handler meets missing
    // parameters as well as numbers too big for 32 bits.
    for (const auto& line : lines)
        for (std::size_t length = 0; length <= line.size(); ++length)
            Receive(line.substr(0, length));
    Receive("PING :alive");
    EXPECT_THAT(Sent(), Contains("PONG :alive"));
}

TEST_F(ConnectionTest, FloodControlSlowsToEverySecondTick) {
    session.InterpretCommand("/SET flood on");
    for (int i = 0; i < 8; ++i)
        session.SendLine("WHO");
    std::string ticks;
    for (int i = 0; i < 10; ++i) {
        clock.Advance(500ms);
        ticks += Concat(Sent().size());
    }
    // Four lines go out on successive ticks, then one on every second tick. That makes seven of
    // the eight; switching flood control off releases the last.
    EXPECT_EQ(ticks, "1111010101");
    session.InterpretCommand("/SET flood off");
    EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(ConnectionTest, NotifyReportsWhoCameAndWent) {
    SetEvents({"ON NOTIFY:/MSG $nick hi"});
    // Limits the level to bob, so ann's arrival runs no script. The "?" before ann asks for a
    // WHOIS instead.
    library.Events.SetLists("all", {"bob"}, library.Events.Levels()[0].Events);
    session.InterpretCommand("/NOTIFY ?ann bob");
    Forget();
    const auto check = [&](std::string_view online) {
        clock.Advance(30s);
        EXPECT_THAT(Sent(), ElementsAre("ISON ann bob "));
        Receive(Concat(":irc.test 303 me :", online));
        return Printed();
    };
    EXPECT_THAT(check(""), ElementsAre(Concat(NoteBlue, "No one in your notify list is on IRC"), "-"));
    EXPECT_THAT(check("Ann bob"),
                IsSupersetOf({Concat(NoteBlue, "Ann is on IRC"), Concat(NoteBlue, "bob is on IRC")}));
    EXPECT_THAT(Sent(), ElementsAre("WHOIS Ann", "PRIVMSG bob :hi "));
    EXPECT_THAT(check("ann"), ElementsAre(Concat(NoteBlue, "bob has left IRC"), "-"));

    // This reply has the same numeric as the poll's, so the client must remember which request it
    // answers.
    session.InterpretCommand("/ISON zed");
    Receive(":irc.test 303 me :");
    EXPECT_THAT(Printed(), ElementsAre(Concat(NoteBlue, "No one listed in the ISON command is on IRC"), "-"));
}

TEST_F(ConnectionTest, ALongNotifyListIsAskedForWhole) {
    for (int i = 0; i < 100; ++i)
        settings.NotifyList.push_back(Concat("friend", i));
    session.InterpretCommand("/NOTIFY");
    // The 100 nicks with their blanks take 890 bytes, too many for one ISON. Each request is
    // answered with its own nicks, so a nick that was dropped or cut would be missed in the count.
    for (const auto& request : Sent())
        Receive(":irc.test 303 me :" + request.substr(5));
    EXPECT_THAT(Printed(), Contains(EndsWith(" is on IRC")).Times(100));
}

} // namespace
} // namespace talvo
