// Cuts a byte stream into lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvo {

class TLineFramer {
public:
    /// What becomes of the bytes of a line beyond the limit.
    enum class Excess { Dropped, NextLine };

    TLineFramer(std::size_t limit, Excess excess) : limit_(limit), excess_(excess) {}

    void Append(std::string_view bytes);

    /// Takes the next complete line, without its LF or CR LF.
    std::optional<std::string> NextLine();

    /// Takes what is left after the last line, and starts afresh.
    std::string TakeRest();

private:
    std::size_t limit_;
    Excess excess_;
    std::string buffer_;
    std::size_t start_ = 0; ///< of the bytes in `buffer_` that were not taken yet
    bool dropping_ = false;
};

} // namespace talvo
