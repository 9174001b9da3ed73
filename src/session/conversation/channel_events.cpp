/*
 * Applies what others do in a conversation: it updates the names, modes, topic and ban list, shows
 * a line and fires script events. `ProcessChannelEvent` picks a handler from a table by the
 * event's number, and the handlers share one signature. Most of them change the conversation's
 * state before they show the line, and `Announce` joins that line to its event. Handlers that need
 * an old value, such as the last topic or key, copy it before they change anything.
 */
#include "session/conversation/channel_events.h"

#include "base/tokens.h"
#include "session/conversation/protection.h"
#include "session/session.h"

namespace talvo {
namespace {

bool IsUs(const TConversation& channel, std::string_view nick) {
    return nick == channel.Session().Nick();
}

const TSettings& SettingsOf(const TConversation& channel) {
    return channel.Session().Settings();
}

// The server's own table of mode letters decides how letters and arguments are paired.
std::vector<TModeChange> SplitModes(const TConversation& channel, std::string_view text, bool on) {
    return channel.Session().Connection().Facts().ModeLetters.Split(text, on);
}

/// Shows the line, then fires the event unless the user caused it.
void Announce(TConversation& channel, const TSender& sender, std::string_view line, std::string_view event,
              std::vector<TEvent::TVariable> variables = {}) {
    channel.AddLine(LineRole::Event, line);
    if (!IsUs(channel, sender.Nick))
        channel.FireEvent({.Name = event,
                           .Nick = sender.Nick,
                           .Address = sender.Address,
                           .Variables = std::move(variables)});
}

// With joins and parts hidden, the script event is left out along with the line.
void AnnounceTraffic(TConversation& channel, const TSender& sender, LineKind kind, std::string_view what,
                     std::string_view event) {
    if (!SettingsOf(channel).HideJoinsParts)
        Announce(channel, sender, Concat(kind, sender.Nick, " [", sender.Address, "] ", what), event);
}

void OnNotice(TConversation& channel, const TSender& sender, std::string_view text) {
    channel.SetNickAddress(sender.Nick, sender.Address);
    Announce(channel, sender, Concat(LineKind::NoteRed, sender.Nick, ": ", text), "ON TEXT1");
}

void OnJoin(TConversation& channel, const TSender& sender, std::string_view) {
    // Our own join adds no entry to the names list and asks for no automatic op.
    if (!EqualsIgnoreCase(sender.Nick, channel.Session().Nick())) {
        channel.NamesList().Add({.Nick = std::string(sender.Nick), .Address = std::string(sender.Address)});
        AutoOpOnJoin(channel, sender);
    }
    // Runs after the newcomer is in the names list.
    CheckClones(channel, sender);
    AnnounceTraffic(channel, sender, LineKind::Join, Concat("has joined ", channel.TargetName()), "ON JOIN");
}

void OnPart(TConversation& channel, const TSender& sender, std::string_view) {
    channel.NamesList().RemoveNick(sender.Nick);
    AnnounceTraffic(channel, sender, LineKind::Part, Concat("has left ", channel.TargetName()), "ON PART");
}

void OnQuit(TConversation& channel, const TSender& sender, std::string_view reason) {
    // A quit message names no channel, so the removal tells whether the nick was here.
    // Conversations without it show nothing.
    if (channel.NamesList().RemoveNick(sender.Nick))
        AnnounceTraffic(channel, sender, LineKind::NoteBlue, Concat("has quit IRC (", reason, ')'),
                        "ON QUIT");
}

// If `SetOp` reports false, neither our own op status nor the protection is touched.
void ApplyOpChange(TConversation& channel, const TSender& setter, const TModeChange& change) {
    if (!channel.NamesList().SetOp(change.Argument, change.On))
        return;
    if (EqualsIgnoreCase(change.Argument, channel.Session().Nick()))
        channel.SetWeAreOp(change.On);
    // Taking op from "bob" is passed on as the mask "bob!*@*", which covers that nick at any
    // address.
    if (!change.On)
        ProtectVictim(channel, setter, Offence::Deop, Concat(change.Argument, "!*@*"));
}

// Works through a mode line one change at a time and fires at most one event for the whole line.
// The copy made at the start supplies the old values: with a limit of 10, "+l 20" reports
// "lastlimit" as 10 and "limit" as 20. `lastkey` and `lastlimit` stay empty when the line does not
// touch them.
void ApplyModeChange(TConversation& channel, const TSender& setter, std::string_view text) {
    auto& modes = channel.Modes();
    const auto before = modes;
    const auto lastMode = before.BuildModeString();
    std::string lastKey;
    std::string lastLimit;
    bool changed = false;
    for (const auto& change : SplitModes(channel, text, true)) {
        if (change.Letter == 'o')
            ApplyOpChange(channel, setter, change);
        else if (change.Letter == 'v')
            channel.NamesList().SetVoice(change.Argument, change.On);
        else if (change.Letter == 'b' && change.On)
            ProtectVictim(channel, setter, Offence::Ban, change.Argument);
        else if (change.Letter == 'k')
            lastKey = before.ChannelKey;
        else if (change.Letter == 'l')
            lastLimit = before.ChannelLimit;
        // `Apply` stands on the left so that it runs for every change. A voice change counts
        // whatever `Apply` returns.
        changed |= modes.Apply(change) || change.Letter == 'v';
    }
    channel.UpdateCaption();

    // Our own changes fire no event, nor do those from a setter without a nick.
    if (changed && !setter.Nick.empty() && !IsUs(channel, setter.Nick))
        channel.FireEvent({.Name = "ON MODE",
                           .Nick = setter.Nick,
                           .Address = setter.Address,
                           .Variables = {{"key", modes.ChannelKey},
                                         {"lastkey", lastKey},
                                         {"lastmode", lastMode},
                                         {"lastlimit", lastLimit},
                                         {"limit", modes.ChannelLimit}}});
}

void OnMode(TConversation& channel, const TSender& setter, std::string_view text) {
    channel.SetNickAddress(setter.Nick, setter.Address);
    // The event fires in here, so scripts run before the line appears.
    ApplyModeChange(channel, setter, text);
    channel.AddLine(LineRole::Event, Concat(LineKind::NoteGreen, setter.Nick, " sets mode: ", text));
}

void OnNick(TConversation& conversation, const TSender& sender, std::string_view newNick) {
    // A private conversation with the renamed person takes the new nick as its target. Any other
    // conversation reacts only if its names list knew the old nick.
    if (!conversation.IsChannel() && EqualsIgnoreCase(conversation.TargetName(), sender.Nick)) {
        conversation.SetNickAddress(sender.Nick, sender.Address);
        conversation.Rename(newNick);
    } else if (conversation.NamesList().Rename(sender.Nick, newNick, sender.Address)) {
        // Compares the old nick, so the session must still carry it when our own change is
        // handled.
        const auto subject = IsUs(conversation, sender.Nick) ? "You are" : Concat(sender.Nick, " is");
        Announce(conversation, sender, Concat(LineKind::NoteGreen, subject, " now known as ", newNick),
                 "ON NICK");
    }
}

// Handles our own removal. The script event fires while the channel is still open, and a result of
// Handled stops the automatic rejoin.
void OnKicked(TConversation& channel, const TSender& kicker, std::string_view reason) {
    auto& session = channel.Session();
    const auto result =
        channel.FireEvent({.Name = "ON KICKED", .Nick = kicker.Nick, .Address = kicker.Address});
    // Goes to the server window, because the channel's own window closes below.
    session.AddLine(LineKind::Kick,
                    Concat(kicker.Nick, " has kicked you from ", channel.TargetName(), " (", reason, ')'));
    // The command is carried out through the channel, so it has to come before `Close`.
    if (result != EventResult::Handled && session.Settings().AutoRejoin)
        channel.ExecuteCommand(Concat("/JOIN ", channel.TargetName()));
    channel.Close();
}

void OnKick(TConversation& channel, const TSender& kicker, std::string_view text) {
    channel.SetNickAddress(kicker.Nick, kicker.Address);
    // Takes the victim off the front and leaves the reason: "bob flooding" gives "bob" and
    // "flooding".
    const auto victim = NextToken(text);
    if (EqualsIgnoreCase(victim, channel.Session().Nick()))
        return OnKicked(channel, kicker, text);
    // Comes before the removal, so the victim is still in the names list while the protection
    // works.
    ProtectVictim(channel, kicker, Offence::Kick, Concat(victim, "!*@*"));
    channel.NamesList().RemoveNick(victim);
    channel.AddLine(LineRole::Event, Concat(LineKind::Kick, kicker.Nick, " has kicked ", victim, " from ",
                                            channel.TargetName(), " (", text, ')'));
}

void OnTopic(TConversation& channel, const TSender& setter, std::string_view topic) {
    channel.SetNickAddress(setter.Nick, setter.Address);
    // Copied before `SetTopic` replaces it, because the event hands it to scripts as "lasttopic".
    const auto lastTopic = channel.Topic();
    // Chosen before `SetShownText` below. The first topic from someone else appears as bare text,
    // and later ones name who changed them.
    const auto line = channel.ShownText() || IsUs(channel, setter.Nick)
                          ? Concat(LineKind::NoteGreen, setter.Nick, " changes topic to \"", topic, '"')
                          : Concat(LineKind::Plain, topic);
    channel.SetTopic(topic);
    channel.SetShownText();
    Announce(channel, setter, line, "ON TOPIC", {{"lasttopic", lastTopic}});
}

void OnTopicReply(TConversation& channel, const TSender& asker, std::string_view topic) {
    channel.SetTopic(topic);
    // The first reply only sets the topic, and a line appears only if a topic was handled before.
    if (channel.ShownText())
        channel.AddLine(LineRole::Event,
                        Concat(LineKind::NoteGreen, asker.Nick, " has changed the topic to \"", topic, '"'));
    channel.SetShownText();
}

void OnBanListEntry(TConversation& channel, const TSender&, std::string_view entry) {
    channel.BanList().emplace_back(entry);
}

void OnEndOfBanList(TConversation& channel, const TSender&, std::string_view) {
    if (channel.BanList().empty())
        return channel.Session().AddBlock(LineKind::InfoGray,
                                          Concat("Banlist for ", channel.TargetName(), " is empty"));
    // Not from inside the parser: the server's lines must still be read while the list is on show.
    const auto deliver = [&channel, entries = std::exchange(channel.BanList(), {})] {
        // The channel may have been closed between queueing and delivery. If it was destroyed, Qt
        // drops the call, since the channel is its context object.
        if (!channel.IsClosed())
            emit channel.BanListReceived(entries);
    };
    QMetaObject::invokeMethod(&channel, deliver, Qt::QueuedConnection);
}

/// In the order of `ChannelEvent`.
constexpr void (*EventHandlers[])(TConversation&, const TSender&, std::string_view) = {
    OnNotice, OnJoin,  OnPart,       OnQuit,         OnMode,         OnNick,
    OnKick,   OnTopic, OnTopicReply, OnBanListEntry, OnEndOfBanList,
};

} // namespace

// Private conversations take part only in notices and nick changes, and closed ones in nothing.
// The event's value is the index into the table, so a new event needs its handler at the same
// position.
void ProcessChannelEvent(TConversation& conversation, ChannelEvent event, const TSender& sender,
                         std::string_view text) {
    const bool concernsIt =
        conversation.IsChannel() || event == ChannelEvent::Notice || event == ChannelEvent::Nick;
    if (concernsIt && !conversation.IsClosed())
        EventHandlers[static_cast<int>(event)](conversation, sender, text);
}

// Replaces the modes instead of changing them, so letters missing from the text end up unset. It
// fires no event and calls on no protection.
void SetChannelModes(TConversation& channel, std::string_view modes) {
    channel.Modes() = {};
    for (const auto& change : SplitModes(channel, modes, false))
        channel.Modes().Apply(change);
    channel.UpdateCaption();
}

} // namespace talvo
