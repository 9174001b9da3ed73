// Patterns with "*", "?" and character sets such as [a-c] or [!a-c]. Letter case is ignored.
#pragma once

#include <string_view>

namespace talvo {

enum class GlobResult { Match = 1, PatternEnded, TextEnded, SetDiffers, LiteralDiffers, Malformed };

/// Takes at most pattern length times text length steps.
GlobResult GlobMatchCore(std::string_view pattern, std::string_view text);

inline bool GlobMatch(std::string_view pattern, std::string_view text) {
    return GlobMatchCore(pattern, text) == GlobResult::Match;
}

} // namespace talvo
