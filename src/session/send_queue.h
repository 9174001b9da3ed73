// Outgoing lines and flood control.
#pragma once

#include "platform/timer.h"

#include <deque>
#include <string>

namespace talvo {

class TSession;

class TSendQueue {
public:
    explicit TSendQueue(TSession& session);

    /// Sends the line now, or queues it while flood control is on. An empty line is not sent.
    void SendLine(std::string_view line);

    /// Nothing waits and no recent line still counts against the flood limit.
    bool IsAtRest() const { return lines_.empty() && (floodCount_ <= 0 || !noFloodTimer_.Enabled()); }

    void Clear() { lines_.clear(); }

    /// Follows the flood control options and the state of the connection.
    void ApplyOptions();

private:
    void NoFloodTimerTimer();
    void SendOldest();
    void SendUnlessHeld();

    TSession& session_;
    std::deque<std::string> lines_;
    TTimer noFloodTimer_;
    int floodCount_ = 0;
    int floodLimit_ = 0;
};

} // namespace talvo
