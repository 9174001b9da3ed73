// The connection of one DCC chat, from either side.
#pragma once

#include "base/line_framer.h"
#include "dcc/dcc_wire.h"
#include "platform/server_socket.h"
#include "session/conversation/conversation.h"

namespace talvo {

class TChatLink : public QObject, public TDirectLink {
public:
    /// Becomes the link and a child of `chat`.
    explicit TChatLink(TConversation& chat);

    /// Listens and invites the partner. After a failure nothing was sent.
    TStatus Offer();
    /// Connects to the partner who offered the chat.
    void Answer(const TPeerAddress& peer);

    bool IsOpen() const override { return open_; }
    void SendLine(std::string_view line) override;

private:
    void Adopt(TClientSocket* connection);
    void Establish(LineRole role);
    void OnDisconnected();
    void OnChatClosed();
    void CloseDccSession();
    void CloseSockets();
    void DCCDataIn(std::string_view bytes);
    void ShowLine(std::string_view line);
    void ShowCtcp(std::string_view text);
    void ShowStatus(LineRole role, std::string_view text);

    TConversation& chat_;
    TServerSocket listener_;
    TClientSocket* connection_ = nullptr; ///< a child of this link or of its listener
    TLineFramer framer_;
    bool open_ = false;
};

} // namespace talvo
