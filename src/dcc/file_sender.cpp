/*
 * Offers one file over the session and serves it to the first peer that connects. CreateOffer
 * opens the file, listens and announces the port; AcceptResume may then move the starting position
 * until OnAccepted takes the connection. From there acknowledgements set the pace: OnRead
 * assembles them, and OnAcknowledged checks each one and has SendNextBlock send more. Unless the
 * file is empty, success rests on the receiver confirming the full size, not on the bytes having
 * been sent.
 */
#include "dcc/file_sender.h"

#include "base/dcc_address.h"
#include "base/tokens.h"
#include "platform/files.h"

#include <algorithm>

#include <fcntl.h>

namespace talvo {

TFileSender::TFileSender(TSession& session, std::string_view nick, QObject* parent)
    : TTransfer(session, nick, parent) {
    // A setting of 20000 becomes 8192, the size of block_. Zero or less keeps the default.
    if (const auto size = TextToNumber(session.Settings().DCCBufferSize); size > 0)
        blockSize_ = std::min(size, MaxBlockSize);
    connect(&listener_, &TServerSocket::Accepted, this, &TFileSender::OnAccepted);
}

TStatus TFileSender::CreateOffer(const std::string& path, OfferKind kind) {
    dataFile_ = OpenRegularFile(path, O_RDONLY);
    // Seeking to the end does not disturb the sending, since SendNextBlock uses pread with
    // explicit positions.
    const std::int64_t size = dataFile_ ? ::lseek(dataFile_.Number(), 0, SEEK_END) : -1;
    if (size < 0)
        return {Concat("Cannot open file ", path, ": ", SystemErrorText(errno))};
    if (const auto listening = listener_.Listen(0); !listening)
        return {Concat("DCC:", listening.Error)};

    const auto address = IpToDccNumber(session_.Connection().Ends().LocalIP);
    offerName_ = OfferedName(path);
    listenPort_ = listener_.Port();
    progress_.FileSize = size;
    progress_.Peer.Address = address;
    const auto* const keyword = kind == OfferKind::Bio ? "BIO" : "DCC";
    session_.SendLine(CtcpRequestLine(
        Nick(), Concat(keyword, " SEND ", offerName_, ' ', address, ' ', listenPort_, ' ', size)));
    return {};
}

void TFileSender::AcceptResume(std::int64_t position) {
    if (connection_)
        return;
    if (position < 0 || position > progress_.FileSize)
        return Fail(BadResumePosition, Afterwards::KeepShowing);
    progress_.StartOffset = progress_.Position = progress_.Confirmed = position;
    session_.SendLine(
        CtcpRequestLine(Nick(), Concat("DCC ACCEPT ", offerName_, ' ', listenPort_, ' ', position)));
}

void TFileSender::OnAccepted(TClientSocket* connection) {
    listener_.Close();
    connection_ = connection;
    connect(connection, &TClientSocket::Read, this, &TFileSender::OnRead);
    connect(connection, &TClientSocket::Disconnected, this, &TFileSender::OnDisconnected);

    const auto peer = connection->Remote();
    progress_.Peer = {peer.Address, peer.Port};
    progress_.State = TSockInfo::Sending;
    progress_.StartTime = ClockNow();
    // An empty file has no bytes to acknowledge, so it is complete at once. Otherwise the starting
    // position is treated as acknowledged, which sends the first block.
    if (progress_.FileSize == 0)
        Finish(Outcome::Completed, Afterwards::KeepShowing);
    else
        OnAcknowledged(progress_.StartOffset);
}

// A read may end in the middle of an acknowledgement or hold several. ack_ and ackLength_ keep an
// unfinished one for the next read.
void TFileSender::OnRead(std::string_view bytes) {
    for (const char byte : bytes) {
        ack_[ackLength_++] = byte;
        if (ackLength_ < ack_.size())
            continue;
        ackLength_ = 0;
        // Four bytes wrap at 4 GiB: for position 4294967396 the receiver sends 100, and the
        // position already sent tells which multiple to add back.
        OnAcknowledged(DecodeAck(ack_, progress_.Position));
        if (!connection_->IsConnected())
            return;
    }
}

// A block goes out when less than one block is outstanding. With blocks of 1024 and 2048 bytes
// sent, an acknowledgement of 1024 sends nothing, while 1025 releases the next block.
void TFileSender::OnAcknowledged(std::int64_t position) {
    if (position < 0 || position > progress_.Position)
        return Finish(Outcome::Failed, Afterwards::Dismiss);
    progress_.Confirmed = position;
    if (position == progress_.FileSize)
        Finish(Outcome::Completed, Afterwards::Dismiss);
    else if (progress_.Position < progress_.FileSize && progress_.Position - position < blockSize_)
        SendNextBlock();
}

void TFileSender::OnDisconnected(const std::string& error) {
    if (error.empty())
        Finish(Outcome::Failed, Afterwards::Dismiss);
    else
        Fail(error, Afterwards::Dismiss);
}

void TFileSender::SendNextBlock() {
    // A file that grows meanwhile is sent as it was offered.
    const auto wanted = std::min<std::int64_t>(blockSize_, *progress_.FileSize - progress_.Position);
    const auto count =
        ::pread(dataFile_.Number(), block_.data(), static_cast<std::size_t>(wanted), progress_.Position);
    // At least one byte was wanted, so a count of 0 means the end of the file. A short read is
    // fine: the next block starts where it stopped.
    if (count <= 0) {
        const auto reason = count < 0 ? SystemErrorText(errno) : "The file has become shorter";
        return Fail(Concat("[TRANSFER]", reason), Afterwards::Dismiss);
    }
    progress_.Position += count;
    connection_->Send({block_.data(), static_cast<std::size_t>(count)});
}

void TFileSender::CloseFileAndSockets() {
    dataFile_.Close();
    listener_.Close();
    if (connection_)
        connection_->Close();
    progress_.State = TSockInfo::Closed;
}

void TFileSender::Report(Outcome outcome) {
    ReportOutcome(Concat("DCC Send of ", offerName_, " to ", Nick()), outcome);
}

} // namespace talvo
