/*
 * Checks the life of the main form: connecting by keyboard, keeping its layout over a restart, and
 * the ways in which it ends. The fixture counts the form's Closed signals, which tells a refused
 * exit from a completed one. Settings are checked by starting the form anew or by reading the
 * files with fresh objects, so a value that stayed in memory cannot pass for a saved one.
 */
#include "frame/frame_fixture.h"
#include "frame/tool_forms.h"
#include "platform/termination_watch.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <csignal>

namespace talvo {
namespace {

using testing::ElementsAre;

using MainFormTest = TFrameFixture;

TEST_F(MainFormTest, TheKeyboardAloneConnectsWithTheDialogsIdentity) {
    TIniFile profile(DefaultProfileFile());
    profile.WriteBool("General", "WindowTabs", true);
    ASSERT_TRUE(
        SaveProfile(profile, {Concat("127.0.0.1:", port), "Ann Smith", "ann@a@b", "ann", "", "secret"}));

    // The dialog must be expected before the button opens it. Return goes to whatever has the
    // focus at first, so the dialog has to accept its filled-in values without a click.
    driver.Expect([](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); });
    Press(*form, "LoginBtn");
    EXPECT_THAT(Tabs(), ElementsAre("[Server/Status]"));
    EXPECT_TRUE(TabBar().isHidden());

    // One Tab from the initial focus must reach the control that connects, and Space presses it.
    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(form->focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(server.Accept());
    EXPECT_EQ(server.WaitForLine("PASS"), "PASS :secret");
    EXPECT_THAT(server.WaitForLine("USER"), testing::MatchesRegex("USER ann .*:Ann Smith"));
}

TEST_F(MainFormTest, ToolbarAndPlacementSurviveARestart) {
    EXPECT_TRUE(Control(*form, "ToolBar").isHidden());
    Item("ShowToolbar").trigger();
    form->resize(700, 500);
    const QRect bounds(20, 30, 620, 300);
    // The chosen rectangle differs from a default placement and lies within the 700 by 500 form.
    SubWindow(OpenServer()).setGeometry(bounds);
    form->close();
    EXPECT_EQ(closings, 1);

    // The first form is destroyed here, so what follows can come only from what closing it stored.
    Start();
    EXPECT_TRUE(Control(*form, "ToolBar").isVisible() && Item("ShowToolbar").isChecked());
    EXPECT_EQ(form->size(), QSize(700, 500));
    EXPECT_EQ(SubWindow(OpenServer()).geometry(), bounds);
}

TEST_F(MainFormTest, AConnectionAttemptRefusesTheFirstExit) {
    // The server never accepts or answers here, so the login stays unfinished. The first exit is
    // turned down for that reason, and the second goes through.
    OpenServer().Session().Connection().Connect();
    Item("Exit1").trigger();
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(form->isVisible());
    Item("Exit1").trigger();
    EXPECT_EQ(closings, 1);
}

TEST_F(MainFormTest, ASignalEndsEvenAnAttemptAndSavesWhatAnExitSaves) {
    const TTerminationWatch termination([&] { form->Terminate(); });
    ASSERT_TRUE(form->Tools().Library.Events.AddLevel("friends"));
    auto& session = OpenServer().Session();
    // The signal is raised inside an open dialog while a connection is being attempted. Closing is
    // awaited before the dialog is dismissed, which proves that neither of them holds it up.
    driver.Expect([&](QDialog& dialog) {
        session.Connection().Connect();
        std::raise(SIGTERM);
        EXPECT_TRUE(WaitUntil([&] { return closings == 1; }));
        dialog.reject();
    });
    Item("Options1").trigger();

    EXPECT_TRUE(TEventLevels().FindLevel("friends"));
    // Zero is the default for a missing entry, so a positive value shows that the placement was
    // written.
    EXPECT_GT(TIniFile(UtilityIniFile()).ReadInteger("MainForm", "right", 0), 0);
    EXPECT_GT(TIniFile(DefaultProfileFile()).ReadInteger("ServerWindow", "right", 0), 0);
}

TEST_F(MainFormTest, AFailedSaveIsReportedOnceAndDoesNotPreventTheExit) {
    // A directory in the place of the settings file makes saving it fail.
    QDir().mkpath(UtilityIniFile().c_str());
    driver.ExpectMessage("TALVOUTL.INI");
    LogIn().Session().ExecuteCommand("/EXIT");
    EXPECT_EQ(closings, 1);
}

TEST_F(MainFormTest, TheFormCanGoWithWindowsOpenFloatingAndRetired) {
    LogIn();
    // The form is destroyed with windows in different states: one floating outside it, a tool
    // window, an open one, and one asked to close but not yet deleted. The pointer turning null
    // shows that the last of these did not outlive the form.
    Control<QAction>(Join("#floating"), "KeeponTop1").trigger();
    Item("FingerClient1").trigger();
    Join("#open");
    const QPointer retired = &Join("#retired");
    retired->RequestClose();
    form.reset();
    EXPECT_FALSE(retired);
}

} // namespace
} // namespace talvo
