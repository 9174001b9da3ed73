// What an operator does to a channel and its users. Each action ends in commands; the channel changes
// when the server confirms them.
#pragma once

#include "base/masks.h"
#include "session/conversation/channel_modes.h"
#include "session/conversation/nick_list.h"

namespace talvo {

class TConversation;

/// The users of the channel that a comma-separated list names.
UserList UsersFromNicks(TConversation& channel, std::string_view nicks);

/// Gives the status to those who lack it and takes it from those who have it.
void ToggleOps(TConversation& channel, const UserList& users);
void ToggleVoice(TConversation& channel, const UserList& users);

/// Both leave the user's own status alone.
void MassOp(TConversation& channel, const UserList& users);
void MassDeop(TConversation& channel, const UserList& users);

void KickUsers(TConversation& channel, const UserList& users, std::string_view reason);
void BanUsers(TConversation& channel, const UserList& users, BanMaskKind kind);

enum class Sanction { Kick, Ban, KickBan };

/// Asks first, and takes operator status first, if the options say so.
void KickBan(TConversation& channel, const UserList& users, Sanction sanction);

/// Each entry of a ban list begins with its mask.
void Unban(TConversation& channel, const StringList& entries);

void RequestModes(TConversation& channel, const TChannelModes& wanted);

/// `verb` is "NOTICE" or "PRIVMSG".
void SendToAllOps(TConversation& channel, std::string_view verb, std::string_view text);

/// The bots that some networks keep in a channel. They are neither punished nor written to.
inline bool IsChannelService(std::string_view nick) {
    return nick == "X" || nick == "W";
}

/// Begins the text of a message to a channel's operators.
inline constexpr std::string_view ChanOpsTag = "-CHANOPS-";

} // namespace talvo
