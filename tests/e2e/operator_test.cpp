/*
 * Plays an operator's stories against the test server, with ann, bob and others as users who see
 * the effects from outside. The fixture has me found #den before the others join, so me is its
 * operator from the start. Most steps pick entries, click a menu item, then wait for the names
 * list or for a line that a user hears. Where nothing visible tells that a command has arrived,
 * CatchUp stands in for the wait.
 */
#include "e2e/program_fixture.h"
#include "windows/row_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>

namespace talvo {
namespace {

using namespace testing;

class OperatorStory : public TProgramFixture {
protected:
    OperatorStory() {
        ann.Join("#den");
        bob.Join("#den");
        ExpectNames(den, "@me ann bob");
    }

    void Apply(const char* menuItem, const StringList& entries) {
        Select(den, entries);
        Click(den, menuItem);
    }

    /// Returns when the server has carried out all that the program has sent, and it has read the outcome.
    void CatchUp() {
        // The first reply comes behind whatever the program sent before, so the server has handled
        // that. The second ping travels behind the outcome, so the program has read it when it
        // replies.
        ann.Ping("me");
        ann.Ping("me");
    }

    // Sends the raw line, as the join is meant to fail, and waits for the numeric between spaces:
    // BadKey with the key old sends JOIN #den old and waits for 475.
    static void ExpectRefused(TIrcUser& user, std::string_view numeric, std::string_view key = {}) {
        user.Send(Concat("JOIN #den ", key));
        user.Hear(Concat(' ', numeric, ' '));
    }

    // The order of these members counts: me has to be in #den before the constructor body lets ann
    // and bob join, or one of them would be its operator.
    TServerWindow& status = LogIn();
    TMessageWindow& den = Join(status, "#den");
    TIrcUser ann{server, "ann", "127.0.0.2"};
    TIrcUser bob{server, "bob", "127.0.0.3"};
};

constexpr auto ChannelFull = "471";
constexpr auto Banned = "474";
constexpr auto BadKey = "475";

TEST_F(OperatorStory, ActionsOnASelectionTakeEffect) {
    Apply("OpMenuItem", {"ann", "bob"});
    ExpectNames(den, "@ann @bob @me");
    Click(den, "OpMenuItem");
    ExpectNames(den, "@me ann bob");
    Apply("SetVoiceMenuItem", {"bob"});
    ExpectNames(den, "@me ann bob+");

    SwitchOn({"PromptForKickMsg"});
    ExpectEntry("Kick", "cool off");
    Apply("KickMenuItem", {"bob+"});
    EXPECT_EQ(bob.HearText("KICK #den bob"), "cool off");
    ExpectNames(den, "@me ann");
    bob.Join("#den");

    ExpectEntry("Kick", "enough");
    Apply("KickBanMenuItem", {"bob"});
    bob.Hear("KICK #den bob");
    ExpectRefused(bob, Banned);
    ExpectNames(den, "@me ann");
    Apply("BanMenuItem", {"ann"});
    // BanMenuItem leaves ann in the channel. Were the ban still on its way when she parts, she
    // could come back in.
    CatchUp();
    ann.Send("PART #den");
    ExpectRefused(ann, Banned);

    bool lifted = false;
    driver.Expect([&](QDialog& dialog) {
        // The entries come from the server while the dialog is open, so the ping lets them arrive
        // before they are counted: one ban for bob and one for ann.
        ann.Ping("me");
        auto& bans = Control<QListWidget>(dialog, "BanListBox");
        EXPECT_EQ(bans.count(), 2);
        bans.selectAll();
        Click(dialog, "UnbanBtn");
        lifted = true;
    });
    Click(den, "ShowChanneBanlist1");
    Await([&] { return lifted; }, "the ban list");
    CatchUp();
    ann.Join("#den");
    bob.Join("#den");
}

TEST_F(OperatorStory, TheTopicAndModeDialogs) {
    // The topic has 13 + 260 = 273 characters, and ann has to hear them all plus the one typed at
    // the end, so the dialog may not cut the text.
    const auto topic = "Tea at five, " + std::string(260, 'z');
    Type(den, "/topic #den " + topic);
    CatchUp();
    driver.Expect([](QDialog& dialog) {
        auto& edit = Control<QLineEdit>(dialog, "TopicEdit");
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClicks(&edit, "!");
        QTest::keyClick(&edit, Qt::Key_Return);
    });
    Click(den, "SetChannelTopic1");
    EXPECT_EQ(ann.HearText("TOPIC #den"), topic + '!');

    const auto editModes = [&](const std::function<void(QDialog&)>& edit) {
        driver.Expect([&](QDialog& dialog) {
            edit(dialog);
            Click(dialog, "OKBtn");
        });
        Click(den, "SetChannelMode1");
        CatchUp();
    };
    TIrcUser cy(server, "cy", "127.0.0.4");
    // With me, ann and bob inside, a limit of 3 is full, so cy is refused with 475 for a wrong key
    // and with 471 for the right one. That tells the keys apart without letting cy in. With the
    // key off and a limit of 4 there is room for cy.
    editModes([](QDialog& dialog) {
        Click(dialog, "Keyed");
        Fill(dialog, "ChannelKey", "old");
        Click(dialog, "Limit");
        Fill(dialog, "ChannelLimit", "3");
    });
    ExpectRefused(cy, BadKey);
    ExpectRefused(cy, ChannelFull, "old");
    editModes([](QDialog& dialog) { Fill(dialog, "ChannelKey", "new"); });
    ExpectRefused(cy, BadKey, "old");
    ExpectRefused(cy, ChannelFull, "new");
    editModes([](QDialog& dialog) {
        Click(dialog, "Keyed");
        Fill(dialog, "ChannelLimit", "4");
    });
    cy.Join("#den");
}

TEST_F(OperatorStory, AFriendIsOppedAndDefended) {
    SwitchOn({"EnableAutoOp", "EnableBanProtect"});
    ExpectEntry("Auto Op", "ann!*@*");
    Apply("AutoOpUser1", {"ann"});
    ExpectEntry("Protect", "ann!*@*");
    Click(den, "ProtectUser1");
    ann.Send("PART #den");
    ann.Join("#den");
    ExpectNames(den, "@ann @me bob");

    const auto offend = [&](std::string_view line) {
        Apply("OpMenuItem", {"bob"});
        ExpectNames(den, "@ann @bob @me");
        bob.Send(line);
    };
    offend("MODE #den -o ann");
    ExpectText(den, "me sets mode: -o+o bob ann");
    ExpectNames(den, "@ann @me bob");

    offend("KICK #den ann");
    EXPECT_THAT(bob.HearText("KICK #den bob"), StartsWith("Don't kick ann"));
    ann.Join("#den");
    bob.Join("#den");
    ExpectNames(den, "@ann @me bob");

    offend("MODE #den +b ann!*@*");
    EXPECT_EQ(bob.HearText("KICK #den bob"), "That was a bad idea");
    ExpectRefused(bob, Banned);
    // ann can come back only if the ban on her has been lifted too.
    ann.Send("PART #den");
    ann.Join("#den");
}

TEST_F(OperatorStory, ClonesAreThrownOut) {
    AddLevel("1", "*!*@*", "ON CLONES:#:clones at $CloneMask:+");
    // The clone shares bob's host, so the mask covers both, and both have to go.
    TIrcUser clone(server, "bob2", "127.0.0.3");
    clone.Join("#den");
    EXPECT_EQ(ann.HearText("PRIVMSG #den"), "clones at *!*@127.0.0.3");
    ExpectNames(den, "@me ann");
    ann.Send("MODE #den +b");
    EXPECT_THAT(ann.Hear(" 367 "), HasSubstr(" *!*@127.0.0.3 "));
}

TEST_F(OperatorStory, AWindowKeptOnTopStaysInItsChannel) {
    const auto bounds = den.parentWidget()->geometry();
    Click(den, "KeeponTop1");
    EXPECT_TRUE(den.isWindow());
    ann.Send("PRIVMSG #den :up there?");
    ExpectText(den, "<ann> up there?");
    Type(den, "yes");
    EXPECT_EQ(ann.HearText("PRIVMSG #den"), "yes");

    Click(den, "KeeponTop1");
    ASSERT_FALSE(den.isWindow());
    EXPECT_EQ(den.parentWidget()->geometry(), bounds);
    bob.Send("PART #den");
    ExpectNames(den, "@me ann");
}

TEST_F(OperatorStory, AChannelIsFoundInTheListAndJoined) {
    ann.Join("#attic");
    Click(status, "ListBtn");
    Await([&] { return Control<QLabel>(status, "ChannelsHeaderPane").text().at(0).isDigit(); }, "the list");
    driver.Expect([](QDialog& dialog) {
        Fill(dialog, "ChannelMask", "*tic");
        Click(dialog, "OkBtn");
    });
    Click(status, "ChannelListFilter1");

    auto& list = Control<TRowList>(status, "ChannelList");
    // ann is alone in #attic, hence the 1, and the mask drops #den, so the first row is the one to
    // click.
    Await([&] { return list.model()->index(0, 0).data().toString().startsWith("#attic (1)"); }, "the filter");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {5, 5});
    Click(status, "JoinBtn");
    ExpectNames(Window(status, "#attic"), "@ann me");
}

} // namespace
} // namespace talvo
