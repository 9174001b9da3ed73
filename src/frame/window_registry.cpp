/*
 * Keeps three things in step: the list a window is in, its tab, and which form is active. A frame
 * window is either an MDI child or a floating window, and `SetKeepOnTop` moves it from one list to
 * the other. Tool forms have a tab and can be active, but are in neither list. Clicks on tabs,
 * signals from the client area and activation events all lead to `SetActiveForm`, the one place
 * that assigns the active form.
 */
#include "frame/window_registry.h"

#include "frame/client_area.h"
#include "frame/window_tabs.h"
#include "platform/retire.h"
#include "view/controls.h"
#include "view/qt_text.h"
#include "windows/message/message_window.h"

#include <QEvent>
#include <QMdiSubWindow>

#include <algorithm>

namespace talvo {

TWindowRegistry::TWindowRegistry(QWidget& frame, TClientArea& area, TWindowTabs& tabs)
    : frame_(frame), area_(area), tabs_(tabs) {
    connect(&tabs_, &TWindowTabs::WindowChosen, this, &TWindowRegistry::BringToFront);
    connect(&area_, &QMdiArea::subWindowActivated, this, &TWindowRegistry::FollowClientArea);
    // When the user comes back to the frame from a window in front of it, the active MDI child
    // becomes the active form again.
    frame_.installEventFilter(this);
}

TWindowRegistry::~TWindowRegistry() {
    frame_.removeEventFilter(this);
    // Deleting windows changes the client area's active one, and that signal must not come back
    // here during destruction.
    area_.disconnect(this);
    // A conversation's window shows what its server window owns, so it goes first.
    const auto windows = Windows();
    // Guarded pointers turn null when their window is deleted, so the loop below passes over
    // windows that are already gone.
    std::vector<QPointer<TFrameWindow>> remaining(windows.begin(), windows.end());
    qDeleteAll(Windows<TMessageWindow>());
    for (const auto& window : remaining)
        delete window;
}

void TWindowRegistry::AddWindow(TFrameWindow& window, Opening opening) {
    tabs_.AddWindowTab(window, window.TabText());
    connect(&window, &TFrameWindow::TabChanged, this, [this, &window] {
        tabs_.RenameWindow(window, window.TabText());
        tabs_.SetWindowHasActivity(window, window.HasActivity());
    });
    mdiChildren_.push_back(&window);
    // By now the window has its tab and its place in the list, which the activation signal may
    // need while the window is being inserted.
    area_.Insert(window, area_.NextBounds(window.DefaultSize(area_.maximumViewportSize())), opening);
    // Needed even when the active child stays the same, because the menus also depend on whether
    // there is a child.
    FollowClientArea();
}

void TWindowRegistry::RemoveWindow(TFrameWindow& window) {
    window.disconnect(this);
    window.removeEventFilter(this);
    tabs_.RemoveWindowTab(window);
    // Done while the window is still whole, because it is told that it is no longer active.
    if (activeForm_ == &window)
        SetActiveForm(nullptr);

    std::erase_if(floatingWindows_, [&](const auto& floating) { return floating.Window == &window; });
    // A floating window is not in this list, and the client area does not hold it.
    if (std::erase(mdiChildren_, &window) > 0)
        area_.Extract(window);
    window.hide();
    Retire(&window);
    FollowClientArea();
}

void TWindowRegistry::SetKeepOnTop(TFrameWindow& window, bool onTop) {
    if (onTop)
        Float(window);
    else
        Dock(window);
    FollowClientArea();
}

void TWindowRegistry::Float(TFrameWindow& window) {
    // Nothing is erased for a window that already floats, so a repeated call has no effect.
    if (std::erase(mdiChildren_, &window) == 0)
        return;
    const auto bounds = area_.Extract(window);
    floatingWindows_.push_back({&window, bounds});
    window.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    window.resize(bounds.size());
    // The bounds count from the viewport's corner. With that corner at (100, 150) on the screen, a
    // window at (20, 30) goes to (120, 180) and so stays where it was.
    window.move(area_.viewport()->mapToGlobal(bounds.topLeft()));
    // Comes before the window is shown, so that its first activation is noticed.
    window.installEventFilter(this);
    BringToFront(&window);
}

// Puts the window back where it was in the client area before it floated, not where it was moved
// since. It goes to the end of the list of MDI children.
void TWindowRegistry::Dock(TFrameWindow& window) {
    const auto floating = std::find_if(floatingWindows_.begin(), floatingWindows_.end(),
                                       [&](const auto& entry) { return entry.Window == &window; });
    if (floating == floatingWindows_.end())
        return;
    // Copied first, because erasing the entry ends the iterator.
    const auto bounds = floating->SavedBounds;
    floatingWindows_.erase(floating);
    window.removeEventFilter(this);
    window.hide();
    // A window maximized or minimized on the desktop would otherwise take that state into the
    // client area.
    window.setWindowState(Qt::WindowNoState);
    window.setWindowFlags(Qt::Widget);
    mdiChildren_.push_back(&window);
    area_.Insert(window, bounds, Opening::Active);
    BringToFront(&window);
}

QWidget* TWindowRegistry::SelectedTabWindow() {
    return tabs_.SelectedTabWindow();
}

void TWindowRegistry::Tile() {
    area_.tileSubWindows();
}

void TWindowRegistry::AddToolTab(QWidget& form) {
    tabs_.AddWindowTab(form, ToBytes(form.windowTitle()));
    form.installEventFilter(this);
}

void TWindowRegistry::RemoveToolTab(QWidget& form) {
    form.removeEventFilter(this);
    tabs_.RemoveWindowTab(form);
    // Once the tool is no longer visible, this makes the active MDI child the active form again.
    FollowClientArea();
}

// A form that is not a window of its own has to be a `TFrameWindow` in the client area, since the
// cast does not check it.
void TWindowRegistry::BringToFront(QWidget* form) {
    if (form->isWindow()) {
        ShowInFront(*form);
    } else {
        area_.Activate(*static_cast<TFrameWindow*>(form));
        frame_.activateWindow();
    }
    SetActiveForm(form);
}

// Only watches, and lets the event go on. The filter is installed on widgets alone, which the cast
// relies on.
bool TWindowRegistry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        SetActiveForm(watched == &frame_ ? area_.ActiveMdiChild() : static_cast<QWidget*>(watched));
    return false;
}

void TWindowRegistry::FollowClientArea() {
    // What happens inside the frame does not deactivate a window in front of it.
    const bool covered = activeForm_ && activeForm_->isWindow() && activeForm_->isVisible();
    if (!covered)
        SetActiveForm(area_.ActiveMdiChild());
    // Sent even when a window in front stays active, because the menus follow the client area.
    emit ActiveMdiChildChanged();
}

void TWindowRegistry::SetActiveForm(QWidget* form) {
    // Comes before the early return, so the right tab is selected even when the form was active
    // already.
    if (form)
        tabs_.SelectWindowTab(*form);
    if (form == activeForm_)
        return;
    // The old window is told before the new one, so no two count as active at once. For a tool or
    // for null the cast gives null, and nobody is told.
    if (auto* previous = qobject_cast<TFrameWindow*>(activeForm_))
        previous->SetActive(false);
    activeForm_ = form;
    if (auto* window = qobject_cast<TFrameWindow*>(form))
        window->SetActive(true);
}

} // namespace talvo
