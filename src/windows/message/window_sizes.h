// The size in which a new conversation window opens, which the profile keeps for each kind.
#pragma once

#include "platform/status.h"

#include <QSize>

namespace talvo {

class TConversation;

/// The saved size, or else a part of `area`.
QSize LoadWindowSize(const TConversation& conversation, QSize area);

TStatus SaveWindowSize(const TConversation& conversation, QSize size);

} // namespace talvo
