/*
 * Handles numeric replies by reading words off the line in order and passing the result to the
 * channel's window, or printing it in the session when there is none. Reading moves the line
 * forward, so the order of the calls matters. Names and the channel list arrive over many lines:
 * names collect in the connection's NamesBuffer until their end reply, and list entries go to the
 * session's ChannelList.
 */
#include "session/handlers/channel_replies.h"

#include "session/conversation/channel_events.h"
#include "session/handlers/reply_time.h"
#include "session/server_line.h"
#include "session/session.h"

namespace talvo {
namespace {

constexpr int NoTopic = 331;

// Must be the first read of a line, as the reply's target comes before the channel. Afterwards the
// line stands at the word behind the name.
std::string_view ChannelOf(ServerLine& line) {
    line.SkipTarget();
    return line.NextWord();
}

// A word that does not convert to a time is returned as it came.
std::string NextTime(ServerLine& line) {
    const auto seconds = line.NextWord();
    return ReplyTimeText(seconds).value_or(std::string(seconds));
}

} // namespace

void HandleChannelModeReply(TSession& session, ServerLine& line) {
    const auto name = ChannelOf(line);
    if (auto* channel = session.FindMessageWindow(name))
        SetChannelModes(*channel, line.Words());
    else
        session.AddBlock(LineKind::InfoGray, Concat(name, " channel mode: ", line.Words()));
}

void HandleCreationTime(TSession& session, ServerLine& line) {
    // Read into a variable first, because the order in which the arguments of Concat are evaluated
    // is not fixed.
    const auto name = ChannelOf(line);
    session.AddBlock(LineKind::InfoGray, Concat(name, " created on ", NextTime(line)));
}

void HandleTopicReply(TSession& session, ServerLine& line) {
    const auto ownNick = line.NextWord();
    const auto name = line.NextWord();
    auto* channel = session.FindMessageWindow(name);
    // This numeric carries no topic, so the window's topic is cleared rather than set to the text
    // of the reply.
    if (channel && line.Numeric == NoTopic)
        channel->SetTopic("");
    else if (channel)
        ProcessChannelEvent(*channel, ChannelEvent::TopicReply, {ownNick, line.SenderAddress}, line.Text());
    else if (!session.IsServerName(name))
        session.AddBlock(LineKind::InfoGray, Concat("Topic for ", name, " is: ", line.Text()));
}

void HandleTopicSetBy(TSession& session, ServerLine& line) {
    const auto name = ChannelOf(line);
    const auto setter = line.NextWord();
    session.AddLine(LineKind::InfoGray, Concat(name, ": Topic set by ", setter, " on ", NextTime(line)));
}

void HandleInviting(TSession& session, ServerLine& line) {
    line.SkipTarget();
    const auto nick = line.NextWord();
    const auto channel = line.NextWord();
    session.AddBlock(LineKind::NoteBlue, Concat(nick, " has been invited to ", channel));
}

void HandleNamesReply(TSession& session, ServerLine& line) {
    line.SkipTarget();
    line.NextWord(); // whether the channel is public, private or secret
    line.NextWord(); // its name
    // One channel can need several of these replies, so names are added to the buffer and not
    // handled yet.
    for (const auto name : Tokens(line.Text()))
        session.Connection().Facts().NamesBuffer.emplace_back(name);
}

void HandleEndOfNames(TSession& session, ServerLine& line) {
    const auto name = ChannelOf(line);
    // Empties the buffer on every path, so these names cannot mix with those of the next channel.
    const auto names = std::exchange(session.Connection().Facts().NamesBuffer, {});
    if (names.empty())
        return;
    // Only a window still waiting for its names is filled. Once it is complete, the answer to a
    // later request is printed below instead.
    if (auto* channel = session.FindMessageWindow(name);
        channel && channel->IsChannel() && !channel->NamesComplete())
        return channel->FillNamesList(names);

    session.AddLine(LineKind::InfoGray, Concat("Names for ", name));
    for (const auto& user : names)
        session.AddLine(LineKind::InfoGray, TChannelUser::FromName(user).Entry());
    session.AddSeparator();
}

void HandleBanListReply(TSession& session, ServerLine& line) {
    const auto name = ChannelOf(line);
    const auto mask = line.NextWord();
    const auto setter = line.NextWord();
    // Some servers tell the mask alone, or leave out the time.
    auto entry = std::string(mask);
    // With all parts present the entry reads "*!*@host banned by ann on" and the time. The mask
    // must stay the first word, since Unban takes it from there.
    if (!setter.empty())
        entry += Concat(" banned by ", setter);
    // A time without a setter is left out.
    if (const auto time = NextTime(line); !setter.empty() && !time.empty())
        entry += Concat(" on ", time);
    // The window receives the entries one at a time, followed by EndOfBanList.
    if (auto* channel = session.FindMessageWindow(name))
        ProcessChannelEvent(*channel, ChannelEvent::BanListEntry, {}, entry);
    else
        session.AddLine(LineKind::InfoGray, Concat(name, ": ", entry));
}

void HandleEndOfBanList(TSession& session, ServerLine& line) {
    if (auto* channel = session.FindMessageWindow(ChannelOf(line)))
        ProcessChannelEvent(*channel, ChannelEvent::EndOfBanList, {});
    else
        session.AddSeparator();
}

void HandleListStart(TSession& session, ServerLine&) {
    // Paused until HandleListEnd calls ApplyOptions.
    session.NotifyWatch().Pause();
    session.ChannelList().Start();
    session.AddLine(LineKind::InfoGray, "Retrieving list of channel names");
}

void HandleListEntry(TSession& session, ServerLine& line) {
    // The start handler does not read from the line, so the words are still there for the code
    // below.
    if (!session.ChannelList().IsArriving()) // not every server announces its list
        HandleListStart(session, line);
    const auto name = ChannelOf(line);
    const auto count = line.NextWord();
    session.ChannelList().Add(name, count, line.Text());
}

void HandleListEnd(TSession& session, ServerLine&) {
    emit session.BeepRequested();
    session.AddBlock(LineKind::InfoGray, "Channel names list is complete");
    session.ChannelList().Finish();
    // Ends the pause begun in HandleListStart by setting the watch up from the options again.
    session.NotifyWatch().ApplyOptions();
}

} // namespace talvo
