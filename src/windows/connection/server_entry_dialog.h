// The dialog for one entry of the server list.
#pragma once

#include "settings/server_list.h"

#include <QDialog>

class QLineEdit;

namespace talvo {

class TServerEntryDialog : public QDialog {
    Q_OBJECT

public:
    TServerEntryDialog(TServerEntry entry, QWidget* parent);

    TServerEntry Entry() const;

private:
    TServerEntry initial_;
    QLineEdit* serverName_;
    QLineEdit* port_;
    QLineEdit* netId_;
};

} // namespace talvo
