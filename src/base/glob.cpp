#include "base/glob.h"

#include "base/text.h"
#include "base/utf8.h"

#include <algorithm>
#include <optional>

namespace talvo {
namespace {

char32_t NextFolded(std::string_view& text) {
    const char c = text.front();
    if (static_cast<unsigned char>(c) >= 0x80)
        return NextCharacter(text);
    text.remove_prefix(1);
    return static_cast<char32_t>(LowerCase(c));
}

/// Takes the rest of a set, whose "[" is already gone, from `pattern`.
GlobResult MatchSet(std::string_view& pattern, char32_t character) {
    const bool inverted = TakePrefix(pattern, "!") || TakePrefix(pattern, "^");
    const auto atElement = [&] { return !pattern.empty() && pattern.front() != ']'; };
    bool member = false;
    do {
        if (!atElement())
            return GlobResult::Malformed;
        const auto first = NextFolded(pattern);
        auto last = first;
        if (!member && TakePrefix(pattern, "-")) {
            if (!atElement())
                return GlobResult::Malformed;
            last = NextFolded(pattern);
        }
        member = member || (character >= std::min(first, last) && character <= std::max(first, last));
    } while (!TakePrefix(pattern, "]"));
    return member != inverted ? GlobResult::Match : GlobResult::SetDiffers;
}

/// Takes one character from `text` and what must match it from `pattern`.
GlobResult MatchCharacter(std::string_view& pattern, std::string_view& text) {
    if (pattern.empty())
        return GlobResult::PatternEnded;
    const auto wanted = NextFolded(pattern);
    const auto character = NextFolded(text);
    if (wanted == '[')
        return MatchSet(pattern, character);
    return wanted == '?' || wanted == character ? GlobResult::Match : GlobResult::LiteralDiffers;
}

/// Drops the front of `text`, up to where `pattern` has a chance of matching.
void SkipHopeless(std::string_view pattern, std::string_view& text) {
    const char first = LowerCase(pattern.front());
    if (first == '*' || first == '?' || first == '[' || static_cast<unsigned char>(first) >= 0x80)
        return;
    const auto found = std::ranges::find_if(text, [=](char c) { return LowerCase(c) == first; });
    text.remove_prefix(static_cast<std::size_t>(found - text.begin()));
}

} // namespace

GlobResult GlobMatchCore(std::string_view pattern, std::string_view text) {
    // Only the latest star ever needs to take more text, so one point of return is enough.
    std::optional<std::string_view> patternAfterStar;
    std::string_view textAfterStar;
    while (!text.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            if (pattern.empty())
                return GlobResult::Match;
            patternAfterStar = pattern;
            textAfterStar = text;
        } else if (const auto result = MatchCharacter(pattern, text); result != GlobResult::Match) {
            if (result == GlobResult::Malformed || !patternAfterStar)
                return result;
            NextFolded(textAfterStar);
            SkipHopeless(*patternAfterStar, textAfterStar);
            pattern = *patternAfterStar;
            text = textAfterStar;
        }
    }
    return pattern.find_first_not_of('*') == pattern.npos ? GlobResult::Match : GlobResult::TextEnded;
}

} // namespace talvo
