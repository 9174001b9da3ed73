// One command while its handler takes its arguments, and the families of handlers.
#pragma once

#include "base/keywords.h"
#include "script/interpreter.h"
#include "session/conversation/user_messages.h"
#include "session/session.h"

#include <span>

namespace talvo {

struct TCommand {
    TInterpreter& Interpreter;
    TSession& Session;
    TConversation* Source; ///< null for the server window
    const TCommandText& Line;
    std::string_view Rest; ///< of `Line`: the arguments that were not taken yet
    std::string Word;      ///< in upper case

    std::string_view NextWord() { return NextToken(Rest); }
    /// Like `NextWord`, but a blank inside a substituted value, such as a file name, does not end it.
    TCommandText NextValue();
    TCommandText RestText() const { return Line.Slice(Rest); }

    /// Shows what the user sends to `target` in the source conversation, which must exist. Text for
    /// anybody but that conversation's own target gets "*target*" in front.
    void EchoInSource(MessageKind kind, std::string_view target, std::string_view text) const;
};

void ReportNotACommand(TSession& session, std::string_view line);

using CommandHandler = void (*)(TCommand&);

struct TCommandRoute {
    TCommandId Id;
    CommandHandler Handle;
};

using CommandFamily = std::span<const TCommandRoute>;

CommandFamily MessageCommands();
CommandFamily ServerCommands();
CommandFamily OperatorCommands();
CommandFamily LocalCommands();
CommandFamily SettingCommands();
CommandFamily FileCommands();
CommandFamily TransferCommands();

} // namespace talvo
