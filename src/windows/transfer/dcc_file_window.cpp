/*
 * Lets the user queue files and name a recipient, then has the session offer them over DCC. Files
 * come from the file area by button, activation or drag, and all three ways end in
 * AddSelectedFile. The queue and the visible list are changed together, so a row number is valid
 * in both. SendFiles runs the dialog through AskForFiles and afterwards reads the recipient and
 * the queue from the window. The history of recipients is read when the window is made and written
 * whenever the dialog finishes.
 */
#include "windows/transfer/dcc_file_window.h"

#include "base/recent_list.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "session/session.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/icons.h"
#include "view/qt_text.h"
#include "windows/transfer/file_area.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

namespace talvo {
namespace {

constexpr std::string_view HistorySection = "DCCSentTo";
constexpr std::string_view HistoryPrefix = "Name";

} // namespace

// The history is read through utilityIni_, which therefore has to stay declared before history_.
TDCCFileWindow::TDCCFileWindow(QWidget* parent)
    : QDialog(parent, Qt::WindowStaysOnTopHint), utilityIni_(UtilityIniFile()),
      history_(utilityIni_.ReadIniList(HistorySection, HistoryPrefix)), fileArea_(new TFileArea) {
    setObjectName("DCCFileWindow");
    setWindowTitle("DCC Send");
    setWindowIcon(LoadIcon(Icon::DccSend));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fileArea_, 3);
    layout->addWidget(MakeFileMovePanel());
    layout->addWidget(MakeSendtoPanel(), 2);

    connect(fileArea_, &TFileArea::FileActivated, this, &TDCCFileWindow::AddSelectedFile);
    connect(fileArea_, &TFileArea::SelectionChanged, this, &TDCCFileWindow::UpdateButtons);
    connect(sendFileList_, &QListWidget::itemSelectionChanged, this, &TDCCFileWindow::UpdateButtons);
    // Both lists are watched for focus changes, which decide the enabled button. The viewport is
    // watched as well because drag events arrive there and not at the list itself.
    fileArea_->FileListBox()->installEventFilter(this);
    sendFileList_->installEventFilter(this);
    sendFileList_->viewport()->installEventFilter(this);
    UpdateButtons();
}

QWidget* TDCCFileWindow::MakeFileMovePanel() {
    fileMovePanel_ = Named<QWidget>("FileMovePanel");
    addBtn_ = MakeButton("AddBtn", ">", [this] { AddSelectedFile(); });
    removeBtn_ = MakeButton("RemoveBtn", "<", [this] { RemoveBtnClick(); });

    auto* layout = new QVBoxLayout(fileMovePanel_);
    layout->setContentsMargins({});
    layout->addStretch();
    for (auto* button : {addBtn_, removeBtn_}) {
        // Each is enabled while its list has the focus, so a click must leave the focus there.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(2 * fontMetrics().height());
        layout->addWidget(button);
    }
    layout->addStretch();
    return fileMovePanel_;
}

QWidget* TDCCFileWindow::MakeSendtoPanel() {
    sendtoPanel_ = Named<QWidget>("SendtoPanel");
    targetName_ = Named<QComboBox>("TargetName");
    targetName_->setEditable(true);
    targetName_->setInsertPolicy(QComboBox::NoInsert);
    // Completing "bob" to the "bobby" of last time would send the files to the wrong person.
    targetName_->setCompleter(nullptr);
    sendFileList_ = Named<QListWidget>("SendFileList");
    sendFileList_->setAcceptDrops(true);
    // The items are whole paths, so cutting them on the left keeps the file names readable.
    sendFileList_->setTextElideMode(Qt::ElideLeft);
    sendFileList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totalSizeLabel_ = MakeLabel("TotalSizeLabel", "0");

    auto* recipient = new QHBoxLayout;
    recipient->addWidget(new QLabel("To"));
    recipient->addWidget(targetName_, 1);
    recipient->addWidget(totalSizeLabel_);
    recipient->addWidget(new QLabel("Bytes"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton("ClearBtn", "Clear", [this] { ClearBtnClick(); }));
    buttons->addWidget(MakeButton("SendBtn", "&Send", [this] { SendBtnClick(); }));
    buttons->addWidget(MakeButton("CancelBtn", "Cancel", [this] { reject(); }));

    auto* layout = new QVBoxLayout(sendtoPanel_);
    layout->setContentsMargins({});
    layout->addLayout(recipient);
    layout->addWidget(sendFileList_);
    layout->addLayout(buttons);
    return sendtoPanel_;
}

void TDCCFileWindow::ShowFileArea() {
    SetFileAreaOnly(true);
    showNormal();
    raise();
}

bool TDCCFileWindow::AskForFiles(std::optional<std::string_view> presetNick) {
    // A window already shown by ShowFileArea cannot become modal while it is visible, so it is
    // closed first. Closing it runs done, which saves the history.
    if (isVisible())
        close();
    SetFileAreaOnly(false);
    ShowRecipients(presetNick ? std::string(*presetNick) : Recipient());
    return exec() == Accepted;
}

void TDCCFileWindow::SetFileAreaOnly(bool only) {
    fileMovePanel_->setVisible(!only);
    sendtoPanel_->setVisible(!only);
    layout()->activate();
    // Takes the width the layout now wants but keeps the height if it is larger, within the
    // screen. With a hint of 300 by 400 and a height of 600 the window becomes 300 by 600.
    resize(sizeHint().expandedTo({0, height()}).boundedTo(screen()->availableSize()));
}

std::string TDCCFileWindow::Recipient() const {
    const auto text = targetName_->currentText().trimmed();
    // A nick from the list is returned with its stored bytes; other text is converted from what
    // was typed. The comparison is exact, so a different case counts as typed text.
    const auto known = std::ranges::find(recipients_, text, ToQString);
    return known != recipients_.end() ? *known : ToBytes(text);
}

void TDCCFileWindow::ShowRecipients(const std::string& current) {
    recipients_ = history_;
    // A nick that is not in the history joins this list alone. It enters the history when the user
    // presses Send.
    if (!current.empty() && FindIgnoreCase(recipients_, current) == recipients_.end())
        recipients_.push_back(current);
    targetName_->clear();
    for (const auto& nick : recipients_)
        targetName_->addItem(ToQString(nick));
    targetName_->setCurrentIndex(targetName_->findText(ToQString(current)));
    // Comes last because choosing an index also changes the text. If the history has "bob" and the
    // current nick is "Bob", nothing is added and findText, which minds case, gives -1. The box
    // still shows "Bob".
    targetName_->setEditText(ToQString(current));
}

void TDCCFileWindow::AddSelectedFile() {
    const auto file = fileArea_->SelectedFile();
    if (!file)
        return;
    // The same path is not queued twice.
    if (std::ranges::find(queue_, *file) != queue_.end())
        return QApplication::beep();
    queue_.push_back(*file);
    sendFileList_->addItem(ToQString(*file));
    ShowTotal();
}

void TDCCFileWindow::RemoveBtnClick() {
    const int row = sendFileList_->currentRow();
    if (row < 0)
        return;
    queue_.erase(queue_.begin() + row);
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete sendFileList_->takeItem(row);
    ShowTotal();
}

void TDCCFileWindow::ClearBtnClick() {
    queue_.clear();
    sendFileList_->clear();
    ShowTotal();
}

void TDCCFileWindow::SendBtnClick() {
    // An empty recipient is kept out of the history. The update precedes accept because that leads
    // to done, which writes the list.
    if (const auto nick = Recipient(); !nick.empty())
        PutFirst(history_, nick);
    accept();
}

void TDCCFileWindow::done(int result) {
    // Hides the dialog before anything is saved, so an error message belongs to the parent window
    // and not to this one.
    QDialog::done(result);
    utilityIni_.WriteIniList(HistorySection, HistoryPrefix, history_);
    if (const auto saved = utilityIni_.Save(); !saved)
        ShowMessage(parentWidget(), Severity::Error, saved.Error);
}

void TDCCFileWindow::ShowTotal() {
    std::int64_t total = 0;
    // A negative size counts as zero: sizes of 1200, -1 and 300 give 1500.
    for (const auto& file : queue_)
        total += std::max<std::int64_t>(FileSizeOf(file), 0);
    totalSizeLabel_->setText(QString::number(total));
}

void TDCCFileWindow::UpdateButtons() {
    // Asks which child of this dialog holds the focus, so the answer remains the same while
    // another window is active.
    const bool inQueue = focusWidget() == sendFileList_;
    addBtn_->setEnabled(!inQueue && fileArea_->SelectedFile());
    removeBtn_->setEnabled(inQueue && !sendFileList_->selectedItems().isEmpty());
}

bool TDCCFileWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut)
        UpdateButtons();
    const bool dragging = type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
    if (!dragging || watched != sendFileList_->viewport())
        return QDialog::eventFilter(watched, event);

    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    auto* drag = static_cast<QDropEvent*>(event);
    drag->setAccepted(drag->source() == fileArea_->FileListBox());
    // The file area's list allows one selected file, which is the one being dragged, so the drop's
    // data need not be read.
    if (drag->isAccepted() && type == QEvent::Drop)
        AddSelectedFile();
    return true;
}

void SendFiles(TDCCFileWindow& window, TSession& session, std::optional<std::string_view> presetNick) {
    // The session can close while the modal dialog is open, so this is tested after the dialog
    // returns.
    if (!window.AskForFiles(presetNick) || session.IsClosed())
        return;
    const auto nick = window.Recipient();
    const auto files = window.QueuedFiles();
    if (files.empty())
        session.AddLine(LineKind::Error, "No files selected for transfer.");
    for (const auto& file : files)
        session.ExecuteCommand(Concat("/DCC SEND ", nick, ' ', file));
}

} // namespace talvo
