// Runs the slash commands, aliases and event scripts of one connection.
#pragma once

#include "script/command_text.h"
#include "script/script_library.h"
#include "script/user_timers.h"
#include "script/variables.h"
#include "script/workspace.h"
#include "session/conversation/nick_list.h"
#include "session/script_host.h"

namespace talvo {

class TDcc;
struct TCommand;

class TInterpreter : public TScriptHost {
public:
    /// Becomes the session's script host.
    TInterpreter(TSession& session, TDcc& dcc, TScriptLibrary& library, TWorkspace& workspace);

    void InterpretCommand(TConversation* source, std::string_view line) override;
    void ExecuteCommand(TConversation* source, std::string_view line) override;
    EventResult FireEvent(TConversation* source, const TEvent& event) override;

    /// Runs the commands of a popup item, with the selected users or the partner as their parameters.
    void RunPopup(TConversation& source, std::string_view commands, const UserList& selection);
    /// Runs the alias of a function key in the same way, if there is one.
    void RunKeyAlias(TConversation& source, std::string_view keyName, const UserList& selection);

    /// Runs a line that may hold other people's text.
    void Interpret(TConversation* source, const TCommandText& line);
    /// Takes such a line as if it were typed into `conversation`, of this or any other connection.
    void HandleInput(TConversation& conversation, const TCommandText& line);
    /// False once the server window has closed, and while a run that nested too deeply is ending.
    bool MayRun();

    TSession& Session() { return session_; }
    TDcc& Dcc() { return dcc_; }
    TScriptLibrary& Library() { return library_; }
    TWorkspace& Workspace() { return workspace_; }
    TVariables& Variables() { return variables_; }
    TUserTimers& UserTimers() { return userTimers_; }

private:
    void RunAliasOrSend(TCommand& command);
    void RunAliasWithSelection(TConversation& source, StringList lines, const UserList& selection);

    TSession& session_;
    TDcc& dcc_;
    TScriptLibrary& library_;
    TWorkspace& workspace_;
    TVariables variables_;
    TUserTimers userTimers_;
};

} // namespace talvo
