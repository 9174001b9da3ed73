/*
 * Takes values off the front of a command's arguments and words the lines that echo or refuse a
 * command.
 */
#include "script/commands/command.h"

namespace talvo {

TCommandText TCommand::NextValue() {
    // Rest does not move until the value is found, so one index means the same byte in both. In a
    // substituted "my song.wav" the blank has origin Value and is passed over.
    const auto rest = RestText();
    std::size_t length = 0;
    while (length < Rest.size() && !(Blanks.Holds(Rest[length]) && rest.OriginAt(length) == Origin::User))
        ++length;
    const auto value = Line.Slice(Rest.substr(0, length));
    Rest.remove_prefix(length);
    TrimLeadingDelims(Rest);
    return value;
}

void TCommand::EchoInSource(MessageKind kind, std::string_view target, std::string_view text) const {
    const auto shown = Source->TargetName() == target ? std::string(text) : Concat('*', target, "* ", text);
    ShowUserMessage(*Source, kind, Session.Nick(), "", shown);
}

void ReportNotACommand(TSession& session, std::string_view line) {
    session.AddLine(LineKind::Error, Concat(" ***INTERNAL*** ", line, " *** Not a Command"));
}

} // namespace talvo
