// A TCP connection that never blocks and never drops bytes that it accepted.
#pragma once

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/timer.h"

#include <QObject>
#include <QSocketNotifier>

#include <cstdint>

namespace talvo {

enum class TSockInfo {
    Inactive,
    LookingUp,
    Connecting,
    Connected,
    Waiting,
    Reading,
    Sending,
    Closed,
    TimedOut,
    Accepted,
    Error
};

std::string_view SocketStateName(TSockInfo state);

inline constexpr std::string_view SocketLayerDescription = "Linux TCP/IP sockets";

struct TEndpoint {
    std::string Address;
    std::uint16_t Port = 0;
    std::uint32_t IPv4 = 0; ///< a.b.c.d with a in the highest byte; 0 for an IPv6 address
};

/// `Info` is raised from inside `Open` and `Close` too; every other event comes from the event loop.
/// The socket is already closed when it raises `ConnectFailed`, `TimedOut` or `Disconnected`.
class TClientSocket : public QObject {
    Q_OBJECT

public:
    explicit TClientSocket(QObject* parent = nullptr);
    /// Takes over a connection that a listener accepted.
    TClientSocket(TDescriptor connection, QObject* parent);
    ~TClientSocket() override;

    /// Looks the host up and connects to it. A time-out of 0 waits as long as the system does.
    void Open(std::string_view host, std::uint16_t port, std::chrono::seconds timeOut);

    /// Abandons an attempt or ends the connection. No event follows; unsent bytes still leave.
    void Close();

    bool IsConnected() const { return connected_; }

    /// Sends at once what the system takes and keeps the rest for later. Does nothing when not connected.
    void Send(std::string_view bytes);
    bool HasUnsent() const { return !unsent_.empty(); }

    /// The most bytes that one `Read` event brings.
    void SetReadSize(std::size_t size) { readSize_ = size; }

    TEndpoint Local() const;
    TEndpoint Remote() const;

signals:
    /// Never `Reading` or `Sending`: those would change too fast for anyone to read.
    void Info(talvo::TSockInfo state);
    void Connected();
    void ConnectFailed(const std::string& error);
    void TimedOut();
    /// Not raised again before its handlers return: while one sits in a dialog, data and the peer's
    /// close wait, in order.
    void Read(std::string_view bytes);
    /// The bytes that `Send` had to keep have left.
    void Drained();
    /// `error` is empty when the peer closed in good order.
    void Disconnected(const std::string& error);

private:
    void ConnectToNextAddress(int lastError);
    void FinishConnecting();
    void Fail(const std::string& error);
    void GiveUp();
    void Adopt(TDescriptor descriptor);
    void Release();
    void UpdateNotifiers();
    void OnReadable();
    bool ReadOnce();
    void OnWritable();
    bool Flush();

    TDescriptor descriptor_;
    QSocketNotifier readNotifier_{QSocketNotifier::Read};
    QSocketNotifier writeNotifier_{QSocketNotifier::Write};
    TTimer deadline_;
    StringList addresses_; ///< still to be tried
    std::uint16_t port_ = 0;
    unsigned attempt_ = 0; ///< tells the answer of an abandoned look-up from that of the current one
    std::string unsent_;
    std::string readBuffer_;
    std::size_t readSize_ = 8191;
    bool connected_ = false;
    bool reading_ = false;
};

} // namespace talvo
