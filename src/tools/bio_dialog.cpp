/*
 * One dialog serves as the editor of the user's own card and as a read-only viewer of the cards in
 * the data directory. A path from OpenCard or from the viewer's list goes to LoadCard, which
 * checks the whole card before it fills the memo and hands the photo to SetPhoto. There photo_
 * keeps the picture at storage size, while the label shows a scaled copy. In the editor a click on
 * the label replaces photo_, and Save writes photo_ and the memo's text to the user's own card
 * file.
 */
#include "tools/bio_dialog.h"

#include "base/file_names.h"
#include "dcc/bio_card.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/retire.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/path_combo_box.h"
#include "view/qt_text.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace talvo {
namespace {

constexpr const char* PhotoFormat = "BMP";
constexpr QSize ShownPhotoSize(100, 125);
/// Sharp on any screen, yet quick to send.
constexpr QSize StoredPhotoSize = 3 * ShownPhotoSize;
/// A few bytes of a compressed bitmap can claim any size.
constexpr QSize LargestReceivedPhoto(2048, 2048);

constexpr const char* BlankCard = "Real Name:\nAge:\nLocation:\nOccupation:\nAbout Me:";

// boundedTo takes the smaller of the two values in each dimension, so the size comes back
// unchanged just when neither exceeds the bounds: 400 x 300 within 300 x 375 becomes 300 x 300,
// and does not fit.
bool Fits(QSize size, QSize bounds) {
    return size.boundedTo(bounds) == size;
}

QImage ShrunkToFit(const QImage& image, QSize bounds) {
    if (Fits(image.size(), bounds))
        return image;
    return image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

/// A null image when `bitmap` is none, or is too large.
QImage DecodePhoto(const std::string& bitmap) {
    auto bytes = QByteArray::fromStdString(bitmap);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, PhotoFormat);
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header, before the pixels are decoded, so an oversized claim is
    // turned down without reading the image. Data that is no bitmap gives an invalid size.
    const auto size = reader.size();
    return size.isValid() && Fits(size, LargestReceivedPhoto) ? reader.read() : QImage();
}

// A null photo cannot be saved and leaves the buffer empty, and LoadCard takes an empty bitmap for
// a card without a photo.
std::string EncodePhoto(const QImage& photo) {
    QBuffer buffer;
    photo.save(&buffer, PhotoFormat);
    return buffer.data().toStdString();
}

} // namespace

TBioDialog::TBioDialog(QWidget* parent, Mode mode)
    : QDialog(parent, Qt::WindowStaysOnTopHint), mode_(mode),
      bioMemo_(Named<QPlainTextEdit>("BioMemo", BlankCard)),
      fileListCombo_(Named<TPathComboBox>("FileListCombo", this)) {
    setObjectName("BioDialog");
    setWindowTitle("Bio");
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    bioMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bioMemo_->setTabChangesFocus(true);
    bioMemo_->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    fileListCombo_->setVisible(mode == Mode::Viewer);
    fileListCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // This signal comes from a choice by the user, not from setCurrentIndex, so OpenCard can set
    // the row without loading the card twice.
    connect(fileListCombo_, &QComboBox::activated, this, &TBioDialog::FileListComboChange);
    auto* saveBtn = MakeButton("SaveBtn", "Save", [this] { SaveBtnClick(); });

    auto* card = new QHBoxLayout;
    card->addWidget(MakePhotoPanel(), 0, Qt::AlignTop);
    card->addWidget(bioMemo_);
    auto* foot = new QHBoxLayout;
    foot->addWidget(fileListCombo_);
    foot->addStretch();
    foot->addWidget(saveBtn);
    foot->addWidget(MakeButton("CloseBtn", "Close", [this] { reject(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(card);
    layout->addLayout(foot);

    if (mode == Mode::Viewer) {
        // Save writes to the user's own card file whichever card is shown, so from a viewer it
        // would replace that card with the one on display.
        saveBtn->setEnabled(false);
        bioMemo_->setReadOnly(true);
        bioMemo_->setFrameShape(QFrame::NoFrame);
        setPalette(QPalette(QColor(Qt::white)));
    }
    bioMemo_->setFocus();
    SetPhoto({});
}

QWidget* TBioDialog::MakePhotoPanel() {
    auto* panel = Named<QFrame>("PhotoPanel");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);

    photoLabel_ = MakeLabel("Photo", {});
    photoLabel_->setAlignment(Qt::AlignCenter);
    photoLabel_->setWordWrap(true);
    photoLabel_->setMinimumSize(ShownPhotoSize);
    if (mode_ == Mode::Editor) {
        photoLabel_->setCursor(Qt::PointingHandCursor);
        photoLabel_->installEventFilter(this);
    }

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(photoLabel_);
    return panel;
}

bool TBioDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool clicked = watched == photoLabel_ && event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (!clicked)
        return QDialog::eventFilter(watched, event);
    PhotoClick();
    return true;
}

// Filling the empty combo box selects its first item, which an empty path then loads. A path
// outside the list gives index -1, and the box shows the placeholder, the file's name, instead.
// ListBioFiles appends, so a viewer should be opened just once.
void TBioDialog::OpenCard(const std::string& path) {
    if (mode_ == Mode::Viewer) {
        ListBioFiles();
        if (path.empty())
            return FileListComboChange();
        fileListCombo_->setPlaceholderText(ToQString(LowerCase(FileNamePart(path))));
        fileListCombo_->setCurrentIndex(fileListCombo_->findData(PathToQString(path)));
    }
    LoadCard(path);
}

void TBioDialog::ListBioFiles() {
    auto names = ListFiles(DataDirectory());
    std::ranges::sort(names, LessIgnoreCase);
    for (const auto& name : names)
        if (IsCardName(name))
            fileListCombo_->addItem(ToQString(LowerCase(name)),
                                    PathToQString(JoinPath(DataDirectory(), name)));
}

void TBioDialog::FileListComboChange() {
    LoadCard(PathToBytes(fileListCombo_->currentData().toString()));
}

// A missing file is no error: the memo keeps its text, which in a new editor is the blank form.
// The card and its photo are both read before the dialog changes, so a failure leaves the previous
// contents in view.
void TBioDialog::LoadCard(const std::string& path) {
    if (!FileExists(path))
        return SetPhoto({});
    TBioCard card;
    if (const auto loaded = LoadBioCard(path, card); !loaded)
        return ShowMessage(this, Severity::Error, loaded.Error);
    const auto photo = DecodePhoto(card.Bitmap);
    if (photo.isNull() && !card.Bitmap.empty())
        return ShowMessage(this, Severity::Error, Concat("The photo in ", path, " is damaged or too large."));

    QStringList lines;
    for (const auto& line : card.Lines)
        lines << ToQString(line);
    bioMemo_->setPlainText(lines.join('\n'));
    SetPhoto(photo);
}

void TBioDialog::SetPhoto(const QImage& photo) {
    photo_ = ShrunkToFit(photo, StoredPhotoSize);
    if (photo_.isNull())
        return photoLabel_->setText(mode_ == Mode::Editor ? "Click to add photo" : "No Photo");
    // At a ratio of 2 the copy has up to 200 x 250 pixels, which the ratio set on it then shows as
    // 100 x 125. A small photo is enlarged here, though not in photo_.
    const auto ratio = devicePixelRatio();
    auto shown = photo_.scaled(ShownPhotoSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    photoLabel_->setPixmap(QPixmap::fromImage(shown));
}

void TBioDialog::PhotoClick() {
    const auto path = QFileDialog::getOpenFileName(this, "Load Image", {}, "Bitmap (*.bmp)");
    if (path.isEmpty())
        return;
    if (const QImage photo(path, PhotoFormat); photo.isNull())
        ShowMessage(this, Severity::Error, Concat(PathToBytes(path), " is not a valid bitmap."));
    else
        SetPhoto(photo);
}

void TBioDialog::SaveBtnClick() {
    const TBioCard card{SplitLines(ToBytes(bioMemo_->toPlainText())), EncodePhoto(photo_)};
    if (const auto saved = SaveBioCard(OwnCardPath(), card); !saved)
        ShowMessage(this, Severity::Error, saved.Error);
}

void EditBioCard(QWidget* parent) {
    TBioDialog editor(parent, TBioDialog::Mode::Editor);
    editor.OpenCard(OwnCardPath());
    editor.exec();
}

void ShowBioCard(QWidget* parent, const std::string& path) {
    auto* viewer = new TBioDialog(parent, TBioDialog::Mode::Viewer);
    // The viewer outlives this call, so its own `finished` signal has to hand it to Retire.
    QObject::connect(viewer, &QDialog::finished, viewer, [viewer] { Retire(viewer); });
    viewer->show();
    viewer->OpenCard(path);
}

} // namespace talvo
