/*
 * Plays the receiving end of a file offer against the real sender and checks what goes over the
 * wire. Offer makes the offer and takes the port from the line that the server sees; the peer then
 * connects there, reads blocks and answers with acknowledgements. OfferBytes keeps the contents in
 * `bytes`, so that a test can compare what the peer got with slices of them. How a transfer ended
 * is read from the line that the session prints.
 */
#include "support/dcc_fixture.h"

#include <filesystem>

namespace talvo {
namespace {

using namespace testing;

class SenderTest : public TDccFixture {
protected:
    /// Returns the port of the offer.
    std::uint16_t Offer(const std::string& path) {
        EXPECT_TRUE(dcc.OfferFile("bob", path, OfferKind::Dcc));
        offer = server.WaitForLine("DCC SEND");
        const auto words = Tokens(offer);
        // The port is the last word but one, as the size follows it.
        return ParsePort(words.at(words.size() - 2)).value();
    }

    std::uint16_t OfferBytes(std::size_t size) {
        WriteFile("a.bin", bytes = Pattern(size));
        return Offer("a.bin");
    }

    bool Completes() { return Prints("DCC Send of a.bin to bob completed succesfully"); }
    bool Fails() { return Prints("DCC Send of a.bin to bob failed!"); }

    std::string offer;
    std::string bytes;
};

TEST_F(SenderTest, OffersAReadOnlyFileUnderOneWordOrNothingAtAll) {
    EXPECT_FALSE(dcc.OfferFile("bob", "missing", OfferKind::Dcc));
    WriteFile("My Report.TXT", "hello");
    std::filesystem::permissions("My Report.TXT", std::filesystem::perms::owner_read);
    const auto port = Offer("My Report.TXT");
    EXPECT_EQ(offer, Concat("PRIVMSG bob :\1DCC SEND my_report.txt 2130706433 ", port, " 5\1"));

    session.Connection().Shutdown();
    EXPECT_FALSE(dcc.OfferFile("bob", "My Report.TXT", OfferKind::Dcc));
}

TEST_F(SenderTest, SendsOneBlockOfTheChosenSizeAndWaits) {
    // A leading blank is ignored, 0 and text that is no number give 1024, and 9999 is cut to 8192.
    const std::pair<const char*, int> cases[] = {{" 512", 512}, {"0", 1024}, {"x", 1024}, {"9999", 8192}};
    for (const auto& [option, size] : cases) {
        settings.DCCBufferSize = option;
        ASSERT_TRUE(peer.Connect(OfferBytes(20000)));
        EXPECT_EQ(peer.WaitForBytes(size), bytes.substr(0, size));
        // The file is larger than any of these blocks, so silence here means that the sender waits
        // for an acknowledgement.
        Settle();
        EXPECT_EQ(peer.TakeBytes(), "") << option;
    }
}

TEST_F(SenderTest, ReadsSplitAndBunchedAcknowledgementsFromItsOnlyPeer) {
    const auto port = OfferBytes(2500);
    ASSERT_TRUE(peer.Connect(port));
    auto received = peer.WaitForBytes(1024);
    EXPECT_FALSE(TLoopbackPeer().Connect(port));

    peer.Send(Ack(1024).substr(0, 3));
    Settle();
    peer.Send(Ack(1024).substr(3));
    received += peer.WaitForBytes(1024);
    // The repeated 1024 releases nothing; 2048 releases the last block, 2500 - 2048 = 452 bytes.
    peer.Send(Ack(1024) + Ack(2048));
    received += peer.WaitForBytes(452);
    EXPECT_EQ(received, bytes);
    peer.Send(Ack(2400) + Ack(2500));
    EXPECT_TRUE(Completes());
}

TEST_F(SenderTest, FailsUnlessEverythingWasSentAndAcknowledged) {
    const std::function<void()> mishaps[] = {
        [&] { peer.Send(Ack(5000)); },
        [&] { peer.Send(Ack(0xFFFFFFFF)); },
        [&] { peer.Close(); },
        [&] { dcc.findChildren<TFileSender*>().back()->Cancel(); },
        [&] {
            // The first block is out already, so its acknowledgement makes the sender read on at
            // 1024, where the file now ends.
            std::filesystem::resize_file("a.bin", 1024);
            peer.Send(Ack(1024));
        },
        [&] { session.Close(); },
    };
    // Closing the session stands last, because each turn before it needs the session for a new
    // offer.
    for (const auto& mishap : mishaps) {
        ASSERT_TRUE(peer.Connect(OfferBytes(5000)));
        peer.WaitForBytes(1024);
        mishap();
        EXPECT_TRUE(Fails()) << "mishap " << &mishap - mishaps;
        EXPECT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
    }
}

TEST_F(SenderTest, ResumesOnlyForItsPartnerAndInsideTheFile) {
    auto port = OfferBytes(9000);
    Handle("eve", Concat("DCC RESUME a.bin ", port, " 5000"));
    EXPECT_TRUE(Prints(Concat("No resume server window found running on port ", port)));
    // The port finds the offer: the nick matches in either case, and the name in the request does
    // not count.
    Handle("BOB", Concat("DCC RESUME \"any name\" ", port, " 8000"));
    EXPECT_EQ(server.WaitForLine("ACCEPT"), Concat("PRIVMSG bob :\1DCC ACCEPT a.bin ", port, " 8000\1"));
    ASSERT_TRUE(peer.Connect(port));
    EXPECT_EQ(peer.WaitForBytes(1000), bytes.substr(8000));
    Handle("bob", Concat("DCC RESUME a.bin ", port, " 0"));
    // Acknowledgements count from the start of the file, so 9000 ends a transfer that sent only
    // 1000 bytes. The late request for position 0 has changed nothing.
    peer.Send(Ack(9000));
    EXPECT_TRUE(Completes());

    for (const int position : {9001, -1}) {
        port = OfferBytes(9000);
        Handle("bob", Concat("DCC RESUME a.bin ", port, ' ', position));
        EXPECT_THAT(Printed(), IsSupersetOf({"\x0e"
                                             "Error finding resume position in file.",
                                             "\aDCC Send of a.bin to bob failed!"}));
    }
}

} // namespace
} // namespace talvo
