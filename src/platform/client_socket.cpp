/*
 * Runs one TCP connection on the event loop with non-blocking calls and two socket notifiers.
 * `Open` leads through a look-up to `ConnectToNextAddress`, which tries the addresses in turn
 * until `FinishConnecting` finds one that answered. From then on `OnReadable` passes data on,
 * while `Send` and `OnWritable` empty `unsent_` through `Flush`. Every ending goes through
 * `Release`, which resets the shared state before any signal is raised, so a handler may open the
 * socket again at once.
 */
#include "platform/client_socket.h"

#include "platform/lookup.h"
#include "platform/retire.h"
#include "platform/status.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QScopedValueRollback>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace talvo {
namespace {

using namespace std::chrono_literals;

/// Reading gives way to the rest of the program after this long.
constexpr auto ReadTimePerTurn = 10ms;

/// A peer that lets this much pile up is not listened to until it reads again.
constexpr std::size_t UnsentLimit = 16 << 20;

// Bounds the life of a socket made by `Linger`, in case the peer never takes the rest.
constexpr auto LingerTime = 30s;

// An interrupted call counts as "later" too, because the notifier fires again while the socket is
// ready.
bool WouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

TEndpoint EndpointOf(const TDescriptor& descriptor, int (*query)(int, sockaddr*, socklen_t*)) {
    sockaddr_in6 storage{}; // the larger of the two forms; the port has the same place in both
    socklen_t size = sizeof storage;
    auto* const raw = reinterpret_cast<sockaddr*>(&storage);
    // Fails without a connection, and the endpoint is then empty.
    if (query(descriptor.Number(), raw, &size) != 0)
        return {};
    const QHostAddress address(raw);
    return {address.toString().toStdString(), ntohs(storage.sin6_port), address.toIPv4Address()};
}

/// Sends the last bytes of a closed socket in the background.
void Linger(TDescriptor descriptor, std::string_view unsent) {
    // The application owns the socket, so it outlives the one that was closed. Whatever the peer
    // still sends is read and dropped, which is how its close gets noticed.
    auto* const socket = new TClientSocket(std::move(descriptor), QCoreApplication::instance());
    const auto retire = [socket] { Retire(socket); };
    QObject::connect(socket, &TClientSocket::Drained, socket, retire);
    QObject::connect(socket, &TClientSocket::Disconnected, socket, retire);
    QTimer::singleShot(LingerTime, socket, retire);
    socket->Send(unsent);
    if (!socket->HasUnsent())
        retire();
}

} // namespace

std::string_view SocketStateName(TSockInfo state) {
    // Indexed by the enum's value, so the names must keep the order of `TSockInfo`.
    constexpr std::string_view SocketStateNames[] = {
        "Inactive", "Looking up host", "Connecting", "Connected", "Waiting", "Reading",
        "Sending",  "Closed",          "Timed Out",  "Accepted",  "Error"};
    return SocketStateNames[static_cast<int>(state)];
}

TClientSocket::TClientSocket(QObject* parent) : QObject(parent), deadline_({}, [this] { GiveUp(); }) {
    connect(&readNotifier_, &QSocketNotifier::activated, this, &TClientSocket::OnReadable);
    connect(&writeNotifier_, &QSocketNotifier::activated, this, &TClientSocket::OnWritable);
}

TClientSocket::TClientSocket(TDescriptor connection, QObject* parent) : TClientSocket(parent) {
    // Must come before `Adopt`, which sets the notifiers according to this flag.
    connected_ = true;
    Adopt(std::move(connection));
}

// Raises no signal and drops unsent bytes; only `Close` passes them to `Linger`.
TClientSocket::~TClientSocket() {
    Release();
}

void TClientSocket::Open(std::string_view host, std::uint16_t port, std::chrono::seconds timeOut) {
    Close();
    // Set after `Close`, which resets the port and stops the deadline. The deadline then covers
    // the look-up and all connection attempts together.
    port_ = port;
    deadline_.SetInterval(std::min<Milliseconds>(timeOut, 24h));
    deadline_.SetEnabled(timeOut > 0s);

    // The number is taken after `Close` has raised it, so an answer to an earlier `Open` no longer
    // matches and is ignored.
    const auto onFound = [this, attempt = attempt_](const TLookupResult& result) {
        if (attempt != attempt_)
            return;
        if (!result.Error.empty())
            return Fail(result.Error);
        addresses_ = result.Addresses;
        ConnectToNextAddress(0);
    };
    // A numeric address needs no look-up, but its answer still comes from the event loop, so that
    // the caller has returned from `Open` before the connection is tried.
    if (const std::string address(host); ParseAddress(address, port))
        QTimer::singleShot(0, this, [=] { onFound({.Addresses = {address}}); });
    else
        LookUpHost(host, this, onFound);
    emit Info(TSockInfo::LookingUp);
}

void TClientSocket::ConnectToNextAddress(int lastError) {
    while (!addresses_.empty()) {
        const auto address = ParseAddress(addresses_.front(), port_);
        // Taken off before the attempt, so that a failure moves on to the next address and the
        // loop ends.
        addresses_.erase(addresses_.begin());
        if (!address)
            continue;
        TDescriptor descriptor(::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (descriptor && (::connect(descriptor.Number(), address->ai_addr, address->ai_addrlen) == 0 ||
                           errno == EINPROGRESS)) {
            // Closes the descriptor of the previous failed attempt. As `connected_` is still
            // false, only the write notifier is enabled, and it fires when the attempt has ended
            // either way.
            Adopt(std::move(descriptor));
            emit Info(TSockInfo::Connecting);
            return;
        }
        lastError = errno;
    }
    Fail(SystemErrorText(lastError));
}

void TClientSocket::FinishConnecting() {
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(descriptor_.Number(), SOL_SOCKET, SO_ERROR, &error, &size);
    // The socket turns writable after a refusal as well; only this error value tells the two
    // apart.
    if (error != 0)
        return ConnectToNextAddress(error);
    connected_ = true;
    deadline_.SetEnabled(false);
    UpdateNotifiers();
    emit Info(TSockInfo::Connected);
    emit Connected();
}

void TClientSocket::Fail(const std::string& error) {
    Release();
    emit Info(TSockInfo::Error);
    emit ConnectFailed(error);
}

void TClientSocket::GiveUp() {
    Release();
    emit Info(TSockInfo::TimedOut);
    emit TimedOut();
}

void TClientSocket::Close() {
    // Read before `Release` clears both. The port stands for an attempt that is still looking up
    // its host and has no descriptor yet.
    const bool wasOpen = descriptor_ || port_ != 0;
    // The duplicate keeps the connection alive when `Release` closes the original. This has to
    // come first, as `Release` also clears the bytes.
    if (HasUnsent())
        Linger(TDescriptor(::fcntl(descriptor_.Number(), F_DUPFD_CLOEXEC, 0)), unsent_);
    Release();
    if (wasOpen)
        emit Info(TSockInfo::Closed);
}

// An empty descriptor closes the current one and leaves both notifiers disabled, since `setSocket`
// disables them.
void TClientSocket::Adopt(TDescriptor descriptor) {
    // The notifiers must let go of the old descriptor before that is closed.
    readNotifier_.setSocket(descriptor.Number());
    writeNotifier_.setSocket(descriptor.Number());
    descriptor_ = std::move(descriptor);
    if (!descriptor_)
        return;
    // A line or an acknowledgement must not wait for more to follow; a dead peer must be noticed.
    const int on = 1;
    ::setsockopt(descriptor_.Number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(descriptor_.Number(), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    UpdateNotifiers();
}

void TClientSocket::Release() {
    // Makes the answer of a look-up that is still running stale.
    ++attempt_;
    port_ = 0;
    connected_ = false;
    unsent_.clear();
    deadline_.SetEnabled(false);
    Adopt({});
}

void TClientSocket::UpdateNotifiers() {
    if (!descriptor_)
        return;
    // With 16 MiB or more unsent, reading stops, and the peer is held back by TCP itself until
    // `Flush` brings the amount below the limit.
    readNotifier_.setEnabled(connected_ && unsent_.size() < UnsentLimit);
    // Enabled without need, it would fire without pause, because an idle socket is nearly always
    // writable.
    writeNotifier_.setEnabled(!connected_ || HasUnsent());
}

void TClientSocket::OnReadable() {
    // A handler of `Read` is running an event loop of its own. The notifier is silenced, or it
    // would fire again and again; the outer call enables it when the handler returns.
    if (reading_) {
        readNotifier_.setEnabled(false);
        return;
    }
    const QScopedValueRollback reading(reading_, true);
    QElapsedTimer turn;
    turn.start();
    // A handler may close the socket, so `connected_` is tested before each read.
    while (connected_ && ReadOnce() && !turn.hasExpired(ReadTimePerTurn.count())) {
    }
    UpdateNotifiers();
}

/// Says whether more data may be waiting.
bool TClientSocket::ReadOnce() {
    readBuffer_.resize(readSize_);
    const auto count = ::recv(descriptor_.Number(), readBuffer_.data(), readBuffer_.size(), 0);
    if (count > 0) {
        emit Read({readBuffer_.data(), static_cast<std::size_t>(count)});
        // A full buffer suggests more: with a size of 8191, a read of 8191 bytes goes round again
        // and one of 500 ends the turn.
        return count == std::ssize(readBuffer_);
    }
    if (count == 0 || !WouldBlock()) {
        // The error text is made first, because `Release` makes system calls that can change
        // `errno`.
        const auto error = count == 0 ? std::string() : SystemErrorText(errno);
        Release();
        emit Info(TSockInfo::Closed);
        emit Disconnected(error);
    }
    return false;
}

void TClientSocket::Send(std::string_view bytes) {
    if (!connected_)
        return;
    const bool wasWaiting = HasUnsent();
    unsent_ += bytes;
    // While older bytes wait, new ones only join the queue, which keeps the order; `OnWritable`
    // sends them.
    if (!wasWaiting)
        Flush();
    if (HasUnsent())
        UpdateNotifiers();
}

void TClientSocket::OnWritable() {
    if (!connected_)
        return FinishConnecting();
    const bool sent = Flush();
    UpdateNotifiers();
    if (sent && !HasUnsent())
        emit Drained();
}

/// False when the connection is broken, which reading then reports after the last data.
bool TClientSocket::Flush() {
    // Without MSG_NOSIGNAL, a broken connection would raise SIGPIPE, which ends the program by
    // default.
    const auto count = ::send(descriptor_.Number(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    const bool broken = count < 0 && !WouldBlock();
    // If 1000 of 1500 bytes were taken, 500 stay; if none could be taken, all stay. A broken
    // connection clears the queue, so that the write notifier is switched off.
    unsent_.erase(0, broken ? unsent_.size() : static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return !broken;
}

TEndpoint TClientSocket::Local() const {
    return EndpointOf(descriptor_, ::getsockname);
}

TEndpoint TClientSocket::Remote() const {
    return EndpointOf(descriptor_, ::getpeername);
}

} // namespace talvo
