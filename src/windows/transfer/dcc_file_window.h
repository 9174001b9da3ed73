// Picks files to send and their recipient. With its file area alone it is a source of files to drag.
#pragma once

#include "base/text.h"
#include "platform/ini_file.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;

namespace talvo {

class TFileArea;
class TSession;

/// There is one for the whole program. Its queue stays from one showing to the next.
class TDCCFileWindow : public QDialog {
    Q_OBJECT

public:
    explicit TDCCFileWindow(QWidget* parent = nullptr);

    /// Shows the file area alone, without waiting.
    void ShowFileArea();

    /// Shows the whole dialog modally, and says whether the user chose Send. Without `presetNick` the
    /// recipient stays as it was.
    bool AskForFiles(std::optional<std::string_view> presetNick);

    std::string Recipient() const;
    const StringList& QueuedFiles() const { return queue_; }

    /// Also saves the list of recipients.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeFileMovePanel();
    QWidget* MakeSendtoPanel();
    void SetFileAreaOnly(bool only);
    void ShowRecipients(const std::string& current);
    void AddSelectedFile();
    void RemoveBtnClick();
    void ClearBtnClick();
    void SendBtnClick();
    void ShowTotal();
    void UpdateButtons();

    TIniFile utilityIni_;
    StringList history_;    ///< of recipients, newest first
    StringList recipients_; ///< the bytes behind the items of `targetName_`
    StringList queue_;
    TFileArea* fileArea_;
    QWidget* fileMovePanel_ = nullptr;
    QWidget* sendtoPanel_ = nullptr;
    QPushButton* addBtn_ = nullptr;
    QPushButton* removeBtn_ = nullptr;
    QComboBox* targetName_ = nullptr;
    QListWidget* sendFileList_ = nullptr;
    QLabel* totalSizeLabel_ = nullptr;
};

/// Lets the user pick files and offers each through `session`. An empty `presetNick` empties the recipient;
/// `std::nullopt` leaves the last one.
void SendFiles(TDCCFileWindow& window, TSession& session, std::optional<std::string_view> presetNick);

} // namespace talvo
