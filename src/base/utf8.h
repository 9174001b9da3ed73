// Characters in byte strings. A byte that is not part of valid UTF-8 is a Windows-1252 character.
#pragma once

#include <string>
#include <string_view>

namespace talvo {

/// Takes one character from the front of `text`, which must not be empty.
char32_t NextCharacter(std::string_view& text);

/// The longest front of `text` that has at most `limit` bytes and ends between two characters.
std::string_view CutText(std::string_view text, std::size_t limit);

std::u16string DecodeText(std::string_view text);

} // namespace talvo
