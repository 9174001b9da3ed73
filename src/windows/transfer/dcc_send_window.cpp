/*
 * Shows the state of one file being sent. The constructor writes what is known from the offer, and
 * ShowProgress fills in the peer and the two byte counts.
 */
#include "windows/transfer/dcc_send_window.h"

#include "view/qt_text.h"

#include <QLabel>

namespace talvo {

TDCCSendWindow::TDCCSendWindow(TFileSender& sender, QWidget* parent)
    : TTransferWindow(sender, Concat("DCC SEND ", sender.OfferName(), " (", sender.Nick(), ')'), parent) {
    setObjectName("DCCSendWindow");
    AddRow("Receiver", "SenderName")->setText(ToShortName(sender.Nick()));
    // Address and port start blank, as they are taken from the progress reports.
    peerIpLabel_ = AddRow("Address", "PeerIpLabel");
    peerPortLabel_ = AddRow("Port", "PeerPortLabel");
    AddPathRow("File", "FileNameLabel", sender.OfferName());
    AddRow("Size", "FileSizeLabel", Concat(sender.Progress().FileSize.value_or(0)));
    bytesSentLabel_ = AddRow("Bytes sent", "BytesSentLabel");
    bytesAcknowledgedLabel_ = AddRow("Acknowledged", "BytesAcknowledgedLabel");
    AddPaceRows();
}

void TDCCSendWindow::ShowProgress(const TProgress& progress) {
    peerIpLabel_->setText(ToQString(progress.Peer.Address));
    peerPortLabel_->setNum(progress.Peer.Port);
    bytesSentLabel_->setText(QString::number(progress.Position));
    // The peer confirms bytes after they are sent, so this count can trail the one above.
    bytesAcknowledgedLabel_->setText(QString::number(progress.Confirmed));
}

} // namespace talvo
