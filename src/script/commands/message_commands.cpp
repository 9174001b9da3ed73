// Commands that say something to a person or a channel.
#include "base/file_names.h"
#include "base/times.h"
#include "script/commands/command.h"
#include "session/media.h"

namespace talvo {
namespace {

std::string PrivmsgTo(std::string_view target) {
    // The colon begins the last parameter of an IRC message, so the text put after it may hold
    // blanks.
    return Concat("PRIVMSG ", target, " :");
}

void SendCtcp(TSession& session, std::string_view target, std::string_view keyword, std::string_view text) {
    // CTCP travels inside an ordinary PRIVMSG, marked by a delimiter byte at both ends. The blank
    // after the keyword is sent even when the text is empty.
    session.SendLine(Concat(PrivmsgTo(target), CtcpDelimiter, keyword, ' ', text, CtcpDelimiter));
}

/// Plays the file here too, and shows the words that go with it: the rest of the command.
void SendCtcpMedia(const TCommand& command, std::string_view target, std::string_view file) {
    // Rest must already stand behind the file name, so callers take the file off before they call.
    if (!command.Rest.empty() && command.Source)
        command.EchoInSource(MessageKind::Sound, target, command.Rest);
    else if (!command.Rest.empty())
        command.Session.AddLine(LineKind::Media, Concat('*', target, "* ", command.Rest));
    PlayMedia(command.Session, MediaRequester::User, command.Session.Nick(), "", file);
}

void Privmsg(TCommand& command) {
    const auto target = command.NextWord();
    command.Session.SendText(PrivmsgTo(target), command.Rest, "", [&](std::string_view text) {
        const auto aside = Concat(LineKind::NoteRed, " *", target, "* ", text);
        // There are three places for the echo. The server window gets a plain line, the target's
        // own conversation shows a normal message, and any other conversation shows a notice that
        // names the target.
        if (!command.Source)
            command.Session.AddLine(aside);
        else if (command.Source->TargetName() == target)
            command.EchoInSource(MessageKind::Message, target, text);
        else
            ShowUserMessage(*command.Source, MessageKind::Notice, command.Session.Nick(), "", aside);
    });
}

void Notice(TCommand& command) {
    const auto target = command.NextWord();
    command.Session.SendText(Concat("NOTICE ", target, " :"), command.Rest, "", [&](std::string_view text) {
        // With a source, all text is echoed. In the server window, text that begins like a CTCP
        // reply is sent but not shown.
        if (command.Source)
            command.EchoInSource(MessageKind::Notice, target, text);
        else if (!text.starts_with(CtcpDelimiter))
            command.Session.AddLine(LineKind::NoteRed, Concat('[', target, "] ", text));
    });
}

void Me(TCommand& command) {
    auto* const source = command.Source;
    // The action goes to the source's own target, and the server window has none.
    if (!source)
        return;
    const auto action = Concat(CtcpDelimiter, "ACTION ");
    const auto echo = [&](std::string_view text) {
        command.EchoInSource(MessageKind::Action, source->TargetName(), text);
    };
    // Over an open link the finished action goes to Say in one call, so the echo is made here.
    // Otherwise SendText gets the closing delimiter and the echo as separate arguments.
    if (source->HasOpenLink()) {
        echo(command.Rest);
        source->Say(Concat(action, command.Rest, CtcpDelimiter));
    } else {
        command.Session.SendText(PrivmsgTo(source->TargetName()) + action, command.Rest, CtcpDelimiter, echo);
    }
}

void Query(TCommand& command) {
    auto& session = command.Session;
    const auto nick = command.NextWord();
    auto* query = session.FindMessageWindow(nick);
    // A window that already exists is used as it is. A new one is made only for a nick that is
    // neither empty nor the server's name.
    if (!query && session.IsServerName(nick))
        session.AddLine(LineKind::Error, "Can not query the server");
    else if (!query && !nick.empty())
        query = &session.CreateConversation(MessageWindowKind::Query, nick, OpenedBy::User);
    // With a nick alone, opening the window was the whole task.
    if (command.Rest.empty())
        return;
    session.SendText(PrivmsgTo(nick), command.Rest, "", [&](std::string_view text) {
        if (query)
            ShowUserMessage(*query, MessageKind::Message, session.Nick(), "", text);
    });
}

void Ctcp(TCommand& command) {
    const auto target = command.NextWord();
    const auto keyword = UpperCase(command.NextWord());
    const auto id = LookupCtcpKeyword(keyword);
    // Kept before the media branch takes the file off Rest. For "a.wav hi" the words shown with
    // the sound are "hi", while the text sent below is still "a.wav hi".
    const auto text = command.Rest;
    if (id == CtcpKeyword::Sound || id == CtcpKeyword::Media) {
        command.Session.AddLine(Concat(LineKind::Ctcp, '[', target, "] ", keyword, ' '));
        // The command is passed by reference, so SendCtcpMedia sees Rest as NextValue leaves it.
        SendCtcpMedia(command, target, command.NextValue().Path());
    }
    command.Session.AddLine(LineKind::Ctcp, Concat('*', target, "* ", keyword, ' ', text));
    // A ping carries the current time instead of the user's text, because a CTCP reply returns
    // what it was sent and so the delay can be worked out.
    SendCtcp(command.Session, target, keyword, id == CtcpKeyword::Ping ? Concat(UnixNow()) : text);
}

void Ping(TCommand& command) {
    const auto target = command.NextWord();
    command.Session.AddLine(LineKind::Ctcp, Concat('*', target, "* PING"));
    SendCtcp(command.Session, target, "PING", Concat(UnixNow()));
}

void Sound(TCommand& command) {
    const auto target = command.NextWord();
    const auto file = WithSoundExtension(command.NextValue().Path());
    command.Session.AddLine(Concat(LineKind::Ctcp, '*', target, "* ", command.Word, ' '));
    SendCtcpMedia(command, target, file);
    // Only the file name part goes out, not the folder the user gave, followed by the words that
    // are left in Rest.
    SendCtcp(command.Session, target, command.Word, Concat(FileNamePart(file), ' ', command.Rest));
}

void PlayLocalMedia(TCommand& command) {
    PlayMedia(command.Session, MediaRequester::User, "Local", "", command.NextValue().Path());
}

// Sound and Media share a handler, which uses the command's own word as the CTCP keyword.
constexpr TCommandRoute Routes[] = {
    {TCommandId::Privmsg, Privmsg}, {TCommandId::Notice, Notice}, {TCommandId::Me, Me},
    {TCommandId::Query, Query},     {TCommandId::Ctcp, Ctcp},     {TCommandId::Ping, Ping},
    {TCommandId::Sound, Sound},     {TCommandId::Media, Sound},   {TCommandId::PlayMedia, PlayLocalMedia},
};

} // namespace

CommandFamily MessageCommands() {
    return Routes;
}

} // namespace talvo
