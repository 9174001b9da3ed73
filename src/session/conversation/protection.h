// What a channel does by itself: auto-op, answering attacks on protected users, and noticing clones.
#pragma once

#include "session/conversation/channel_events.h"

namespace talvo {

void AutoOpOnJoin(TConversation& channel, const TSender& newcomer);

enum class Offence { Kick, Deop, Ban };

/// `victim` is "nick!*@*", or the mask of a ban.
void ProtectVictim(TConversation& channel, const TSender& actor, Offence offence, std::string_view victim);

void CheckClones(TConversation& channel, const TSender& newcomer);

} // namespace talvo
