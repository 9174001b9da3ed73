// The last lines typed into an input line, and the place of the one that is shown.
#pragma once

#include "base/text.h"

#include <optional>

namespace talvo {

class TInputHistory {
public:
    static constexpr std::size_t MaxEntries = 10;

    /// The next step then starts at either end.
    void Add(std::string_view line);

    /// Both steps wrap around, and give none only when the history is empty.
    std::optional<std::string> Older();
    std::optional<std::string> Newer();

private:
    StringList entries_;
    std::optional<std::size_t> index_;
};

} // namespace talvo
