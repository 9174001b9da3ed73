/*
 * Holds a command line as bytes with a parallel string of origins, and uses the origins to decide
 * whether a piece may act as a command or lead a path upwards.
 */
#include "script/command_text.h"

namespace talvo {

bool TCommandText::IsCommand() const {
    std::string_view rest = text_;
    const auto word = NextToken(rest);
    return word.starts_with('/') && !Slice(word).HoldsNetworkText();
}

bool TCommandText::HoldsNetworkText() const {
    return origins_.find(static_cast<char>(Origin::Network)) != origins_.npos;
}

std::string TCommandText::Path() const {
    auto path = text_;
    if (Empty() || OriginAt(0) == Origin::Network)
        return path;
    // The steps are views into text_, so the changes go into a copy. Both ".." and "__" are two
    // bytes long, which keeps later offsets right: the user's "logs/" with a network "../x"
    // becomes "logs/__/x".
    for (const auto step : Tokens(text_, DelimiterSet("/")))
        if (step == ".." && Slice(step).HoldsNetworkText())
            path.replace(static_cast<std::size_t>(step.data() - text_.data()), step.size(), "__");
    return path;
}

TCommandText TCommandText::Slice(std::string_view part) const {
    TCommandText slice;
    slice.text_ = part;
    slice.origins_ = origins_.substr(static_cast<std::size_t>(part.data() - text_.data()), part.size());
    return slice;
}

void TCommandText::Append(std::string_view text, Origin origin) {
    text_ += text;
    origins_.append(text.size(), static_cast<char>(origin));
}

void TCommandText::Append(const TCommandText& other) {
    text_ += other.text_;
    origins_ += other.origins_;
}

void TCommandText::TrimTrailingBlanks() {
    // If there are only blanks, npos + 1 wraps to 0 and both strings end up empty.
    text_.resize(text_.find_last_not_of(' ') + 1);
    origins_.resize(text_.size());
}

} // namespace talvo
