/*
 * Checks how the frame manages its windows: tabs, menus, focus, minimising, tiling and floating.
 * Server traffic or menu items change the set of windows, and the tests then compare the tab row,
 * the menu captions and the keyboard focus with what the active window calls for. Tab positions
 * follow the order of opening, with the status window at 0, and clicks on tabs rely on that.
 */
#include "frame/frame_fixture.h"

#include <QMenuBar>
#include <QTest>

namespace talvo {
namespace {

using testing::ElementsAre;

class FrameWindowsTest : public TFrameFixture {
protected:
    void ClickTab(int index) {
        // A real click in the middle of the tab goes through the same path as a user's.
        QTest::mouseClick(&TabBar(), Qt::LeftButton, {}, TabBar().tabRect(index).center());
    }

    // The focus normally lies in a child such as the input line, so ancestry is tested and not the
    // window itself.
    static bool HasFocus(const QWidget& window) { return window.isAncestorOf(QApplication::focusWidget()); }

    // Joins the captions into one string, so that a single comparison covers both their presence
    // and their order.
    std::string MenuBar() {
        QStringList captions;
        for (const auto* action : form->menuBar()->actions())
            captions += action->text();
        return captions.join(' ').toStdString();
    }
};

TEST_F(FrameWindowsTest, TabsMenusAndFocusFollowTheActiveWindow) {
    EXPECT_FALSE(Item("WindowTileItem").isEnabled() || Control(*form, "PrefsBtn").isEnabled());
    auto& status = LogIn();
    EXPECT_TRUE(Item("WindowTileItem").isEnabled() && Control(*form, "PrefsBtn").isEnabled());
    EXPECT_EQ(MenuBar(), "&IRC &Server &Channel &Tools &Options &Window &Help");

    auto& first = Join("&r&d");
    auto& second = Join("#den");
    // The Server menu belongs to the status window and is gone once a channel is active.
    EXPECT_EQ(MenuBar(), "&IRC &Channel &Tools &Options &Window &Help");
    EXPECT_TRUE(HasFocus(second));
    Receive(":ann!a@host PRIVMSG &r&d :psst");
    // A single "&" in a tab text would mark a shortcut key, so the channel "&r&d" appears with
    // each one doubled. Its "!" comes from the message that arrived while "#den" was active.
    EXPECT_THAT(Tabs(), ElementsAre("irc.test:me", "&&r&&d!", "[#den]"));

    ClickTab(1);
    EXPECT_TRUE(HasFocus(first));
    ClickTab(0);
    EXPECT_TRUE(HasFocus(status));
    EXPECT_THAT(Tabs(), ElementsAre("[irc.test:me]", "&&r&&d", "#den"));

    // The status window is active at this point, and closing it takes its channel windows along.
    Item("WindowCloseItem").trigger();
    Settle();
    EXPECT_THAT(Tabs(), ElementsAre());
    EXPECT_EQ(MenuBar(), "&IRC &Tools &Options &Window &Help");
    EXPECT_FALSE(Item("Options1").isEnabled());
}

TEST_F(FrameWindowsTest, AnUnaskedWindowLeavesTheUserWhereTheyAre) {
    auto& settings = LogIn().Session().Settings();
    auto& channel = Join("#den");
    // A maximized window is the hard case, since opening another one in the same area could take
    // away both its state and the focus.
    SubWindow(channel).showMaximized();

    // The first message opens its window behind the current one, the second opens its window
    // minimised. Both are marked as unread in the tab row.
    settings.NoMsgInterrupts = true;
    Receive(":ann!a@host PRIVMSG me :behind");
    settings.AutoMinNewMsgs = true;
    Receive(":bob!b@host PRIVMSG me :minimised");
    EXPECT_TRUE(HasFocus(channel));
    EXPECT_TRUE(SubWindow(channel).isMaximized());
    EXPECT_TRUE(SubWindow(Window("bob")).isMinimized());
    EXPECT_THAT(Tabs(), ElementsAre("irc.test:me", "[#den]", "ann!", "bob!"));

    // Index 3 is bob's minimised window. Choosing its tab brings the focus there and counts as
    // reading it.
    ClickTab(3);
    EXPECT_TRUE(HasFocus(Window("bob")));
    EXPECT_FALSE(Window("bob").HasActivity());
}

TEST_F(FrameWindowsTest, MinimizeAllKeepsTheMarksOfUnreadWindows) {
    LogIn();
    auto& unread = Join("#one");
    SubWindow(Join("#two")).showMaximized();
    Receive(":ann!a@host PRIVMSG #one :psst");

    // Minimising moves the activation from window to window, which must not count as having read
    // "#one".
    Item("WindowMinimizeItem").trigger();
    Settle();
    for (const auto* subWindow : form->ClientArea().subWindowList())
        EXPECT_TRUE(subWindow->isMinimized());
    EXPECT_TRUE(unread.HasActivity());
}

TEST_F(FrameWindowsTest, TheCloseButtonLeavesTheChannelAndReturnsToThePreviousWindow) {
    LogIn();
    auto& first = Join("#one");
    Join("#two");
    const QPointer third = &Join("#three");
    // Visiting "#one" before "#three" makes it the previous window. By order of opening alone that
    // would have been "#two".
    ClickTab(1);
    ClickTab(3);
    SubWindow(*third).showMaximized();

    SubWindow(*third).close();
    EXPECT_EQ(server.WaitForLine("PART"), "PART #three");
    EXPECT_TRUE(HasFocus(first));
    // The next window takes over the maximized state, and the form's title then names it.
    EXPECT_TRUE(SubWindow(first).isMaximized());
    EXPECT_EQ(form->windowTitle(), "TALVO beta 0.75c - [#one]");
    // The status window, "#one" and "#two" remain. The closed window leaves the list at once, but
    // its object is deleted later, which is why that is waited for.
    EXPECT_EQ(form->ClientArea().subWindowList().size(), 3);
    EXPECT_TRUE(WaitUntil([&] { return !third; }));
}

TEST_F(FrameWindowsTest, KeepOnTopLiftsAWindowOutAndPutsItBackWhereItWas) {
    auto& status = LogIn();
    auto& channel = Join("#den");
    const QRect bounds(10, 10, 400, 250);
    SubWindow(channel).setGeometry(bounds);

    // The item is a switch: it lifts the window out here, puts it back further down, and lifts it
    // out once more before the close.
    Control<QAction>(channel, "KeeponTop1").trigger();
    ASSERT_TRUE(channel.isWindow() && channel.isVisible());
    // The sub-window's corner, (10, 10) in the client area, is converted to screen coordinates, so
    // the window does not jump when it is lifted out.
    EXPECT_EQ(channel.pos(), form->ClientArea().viewport()->mapToGlobal(bounds.topLeft()));
    // The client area now has the status window as its active child, while the selected tab still
    // belongs to the floating channel.
    EXPECT_EQ(form->ClientArea().ActiveMdiChild(), &status);
    EXPECT_THAT(Tabs(), ElementsAre("irc.test:me", "[#den]"));
    // A command for the channels must still reach one that floats.
    status.Session().ExecuteCommand("/ACHAN hello");
    EXPECT_EQ(server.WaitForLine("PRIVMSG"), "PRIVMSG #den :hello");

    // Moving the window while it floats has no effect on the place that it returns to.
    channel.setGeometry(100, 100, 500, 300);
    Control<QAction>(channel, "KeeponTop1").trigger();
    EXPECT_EQ(SubWindow(channel).geometry(), bounds);
    EXPECT_TRUE(WaitUntil([&] { return HasFocus(channel); }));

    Control<QAction>(channel, "KeeponTop1").trigger();
    // Closing it while it floats must also leave the channel and remove the tab.
    channel.close();
    EXPECT_EQ(server.WaitForLine("PART"), "PART #den");
    EXPECT_THAT(Tabs(), ElementsAre("[irc.test:me]"));
}

TEST_F(FrameWindowsTest, NewAndTiledWindowsFitIntoTheFrame) {
    const auto expectAllInside = [&] {
        Settle();
        // The maximum viewport size leaves scroll bars out of account, so their appearance cannot
        // change the area that is compared.
        const QRect area({0, 0}, form->ClientArea().maximumViewportSize());
        for (const auto* subWindow : form->ClientArea().subWindowList())
            EXPECT_TRUE(area.contains(subWindow->geometry())) << qPrintable(subWindow->windowTitle());
    };
    LogIn();
    for (const auto* channel : {"#one", "#two", "#three", "#four"})
        Join(channel);
    expectAllInside();
    // Tiling follows the request to close directly, with nothing settled in between, so a window
    // on its way out is part of the case.
    Window("#four").RequestClose();
    Item("WindowTileItem").trigger();
    expectAllInside();
}

TEST_F(FrameWindowsTest, TheFingerWindowHasATabWhileItIsShown) {
    OpenServer();
    Item("FingerClient1").trigger();
    auto& finger = Control(*form, "FingerClient");
    // The finger window is a tool and not a chat window, yet it is registered and its tab is
    // selected while it is open.
    EXPECT_TRUE(WaitUntil([&] { return form->Registry().SelectedTabWindow() == &finger; }));
    finger.close();
    EXPECT_THAT(Tabs(), ElementsAre("[Server/Status]"));
}

} // namespace
} // namespace talvo
