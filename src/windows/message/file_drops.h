// Sending a file by dropping it on a nick, or on the text of a private conversation.
#pragma once

#include <QPoint>

#include <functional>
#include <string>

class QWidget;

namespace talvo {

class TConversation;

/// The nick that a file dropped at this position goes to; empty for nobody.
using RecipientFinder = std::function<std::string(QPoint position)>;

void AcceptFileDrops(QWidget& target, TConversation& conversation, RecipientFinder recipientAt);

} // namespace talvo
