/*
 * Drives the bio card editor and viewer as a user would, with cards stored as files in the
 * program's folder. Modal dialogs block their caller, so the steps that answer them are queued
 * with TDialogDriver before the call that opens them. The viewer is then walked through the cards
 * with the Down key, and its text and photo are compared with what was saved.
 */
#include "dcc/bio_card.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/dialog_driver.h"
#include "tools/bio_dialog.h"
#include "view/path_combo_box.h"
#include "view/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace talvo {
namespace {

std::string Text(const QWidget& dialog) {
    return Control<QPlainTextEdit>(dialog, "BioMemo").toPlainText().toStdString();
}

QImage Photo(const QWidget& dialog) {
    return Control<QLabel>(dialog, "Photo").pixmap().toImage();
}

void ChooseNextCard(QWidget& viewer) {
    QTest::keyClick(&Control(viewer, "FileListCombo"), Qt::Key_Down);
}

TEST(BioDialog, TheViewerShowsWhatTheEditorSaved) {
    QImage photo(1200, 1500, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save("me.bmp"));
    TDialogDriver user;
    user.Expect([](QDialog& editor) {
        EXPECT_EQ(Text(editor), "Real Name:\nAge:\nLocation:\nOccupation:\nAbout Me:");
        // The accent, the empty line and the tags must all come back as typed, so the viewer may
        // not treat the text as markup.
        Control<QPlainTextEdit>(editor, "BioMemo").setPlainText("Zoë\n\n<b>Age</b>");
        // This click opens the file dialog and does not return until the second step has closed
        // it, so the photo is chosen before Save is pressed.
        QTest::mouseClick(&Control(editor, "Photo"), Qt::LeftButton);
        Press(editor, "SaveBtn");
        Press(editor, "CloseBtn");
    });
    user.Expect([](QDialog& open) {
        // The name belongs to a control inside Qt's own file dialog, which appears because the
        // test program turns native dialogs off.
        Control<QLineEdit>(open, "fileNameEdit").setText(QDir::current().filePath("me.bmp"));
        open.accept();
    });
    EditBioCard(nullptr);
    ASSERT_TRUE(SaveBioCard(ProgramDirFile({}, "Zed.Bio"), {{"Zed"}}));

    TBioDialog viewer(nullptr, TBioDialog::Mode::Viewer);
    viewer.OpenCard({});
    EXPECT_EQ(Text(viewer), "Zoë\n\n<b>Age</b>");
    EXPECT_EQ(Photo(viewer).pixelColor(50, 60), Qt::red);
    // One key press must reach Zed's card, so the list has to place it right after the editor's.
    ChooseNextCard(viewer);
    EXPECT_EQ(Control<QComboBox>(viewer, "FileListCombo").currentText(), "zed.bio");
    EXPECT_EQ(Text(viewer), "Zed");
    // This card has no photo, so the one shown before it must be cleared.
    EXPECT_TRUE(Photo(viewer).isNull());
}

TEST(BioDialog, ADamagedCardChangesNothing) {
    ASSERT_TRUE(QImage(5000, 1, QImage::Format_Mono).convertToFormat(QImage::Format_RGB32).save("wide.bmp"));
    ASSERT_TRUE(SaveBioCard(ProgramDirFile({}, "a.bio"), {{"sound"}}));
    ASSERT_TRUE(ReplaceFile(ProgramDirFile({}, "b.bio"), "TPF0"));
    // Saving accepts any bytes as a photo; it is on loading that this card and the next are
    // refused.
    ASSERT_TRUE(SaveBioCard(ProgramDirFile({}, "c.bio"), {{"no bitmap"}, "BMBMBM"}));
    ASSERT_TRUE(SaveBioCard(ProgramDirFile({}, "d.bio"), {{"too wide"}, ReadFile("wide.bmp").Bytes}));

    TDialogDriver user;
    TBioDialog viewer(nullptr, TBioDialog::Mode::Viewer);
    viewer.OpenCard({});
    for (const auto* name : {"b.bio", "c.bio", "d.bio"}) {
        // The selection moves on even when a card is refused. If it sprang back to a.bio, the
        // second key press would try b.bio again and the message would not name c.bio.
        user.ExpectMessage(name);
        ChooseNextCard(viewer);
        EXPECT_EQ(Text(viewer), "sound");
    }
}

TEST(BioDialog, ALongCardNameKeepsItsEndInView) {
    const QString name = "thecardofsomeonewithaverylongnicknameindeedfromthenetwork.bio";
    ASSERT_TRUE(SaveBioCard(ProgramDirFile({}, ToBytes(name)), {{"hello"}}));
    TBioDialog viewer(nullptr, TBioDialog::Mode::Viewer);
    viewer.show();
    viewer.OpenCard({});
    auto& box = Control<TPathComboBox>(viewer, "FileListCombo");
    // Leaves room for the shortened text, plus twice the height for the frame and arrow. The check
    // below asks only for "network.bio", a little less than was measured, so small differences in
    // style do not matter.
    box.resize(box.fontMetrics().horizontalAdvance("…thenetwork.bio") + box.height() * 2, box.height());
    EXPECT_THAT(ToBytes(box.ShownText()),
                testing::AllOf(testing::Ne(ToBytes(name)), testing::EndsWith("network.bio")));

    // Sent directly, so there is no hover delay to wait for and the tip can be read at once.
    QHelpEvent hover(QEvent::ToolTip, {1, 1}, box.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&box, &hover);
    EXPECT_EQ(box.toolTip(), name);
}

} // namespace
} // namespace talvo
