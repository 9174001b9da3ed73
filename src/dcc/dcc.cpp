/*
 * Sends offers of files and chats and answers those that arrive. Arriving ones go through offers_,
 * which passes them to ProcessDCC or ProcessBio; these read the words, ask the user where needed
 * and start a receiver or a chat link, or hand a resume message to the transfer it concerns.
 * Transfers are direct Qt children of TDcc, and that is the only list of them: FindTransfer and
 * CancelTransfers search it. The session can close while a question is open, so this is checked
 * again before anything is created.
 */
#include "dcc/dcc.h"

#include "base/file_names.h"
#include "base/keywords.h"
#include "base/tokens.h"
#include "dcc/bio_card.h"
#include "dcc/chat_link.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <algorithm>
#include <memory>

namespace talvo {
namespace {

constexpr std::string_view BadName = "invalid file name";
constexpr std::string_view BadAddress = "invalid address or port";

/// Each accepted offer leaves a window and may hold descriptors, and anyone can make one every second.
constexpr std::ptrdiff_t MostWindowsUnasked = 50;

// Looks among the direct children for the first transfer of this type that matches. The partner
// and the port identify it, because a parsed resume request holds no file name. Gives null if
// there is none.
template <typename Transfer>
Transfer* FindTransfer(const QObject& owner, std::string_view nick, std::uint16_t port) {
    for (auto* transfer : owner.findChildren<Transfer*>(Qt::FindDirectChildrenOnly))
        if (transfer->Matches(nick, port))
            return transfer;
    return nullptr;
}

/// Everybody offers their own card under the same name, so that one is stored under its sender's.
std::string ReceivedCardName(std::string_view nick, std::string_view offeredName) {
    // A card "Pic.BIO" is stored as "pic.bio", while "USER.BIO" is stored under a name made from
    // the nick. Cards of different senders would otherwise land on one path, that of the user's
    // own card.
    if (!EqualsIgnoreCase(offeredName, OwnCardName))
        return LowerCase(offeredName);
    return Concat(EqualsIgnoreCase(nick, "user") ? "user" : FileStemOf(nick), ".Bio");
}

} // namespace

TDcc::TDcc(TSession& session, TDccQuestions& questions)
    : session_(session), questions_(questions), offers_(session, [this](const DccOfferLine& offer) {
          if (offer.Kind == OfferKind::Dcc)
              ProcessDCC(offer.Nick, offer.Arguments);
          else
              ProcessBio(offer.Nick, offer.Arguments);
      }) {
    connect(&session, &TSession::OfferArrived, this,
            [this](OfferKind kind, std::string_view nick, std::string_view arguments) {
                // The views are only good during the signal, but an offer may wait in the queue,
                // so it gets copies.
                offers_.Add({kind, std::string(nick), std::string(Trimmed(arguments))});
            });
    // Losing the server only pauses the offers and leaves running transfers alone. Closing the
    // session cancels them as well.
    connect(&session.Connection(), &TConnection::ShutDown, this, [this] { offers_.Pause(); });
    connect(&session, &TSession::Closed, this, [this] {
        offers_.Pause();
        CancelTransfers();
    });
}

TStatus TDcc::OfferFile(std::string_view nick, const std::string& path, OfferKind kind) {
    if (auto reachable = CheckOwnAddress(); !reachable)
        return reachable;
    // The sender has two owners for a moment. After a failure the pointer deletes it, which also
    // takes it off the children; after a success release() leaves it to TDcc as its parent.
    auto sender = std::make_unique<TFileSender>(session_, nick, this);
    auto offered = sender->CreateOffer(path, kind);
    if (offered)
        emit SendStarted(sender.release());
    return offered;
}

void TDcc::OfferChat(std::string_view nick) {
    // Checked before the conversation is created, so that an offer that cannot work opens no
    // window.
    if (const auto reachable = CheckOwnAddress(); !reachable)
        return session_.AddLine(LineKind::Error, reachable.Error);
    auto& chat = session_.CreateConversation(MessageWindowKind::DccChat, nick, OpenedBy::User);
    // The link is a child of the chat, so it needs no pointer here and goes when the chat does.
    if (const auto offered = (new TChatLink(chat))->Offer(); !offered) {
        session_.AddLine(LineKind::Error, offered.Error);
        chat.Close();
    }
}

TStatus TDcc::CheckOwnAddress() const {
    if (!session_.Connection().IsConnected())
        return {"DCC:Not connected to a server"};
    // An offer with address 0 would be useless: TakePeerAddress, for one, refuses it.
    if (session_.Connection().Ends().LocalIP == 0)
        return {"DCC:This connection has no IPv4 address to offer"};
    return {};
}

bool TDcc::AcceptsUnasked() const {
    // Chats that the user opened count too. With 30 chats and 19 receiving windows the next offer
    // is still accepted unasked; one window more and the user is asked, even with the setting on.
    const auto chats =
        std::ranges::count(session_.Conversations(), MessageWindowKind::DccChat, &TConversation::Kind);
    return session_.Settings().AutoAcceptDCC && chats + questions_.ReceivingWindows() < MostWindowsUnasked;
}

void TDcc::ProcessDCC(std::string_view nick, std::string_view words) {
    // NextToken removes the command, so the handlers get the words after it.
    switch (LookupDccCommand(NextToken(words))) {
    case DccCommand::Send:
        return HandleDccSend(nick, words);
    case DccCommand::Resume:
        return HandleDccResume(nick, ParseResumeRequest(words));
    case DccCommand::Accept:
        return HandleDccAccept(nick, ParseResumeRequest(words));
    case DccCommand::Chat:
        return HandleDccChat(nick, words);
    case DccCommand::Get:
    case DccCommand::Unknown:
        return;
    }
}

void TDcc::ProcessBio(std::string_view nick, std::string_view words) {
    if (LookupBioCommand(NextToken(words)) != BioCommand::Send)
        return;
    const auto offer = ParseFileOffer(words);
    // The peer tells which reason to print: if there is one, the name must be at fault. If both
    // are bad, the address is named.
    if (!IsCardName(offer.Name) || !offer.Peer)
        return Refuse(nick, offer.Peer ? BadName : BadAddress);
    if (!AcceptsUnasked() &&
        !session_.Questions().Confirm(Concat(nick, " is delivery a bio form. Accept it?")))
        return;
    // No question is asked about an existing file, unlike in ChooseTarget: a sender's next card
    // under the same name gets the same path.
    CreateReceive({.Nick = std::string(nick),
                   .DisplayName = Concat(nick, "'s Bio"),
                   .TargetPath = JoinPath(DataDirectory(), ReceivedCardName(nick, offer.Name)),
                   .Peer = *offer.Peer,
                   .FileSize = offer.Size,
                   .Mode = ReceiveMode::BioCard});
}

void TDcc::HandleDccSend(std::string_view nick, std::string_view words) {
    const auto offer = ParseFileOffer(words);
    if (offer.Name.empty() || !offer.Peer)
        return Refuse(nick, offer.Peer ? BadName : BadAddress);
    const auto name = ShortFileName83(offer.Name);
    const auto answer = ChooseTarget(nick, name);
    if (answer.Choice == FileChoice::Cancel)
        return;
    CreateReceive({.Nick = std::string(nick),
                   .DisplayName = name,
                   .TargetPath = answer.TargetPath,
                   .Peer = *offer.Peer,
                   .FileSize = offer.Size,
                   .Mode = answer.Choice == FileChoice::Resume ? ReceiveMode::Resume : ReceiveMode::NewFile});
}

// Settles where a file goes, with up to two questions. Accepting unasked skips only the first; if
// the path is taken, the user still has to decide. Resume returns at once, because it needs the
// existing file.
TFileAnswer TDcc::ChooseTarget(std::string_view nick, const std::string& name) {
    const auto path = ProgramDirFile(session_.Settings().DefaultDCCGetPath, name);
    const auto answer =
        AcceptsUnasked() ? TFileAnswer{FileChoice::Accept, path} : questions_.ConfirmFile(nick, path);
    // IsClosed comes last, so that no second question opens for a session that closed during the
    // first. The answer then goes back unchanged and CreateReceive drops it.
    if (answer.Choice != FileChoice::Accept || !FileExists(answer.TargetPath) || session_.IsClosed())
        return answer;
    const auto resolved = questions_.ResolveExistingFile(name, answer.TargetPath);
    // A default answer means Cancel, so giving up here ends the offer in HandleDccSend.
    return resolved ? TFileAnswer{FileChoice::Accept, *resolved} : TFileAnswer{};
}

void TDcc::CreateReceive(TReceiveOrder order) {
    // Covers the questions of both callers, during which the session may have closed.
    if (session_.IsClosed())
        return;
    auto* receiver = new TFileReceiver(session_, std::move(order), this);
    connect(receiver, &TFileReceiver::BioCardReceived, this, &TDcc::BioCardReceived);
    // Listeners learn of the receiver before it starts, so they can connect to it before it
    // reports anything.
    emit ReceiveStarted(receiver);
    receiver->Start();
}

// The peer wants only the rest of a file offered from here, so the port is that of a sender.
void TDcc::HandleDccResume(std::string_view nick, const TResumeRequest& request) {
    if (auto* sender = FindTransfer<TFileSender>(*this, nick, request.Port))
        sender->AcceptResume(request.Position);
    else
        session_.AddLine(LineKind::Error,
                         Concat("No resume server window found running on port ", request.Port));
}

// The peer agrees to continue a file that is being received here, so this looks for a receiver,
// not a sender.
void TDcc::HandleDccAccept(std::string_view nick, const TResumeRequest& request) {
    if (auto* receiver = FindTransfer<TFileReceiver>(*this, nick, request.Port))
        receiver->ResumeAccepted(request.Position);
    else
        session_.AddLine(LineKind::Error, "No resume server window found");
}

void TDcc::HandleDccChat(std::string_view nick, std::string_view words) {
    NextToken(words); // the word "chat"
    const auto peer = TakePeerAddress(words);
    if (!peer)
        return Refuse(nick, BadAddress);
    const bool accepted = AcceptsUnasked() || questions_.ConfirmChat(nick);
    // Tested after the question and before the conversation is created, since the session may have
    // closed in between.
    if (!accepted || session_.IsClosed())
        return;
    auto& chat = session_.CreateConversation(MessageWindowKind::DccChat, nick, OpenedBy::User);
    (new TChatLink(chat))->Answer(*peer);
}

void TDcc::Refuse(std::string_view nick, std::string_view reason) {
    session_.AddLine(LineKind::Error, Concat("Offer from ", nick, " ignored: ", reason));
}

void TDcc::CancelTransfers() {
    // findChildren returns a list of its own, so the loop is not upset when a cancelled transfer
    // leaves the children.
    for (auto* transfer : findChildren<TTransfer*>(Qt::FindDirectChildrenOnly))
        transfer->Cancel();
}

} // namespace talvo
