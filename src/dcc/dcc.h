// The direct connections of one session: it makes offers and acts on those that arrive.
#pragma once

#include "dcc/dcc_questions.h"
#include "dcc/file_receiver.h"
#include "dcc/file_sender.h"
#include "dcc/offer_queue.h"

namespace talvo {

class TDcc : public QObject {
    Q_OBJECT

public:
    TDcc(TSession& session, TDccQuestions& questions);

    TSession& Session() const { return session_; }

    /// Offers the file under its `OfferedName`. After a failure nothing has been sent or printed.
    TStatus OfferFile(std::string_view nick, const std::string& path, OfferKind kind);

    /// Opens a chat that waits for `nick`, or prints why it cannot.
    void OfferChat(std::string_view nick);

signals:
    void SendStarted(talvo::TFileSender* sender);
    void ReceiveStarted(talvo::TFileReceiver* receiver);
    void BioCardReceived(const std::string& path);

private:
    TStatus CheckOwnAddress() const;
    bool AcceptsUnasked() const;
    void ProcessDCC(std::string_view nick, std::string_view words);
    void ProcessBio(std::string_view nick, std::string_view words);
    void HandleDccSend(std::string_view nick, std::string_view words);
    void HandleDccResume(std::string_view nick, const TResumeRequest& request);
    void HandleDccAccept(std::string_view nick, const TResumeRequest& request);
    void HandleDccChat(std::string_view nick, std::string_view words);
    TFileAnswer ChooseTarget(std::string_view nick, const std::string& name);
    void CreateReceive(TReceiveOrder order);
    void Refuse(std::string_view nick, std::string_view reason);
    void CancelTransfers();

    TSession& session_;
    TDccQuestions& questions_;
    TOfferQueue offers_;
};

} // namespace talvo
