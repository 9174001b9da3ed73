/*
 * Runs the connection dialog against real files and checks what it shows, stores and refuses. A
 * test first writes the profile or server list it needs, then calls Open, and queues an answer for
 * a nested dialog before the press that opens it, since that press blocks. Results are also read
 * back from the files, so a value that is shown but not saved is noticed.
 */
#include "platform/folders.h"
#include "support/dialog_driver.h"
#include "windows/connection/connection_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace talvo {
namespace {

using testing::ElementsAre;

class ConnectionDialogTest : public testing::Test {
protected:
    // Left to the test and not done in the constructor, because the files the dialog reads must be
    // in place first.
    void Open() {
        dialog = std::make_unique<TConnectionDialog>(nullptr);
        dialog->show();
    }

    QLineEdit& Field(const char* name) { return Control<QLineEdit>(*dialog, name); }

    void ExpectFileChoice(const QString& name) {
        driver.Expect([name](QDialog& chooser) {
            // listView and fileNameEdit are object names inside Qt's own file dialog. The
            // selection is cleared so that it cannot stand in for the typed name, and the full
            // path makes the folder shown irrelevant.
            Control<QListView>(chooser, "listView").clearSelection();
            Control<QLineEdit>(chooser, "fileNameEdit").setText(QDir::current().filePath(name));
            chooser.accept();
        });
    }

    static void Store(const std::string& path, const TIdentity& identity) {
        TIniFile profile(path);
        ASSERT_TRUE(SaveProfile(profile, identity));
    }

    static StringList StoredServers() {
        StringList entries;
        EXPECT_TRUE(TServerList().LoadServerList(entries));
        return entries;
    }

    TDialogDriver driver;
    std::unique_ptr<TConnectionDialog> dialog;
};

TEST_F(ConnectionDialogTest, StoredValuesPassWholeAndOnlyTypingIsLimited) {
    const TIdentity stored{"irc.test:7000",
                           "Ren\xe9",
                           "a@b@c",
                           "AVeryLongNickname",
                           "",
                           "se cret",
                           {.Invisible = true, .Wallops = true}};
    Store(DefaultProfileFile(), stored);
    Open();
    EXPECT_EQ(dialog->Identity(), stored);

    // The stored name has 17 characters. Had the x been accepted, Backspace would only have
    // removed it again; the missing e shows that it was refused.
    QTest::keyClicks(&Field("NickEdit"), "x");
    QTest::keyClick(&Field("NickEdit"), Qt::Key_Backspace);
    // Of these twelve letters, typing gets nine in.
    QTest::keyClicks(&Field("NickEdit2"), "abcdefghijkl");
    QTest::keyClick(&Field("NickEdit2"), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const auto saved = LoadProfile(TIniFile(DefaultProfileFile()));
    EXPECT_EQ(saved.Nick1, "AVeryLongNicknam");
    EXPECT_EQ(saved.Nick2, "abcdefghi");
}

TEST_F(ConnectionDialogTest, OnlyCancelGetsPastAnInvalidAddress) {
    Open();
    Field("EmailEdit").setText("@host");
    driver.ExpectMessage("Invalid email address");
    Press(*dialog, "ConnectBtn");
    // The profile is saved even though the address is then refused.
    EXPECT_EQ(LoadProfile(TIniFile(DefaultProfileFile())).EMail, "@host");
    driver.ExpectMessage("Invalid email address");
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());

    Press(*dialog, "CancelBtn");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ConnectionDialogTest, LoadingAndSavingBindAnotherProfile) {
    Store("work.ini", {.EMail = "w@work", .Nick1 = "worker"});
    Open();
    ExpectFileChoice("work.ini");
    Press(*dialog, "LoadBtn");
    EXPECT_EQ(Field("NickEdit").text(), "worker");

    // Given no ending, the file becomes home.ini, and from here on the dialog writes there and no
    // longer to work.ini.
    ExpectFileChoice("home");
    Press(*dialog, "SaveProfileBtn");
    Field("NickEdit").setText("idler");
    Press(*dialog, "ConnectBtn");
    EXPECT_EQ(dialog->ProfileName(), FullPath("home.ini"));
    EXPECT_EQ(LoadProfile(TIniFile("home.ini")).Nick1, "idler");
    EXPECT_EQ(LoadProfile(TIniFile("work.ini")).Nick1, "worker");
    EXPECT_FALSE(FileExists(DefaultProfileFile()));
}

TEST_F(ConnectionDialogTest, EditsTheServerList) {
    ASSERT_TRUE(TServerList().SaveServerList({"one:6667 (Long)", "two:6668", "three:6669"}));
    Open();
    driver.Expect([&](QDialog& editor) {
        auto& list = Control<QListWidget>(editor, "ServerList");
        // Nothing is selected yet, so these presses must change nothing and open no dialog, as no
        // answer is queued for one.
        for (const auto* needsSelection : {"EditBtn", "DelBtn", "MoveUpBtn", "MoveDnBtn"})
            Press(editor, needsSelection);
        list.setCurrentRow(1);
        Press(editor, "DelBtn");

        list.setCurrentRow(0);
        // Queued from inside the editor's own answer, as this dialog opens on top of the editor.
        driver.Expect([](QDialog& entry) {
            Control<QLineEdit>(entry, "Port").setText("7000");
            entry.accept();
        });
        Press(editor, "EditBtn");
        // The entry is already at the top, so nothing moves.
        Press(editor, "MoveUpBtn");

        driver.Expect([](QDialog& entry) {
            Control<QLineEdit>(entry, "ServerName").setText("new");
            entry.accept();
        });
        Press(editor, "AddBtn");
        Press(editor, "MoveDnBtn");
        Press(editor, "MoveUpBtn");
        Press(editor, "CloseBtn");
    });
    Press(*dialog, "EditServersBtn");
    // two was deleted, one kept its (Long) when its port changed, and new got the port 6667
    // without typing it.
    EXPECT_THAT(StoredServers(), ElementsAre("one:7000 (Long)", "new:6667", "three:6669"));
    EXPECT_EQ(dialog->Servers(), StoredServers());
    EXPECT_EQ(dialog->Identity().ServerPref, "new:6667");

    // The close box saves too, but the dialog keeps its list.
    driver.Expect([](QDialog& editor) {
        Control<QListWidget>(editor, "ServerList").setCurrentRow(0);
        Press(editor, "DelBtn");
        editor.close();
    });
    Press(*dialog, "EditServersBtn");
    EXPECT_THAT(StoredServers(), ElementsAre("new:6667", "three:6669"));
    EXPECT_EQ(Control<QComboBox>(*dialog, "ConnectionCombo").count(), 3);
}

TEST_F(ConnectionDialogTest, ReportsFilesThatCannotBeReadOrWritten) {
    // A folder in the place of a file makes reading and writing fail, even for a user whom
    // permissions do not stop.
    QDir().mkpath(ConfigFile("servers.irc").c_str());
    QDir().mkpath(DefaultProfileFile().c_str());
    driver.ExpectMessage("servers.irc");
    driver.ExpectMessage("TALVO.INI");
    Open();

    Field("EmailEdit").setText("a@b");
    driver.ExpectMessage("TALVO.INI");
    Press(*dialog, "ConnectBtn");
    // The failure to save is reported but does not keep the user from connecting.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

} // namespace
} // namespace talvo
