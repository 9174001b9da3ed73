/*
 * Runs timers on the steady clock or on a manual one. Every TTimer registers itself in a shared
 * list, which Advance searches for due ticks; while manual time is set, timeouts of the underlying
 * QTimer are ignored.
 */
#include "platform/timer.h"

#include <optional>
#include <vector>

namespace talvo {
namespace {

std::optional<Milliseconds> manualTime;
std::vector<TTimer*> timers;

} // namespace

Milliseconds ClockNow() {
    using namespace std::chrono;
    return manualTime ? *manualTime : duration_cast<Milliseconds>(steady_clock::now().time_since_epoch());
}

TTimer::TTimer(Milliseconds interval, std::function<void()> onTimer)
    : interval_(interval), onTimer_(std::move(onTimer)) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (!manualTime)
            Tick();
    });
    timers.push_back(this);
}

TTimer::~TTimer() {
    std::erase(timers, this);
}

void TTimer::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        Restart();
}

void TTimer::SetInterval(Milliseconds interval) {
    if (std::exchange(interval_, interval) != interval)
        Restart();
}

void TTimer::Restart() {
    due_ = ClockNow() + interval_;
    if (enabled_)
        timer_.start(interval_);
    else
        timer_.stop();
}

void TTimer::Tick() {
    // The minimum of 1 ms keeps a zero interval from falling due at the same moment without end in
    // Advance.
    due_ = ClockNow() + std::max(interval_, Milliseconds(1));
    // Drops a tick that arrives through a nested event loop or Advance while the callback runs.
    if (std::exchange(ticking_, true))
        return;
    onTimer_();
    ticking_ = false;
}

TManualClock::TManualClock() {
    manualTime = ClockNow();
}

TManualClock::~TManualClock() {
    manualTime.reset();
}

void TManualClock::Advance(Milliseconds duration) {
    const auto end = *manualTime + duration;
    for (;;) {
        TTimer* next = nullptr;
        // Searched afresh after each tick, as a callback can change the timers. With a 100 ms
        // timer enabled at 0, Advance(250) ticks at 100 and 200, then stops at 250.
        for (auto* timer : timers)
            if (timer->enabled_ && timer->due_ <= end && (!next || timer->due_ < next->due_))
                next = timer;
        manualTime = std::max(*manualTime, next ? next->due_ : end);
        if (!next)
            return;
        next->Tick();
    }
}

} // namespace talvo
