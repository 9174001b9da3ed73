// A session whose user says Yes to everything, and a peer on the loopback address that the test plays.
#pragma once

#include "base/file_names.h"
#include "base/tokens.h"
#include "platform/files.h"
#include "support/core_fixture.h"

#include <algorithm>
#include <random>

namespace talvo {

class TDccFixture : public TCoreFixture {
protected:
    TDccFixture() { desktop.Answer = "yes"; }

    /// The words "address port" that lead to `peer`.
    std::string PeerWords() const { return Concat("2130706433 ", peerPort); }

    void Request(std::string_view nick, std::string_view request) {
        Receive(Concat(':', nick, "!u@host ", CtcpRequestLine("me", request)));
    }

    void Tick() { clock.Advance(std::chrono::seconds(1)); }

    void Handle(std::string_view nick, std::string_view request) {
        Request(nick, request);
        Tick();
    }

    /// Waits until the server window prints a line that ends in `text`.
    bool Prints(std::string_view text) {
        const auto matches = [&](const std::string& line) { return line.ends_with(text); };
        return WaitUntil([&] { return std::ranges::any_of(Printed(), matches); });
    }

    static std::string DataFile(std::string_view name) { return JoinPath(DataDirectory(), name); }
    static StringList DataFiles() { return ListFiles(DataDirectory()); }

    static void WriteFile(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(ReplaceFile(path, bytes));
    }

    /// Bytes in which a shifted or repeated block shows.
    static std::string Pattern(std::size_t size) {
        std::string bytes(size, '\0');
        std::ranges::generate(bytes, std::minstd_rand());
        return bytes;
    }

    static std::string Ack(std::uint32_t count) {
        return Concat(char(count >> 24), char(count >> 16), char(count >> 8), char(count));
    }

    TLoopbackPeer peer;
    const std::uint16_t peerPort = peer.Listen();
};

} // namespace talvo
