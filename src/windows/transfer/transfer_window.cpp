/*
 * Runs the window of one transfer: rows that a derived class adds, a gauge, and a button that
 * closes it. Open starts a timer that calls Refresh every 250 ms; Refresh polls the transfer's
 * progress, lets ShowProgress fill the derived class's rows and updates the common ones. The
 * derived class must have called AddPaceRows before Open, because Refresh writes to labels created
 * there. When the transfer ends, OnFinished drops the pointer to it, which is how closeEvent tells
 * a finished transfer from one that it must cancel.
 */
#include "windows/transfer/transfer_window.h"

#include "base/times.h"
#include "platform/retire.h"
#include "view/controls.h"
#include "view/icons.h"
#include "view/path_label.h"
#include "view/qt_text.h"

#include <QApplication>
#include <QFormLayout>
#include <QProgressBar>

namespace talvo {
namespace {

constexpr Milliseconds RefreshInterval(250);
constexpr int NarrowestInCharacters = 56;
constexpr int Percent = 100;

} // namespace

TTransferWindow::TTransferWindow(TTransfer& transfer, std::string_view caption, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      transfer_(&transfer), rows_(new QFormLayout), progressBar_(Named<QProgressBar>("ProgressBar", this)),
      refreshTimer_(RefreshInterval, [this] { Refresh(); }) {
    setWindowTitle(ToQString(caption));
    setWindowIcon(LoadIcon(Icon::DccSend));
    // A peer can make this window appear, and the next blank that the user types must not cancel it.
    setAttribute(Qt::WA_ShowWithoutActivating);

    progressBar_->setRange(0, Percent);
    progressBar_->setValue(0);
    // An absent size compares below 0, so the gauge stays hidden for an unknown size as well as
    // for an empty file.
    progressBar_->setVisible(transfer.Progress().FileSize > 0);

    auto* layout = new QVBoxLayout(this);
    // The window follows the size its rows need and the user cannot resize it; the strut below
    // only sets a least width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addStrut(fontMetrics().averageCharWidth() * NarrowestInCharacters);
    layout->addLayout(rows_);
    layout->addWidget(progressBar_);
    layout->addWidget(MakeButton("CancelBtn", "Cancel Transfer", [this] { close(); }), 0, Qt::AlignHCenter);

    connect(&transfer, &TTransfer::Finished, this, &TTransferWindow::OnFinished);
}

void TTransferWindow::Open(Opening opening) {
    Refresh();
    refreshTimer_.SetEnabled(true);
    show(); // on X11, Qt 6.4 forgets to minimise a window that has never been shown
    if (opening == Opening::Normal)
        return;
    showMinimized();
    QApplication::beep();
}

QLabel* TTransferWindow::AddRow(const QString& caption, const char* name, std::string_view text) {
    auto* label = MakeLabel(name, ToQString(text));
    rows_->addRow(caption, label);
    return label;
}

TPathLabel* TTransferWindow::AddPathRow(const QString& caption, const char* name, std::string_view path) {
    auto* label = Named<TPathLabel>(name);
    // Lined up with the other rows, which have no margin.
    label->setMargin(0);
    label->GrowToPath();
    label->SetPath(path);
    rows_->addRow(caption, label);
    return label;
}

void TTransferWindow::AddPaceRows() {
    transferRateLabel_ = MakeLabel("TransferRateLabel", "0");
    auto* rate = new QHBoxLayout;
    rate->addWidget(transferRateLabel_);
    rate->addWidget(new QLabel("cps"), 1);
    rows_->addRow("Transfer rate", rate);
    timeRemaining_ = AddRow("Time remaining", "TimeRemaining");
    statusLabel_ = AddRow("Status", "StatusLabel", "Waiting...");
}

void TTransferWindow::Refresh() {
    if (!transfer_)
        return;
    const auto& progress = transfer_->Progress();
    ShowProgress(progress);
    transferRateLabel_->setText(QString::number(progress.Rate()));
    timeRemaining_->setText(ToQString(SecondsToHMS(progress.SecondsLeft())));
    if (progress.State)
        statusLabel_->setText(ToQString(SocketStateName(*progress.State)));
    if (progress.FileSize > 0) {
        // The size check above rules out a division by zero. 199 of 200 bytes give 99, since the
        // cast truncates, and a position past the size stays at 100.
        const auto share = static_cast<double>(progress.Position) / static_cast<double>(*progress.FileSize);
        progressBar_->setValue(static_cast<int>(std::min(share, 1.0) * Percent));
    }
}

void TTransferWindow::OnFinished(Afterwards afterwards) {
    // The last figures must be read first, since Refresh does nothing once transfer_ is cleared;
    // clearing must precede close(), or closeEvent would cancel a transfer that has ended.
    Refresh();
    refreshTimer_.SetEnabled(false);
    transfer_.clear();
    if (afterwards == Afterwards::Dismiss)
        close();
}

void TTransferWindow::closeEvent(QCloseEvent*) {
    if (transfer_)
        transfer_->Cancel();
    Retire(this);
}

} // namespace talvo
