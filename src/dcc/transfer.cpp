/*
 * Gives both directions of a transfer their rate, their matching by partner and port, and a single
 * ending that closes, announces, reports and retires in that order.
 */
#include "dcc/transfer.h"

#include "platform/retire.h"
#include "session/session.h"

namespace talvo {

std::int64_t TProgress::Rate() const {
    const std::chrono::duration<double> elapsed = StartTime ? ClockNow() - *StartTime : Milliseconds();
    // The sender accepts an acknowledgement below the resumed position, which would otherwise make
    // the rate negative.
    if (elapsed.count() <= 0 || Confirmed < StartOffset)
        return 0;
    return static_cast<std::int64_t>(static_cast<double>(Confirmed - StartOffset) / elapsed.count());
}

std::int64_t TProgress::SecondsLeft() const {
    const auto rate = Rate();
    // Whole seconds, rounded down: 1000 bytes left at 300 a second give 3. An unknown size gives
    // 0.
    return rate > 0 && FileSize > Position ? (*FileSize - Position) / rate : 0;
}

TTransfer::TTransfer(TSession& session, std::string_view nick, QObject* parent)
    : QObject(parent), session_(session), nick_(nick) {}

bool TTransfer::Matches(std::string_view nick, std::uint16_t port) const {
    return !finished_ && port == Port() && EqualsIgnoreCase(nick, nick_);
}

void TTransfer::Finish(Outcome outcome, Afterwards afterwards) {
    // Set before closing, so that a socket signal raised by the closing cannot end the transfer
    // twice.
    if (std::exchange(finished_, true))
        return;
    CloseFileAndSockets();
    emit Finished(afterwards);
    Report(outcome);
    Retire(this);
}

void TTransfer::Fail(std::string_view error, Afterwards afterwards) {
    session_.AddLine(LineKind::Error, error);
    Finish(Outcome::Failed, afterwards);
}

void TTransfer::ReportOutcome(std::string_view subject, Outcome outcome) {
    const auto* const verdict = outcome == Outcome::Completed ? " completed succesfully" : " failed!";
    session_.AddBlock(LineKind::NoteBlue, Concat(subject, verdict));
}

} // namespace talvo
