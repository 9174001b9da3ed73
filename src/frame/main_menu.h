// The frame's menus and its toolbar, with the menus of the active window merged in.
#pragma once

#include "view/controls.h"

#include <QPointer>

class QToolBar;

namespace talvo {

class TMainForm;
class TServerWindow;

class TMainMenu : public QObject {
public:
    TMainMenu(TMainForm& form, QToolBar& toolBar);

private:
    QMenu* AddMenu(const char* name, const QString& caption, const QString& hint = {});
    void BuildIrcMenu();
    void BuildToolsMenu();
    void BuildOptionsMenu();
    void BuildWindowMenu();
    void BuildHelpMenu();
    void BuildToolBar();

    /// Acts on the server window of the active MDI child.
    ClickHandler OnServer(std::function<void(TServerWindow&)> action) const;

    void ShowToolbarClick(bool shown);
    void ListWindows();
    void UpdateMenuItems();

    TMainForm& form_;
    QToolBar& toolBar_;
    QMenu* toolsMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> needWindow_; ///< enabled only while the frame has an MDI child
    QList<QAction*> windowList_;
    QList<QPointer<QMenu>> mergedMenus_;
};

} // namespace talvo
