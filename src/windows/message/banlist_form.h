// Shows a channel's bans and lets the user choose some to lift.
#pragma once

#include "base/text.h"

#include <QDialog>

class QListWidget;

namespace talvo {

class TConversation;

class TBanlistForm : public QDialog {
    Q_OBJECT

public:
    TBanlistForm(StringList entries, QWidget* parent);

    /// From the top.
    StringList SelectedEntries() const;

private:
    StringList entries_;
    QListWidget* banListBox_;
};

/// The server's answer leads to `ShowBanList`.
void RequestBanList(TConversation& channel);

/// Shows the form in place of an earlier one, and asks the server to lift the chosen bans.
void ShowBanList(TConversation& channel, const StringList& entries, QWidget* parent);

} // namespace talvo
