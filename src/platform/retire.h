// The one way in which windows, sessions, conversations, transfers and sockets are deleted.
#pragma once

class QObject;

namespace talvo {

/// Deletes `object` once no handler is running. Anything can close anything, also from inside a modal
/// dialog that a handler of the closed object has opened, where `deleteLater` would strike too early.
void Retire(QObject* object);

} // namespace talvo
