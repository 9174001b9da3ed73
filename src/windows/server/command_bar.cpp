/*
 * Ties a row of buttons, an editable server box and a state label to the session's connection. The
 * buttons act on the connection, the channel pane or the user modes, and UpdateButtons works out
 * afresh which of them are enabled whenever the connection's state or the pane's selection
 * changes. The server entry travels both ways: typing writes it to the connection, and
 * ServerEntryChanged brings it back into the box. ShowServerEntry keeps that from going round in
 * circles.
 */
#include "windows/server/command_bar.h"

#include "session/session.h"
#include "view/controls.h"
#include "view/qt_text.h"
#include "windows/server/channel_list_pane.h"
#include "windows/server/user_mode_dialog.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

TCommandBar::TCommandBar(TSession& session, TChannelListPane& channels, const StringList& servers)
    : session_(session), channels_(channels),
      connectBtn_(MakeButton("ConnectBtn", "Connect", [this] { Connect(); })),
      disconnectBtn_(
          MakeButton("DisconnectBtn", "Disconnect", [this] { session_.Connection().Disconnect(); })),
      listBtn_(MakeButton("ListBtn", "Channels", [this] { channels_.Reload(); })),
      joinBtn_(MakeButton("JoinBtn", "Join", [this] { channels_.JoinSelected(); })),
      modeBtn_(MakeButton("ModeBtn", "Mode", [this] { EditUserModes(session_, this); })),
      connectionCombo_(Named<QComboBox>("ConnectionCombo")),
      socketInfoPanel_(MakeLabel("SocketInfoPanel", ToQString(SocketStateName(TSockInfo::Inactive)))) {
    setObjectName("CommandBarPanel");
    // Tiling may make the window narrower than the bar.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    BuildServerBox(servers);
    BuildLayout();
    UpdateButtons();

    auto* connection = &session.Connection();
    connect(connection, &TConnection::StateChanged, this, &TCommandBar::UpdateButtons);
    connect(connection, &TConnection::ServerEntryChanged, this, &TCommandBar::ShowServerEntry);
    connect(connection, &TConnection::SocketInfo, this,
            [this](TSockInfo state) { socketInfoPanel_->setText(ToQString(SocketStateName(state))); });
    connect(&channels, &TChannelListPane::SelectionChanged, this, &TCommandBar::UpdateButtons);
}

void TCommandBar::BuildServerBox(const StringList& servers) {
    connectionCombo_->setToolTip("Select a server connection");
    connectionCombo_->setEditable(true);
    connectionCombo_->setInsertPolicy(QComboBox::NoInsert);
    connectionCombo_->setCompleter(nullptr);
    connectionCombo_->setFocusPolicy(Qt::ClickFocus);
    for (const auto& server : servers)
        connectionCombo_->addItem(ToQString(server));
    ShowServerEntry();
    // Connected after the box is filled: the first item added to an editable box also becomes its
    // text, and that would overwrite the connection's entry.
    connect(connectionCombo_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { session_.Connection().SetServerEntry(ToBytes(text)); });
}

void TCommandBar::BuildLayout() {
    socketInfoPanel_->setFrameStyle(QFrame::StyledPanel | int{QFrame::Sunken});
    socketInfoPanel_->setAlignment(Qt::AlignCenter);
    const auto longestName = ToQString(SocketStateName(TSockInfo::LookingUp));
    // One letter more than this name needs serves as a margin.
    socketInfoPanel_->setMaximumWidth(fontMetrics().horizontalAdvance(longestName + "M"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    for (auto* button : {connectBtn_, disconnectBtn_, listBtn_, joinBtn_, modeBtn_}) {
        button->setFocusPolicy(Qt::TabFocus);
        // No wider than its caption needs, which leaves the room to the server box.
        button->setFixedWidth(fontMetrics().horizontalAdvance(button->text() + "MM"));
        layout->addWidget(button);
    }
    // These two share what the buttons leave, however little that is.
    connectionCombo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    socketInfoPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(connectionCombo_, 1);
    layout->addWidget(socketInfoPanel_, 1);
}

void TCommandBar::ShowServerEntry() {
    const QString entry = ToQString(session_.Connection().ServerEntry());
    // While the user types, the box already holds the entry. Going on would send the cursor to the
    // start in the middle of a word.
    if (connectionCombo_->currentText() == entry)
        return;
    const QSignalBlocker noEcho(connectionCombo_);
    // For a server that is not in the list findText gives -1, which selects no item. Setting the
    // index also replaces the text, so the entry is written after it.
    connectionCombo_->setCurrentIndex(connectionCombo_->findText(entry));
    connectionCombo_->setEditText(entry);
    connectionCombo_->lineEdit()->setCursorPosition(0);
}

void TCommandBar::UpdateButtons() {
    const auto& connection = session_.Connection();
    const bool online = connection.IsConnected() && !connection.IsDisconnecting();
    connectBtn_->setText(connection.State() == ConnectionState::Connecting ? "Cancel" : "Connect");
    // While a connection is being made this button stays enabled as Cancel, and either caption
    // leads to Connect().
    connectBtn_->setEnabled(!online);
    disconnectBtn_->setEnabled(online);
    listBtn_->setEnabled(online);
    joinBtn_->setEnabled(online && channels_.HasSelection());
    // Needs a finished login, where the other buttons need no more than a connection.
    modeBtn_->setEnabled(connection.State() == ConnectionState::LoggedIn);
}

void TCommandBar::Connect() {
    // The bar gets its parent when the window's layout takes it in, so this must not run earlier.
    parentWidget()->setFocus();
    session_.Connection().Connect();
}

} // namespace talvo
