// The input is what the other end of a file transfer or a chat does, from its request to its last byte.
#include "support/client.h"
#include "support/scratch_folder.h"
#include "support/target.h"

#include <QPointer>

namespace talvo {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t OfferedSize = 2500;

const StringList Events = {"ON DCCDONE:*:/msg $nick $filename $filesize $rate|$1 $2", "ON ACTION:*:*:$nick",
                           "ON TEXT:*:*:$0"};

/// Looks at a transfer as its window would.
void CheckProgress(const TProgress& progress) {
    Require(progress.Confirmed >= 0 && progress.Confirmed <= progress.Position,
            "no more is confirmed than was transferred");
    Require(progress.Rate() >= 0 && progress.SecondsLeft() >= 0, "rate and time left are not negative");
    // Without a known size the limit is the position itself, so the check passes. With a size of
    // 2500 and a start at 0 the position may reach 2500; with a start at 3000 it may stand at
    // 3000, though nothing was transferred.
    Require(progress.Position <=
                std::max(progress.FileSize.value_or(progress.Position), progress.StartOffset),
            "a transfer ends at the offered size");
}

} // namespace

void Fuzz(std::string_view input) {
    TClient client;
    client.EnableEverything();
    PutFile("offered.bin", std::string(OfferedSize, 'x'));
    PutFile("empty.bin", "");
    Require(client.Library.Events.AddLevel("all"), "a level can be added");
    client.Library.Events.SetLists("all", {"*!*@*"}, Events);
    // Comes after the files are in place and before the login, so that the greeting is already
    // played under the stricter rules.
    client.DistrustInput();
    client.LogIn();

    // A QPointer turns null when its transfer is deleted, which the "abort" step relies on.
    std::vector<QPointer<TTransfer>> transfers;
    const auto watch = [&](TTransfer* transfer) {
        transfers.emplace_back(transfer);
        QObject::connect(transfer, &TTransfer::Finished, [=] { CheckProgress(transfer->Progress()); });
    };
    // The context of both connections below. It is declared after the list and the client, so it
    // goes first and cuts the connections before the client's destructor could start a transfer
    // that writes to a list already gone.
    const QObject watcher;
    QObject::connect(&client.Dcc, &TDcc::SendStarted, &watcher, watch);
    QObject::connect(&client.Dcc, &TDcc::ReceiveStarted, &watcher, watch);

    client.AddStep("sendfile", [&](auto) { client.Session.HandleInput("/dcc send ann offered.bin"); });
    client.AddStep("sendempty", [&](auto) { client.Session.HandleInput("/dcc send ann empty.bin"); });
    client.AddStep("sendcard", [&](auto) { client.Session.HandleInput("/bio send ann"); });
    client.AddStep("chat", [&](auto) { client.Session.HandleInput("/dcc chat ann"); });
    client.AddStep("say", [&](auto text) {
        if (auto* window = client.Window())
            window->Say(text);
    });
    // Only the newest transfer can be cancelled, and only while it still exists.
    client.AddStep("abort", [&](auto) {
        if (!transfers.empty() && transfers.back())
            transfers.back()->Cancel();
    });
    // Wraps the words as a CTCP request from ann to the user, then lets a second pass so that
    // timers started by the request can run.
    client.AddStep("request", [&](auto words) {
        client.FromServer(Concat(":ann!a@ann.test ", CtcpRequestLine("me", words), "\r\n"));
        client.Wait(1s);
    });
    // Text that is not a number is sent as an ack of position 0.
    client.AddStep("ack", [&](auto position) {
        const auto ack = EncodeAck(ParseNumber(position).value_or(0));
        client.FromPeers({ack.data(), ack.size()});
    });
    // Whatever is not a step goes to the peers byte for byte, so the input can cut or damage the
    // protocol anywhere.
    client.Play(input, [&](auto bytes) { client.FromPeers(bytes); });
}

} // namespace talvo
