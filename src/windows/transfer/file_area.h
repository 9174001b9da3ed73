// A small file browser: a mask, the files that match it, the directories around them and the volumes.
#pragma once

#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace talvo {

class TPathLabel;

/// Reads the disk only while it is shown.
class TFileArea : public QWidget {
    Q_OBJECT

public:
    explicit TFileArea(QWidget* parent = nullptr);

    QListWidget* FileListBox() const { return fileListBox_; }
    /// Its full path.
    std::optional<std::string> SelectedFile() const;

signals:
    void SelectionChanged();
    void FileActivated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyMask();
    void SetDirectory(const std::filesystem::path& directory);
    void ListVolumes();
    void ListDirectories();
    void ListMatchingFiles();
    void FileListBoxChange();

    std::filesystem::path directory_;
    std::string mask_;
    QLineEdit* maskedit_;
    QListWidget* fileListBox_;
    QLabel* fileSizeLabel_;
    TPathLabel* dirLabel_;
    QListWidget* directoryListBox_;
    QComboBox* driveComboBox_;
};

} // namespace talvo
