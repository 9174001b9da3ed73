/*
 * Drives channel and query windows from both ends of an IRC session and checks what the user sees
 * and what goes back to the server. Tests open a window with Join or a received private message,
 * feed raw protocol lines through Receive, work controls by object name and compare Sent() with
 * the expected commands. Dialogs run modally, so their handler is queued with dialogs_.Expect
 * before the action that opens them.
 */
#include "platform/files.h"
#include "windows/window_fixture.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace talvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MessageWindowTest : public TWindowFixture {
protected:
    void SetUp() override {
        TWindowFixture::SetUp();
        LogIn();
    }

    static TRowList& Names(TMessageWindow& window) { return Control<TRowList>(window, "NamesList"); }

    // Sends an enter event before the drop, because Qt passes a drop on to the widget that
    // accepted the enter. The result is false when nothing took the file, since a drop event
    // starts out ignored.
    static bool DropFile(QWidget& target, QPoint position) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(FullPath("gift.txt")))});
        QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &enter);
        QApplication::sendEvent(&target, &drop);
        return drop.isAccepted();
    }
};

TEST_F(MessageWindowTest, SelectionFollowsItsUsers) {
    auto& names = Names(Join("@me ann bob cy dan"));
    Select(names, {2, 3, 4});
    // Operators sort first, then nicks, so bob, cy and dan were chosen. al enters above them, cy
    // leaves, dan rises to the operators and bob becomes zed. The list ends as @dan, @me, al, ann,
    // zed, with rows 0 and 4 selected.
    Receive(":al!a@h JOIN #den\r\n:cy!c@h PART #den\r\n:me!m@h MODE #den +o dan\r\n:bob!b@h NICK zed");
    EXPECT_THAT(Selected(names), ElementsAre("@dan", "zed"));
    Receive(":zed!b@h QUIT :bye\r\n:dan!d@h QUIT :bye");
    EXPECT_THAT(Selected(names), IsEmpty());
    EXPECT_FALSE(Control<QAbstractButton>(Newest(), "KickBtn").isEnabled());
}

TEST_F(MessageWindowTest, ScrollPositionFollowsItsUser) {
    std::string crowd = "me";
    for (int number = 100; number < 180; ++number)
        crowd += Concat(" u", number);
    auto& names = Names(Join(crowd));
    names.verticalScrollBar()->setValue(20);
    const auto top = names.indexAt({1, 1}).data();
    // Row 20 shows u119, as me and u100 to u118 stand above it. Both newcomers sort higher still,
    // so the value must grow by 2 to keep u119 on top.
    Receive(":a!a@h JOIN #den\r\n:b!b@h JOIN #den");
    EXPECT_EQ(names.verticalScrollBar()->value(), 22);
    EXPECT_EQ(names.indexAt({1, 1}).data(), top);
}

TEST_F(MessageWindowTest, OperatorCaptionsTellWhatTheSelectionWouldGet) {
    auto& window = Join("@ann @me +bob cy");
    const auto captions = [&](std::initializer_list<int> rows) {
        Select(Names(window), rows);
        EXPECT_EQ(Control<QAbstractButton>(window, "OpBtn").text(),
                  Control<QAction>(window, "OpMenuItem").text());
        return Control<QAction>(window, "OpMenuItem").text() + "," +
               Control<QAction>(window, "SetVoiceMenuItem").text();
    };
    // Both chosen users have ops and neither has voice. In the next case each command would give
    // to one and take from the other.
    EXPECT_EQ(captions({0, 1}), "Take Ops,Give Voice");
    EXPECT_EQ(captions({0, 2}), "Toggle Ops,Toggle Voice");
    EXPECT_EQ(captions({}), "Operator,Voice");
    EXPECT_EQ(captions({2}), "Give Ops,Take Voice");
    Receive(":ann!a@h MODE #den +o bob");
    EXPECT_EQ(Control<QAbstractButton>(window, "OpBtn").text(), "Take Ops");
}

TEST_F(MessageWindowTest, OperatorControlsComeAndGoWithTheStatus) {
    Session().Settings().UseOpControlPanel = true;
    auto& window = Join("@ann me");
    const auto shown = [&] {
        return std::vector{Control<QWidget>(window, "OpControlPanel").isVisible(),
                           Control<QMenu>(window, "Control1").menuAction()->isVisible(),
                           Control<QAction>(window, "SetChannelMode1").isEnabled()};
    };
    EXPECT_THAT(shown(), testing::Each(false));
    Receive(":ann!a@h MODE #den +o me");
    EXPECT_THAT(shown(), testing::Each(true));
    // This choice hides the panel alone; the menu and the mode command depend on the status.
    Choose(window, "ShowOpControls");
    EXPECT_THAT(shown(), ElementsAre(false, true, true));
    Receive(":ann!a@h MODE #den -o me");
    EXPECT_THAT(shown(), testing::Each(false));
}

TEST_F(MessageWindowTest, NickMenuActsOnTheSelection) {
    auto& window = Join("@me ann +bob");
    Select(Names(window), {1, 2});
    // ann is plain and bob has voice. Whois and CTCP take a line per nick, ops and bans share one
    // MODE line, and voice is decided for each nick: +v for ann, -v for bob.
    const std::pair<const char*, StringList> cases[] = {
        {"Whois1", {"WHOIS ann", "WHOIS bob"}},
        {"OpMenuItem", {"MODE #den +oo ann bob"}},
        {"SetVoiceMenuItem", {"MODE #den +v ann", "MODE #den -v bob"}},
        {"BanMenuItem", {"MODE #den +bb ann bob"}},
        {"CtcpTimeMenuItem", {"PRIVMSG ann :\1TIME \1", "PRIVMSG bob :\1TIME \1"}},
    };
    for (const auto& [item, lines] : cases) {
        Choose(window, item);
        EXPECT_EQ(Sent(), lines) << item;
    }
    Choose(window, "Query1");
    // Server, channel and one query: of the two chosen nicks only the first gets a window.
    EXPECT_EQ(frame_.Windows.size(), 3u);
    EXPECT_EQ(Newest().TabText(), "ann");
}

TEST_F(MessageWindowTest, KickHitsWhoWasSelectedWhenItBegan) {
    Session().Settings().PromptForKickMsg = true;
    auto& window = Join("@me bob cy");
    Select(Names(window), {1});
    dialogs_.Expect([&](QDialog& dialog) {
        // ann pushes bob from row 1 to row 2, and the selection then moves to cy in row 3, all
        // while the dialog is open. The kick must still name bob.
        Receive(":ann!a@h JOIN #den");
        Select(Names(window), {3});
        dialog.accept();
    });
    Choose(window, "KickMenuItem");
    EXPECT_THAT(Sent(), ElementsAre(testing::StartsWith("KICK #den bob")));
}

TEST_F(MessageWindowTest, ClosingLeavesTheChannelUnlessWeWereKicked) {
    Join("me").close();
    EXPECT_THAT(Sent(), ElementsAre(testing::StartsWith("PART #den")));
    Join("@ann me");
    // A kick closes the window by itself, and no PART may follow for a channel already left.
    Receive(":ann!a@h KICK #den me :out");
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(frame_.Windows, ElementsAre(server_.data()));
}

TEST_F(MessageWindowTest, DialogsOutliveTheirWindow) {
    for (const auto* item : {"SetChannelTopic1", "SetChannelMode2", "SetFont1"}) {
        const QPointer window = &Join("@me");
        dialogs_.Expect([&](QDialog& dialog) {
            // The kick closes the window under the open dialog, so accepting it has to work
            // without its channel.
            Receive(":ann!a@h KICK #den me :out");
            dialog.accept();
        });
        Choose(*window, item);
        EXPECT_TRUE(WaitUntil([&] { return !window; })) << item;
    }
}

TEST_F(MessageWindowTest, TopicDialogKeepsAnUnchangedTopicWhole) {
    auto& window = Join("@ann me");
    // The last byte is not valid UTF-8, so a topic rebuilt from decoded text would no longer
    // match.
    const auto topic = std::string(300, 'x') + "caf\xe9";
    Receive(Concat(":srv 332 me #den :", topic, "\r\n:ann!a@h MODE #den +t"));
    Choose(window, "SetChannelTopicMenuItem");
    dialogs_.Expect([](QDialog& dialog) { dialog.accept(); });
    Choose(window, "SetChannelTopic1");
    EXPECT_THAT(Sent(), ElementsAre("TOPIC #den :" + topic));
}

TEST_F(MessageWindowTest, ModeDialogStartsFromTheChannelAndStepsTheLimit) {
    auto& window = Join("@me");
    Receive(":srv 324 me #den +ntkl key 7");
    dialogs_.Expect([](QDialog& dialog) {
        auto& limit = Control<QLineEdit>(dialog, "ChannelLimit");
        // The up arrow stops at 125 and the down arrow at 1, while text that is no number becomes
        // 20. 500 lies above that ceiling yet steps down normally, which leaves 499 for the MODE
        // line.
        const std::array<const char*, 3> steps[] = {
            {"125", "LimitSpinnerUp", "125"},   {"1", "LimitSpinnerDown", "1"},
            {"x", "LimitSpinnerUp", "20"},      {"7", "LimitSpinnerUp", "8"},
            {"500", "LimitSpinnerDown", "499"},
        };
        for (const auto& [before, arrow, after] : steps) {
            limit.setText(before);
            Press(dialog, arrow);
            EXPECT_EQ(limit.text(), after);
        }
        Press(dialog, "Moderated");
        Press(dialog, "Keyed");
        EXPECT_FALSE(Control<QLineEdit>(dialog, "ChannelKey").isEnabled());
        dialog.accept();
    });
    Choose(window, "SetChannelMode2");
    // Eight modes are stated, whether on or off. Parameters follow the order of the letters: 499
    // belongs to l, and key to the k that is taken away.
    EXPECT_THAT(Sent(), ElementsAre("MODE #den +mntl-iskp 499 key"));
}

TEST_F(MessageWindowTest, NewestBanListReplacesTheLastAndLiftsTheChosenBans) {
    Join("@me");
    dialogs_.Expect([](QDialog& form) {
        EXPECT_FALSE(Control<QAbstractButton>(form, "UnbanBtn").isEnabled());
        // The first list held one ban, so row 1 exists only in the second, where it is b.
        Control<QListWidget>(form, "BanListBox").setCurrentRow(1);
        Press(form, "UnbanBtn");
    });
    Receive(":srv 367 me #den old!*@* ann 1\r\n:srv 368 me #den :End\r\n"
            ":srv 367 me #den a!*@* ann 1\r\n:srv 367 me #den b!*@* ann 1\r\n:srv 368 me #den :End");
    EXPECT_EQ(peer_.WaitForLine("MODE"), "MODE #den -b b!*@* ");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MessageWindowTest, UserPopupsAreRebuiltAndRunOnTheSelectionOrThePartner) {
    library_.Popups.SetLines({"Old:/TIME"});
    auto& window = Join("@me ann");
    auto& menu = Control<QMenu>(window, "ListBoxPopupMenu");
    const auto itemCount = menu.actions().size();
    library_.Popups.SetLines({"Modes", ".Op:/MODE $# +o $1"});
    // Building twice must replace the user's entries, not append to them. Modes, with Op beneath
    // it, takes the one place that Old had.
    window.BuildUserPopups();
    window.BuildUserPopups();
    EXPECT_EQ(menu.actions().size(), itemCount);
    Select(Names(window), {1});
    Choose(menu, "UserPopup1");

    Receive(":bob!b@h PRIVMSG me :hi");
    // A query has no nick selection, so $# and $1 both become the partner, bob.
    Choose(Control<QMenu>(Newest(), "TextPanePopupMenu"), "UserPopup1");
    EXPECT_THAT(Sent(), ElementsAre("MODE #den +o ann", "MODE bob +o bob"));
}

TEST_F(MessageWindowTest, DroppedFileGoesToTheNickBeneathItOrToThePartner) {
    ASSERT_TRUE(ReplaceFile("gift.txt", "x"));
    auto& names = Names(Join("@me +ann"));
    // This point lies below the last row, so there is no nick to take the file.
    EXPECT_FALSE(DropFile(*names.viewport(), {5, names.height() - 10}));
    EXPECT_TRUE(DropFile(*names.viewport(), names.visualRect(names.model()->index(1, 0)).center()));
    EXPECT_THAT(Sent(), testing::Contains(HasSubstr("PRIVMSG ann :\1DCC SEND gift.txt")));

    Receive(":bob!b@h PRIVMSG me :hi");
    EXPECT_TRUE(DropFile(*Control<QAbstractScrollArea>(Newest(), "TextScroller1").viewport(), {5, 5}));
    EXPECT_THAT(Sent(), testing::Contains(HasSubstr("PRIVMSG bob :\1DCC SEND gift.txt")));
}

TEST_F(MessageWindowTest, OnlyAQueryThatThePartnerBeganOpensOutOfTheWay) {
    using enum TWindowHost::Opening;
    Session().Settings().NoMsgInterrupts = true;
    Receive(":ann!a@h PRIVMSG me :hi");
    EXPECT_EQ(frame_.LastOpening, Behind);
    EXPECT_TRUE(Newest().HasActivity());
    Session().Settings().AutoMinNewMsgs = true;
    Receive(":bob!b@h PRIVMSG me :hi");
    EXPECT_EQ(frame_.LastOpening, Minimized);
    // A query the user asks for opens in front although both settings are still on.
    Type(*server_, "/query cy");
    EXPECT_EQ(frame_.LastOpening, Active);
}

TEST_F(MessageWindowTest, SavedSizeHoldsForNewWindowsOfItsKind) {
    auto& window = Join("me");
    window.parentWidget()->resize(444, 333);
    Choose(window, "SavesAsDefSize");
    window.close();
    EXPECT_EQ(Join("me").parentWidget()->size(), QSize(444, 333));
    Type(*server_, "/query cy");
    // The size was saved from a channel window, so a query must not take it.
    EXPECT_NE(Newest().parentWidget()->size(), QSize(444, 333));
}

} // namespace
} // namespace talvo
