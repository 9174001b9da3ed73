// Joining, folding and comparing byte strings. Letter case is always that of ASCII.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace talvo {

using StringList = std::vector<std::string>;

namespace detail {

template <typename Piece>
void Append(std::string& text, const Piece& piece) {
    if constexpr (std::is_enum_v<Piece>) {
        static_assert(std::is_same_v<std::underlying_type_t<Piece>, char>, "only character codes are text");
        text += static_cast<char>(piece);
    } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
        text += std::to_string(piece);
    } else {
        text += piece;
    }
}

template <typename Piece>
std::size_t LikelySize(const Piece& piece) {
    if constexpr (std::is_convertible_v<Piece, std::string_view>)
        return std::string_view(piece).size();
    else
        return 1;
}

} // namespace detail

/// Joins strings, characters, character codes such as `LineKind`, and numbers in decimal.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    text.reserve((detail::LikelySize(pieces) + ...));
    (detail::Append(text, pieces), ...);
    return text;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool LessIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// The first item that equals `text` whatever its case, or `list.end()`.
StringList::const_iterator FindIgnoreCase(const StringList& list, std::string_view text);

/// Removes `prefix` from the front of `text` when it stands there, and says whether it did.
bool TakePrefix(std::string_view& text, std::string_view prefix);
bool TakeSuffix(std::string_view& text, std::string_view suffix);

std::string RemoveControlCodes(std::string_view text);

/// The lines of a text with LF or CR LF line ends, empty ones included.
StringList SplitLines(std::string_view text);

/// The text of a file that holds `lines`, each ended by CR LF.
std::string JoinLines(const StringList& lines);

} // namespace talvo
