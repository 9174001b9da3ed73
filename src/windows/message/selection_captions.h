// What the operator controls say for the users who are selected.
#pragma once

#include "session/conversation/nick_list.h"

#include <QString>

namespace talvo {

/// "Give Ops", "Take Ops" or "Toggle Ops"; "Operator" for nobody.
QString OperatorCaption(const UserList& users);
QString VoiceCaption(const UserList& users);

} // namespace talvo
