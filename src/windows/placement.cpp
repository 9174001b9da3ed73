/*
 * Stores a window's normal rectangle and its state in a section of an INI file and applies them
 * again. It serves top-level windows and sub-windows alike. Qt remembers the normal rectangle of
 * the former, while `normal_` holds that of the latter, kept up to date by an event filter.
 */
#include "windows/placement.h"

#include "platform/ini_file.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace talvo {

namespace {

// These numbers are written to the file, so changing them would misread placements already saved.
enum ShowStyle { Normal = 1, Minimized = 2, Maximized = 3 };

// A bit in `flags`, unrelated to the style of the same value.
constexpr int RestoreToMaximized = 2;

/// Keeps sums of coordinates from overflowing, whatever the file says.
constexpr int CoordinateLimit = 32767;

} // namespace

TPlacement::TPlacement(QWidget& owner, std::string iniFileName, std::string section)
    : QObject(&owner), owner_(owner), iniFileName_(std::move(iniFileName)), section_(std::move(section)),
      normal_(owner.geometry()) {
    if (!owner.isWindow())
        owner.installEventFilter(this);
}

TStatus TPlacement::SavePlacement() const {
    if (iniFileName_.empty())
        return {};
    // Right and bottom are stored as position plus size, one more than `QRect::right()` gives: x
    // 100 and width 640 make 740. Restoring subtracts them again.
    const QRect normal = NormalGeometry();
    const bool maximized = owner_.isMaximized();
    const std::pair<const char*, int> values[] = {
        {"flags", maximized ? RestoreToMaximized : 0},
        {"showstyle", owner_.isMinimized() ? Minimized
                      : maximized          ? Maximized
                                           : Normal},
        {"left", normal.x()},
        {"top", normal.y()},
        {"right", normal.x() + normal.width()},
        {"bottom", normal.y() + normal.height()},
        // The window system chooses these two places.
        {"minx", -1},
        {"miny", -1},
        {"maxx", -1},
        {"maxy", -1},
    };
    TIniFile file(iniFileName_);
    for (const auto& [key, value] : values)
        file.WriteInteger(section_, key, value);
    return file.Save();
}

void TPlacement::RestorePlacement() {
    if (iniFileName_.empty())
        return;
    const TIniFile file(iniFileName_);
    const auto read = [&](const char* key) {
        return std::clamp(file.ReadInteger(section_, key, 0), -CoordinateLimit, CoordinateLimit);
    };
    const QPoint corner(read("left"), read("top"));
    const QSize size(read("right") - corner.x(), read("bottom") - corner.y());
    // A missing section reads as zeros and so has no width, which leaves the window as it is.
    if (size.width() <= 0)
        return;

    // A new sub-window is born maximised when the active one is, and stays so.
    normal_ = WithinReach({corner, size.expandedTo(owner_.minimumSizeHint())});
    // `normal_` is already set by now, so a later save still writes the restored rectangle.
    if (owner_.isMaximized())
        return;
    // Comes before the state, so that this is the rectangle to return to from maximised or
    // minimised.
    owner_.setGeometry(normal_);
    const int style = read("showstyle");
    // A top-level window saved as minimised from maximised gets both states, and so returns to
    // maximised when it is opened.
    if (style == Maximized ||
        (style == Minimized && (read("flags") & RestoreToMaximized) && owner_.isWindow()))
        owner_.setWindowState(owner_.windowState() | Qt::WindowMaximized);
    if (style == Minimized)
        owner_.setWindowState(owner_.windowState() | Qt::WindowMinimized);
}

bool TPlacement::eventFilter(QObject*, QEvent* event) {
    // A sub-window is resized before its state changes, so only later can the two be told apart.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &TPlacement::NoteGeometry, Qt::QueuedConnection);
    // The event is just observed and goes on to the owner.
    return false;
}

QRect TPlacement::NormalGeometry() const {
    if (!owner_.isMinimized() && !owner_.isMaximized())
        return owner_.geometry();
    // For a minimised or maximised sub-window this gives back `normal_`, so `NoteGeometry` then
    // leaves the remembered rectangle unchanged.
    return owner_.isWindow() && owner_.normalGeometry().isValid() ? owner_.normalGeometry() : normal_;
}

void TPlacement::NoteGeometry() {
    normal_ = NormalGeometry();
}

/// The screen or the frame may have shrunk since the rectangle was saved.
QRect TPlacement::WithinReach(QRect rectangle) const {
    // A rectangle wholly outside, or with its top above the area, moves to the area's corner and
    // keeps its size. In 1920x1080, one at 2500, 100 goes to 0, 0, while one partly off to the
    // right stays.
    const QRect area = owner_.isWindow() ? owner_.screen()->virtualGeometry() : owner_.parentWidget()->rect();
    if (!area.intersects(rectangle) || rectangle.top() < area.top())
        rectangle.moveTopLeft(area.topLeft());
    return rectangle;
}

} // namespace talvo
