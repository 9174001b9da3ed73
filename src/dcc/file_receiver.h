// One incoming file: fetched from the sender, written and acknowledged.
#pragma once

#include "dcc/transfer.h"
#include "platform/status.h"

namespace talvo {

enum class ReceiveMode { NewFile, Resume, BioCard };

/// An offer that was accepted.
struct TReceiveOrder {
    std::string Nick;
    std::string DisplayName;
    std::string TargetPath;
    TPeerAddress Peer;
    std::optional<std::int64_t> FileSize; ///< without one, the file ends when the sender closes
    ReceiveMode Mode = ReceiveMode::NewFile;
};

class TFileReceiver : public TTransfer {
    Q_OBJECT

public:
    TFileReceiver(TSession& session, TReceiveOrder order, QObject* parent = nullptr);

    /// Opens the target, then connects or, to resume, asks the sender first.
    void Start();

    /// Does nothing once connecting has begun.
    void ResumeAccepted(std::int64_t position);

    const TReceiveOrder& Order() const { return order_; }
    std::uint16_t Port() const override { return order_.Peer.Port; }
    /// The target as labels and result lines show it.
    std::string ShownPath() const { return LowerCase(order_.TargetPath); }

signals:
    void BioCardReceived(const std::string& path);

private:
    TStatus OpenTarget();
    void StartReceive();
    void OnConnected();
    void OnRead(std::string_view bytes);
    void OnDisconnected(const std::string& error);
    void CheckSenderSilence();
    void Advance();
    void Acknowledge();
    bool HasEverything() const { return progress_.Position == order_.FileSize; }
    std::string WriteError() const;
    void CloseFileAndSockets() override;
    void Report(Outcome outcome) override;
    void FireDoneEvent();

    TReceiveOrder order_;
    TDescriptor dataFile_;
    TClientSocket socket_;
    TTimer silenceTimer_;
    TTimer senderTimer_; ///< ends a transfer whose sender has fallen silent
    Milliseconds senderTimeOut_{};
    Milliseconds lastHeard_{};
    std::optional<std::int64_t> lastAck_;
    bool started_ = false;
};

} // namespace talvo
