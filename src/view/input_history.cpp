/*
 * Keeps a short list of lines, repeated ones included, and steps through it as a ring.
 */
#include "view/input_history.h"

namespace talvo {

void TInputHistory::Add(std::string_view line) {
    entries_.emplace_back(line);
    if (entries_.size() > MaxEntries)
        entries_.erase(entries_.begin());
    index_.reset();
}

std::optional<std::string> TInputHistory::Older() {
    if (entries_.empty())
        return std::nullopt;
    // With 3 entries and no place yet, 0 + 3 - 1 gives 2, the newest. Adding the size first keeps
    // the unsigned sum from passing below zero.
    index_ = (index_.value_or(0) + entries_.size() - 1) % entries_.size();
    return entries_[*index_];
}

std::optional<std::string> TInputHistory::Newer() {
    if (entries_.empty())
        return std::nullopt;
    index_ = index_ ? (*index_ + 1) % entries_.size() : 0;
    return entries_[*index_];
}

} // namespace talvo
