/*
 * Translates between the words of DCC messages and values, and between file positions and
 * four-byte acknowledgements. The parsers work from left to right, each step removing what it read
 * from the front, so the order of calls is the order of the fields. What cannot be read becomes an
 * empty name, an empty optional or a zero, and the caller decides what that means.
 */
#include "dcc/dcc_wire.h"

#include "base/dcc_address.h"
#include "base/file_names.h"
#include "base/keywords.h"
#include "base/line_kind.h"
#include "base/text.h"
#include "base/tokens.h"

#include <QtEndian>

#include <algorithm>

namespace talvo {
namespace {

constexpr char Quote = '"';

/// Connecting there would reach this machine instead of the peer.
constexpr std::string_view UnspecifiedAddress = "0.0.0.0";

std::string_view TakeName(std::string_view& words) {
    // The closing quote must be followed by a blank, so a quote inside the name does not end it.
    // Without such an end the name is just the first word.
    const auto end = words.starts_with(Quote) ? words.find("\" ", 1) : words.npos;
    if (end == words.npos)
        return NextToken(words);
    const auto name = words.substr(1, end - 1);
    words.remove_prefix(end + 1);
    TrimLeadingDelims(words);
    return name;
}

} // namespace

std::string CtcpRequestLine(std::string_view nick, std::string_view request) {
    return Concat("PRIVMSG ", nick, " :", CtcpDelimiter, request, CtcpDelimiter);
}

std::string OfferedName(std::string_view path) {
    auto name = LowerCase(FileNamePart(path));
    const auto breaksWord = [](char c) { return c == ' ' || IsControlCode(c); };
    // A blank would split the name into several words for the receiver: "My Song.mp3" is offered
    // as "my_song.mp3".
    std::ranges::replace_if(name, breaksWord, '_');
    return name;
}

std::string QuotedName(std::string_view name) {
    return name.find(' ') == name.npos ? std::string(name) : Concat(Quote, name, Quote);
}

std::optional<TPeerAddress> TakePeerAddress(std::string_view& words) {
    const auto address = DccNumberToIp(NextToken(words));
    // Both words are taken before either is judged, so the size is found in its place even after a
    // bad address.
    const auto port = ParsePort(NextToken(words));
    if (!address || address == UnspecifiedAddress || !port)
        return std::nullopt;
    return TPeerAddress{*address, *port};
}

TFileOffer ParseFileOffer(std::string_view words) {
    TFileOffer offer;
    offer.Name = RemoveControlCodes(RemoteFileNamePart(TakeName(words)));
    // Names such as ".." mean directories. The test follows the removal of control codes, which
    // may leave nothing but dots.
    if (offer.Name.find_first_not_of('.') == std::string::npos)
        offer.Name.clear();
    offer.Peer = TakePeerAddress(words);
    // An empty optional compares less than any number, so a missing size fails this test as a
    // negative one does.
    if (const auto size = ParseNumber(NextToken(words)); size >= 0)
        offer.Size = size;
    return offer;
}

TResumeRequest ParseResumeRequest(std::string_view words) {
    // The name is only stepped over, as the port identifies the transfer.
    TakeName(words);
    const auto port = ParsePort(NextToken(words));
    const auto position = ParseNumber(NextToken(words));
    return {port.value_or(0), position.value_or(0)};
}

DccAck EncodeAck(std::int64_t position) {
    DccAck ack;
    // Only the lowest 32 bits are sent: position 5000000000 goes out as 705032704.
    qToBigEndian(static_cast<quint32>(position), ack.data());
    return ack;
}

std::int64_t DecodeAck(const DccAck& ack, std::int64_t expected) {
    // The difference wraps at 32 bits and is read as signed, which gives the position nearest to
    // `expected`. With 4294967300 expected, an acknowledgement of 4294967290 lies 10 below it, not
    // 4 GiB above.
    const quint32 distance = qFromBigEndian<quint32>(ack.data()) - static_cast<quint32>(expected);
    return expected + static_cast<std::int32_t>(distance);
}

} // namespace talvo
