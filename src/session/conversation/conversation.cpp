/*
 * Connects a conversation's state with its input, its output and its window. Typed text becomes a
 * script command or a message, and a message travels over the direct link when one is open,
 * otherwise through the session. Lines to be shown pass through one method that signals the window
 * and feeds the log. State changes are announced by signals, and closing happens once and cannot
 * be undone.
 */
#include "session/conversation/conversation.h"

#include "base/keywords.h"
#include "base/message_text.h"
#include "base/utf8.h"
#include "platform/retire.h"
#include "session/conversation/user_messages.h"
#include "session/session.h"

namespace talvo {
namespace {

constexpr std::size_t CaptionLimit = 255;

} // namespace

// The play queue receives this object before the link and the state flags are initialised, so its
// constructor must not call back into the conversation.
TConversation::TConversation(TSession& session, MessageWindowKind kind, std::string_view name)
    : QObject(&session), session_(session), kind_(kind), targetName_(name), log_(session, name),
      playQueue_(*this) {}

void TConversation::Leave() {
    // Read before closing, because Close sets the flag that this tests. A second Leave therefore
    // sends no second /PART.
    const bool wasInChannel = IsChannel() && !closed_;
    Close();
    if (wasInChannel)
        ExecuteCommand(Concat("/PART ", targetName_));
}

void TConversation::Close() {
    // The flag is set before anything else runs, so a handler of Closed that calls Close again
    // returns here.
    if (std::exchange(closed_, true))
        return;
    playQueue_.Stop();
    log_.SetLogging(false);
    emit Closed();
    Retire(this);
}

void TConversation::Rename(std::string_view name) {
    targetName_ = name;
    UpdateCaption();
}

std::string TConversation::TabText() const {
    return Concat(kind_ == MessageWindowKind::DccChat ? "DCC-" : "", CutText(targetName_, CaptionLimit));
}

std::string TConversation::Caption() const {
    auto caption = TabText();
    if (const auto modes = modes_.BuildModeString(); IsChannel() && !modes.empty())
        caption += Concat(" [", modes, ']');
    if (IsChannel() && !topic_.empty())
        caption += Concat(" Topic: ", topic_);
    // The assembled caption is cut once more, so a long topic loses its end while the name and
    // modes in front of it survive.
    return std::string(CutText(caption, CaptionLimit));
}

void TConversation::SetTopic(std::string_view text) {
    topic_ = RemoveControlCodes(text);
    UpdateCaption();
}

void TConversation::SetWeAreOp(bool isOp) {
    // The signal is raised only when the status really differs from the one before.
    if (std::exchange(weAreOp_, isOp) != isOp)
        emit OperatorStatusChanged();
}

void TConversation::FillNamesList(const StringList& names) {
    namesComplete_ = true;
    namesList_.Clear();
    for (const auto& name : names)
        namesList_.Add(TChannelUser::FromName(name));
    // Our own operator status comes from our entry in the new list. Without such an entry we count
    // as no operator.
    const auto* self = namesList_.FindNick(session_.Nick());
    SetWeAreOp(self && self->IsOp);
}

void TConversation::SetNickAddress(std::string_view nick, std::string_view address) {
    if (IsChannel())
        namesList_.SetNickAddress(nick, address);
    else if (EqualsIgnoreCase(nick, targetName_) && !address.empty())
        partnerAddress_ = address;
}

void TConversation::AddLine(LineRole role, std::string_view line) {
    emit LineAdded(line, role);
    if (role != LineRole::Quiet)
        log_.Write(line);
}

void TConversation::HandleInput(std::string_view text) {
    if (text.starts_with('/'))
        session_.Scripts().InterpretCommand(this, CloseOpenAttributes(text));
    else
        Say(text);
}

void TConversation::Say(std::string_view words) {
    // Attributes are closed before the text is sent, so the same closed text is what goes over the
    // link and into the window.
    const auto text = CloseOpenAttributes(words);
    if (!HasOpenLink()) {
        session_.SendText(Concat("PRIVMSG ", targetName_, " :"), text, "", [this](std::string_view piece) {
            ShowUserMessage(*this, MessageKind::Message, session_.Nick(), "", piece);
        });
    } else if (!text.empty()) {
        link_->SendLine(text);
        // A CTCP request goes out over the link but is not shown as chat.
        if (!text.starts_with(CtcpDelimiter))
            AddLine(LineRole::Quiet, ComposeChatLine(session_, session_.Nick(), text));
    }
}

void TConversation::SendTextLine(std::string_view line) {
    if (line.empty() || closed_)
        return;
    // Channels and queries go through the queue, which sets the pace. A DCC chat does not pass
    // through the server, so its line goes out at once.
    if (kind_ != MessageWindowKind::DccChat)
        return playQueue_.Add(line);
    if (HasOpenLink())
        link_->SendLine(Concat(line, ' '));
    AddLine(LineRole::Event, ComposeChatLine(session_, session_.Nick(), line));
}

void TConversation::ExecuteCommand(std::string_view line) {
    session_.Scripts().ExecuteCommand(this, line);
}

EventResult TConversation::FireEvent(const TEvent& event) {
    return session_.Scripts().FireEvent(this, event);
}

} // namespace talvo
