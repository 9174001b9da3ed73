/*
 * Shows the favourites and runs a command for the selected channel on a session. Sessions queue in
 * order of registration: the front one runs the commands, and when it closes the next takes over
 * while the list stays as it is. A list is loaded only when a session joins an empty queue. Each
 * row of the list box has to match the same index in the favourites, so additions rebuild the box
 * and a removal takes the row out of both.
 */
#include "tools/favorites/channels_folder_window.h"

#include "session/session.h"
#include "tools/favorites/favorite_delegate.h"
#include "tools/favorites/favorite_place_dlg.h"
#include "tools/help/help.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/qt_text.h"
#include "view/tab_list_box.h"

#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

namespace talvo {

TChannelsFolderWindow::TChannelsFolderWindow(QWidget* parent)
    : CaptionBarToolWindow("ChannelsFolderWindow", "Favorite Places", parent),
      channelListBox_(Named<TTabListBox>("ChannelListBox")) {
    setAcceptDrops(true);
    channelListBox_->SetTabPercentages("35");
    channelListBox_->setItemDelegate(new TFavoriteDelegate(*channelListBox_));
    UseLightGround(channelListBox_);

    const auto join = [this] { RunOnSelected("/JOIN "); };
    connect(channelListBox_, &QListWidget::doubleClicked, this, join);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton("JoinBtn", "&Join", join));
    buttons->addWidget(MakeButton("Button1", "&Who", [this] { RunOnSelected("/WHO "); }));
    buttons->addWidget(MakeButton("AddBtn", "&Add", [this] { AddBtnClick(); }));
    buttons->addWidget(MakeButton("EditBtn", "&Edit", [this] { EditBtnClick(); }));
    buttons->addWidget(MakeButton("DelBtn", "Delete", [this] { DelBtnClick(); }));
    buttons->addWidget(MakeButton("HelpBtn", "Help", [] { ShowHelp(HelpContext::Favorites); }));

    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(channelListBox_);
    layout->addLayout(buttons);
}

void TChannelsFolderWindow::RegisterServer(TSession& session) {
    if (session.IsClosed() || std::count(registrations_.begin(), registrations_.end(), &session) > 0)
        return;

    registrations_.push_back(&session);
    // The queue holds plain pointers, so a session has to leave it as soon as it closes.
    connect(&session, &TSession::Closed, this, [this, &session] { UnregisterServer(&session); });
    if (registrations_.size() > 1)
        return;

    // Loading replaces the list, so changes that belong to the previous profile must be written
    // first. Without a profile there is nothing to write to yet, and Load itself carries over what
    // was added.
    if (favorites_.HasProfile())
        SaveOrReport();
    if (!favorites_.Load(session.ProfileName()))
        session.AddLine(LineKind::Error, "Unable to link server to Favorite Channels List");
    ShowItems();
}

void TChannelsFolderWindow::UnregisterServer(const TSession* session) {
    std::erase(registrations_, session);
    SaveOrReport();
    // From here on, additions are also remembered for the next profile that is loaded.
    if (registrations_.empty())
        favorites_.Release();
}

void TChannelsFolderWindow::SaveOrReport() {
    // Later, so that no dialog holds up a window that is just opening or closing.
    if (const auto saved = favorites_.Save(); !saved)
        QTimer::singleShot(0, this,
                           [this, saved] { ShowMessage(parentWidget(), Severity::Error, saved.Error); });
}

void TChannelsFolderWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(ListLineMimeType))
        event->acceptProposedAction();
}

void TChannelsFolderWindow::dropEvent(QDropEvent* event) {
    const auto line = event->mimeData()->data(ListLineMimeType).toStdString();
    // A line without a channel adds nothing and yields no row, so the list is then shown with no
    // selection.
    ShowItems(favorites_.Add(TFavoritePlace::FromListLine(line)));
    event->acceptProposedAction();
}

void TChannelsFolderWindow::ShowItems(std::optional<int> selectedRow) {
    // Clearing drops the selection too, which is why callers that want one pass the row.
    channelListBox_->clear();
    for (const auto& item : favorites_.Items())
        channelListBox_->addItem(ToQString(item));
    if (selectedRow)
        channelListBox_->setCurrentRow(*selectedRow);
}

std::optional<int> TChannelsFolderWindow::SelectedRow() const {
    const auto selected = channelListBox_->selectedItems();
    return selected.isEmpty() ? std::nullopt : std::optional(channelListBox_->row(selected.front()));
}

void TChannelsFolderWindow::RunOnSelected(std::string_view command) {
    const auto row = SelectedRow();
    if (!row || registrations_.empty())
        return;
    const auto place = TFavoritePlace::Parse(favorites_.Items()[*row]);
    registrations_.front()->ExecuteCommand(Concat(command, place.Channel));
}

std::optional<TFavoritePlace> TChannelsFolderWindow::AskPlace(const TFavoritePlace& initial) {
    TFavoritePlaceDlg dialog(initial, this);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Place()) : std::nullopt;
}

void TChannelsFolderWindow::AddBtnClick() {
    if (const auto place = AskPlace({}))
        ShowItems(favorites_.Add(*place));
}

void TChannelsFolderWindow::EditBtnClick() {
    const auto row = SelectedRow();
    if (!row)
        return;
    // The dialog runs its own event loop, so sessions can open and close while it is up. The place
    // is therefore copied out beforehand, and the row is not used again afterwards.
    const auto place = AskPlace(TFavoritePlace::Parse(favorites_.Items()[*row]));
    if (!place)
        return;
    // The selection is gone when another profile's list has been loaded in the meantime.
    DelBtnClick();
    // Adding afresh, instead of overwriting, puts the entry at the row where its new text sorts.
    ShowItems(favorites_.Add(*place));
}

void TChannelsFolderWindow::DelBtnClick() {
    if (const auto row = SelectedRow()) {
        favorites_.Remove(*row);
        // When the current row goes, Qt would select a neighbour. With the selection cleared
        // first, a second click on Delete does nothing.
        channelListBox_->selectionModel()->clear();
        // takeItem hands the item over to the caller, who has to delete it.
        delete channelListBox_->takeItem(*row);
    }
}

} // namespace talvo
