// Commands that act on several of a channel's users.
#include "script/commands/command.h"
#include "session/conversation/operator_actions.h"

namespace talvo {
namespace {

/// Carries out "/WORD channel nick,nick ..." with `Act`.
template <void (*Act)(TCommand&, TConversation&, const UserList&)>
void MassCommand(TCommand& command) {
    // Words are taken in a fixed order: the channel, the nicks, and then whatever Act takes for
    // itself. The nick list is an argument of the call, so Rest already stands behind it when Act
    // runs. The server's own name is passed over without an error.
    const auto name = command.NextWord();
    if (auto* channel = command.Session.FindMessageWindow(name))
        Act(command, *channel, UsersFromNicks(*channel, command.NextWord()));
    else if (!command.Session.IsServerName(name))
        command.Session.AddBlock(LineKind::Error, Concat("Unable to validate names for ", name));
}

void Op(TCommand&, TConversation& channel, const UserList& users) {
    MassOp(channel, users);
}

void Deop(TCommand&, TConversation& channel, const UserList& users) {
    MassDeop(channel, users);
}

void Kick(TCommand& command, TConversation& channel, const UserList& users) {
    KickUsers(channel, users, command.Session.Settings().DefaultKickMsg);
}

void Ban(TCommand& command, TConversation& channel, const UserList& users) {
    // With no number the result is -1, which lies outside the range, so the profile's default
    // method is used. 0 is a valid kind and must not be taken for "not given".
    const int kind = TextToNumber(command.NextWord(), -1);
    const bool isGiven = kind >= 0 && kind < BanMaskKindCount;
    BanUsers(channel, users, isGiven ? BanMaskKind(kind) : command.Session.Settings().DefaultBanMethod);
}

void KickAndBan(TCommand& command, TConversation& channel, const UserList& users) {
    // The users were worked out once, before either step, so the kick and the ban work from the
    // same list.
    Kick(command, channel, users);
    BanUsers(channel, users, command.Session.Settings().DefaultBanMethod);
}

void TellOperators(TCommand& command) {
    const auto name = command.NextWord();
    // FindMessageWindow can also return a window that is not a channel, which has no operators to
    // tell. The null test must come first.
    if (auto* channel = command.Session.FindMessageWindow(name); channel && channel->IsChannel())
        SendToAllOps(*channel, command.Word == "OPNOTICE" ? "NOTICE" : "PRIVMSG", command.Rest);
    else
        command.Session.AddLine(LineKind::Error, Concat("No window or invalid channel: ", name));
}

// Ban and MassBan share one handler, so both accept a mask kind after the nicks.
constexpr TCommandRoute Routes[] = {
    {TCommandId::MassOp, MassCommand<Op>},     {TCommandId::MassDeop, MassCommand<Deop>},
    {TCommandId::MassKick, MassCommand<Kick>}, {TCommandId::Ban, MassCommand<Ban>},
    {TCommandId::MassBan, MassCommand<Ban>},   {TCommandId::MassKickBan, MassCommand<KickAndBan>},
    {TCommandId::OpNotice, TellOperators},     {TCommandId::OpMsg, TellOperators},
};

} // namespace

CommandFamily OperatorCommands() {
    return Routes;
}

} // namespace talvo
