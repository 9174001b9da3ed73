/*
 * Adds the user's popup items to the end of a menu and can replace them later. Rebuild goes
 * through the definitions, and Add turns each into an item or, recursively, a submenu.
 */
#include "windows/message/user_popups.h"

#include "view/controls.h"
#include "view/qt_text.h"

namespace talvo {

TUserPopups::TUserPopups(QMenu& menu, Runner run) : QObject(&menu), menu_(menu), run_(std::move(run)) {}

void TUserPopups::Rebuild(const std::vector<TPopupItem>& items) {
    // The list is emptied before its objects are deleted, so it holds no dangling pointers.
    qDeleteAll(std::exchange(added_, {}));
    itemNumber_ = 0;
    if (!items.empty())
        added_.append(menu_.addSeparator());
    for (const auto& item : items)
        added_.append(Add(menu_, item));
}

QObject* TUserPopups::Add(QMenu& menu, const TPopupItem& item) {
    const auto name = Concat("UserPopup", itemNumber_++);
    // The user wrote the caption, so an "&" in it marks an access key.
    const auto caption = ToQString(item.Caption);
    // An item with commands is a leaf and its Items are ignored; one without becomes a submenu,
    // even if that stays empty.
    if (!item.Commands.empty())
        return AddMenuItem(&menu, name.c_str(), caption,
                           [this, commands = item.Commands] { run_(commands); });

    auto* subMenu = AddSubMenu(&menu, name.c_str(), caption);
    for (const auto& subItem : item.Items)
        Add(*subMenu, subItem);
    return subMenu;
}

} // namespace talvo
