// A TCP listener on every IPv4 address of this machine.
#pragma once

#include "platform/client_socket.h"
#include "platform/status.h"

namespace talvo {

class TServerSocket : public QObject {
    Q_OBJECT

public:
    explicit TServerSocket(QObject* parent = nullptr);

    /// Port 0 lets the system choose.
    TStatus Listen(std::uint16_t port);
    std::uint16_t Port() const { return port_; }

    /// Stops listening. Accepted connections go on.
    void Close();

signals:
    /// `connection` is a child of this listener, and lives as long unless it is retired.
    void Accepted(talvo::TClientSocket* connection);

private:
    void SetPaused(bool paused);
    void Accept();

    TDescriptor descriptor_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
    TTimer pause_;
    std::uint16_t port_ = 0;
};

} // namespace talvo
