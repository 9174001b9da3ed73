// The dialog that adds one user entry to a level.
#pragma once

#include "base/text.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace talvo {

class TEventLevels;

/// OK adds the entry itself; the caller has only to `exec` the dialog.
class TAddUserDialog : public QDialog {
    Q_OBJECT

public:
    TAddUserDialog(TEventLevels& levels, std::string_view entry, QWidget* parent = nullptr);

    /// Refused while the entry or the level is missing.
    void accept() override;

private:
    TEventLevels& levels_;
    std::string initialEntry_;
    StringList levelNames_;
    QLineEdit* addressEdit_;
    QComboBox* levelList_;
};

} // namespace talvo
