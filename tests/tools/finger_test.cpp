/*
 * Runs the finger client against a loopback peer that plays the remote host, with a clock that
 * moves only when a test advances it. A request made for a session prints into that session, while
 * one made from the client's own buttons prints into its pane. The control character in front of a
 * printed line tells notices and errors apart from ordinary output. Since one request runs at a
 * time, the tests wait for the button to be enabled again before they start the next.
 */
#include "support/dialog_driver.h"
#include "support/loopback_peer.h"
#include "tools/finger/finger_client.h"
#include "tools/recorded_session.h"
#include "view/text_scroller.h"

#include <QComboBox>

namespace talvo {
namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::ElementsAre;
using testing::StartsWith;

class FingerTest : public testing::Test {
protected:
    // The button is disabled while a request runs, which makes it the sign that the client has
    // finished.
    bool Idle() const { return Control(client, "FingerBtn").isEnabled(); }
    StringList Pane() const { return Control<TTextScroller>(client, "TextScroller1").JoinedLines(); }

    // Plays the host for one request: takes the connection, compares the query byte for byte,
    // answers and hangs up. Closing is what marks the end of the answer, so the wait for idle
    // comes after it.
    void Answer(std::string_view query, std::string_view answer) {
        ASSERT_TRUE(host.Accept());
        EXPECT_EQ(host.WaitForBytes(std::ssize(query)), query);
        host.Send(answer);
        host.Close();
        ASSERT_TRUE(WaitUntil([&] { return Idle(); }));
    }

    TManualClock clock;
    TLoopbackPeer host;
    // The initializers depend on this order: the host listens first, and the client is then given
    // that port.
    std::uint16_t port = host.Listen();
    TFingerClient client{nullptr, port};
    TRecordedSession server;
};

TEST_F(FingerTest, PrintsTheWholeAnswerWhereItWasAskedAndRefusesOthersMeanwhile) {
    client.Finger(server.Session, "Ann@127.0.0.1");
    // The request arrives while the first one is running. It came from the client's own button, so
    // the refusal goes to the pane and not into the session.
    Press(client, "DnsBtn");
    // The tab is printed as two blanks, and "No plan." must appear although no line end follows
    // it.
    Answer("Ann \r\n", "Login:\tann\r\nNo plan.");
    EXPECT_THAT(server.Lines, ElementsAre("\017Connecting to 127.0.0.1", "-",
                                          "\017Finger client connected to 127.0.0.1  (127.0.0.1)",
                                          "\017Login:  ann", "\017No plan.", "\017Process Complete", "-"));
    EXPECT_THAT(Pane(), ElementsAre("\016Busy... wait for process to finish.", "-"));

    // An empty user name is allowed as long as there is a host; the query is then a blank and the
    // line end.
    Control<QComboBox>(client, "FingerAddressCombo").setEditText("@127.0.0.1");
    Press(client, "FingerBtn");
    Answer(" \r\n", "Nobody\n");
    EXPECT_THAT(Pane(), testing::Contains("\017Nobody"));
}

TEST_F(FingerTest, RefusesAddressesWithoutAHost) {
    // Neither address has a host part, so both are refused before any connection is made, and the
    // lines can be compared without waiting.
    client.Finger(server.Session, "");
    client.Finger(server.Session, "ann");
    EXPECT_THAT(server.Lines,
                ElementsAre("\016Please supply a person to finger", "\016Format is user@host", "-",
                            "\016No Local Host names allowed!", "\016Format is user@host", "-"));
}

TEST_F(FingerTest, ASilentHostTimesOutAndIsHungUpOn) {
    client.Finger(server.Session, "ann@127.0.0.1");
    ASSERT_TRUE(host.Accept());
    // Once the query has arrived the connection stands, so the timeout that follows concerns the
    // missing answer.
    host.WaitForLine("ann");
    clock.Advance(30s);
    EXPECT_EQ(server.Lines.back(), "\016Connection timed out");
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(WaitUntil([&] { return !host.IsConnected(); }));
}

TEST_F(FingerTest, ASlowAnswerIsAwaitedButNotForEver) {
    client.Finger(server.Session, "ann@127.0.0.1");
    ASSERT_TRUE(host.Accept());
    host.WaitForLine("ann");
    // A wait of 25 seconds is below the 30 that end a silent request, and new data starts that
    // wait again. A limit on the whole request applies as well: at 100 seconds the client is still
    // busy, and at 125 it gives up when the fifth line comes in.
    for (int line = 1; line <= 5; ++line) {
        ASSERT_FALSE(Idle());
        clock.Advance(25s);
        const auto printed = server.Lines.size();
        host.Send("more\n");
        ASSERT_TRUE(WaitUntil([&] { return server.Lines.size() > printed; }));
    }
    EXPECT_EQ(server.Lines.back(), "\016Connection timed out");
    EXPECT_TRUE(Idle());
}

TEST_F(FingerTest, AFailedConnectPrintsItsError) {
    // The temporary peer is gone at the end of this statement, which leaves a port number where
    // nobody listens.
    TFingerClient refused(nullptr, TLoopbackPeer().Listen());
    refused.Finger(server.Session, "ann@127.0.0.1");
    ASSERT_TRUE(WaitUntil([&] { return Control(refused, "FingerBtn").isEnabled(); }));
    EXPECT_THAT(server.Lines, ElementsAre(_, "-", StartsWith("\016Connection refused")));
}

TEST_F(FingerTest, OutputForAVanishedServerWindowIsDropped) {
    // The session is destroyed at the end of this statement, before the host answers. The request
    // still runs to its end, but its output must not turn up in the pane instead.
    client.Finger(std::make_unique<TRecordedSession>()->Session, "ann@127.0.0.1");
    Answer("ann \r\n", "Login: ann\n");
    EXPECT_THAT(Pane(), ElementsAre());
}

TEST_F(FingerTest, TheHistoryKeepsTheNewest25WhateverTheirCase) {
    // Makes 26 entries, one more than the history holds, so u0 drops out. Asking for "U7" then
    // moves the existing entry to the top without adding another, and u1 remains last.
    for (int user = 0; user <= 25; ++user) {
        client.Finger(server.Session, Concat('u', user, "@127.0.0.1"));
        Answer(Concat('u', user, " \r\n"), "");
    }
    client.Finger(server.Session, "U7@127.0.0.1");
    Answer("U7 \r\n", "");
    ASSERT_TRUE(client.SaveSettings());

    // A new client shows what was really saved, not what the first one still has in memory.
    const TFingerClient next;
    const auto& history = Control<QComboBox>(next, "FingerAddressCombo");
    ASSERT_EQ(history.count(), 25);
    EXPECT_EQ(history.itemText(0) + history.itemText(24), "u7@127.0.0.1u1@127.0.0.1");
}

TEST_F(FingerTest, LooksUpInBothDirections) {
    // One name and one address must give the same result, and the user part before the @ is
    // ignored.
    for (const auto* text : {"localhost", "ann@127.0.0.1"}) {
        server.Lines.clear();
        client.DnsLookup(server.Session, text);
        // DnsLookup has to print its first line before it returns, since back() needs a list that
        // is not empty.
        ASSERT_TRUE(WaitUntil([&] { return server.Lines.back() == "-"; }));
        EXPECT_THAT(server.Lines,
                    ElementsAre(StartsWith("\017Looking up "), StartsWith("\017Name: localhost"),
                                "\017Address: 127.0.0.1", "\017Process Complete", "-"));
    }

    server.Lines.clear();
    client.DnsLookup(server.Session, "ann@");
    ASSERT_TRUE(WaitUntil([&] { return server.Lines.back() == "-"; }));
    EXPECT_THAT(server.Lines, ElementsAre("\017Looking up ...", "\016Host not found", "-"));
}

} // namespace
} // namespace talvo
