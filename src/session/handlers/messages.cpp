/*
 * Takes PRIVMSG and NOTICE lines, lets HandleCtcp deal with wrapped requests and replies, and
 * finds a place for what remains. Text addressed to the user's own nick takes the private route,
 * which may open a query window; everything else takes the public route, which uses windows that
 * are already open. The ignore list is checked once at the start and its result travels with the
 * message: a private one then fires an event, a public one is dropped.
 */
#include "session/handlers/messages.h"

#include "base/tokens.h"
#include "session/conversation/channel_events.h"
#include "session/conversation/operator_actions.h"
#include "session/handlers/ctcp.h"
#include "session/server_line.h"
#include "session/session.h"

#include <algorithm>

namespace talvo {
namespace {

// Masks are compared with the whole `nick!address` of the sender. While the option is off the list
// has no effect, whatever it holds.
bool IsIgnored(const TSettings& settings, const ServerLine& line) {
    if (!settings.IgnoreEnabled)
        return false;
    const auto sender = Concat(line.SenderNick, '!', line.SenderAddress);
    return std::ranges::any_of(settings.IgnoreList,
                               [&](const auto& mask) { return MatchSender(sender, mask, StrictNick::No); });
}

void Show(TConversation& conversation, const TIncomingMessage& message) {
    ShowUserMessage(conversation, message.Kind, message.Nick, message.Address, message.Text);
}

std::string Bracketed(const TIncomingMessage& message) {
    return Concat('[', message.Nick, "] : ", message.Text);
}

// When no further query window may be opened, the message is printed in the session's own output
// instead of being lost.
void ShowInQuery(TSession& session, const TIncomingMessage& message) {
    if (auto* query = session.FindMessageWindow(message.Nick)) // a script may just have opened it
        Show(*query, message);
    else if (session.HasRoomFor(MessageWindowKind::Query))
        Show(session.CreateConversation(MessageWindowKind::Query, message.Nick, OpenedBy::Partner), message);
    else
        session.AddBlock(LineKind::NoteRed, Bracketed(message));
}

/// Says whether the notice was one to the operators of an open channel.
bool ShowOpNotice(TSession& session, TIncomingMessage notice) {
    if (!notice.Text.starts_with(ChanOpsTag))
        return false;
    // Takes the tag and the channel name off this function's own copy, so the caller still has the
    // whole notice if the answer is false. The colon counts as a separator: `#chan:` gives the
    // name `#chan`.
    NextToken(notice.Text);
    const auto name = NextToken(notice.Text, Blanks.With(":"));
    notice.Kind = MessageKind::OpNotice;
    // A name that is neither an open window nor a server makes this fail, and the caller then
    // shows the text as a plain private notice.
    if (auto* channel = session.FindMessageWindow(name))
        Show(*channel, notice);
    else if (session.IsServerName(name))
        session.AddBlock(LineKind::Wallops, Bracketed(notice));
    else
        return false;
    return true;
}

// The beep comes before the test for an operator notice, so such notices beep too.
void ShowPrivateNotice(TSession& session, const TIncomingMessage& notice) {
    if (session.Settings().BeepOnNotices)
        emit session.BeepRequested();
    if (ShowOpNotice(session, notice))
        return;

    const auto destination = session.Settings().PrivateNoticeDest;
    // The interface is asked for its selected tab only when notices go to the active window. For
    // other settings the default value says that no tab exists, which leads to the last branch
    // below unless a query window was chosen.
    const auto tab =
        destination == NoticeDestination::ActiveWindow ? session.Questions().SelectedTab() : TSelectedTab();
    if (destination == NoticeDestination::QueryWindow)
        ShowInQuery(session, notice);
    else if (tab.Conversation)
        Show(*tab.Conversation, notice);
    else if (tab.Exists)
        session.AddBlock(LineKind::NoteRed, Bracketed(notice));
    else
        session.AddLine(LineKind::NoteRed, Bracketed(notice));
}

// The order of the tests decides. Ignored senders come first, and a tagged operator notice comes
// before the search for the sender's window, so it reaches its channel even while a query with
// that sender is open.
void RoutePrivate(TSession& session, const TIncomingMessage& message) {
    if (message.Ignored) {
        session.FireEvent(
            {.Name = "ON IGNORE", .Nick = message.Nick, .Address = message.Address, .Text = message.Text});
    } else if (message.Kind == MessageKind::Notice && message.Text.starts_with(ChanOpsTag)) {
        ShowPrivateNotice(session, message);
    } else if (auto* query = session.FindMessageWindow(message.Nick)) {
        Show(*query, message);
    } else if (session.IsServerName(message.Nick)) {
        session.AddBlock(LineKind::NoteYellow, message.Text);
    } else if (message.Kind == MessageKind::Message || message.Kind == MessageKind::Action) {
        // Fires only when the sender has no window yet. The script may open one, so ShowInQuery
        // searches again instead of relying on the search above.
        session.FireEvent({.Name = "ON INCOMING", .Nick = message.Nick, .Address = message.Address});
        ShowInQuery(session, message);
    } else {
        // Besides notices, the words sent along with a sound end here when their sender has no
        // window.
        ShowPrivateNotice(session, message);
    }
}

// A notice to an open channel is processed as a channel event, with text such as `-#chan- hello`;
// other kinds are shown as talk. Without a window, a target that is a server name gives an error
// line, and any other target is dropped silently.
void RoutePublic(TSession& session, std::string_view target, const TIncomingMessage& message) {
    const auto tagged = [&] { return Concat('-', target, "- ", message.Text); };
    auto* channel = session.FindMessageWindow(target);
    if (channel && message.Kind == MessageKind::Notice)
        ProcessChannelEvent(*channel, ChannelEvent::Notice, {message.Nick, message.Address}, tagged());
    else if (channel)
        Show(*channel, message);
    else if (session.IsServerName(target))
        session.AddLine(LineKind::Error, Concat(" ***INTERNAL***   Unable to locate Destination ",
                                                message.Nick, ": ", tagged()));
}

} // namespace

void HandlePrivmsg(TSession& session, ServerLine& line) {
    // The target has to be read first, because line.Text() below must begin after it.
    const auto target = line.NextWord();
    const auto kind = line.Command == TCommandId::Notice ? MessageKind::Notice : MessageKind::Message;
    const auto message = HandleCtcp(session, {kind, line.SenderNick, line.SenderAddress, line.Text(),
                                              IsIgnored(session.Settings(), line)});
    // An action says something even when it is empty: the nick alone.
    if (!message || (message->Text.empty() && message->Kind != MessageKind::Action))
        return;
    // The private route deals with ignored senders itself, as it has to fire their event; on the
    // public route they are stopped here.
    if (EqualsIgnoreCase(target, session.Nick()))
        RoutePrivate(session, *message);
    else if (!message->Ignored)
        RoutePublic(session, target, *message);
}

} // namespace talvo
