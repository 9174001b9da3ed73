// Numeric replies about the server, the login and users.
#pragma once

namespace talvo {

// Handlers that the parser selects by numeric range, each consuming the line as it reads.
// HandleWelcome and HandleErrorReply also serve a NOTICE and an ERROR that come without a prefix,
// so they cannot count on a numeric being there. ShowNumericReply takes the numerics that no range
// covers.
class TSession;
struct ServerLine;

void HandleRegistration(TSession& session, ServerLine& line);
void HandleWelcome(TSession& session, ServerLine& line);
void HandleFeatures(TSession& session, ServerLine& line);
void HandleChannelCount(TSession& session, ServerLine& line);
void HandleEndOfMotd(TSession& session, ServerLine& line);
void HandleNoMotd(TSession& session, ServerLine& line);
void HandleNickInUse(TSession& session, ServerLine& line);
void HandleUserModeReply(TSession& session, ServerLine& line);
void HandleAwayReply(TSession& session, ServerLine& line);
void HandleIsonReply(TSession& session, ServerLine& line);
void HandleUserIsAway(TSession& session, ServerLine& line);
void HandleUserIsOperator(TSession& session, ServerLine& line);
void HandleIdleReply(TSession& session, ServerLine& line);
void HandleWhoReply(TSession& session, ServerLine& line);
void HandleEndOfReply(TSession& session, ServerLine& line);
void HandleErrorReply(TSession& session, ServerLine& line);
void ShowNumericReply(TSession& session, ServerLine& line);

} // namespace talvo
