// Timers, on a clock that a test can stop and move by hand.
#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace talvo {

using Milliseconds = std::chrono::milliseconds;

/// The time since some fixed moment.
Milliseconds ClockNow();

/// Ticks every interval while enabled. A tick never begins while the one before it is still running.
class TTimer {
public:
    TTimer(Milliseconds interval, std::function<void()> onTimer);
    ~TTimer();

    bool Enabled() const { return enabled_; }
    /// Enabling an enabled timer does not restart its interval.
    void SetEnabled(bool enabled);

    Milliseconds Interval() const { return interval_; }
    void SetInterval(Milliseconds interval);

private:
    friend class TManualClock;

    void Restart();
    void Tick();

    Milliseconds interval_;
    std::function<void()> onTimer_;
    QTimer timer_;
    Milliseconds due_{};
    bool enabled_ = false;
    bool ticking_ = false;
};

/// While one exists, time stands still for `ClockNow` and for every `TTimer`.
class TManualClock {
public:
    TManualClock();
    TManualClock(const TManualClock&) = delete;
    ~TManualClock();

    /// Moves the clock on, running every tick that falls due on the way.
    void Advance(Milliseconds duration);
};

} // namespace talvo
