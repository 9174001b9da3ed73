// The window that shows the help pages.
#pragma once

#include "tools/help/help.h"

#include <QDialog>

class QTextBrowser;

namespace talvo {

class THelpViewer : public QDialog {
    Q_OBJECT

public:
    THelpViewer();

    void ShowPage(HelpContext context);

private:
    void PageChanged(const QUrl& address);

    QTextBrowser* browser_;
};

} // namespace talvo
