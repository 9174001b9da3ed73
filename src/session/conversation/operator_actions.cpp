/*
 * Turns an operator's choices into commands for the channel, with the user lists passed in by
 * value or reference and no state kept between calls. Mode changes for several users go through a
 * TModeBatch, which packs them into few lines and must be flushed at the end. The mass actions
 * filter the list and then reuse the toggles. KickBan ties the parts together: it asks first, then
 * deops, bans and kicks, in that order.
 */
#include "session/conversation/operator_actions.h"

#include "base/tokens.h"
#include "session/session.h"

namespace talvo {
namespace {

// An upper bound of our own; the limit the server announced can lower it further in TModeBatch.
constexpr int NicksPerModeLine = 6;
constexpr int MasksPerModeLine = 3;
constexpr int NicksPerNotice = 8;

/// A batch is sent early rather than let its nicks or masks grow beyond this.
constexpr std::size_t BatchLimit = 255;

/// Collects changes of one mode, such as "+o", and sends several of them in each line.
class TModeBatch {
public:
    // The smaller limit wins. If the server allows 4 changes per line, a batch of 'o' sends 4 at a
    // time, but a batch of 'b' still sends 3.
    TModeBatch(TConversation& channel, char sign, char letter)
        : channel_(channel), sign_(sign), letter_(letter),
          perLine_(std::min(letter == 'b' ? MasksPerModeLine : NicksPerModeLine,
                            channel.Session().Connection().Facts().ModeLetters.MostPerLine())) {}

    void Add(std::string_view argument) {
        // Checked before adding, so the waiting arguments go out without the new one. With 250
        // characters held, a nick of 5 reaches 255 and starts a new line. A single argument over
        // the limit is not split: it gets a line to itself.
        if (arguments_.size() + argument.size() >= BatchLimit)
            Flush();
        // One letter per argument keeps the two strings paired, as in "+ooo" with "ann bob cid ".
        letters_ += letter_;
        arguments_ += Concat(argument, ' ');
        // Equality is enough, since each call adds one letter and Flush empties the string.
        if (std::ssize(letters_) == perLine_)
            Flush();
    }

    // Does nothing when no change is waiting, so callers can end with it unconditionally. There is
    // no destructor to do it for them: a batch that goes out of scope unflushed loses its last
    // changes.
    void Flush() {
        if (!letters_.empty())
            channel_.ExecuteCommand(
                Concat("/MODE ", channel_.TargetName(), ' ', sign_, letters_, ' ', arguments_));
        letters_.clear();
        arguments_.clear();
    }

private:
    // Held by reference, so the channel must outlive the batch.
    TConversation& channel_;
    char sign_;
    char letter_;
    int perLine_;
    // Its length doubles as the number of changes waiting.
    std::string letters_;
    std::string arguments_;
};

// `has` selects the flag that tells who holds the status, so one function serves both operators
// and voices. With ann an operator and bob not, the result is "+o bob" followed by "-o ann". Full
// lines leave during the loop, so longer lists can mix the two signs.
void Toggle(TConversation& channel, const UserList& users, char letter, bool TChannelUser::*has) {
    TModeBatch give(channel, '+', letter);
    TModeBatch take(channel, '-', letter);
    for (const auto& user : users)
        (user.*has ? take : give).Add(user.Nick);
    give.Flush();
    take.Flush();
}

// Takes the list by value because it removes entries from it.
void MassOpMode(TConversation& channel, UserList users, bool give) {
    // Once those who already have the wanted status are gone, the rest all lack it, so the toggle
    // can go in one direction only. For MassOp the operators are dropped and everybody left is
    // given "+o".
    std::erase_if(
        users, [&](const auto& user) { return user.IsOp == give || user.Nick == channel.Session().Nick(); });
    ToggleOps(channel, users);
}

/// The reason for a kick, or none when the user thinks better of it.
std::optional<std::string> AskBeforeKick(TConversation& channel) {
    auto& session = channel.Session();
    const auto& settings = session.Settings();
    const auto reason = settings.DefaultKickMsg;
    const auto victims = Concat(" the selected user(s) from ", channel.TargetName());
    // The prompt takes the place of the confirmation: with both options on, only the reason is
    // asked for.
    if (settings.PromptForKickMsg)
        return session.Questions().AskText("Kick", Concat("Enter the reason for kicking", victims, "..."),
                                           reason);
    if (settings.ConfirmKicks &&
        !session.Questions().Confirm(Concat("Are you sure you want to kick", victims, '?')))
        return std::nullopt;
    return reason;
}

/// The channel's other operators, as comma-separated lists of targets.
StringList OperatorTargets(TConversation& channel) {
    StringList targets;
    int count = 0;
    for (const auto& user : channel.NamesList().Users()) {
        if (!user.IsOp || IsChannelService(user.Nick) ||
            EqualsIgnoreCase(user.Nick, channel.Session().Nick()))
            continue;
        // Starts a new list for the first nick, after 8 nicks, or when the length would reach the
        // limit. Ten short nicks make one list of 8 and one of 2.
        if (targets.empty() || count == NicksPerNotice ||
            targets.back().size() + user.Nick.size() >= BatchLimit) {
            targets.push_back(user.Nick);
            // The nick just placed already counts.
            count = 1;
        } else {
            targets.back() += Concat(',', user.Nick);
            ++count;
        }
    }
    return targets;
}

} // namespace

// Nicks that are not in the channel's list are skipped silently. The result holds copies of the
// entries, in the order in which the nicks were given.
UserList UsersFromNicks(TConversation& channel, std::string_view nicks) {
    UserList users;
    for (const auto nick : Tokens(nicks, DelimiterSet(",")))
        if (const auto* user = channel.NamesList().FindNick(nick))
            users.push_back(*user);
    return users;
}

void ToggleOps(TConversation& channel, const UserList& users) {
    Toggle(channel, users, 'o', &TChannelUser::IsOp);
}

void ToggleVoice(TConversation& channel, const UserList& users) {
    Toggle(channel, users, 'v', &TChannelUser::HasVoice);
}

void MassOp(TConversation& channel, const UserList& users) {
    MassOpMode(channel, users, true);
}

void MassDeop(TConversation& channel, const UserList& users) {
    MassOpMode(channel, users, false);
}

void KickUsers(TConversation& channel, const UserList& users, std::string_view reason) {
    for (const auto& user : users)
        channel.ExecuteCommand(Concat("/KICK ", channel.TargetName(), ' ', user.Nick, ' ', reason));
}

void BanUsers(TConversation& channel, const UserList& users, BanMaskKind kind) {
    TModeBatch bans(channel, '+', 'b');
    // Without a known address there is nothing to build a mask from, so the bare nick is banned.
    for (const auto& user : users)
        bans.Add(user.Address.empty() ? user.Nick
                                      : MakeAddressMask(kind, Concat(user.Nick, '!', user.Address)));
    bans.Flush();
}

void KickBan(TConversation& channel, const UserList& users, Sanction sanction) {
    const bool kicks = sanction != Sanction::Ban;
    // An empty reason and no reason are different here. A plain ban, or an empty list, gets ""
    // without a question and goes on; a refused question gives an empty optional.
    const auto reason = kicks && !users.empty() ? AskBeforeKick(channel) : "";
    // Backing out of the question drops the whole sanction, including the ban of a KickBan.
    if (!reason)
        return;
    // The kick comes last because the deop needs its targets still in the channel, and the ban
    // should be in place before they can rejoin.
    if (const auto& settings = channel.Session().Settings(); sanction != Sanction::Kick) {
        if (settings.DeopOnBan)
            MassDeop(channel, users);
        BanUsers(channel, users, settings.DefaultBanMethod);
    }
    if (kicks)
        KickUsers(channel, users, *reason);
}

void Unban(TConversation& channel, const StringList& entries) {
    TModeBatch lifted(channel, '-', 'b');
    // Each `entry` is a view of its own, so taking a token from it leaves the caller's strings
    // alone. "*!*@host banned by ann" is lifted as "*!*@host".
    for (std::string_view entry : entries)
        lifted.Add(NextToken(entry));
    lifted.Flush();
}

void RequestModes(TConversation& channel, const TChannelModes& wanted) {
    const auto current = channel.Modes();
    const auto mode = Concat("/MODE ", channel.TargetName(), ' ');
    // Many servers take a new key only once the old one is gone.
    if (current.Keyed && wanted.Keyed && !wanted.ChannelKey.empty() &&
        wanted.ChannelKey != current.ChannelKey)
        channel.ExecuteCommand(Concat(mode, "-k ", current.ChannelKey));
    // Everything else that differs goes in one line. A key that is being replaced was removed
    // above by a line of its own.
    channel.ExecuteCommand(mode + current.BuildChangeTo(wanted));
}

void SendToAllOps(TConversation& channel, std::string_view verb, std::string_view text) {
    // Shown once here, however many target lists the loop below needs.
    channel.AddLine(LineRole::Message, Concat(LineKind::Wallops, ChanOpsTag, ' ', text));
    for (const auto& targets : OperatorTargets(channel))
        channel.Session().SendText(
            Concat(verb, ' ', targets, " :", ChanOpsTag, ' ', channel.TargetName(), ':'), text, "",
            [](auto) {});
}

} // namespace talvo
