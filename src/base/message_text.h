// Preparing typed text for the wire: closing its attribute codes and cutting it into pieces that fit.
#pragma once

#include "base/text.h"

namespace talvo {

/// `text` followed, in ascending order, by each control code that it holds an odd number of times.
std::string CloseOpenAttributes(std::string_view text);

/// `text` itself when it has at most `room` bytes. Otherwise pieces of at most `room` bytes, each with
/// its attributes closed, cut after a blank where there is one and never inside a character.
StringList SplitMessage(std::string_view text, std::size_t room);

} // namespace talvo
