// Runs the lines of an alias, a popup or an event, replacing the script words in each.
#pragma once

#include "base/text.h"
#include "script/variables.h"

namespace talvo {

class TConversation;
class TInterpreter;

/// `target` is what the word "#" stands for. A null `source` is the server window.
void RunScript(TInterpreter& interpreter, TConversation* source, StringList lines, const ScriptParams& params,
               std::string target);

} // namespace talvo
