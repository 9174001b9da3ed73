// Decides whether and where a requested sound or media file is played.
#pragma once

#include <string>
#include <string_view>

namespace talvo {

class TSession;

/// Only the user may name a file outside the sound directory; only a CTCP request fires "ON NOSOUND".
enum class MediaRequester { User, CtcpRequest, ChatPartner };

/// `fileName`, with ".wav" added when it has no extension.
std::string WithSoundExtension(std::string_view fileName);

void PlayMedia(TSession& session, MediaRequester requester, std::string_view nick, std::string_view address,
               std::string_view fileName);

} // namespace talvo
