// Opening the help pages and the text files that come with the program.
#pragma once

#include <string_view>

namespace talvo {

enum class HelpContext {
    Contents = 3,
    Commands = 50,
    AutoExec = 55,
    UserModes = 60,
    Servers = 70,
    Aliases = 75,
    Events = 80,
    Options = 85,
    UrlCatcher = 90,
    Favorites = 95,
};

/// Shows the page in the one help window, which can be used beside the modal dialog that asked for it.
void ShowHelp(HelpContext context);

/// Hands "bugs.txt" or "updates.txt" to the desktop's opener.
void ShowTextFile(std::string_view name);

} // namespace talvo
