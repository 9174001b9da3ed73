// The link to the server, from the first attempt through the login to the shutdown.
#pragma once

#include "base/line_framer.h"
#include "platform/client_socket.h"
#include "session/conversation/mode_letters.h"

namespace talvo {

class TSession;

enum class ConnectionState { Idle, Connecting, Connected, LoggedIn };

/// What is known of the two ends. It outlasts the connection.
struct TLinkEnds {
    std::string ServerHost;
    std::string LocalHostName;
    std::string LocalAddress;
    std::uint32_t LocalIP = 0; ///< 0 on an IPv6 connection
};

/// What the server has told so far. Every connection starts without it.
struct TServerFacts {
    TModeLetters ModeLetters;
    StringList NamesBuffer; ///< of the names reply that is arriving
};

class TConnection : public QObject {
    Q_OBJECT

public:
    TConnection(TSession& session, std::string serverEntry);

    /// Where `Connect` goes: "host:port", perhaps followed by a network tag.
    const std::string& ServerEntry() const { return serverEntry_; }
    void SetServerEntry(std::string_view entry);

    /// Begins an attempt, or cancels the one that is under way.
    void Connect();
    /// Says goodbye. The server then closes the connection.
    void Disconnect();
    /// Drops the connection and everything that depends on it.
    void Shutdown();
    /// Drops the connection and its queued lines, and stops its timers, without a word to the user.
    void Abandon();
    /// Keeps the coming disconnect from leading to a new attempt.
    void SetQuitting() { quitting_ = true; }

    ConnectionState State() const { return state_; }
    bool IsConnected() const { return state_ >= ConnectionState::Connected; }
    /// `Disconnect` was called, and the server has not closed yet.
    bool IsDisconnecting() const { return disconnecting_; }

    const std::string& ServerName() const { return serverName_; }
    const TLinkEnds& Ends() const { return ends_; }
    TServerFacts& Facts() { return facts_; }

    /// Sends one protocol line past the send queue. Whatever it holds, it leaves as one line that fits.
    void Write(std::string_view line);
    /// Parses every line that `bytes` complete.
    void Receive(std::string_view bytes);

    // The steps of the login that the server's replies drive
    void Welcome(std::string_view serverName, std::string_view nick);
    void RetryNick();
    void CompleteLogin();

signals:
    void StateChanged();
    void ServerEntryChanged();
    void SocketInfo(talvo::TSockInfo state);
    void ShutDown();

private:
    void SetState(ConnectionState state);
    void SetServerName(std::string_view name);
    void OnConnected();
    void OnDisconnected(const std::string& error);
    void Fail(std::string_view message);
    void SendLogin();
    void LookUpServerName(const std::string& address);

    TSession& session_;
    TClientSocket socket_;
    TLineFramer framer_;
    std::string serverEntry_;
    std::string serverName_;
    TLinkEnds ends_;
    TServerFacts facts_;
    ConnectionState state_ = ConnectionState::Idle;
    unsigned serial_ = 0; ///< tells a connection from the next one, across a prompt or a script
    bool welcomed_ = false;
    bool quitting_ = false;
    bool disconnecting_ = false;
    bool altNickTried_ = false;
};

/// The longest protocol line, without its CR LF.
inline constexpr std::size_t MaxLineLength = 510;

} // namespace talvo
