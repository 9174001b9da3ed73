// Turns the signals that ask the program to end into an event of the event loop.
#pragma once

#include "platform/descriptor.h"

#include <QSocketNotifier>

#include <functional>

namespace talvo {

/// Catches SIGTERM, SIGINT and SIGHUP. Only one may exist at a time. Each signal is caught once, so
/// sending it again ends a program that hangs.
class TTerminationWatch {
public:
    explicit TTerminationWatch(std::function<void()> onRequest);
    ~TTerminationWatch();

private:
    TDescriptor event_;
    QSocketNotifier notifier_;
};

} // namespace talvo
