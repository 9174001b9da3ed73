/*
 * Sends the notify list to the server as ISON requests at each tick of a timer, gathers the
 * replies and reports the difference from the previous round. The count of pending replies links
 * the two halves: while it is above zero, a reply belongs to the check under way, and at zero it
 * is taken as the answer to a command of the user's and simply listed. Reset clears this state, so
 * the next completed check counts as the first again.
 */
#include "session/notify_watch.h"

#include "base/tokens.h"
#include "session/session.h"

namespace talvo {
namespace {

constexpr std::chrono::seconds CheckInterval{30};
constexpr std::size_t RequestLimit = 255;

/// Before a nick of the notify list: look that user up on arrival.
constexpr std::string_view WhoisMark = "?";

/// The nicks of the list, each followed by a blank, in as many texts as it takes.
StringList GetNotifyNicks(const StringList& entries) {
    StringList requests;
    for (std::string_view nick : entries) {
        TakePrefix(nick, WhoisMark);
        if (nick.empty())
            continue;
        // Keeps a request within 255 characters, its last blank included. With 250 in use, a nick
        // of 4 still fits and makes 255, while a nick of 5 starts a new request.
        if (requests.empty() || requests.back().size() + nick.size() >= RequestLimit)
            requests.emplace_back();
        requests.back() += Concat(nick, ' ');
    }
    return requests;
}

bool Holds(const StringList& list, std::string_view nick) {
    return FindIgnoreCase(list, nick) != list.end();
}

} // namespace

TNotifyWatch::TNotifyWatch(TSession& session)
    : session_(session), notificationTimer_(CheckInterval, [this] { Check(); }) {}

void TNotifyWatch::ApplyOptions() {
    notificationTimer_.SetEnabled(session_.Settings().EnableNotifyChkBox &&
                                  session_.Connection().IsConnected());
}

void TNotifyWatch::Reset() {
    Pause();
    notifyOnline_.clear();
    repliesPending_ = 0;
    notifyReplySeen_ = false;
}

// Starts over: answers gathered by an unfinished check are dropped, and the pending count is set
// before the first request goes out.
void TNotifyWatch::Check() {
    const auto requests = GetNotifyNicks(session_.Settings().NotifyList);
    answer_.clear();
    repliesPending_ = session_.Connection().IsConnected() ? static_cast<int>(requests.size()) : 0;
    for (const auto& nicks : requests)
        session_.ExecuteCommand(Concat("/ISON ", nicks));
}

// Leaves notifyReplySeen_ alone, so the message that no one is on is not repeated for a later
// empty answer.
void TNotifyWatch::CheckAfresh() {
    notifyOnline_.clear();
    Check();
}

void TNotifyWatch::HandleIsonReply(std::string_view nicks) {
    // Any reply, even one to the user's own command, sets the timer going again after a pause if
    // the option and the connection allow it.
    ApplyOptions();
    if (repliesPending_ == 0)
        return ListNicks(nicks);
    for (const auto nick : Tokens(nicks))
        answer_.emplace_back(nick);
    // With two requests, the first reply brings the count from 2 to 1 and waits. Reporting at that
    // point would announce that everybody in the second request had left.
    if (--repliesPending_ > 0)
        return;

    // The members are brought up to date before the report, because its events run scripts and
    // these may start another check.
    const auto answer = std::exchange(answer_, {});
    const bool isFirst = !std::exchange(notifyReplySeen_, true);
    ReportNotifyChanges(answer);
    if (isFirst && answer.empty())
        session_.AddBlock(LineKind::NoteBlue, "No one in your notify list is on IRC");
}

// With A and B on before and B and C in the answer, C is reported as new, A as gone, and B not at
// all. Nicks are compared without regard to case.
void TNotifyWatch::ReportNotifyChanges(const StringList& answer) {
    const auto before = std::exchange(notifyOnline_, answer);
    bool changed = false;
    for (const auto& nick : answer) {
        if (Holds(before, nick))
            continue;
        changed = true;
        session_.AddLine(LineKind::NoteBlue, Concat(nick, " is on IRC"));
        WhoisArrival(nick);
        session_.FireEvent({.Name = "ON NOTIFY", .Nick = nick, .Address = "*@*"});
    }
    for (const auto& nick : before) {
        if (Holds(answer, nick))
            continue;
        changed = true;
        session_.AddLine(LineKind::NoteBlue, Concat(nick, " has left IRC"));
    }
    if (changed)
        session_.AddSeparator();
}

// The server's answer has no mark, so it is put back for the search: when Ann arrives, she is
// looked up only if the list holds `?Ann`.
void TNotifyWatch::WhoisArrival(std::string_view nick) {
    if (Holds(session_.Settings().NotifyList, Concat(WhoisMark, nick)))
        session_.ExecuteCommand(Concat("/WHOIS ", nick));
}

void TNotifyWatch::ListNicks(std::string_view nicks) {
    const auto online = Tokens(nicks);
    for (const auto nick : online)
        session_.AddLine(LineKind::NoteBlue, Concat(nick, " is on IRC"));
    if (online.empty())
        session_.AddLine(LineKind::NoteBlue, "No one listed in the ISON command is on IRC");
    session_.AddSeparator();
}

} // namespace talvo
