// CTCP: the requests and replies that clients wrap in messages and notices.
#pragma once

#include "session/conversation/user_messages.h"

#include <optional>

namespace talvo {

/// A PRIVMSG or NOTICE on its way to a window.
struct TIncomingMessage {
    MessageKind Kind;
    std::string_view Nick;
    std::string_view Address;
    std::string_view Text;
    bool Ignored = false; ///< its sender is on the ignore list
};

/// Answers a request or prints a reply. Returns what is left to be shown in a conversation: an ordinary
/// message as it came, an action or the words that go with a sound unwrapped, otherwise nothing.
std::optional<TIncomingMessage> HandleCtcp(TSession& session, const TIncomingMessage& message);

} // namespace talvo
