// The menus of a conversation window that concern its channel.
#pragma once

#include "view/controls.h"

namespace talvo {

class TChannelPane;
class TConversation;

/// The "Channel" menu for the frame's menu bar. It becomes a child of `window`.
QMenu* MakeChannelMenu(TConversation& conversation, QWidget* window, ClickHandler toggleKeepOnTop);

/// Appends the sub-menu "Channel Options".
void AddChannelOptions(QMenu* menu, TChannelPane& pane, ClickHandler moveChannelPane);

} // namespace talvo
