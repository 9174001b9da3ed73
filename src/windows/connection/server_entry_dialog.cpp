/*
 * Edits the host, port and network ID of one server entry in three text fields. The caller runs
 * the dialog and, once it is accepted, reads the result from Entry(); the text is not validated
 * here.
 */
#include "windows/connection/server_entry_dialog.h"

#include "tools/help/help.h"
#include "view/controls.h"
#include "view/qt_text.h"
#include "view/typing_limit.h"

#include <QFormLayout>
#include <QLineEdit>

namespace talvo {

TServerEntryDialog::TServerEntryDialog(TServerEntry entry, QWidget* parent)
    : QDialog(parent), initial_(std::move(entry)),
      serverName_(Named<QLineEdit>("ServerName", ToQString(initial_.Host))),
      port_(Named<QLineEdit>("Port", ToQString(initial_.Port))),
      netId_(Named<QLineEdit>("NetId", ToQString(initial_.NetId))) {
    setObjectName("ServerEntryDialog");
    setWindowTitle("Server");
    serverName_->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    LimitTyping(port_, 5);
    LimitTyping(netId_, 2);

    auto* form = new QFormLayout;
    form->addRow("Server", serverName_);
    form->addRow("Port", port_);
    form->addRow("Network ID (Optional)", netId_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(MakeButtonRowWithHelp(this, [] { ShowHelp(HelpContext::Servers); }));
    serverName_->setFocus();
}

// Pairs each text with the value its field started from, so initial_ must stay unchanged while the
// dialog lives.
TServerEntry TServerEntryDialog::Entry() const {
    return {
        .Host = EditedBytes(serverName_->text(), initial_.Host),
        .Port = EditedBytes(port_->text(), initial_.Port),
        .NetId = EditedBytes(netId_->text(), initial_.NetId),
    };
}

} // namespace talvo
