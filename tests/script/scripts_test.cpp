/*
 * Runs aliases, event scripts and popup commands through a whole session and compares what comes
 * out. A case installs a script and feeds it typed input or a raw server line; the effects are
 * then read as lines sent or printed, questions asked and programs started. Reading sent or
 * printed lines also takes them away, which lets a loop check one case after another. The last
 * test needs no session and works on the event file alone.
 */
#include "script/popups.h"
#include "support/core_fixture.h"

#include <filesystem>

namespace talvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class ScriptTest : public TCoreFixture {
protected:
    // The base set-up has to come first, since joining needs a logged-in connection. We are
    // operator in #den, which the "@ON" events below require.
    void SetUp() override {
        TCoreFixture::SetUp();
        Join("#den", "@me ann bob");
    }

    /// What is said in the channel, with a "|" after each line. Any other line is given whole.
    std::string Said() {
        std::string said;
        for (std::string_view line : Sent()) {
            TakePrefix(line, "PRIVMSG #den :");
            said += Concat(line, '|');
        }
        return said;
    }
};

TEST_F(ScriptTest, WordsAreReplaced) {
    ASSERT_TRUE(ReplaceFile("lines", "first\n/away $1|two\n"));
    session.HandleInput("/define pet=cat");
    desktop.Answer = "reply";
    desktop.Url = "http://x/";
    // A missing parameter takes its blank with it: "$2 $1 $9 end" gives "b a end ". "*2" keeps the
    // double blank as typed but swallows the blank after itself. "$$9" ends the script if the
    // parameter is missing, and so does a command made of one blank, while an empty command is
    // skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"$2 $1 $9 end", "b a end |"},
        {"*2 joined", "b  $mejoined |"},
        {"one|$$9|three", "one |"},
        {"$me is $me $me. in # #x", "\1ACTION is me  in #den #x \1|"},
        {"Hel $+ lo \\-2 bold \\2 \\x", "Hello \2bold \2 x |"},
        {"$PET $ip $server $URL", "cat 127.0.0.1 127.0.0.1 http://x/ |"},
        {"$? $?=\"Who is\" and|$!", "reply reply  and |reply |"},
        {"$?=\"Who\" is $FILE \"Pick one\" a.txt then", "reply is reply then |"},
        {"$read -L0 lines $READ -L7 lines end", "first end |"},
        {"/execread -L1 lines", "AWAY :a |two |"},
        {"/inner dropped||x| |never", "inner a |x |"},
    };
    for (const auto& [body, said] : cases) {
        // /T must find "t:" and not the later "T second": case is ignored and the first match
        // wins. Inside /inner, $1 is still the caller's "a", not "dropped".
        library.Aliases.SetLines({Concat("t: ", body), "T second", "inner inner $1"});
        Window("#den").HandleInput("/T a b  $me");
        EXPECT_EQ(Said(), said) << body;
    }
    EXPECT_THAT(desktop.Requests,
                ElementsAre("Parameter Input|Enter parameter #1 for line 1|", "Parameter Input|\"Who is\"|",
                            "Parameter Input|\"Who\"|", "Pick one|a.txt"));
}

TEST_F(ScriptTest, RecursionEndsWithOneErrorLine) {
    // Some bodies have more commands after the one that loops. If the halt ended just the
    // innermost call, those would still run, adding error lines or sending the final /away.
    library.Aliases.SetLines(
        {"a /a", "b /c", "c /b|/b", "join /join x|/join y|/away", "w /awin /w|/aserv /w", "mode /ban # ann"});
    for (const char* command : {"/a", "/b", "/join", "/w", "/mode"}) {
        Window("#den").HandleInput(command);
        EXPECT_THAT(Printed(), ElementsAre(HasSubstr("halted"), "-")) << command;
        EXPECT_THAT(Sent(), IsEmpty()) << command;
    }
    Receive("PING :x");
    EXPECT_THAT(Sent(), ElementsAre("PONG :x"));
}

TEST_F(ScriptTest, EventsMatchByLevelPlaceAndText) {
    ASSERT_TRUE(library.Events.AddLevel("2") && library.Events.AddLevel("1"));
    // ann has level 2 everywhere, bob only in #other, so in #den bob counts as level 1. That is
    // why "=ON", which wants the exact level, fires for bob and not for ann. The colons inside
    // 2001:db8::1 must not be taken for the one that begins the channel.
    library.Events.SetLists("2", {"ann!*@*", "*!*@2001:db8::1:#den", "bob!*@*:#other"}, {});
    library.Events.SetEventsEnabled(true);
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ON TEXT:hello*;*world*:#", ":ann!a@h PRIVMSG #den :Hello, World!", true},
        {"ON TEXT:hello:#", ":ann!a@h PRIVMSG #den :hello all", false},
        {"ON TEXT:*bye:#x;#DEN", ":ann!a@h PRIVMSG #den :good bye", true},
        {"ON TEXT:*:?", ":ann!a@h PRIVMSG #den :hi", false},
        {"ON TEXT:*:?", ":ann!a@h PRIVMSG me :hi", true},
        {"@ON TEXT:*:*", ":ann!a@h PRIVMSG me :hi", false},
        {"@ON ACTION:*:*", ":ann!a@h PRIVMSG #den :\1ACTION hi\1", true},
        {"=ON TEXT:*:*", ":ann!a@h PRIVMSG #den :hi", false},
        {"=ON TEXT:*:*", ":bob!b@h PRIVMSG #den :hi", true},
        {"ON TEXT:*:*", ":nobody!n@h PRIVMSG #den :hi", false},
        {"on text:*:*", ":ann!a@h PRIVMSG #den :hi", false},
        {"ON JOIN:#", ":six!s@2001:db8::1 JOIN #den", true},
        {"ON JOIN:#", ":six!s@2001:db8::2 JOIN #den", false},
        {"ON KICK:<:*", ":bob!b@h KICK #den ann :x", true},
        {"ON KICK:>=:*", ":bob!b@h KICK #den ann :x", false},
        {"ON KICK:>:*", ":bob!b@h KICK #den nobody :x", true},
        {"ON INVITE", ":bob!b@h INVITE me #x", true},
    };
    for (const auto& [event, line, fires] : cases) {
        library.Events.SetLists("1", {"BOB!*@*"}, {Concat(event, ":/AWAY")});
        Receive(line);
        // The bool counts as 0 or 1, so "Hello, World!", which fits both masks, must still fire
        // just once.
        EXPECT_EQ(Sent().size(), fires) << event << " on " << line;
    }
    library.Events.SetLists("1", {"bob"}, {"ON DCCDONE:*.zip;*.txt:/AWAY"});
    EXPECT_EQ(session.FireEvent({.Name = "ON DCCDONE", .Nick = "bob", .Text = "READ ME.TXT"}),
              EventResult::Handled);
}

TEST_F(ScriptTest, AStrangersWordsAreOnlyData) {
    library.Aliases.SetLines({"join *1", "pong *1", "do *1"});
    // Whether a line is a command is settled before its words are replaced: "/ $+ $0" with "run x"
    // builds "/run x", and that is said in the channel. Likewise "nick=x" inside a defined value
    // leaves $nick alone.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"$0", "/run x", "/run x |"},
        {"said $0", "$me $? a|/run x", "said $me $? a|/run x |"},
        {"/ $+ $0", "run x", "/run x |"},
        {"$2 /run x", "one", "/run x |"},
        {"/achan $0", "/run x", "/run x |"},
        {"/join $0", "/run x", "/run x |"},
        {"/define v= $+ $0|$v|$nick", "/run nick=x", "/run nick=x |ann |"},
        {"/aserv $0|/timer t 1 1 $0|/verbose $0", "/run x", ""},
        {"/run $0", "x", ""},
    };
    for (const auto& [script, words, said] : cases) {
        SetEvents({Concat("ON TEXT:*:#:", script)});
        Receive(Concat(":ann!a@h PRIVMSG #den :", words));
        clock.Advance(1s);
        EXPECT_EQ(Said(), said) << script;
    }
    Receive("PING /run");
    EXPECT_THAT(desktop.Programs, IsEmpty());

    // The stranger's whole text stays one argument, in spite of its blank and open quote. The /do
    // typed by the user may run its words.
    SetEvents({"ON TEXT:*:#:/run tell \"from $nick \" $0"});
    Receive(":ann!a@h PRIVMSG #den :-x \"y z");
    Window("#den").HandleInput("/do /run edit \"my file\"");
    EXPECT_THAT(desktop.Programs,
                ElementsAre(ElementsAre("tell", "from ann ", " -x \"y z"), ElementsAre("edit", "my file")));
}

TEST_F(ScriptTest, AStrangerStaysInTheFolderThatAScriptNames) {
    ASSERT_TRUE(std::filesystem::create_directory("pub"));
    ASSERT_TRUE(ReplaceFile("pub/menu", "soup") && ReplaceFile("secret", "key"));
    // The script's own ".." is followed; one that comes in with $1 or $2 is not. A DCC offer of
    // "secret" would show up in Said(), which gives other lines whole.
    SetEvents({"ON TEXT:*:#:/playfile pub/../pub/ $+ $1|/dcc send $nick pub/ $+ $2"});
    Receive(":ann!a@h PRIVMSG #den :../secret ../secret\r\n:ann!a@h PRIVMSG #den :menu");
    clock.Advance(1s);
    EXPECT_EQ(Said(), "soup|");
}

TEST_F(ScriptTest, AnUnknownAddressEarnsNoLevelThatGoesByAddress) {
    SetEvents({});
    // With no address known, a mask that names no nick fails if it asks for a certain user or
    // host. "*!*@*" asks for nothing, and "eve!e@home" is accepted for its nick.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*!*@boss.example", "", false},
        {"*!*@boss.example", "10.0.0.1", false},
        {"*!boss@*", "", false},
        {"*!*@10.0.0.*", "10.0.0.1", true},
        {"*!*@*", "", true},
        {"eve!e@home", "", true},
    };
    for (const auto& [mask, address, fires] : cases) {
        library.Events.SetLists("all", {mask}, {"ON DCCDONE:*:/BEEP"});
        const auto result =
            session.FireEvent({.Name = "ON DCCDONE", .Nick = "eve", .Address = address, .Text = "a"});
        EXPECT_EQ(result == EventResult::Handled, fires) << mask << " for " << address;
    }
}

TEST_F(ScriptTest, AScriptMayPullTheGroundFromUnderItself) {
    desktop.Answer = "x";
    // The link goes down while "$?" waits, and the script must still carry on to /display.
    desktop.WhileAsking = [&] { session.Connection().Shutdown(); };
    SetEvents({"ON TEXT:*:#:$?|/display on", "ON INCOMING:/exit|/display never"});
    Receive(":ann!a@h PRIVMSG #den :hi\r\n:ann!a@h PRIVMSG me :lost with the link");
    EXPECT_THAT(Printed(), Contains("on "));
    Settle();

    Connect();
    LogIn();
    Receive(":ann!a@h PRIVMSG me :hi");
    Settle();
    EXPECT_THAT(Printed(), Not(Contains("never ")));
    EXPECT_THAT(session.Conversations(), IsEmpty());
}

TEST_F(ScriptTest, PopupsNestAndKnowTheSelection) {
    // Dots give the depth. "..Odd" skips a level below "Hi", so it becomes a top item and keeps
    // its dots.
    const auto items =
        ParsePopups({"Modes", ".Deep", "", "..Op::/MODE $# +oo $1 $2", ".Mask:$addrmask", "Hi:x", "..Odd:y"});
    ASSERT_THAT(items, SizeIs(3));
    EXPECT_EQ(items[2].Caption, "..Odd");
    interpreter.RunPopup(Window("#den"), items[0].Items.at(0).Items.at(0).Commands,
                         {{.Nick = "ann", .IsOp = true}, {.Nick = "bob"}});
    Receive(":cy!c@h.d PRIVMSG me :hi");
    interpreter.RunPopup(Window("cy"), items[0].Items.at(1).Commands, {});
    EXPECT_THAT(Sent(), ElementsAre("MODE #den +oo ann bob ", "PRIVMSG cy :*!*@h.d "));
}

TEST(EventLevels, RefuseNamesThatWouldCorruptTheirFile) {
    TEventLevels levels;
    ASSERT_TRUE(levels.AddLevel("Old") && levels.AddLevel("b"));
    for (const char* name : {"", "levels", "B", "a]b", " a", "a\nb"}) {
        EXPECT_FALSE(levels.AddLevel(name)) << name;
        EXPECT_FALSE(levels.RenameLevel("Old", name)) << name;
    }
    const auto event = "ON TEXT:*:#:" + std::string(400, 'x');
    levels.SetLists("Old", {"z", "a", "", "a"}, {event});
    ASSERT_TRUE(levels.SaveEvents());
    ASSERT_TRUE(levels.RenameLevel("Old", "A"));
    // This save must also remove the section that the first one wrote under the old name.
    ASSERT_TRUE(levels.SaveEvents());

    EXPECT_THAT(TEventLevels().Levels(),
                ElementsAre(FieldsAre("A", ElementsAre("a", "z"), ElementsAre(event)),
                            FieldsAre("b", IsEmpty(), IsEmpty())));
    EXPECT_THAT(ReadFile(ConfigFile("events.ini")).Bytes, Not(HasSubstr("[Old]")));
}

} // namespace
} // namespace talvo
