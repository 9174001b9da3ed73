#include "e2e/irc_server.h"

#include "base/text.h"
#include "platform/files.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>

namespace talvo {

namespace {

constexpr std::string_view CommonSettings = R"(
Info = Test server
Listen = 127.0.0.1
MotdPhrase = Welcome
[Limits]
MaxConnectionsIP = 0
MaxPenaltyTime = 0
PingTimeout = 3600
[Options]
DNS = no
Ident = no
PAM = no
IncludeDir =
)";

/// Kills the server when the pipe from the test closes, as it does in a crash too. A parent-death signal
/// would be forgotten when the server gives up being root.
constexpr auto Keeper = R"(
PATH=$PATH:/usr/sbin:/usr/local/sbin
ngircd --nodaemon --config "$1" >"$1.log" 2>&1 &
read -r line
kill -KILL $!
wait
)";

} // namespace

TIrcServer::TIrcServer(std::string_view name, std::string_view password)
    : configFile_(FullPath(Concat(name, ".conf"))) {
    ReservePort();
    const auto config =
        Concat("[Global]\nName = ", name, "\nPorts = ", port_, "\nPassword = ", password, CommonSettings);
    if (const auto written = ReplaceFile(configFile_, config); !written)
        throw std::runtime_error(written.Error);
    Start();
}

std::string TIrcServer::Address() const {
    return Concat("127.0.0.1:", port_);
}

void TIrcServer::Restart() {
    Stop();
    Start();
}

/// A socket that is bound but does not listen keeps other tests off the port, and lets the server have it.
void TIrcServer::ReservePort() {
    reservation_ = TDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int number = reservation_.Number();
    const int on = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(number, generic, size) != 0 || ::getsockname(number, generic, &size) != 0 ||
        ::setsockopt(number, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        throw std::runtime_error("no free port");
    port_ = ntohs(address.sin_port);
}

void TIrcServer::Start() {
    keeper_.start("/bin/sh", {"-c", Keeper, "keeper", QString::fromStdString(configFile_)});
    // Without the event loop, so that the program sees nothing of a restart until the server is back.
    for (const QDeadlineTimer deadline(std::chrono::seconds(20)); !deadline.hasExpired();) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port_);
        if (probe.waitForConnected())
            return;
        if (keeper_.waitForFinished(2))
            break;
    }
    throw std::runtime_error(Concat("ngircd did not start:\n", ReadFile(configFile_ + ".log").Bytes));
}

void TIrcServer::Stop() {
    keeper_.closeWriteChannel();
    keeper_.waitForFinished();
}

} // namespace talvo
