/*
 * Checks the sockets against a loopback peer, and the delayed deletion of objects. The common
 * theme is order: what happens to bytes, signals and deletions when a socket closes, a dialog runs
 * its own event loop, or a time limit passes.
 */
#include "platform/retire.h"
#include "platform/server_socket.h"
#include "support/loopback_peer.h"

#include <QEventLoop>
#include <QPointer>
#include <gmock/gmock.h>

namespace talvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Stands for a modal dialog that stays open for a moment.
void SitInANestedLoop() {
    // Events are handled in here while the caller's handler is still on the stack, just as under a
    // modal dialog.
    QEventLoop loop;
    QTimer::singleShot(30ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class SocketTest : public testing::Test {
protected:
    void Connect() {
        socket.Open("localhost", peer.Listen(), 0s);
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(WaitUntil([&] { return socket.IsConnected(); }));
    }

    TLoopbackPeer peer;
    TClientSocket socket;
};

TEST_F(SocketTest, AcceptedBytesLeaveEvenAfterClose) {
    Connect();
    // 12 MiB is more than the system takes at once, so part of it is still waiting when Close is
    // called. The peer must receive every byte before it sees the end of the connection.
    const std::string bytes(12 << 20, 'x');
    socket.Send(bytes);
    EXPECT_TRUE(socket.HasUnsent());
    socket.Close();
    EXPECT_EQ(peer.WaitForBytes(std::ssize(bytes)).size(), bytes.size());
    EXPECT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
}

TEST_F(SocketTest, WhatArrivesDuringADialogFollowsItInOrder) {
    Connect();
    StringList events;
    QObject::connect(&socket, &TClientSocket::Disconnected, [&] { events.emplace_back("closed"); });
    QObject::connect(&socket, &TClientSocket::Read, [&](std::string_view bytes) {
        // The second piece and the end of the connection both arrive while this handler is inside
        // the nested loop. If they were delivered there, "second" would be recorded before
        // "first".
        if (bytes == "first") {
            peer.Send("second");
            peer.Close();
            SitInANestedLoop();
        }
        events.emplace_back(bytes);
    });
    peer.Send("first");
    ASSERT_TRUE(WaitUntil([&] { return events.size() == 3; }));
    EXPECT_THAT(events, ElementsAre("first", "second", "closed"));
}

TEST_F(SocketTest, ReportsRefusalAndTimeOut) {
    TServerSocket listener;
    ASSERT_TRUE(listener.Listen(0));
    EXPECT_FALSE(TServerSocket().Listen(listener.Port()));
    // Closing the listener leaves a port number that nobody serves, so connecting to it is
    // refused.
    listener.Close();

    StringList events;
    QObject::connect(&socket, &TClientSocket::ConnectFailed,
                     [&](const auto& error) { events.push_back(error); });
    QObject::connect(&socket, &TClientSocket::TimedOut, [&] { events.emplace_back("late"); });
    TManualClock clock;
    socket.Open("127.0.0.1", listener.Port(), 30s);
    // The clock advances before the event loop can deliver the refusal, so the first attempt times
    // out. The second attempt gets its refusal, and advancing the clock afterwards shows that its
    // time limit no longer applies.
    clock.Advance(30s);
    socket.Open("127.0.0.1", listener.Port(), 30s);
    ASSERT_TRUE(WaitUntil([&] { return events.size() == 2; }));
    clock.Advance(60s);
    EXPECT_THAT(events, ElementsAre("late", "Connection refused"));
}

TEST(Retire, WaitsForTheDialogToClose) {
    const QPointer<QObject> object = new QObject;
    Retire(object);
    // The deletion waits until control is back in the outer loop, because code below the dialog
    // may still be using the object.
    SitInANestedLoop();
    EXPECT_TRUE(object);
    EXPECT_TRUE(WaitUntil([&] { return !object; }));
}

} // namespace
} // namespace talvo
