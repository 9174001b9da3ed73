/*
 * Asks the server for a channel's bans, shows them in a list and passes the ones chosen to Unban.
 * RequestBanList only sends the query; ShowBanList opens the form without blocking and ties its
 * outcome to the channel through signals. The form itself sends nothing: accepting it means "unban
 * the selection".
 */
#include "windows/message/banlist_form.h"

#include "platform/retire.h"
#include "session/conversation/conversation.h"
#include "session/conversation/operator_actions.h"
#include "view/controls.h"
#include "view/qt_text.h"

#include <QListWidget>

namespace talvo {

TBanlistForm::TBanlistForm(StringList entries, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), entries_(std::move(entries)),
      banListBox_(Named<QListWidget>("BanListBox")) {
    setObjectName("BanlistForm");
    setWindowTitle("Banlist");
    banListBox_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    banListBox_->setUniformItemSizes(true);
    // Row n of the box is entries_[n]. SelectedEntries depends on that, so the box must not be
    // sorted or have rows added on their own.
    for (const auto& entry : entries_)
        banListBox_->addItem(ToQString(entry));

    auto* unbanBtn = MakeButton("UnbanBtn", "Unban", [this] { accept(); });
    unbanBtn->setEnabled(false);
    connect(banListBox_, &QListWidget::itemSelectionChanged, unbanBtn,
            [this, unbanBtn] { unbanBtn->setEnabled(banListBox_->selectionModel()->hasSelection()); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(unbanBtn);
    buttons->addWidget(MakeButton("CloseBtn", "Close", [this] { reject(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banListBox_);
    layout->addLayout(buttons);
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 18);
    banListBox_->setFocus();
}

// Returns the original entries instead of converting the displayed text back.
StringList TBanlistForm::SelectedEntries() const {
    StringList selected;
    for (int row = 0; row < banListBox_->count(); ++row)
        if (banListBox_->item(row)->isSelected())
            selected.push_back(entries_[row]);
    return selected;
}

// In IRC, +b without a mask asks for the ban list instead of setting a ban, as in "/MODE #talk
// +b".
void RequestBanList(TConversation& channel) {
    channel.ExecuteCommand(Concat("/MODE ", channel.TargetName(), " +b"));
}

void ShowBanList(TConversation& channel, const StringList& entries, QWidget* parent) {
    // A form that has already finished is hidden, and the visibility test keeps it from being
    // rejected twice.
    for (auto* earlier : parent->findChildren<TBanlistForm*>())
        if (earlier->isVisible())
            earlier->reject();

    // No loop of its own: the server decides how many lists come, and could nest them without end.
    auto* form = new TBanlistForm(entries, parent);
    // With the channel as context object, the connection ends if the channel is destroyed while
    // the form is open.
    QObject::connect(form, &QDialog::accepted, &channel,
                     [&channel, form] { Unban(channel, form->SelectedEntries()); });
    QObject::connect(form, &QDialog::finished, form, [form] { Retire(form); });
    form->setModal(true);
    form->show();
}

} // namespace talvo
