#include "session/user.h"

#include "base/tokens.h"
#include "base/utf8.h"
#include "session/conversation/mode_letters.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr std::size_t UserNameLimit = 20;
constexpr std::size_t RealNameLimit = 80;

/// A server may change our user name and host at any time without telling us.
constexpr std::size_t LongestUsualAddress = UserNameLimit + sizeof "~@" + 64;

struct TModeLetter {
    char Letter;
    bool TUserModes::*Flag;
};

constexpr TModeLetter ModeLetters[] = {
    {'i', &TUserModes::Invisible},
    {'s', &TUserModes::ServerNotices},
    {'w', &TUserModes::Wallops},
    {'O', &TUserModes::Operator},
};

} // namespace

TUser::TUser(const TIdentity& identity)
    : Nick(identity.Nick1), AltNick(identity.Nick2),
      UserName(CutText(identity.EMail.substr(0, identity.EMail.find('@')), UserNameLimit)),
      RealName(CutText(identity.Name, RealNameLimit)), Password(identity.Password),
      UserModes(identity.Modes) {}

std::size_t TUser::LongestPrefix() const {
    return Concat(':', Nick, "! ").size() + std::max(Address.size(), LongestUsualAddress);
}

std::string BuildUserModes(const TUserModes& modes) {
    std::string set;
    std::string unset;
    for (const auto& [letter, flag] : ModeLetters)
        if (flag != &TUserModes::Operator)
            (modes.*flag ? set : unset) += letter;
    return JoinModeLetters(set, unset);
}

TUserModes ParseUserModes(std::string_view text, TUserModes modes) {
    bool on = false;
    for (const char c : NextToken(text)) {
        if (c == '+' || c == '-')
            on = c == '+';
        for (const auto& [letter, flag] : ModeLetters)
            if (c == letter)
                modes.*flag = on;
    }
    return modes;
}

} // namespace talvo
