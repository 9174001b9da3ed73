#include "session/session.h"

#include "base/message_text.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr std::string_view IdleCaption = "Server/Status";

/// Keeps a message to an absurdly long target from becoming a line for each character.
constexpr std::size_t LeastRoom = 64;
constexpr int MostChannels = 300; ///< the most generous networks allow 250
constexpr int MostQueries = 100;
/// Closed conversations count too: none is deleted while a modal dialog is open.
constexpr int MostInMemory = 1000;

bool IsPersonal(LineKind kind) {
    return kind == LineKind::NoteRed || kind == LineKind::NoteYellow || kind == LineKind::Wallops;
}

bool IsNews(LineKind kind) {
    return IsPersonal(kind) || kind == LineKind::NoteBlue || kind == LineKind::InfoGray ||
           kind == LineKind::Ctcp;
}

bool LogsFromTheStart(const TSettings& settings, MessageWindowKind kind) {
    if (kind == MessageWindowKind::Channel)
        return settings.LogChannels;
    return kind == MessageWindowKind::Query ? settings.LogPrivMsg : settings.LogDCCChats;
}

} // namespace

TSession::TSession(const std::string& profileName, const TIdentity& identity, TQuestions& questions)
    : profile_(profileName), settings_(LoadSettings(profile_)), user_(identity), questions_(questions),
      connection_(*this, identity.ServerPref), sendQueue_(*this), notifyWatch_(*this) {}

TSession::~TSession() = default;

void TSession::Close() {
    if (std::exchange(closed_, true))
        return;
    CloseOwnWindows();
    connection_.Abandon();
    emit Closed();
}

void TSession::SetNewNick(std::string_view nick) {
    user_.Nick = nick;
    emit CaptionChanged();
}

std::string TSession::Caption() const {
    return connection_.IsConnected() ? Concat(connection_.ServerName(), ':', Nick())
                                     : std::string(IdleCaption);
}

TStatus TSession::StoreOptions(const TSettings& settings) {
    settings_ = settings;
    ApplyOptions();
    return SaveSettings(profile_, settings_);
}

void TSession::ApplyOptions() {
    sendQueue_.ApplyOptions();
    notifyWatch_.ApplyOptions();
    emit OptionsApplied();
}

void TSession::AddLine(std::string_view line) {
    emit LineAdded(line, Notable(!line.empty() && IsPersonal(LineKind(line.front()))));
}

void TSession::AddLine(LineKind kind, std::string_view text) {
    emit LineAdded(Concat(kind, text), Notable(IsNews(kind)));
}

void TSession::AddBlock(LineKind kind, std::string_view text) {
    AddLine(kind, text);
    AddSeparator();
}

void TSession::SendText(std::string_view head, std::string_view text, std::string_view tail,
                        const std::function<void(std::string_view)>& echo) {
    const auto taken = user_.LongestPrefix() + head.size() + tail.size();
    for (const auto& piece : SplitMessage(text, MaxLineLength - std::min(taken, MaxLineLength - LeastRoom))) {
        echo(piece);
        SendLine(Concat(head, piece, tail));
    }
}

void TSession::HandleInput(std::string_view line) {
    if (line.starts_with('/'))
        InterpretCommand(line);
    else
        AddLine(LineKind::Error, Concat("-Invalid Command- ", line));
}

TConversation* TSession::FindMessageWindow(std::string_view name) const {
    const auto found = std::ranges::find_if(conversations_, [&](const auto* conversation) {
        return conversation->Kind() != MessageWindowKind::DccChat &&
               EqualsIgnoreCase(conversation->TargetName(), name);
    });
    return found == conversations_.end() ? nullptr : *found;
}

std::string_view TSession::WindowName() const {
    return connection_.IsConnected() ? connection_.ServerName() : IdleCaption;
}

bool TSession::HasRoomFor(MessageWindowKind kind) const {
    const auto most = kind == MessageWindowKind::Channel ? MostChannels : MostQueries;
    return std::ranges::count(conversations_, kind, &TConversation::Kind) < most &&
           findChildren<TConversation*>(Qt::FindDirectChildrenOnly).size() < MostInMemory;
}

TConversation& TSession::CreateConversation(MessageWindowKind kind, std::string_view name, OpenedBy opener) {
    auto* const conversation = new TConversation(*this, kind, name);
    if (closed_) { // while the caller sat in a dialog
        conversation->Close();
        return *conversation;
    }
    conversations_.push_back(conversation);
    connect(conversation, &TConversation::Closed, this,
            [=, this] { std::erase(conversations_, conversation); });
    conversation->Log().SetLogging(LogsFromTheStart(settings_, kind));
    emit ConversationOpened(conversation, opener);

    if (kind == MessageWindowKind::Query) {
        emit BeepRequested();
        if (settings_.AutoWhoisOnMsg)
            ExecuteCommand(Concat("/WHOIS ", name));
    }
    return *conversation;
}

void TSession::CloseOwnWindows() {
    for (auto* conversation : Conversations())
        conversation->Close();
}

} // namespace talvo
