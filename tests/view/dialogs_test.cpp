/*
 * Runs the modal question boxes for real and answers them from inside. Each box blocks its caller
 * in an event loop of its own, so a test first queues a zero timer and then calls the function.
 * The timer fires once the box is up and acts on the active modal widget.
 */
#include "view/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace talvo {
namespace {

/// Types into the next dialog, then presses `last`.
void TypeNext(const QString& text, Qt::Key last) {
    QTimer::singleShot(0, [=] {
        auto* dialog = QApplication::activeModalWidget();
        auto* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, last);
    });
}

TEST(DialogsTest, AskTextGivesTheEditedTextOrNone) {
    TypeNext("abcdef", Qt::Key_Return);
    // Typing replaces old, which must therefore start out selected, and the limit of 4 cuts abcdef
    // to abcd.
    EXPECT_EQ(AskText(nullptr, "Caption", "Prompt", "old", 4), "abcd");
    TypeNext("abc", Qt::Key_Escape);
    EXPECT_EQ(AskText(nullptr, "Caption", "Prompt"), std::nullopt);
}

TEST(DialogsTest, AnUnchangedTextKeepsItsBytes) {
    // A plain Return must not change bytes that are not UTF-8, nor cut 40000 characters to the
    // 32767 a QLineEdit holds by default or to the limit of 3.
    for (const auto& text : {std::string("#caf\xe9\x02 \x81"), std::string(40000, 'x')}) {
        TypeNext("", Qt::Key_Return);
        EXPECT_EQ(AskText(nullptr, {}, {}, text, 3), text);
    }
}

TEST(DialogsTest, AQuestionAboutAnAbsurdNameStaysOnTheScreen) {
    const auto question = "Kick from #" + std::string(8000, 'W') + "?";
    const auto checkNext = [] {
        QTimer::singleShot(0, [] {
            auto* dialog = QApplication::activeModalWidget();
            // Both rectangles start at 0,0, so this compares sizes, not positions.
            EXPECT_TRUE(QRect({}, dialog->screen()->size()).contains(dialog->rect()));
            dialog->close();
        });
    };
    checkNext();
    AskText(nullptr, {}, question);
    checkNext();
    AskYesNo(nullptr, question);
}

TEST(DialogsTest, BoxesShowMarkupAsTextAndEscapeDeclines) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(AskYesNo(nullptr, "<b>Sure?</b>"));
    TypeNext("", Qt::Key_Escape);
    EXPECT_FALSE(AskYesNo(nullptr, "Sure?"));
    TypeNext("", Qt::Key_Escape);
    EXPECT_EQ(AskYesNoCancel(nullptr, "Save?"), Answer::Cancel);
}

} // namespace
} // namespace talvo
