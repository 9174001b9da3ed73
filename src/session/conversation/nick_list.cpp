#include "session/conversation/nick_list.h"

#include "base/masks.h"

#include <algorithm>

namespace talvo {
namespace {

bool Precedes(const TChannelUser& a, const TChannelUser& b) {
    return a.IsOp != b.IsOp ? a.IsOp : LessIgnoreCase(a.Nick, b.Nick);
}

constexpr auto RowPrecedes = [](const auto& a, const auto& b) { return Precedes(*a, *b); };

} // namespace

TChannelUser TChannelUser::FromName(std::string_view name) {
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

struct TNickList::TMember : TChannelUser {
    std::size_t HostSlot = 0; ///< its place among the users of its host
    bool Placed = false;      ///< its row is still in the right order
    bool Gone = false;
};

std::size_t TNickList::TNickHash::operator()(std::string_view nick) const {
    std::size_t hash = 14695981039346656037U; // FNV-1a
    for (const char c : nick)
        hash = (hash ^ static_cast<unsigned char>(LowerCase(c))) * 1099511628211U;
    return hash;
}

TNickList::TNickList() = default;
TNickList::~TNickList() = default;

TNickList::TMember* TNickList::Find(std::string_view nick) const {
    const auto found = byNick_.find(nick);
    return found == byNick_.end() ? nullptr : found->second;
}

const TChannelUser* TNickList::FindNick(std::string_view nick) const {
    return Find(nick);
}

UserList TNickList::Users() {
    Publish();
    UserList users;
    for (const auto& member : rows_)
        users.push_back(*member);
    return users;
}

std::size_t TNickList::CountAtHost(std::string_view host) const {
    const auto found = byHost_.find(std::string(host));
    return found == byHost_.end() ? 0 : found->second.size();
}

UserList TNickList::UsersAtHost(std::string_view host) const {
    UserList users;
    if (const auto found = byHost_.find(std::string(host)); found != byHost_.end())
        for (const auto* member : found->second)
            users.push_back(*member);
    std::ranges::sort(users, Precedes);
    return users;
}

void TNickList::Add(TChannelUser user) {
    if (user.Nick.empty())
        return;
    RemoveNick(user.Nick);
    auto& member = *newcomers_.emplace_back(std::make_unique<TMember>(TMember{std::move(user)}));
    byNick_.emplace(member.Nick, &member);
    IndexHost(member);
    MarkChanged(member);
}

bool TNickList::RemoveNick(std::string_view nick) {
    auto* member = Find(nick);
    if (!member)
        return false;
    byNick_.erase(nick);
    UnindexHost(*member);
    member->Gone = true;
    MarkChanged(*member);
    return true;
}

bool TNickList::Rename(std::string_view nick, std::string_view newNick, std::string_view address) {
    auto* member = Find(nick);
    if (!member)
        return false;
    byNick_.erase(nick);
    RemoveNick(newNick);
    UnindexHost(*member);
    member->Nick = newNick;
    member->Address = address;
    byNick_.emplace(member->Nick, member);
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
    auto* member = Find(nick);
    if (!member || std::exchange(member->*mark, on) == on)
        return false;
    MarkChanged(*member);
    return true;
}

void TNickList::SetNickAddress(std::string_view nick, std::string_view address) {
    if (auto* member = Find(nick); member && member->Address.empty()) {
        member->Address = address;
        IndexHost(*member);
    }
}

void TNickList::Clear() {
    while (!byNick_.empty())
        RemoveNick(byNick_.begin()->first);
}

void TNickList::IndexHost(TMember& member) {
    if (const auto host = HostOfAddress(member.Address); !host.empty()) {
        auto& neighbours = byHost_[std::string(host)];
        member.HostSlot = neighbours.size();
        neighbours.push_back(&member);
    }
}

void TNickList::UnindexHost(TMember& member) {
    const auto found = byHost_.find(std::string(HostOfAddress(member.Address)));
    if (found == byHost_.end())
        return;
    auto& neighbours = found->second;
    neighbours.back()->HostSlot = member.HostSlot;
    neighbours[member.HostSlot] = neighbours.back();
    neighbours.pop_back();
    if (neighbours.empty())
        byHost_.erase(found);
}

void TNickList::MarkChanged(TMember& member) {
    member.Placed = false;
    if (!std::exchange(changed_, true))
        QMetaObject::invokeMethod(this, &TNickList::Publish, Qt::QueuedConnection);
}

void TNickList::Publish() {
    if (!std::exchange(changed_, false))
        return;
    emit AboutToChange();

    auto unplaced = std::exchange(newcomers_, {});
    for (auto& member : rows_)
        if (!member->Placed)
            unplaced.push_back(std::move(member));
    std::erase(rows_, nullptr);

    // Those who are gone stay behind in `unplaced`, alive for the handlers of `Changed`.
    const auto gone =
        std::partition(unplaced.begin(), unplaced.end(), [](const auto& member) { return !member->Gone; });
    std::sort(unplaced.begin(), gone, RowPrecedes);
    std::for_each(unplaced.begin(), gone, [](const auto& member) { member->Placed = true; });
    const auto firstNew =
        rows_.insert(rows_.end(), std::move_iterator(unplaced.begin()), std::move_iterator(gone));
    std::inplace_merge(rows_.begin(), firstNew, rows_.end(), RowPrecedes);

    emit Changed();
}

const TChannelUser& TNickList::Row(std::size_t row) const {
    return *rows_[row];
}

std::optional<std::size_t> TNickList::RowOf(const TChannelUser& user) const {
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), &user, RowPrecedes);
    if (found == rows_.end() || found->get() != &user)
        return std::nullopt;
    return found - rows_.begin();
}

} // namespace talvo
