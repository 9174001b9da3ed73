// The users of a channel: found by nick or by host in constant time, and sorted only when somebody looks.
#pragma once

#include "base/pointer_index.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace talvo {

struct TChannelUser {
    std::string Nick;
    std::string Address; ///< user@host; empty until it has been seen
    bool IsOp = false;
    bool HasVoice = false;

    /// Reads a name of a names reply: "~" and "&" count as "@", and "%" is dropped.
    static TChannelUser FromName(std::string_view name);

    /// As the list shows it: "@" before an operator, "+" after a user with voice.
    std::string Entry() const;
};

/// Copies, which stay as they are whatever happens to the channel.
using UserList = std::vector<TChannelUser>;

/// Rows change only between `AboutToChange` and `Changed`, which a burst of changes raises once.
class TNickList : public QObject {
    Q_OBJECT

public:
    TNickList();
    ~TNickList() override;

    /// Letter case is ignored.
    const TChannelUser* FindNick(std::string_view nick) const;
    /// Every user, operators first, then by nick.
    UserList Users();
    /// Whether two or more users come from `host`.
    bool HasClonesAt(std::string_view host) const;
    /// In the order of the list.
    UserList UsersAtHost(std::string_view host) const;

    /// Takes the place of a user of the same nick.
    void Add(TChannelUser user);
    /// These say whether they changed anything.
    bool RemoveNick(std::string_view nick);
    bool Rename(std::string_view nick, std::string_view newNick, std::string_view address);
    bool SetOp(std::string_view nick, bool isOp);
    bool SetVoice(std::string_view nick, bool hasVoice);
    /// The first address seen stays.
    void SetNickAddress(std::string_view nick, std::string_view address);
    void Clear();

    // The rows of a view

    std::size_t RowCount() const { return rows_.size(); }
    /// A user keeps this address in memory through every change, which lets a selection follow them.
    const TChannelUser& Row(std::size_t row) const;
    /// For a handler of `Changed`: where a user of the rows before the change stands now.
    std::optional<std::size_t> RowOf(const TChannelUser& user) const;

signals:
    void AboutToChange();
    void Changed();

private:
    struct TMember;

    static std::string_view NickOf(const TMember& member);
    static std::string_view HostOf(const TMember& member);
    bool SetMark(std::string_view nick, bool TChannelUser::*mark, bool on);
    void IndexHost(TMember& member);
    void UnindexHost(TMember& member);
    void Dismiss(TMember* member);
    void MarkChanged(TMember& member);
    void Publish();

    std::vector<std::unique_ptr<TMember>> rows_;
    std::vector<std::unique_ptr<TMember>> newcomers_; ///< not yet among the rows
    TPointerIndex<TMember, NickOf> byNick_;
    TPointerIndex<TMember, HostOf> byHost_; ///< the first user of each host, who leads to the others
    QTimer publishTimer_;                   ///< runs while the rows are out of date
};

} // namespace talvo
