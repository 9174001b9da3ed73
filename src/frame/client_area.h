// The frame's MDI area, where each window sits in a sub-window.
#pragma once

#include "windows/window_host.h"

#include <QMdiArea>

namespace talvo {

class TClientArea : public QMdiArea {
    Q_OBJECT

public:
    TClientArea();

    /// Where a new window of this size goes.
    QRect NextBounds(QSize size) const;

    void Insert(TFrameWindow& window, const QRect& bounds, TWindowHost::Opening opening);
    /// Leaves `window` hidden, as a child of the frame, and returns the bounds that it had when neither
    /// minimised nor maximised.
    QRect Extract(TFrameWindow& window);

    /// Null when the area is empty. Another window or program coming to the front changes nothing.
    TFrameWindow* ActiveMdiChild() const;
    /// Restores a minimised window.
    void Activate(TFrameWindow& window);

    void ArrangeIcons();
    void MinimizeAll();
};

} // namespace talvo
