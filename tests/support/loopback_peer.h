// The other end of a connection on the loopback address, played by the test.
#pragma once

#include "base/text.h"
#include "support/waiting.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace talvo {

class TLoopbackPeer {
public:
    /// Listens on a free port and returns it.
    std::uint16_t Listen() {
        listener_.listen(QHostAddress::LocalHost);
        return listener_.serverPort();
    }

    /// Waits for the next caller, who takes the place of the last.
    [[nodiscard]] bool Accept() {
        if (!WaitUntil([&] { return listener_.hasPendingConnections(); }))
            return false;
        socket_.reset(listener_.nextPendingConnection());
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }

    /// `from` is any of the loopback addresses.
    [[nodiscard]] bool Connect(std::uint16_t port, const QHostAddress& from = QHostAddress::LocalHost) {
        socket_ = std::make_unique<QTcpSocket>();
        socket_->bind(from);
        socket_->connectToHost(QHostAddress::LocalHost, port);
        const bool connected = socket_->waitForConnected();
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return connected;
    }

    bool IsConnected() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }
    void Close() { socket_->disconnectFromHost(); }

    void Send(std::string_view bytes) {
        socket_->write(bytes.data(), std::ssize(bytes));
        socket_->flush();
    }

    /// Takes what has arrived so far, without running the event loop.
    std::string TakeBytes() {
        while (IsConnected() && socket_->waitForReadyRead(0)) {
        }
        return socket_->readAll().toStdString();
    }

    StringList TakeLines() { return SplitLines(TakeBytes()); }

    /// Runs the event loop until `count` bytes have arrived, and takes them.
    std::string WaitForBytes(std::int64_t count) {
        std::ignore = WaitUntil([&] { return socket_->bytesAvailable() >= count; });
        return socket_->read(count).toStdString();
    }

    /// Runs the event loop until a line that holds `part` arrives. Drops the lines before it. Empty if none
    /// comes.
    std::string WaitForLine(std::string_view part) {
        while (WaitUntil([&] { return socket_->canReadLine(); })) {
            const auto line = SplitLines(socket_->readLine().toStdString()).front();
            if (line.find(part) != line.npos)
                return line;
        }
        return {};
    }

private:
    QTcpServer listener_;
    std::unique_ptr<QTcpSocket> socket_;
};

} // namespace talvo
