#include "base/utf8.h"

namespace talvo {
namespace {

constexpr std::size_t LongestSequence = 4;

constexpr bool IsContinuation(char c) {
    return (c & 0xC0) == 0x80;
}

/// The length of the valid multi-byte sequence at the front of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(text[i]))
            return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool noCharacter = (lead == 0xED && second >= 0xA0) || (lead == 0xF4 && second >= 0x90);
    return overlong || noCharacter ? 0 : length;
}

char32_t FromWindows1252(unsigned char byte) {
    constexpr std::u16string_view from0x80 = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    static_assert(from0x80.size() == 0x20);
    return byte >= 0x80 && byte < 0xA0 ? from0x80[byte - 0x80] : byte;
}

} // namespace

char32_t NextCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = SequenceLength(text);
    if (length == 0) {
        text.remove_prefix(1);
        return FromWindows1252(lead);
    }
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        character = character << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return character;
}

std::string_view CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    for (std::size_t back = 1; back < LongestSequence && back <= limit; ++back)
        if (SequenceLength(text.substr(limit - back)) > back)
            return text.substr(0, limit - back);
    return text.substr(0, limit);
}

std::u16string DecodeText(std::string_view text) {
    std::u16string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = NextCharacter(text);
        if (character < 0x10000) {
            decoded += static_cast<char16_t>(character);
        } else {
            decoded += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            decoded += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return decoded;
}

} // namespace talvo
