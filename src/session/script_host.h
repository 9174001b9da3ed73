// What a session needs from the command language: commands run and events fired.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace talvo {

class TConversation;

/// Something happened that the user may have written a script for. Every field is other people's text.
struct TEvent {
    struct TVariable {
        std::string_view Name;
        std::string_view Value;
    };

    std::string_view Name;
    std::string_view Nick;
    std::string_view Address;
    std::optional<std::string_view> Text; ///< the message, or the name of a received file
    std::vector<TVariable> Variables;
    std::string_view OtherAddress; ///< the victim of a kick, a deop or a ban
};

enum class EventResult {
    NoScript,
    GoOn,    ///< a script ran and asks for the default handling as well
    Handled, ///< a script ran in place of the default handling
};

/// A null `source` stands for the server window.
class TScriptHost {
public:
    virtual ~TScriptHost() = default;

    /// Runs a line that the user wrote.
    virtual void InterpretCommand(TConversation* source, std::string_view line) = 0;

    /// Runs a line that the program composed. Its arguments may come from the network, so an alias
    /// that receives them treats them as data.
    virtual void ExecuteCommand(TConversation* source, std::string_view line) = 0;

    virtual EventResult FireEvent(TConversation* source, const TEvent& event) = 0;
};

} // namespace talvo
