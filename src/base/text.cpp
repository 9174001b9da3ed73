#include "base/text.h"

#include "base/line_kind.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr auto SameLetter = [](char a, char b) { return LowerCase(a) == LowerCase(b); };

} // namespace

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = UpperCase(c);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = LowerCase(c);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetter);
}

bool LessIgnoreCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(LowerCase(x)) < static_cast<unsigned char>(LowerCase(y));
    });
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) != text.end();
}

StringList::const_iterator FindIgnoreCase(const StringList& list, std::string_view text) {
    return std::ranges::find_if(list, [&](const auto& item) { return EqualsIgnoreCase(item, text); });
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

std::string RemoveControlCodes(std::string_view text) {
    std::string result(text);
    std::erase_if(result, IsControlCode);
    return result;
}

StringList SplitLines(std::string_view text) {
    StringList lines;
    while (!text.empty()) {
        auto line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        TakeSuffix(line, "\r");
        lines.emplace_back(line);
    }
    return lines;
}

std::string JoinLines(const StringList& lines) {
    std::string text;
    for (const auto& line : lines)
        text.append(line).append("\r\n");
    return text;
}

} // namespace talvo
