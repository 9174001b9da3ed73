/*
 * Listens for TCP connections and emits each accepted one as a TClientSocket. The notifier calls
 * Accept when a caller waits. When descriptors run out, SetPaused swaps the notifier for a timer,
 * whose tick swaps them back.
 */
#include "platform/server_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace talvo {
namespace {

constexpr int Backlog = 5;
constexpr Milliseconds PauseWithoutDescriptors{500};

} // namespace

TServerSocket::TServerSocket(QObject* parent)
    : QObject(parent), pause_(PauseWithoutDescriptors, [this] { SetPaused(false); }) {
    connect(&notifier_, &QSocketNotifier::activated, this, &TServerSocket::Accept);
}

TStatus TServerSocket::Listen(std::uint16_t port) {
    Close();
    TDescriptor descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    socklen_t size = sizeof address;
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    const int on = 1;
    const int number = descriptor.Number();
    // The chain stops at the first failing call, so errno still belongs to it. getsockname then
    // fills in the port that was really bound, which matters when port 0 was asked for.
    if (!descriptor || ::setsockopt(number, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(number, raw, size) != 0 || ::listen(number, Backlog) != 0 ||
        ::getsockname(number, raw, &size) != 0)
        return {SystemErrorText(errno)};

    descriptor_ = std::move(descriptor);
    port_ = ntohs(address.sin_port);
    notifier_.setSocket(number);
    SetPaused(false);
    return {};
}

void TServerSocket::Close() {
    pause_.SetEnabled(false);
    // The notifier lets go first, so that it never watches a closed descriptor number that the
    // system may hand out again.
    notifier_.setSocket(-1);
    descriptor_.Close();
}

void TServerSocket::SetPaused(bool paused) {
    pause_.SetEnabled(paused);
    notifier_.setEnabled(!paused);
}

void TServerSocket::Accept() {
    // Takes one caller per activation; if others wait, the descriptor stays readable and the
    // notifier fires again.
    TDescriptor connection(::accept4(descriptor_.Number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (connection)
        emit Accepted(new TClientSocket(std::move(connection), this));
    else if (errno == EMFILE || errno == ENFILE)
        SetPaused(true); // the caller stays in the backlog and would wake us without end
}

} // namespace talvo
