// Asks the server which nicks of the notify list are on IRC, and reports who came and went.
#pragma once

#include "base/text.h"
#include "platform/timer.h"

namespace talvo {

class TSession;

class TNotifyWatch {
public:
    explicit TNotifyWatch(TSession& session);

    void Check();
    /// Checks at once, and reports everybody who is on as new.
    void CheckAfresh();
    void HandleIsonReply(std::string_view nicks);

    /// No automatic check is made until `ApplyOptions` or the next reply.
    void Pause() { notificationTimer_.SetEnabled(false); }
    /// Follows the notify option and the state of the connection.
    void ApplyOptions();
    /// Forgets the connection.
    void Reset();

private:
    void ReportNotifyChanges(const StringList& answer);
    void WhoisArrival(std::string_view nick);
    void ListNicks(std::string_view nicks);

    TSession& session_;
    TTimer notificationTimer_;
    StringList notifyOnline_;
    StringList answer_;      ///< of the check under way; a long list takes several requests
    int repliesPending_ = 0; ///< of the check under way
    bool notifyReplySeen_ = false;
};

} // namespace talvo
