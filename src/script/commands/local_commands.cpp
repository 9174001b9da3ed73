// Commands that act on windows and tools, and on other programs.
#include "script/commands/command.h"

namespace talvo {
namespace {

void Clear(TCommand& command) {
    // Without a source the command came from the server window, so the session's own signal is
    // raised.
    if (command.Source)
        emit command.Source->ClearRequested();
    else
        emit command.Session.ClearRequested();
}

void Display(TCommand& command) {
    command.Session.AddLine(command.Rest);
}

void Beep(TCommand& command) {
    emit command.Session.BeepRequested();
}

void ShowMask(TCommand& command) {
    command.Session.AddLine(MakeAddressMask(command.Session.Settings().DefaultBanMethod, command.NextWord()));
}

void NotAvailable(TCommand& command) {
    command.Session.AddLine(LineKind::Error, Concat(command.Word, " is not available in this version"));
}

void Finger(TCommand& command) {
    command.Interpreter.Workspace().Finger(command.Session, command.NextWord());
}

void Dns(TCommand& command) {
    command.Interpreter.Workspace().DnsLookup(command.Session, command.NextWord());
}

void Tile(TCommand& command) {
    command.Interpreter.Workspace().Tile();
}

void Cascade(TCommand& command) {
    command.Interpreter.Workspace().Cascade();
}

void Exit(TCommand& command) {
    command.Interpreter.Workspace().Exit();
}

void Timer(TCommand& command) {
    // RestText and not Rest is handed on, so that the timer's command keeps the origin of each
    // byte.
    command.Interpreter.UserTimers().TimerCommand(command.RestText());
}

void ToEveryServer(TCommand& command) {
    // The origins go along here too, so each interpreter can still tell the user's text from other
    // people's.
    for (auto* interpreter : command.Interpreter.Workspace().Interpreters())
        interpreter->Interpret(command.Source, command.RestText());
}

void ToEveryConversation(TCommand& command) {
    // Two routes share this handler. ACHAN leaves out conversations that are not channels, while
    // AWIN reaches each one that is not closed.
    const bool channelsOnly = command.Word == "ACHAN";
    for (auto* conversation : command.Interpreter.Workspace().Conversations())
        if (!conversation->IsClosed() && (conversation->IsChannel() || !channelsOnly))
            command.Interpreter.HandleInput(*conversation, command.RestText());
}

/// Only the blanks and double quotes that the user wrote separate and group the words.
std::vector<TCommandText> SplitArguments(const TCommandText& line) {
    // The user's `play "my song.mp3"` gives the two words `play` and `my song.mp3`, without the
    // quotes. A blank or quote with another origin is copied into the current word like any
    // letter. A quote that is never closed runs to the end of the line.
    std::vector<TCommandText> words;
    bool inWord = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.Text().size(); ++i) {
        const auto character = std::string_view(line.Text()).substr(i, 1);
        const bool isSyntax = line.OriginAt(i) == Origin::User;
        if (isSyntax && character == " " && !inQuotes) {
            inWord = false;
            continue;
        }
        // The word begins before the quote is looked at. So a pair of quotes with nothing between
        // them still gives an empty argument, and words.back() exists whenever a byte is appended.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (isSyntax && character == "\"")
            inQuotes = !inQuotes;
        else
            words.back().Append(character, line.OriginAt(i));
    }
    return words;
}

void RunProgram(TCommand& command) {
    const auto words = SplitArguments(command.RestText());
    StringList arguments;
    for (const auto& word : words) {
        // A blank in front keeps a stranger's words from being taken for an option.
        const bool looksLikeOption = word.Text().starts_with('-') && word.OriginAt(0) == Origin::Network;
        // A network "-x" is passed on as " -x", while the user's own "-x" stays an option.
        arguments.push_back(Concat(looksLikeOption ? " " : "", word.Text()));
    }
    // The order matters: front() needs at least one word, and the program starts only after both
    // tests. One network byte in the first word is enough to refuse it, so other people's text can
    // fill arguments but cannot name the program. The three failures share one message.
    if (words.empty() || words.front().HoldsNetworkText() ||
        !command.Interpreter.Workspace().RunProgram(arguments))
        command.Session.Questions().ShowError("Unable to run program");
}

constexpr TCommandRoute Routes[] = {
    {TCommandId::Clear, Clear},
    {TCommandId::Display, Display},
    {TCommandId::Beep, Beep},
    {TCommandId::Close, ShowMask},
    {TCommandId::RunScript, NotAvailable},
    {TCommandId::Finger, Finger},
    {TCommandId::Dns, Dns},
    {TCommandId::Tile, Tile},
    {TCommandId::Cascade, Cascade},
    {TCommandId::Exit, Exit},
    {TCommandId::Timer, Timer},
    {TCommandId::AServ, ToEveryServer},
    {TCommandId::AChan, ToEveryConversation},
    {TCommandId::AWin, ToEveryConversation},
    {TCommandId::Run, RunProgram},
};

} // namespace

CommandFamily LocalCommands() {
    return Routes;
}

} // namespace talvo
