/*
 * Builds the main window, opens server windows and brings the program to its end. There are two
 * ways to close: `RequestClose`, which a window can refuse, and `Terminate`, which gives up
 * connection attempts first and goes on whatever the windows answer. Both set `closed_`, so the
 * end runs once, and both finish in `FinishClosing`, whose signal makes `ProgramMain` leave its
 * event loop.
 */
#include "frame/main_form.h"

#include "frame/main_menu.h"
#include "frame/tool_forms.h"
#include "frame/window_tabs.h"
#include "platform/folders.h"
#include "tools/help/help.h"
#include "windows/connection/connection_dialog.h"
#include "windows/connection/server_list_form.h"
#include "windows/message/message_window.h"
#include "windows/placement.h"
#include "windows/report_failure.h"
#include "windows/server/server_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cstdio>

namespace talvo {
namespace {

// The size that goes with a font 12 pixels high; the constructor scales it for larger ones.
constexpr QSize DesignSize(648, 480);
constexpr int DesignFontPixels = 12;
constexpr int SocketInfoWidth = 91;

} // namespace

// The registry takes the client area and the tabs, so these are created before it. The menu has to
// wait for the body, because it reaches the tools and the registry through the form.
TMainForm::TMainForm()
    : toolBar_(Named<QToolBar>("ToolBar")), clientArea_(new TClientArea), windowTabs_(new TWindowTabs),
      statusLine_(MakeLabel("StatusLine", {})),
      placement_(new TPlacement(*this, UtilityIniFile(), "MainForm")),
      tools_(std::make_unique<TToolForms>(*this)),
      registry_(std::make_unique<TWindowRegistry>(*this, *clientArea_, *windowTabs_)) {
    setObjectName("MainForm");
    setWindowTitle("TALVO beta 0.75c");
    BuildLayout();
    mainMenu_ = std::make_unique<TMainMenu>(*this, *toolBar_);
    FollowTools();
    // In a larger font the buttons of a server window would leave no room for its server box.
    const double scale = std::max(1.0, fontInfo().pixelSize() / double{DesignFontPixels});
    // A font of 18 pixels gives a scale of 1.5 and so 972 by 720, cut to what the screen has free.
    // A font below 12 pixels leaves the scale at 1.
    resize((DesignSize * scale).boundedTo(screen()->availableSize()));
    // Comes after the resize, which would otherwise overwrite what is restored.
    placement_->RestorePlacement();
}

// Stands here because deleting the tools and the menu needs their complete types, which the header
// only declares.
TMainForm::~TMainForm() = default;

void TMainForm::BuildLayout() {
    auto* strip = Named<QFrame>("Panel2");
    strip->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    strip->setFixedHeight(2);

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(toolBar_);
    // The stretch factor gives all spare height to the client area.
    layout->addWidget(clientArea_, 1);
    layout->addWidget(windowTabs_);

    auto* socketInfoPanel = MakeLabel("SocketInfoPanel", {});
    socketInfoPanel->setFixedWidth(SocketInfoWidth);
    // With `Ignored` a long hint cannot force the window to grow wider.
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->setObjectName("Panel1");
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->addPermanentWidget(socketInfoPanel);
}

// The registry is the context of these connections, so they end with it. It is destroyed before
// the tools, and a signal sent while those go down no longer reaches it.
void TMainForm::FollowTools() {
    auto& finger = tools_->FingerClient;
    auto* registry = registry_.get();
    connect(&finger, &TFingerClient::Shown, registry, [registry, &finger] { registry->AddToolTab(finger); });
    connect(&finger, &TFingerClient::Hidden, registry,
            [registry, &finger] { registry->RemoveToolTab(finger); });
    connect(&tools_->PopupForm, &TPopupForm::Saved, registry, [registry] {
        for (auto* window : registry->Windows<TMessageWindow>())
            window->BuildUserPopups();
    });
}

void TMainForm::Connect1Click() {
    TConnectionDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        OpenServerWindow(dialog.ProfileName(), dialog.Identity(), dialog.Servers());
}

TServerWindow& TMainForm::OpenServerWindow(const std::string& profileName, const TIdentity& identity,
                                           const StringList& servers) {
    const TSharedParts shared{*registry_, tools_->Library, workspace_, tools_->DCCFileWindow,
                              tools_->ChannelListDialog};
    auto& window = *new TServerWindow(shared, profileName, identity, servers);
    auto& session = window.Session();
    tools_->Serve(session);

    // The option belongs to a session but the tabs are shared, so the session that applied its
    // options last, or opened last, decides for all.
    const auto applyTabOption = [this, &session] {
        windowTabs_->setHidden(session.Settings().HideWindowTabs);
    };
    connect(&session, &TSession::OptionsApplied, windowTabs_, applyTabOption);
    // The signal tells only of later changes, so the first state is set by hand.
    applyTabOption();
    if (session.Settings().AutoTile)
        registry_->Tile();
    return window;
}

void TMainForm::EditServerList1Click() {
    TServerList file;
    StringList entries;
    ReportFailure(this, file.LoadServerList(entries));
    TServerListForm(entries, this).EditAndSave(file);
}

// After the end it answers true at once, without saving or signalling again. The flag is set only
// when no window has refused; after a refusal the form stays open, though windows asked earlier
// may have closed.
bool TMainForm::RequestClose() {
    if (closed_)
        return true;
    if (!CloseWindows())
        return false;
    closed_ = true;
    ReportFailure(this, SaveSettings());
    FinishClosing();
    return true;
}

// Setting the flag first makes a second call do nothing. Failures to save go to the error stream,
// since a message box would wait for an answer.
void TMainForm::Terminate() {
    if (std::exchange(closed_, true))
        return;
    SaveUnattended();
    // A connection attempt is the one thing that makes a window refuse.
    for (auto* window : registry_->Windows<TServerWindow>())
        window->Session().Connection().Abandon();
    CloseWindows();
    FinishClosing();
}

void TMainForm::SaveUnattended() {
    if (const auto status = SaveSettings(); !status)
        std::fprintf(stderr, "%s\n", status.Error.c_str());
}

// Stops at the first refusal and leaves the later windows unasked. The loop runs over a snapshot,
// so a window may leave the registry while it closes.
bool TMainForm::CloseWindows() {
    // Each closes its own conversations, without leaving their channels one by one.
    for (auto* window : registry_->Windows<TServerWindow>()) {
        if (!window->Session().IsClosed() && !window->RequestClose())
            return false;
    }
    return true;
}

TStatus TMainForm::SaveSettings() {
    auto results = tools_->SaveSettings();
    results.push_back(placement_->SavePlacement());
    for (auto* window : registry_->Windows<TServerWindow>())
        results.push_back(window->SavePlacement());

    // Everything has been tried by now, so one failure does not keep the others from being saved.
    // Failures "A", "B" and "A" again give two lines, "A" and "B", because text that is already
    // there is not added.
    TStatus all;
    for (const auto& result : results) {
        // Several forms share a file.
        if (!result && all.Error.find(result.Error) == std::string::npos)
            all.Error += Concat(all ? "" : "\n", result.Error);
    }
    return all;
}

// The form is only hidden here; it is destroyed when `ProgramMain` returns.
void TMainForm::FinishClosing() {
    hide();
    emit Closed();
}

// Menus and tool buttons send their hints up as events. `QMainWindow` would show them as a
// temporary message that covers the status label; here they become the label's own text, and an
// empty hint clears it.
bool TMainForm::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    statusLine_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    event->setAccepted(RequestClose());
}

// A key arrives here only when the widget with the focus has let it pass, so an input line can use
// F1 for itself.
void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1)
        ShowHelp(HelpContext::Contents);
    else
        QMainWindow::keyPressEvent(event);
}

} // namespace talvo
