/*
 * Applies commands from the server to the session and its windows. Most handlers read the channel
 * name, look for its window and pass the change on to ProcessChannelEvent; without a window many
 * print it in the session instead. Changes of our own take separate paths, recognised by comparing
 * the sender with the session's current nick. That makes the moment at which the nick is updated
 * important.
 */
#include "session/handlers/commands.h"

#include "session/conversation/channel_events.h"
#include "session/server_line.h"
#include "session/session.h"

#include <algorithm>

namespace talvo {
namespace {

TSender SenderOf(const ServerLine& line) {
    return {line.SenderNick, line.SenderAddress};
}

bool IsFromUs(const TSession& session, const ServerLine& line) {
    return line.SenderNick == session.Nick();
}

/// Prints a change to a channel that has no window.
void ShowStray(TSession& session, std::string_view channel, LineKind kind, std::string_view text) {
    session.AddLine(kind, text);
    if (!session.IsServerName(channel))
        session.AddSeparator();
}

void EnterChannel(TSession& session, const ServerLine& line, std::string_view name) {
    // Our own join shows our address as the server gives it to others.
    session.User().Address = line.SenderAddress;
    // A window left from an earlier stay is closed before the room check, so it neither takes up a
    // place nor ends up beside a second window of the same name.
    if (auto* stale = session.FindMessageWindow(name))
        stale->Close();
    if (!session.HasRoomFor(MessageWindowKind::Channel)) {
        session.AddBlock(LineKind::Error, Concat("Too many channel windows. Leaving ", name));
        // The server has already let us in, so without a window the channel has to be left again.
        return session.SendLine(Concat("PART ", name));
    }
    auto& channel = session.CreateConversation(MessageWindowKind::Channel, name, OpenedBy::User);
    ProcessChannelEvent(channel, ChannelEvent::Join, SenderOf(line));
    // Without changes, MODE asks for the current modes. HandleChannelModeReply puts the answer in
    // the window, which therefore has to exist by now.
    session.SendLine(Concat("MODE ", name));
}

/// False for a list, for a name with a key, and for "0", which would leave every channel.
bool IsPlainChannelName(std::string_view name) {
    const auto isSeparator = [](char c) { return c == ',' || c == ' ' || IsControlCode(c); };
    // The first character must be a channel prefix, which rules out "0" and an empty name. "#a,#b"
    // fails on the comma and "#a key" on the space.
    return name.find_first_of("#&+!") == 0 && std::ranges::none_of(name, isSeparator);
}

} // namespace

void HandleJoin(TSession& session, ServerLine& line) {
    const auto name = line.NextWord();
    if (IsFromUs(session, line))
        EnterChannel(session, line, name);
    else if (auto* channel = session.FindMessageWindow(name))
        ProcessChannelEvent(*channel, ChannelEvent::Join, SenderOf(line));
    else
        ShowStray(session, name, LineKind::Join, Concat(' ', line.SenderNick, ' ', line.SenderAddress));
}

void HandlePart(TSession& session, ServerLine& line) {
    const auto name = line.NextWord();
    auto* channel = session.FindMessageWindow(name);
    // Tested before asking who left, since closing our own window needs one to close.
    if (!channel)
        ShowStray(session, name, LineKind::Part,
                  Concat(line.SenderNick, ' ', line.SenderAddress, " from ", name));
    else if (IsFromUs(session, line))
        channel->Close();
    else
        ProcessChannelEvent(*channel, ChannelEvent::Part, SenderOf(line));
}

void HandleQuit(TSession& session, ServerLine& line) {
    if (IsFromUs(session, line))
        return session.CloseOwnWindows();
    // A quit names no channel, so each conversation is told and sorts out for itself whether it is
    // concerned.
    for (auto* conversation : session.Conversations())
        ProcessChannelEvent(*conversation, ChannelEvent::Quit, SenderOf(line), line.Text());
}

void HandleMode(TSession& session, ServerLine& line) {
    const auto target = line.NextWord();
    const auto modes = line.Words();
    // Modes for our own nick are ours, not a channel's. The change is applied to the modes held so
    // far, so those it does not mention can be kept.
    if (target == session.Nick()) {
        session.User().UserModes = ParseUserModes(modes, session.User().UserModes);
        session.AddBlock(LineKind::NoteBlue, Concat("Your client mode is modified ", modes));
    } else if (auto* channel = session.FindMessageWindow(target)) {
        ProcessChannelEvent(*channel, ChannelEvent::Mode, SenderOf(line), modes);
    } else if (session.IsServerName(target)) {
        session.AddBlock(LineKind::Mode, modes);
    } else {
        session.AddLine(LineKind::Mode, modes);
    }
}

void HandleNick(TSession& session, ServerLine& line) {
    const auto newNick = line.NextWord();
    // Without a new nick there is nothing to rename to.
    if (newNick.empty())
        return;
    // Conversations hear of the change while the session still has the old nick.
    for (auto* conversation : session.Conversations())
        ProcessChannelEvent(*conversation, ChannelEvent::Nick, SenderOf(line), newNick);
    // Has to come before SetNewNick: the line carries the old nick, and once the session has the
    // new one the comparison would fail.
    if (IsFromUs(session, line)) {
        session.AddLine(LineKind::NoteBlue, Concat("Your are now known as ", newNick));
        session.SetNewNick(newNick);
    }
}

void HandleKick(TSession& session, ServerLine& line) {
    auto* channel = session.FindMessageWindow(line.NextWord());
    // The rest of the line goes along, and a kick in a channel without a window is ignored.
    if (channel)
        ProcessChannelEvent(*channel, ChannelEvent::Kick, SenderOf(line), line.Words());
}

void HandleTopic(TSession& session, ServerLine& line) {
    const auto name = line.NextWord();
    if (auto* channel = session.FindMessageWindow(name))
        ProcessChannelEvent(*channel, ChannelEvent::Topic, SenderOf(line), line.Text());
    else if (!session.IsServerName(name))
        session.AddBlock(LineKind::InfoGray, Concat("Topic set for ", name, " is: ", line.Text()));
}

void HandleInvite(TSession& session, ServerLine& line) {
    // The target is the invited user, so the channel is what follows.
    line.SkipTarget();
    const auto channel = line.Text();
    session.AddLine(LineKind::NoteRed, Concat("You have been invited to ", channel, " by ", line.SenderNick));
    const auto result = session.FireEvent({.Name = "ON INVITE",
                                           .Nick = line.SenderNick,
                                           .Address = line.SenderAddress,
                                           .Text = channel,
                                           .Variables = {{"#", channel}}});
    // A script that handled the invitation prevents the automatic join. The name is checked
    // because it goes into a command line, where a comma or space would change what is joined.
    if (result != EventResult::Handled && session.Settings().AutoJoin && IsPlainChannelName(channel))
        session.ExecuteCommand(Concat("/JOIN ", channel));
}

void HandleWallops(TSession& session, ServerLine& line) {
    session.AddBlock(LineKind::Wallops, Concat(line.SenderNick, line.Rest));
}

void HandlePing(TSession& session, ServerLine& line) {
    if (!session.Settings().HideServerPingPong)
        session.AddLine(LineKind::NoteRed, "*** PING, PONG ***");
    // The answer goes out whether or not the exchange is shown. Only the first word is returned:
    // "abc def" gives "abc", and without a space the whole rest is used.
    session.ExecuteCommand(Concat("/PONG ", line.Rest.substr(0, line.Rest.find(' '))));
}

} // namespace talvo
