// A real IRC server, ngircd, on a loopback port of its own.
#pragma once

#include "platform/descriptor.h"

#include <QProcess>

#include <cstdint>
#include <string>

namespace talvo {

/// Runs while the object lives, and never outlives the test's process.
class TIrcServer {
public:
    explicit TIrcServer(std::string_view name = "irc.test", std::string_view password = {});
    ~TIrcServer() { Stop(); }

    std::uint16_t Port() const { return port_; }
    std::string Address() const;

    /// Drops every link without a word, and comes back empty on the same port.
    void Restart();

private:
    void ReservePort();
    void Start();
    void Stop();

    std::string configFile_;
    TDescriptor reservation_;
    std::uint16_t port_ = 0;
    QProcess keeper_;
};

} // namespace talvo
