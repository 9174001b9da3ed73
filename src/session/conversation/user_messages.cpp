/*
 * Turns a received or sent text into a display line, then tells scripts and listeners about it.
 * Ordinary messages get their line from ComposeChatLine, which also handles highlighting and the
 * beep. The other kinds take their line's colour kind and punctuation from a table.
 */
#include "session/conversation/user_messages.h"

#include "session/session.h"

#include <algorithm>

namespace talvo {
namespace {

bool IsHighlighted(const TSettings& settings, std::string_view text) {
    return std::ranges::any_of(settings.HighlightList, [&](const auto& words) {
        // Every text contains the empty string, so a blank entry would highlight everything.
        return !words.empty() && ContainsIgnoreCase(text, words);
    });
}

struct TMessageForm {
    LineKind Kind;
    std::string_view AfterNick;
    std::string_view Event;
};

/// In the order of `MessageKind`.
constexpr TMessageForm MessageForms[] = {
    {LineKind::Plain, "> ", "ON TEXT"},     {LineKind::NoteRed, ": ", "ON NOTICE"},
    {LineKind::Wallops, ": ", "ON NOTICE"}, {LineKind::Action, " ", "ON ACTION"},
    {LineKind::Media, " ", "ON ACTION"},
};

} // namespace

std::string ComposeChatLine(TSession& session, std::string_view nick, std::string_view text) {
    const auto& settings = session.Settings();
    const bool own = nick == session.Nick();
    const bool highlighted = (own && settings.HiliteOwnMsgChkBox) || IsHighlighted(settings, text);
    if (highlighted && settings.HiliteBeepChkBox)
        emit session.BeepRequested();
    // A view of one character or none, so the lines below can place it at both ends without a
    // branch.
    const std::string_view mark(&HighlightMark, highlighted ? 1 : 0);
    // With the nick hidden, "<ann> hi" becomes "> hi".
    if (own && settings.HideOwnNick)
        return Concat(LineKind::Plain, mark, "> ", text, mark);
    return Concat(LineKind::Plain, mark, '<', nick, "> ", text, mark);
}

void ShowUserMessage(TConversation& conversation, MessageKind kind, std::string_view nick,
                     std::string_view address, std::string_view text) {
    // An action or sound still says something through its nick alone.
    if (text.empty() && kind != MessageKind::Action && kind != MessageKind::Sound)
        return;
    auto& session = conversation.Session();
    // Indexed by the enum value, so the table and MessageKind must change together.
    const auto& form = MessageForms[static_cast<int>(kind)];
    conversation.SetNickAddress(nick, address);
    if (kind == MessageKind::Message) {
        conversation.SetShownText();
        conversation.AddLine(LineRole::Message, ComposeChatLine(session, nick, text));
    } else {
        // A notice "hi" from ann reads "ann: hi".
        conversation.AddLine(LineRole::Message, Concat(form.Kind, nick, form.AfterNick, text));
    }

    // Our own texts are shown but fire no event.
    if (nick != session.Nick())
        conversation.FireEvent({.Name = form.Event, .Nick = nick, .Address = address, .Text = text});
    if (kind == MessageKind::Message || kind == MessageKind::Notice)
        emit session.MessageShown(text);
}

} // namespace talvo
