/*
 * Puts the file transfer windows through offers, questions and sends over loopback connections.
 * Handle feeds in an offer from a nick, for which TTransferWindows opens a window under
 * serverWindow; tests find it there, read its labels and follow it until it is deleted. Dialogs
 * are answered by handlers queued on user beforehand, in the order in which the dialogs open. The
 * later tests run the file windows on real files in the working directory.
 */
#include "support/dcc_fixture.h"
#include "support/dialog_driver.h"
#include "view/path_label.h"
#include "view/qt_text.h"
#include "windows/connection/connection_dialog.h"
#include "windows/options/options_dialog.h"
#include "windows/transfer/dcc_confirm_window.h"
#include "windows/transfer/dcc_file_window.h"
#include "windows/transfer/dcc_get_window.h"
#include "windows/transfer/dcc_send_window.h"
#include "windows/transfer/transfer_window.h"
#include "windows/transfer/transfer_windows.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

namespace talvo {
namespace {

using namespace testing;

std::string LabelText(const QObject& owner, const char* name) {
    return ToBytes(Control<QLabel>(owner, name).text());
}

class TransferWindowsTest : public TDccFixture {
protected:
    TransferWindowsTest() { windows.Watch(dcc); }

    // Null when no transfer window exists. The windows are children of serverWindow, so a deleted
    // one drops out of the search by itself.
    TTransferWindow* Window() { return serverWindow.findChild<TTransferWindow*>(); }

    QWidget serverWindow;
    TTransferWindows windows{serverWindow};
    TDialogDriver user;
};

TEST_F(TransferWindowsTest, AWindowFollowsItsTransferAndCancelsIt) {
    Handle("bob", Concat("DCC SEND a.bin ", PeerWords(), " 4000"));
    ASSERT_TRUE(peer.Accept());
    EXPECT_EQ(Window()->windowTitle(), "DCC GET a.bin (bob)");
    peer.Send(Pattern(1000));
    // The receiver answers with a four-byte count, so this wait makes sure that data has arrived
    // before the label is read.
    peer.WaitForBytes(4);
    EXPECT_EQ(LabelText(*Window(), "ReceivedLabel"), "0") << "not refreshed for every block";
    Tick();
    EXPECT_EQ(LabelText(*Window(), "ReceivedLabel"), "1000");
    // At 1000 bytes a second the remaining 3000 take 3 seconds, and 1000 of 4000 bytes are 25%.
    EXPECT_EQ(LabelText(*Window(), "TransferRateLabel"), "1000");
    EXPECT_EQ(LabelText(*Window(), "TimeRemaining"), "0:00:03");
    EXPECT_EQ(Control<QProgressBar>(*Window(), "ProgressBar").value(), 25);

    Press(*Window(), "CancelBtn");
    EXPECT_TRUE(Prints("from bob failed!"));
    EXPECT_TRUE(WaitUntil([&] { return !Window() && !peer.IsConnected(); }));
}

TEST_F(TransferWindowsTest, AFailedConnectStaysOnShowUntilTheSessionCloses) {
    // The temporary peer is destroyed at the end of this statement, so nobody is left to serve the
    // port it offered.
    Handle("bob", Concat("DCC SEND a.bin 2130706433 ", TLoopbackPeer().Listen()));
    ASSERT_TRUE(Prints("from bob failed!"));
    Settle();
    ASSERT_TRUE(Window());
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_FALSE(Control(*Window(), "ProgressBar").isVisible());
    EXPECT_EQ(windows.ReceivingWindows(), 1) << "or dead offers could open windows without end";
    // Closing the session takes the window out of the count at once, though its deletion comes
    // later.
    session.Close();
    EXPECT_EQ(windows.ReceivingWindows(), 0);
    EXPECT_TRUE(WaitUntil([&] { return !Window(); }));
}

TEST_F(TransferWindowsTest, RenamingToAnExistingFileAllowsResuming) {
    WriteFile("part.bin", "abc");
    user.Expect([](QDialog& confirm) {
        // a.bin does not exist, so there is nothing to resume until the target is changed to
        // part.bin.
        EXPECT_FALSE(Control(confirm, "ResumeBtn").isEnabled());
        Press(confirm, "RenameBtn");
        EXPECT_EQ(LabelText(confirm, "FileNameLabel"), FullPath("part.bin"));
        Press(confirm, "ResumeBtn");
    });
    // RenameBtn opens this file dialog from within the first handler, so both handlers must be
    // queued before ConfirmFile is called.
    user.Expect([](QDialog& dialog) {
        auto& rename = dynamic_cast<QFileDialog&>(dialog);
        // Without this option the file dialog would ask about overwriting part.bin, and no handler
        // is queued for that question.
        rename.setOption(QFileDialog::DontConfirmOverwrite);
        Control<QLineEdit>(rename, "fileNameEdit").setText(QDir::current().filePath("part.bin"));
        dialog.accept();
    });
    const auto answer = windows.ConfirmFile("bob", DataFile("a.bin"));
    EXPECT_EQ(answer.Choice, FileChoice::Resume);
    EXPECT_EQ(answer.TargetPath, FullPath("part.bin"));
}

TEST_F(TransferWindowsTest, AWholePathAfterRenamingKeepsTheQuestionOnTheScreen) {
    const auto chosen = FullPath(Concat(std::string(30, 'f'), '/', std::string(60, 'n'), ".bin"));
    user.Expect([&](QDialog& confirm) {
        const auto area = confirm.screen()->availableGeometry();
        // The dialog starts at the right edge of the screen, where a label growing with the long
        // path would push it outside.
        confirm.move(area.right() - confirm.frameGeometry().width(), area.top());
        Press(confirm, "RenameBtn");
        Settle();
        EXPECT_TRUE(area.contains(confirm.frameGeometry())) << "at " << confirm.frameGeometry().left();
        EXPECT_THAT(ToBytes(Control<TPathLabel>(confirm, "FileNameLabel").ShownText()),
                    EndsWith("nnnnn.bin"));
        Press(confirm, "CancelBtn");
    });
    user.Expect([&](QDialog& dialog) {
        Control<QLineEdit>(dialog, "fileNameEdit").setText(PathToQString(chosen));
        dialog.accept();
    });
    windows.ConfirmFile("bob", DataFile("a.bin"));
}

class FileWindowTest : public TransferWindowsTest {
protected:
    // Return applies the text. A folder in front of the mask is entered, and the field then keeps
    // the mask alone.
    static void Browse(QWidget& window, const QString& text) {
        auto& mask = Control<QLineEdit>(window, "Maskedit");
        mask.setText(text);
        QTest::keyClick(&mask, Qt::Key_Return);
    }

    static void Add(QWidget& window, int row) {
        Control<QListWidget>(window, "FileListBox").setCurrentRow(row);
        Press(window, "AddBtn");
    }
};

TEST_F(FileWindowTest, OffersEachQueuedFileOnce) {
    QDir().mkdir("My Docs");
    WriteFile("My Docs/A b.TXT", "12345");
    WriteFile("My Docs/0.png", "1");
    WriteFile("readme", "123");
    TDCCFileWindow window;
    user.Expect([](QDialog& dialog) {
        Add(dialog, 0);
        // Row 0 is readme, since folders are not among the files. The second press must not queue
        // it again, or the total would be 11 instead of 3 + 5 = 8.
        Add(dialog, 0);
        Browse(dialog, "My Docs/*.txt");
        EXPECT_EQ(Control<QLineEdit>(dialog, "Maskedit").text(), "*.txt");
        // The mask ignores case and so finds A b.TXT, while 0.png, which would otherwise come
        // first, is left out.
        Add(dialog, 0);
        EXPECT_EQ(LabelText(dialog, "TotalSizeLabel"), "8");
        Press(dialog, "SendBtn");
    });
    SendFiles(window, session, "bob");
    // The offered name is in lower case with an underscore for the blank.
    EXPECT_THAT(Sent(),
                ElementsAre(StartsWith("PRIVMSG bob :\1DCC SEND readme "), StartsWith("NOTICE bob"),
                            StartsWith("PRIVMSG bob :\1DCC SEND a_b.txt "), StartsWith("NOTICE bob")));

    window.ShowFileArea();
    const auto* files = Control<QListWidget>(window, "FileListBox").model();
    const std::unique_ptr<QMimeData> dragged(files->mimeData({files->index(0, 0)}));
    // The window still shows My Docs, and a dragged row carries the real path with its own
    // spelling.
    EXPECT_EQ(PathToBytes(dragged->urls().value(0).toLocalFile()), FullPath("My Docs/A b.TXT"));
    EXPECT_FALSE(Control(window, "SendtoPanel").isVisible());
}

TEST_F(FileWindowTest, RemembersTheLast25Recipients) {
    StringList nicks;
    for (int i = 1; i <= 25; ++i)
        nicks.push_back(Concat('n', i));
    TIniFile ini(UtilityIniFile());
    ini.WriteIniList("DCCSentTo", "Name", nicks);
    ASSERT_TRUE(ini.Save());

    TDCCFileWindow window;
    for (const auto* nick : {"new", "n2"}) {
        user.Expect([](QDialog& dialog) { Press(dialog, "SendBtn"); });
        // The nick is remembered even though no file is sent.
        SendFiles(window, session, nick);
        EXPECT_TRUE(Prints("No files selected for transfer."));
    }
    // Entering new pushes n25 off the end, and n2 then moves to the front instead of being listed
    // twice: n2, new, n1, n3 to n24, again 25 names.
    nicks.pop_back();
    std::erase(nicks, "n2");
    nicks.insert(nicks.begin(), {"n2", "new"});
    EXPECT_EQ(TIniFile(UtilityIniFile()).ReadIniList("DCCSentTo", "Name"), nicks);
}

TEST_F(FileWindowTest, EveryPathLabelKeepsTheLastNameInViewWhenNarrow) {
    const auto folder = FullPath("photos from the trip to the mountains/day two");
    ASSERT_TRUE(QDir().mkpath(PathToQString(folder)));
    const auto picture = JoinPath(folder, "The Summit At Dawn, Seen From The Northern Ridge.jpg");
    WriteFile(picture, "1");
    QDir::setCurrent(PathToQString(folder));

    TDCCFileWindow fileWindow;
    fileWindow.ShowFileArea();
    const TDCCConfirmWindow confirmWindow(nullptr, "bob", picture);
    const TOptionsDialog optionsDialog(JoinPath(folder, "profile.ini"), nullptr);
    const TConnectionDialog connectionDialog(nullptr);
    // This connection fails, and the window of a failed transfer stays, so its label can still be
    // examined below.
    Handle("bob", Concat("DCC SEND summit.jpg 2130706433 ", TLoopbackPeer().Listen()));
    session.InterpretCommand(Concat("/DCC SEND bob ", picture));
    ASSERT_TRUE(WaitUntil([&] { return serverWindow.findChild<TDCCSendWindow*>(); }));

    const struct {
        const QWidget* Window;
        const char* Label;
        std::string Path;
        std::string Last; ///< what must stay in view
    } cases[] = {
        {&fileWindow, "DirLabel", folder, "/day two"},
        {&confirmWindow, "FileNameLabel", std::string(FileNamePart(picture)), "Northern Ridge.jpg"},
        {serverWindow.findChild<TDCCGetWindow*>(), "FileNameLabel", LowerCase(DataFile("summit.jpg")),
         "/summit.jpg"},
        {serverWindow.findChild<TDCCSendWindow*>(), "FileNameLabel",
         "the_summit_at_dawn,_seen_from_the_northern_ridge.jpg", "northern_ridge.jpg"},
        {&optionsDialog, "ProfileNamePanel", JoinPath(folder, "profile.ini"), "/profile.ini"},
        {&connectionDialog, "ProfileNameStatic", DefaultProfileFile(), "/TALVO.INI"},
    };
    for (const auto& [window, name, path, last] : cases) {
        ASSERT_TRUE(window) << name;
        auto& label = Control<TPathLabel>(*window, name);
        EXPECT_EQ(ToBytes(label.text()), path) << name;
        EXPECT_EQ(ToBytes(label.toolTip()), path) << name;

        const auto metrics = label.fontMetrics();
        // Wide enough for an ellipsis, the last part and four average characters, but meant to be
        // too narrow for the whole path.
        const int room =
            metrics.horizontalAdvance(QChar(0x2026) + ToQString(last)) + metrics.averageCharWidth() * 4;
        // Frame and margins are added on top, so that the text itself gets room pixels.
        label.resize(room + label.width() - label.contentsRect().width() + 2 * label.margin(),
                     label.height());
        const auto shown = label.ShownText();
        EXPECT_THAT(ToBytes(shown), AllOf(Not(path), EndsWith(last))) << name;
        EXPECT_LE(metrics.horizontalAdvance(shown), room) << name;
    }
}

} // namespace
} // namespace talvo
