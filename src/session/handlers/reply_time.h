// The times in the server's replies, as text.
#pragma once

#include "base/text.h"
#include "base/times.h"
#include "base/tokens.h"

namespace talvo {

/// None when `seconds` is not a time.
inline std::optional<std::string> ReplyTimeText(std::string_view seconds) {
    const auto number = ParseNumber(seconds);
    const auto time = number ? UnixTimeToDateTime(*number) : std::nullopt;
    return time ? std::optional(Concat(DateTimeText(*time), " (GMT)")) : std::nullopt;
}

} // namespace talvo
