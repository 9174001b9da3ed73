// The dialog for a channel's flags, key and limit.
#pragma once

#include "session/conversation/channel_modes.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace talvo {

class TConversation;

class TChannelModeDialog : public QDialog {
    Q_OBJECT

public:
    TChannelModeDialog(std::string_view channel, const TChannelModes& modes, QWidget* parent);

    const TChannelModes& Modes() const { return modes_; }

private:
    QCheckBox* MakeFlagBox(const char* name, const QString& caption, bool& flag);
    QLineEdit* MakeTextEdit(const char* name, std::string& text);
    QLayout* BuildFlagBoxes();
    QLayout* BuildKeyRow();
    QLayout* BuildLimitRow();

    TChannelModes modes_; ///< follows the controls
};

/// Shows the dialog, and asks the server for the chosen modes.
void EditChannelModes(TConversation& channel, QWidget* parent);

} // namespace talvo
