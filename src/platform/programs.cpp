/*
 * Starts other programs detached from this one, with the arguments passed as a list of separate
 * words, and derives this program's version text from the time stamp of its executable.
 */
#include "platform/programs.h"

#include "base/times.h"
#include "platform/files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace talvo {

TStatus StartProgram(const StringList& arguments) {
    // takeFirst below needs at least one word.
    if (arguments.empty())
        return {"No program was named"};
    QStringList words;
    for (const auto& argument : arguments)
        words.append(QFile::decodeName(argument.c_str()));

    QProcess process;
    process.setProgram(words.takeFirst());
    process.setArguments(words);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return {Concat("Unable to start ", arguments.front())};
    return {};
}

TStatus OpenWithDesktop(const std::string& path) {
    // A full path cannot be mistaken for an option or an address.
    return StartProgram({std::string(DesktopOpener), FullPath(path)});
}

std::tm ProgramFileTime() {
    // This link leads to the running executable, whatever name or directory it was started from.
    return LocalDateTime(QFileInfo("/proc/self/exe").lastModified().toSecsSinceEpoch());
}

std::string VersionText() {
    return StampText(ProgramFileTime(), dtVersion);
}

} // namespace talvo
