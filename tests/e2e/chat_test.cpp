/*
 * Drives the whole program through its windows, against a real server and other users on plain
 * sockets. A test types or clicks in a window and then checks what the other user hears and what
 * the windows show. Hear drops the lines that it passes, so the checks have to follow the order in
 * which the server sends.
 */
#include "e2e/program_fixture.h"

namespace talvo {
namespace {

using namespace testing;

using ChatStory = TProgramFixture;

TEST_F(ChatStory, AnEveningInAChannel) {
    TIrcUser ann(server, "ann", "127.0.0.2");
    ann.Join("#den");
    auto& status = LogIn();
    ExpectCaption(status, "irc.test:me");
    auto& den = Join(status, "#den");
    // Whoever enters an empty channel first becomes its operator, so ann has to join before the
    // program does.
    ExpectNames(den, "@ann me");

    Type(den, "hello, all");
    EXPECT_EQ(ann.HearText("PRIVMSG #den"), "hello, all");
    ExpectText(den, "<me> hello, all");
    ann.Send("PRIVMSG #den :grüß dich");
    ExpectText(den, "<ann> grüß dich");
    Type(den, "/me waves");
    ann.Hear("PRIVMSG #den :\1ACTION waves\1");
    ann.Send("PRIVMSG #den :\1ACTION waves back\1");
    ExpectText(den, "ann waves back");

    ann.Send("PRIVMSG me :psst");
    auto& query = Window(status, "ann");
    ExpectText(query, "<ann> psst");
    ann.Send("NICK anna");
    ExpectCaption(query, "anna");
    Type(den, "/nick myself");
    ExpectNames(den, "@anna myself");
    ExpectCaption(status, "irc.test:myself");
    Type(query, "yes?");
    EXPECT_THAT(ann.Hear("PRIVMSG anna :yes?"), StartsWith(":myself!"));

    ann.Send("TOPIC #den :Tea: at five");
    ExpectCaption(den, "Topic: Tea: at five");
    ann.Send("MODE #den +o myself");
    ExpectNames(den, "@anna @myself");

    TIrcUser bob(server, "bob", "127.0.0.3");
    bob.Join("#den");
    ExpectNames(den, "@anna @myself bob");
    Type(den, "/kick #den bob not today");
    EXPECT_EQ(bob.HearText("KICK #den bob"), "not today");
    ExpectText(den, "myself has kicked bob from #den (not today)");
    bob.Join("#den");
    bob.Send("PART #den");
    ExpectText(den, "has left #den");
    bob.Join("#den");
    bob.Send("QUIT :bedtime");
    ExpectText(den, "bedtime");
    ExpectNames(den, "@anna @myself");

    ann.Send("KICK #den myself :out");
    ExpectClosed(status, "#den");
    ExpectText(status, "anna has kicked you from #den (out)");
    auto& again = Join(status, "#den");
    ExpectCaption(again, "Topic: Tea: at five");
    // The wait for the reply also drops what ann has not read yet, bob's PART and QUIT among it.
    // Without that the next check would find bob's PART instead of the program's own.
    ann.Ping("myself");
    Click(again, "LeavethisChannel1");
    EXPECT_THAT(ann.Hear(" PART "), StartsWith(":myself!"));

    Type(Join(status, "#den"), "/quit good night");
    EXPECT_THAT(ann.Hear(" QUIT "), HasSubstr("good night"));
    ExpectOffline(status);
    EXPECT_THAT(form.Registry().Windows(), ElementsAre(&status));
}

TEST_F(ChatStory, ALongMessageArrivesWhole) {
    TIrcUser ann(server, "ann", "127.0.0.2");
    ann.Join("#den");
    auto& den = Join(LogIn(), "#den");
    // One unit has 1 + 1 + 2 + 3 + 4 = 11 bytes, so the text has 4400. An IRC line holds 512 at
    // most, so the text has to travel in pieces, and the cuts can fall inside characters of
    // different lengths. There are no blanks in it, because HearText would trim them at the end of
    // a piece.
    std::string text;
    for (int count = 0; count < 400; ++count)
        text += "a/é語🙂";

    for (const auto* command : {"", "/msg ann "}) {
        Type(den, command + text);
        std::string heard;
        // After a failure HearText returns nothing more, and without the second condition the loop
        // would not end.
        while (heard.size() < text.size() && !HasFailure()) {
            const auto piece = ann.HearText(*command ? "PRIVMSG ann" : "PRIVMSG #den");
            // QString replaces broken UTF-8, so a piece that was cut inside a character does not
            // survive the conversion there and back.
            EXPECT_EQ(QString::fromStdString(piece).toStdString(), piece) << "cut inside a character";
            heard += piece;
        }
        EXPECT_EQ(heard, text);
    }
}

TEST_F(ChatStory, LoginNeedsThePasswordAndAFreeNick) {
    const TIrcServer club("club.test", "sesame");
    auto& refused = OpenConnection(club, "me", "", "wrong");
    Click(refused, "ConnectBtn");
    ExpectText(refused, "SHUTDOWN");
    ExpectOffline(refused);

    TIrcUser first(club, "me", "127.0.0.2", "sesame");
    // Its first nick is taken by `first`, so it logs in under the second one. The third connection
    // finds both taken and has to ask.
    auto& second = OpenConnection(club, "me", "me2", "sesame");
    Connect(second);
    ExpectCaption(second, "club.test:me2");

    auto& third = OpenConnection(club, "me", "me2", "sesame");
    // The answer is arranged before connecting, because the question comes up during the login.
    ExpectEntry("Nickname Conflict", "me3");
    Connect(third);
    ExpectCaption(third, "club.test:me3");
    first.Ping("me3");
}

TEST_F(ChatStory, TwoServersKeepApartAndOnlyTheOneToldToReconnects) {
    TIrcServer other("other.test");
    TIrcUser ann(server, "ann", "127.0.0.2");
    TIrcUser bob(other, "bob", "127.0.0.3");
    ann.Join("#den");
    bob.Join("#den");
    auto& here = LogIn();
    auto& there = OpenConnection(other, "me");
    // Switched on after `here` has logged in and before `there` connects: only the second one is
    // expected to come back after its server restarts.
    SwitchOn({"AutoReconnect"});
    Connect(there);
    auto& denHere = Join(here, "#den");
    auto& denThere = Join(there, "#den");
    ExpectNames(denHere, "@ann me");
    ExpectNames(denThere, "@bob me");

    Type(denHere, "for ann");
    Type(denThere, "for bob");
    EXPECT_EQ(ann.HearText("PRIVMSG"), "for ann");
    EXPECT_EQ(bob.HearText("PRIVMSG"), "for bob");

    server.Restart();
    ExpectOffline(here);
    ExpectClosed(here, "#den");
    bob.Send("PRIVMSG #den :still there");
    ExpectText(denThere, "<bob> still there");

    // Removes the text of the first login, which would otherwise satisfy the wait for the second.
    Type(there, "/clear");
    other.Restart();
    ExpectText(there, "You are now logged on");
    // The restarted server has forgotten its channels and dropped bob, so the program enters an
    // empty #den and becomes its operator.
    ExpectNames(Join(there, "#den"), "@me");
    ExpectOffline(here);

    // A disconnection that the user asks for lasts, even with AutoReconnect on.
    Click(there, "DisconnectBtn");
    ExpectOffline(there);
}

} // namespace
} // namespace talvo
