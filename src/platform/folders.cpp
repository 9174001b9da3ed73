/*
 * Builds the paths of the program's files below the user's standard configuration and data
 * locations. `ConfigFile` and `DataDirectory` go through `OwnFolderIn`, which sees to the folder
 * on each call, so callers need no setup step.
 */
#include "platform/folders.h"

#include "base/file_names.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

namespace talvo {
namespace {

// Only the owner gets access to the folder. When it exists already, `mkdir` fails and changes
// nothing.
std::string OwnFolderIn(QStandardPaths::StandardLocation location) {
    const auto parent = QStandardPaths::writableLocation(location);
    QDir().mkpath(parent);
    auto folder = JoinPath(QFile::encodeName(parent).toStdString(), "talvo");
    ::mkdir(folder.c_str(), S_IRWXU); // a failure shows when a file is written there
    return folder;
}

} // namespace

std::string ConfigFile(std::string_view name) {
    return JoinPath(OwnFolderIn(QStandardPaths::GenericConfigLocation), name);
}

std::string DataDirectory() {
    return OwnFolderIn(QStandardPaths::GenericDataLocation);
}

// With an empty directory, "a.log" lands in the data folder; "sub/a.log" comes back unchanged
// whatever the directory.
std::string ProgramDirFile(std::string_view directory, std::string_view name) {
    if (name.find('/') != name.npos)
        return std::string(name);
    return directory.empty() ? JoinPath(DataDirectory(), name) : JoinPath(directory, name);
}

std::string DefaultProfileFile() {
    return ConfigFile("TALVO.INI");
}

std::string UtilityIniFile() {
    return ConfigFile("TALVOUTL.INI");
}

} // namespace talvo
