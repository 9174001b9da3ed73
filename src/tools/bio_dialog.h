// The editor of the user's own bio card, and the viewer of all cards.
#pragma once

#include <QDialog>
#include <QImage>

#include <string>

class QComboBox;
class QPlainTextEdit;
class QLabel;

namespace talvo {

class TBioDialog : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Editor, Viewer };

    TBioDialog(QWidget* parent, Mode mode);

    /// Shows the card at `path`, if there is one. A viewer takes an empty path for the first of its list.
    void OpenCard(const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakePhotoPanel();
    void ListBioFiles();
    void FileListComboChange();
    void LoadCard(const std::string& path);
    void SetPhoto(const QImage& photo);
    void PhotoClick();
    void SaveBtnClick();

    Mode mode_;
    QImage photo_;
    QLabel* photoLabel_ = nullptr;
    QPlainTextEdit* bioMemo_;
    QComboBox* fileListCombo_;
};

/// Lets the user edit their own card, modally.
void EditBioCard(QWidget* parent);

/// Opens a viewer that lives until it is closed. An empty path shows the first card there is.
void ShowBioCard(QWidget* parent, const std::string& path);

} // namespace talvo
