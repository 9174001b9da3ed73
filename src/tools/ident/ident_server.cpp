/*
 * Answers ident queries with one configured identity and logs the traffic. The listener hands each
 * new socket to `IdentServerSocketAccept`, which ties the socket's signals to this object and
 * keeps it in `connections_`. Whether the peer leaves, a limit is reached or the server stops, the
 * socket goes through `Disconnect`, which takes it off the list and retires it.
 */
#include "tools/ident/ident_server.h"

#include "base/line_kind.h"
#include "base/utf8.h"
#include "platform/retire.h"

namespace talvo {
namespace {

constexpr std::size_t LongestText = 255;
constexpr std::string_view LineEnd = "\r\n";

/// Anyone can connect and stay; without a limit they could use up the program's descriptors.
constexpr std::size_t MostConnections = 32;

/// Answers to a caller who asks without ever reading would pile up, and keep its socket lingering.
constexpr int MostQueries = 16;

} // namespace

TIdentServer::TIdentServer() {
    connect(&listener_, &TServerSocket::Accepted, this, &TIdentServer::IdentServerSocketAccept);
}

TStatus TIdentServer::Start(std::uint16_t port, TIdentAnswer answer) {
    answer_ = std::move(answer);
    return listener_.Listen(port);
}

void TIdentServer::Stop() {
    // `Disconnect` removes the front entry, which is what ends this loop.
    while (!connections_.empty())
        Disconnect(connections_.front());
    listener_.Close();
}

void TIdentServer::IdentServerSocketAccept(TClientSocket* connection) {
    // A full list gives up its oldest connection instead of refusing the new one.
    if (connections_.size() == MostConnections)
        Disconnect(connections_.front());
    connections_.push_back(connection);

    const auto peer = connection->Remote().Address;
    connection->SetReadSize(LongestText);
    // The closure holds the count for this one connection. The sixteenth query is still answered
    // before the connection ends.
    connect(connection, &TClientSocket::Read, this,
            [this, connection, peer, queries = 0](std::string_view text) mutable {
                IdentServerSocketRead(connection, peer, text);
                if (++queries == MostQueries)
                    Disconnect(connection);
            });
    connect(connection, &TClientSocket::Disconnected, this, [this, connection] { Disconnect(connection); });
    emit Logged(Concat(LineKind::NoteRed, "Connection: ", peer));
}

void TIdentServer::IdentServerSocketRead(TClientSocket* connection, std::string_view peer,
                                         std::string_view text) {
    // Without a line end the whole text is the query; anything after the first line end is
    // ignored.
    const auto query = text.substr(0, text.find_first_of(LineEnd));
    emit Logged(Concat(LineKind::InfoGray, "Connection: ", peer, ' ', query));

    // The query "6193, 23" becomes "6193, 23 : USERID : UNIX : ident" with those two values set.
    const auto answer = Concat(query, " : USERID : ", answer_.System, " : ", answer_.UserId);
    // Cut to 253 bytes first, so that even a long query leaves room for the line end.
    const auto reply = Concat(CutText(answer, LongestText - LineEnd.size()), LineEnd);
    connection->Send(reply);
    emit Logged(Concat(LineKind::InfoGray, "Sent: ", reply));
}

void TIdentServer::Disconnect(TClientSocket* connection) {
    std::erase(connections_, connection);
    connection->Close();
    // This can run inside a signal of the same socket, so it is not deleted here.
    Retire(connection);
    emit Logged(Concat(LineKind::NoteRed, "Disconnected"));
    emit Logged(" ");
}

} // namespace talvo
