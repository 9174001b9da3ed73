// The words of DCC requests, and the acknowledgements of a file transfer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvo {

/// The protocol line that carries `request` to `nick`.
std::string CtcpRequestLine(std::string_view nick, std::string_view request);

/// The name under which a local file is offered: one word in lower case.
std::string OfferedName(std::string_view path);

/// `name` as one word of a request: in double quotes when it holds a blank.
std::string QuotedName(std::string_view name);

struct TPeerAddress {
    std::string Address;
    std::uint16_t Port = 0;
};

/// Takes the words "address port". None when nobody can be listening there.
std::optional<TPeerAddress> TakePeerAddress(std::string_view& words);

/// The words "name address port [size]".
struct TFileOffer {
    std::string Name; ///< without directory and control codes; empty when no more than dots remain
    std::optional<TPeerAddress> Peer;
    std::optional<std::int64_t> Size;
};

TFileOffer ParseFileOffer(std::string_view words);

/// The words "name port position" of RESUME and of ACCEPT. The port identifies the transfer.
struct TResumeRequest {
    std::uint16_t Port = 0;
    std::int64_t Position = 0;
};

TResumeRequest ParseResumeRequest(std::string_view words);

/// How many bytes of the file the receiver holds, modulo 2^32, highest byte first.
using DccAck = std::array<char, 4>;

DccAck EncodeAck(std::int64_t position);

/// The position nearest to `expected` that `ack` can stand for.
std::int64_t DecodeAck(const DccAck& ack, std::int64_t expected);

} // namespace talvo
