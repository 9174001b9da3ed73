// Says the lines of a played file one at a time, each only when the connection has nothing else to do.
#pragma once

#include "platform/timer.h"

#include <deque>
#include <string>

namespace talvo {

class TConversation;

class TPlayQueue {
public:
    explicit TPlayQueue(TConversation& conversation);

    void Add(std::string_view line);
    void Pause() { playFileTimer_.SetEnabled(false); }
    void Resume() { playFileTimer_.SetEnabled(!lines_.empty()); }
    void Stop();

private:
    void PlayFileTimerTimer();

    TConversation& conversation_;
    std::deque<std::string> lines_;
    TTimer playFileTimer_;
};

} // namespace talvo
