/*
 * Asks the user what to do with a file offered over DCC and returns the choice together with the
 * target path. Ask runs the dialog modally and hands back the answer that the buttons have filled
 * in. Accept and Resume end the dialog, while Rename changes the path and leaves it open for a
 * further choice.
 */
#include "windows/transfer/dcc_confirm_window.h"

#include "base/file_names.h"
#include "platform/files.h"
#include "view/controls.h"
#include "view/path_label.h"
#include "view/qt_text.h"

#include <QFileDialog>
#include <QScreen>

#include <algorithm>

namespace talvo {

// The answer starts as Cancel, so closing the window without choosing counts as a refusal.
TDCCConfirmWindow::TDCCConfirmWindow(QWidget* parent, std::string_view nick, const std::string& targetPath)
    : QDialog(parent, Qt::WindowStaysOnTopHint), answer_{FileChoice::Cancel, targetPath},
      fileNameLabel_(Named<TPathLabel>("FileNameLabel")),
      resumeBtn_(MakeButton("ResumeBtn", "&Resume", [this] { Choose(FileChoice::Resume); })) {
    setObjectName("DCCConfirmWindow");
    setWindowTitle("Confirm DCC Transaction");

    auto bold = fileNameLabel_->font();
    bold.setBold(true);
    fileNameLabel_->setFont(bold);
    fileNameLabel_->setAlignment(Qt::AlignCenter);
    fileNameLabel_->GrowToPath();
    fileNameLabel_->SetPath(FileNamePart(targetPath));
    // There is something to resume only if the target exists. RenameBtnClick tests this again for
    // a new path.
    resumeBtn_->setEnabled(FileExists(targetPath));

    auto* acceptBtn = MakeButton("AcceptBtn", "&Accept", [this] { Choose(FileChoice::Accept); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(acceptBtn);
    buttons->addWidget(resumeBtn_);
    buttons->addWidget(MakeButton("RenameBtn", "Re&name", [this] { RenameBtnClick(); }));
    buttons->addWidget(MakeButton("CancelBtn", "Cancel", [this] { reject(); }));

    const auto intro = ToShortName(nick) + " is attempting to transfer the following file...";
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(fontMetrics().height() / 2);
    layout->addWidget(MakeLabel("NameLabel", intro), 0, Qt::AlignHCenter);
    layout->addWidget(fileNameLabel_);
    layout->addLayout(buttons);

    acceptBtn->setDefault(true);
    acceptBtn->setFocus();
}

TFileAnswer TDCCConfirmWindow::Ask() {
    exec();
    return answer_;
}

void TDCCConfirmWindow::Choose(FileChoice choice) {
    answer_.Choice = choice;
    accept();
}

void TDCCConfirmWindow::RenameBtnClick() {
    const auto chosen = RenameTargetFile(this, answer_.TargetPath);
    if (!chosen)
        return;
    answer_.TargetPath = *chosen;
    fileNameLabel_->SetPath(*chosen);
    resumeBtn_->setEnabled(FileExists(*chosen));
    KeepOnScreen();
}

void TDCCConfirmWindow::KeepOnScreen() {
    // A whole path can make the window much wider than the file's name did: it grows about its centre,
    // and no further than the screen's edges.
    const auto centre = frameGeometry().center();
    // Applies the label's new width now; otherwise the geometry read next would still be the old
    // one.
    layout()->activate();
    auto frame = frameGeometry();
    frame.moveCenter(centre);
    const auto area = screen()->availableGeometry();
    // The right edge of a QRect is its last pixel, hence the + 1. On an area from 0 to 1919, a
    // frame 500 wide at 1600 moves to 1920 - 500 = 1420. For a frame 2000 wide the limit is -80,
    // and the outer max puts it at 0, so its left side stays visible.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    move(frame.topLeft());
}

std::optional<std::string> RenameTargetFile(QWidget* parent, const std::string& path) {
    const auto chosen =
        QFileDialog::getSaveFileName(parent, "Rename target file", PathToQString(path), "All Files (*)");
    if (chosen.isEmpty())
        return std::nullopt;
    return PathToBytes(chosen);
}

} // namespace talvo
