// The dialog for the user's own modes on the server.
#pragma once

#include "settings/identity.h"

#include <QDialog>

class QCheckBox;

namespace talvo {

class TSession;

class TUserModeDialog : public QDialog {
    Q_OBJECT

public:
    TUserModeDialog(const TUserModes& modes, QWidget* parent);

    /// Sets the three modes that the dialog offers.
    void CopyTo(TUserModes& modes) const;

private:
    QCheckBox* modeInvisible_;
    QCheckBox* modeServerMsg_;
    QCheckBox* modeWallops_;
};

/// Shows the dialog, and asks the server for the chosen modes.
void EditUserModes(TSession& session, QWidget* parent);

} // namespace talvo
