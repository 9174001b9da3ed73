/*
 * Runs whole transfers in which one session is both ends. Transfer types the command, and Relay
 * takes each request from the server's side and hands it back as if bob had sent it, so sender and
 * receiver meet over a real connection. The source and the target are separate files, and the
 * tests compare their contents as well as the printed results.
 */
#include "base/keywords.h"
#include "dcc/bio_card.h"
#include "support/dcc_fixture.h"

#include <filesystem>
#include <fstream>

namespace talvo {
namespace {

using namespace testing;

/// The real sender and the real receiver: every request that the session sends comes back to it from bob.
class RoundTripTest : public TDccFixture {
protected:
    void Relay(std::string_view keyword) {
        const auto line = server.WaitForLine(Concat(CtcpDelimiter, keyword));
        // Cut at the delimiters, a line such as `PRIVMSG bob :\1DCC SEND ...\1` has the request as
        // its second piece, at index 1.
        Handle("bob", Tokens(line, DelimiterSet(CtcpDelimiter)).at(1));
    }

    /// Returns the results that the two sides print.
    StringList Transfer(FileChoice choice) {
        desktop.Choice = choice;
        session.InterpretCommand("/DCC SEND bob A.bin");
        Relay("DCC SEND");
        if (choice == FileChoice::Resume) {
            Relay("DCC RESUME");
            Relay("DCC ACCEPT");
        }
        // Throws away what was printed while the offer was made, so that the results of the
        // transfer are left.
        Printed();
        EXPECT_TRUE(WaitUntil([&] { return !dcc.findChild<TTransfer*>(); }));
        auto results = Printed();
        std::erase(results, "-");
        return results;
    }

    const std::string target = DataFile("a.bin");
    const Matcher<std::string> completed = EndsWith("completed succesfully");
};

TEST_F(RoundTripTest, FilesArriveWholeFreshOrResumed) {
    const auto bytes = Pattern(300000);
    WriteFile("A.bin", bytes);
    // Neither size divides 300000: the last block holds 992 bytes with 1024 and 5088 with 8192.
    for (const auto* packetSize : {"1024", "8192"}) {
        settings.DCCBufferSize = packetSize;
        EXPECT_THAT(Transfer(FileChoice::Accept), ElementsAre(completed, completed));
        EXPECT_TRUE(ReadFile(target).Bytes == bytes);
    }
    // Nothing is there yet, a part that ends inside a block (123457 = 120 * 1024 + 577), and the
    // whole file, where no byte is left to send.
    for (const std::size_t present : {0, 123457, 300000}) {
        WriteFile(target, bytes.substr(0, present));
        EXPECT_THAT(Transfer(FileChoice::Resume), ElementsAre(completed, completed)) << present;
        EXPECT_TRUE(ReadFile(target).Bytes == bytes);
    }
}

TEST_F(RoundTripTest, AnEmptyFileFinishesOnBothSides) {
    WriteFile("A.bin", "");
    EXPECT_THAT(Transfer(FileChoice::Accept),
                UnorderedElementsAre(completed, EndsWith("Finished: 0 bytes received")));
    EXPECT_EQ(FileSizeOf(target), 0);
}

TEST_F(RoundTripTest, PositionsPassFourGigabytes) {
    // The tail begins 5000 bytes below 2^32 and ends 5000 above it, where a position kept in 32
    // bits would have wrapped to 5000.
    const std::int64_t start = (std::int64_t{1} << 32) - 5000;
    const auto tail = Pattern(10000);
    std::ofstream("A.bin").seekp(start) << tail;
    WriteFile(target, "");
    std::filesystem::resize_file(target, start);

    EXPECT_THAT(Transfer(FileChoice::Resume), ElementsAre(completed, completed));
    std::stringstream received;
    // Only the tail is read back, since the four gigabytes before it were never sent.
    received << std::ifstream(target).seekg(start).rdbuf();
    EXPECT_TRUE(received.str() == tail);
}

TEST_F(RoundTripTest, AReceivedCardIsAnnounced) {
    const TBioCard card{{"Real Name: Bob"}, Pattern(40000)};
    ASSERT_TRUE(SaveBioCard(OwnCardPath(), card));
    std::string announced;
    // Connected before the command, so that the announcement cannot be missed.
    QObject::connect(&dcc, &TDcc::BioCardReceived, [&](const std::string& path) { announced = path; });

    session.InterpretCommand("/BIO SEND bob");
    Relay("BIO SEND");
    ASSERT_TRUE(WaitUntil([&] { return !announced.empty(); }));
    EXPECT_THAT(desktop.Requests, ElementsAre("bob is delivery a bio form. Accept it?"));
    EXPECT_EQ(announced, DataFile("bob.Bio"));
    EXPECT_TRUE(DecodeBioCard(ReadFile(announced).Bytes) == card);
}

} // namespace
} // namespace talvo
