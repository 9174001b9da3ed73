// The server's command words, other than messages.
#pragma once

namespace talvo {

// Handlers for commands that come as words rather than numerics. ParseMessage looks one up by the
// line's command and hands it the line to consume; HandlePing also serves a PING without a prefix.
class TSession;
struct ServerLine;

void HandleJoin(TSession& session, ServerLine& line);
void HandlePart(TSession& session, ServerLine& line);
void HandleQuit(TSession& session, ServerLine& line);
void HandleMode(TSession& session, ServerLine& line);
void HandleNick(TSession& session, ServerLine& line);
void HandleKick(TSession& session, ServerLine& line);
void HandleTopic(TSession& session, ServerLine& line);
void HandleInvite(TSession& session, ServerLine& line);
void HandleWallops(TSession& session, ServerLine& line);
void HandlePing(TSession& session, ServerLine& line);

} // namespace talvo
