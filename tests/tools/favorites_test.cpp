/*
 * Checks the favourites window: which profile its list is loaded from and written back to, which
 * session its commands reach, and how entries are edited. The fixture writes two profiles and
 * opens a session on each, but a test decides when to register them with the folder. Input goes
 * through buttons and dialogs, and results are read from the visible list, the recorded commands
 * or the stored profile.
 */
#include "platform/folders.h"
#include "support/dialog_driver.h"
#include "support/file_size_limit.h"
#include "support/waiting.h"
#include "tools/favorites/channels_folder_window.h"
#include "tools/recorded_session.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>

namespace talvo {
namespace {

using testing::ElementsAre;

// Opens the profile anew, so unsaved entries do not show up here.
StringList Stored(const std::string& profile) {
    return TIniFile(profile).ReadIniList("Favorites", "item");
}

class FavoritesTest : public testing::Test {
protected:
    // Returns the path so that a member initializer can write the profile before the session is
    // built on it.
    static std::string Profile(const std::string& path, const StringList& items) {
        TIniFile profile(path);
        profile.WriteIniList("Favorites", "item", items);
        EXPECT_TRUE(profile.Save());
        return path;
    }

    // The answer is queued first, since the dialog opens while the press is being handled.
    void Enter(const char* button, const QString& channel, const QString& description) {
        dialogs.Expect([=](QDialog& dialog) {
            Control<QLineEdit>(dialog, "ChannelNameEdit").setText(channel);
            Control<QLineEdit>(dialog, "Description").setText(description);
            dialog.accept();
        });
        Press(folder, button);
    }

    StringList Shown() const {
        StringList items;
        for (int row = 0; row < list.count(); ++row)
            items.push_back(list.item(row)->text().toStdString());
        return items;
    }

    TDialogDriver dialogs;
    // Must precede the list, which is a reference into this window. The sessions come last and are
    // therefore destroyed before the folder they were registered with.
    TChannelsFolderWindow folder;
    QListWidget& list = Control<QListWidget>(folder, "ChannelListBox");
    TRecordedSession a{Profile("a.ini", {"#zoo animals", "#Den"})};
    TRecordedSession b{Profile("b.ini", {"#own list"})};
};

TEST_F(FavoritesTest, TheListGoesBackOnlyToTheProfileThatItCameFrom) {
    folder.RegisterServer(a.Session);
    folder.RegisterServer(b.Session);
    Enter("AddBtn", "#new", "one");
    a.Session.Close();
    // The list still belongs to a.ini although that session has closed, because b is open. "#later
    // two" therefore ends up in a.ini and b.ini keeps its own entry.
    Enter("AddBtn", "#later", "two");
    b.Session.Close();
    EXPECT_THAT(Stored("a.ini"), ElementsAre("#Den", "#later two", "#new one", "#zoo animals"));
    EXPECT_THAT(Stored("b.ini"), ElementsAre("#own list"));

    // With both earlier sessions closed, the next one registered brings its own list.
    TRecordedSession again("b.ini");
    folder.RegisterServer(again.Session);
    EXPECT_THAT(Shown(), ElementsAre("#own list"));
}

TEST_F(FavoritesTest, EntriesFromBeforeTheFirstServerWindowJoinItsList) {
    Enter("AddBtn", "#early", "bird");
    // This channel is already in a.ini. The lists are merged without a second "#Den", even though
    // an entry with an empty description is shown with a trailing blank.
    Enter("AddBtn", "#Den", "");
    // No session is registered yet, so there is nowhere for a join to go.
    Press(folder, "JoinBtn");
    folder.RegisterServer(a.Session);
    ASSERT_TRUE(folder.SaveSettings());
    EXPECT_THAT(Stored("a.ini"), ElementsAre("#Den", "#early bird", "#zoo animals"));
}

TEST_F(FavoritesTest, WithoutAnyServerWindowEntriesJoinTheDefaultProfile) {
    Profile(DefaultProfileFile(), {"#old one"});
    Enter("AddBtn", "#new", "one");
    ASSERT_TRUE(folder.SaveSettings());
    EXPECT_THAT(Stored(DefaultProfileFile()), ElementsAre("#new one", "#old one"));
}

TEST_F(FavoritesTest, AFailedSaveIsReportedAndTriedAgainAtExit) {
    folder.RegisterServer(a.Session);
    Enter("AddBtn", "#new", "one");
    {
        const TFileSizeLimit fullDisk(4);
        a.Session.Close();
    }
    // Expected only after the session was closed, so the report has to arrive later, while Settle
    // runs. The limit is lifted by then, and SaveSettings can write the two old entries and the
    // new one.
    dialogs.ExpectMessage("a.ini");
    Settle();
    ASSERT_TRUE(folder.SaveSettings());
    EXPECT_EQ(Stored("a.ini").size(), 3u);
}

TEST_F(FavoritesTest, CommandsGoToTheOldestOpenSession) {
    folder.RegisterServer(a.Session);
    // Registering a session twice must count once; otherwise closing it would not hand the
    // commands over to b.
    folder.RegisterServer(a.Session);
    folder.RegisterServer(b.Session);
    // With no row selected nothing is sent. Row 1 is "#zoo animals" after sorting, and just its
    // first word goes into the command.
    Press(folder, "JoinBtn");
    list.setCurrentRow(1);
    Press(folder, "JoinBtn");
    a.Session.Close();
    Press(folder, "Button1");
    EXPECT_THAT(a.Commands, ElementsAre("/JOIN #zoo"));
    EXPECT_THAT(b.Commands, ElementsAre("/WHO #zoo"));
}

TEST_F(FavoritesTest, EntriesAreDroppedInEditedAndDeleted) {
    folder.RegisterServer(a.Session);
    QMimeData line;
    // The leading control code and the user count in brackets are dropped, which leaves "#linux
    // all about it".
    line.setData(ListLineMimeType, "\x01#linux (12) all about it");
    QDragEnterEvent enter({}, Qt::CopyAction, &line, {}, {});
    QDropEvent drop({}, Qt::CopyAction, &line, {}, {});
    QApplication::sendEvent(&folder, &enter);
    QApplication::sendEvent(&folder, &drop);
    EXPECT_THAT(Shown(), ElementsAre("#Den", "#linux all about it", "#zoo animals"));

    Enter("EditBtn", "#abc", "");
    list.setCurrentRow(1);
    // An empty channel name removes the entry, whatever the description says.
    Enter("EditBtn", "", "gone");
    EXPECT_THAT(Shown(), ElementsAre("#abc ", "#zoo animals"));

    list.setCurrentRow(0);
    Press(folder, "DelBtn");
    // After the first deletion no row is selected, so the second press must leave "#zoo animals"
    // alone.
    Press(folder, "DelBtn");
    EXPECT_THAT(Shown(), ElementsAre("#zoo animals"));
}

} // namespace
} // namespace talvo
