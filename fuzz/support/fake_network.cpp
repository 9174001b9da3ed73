/*
 * Gives the core sockets that never leave the process. The `__wrap_` functions at the end stand in
 * for the socket calls and hand them to the one live `TFakeNetwork`, which they reach through the
 * pointer that its constructor sets, so one must exist before the core opens a socket. The core
 * holds the near end of each pair and `sockets_` the far end. What a test sends into far ends
 * arrives as ordinary input, and what the core writes passes through `Take`.
 */
#include "support/fake_network.h"

#include "support/event_loop.h"
#include "support/target.h"

#include <algorithm>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

extern "C" ssize_t __real_send(int descriptor, const void* bytes, std::size_t size, int flags);

namespace talvo {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t MostSockets = 64;
constexpr std::size_t LongestWireLine = 512;

TFakeNetwork* network = nullptr;

int FailWith(int error) {
    errno = error;
    return -1;
}

ino_t IdentityOf(int descriptor) {
    struct stat status {};
    ::fstat(descriptor, &status);
    return status.st_ino;
}

/// The server takes everything at once, so each write must be exactly one line.
void CheckOutgoingLine(std::string_view line) {
    Require(line.size() <= LongestWireLine, "no outgoing line exceeds 512 bytes", line);
    // The first CR, LF or NUL must be the CR of the closing pair: in "PING\r\n" it is at 4, which
    // is 6 - 2. The `sv` suffix keeps the NUL in the search set, where a plain literal would end
    // before it.
    Require(line.ends_with("\r\n") && line.find_first_of("\r\n\0"sv) == line.size() - 2,
            "an outgoing line ends in CR LF and holds no other CR, LF or NUL", line);
}

int TellAddress(sockaddr* address, socklen_t* size) {
    const sockaddr_in told{.sin_family = AF_INET,
                           .sin_port = htons(TFakeNetwork::ListeningPort),
                           .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::memcpy(address, &told, sizeof told);
    *size = sizeof told;
    return 0;
}

} // namespace

TFakeNetwork::TFakeNetwork() {
    network = this;
}

TFakeNetwork::~TFakeNetwork() {
    // Sockets that linger over their last bytes must not live on into the next input.
    stalled_ = false;
    Reset(Role::Peer);
    // Closing the far ends only makes the near ends ready. The core needs these turns to notice,
    // and its calls still need `network`, which is why the pointer is cleared last.
    DeliverEvents();
    network = nullptr;
}

// Uses the real call, since the wrapper would look for the far end among the near ends and find
// none. MSG_NOSIGNAL keeps the process alive when the core has already closed its end.
void TFakeNetwork::Send(Role role, std::string_view bytes) {
    for (const auto& socket : sockets_)
        if (socket.Part == role && socket.FarEnd)
            __real_send(socket.FarEnd.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void TFakeNetwork::HangUp(Role role) {
    for (const auto& socket : sockets_)
        if (socket.Part == role && socket.FarEnd)
            ::shutdown(socket.FarEnd.Number(), SHUT_RDWR);
}

// The entries stay in the list with a closed far end, which `Send` and `HangUp` then skip.
void TFakeNetwork::Reset(Role role) {
    for (auto& socket : sockets_)
        if (socket.Part == role)
            socket.FarEnd.Close();
}

int TFakeNetwork::Open() {
    int ends[2];
    // Entries are never removed, so the limit counts every socket opened during the network's
    // life, closed ones too.
    if (sockets_.size() == MostSockets ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return FailWith(EMFILE);
    sockets_.push_back({IdentityOf(ends[0]), TDescriptor(ends[1])});
    return ends[0];
}

ssize_t TFakeNetwork::Take(int descriptor, std::string_view bytes, int flags) {
    const auto socket = std::ranges::find(sockets_, IdentityOf(descriptor), &TSocket::NearEnd);
    Require(socket != sockets_.end(), "only open sockets are written to");
    if (socket->Part != Role::Server)
        return stalled_ ? FailWith(EAGAIN) : __real_send(descriptor, bytes.data(), bytes.size(), flags);
    CheckOutgoingLine(bytes);
    return std::ssize(bytes);
}

} // namespace talvo

extern "C" {

int __wrap_socket(int, int, int) {
    return talvo::network->Open();
}

int __wrap_connect(int, const sockaddr*, socklen_t) {
    return 0;
}

int __wrap_bind(int, const sockaddr*, socklen_t) {
    return 0;
}

// The role goes to the newest socket, so a listener must get here before another socket is opened.
int __wrap_listen(int, int) {
    talvo::network->SetRoleOfNewest(talvo::TFakeNetwork::Role::Listener);
    return 0;
}

int __wrap_accept4(int listener, sockaddr*, socklen_t*, int) {
    char call = 0;
    // Each byte from `CallListeners` is one waiting caller, and each accept eats one. The pair
    // does not block, so without a caller the read fails at once.
    return ::read(listener, &call, 1) == 1 ? talvo::network->Open() : talvo::FailWith(EAGAIN);
}

int __wrap_getsockname(int, sockaddr* address, socklen_t* size) {
    return talvo::TellAddress(address, size);
}

int __wrap_getpeername(int, sockaddr* address, socklen_t* size) {
    return talvo::TellAddress(address, size);
}

ssize_t __wrap_send(int descriptor, const void* bytes, std::size_t size, int flags) {
    return talvo::network->Take(descriptor, {static_cast<const char*>(bytes), size}, flags);
}

/// Without this descriptor `LookUpHost` gives up before it starts a thread or asks a resolver.
int __wrap_eventfd(unsigned, int) {
    return talvo::FailWith(EMFILE);
}

} // extern "C"
