/*
 * Checks the help pages and their viewer. The pages are loaded into the real browser widget, so
 * links, anchors and text are tested as Qt has parsed them. The tests cover three things: that
 * links have targets, that help contexts and commands are documented, and that the shared viewer
 * remains usable beside a modal dialog.
 */
#include "base/keywords.h"
#include "support/dialog_driver.h"
#include "tools/help/help_viewer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <gmock/gmock.h>

#include <set>

namespace talvo {
namespace {

// Anchors and links are character formats in a Qt document, so walking the formatted ranges of its
// blocks finds both.
QList<QTextCharFormat> FormatsOf(const QTextDocument& page) {
    QList<QTextCharFormat> formats;
    for (auto block = page.begin(); block.isValid(); block = block.next()) {
        for (const auto& range : block.textFormats())
            formats << range.format;
    }
    return formats;
}

TEST(HelpTest, EveryLinkLeadsToAPageAndAHeading) {
    THelpViewer viewer;
    auto& browser = Control<QTextBrowser>(viewer, "HelpBrowser");
    QSet<QString> links;
    QSet<QString> places;
    for (const auto& name : QDir(":/help").entryList()) {
        browser.setSource(QUrl("qrc:/help/" + name));
        places << name;
        for (const auto& format : FormatsOf(*browser.document())) {
            for (const auto& anchor : format.anchorNames())
                places << name + '#' + anchor;
            // A link within a page starts with '#' and gets the page's name in front, which gives
            // it the same form as the entries in places.
            if (const auto link = format.anchorHref(); !link.isEmpty())
                links << (link.startsWith('#') ? name + link : link);
        }
    }
    // Without this, a failure to find links would leave the difference below empty and let the
    // test pass.
    EXPECT_THAT(links, testing::Not(testing::IsEmpty()));
    for (const auto& link : links - places)
        ADD_FAILURE() << "nothing at " << link.toStdString();
}

TEST(HelpTest, EveryContextHasItsPageAndTheReferenceEveryCommand) {
    THelpViewer viewer;
    QSet<QString> titles;
    // The titles are gathered in a set, so ten of them means that no two contexts share a page.
    // Context 50 must stay last, because its page is the command reference that is read next.
    for (const int context : {3, 55, 60, 70, 75, 80, 85, 90, 95, 50}) {
        viewer.ShowPage(HelpContext{context});
        titles << viewer.windowTitle();
    }
    EXPECT_EQ(titles.size(), 10);

    const auto reference = Control<QTextBrowser>(viewer, "HelpBrowser").toPlainText();
    std::set<TCommandId> described;
    for (const auto& match : QRegularExpression("/([A-Z]+)").globalMatch(reference))
        described.insert(LookupCommand(match.captured(1).toStdString()));
    // Relies on the command ids running without a gap from 1 to Kill. A command added after Kill
    // would need a new end here.
    for (int id = 1; id <= static_cast<int>(TCommandId::Kill); ++id)
        EXPECT_TRUE(described.contains(static_cast<TCommandId>(id))) << "command " << id;
}

TEST(HelpTest, TheOneViewerTakesClicksBesideAModalDialog) {
    ShowHelp(HelpContext::Options);
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    // Called while the dialog is open, this has to bring up the existing viewer as a child of the
    // dialog, since Qt blocks input to windows outside a modal dialog's own family.
    ShowHelp(HelpContext::Events);

    auto& viewer = Control<THelpViewer>(dialog, "HelpViewer");
    // Sent to the window, since that is where a modal dialog blocks it.
    const auto click = [&](const char* button) {
        QTest::mouseClick(viewer.windowHandle(), Qt::LeftButton, {},
                          Control<QWidget>(viewer, button).geometry().center());
        return viewer.windowTitle().toStdString();
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // Going back from Events to Options shows that both calls used one viewer and that it kept its
    // history.
    EXPECT_EQ(click("BackBtn"), "TALVO Help - Options");
    EXPECT_EQ(click("ContentsBtn"), "TALVO Help - Contents");
}

} // namespace
} // namespace talvo
