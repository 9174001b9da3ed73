// The operator's buttons below the nick list.
#pragma once

#include "session/conversation/nick_list.h"

#include <QWidget>

class QPushButton;

namespace talvo {

class TChannelPane;

class TOpControlPanel : public QWidget {
public:
    explicit TOpControlPanel(TChannelPane& pane);

    void ShowSelection(const UserList& users);

private:
    QPushButton* opBtn_;
    QPushButton* kickBtn_;
    QPushButton* kickBanBtn_;
};

} // namespace talvo
