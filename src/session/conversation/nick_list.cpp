/*
 * Keeps a channel's users in two indexes, by nick and by host, and in sorted rows that may lag
 * behind. A change reaches the indexes at once but only marks the user and starts a timer.
 * Publishing then puts all marked users in place in one pass, between the two signals. The rows
 * and the newcomers own the users while the indexes hold bare pointers, so a user must leave both
 * indexes before being destroyed.
 */
#include "session/conversation/nick_list.h"

#include "base/masks.h"

#include <algorithm>

namespace talvo {
namespace {

/// Publishing visits every row, so a very long list waits a little for more changes to gather.
constexpr std::size_t RowsPerMillisecondOfDelay = 2000;

bool Precedes(const TChannelUser& a, const TChannelUser& b) {
    return a.IsOp != b.IsOp ? a.IsOp : LessIgnoreCase(a.Nick, b.Nick);
}

constexpr auto RowPrecedes = [](const auto& a, const auto& b) { return Precedes(*a, *b); };

} // namespace

TChannelUser TChannelUser::FromName(std::string_view name) {
    // "@+ann" splits into the marks "@+" and the nick "ann", an operator with voice. A name made
    // only of marks yields an empty nick, which Add ignores.
    const auto marks = name.substr(0, name.find_first_not_of("~&@%+"));
    return {
        .Nick = std::string(name.substr(marks.size())),
        .IsOp = marks.find_first_of("~&@") != marks.npos,
        .HasVoice = marks.find('+') != marks.npos,
    };
}

std::string TChannelUser::Entry() const {
    return Concat(IsOp ? "@" : "", Nick, HasVoice ? "+" : "");
}

// The users of one host form a doubly linked chain, and the host index points to its first member.
struct TNickList::TMember : TChannelUser {
    TMember* PreviousAtHost = nullptr;
    TMember* NextAtHost = nullptr;
    bool Placed = false; ///< its row is still in the right order
    bool Gone = false;
};

std::string_view TNickList::NickOf(const TMember& member) {
    return member.Nick;
}

std::string_view TNickList::HostOf(const TMember& member) {
    return HostOfAddress(member.Address);
}

TNickList::TNickList() {
    connect(&publishTimer_, &QTimer::timeout, this, &TNickList::Publish);
}

// Defined here because destroying the owned members needs their complete type.
TNickList::~TNickList() = default;

const TChannelUser* TNickList::FindNick(std::string_view nick) const {
    return byNick_.Find(nick);
}

UserList TNickList::Users() {
    // Brings the rows up to date first, which may raise both signals during this call.
    Publish();
    UserList users;
    for (const auto& member : rows_)
        users.push_back(*member);
    return users;
}

bool TNickList::HasClonesAt(std::string_view host) const {
    const auto* first = byHost_.Find(host);
    return first && first->NextAtHost;
}

UserList TNickList::UsersAtHost(std::string_view host) const {
    UserList users;
    for (const auto* member = byHost_.Find(host); member; member = member->NextAtHost)
        users.push_back(*member);
    // The chain runs from the latest indexed user to the earliest, so it has to be sorted.
    std::ranges::sort(users, Precedes);
    return users;
}

void TNickList::Add(TChannelUser user) {
    if (user.Nick.empty())
        return;
    auto& member = *newcomers_.emplace_back(std::make_unique<TMember>(TMember{std::move(user)}));
    // Putting a user in the index hands back the one who held that nick before, and that one is
    // then removed.
    Dismiss(byNick_.Put(member));
    IndexHost(member);
    MarkChanged(member);
}

bool TNickList::RemoveNick(std::string_view nick) {
    auto* member = byNick_.Take(nick);
    Dismiss(member);
    return member != nullptr;
}

/// Finishes the removal of a user, if any, whom the index of nicks has let go.
void TNickList::Dismiss(TMember* member) {
    if (!member)
        return;
    UnindexHost(*member);
    // The user is only marked here, since the rows still show them until the next publishing.
    member->Gone = true;
    MarkChanged(*member);
}

bool TNickList::Rename(std::string_view nick, std::string_view newNick, std::string_view address) {
    auto* member = byNick_.Take(nick);
    if (!member)
        return false;
    // Must come before the new address is stored, because the host entry is looked up by the old
    // one. Likewise the nick was taken from its index before it changed.
    UnindexHost(*member);
    member->Nick = newNick;
    member->Address = address;
    // Whoever already held the new nick is dismissed. A change of letter case alone displaces
    // nobody, because the user has already left the index.
    Dismiss(byNick_.Put(*member));
    IndexHost(*member);
    MarkChanged(*member);
    return true;
}

bool TNickList::SetOp(std::string_view nick, bool isOp) {
    return SetMark(nick, &TChannelUser::IsOp, isOp);
}

bool TNickList::SetVoice(std::string_view nick, bool hasVoice) {
    return SetMark(nick, &TChannelUser::HasVoice, hasVoice);
}

bool TNickList::SetMark(std::string_view nick, bool TChannelUser::*mark, bool on) {
    auto* member = byNick_.Find(nick);
    if (!member || std::exchange(member->*mark, on) == on)
        return false;
    MarkChanged(*member);
    return true;
}

void TNickList::SetNickAddress(std::string_view nick, std::string_view address) {
    // A user without an address is in no host chain, so indexing here cannot link them twice. The
    // order does not depend on the address, so the rows need no publishing.
    if (auto* member = byNick_.Find(nick); member && member->Address.empty()) {
        member->Address = address;
        IndexHost(*member);
    }
}

void TNickList::Clear() {
    // Removal only marks the users and leaves both vectors alone, so the loops may run over them
    // meanwhile.
    for (const auto* members : {&rows_, &newcomers_})
        for (const auto& member : *members)
            RemoveNick(member->Nick);
}

void TNickList::IndexHost(TMember& member) {
    member.PreviousAtHost = nullptr;
    // The former first user of the host becomes the second. If ann is indexed and bob joins from
    // the same host, the index leads to bob and bob leads to ann.
    member.NextAtHost = HostOf(member).empty() ? nullptr : byHost_.Put(member);
    if (member.NextAtHost)
        member.NextAtHost->PreviousAtHost = &member;
}

void TNickList::UnindexHost(TMember& member) {
    if (member.NextAtHost)
        member.NextAtHost->PreviousAtHost = member.PreviousAtHost;
    // A user with someone before them is simply bridged. The first one hands the index entry to
    // the next, and the last one left takes the entry away.
    if (member.PreviousAtHost)
        member.PreviousAtHost->NextAtHost = member.NextAtHost;
    else if (member.NextAtHost)
        byHost_.Put(*member.NextAtHost);
    else
        byHost_.Take(HostOf(member));
}

void TNickList::MarkChanged(TMember& member) {
    member.Placed = false;
    // A running timer is not restarted, so steady changes cannot put publishing off. With 10000
    // rows the wait is 5 milliseconds, and below 2000 it is zero, which means the next turn of the
    // event loop.
    if (!publishTimer_.isActive())
        publishTimer_.start(static_cast<int>(rows_.size() / RowsPerMillisecondOfDelay));
}

void TNickList::Publish() {
    // The timer doubles as the mark that something has changed, so without changes no signal is
    // raised.
    if (!publishTimer_.isActive())
        return;
    // Stopped before the signal, so a handler that asks for the users does not start a second
    // publishing inside this one.
    publishTimer_.stop();
    emit AboutToChange();

    auto unplaced = std::exchange(newcomers_, {});
    for (auto& member : rows_)
        if (!member->Placed)
            unplaced.push_back(std::move(member));
    // Moving a user out left a null pointer behind. The rows that remain are unchanged and so
    // still in order.
    std::erase(rows_, nullptr);

    // Those who are gone stay behind in `unplaced`, alive for the handlers of `Changed`.
    const auto gone =
        std::partition(unplaced.begin(), unplaced.end(), [](const auto& member) { return !member->Gone; });
    std::sort(unplaced.begin(), gone, RowPrecedes);
    std::for_each(unplaced.begin(), gone, [](const auto& member) { member->Placed = true; });
    const auto firstNew =
        rows_.insert(rows_.end(), std::move_iterator(unplaced.begin()), std::move_iterator(gone));
    // Both parts are sorted by now, so merging them avoids sorting the whole list again.
    std::inplace_merge(rows_.begin(), firstNew, rows_.end(), RowPrecedes);

    emit Changed();
}

const TChannelUser& TNickList::Row(std::size_t row) const {
    return *rows_[row];
}

std::optional<std::size_t> TNickList::RowOf(const TChannelUser& user) const {
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), &user, RowPrecedes);
    // A different user may stand at the same place in the order, such as a newcomer who took over
    // the nick, so the address in memory decides.
    if (found == rows_.end() || found->get() != &user)
        return std::nullopt;
    return found - rows_.begin();
}

} // namespace talvo
