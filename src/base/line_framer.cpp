#include "base/line_framer.h"

#include "base/text.h"
#include "base/utf8.h"

namespace talvo {
namespace {

/// An unfinished line is cut only when enough follows the limit to tell where a character ends.
constexpr std::size_t LookAhead = 3;

} // namespace

void TLineFramer::Append(std::string_view bytes) {
    if (dropping_) {
        const auto end = bytes.find('\n');
        if (end == bytes.npos)
            return;
        bytes.remove_prefix(end + 1);
        dropping_ = false;
    }
    buffer_.erase(0, start_).append(bytes);
    start_ = 0;
}

std::optional<std::string> TLineFramer::NextLine() {
    const auto waiting = std::string_view(buffer_).substr(start_);
    const auto end = waiting.find('\n');
    const bool complete = end != waiting.npos;
    if (!complete && waiting.size() <= limit_ + LookAhead)
        return std::nullopt;

    auto line = waiting.substr(0, end);
    TakeSuffix(line, "\r");
    const auto kept = CutText(line, limit_);
    if (kept.size() < line.size() && excess_ == Excess::NextLine) {
        start_ += kept.size();
    } else {
        start_ += complete ? end + 1 : waiting.size();
        dropping_ = !complete;
    }
    return std::string(kept);
}

std::string TLineFramer::TakeRest() {
    auto rest = buffer_.substr(start_);
    *this = TLineFramer(limit_, excess_);
    return rest;
}

} // namespace talvo
