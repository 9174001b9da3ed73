// The program's pictures. Each is read when it is first asked for, and is sharp at every pixel density.
#pragma once

#include "base/line_kind.h"

#include <QIcon>
#include <QPixmap>

namespace talvo {

enum class Icon {
    Program,
    // Windows
    Server,
    Channel,
    Query,
    Chat,
    // The toolbar
    Login,
    Favorites,
    Www,
    Media,
    Aliases,
    Events,
    Popups,
    Finger,
    DccSend,
    Prefs,
};

QIcon LoadIcon(Icon icon);

inline constexpr QSize LineIconSize(32, 10);

/// The picture in front of a line of this kind; null for a kind that has none.
QPixmap LineIcon(LineKind kind, qreal pixelRatio);

} // namespace talvo
