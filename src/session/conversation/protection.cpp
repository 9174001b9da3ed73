/*
 * Answers joins and attacks in a channel with commands of its own. ProtectVictim and CheckClones
 * first fire a script event, and its result decides whether the built-in answer follows. That
 * answer is then built from the settings and the channel's user list. Auto-op fires no event and
 * depends just on the settings and on our being operator.
 */
#include "session/conversation/protection.h"

#include "session/conversation/operator_actions.h"
#include "session/session.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace talvo {
namespace {

/// In the order of `Offence`.
constexpr std::string_view OffenceEvents[] = {"ON KICK", "ON DEOP", "ON BAN"};

bool IsProtected(const TSettings& settings, std::string_view address) {
    return std::ranges::any_of(settings.ProtectList,
                               [&](const auto& mask) { return MaskMatch(mask, address, StrictNick::Yes); });
}

// Expects the caller to have checked that we are operator and that the victim is protected.
// `actor` is a full "nick!address", from which both the nick and the ban mask are taken.
void Retaliate(TConversation& channel, std::string_view actor, Offence offence, std::string_view victim) {
    const auto& settings = channel.Session().Settings();
    const auto actorNick = NickOfPrefix(actor);
    const auto mode = Concat("/MODE ", channel.TargetName());
    const auto kick = Concat("/KICK ", channel.TargetName(), ' ', actorNick);
    if (offence == Offence::Kick) {
        channel.ExecuteCommand(Concat(kick, " Don't kick ", victim));
    } else if (offence == Offence::Deop) {
        // One line undoes the deop: "-o+o bob ann" takes the status from bob, who did it, and
        // returns it to ann.
        channel.ExecuteCommand(Concat(mode, " -o+o ", actorNick, ' ', NickOfPrefix(victim)));
    } else if (settings.EnableBanProtect) {
        const auto mask = MakeAddressMask(settings.DefaultBanMethod, actor);
        // The arguments follow the order of the letters: the actor loses operator status, the
        // victim's ban is lifted, and the actor's own mask is banned.
        channel.ExecuteCommand(Concat(mode, " -o-b+b ", actorNick, ' ', victim, ' ', mask));
        channel.ExecuteCommand(Concat(kick, " That was a bad idea"));
    }
}

} // namespace

void AutoOpOnJoin(TConversation& channel, const TSender& newcomer) {
    const auto& settings = channel.Session().Settings();
    if (!channel.WeAreOp() || !settings.EnableAutoOp)
        return;
    const auto matches = [&](const auto& mask) {
        return MatchUserMask(newcomer.Nick, newcomer.Address, mask);
    };
    for (auto count = std::ranges::count_if(settings.AutoopList, matches); count > 0; --count)
        channel.ExecuteCommand(Concat("/MODE ", channel.TargetName(), " +o ", newcomer.Nick));
}

void ProtectVictim(TConversation& channel, const TSender& actor, Offence offence, std::string_view victim) {
    auto& session = channel.Session();
    const auto victimNick = NickOfPrefix(victim);
    // IsChannelService compares with capital letters, hence UpperCase. Our own actions and those a
    // user takes against himself need no answer.
    if (IsChannelService(UpperCase(actor.Nick)) || EqualsIgnoreCase(actor.Nick, session.Nick()) ||
        EqualsIgnoreCase(actor.Nick, victimNick))
        return;

    // The enum value is the index into OffenceEvents, so a new Offence needs a row at the same
    // position.
    TEvent event{.Name = OffenceEvents[static_cast<int>(offence)],
                 .Nick = actor.Nick,
                 .Address = actor.Address,
                 .Variables = {{"victim", victimNick}},
                 .OtherAddress = victim};
    if (offence == Offence::Ban)
        event.Variables.push_back({"banmask", victim});
    // Any result other than Handled lets the built-in protection run as well.
    if (channel.FireEvent(event) == EventResult::Handled)
        return;

    const auto& settings = session.Settings();
    const auto prefix = Concat(actor.Nick, '!', actor.Address);
    // An actor who is on the protect list is not answered, even when the victim is on it too.
    if (settings.EnableProtect && channel.WeAreOp() && IsProtected(settings, victim) &&
        !IsProtected(settings, prefix))
        Retaliate(channel, prefix, offence, victim);
}

void CheckClones(TConversation& channel, const TSender& newcomer) {
    const auto host = HostOfAddress(newcomer.Address);
    if (!channel.NamesList().HasClonesAt(host))
        return;

    auto& settings = channel.Session().Settings();
    // Sets the ban method to Host for the rest of this function, so that scripts run by the event
    // below see it. The old value returns on every way out, including the early return.
    const QScopedValueRollback scriptsBanTheHost(settings.DefaultBanMethod, BanMaskKind::Host);
    const auto mask = Concat("*!*@", host);
    const TEvent event{.Name = "ON CLONES",
                       .Nick = newcomer.Nick,
                       .Address = newcomer.Address,
                       .Variables = {{"CloneMask", mask}}};
    // Stricter than ProtectVictim: anything but GoOn ends it here.
    if (channel.FireEvent(event) != EventResult::GoOn)
        return;

    // Looked up after the event, so the list reflects what the channel holds once scripts have
    // run.
    const auto clones = channel.NamesList().UsersAtHost(host);
    MassDeop(channel, clones);
    // "i" takes no argument, so the mask belongs to "b".
    channel.ExecuteCommand(Concat("/MODE ", channel.TargetName(), " +ib ", mask));
    KickUsers(channel, clones, settings.DefaultKickMsg);
}

} // namespace talvo
