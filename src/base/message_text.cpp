#include "base/message_text.h"

#include "base/line_kind.h"
#include "base/utf8.h"

#include <bitset>

namespace talvo {
namespace {

using OpenCodes = std::bitset<ControlCodeCount>;

void Toggle(OpenCodes& open, char c) {
    if (IsControlCode(c))
        open.flip(static_cast<std::size_t>(c));
}

/// How many bytes of `text` make the next piece. At least one character does, so that splitting ends.
std::size_t PieceLength(std::string_view text, std::size_t room) {
    OpenCodes open;
    std::size_t fitting = 0;
    std::size_t afterBlank = 0;
    for (auto rest = text; !rest.empty();) {
        const char c = rest.front();
        Toggle(open, c);
        NextCharacter(rest);
        const auto length = text.size() - rest.size();
        if (fitting > 0 && length + open.count() > room)
            return afterBlank > 0 ? afterBlank : fitting;
        fitting = length;
        if (c == ' ')
            afterBlank = length;
    }
    return fitting;
}

} // namespace

std::string CloseOpenAttributes(std::string_view text) {
    OpenCodes open;
    for (const char c : text)
        Toggle(open, c);
    std::string closed(text);
    for (std::size_t code = 0; code < open.size(); ++code)
        if (open[code])
            closed += static_cast<char>(code);
    return closed;
}

StringList SplitMessage(std::string_view text, std::size_t room) {
    if (text.size() <= room)
        return {std::string(text)};
    StringList pieces;
    while (!text.empty()) {
        const auto length = PieceLength(text, room);
        pieces.push_back(CloseOpenAttributes(text.substr(0, length)));
        text.remove_prefix(length);
    }
    return pieces;
}

} // namespace talvo
