#include "windows/frame_window.h"

#include "view/qt_text.h"

#include <QCloseEvent>

namespace talvo {

TFrameWindow::TFrameWindow() {
    // A click on any part that takes no focus itself leads to the input line.
    setFocusPolicy(Qt::ClickFocus);
    captionTimer_.setSingleShot(true);
    connect(&captionTimer_, &QTimer::timeout, this, &TFrameWindow::UpdateCaption);
}

void TFrameWindow::SetActive(bool active) {
    active_ = active;
    if (!active || Shell().isMinimized())
        return;
    setFocus();
    SetActivity(false);
}

QWidget& TFrameWindow::Shell() {
    return isWindow() ? *this : *parentWidget();
}

void TFrameWindow::ScheduleCaption() {
    if (!captionTimer_.isActive())
        captionTimer_.start();
}

void TFrameWindow::SetCaption(std::string_view caption, std::string_view tabText) {
    // Qt takes a single "[*]" for the place of a modified mark, and shows a doubled one as it stands.
    setWindowTitle(ToQString(caption).replace("[*]", "[*][*]"));
    if (tabText_ == tabText)
        return;
    tabText_ = tabText;
    emit TabChanged();
}

void TFrameWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(RequestClose());
}

void TFrameWindow::showEvent(QShowEvent*) {
    // A window that was activated while minimised is only looked at now.
    if (!active_)
        return;
    setFocus();
    SetActivity(false);
}

void TFrameWindow::SetActivity(bool hasActivity) {
    if (hasActivity_ == hasActivity)
        return;
    hasActivity_ = hasActivity;
    emit TabChanged();
}

} // namespace talvo
