// What sending and receiving a file have in common: a partner, progress, and one end.
#pragma once

#include "dcc/dcc_wire.h"
#include "platform/client_socket.h"

namespace talvo {

class TSession;

struct TProgress {
    std::optional<TSockInfo> State; ///< none while waiting for the partner
    TPeerAddress Peer;
    std::optional<std::int64_t> FileSize;
    std::int64_t StartOffset = 0;
    std::int64_t Position = 0;  ///< in the file: up to here it was sent, or written
    std::int64_t Confirmed = 0; ///< up to here the receiver is known to hold it
    std::optional<Milliseconds> StartTime;

    /// Bytes a second, not counting a resumed part.
    std::int64_t Rate() const;
    std::int64_t SecondsLeft() const;
};

/// Whether the transfer's window goes with it, or stays for the user to see.
enum class Afterwards { Dismiss, KeepShowing };

/// Retires itself when it has finished. Progress raises no signal: whoever shows it looks when they like.
class TTransfer : public QObject {
    Q_OBJECT

public:
    const std::string& Nick() const { return nick_; }
    const TProgress& Progress() const { return progress_; }

    /// The port on which the sending side listens.
    virtual std::uint16_t Port() const = 0;

    /// Whether a RESUME or an ACCEPT from `nick` for `port` is about this transfer.
    bool Matches(std::string_view nick, std::uint16_t port) const;

    void Cancel() { Finish(Outcome::Failed, Afterwards::Dismiss); }

signals:
    void Finished(talvo::Afterwards afterwards);

protected:
    enum class Outcome { Completed, Failed };

    TTransfer(TSession& session, std::string_view nick, QObject* parent);

    /// Only the first call counts.
    void Finish(Outcome outcome, Afterwards afterwards);
    /// Prints `error` and finishes.
    void Fail(std::string_view error, Afterwards afterwards);
    /// Prints the block that tells how the transfer named by `subject` ended.
    void ReportOutcome(std::string_view subject, Outcome outcome);

    static constexpr std::string_view BadResumePosition = "Error finding resume position in file.";

    TSession& session_;
    TProgress progress_;

private:
    virtual void CloseFileAndSockets() = 0;
    virtual void Report(Outcome outcome) = 0;

    std::string nick_;
    bool finished_ = false;
};

} // namespace talvo
