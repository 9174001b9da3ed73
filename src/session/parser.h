// Hands each line from the server to its handler.
#pragma once

#include <string_view>

namespace talvo {

class TSession;

/// `text` comes without its line end.
void ParseMessage(TSession& session, std::string_view text);

} // namespace talvo
