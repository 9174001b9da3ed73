// What happens in a channel: each event changes its state, shows a line and fires the user's script.
#pragma once

#include <string_view>

namespace talvo {

class TConversation;

struct TSender {
    std::string_view Nick;
    std::string_view Address;
};

/// The comments tell what the event's text is.
enum class ChannelEvent {
    Notice, ///< the notice
    Join,
    Part,
    Quit,         ///< the reason
    Mode,         ///< the letters and their arguments
    Nick,         ///< the new nick
    Kick,         ///< the victim, a blank and the reason
    Topic,        ///< the new topic
    TopicReply,   ///< the topic
    BanListEntry, ///< the mask, and who set it when
    EndOfBanList,
};

/// A query or a DCC chat only takes notices and nick changes.
void ProcessChannelEvent(TConversation& conversation, ChannelEvent event, const TSender& sender,
                         std::string_view text = {});

/// Takes the server's full statement of the channel's modes.
void SetChannelModes(TConversation& channel, std::string_view modes);

} // namespace talvo
