// Starting other programs, never through a shell, and facts about this one.
#pragma once

#include "base/text.h"
#include "platform/status.h"

#include <ctime>

namespace talvo {

/// Starts the program `arguments[0]` and does not wait for it.
TStatus StartProgram(const StringList& arguments);

/// The desktop's opener, which picks a program for a file or an address.
inline constexpr std::string_view DesktopOpener = "xdg-open";

TStatus OpenWithDesktop(const std::string& path);

/// When this program's executable file was last written.
std::tm ProgramFileTime();

/// `ProgramFileTime` in the form of a version.
std::string VersionText();

} // namespace talvo
