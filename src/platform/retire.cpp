#include "platform/retire.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace talvo {
namespace {

using namespace std::chrono_literals;

void DeleteAfter(std::chrono::milliseconds delay, QObject* object) {
    QTimer::singleShot(delay, object, [object] {
        // Only a nested event loop can have a handler beneath it.
        if (QThread::currentThread()->loopLevel() > 1)
            DeleteAfter(100ms, object);
        else
            delete object;
    });
}

} // namespace

void Retire(QObject* object) {
    DeleteAfter(0ms, object);
}

} // namespace talvo
