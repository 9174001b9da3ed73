// Somebody else on the server, who speaks the protocol over a plain socket.
#pragma once

#include "base/tokens.h"
#include "e2e/irc_server.h"
#include "support/loopback_peer.h"

#include <gmock/gmock.h>

namespace talvo {

class TIrcUser {
public:
    /// Logs in as nick!~nick@host. Users with the same `host`, a loopback address, are clones.
    TIrcUser(const TIrcServer& server, std::string_view nick, const char* host,
             std::string_view password = {})
        : nick_(nick) {
        EXPECT_TRUE(link_.Connect(server.Port(), QHostAddress(host)));
        if (!password.empty())
            Send(Concat("PASS ", password));
        Send(Concat("NICK ", nick, "\r\nUSER ", nick, " 0 * :Somebody"));
        Hear(" 376 ");
    }

    void Send(std::string_view line) { link_.Send(Concat(line, "\r\n")); }

    /// Waits for a line that holds `part` and returns it. Drops the lines before it.
    std::string Hear(std::string_view part) {
        // After a failure the story is lost anyway, and every further line would be waited for in vain.
        const auto line = testing::Test::HasFailure() ? "" : link_.WaitForLine(part);
        if (line.empty())
            ADD_FAILURE() << nick_ << " did not hear: " << part;
        return line;
    }

    /// The last parameter of such a line, without the blanks at its end.
    std::string HearText(std::string_view part) {
        const auto line = Hear(part);
        return line.empty() ? line : std::string(Trimmed(std::string_view(line).substr(line.find(" :") + 2)));
    }

    void Join(std::string_view channel) {
        Send(Concat("JOIN ", channel));
        Hear(" 366 ");
    }

    /// Returns when `nick` has read, and answered, all that the server had for it so far.
    void Ping(std::string_view nick) {
        const auto request = Concat("\1PING ", ++pings_, '\1');
        Send(Concat("PRIVMSG ", nick, " :", request));
        Hear(request);
    }

private:
    std::string nick_;
    TLoopbackPeer link_;
    int pings_ = 0;
};

} // namespace talvo
