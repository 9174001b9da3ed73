/*
 * Receives files from a loopback peer and checks what is acknowledged, what stays on disk and
 * which verdict is printed. The usual path is Offer, accept on the peer, then send in steps and
 * wait for the acknowledgement, so that a read is known to be handled before the clock moves or
 * more bytes go out. AskToResume starts from a partial file instead.
 */
#include "support/dcc_fixture.h"
#include "support/file_size_limit.h"

namespace talvo {
namespace {

using namespace testing;

class ReceiverTest : public TDccFixture {
protected:
    void Offer(std::string_view size) { Handle("bob", Concat("DCC SEND a.bin ", PeerWords(), ' ', size)); }

    // Leaves the receiver waiting for an ACCEPT; the requested position is the length of the
    // partial file.
    void AskToResume(std::string_view partial, std::string_view size) {
        WriteFile(target, partial);
        desktop.Choice = FileChoice::Resume;
        Offer(size);
        EXPECT_EQ(server.WaitForLine("RESUME"),
                  Concat("PRIVMSG bob :\1DCC RESUME a.bin ", peerPort, ' ', partial.size(), '\1'));
    }

    bool Ends(std::string_view verdict) {
        return Prints(Concat("DCC get of ", LowerCase(target), " from bob ", verdict));
    }

    const std::string target = DataFile("a.bin");
};

TEST_F(ReceiverTest, AcknowledgesEveryReadAndFiresTheEvent) {
    SetEvents({"ON DCCDONE:*.bin:/MSG $nick $address $filename $filesize $rate"});
    Offer("10");
    ASSERT_TRUE(peer.Accept());
    peer.Send("0123");
    // The acknowledgement carries the total so far, so the second one is 10, not 6.
    EXPECT_EQ(peer.WaitForBytes(4), Ack(4));
    // Two ticks for 10 bytes give the rate of 5 in the event's message.
    Tick();
    Tick();
    peer.Send("456789");
    EXPECT_EQ(peer.WaitForBytes(4), Ack(10));
    EXPECT_TRUE(Ends("completed succesfully"));
    EXPECT_THAT(Sent(), ElementsAre(Concat("PRIVMSG bob :127.0.0.1 ", target, " 10 5 ")));
    EXPECT_EQ(ReadFile(target).Bytes, "0123456789");
}

TEST_F(ReceiverTest, WithoutASizeReadsUntilTheSenderCloses) {
    Offer("");
    ASSERT_TRUE(peer.Accept());
    peer.Send("one");
    EXPECT_EQ(peer.WaitForBytes(4), Ack(3));
    peer.Send(Pattern(30000));
    peer.Close();
    // Without a size, closing is the normal end: 3 + 30000 bytes.
    EXPECT_TRUE(Ends("Finished: 30003 bytes received"));

    Offer("");
    dcc.findChildren<TFileReceiver*>().back()->Cancel();
    EXPECT_TRUE(Ends("failed!"));
}

TEST_F(ReceiverTest, TimesOutASenderThatFallsSilentButNotASlowOne) {
    using namespace std::chrono_literals;
    Offer("10");
    ASSERT_TRUE(peer.Accept());
    peer.Send("0123");
    EXPECT_EQ(peer.WaitForBytes(4), Ack(4));
    clock.Advance(20s);
    peer.Send("45");
    EXPECT_EQ(peer.WaitForBytes(4), Ack(6));
    // 49 seconds have passed since the first bytes but 29 since the last; the second added below
    // makes 30, the limit.
    clock.Advance(29s);
    EXPECT_THAT(Printed(), IsEmpty());

    clock.Advance(1s);
    EXPECT_THAT(Printed(),
                ElementsAre(Concat(LineKind::Error, "Connection Timed Out"), EndsWith("failed!"), "-"));
    EXPECT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
    EXPECT_EQ(ReadFile(target).Bytes, "012345");
}

TEST_F(ReceiverTest, OnlyATimeOutOfNoneWaitsForASilentSender) {
    using namespace std::chrono_literals;
    // Zero turns the limit off; with 30 a silent sender times out even when the size is unknown.
    const std::tuple<const char*, const char*, bool> cases[] = {{"0", "10", false}, {"30", "", true}};
    for (const auto& [timeOut, size, timesOut] : cases) {
        settings.DccFileTimeOut = timeOut;
        Offer(size);
        ASSERT_TRUE(peer.Accept());
        peer.Send("0123");
        EXPECT_EQ(peer.WaitForBytes(4), Ack(4));
        clock.Advance(100s);
        EXPECT_EQ(std::ranges::count(Printed(), Concat(LineKind::Error, "Connection Timed Out")), timesOut)
            << timeOut;
        // The transfer without a limit is still running and has to end before the next round uses
        // the same target.
        dcc.findChildren<TFileReceiver*>().back()->Cancel();
        peer.Close();
    }
}

TEST_F(ReceiverTest, FailsOnTooLittleTooMuchOrNoSender) {
    for (const auto* bytes : {"123", "123456"}) {
        Offer("5");
        ASSERT_TRUE(peer.Accept());
        peer.Send(bytes);
        peer.Close();
        EXPECT_TRUE(Ends("failed!")) << bytes;
    }
    // The listener is a temporary that is gone after this statement, so nothing is ever sent.
    Handle("bob", Concat("DCC SEND a.bin 2130706433 ", TLoopbackPeer().Listen(), " 5"));
    EXPECT_TRUE(Ends("failed!"));
}

TEST_F(ReceiverTest, AcknowledgesNothingThatAFullDiskRefused) {
    Offer("200");
    ASSERT_TRUE(peer.Accept());
    {
        // The limit holds only inside this block; the write fails, and not even the first 100
        // bytes are acknowledged.
        const TFileSizeLimit fullDisk(100);
        peer.Send(Pattern(200));
        ASSERT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
    }
    EXPECT_EQ(peer.TakeBytes(), "");
    EXPECT_TRUE(Ends("failed!"));
}

TEST_F(ReceiverTest, ContinuesExactlyWhereTheSenderAccepts) {
    AskToResume("abcdXXXXX", "6");
    // The port is right but the nick is wrong, and the request to bob stays open.
    Handle("eve", Concat("DCC ACCEPT a.bin ", peerPort, " 4"));
    EXPECT_TRUE(Prints("No resume server window found"));
    // Bob goes back to 4, so the 5 bytes after it must be gone once "ef" is added.
    Handle("bob", Concat("DCC ACCEPT a.bin ", peerPort, " 4"));
    ASSERT_TRUE(peer.Accept());
    peer.Send("ef");
    EXPECT_EQ(peer.WaitForBytes(4), Ack(6));
    EXPECT_TRUE(Ends("completed succesfully"));
    EXPECT_EQ(ReadFile(target).Bytes, "abcdef");
}

TEST_F(ReceiverTest, DoesNotWaitForeverToResumeACompleteFile) {
    AskToResume("abcd", "4");
    // The partial file already has the offered 4 bytes, so silence counts as success after 10
    // seconds.
    clock.Advance(std::chrono::seconds(10));
    EXPECT_TRUE(Ends("completed succesfully"));
}

TEST_F(ReceiverTest, RefusesAPositionOutsideTheFile) {
    // The positions lie past the 4 bytes held, below zero, and past the offered size of 3.
    const std::pair<const char*, int> cases[] = {{"10", 5}, {"10", -1}, {"3", 4}};
    for (const auto& [size, position] : cases) {
        AskToResume("abcd", size);
        Handle("bob", Concat("DCC ACCEPT a.bin ", peerPort, ' ', position));
        EXPECT_TRUE(Ends("failed!")) << position;
        EXPECT_EQ(ReadFile(target).Bytes, "abcd");
    }
}

TEST_F(ReceiverTest, TwoTransfersNeverShareATarget) {
    Offer("4");
    ASSERT_TRUE(peer.Accept());
    peer.Send("ab");
    // Makes sure that the first transfer has the file before the second asks for it.
    peer.WaitForBytes(4);
    Offer("4");
    EXPECT_TRUE(Ends("failed!"));
    peer.Send("cd");
    EXPECT_TRUE(Ends("completed succesfully"));
    EXPECT_EQ(ReadFile(target).Bytes, "abcd");
}

} // namespace
} // namespace talvo
