// Commands that play, copy, move and delete files.
#include "base/file_names.h"
#include "script/commands/command.h"

namespace talvo {
namespace {

void PlayTextFile(TCommand& command) {
    const auto file = command.NextValue().Path();
    // The file is read even without a source conversation, so a read error is reported in the
    // server window too. The lines themselves need a conversation to go to.
    const auto contents = ReadFile(file);
    if (contents.ErrorCode != 0)
        command.Session.AddLine(LineKind::Error,
                                Concat("Error reading file ", file, " : ", contents.ErrorCode));
    else if (command.Source)
        for (const auto& line : SplitLines(contents.Bytes))
            command.Source->SendTextLine(line);
}

// The member pointer is a template argument, so each use in Routes is a plain function that fits
// CommandHandler.
template <void (TPlayQueue::*Act)()>
void ControlPlaying(TCommand& command) {
    if (command.Source)
        (command.Source->PlayQueue().*Act)();
}

void CopyOrMove(TCommand& command) {
    // Each call takes its value off Rest, so the source must be taken before the destination.
    const auto from = command.NextValue().Path();
    const auto to = command.NextValue().Path();
    if (FileNamePart(from).empty() || to.empty())
        return command.Session.AddLine(LineKind::Error, "No source file specified");

    const auto source = FullPath(from);
    const auto destination = FullPath(to);
    // Both routes lead here and Word, which is in upper case, tells them apart. Any word but
    // FILEMOVE copies.
    const bool moves = command.Word == "FILEMOVE";
    if (moves ? MoveFileTo(source, destination) : CopyFileTo(source, destination))
        command.Session.AddBlock(LineKind::InfoGray, Concat("File ", source, " successfully ",
                                                            moves ? "moved" : "copied", " to ", destination));
    else
        command.Session.AddBlock(LineKind::Error, "Unable to transfer file!");
}

void Delete(TCommand& command) {
    auto& session = command.Session;
    const auto file = command.NextValue().Path();
    // Tested before the question, so that the user is not asked about a file that is not there.
    if (!FileExists(file))
        return session.AddBlock(LineKind::Error, Concat("Unable to find ", file));
    if (!session.Questions().Confirm(Concat("Are you sure you want to delete\n", file, '?')))
        return;
    // The result still counts after the test above, because the file can disappear or be locked
    // while the question is open.
    if (DeleteFile(file))
        session.AddBlock(LineKind::InfoGray, Concat("File ", file, " successfully deleted!"));
    else
        session.AddBlock(LineKind::Error, Concat("Unable to delete ", file));
}

constexpr TCommandRoute Routes[] = {
    {TCommandId::PlayFile, PlayTextFile},
    {TCommandId::PlayPause, ControlPlaying<&TPlayQueue::Pause>},
    {TCommandId::PlayResume, ControlPlaying<&TPlayQueue::Resume>},
    {TCommandId::PlayStop, ControlPlaying<&TPlayQueue::Stop>},
    {TCommandId::FileCopy, CopyOrMove},
    {TCommandId::FileMove, CopyOrMove},
    {TCommandId::FileDel, Delete},
};

} // namespace

// The span only points at Routes, which lives as long as the program, so callers may keep it.
CommandFamily FileCommands() {
    return Routes;
}

} // namespace talvo
