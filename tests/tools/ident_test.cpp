/*
 * Tests the ident server and its form over real loopback connections. The form takes its settings
 * from tident.ini when it is built, so Configure has to run before that. The peer acts as the
 * caller that asks who owns a connection, and the form's log and controls show how the server took
 * it. The last two tests use the server without a form and check how it limits idle or endless
 * callers.
 */
#include "platform/files.h"
#include "platform/folders.h"
#include "support/dialog_driver.h"
#include "support/loopback_peer.h"
#include "tools/ident/ident_server_form.h"
#include "view/text_scroller.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace talvo {
namespace {

/// Whether the edit shows all of its text, none of it scrolled out of view.
bool ShowsWhole(QLineEdit& edit) {
    // Compares where the cursor is painted at the end and at the start of the text. If the text is
    // wider than the edit, both places are confined to the visible part and their distance falls
    // short of the full width. One pixel is allowed for rounding.
    const auto cursorAt = [&](qsizetype position) {
        edit.setCursorPosition(static_cast<int>(position));
        edit.grab(); // an edit scrolls its text as it paints
        return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int end = cursorAt(edit.text().size());
    return end - cursorAt(0) >= edit.fontMetrics().horizontalAdvance(edit.text()) - 1;
}

class IdentTest : public testing::Test {
protected:
    void Configure(std::string_view keys) const {
        ASSERT_TRUE(ReplaceFile(ConfigFile("tident.ini"), Concat("[Ident]\nport=", port, '\n', keys)));
    }

    // The temporary peer finds an unused port and gives it up again at once, so the server can
    // take it.
    std::uint16_t port = TLoopbackPeer().Listen();
    TDialogDriver dialogs;
    TLoopbackPeer peer;
};

TEST_F(IdentTest, AnswersFromTheStartAndLogsTheExchange) {
    // The name has 26 letters and the reply carries the first 20, up to "t".
    Configure("enabled=true\nident=abcdefghijklmnopqrstuvwxyz\n");
    const TIdentServerForm form;
    EXPECT_FALSE(Control(form, "IdentEdit").isEnabled());

    ASSERT_TRUE(peer.Connect(port));
    peer.Send("6191 , 23\r\n");
    const std::string reply = "6191 , 23 : USERID : UNIX : abcdefghijklmnopqrst\r\n";
    EXPECT_EQ(peer.WaitForBytes(std::ssize(reply)), reply);
    peer.Close();

    const auto& log = Control<TTextScroller>(form, "TextScroller1");
    // Waits for the lines that follow the hang-up, since the log is filled as the events arrive.
    ASSERT_TRUE(WaitUntil([&] { return log.JoinedLines().size() >= 5; }));
    EXPECT_THAT(log.JoinedLines(),
                testing::ElementsAre("\001Connection: 127.0.0.1", "\017Connection: 127.0.0.1 6191 , 23",
                                     testing::StartsWith("\017Sent: 6191 , 23 : USERID"), "\001Disconnected",
                                     testing::_));
}

TEST_F(IdentTest, StoppingEndsConnectionsAndTheStateIsSaved) {
    Configure("enabled=True\n");
    TIdentServerForm form;
    // The server is not started: the capital in "True" makes the difference to the test above.
    EXPECT_FALSE(peer.Connect(port));

    Press(form, "ActiveChkBox");
    ASSERT_TRUE(form.SaveSettings());
    EXPECT_TRUE(TIniFile(ConfigFile("tident.ini")).ReadWordBool("Ident", "enabled"));
    ASSERT_TRUE(peer.Connect(port));
    // There is no line end in these 255 characters, yet the server answers, and the received part
    // ends in a digit and CR LF.
    peer.Send(std::string(255, '1'));
    EXPECT_THAT(peer.WaitForBytes(255), testing::EndsWith("1\r\n"));

    // The second press switches the server off. That has to end the open connection as well as
    // refuse new ones.
    Press(form, "ActiveChkBox");
    EXPECT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
    EXPECT_FALSE(peer.Connect(port));
}

TEST_F(IdentTest, APortInUseIsReportedAndTheServerStaysInactive) {
    // The peer occupies the port, so the server cannot start. The message is expected only after
    // the form was built, which means that it comes up later, while Settle runs.
    port = peer.Listen();
    Configure("enabled=true\n");
    const TIdentServerForm form;
    dialogs.ExpectMessage("Unable to start Ident Server\n");
    Settle();
    EXPECT_FALSE(Control<QCheckBox>(form, "ActiveChkBox").isChecked());
    // The port stays editable, so another one can be chosen.
    EXPECT_TRUE(Control(form, "PortEdit").isEnabled());
}

TEST_F(IdentTest, EveryFieldShowsItsWholeValueInAnyFont) {
    // Twenty wide letters make a demanding value for the width of the field.
    Configure("ident=abcdefghijklmnopqrst\nsystem=WWWWWWWWWWWWWWWWWWWW\n");
    const auto desktopFont = QApplication::font();
    for (const int points : {desktopFont.pointSize(), 18}) {
        auto font = desktopFont;
        font.setPointSize(points);
        QApplication::setFont(font);
        TIdentServerForm form;
        form.show();
        Settle();
        for (const auto* name : {"IdentEdit", "SystemEdit", "PortEdit"})
            EXPECT_TRUE(ShowsWhole(Control<QLineEdit>(form, name))) << name << " at " << points << " pt";

        auto& typed = Control<QLineEdit>(form, "PortEdit");
        // Typing changes the needed width after the form was laid out, so the field is checked
        // once more.
        typed.clear();
        QTest::keyClicks(&typed, QString(20, 'M'));
        Settle();
        EXPECT_TRUE(ShowsWhole(typed)) << "typed at " << points << " pt";
    }
    // The font belongs to the whole application and would otherwise carry over into later tests.
    QApplication::setFont(desktopFont);
}

TEST_F(IdentTest, IdleConnectionsCannotPileUp) {
    TIdentServer server;
    ASSERT_TRUE(server.Start(port, {"ann", "UNIX"}));
    std::vector<TLoopbackPeer> callers(40);
    for (auto& caller : callers) {
        ASSERT_TRUE(caller.Connect(port));
        // Lets the server take each caller before the next one connects, so that the first is
        // really the oldest.
        Settle();
    }
    // The oldest caller is dropped to make room, while the newest still gets its answer.
    EXPECT_TRUE(WaitUntil([&] { return !callers.front().IsConnected(); }));
    callers.back().Send("1, 2\r\n");
    EXPECT_EQ(callers.back().WaitForLine("USERID"), "1, 2 : USERID : UNIX : ann");
}

TEST_F(IdentTest, ACallerWhoAsksWithoutEndIsHungUpOn) {
    TIdentServer server;
    ASSERT_TRUE(server.Start(port, {"ann", "UNIX"}));
    ASSERT_TRUE(peer.Connect(port));
    // Unlike the 255 characters above, this much input without a line end costs the caller the
    // connection.
    peer.Send(std::string(20'000, '1'));
    EXPECT_TRUE(WaitUntil([&] { return !peer.IsConnected(); }));
}

} // namespace
} // namespace talvo
