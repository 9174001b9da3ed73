/*
 * Runs a DCC chat over one socket and shows it in its conversation. Offer listens and invites the
 * partner, while Answer connects to one; both hand their socket to Adopt, which wires its signals,
 * and reach Establish once it is connected. Received bytes pass through the framer to ShowLine,
 * which gives CTCP requests to ShowCtcp. The flag open_ is set only while the session is up: it
 * gates sending and showing, and keeps the end from being announced twice.
 */
#include "dcc/chat_link.h"

#include "base/dcc_address.h"
#include "base/file_names.h"
#include "base/keywords.h"
#include "base/tokens.h"
#include "base/utf8.h"
#include "session/conversation/user_messages.h"
#include "session/media.h"
#include "session/session.h"

namespace talvo {
namespace {

/// A longer line is shown in pieces.
constexpr std::size_t LongestLine = 4096;
constexpr std::size_t LongestKeyword = 80;
constexpr std::size_t ReadSize = 2048;
constexpr std::chrono::seconds ConnectTimeOut(30);

} // namespace

TChatLink::TChatLink(TConversation& chat)
    : QObject(&chat), chat_(chat), framer_(LongestLine, TLineFramer::Excess::NextLine) {
    chat.SetDirectLink(*this);
    connect(&chat, &TConversation::Closed, this, &TChatLink::OnChatClosed);
}

TStatus TChatLink::Offer() {
    // Port 0 leaves the choice of a free port to the system. Listening has to come before the
    // invitation, which names that port.
    if (const auto listening = listener_.Listen(0); !listening)
        return {Concat("DCC:", listening.Error)};
    connect(&listener_, &TServerSocket::Accepted, this, [this](TClientSocket* connection) {
        // The link holds a single socket, so listening ends with the first connection.
        listener_.Close();
        Adopt(connection);
        Establish(LineRole::Quiet);
    });

    auto& session = chat_.Session();
    const auto& nick = chat_.TargetName();
    const auto where = Concat(IpToDccNumber(session.Connection().Ends().LocalIP), ' ', listener_.Port());
    ShowStatus(LineRole::Quiet, "Waiting for DCC Session to be established...");
    session.AddLine(LineKind::NoteYellow, Concat("Sending ", nick, " DCC CHAT ", where, ' '));
    session.ExecuteCommand(Concat("/CTCP ", nick, " DCC CHAT chat ", where));
    return {};
}

void TChatLink::Answer(const TPeerAddress& peer) {
    Adopt(new TClientSocket(this));
    // The signals are connected before Open, so that no outcome can be missed.
    connect(connection_, &TClientSocket::Connected, this, [this] { Establish(LineRole::Message); });
    connect(connection_, &TClientSocket::ConnectFailed, this, &TChatLink::CloseDccSession);
    connect(connection_, &TClientSocket::TimedOut, this,
            [this] { chat_.Session().AddLine(LineKind::Error, "Connection attempt has timed out"); });
    ShowStatus(LineRole::Quiet, "Attempting to establish DCC session...");
    connection_->Open(peer.Address, peer.Port, ConnectTimeOut);
}

void TChatLink::SendLine(std::string_view line) {
    // A line sent before the session is up or after its end is dropped silently.
    if (open_)
        connection_->Send(Concat(line, "\r\n"));
}

void TChatLink::Adopt(TClientSocket* connection) {
    connection_ = connection;
    connection->SetReadSize(ReadSize);
    connect(connection, &TClientSocket::Read, this, &TChatLink::DCCDataIn);
    connect(connection, &TClientSocket::Disconnected, this, &TChatLink::OnDisconnected);
}

void TChatLink::Establish(LineRole role) {
    open_ = true;
    ShowStatus(role, "DCC Session established");
}

void TChatLink::OnDisconnected() {
    // Last words without a line end are still in the framer. They are shown before the notice of
    // the end, to keep the order.
    if (const auto rest = framer_.TakeRest(); !rest.empty())
        ShowLine(rest);
    ShowStatus(LineRole::Quiet, "DCC Session Closed");
    if (open_)
        CloseDccSession();
}

void TChatLink::OnChatClosed() {
    // A chat closed while still waiting never had a session to announce as closed, but its
    // listener or pending connection must still go.
    if (open_)
        CloseDccSession();
    else
        CloseSockets();
}

void TChatLink::CloseDccSession() {
    // Cleared before the sockets close, so that a Disconnected signal during the closing does not
    // lead back here.
    open_ = false;
    CloseSockets();
    chat_.Session().AddLine(LineKind::NoteYellow, "Connection closed");
}

void TChatLink::CloseSockets() {
    listener_.Close();
    // There is no connection yet while an offer waits for the partner.
    if (connection_)
        connection_->Close();
}

void TChatLink::DCCDataIn(std::string_view bytes) {
    framer_.Append(bytes);
    // The flag is tested for each line, so lines left over when the session ends are not shown
    // here.
    for (auto line = framer_.NextLine(); line && open_; line = framer_.NextLine())
        ShowLine(*line);
}

void TChatLink::ShowLine(std::string_view line) {
    while (line.ends_with('\r'))
        line.remove_suffix(1);
    // Without a closing delimiter rfind gives npos, and the request reaches to the end of the
    // line.
    if (TakePrefix(line, CtcpDelimiter))
        ShowCtcp(line.substr(0, line.rfind(CtcpDelimiter)));
    else
        chat_.AddLine(LineRole::Message, Concat('<', chat_.TargetName(), "> ", line));
}

void TChatLink::ShowCtcp(std::string_view text) {
    const auto nick = chat_.TargetName();
    // An unknown keyword is printed below, so its length is limited first.
    const auto keyword = UpperCase(CutText(NextToken(text), LongestKeyword));
    switch (LookupCtcpKeyword(keyword)) {
    case CtcpKeyword::Action:
        ShowUserMessage(chat_, MessageKind::Action, nick, {}, text);
        break;
    case CtcpKeyword::Sound: {
        // The file name is taken off first, so that only the words after it are shown: "ding.wav
        // hello" plays ding.wav and shows "hello".
        const auto fileName = RemoteFileNamePart(NextToken(text));
        ShowUserMessage(chat_, MessageKind::Sound, nick, {}, text);
        PlayMedia(chat_.Session(), MediaRequester::ChatPartner, nick, {}, fileName);
        break;
    }
    default:
        chat_.AddLine(LineRole::Message, Concat("[CTCP-", keyword, "] ", nick, ' ', text));
    }
}

void TChatLink::ShowStatus(LineRole role, std::string_view text) {
    chat_.AddLine(role, Concat(LineKind::NoteYellow, text));
}

} // namespace talvo
