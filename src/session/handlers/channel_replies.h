// Numeric replies about channels.
#pragma once

namespace talvo {

// Handlers with one common signature, each of which uses up the words of the line it is given.
// Names, bans and the channel list come as a run of entries closed by an end reply, so their
// handlers work as groups.
class TSession;
struct ServerLine;

void HandleChannelModeReply(TSession& session, ServerLine& line);
void HandleCreationTime(TSession& session, ServerLine& line);
void HandleTopicReply(TSession& session, ServerLine& line);
void HandleTopicSetBy(TSession& session, ServerLine& line);
void HandleInviting(TSession& session, ServerLine& line);
void HandleNamesReply(TSession& session, ServerLine& line);
void HandleEndOfNames(TSession& session, ServerLine& line);
void HandleBanListReply(TSession& session, ServerLine& line);
void HandleEndOfBanList(TSession& session, ServerLine& line);
void HandleListStart(TSession& session, ServerLine& line);
void HandleListEntry(TSession& session, ServerLine& line);
void HandleListEnd(TSession& session, ServerLine& line);

} // namespace talvo
