// Commands that offer files, chats and bio cards.
#include "base/file_names.h"
#include "dcc/bio_card.h"
#include "dcc/dcc.h"
#include "platform/folders.h"
#include "script/commands/command.h"

namespace talvo {
namespace {

/// Says whether the offer was made.
bool OfferFile(TCommand& command, std::string_view nick, const std::string& path) {
    // A missing file is turned into the same kind of status as a failed offer, so one report below
    // serves both.
    const auto offered = FileExists(path)
                             ? command.Interpreter.Dcc().OfferFile(nick, path, OfferKind::Dcc)
                             : TStatus{Concat(path, " not found! DCC Send to ", nick, " cancelled.")};
    if (!offered)
        command.Session.AddBlock(LineKind::Error, offered.Error);
    return static_cast<bool>(offered);
}

void Dcc(TCommand& command) {
    const auto verb = UpperCase(command.NextWord());
    const auto nick = command.NextWord();
    // All that is left is one path, blanks included, whoever wrote them; NextValue would stop at
    // the user's first blank. Slicing the line keeps the origins that Path needs.
    const auto path = command.Line.Slice(Trimmed(command.Rest)).Path();
    const auto request = LookupDccCommand(verb);
    // For Send, the offer is made inside the condition, so the notice goes out only after it
    // succeeded. Get sends the notice without an offer, and an unknown verb does nothing.
    if (request == DccCommand::Chat)
        command.Interpreter.Dcc().OfferChat(nick);
    else if (request == DccCommand::Get || (request == DccCommand::Send && OfferFile(command, nick, path)))
        command.Session.SendLine(Concat("NOTICE ", nick, " :DCC ", verb, ' ', OfferedName(path), " (",
                                        command.Session.Connection().Ends().LocalAddress, ')'));
}

void Bio(TCommand& command) {
    const auto verb = UpperCase(command.NextWord());
    const auto nick = command.NextWord();
    // The own card is not looked for in another letter case: "user.Bio" is that of somebody called "user".
    const auto path =
        command.Rest.empty() ? OwnCardPath() : MatchFileCase(ProgramDirFile("", command.NextValue().Path()));
    const auto request = LookupBioCommand(verb);
    // Each known verb is shown, but only Send goes on to make an offer.
    if (request != BioCommand::Unknown)
        command.Session.AddLine(LineKind::NoteRed, Concat('[', nick, "] BIO ", verb));
    if (request != BioCommand::Send)
        return;
    // This goes straight to the DCC object, not through the local OfferFile, so a failure is shown
    // as an error message to the user and not as a block in the session.
    const auto offered = command.Interpreter.Dcc().OfferFile(nick, path, OfferKind::Bio);
    if (!offered)
        command.Session.Questions().ShowError(offered.Error);
}

void BioView(TCommand& command) {
    auto& workspace = command.Interpreter.Workspace();
    if (command.Rest.empty())
        return workspace.ShowBioCard("");
    // The dot ends the word as a blank does, so "ann" and "ann.bio" lead to the same card.
    const auto name = FileStemOf(NextToken(command.Rest, Blanks.With("."))) + ".BIO";
    // The path is declared in the condition so that the error below can name the file that was
    // looked for.
    if (const auto path = MatchFileCase(ProgramDirFile("", name)); FileExists(path))
        workspace.ShowBioCard(path);
    else
        command.Session.AddLine(LineKind::Error, Concat("File not found: ", path));
}

constexpr TCommandRoute Routes[] = {
    {TCommandId::Dcc, Dcc},
    {TCommandId::Bio, Bio},
    {TCommandId::BioView, BioView},
};

} // namespace

CommandFamily TransferCommands() {
    return Routes;
}

} // namespace talvo
