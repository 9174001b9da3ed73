// Finger queries and DNS look-ups, one at a time.
#pragma once

#include "base/line_framer.h"
#include "base/line_kind.h"
#include "platform/client_socket.h"
#include "platform/lookup.h"

namespace talvo {

inline constexpr std::uint16_t FingerPort = 79;

class TFingerService : public QObject {
    Q_OBJECT

public:
    /// Receives the display lines of one query.
    using Output = std::function<void(std::string_view line)>;

    explicit TFingerService(std::uint16_t port);

    /// `address` is "user@host".
    void Finger(Output output, std::string_view address);
    /// `text` is a host name, a dotted address or "user@host".
    void DnsLookup(Output output, std::string_view text);

signals:
    void Info(talvo::TSockInfo state);
    void FingeringChanged(bool running);
    /// The host has answered in full. `address` is in lower case.
    void Fingered(const std::string& address);

private:
    bool TakeOver(Output output);
    void Print(LineKind kind, std::string_view text) const;

    void FingerSocketConnect();
    void FingerSocketRead(std::string_view bytes);
    void FingerSocketDisconnect(const std::string& error);
    void FingerSocketTimeOut();
    void FailFinger(std::string_view error);
    void EndFinger();

    void FindName(std::string_view address, std::function<void(const std::string&)> onFound);
    void FindAddress(std::string_view name, std::function<void(const std::string&)> onFound);
    void CompleteLookup(std::string_view name, std::string_view address);
    void FailLookup(std::string_view error);
    void EndLookup();

    std::uint16_t port_;
    TClientSocket socket_;
    TTimer silence_;
    Milliseconds connectedAt_{};
    TLineFramer pendingText_;
    Output output_;
    std::string fingerUser_;
    std::string fingerHost_;
    bool busy_ = false;
};

} // namespace talvo
