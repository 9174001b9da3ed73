// The bar at the top of a server window: its buttons, the server to connect to and the socket's state.
#pragma once

#include "base/text.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace talvo {

class TChannelListPane;
class TSession;

class TCommandBar : public QWidget {
    Q_OBJECT

public:
    TCommandBar(TSession& session, TChannelListPane& channels, const StringList& servers);

private:
    void BuildServerBox(const StringList& servers);
    void BuildLayout();
    void ShowServerEntry();
    void UpdateButtons();
    void Connect();

    TSession& session_;
    TChannelListPane& channels_;
    QPushButton* connectBtn_;
    QPushButton* disconnectBtn_;
    QPushButton* listBtn_;
    QPushButton* joinBtn_;
    QPushButton* modeBtn_;
    QComboBox* connectionCombo_;
    QLabel* socketInfoPanel_;
};

} // namespace talvo
