// One channel, query or DCC chat: the core of a conversation window.
#pragma once

#include "base/line_kind.h"
#include "session/conversation/channel_modes.h"
#include "session/conversation/log_file.h"
#include "session/conversation/nick_list.h"
#include "session/conversation/play_queue.h"
#include "session/script_host.h"

namespace talvo {

class TSession;

enum class MessageWindowKind { Channel, Query, DccChat };

/// Decides how a line draws attention to an unwatched window.
enum class LineRole {
    Message, ///< marks the tab, and beeps whenever the user is elsewhere
    Event,   ///< marks the tab, and beeps only while another window of this program is the active one
    Quiet,   ///< does neither, and is not logged
};

/// The connection of a DCC chat.
class TDirectLink {
public:
    virtual ~TDirectLink() = default;
    virtual bool IsOpen() const = 0;
    /// Sends `line` and a line end. Does nothing unless the link is open.
    virtual void SendLine(std::string_view line) = 0;
};

class TConversation : public QObject {
    Q_OBJECT

public:
    TConversation(TSession& session, MessageWindowKind kind, std::string_view name);

    TSession& Session() const { return session_; }
    MessageWindowKind Kind() const { return kind_; }
    bool IsChannel() const { return kind_ == MessageWindowKind::Channel; }

    /// Closes the conversation, and leaves its channel.
    void Leave();
    /// Closes the conversation and retires it. It stays usable until the running handlers have returned.
    void Close();
    bool IsClosed() const { return closed_; }

    const std::string& TargetName() const { return targetName_; }
    void Rename(std::string_view name);
    std::string TabText() const;
    std::string Caption() const;
    void UpdateCaption() { emit CaptionChanged(); }

    // The state of a channel

    TNickList& NamesList() { return namesList_; }
    TChannelModes& Modes() { return modes_; }
    const std::string& Topic() const { return topic_; }
    void SetTopic(std::string_view text);
    bool WeAreOp() const { return weAreOp_; }
    void SetWeAreOp(bool isOp);
    bool NamesComplete() const { return namesComplete_; }
    /// `names` are written as the server sends them, with their rank marks in front.
    void FillNamesList(const StringList& names);
    /// Whether a chat line or a topic line has been shown.
    bool ShownText() const { return shownText_; }
    void SetShownText() { shownText_ = true; }
    /// The entries of the ban list that is arriving.
    StringList& BanList() { return banList_; }

    /// Notes the user@host that a line showed for a channel's user or for the partner.
    void SetNickAddress(std::string_view nick, std::string_view address);
    const std::string& PartnerAddress() const { return partnerAddress_; }

    // Output

    /// `line` begins with its kind, if it has one.
    void AddLine(LineRole role, std::string_view line);
    TLogFile& Log() { return log_; }

    // Input

    /// Takes a typed line: a command, or text for the target.
    void HandleInput(std::string_view text);
    /// Sends text to the target, even text that begins with "/".
    void Say(std::string_view text);
    /// Sends a line of a played file, at a pace that the server tolerates.
    void SendTextLine(std::string_view line);
    TPlayQueue& PlayQueue() { return playQueue_; }

    /// `link` must be a child of this conversation.
    void SetDirectLink(TDirectLink& link) { link_ = &link; }
    bool HasOpenLink() const { return link_ && link_->IsOpen(); }

    void ExecuteCommand(std::string_view line);
    EventResult FireEvent(const TEvent& event);

signals:
    void LineAdded(std::string_view line, talvo::LineRole role);
    void ClearRequested();
    /// The caption or the tab text is new. Under load this comes often.
    void CaptionChanged();
    void OperatorStatusChanged();
    /// Comes on a turn of the event loop of its own, so its handler may open a dialog.
    void BanListReceived(const talvo::StringList& entries);
    void Closed();

private:
    TSession& session_;
    MessageWindowKind kind_;
    std::string targetName_;
    std::string topic_;
    std::string partnerAddress_;
    TNickList namesList_;
    TChannelModes modes_;
    TLogFile log_;
    TPlayQueue playQueue_;
    StringList banList_;
    TDirectLink* link_ = nullptr;
    bool weAreOp_ = false;
    bool namesComplete_ = false;
    bool shownText_ = false;
    bool closed_ = false;
};

} // namespace talvo
