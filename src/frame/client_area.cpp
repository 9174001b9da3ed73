/*
 * Manages the frame's windows as MDI sub-windows: Insert wraps a window in one, and Extract
 * unwraps it again and passes activation on. The rest places, activates or minimises what is
 * there. Much of the care goes into which sub-window becomes active, since Qt activates one as a
 * side effect of showing or minimising it.
 */
#include "frame/client_area.h"

#include "platform/retire.h"
#include "windows/frame_window.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

namespace talvo {
namespace {

using Opening = TWindowHost::Opening;

/// New windows step down from the corner, and start over after this many.
constexpr int CascadeSteps = 6;

class TSubWindow : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

private:
    /// The window decides, and if it agrees it takes this sub-window away itself.
    void closeEvent(QCloseEvent* event) override {
        // Ignored whatever the window decides, since Qt would otherwise close the sub-window
        // before RequestClose has had its say.
        event->ignore();
        if (auto* window = qobject_cast<TFrameWindow*>(widget()))
            window->RequestClose();
    }
};

// The window must be inside a sub-window, between Insert and Extract: the cast is not checked.
QMdiSubWindow& SubWindowOf(TFrameWindow& window) {
    return *static_cast<QMdiSubWindow*>(window.parentWidget());
}

/// A sub-window activates itself and takes the focus when it is shown or minimised, unless it is disabled.
template <typename Action>
void WithoutActivation(QMdiSubWindow& subWindow, Action action) {
    subWindow.setEnabled(false);
    action();
    subWindow.setEnabled(true);
}

} // namespace

TClientArea::TClientArea() {
    setObjectName("ClientArea");
    setActivationOrder(ActivationHistoryOrder);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QRect TClientArea::NextBounds(QSize size) const {
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With a title bar of 24 pixels and 8 windows open, the step is 8 % 6 = 2 and the offset 48.
    // It shrinks to the room that is left, which is 0 for a window larger than the area.
    const int offset = static_cast<int>(subWindowList().size() % CascadeSteps) * step;
    const auto room = (maximumViewportSize() - size).expandedTo({0, 0});
    return {QPoint(std::min(offset, room.width()), std::min(offset, room.height())), size};
}

void TClientArea::Insert(TFrameWindow& window, const QRect& bounds, Opening opening) {
    auto* front = currentSubWindow();
    auto* subWindow = new TSubWindow(viewport());
    subWindow->setWidget(&window);
    subWindow->setWindowIcon(window.windowIcon());
    addSubWindow(subWindow);
    subWindow->setGeometry(bounds);

    // Showing the window shows its sub-window.
    if (opening == Opening::Active) {
        window.show();
        setActiveSubWindow(subWindow);
        return;
    }
    WithoutActivation(*subWindow, [&] {
        window.show();
        if (opening == Opening::Minimized)
            subWindow->showMinimized();
    });
    // A window opened in the background goes beneath the current one. In an empty area it becomes
    // active all the same, so that there is a current window.
    if (front)
        subWindow->stackUnder(front);
    else
        setActiveSubWindow(subWindow);
}

QRect TClientArea::Extract(TFrameWindow& window) {
    auto& subWindow = SubWindowOf(window);
    const bool wasCurrent = &subWindow == currentSubWindow();
    const bool wasMaximized = subWindow.isMaximized();
    // Restored first, because the geometry of a minimised or maximised sub-window is not the
    // bounds to return.
    if (wasMaximized)
        subWindow.showNormal();
    else if (subWindow.isMinimized())
        WithoutActivation(subWindow, [&] { subWindow.showNormal(); });
    const auto bounds = subWindow.geometry();

    removeSubWindow(&subWindow);
    // The window must be out of the sub-window before that is retired, or it would be destroyed
    // along with it as its child.
    subWindow.setWidget(nullptr);
    window.setParent(this->window());
    // Its close button may be what is running.
    subWindow.setParent(this->window());
    Retire(&subWindow);

    const auto remaining = subWindowList(ActivationHistoryOrder);
    if (wasCurrent && !remaining.isEmpty()) {
        // In this order the last entry is the one most recently active. It also takes over the
        // maximised state, unless it is minimised.
        setActiveSubWindow(remaining.last());
        if (wasMaximized && !remaining.last()->isMinimized())
            remaining.last()->showMaximized();
    }
    return bounds;
}

TFrameWindow* TClientArea::ActiveMdiChild() const {
    const auto* subWindow = currentSubWindow();
    return subWindow ? qobject_cast<TFrameWindow*>(subWindow->widget()) : nullptr;
}

void TClientArea::Activate(TFrameWindow& window) {
    auto& subWindow = SubWindowOf(window);
    setActiveSubWindow(&subWindow);
    if (subWindow.isMinimized())
        subWindow.showNormal();
}

void TClientArea::ArrangeIcons() {
    // The lower left corner of the next icon. Rows fill from the bottom up: in a width of 500,
    // icons of 200 stand at 0 and 200, and the third starts a new row.
    QPoint corner(0, viewport()->height());
    for (auto* subWindow : subWindowList()) {
        if (!subWindow->isMinimized())
            continue;
        // An icon wider than the area still gets a place, since the first of a row is not moved
        // on.
        if (corner.x() > 0 && corner.x() + subWindow->width() > viewport()->width())
            corner = {0, corner.y() - subWindow->height()};
        subWindow->move(corner.x(), corner.y() - subWindow->height());
        corner.rx() += subWindow->width();
    }
}

void TClientArea::MinimizeAll() {
    // The active window goes last. Any other that became active on the way would count as read.
    auto* active = currentSubWindow();
    for (auto* subWindow : subWindowList()) {
        if (subWindow != active)
            WithoutActivation(*subWindow, [&] { subWindow->showMinimized(); });
    }
    if (active)
        active->showMinimized();
}

} // namespace talvo
