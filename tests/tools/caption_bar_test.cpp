/*
 * Exercises the caption bar of a tool window, with the URL catcher as the sample: dragging,
 * rolling up and closing. Simulated mouse events and button clicks go to controls found by name,
 * and the results are read from the window's position, size and visibility. Each test gets a new
 * window at a known place.
 */
#include "support/dialog_driver.h"
#include "tools/urls/url_catcher.h"

#include <QMenu>
#include <QTest>

namespace talvo {
namespace {

class CaptionBarTest : public testing::Test {
protected:
    void SetUp() override {
        window.move(100, 100);
        window.show();
    }

    // Must stay first, since the references below are looked up inside it.
    TUrlCatcher window;
    QWidget& label = Control(window, "CaptionLabel");
    QWidget& closeButton = Control(window, "CloseButton");
    QMenu& closeMenu = Control<QMenu>(window, "CloseMenu");
};

TEST_F(CaptionBarTest, OnlyALeftDragMovesTheWindowAndOnlyOnRelease) {
    const QPoint from(40, 5);
    const QPoint to(70, 15);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, to);
    QTest::mousePress(&label, Qt::RightButton, {}, from);
    QTest::mouseRelease(&label, Qt::RightButton, {}, to);
    EXPECT_EQ(window.pos(), QPoint(100, 100));

    QTest::mousePress(&label, Qt::LeftButton, {}, from);
    QTest::mouseMove(&label, to);
    EXPECT_EQ(window.pos(), QPoint(100, 100));
    // The drag covers (30, 10), so from (100, 100) the outline stands at (130, 110), where the
    // window lands on release.
    EXPECT_EQ(Control(window, "DragOutline").geometry().topLeft(), QPoint(130, 110));

    QTest::mouseRelease(&label, Qt::LeftButton, {}, to);
    EXPECT_EQ(window.pos(), QPoint(130, 110));
    EXPECT_FALSE(Control(window, "DragOutline").isVisible());
}

TEST_F(CaptionBarTest, ARolledUpWindowClosesAtOnceAndComesBackAsItWas) {
    const auto size = window.size();
    Press(window, "RollButton");
    Press(window, "CloseButton");
    EXPECT_FALSE(window.isVisible());

    window.show();
    // Closing does not unroll the window: it returns at full width, but only as high as its
    // caption plus 5.
    EXPECT_EQ(window.size(), QSize(size.width(), Control(window, "CaptionPanel").height() + 5));
    Press(window, "RollButton");
    EXPECT_EQ(window.size(), size);
}

TEST_F(CaptionBarTest, AnOpenWindowClosesByItsMenuOrByADoubleClick) {
    Press(window, "CloseButton");
    EXPECT_TRUE(window.isVisible() && closeMenu.isVisible());
    // An open popup menu receives the mouse input, even over the button. The second click of a
    // double click therefore reaches the menu, at the button's position in menu coordinates.
    const auto onButton = closeMenu.mapFromGlobal(closeButton.mapToGlobal(QPoint(3, 3)));
    QTest::mouseDClick(&closeMenu, Qt::LeftButton, {}, onButton);
    EXPECT_FALSE(window.isVisible() || closeMenu.isVisible());

    window.show();
    Control<QAction>(window, "CloseMenuItem").trigger();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace talvo
