// Asks whether, and where, to receive a file that a peer offers.
#pragma once

#include "dcc/dcc_questions.h"

#include <QDialog>

namespace talvo {

class TPathLabel;

class TDCCConfirmWindow : public QDialog {
    Q_OBJECT

public:
    TDCCConfirmWindow(QWidget* parent, std::string_view nick, const std::string& targetPath);

    /// Shows the window modally.
    TFileAnswer Ask();

private:
    void Choose(FileChoice choice);
    void RenameBtnClick();
    void KeepOnScreen();

    TFileAnswer answer_;
    TPathLabel* fileNameLabel_;
    QPushButton* resumeBtn_;
};

/// Lets the user choose another place for a received file. None when they cancel.
std::optional<std::string> RenameTargetFile(QWidget* parent, const std::string& path);

} // namespace talvo
