#include "script/interpreter.h"

#include "base/message_text.h"
#include "script/aliases.h"
#include "script/commands/command.h"
#include "script/event_matcher.h"
#include "script/script_runner.h"

namespace talvo {
namespace {

/// Ends the commands of an event that wants the default handling as well.
constexpr std::string_view GoOnMark = ":+";

/// Null for a word that is an alias or goes to the server as it is.
CommandHandler FindHandler(TCommandId id) {
    for (const auto family : {MessageCommands(), ServerCommands(), OperatorCommands(), LocalCommands(),
                              SettingCommands(), FileCommands(), TransferCommands()})
        for (const auto& route : family)
            if (route.Id == id)
                return route.Handle;
    return nullptr;
}

TCommandText Data(std::string_view text) {
    return {text, Origin::Network};
}

ScriptParams EventParams(const TConversation* source, const TEvent& event) {
    ScriptParams params;
    for (const auto& [name, value] : event.Variables)
        params.Set(name, Data(value));
    params.Set("nick", Data(event.Nick));
    params.Set("address", Data(event.Address));
    if (source)
        params.Set("#", Data(source->TargetName()));
    if (event.Text && (!source || event.Name == "ON TEXT")) {
        params.Set(source ? "0" : "params", Data(*event.Text));
        params.AddWords(Data(*event.Text));
    }
    return params;
}

ScriptParams SelectionParams(const TConversation& source, const UserList& selection) {
    ScriptParams params;
    params.Set("#", Data(source.TargetName()));
    if (source.IsChannel()) {
        std::string nicks;
        for (const auto& user : selection)
            nicks += Concat(user.Nick, ' ');
        params.AddWords(Data(nicks));
        return params;
    }
    const auto& address = source.PartnerAddress();
    params.Set("1", Data(source.TargetName()));
    params.Set("nick", Data(source.TargetName()));
    params.Set("address", Data(address));
    params.Set("addrmask", Data(address.empty() ? "" : MakeAddressMask(BanMaskKind::Host, address)));
    return params;
}

} // namespace

TInterpreter::TInterpreter(TSession& session, TDcc& dcc, TScriptLibrary& library, TWorkspace& workspace)
    : session_(session), dcc_(dcc), library_(library), workspace_(workspace), userTimers_(*this) {
    session.SetScriptHost(*this);
}

bool TInterpreter::MayRun() {
    return !session_.IsClosed() && !library_.Nesting.Halted();
}

void TInterpreter::InterpretCommand(TConversation* source, std::string_view line) {
    Interpret(source, {line, Origin::User});
}

void TInterpreter::ExecuteCommand(TConversation* source, std::string_view line) {
    TCommandText text(line.substr(0, line.find(' ')), Origin::User);
    text.Append(Data(line.substr(text.Text().size())));
    Interpret(source, text);
}

void TInterpreter::Interpret(TConversation* source, const TCommandText& line) {
    if (!MayRun())
        return;
    if (!line.IsCommand())
        return ReportNotACommand(session_, line.Text());
    const TNesting::TLevel level(library_.Nesting);
    if (level.IsTooDeep())
        return session_.AddBlock(LineKind::Error,
                                 Concat("Commands nested too deeply, halted at: ", line.Text()));

    TCommand command{*this, session_, source, line, std::string_view(line.Text()).substr(1)};
    command.Word = UpperCase(command.NextWord());
    if (const auto handle = FindHandler(LookupCommand(command.Word)))
        handle(command);
    else if (!command.Word.empty())
        RunAliasOrSend(command);
}

void TInterpreter::RunAliasOrSend(TCommand& command) {
    auto lines = FindAlias(library_.Aliases.Lines(), command.Word);
    if (lines.empty())
        return session_.SendLine(Concat(command.Word, ' ', command.Rest));

    ScriptParams params;
    params.Set("params", command.RestText());
    params.AddWords(command.RestText());
    const auto target = command.Source ? command.Source->TargetName() : std::string(session_.WindowName());
    RunScript(*this, command.Source, std::move(lines), params, target);
}

void TInterpreter::HandleInput(TConversation& conversation, const TCommandText& line) {
    if (!MayRun())
        return;
    if (!line.IsCommand())
        return conversation.Say(line.Text());

    auto closed = line;
    closed.Append(CloseOpenAttributes(line.Text()).substr(line.Text().size()), Origin::Value);
    for (auto* interpreter : workspace_.Interpreters())
        if (&interpreter->Session() == &conversation.Session())
            return interpreter->Interpret(&conversation, closed);
}

EventResult TInterpreter::FireEvent(TConversation* source, const TEvent& event) {
    if (!library_.Events.EventsEnabled())
        return EventResult::NoScript;
    const auto place =
        source ? TEventPlace{source->TargetName(), source->IsChannel(), source->WeAreOp()} : TEventPlace();
    const auto matched = MatchEvent(library_.Events.Levels(), event, place);
    if (matched.empty())
        return EventResult::NoScript;

    std::string_view commands = matched;
    const bool goOn = commands != GoOnMark && TakeSuffix(commands, GoOnMark);
    const TNesting::TLevel level(library_.Nesting);
    RunScript(*this, source, SplitCommandText(commands), EventParams(source, event), std::string(place.Name));
    return goOn ? EventResult::GoOn : EventResult::Handled;
}

void TInterpreter::RunPopup(TConversation& source, std::string_view commands, const UserList& selection) {
    RunAliasWithSelection(source, SplitCommandText(commands), selection);
}

void TInterpreter::RunKeyAlias(TConversation& source, std::string_view keyName, const UserList& selection) {
    RunAliasWithSelection(source, FindAlias(library_.Aliases.Lines(), keyName), selection);
}

void TInterpreter::RunAliasWithSelection(TConversation& source, StringList lines, const UserList& selection) {
    const TNesting::TLevel level(library_.Nesting);
    RunScript(*this, &source, std::move(lines), SelectionParams(source, selection), source.TargetName());
}

} // namespace talvo
