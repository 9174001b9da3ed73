/*
 * Joins one session to its window: the message text, the channel pane, the command bar and the
 * input line. Input goes to the session, and what the session has to say comes back through the
 * signals connected in FollowSession, which add lines, apply options, open conversations and
 * finally take the window from its host. The window also owns the transfer windows, the DCC part
 * and the interpreter that work on the session. Closing goes through RequestClose, which saves the
 * placement and then ends the session or its attempt to connect.
 */
#include "windows/server/server_window.h"

#include "dcc/dcc.h"
#include "script/interpreter.h"
#include "tools/editors/autoexec_form.h"
#include "view/dialogs.h"
#include "view/icons.h"
#include "view/input_line.h"
#include "view/qt_text.h"
#include "view/text_scroller.h"
#include "windows/message/message_window.h"
#include "windows/options/options_dialog.h"
#include "windows/placement.h"
#include "windows/server/channel_list_pane.h"
#include "windows/server/command_bar.h"
#include "windows/server/pane_header.h"
#include "windows/server/server_menus.h"
#include "windows/transfer/dcc_file_window.h"
#include "windows/transfer/transfer_windows.h"

#include <QApplication>
#include <QSplitter>

#include <algorithm>

namespace talvo {

namespace {

constexpr int ChannelListWidth = 149;
constexpr int UnzoomedChannelListWidth = 135;
constexpr int SizerWidth = 3;

} // namespace

// Later members are built from earlier ones: the session takes questions_, dcc_ takes the session
// and the transfer windows, and the interpreter takes dcc_. C++ initializes members in the order
// of their declaration in the class, whatever the order here, so the declarations have to keep to
// this sequence.
TServerWindow::TServerWindow(const TSharedParts& shared, const std::string& profileName,
                             const TIdentity& identity, const StringList& servers)
    : TFrameWindow(InputMenu::Server), shared_(shared), questions_(shared.Host),
      session_(profileName, identity, questions_),
      transferWindows_(std::make_unique<TTransferWindows>(*this)),
      dcc_(std::make_unique<TDcc>(session_, *transferWindows_)),
      interpreter_(std::make_unique<TInterpreter>(session_, *dcc_, shared.Library, shared.Workspace)),
      splitter_(Named<QSplitter>("SizerPanel")), messagePanel_(Named<QWidget>("ServerMessagePanel")),
      channelListPane_(new TChannelListPane(session_, shared.ChannelListDialog)),
      commandBar_(new TCommandBar(session_, *channelListPane_, servers)),
      mergedMenus_(MakeServerMenus(session_, this)) {
    setObjectName("ServerWindow");
    setWindowIcon(LoadIcon(Icon::Server));
    // The transfer windows had to exist before dcc_, so they get to know it only now.
    transferWindows_->Watch(*dcc_);
    BuildLayout();
    BuildControlMenu();
    FollowSession();
    ApplyOptions();
    UpdateCaption();

    connect(&CmdLineEdit(), &TInputLine::LineEntered, this, &TServerWindow::HandleInput);
    connect(&CmdLineEdit(), &TInputLine::FunctionKeyPressed, this,
            [this](const std::string& name) { session_.ExecuteCommand(Concat("/", name)); });
    connect(channelListPane_, &TChannelListPane::ZoomChanged, this, &TServerWindow::ZoomChannelList);

    shared_.Host.AddWindow(*this, TWindowHost::Opening::Active);
    placement_ = new TPlacement(Shell(), profileName, "ServerWindow");
    // Comes after the window was added to the host, so that a saved placement has the last word.
    placement_->RestorePlacement();
}

// Defined here because deleting what the unique_ptr members hold needs the complete types.
TServerWindow::~TServerWindow() = default;

QSize TServerWindow::DefaultSize(QSize area) const {
    return area;
}

// Tells whether the window may close now. During an attempt to connect it shuts the connection
// down and answers no; the session's Closed signal is what removes the window from the host. Once
// the session is closed, a further call agrees at once and saves nothing.
bool TServerWindow::RequestClose() {
    if (session_.IsClosed())
        return true;
    session_.CloseOwnWindows();
    // Saved first, because closing the session can lead to the window's removal. An error is kept
    // and shown after the session has been dealt with, so a failed save does not stop the closing.
    const TStatus saved = SavePlacement();
    // Read before the calls below, which may change the state.
    const bool connecting = session_.Connection().State() == ConnectionState::Connecting;
    if (connecting)
        session_.Connection().Shutdown();
    else
        session_.Close();
    if (!saved)
        questions_.ShowError(saved.Error);
    return !connecting;
}

TStatus TServerWindow::SavePlacement() const {
    return placement_->SavePlacement();
}

void TServerWindow::ShowOptions() {
    // Made at the first use and kept for later ones.
    if (!optionsDialog_)
        optionsDialog_ = new TOptionsDialog(session_.ProfileName(), this);
    const auto edited = optionsDialog_->Edit(session_.Settings());
    if (!edited)
        return;
    // Nothing is applied to the window here; ApplyOptions runs when the session emits
    // OptionsApplied.
    if (const TStatus stored = session_.StoreOptions(*edited); !stored)
        questions_.ShowError(stored.Error);
}

void TServerWindow::EditAutoExec() {
    new TAutoExecForm(session_.ProfileName(), this);
}

void TServerWindow::ShowDCCSender() {
    SendFiles(shared_.DCCFileWindow, session_, "");
}

void TServerWindow::BuildLayout() {
    auto* messages = new QVBoxLayout(messagePanel_);
    messages->setContentsMargins({});
    messages->setSpacing(0);
    messages->addWidget(MakePaneHeader("ServerMsgHeaderPanel", "Server Information"));
    messages->addWidget(&TextScroller(), 1);

    splitter_->setHandleWidth(SizerWidth);
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(messagePanel_);
    splitter_->addWidget(channelListPane_);
    // Width gained by the window goes to the messages, while the channel list keeps its own.
    splitter_->setStretchFactor(0, 1);
    // The list asks for 149 pixels, or for more if its caption needs it: a caption of 170 makes it
    // 170.
    splitter_->setSizes({1, std::max(ChannelListWidth, channelListPane_->HeaderWidth())});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin);
    layout->addWidget(commandBar_);
    layout->addWidget(splitter_, 1);
    layout->addWidget(&CmdLineEdit());
}

void TServerWindow::BuildControlMenu() {
    auto* menu = Named<QMenu>("ServerControlMenu", this);
    auto* away = AddSubMenu(menu, "Away1", "Away");
    AddMenuItem(away, "SetAway1", "Set Away", [this] { SetAway(); });
    // In IRC, AWAY without a message ends the absence.
    AddMenuItem(away, "SetBack1", "Cancel Away", [this] { session_.InterpretCommand("/AWAY"); });
    AddMenuItem(menu, "DCCSender1", "DCC File Sender...", [this] { ShowDCCSender(); });
    menu->addSeparator();
    AddCheckItem(menu, "ShowCommandBar1", "Show Command Bar", [this](bool on) {
        // The item starts out checked to match the bar, which is visible from the beginning.
        commandBar_->setVisible(on);
    })->setChecked(true);
    auto* disableCtcp =
        AddCheckItem(menu, "DisableCTCP", "Disable CTCP", [this](bool on) { session_.SetCtcpDisabled(on); });
    menu->addSeparator();
    AddMenuItem(menu, "Rewrapwindowtext1", "Rewrap window text", [this] { TextScroller().Rewrap(); });
    menu->addSeparator();
    AddMenuItem(menu, "Disconnect1", "Disconnect", [this] { session_.Connection().Disconnect(); });

    // A command can throw this switch too.
    connect(menu, &QMenu::aboutToShow, this,
            [this, disableCtcp] { disableCtcp->setChecked(session_.CtcpDisabled()); });
    AttachPopupMenu(&TextScroller(), menu);
}

void TServerWindow::FollowSession() {
    connect(&session_, &TSession::LineAdded, this, [this](std::string_view line, Notable notable) {
        if (notable == Notable::Yes)
            NoteActivity();
        TextScroller().AddLine(line);
    });
    connect(&session_, &TSession::ClearRequested, &TextScroller(), &TTextScroller::Clear);
    connect(&session_, &TSession::BeepRequested, this, &QApplication::beep);
    connect(&session_, &TSession::CaptionChanged, this, &TServerWindow::ScheduleCaption);
    connect(&session_, &TSession::OptionsApplied, this, &TServerWindow::ApplyOptions);
    connect(&session_, &TSession::ConversationOpened, this, &TServerWindow::OpenConversation);
    connect(&session_, &TSession::Closed, this, [this] { shared_.Host.RemoveWindow(*this); });
}

void TServerWindow::HandleInput(const std::string& line) {
    // Only commands enter the history; plain text goes to the session without being kept.
    if (line.starts_with('/'))
        CmdLineEdit().AddInputHistory(line);
    session_.HandleInput(line);
}

void TServerWindow::ApplyOptions() {
    const auto& settings = session_.Settings();
    ApplyTextOptions(settings, ToQFont(settings.DefaultServerFontPanel));
}

void TServerWindow::UpdateCaption() {
    const auto caption = session_.Caption();
    // The same text serves for both captions.
    SetCaption(caption, caption);
}

void TServerWindow::ZoomChannelList(bool zoomed) {
    messagePanel_->setVisible(!zoomed);
    // The sizes are set outright, so a width the user had dragged before zooming does not come
    // back. A splitter 800 pixels wide gives 662 to the messages and 135 to the list, with 3 for
    // the handle.
    if (!zoomed)
        splitter_->setSizes(
            {splitter_->width() - SizerWidth - UnzoomedChannelListWidth, UnzoomedChannelListWidth});
}

void TServerWindow::OpenConversation(TConversation* conversation, OpenedBy opener) {
    new TMessageWindow(*this, *conversation, opener);
    // A conversation that is not a channel leaves the arrangement of the windows alone, whatever
    // the option says.
    if (conversation->IsChannel() && session_.Settings().AutoTile)
        shared_.Host.Tile();
}

void TServerWindow::SetAway() {
    const auto message = AskText(this, "Set Away",
                                 "Enter a message to be delivered to any users that send you messages while "
                                 "you are away from your computer.");
    // Without an answer no command is sent, and the away state stays as it was.
    if (message)
        session_.ExecuteCommand(Concat("/AWAY ", *message));
}

} // namespace talvo
