/*
 * Feeds offers from other users to the session and checks what the user is asked, which files
 * appear and which lines are printed. Request only queues an offer and a later Tick handles it,
 * while tests that want the result at once use Handle. `desktop` plays the user: Answer holds the
 * reply, an empty one declines, and Requests records what was asked.
 */
#include "dcc/bio_card.h"
#include "support/dcc_fixture.h"

#include <filesystem>

#include <sys/stat.h>

namespace talvo {
namespace {

using namespace testing;

using OfferTest = TDccFixture;

TEST_F(OfferTest, AreHandledOneASecondAndDccBeforeBio) {
    settings.AutoAcceptDCC = true;
    Request("bob", Concat("BIO SEND user.bio ", PeerWords(), " 1"));
    Request("bob", Concat("DCC SEND a.txt ", PeerWords(), " 1"));
    Request("bob", "DCC GET a.txt");
    EXPECT_THAT(DataFiles(), IsEmpty());
    Tick();
    // Two ticks take the two DCC requests, though the card was offered first; the third tick gets
    // to the card.
    Tick();
    EXPECT_THAT(DataFiles(), ElementsAre("a.txt"));
    Tick();
    EXPECT_THAT(DataFiles(), UnorderedElementsAre("a.txt", "bob.Bio"));
}

TEST_F(OfferTest, SixPendingRaiseTheQuestion) {
    const auto flood = [&](int count) {
        for (int i = 0; i < count; ++i)
            Request("bob", Concat("DCC SEND a.txt ", PeerWords(), " 1"));
        Tick();
    };
    // With 5 pending, the tick asks about one file and leaves 4. Two more make 6, so the question
    // comes; left unanswered, it lets the tick go on with one offer, and 5 remain. One more makes
    // 6 again, and now "yes" drops them, so the last tick asks nothing.
    desktop.Answer.reset();
    flood(5);
    flood(2);
    desktop.Answer = "yes";
    flood(1);
    Tick();
    const auto* question =
        "There are 6 DCC messages pending. Do you want to cancel and suspend DCC activity?";
    EXPECT_THAT(desktop.Requests, ElementsAre(DataFile("a.txt"), question, DataFile("a.txt"), question));
    EXPECT_TRUE(session.CtcpDisabled());
}

TEST_F(OfferTest, AFloodCannotFillTheMemory) {
    for (int i = 0; i < 1100; ++i)
        emit session.OfferArrived(OfferKind::Dcc, "eve", "GET x");
    // Of the 1100 offers 1000 are kept; the other 100 do not even count.
    Tick();
    EXPECT_THAT(desktop.Requests, ElementsAre(StartsWith("There are 1000 ")));
}

TEST_F(OfferTest, AcceptingAutomaticallyEndsWhileTooManyChatsAreOpen) {
    settings.AutoAcceptDCC = true;
    desktop.Answer.reset();
    const auto offer = Concat("DCC CHAT chat ", PeerWords());
    for (int i = 0; i < 51; ++i)
        Handle("eve", offer);
    ASSERT_THAT(session.Conversations(), SizeIs(50));
    // The first 50 chats opened unasked, and the 51st led to the question about eve, which was
    // declined. With one closed 49 are open, so bob's chat is accepted without a question.
    session.Conversations().front()->Close();
    Handle("bob", offer);
    EXPECT_THAT(desktop.Requests, ElementsAre("eve"));
    EXPECT_THAT(session.Conversations(), SizeIs(50));
}

TEST_F(OfferTest, NamesStayInsideTheDownloadDirectory) {
    settings.DefaultDCCGetPath = "/downloads";
    // Declining keeps the test from writing to /downloads; only the proposed target matters.
    desktop.Answer.reset();
    // What follows the last slash or backslash is the name. Its parts are cut to eight and three
    // characters, as longfilename.html becomes longfile.htm, and a name without a dot gets one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"C:\\docs\\longfilename.html", "/downloads/longfile.htm"},
        {"readme", "/downloads/readme."},
        {"../../etc/Passwd.x", "/downloads/Passwd.x"},
        {"\"my file.txt\"", "/downloads/my file.txt"},
    };
    for (const auto& [offered, target] : cases) {
        Handle("bob", Concat("DCC SEND ", offered, ' ', PeerWords(), " 1"));
        EXPECT_THAT(std::exchange(desktop.Requests, {}), ElementsAre(target));
    }
}

TEST_F(OfferTest, CardsAreStoredUnderTheirSendersName) {
    settings.AutoAcceptDCC = true;
    WriteFile(OwnCardPath(), "mine");
    // A card sent as user.bio, in either case, is named after the first eight characters of its
    // sender's nick, or it would replace the user's own card. Another name is kept, in lower case.
    Handle("Bluebird42", Concat("BIO SEND USER.BIO ", PeerWords(), " 1"));
    Handle("User", Concat("BIO SEND user.bio ", PeerWords(), " 1"));
    Handle("eve", Concat("BIO SEND x/user.bio ", PeerWords(), " 1"));
    Handle("eve", Concat("BIO SEND ../Friend.bio ", PeerWords(), " 1"));
    EXPECT_THAT(DataFiles(),
                UnorderedElementsAre("user.bio", "Bluebird.Bio", "user.Bio", "eve.Bio", "friend.bio"));
    EXPECT_EQ(ReadFile(OwnCardPath()).Bytes, "mine");
}

TEST_F(OfferTest, BadOffersGetAnErrorAndTouchNoFile) {
    settings.AutoAcceptDCC = true;
    const std::string requests[] = {
        "DCC SEND",
        Concat("DCC SEND .. ", PeerWords(), " 1"),
        Concat("DCC SEND dir/ ", PeerWords(), " 1"),
        Concat("DCC SEND user.bio ", PeerWords(), " 1"),
        "DCC SEND a.txt nowhere 4000 1",
        "DCC SEND a.txt 0 4000 1",
        "DCC SEND a.txt 2130706433 0 1",
        "DCC SEND a.txt 2130706433 70000 1",
        "DCC CHAT chat 2130706433",
        Concat("BIO SEND notes.txt ", PeerWords(), " 1"),
    };
    for (const auto& request : requests) {
        Handle("eve", request);
        EXPECT_THAT(Printed(), Contains(StartsWith(Concat(LineKind::Error)))) << request;
    }
    EXPECT_THAT(DataFiles(), IsEmpty());
    EXPECT_THAT(session.Conversations(), IsEmpty());
}

TEST_F(OfferTest, OnlyPlainFilesAreWritten) {
    WriteFile("secret", "kept");
    WriteFile(OwnCardPath(), "mine");
    std::filesystem::create_symlink(FullPath("secret"), DataFile("link.txt"));
    // This is the user's own card under a second name: writing to it would change the card,
    // although the paths differ.
    std::filesystem::create_hard_link(OwnCardPath(), DataFile("twin.txt"));
    // A plain open of a pipe for writing waits for a reader, and there is none here.
    ASSERT_EQ(::mkfifo(DataFile("pipe.txt").c_str(), 0600), 0);
    for (const auto* name : {"link.txt", "twin.txt", "pipe.txt", "user.bio"}) {
        Handle("eve", Concat("DCC SEND ", name, ' ', PeerWords(), " 1"));
        EXPECT_THAT(Printed(), Contains(EndsWith(" from eve failed!"))) << name;
    }
    EXPECT_EQ(ReadFile("secret").Bytes, "kept");
    EXPECT_EQ(ReadFile(OwnCardPath()).Bytes, "mine");
}

TEST_F(OfferTest, AnExistingFileIsAskedAboutEvenWhenAcceptingAutomatically) {
    settings.AutoAcceptDCC = true;
    WriteFile(DataFile("a.txt"), "old");
    const auto offer = Concat("DCC SEND a.txt ", PeerWords(), " 1");
    desktop.Answer.reset();
    Handle("bob", offer);
    desktop.Answer = "yes";
    desktop.NewName = "renamed.txt";
    Handle("bob", offer);
    EXPECT_EQ(ReadFile(DataFile("a.txt")).Bytes, "old");
    EXPECT_TRUE(FileExists("renamed.txt"));
}

TEST_F(OfferTest, ClosingTheSessionDuringAQuestionStartsNothing) {
    WriteFile(DataFile("a.txt"), "old");
    // The session closes while the question is still open, so the answer comes back when nothing
    // may be started any more.
    desktop.WhileAsking = [&] { session.Close(); };
    Handle("bob", Concat("DCC SEND a.txt ", PeerWords(), " 1"));
    EXPECT_EQ(ReadFile(DataFile("a.txt")).Bytes, "old");
}

} // namespace
} // namespace talvo
