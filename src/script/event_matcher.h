// Finds the event line that fits something that happened.
#pragma once

#include "script/event_levels.h"
#include "session/script_host.h"

namespace talvo {

/// Where an event happened. The server window is a place without a name.
struct TEventPlace {
    std::string_view Name;
    bool IsChannel = false;
    bool WeAreOp = false;
};

/// The commands of the first fitting line, searched from the level of the user who caused the event
/// downwards. Empty when there is none.
std::string MatchEvent(const std::vector<TBotList>& levels, const TEvent& event, const TEventPlace& place);

} // namespace talvo
