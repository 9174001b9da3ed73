/*
 * Checks the commands at the level of the session, without windows. A line goes in through a
 * channel or the session, and comes out as protocol lines in Sent, as text in the channel in
 * Shown, or as text in the status window in Printed. Reading one of these also empties it, so a
 * check sees just what came since the last one. Timers and played files run on the manual clock.
 */
#include "support/core_fixture.h"

namespace talvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using enum LineKind;

using CommandTest = TCoreFixture;

TEST_F(CommandTest, BecomeProtocolLines) {
    auto& den = Join("#den", "");
    // The last parameter keeps its inner blanks and gets a colon, which stands even when the text
    // is empty, as for /topic. Options meant for the program itself, such as those of /list, are
    // not sent. File names lose their directory, and for DCC GET "My File.ZIP" also becomes
    // "my_file.zip".
    const std::pair<const char*, const char*> cases[] = {
        {"/leave #a", "LEAVE #a"},
        {"/motd", "MOTD "},
        {"/kick #a bob go  away", "KICK #a bob :go  away"},
        {"/topic #a", "TOPIC #a :"},
        {"/kill bob why", "KILL bob :why"},
        {"/wallops hi all", "WALLOPS :hi all"},
        {"/unaway x", "AWAY :"},
        {"/verbose oper a b", "oper a b"},
        {"/list -min 5 *x*", "LIST"},
        {"/ctcp bob version", "PRIVMSG bob :\1VERSION \1"},
        {"/sound #a wav/ding hey", "PRIVMSG #a :\1SOUND ding.wav hey\1"},
        {"/dcc get bob dir/My File.ZIP", "NOTICE bob :DCC GET my_file.zip (127.0.0.1)"},
    };
    for (const auto& [command, line] : cases) {
        den.HandleInput(command);
        EXPECT_THAT(Sent(), ElementsAre(line)) << command;
    }
}

TEST_F(CommandTest, LocalOnesReportAndSendNothing) {
    ASSERT_TRUE(ReplaceFile("a", "text"));
    // The reply for commands that ask the user something first.
    desktop.Answer = "yes";
    // The rows run in order in one session and build on each other. /define sets the variable that
    // the next two rows list and remove. /filemove takes "a" away, so the copy after it fails, and
    // /filedel then removes the "b" that the move created.
    const std::pair<const char*, StringList> cases[] = {
        {"hello", {Concat(Error, "-Invalid Command- hello")}},
        {"/ join #a", {}},
        {"/me waves", {}},
        {"/aserv away", {Concat(Error, " ***INTERNAL*** away *** Not a Command")}},
        {"/query irc.test", {Concat(Error, "Can not query the server")}},
        {"/opmsg #a hi", {Concat(Error, "No window or invalid channel: #a")}},
        {"/display \7hi", {Concat(NoteBlue, "hi")}},
        {"/close n!u@h", {"n!u@h"}},
        {"/protect a A -D a b",
         {"\7a has been added to the protect list.", "\7A already exists in the protect list.",
          "\7a has been removed from the protect list.", "\7b not found in the protect list.", "-"}},
        {"/set sound on -q", {}},
        {"/set events maybe", {Concat(Error, "Allowed values for EVENTS are \2ON\2 or \2OFF\2"), "-"}},
        {"/set x", {Concat(Error, "Unknown option: X"), "-"}},
        {"/define A==b c=", {Concat(Error, "Invalid variable definition: Variable c has no value"), "-"}},
        {"/define", {Concat(InfoGray, "$a=b"), "-"}},
        {"/undefine A z", {Concat(InfoGray, "a has been undefined"), "-"}},
        {"/timer t 5 40", {Concat(Error, "Invalid timer parameters")}},
        {"/timer a.b 1 1", {Concat(Error, "Unable to create timer: a.b")}},
        {"/playfile none", {Concat(Error, "Error reading file none : 2")}},
        {"/playmedia none",
         {Concat(Error, "File does not exist: ", DataDirectory(), "/none.wav played by Local")}},
        {"/filecopy a", {Concat(Error, "No source file specified")}},
        {"/filemove a b",
         {Concat(InfoGray, "File ", FullPath("a"), " successfully moved to ", FullPath("b")), "-"}},
        {"/filecopy a b", {Concat(Error, "Unable to transfer file!"), "-"}},
        {"/filedel b", {Concat(InfoGray, "File b successfully deleted!"), "-"}},
        {"/dcc send bob No File", {Concat(Error, "No File not found! DCC Send to bob cancelled."), "-"}},
        {"/bioview bobsmithson.txt", {Concat(Error, "File not found: ", DataDirectory(), "/bobsmith.BIO")}},
    };
    for (const auto& [command, printed] : cases) {
        session.HandleInput(command);
        EXPECT_EQ(Printed(), printed) << command;
    }
    // Nothing was read from Sent during the loop, so this one check covers all the rows.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(CommandTest, EchoesDependOnWhereTheyAreTyped) {
    auto& den = Join("#den", "");
    // Each command is typed in the channel and then in the status window. The echo appears where
    // it was typed: the message to "#den" from the status window adds nothing to the channel, and
    // in the channel, lines to bob name their sender.
    for (const char* command : {"/msg #den a", "/msg bob b", "/notice bob c"}) {
        den.HandleInput(command);
        session.HandleInput(command);
    }
    EXPECT_THAT(Shown(), ElementsAre(Concat(Plain, "<me> a"), "\1me: \1 *bob* b", "\1me: *bob* c"));
    EXPECT_THAT(Printed(), ElementsAre("\1 *#den* a", "\1 *bob* b", "\1[bob] c"));
}

TEST_F(CommandTest, BroadcastsSurviveWindowsClosingUnderThem) {
    Join("#a", "");
    // This opens a window for bob, which is no channel. /achan therefore passes it by, while /awin
    // reaches both windows.
    session.HandleInput("/query bob");
    session.HandleInput("/achan hi");
    session.HandleInput("/awin /me waves");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #a :hi", "PRIVMSG #a :\1ACTION waves\1",
                                    "PRIVMSG bob :\1ACTION waves\1"));
    // The command is meant for every window, but connecting anew closes windows while the
    // broadcast is still going on. One attempt must be reported, not one for each window.
    session.HandleInput("/awin /server 127.0.0.1 1");
    EXPECT_THAT(Printed(), Contains(HasSubstr("Attempting")).Times(1));
}

TEST_F(CommandTest, AnActionForEveryServerLeavesOnceOnEach) {
    TSession other(DefaultProfileFile(), {.Nick1 = "me"}, desktop);
    TDcc otherDcc(other, desktop);
    TInterpreter otherInterpreter(other, otherDcc, library, desktop);
    // With two servers known to the desktop, an action carried out in the channel once for each of
    // them would be sent there twice.
    desktop.Servers.push_back(&otherInterpreter);
    Join("#a", "").HandleInput("/aserv /me waves");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #a :\1ACTION waves\1"));
}

TEST_F(CommandTest, ATimerRunsItsCountThenExpires) {
    session.HandleInput("/timer t 3 0.5 /msg #c hi");
    // One of the three runs happens within this half second. Switched off, the timer stays silent
    // for 5 seconds but keeps its count, so switching it on again yields the remaining two.
    clock.Advance(500ms);
    session.HandleInput("/timer t off");
    clock.Advance(5s);
    EXPECT_THAT(Sent(), SizeIs(1));
    session.HandleInput("/timer t on");
    clock.Advance(5s);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #c :hi", "PRIVMSG #c :hi"));
    // A timer that has used up its count is removed, so its name is no longer known.
    session.HandleInput("/timer t");
    EXPECT_THAT(Printed(), IsSupersetOf({Concat(InfoGray, "Timer t has expired."),
                                         Concat(InfoGray, "Timer t is not found")}));
}

TEST_F(CommandTest, ATimerWaitingInAPromptDoesNotTickAgain) {
    library.Aliases.SetLines({"ask /msg #c $?"});
    desktop.Answer = "x";
    // Time passes while the question is open: 10 seconds, at an interval of 1. The timer must not
    // start its command again while the first run is still waiting for its answer.
    desktop.WhileAsking = [&] { clock.Advance(10s); };
    session.HandleInput("/timer t 1 1 /ask");
    clock.Advance(20s);
    EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(CommandTest, APlayedFileGivesWayAndIsNeverRun) {
    // The empty line is skipped, and "/quit" is sent to the channel as text.
    ASSERT_TRUE(ReplaceFile("poem", "one\r\n\n/quit\nthree"));
    auto& den = Join("#den", "");
    den.HandleInput("/playfile poem");
    // One interval is enough for the first line. The pause then holds back the others, however far
    // the clock moves.
    clock.Advance(250ms);
    den.HandleInput("/playpause");
    clock.Advance(1s);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #den :one"));

    // With flood control on, the typed line goes out first and the rest of the file follows after
    // it.
    den.HandleInput("/set flood on");
    den.HandleInput("typed");
    den.HandleInput("/playresume");
    clock.Advance(10s);
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #den :typed", "PRIVMSG #den :/quit", "PRIVMSG #den :three"));
}

} // namespace
} // namespace talvo
