#include "script/popups.h"

#include "base/tokens.h"
#include "base/utf8.h"

#include <span>

namespace talvo {
namespace {

constexpr std::size_t CaptionLimit = 80;
constexpr std::size_t DepthLimit = 16;

/// Takes the lines of one menu from the front of `lines`. The outermost menu does not look at dots.
std::vector<TPopupItem> AddPopupItems(std::span<const std::string>& lines, std::size_t depth) {
    std::vector<TPopupItem> items;
    while (!lines.empty() && depth <= DepthLimit) {
        std::string_view line = lines.front();
        if (depth > 0 && !line.empty() && std::min(line.find_first_not_of('.'), line.size()) != depth)
            break;
        lines = lines.subspan(1);
        if (line.empty())
            continue;

        line.remove_prefix(depth);
        const std::string caption(CutText(NextToken(line, DelimiterSet(":")), CaptionLimit));
        if (caption.empty() || line.empty())
            items.push_back({.Caption = caption, .Items = AddPopupItems(lines, depth + 1)});
        else
            items.push_back({.Caption = caption, .Commands = std::string(line)});
    }
    return items;
}

} // namespace

std::vector<TPopupItem> ParsePopups(const StringList& lines) {
    std::span<const std::string> rest(lines);
    return AddPopupItems(rest, 0);
}

} // namespace talvo
