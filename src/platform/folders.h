// Where the program keeps its files. Both folders are created on first use.
#pragma once

#include <string>
#include <string_view>

namespace talvo {

/// A file among the settings and scripts. Nothing that a peer sends belongs there.
std::string ConfigFile(std::string_view name);

/// The default folder for logs, received files, bio cards, sounds and notes.
std::string DataDirectory();

/// `name` in `directory`, or in the data folder when that is empty. A name that holds "/" stays as it is.
std::string ProgramDirFile(std::string_view directory, std::string_view name);

std::string DefaultProfileFile();

/// The settings that all profiles share.
std::string UtilityIniFile();

} // namespace talvo
