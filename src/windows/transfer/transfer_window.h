// The window of one running file transfer: a table of facts, a gauge and a Cancel button.
#pragma once

#include "dcc/transfer.h"

#include <QPointer>
#include <QWidget>

class QFormLayout;
class QLabel;
class QProgressBar;

namespace talvo {

class TPathLabel;

/// Closing it cancels the transfer.
class TTransferWindow : public QWidget {
    Q_OBJECT

public:
    enum class Opening { Normal, Minimized };

    void Open(Opening opening);

protected:
    TTransferWindow(TTransfer& transfer, std::string_view caption, QWidget* parent);

    QLabel* AddRow(const QString& caption, const char* name, std::string_view text = {});
    TPathLabel* AddPathRow(const QString& caption, const char* name, std::string_view path);
    /// The rate, the time left and the state.
    void AddPaceRows();
    virtual void ShowProgress(const TProgress& progress) = 0;

    void closeEvent(QCloseEvent* event) override;

private:
    void Refresh();
    void OnFinished(Afterwards afterwards);

    QPointer<TTransfer> transfer_; ///< null once it has finished
    QFormLayout* rows_;
    QProgressBar* progressBar_;
    QLabel* transferRateLabel_ = nullptr;
    QLabel* timeRemaining_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    TTimer refreshTimer_;
};

} // namespace talvo
