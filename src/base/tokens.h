// Taking words from the front of a text, and reading numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace talvo {

/// The characters that end a token.
class DelimiterSet {
public:
    constexpr explicit DelimiterSet(std::string_view characters) { Add(characters); }

    constexpr DelimiterSet With(std::string_view characters) const {
        auto more = *this;
        more.Add(characters);
        return more;
    }

    constexpr bool Holds(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
    constexpr void Add(std::string_view characters) {
        for (const char c : characters)
            members_[static_cast<unsigned char>(c)] = true;
    }

    std::array<bool, 256> members_{};
};

/// NUL, LF, CR and blank: what separates words nearly everywhere.
inline constexpr DelimiterSet Blanks(std::string_view("\0\n\r ", 4));

/// Takes the text up to the first delimiter and drops the delimiters after it. A text that begins
/// with a delimiter therefore gives an empty token first.
std::string_view NextToken(std::string_view& text, const DelimiterSet& delimiters = Blanks);

void TrimLeadingDelims(std::string_view& text, const DelimiterSet& delimiters = Blanks);

/// `text` without the delimiters at either end.
std::string_view Trimmed(std::string_view text, const DelimiterSet& delimiters = Blanks);

/// Every non-empty token of `text`.
std::vector<std::string_view> Tokens(std::string_view text, const DelimiterSet& delimiters = Blanks);

/// The number that the whole text writes: blanks, a sign, then decimal digits or "$" and hexadecimal ones.
std::optional<std::int64_t> ParseNumber(std::string_view text);

/// As `ParseNumber`, but `fallback` for a text that is no number or does not fit.
std::int32_t TextToNumber(std::string_view text, std::int32_t fallback = 0);

/// The TCP port, 1 to 65535, that the text writes.
std::optional<std::uint16_t> ParsePort(std::string_view text);

} // namespace talvo
