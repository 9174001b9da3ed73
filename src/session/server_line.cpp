#include "session/server_line.h"

#include "base/masks.h"
#include "base/text.h"
#include "base/tokens.h"

namespace talvo {

ServerLine::ServerLine(std::string_view line) {
    HasPrefix = TakePrefix(line, ":");
    if (HasPrefix) {
        const auto prefix = NextToken(line);
        SenderNick = NickOfPrefix(prefix);
        SenderAddress = prefix.substr(prefix.find('!') + 1);
    }
    CommandWord = NextToken(line);
    Numeric = TextToNumber(CommandWord, NoNumeric);
    if (Numeric == NoNumeric)
        Command = LookupCommand(CommandWord);
    Rest = line;
}

std::string_view ServerLine::NextWord() {
    if (!inLastParameter_)
        inLastParameter_ = TakePrefix(Rest, ":");
    return NextToken(Rest);
}

std::string_view ServerLine::Text() const {
    return Rest.substr(!inLastParameter_ && Rest.starts_with(':') ? 1 : 0);
}

std::string ServerLine::Words() const {
    std::string words(Text());
    if (const auto last = words.find(" :"); last != words.npos && words.size() == Rest.size())
        words.erase(last + 1, 1);
    return words;
}

} // namespace talvo
