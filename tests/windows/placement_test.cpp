/*
 * Checks that the place and state of a sub-window survive being saved to place.ini and restored in
 * a new window. Open closes the old windows, gives a fresh one the Designed geometry and lets
 * RestorePlacement change it, so Designed remains when nothing usable was stored.
 */
#include "platform/files.h"
#include "platform/ini_file.h"
#include "support/waiting.h"
#include "windows/placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gmock/gmock.h>

namespace talvo {
namespace {

class PlacementTest : public testing::Test {
protected:
    PlacementTest() {
        area_.resize(800, 600);
        area_.show();
    }

    std::pair<QWidget*, TPlacement*> Open() {
        area_.closeAllSubWindows();
        auto* window = area_.addSubWindow(new QWidget);
        window->setGeometry(Designed);
        window->show();
        auto* placement = new TPlacement(*window, "place.ini", "Place");
        placement->RestorePlacement();
        return {window, placement};
    }

    static constexpr QRect Designed{1, 2, 300, 200};
    QMdiArea area_;
};

TEST_F(PlacementTest, WindowComesBackInItsStateAndIsRestoredToItsPlace) {
    const QRect place(30, 40, 400, 250);
    for (const auto state : {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized}) {
        SCOPED_TRACE(state);
        std::ignore = DeleteFile("place.ini");
        const auto [first, placement] = Open();
        // The place is set before the state, so that a minimized or maximized window still has it
        // to return to.
        first->setGeometry(place);
        Settle();
        first->setWindowState(first->windowState() | state);
        Settle();
        ASSERT_TRUE(placement->SavePlacement());
        first->showNormal();

        auto* second = Open().first;
        EXPECT_EQ(second->windowState() & ~Qt::WindowActive, state);
        second->showNormal();
        EXPECT_EQ(second->geometry(), place);
    }
}

TEST_F(PlacementTest, UnusableSectionsLeaveTheWindowWithinReach) {
    // A missing section, and one whose left equals its right and so has no width, keep Designed.
    // The third rectangle is 400 by 300 but lies outside the 800 by 600 area, so it keeps its size
    // and moves to the origin.
    const std::pair<const char*, QRect> cases[] = {
        {"", Designed},
        {"[Place]\nshowstyle=3\nleft=50\nright=50\nbottom=200\n", Designed},
        {"[Place]\nleft=5000\ntop=5000\nright=5400\nbottom=5300\n", {0, 0, 400, 300}},
    };
    for (const auto& [text, expected] : cases) {
        ASSERT_TRUE(ReplaceFile("place.ini", text));
        EXPECT_EQ(Open().first->geometry(), expected) << text;
    }
}

} // namespace
} // namespace talvo
