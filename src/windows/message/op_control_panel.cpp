/*
 * Lays out four operator buttons for the pane's channel, three of which act on the users selected
 * at the click. The pane calls ShowSelection when the selection changes, which renames the ops
 * button and disables those three if nobody is selected.
 */
#include "windows/message/op_control_panel.h"

#include "session/conversation/operator_actions.h"
#include "view/controls.h"
#include "windows/message/channel_pane.h"
#include "windows/message/selection_captions.h"
#include "windows/message/topic_dialog.h"

#include <QGridLayout>

namespace talvo {

TOpControlPanel::TOpControlPanel(TChannelPane& pane) : QWidget(&pane) {
    setObjectName("OpControlPanel");
    // Makes the click handler for one sanction. The handler refers to the pane itself, so it can
    // outlive this helper.
    const auto sanction = [&pane](Sanction kind) {
        return [&pane, kind] { KickBan(pane.Channel(), pane.SelectedUsers(), kind); };
    };
    auto* topicBtn = MakeButton("TopicBtn", "Topic", [&pane] { EditTopic(pane.Channel(), &pane); });
    topicBtn->setToolTip(TopicHint);
    opBtn_ = MakeButton("OpBtn", "Toggle Ops", [&pane] { ToggleOps(pane.Channel(), pane.SelectedUsers()); });
    kickBtn_ = MakeButton("KickBtn", "Kick", sanction(Sanction::Kick));
    kickBanBtn_ = MakeButton("KickBanBtn", "Kick/Ban", sanction(Sanction::KickBan));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->setSpacing(3);
    // Room for the longest caption, so that the pane keeps its width when the selection changes.
    const int width = opBtn_->sizeHint().width();
    int cell = 0;
    for (auto* button : {topicBtn, opBtn_, kickBtn_, kickBanBtn_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(width);
        // Fills two columns row by row: cells 0 to 3 land at (0, 0), (0, 1), (1, 0) and (1, 1).
        layout->addWidget(button, cell / 2, cell % 2);
        ++cell;
    }
}

void TOpControlPanel::ShowSelection(const UserList& users) {
    opBtn_->setText(OperatorCaption(users));
    for (auto* button : {opBtn_, kickBtn_, kickBanBtn_})
        button->setEnabled(!users.empty());
}

} // namespace talvo
