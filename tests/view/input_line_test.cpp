/*
 * Presses keys on a real input line and checks its text, its marks and its signals. The fixture
 * records entered lines and function key names in one list, in the order they arrive, so a test
 * can also tell that nothing was reported. Menu entries are found by object name and triggered
 * without opening a menu.
 */
#include "view/input_line.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gmock/gmock.h>

namespace talvo {
namespace {

using testing::ElementsAre;

class InputLineTest : public testing::Test {
protected:
    InputLineTest() {
        const auto record = [this](const std::string& text) { heard.push_back(text); };
        QObject::connect(&line, &TInputLine::LineEntered, record);
        QObject::connect(&line, &TInputLine::FunctionKeyPressed, record);
    }

    std::string Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&line, key, modifiers);
        return line.Text();
    }

    QAction* Item(const char* name) { return line.findChild<QAction*>(name); }

    TInputLine line{InputMenu::Conversation};
    StringList heard;
};

TEST_F(InputLineTest, EnterGivesEachPastedLineWithItsCodes) {
    // A \r\n, a lone \r and a lone \n each end a line. Empty lines are not reported, while codes,
    // the no-break space and the trailing space are kept.
    QApplication::clipboard()->setText("one\r\n\r\n\x02two\x0f\u00a0é \rthree\n");
    Item("Paste1")->trigger();
    line.grab();
    EXPECT_EQ(Press(Qt::Key_Return), "");
    Press(Qt::Key_Enter);
    EXPECT_THAT(heard, ElementsAre("one", "\x02two\x0f\u00a0é ", "three"));
}

TEST_F(InputLineTest, HistoryKeepsTenLinesAndWrapsAround) {
    line.SetText("draft");
    EXPECT_EQ(Press(Qt::Key_Up), "draft");
    // Twelve entries leave 3 to 12. Up starts at the newest, 12, and Down from there wraps to the
    // oldest, 3.
    for (int i = 1; i <= 12; ++i)
        line.AddInputHistory(Concat(i));
    EXPECT_EQ(Press(Qt::Key_Up), "12");
    EXPECT_EQ(Press(Qt::Key_Down), "3");
    EXPECT_EQ(Press(Qt::Key_Up), "12");
    EXPECT_EQ(Press(Qt::Key_Up), "11");
    // Drops 3 and resets the position, so Down gives the oldest, now 4, and not 12.
    line.AddInputHistory("13");
    EXPECT_EQ(Press(Qt::Key_Down), "4");
}

TEST_F(InputLineTest, AttributeKeysInsertCodesAndEnterResetsTheirMarks) {
    line.SetText("hi");
    line.selectAll();
    Press(Qt::Key_B, Qt::ControlModifier);
    Press(Qt::Key_U, Qt::ControlModifier);
    // Ctrl+B encloses the selection in two codes; with nothing selected, the other keys insert one
    // code each.
    EXPECT_EQ(Press(Qt::Key_I, Qt::ControlModifier), "\x02hi\x02\x1f\x16");
    EXPECT_TRUE(Item("Bold")->isChecked());

    Press(Qt::Key_Return);
    EXPECT_FALSE(Item("Bold")->isChecked() || Item("Underlined")->isChecked());
    EXPECT_TRUE(Item("Italics")->isChecked());
}

TEST_F(InputLineTest, AShortcutActsOnlyInTheFocusedWindow) {
    QMdiArea frame;
    auto* other = new TInputLine(InputMenu::Conversation);
    auto* focused = new TInputLine(InputMenu::Server);
    frame.addSubWindow(other);
    frame.addSubWindow(focused);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    focused->setFocus();
    QTest::keyClick(frame.windowHandle(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(frame.windowHandle(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(focused->Text(), "\x02");
    EXPECT_EQ(other->Text(), "");
}

TEST_F(InputLineTest, FunctionKeysAreReportedByName) {
    Press(Qt::Key_F12);
    Press(Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    Press(Qt::Key_F13);
    EXPECT_THAT(heard, ElementsAre("F12", "ACSF1"));
}

TEST_F(InputLineTest, HeightFollowsAdjustmentAndFontButNeverClips) {
    line.show();
    const int text = line.fontMetrics().height();
    line.AdjustEditHeight(10);
    // With a font height of 16 this is 4 + 16 + 6 + 10 = 36.
    EXPECT_EQ(line.height(), text / 4 + text + 6 + 10);

    Item("MultiLineEditorInput1")->trigger();
    EXPECT_EQ(line.height(), 67);
    line.SetMultiLine(false);
    EXPECT_FALSE(Item("MultiLineEditorInput1")->isChecked());

    // An adjustment that would make the height negative must still leave room for the cursor.
    line.AdjustEditHeight(-100);
    line.setFont(QFont("DejaVu Sans", 40));
    EXPECT_TRUE(line.viewport()->rect().contains(line.cursorRect()));
}

} // namespace
} // namespace talvo
