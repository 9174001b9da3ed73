/*
 * Turns a requested name into a path below the sound directory and emits one signal for wave files
 * and another for all other media. Nothing happens while sounds are switched off, and a missing
 * file gives an error line.
 */
#include "session/media.h"

#include "base/file_names.h"
#include "platform/folders.h"
#include "session/session.h"

namespace talvo {
namespace {

constexpr std::string_view WaveExtension = ".wav";

} // namespace

std::string WithSoundExtension(std::string_view fileName) {
    return Concat(fileName, FileExtension(fileName).empty() ? WaveExtension : "");
}

void PlayMedia(TSession& session, MediaRequester requester, std::string_view nick, std::string_view address,
               std::string_view fileName) {
    if (!session.Settings().EnableSounds)
        return;
    // The user's own name is used as given, path included; names from others are first reduced by
    // RemoteFileNamePart.
    const auto name =
        WithSoundExtension(requester == MediaRequester::User ? fileName : RemoteFileNamePart(fileName));
    // The case is matched before the test for existence, so a name written in another case can
    // still be found.
    const auto path = MatchFileCase(ProgramDirFile(session.Settings().SoundPath, name));

    if (!FileExists(path)) {
        if (requester == MediaRequester::CtcpRequest)
            session.FireEvent(
                {.Name = "ON NOSOUND", .Nick = nick, .Address = address, .Variables = {{"filename", name}}});
        session.AddLine(LineKind::Error, Concat("File does not exist: ", path, " played by ", nick));
    } else if (EqualsIgnoreCase(FileExtension(path), WaveExtension)) {
        emit session.WaveRequested(FullPath(path));
    } else {
        emit session.MediaRequested(nick, FullPath(path));
    }
}

} // namespace talvo
