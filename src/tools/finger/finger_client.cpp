/*
 * Offers finger queries and DNS look-ups in a window, and runs the same for sessions that ask by
 * command. Both go through one service, so a query from a session also disables the Finger button
 * and, once answered, joins the history here. What differs is the output: the pane for the
 * buttons, the session's window for the commands. The history is read at construction and reaches
 * the file only through SaveSettings.
 */
#include "tools/finger/finger_client.h"

#include "base/recent_list.h"
#include "platform/folders.h"
#include "session/session.h"
#include "view/controls.h"
#include "view/icons.h"
#include "view/qt_text.h"
#include "view/text_scroller.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace talvo {
namespace {

constexpr std::string_view Section = "Finger";
constexpr std::string_view Prefix = "fngr";

TFingerService::Output ServerWindowOf(TSession& session) {
    // Answers arrive long after the call. The pointer turns null if the session is destroyed
    // meanwhile, and the second test covers one that is closed but still exists.
    return [session = QPointer(&session)](std::string_view line) {
        if (session && !session->IsClosed())
            session->AddLine(line);
    };
}

} // namespace

TFingerClient::TFingerClient(QWidget* parent, std::uint16_t port)
    : QWidget(parent, Qt::Window), ini_(UtilityIniFile()), history_(ini_.ReadIniList(Section, Prefix)),
      service_(port), addressCombo_(Named<QComboBox>("FingerAddressCombo")), pane_(new TTextScroller) {
    setObjectName("FingerClient");
    setWindowTitle("Finger & DNS Lookup");
    setWindowIcon(LoadIcon(Icon::Finger));
    // An open finger window must not keep the application running once its other windows are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    pane_->SetShowIcons(true);

    addressCombo_->setEditable(true);
    // The combo box would otherwise add whatever is entered. Only Remember fills the list.
    addressCombo_->setInsertPolicy(QComboBox::NoInsert);
    addressCombo_->setCompleter(nullptr);
    addressCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    addressCombo_->setMinimumContentsLength(24);
    addressCombo_->lineEdit()->setPlaceholderText("user@host");
    ShowHistory();

    auto* fingerBtn = MakeButton("FingerBtn", "Finger", [this] { service_.Finger(Pane(), Address()); });
    auto* infoLabel = MakeLabel("SocketInfoLabel", ToQString(SocketStateName(TSockInfo::Inactive)));

    auto* row = new QHBoxLayout;
    row->addWidget(addressCombo_, 1);
    row->addWidget(fingerBtn);
    row->addWidget(MakeButton("DnsBtn", "DNS", [this] { service_.DnsLookup(Pane(), Address()); }));
    row->addWidget(MakeButton("ClearBtn", "Clear", [this] { pane_->Clear(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(pane_);
    layout->addWidget(infoLabel);
    addressCombo_->setFocus();
    resize(fontMetrics().averageCharWidth() * 90, pane_->LineHeight() * 26);

    // A disabled button ignores click(), so Enter does nothing either while a finger query is
    // running.
    connect(addressCombo_->lineEdit(), &QLineEdit::returnPressed, fingerBtn, &QPushButton::click);
    connect(&service_, &TFingerService::FingeringChanged, fingerBtn, &QWidget::setDisabled);
    // Fingered is raised only for a complete answer, so mistyped or unreachable addresses stay out
    // of the history.
    connect(&service_, &TFingerService::Fingered, this, &TFingerClient::Remember);
    connect(&service_, &TFingerService::Info, infoLabel,
            [infoLabel](TSockInfo state) { infoLabel->setText(ToQString(SocketStateName(state))); });
}

void TFingerClient::Finger(TSession& output, std::string_view address) {
    service_.Finger(ServerWindowOf(output), address);
}

void TFingerClient::DnsLookup(TSession& output, std::string_view text) {
    service_.DnsLookup(ServerWindowOf(output), text);
}

TStatus TFingerClient::SaveSettings() {
    ini_.WriteIniList(Section, Prefix, history_);
    return ini_.Save();
}

bool TFingerClient::event(QEvent* event) {
    // These two come when the window itself is shown or hidden by the program or closed, whereas
    // Show and Hide would also arrive on restoring and minimising.
    if (event->type() == QEvent::ShowToParent)
        emit Shown();
    else if (event->type() == QEvent::HideToParent)
        emit Hidden();
    else if (event->type() == QEvent::WindowActivate)
        emit Activated();
    return QWidget::event(event);
}

TFingerService::Output TFingerClient::Pane() const {
    // The service is a member and is destroyed before the child widgets, so the pane outlives the
    // output that points to it.
    return [pane = pane_](std::string_view line) { pane->AddLine(line); };
}

std::string TFingerClient::Address() const {
    return ToBytes(addressCombo_->currentText().trimmed());
}

void TFingerClient::Remember(const std::string& address) {
    PutFirst(history_, address);
    ShowHistory();
}

void TFingerClient::ShowHistory() {
    // Clearing the box also empties its edit field, and a query may finish while the user is
    // typing the next address.
    const auto typed = addressCombo_->currentText();
    addressCombo_->clear();
    for (const auto& address : history_)
        addressCombo_->addItem(ToQString(address));
    // The first item added becomes the current one. Deselecting it empties the edit field again,
    // so the typed text has to be put back last.
    addressCombo_->setCurrentIndex(-1);
    addressCombo_->setEditText(typed);
}

} // namespace talvo
