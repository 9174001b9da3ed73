/*
 * Turns numeric replies into printed lines and, for some, into session state such as the nick, the
 * user modes, the channel count or the end of the login. Handlers read the line from front to
 * back: the target is passed over first, then words are taken in the order of the reply, and
 * line.Rest is whatever is still unread. Several handlers build on another one that has already
 * skipped the target, so they must not skip it a second time.
 */
#include "session/handlers/server_replies.h"

#include "session/handlers/reply_time.h"
#include "session/server_line.h"
#include "session/session.h"

namespace talvo {
namespace {

// Gives an empty text for any other numeric, so the caller can append the result without a test.
std::string_view HintFor(int numeric) {
    constexpr std::pair<int, std::string_view> Hints[] = {
        {473, " (+i)  [ Channel is invite only ]"},
        {474, " (+b)  [ You have been banned ]"},
        {475, " (+k)  [ Channel key required ]"},
    };
    for (const auto& [error, hint] : Hints)
        if (error == numeric)
            return hint;
    return {};
}

std::string Highlighted(std::string_view text) {
    return Concat(HighlightMark, text, HighlightMark);
}

} // namespace

// The target is read here instead of skipped, because it is the nick under which the server has
// registered the user. That leaves just the greeting to print.
void HandleRegistration(TSession& session, ServerLine& line) {
    session.Connection().Welcome(line.SenderAddress, line.NextWord());
    session.AddLine(line.Rest);
}

void HandleWelcome(TSession& session, ServerLine& line) {
    line.SkipTarget();
    session.AddLine(line.Rest);
}

// The line must be printed before the loop, which uses up line.Rest. Every remaining word is
// offered to Learn, including those of the closing text.
void HandleFeatures(TSession& session, ServerLine& line) {
    ShowNumericReply(session, line);
    while (!line.Rest.empty())
        session.Connection().Facts().ModeLetters.Learn(line.NextWord());
}

// HandleWelcome skips the target and prints the rest without consuming it, so the next word is the
// count: `42 :channels formed` gives 42.
void HandleChannelCount(TSession& session, ServerLine& line) {
    HandleWelcome(session, line);
    session.ChannelList().SetChannelCount(TextToNumber(line.NextWord()));
}

void HandleEndOfMotd(TSession& session, ServerLine& line) {
    HandleWelcome(session, line);
    session.AddSeparator();
    session.Connection().CompleteLogin();
}

// A server without a message of the day sends this in place of the end of one, so the login has to
// be completed here as well.
void HandleNoMotd(TSession& session, ServerLine& line) {
    HandleErrorReply(session, line);
    session.Connection().CompleteLogin();
}

void HandleNickInUse(TSession& session, ServerLine& line) {
    line.SkipTarget();
    session.AddLine(LineKind::Error, line.Rest);
    session.Connection().RetryNick();
    session.AddSeparator();
}

void HandleUserModeReply(TSession& session, ServerLine& line) {
    line.SkipTarget();
    const auto modes = line.NextWord();
    session.User().UserModes = ParseUserModes(modes);
    session.AddBlock(LineKind::InfoGray, Concat("Your mode is ", modes));
}

void HandleAwayReply(TSession& session, ServerLine& line) {
    line.SkipTarget();
    session.AddBlock(LineKind::NoteRed, line.Text());
}

// Without skipping the target, the user's own nick would be counted among those that are online.
void HandleIsonReply(TSession& session, ServerLine& line) {
    line.SkipTarget();
    session.NotifyWatch().HandleIsonReply(line.Text());
}

void HandleUserIsAway(TSession& session, ServerLine& line) {
    line.SkipTarget();
    session.AddLine(LineKind::Away, Highlighted(line.Rest));
}

void HandleUserIsOperator(TSession& session, ServerLine& line) {
    line.SkipTarget();
    session.AddLine(LineKind::IrcOp, Highlighted(line.Rest));
}

// The sign-on time is printed as a GMT date. A word that is not a time is printed as it came,
// followed by asterisks.
void HandleIdleReply(TSession& session, ServerLine& line) {
    line.SkipTarget();
    const auto nick = line.NextWord();
    const auto idle = line.NextWord();
    const auto signOn = line.NextWord();
    session.AddLine(LineKind::InfoGray, Concat(nick, ": ", idle, " seconds idle, logged in at ",
                                               ReplyTimeText(signOn).value_or(Concat(signOn, " *** "))));
}

// The words are known by position alone, so the unwanted channel and server must still be read to
// reach the nick and the flags behind them.
void HandleWhoReply(TSession& session, ServerLine& line) {
    line.SkipTarget();
    line.NextWord(); // the channel
    const auto user = line.NextWord();
    const auto host = line.NextWord();
    line.NextWord(); // the server
    const auto nick = line.NextWord();
    const auto flags = line.NextWord();
    session.AddLine(LineKind::InfoGray,
                    Concat(Highlighted(nick), ' ', flags, ' ', user, '@', host, line.Rest));
}

void HandleEndOfReply(TSession& session, ServerLine& line) {
    ShowNumericReply(session, line);
    session.AddSeparator();
}

// An ERROR line without a prefix names no target, and skipping one would swallow the first word of
// its text. For numeric 475 the note about the channel key is added at the end.
void HandleErrorReply(TSession& session, ServerLine& line) {
    if (line.HasPrefix)
        line.SkipTarget();
    session.AddBlock(LineKind::Error, Concat(line.Rest, HintFor(line.Numeric)));
}

// Also the fallback for numerics without a route. Only the target is consumed, so callers can go
// on to read the words that were printed.
void ShowNumericReply(TSession& session, ServerLine& line) {
    line.SkipTarget();
    session.AddLine(LineKind::InfoGray, line.Rest);
}

} // namespace talvo
