/*
 * Shows the session's channel list under a caption, with a gauge below it while the list arrives.
 * The rows reach the view through the model; the same Changed signal of the list moves the gauge,
 * and Finished puts the number of channels into the caption. Menu items and double clicks become
 * commands to the session, several of them built from the selected channel's name. Changes of the
 * selection are passed on as the pane's own signal, which its Join item follows too.
 */
#include "windows/server/channel_list_pane.h"

#include "session/session.h"
#include "view/attributed_text.h"
#include "windows/row_list.h"
#include "windows/server/channel_list_dialog.h"
#include "windows/server/channel_list_model.h"
#include "windows/server/pane_header.h"

#include <QGuiApplication>
#include <QProgressBar>

namespace talvo {

TChannelListPane::TChannelListPane(TSession& session, TChannelListDialog& filterDialog)
    : session_(session), filterDialog_(filterDialog),
      header_(MakePaneHeader("ChannelsHeaderPane", "List of Channels")),
      channelList_(Named<TRowList>("ChannelList", new TChannelListModel(session.ChannelList()))),
      progressPanel_(Named<QWidget>("ProgressPanel")), progressGauge_(Named<QProgressBar>("ProgressGauge")) {
    setObjectName("ChannelListPanel");
    const auto& channels = session.ChannelList();
    // The view does not own its delegate; the parent given here deletes it.
    channelList_->setItemDelegate(new TChannelListDelegate(channels, channelList_));
    channelList_->setSelectionMode(QAbstractItemView::SingleSelection);
    channelList_->setDragDropMode(QAbstractItemView::DragOnly);
    UseLightGround(channelList_);
    BuildLayout();
    BuildMenu();

    connect(channelList_, &TRowList::SelectionChanged, this, &TChannelListPane::SelectionChanged);
    connect(channelList_, &TRowList::doubleClicked, this, &TChannelListPane::JoinSelected);
    connect(&channels, &TChannelList::Changed, this, &TChannelListPane::UpdateProgress);
    connect(&channels, &TChannelList::Finished, this,
            [this] { header_->setText(QString("%1 Channels").arg(session_.ChannelList().Size())); });
}

int TChannelListPane::HeaderWidth() const {
    // The header's size policy is Ignored, but its size hint still tells the width of the caption.
    return header_->sizeHint().width();
}

bool TChannelListPane::HasSelection() const {
    return channelList_->selectionModel()->hasSelection();
}

void TChannelListPane::Reload() {
    session_.InterpretCommand("/LIST");
}

void TChannelListPane::BuildLayout() {
    QPalette teal = progressGauge_->palette();
    teal.setColor(QPalette::Highlight, colours::Teal);
    progressGauge_->setPalette(teal);
    auto* gaugeLayout = new QVBoxLayout(progressPanel_);
    gaugeLayout->setContentsMargins(0, 2, 0, 0);
    gaugeLayout->addWidget(progressGauge_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(channelList_, 1);
    layout->addWidget(progressPanel_);
    progressPanel_->hide();
}

void TChannelListPane::BuildMenu() {
    auto* menu = Named<QMenu>("ChannelListMenu", this);
    // The pane only reports the switch; whoever listens to ZoomChanged has to make the room.
    AddCheckItem(menu, "ZoomChannelList", "Zoom Channel List", [this](bool on) { emit ZoomChanged(on); });
    menu->addSeparator();
    AddMenuItem(menu, "ChannelListFilter1", "Channel List Filter...", [this] { Filter(); });
    AddMenuItem(menu, "ReloadChannelList1", "Reload Channel List", [this] { Reload(); });
    auto* join = AddMenuItem(menu, "JoinChannel", "Join Channel", [this] { JoinSelected(); });
    AddMenuItem(menu, "Listpeopleonchannel1", "List people on channel",
                [this] { ExecuteOnSelected("/WHO "); });
    AddMenuItem(menu, "Reportchannelmode1", "Report channel mode", [this] { ExecuteOnSelected("/MODE "); });
    AttachPopupMenu(channelList_, menu);

    // No selection signal has come yet, so the first state is set by hand.
    join->setEnabled(false);
    connect(this, &TChannelListPane::SelectionChanged, join,
            [this, join] { join->setEnabled(HasSelection()); });
}

void TChannelListPane::UpdateProgress() {
    const auto& channels = session_.ChannelList();
    const int expected = channels.ChannelCount();
    // An expected count of 0 would turn the gauge into a busy indicator, so it stays hidden then.
    const bool shown = channels.IsArriving() && expected > 0;
    // A visible gauge would repaint itself here and now, in the middle of the burst.
    progressGauge_->setUpdatesEnabled(false);
    if (shown) {
        progressGauge_->setMaximum(expected);
        // More channels may arrive than were announced. QProgressBar ignores a value above its
        // maximum, so with 500 expected and 520 here the value is held at 500. The maximum is set
        // first for the same reason.
        progressGauge_->setValue(std::min(static_cast<int>(channels.Size()), expected));
    }
    progressGauge_->setUpdatesEnabled(true);
    progressPanel_->setVisible(shown);
}

void TChannelListPane::ExecuteOnSelected(std::string_view command) {
    const auto rows = channelList_->SelectedRows();
    // The command has to end with a space, as the name is joined straight to it. Without a
    // selection nothing is sent.
    if (!rows.empty())
        session_.ExecuteCommand(Concat(command, session_.ChannelList().At(rows.front()).Name));
}

void TChannelListPane::Filter() {
    if (filterDialog_.exec() != QDialog::Accepted)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    session_.ChannelList().ApplyFilter(filterDialog_.Filter());
    // The row list keeps its place when its rows change, so the jump to the top comes after the
    // filter.
    channelList_->scrollToTop();
    // Override cursors form a stack, so the one set above has to be taken off again.
    QGuiApplication::restoreOverrideCursor();
}

} // namespace talvo
