// Routes PRIVMSG and NOTICE to the window where they belong.
#pragma once

namespace talvo {

class TSession;
struct ServerLine;

void HandlePrivmsg(TSession& session, ServerLine& line);

} // namespace talvo
