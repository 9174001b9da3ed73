/*
 * Shows the state of one file being received. The constructor fills the rows that stay fixed from
 * the receive order, and ShowProgress then rewrites the byte count as the transfer goes on.
 */
#include "windows/transfer/dcc_get_window.h"

#include "view/qt_text.h"

#include <QLabel>

namespace talvo {
namespace {

// A file "a.txt" from "bob" gives "DCC GET a.txt (bob)", or "DCC RESUME a.txt (bob)" when
// resuming.
std::string CaptionOf(const TReceiveOrder& order) {
    const auto* const verb = order.Mode == ReceiveMode::Resume ? "DCC RESUME " : "DCC GET ";
    return Concat(verb, order.DisplayName, " (", order.Nick, ')');
}

} // namespace

TDCCGetWindow::TDCCGetWindow(TFileReceiver& receiver, QWidget* parent)
    : TTransferWindow(receiver, CaptionOf(receiver.Order()), parent) {
    const auto& order = receiver.Order();
    setObjectName("DCCGetWindow");
    AddRow("Sender", "SenderName")->setText(ToShortName(order.Nick));
    AddRow("Address", "SenderIpLabel", order.Peer.Address);
    AddRow("Port", "SenderPortLabel", Concat(order.Peer.Port));
    AddPathRow("File", "FileNameLabel", receiver.ShownPath());
    // The size is optional in an order, and without one the row stays blank.
    AddRow("Size", "FileSizeLabel", order.FileSize ? Concat(*order.FileSize) : "");
    receivedLabel_ = AddRow("Bytes received", "ReceivedLabel");
    AddPaceRows();
}

void TDCCGetWindow::ShowProgress(const TProgress& progress) {
    receivedLabel_->setText(QString::number(progress.Position));
}

} // namespace talvo
