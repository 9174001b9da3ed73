/*
 * Spreads incoming offers over time: Add stores them in two queues, and each tick of the timer
 * hands the oldest one to the handler, DCC offers before bio offers.
 */
#include "dcc/offer_queue.h"

namespace talvo {
namespace {

constexpr Milliseconds OfferInterval(1000);

/// More waiting offers than this look like a flood.
constexpr std::size_t UsualPending = 5;

/// Offers keep arriving while a question waits for a user who is away.
constexpr std::size_t MostPending = 1000;

} // namespace

TOfferQueue::TOfferQueue(TSession& session, std::function<void(const DccOfferLine&)> handle)
    : session_(session), handle_(std::move(handle)), dccTimer_(OfferInterval, [this] { DCCTimerTimer(); }) {}

void TOfferQueue::Add(DccOfferLine offer) {
    auto& queue = offer.Kind == OfferKind::Dcc ? dccOffers_ : bioOffers_;
    if (Pending() < MostPending)
        queue.push_back(std::move(offer));
    dccTimer_.SetEnabled(true);
}

void TOfferQueue::DCCTimerTimer() {
    dccTimer_.SetEnabled(false);
    if (Pending() > UsualPending)
        AskToSuspend();
    // Tested again because the answer may have emptied the queues, or the session may have closed
    // meanwhile.
    if (Pending() > 0 && !session_.IsClosed())
        HandleOldest();
    dccTimer_.SetEnabled(Pending() > 0 && !session_.IsClosed());
}

// After a refusal the question returns while more than five wait: with 7 pending it comes at 7 and
// at 6, then stops.
void TOfferQueue::AskToSuspend() {
    const auto question = Concat("There are ", Pending(), " DCC messages pending. ",
                                 "Do you want to cancel and suspend DCC activity?");
    if (!session_.Questions().Confirm(question))
        return;
    dccOffers_.clear();
    bioOffers_.clear();
    session_.SetCtcpDisabled(true);
}

void TOfferQueue::HandleOldest() {
    auto& queue = dccOffers_.empty() ? bioOffers_ : dccOffers_;
    const auto offer = std::move(queue.front());
    queue.pop_front();
    // The offer has left the queue by now, so the handler may cause further calls to Add.
    handle_(offer);
}

} // namespace talvo
