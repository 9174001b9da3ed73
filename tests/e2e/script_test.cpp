/*
 * Plays through the scripting features as a user would: aliases, hot keys, popup menus, timers,
 * events, autoexec commands and played files. A story writes its script in the matching editor,
 * triggers it from a window or through another client on the same server, and checks what that
 * client hears or what a window shows. The base fixture supplies the server, the form and the
 * manual clock, and timed output is moved along by advancing that clock.
 */
#include "e2e/program_fixture.h"
#include "platform/files.h"

#include <QMenu>
#include <QTest>

namespace talvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class ScriptStory : public TProgramFixture {
protected:
    // By the time this body runs, the members below have logged in, joined "#den" and connected
    // ann. Waiting for both names makes sure that the program knows of ann before a story relies
    // on her.
    ScriptStory() {
        ann.Join("#den");
        ExpectNames(den, "@me ann");
    }

    void Write(const char* menuItem, const char* editorName, std::string_view text) {
        Click(form, menuItem);
        Save(Control(form, editorName), text);
    }

    static void Save(const QWidget& editor, std::string_view text) {
        Fill(editor, "Memo", text);
        Click(editor, "SaveBtn");
    }

    // Successive calls give successive messages, so a story must take them in the order in which
    // they were sent.
    std::string Said() { return ann.HearText("PRIVMSG #den"); }

    // The order of these members matters: the login must be finished before the channel can be
    // joined, and ann comes last.
    TServerWindow& status = LogIn();
    TMessageWindow& den = Join(status, "#den");
    TIrcUser ann{server, "ann", "127.0.0.2"};
};

TEST_F(ScriptStory, AliasesKeysPopupsAndTimers) {
    Write("Aliases1", "AliasWindow",
          "serve /me pours $1 a cup of $?\n"
          "F5 back in a minute\n"
          "ping1 /ping2\n"
          "ping2 /ping1");
    // The answer is registered before the alias runs, because "$?" asks its question during the
    // expansion. With "ann" for $1 and "tea" for $?, the action reads "pours ann a cup of tea".
    ExpectEntry("Parameter Input", "tea");
    Type(den, "/serve ann");
    EXPECT_THAT(Said(), StartsWith("\1ACTION pours ann a cup of tea"));
    // The two aliases call each other, so the expansion has no natural end. The program stops it
    // and says so in the status window, although the line was typed in the channel.
    Type(den, "/ping1");
    ExpectText(status, "Aliases expansion halted");
    QTest::keyClick(&Control(den, "CmdLineEdit"), Qt::Key_F5);
    EXPECT_EQ(Said(), "back in a minute");

    // Leading dots give the depth in the menu: "Both" lies in "Voice", which lies in "Modes". The
    // menu objects are numbered by script line, hence UserPopup0, 1 and 2 below.
    driver.Expect([](QDialog& editor) { Save(editor, "Modes\n.Voice\n..Both:/MODE $# +vv $1 $2"); });
    Click(form, "Popups1");
    TIrcUser bob(server, "bob", "127.0.0.3");
    bob.Join("#den");
    Select(den, {"ann", "bob"});
    Click(Control<QMenu>(Control<QMenu>(den, "UserPopup0"), "UserPopup1"), "UserPopup2");
    ExpectNames(den, "@me ann+ bob+");

    // Ticks are due at 10 and 20 seconds. At 19 seconds there has been one, so "between" follows
    // it; the next 60 seconds bring the second and no third, as the count is used up.
    Type(den, "/timer tea 2 10 /msg #den tick");
    clock.Advance(19s);
    Type(den, "between");
    clock.Advance(60s);
    Type(den, "after");
    for (const auto* line : {"tick", "between", "tick", "after"})
        EXPECT_EQ(Said(), line);
}

TEST_F(ScriptStory, EventsAnswerByUserLevel) {
    AddLevel("1", "*!*@*",
             "ON JOIN:#:hello $nick\n"
             "ON TEXT:/*:#:$0\n"
             "VERSION:/notice $nick none of your business\n"
             "TIME:/notice $nick late:+");
    // boss matches the masks of both levels, yet gets the greeting of this one alone.
    AddLevel("2", "boss!*@*", "ON JOIN:#den:welcome back $nick");
    TIrcUser bob(server, "bob", "127.0.0.3");
    TIrcUser boss(server, "boss", "127.0.0.4");
    bob.Join("#den");
    EXPECT_EQ(Said(), "hello bob");
    boss.Join("#den");
    EXPECT_EQ(Said(), "welcome back boss");

    // Text put in through $0 is said and not run, even when it looks like a command.
    ann.Send("PRIVMSG #den :/quit at once");
    EXPECT_EQ(Said(), "/quit at once");

    ann.Send("PRIVMSG me :\1VERSION\1");
    EXPECT_EQ(ann.HearText("NOTICE ann"), "none of your business");
    // The "+" at the end of the TIME event lets the usual reply follow the scripted one. VERSION
    // has none, so the next notice that ann hears after its answer is already "late".
    ann.Send("PRIVMSG me :\1TIME\1");
    EXPECT_EQ(ann.HearText("NOTICE ann"), "late");
    EXPECT_THAT(ann.HearText("NOTICE ann"), StartsWith("\1TIME "));
}

TEST_F(ScriptStory, AutoexecRunsAfterLogin) {
    Write("AutoexecCommands1", "AutoExecForm", "/join #den\n/msg #den I am back");
    // The commands were written during a session, so it takes a new login to run them.
    Click(status, "DisconnectBtn");
    ExpectOffline(status);
    Connect(status);
    EXPECT_EQ(Said(), "I am back");
    ExpectNames(Window(status, "#den"), "ann me");
}

TEST_F(ScriptStory, AFileIsPlayedUnderFloodControl) {
    ASSERT_TRUE(ReplaceFile("poem.txt", "one\r\ntwo\nthree\nfour\nfive\nsix\n"));
    SwitchOn({"EnableFloodControl"});
    Type(den, "/playfile poem.txt");
    // Small steps stop the clock soon after the second line appears, with the rest of the file
    // still to come. The limit of 100 steps, or 25 seconds, ends the loop if that line never
    // shows.
    for (int step = 0; step < 100 && TextOf(den).find("<me> two") == std::string::npos; ++step)
        clock.Advance(250ms);
    Type(den, "/playpause");
    // A minute would be enough for the remaining lines, so "interval" coming straight after "two"
    // proves the pause.
    clock.Advance(60s);
    Type(den, "interval");
    Type(den, "/playresume");
    clock.Advance(60s);
    Type(den, "the end");
    clock.Advance(1s);
    for (const auto* line : {"one", "two", "interval", "three", "four", "five", "six", "the end"})
        EXPECT_EQ(Said(), line);
}

} // namespace
} // namespace talvo
