// The timers that /TIMER creates.
#pragma once

#include "platform/timer.h"
#include "script/command_text.h"

namespace talvo {

class TInterpreter;
class TTimerIterate;

class TUserTimers : public QObject {
public:
    explicit TUserTimers(TInterpreter& interpreter);

    /// Carries out /TIMER.
    void TimerCommand(const TCommandText& arguments);

private:
    // Matches the exact case, whereas `IsUsableName` ignores it when it looks for a clash. Returns
    // null for an unknown name.
    TTimerIterate* FindUserTimer(std::string_view name) const;
    void Schedule(std::string_view name, std::string_view runs, std::string_view seconds,
                  TCommandText command);
    bool IsUsableName(std::string_view name) const;
    // Called by the timer itself at each tick. It may end in `UserTimerFinished`, so nothing may
    // use the timer after that call.
    void UserTimerExec(TTimerIterate& timer);
    void UserTimerFinished(TTimerIterate& timer);
    void ShowTimerStatus(const TTimerIterate& timer);
    void Report(std::string_view name, std::string_view status);

    TInterpreter& interpreter_;
    std::vector<TTimerIterate*> timers_; ///< children of this object
};

} // namespace talvo
