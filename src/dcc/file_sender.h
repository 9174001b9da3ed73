// One outgoing file: offered, then sent in blocks at the pace of the receiver's acknowledgements.
#pragma once

#include "dcc/transfer.h"
#include "platform/server_socket.h"
#include "session/session.h"

namespace talvo {

class TFileSender : public TTransfer {
    Q_OBJECT

public:
    TFileSender(TSession& session, std::string_view nick, QObject* parent = nullptr);

    /// Opens the file, listens and sends the offer. After a failure nothing was sent.
    TStatus CreateOffer(const std::string& path, OfferKind kind);

    /// Does nothing once the receiver has connected.
    void AcceptResume(std::int64_t position);

    const std::string& OfferName() const { return offerName_; }
    std::uint16_t Port() const override { return listenPort_; }

private:
    static constexpr int DefaultBlockSize = 1024;
    static constexpr int MaxBlockSize = 8192;

    void OnAccepted(TClientSocket* connection);
    void OnRead(std::string_view bytes);
    void OnAcknowledged(std::int64_t position);
    void OnDisconnected(const std::string& error);
    void SendNextBlock();
    void CloseFileAndSockets() override;
    void Report(Outcome outcome) override;

    std::string offerName_;
    TDescriptor dataFile_;
    TServerSocket listener_;
    std::uint16_t listenPort_ = 0;
    TClientSocket* connection_ = nullptr; ///< a child of the listener
    int blockSize_ = DefaultBlockSize;
    std::array<char, MaxBlockSize> block_{};
    DccAck ack_{};
    std::size_t ackLength_ = 0; ///< how much of `ack_` has arrived
};

} // namespace talvo
