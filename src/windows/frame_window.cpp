#include "windows/frame_window.h"

#include "base/tokens.h"
#include "settings/settings.h"
#include "view/input_line.h"
#include "view/qt_text.h"
#include "view/text_scroller.h"

#include <QCloseEvent>

namespace talvo {

namespace {

constexpr int UsualEditHeightAdj = 4;

} // namespace

TFrameWindow::TFrameWindow(InputMenu inputMenu)
    : textScroller_(new TTextScroller(this)), cmdLineEdit_(new TInputLine(inputMenu, this)) {
    // A click on any part that takes no focus itself leads to the input line.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(cmdLineEdit_);
    connect(cmdLineEdit_, &TInputLine::PageUpPressed, textScroller_, &TTextScroller::PageUp);
    connect(cmdLineEdit_, &TInputLine::PageDownPressed, textScroller_, &TTextScroller::PageDown);

    captionTimer_.setSingleShot(true);
    connect(&captionTimer_, &QTimer::timeout, this, &TFrameWindow::UpdateCaption);
}

void TFrameWindow::SetActive(bool active) {
    active_ = active;
    if (active && !Shell().isMinimized())
        LookAt();
}

void TFrameWindow::ApplyTextOptions(const TSettings& settings, const QFont& font) {
    textScroller_->SetShowIcons(settings.EnhancedEvents);
    textScroller_->SetAutoWrap(settings.AutoWrap);
    textScroller_->SetFont(font);
    cmdLineEdit_->setFont(font);
    cmdLineEdit_->AdjustEditHeight(TextToNumber(settings.EditHeightAdj, UsualEditHeightAdj));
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
    if (active_)
        LookAt();
}

void TFrameWindow::LookAt() {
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
