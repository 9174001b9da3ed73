/*
 * Fills the nick list's menu with commands, most of them for the selected users. Such an item
 * holds an action that takes a channel and a user list; AddUserItem wraps it so that both are
 * fetched from the pane at the click, not when the menu is built. ForEachNick, ForFirstNick and
 * Impose make the common actions. ShowSelection keeps the operator items in step with the list.
 */
#include "windows/message/nick_menu.h"

#include "script/script_library.h"
#include "session/conversation/operator_actions.h"
#include "session/conversation/user_actions.h"
#include "tools/editors/add_user_dialog.h"
#include "view/controls.h"
#include "windows/message/channel_pane.h"
#include "windows/message/selection_captions.h"
#include "windows/server/server_window.h"
#include "windows/transfer/dcc_file_window.h"

namespace talvo {

namespace {

template <typename Value>
struct TItem {
    const char* Name;
    const char* Caption;
    Value Argument;
};

constexpr TItem<const char*> CtcpItems[] = {
    {"CtcpPingMenuItem", "Ping", "PING"},
    {"CtcpUserInfoMenuItem", "User Info", "USERINFO"},
    {"CtcpClientInfoMenuItem", "Client Info", "CLIENTINFO"},
    {"CtcpVersionMenuItem", "Client Version", "VERSION"},
    {"CtcpFingerMenuItem", "Finger", "FINGER"},
    {"CtcpTimeMenuItem", "Time", "TIME"},
};

constexpr TItem<OptionList> OptionListItems[] = {
    {"IgnoreUser1", "Ignore User...", OptionList::Ignore},
    {"ProtectUser1", "Protect User...", OptionList::Protect},
    {"AutoOpUser1", "Add to Auto Ops List...", OptionList::AutoOp},
    {"NotifyUser1", "Add to Notify List", OptionList::Notify},
};

/// The action that runs `command`, a nick and `tail` for every user.
auto ForEachNick(std::string_view command, std::string tail = {}) {
    // The lambda outlives this call. It holds the command as a view, so callers must pass a
    // literal, but it copies the tail, which may be built on the spot. With "/CTCP " and " PING",
    // a user bob gives "/CTCP bob PING".
    return [command, tail](TConversation& channel, const UserList& users) {
        for (const auto& user : users)
            channel.ExecuteCommand(Concat(command, user.Nick, tail));
    };
}

// Runs the command once, for the first of the users, however many are selected; for nobody it does
// nothing.
auto ForFirstNick(std::string_view command) {
    return [command](TConversation& channel, const UserList& users) {
        if (!users.empty())
            channel.ExecuteCommand(Concat(command, users.front().Nick));
    };
}

auto Impose(Sanction sanction) {
    return [sanction](TConversation& channel, const UserList& users) { KickBan(channel, users, sanction); };
}

} // namespace

// The pane is still under construction when it makes this menu, so the builders only keep a
// reference to it and call none of its methods.
TNickMenu::TNickMenu(TServerWindow& server, TChannelPane& pane) : QMenu(&pane), server_(server), pane_(pane) {
    setObjectName("ListBoxPopupMenu");
    AddUserItem(this, "Whois1", "Whois", ForEachNick("/WHOIS "));
    queryItem_ = AddUserItem(this, "Query1", "Query...", ForFirstNick("/QUERY "));
    queryItem_->setStatusTip("Open a new private message window for the selected user(s)");
    addSeparator();
    BuildControlMenu();
    BuildUserMenu();
    BuildCtcpMenu();
    BuildDccMenu();
}

// The captions depend on who is selected, and with nobody selected these four items are disabled.
void TNickMenu::ShowSelection(const UserList& users) {
    opItem_->setText(OperatorCaption(users));
    voiceItem_->setText(VoiceCaption(users));
    for (auto* item : {kickItem_, kickBanItem_, opItem_, voiceItem_})
        item->setEnabled(!users.empty());
}

QAction* TNickMenu::AddUserItem(QMenu* menu, const char* name, const QString& caption, UserAction action) {
    return AddMenuItem(menu, name, caption,
                       [this, action] { action(pane_.Channel(), pane_.SelectedUsers()); });
}

void TNickMenu::BuildControlMenu() {
    controlMenu_ = AddSubMenu(this, "Control1", "Control");
    kickItem_ = AddUserItem(controlMenu_, "KickMenuItem", "Kick", Impose(Sanction::Kick));
    AddUserItem(controlMenu_, "BanMenuItem", "Ban", Impose(Sanction::Ban));
    kickBanItem_ = AddUserItem(controlMenu_, "KickBanMenuItem", "Kick/Ban", Impose(Sanction::KickBan));
    controlMenu_->addSeparator();
    // The caption is only a start value; ShowSelection replaces it.
    opItem_ = AddUserItem(controlMenu_, "OpMenuItem", "Give Ops", ToggleOps);
    voiceItem_ = AddUserItem(controlMenu_, "SetVoiceMenuItem", "Give Voice", ToggleVoice);
}

void TNickMenu::BuildCtcpMenu() {
    auto* menu = AddSubMenu(this, "CTCP1", "CTCP");
    for (const auto& item : CtcpItems)
        AddUserItem(menu, item.Name, item.Caption, ForEachNick("/CTCP ", Concat(" ", item.Argument)));
}

void TNickMenu::BuildUserMenu() {
    auto* menu = AddSubMenu(this, "User1", "User");
    // The row may be captured by reference, because the table lives as long as the program.
    for (const auto& item : OptionListItems)
        AddUserItem(menu, item.Name, item.Caption, [&item](TConversation& channel, const UserList& users) {
            AddToOptionList(channel, users, item.Argument);
        });
    // Shows the dialog for a proposed mask and tells whether it was accepted. The action below
    // copies this lambda, since the local one is gone by the time of a click.
    const auto propose = [this](const std::string& mask) {
        return TAddUserDialog(server_.Shared().Library.Events, mask, &pane_).exec() == QDialog::Accepted;
    };
    AddUserItem(menu, "Addtouserlist1", "Add to User List...",
                [propose](TConversation& channel, const UserList& users) {
                    AddToUserLevel(channel, users, propose);
                });
    menu->addSeparator();
    AddUserItem(menu, "LookupUserIP", "Lookup User IP", LookupUserIP);
}

void TNickMenu::BuildDccMenu() {
    auto* menu = AddSubMenu(this, "DCC1", "&DCC");
    auto& fileWindow = server_.Shared().DCCFileWindow;
    AddUserItem(menu, "Send1", "&Send...", [&fileWindow](TConversation& channel, const UserList& users) {
        // Stays unset when nobody is selected, and SendFiles is called all the same. The view
        // points into users, so it is good for this call only.
        std::optional<std::string_view> nick;
        if (!users.empty())
            nick = users.front().Nick;
        SendFiles(fileWindow, channel.Session(), nick);
    });
    // Needs no users, so it does not go through AddUserItem.
    AddMenuItem(menu, "DragDropSender1", "&Drag && Drop Sender...",
                [&fileWindow] { fileWindow.ShowFileArea(); });
    AddUserItem(menu, "Chat1", "&Chat...", ForFirstNick("/DCC CHAT "));
}

} // namespace talvo
