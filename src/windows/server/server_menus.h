// The menus that a server window brings to the frame's menu bar.
#pragma once

#include <QList>

class QMenu;
class QWidget;

namespace talvo {

class TSession;

/// They become children of `owner`.
QList<QMenu*> MakeServerMenus(TSession& session, QWidget* owner);

} // namespace talvo
