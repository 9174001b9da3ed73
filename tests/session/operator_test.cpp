/*
 * Checks what operator commands, dialogs and automatic reactions send to the server. Nothing sent
 * here is echoed back, so the member list changes only through lines that a test receives: after
 * /massop, bob still counts as no operator for /massdeop. Mode changes are gathered into batches,
 * and several tests pin down where a batch must end.
 */
#include "session/conversation/operator_actions.h"
#include "session/conversation/user_actions.h"
#include "support/core_fixture.h"

namespace talvo {
namespace {

using namespace testing;

class OperatorTest : public TCoreFixture {
protected:
    void SetUp() override {
        TCoreFixture::SetUp();
        Join("#den", "@me @ann +bob cy");
        // These messages make the addresses of ann and bob known. cy stays silent, so a ban on cy
        // can use nothing but the nick.
        Receive(":ann!a@one.example PRIVMSG #den :hi\r\n:bob!b@two.example PRIVMSG #den :hi");
    }

    TConversation& Den() { return Window("#den"); }
    UserList Users(std::string_view nicks) { return UsersFromNicks(Den(), nicks); }
};

TEST_F(OperatorTest, MassCommandsActOnThoseWhoAreThere) {
    settings.DefaultKickMsg = "out";
    // Members who are absent or already have the wanted state are skipped, and the mass commands
    // leave us out, though a plain /ban does not. The nick list ends at the first blank, so "bob
    // cy" kicks bob alone. Bans go three to a line.
    const std::pair<const char*, StringList> cases[] = {
        {"/massop #den ann,BOB,zed,cy", {"MODE #den +oo bob cy "}},
        {"/massdeop #den me,ann,bob", {"MODE #den -o ann "}},
        {"/masskick #den bob cy", {"KICK #den bob :out"}},
        {"/ban #den ann,bob,cy,me 3",
         {"MODE #den +bbb *!*@one.example *!*@two.example cy ", "MODE #den +b me "}},
        {"/massban #den bob 9", {"MODE #den +b bob!b@two.example "}},
        {"/masskickban #den cy", {"KICK #den cy :out", "MODE #den +b cy "}},
        {"/opnotice #den meet", {"NOTICE ann :-CHANOPS- #den:meet"}},
        {"/massop #none ann", {}},
    };
    for (const auto& [command, sent] : cases) {
        session.InterpretCommand(command);
        EXPECT_EQ(Sent(), sent) << command;
    }
}

TEST_F(OperatorTest, BatchesFitTheServerAndTheLine) {
    auto& big = Join("#big", "@me @X a b c d e f g @h+ @i @j @k @l @m @n @o @+p");
    ToggleOps(big, UsersFromNicks(big, "a,b,c,i,d,e,f,g"));
    EXPECT_THAT(Sent(), ElementsAre("MODE #big +oooooo a b c d e f ", "MODE #big +o g ", "MODE #big -o i "));
    // Eight nicks fill a message and p starts the next. Our own nick and X are left out, though
    // both are operators.
    SendToAllOps(big, "PRIVMSG", "hi");
    EXPECT_THAT(Sent(),
                ElementsAre("PRIVMSG h+,i,j,k,l,m,n,o :-CHANOPS- #big:hi", "PRIVMSG p :-CHANOPS- #big:hi"));

    Receive(":s 005 me MODES=2 :are supported");
    ToggleVoice(big, UsersFromNicks(big, "a,b,c,p"));
    EXPECT_THAT(Sent(), ElementsAre("MODE #big +vv a b ", "MODE #big +v c ", "MODE #big -v p "));
    // MODES=2 would allow both masks in one line, but 14 + 251 + 251 = 516 bytes are more than the
    // 510 that fit. The " banned by" part of a list entry is not sent.
    const std::string mask(250, 'm');
    Unban(big, {mask + " banned by ann", mask});
    EXPECT_THAT(Sent(), ElementsAre(Concat("MODE #big -b ", mask, ' '), Concat("MODE #big -b ", mask, ' ')));
}

TEST_F(OperatorTest, AKickBanOutlivesItsWindowButNotACancel) {
    settings.PromptForKickMsg = settings.DeopOnBan = true;
    settings.DefaultBanMethod = BanMaskKind::Domain;
    KickBan(Den(), Users("ann"), Sanction::KickBan);
    EXPECT_THAT(Sent(), IsEmpty());

    desktop.Answer = "enough";
    // The window closes while the question is open, so whatever is sent after the answer must not
    // depend on it.
    desktop.WhileAsking = [&] { Den().Close(); };
    KickBan(Den(), Users("ann"), Sanction::KickBan);
    EXPECT_THAT(Sent(),
                ElementsAre("MODE #den -o ann ", "MODE #den +b *!*@*.example ", "KICK #den ann :enough"));
}

TEST_F(OperatorTest, KeyAndLimitGoWithTheirLetters) {
    RequestModes(Den(), {.Moderated = true, .Limited = true, .ChannelKey = "unused", .ChannelLimit = "20"});
    Receive(":s 324 me #den +k old");
    RequestModes(Den(), {.Limited = true, .ChannelLimit = "20"});
    // The old key is taken off in a line of its own before the new one is set. The limit is left
    // out because Limited is not set, just as "unused" was left out above.
    RequestModes(Den(), {.Keyed = true, .ChannelKey = "new", .ChannelLimit = "20"});
    EXPECT_THAT(Sent(), ElementsAre("MODE #den +ml-intsp 20", "MODE #den +l-mintskp 20 old",
                                    "MODE #den -k old", "MODE #den +k-mintslp new"));
}

TEST_F(OperatorTest, AttacksOnAProtectedUserAreAnswered) {
    settings.EnableProtect = settings.EnableBanProtect = settings.EnableAutoOp = true;
    settings.ProtectList = {"ann"};
    settings.AutoopList = {"*!A@*.example"};
    // The order matters: ann must be kicked before the JOIN that earns +o, and the last line takes
    // our own operator status, after which a ban on ann gets no answer. x is not in the channel,
    // so there is nobody to punish.
    const std::pair<const char*, StringList> cases[] = {
        {":bob!b@h MODE #den -o ann", {"MODE #den -o+o bob ann"}},
        {":bob!b@h MODE #den +b ann!*@*",
         {"MODE #den -o-b+b bob ann!*@* bob!b@h", "KICK #den bob :That was a bad idea"}},
        {":bob!b@h KICK #den ann :x", {"KICK #den bob :Don't kick ann!*@*"}},
        {":ann!a@one.example JOIN #den", {"MODE #den +o ann"}},
        {":bob!b@h KICK #den cy :x", {}},
        {":x!s@h KICK #den ann :x", {}},
        {":bob!b@h MODE #den -o+b me ann!*@*", {}},
    };
    for (const auto& [line, sent] : cases) {
        Receive(line);
        EXPECT_EQ(Sent(), sent) << line;
    }
}

TEST_F(OperatorTest, ClonesAreThrownOutOnlyWhenAScriptAgrees) {
    Receive(":c1!x@clone JOIN #den\r\n:c2!y@clone JOIN #den\r\n:c2!y@clone PART #den");
    EXPECT_THAT(Sent(), IsEmpty());
    // The ":+" at the end lets the built-in ban and kicks follow the script. Without an event, c1
    // and c2 above caused nothing.
    SetEvents({"ON CLONES:#:found $CloneMask :+"});
    Receive(":c3!z@other JOIN #den\r\n:c4!z@clone JOIN #den");
    EXPECT_THAT(Sent(), ElementsAre("PRIVMSG #den :found *!*@clone ", "MODE #den +ib *!*@clone",
                                    "KICK #den c1 :", "KICK #den c4 :"));
    EXPECT_EQ(settings.DefaultBanMethod, BanMaskKind::Full);
}

TEST_F(OperatorTest, UsersAreProposedForAListOnce) {
    settings.IgnoreList = {"*!*@one.example"};
    // The same answer is given for bob and cy, and both copies are added: the check for a matching
    // mask is made on the proposal, not on the edited text.
    desktop.Answer = "edited";
    AddToOptionList(Den(), Users("me,ann,bob,cy"), OptionList::Ignore);
    EXPECT_THAT(desktop.Requests, ElementsAre(EndsWith("ignore list.|*!b@two.example"), EndsWith("|cy!*@*")));
    EXPECT_THAT(Printed(),
                ElementsAre(HasSubstr("can not add yourself"), HasSubstr("A matching mask for ann")));
    EXPECT_THAT(Sent(), ElementsAre("WHOIS cy"));
    EXPECT_THAT(settings.IgnoreList, ElementsAre(_, "edited", "edited"));
    EXPECT_FALSE(settings.EnableProtect);
}

TEST_F(OperatorTest, TheBanListIsDeliveredOutsideTheParser) {
    StringList entries;
    QObject::connect(&Den(), &TConversation::BanListReceived, [&](const auto& list) { entries = list; });
    // The entries are gathered until 368, and the signal waits for the event loop. The "x" is no
    // time and is shown as it came.
    Receive(":s 367 me #den *!*@h ann :x\r\n:s 367 me #den *!*@bad.example\r\n:s 368 me #den :End");
    EXPECT_THAT(entries, IsEmpty());
    Settle();
    EXPECT_THAT(entries, ElementsAre("*!*@h banned by ann on x", "*!*@bad.example"));
    Unban(Den(), {entries[1]});
    EXPECT_THAT(Sent(), ElementsAre("MODE #den -b *!*@bad.example "));
}

} // namespace
} // namespace talvo
