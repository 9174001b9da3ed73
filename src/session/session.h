// One IRC connection with everything that belongs to it: the core of a server window.
#pragma once

#include "base/line_kind.h"
#include "session/channel_list.h"
#include "session/connection.h"
#include "session/conversation/conversation.h"
#include "session/notify_watch.h"
#include "session/questions.h"
#include "session/script_host.h"
#include "session/send_queue.h"
#include "session/user.h"
#include "settings/settings.h"

namespace talvo {

/// Whether a line is worth marking the tab of an unwatched window.
enum class Notable : bool { No, Yes };

/// A conversation that somebody else began may open minimised, or behind the active window.
enum class OpenedBy { User, Partner };

enum class OfferKind { Dcc, Bio };

class TSession : public QObject {
    Q_OBJECT

public:
    /// Loads the profile's options. `SetScriptHost` must follow before the session is used.
    TSession(const std::string& profileName, const TIdentity& identity, TQuestions& questions);
    ~TSession() override;

    void SetScriptHost(TScriptHost& scripts) { scripts_ = &scripts; }

    /// Ends the connection and every conversation for good, without a word to the server.
    void Close();
    bool IsClosed() const { return closed_; }

    TUser& User() { return user_; }
    const std::string& Nick() const { return user_.Nick; }
    void SetNewNick(std::string_view nick);

    /// "server:nick" while connected, otherwise "Server/Status".
    std::string Caption() const;

    TConnection& Connection() { return connection_; }
    TSendQueue& SendQueue() { return sendQueue_; }
    TNotifyWatch& NotifyWatch() { return notifyWatch_; }
    TChannelList& ChannelList() { return channelList_; }
    TQuestions& Questions() { return questions_; }
    TScriptHost& Scripts() { return *scripts_; }

    // Options

    const std::string& ProfileName() const { return profile_.Path(); }
    /// The live options. Changes take effect at once, except for those that `ApplyOptions` applies.
    TSettings& Settings() { return settings_; }
    /// Takes over, saves and applies what the options dialog returns.
    TStatus StoreOptions(const TSettings& settings);
    void ApplyOptions();

    bool CtcpDisabled() const { return ctcpDisabled_; }
    void SetCtcpDisabled(bool disabled) { ctcpDisabled_ = disabled; }

    // Output

    /// Prints a line that has no kind, or already begins with one.
    void AddLine(std::string_view line);
    void AddLine(LineKind kind, std::string_view text);
    /// Prints a line and a separator.
    void AddBlock(LineKind kind, std::string_view text);
    void AddSeparator() { AddLine("-"); }

    // Commands and events, with the server window as their source

    void SendLine(std::string_view line) { sendQueue_.SendLine(line); }
    /// Sends `head`, `text` and `tail` as one line, or as several when the server could not pass on so long a
    /// text. Shows each piece of the text to `echo` before it leaves.
    void SendText(std::string_view head, std::string_view text, std::string_view tail,
                  const std::function<void(std::string_view)>& echo);
    void InterpretCommand(std::string_view line) { scripts_->InterpretCommand(nullptr, line); }
    void ExecuteCommand(std::string_view line) { scripts_->ExecuteCommand(nullptr, line); }
    EventResult FireEvent(const TEvent& event) { return scripts_->FireEvent(nullptr, event); }
    /// Takes a line typed into the server window, where only commands make sense.
    void HandleInput(std::string_view line);

    // Conversations

    /// A snapshot, oldest first.
    std::vector<TConversation*> Conversations() const { return conversations_; }
    /// The channel or query of that name, whatever its case.
    TConversation* FindMessageWindow(std::string_view name) const;
    /// The name that stands for the server window itself.
    std::string_view WindowName() const;
    bool IsServerName(std::string_view name) const { return EqualsIgnoreCase(name, WindowName()); }
    /// False when so many of this kind are open that the network may not open another. A window costs far
    /// more than the line that opens it, and each one makes the next slower.
    bool HasRoomFor(MessageWindowKind kind) const;
    TConversation& CreateConversation(MessageWindowKind kind, std::string_view name, OpenedBy opener);
    /// Closes every conversation without leaving its channel.
    void CloseOwnWindows();

signals:
    void LineAdded(std::string_view line, talvo::Notable notable);
    void ClearRequested();
    void BeepRequested();
    void CaptionChanged();
    void OptionsApplied();
    void ConversationOpened(talvo::TConversation* conversation, talvo::OpenedBy opener);
    /// A message or notice was shown in one of the conversations.
    void MessageShown(std::string_view text);
    /// `arguments` follow the keyword of a DCC or BIO request.
    void OfferArrived(talvo::OfferKind kind, std::string_view nick, std::string_view arguments);
    void WaveRequested(const std::string& path);
    void MediaRequested(std::string_view nick, const std::string& path);
    void Closed();

private:
    TIniFile profile_;
    TSettings settings_;
    TUser user_;
    TQuestions& questions_;
    TScriptHost* scripts_ = nullptr;
    TConnection connection_;
    TSendQueue sendQueue_;
    TNotifyWatch notifyWatch_;
    TChannelList channelList_;
    std::vector<TConversation*> conversations_; ///< the open ones; all are children of the session
    bool ctcpDisabled_ = false;
    bool closed_ = false;
};

} // namespace talvo
