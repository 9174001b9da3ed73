// Showing what people say: messages, notices, actions and sounds.
#pragma once

#include <string>
#include <string_view>

namespace talvo {

class TConversation;
class TSession;

enum class MessageKind { Message, Notice, OpNotice, Action, Sound };

/// Shows the message and, when it is somebody else's, fires its event.
void ShowUserMessage(TConversation& conversation, MessageKind kind, std::string_view nick,
                     std::string_view address, std::string_view text);

/// The display line "<nick> text", with its highlighting. Beeps for a highlight if the options say so.
std::string ComposeChatLine(TSession& session, std::string_view nick, std::string_view text);

} // namespace talvo
