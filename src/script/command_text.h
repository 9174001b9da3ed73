// A command line that remembers which of its bytes other people wrote.
#pragma once

#include "base/tokens.h"

#include <string>

namespace talvo {

enum class Origin : char {
    User,    ///< typed by the user, in a line, a script or a prompt
    Value,   ///< filled in from this machine, such as a chosen file or the date
    Network, ///< other people's: data, whatever it looks like
};

class TCommandText {
public:
    TCommandText() = default;
    TCommandText(std::string_view text, Origin origin) { Append(text, origin); }

    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }
    Origin OriginAt(std::size_t index) const { return static_cast<Origin>(origins_[index]); }

    /// Whether the user, and nobody else, wrote the "/" and the word that follows it.
    bool IsCommand() const;
    bool HoldsNetworkText() const;

    /// The text as a path. When the user began it, no ".." of other people's leads out of that folder.
    std::string Path() const;
    /// `part` must be a view into `Text()`.
    TCommandText Slice(std::string_view part) const;

    void Append(std::string_view text, Origin origin);
    void Append(const TCommandText& other);
    void TrimTrailingBlanks();

private:
    std::string text_;
    std::string origins_; ///< one `Origin` for each byte of the text
};

} // namespace talvo
