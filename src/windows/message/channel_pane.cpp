/*
 * Builds the side pane of a channel from a nick list, an operator panel and a menu, and keeps the
 * last two in step with the list. A change of selection goes through ShowSelection to both, while
 * their commands read SelectedUsers again when they run. A change of operator status shows or
 * hides the panel and the menu's control items.
 */
#include "windows/message/channel_pane.h"

#include "session/session.h"
#include "view/controls.h"
#include "windows/message/file_drops.h"
#include "windows/message/nick_list_model.h"
#include "windows/message/nick_menu.h"
#include "windows/message/op_control_panel.h"
#include "windows/row_list.h"

namespace talvo {

TChannelPane::TChannelPane(TServerWindow& server, TConversation& channel)
    : channel_(channel), namesList_(Named<TRowList>("NamesList", new TNickListModel(channel.NamesList()))),
      opControlPanel_(new TOpControlPanel(*this)), menu_(new TNickMenu(server, *this)) {
    setObjectName("ChannelPane");
    namesList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    namesList_->setFocusPolicy(Qt::NoFocus);
    UseLightGround(namesList_);
    AttachPopupMenu(namesList_, menu_);
    AcceptFileDrops(*namesList_->viewport(), channel, [this](QPoint at) { return SelectRecipientAt(at); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(namesList_, 1);
    layout->addWidget(opControlPanel_);
    // The signals connected below report only later changes, so the first state is set here, once
    // the panel and the menu exist.
    ShowOpPanel(false);
    ShowSelection();

    connect(namesList_, &TRowList::SelectionChanged, this, &TChannelPane::ShowSelection);
    connect(namesList_, &TRowList::doubleClicked, menu_, &TNickMenu::QueryFirstSelected);
    connect(&channel, &TConversation::OperatorStatusChanged, this,
            [this] { ShowOpPanel(channel_.WeAreOp() && channel_.Session().Settings().UseOpControlPanel); });
}

QMenu* TChannelPane::Menu() const {
    return menu_;
}

UserList TChannelPane::SelectedUsers() const {
    UserList users;
    for (const int row : namesList_->SelectedRows())
        users.push_back(channel_.NamesList().Row(row));
    return users;
}

void TChannelPane::ShowOpPanel(bool visible) {
    opControlPanel_->setVisible(visible);
    // The menu follows operator status alone: an operator who has switched the panel off still
    // gets the control items.
    menu_->ShowControl(channel_.WeAreOp());
    emit OpPanelShown(visible);
}

void TChannelPane::SetListFont(const QFont& font) {
    namesList_->setFont(font);
}

QSize TChannelPane::sizeHint() const {
    return {opControlPanel_->sizeHint().width(), QWidget::sizeHint().height()};
}

void TChannelPane::ShowSelection() {
    const auto users = SelectedUsers();
    opControlPanel_->ShowSelection(users);
    menu_->ShowSelection(users);
}

// Moves the selection to the row under a drag, so that the user sees who would get the file. Off
// the rows it clears the selection and returns an empty nick, which the drop filter takes as
// nobody.
std::string TChannelPane::SelectRecipientAt(QPoint position) {
    const QModelIndex index = namesList_->indexAt(position);
    namesList_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return index.isValid() ? channel_.NamesList().Row(index.row()).Nick : std::string();
}

} // namespace talvo
