/*
 * Queues outgoing lines and writes them oldest first. While the flood timer is off they leave at
 * once; while it runs, they leave on its ticks, and floodCount_ tracks how much of the allowed
 * burst is used up.
 */
#include "session/send_queue.h"

#include "base/tokens.h"
#include "session/session.h"

namespace talvo {
namespace {

constexpr Milliseconds DefaultFloodDelay{500};

} // namespace

TSendQueue::TSendQueue(TSession& session)
    : session_(session), noFloodTimer_(DefaultFloodDelay, [this] { NoFloodTimerTimer(); }) {}

void TSendQueue::SendLine(std::string_view line) {
    if (line.empty())
        return;
    lines_.emplace_back(line);
    SendUnlessHeld();
}

void TSendQueue::ApplyOptions() {
    const auto& settings = session_.Settings();
    const int delay = TextToNumber(settings.FloodDelayRate);
    floodLimit_ = std::max(TextToNumber(settings.FloodLimit), 0);
    noFloodTimer_.SetInterval(delay > 0 ? Milliseconds(delay) : DefaultFloodDelay);
    noFloodTimer_.SetEnabled(settings.EnableFloodControl && session_.Connection().IsConnected());
    // Releases whatever was held if the timer has just been switched off.
    SendUnlessHeld();
}

// With a limit of 2 and a full queue, the ticks send, send, wait, send, wait: at the limit a tick
// frees one place and the next one uses it. Idle ticks lower the count towards 0.
void TSendQueue::NoFloodTimerTimer() {
    if (lines_.empty()) {
        floodCount_ = std::max(floodCount_ - 1, 0);
    } else if (floodCount_ < floodLimit_) {
        ++floodCount_;
        SendOldest();
    } else {
        --floodCount_;
    }
}

void TSendQueue::SendUnlessHeld() {
    while (!lines_.empty() && !noFloodTimer_.Enabled())
        SendOldest();
}

void TSendQueue::SendOldest() {
    // The line leaves the queue before it is written, so it cannot be sent twice if the write
    // leads back here.
    const auto line = std::move(lines_.front());
    lines_.pop_front();
    session_.Connection().Write(line);
}

} // namespace talvo
