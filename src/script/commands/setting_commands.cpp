// Commands that change options, the user's lists and variables. None of them saves anything.
#include "script/commands/command.h"

namespace talvo {
namespace {

void EditOptionList(TCommand& command, StringList& entries, bool& enabled) {
    // Nothing is changed without arguments, not even the switch that is set at the end.
    if (command.Rest.empty())
        return;
    // "-d" holds for the words after it and cannot be turned off again in the same command: "ann
    // -d bob" adds ann and removes bob.
    bool removing = false;
    for (const auto word : Tokens(command.Rest)) {
        if (EqualsIgnoreCase(word, "-d")) {
            removing = true;
            continue;
        }
        // Searched anew for each word, because adding or erasing makes earlier iterators invalid.
        // It also means that the second word of "ann ANN" is reported as already there.
        const auto found = FindIgnoreCase(entries, word);
        const bool listed = found != entries.end();
        // Begins as the answer for a word that changes nothing: adding what is listed, or removing
        // what is not. The two branches below replace it when the list does change.
        std::string_view outcome = listed ? "already exists in" : "not found in";
        if (listed && removing) {
            entries.erase(found);
            outcome = "has been removed from";
        } else if (!listed && !removing) {
            entries.emplace_back(word);
            outcome = "has been added to";
        }
        command.Session.AddLine(LineKind::NoteBlue,
                                Concat(word, ' ', outcome, " the ", LowerCase(command.Word), " list."));
    }
    command.Session.AddSeparator();
    // Editing a list also turns its feature on, even if the command only removed entries.
    enabled = true;
}

void Ignore(TCommand& command) {
    auto& settings = command.Session.Settings();
    EditOptionList(command, settings.IgnoreList, settings.IgnoreEnabled);
}

void Protect(TCommand& command) {
    auto& settings = command.Session.Settings();
    EditOptionList(command, settings.ProtectList, settings.EnableProtect);
}

void Notify(TCommand& command) {
    // Without names this only asks for a fresh check and leaves the list and its switch alone.
    if (command.Rest.empty())
        return command.Session.NotifyWatch().CheckAfresh();
    auto& settings = command.Session.Settings();
    EditOptionList(command, settings.NotifyList, settings.EnableNotifyChkBox);
    // EditOptionList changes the settings directly, so the watch has to be told afterwards.
    command.Session.NotifyWatch().ApplyOptions();
}

/// Null for a name that is no option of the profile.
bool TSettings::*FindSwitch(std::string_view name) {
    // Each name leads to a pointer to a member, so one assignment in SetVariable serves all these
    // options. A new switch of the profile needs only a new entry here.
    constexpr std::pair<std::string_view, bool TSettings::*> Switches[] = {
        {"FLOOD", &TSettings::EnableFloodControl}, {"NOTIFY", &TSettings::EnableNotifyChkBox},
        {"IGNORE", &TSettings::IgnoreEnabled},     {"AUTOOP", &TSettings::EnableAutoOp},
        {"SOUND", &TSettings::EnableSounds},       {"AUTOMIN", &TSettings::AutoMinNewMsgs},
        {"NOPOPUP", &TSettings::NoMsgInterrupts},
    };
    for (const auto& [switchName, option] : Switches)
        if (switchName == name)
            return option;
    return nullptr;
}

void SetVariable(TCommand& command) {
    constexpr auto Bold = AttributeCode::Bold;
    auto& session = command.Session;
    const auto name = UpperCase(command.NextWord());
    const auto value = UpperCase(command.NextWord());
    // The switch is looked for only as the third word, after the name and the value.
    const bool quiet = EqualsIgnoreCase(command.NextWord(), "-Q");
    const auto option = FindSwitch(name);

    // CTCP and EVENTS are not members of TSettings, so FindSwitch gives null for them and they
    // have branches of their own. The order of the tests matters: once the option is written, it
    // is known not to be null and the value is known to be ON or OFF.
    if (name == "CTCP")
        session.SetCtcpDisabled(value == "OFF");
    else if (!option && name != "EVENTS")
        return session.AddBlock(LineKind::Error, Concat("Unknown option: ", name));
    else if (value != "ON" && value != "OFF")
        return session.AddBlock(LineKind::Error, Concat("Allowed values for ", name, " are ", Bold, "ON",
                                                        Bold, " or ", Bold, "OFF", Bold));
    else if (option)
        session.Settings().*option = value == "ON";
    else
        command.Interpreter.Library().Events.SetEventsEnabled(value == "ON");

    if (!quiet)
        session.AddBlock(LineKind::NoteRed, Concat(name, " is set ", value));
    // These two are applied to the running session, which must happen after the new value is
    // stored.
    if (name == "FLOOD" || name == "NOTIFY")
        session.ApplyOptions();
}

void ListVariables(TSession& session, const TVariables& variables) {
    for (const auto& [name, value] : variables.Items())
        session.AddLine(LineKind::InfoGray, Concat('$', name, '=', value.Text()));
    if (variables.Items().empty())
        session.AddLine(LineKind::InfoGray, "No user variables defined.");
    session.AddSeparator();
}

void DefineCommand(TCommand& command) {
    auto& variables = command.Interpreter.Variables();
    if (command.Rest.empty())
        return ListVariables(command.Session, variables);
    while (!command.Rest.empty()) {
        // One command may hold several definitions. NextValue ends each at a blank the user wrote,
        // so a substituted file name with blanks stays whole.
        const auto definition = command.NextValue();
        // Starts as the whole definition, and NextToken then takes the name off its front.
        // "Greet=hello" leaves "greet" as the name and "hello" as the value.
        std::string_view value = definition.Text();
        const auto name = LowerCase(NextToken(value, DelimiterSet("=")));
        // The value is a view into the definition's own text, as Slice requires. The variable so
        // remembers who wrote each byte, and text from other people stays marked when it is
        // stored.
        if (!name.empty() && !value.empty())
            variables.Set(name, definition.Slice(value));
        else
            command.Session.AddBlock(
                LineKind::Error,
                Concat("Invalid variable definition: ",
                       value.empty() ? Concat("Variable ", name, " has no value") : "Invalid variable name"));
    }
}

void UndefineCommand(TCommand& command) {
    // A name that is not defined is passed over without a message.
    for (const auto name : Tokens(command.Rest))
        if (command.Interpreter.Variables().Remove(name))
            command.Session.AddBlock(LineKind::InfoGray, Concat(LowerCase(name), " has been undefined"));
}

constexpr TCommandRoute Routes[] = {
    {TCommandId::Ignore, Ignore},        {TCommandId::Protect, Protect},
    {TCommandId::Notify, Notify},        {TCommandId::Set, SetVariable},
    {TCommandId::Define, DefineCommand}, {TCommandId::Undefine, UndefineCommand},
};

} // namespace

CommandFamily SettingCommands() {
    return Routes;
}

} // namespace talvo
