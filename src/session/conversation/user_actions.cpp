/*
 * Goes through the selected users one by one, looking up their addresses or proposing list entries
 * for them. Where no address is known, a WHOIS is sent and "*@*" fills its place, so nothing waits
 * for the server's answer. The two functions that add to lists refuse the user's own nick and stop
 * at the first cancelled proposal.
 */
#include "session/conversation/user_actions.h"

#include "session/session.h"

#include <algorithm>

namespace talvo {
namespace {

struct TListForm {
    std::string_view Caption;
    std::string_view Word;
    // A pointer to member, so one function can edit whichever list of the session's settings is
    // chosen.
    StringList TSettings::*Entries;
};

/// In the order of `OptionList`.
constexpr TListForm ListForms[] = {
    {"Ignore", "ignore", &TSettings::IgnoreList},
    {"Protect", "protection", &TSettings::ProtectList},
    {"Auto Op", "auto op", &TSettings::AutoopList},
    {"Notify", "notification", &TSettings::NotifyList},
};

/// Says so, too.
bool IsOneself(TSession& session, const TChannelUser& user, std::string_view listWord) {
    const bool self = EqualsIgnoreCase(user.Nick, session.Nick());
    if (self)
        session.AddLine(LineKind::Error, Concat("You can not add yourself to the ", listWord, " list."));
    return self;
}

/// Asks the server about a user whose address has not been seen, so that the user can complete the mask.
std::string AddressOrWhois(TConversation& channel, const TChannelUser& user) {
    // For ann with a known address the result is that address. Otherwise the mask built from it
    // becomes "ann!*@*".
    if (!user.Address.empty())
        return user.Address;
    channel.ExecuteCommand(Concat("/WHOIS ", user.Nick));
    return "*@*";
}

} // namespace

void LookupUserIP(TConversation& channel, const UserList& users) {
    for (const auto& user : users) {
        if (user.Address.empty())
            channel.Session().AddLine(LineKind::InfoGray, Concat("No user info registered for ", user.Nick));
        else
            channel.ExecuteCommand(Concat("/DNS ", user.Address));
    }
}

void AddToOptionList(TConversation& channel, const UserList& users, OptionList list) {
    auto& session = channel.Session();
    const auto& form = ListForms[static_cast<int>(list)];
    // A reference into the live settings: entries pushed below take effect there directly.
    auto& entries = session.Settings().*form.Entries;
    for (const auto& user : users) {
        if (IsOneself(session, user, "protection"))
            continue;
        // ProtectVictim does nothing while this option is off, so a new entry switches it on.
        if (list == OptionList::Protect)
            session.Settings().EnableProtect = true;

        const auto address = AddressOrWhois(channel, user);
        const auto prefix = Concat(user.Nick, '!', address);
        // An unknown address leaves just the nick to compare by, since the rest of the prefix is
        // wildcards.
        const auto strict = StrictNick(user.Address.empty());
        if (std::ranges::any_of(entries, [&](const auto& mask) { return MaskMatch(mask, prefix, strict); })) {
            session.AddLine(LineKind::Error, Concat("A matching mask for ", user.Nick, " is already in the ",
                                                    form.Word, " list"));
            continue;
        }

        // With a known address the nick is left open, as in "*!user@host", so the entry still
        // matches after a nick change. The notify list is offered the bare nick instead.
        const auto mask = user.Address.empty() ? prefix : Concat("*!", address);
        const auto entry = session.Questions().AskText(
            form.Caption, Concat("Add the following entry to the ", form.Word, " list."),
            list == OptionList::Notify ? user.Nick : mask);
        // Cancelling ends the round for the remaining users too, while entries already accepted
        // stay.
        if (!entry)
            return;
        // An empty answer skips this user and goes on to the next.
        if (!entry->empty())
            entries.push_back(*entry);
    }
}

void AddToUserLevel(TConversation& channel, const UserList& users,
                    const std::function<bool(const std::string& mask)>& propose) {
    for (const auto& user : users) {
        if (IsOneself(channel.Session(), user, "user"))
            continue;
        // AddressOrWhois may send a WHOIS here, but the mask is proposed at once with the
        // wildcards.
        const auto prefix = Concat(user.Nick, '!', AddressOrWhois(channel, user));
        if (!propose(MakeAddressMask(BanMaskKind::UserInDomain, prefix)))
            return;
    }
}

} // namespace talvo
