// Splits the text of a channel mode change into its letters and their arguments.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace talvo {

struct TModeChange {
    char Letter;
    bool On;
    std::string_view Argument;
};

/// "+set-unset", without a sign that no letter follows.
std::string JoinModeLetters(std::string_view set, std::string_view unset);

/// Knows which letters take an argument.
class TModeLetters {
public:
    /// Learns from one word of the server's list of features, such as "CHANMODES=beI,k,l,imnt".
    void Learn(std::string_view feature);

    /// `on` holds for the letters before the first sign.
    std::vector<TModeChange> Split(std::string_view text, bool on) const;

    /// How many changes with an argument the server takes from one line.
    int MostPerLine() const { return mostPerLine_; }

private:
    int mostPerLine_ = INT_MAX;
    std::string always_ = "ovbkheIqa";
    std::string whenSet_ = "l";
};

} // namespace talvo
