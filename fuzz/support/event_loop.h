// Drives Qt's event loop without ever waiting.
#pragma once

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include <functional>

namespace talvo {

/// Runs `work` one event loop deeper, as a dialog would.
inline void InEventLoop(const std::function<void()>& work) {
    QEventLoop loop;
    const auto workAndQuit = [&] {
        work();
        loop.quit();
    };
    QMetaObject::invokeMethod(&loop, workAndQuit, Qt::QueuedConnection);
    loop.exec();
}

/// Delivers the events that are ready, and those that follow from them.
inline void DeliverEvents() {
    constexpr int MostTurns = 8; // a stalled socket is always ready
    for (int turn = 0; turn < MostTurns; ++turn)
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            return;
}

} // namespace talvo
