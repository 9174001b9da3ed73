// The side pane of a channel window: the nick list with its menu, and the operator panel.
#pragma once

#include "session/conversation/nick_list.h"

#include <QWidget>

class QMenu;

namespace talvo {

class TConversation;
class TNickMenu;
class TOpControlPanel;
class TRowList;
class TServerWindow;

class TChannelPane : public QWidget {
    Q_OBJECT

public:
    TChannelPane(TServerWindow& server, TConversation& channel);

    TConversation& Channel() const { return channel_; }
    QMenu* Menu() const;

    /// From the top.
    UserList SelectedUsers() const;

    void ShowOpPanel(bool visible);
    void SetListFont(const QFont& font);

    /// Wide enough for the operator panel, so that its coming and going moves nothing.
    QSize sizeHint() const override;

signals:
    void OpPanelShown(bool visible);

private:
    void ShowSelection();
    std::string SelectRecipientAt(QPoint position);

    TConversation& channel_;
    TRowList* namesList_;
    TOpControlPanel* opControlPanel_;
    TNickMenu* menu_;
};

} // namespace talvo
