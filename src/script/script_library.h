// The user's scripts, which all connections share.
#pragma once

#include "script/event_levels.h"
#include "script/nesting.h"
#include "script/script_file.h"

namespace talvo {

/// `Aliases` and `Popups` are empty until they are loaded.
struct TScriptLibrary {
    TScriptFile Aliases{"Aliases.IRC"};
    TScriptFile Popups{"Popups.IRC"};
    TEventLevels Events;
    TNesting Nesting;
};

} // namespace talvo
