/*
 * Fetches one offered file: locks the target, connects to the sender, appends what arrives and
 * acknowledges the position reached. Start opens the target and either goes straight to
 * StartReceive or, to resume, sends a request and leaves the rest to ResumeAccepted. From then on
 * the socket's signals drive the work: OnConnected cuts the file to the agreed position, OnRead
 * writes, and Advance and Acknowledge answer. Once connected, progress_.Position is both the
 * file's length and the number that is acknowledged.
 */
#include "dcc/file_receiver.h"

#include "base/file_names.h"
#include "base/tokens.h"
#include "dcc/bio_card.h"
#include "platform/files.h"
#include "session/session.h"

#include <fcntl.h>
#include <sys/file.h>

namespace talvo {
namespace {

constexpr int DefaultTimeOutSeconds = 30;

/// Asked to resume at the very end, some senders withdraw their offer without an answer.
constexpr std::chrono::seconds WaitWhenNothingIsMissing(10);

} // namespace

// The base is initialised before the members, so the nick is read before `order` is moved from.
TFileReceiver::TFileReceiver(TSession& session, TReceiveOrder order, QObject* parent)
    : TTransfer(session, order.Nick, parent), order_(std::move(order)),
      silenceTimer_(WaitWhenNothingIsMissing, [this] { Finish(Outcome::Completed, Afterwards::Dismiss); }),
      senderTimer_({}, [this] { CheckSenderSilence(); }) {
    progress_.Peer = order_.Peer;
    progress_.FileSize = order_.FileSize;
    connect(&socket_, &TClientSocket::Info, this, [this](TSockInfo state) { progress_.State = state; });
    connect(&socket_, &TClientSocket::Connected, this, &TFileReceiver::OnConnected);
    connect(&socket_, &TClientSocket::Read, this, &TFileReceiver::OnRead);
    // Acknowledge sends nothing while older bytes are unsent. Drained calls it again to make up
    // for that, and to finish once the last acknowledgement is out.
    connect(&socket_, &TClientSocket::Drained, this, &TFileReceiver::Acknowledge);
    connect(&socket_, &TClientSocket::Disconnected, this, &TFileReceiver::OnDisconnected);
    connect(&socket_, &TClientSocket::ConnectFailed, this,
            [this](const std::string& error) { Fail(Concat("CREATE: ", error), Afterwards::KeepShowing); });
    connect(&socket_, &TClientSocket::TimedOut, this,
            [this] { Fail("Connection Timed Out", Afterwards::KeepShowing); });
}

void TFileReceiver::Start() {
    if (const auto opened = OpenTarget(); !opened)
        return Fail(opened.Error, Afterwards::Dismiss);
    if (order_.Mode != ReceiveMode::Resume)
        return StartReceive();
    // When the local file already has the offered length, say 5000 of 5000, the transfer completes
    // by itself if no answer comes. Otherwise it waits for ResumeAccepted or Cancel.
    silenceTimer_.SetEnabled(HasEverything());
    session_.SendLine(CtcpRequestLine(
        Nick(), Concat("DCC RESUME ", QuotedName(order_.DisplayName), ' ', Port(), ' ', progress_.Position)));
}

TStatus TFileReceiver::OpenTarget() {
    const auto& path = order_.TargetPath;
    const bool resuming = order_.Mode == ReceiveMode::Resume;
    const auto failure = Concat(resuming ? "Cannot open file " : "Cannot create file ", path, ": ");
    if (IsOwnCard(path))
        return {Concat(failure, "It is your own bio card")};

    // A link could lead the peer's bytes anywhere.
    dataFile_ = OpenRegularFile(path, O_WRONLY | O_APPEND | O_NOFOLLOW | (resuming ? 0 : O_CREAT));
    if (!dataFile_)
        return {Concat(failure, errno == ELOOP ? "It is a symbolic link" : SystemErrorText(errno))};
    const int file = dataFile_.Number();
    // The lock comes before the file is emptied. O_TRUNC among the flags above would wipe a file
    // that another transfer is still writing.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return {Concat(failure, "Another transfer is writing to it")};
    // A new file is cut to nothing and yields 0, a resumed one yields its present length. When
    // either call fails the result is -1, with errno still set.
    const std::int64_t size = resuming || ::ftruncate(file, 0) == 0 ? ::lseek(file, 0, SEEK_END) : -1;
    if (size < 0)
        return {Concat(failure, SystemErrorText(errno))};
    progress_.StartOffset = progress_.Position = progress_.Confirmed = size;
    return {};
}

void TFileReceiver::ResumeAccepted(std::int64_t position) {
    if (started_)
        return;
    // With 5000 bytes here, an answer of 4096 is taken, but 6000 is refused because it would leave
    // a gap. Without an offered size the last test compares the position with itself and passes.
    if (position < 0 || position > progress_.Position || position > order_.FileSize.value_or(position))
        return Fail(BadResumePosition, Afterwards::KeepShowing);
    progress_.StartOffset = progress_.Position = progress_.Confirmed = position;
    StartReceive();
}

void TFileReceiver::StartReceive() {
    started_ = true;
    silenceTimer_.SetEnabled(false);
    const std::chrono::seconds timeOut(
        TextToNumber(session_.Settings().DccFileTimeOut, DefaultTimeOutSeconds));
    // The time-out that bounds the connect also bounds every wait for the sender's next bytes.
    senderTimeOut_ = std::min<Milliseconds>(timeOut, std::chrono::hours(24));
    socket_.Open(order_.Peer.Address, order_.Peer.Port, timeOut);
}

void TFileReceiver::CheckSenderSilence() {
    // A read only notes the time, so that a fast transfer does not restart the timer for every block.
    if (HasEverything())
        return senderTimer_.SetEnabled(false);
    // With a limit of 30 seconds and the last bytes 12 seconds ago, the next check is due in 18,
    // the earliest moment at which the limit can be reached.
    const auto quiet = ClockNow() - lastHeard_;
    if (quiet >= senderTimeOut_)
        return Fail("Connection Timed Out", Afterwards::KeepShowing);
    senderTimer_.SetInterval(senderTimeOut_ - quiet);
}

// O_APPEND puts each write at the end of the file, so the cut also decides where the first new
// byte lands.
void TFileReceiver::OnConnected() {
    // The sender may resume earlier than asked. The rest is given up only now that it has answered.
    if (::ftruncate(dataFile_.Number(), progress_.Position) != 0)
        return Fail(WriteError(), Afterwards::Dismiss);
    lastHeard_ = ClockNow();
    senderTimer_.SetInterval(senderTimeOut_);
    // A time-out of zero or less leaves the watch on the sender's silence switched off.
    senderTimer_.SetEnabled(senderTimeOut_ > Milliseconds(0) && !HasEverything());
    // An empty or already complete file brings no bytes that would lead to Advance through OnRead.
    if (HasEverything())
        Advance();
}

void TFileReceiver::OnRead(std::string_view bytes) {
    lastHeard_ = ClockNow();
    if (!progress_.StartTime) {
        progress_.StartTime = lastHeard_;
        progress_.State = TSockInfo::Reading;
    }
    // Checked before writing: with 1000 bytes offered and 900 written, a block of 101 ends the
    // transfer and none of it reaches the file. Once the file is complete the room is 0, so
    // nothing is written after Advance has closed it.
    if (order_.FileSize && std::ssize(bytes) > *order_.FileSize - progress_.Position)
        return Fail(Concat(Nick(), " sent more than the offered size"), Afterwards::Dismiss);
    if (!WriteAll(dataFile_, bytes))
        return Fail(WriteError(), Afterwards::Dismiss);
    progress_.Confirmed = progress_.Position += std::ssize(bytes);
    Advance();
}

void TFileReceiver::Advance() {
    // The last acknowledgement vouches for the whole file, and some write errors show only on closing.
    if (HasEverything() && !dataFile_.Close())
        return Fail(WriteError(), Afterwards::Dismiss);
    Acknowledge();
}

void TFileReceiver::Acknowledge() {
    // Each acknowledgement covers the earlier ones, so none need pile up for a sender that is not reading.
    if (!socket_.HasUnsent() && lastAck_ != progress_.Position) {
        // lastAck_ starts empty, so even position 0 is acknowledged once. After that, a Drained
        // without progress sends nothing, which keeps sending and draining from going round in a
        // circle.
        lastAck_ = progress_.Position;
        const auto ack = EncodeAck(progress_.Position);
        socket_.Send({ack.data(), ack.size()});
    }
    if (HasEverything() && !socket_.HasUnsent())
        Finish(Outcome::Completed, Afterwards::Dismiss);
}

void TFileReceiver::OnDisconnected(const std::string& error) {
    if (!dataFile_.Close())
        return Fail(WriteError(), Afterwards::Dismiss);
    if (!error.empty() && !HasEverything())
        return Fail(error, Afterwards::Dismiss);
    // Without an offered size the sender's closing marks the end and counts as success. With one,
    // 900 of 1000 bytes is a failure.
    Finish(HasEverything() || !order_.FileSize ? Outcome::Completed : Outcome::Failed, Afterwards::Dismiss);
}

// Reads errno, so it must be called right after the call that failed, before anything else can
// change it.
std::string TFileReceiver::WriteError() const {
    return Concat("Cannot write file ", order_.TargetPath, ": ", SystemErrorText(errno));
}

void TFileReceiver::CloseFileAndSockets() {
    silenceTimer_.SetEnabled(false);
    senderTimer_.SetEnabled(false);
    dataFile_.Close();
    socket_.Close();
}

void TFileReceiver::Report(Outcome outcome) {
    const auto subject = Concat("DCC get of ", ShownPath(), " from ", Nick());
    // Without a size, or with a size of 0, the byte count is the whole report: the event and the
    // signal below are not reached.
    if (outcome == Outcome::Completed && order_.FileSize.value_or(0) == 0) {
        session_.AddBlock(LineKind::NoteBlue,
                          Concat(subject, " Finished: ", progress_.Position, " bytes received"));
        return;
    }
    ReportOutcome(subject, outcome);
    if (outcome == Outcome::Failed)
        return;
    FireDoneEvent();
    if (order_.Mode == ReceiveMode::BioCard)
        emit BioCardReceived(order_.TargetPath);
}

void TFileReceiver::FireDoneEvent() {
    const auto size = Concat(progress_.Position);
    const auto rate = Concat(progress_.Rate());
    // The path keeps its letter case here, or a script could not open the file.
    session_.FireEvent({.Name = "ON DCCDONE",
                        .Nick = Nick(),
                        .Address = order_.Peer.Address,
                        .Text = FileNamePart(order_.TargetPath),
                        .Variables = {{"filename", order_.TargetPath}, {"filesize", size}, {"rate", rate}}});
}

} // namespace talvo
