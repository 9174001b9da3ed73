/*
 * Expands a script in place. ExpandAliases walks the lines and asks Expansion for a replacement,
 * which comes from an alias or from a line read for /EXECREAD. Two limits, on lines and on steps,
 * end expansions that would go on for ever.
 */
#include "script/aliases.h"

#include "base/keywords.h"
#include "base/tokens.h"
#include "script/file_line.h"
#include "session/session.h"

namespace talvo {
namespace {

constexpr std::size_t LineLimit = 100;
constexpr int StepLimit = 200;

std::string_view NextCommand(std::string_view& text) {
    auto command = NextToken(text, DelimiterSet("|"));
    TrimLeadingDelims(command);
    return command;
}

StringList ExecRead(TSession& session, std::string_view arguments) {
    const auto line = ReadFileLine(session, "/execread", arguments).value_or("");
    StringList commands;
    // Goes on until the text is used up, whereas SplitCommandText stops at the first empty
    // command.
    for (std::string_view rest = line; !rest.empty();)
        commands.emplace_back(NextCommand(rest));
    return commands;
}

/// What takes the place of `line`; none when it stays.
StringList Expansion(TSession& session, const StringList& aliases, std::string_view line) {
    auto word = NextToken(line);
    if (!TakePrefix(word, "/"))
        return {};
    const auto id = LookupCommand(word);
    if (id == TCommandId::ExecRead)
        return ExecRead(session, line);
    // Only unknown commands are looked up, so an alias cannot replace a built-in one.
    return id == TCommandId::Unknown ? FindAlias(aliases, word) : StringList();
}

} // namespace

StringList SplitCommandText(std::string_view text) {
    StringList commands;
    for (auto command = NextCommand(text); !command.empty(); command = NextCommand(text))
        commands.emplace_back(command);
    return commands;
}

StringList FindAlias(const StringList& aliases, std::string_view name) {
    constexpr auto NameEnd = Blanks.With(":");
    for (std::string_view line : aliases)
        if (!name.empty() && EqualsIgnoreCase(NextToken(line, NameEnd), name))
            return SplitCommandText(line);
    return {};
}

bool ExpandAliases(TSession& session, const StringList& aliases, StringList& lines) {
    int steps = 0;
    // After a replacement the index stays, so the new lines are expanded too: "/a" that stands for
    // "/b|/c" makes "/b" next. An alias that yields only itself stays there until 200 steps are
    // spent.
    for (std::size_t i = 0; i < std::min(lines.size(), LineLimit) && steps < StepLimit; ++steps) {
        if (const auto expansion = Expansion(session, aliases, lines[i]); expansion.empty())
            ++i;
        else
            lines.insert(lines.erase(lines.begin() + i), expansion.begin(), expansion.end());
    }
    // Reaching either limit counts as failure, even for 100 lines without an alias, and leaves the
    // lines as far as they were expanded.
    if (lines.size() < LineLimit && steps < StepLimit)
        return true;
    session.AddBlock(LineKind::Error, Concat("Aliases expansion halted at expansion line: ", lines.size()));
    emit session.BeepRequested();
    return false;
}

} // namespace talvo
