/*
 * Carries out the timer command, which lists the timers, switches one on or off, or sets one up to
 * run a script command a limited number of times. `TimerCommand` picks the action from the words
 * and passes new settings to `Schedule`. After that each tick enters `UserTimerExec`, which
 * interprets the stored command and counts down until `UserTimerFinished` removes the timer. The
 * list holds plain pointers to children of this object, so a timer has to leave the list before it
 * is destroyed.
 */
#include "script/user_timers.h"

#include "base/utf8.h"
#include "platform/retire.h"
#include "script/interpreter.h"
#include "session/session.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace talvo {
namespace {

constexpr std::size_t NameLimit = 50;
constexpr int MostTicks = 32767;
constexpr double LongestPeriod = 32767;

// Turns seconds into whole milliseconds from 1 to 32767. "1.5" gives 1500, while "0.0004" rounds
// to 0 and "33" gives 33000, and both are refused.
std::optional<Milliseconds> ParsePeriod(std::string_view seconds) {
    double value = 0;
    const auto* const end = seconds.data() + seconds.size();
    const bool isNumber = std::from_chars(seconds.data(), end, value).ptr == end;
    const double period = std::round(value * 1000);
    // Empty text counts as fully read but leaves the value at 0, which the range refuses. Negating
    // the range test also refuses NaN, for which both comparisons are false.
    if (!isNumber || !(period >= 1 && period <= LongestPeriod))
        return std::nullopt;
    return Milliseconds(static_cast<int>(period));
}

} // namespace

/// A timer that ticks a given number of times.
class TTimerIterate : public QObject {
public:
    TTimerIterate(QObject* parent, std::string_view name, TCommandText command,
                  std::function<void(TTimerIterate&)> onTick)
        : QObject(parent), Name(name), Command(std::move(command)), Timer({}, [=, this] { onTick(*this); }) {}

    void SetNumTicks(int count) { NumTicks = TicksLeft = count; }

    const std::string Name;
    const TCommandText Command;
    TTimer Timer;
    int NumTicks = 0;
    int TicksLeft = 0;
};

TUserTimers::TUserTimers(TInterpreter& interpreter) : interpreter_(interpreter) {}

void TUserTimers::TimerCommand(const TCommandText& arguments) {
    std::string_view rest = arguments.Text();
    if (rest.empty()) {
        interpreter_.Session().AddLine(LineKind::InfoGray, "Status of timers:");
        for (const auto* timer : timers_)
            ShowTimerStatus(*timer);
        return interpreter_.Session().AddSeparator();
    }

    // Cut before the lookup, so an overlong name finds the timer that was created under its cut
    // form.
    const auto name = CutText(NextToken(rest), NameLimit);
    const auto word = UpperCase(NextToken(rest));
    auto* const timer = FindUserTimer(name);
    // Any second word but ON or OFF is taken as the number of runs, as in "t 3 1.5 command". This
    // case comes before the test for a missing timer because `Schedule` may create one.
    if (!word.empty() && word != "ON" && word != "OFF") {
        const auto seconds = NextToken(rest);
        Schedule(name, word, seconds, arguments.Slice(rest));
    } else if (!timer) {
        Report(name, "not found");
    } else if (word.empty()) {
        ShowTimerStatus(*timer);
    } else {
        timer->Timer.SetEnabled(word == "ON");
        Report(name, word);
    }
}

void TUserTimers::Schedule(std::string_view name, std::string_view runs, std::string_view seconds,
                           TCommandText command) {
    const int count = TextToNumber(runs);
    const auto period = ParsePeriod(seconds);
    if (count < 1 || count > MostTicks || !period)
        return interpreter_.Session().AddLine(LineKind::Error, "Invalid timer parameters");

    auto* timer = FindUserTimer(name);
    const bool isNew = !timer;
    // A name that differs from an existing one only in case is not found above, so it arrives here
    // as new and is refused.
    if (isNew && !IsUsableName(name))
        return interpreter_.Session().AddLine(LineKind::Error, Concat("Unable to create timer: ", name));
    if (isNew) {
        timer = new TTimerIterate(this, name, std::move(command),
                                  [this](auto& ticking) { UserTimerExec(ticking); });
        timer->Timer.SetEnabled(true);
        timers_.push_back(timer);
    }
    // Reached for new and existing timers alike. A modified timer starts its count again, but
    // `SetEnabled` is called just for a new one.
    timer->Timer.SetInterval(*period);
    timer->SetNumTicks(count);
    Report(name, isNew ? "created and active" : "modified");
}

TTimerIterate* TUserTimers::FindUserTimer(std::string_view name) const {
    const auto found = std::ranges::find(timers_, name, &TTimerIterate::Name);
    return found == timers_.end() ? nullptr : *found;
}

bool TUserTimers::IsUsableName(std::string_view name) const {
    const auto isWordCharacter = [](char c) {
        return IsDigit(c) || c == '_' || UpperCase(c) != LowerCase(c);
    };
    const auto hasIt = [&](const auto* timer) { return EqualsIgnoreCase(timer->Name, name); };
    return std::ranges::all_of(name, isWordCharacter) && std::ranges::none_of(timers_, hasIt);
}

void TUserTimers::UserTimerExec(TTimerIterate& timer) {
    if (!timer.Command.Empty())
        interpreter_.Interpret(nullptr, timer.Command);
    // Counting after the command means that a count of 3 gives three runs. If the command
    // reschedules its own timer, this tick is taken from the new count.
    if (--timer.TicksLeft == 0)
        UserTimerFinished(timer);
}

// Runs inside the timer's own tick, so the object goes to `Retire` instead of being deleted while
// its callback is still on the stack.
void TUserTimers::UserTimerFinished(TTimerIterate& timer) {
    interpreter_.Session().AddBlock(LineKind::InfoGray, Concat("Timer ", timer.Name, " has expired."));
    timer.Timer.SetEnabled(false);
    std::erase(timers_, &timer);
    Retire(&timer);
}

void TUserTimers::ShowTimerStatus(const TTimerIterate& timer) {
    interpreter_.Session().AddLine(LineKind::InfoGray,
                                   Concat("Timer ", timer.Name, " is ", timer.Timer.Enabled() ? "on" : "off",
                                          " : Interval= ", timer.Timer.Interval().count(),
                                          " : Iterations=", timer.NumTicks));
}

void TUserTimers::Report(std::string_view name, std::string_view status) {
    interpreter_.Session().AddBlock(LineKind::InfoGray, Concat("Timer ", name, " is ", status));
}

} // namespace talvo
