// The items that the user's popup definitions add to the end of a menu.
#pragma once

#include "script/popups.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace talvo {

class TUserPopups : public QObject {
public:
    using Runner = std::function<void(const std::string& commands)>;

    /// Becomes a child of `menu`.
    TUserPopups(QMenu& menu, Runner run);

    /// Replaces the items that were added before.
    void Rebuild(const std::vector<TPopupItem>& items);

private:
    QObject* Add(QMenu& menu, const TPopupItem& item);

    QMenu& menu_;
    Runner run_;
    QObjectList added_; ///< to the menu itself
    int itemNumber_ = 0;
};

} // namespace talvo
