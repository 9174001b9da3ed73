/*
 * Drives the memo widget and the editor forms for aliases, popups, autoexec commands and event
 * levels through their own controls, which are looked up by object name. A test types into a memo
 * or presses a button, then checks two places: the shared object in memory and what was stored,
 * the latter as raw bytes or through a freshly built object. The alias, popup and event forms work
 * on an object that is passed in, so that object has to be built before its form. Where a dialog
 * is expected, the expectation is set before the action that opens it.
 */
#include "platform/folders.h"
#include "script/script_library.h"
#include "settings/settings.h"
#include "support/dialog_driver.h"
#include "support/file_size_limit.h"
#include "support/waiting.h"
#include "tools/editors/add_user_dialog.h"
#include "tools/editors/autoexec_form.h"
#include "tools/editors/events_form.h"
#include "tools/editors/memo.h"
#include "tools/editors/script_file_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace talvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds no line break of its own. Callers rely on the end of a filled memo being an empty line,
// which is how "B b" becomes a second line after "A \xE9" instead of joining it.
void TypeAtEnd(QWidget& form, const char* memoName, const QString& text) {
    auto& memo = Control<TMemo>(form, memoName);
    memo.moveCursor(QTextCursor::End);
    memo.insertPlainText(text);
}

TEST(MemoTest, OnlyEditedLinesChangeTheirBytes) {
    // The same accented word stands here in Latin-1 and in UTF-8, and both spellings must come
    // back as they were. The others hold what a Qt text document tends to change: control codes, a
    // lone carriage return, a no-break space, a NUL and the Unicode line and paragraph separators.
    // The NUL line needs its explicit length, since a plain literal would end at "a". The last,
    // empty line must survive too.
    StringList lines = {"caf\xE9",  "caf\xC3\xA9",   "",           "\x02loud\x1F\ttab",           "a\rb",
                        "\x81\xFF", "no\xC2\xA0gap", {"a\0b", 3u}, "par\xE2\x80\xA9\xE2\x80\xA8", ""};
    TMemo memo;
    memo.SetLines(lines);
    EXPECT_EQ(memo.Lines(), lines);

    // Typing lands in front of the first line and the break then splits it off again, so "caf\xE9"
    // must regain its single byte after a moment as "newcaf\xE9". Shift+Return makes Qt insert a
    // line separator in place of a new paragraph, and that has to count as a line end as well.
    QTest::keyClicks(&memo, "new");
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    lines.insert(lines.begin(), "new");
    EXPECT_EQ(memo.Lines(), lines);

    // A line that really changed is encoded anew as UTF-8, so \xE9 turns into \xC3\xA9, while the
    // control code \x02 stays.
    memo.SetLines({"\x02\xE9"});
    QTest::keyClicks(&memo, "x");
    EXPECT_THAT(memo.Lines(), ElementsAre("x\x02\xC3\xA9"));
}

TEST(AliasWindowTest, EditsWorkAtOnceAndOnlySaveWritesThem) {
    const auto path = ConfigFile("Aliases.IRC");
    ASSERT_TRUE(ReplaceFile(path, "A \xE9\n"));
    TScriptLibrary library;
    TAliasWindow window(library.Aliases);

    window.show();
    TypeAtEnd(window, "Memo", "B b");
    // Closing keeps the edit in the library without saving it, whereas Cancel below returns to
    // what the file holds.
    window.close();
    EXPECT_THAT(library.Aliases.Lines(), ElementsAre("A \xE9", "B b"));

    window.show();
    Press(window, "CancelBtn");
    EXPECT_THAT(library.Aliases.Lines(), ElementsAre("A \xE9"));
    EXPECT_EQ(ReadFile(path).Bytes, "A \xE9\n");

    window.show();
    TypeAtEnd(window, "Memo", "C c");
    {
        // The limit stands for this block only. The save inside fails, and the window has to stay
        // open with its text so that the second press can succeed.
        const TFileSizeLimit fullDisk(2);
        TDialogDriver user;
        user.ExpectMessage("Aliases.IRC");
        Press(window, "SaveBtn");
        EXPECT_TRUE(window.isVisible());
    }
    Press(window, "SaveBtn");
    // "B b" was cancelled and is gone. The file began with a bare line feed and is now written
    // with CR LF.
    EXPECT_EQ(ReadFile(path).Bytes, "A \xE9\r\nC c\r\n");
    EXPECT_FALSE(window.isVisible());
}

TEST(PopupFormTest, OnlyASavedChangeRenewsTheMenus) {
    TScriptLibrary library;
    TPopupForm form(library.Popups);
    const QSignalSpy saved(&form, &TPopupForm::Saved);

    TypeAtEnd(form, "Memo", "Dropped:/BEEP");
    // Escape discards the edit like Cancel, so the save that follows has nothing new and must not
    // emit Saved.
    QTest::keyClick(&Control<TMemo>(form, "Memo"), Qt::Key_Escape);
    EXPECT_THAT(library.Popups.Lines(), IsEmpty());
    Press(form, "SaveBtn");
    EXPECT_EQ(saved.count(), 0);

    TypeAtEnd(form, "Memo", "Kept:/BEEP");
    Press(form, "SaveBtn");
    // The second press finds no change since the first, so the count stays at one.
    Press(form, "SaveBtn");
    EXPECT_EQ(saved.count(), 1);
}

TEST(ScriptFileFormTest, UnreadableFileIsReportedAndMissingOneIsNot) {
    // A directory in the file's place makes a path that exists but cannot be read as a file.
    // Nothing is created for the aliases, and no message is expected for them.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ConfigFile("Popups.IRC"))));
    TDialogDriver user;
    user.ExpectMessage("Popups.IRC");
    TScriptLibrary library;
    const TAliasWindow aliases(library.Aliases);
    const TPopupForm popups(library.Popups);
    Settle();
}

TEST(AutoExecFormTest, SavesTheCommandsWithoutGapsAndGoesWhenClosed) {
    QWidget owner;
    // Both forms are opened before either is saved. QPointer becomes null when its form is
    // deleted, which is how the test sees that the forms go away by themselves.
    const QPointer saved = new TAutoExecForm(DefaultProfileFile(), &owner);
    const QPointer closed = new TAutoExecForm(DefaultProfileFile(), &owner);
    TypeAtEnd(*saved, "Memo", "/JOIN #a\n\n/JOIN #b");
    TypeAtEnd(*closed, "Memo", "/QUIT");
    Press(*saved, "SaveBtn");
    closed->close();
    EXPECT_TRUE(WaitUntil([&] { return !saved && !closed; }));

    // The blank line between the commands was dropped on saving, and "/QUIT" from the form that
    // was merely closed never reached the profile.
    auto* again = new TAutoExecForm(DefaultProfileFile(), &owner);
    EXPECT_THAT(Control<TMemo>(*again, "Memo").Lines(), ElementsAre("/JOIN #a", "/JOIN #b"));
}

class EventsFormTest : public testing::Test {
protected:
    // Answers the name prompt that the button opens, and then the message box if a refusal is
    // given. Both expectations must be in place before the press, because the dialogs appear while
    // it is being handled.
    void Name(const char* button, const QString& name, const std::string& refusal = {}) {
        TDialogDriver user;
        user.Expect([&](QDialog& prompt) {
            Control<QLineEdit>(prompt, "EntryEdit").setText(name);
            prompt.accept();
        });
        if (!refusal.empty())
            user.ExpectMessage(refusal);
        Press(form_, button);
    }

    // Declared before the form, which is built from it and is destroyed first.
    TEventLevels levels_;
    TEventsForm form_{levels_};
};

// Follows three levels. "5" gets users, "1" gets an event and is renamed to "9", and "3" is added
// and deleted again. Row 1 is then "9", so the second event joins the first one there.
TEST_F(EventsFormTest, EditsStayWithTheirLevelThroughAddingRenamingAndDeleting) {
    form_.show();
    EXPECT_FALSE(Control<TMemo>(form_, "EventList").isEnabled());
    Name("AddLevelBtn", "5");
    TypeAtEnd(form_, "UserList", "bob\nann\nbob");
    Name("AddLevelBtn", "1");
    TypeAtEnd(form_, "EventList", "ON QUIT:/BEEP");
    Name("AddLevelBtn", "levels", "Unable to create level");
    // The name is refused because another level already has it; the level being renamed keeps its
    // old name until "9" is accepted.
    Name("Button2", "5", "Unable to create level");
    Name("Button2", "9");
    Name("AddLevelBtn", "3");
    TypeAtEnd(form_, "UserList", "gone");
    Press(form_, "DelLevelBtn");
    Control<QListWidget>(form_, "LevelList").setCurrentRow(1);
    TypeAtEnd(form_, "EventList", "ON NICK:/BEEP");
    Press(form_, "EventsEnabled");
    Press(form_, "Button1");

    const TEventLevels saved;
    EXPECT_TRUE(saved.EventsEnabled());
    // Users come back sorted and without duplicates: bob, ann, bob is stored as ann, bob. Events
    // keep the order in which they were typed.
    EXPECT_THAT(
        saved.Levels(),
        ElementsAre(testing::FieldsAre("5", ElementsAre("ann", "bob"), IsEmpty()),
                    testing::FieldsAre("9", IsEmpty(), ElementsAre("ON QUIT:/BEEP", "ON NICK:/BEEP"))));
}

TEST_F(EventsFormTest, ChangesFromOutsideSurviveTheOpenEditor) {
    form_.show();
    Name("AddLevelBtn", "1");
    Name("AddLevelBtn", "2");
    TypeAtEnd(form_, "UserList", "typed");
    // Adds the user once to the first level and twice to the second, where the repetition must not
    // leave a second entry.
    for (const int level : {0, 1, 1}) {
        TAddUserDialog dialog(levels_, "caf\xE9!*@*");
        Control<QComboBox>(dialog, "LevelList").setCurrentIndex(level);
        Press(dialog, "OKBtn");
    }
    levels_.SetEventsEnabled(true);

    EXPECT_TRUE(Control<QCheckBox>(form_, "EventsEnabled").isChecked());
    // The open memo shows the new user after the typed text; sorting happens on saving, which puts
    // "caf\xE9!*@*" first.
    EXPECT_THAT(Control<TMemo>(form_, "UserList").Lines(), ElementsAre("typed", "caf\xE9!*@*"));
    ASSERT_TRUE(form_.SaveSettings());
    const TEventLevels saved;
    EXPECT_THAT(saved.Levels()[0].Users, ElementsAre("caf\xE9!*@*"));
    EXPECT_THAT(saved.Levels()[1].Users, ElementsAre("caf\xE9!*@*", "typed"));
}

TEST_F(EventsFormTest, AddingAUserNeedsAnEntryAndALevel) {
    // The order matters: this dialog is built while no level exists, the other one after a level
    // was added but with an empty entry. OK must leave both open.
    TAddUserDialog noLevel(levels_, "ann!*@*");
    ASSERT_TRUE(levels_.AddLevel("1"));
    TAddUserDialog noEntry(levels_, "");
    for (auto* dialog : {&noLevel, &noEntry}) {
        dialog->show();
        Press(*dialog, "OKBtn");
        EXPECT_TRUE(dialog->isVisible());
    }
}

} // namespace
} // namespace talvo
