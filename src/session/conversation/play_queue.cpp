/*
 * Keeps waiting lines and says one per timer tick, leaving a tick unused while the send queue is
 * busy.
 */
#include "session/conversation/play_queue.h"

#include "session/session.h"

namespace talvo {
namespace {

constexpr Milliseconds PlayInterval{250};

} // namespace

TPlayQueue::TPlayQueue(TConversation& conversation)
    : conversation_(conversation), playFileTimer_(PlayInterval, [this] { PlayFileTimerTimer(); }) {}

void TPlayQueue::Add(std::string_view line) {
    lines_.emplace_back(line);
    Resume();
}

void TPlayQueue::Stop() {
    lines_.clear();
    Pause();
}

void TPlayQueue::PlayFileTimerTimer() {
    auto& session = conversation_.Session();
    if (!session.SendQueue().IsAtRest())
        return;
    // Relies on the timer being off when no lines are left, which Resume, Stop and the check below
    // see to.
    const auto line = std::move(lines_.front());
    lines_.pop_front();
    if (lines_.empty())
        Pause();
    conversation_.Say(line);
    emit session.BeepRequested();
}

} // namespace talvo
