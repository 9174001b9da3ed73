// Answers the ident queries with which IRC servers ask who owns a connection.
#pragma once

#include "platform/server_socket.h"

namespace talvo {

struct TIdentAnswer {
    std::string UserId;
    std::string System;
};

class TIdentServer : public QObject {
    Q_OBJECT

public:
    TIdentServer();

    TStatus Start(std::uint16_t port, TIdentAnswer answer);
    /// Ends every connection too.
    void Stop();

signals:
    /// A display line for the log.
    void Logged(const std::string& line);

private:
    void IdentServerSocketAccept(TClientSocket* connection);
    void IdentServerSocketRead(TClientSocket* connection, std::string_view peer, std::string_view text);
    void Disconnect(TClientSocket* connection);

    TServerSocket listener_;
    TIdentAnswer answer_;
    std::vector<TClientSocket*> connections_; ///< oldest first
};

} // namespace talvo
