// Holds incoming DCC and bio requests and hands them out one a second, away from the line parser.
#pragma once

#include "platform/timer.h"
#include "session/session.h"

#include <deque>

namespace talvo {

struct DccOfferLine {
    OfferKind Kind;
    std::string Nick;
    std::string Arguments; ///< what followed the keyword DCC or BIO
};

class TOfferQueue {
public:
    /// `handle` may ask questions: no further offer is handed out before it returns.
    TOfferQueue(TSession& session, std::function<void(const DccOfferLine&)> handle);

    /// The offer is dropped when very many are waiting already.
    void Add(DccOfferLine offer);

    /// The waiting offers stay, until the next one that is added wakes the queue.
    void Pause() { dccTimer_.SetEnabled(false); }

private:
    std::size_t Pending() const { return dccOffers_.size() + bioOffers_.size(); }
    void DCCTimerTimer();
    void AskToSuspend();
    void HandleOldest();

    TSession& session_;
    std::function<void(const DccOfferLine&)> handle_;
    std::deque<DccOfferLine> dccOffers_;
    std::deque<DccOfferLine> bioOffers_;
    TTimer dccTimer_;
};

} // namespace talvo
