#include "base/tokens.h"

#include "base/text.h"

#include <charconv>
#include <utility>

namespace talvo {

std::string_view NextToken(std::string_view& text, const DelimiterSet& delimiters) {
    std::size_t length = 0;
    while (length < text.size() && !delimiters.Holds(text[length]))
        ++length;
    const auto token = text.substr(0, length);
    text.remove_prefix(length);
    TrimLeadingDelims(text, delimiters);
    return token;
}

void TrimLeadingDelims(std::string_view& text, const DelimiterSet& delimiters) {
    while (!text.empty() && delimiters.Holds(text.front()))
        text.remove_prefix(1);
}

std::string_view Trimmed(std::string_view text, const DelimiterSet& delimiters) {
    TrimLeadingDelims(text, delimiters);
    while (!text.empty() && delimiters.Holds(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Tokens(std::string_view text, const DelimiterSet& delimiters) {
    std::vector<std::string_view> tokens;
    TrimLeadingDelims(text, delimiters);
    while (!text.empty())
        tokens.push_back(NextToken(text, delimiters));
    return tokens;
}

std::optional<std::int64_t> ParseNumber(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = TakePrefix(text, "-");
    if (!negative)
        TakePrefix(text, "+");
    const int base = TakePrefix(text, "$") ? 16 : 10;

    std::uint64_t magnitude = 0;
    const auto* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
    if (error != std::errc() || stop != end || !std::in_range<std::int64_t>(magnitude))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

std::int32_t TextToNumber(std::string_view text, std::int32_t fallback) {
    const auto number = ParseNumber(text);
    return number && std::in_range<std::int32_t>(*number) ? static_cast<std::int32_t>(*number) : fallback;
}

std::optional<std::uint16_t> ParsePort(std::string_view text) {
    const auto number = TextToNumber(text);
    if (number == 0 || !std::in_range<std::uint16_t>(number))
        return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

} // namespace talvo
