/*
 * Splits a server line and calls one handler for it, chosen in up to two steps. The presence of a
 * prefix decides first; lines with one are then routed by command word or by numeric through the
 * two tables, while those without one know just a few commands. Each choice ends in a fallback
 * that prints the line, so an unknown command or numeric is still shown. Adding a route means
 * adding a table row, and for numerics its position matters.
 */
#include "session/parser.h"

#include "session/handlers/channel_replies.h"
#include "session/handlers/commands.h"
#include "session/handlers/messages.h"
#include "session/handlers/server_replies.h"
#include "session/server_line.h"
#include "session/session.h"

#include <algorithm>

namespace talvo {
namespace {

using Handler = void (*)(TSession&, ServerLine&);

struct WordRoute {
    TCommandId Command;
    Handler Handle;
};

// Both message commands share a handler, which tells them apart by line.Command. A command that is
// not listed is reported as unknown.
constexpr WordRoute WordRoutes[] = {
    {TCommandId::Privmsg, HandlePrivmsg}, {TCommandId::Notice, HandlePrivmsg},
    {TCommandId::Join, HandleJoin},       {TCommandId::Part, HandlePart},
    {TCommandId::Quit, HandleQuit},       {TCommandId::Mode, HandleMode},
    {TCommandId::Nick, HandleNick},       {TCommandId::Ping, HandlePing},
    {TCommandId::Kick, HandleKick},       {TCommandId::Wallops, HandleWallops},
    {TCommandId::Topic, HandleTopic},     {TCommandId::Invite, HandleInvite},
};

// Both ends belong to the range. Ranges may overlap, so a special case must stand before the wider
// range around it: 254 before 250 to 259, and 422 and 433 before 401 to 502.
struct NumericRoute {
    int First;
    int Last;
    Handler Handle;
};

/// The first route that holds a numeric takes it.
constexpr NumericRoute NumericRoutes[] = {
    {1, 1, HandleRegistration},         {2, 4, HandleWelcome},          {5, 5, HandleFeatures},
    {221, 221, HandleUserModeReply},    {254, 254, HandleChannelCount}, {250, 259, HandleWelcome},
    {263, 263, HandleWelcome},          {271, 272, HandleWelcome},      {301, 301, HandleUserIsAway},
    {303, 303, HandleIsonReply},        {305, 306, HandleAwayReply},    {313, 313, HandleUserIsOperator},
    {315, 315, HandleEndOfReply},       {317, 317, HandleIdleReply},    {318, 318, HandleEndOfReply},
    {321, 321, HandleListStart},        {322, 322, HandleListEntry},    {323, 323, HandleListEnd},
    {324, 324, HandleChannelModeReply}, {329, 329, HandleCreationTime}, {331, 332, HandleTopicReply},
    {333, 333, HandleTopicSetBy},       {341, 341, HandleInviting},     {352, 352, HandleWhoReply},
    {353, 353, HandleNamesReply},       {366, 366, HandleEndOfNames},   {367, 367, HandleBanListReply},
    {368, 368, HandleEndOfBanList},     {369, 369, HandleEndOfReply},   {372, 372, HandleWelcome},
    {374, 374, HandleEndOfReply},       {375, 375, HandleWelcome},      {376, 376, HandleEndOfMotd},
    {381, 381, HandleWelcome},          {422, 422, HandleNoMotd},       {433, 433, HandleNickInUse},
    {401, 502, HandleErrorReply},
};

// The number printed is the command's internal value, and 0 for a line with a prefix.
void ShowUnknownCommand(TSession& session, ServerLine& line) {
    const int number = line.HasPrefix ? 0 : static_cast<int>(line.Command);
    session.AddLine(LineKind::Error, Concat(" ***INTERNAL*** UnImplemented Command: [",
                                            UpperCase(line.CommandWord), "][", number, ']'));
    session.AddLine(line.Rest);
}

Handler RouteWithPrefix(const ServerLine& line) {
    if (line.Numeric == ServerLine::NoNumeric) {
        const auto* route = std::ranges::find(WordRoutes, line.Command, &WordRoute::Command);
        return route != std::end(WordRoutes) ? route->Handle : ShowUnknownCommand;
    }
    // Thus 433 reaches HandleNickInUse, 404 falls through to the general error range, and 600
    // matches nothing and is printed as a plain reply.
    for (const auto& route : NumericRoutes)
        if (line.Numeric >= route.First && line.Numeric <= route.Last)
            return route.Handle;
    return ShowNumericReply;
}

// Without a prefix there is no sender, so a NOTICE is printed as server text instead of being
// routed to a window like a private message.
Handler RouteWithoutPrefix(const ServerLine& line) {
    if (line.Command == TCommandId::Ping)
        return HandlePing;
    if (line.Command == TCommandId::Notice)
        return HandleWelcome;
    return EqualsIgnoreCase(line.CommandWord, "ERROR") ? HandleErrorReply : ShowUnknownCommand;
}

} // namespace

// Without a NUL the search gives npos, and substr then keeps the whole text. Empty text reaches no
// handler.
void ParseMessage(TSession& session, std::string_view text) {
    // A NUL would cut short every path and program argument that it reached.
    ServerLine line(text.substr(0, text.find('\0')));
    if (!text.empty())
        (line.HasPrefix ? RouteWithPrefix(line) : RouteWithoutPrefix(line))(session, line);
}

} // namespace talvo
