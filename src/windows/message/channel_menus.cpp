/*
 * Builds the channel entries for two menus: the frame's "Channel" menu and the "Channel Options"
 * sub-menu. The handlers hold references to the conversation, its log or the pane, so those must
 * outlive the menus. Some states are refreshed by signals, others are fixed when the menu is
 * built.
 */
#include "windows/message/channel_menus.h"

#include "session/conversation/conversation.h"
#include "windows/message/banlist_form.h"
#include "windows/message/channel_mode_dialog.h"
#include "windows/message/channel_pane.h"
#include "windows/message/topic_dialog.h"

namespace talvo {

namespace {

// The log's own state decides, not the check mark: a click inverts Logging(), and the mark is set
// afresh each time the menu opens, which also covers changes made elsewhere.
void AddLogItems(QMenu* menu, TLogFile& log) {
    auto* logToFile = AddCheckItem(menu, "LogToFile", "&Log Channel to File",
                                   [&log](bool) { log.SetLogging(!log.Logging()); });
    AddMenuItem(menu, "ViewLogFile1", "View Log File", [&log] { log.View(); });
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [&log, logToFile] { logToFile->setChecked(log.Logging()); });
}

void AddChannelItems(QMenu* menu, TConversation& channel, QWidget* window) {
    // Permission is tested at the click, as modes and operator status can change after the menu is
    // built. With +t set and no operator status, the click does nothing.
    const auto editTopic = [&channel, window] {
        if (!channel.Modes().OpTopicsOnly || channel.WeAreOp())
            EditTopic(channel, window);
    };
    // These items make sense for a channel only. Whether the conversation is one is asked once,
    // here.
    for (auto* item : {
             AddMenuItem(menu, "ShowChanneBanlist1", "Show Channel &Banlist",
                         [&channel] { RequestBanList(channel); }),
             AddMenuItem(menu, "SetChannelTopicMenuItem", "Set Channel &Topic", editTopic),
             AddMenuItem(menu, "SetChannelMode2", "Set Channel &Mode",
                         [&channel, window] { EditChannelModes(channel, window); }),
         })
        item->setEnabled(channel.IsChannel());
}

} // namespace

// `toggleKeepOnTop` comes from the caller, since the menu itself does not know how its window is
// placed.
QMenu* MakeChannelMenu(TConversation& conversation, QWidget* window, ClickHandler toggleKeepOnTop) {
    auto* menu = Named<QMenu>("ThisChannel1", "&Channel", window);
    AddMenuItem(menu, "LeavethisChannel1", "&Part this Channel", [&conversation] {
        conversation.Leave();
    })->setStatusTip("Exits the channel. Equivalent to /PART <channelname>");
    menu->addSeparator();
    AddLogItems(menu, conversation.Log());
    menu->addSeparator();
    AddChannelItems(menu, conversation, window);
    menu->addSeparator();
    AddMenuItem(menu, "KeepOnTop", "Keep on Top", std::move(toggleKeepOnTop));
    return menu;
}

void AddChannelOptions(QMenu* menu, TChannelPane& pane, ClickHandler moveChannelPane) {
    // Itself a reference, so the lambdas that capture it by reference refer to the conversation
    // and stay valid after this function returns.
    auto& channel = pane.Channel();
    auto* options = AddSubMenu(menu, "ChannelOptions1", "Channel Options");
    AddMenuItem(options, "SetChannelTopic1", "Set Channel Topic...",
                [&pane] { EditTopic(pane.Channel(), &pane); });
    auto* setMode = AddMenuItem(options, "SetChannelMode1", "Set Channel Mode...",
                                [&pane] { EditChannelModes(pane.Channel(), &pane); });
    AddMenuItem(options, "Openchannelbanlist", "&Open channel banlist...",
                [&channel] { RequestBanList(channel); });
    options->addSeparator();
    AddMenuItem(options, "MoveChannelPane", "Names list on other side", std::move(moveChannelPane));
    auto* showPanel = AddCheckItem(options, "ShowOpControls", "Show Op Control Panel",
                                   [&pane](bool on) { pane.ShowOpPanel(on); });
    showPanel->setStatusTip("Show Channel Operator Control Panel");

    // Updates both items when the pane reports its panel shown or hidden. Operator status is read
    // at those moments only, so the mode item does not follow a change that comes without the
    // signal.
    const auto follow = [&channel, setMode, showPanel](bool panelShown) {
        setMode->setEnabled(channel.WeAreOp());
        showPanel->setChecked(panelShown);
    };
    QObject::connect(&pane, &TChannelPane::OpPanelShown, options, follow);
    // Sets the starting state by hand, with the panel taken as hidden, because no signal has come
    // yet.
    follow(false);
}

} // namespace talvo
