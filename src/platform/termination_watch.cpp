/*
 * Carries termination signals into the event loop through an eventfd. The handler only writes to
 * the descriptor; the notifier then reads it and calls onRequest in ordinary code, where more than
 * async-signal-safe functions may be used.
 */
#include "platform/termination_watch.h"

#include <cerrno>
#include <csignal>

#include <sys/eventfd.h>

namespace talvo {
namespace {

constexpr int TerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// A signal handler can be handed nothing.
volatile std::sig_atomic_t eventNumber = -1;

void RaiseEvent(int) {
    // The interrupted code may be about to read errno, which the write can change.
    const int savedError = errno;
    eventfd_write(eventNumber, 1);
    errno = savedError;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : TerminationSignals) {
        // Under nohup, a closed terminal is no reason to end.
        struct sigaction current {};
        sigaction(number, nullptr, &current);
        if (number != SIGHUP || current.sa_handler != SIG_IGN)
            sigaction(number, &action, nullptr);
    }
}

} // namespace

TTerminationWatch::TTerminationWatch(std::function<void()> onRequest)
    : event_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), notifier_(event_.Number(), QSocketNotifier::Read) {
    if (!event_)
        return;
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, onRequest = std::move(onRequest)] {
        eventfd_t count = 0;
        // Reading resets the counter, so two signals that arrive before it lead to one request.
        if (eventfd_read(event_.Number(), &count) == 0)
            onRequest();
    });
    // Must be set before the handlers are installed, since they write to this number.
    eventNumber = event_.Number();
    SetHandler(RaiseEvent);
}

TTerminationWatch::~TTerminationWatch() {
    SetHandler(SIG_DFL);
}

} // namespace talvo
