// Shows one incoming file.
#pragma once

#include "dcc/file_receiver.h"
#include "windows/transfer/transfer_window.h"

namespace talvo {

class TDCCGetWindow : public TTransferWindow {
    Q_OBJECT

public:
    TDCCGetWindow(TFileReceiver& receiver, QWidget* parent);

private:
    void ShowProgress(const TProgress& progress) override;

    // Set in the constructor's body, so ShowProgress must not run before the rows have been made.
    QLabel* receivedLabel_;
};

} // namespace talvo
