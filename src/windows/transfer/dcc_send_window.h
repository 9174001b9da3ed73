// Shows one outgoing file.
#pragma once

#include "dcc/file_sender.h"
#include "windows/transfer/transfer_window.h"

namespace talvo {

class TDCCSendWindow : public TTransferWindow {
    Q_OBJECT

public:
    TDCCSendWindow(TFileSender& sender, QWidget* parent);

private:
    void ShowProgress(const TProgress& progress) override;

    // These four labels are assigned in the constructor's body and rewritten together by
    // ShowProgress, which therefore must not be called any earlier.
    QLabel* peerIpLabel_;
    QLabel* peerPortLabel_;
    QLabel* bytesSentLabel_;
    QLabel* bytesAcknowledgedLabel_;
};

} // namespace talvo
