#include "tools/help/help.h"

#include "platform/files.h"
#include "platform/programs.h"
#include "tools/help/help_viewer.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/qt_text.h"

#include <QApplication>

namespace talvo {
namespace {

THelpViewer* FindOrCreateViewer() {
    for (auto* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<THelpViewer*>(window))
            return viewer;
    }
    auto* viewer = Named<THelpViewer>("HelpViewer");
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, &QObject::deleteLater);
    return viewer;
}

/// A modal dialog blocks every window but its own children, and a form that stays on top covers the rest.
void MoveToAskingWindow(THelpViewer& viewer) {
    auto* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    if (owner && owner != &viewer && owner != viewer.parentWidget())
        viewer.setParent(owner, viewer.windowFlags());
}

/// Beside the executable in a build tree, under "share" once installed.
std::string TextFilePath(std::string_view name) {
    const auto directory = PathToBytes(QApplication::applicationDirPath());
    auto beside = Concat(directory, '/', name);
    return FileExists(beside) ? beside : FullPath(Concat(directory, "/../share/talvo/", name));
}

} // namespace

void ShowHelp(HelpContext context) {
    auto* viewer = FindOrCreateViewer();
    MoveToAskingWindow(*viewer);
    viewer->ShowPage(context);
    ShowInFront(*viewer);
}

void ShowTextFile(std::string_view name) {
    const auto path = TextFilePath(name);
    const auto status = FileExists(path) ? OpenWithDesktop(path) : TStatus{Concat("Cannot open file ", path)};
    if (!status)
        ShowMessage(QApplication::activeWindow(), Severity::Error, status.Error);
}

} // namespace talvo
