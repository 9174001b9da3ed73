/*
 * Runs chats against a loopback peer, both offered and accepted. The fixture class records in
 * `shown` the lines of the conversations that open, and the tests wait on its last line because
 * data arrives through the event loop.
 */
#include "support/dcc_fixture.h"

namespace talvo {
namespace {

using namespace testing;

class ChatTest : public TDccFixture {
protected:
    ChatTest() {
        QObject::connect(&session, &TSession::ConversationOpened, &dcc, [this](TConversation* opened) {
            chat = opened;
            // The view need only be valid during the signal, since emplace_back keeps a copy.
            QObject::connect(opened, &TConversation::LineAdded, &dcc,
                             [this](std::string_view line) { shown.emplace_back(line); });
        });
    }

    /// Returns the port of the offer.
    std::uint16_t Offer() {
        dcc.OfferChat("bob");
        const auto request = server.WaitForLine("PRIVMSG bob :\1DCC CHAT chat 2130706433 ");
        return ParsePort(Tokens(request, Blanks.With("\1")).back()).value();
    }

    bool Shows(std::string_view line) {
        return WaitUntil([&] { return !shown.empty() && shown.back() == line; });
    }

    TConversation* chat = nullptr;
    StringList shown;
};

TEST_F(ChatTest, AnOfferedChatCarriesLinesAndActionsBothWays) {
    const auto port = Offer();
    EXPECT_THAT(shown, ElementsAre("\tWaiting for DCC Session to be established..."));
    ASSERT_TRUE(peer.Connect(port));
    ASSERT_TRUE(Shows("\tDCC Session established"));
    // The offer serves one caller; a second cannot connect to its port.
    EXPECT_FALSE(TLoopbackPeer().Connect(port));

    chat->HandleInput("hi");
    chat->HandleInput("/ME nods");
    // The first line makes 4 bytes and the action 15.
    EXPECT_EQ(peer.WaitForBytes(19), "hi\r\n\1ACTION nods\1\r\n");

    shown.clear();
    peer.Send("hel");
    // Lets the half line arrive alone, so that the next read has to complete it.
    Settle();
    peer.Send("lo\r\n\1ACTION waves\1\r\n\1ACTION\1\r\n\1ACTION \1\r\n\1ping 123\1\n");
    ASSERT_TRUE(Shows("[CTCP-PING] bob 123"));
    const auto empty = Concat(LineKind::Action, "bob ");
    EXPECT_THAT(shown, ElementsAre("<bob> hello", AllOf(HasSubstr("bob waves"), Not(HasSubstr("\1"))), empty,
                                   empty, _));

    Printed();
    chat->Close();
    EXPECT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
    EXPECT_THAT(Printed(), ElementsAre("\tConnection closed"));
}

TEST_F(ChatTest, AnAcceptedChatLosesNothingOfALineWithoutEnd) {
    Handle("bob", Concat("DCC CHAT chat ", PeerWords()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(Shows("\tDCC Session established"));
    shown.clear();
    Printed();

    // No newline is sent, so the text is cut every 4096 bytes and the close must hand over the
    // last 7.
    const std::string piece(4096, 'x');
    peer.Send(piece + piece + "the end");
    peer.Close();
    ASSERT_TRUE(Shows("\tDCC Session Closed"));
    EXPECT_THAT(shown, ElementsAre("<bob> " + piece, "<bob> " + piece, "<bob> the end", _));
    chat->Close();
    EXPECT_THAT(Printed(), ElementsAre("\tConnection closed"));
}

TEST_F(ChatTest, ClosingAWaitingChatWithdrawsTheOffer) {
    const auto port = Offer();
    chat->Close();
    EXPECT_FALSE(peer.Connect(port));
}

} // namespace
} // namespace talvo
