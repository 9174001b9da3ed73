// Looking up a channel's users and putting them on the user's lists.
#pragma once

#include "session/conversation/nick_list.h"

#include <functional>

namespace talvo {

class TConversation;

void LookupUserIP(TConversation& channel, const UserList& users);

enum class OptionList { Ignore, Protect, AutoOp, Notify };

/// Proposes an entry for each user in turn, until one is cancelled.
void AddToOptionList(TConversation& channel, const UserList& users, OptionList list);

/// Hands a mask for each user in turn to `propose`, until that returns false.
void AddToUserLevel(TConversation& channel, const UserList& users,
                    const std::function<bool(const std::string& mask)>& propose);

} // namespace talvo
