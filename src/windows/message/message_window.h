// The window of one channel, query or DCC chat.
#pragma once

#include "session/conversation/conversation.h"
#include "windows/frame_window.h"

class QSplitter;

namespace talvo {

class TChannelPane;
class TUserPopups;
enum class OpenedBy;

class TMessageWindow final : public TFrameWindow {
    Q_OBJECT

public:
    /// Adds itself to the host, and takes itself away again when the conversation closes.
    TMessageWindow(TServerWindow& server, TConversation& conversation, OpenedBy opener);

    TConversation& Conversation() const { return conversation_; }

    TServerWindow& Server() override { return server_; }
    QList<QMenu*> MergedMenus() const override { return {channelMenu_}; }
    QSize DefaultSize(QSize area) const override;
    /// Leaves the channel. Never refuses.
    bool RequestClose() override;

    /// Makes the user's own menu items anew from the popup definitions.
    void BuildUserPopups();

private:
    void BuildLayout();
    QMenu* BuildTextPaneMenu();
    void FollowConversation();
    void FollowInput();

    void AddLine(std::string_view line, LineRole role);
    void UpdateCaption() override;
    void ApplyDisplayOptions();
    UserList SelectedUsers() const;

    void ToggleKeepOnTop();
    void ChooseFont();
    void SaveDefaultSize();
    void MoveChannelPane();
    void EditNotes();

    TServerWindow& server_;
    TConversation& conversation_;
    QSplitter* splitter_;
    TChannelPane* channelPane_ = nullptr; ///< of a channel only
    TUserPopups* userPopups_ = nullptr;   ///< a DCC chat has none
    QMenu* channelMenu_;
    QAction* keepOnTopItem_ = nullptr;
    std::optional<QFont> ownFont_; ///< chosen for this window alone
};

} // namespace talvo
