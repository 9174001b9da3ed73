/*
 * Runs one server link at a time, from the attempt through login to shutdown. Socket signals move
 * the state forward, received bytes become lines for the parser, and the server's replies come
 * back as `Welcome`, `RetryNick` and `CompleteLogin`. Failures and disconnects go through
 * `Shutdown`, whose core `Abandon` resets what belongs to one connection. Prompts, scripts and
 * lookups can outlast a connection, so code that waits on them compares `serial_` before and
 * after.
 */
#include "session/connection.h"

#include "base/tokens.h"
#include "base/utf8.h"
#include "platform/lookup.h"
#include "session/parser.h"
#include "session/session.h"
#include "settings/server_list.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr std::size_t LongestReceivedLine = 16383;
constexpr std::size_t ServerNameLimit = 80;

std::string Describe(const TEndpoint& end) {
    return Concat("IP  : ", end.Address, " Port: ", end.Port);
}

} // namespace

TConnection::TConnection(TSession& session, std::string serverEntry)
    : session_(session), framer_(LongestReceivedLine, TLineFramer::Excess::Dropped),
      serverEntry_(std::move(serverEntry)) {
    connect(&socket_, &TClientSocket::Info, this, &TConnection::SocketInfo);
    connect(&socket_, &TClientSocket::Connected, this, &TConnection::OnConnected);
    connect(&socket_, &TClientSocket::Read, this, &TConnection::Receive);
    connect(&socket_, &TClientSocket::Disconnected, this, &TConnection::OnDisconnected);
    connect(&socket_, &TClientSocket::TimedOut, this, [this] { Fail("Connection Timed Out"); });
    connect(&socket_, &TClientSocket::ConnectFailed, this, [this](const std::string& error) {
        session_.AddLine(LineKind::Error, error);
        Fail(Concat("Unable to connect to ", ends_.ServerHost));
    });
}

void TConnection::SetServerEntry(std::string_view entry) {
    // The exchange returns the old entry, which is then compared with the new one, so an unchanged
    // entry raises no signal.
    if (std::exchange(serverEntry_, std::string(entry)) != serverEntry_)
        emit ServerEntryChanged();
}

void TConnection::SetState(ConnectionState state) {
    state_ = state;
    emit StateChanged();
}

void TConnection::SetServerName(std::string_view name) {
    serverName_ = CutText(name, ServerNameLimit);
    emit session_.CaptionChanged();
}

void TConnection::Connect() {
    // Noted first because `Shutdown` sets the state to Idle. During an attempt the call only
    // cancels, while on a live connection it drops the link and goes on to a new attempt.
    const bool cancels = state_ == ConnectionState::Connecting;
    if (state_ != ConnectionState::Idle)
        Shutdown();
    if (cancels || session_.IsClosed())
        return;

    const auto server = TServerEntry::ParseAddress(serverEntry_);
    const auto port = ParsePort(server.Port);
    if (server.Host.empty())
        return session_.AddLine(LineKind::Error, " No server specified");
    if (server.Port.empty())
        return session_.AddLine(LineKind::Error, " No port specified");
    if (!port)
        return session_.AddLine(LineKind::Error, Concat(" Invalid port: ", server.Port));

    session_.AddLine(LineKind::NoteBlue,
                     Concat("*Attempting to connect to ", server.Host, " on port ", server.Port));
    session_.AddLine(LineKind::NoteBlue, SocketLayerDescription);
    ends_.ServerHost = server.Host;
    // A quit that ended the previous connection must not keep this one from reconnecting.
    quitting_ = false;
    SetState(ConnectionState::Connecting);
    socket_.Open(server.Host, *port, std::chrono::seconds(TextToNumber(session_.Settings().ConnectTimeout)));
}

void TConnection::OnConnected() {
    const auto local = socket_.Local();
    const auto remote = socket_.Remote();
    const auto machine = LocalMachineName();
    const auto words = Tokens(machine);
    // Only the first word is used, because blanks separate the fields of the USER line. A machine
    // name without words falls back to the address.
    ends_.LocalHostName = words.empty() ? local.Address : words.front();
    ends_.LocalAddress = local.Address;
    ends_.LocalIP = local.IPv4;
    session_.AddLine(LineKind::NoteBlue, Concat("Local Host is ", ends_.LocalHostName));
    session_.AddLine(LineKind::NoteBlue, Describe(local));
    session_.AddLine(LineKind::NoteBlue, Describe(remote));

    SetState(ConnectionState::Connected);
    // The name typed by the user serves until the lookup or the server's welcome supplies another.
    SetServerName(ends_.ServerHost);
    SendLogin();
    LookUpServerName(remote.Address);
}

void TConnection::SendLogin() {
    const auto& user = session_.User();
    // The protocol wants the password ahead of NICK and USER.
    if (!user.Password.empty())
        Write(Concat("PASS :", user.Password));
    Write(Concat("NICK :", user.Nick));
    Write(
        Concat("USER ", user.UserName, ' ', ends_.LocalHostName, ' ', ends_.ServerHost, " :", user.RealName));
}

void TConnection::LookUpServerName(const std::string& address) {
    LookUpHost(address, this, [this, serial = serial_](const TLookupResult& result) {
        // The answer may come late. It is ignored if another connection has begun, or if the
        // server has already given its own name.
        if (serial == serial_ && !welcomed_ && result.Error.empty())
            SetServerName(result.Name);
    });
}

void TConnection::Welcome(std::string_view serverName, std::string_view nick) {
    welcomed_ = true;
    if (!nick.empty())
        session_.SetNewNick(nick);
    SetServerName(serverName);
}

void TConnection::RetryNick() {
    if (state_ != ConnectionState::Connected)
        return;
    auto nick = session_.User().AltNick;
    // An empty alternate nickname leads straight to the prompt, and so does a conflict after the
    // alternate was used.
    if (!nick.empty() && !std::exchange(altNickTried_, true)) {
        session_.AddLine(LineKind::NoteBlue, Concat("Attempting to log in using alternate nickname: ", nick));
    } else {
        const auto serial = serial_;
        const auto answer = session_.Questions().AskText(
            "Nickname Conflict",
            "Your nickname is in conflict with other users on the server. You must enter a new unique "
            "nickname or you will be disconnected.",
            "");
        // The connection may have ended while the prompt was open. This is checked before the
        // answer, since cancelling an outdated prompt must not shut down a newer connection.
        if (serial != serial_)
            return;
        if (!answer)
            return Shutdown();
        nick = *answer;
    }
    session_.SetNewNick(nick);
    Write(Concat("NICK :", nick));
}

// Joins the login to normal work. The state stays Connected while the automatic commands run, so a
// connection lost among them does not reconnect by itself.
void TConnection::CompleteLogin() {
    if (state_ != ConnectionState::Connected)
        return;
    const auto serial = serial_;
    session_.AddBlock(LineKind::NoteRed, "You are now logged on. Enjoy");
    session_.ExecuteCommand(
        Concat("/MODE ", session_.Nick(), ' ', BuildUserModes(session_.User().UserModes)));
    for (const auto& line : LoadAutoExec(TIniFile(session_.ProfileName())))
        if (serial == serial_)
            session_.InterpretCommand(line);
    if (serial != serial_)
        return;

    SetState(ConnectionState::LoggedIn);
    session_.SendQueue().ApplyOptions();
    session_.NotifyWatch().ApplyOptions();
    if (session_.Settings().EnableNotifyChkBox)
        session_.NotifyWatch().Check();
}

void TConnection::Write(std::string_view line) {
    if (!socket_.IsConnected())
        return session_.AddLine(LineKind::Error, "Not connected");
    if (line.size() > MaxLineLength)
        session_.AddLine(LineKind::Error,
                         Concat("Line too long: only its first ", MaxLineLength, " bytes were sent"));
    // Cutting comes first and the replacement swaps one character for one, so the length stays
    // within the limit. With CR LF, 510 bytes make the 512 that IRC allows.
    std::string wire(CutText(line, MaxLineLength));
    std::ranges::replace_if(
        wire, [](char c) { return Blanks.Holds(c); }, ' ');
    socket_.Send(wire + "\r\n");
}

void TConnection::Receive(std::string_view bytes) {
    framer_.Append(bytes);
    // Bytes after the last complete line wait in the framer for the next call. Each line is
    // fetched only after the previous one was parsed, because parsing may end the connection.
    while (const auto line = framer_.NextLine())
        ParseMessage(session_, *line);
}

void TConnection::Disconnect() {
    session_.NotifyWatch().Pause();
    disconnecting_ = IsConnected();
    // The state itself does not change here, so listeners are told separately that
    // `IsDisconnecting` may have.
    emit StateChanged();
    session_.ExecuteCommand(Concat("/QUIT ", session_.Settings().LogOffMessage));
}

void TConnection::OnDisconnected(const std::string& error) {
    // Decided before `Shutdown`, which resets the state. Only a completed login that the user did
    // not quit leads to a new attempt.
    const bool reconnects =
        state_ == ConnectionState::LoggedIn && !quitting_ && session_.Settings().AutoReconnect;
    if (!error.empty())
        session_.AddLine(LineKind::Error, error);
    Shutdown();
    if (reconnects)
        Connect();
}

void TConnection::Fail(std::string_view message) {
    session_.AddLine(LineKind::Error, message);
    Shutdown();
}

// `Abandon` comes before the windows close and the signals go out, so whoever reacts to them finds
// the connection already Idle.
void TConnection::Shutdown() {
    session_.AddLine(LineKind::NoteBlue, "**** SHUTDOWN ***");
    Abandon();
    session_.CloseOwnWindows();
    emit session_.CaptionChanged();
    emit session_.BeepRequested();
    emit ShutDown();
}

void TConnection::Abandon() {
    // Raised first, so that whatever still waits on the old connection can tell that it is over.
    ++serial_;
    socket_.Close();
    // An unfinished line must not become the start of the next connection's first line.
    framer_.TakeRest();
    facts_ = {};
    welcomed_ = false;
    disconnecting_ = false;
    // Raises `StateChanged`, so the facts and flags above have to be reset by now.
    SetState(ConnectionState::Idle);

    session_.SendQueue().Clear();
    session_.SendQueue().ApplyOptions();
    session_.NotifyWatch().Reset();
    // Channels that had arrived so far are still published, and the list stops counting as
    // arriving.
    session_.ChannelList().Abort();
}

} // namespace talvo
