#include "script/script_runner.h"

#include "base/times.h"
#include "platform/programs.h"
#include "script/aliases.h"
#include "script/file_line.h"
#include "script/interpreter.h"
#include "session/session.h"

#include <algorithm>

namespace talvo {
namespace {

/// The value of a script word that tells something about this machine or the connection.
std::optional<std::string> FactValue(TSession& session, std::string_view name) {
    constexpr std::string_view Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    const auto& ends = session.Connection().Ends();
    if (name == "DATE")
        return DateText(LocalDateTime());
    if (name == "TIME")
        return TimeText(LocalDateTime());
    if (name == "DAY")
        return std::string(Weekdays[LocalDateTime().tm_wday]);
    if (name == "HOST")
        return ends.LocalHostName;
    if (name == "SERVER")
        return ends.ServerHost;
    if (name == "IP")
        return ends.LocalAddress;
    if (name == "VERSION")
        return VersionText();
    return std::nullopt;
}

/// Takes the text up to the next double quote, and that quote.
std::string_view TakeThroughQuote(std::string_view& text) {
    const auto taken = text.substr(0, std::min(text.find('"'), text.size()) + 1);
    text.remove_prefix(taken.size());
    return taken;
}

/// Builds the lines of one run. A value is appended as it is and never read again.
class TLineBuilder {
public:
    TLineBuilder(TInterpreter& interpreter, const ScriptParams& params, std::string target)
        : interpreter_(interpreter), session_(interpreter.Session()), params_(params),
          target_(std::move(target)) {}

    /// None ends the run: the user cancelled, or something required is missing.
    std::optional<TCommandText> Build(std::string_view line) {
        rest_ = line;
        built_ = {};
        ++lineNumber_;
        bool beganEmpty = false;
        for (wordNumber_ = 1; !rest_.empty() && !stopped_; ++wordNumber_) {
            AddWord(NextToken(rest_));
            beganEmpty = beganEmpty || Trimmed(built_.Text()).empty();
        }
        if (stopped_)
            return std::nullopt;
        // By leaving out a parameter, a stranger must not move a "/" to the front of the line.
        if (beganEmpty && built_.IsCommand() && params_.HoldsNetworkText())
            return TCommandText(built_.Text(), Origin::Network);
        return built_;
    }

private:
    void Append(const TCommandText& value) {
        built_.Append(value);
        built_.Append(" ", Origin::User);
    }

    void AppendOrStop(const std::optional<std::string>& value, Origin origin) {
        stopped_ = !value;
        Append({value.value_or(""), origin});
    }

    void AddWord(std::string_view word) {
        if (word.size() >= 2 && word[0] == '*' && IsDigit(word[1]))
            AddArgumentsFrom(TextToNumber(word.substr(1)));
        else if (TakePrefix(word, "$"))
            AddDollarWord(word);
        else if (TakePrefix(word, "\\"))
            AddCharacter(word);
        else if (word == "#")
            Append({target_, Origin::Network});
        else
            Append({word, Origin::User});
    }

    void AddArgumentsFrom(int first) {
        const auto all = params_.Value("params");
        std::string_view wanted = all.Text();
        for (int number = 1; number < first && !wanted.empty(); ++number)
            NextToken(wanted);
        built_.Append(all.Slice(wanted));
    }

    void AddCharacter(std::string_view code) {
        const auto number = ParseNumber(code);
        if (!number)
            return Append({code, Origin::User});
        built_.Append(Concat(static_cast<char>(std::abs(*number)), *number > 0 ? " " : ""), Origin::User);
    }

    void AddDollarWord(std::string_view word) {
        const bool required = TakePrefix(word, "$");
        const auto name = UpperCase(word);
        if (!word.empty() && IsDigit(word.front()))
            AddParameter(word, required);
        else if (name == "ME")
            Append(built_.Empty() ? TCommandText("/ME", Origin::User)
                                  : TCommandText(session_.Nick(), Origin::Network));
        else if (const auto fact = FactValue(session_, name))
            Append({*fact, Origin::Value});
        else if (name == "URL")
            AppendOrStop(interpreter_.Workspace().SelectedUrl(), Origin::Network);
        else if (name == "FILE")
            AddChosenFile();
        else if (name == "READ")
            AddFileLine();
        else if (word.starts_with('+') || word.starts_with('-'))
            built_.TrimTrailingBlanks();
        else if (TakePrefix(word, "?"))
            AddAnswer(word);
        else if (word.starts_with('!'))
            Append({lastAnswer_.value_or(""), Origin::User});
        else if (const auto variable = interpreter_.Variables().Value(word); !variable.Empty())
            Append(variable);
        else
            Append(params_.Value(word));
    }

    void AddParameter(std::string_view name, bool required) {
        if (const auto value = params_.Value(name); !value.Empty()) {
            Append(value);
        } else if (required) {
            session_.AddLine(LineKind::Error, "Unable to execute alias!");
            stopped_ = true;
        }
    }

    void AddChosenFile() {
        TakeThroughQuote(rest_);
        auto title = TakeThroughQuote(rest_);
        TakeSuffix(title, "\"");
        TrimLeadingDelims(rest_);
        AppendOrStop(session_.Questions().AskFile(title, NextToken(rest_)), Origin::Value);
    }

    void AddFileLine() {
        if (const auto line = ReadFileLine(session_, "$read", rest_))
            Append({*line, Origin::Value});
    }

    void AddAnswer(std::string_view word) {
        auto prompt = Concat("Enter parameter #", wordNumber_, " for line ", lineNumber_);
        if (TakePrefix(word, "=")) {
            const bool isComplete = std::ranges::count(word, '"') >= 2;
            prompt = isComplete ? std::string(word) : Concat(word, ' ', TakeThroughQuote(rest_));
        }
        lastAnswer_ = session_.Questions().AskText("Parameter Input", prompt, "");
        AppendOrStop(lastAnswer_, Origin::User);
    }

    TInterpreter& interpreter_;
    TSession& session_;
    const ScriptParams& params_;
    std::string target_;
    std::optional<std::string> lastAnswer_;
    std::string_view rest_; ///< of the line being read
    TCommandText built_;
    int lineNumber_ = 0;
    int wordNumber_ = 0;
    bool stopped_ = false;
};

} // namespace

void RunScript(TInterpreter& interpreter, TConversation* source, StringList lines, const ScriptParams& params,
               std::string target) {
    if (!ExpandAliases(interpreter.Session(), interpreter.Library().Aliases.Lines(), lines))
        return;
    TLineBuilder builder(interpreter, params, std::move(target));
    for (const auto& line : lines) {
        const auto built = interpreter.MayRun() ? builder.Build(line) : std::nullopt;
        if (!built)
            return;
        if (built->Empty())
            continue;
        if (source)
            interpreter.HandleInput(*source, *built);
        else
            interpreter.Interpret(nullptr, *built);
    }
}

} // namespace talvo
