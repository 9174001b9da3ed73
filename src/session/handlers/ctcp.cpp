/*
 * Splits a text that starts with the CTCP delimiter into keyword and arguments, and treats it as a
 * request when it came in a message, otherwise as a reply. Apart from an action, a request must
 * pass Admit before it plays media, announces an offer or is answered with a notice. What is left
 * for a conversation goes back to the caller, and no value means that nothing remains to be shown.
 * The returned message holds views into the text it came from, so that text must outlive it.
 */
#include "session/handlers/ctcp.h"

#include "base/keywords.h"
#include "base/times.h"
#include "base/tokens.h"
#include "base/utf8.h"
#include "platform/programs.h"
#include "session/media.h"
#include "session/session.h"

namespace talvo {
namespace {

constexpr std::size_t KeywordLimit = 65;
constexpr std::size_t PingArgumentLimit = 30;
constexpr std::string_view HomePage = "http://talvo.example/";

struct TCtcp {
    std::string Keyword; ///< in upper case
    CtcpKeyword Id;
    std::string_view Arguments;
};

// Text made of `ping 123` between two delimiters gives the keyword PING and the arguments `123`.
// The keyword is cut to its limit before the lookup, so a longer one is looked up and shown in its
// shortened form.
TCtcp Unwrap(std::string_view text) {
    TakePrefix(text, CtcpDelimiter);
    TakeSuffix(text, CtcpDelimiter);
    const auto keyword = CutText(NextToken(text, Blanks.With(CtcpDelimiter)), KeywordLimit);
    return {UpperCase(keyword), LookupCtcpKeyword(keyword), text};
}

// No value means that no answer is sent, which is also how an unknown keyword ends. A ping gets
// its own first argument back, cut to 30 characters, because the asker works out the delay from
// it.
std::optional<std::string> ReplyText(TSession& session, TCtcp request) {
    switch (request.Id) {
    case CtcpKeyword::Ping:
        return std::string(CutText(NextToken(request.Arguments), PingArgumentLimit));
    case CtcpKeyword::Finger:
        return session.Settings().CTCPFinger;
    case CtcpKeyword::Version:
        return Concat("TALVO:MS Windows/WIN95:Beta Version 0.75c: ", VersionText());
    case CtcpKeyword::Time:
        return DateTimeText(LocalDateTime());
    case CtcpKeyword::UserInfo:
        return session.User().RealName;
    case CtcpKeyword::ClientInfo:
        return Concat("TALVO is now in beta release. Home Page at ", HomePage);
    case CtcpKeyword::Help:
        return "Available CTCP Commands are: HELP, USERINFO, CLIENTINFO, VERSION, FINGER, DCC, SOUND, MEDIA";
    case CtcpKeyword::Game:
        return "Unable to locate game modules";
    default:
        return std::nullopt;
    }
}

void ShowRequest(TSession& session, std::string_view sender, const TCtcp& request) {
    session.AddLine(LineKind::Ctcp, Concat('[', sender, ' ', request.Keyword, ']'));
}

// The answer travels as a notice, which HandleCtcp on the receiving side takes for a reply and not
// for a request, so two clients do not keep answering each other.
void SendCtcpReply(TSession& session, std::string_view nick, const TCtcp& request, std::string_view text) {
    ShowRequest(session, nick, request);
    session.ExecuteCommand(
        Concat("/NOTICE ", nick, ' ', CtcpDelimiter, request.Keyword, ' ', text, CtcpDelimiter));
}

/// Whether the request gets past the CTCP switch, the ignore list and the user's scripts.
bool Admit(TSession& session, const TIncomingMessage& message, const TCtcp& request) {
    const auto fire = [&](std::string_view name) {
        return session.FireEvent(
            {.Name = name, .Nick = message.Nick, .Address = message.Address, .Text = request.Arguments});
    };
    // With CTCP switched off, sounds and remote requests still go on to the checks below; other
    // requests are shown with the full address and dropped.
    if (session.CtcpDisabled() && request.Id != CtcpKeyword::Sound && request.Id != CtcpKeyword::Remote) {
        ShowRequest(session, Concat(message.Nick, '!', message.Address), request);
        return false;
    }
    // This comes before the keyword's own event, so an ignored sender cannot set off a script
    // written for that keyword.
    if (message.Ignored) {
        fire("ON IGNORE");
        return false;
    }
    // A script that handled the request replaces the built-in answer, and the request is merely
    // shown. With any other result the default handling follows.
    if (!request.Keyword.empty() && fire(request.Keyword) == EventResult::Handled) {
        ShowRequest(session, message.Nick, request);
        return false;
    }
    return true;
}

std::optional<TIncomingMessage> HandleRequest(TSession& session, const TIncomingMessage& message,
                                              TCtcp request) {
    // Reads the arguments at the moment of the call, so words already taken from the request are
    // missing from the result.
    const auto unwrapped = [&](MessageKind kind) {
        return TIncomingMessage{kind, message.Nick, message.Address, request.Arguments, message.Ignored};
    };
    // Actions are ordinary talk, so neither the CTCP switch nor a keyword script holds them back.
    // The ignored mark travels along for the routing that follows.
    if (request.Id == CtcpKeyword::Action)
        return unwrapped(MessageKind::Action);
    if (!Admit(session, message, request))
        return std::nullopt;

    if (request.Id == CtcpKeyword::Sound || request.Id == CtcpKeyword::Media) {
        // Taking the file name here leaves the accompanying words: `ding.wav hello` plays ding.wav
        // and returns `hello` as the text.
        PlayMedia(session, MediaRequester::CtcpRequest, message.Nick, message.Address,
                  NextToken(request.Arguments));
        return unwrapped(MessageKind::Sound);
    }
    if (request.Id == CtcpKeyword::Dcc)
        emit session.OfferArrived(OfferKind::Dcc, message.Nick, request.Arguments);
    else if (request.Id == CtcpKeyword::Bio)
        emit session.OfferArrived(OfferKind::Bio, message.Nick, request.Arguments);
    else if (const auto text = ReplyText(session, request))
        SendCtcpReply(session, message.Nick, request, *text);
    return std::nullopt;
}

// A ping reply brings back the Unix time at which the ping was sent: 1000 received at 1003 is
// shown as 3 seconds. An argument that is negative or not a number prints nothing, since an empty
// optional compares as less than 0.
void ShowReply(TSession& session, std::string_view nick, TCtcp reply) {
    const auto heading = Concat('[', nick, ' ', reply.Keyword, " Response]: ");
    if (reply.Id != CtcpKeyword::Ping)
        session.AddBlock(LineKind::CtcpReply, Concat(heading, reply.Arguments));
    else if (const auto sent = ParseNumber(NextToken(reply.Arguments)); sent >= 0)
        session.AddBlock(LineKind::CtcpReply, Concat(heading, UnixNow() - *sent, " seconds"));
}

} // namespace

std::optional<TIncomingMessage> HandleCtcp(TSession& session, const TIncomingMessage& message) {
    if (!message.Text.starts_with(CtcpDelimiter))
        return message;
    if (message.Kind == MessageKind::Message)
        return HandleRequest(session, message, Unwrap(message.Text));
    ShowReply(session, message.Nick, Unwrap(message.Text));
    return std::nullopt;
}

} // namespace talvo
