/*
 * Works the server window through its buttons, menus and input line while a test peer plays the
 * server. Some tests start unconnected, others call LogIn first. They then feed raw lines with
 * Receive and compare captions, lists and Sent() with what is expected.
 */
#include "windows/window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>

namespace talvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerWindowTest : public TWindowFixture {
protected:
    // Returns captions instead of object names because ConnectBtn changes its own: it reads
    // Connect when idle and Cancel during an attempt.
    QStringList EnabledButtons() {
        QStringList captions;
        for (const auto* name : {"ConnectBtn", "DisconnectBtn", "ListBtn", "JoinBtn", "ModeBtn"})
            if (const auto& button = Control<QAbstractButton>(*server_, name); button.isEnabled())
                captions << button.text();
        return captions;
    }

    TRowList& Channels() { return Control<TRowList>(*server_, "ChannelList"); }

    void ReceiveList() {
        Receive(":srv 321 me Channel :Users\r\n:srv 322 me #zoo 30 :Animals\r\n:srv 322 me #art 2 :Paint\r\n"
                ":srv 322 me #den 5 :\r\n:srv 323 me :End");
    }
};

TEST_F(ServerWindowTest, ButtonsAndCaptionFollowTheConnection) {
    EXPECT_THAT(EnabledButtons(), ElementsAre("Connect"));
    LogIn();
    EXPECT_THAT(EnabledButtons(), ElementsAre("Disconnect", "Channels", "Mode"));
    EXPECT_EQ(Control<QLabel>(*server_, "SocketInfoPanel").text(), "Connected");
    EXPECT_EQ(server_->TabText(), "srv:me");

    Press(*server_, "DisconnectBtn");
    // The peer has not closed its end yet. Until it does, Connect is already offered and Mode
    // remains enabled.
    EXPECT_THAT(EnabledButtons(), ElementsAre("Connect", "Mode"));
    peer_.Close();
    ASSERT_TRUE(WaitUntil([&] { return server_->windowTitle() == "Server/Status"; }));
    EXPECT_THAT(EnabledButtons(), ElementsAre("Connect"));
}

TEST_F(ServerWindowTest, ServerBoxAndSessionShareOneEntry) {
    auto& box = Control<QComboBox>(*server_, "ConnectionCombo");
    box.setEditText("typed:1");
    EXPECT_EQ(Session().Connection().ServerEntry(), "typed:1");
    Session().Connection().SetServerEntry("commanded:2");
    EXPECT_EQ(box.currentText(), "commanded:2");
}

TEST_F(ServerWindowTest, ClosingDuringAnAttemptOnlyCancelsIt) {
    Press(*server_, "ConnectBtn");
    EXPECT_THAT(EnabledButtons(), ElementsAre("Cancel"));
    EXPECT_FALSE(server_->RequestClose());
    EXPECT_THAT(EnabledButtons(), ElementsAre("Connect"));
    EXPECT_THAT(frame_.Windows, ElementsAre(server_.data()));
    // Even a refused close stores the window's placement. A missing key would read as 0, so a
    // larger value shows that it was written.
    EXPECT_GT(TIniFile(DefaultProfileFile()).ReadInteger("ServerWindow", "right", 0), 0);
}

TEST_F(ServerWindowTest, ClosingTakesTheConversationsAlongWithoutAWord) {
    LogIn();
    Join("me");
    EXPECT_TRUE(server_->RequestClose());
    EXPECT_THAT(frame_.Windows, IsEmpty());
    // A channel window closed alone sends PART, but here nothing may go out.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ServerWindowTest, OnlyNotableLinesMarkAnInactiveWindow) {
    server_->SetActive(true);
    Session().AddLine(LineKind::NoteRed, "seen");
    server_->SetActive(false);
    Session().AddLine(LineKind::Plain, "dull");
    // This covers both lines: the red one arrived while the window was active, and the plain one
    // is not notable.
    EXPECT_FALSE(server_->HasActivity());
    Session().AddLine(LineKind::NoteRed, "unseen");
    EXPECT_TRUE(server_->HasActivity());

    server_->parentWidget()->showMinimized();
    server_->SetActive(true);
    // A minimized window shows nothing even when active, so its mark stays until it is restored.
    EXPECT_TRUE(server_->HasActivity());
    server_->parentWidget()->showNormal();
    EXPECT_FALSE(server_->HasActivity());
}

TEST_F(ServerWindowTest, OnlyCommandsEnterTheHistory) {
    LogIn();
    Type(*server_, "/time");
    Type(*server_, "hello");
    auto& input = Control<TInputLine>(*server_, "CmdLineEdit");
    // Up recalls the newest entry, so hello would appear here had it been stored.
    QTest::keyClick(&input, Qt::Key_Up);
    EXPECT_EQ(input.Text(), "/time");
    EXPECT_THAT(Sent(), ElementsAre("TIME"));
}

TEST_F(ServerWindowTest, UserModeDialogStatesEveryMode) {
    LogIn();
    dialogs_.Expect([](QDialog& dialog) {
        Press(dialog, "ModeWallops");
        // Rejecting sends nothing and forgets the press, so w is still off in the next dialog.
        dialog.reject();
    });
    Press(*server_, "ModeBtn");
    dialogs_.Expect([](QDialog& dialog) {
        Press(dialog, "ModeInvisible");
        dialog.accept();
    });
    Press(*server_, "ModeBtn");
    EXPECT_THAT(Sent(), ElementsAre("MODE me +i-sw"));
}

TEST_F(ServerWindowTest, SelectedChannelSurvivesTheFilter) {
    LogIn();
    ReceiveList();
    EXPECT_EQ(Control<QLabel>(*server_, "ChannelsHeaderPane").text(), "3 Channels");
    Select(Channels(), {0});
    dialogs_.Expect([](QDialog& dialog) {
        Control<QLineEdit>(dialog, "MinEdit").setText("10");
        dialog.accept();
    });
    Choose(*server_, "ChannelListFilter1");
    // Before the filter, row 0 was #art. #zoo, with 30 users, reaches the minimum of 10 and now
    // comes first, while #art with only 2 stays listed and selected as row 1.
    EXPECT_THAT(Channels().SelectedRows(), ElementsAre(1));

    const auto* model = Channels().model();
    const std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 0)}));
    EXPECT_EQ(dragged->data("application/x-talvo-list-line"), "#zoo (30) Animals");

    Press(*server_, "JoinBtn");
    Choose(*server_, "Listpeopleonchannel1");
    Choose(*server_, "Reportchannelmode1");
    EXPECT_THAT(Sent(), ElementsAre("JOIN #art", "WHO #art", "MODE #art"));

    // The start of a new list clears the selection, so there is no channel left to join.
    Receive(":srv 321 me Channel :Users");
    EXPECT_FALSE(EnabledButtons().contains("Join"));
}

TEST_F(ServerWindowTest, GaugeShowsOnlyWhileAnAnnouncedListArrives) {
    LogIn();
    const auto& gauge = Control<QProgressBar>(*server_, "ProgressGauge");
    Receive(":srv 321 me Channel :Users");
    EXPECT_FALSE(gauge.isVisible());
    // Reply 254 announces 4 channels, so a single 322 line makes 25%. Without that count, as
    // above, no gauge appears.
    Receive(":srv 254 me 4 :channels\r\n:srv 321 me Channel :Users\r\n:srv 322 me #a 1 :");
    EXPECT_TRUE(WaitUntil([&] { return gauge.isVisible() && gauge.text() == "25%"; }));
    Session().Connection().Shutdown();
    EXPECT_FALSE(gauge.isVisible());
}

TEST_F(ServerWindowTest, ZoomFillsTheWindowAndEndsInANarrowPane) {
    const auto& pane = Control<QWidget>(*server_, "ChannelListPanel");
    Settle();
    EXPECT_EQ(pane.width(), 149);
    Choose(*server_, "ZoomChannelList");
    Settle();
    EXPECT_EQ(pane.width(), pane.parentWidget()->width());
    Choose(*server_, "ZoomChannelList");
    Settle();
    // Ending the zoom gives the pane a width of 135, not the 149 it had before.
    EXPECT_EQ(pane.width(), 135);
}

} // namespace
} // namespace talvo
