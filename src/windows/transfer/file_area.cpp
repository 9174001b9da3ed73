/*
 * A small file browser with a mask, a list of files, a tree of directories and a box of volumes.
 * Every change of place goes through SetDirectory, which settles the directory and then refreshes
 * the other parts from it. ApplyMask stores the new mask before it calls SetDirectory, because the
 * file list is filtered by it. A change of selection updates the size label and is passed on as a
 * signal to the owner.
 */
#include "windows/transfer/file_area.h"

#include "base/file_names.h"
#include "platform/files.h"
#include "view/controls.h"
#include "view/path_combo_box.h"
#include "view/path_label.h"
#include "view/qt_text.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QStorageInfo>
#include <QStyledItemDelegate>
#include <QUrl>

#include <algorithm>

#include <fnmatch.h>

namespace talvo {
namespace {

namespace fs = std::filesystem;

/// Matches every file, also one without a dot.
constexpr std::string_view AllFiles = "*.*";

// Holds an item's whole path, since its text is usually just the last part.
constexpr int PathRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;
constexpr int IndentPerLevel = 8;

std::string PathOf(const QListWidgetItem* item) {
    return PathToBytes(item->data(PathRole).toString());
}

QListWidgetItem* AddPathItem(QListWidget* list, const QIcon& icon, const fs::path& path) {
    // A root such as "/" has no file name, so it is shown as it is.
    const auto name = path.has_filename() ? path.filename() : path;
    auto* item = new QListWidgetItem(icon, ToQString(name.native()), list);
    item->setData(PathRole, PathToQString(path.native()));
    item->setToolTip(PlainToolTip(item->text()));
    return item;
}

StringList VisibleSubdirectories(const fs::path& directory) {
    StringList names;
    std::error_code error;
    // With an error code the iterator does not throw. A directory that cannot be opened, or a
    // failed step, ends the loop, and the names found so far are returned.
    for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with('.') && entry->is_directory(error))
            names.push_back(name);
    }
    std::ranges::sort(names, LessIgnoreCase);
    return names;
}

class TFileListBox : public QListWidget {
protected:
    QStringList mimeTypes() const override { return {"text/uri-list"}; }

    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        auto* data = new QMimeData;
        // One file goes into each drag, as the list has single selection. The list must hand over
        // at least one item.
        data->setUrls({QUrl::fromLocalFile(items.front()->data(PathRole).toString())});
        return data;
    }

    // A drop on a file manager must not be able to take the file away.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
};

class TIndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        auto indented = option;
        // Moves just the left edge: an item at depth 3 starts 3 * 8 = 24 pixels in.
        indented.rect.adjust(index.data(DepthRole).toInt() * IndentPerLevel, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    // So that the list can be scrolled far enough to show the whole of an indented name.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) +
               QSize(index.data(DepthRole).toInt() * IndentPerLevel, 0);
    }
};

} // namespace

TFileArea::TFileArea(QWidget* parent)
    : QWidget(parent), mask_(AllFiles), maskedit_(Named<QLineEdit>("Maskedit", ToQString(AllFiles))),
      fileListBox_(Named<TFileListBox>("FileListBox")), fileSizeLabel_(MakeLabel("FileSizeLabel", {})),
      dirLabel_(Named<TPathLabel>("DirLabel")), directoryListBox_(Named<QListWidget>("DirectoryListBox1")),
      driveComboBox_(Named<TPathComboBox>("DriveComboBox1")) {
    setObjectName("FileAreaPanel");
    fileListBox_->setDragDropMode(QAbstractItemView::DragOnly);
    fileListBox_->setUniformItemSizes(true);
    fileListBox_->setIconSize(QSize(1, 1) * style()->pixelMetric(QStyle::PM_SmallIconSize));
    directoryListBox_->setItemDelegate(new TIndentingDelegate(this));
    // A long name keeps its end, which tells files and folders that begin alike apart.
    fileListBox_->setTextElideMode(Qt::ElideMiddle);
    directoryListBox_->setTextElideMode(Qt::ElideMiddle);
    // Keeps a long mount path from widening the whole area.
    driveComboBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(maskedit_, 0, 0);
    layout->addWidget(fileListBox_, 1, 0);
    layout->addWidget(fileSizeLabel_, 2, 0);
    layout->addWidget(dirLabel_, 0, 1);
    layout->addWidget(directoryListBox_, 1, 1);
    layout->addWidget(driveComboBox_, 2, 1);

    connect(maskedit_, &QLineEdit::editingFinished, this, &TFileArea::ApplyMask);
    connect(fileListBox_, &QListWidget::itemSelectionChanged, this, &TFileArea::FileListBoxChange);
    connect(fileListBox_, &QListWidget::itemActivated, this, &TFileArea::FileActivated);
    // PathOf copies the path out of the item first, because SetDirectory clears the list and so
    // deletes the item.
    connect(directoryListBox_, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { SetDirectory(PathOf(item)); });
    // This signal comes from the user's choice alone, so the setCurrentText in SetDirectory does
    // not lead back here.
    connect(driveComboBox_, &QComboBox::textActivated, this,
            [this](const QString& root) { SetDirectory(PathToBytes(root)); });
}

std::optional<std::string> TFileArea::SelectedFile() const {
    const auto selected = fileListBox_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return PathOf(selected.front());
}

void TFileArea::showEvent(QShowEvent*) {
    // The volumes come first because SetDirectory then selects one of them. Both are read afresh
    // at every showing, and the first one starts in the working directory.
    ListVolumes();
    SetDirectory(directory_.empty() ? fs::path(FullPath(".")) : directory_);
}

void TFileArea::ApplyMask() {
    const auto text = EditedBytes(maskedit_->text(), mask_);
    std::error_code ignored;
    // The text may be a mask, a directory, or a directory followed by a mask. A plain directory
    // name resets the mask to all files.
    const bool namesDirectory = fs::is_directory(directory_ / text, ignored);
    const auto mask = namesDirectory ? std::string_view() : FileNamePart(text);
    mask_ = mask.empty() ? AllFiles : mask;
    maskedit_->setText(ToQString(mask_));
    SetDirectory(directory_ / text.substr(0, text.size() - mask.size()));
}

void TFileArea::SetDirectory(const fs::path& directory) {
    std::error_code error;
    // A path that cannot be resolved leaves the old directory in place, and the lists are still
    // refreshed. The canonical form has no links or ".." in it, so ListDirectories can treat its
    // parts as real ancestors.
    if (const auto real = fs::canonical(directory, error); fs::is_directory(real, error))
        directory_ = real;
    dirLabel_->SetPath(directory_.native());
    ListDirectories();
    ListMatchingFiles();
    const QStorageInfo volume(PathToQString(directory_.native()));
    driveComboBox_->setCurrentText(volume.rootPath());
}

void TFileArea::ListVolumes() {
    QStringList roots{QDir::rootPath()};
    // A mount point can be a single file, which cannot be browsed, and the same root can be
    // mounted more than once.
    for (const auto& volume : QStorageInfo::mountedVolumes())
        if (QFileInfo(volume.rootPath()).isDir() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    driveComboBox_->clear();
    for (const auto& root : roots)
        driveComboBox_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root);
}

void TFileArea::ListDirectories() {
    const auto opened = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const auto closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    directoryListBox_->clear();
    int depth = 0;
    fs::path ancestor;
    // For "/home/bob" this adds "/", "home" and "bob" at depths 0, 1 and 2, each with the path
    // built up so far. The subdirectories follow at depth 3.
    for (const auto& step : directory_)
        AddPathItem(directoryListBox_, opened, ancestor /= step)->setData(DepthRole, depth++);
    for (const auto& name : VisibleSubdirectories(directory_))
        AddPathItem(directoryListBox_, closed, directory_ / name)->setData(DepthRole, depth);
    // Depth now equals the number of ancestor rows, so the row before it is the current directory.
    directoryListBox_->setCurrentRow(depth - 1);
}

void TFileArea::ListMatchingFiles() {
    const auto icon = style()->standardIcon(QStyle::SP_FileIcon);
    // To fnmatch, "*.*" would demand a dot in the name, so the mask for all files becomes "*".
    const auto pattern = mask_ == AllFiles ? "*" : mask_;
    auto names = ListFiles(directory_);
    std::ranges::sort(names, LessIgnoreCase);
    fileListBox_->clear();
    // Case is ignored, so "*.TXT" finds "a.txt". A leading dot has to be matched by a dot in the
    // mask, which keeps hidden files out of "*".
    for (const auto& name : names)
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0)
            AddPathItem(fileListBox_, icon, directory_ / name);
}

void TFileArea::FileListBoxChange() {
    const auto file = SelectedFile();
    // No selection and a size that cannot be read both give a negative number, which blanks the
    // label. An empty file still shows "0 bytes".
    const auto size = file ? FileSizeOf(*file) : -1;
    fileSizeLabel_->setText(size < 0 ? QString() : ToQString(Concat(size, " bytes")));
    emit SelectionChanged();
}

} // namespace talvo
