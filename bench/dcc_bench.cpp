// Times a file transfer over loopback against a bare loop of blocking sockets with the same pacing.
#include "dcc/file_receiver.h"
#include "dcc/file_sender.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace talvo;

namespace {

// With the fixed packet count these give files of 20,480,000 and 163,840,000 bytes.
constexpr int PacketSizes[] = {1024, 8192};
constexpr std::int64_t PacketsPerRun = 20000;
// Odd, so that the median is the time of a real run and not a mean of two.
constexpr int Runs = 5;
// One byte less than the larger packet, so a single read can never take in 8192 bytes at once.
constexpr std::size_t ReadSize = 8191;

/// The user and the scripts of a session that nobody watches.
class TNobody : public TQuestions, public TScriptHost {
    // Questions get an empty or negative answer at once, so no prompt can hold up a timed run.
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
        return {};
    }
    std::optional<std::string> AskFile(std::string_view, std::string_view) override { return {}; }
    bool Confirm(std::string_view) override { return false; }
    void ShowError(std::string_view) override {}
    TSelectedTab SelectedTab() override { return {}; }
    void InterpretCommand(TConversation*, std::string_view) override {}
    void ExecuteCommand(TConversation*, std::string_view) override {}
    EventResult FireEvent(TConversation*, const TEvent&) override { return EventResult::NoScript; }
};

// Ends the whole process at the first failure, because a time taken from a broken transfer would
// mean nothing. The receiving thread calls it too.
void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "dcc_bench: %s failed\n", what);
    std::exit(EXIT_FAILURE);
}

// Returns the accepted end first and the connecting end second. TransferBare sends from the first
// and receives on the second.
std::pair<TDescriptor, TDescriptor> ConnectedPair() {
    sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&loopback);
    socklen_t length = sizeof loopback;
    const TDescriptor listener(::socket(AF_INET, SOCK_STREAM, 0));
    TDescriptor client(::socket(AF_INET, SOCK_STREAM, 0));
    // The port starts as zero, so bind picks a free one and getsockname writes it back into the
    // same address, which connect then uses. The order of the chain matters for that reason.
    Require(::bind(listener.Number(), address, length) == 0 && ::listen(listener.Number(), 1) == 0 &&
                ::getsockname(listener.Number(), address, &length) == 0 &&
                ::connect(client.Number(), address, length) == 0,
            "connecting");
    // The listen backlog lets connect finish before this call, so one thread can play both ends.
    TDescriptor server(::accept(listener.Number(), nullptr, nullptr));
    const int on = 1;
    // Without this, Nagle's algorithm could hold back the small acks, and the pacing would measure
    // that delay.
    for (const int end : {client.Number(), server.Number()})
        ::setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return {std::move(server), std::move(client)};
}

// Answers each read with an ack of the running total, not of the bytes just read, until the total
// reaches the size.
void ReceiveBare(const TDescriptor& socket, std::int64_t size) {
    char buffer[ReadSize];
    for (std::int64_t received = 0; received < size;) {
        const auto count = ::recv(socket.Number(), buffer, sizeof buffer, 0);
        const auto ack = EncodeAck(received += count);
        // The count is tested first, so a closed or failed socket ends the run before the ack
        // worked out from it is sent.
        Require(count > 0 && WriteAll(socket, {ack.data(), ack.size()}), "receiving");
    }
}

void TransferBare(int packetSize, std::int64_t size) {
    const auto [socket, peer] = ConnectedPair();
    // Declared after the sockets, so its destructor joins the thread before they are closed.
    const std::jthread receiver(ReceiveBare, std::cref(peer), size);
    const std::string block(packetSize, 'x');
    for (std::int64_t sent = 0, acknowledged = 0; acknowledged < size;) {
        // Less than one packet may be unconfirmed when the next goes out. With 8192, the first
        // packet leaves 8192 open and the loop waits; an ack of 8191 leaves 1 open and lets the
        // second packet go. The size is a multiple of the packet size, so the sum ends exactly on
        // it.
        if (sent < size && sent - acknowledged < packetSize) {
            Require(WriteAll(socket, block), "sending");
            sent += packetSize;
        }
        DccAck ack;
        // An ack may arrive in pieces. Waiting for all of it keeps a short read from counting as a
        // failure.
        Require(::recv(socket.Number(), ack.data(), ack.size(), MSG_WAITALL) == std::ssize(ack), "waiting");
        acknowledged = DecodeAck(ack, sent);
    }
}

void TransferReal(TSession& session, const std::string& source, const std::string& target) {
    const auto size = FileSizeOf(source);
    auto* sender = new TFileSender(session, "receiver", &session);
    // The offer has to exist before the order below is built, which takes the port from the
    // sender.
    Require(static_cast<bool>(sender->CreateOffer(source, OfferKind::Dcc)), "offering");
    const TReceiveOrder order{.TargetPath = target, .Peer = {"127.0.0.1", sender->Port()}, .FileSize = size};
    auto* receiver = new TFileReceiver(session, order, &session);

    QEventLoop loop;
    QObject::connect(sender, &TTransfer::Finished, &loop, &QEventLoop::quit);
    receiver->Start();
    loop.exec();
    // Deleting the target gives the next run the same start, with no file in the way.
    Require(FileSizeOf(target) == size && DeleteFile(target), "the transfer");
}

double MegabytesPerSecond(std::int64_t size, const std::function<void()>& transfer) {
    const auto start = std::chrono::steady_clock::now();
    transfer();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    // Bytes per microsecond equal millions of bytes per second: 20,480,000 bytes in 40,960
    // microseconds give 500.
    return static_cast<double>(size) / elapsed.count();
}

// Sorts its own copy and takes the middle, index 2 of five. The list must not be empty.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PrintRow(TSession& session, const std::string& folder, int packetSize) {
    const auto size = PacketsPerRun * packetSize;
    const auto source = folder + "/source";
    Require(static_cast<bool>(ReplaceFile(source, std::string(size, 'x'))), "writing the file");
    // Gives the real transfer the packet size that the bare loop uses, so that the two can be
    // compared.
    session.Settings().DCCBufferSize = Concat(packetSize);

    std::vector<double> bare;
    std::vector<double> real;
    for (int run = 0; run < Runs; ++run) {
        // The two kinds take turns, so a change in the machine's load during the row touches both.
        bare.push_back(MegabytesPerSecond(size, [&] { TransferBare(packetSize, size); }));
        real.push_back(MegabytesPerSecond(size, [&] { TransferReal(session, source, folder + "/target"); }));
    }
    std::printf("%11d %14.1f %10.1f %6.2f\n", packetSize, Median(bare), Median(real),
                Median(real) / Median(bare));
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir home;
    // Set before the session exists, so that data files looked up through this variable land in
    // the temporary folder.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const auto folder = home.path().toStdString();

    TNobody nobody;
    TSession session(folder + "/bench.ini", {}, nobody);
    session.SetScriptHost(nobody);

    std::puts("packet size bare loop MB/s TALVO MB/s  ratio");
    for (const int packetSize : PacketSizes)
        PrintRow(session, folder, packetSize);
}
