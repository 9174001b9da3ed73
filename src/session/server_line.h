// One line from the server, while its handler takes it apart.
#pragma once

#include "base/keywords.h"

#include <string>

namespace talvo {

/// Holds views into the received line. The last parameter reads the same with or without its ":".
struct ServerLine {
    static constexpr int NoNumeric = -1;

    /// Splits off the prefix and the command word.
    explicit ServerLine(std::string_view line);

    std::string_view NextWord();
    /// Drops the first parameter of a reply, which is our own nick.
    void SkipTarget() { NextWord(); }
    /// The last parameter, blanks and all.
    std::string_view Text() const;
    /// Every remaining parameter without the ":" before the last one.
    std::string Words() const;

    bool HasPrefix = false;
    std::string_view SenderNick;    ///< the whole prefix when it has no "!"
    std::string_view SenderAddress; ///< likewise
    std::string_view CommandWord;
    TCommandId Command = TCommandId::Unknown;
    int Numeric = NoNumeric;
    std::string_view Rest; ///< as received

private:
    bool inLastParameter_ = false;
};

} // namespace talvo
