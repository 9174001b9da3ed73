/*
 * Runs a whole client against a fake network, a fake desktop and a clock that moves on request,
 * and drives it with a small script language. Play cuts the input into lines that start with a
 * percent sign, which name an entry of steps_, and the text between them, which goes to the
 * caller's action. Steps and sent bytes end by delivering pending events, so their effects show
 * before the next piece. A target sets its options, distrusts the input if it wants to, logs in,
 * adds its own steps and then plays.
 */
#include "support/client.h"

#include "dcc/bio_card.h"
#include "platform/folders.h"
#include "support/event_loop.h"
#include "support/scratch_folder.h"
#include "support/target.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Role = TFakeNetwork::Role;

constexpr char StepMark = '%';
constexpr std::string_view UsualAnswer = "notes.txt";

/// The options that the core looks at. `EnableEverything` gives each its `Initially`.
constexpr struct {
    std::string_view Name;
    // A pointer to the member lets EnableEverything and Toggle share one table, so an option added
    // here works in both.
    bool TSettings::*Option;
    bool Initially = true;
} Switches[] = {
    {"accept", &TSettings::AutoAcceptDCC},
    {"autoop", &TSettings::EnableAutoOp},
    {"banprotect", &TSettings::EnableBanProtect},
    {"beep", &TSettings::BeepOnNotices},
    {"chatlog", &TSettings::LogDCCChats},
    {"confirm", &TSettings::ConfirmKicks},
    {"deop", &TSettings::DeopOnBan},
    {"enhanced", &TSettings::EnhancedEvents},
    {"flood", &TSettings::EnableFloodControl, false},
    {"hidejoins", &TSettings::HideJoinsParts, false},
    {"hidenick", &TSettings::HideOwnNick, false},
    {"hideping", &TSettings::HideServerPingPong, false},
    {"highlight", &TSettings::HiliteOwnMsgChkBox},
    {"highlightbeep", &TSettings::HiliteBeepChkBox},
    {"ignore", &TSettings::IgnoreEnabled},
    {"join", &TSettings::AutoJoin},
    {"log", &TSettings::LogChannels},
    {"notify", &TSettings::EnableNotifyChkBox},
    {"protect", &TSettings::EnableProtect},
    {"querylog", &TSettings::LogPrivMsg},
    {"reconnect", &TSettings::AutoReconnect},
    {"rejoin", &TSettings::AutoRejoin},
    {"sound", &TSettings::EnableSounds},
    {"whois", &TSettings::AutoWhoisOnMsg},
};

// Leaves the user as a plain member of #hall and as an operator of #den, so that commands and
// events are met both with and without operator rights.
constexpr std::string_view Greeting = ":irc.test 001 me :Welcome\n"
                                      ":irc.test 376 me :End of MOTD\n"
                                      ":me!u@home JOIN #hall\n"
                                      ":irc.test 353 me = #hall :me @ann\n"
                                      ":irc.test 366 me #hall :End\n"
                                      ":ann!a@ann.test PRIVMSG me :hello\n"
                                      ":me!u@home JOIN #den\n"
                                      ":irc.test 353 me = #den :@me @ann +bob cy X\n"
                                      ":irc.test 366 me #den :End\n";

// The path is relative to the scratch folder and must not be empty. A file has to lie directly in
// downloads, so downloads/sub/a.txt is refused, while copies admits any depth because only the
// first part is compared. The user's own card is kept out, as no stranger may replace it.
bool MayComeFromTheNetwork(const fs::path& file) {
    const auto folder = file.parent_path();
    const auto name = file.filename().string();
    return folder == "downloads" || *file.begin() == "copies" ||
           (folder == "logs" && name.ends_with(".log")) ||
           (folder == "data/talvo" && IsCardName(name) && name != OwnCardName);
}

} // namespace

// Turns an accepted file that already exists into a resumed one. Without this the resume path
// would not be chosen here; downloads/half.txt gives it a file to work on.
TFileAnswer TClient::TDesktop::ConfirmFile(std::string_view nick, const std::string& path) {
    auto answer = TFakeDesktop::ConfirmFile(nick, path);
    if (answer.Choice == FileChoice::Accept && FileExists(path))
        answer.Choice = FileChoice::Resume;
    return answer;
}

// Starts nothing in either case. It fails the check if the input is distrusted and otherwise
// returns a default status.
TStatus TClient::TDesktop::RunProgram(const StringList& arguments) {
    Require(!Distrustful, "text from the network starts no program", JoinLines(arguments));
    return {};
}

TClient::TClient()
    : Session(DefaultProfileFile(),
              {.ServerPref = "192.0.2.1:6667",
               .Name = "My Name",
               .EMail = "u@home",
               .Nick1 = "me",
               .Nick2 = "me2"},
              desktop_) {
    // A missing file is no error here, as most targets do not write one.
    std::ignore = Library.Aliases.Load();
    std::ignore = Library.Popups.Load();
    desktop_.Servers.push_back(&Interpreter);
    desktop_.Answer = UsualAnswer;
    desktop_.Url = "http://talvo.example/";
    // Asks for the window at each call, because the "window" step and closed windows change the
    // answer.
    desktop_.Window = [this] { return Window(); };
    // The newest socket is marked as the server's while it is still connecting, so that FromServer
    // reaches it and not a peer. A reconnect gets the role in the same way.
    QObject::connect(&Session.Connection(), &TConnection::SocketInfo, [this](TSockInfo state) {
        if (state == TSockInfo::Connecting)
            network_.SetRoleOfNewest(Role::Server);
    });
    ReadWhatIsShown();
    AddCommonSteps();
}

TClient::~TClient() {
    // Cleared first, so that a question asked during closing cannot run another step on a client
    // that is being taken down.
    desktop_.WhileAsking = {};
    Session.Close();
    // Handles what closing has queued while the members are still alive.
    DeliverEvents();
}

/// Copies each text as a window would, which lets the sanitizer see one that dangles.
void TClient::ReadWhatIsShown() {
    // Captured by value below, since the connections outlive this function.
    const auto show = [this](std::string_view text) { lastShown_ = text; };
    QObject::connect(&Session, &TSession::LineAdded, show);
    QObject::connect(&Session, &TSession::MessageShown, show);
    QObject::connect(&Session, &TSession::CaptionChanged, [=, this] { show(Session.Caption()); });
    // Conversations open later on, so each is hooked up at the moment it appears.
    QObject::connect(&Session, &TSession::ConversationOpened, [=](TConversation* window) {
        QObject::connect(window, &TConversation::LineAdded, show);
        QObject::connect(window, &TConversation::CaptionChanged,
                         [=] { show(window->TabText() + window->Caption()); });
    });
    QObject::connect(&Session.ChannelList(), &TChannelList::Changed, [=, &list = Session.ChannelList()] {
        for (std::size_t row = 0; row < list.Size(); ++row)
            show(list.At(row).Topic);
    });
    // Reads a received card as a viewer would, which puts the stranger's bytes through the
    // decoder.
    QObject::connect(&Dcc, &TDcc::BioCardReceived, [](const std::string& path) {
        TBioCard card;
        std::ignore = LoadBioCard(path, card);
    });
}

// Changes settings and files only. The targets call it before LogIn, so that the greeting already
// meets the logs, lists and events.
void TClient::EnableEverything() {
    auto& settings = Session.Settings();
    for (const auto& row : Switches)
        settings.*row.Option = row.Initially;
    settings.HighlightList = {"me", "urgent"};
    settings.NotifyList = {"ann", "dee"};
    settings.IgnoreList = {"troll!*@*"};
    settings.AutoopList = {"dee!*@*"};
    settings.ProtectList = {"me!*@*", "ann!*@*"};
    settings.LogDirectory = FullPath("logs");
    settings.DefaultDCCGetPath = FullPath("downloads");
    settings.SoundPath = FullPath("sounds");
    fs::create_directory("logs");
    fs::create_directory("copies");
    PutFile("downloads/half.txt", "first half");
    PutFile("sounds/ding.wav", "");
    PutFile("sounds/tune.mid", "");
    PutFile(OwnCardPath(), EncodeBioCard({.Lines = {"That is me"}}));
    Library.Events.SetEventsEnabled(true);
}

void TClient::LogIn() {
    Session.Connection().Connect();
    // The connection is completed by events, so the check below would fail without this.
    DeliverEvents();
    Require(Session.Connection().IsConnected(), "the fake server can be reached");
    FromServer(Greeting);
}

// To be called after EnableEverything, which itself writes files that the rule does not admit,
// such as sounds/ding.wav.
void TClient::DistrustInput() {
    desktop_.Distrustful = true;
    TScratchFolder::Current().Enforce(MayComeFromTheNetwork);
    const auto checkSound = [](const std::string& path) {
        // Compares the direct parent, so a path that climbs out of the folder fails, and so does
        // one in a subfolder.
        Require(fs::path(path).parent_path() == FullPath("sounds"), "sounds come from their folder", path);
    };
    QObject::connect(&Session, &TSession::WaveRequested, checkSound);
    QObject::connect(&Session, &TSession::MediaRequested,
                     [=](std::string_view, const std::string& path) { checkSound(path); });
}

// Replaces the whole table, so it must run before a target adds steps of its own. The constructor
// sees to that.
void TClient::AddCommonSteps() {
    steps_ = {
        {"wait", [this](auto) { Wait(1s); }},
        {"server", [this](auto line) { FromServer(Concat(line, "\r\n")); }},
        {"drop", [this](auto) { network_.HangUp(Role::Server); }},
        {"call", [this](auto) { network_.CallListeners(); }},
        {"peer", [this](auto bytes) { FromPeers(bytes); }},
        {"stall", [this](auto) { network_.ToggleStall(); }},
        {"hangup", [this](auto) { network_.HangUp(Role::Peer); }},
        {"reset", [this](auto) { network_.Reset(Role::Peer); }},
        {"toggle", [this](auto option) { Toggle(option); }},
        {"window", [this](auto number) { window_ = static_cast<std::size_t>(TextToNumber(number)); }},
        // An answer is the user's own text and may be a command, so the network does not get to word it.
        {"answer", [this](auto text) { desktop_.Answer = desktop_.Distrustful ? UsualAnswer : text; }},
        {"cancel", [this](auto) { desktop_.Answer.reset(); }},
        {"exit", [this](auto) { desktop_.Exit(); }},
        {"close",
         [this](auto) {
             if (auto* window = Window())
                 window->Leave();
         }},
        {"meanwhile",
         [this](auto step) { desktop_.WhileAsking = [=, this] { InEventLoop([&] { TakeStep(step); }); }; }},
    };
}

// For "hi\n%wait\nyo" the action gets "hi\n", the step "wait" runs, and the action gets "yo". Play
// stops early once the session is closed.
void TClient::Play(std::string_view input, const Action& takeText) {
    while (!input.empty() && !Session.IsClosed()) {
        const bool isStep = input.starts_with(StepMark);
        // A percent sign counts only at the start of a line; elsewhere it is ordinary text.
        const auto end = isStep ? input.find('\n') : input.find(Concat('\n', StepMark));
        // Without the test, adding 1 to npos would wrap to 0, the piece would be empty and the
        // loop would never end.
        auto piece = input.substr(0, end == input.npos ? end : end + 1);
        input.remove_prefix(piece.size());
        if (isStep) {
            TakeSuffix(piece, "\n");
            TakeStep(piece.substr(1));
        } else {
            takeText(piece);
        }
    }
    // Gives timers and queued events that the last piece set off a chance to run under the checks.
    Wait(1s);
}

void TClient::TakeStep(std::string_view line) {
    // NextToken takes the name off the line, so the step gets only what follows it. Unknown names
    // are ignored, which keeps every input valid.
    const auto step = steps_.find(NextToken(line));
    if (step == steps_.end())
        return;
    step->second(line);
    DeliverEvents();
}

void TClient::Toggle(std::string_view option) {
    auto& settings = Session.Settings();
    for (const auto& row : Switches)
        if (row.Name == option)
            settings.*row.Option = !(settings.*row.Option);
    // The next three names are not plain switches and so are missing from the table. Destinations
    // and ban masks move on by one and wrap from the last to the first.
    if (option == "notices")
        settings.PrivateNoticeDest =
            NoticeDestination((int(settings.PrivateNoticeDest) + 1) % NoticeDestinationCount);
    if (option == "bans")
        settings.DefaultBanMethod = BanMaskKind((int(settings.DefaultBanMethod) + 1) % BanMaskKindCount);
    if (option == "events")
        Library.Events.SetEventsEnabled(!Library.Events.EventsEnabled());
    // Runs even for an unknown name, so an input can also apply unchanged options.
    Session.ApplyOptions();
}

void TClient::FromServer(std::string_view bytes) {
    network_.Send(Role::Server, bytes);
    DeliverEvents();
}

void TClient::FromPeers(std::string_view bytes) {
    network_.Send(Role::Peer, bytes);
    DeliverEvents();
}

void TClient::Wait(Milliseconds duration) {
    // The clock moves first, so that timers which are now due fire in the delivery that follows.
    clock_.Advance(duration);
    DeliverEvents();
}

TConversation* TClient::Window() const {
    const auto windows = Session.Conversations();
    // Counts from the end of the list: with two windows, 0 gives index 1, 1 gives index 0, and 2
    // gives null. A negative number from the "window" step turns into a huge one and gives null as
    // well, so callers have to test the result.
    return window_ < windows.size() ? windows[windows.size() - 1 - window_] : nullptr;
}

} // namespace talvo
