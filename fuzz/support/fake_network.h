// A network that ends inside the process: each socket of the core is one end of a local pair.
#pragma once

#include "platform/descriptor.h"

#include <string_view>
#include <vector>

#include <sys/types.h>

namespace talvo {

/// Every connection succeeds, whatever its address. Every name look-up fails.
class TFakeNetwork {
public:
    enum class Role { Server, Peer, Listener };

    /// The port of every listener.
    static constexpr int ListeningPort = 5000;

    TFakeNetwork();
    TFakeNetwork(const TFakeNetwork&) = delete;
    ~TFakeNetwork();

    // These act on the far end of every socket that has the role.
    void Send(Role role, std::string_view bytes);
    void HangUp(Role role);
    /// Closes without reading what has arrived, which the core sees as an error.
    void Reset(Role role);

    /// Has somebody connect to every listener.
    void CallListeners() { Send(Role::Listener, "!"); }
    /// Peers stop taking bytes, or take them again.
    void ToggleStall() { stalled_ = !stalled_; }

    // The core's side

    /// The descriptor of a new socket, whose role is `Peer` at first.
    int Open();
    void SetRoleOfNewest(Role role) { sockets_.back().Part = role; }
    /// As send(2). What goes to the server is checked and dropped.
    ssize_t Take(int descriptor, std::string_view bytes, int flags);

private:
    struct TSocket {
        ino_t NearEnd; ///< outlasts the reuse of descriptor numbers
        TDescriptor FarEnd;
        Role Part = Role::Peer;
    };

    std::vector<TSocket> sockets_;
    bool stalled_ = false;
};

} // namespace talvo
