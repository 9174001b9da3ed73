// The whole core, from bytes in to bytes out, logged in as "me" to a server that the test plays.
#pragma once

#include "platform/folders.h"
#include "support/fake_desktop.h"
#include "support/loopback_peer.h"

#include <gmock/gmock.h>

namespace talvo {

// Lines from the server go straight into the connection through Receive(), while the client's
// replies travel over a real loopback socket and are read with Sent(). Signals from the session
// and its conversations fill two lists, which Printed() and Shown() empty as they return them.
class TCoreFixture : public testing::Test {
protected:
    TCoreFixture() {
        // The fake desktop finds conversations, and closes sessions on Exit(), by way of this
        // list.
        desktop.Servers.push_back(&interpreter);
        session.Connection().SetServerEntry(Concat("127.0.0.1:", server.Listen()));
        QObject::connect(&session, &TSession::LineAdded,
                         [this](std::string_view line) { printed_.emplace_back(line); });
        // Each conversation is hooked up when its opening is announced, so only lines added from
        // then on are recorded.
        QObject::connect(&session, &TSession::ConversationOpened, [this](TConversation* conversation) {
            QObject::connect(conversation, &TConversation::LineAdded,
                             [this](std::string_view line) { shown_.emplace_back(line); });
        });
    }

    void SetUp() override {
        Connect();
        LogIn();
        Forget();
    }

    void Connect() {
        session.Connection().Connect();
        AwaitConnection();
    }

    // Starts no connection itself; it only waits until both ends see one.
    void AwaitConnection() {
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(WaitUntil([&] { return session.Connection().IsConnected(); }));
    }

    // The last line goes without its line end, since Receive() adds one.
    void LogIn() { Receive(":irc.test 001 me :Welcome\r\n:irc.test 376 me :End of MOTD"); }

    void DropLink() {
        // Unread data can turn the close of a TCP socket into a reset, so it is read first. This
        // also discards it: a test that wants those lines must call Sent() before DropLink().
        Sent();
        server.Close();
        ASSERT_TRUE(WaitUntil([&] { return !session.Connection().IsConnected(); }));
    }

    void Receive(std::string_view line) { session.Connection().Receive(Concat(line, "\r\n")); }

    /// `names` are those of the others; a leading "@me" makes us an operator.
    TConversation& Join(std::string_view channel, std::string_view names) {
        Receive(Concat(":me!u@home JOIN ", channel));
        // With `names` as "@me bob" the list reads ":me @me bob". We are in it twice, and the
        // second entry carries the operator sign.
        Receive(Concat(":irc.test 353 me = ", channel, " :me ", names));
        Receive(Concat(":irc.test 366 me ", channel, " :End"));
        Forget();
        return Window(channel);
    }

    TConversation& Window(std::string_view name) {
        auto* conversation = session.FindMessageWindow(name);
        // Throws because a reference cannot be null, and gtest's ASSERT macros work only in
        // functions that return void. The test then fails with the name of the window.
        return conversation ? *conversation : throw std::runtime_error(Concat("no window for ", name));
    }

    StringList Names(std::string_view channel) {
        StringList entries;
        for (const auto& user : Window(channel).NamesList().Users())
            entries.push_back(user.Entry());
        return entries;
    }

    /// Gives everybody one level with these event lines.
    void SetEvents(StringList lines) {
        std::ignore = library.Events.AddLevel("all");
        // The mask fits any nick, user and host, so everyone falls under this level.
        library.Events.SetLists("all", {"*!*@*"}, std::move(lines));
        library.Events.SetEventsEnabled(true);
    }

    /// Each of these takes what has happened since it was last called.
    StringList Sent() { return server.TakeLines(); }
    StringList Printed() { return std::exchange(printed_, {}); } ///< in the server window
    StringList Shown() { return std::exchange(shown_, {}); }     ///< in any conversation

    void Forget() {
        Sent();
        Printed();
        Shown();
    }

private:
    // Declared before the session, and so destroyed after it: the handlers write to these lists
    // for as long as the session can emit.
    StringList printed_;
    StringList shown_;

protected:
    // The order matters from here on. Each object is built after those it is given by reference,
    // and destroyed before them: the session needs the desktop, `dcc` needs the session, and the
    // interpreter needs them all.
    TManualClock clock;
    TLoopbackPeer server;
    TFakeDesktop desktop;
    TScriptLibrary library;
    TSession session{DefaultProfileFile(),
                     {.Name = "My Name", .EMail = "user@home", .Nick1 = "me", .Nick2 = "me2"},
                     desktop};
    TDcc dcc{session, desktop};
    TInterpreter interpreter{session, dcc, library, desktop};
    TSettings& settings = session.Settings();
};

} // namespace talvo
