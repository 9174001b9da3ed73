/*
 * Learns which channel mode letters carry an argument and uses that to pair the words of a mode
 * change with its letters. Built-in letters apply from the start, and learning only adds to them,
 * so the server's features should be learnt before its mode changes are split.
 */
#include "session/conversation/mode_letters.h"

#include "base/text.h"
#include "base/tokens.h"

namespace talvo {
namespace {

/// Takes the text up to `end`, which may be empty, and adds its letters to `known`.
void LearnField(std::string& known, std::string_view& text, char end) {
    const auto field = text.substr(0, text.find(end));
    // The last field has no end mark, so the count is capped at what is left. "b,k" loses two
    // characters, and then "k" loses one.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    for (const char letter : field)
        if (known.find(letter) == known.npos)
            known += letter;
}

} // namespace

std::string JoinModeLetters(std::string_view set, std::string_view unset) {
    return Concat(set.empty() ? "" : "+", set, unset.empty() ? "" : "-", unset);
}

void TModeLetters::Learn(std::string_view feature) {
    if (TakePrefix(feature, "CHANMODES=")) {
        LearnField(always_, feature, ','); // lists
        LearnField(always_, feature, ','); // settings such as the key
        LearnField(whenSet_, feature, ',');
    } else if (TakePrefix(feature, "PREFIX=(")) {
        LearnField(always_, feature, ')');
    } else if (TakePrefix(feature, "MODES=") && TextToNumber(feature) > 0) {
        mostPerLine_ = TextToNumber(feature);
    }
}

// The first word holds the letters, and each letter that needs an argument takes the next word.
// "+ov-l ann bob" gives o with ann, v with bob, and l off without an argument. The arguments are
// views, so the text must outlive the result.
std::vector<TModeChange> TModeLetters::Split(std::string_view text, bool on) const {
    std::vector<TModeChange> changes;
    TrimLeadingDelims(text);
    for (const char letter : NextToken(text)) {
        if (letter == '+' || letter == '-') {
            on = letter == '+';
            continue;
        }
        const bool takesArgument =
            always_.find(letter) != always_.npos || (on && whenSet_.find(letter) != whenSet_.npos);
        changes.push_back({letter, on, takesArgument ? NextToken(text) : ""});
    }
    return changes;
}

} // namespace talvo
