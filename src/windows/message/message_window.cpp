/*
 * Joins one conversation to its window. Lines from the conversation go to the text area and typed
 * lines go back to it, while function keys and popup items go to the script interpreter with the
 * selected users. A channel gets a side pane with the nick list; a query or DCC chat takes file
 * drops on its text instead. The constructor builds the parts, connects the signals, applies the
 * settings and last hands the window to the host.
 */
#include "windows/message/message_window.h"

#include "base/message_text.h"
#include "platform/folders.h"
#include "platform/programs.h"
#include "script/interpreter.h"
#include "view/icons.h"
#include "view/input_line.h"
#include "view/qt_text.h"
#include "view/text_scroller.h"
#include "windows/message/banlist_form.h"
#include "windows/message/channel_menus.h"
#include "windows/message/channel_pane.h"
#include "windows/message/file_drops.h"
#include "windows/message/user_popups.h"
#include "windows/message/window_sizes.h"
#include "windows/server/server_window.h"

#include <QApplication>
#include <QFontDialog>
#include <QSplitter>

#include <fcntl.h>
#include <sys/stat.h>

namespace talvo {

namespace {

struct TLook {
    Icon Picture;
    FontSetting TSettings::*Font;
};

// The table is indexed by the value of the enum, so its rows must keep the order of
// MessageWindowKind.
const TLook& LookOf(MessageWindowKind kind) {
    static constexpr TLook Looks[] = {
        {Icon::Channel, &TSettings::DefaultChannelFontPanel},
        {Icon::Query, &TSettings::DefaultMessageFontPanel},
        {Icon::Chat, &TSettings::DefaultDccChatFontPanel},
    };
    return Looks[static_cast<int>(kind)];
}

// Only a query that the user did not open can start out of the way. AutoMinNewMsgs is asked first:
// with both settings on, the window starts Minimized, not Behind.
TWindowHost::Opening OpeningOf(const TConversation& conversation, OpenedBy opener) {
    using enum TWindowHost::Opening;
    if (conversation.Kind() != MessageWindowKind::Query || opener == OpenedBy::User)
        return Active;
    const auto& settings = conversation.Session().Settings();
    return settings.AutoMinNewMsgs ? Minimized : settings.NoMsgInterrupts ? Behind : Active;
}

} // namespace

TMessageWindow::TMessageWindow(TServerWindow& server, TConversation& conversation, OpenedBy opener)
    : TFrameWindow(InputMenu::Conversation), server_(server), conversation_(conversation),
      splitter_(new QSplitter),
      channelMenu_(MakeChannelMenu(conversation, this, [this] { ToggleKeepOnTop(); })) {
    setObjectName("MessageWindow");
    setWindowIcon(LoadIcon(LookOf(conversation.Kind()).Picture));
    // BuildLayout and BuildTextPaneMenu test channelPane_, so it is settled before them. Without a
    // pane the whole text area stands for one nick, which is asked for anew at each drag event
    // with files.
    if (conversation.IsChannel())
        channelPane_ = new TChannelPane(server, conversation);
    else
        AcceptFileDrops(*TextScroller().viewport(), conversation,
                        [this](QPoint) { return conversation_.TargetName(); });
    BuildLayout();

    QMenu* textPaneMenu = BuildTextPaneMenu();
    // The user's items go to the nick list's menu in a channel and to the text menu in a query.
    if (conversation.Kind() != MessageWindowKind::DccChat)
        userPopups_ = new TUserPopups(
            channelPane_ ? *channelPane_->Menu() : *textPaneMenu, [this](const auto& commands) {
                server_.Interpreter().RunPopup(conversation_, commands, SelectedUsers());
            });
    BuildUserPopups();

    FollowConversation();
    FollowInput();
    CmdLineEdit().SetMultiLine(conversation.Session().Settings().MultiLineEditors);
    ApplyDisplayOptions();
    UpdateCaption();
    // Comes last, so that the host receives a window that already has its menus, font and caption.
    server.Shared().Host.AddWindow(*this, OpeningOf(conversation, opener));
}

QSize TMessageWindow::DefaultSize(QSize area) const {
    return LoadWindowSize(conversation_, area);
}

// Leaves only a conversation that is still open; the Closed handler in FollowConversation is what
// takes the window from the host.
bool TMessageWindow::RequestClose() {
    if (!conversation_.IsClosed())
        conversation_.Leave();
    return true;
}

// Can be called again, since Rebuild drops the earlier items; it does nothing for a DCC chat.
void TMessageWindow::BuildUserPopups() {
    if (userPopups_)
        userPopups_->Rebuild(ParsePopups(server_.Shared().Library.Popups.Lines()));
}

void TMessageWindow::BuildLayout() {
    splitter_->setHandleWidth(Margin);
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(&TextScroller());
    splitter_->setStretchFactor(0, 1);
    if (channelPane_)
        splitter_->addWidget(channelPane_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin);
    layout->addWidget(splitter_, 1);
    layout->addWidget(&CmdLineEdit());
}

QMenu* TMessageWindow::BuildTextPaneMenu() {
    auto* menu = Named<QMenu>("TextPanePopupMenu", this);
    keepOnTopItem_ = AddCheckItem(menu, "KeeponTop1", "Keep on Top", [this](bool) { ToggleKeepOnTop(); });
    keepOnTopItem_->setStatusTip("Makes the channel/chat window stay on top of all the other windows");
    AddMenuItem(menu, "SetFont1", "Set Font...", [this] {
        ChooseFont();
    })->setStatusTip("Set the font for the current channel");
    AddMenuItem(menu, "SavesAsDefSize", "Saves as Default Window Size", [this] { SaveDefaultSize(); });
    auto* multiLine = AddCheckItem(menu, "MultiLineInputEditor1", "MutiLine Input Editor",
                                   [this](bool on) { CmdLineEdit().SetMultiLine(on); });
    // Connected before the constructor calls SetMultiLine, so a change signalled there also
    // reaches the check mark.
    connect(&CmdLineEdit(), &TInputLine::MultiLineChanged, multiLine, &QAction::setChecked);
    menu->addSeparator();
    AddMenuItem(menu, "ClearWindow1", "Clear Window", [this] { TextScroller().Clear(); });
    AddMenuItem(menu, "Rewraptextinwindow1", "Rewrap text to fit", [this] { TextScroller().Rewrap(); });
    AddMenuItem(menu, "EditNotes1", "Edit Notes...", [this] { EditNotes(); });
    if (channelPane_) {
        menu->addSeparator();
        AddChannelOptions(menu, *channelPane_, [this] { MoveChannelPane(); });
    }
    AttachPopupMenu(&TextScroller(), menu);
    return menu;
}

void TMessageWindow::FollowConversation() {
    connect(&conversation_, &TConversation::LineAdded, this, &TMessageWindow::AddLine);
    connect(&conversation_, &TConversation::ClearRequested, &TextScroller(), &TTextScroller::Clear);
    connect(&conversation_, &TConversation::CaptionChanged, this, &TMessageWindow::ScheduleCaption);
    connect(&conversation_, &TConversation::BanListReceived, this,
            [this](const StringList& entries) { ShowBanList(conversation_, entries, this); });
    connect(&conversation_, &TConversation::Closed, this,
            [this] { server_.Shared().Host.RemoveWindow(*this); });
    connect(&conversation_.Session(), &TSession::OptionsApplied, this, &TMessageWindow::ApplyDisplayOptions);
}

void TMessageWindow::FollowInput() {
    connect(&CmdLineEdit(), &TInputLine::LineEntered, this, [this](const std::string& line) {
        // The history keeps the line as CloseOpenAttributes returns it; the conversation gets it
        // as entered.
        CmdLineEdit().AddInputHistory(CloseOpenAttributes(line));
        conversation_.HandleInput(line);
    });
    connect(&CmdLineEdit(), &TInputLine::FunctionKeyPressed, this, [this](const std::string& name) {
        server_.Interpreter().RunKeyAlias(conversation_, name, SelectedUsers());
    });
}

void TMessageWindow::AddLine(std::string_view line, LineRole role) {
    TextScroller().AddLine(line);
    // A Quiet line is shown, but neither marks activity nor beeps.
    if (role == LineRole::Quiet)
        return;
    NoteActivity();
    // With the setting on, any other line beeps in an inactive window. In the active one only a
    // Message beeps, and only while the application is not in front.
    if (conversation_.Session().Settings().BeepOnInactive &&
        (!IsActive() || (role == LineRole::Message && qApp->applicationState() != Qt::ApplicationActive)))
        QApplication::beep();
}

void TMessageWindow::UpdateCaption() {
    SetCaption(conversation_.Caption(), conversation_.TabText());
}

void TMessageWindow::ApplyDisplayOptions() {
    const auto& settings = conversation_.Session().Settings();
    // A font chosen for this window wins over the setting for its kind, so it survives later
    // changes of the options.
    const QFont font = ownFont_.value_or(ToQFont(settings.*LookOf(conversation_.Kind()).Font));
    ApplyTextOptions(settings, font);
    if (channelPane_)
        channelPane_->SetListFont(font);
}

// Empty without a nick list, so popups and key aliases in a query run with no users.
UserList TMessageWindow::SelectedUsers() const {
    return channelPane_ ? channelPane_->SelectedUsers() : UserList();
}

// A window kept on top is a top-level one, so isWindow() holds the state. The check mark is set
// from the result, because the channel menu calls this too.
void TMessageWindow::ToggleKeepOnTop() {
    server_.Shared().Host.SetKeepOnTop(*this, !isWindow());
    keepOnTopItem_->setChecked(isWindow());
}

void TMessageWindow::ChooseFont() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, CmdLineEdit().font(), this);
    if (!chosen)
        return;
    ownFont_ = font;
    ApplyDisplayOptions();
}

void TMessageWindow::SaveDefaultSize() {
    if (const TStatus saved = SaveWindowSize(conversation_, Shell().size()); !saved)
        conversation_.Session().Questions().ShowError(saved.Error);
}

// Swaps the text and the pane: adding the first widget again moves it to the end. The sizes are
// reversed with them, so {600, 150} becomes {150, 600} and each part keeps its width. A second
// call swaps them back.
void TMessageWindow::MoveChannelPane() {
    auto sizes = splitter_->sizes();
    splitter_->addWidget(splitter_->widget(0));
    std::reverse(sizes.begin(), sizes.end());
    splitter_->setSizes(sizes);
}

void TMessageWindow::EditNotes() {
    // O_CREAT without O_TRUNC makes a missing file and keeps the notes in an existing one.
    const auto path = ProgramDirFile({}, "notes.txt");
    // The desktop opens only a file that exists.
    OpenRegularFile(path, O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    if (const TStatus opened = OpenWithDesktop(path); !opened)
        conversation_.Session().AddLine(
            Concat("Unable to load ", DesktopOpener, " ", path, " Error: ", opened.Error));
}

} // namespace talvo
