// The menu of the nick list: what can be done to the selected users.
#pragma once

#include "session/conversation/nick_list.h"

#include <QMenu>

#include <functional>

namespace talvo {

class TChannelPane;
class TConversation;
class TServerWindow;

class TNickMenu : public QMenu {
public:
    TNickMenu(TServerWindow& server, TChannelPane& pane);

    void ShowSelection(const UserList& users);
    void ShowControl(bool shown) { controlMenu_->menuAction()->setVisible(shown); }

    void QueryFirstSelected() { queryItem_->trigger(); }

private:
    /// Gets the users who are selected at the moment of the click.
    using UserAction = std::function<void(TConversation& channel, const UserList& users)>;
    QAction* AddUserItem(QMenu* menu, const char* name, const QString& caption, UserAction action);

    void BuildControlMenu();
    void BuildCtcpMenu();
    void BuildUserMenu();
    void BuildDccMenu();

    TServerWindow& server_;
    TChannelPane& pane_;
    QMenu* controlMenu_ = nullptr;
    QAction* queryItem_ = nullptr;
    QAction* kickItem_ = nullptr;
    QAction* kickBanItem_ = nullptr;
    QAction* opItem_ = nullptr;
    QAction* voiceItem_ = nullptr;
};

} // namespace talvo
