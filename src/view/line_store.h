// The display lines of a text view: wraps what is added and keeps the newest.
#pragma once

#include "base/text.h"
#include "view/char_widths.h"

#include <deque>

namespace talvo {

class TLineStore {
public:
    static constexpr int MaxLines = 150;

    explicit TLineStore(const QFont& font);

    /// The font that later lines are measured in.
    void SetFont(const QFont& font);

    /// Wraps `text` for a view of `viewWidth` pixels, and says how many of the oldest lines had to go.
    int Add(std::string_view text, int viewWidth);

    void Clear() { lines_.clear(); }

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& At(int index) const { return lines_[index]; }
    bool IsContinuation(int index) const;

    /// The texts as they were added: each line joined with its continuations.
    StringList Joined() const;

    /// The lines `from` to `to` as the clipboard gets them.
    std::string PlainText(int from, int to) const;

private:
    std::size_t PieceLength(std::string_view text, std::size_t limit, int available, bool bold);

    std::deque<std::string> lines_;
    TCharWidths widths_;
    TCharWidths boldWidths_;
};

} // namespace talvo
