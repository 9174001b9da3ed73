/*
 * Applies parsed mode changes to a channel's flags and turns those flags back into mode text. One
 * table ties each letter to its flag and, for the key and the limit, to its stored value.
 * Applying, stating and comparing modes all walk that table, so its order is also the order of
 * letters and arguments in the text.
 */
#include "session/conversation/channel_modes.h"

#include "base/text.h"
#include "base/tokens.h"

#include <algorithm>

namespace talvo {
namespace {

struct TFlag {
    char Letter;
    bool TChannelModes::*IsSet;
    std::string TChannelModes::*Value = nullptr;
};

constexpr TFlag Flags[] = {
    {'m', &TChannelModes::Moderated},
    {'i', &TChannelModes::InviteOnly},
    {'n', &TChannelModes::NoExternalMsg},
    {'t', &TChannelModes::OpTopicsOnly},
    {'s', &TChannelModes::Secret},
    {'k', &TChannelModes::Keyed, &TChannelModes::ChannelKey},
    {'l', &TChannelModes::Limited, &TChannelModes::ChannelLimit},
    {'p', &TChannelModes::Private},
};

/// A blank and the flag's value; empty when it has none.
std::string ArgumentOf(const TChannelModes& modes, const TFlag& flag) {
    // Only the first word counts, since a blank inside a value would read as a further argument.
    const auto words = flag.Value ? Tokens(modes.*flag.Value) : std::vector<std::string_view>();
    return words.empty() ? "" : Concat(' ', words.front());
}

} // namespace

bool TChannelModes::Apply(const TModeChange& change) {
    const auto* flag = std::ranges::find(Flags, change.Letter, &TFlag::Letter);
    if (flag == std::end(Flags))
        return false;
    this->*flag->IsSet = change.On;
    // Switching a mode off also drops its value, so no old key or limit lingers.
    if (flag->Value)
        this->*flag->Value = change.On ? change.Argument : "";
    return true;
}

std::string TChannelModes::BuildModeString() const {
    std::string letters;
    std::string arguments;
    for (const auto& flag : Flags) {
        if (this->*flag.IsSet) {
            letters += flag.Letter;
            arguments += ArgumentOf(*this, flag);
        }
    }
    return JoinModeLetters(letters, "") + arguments;
}

std::string TChannelModes::BuildChangeTo(const TChannelModes& wanted) const {
    std::string set;
    std::string unset;
    std::string arguments;
    // A wanted key or limit without a value goes into neither list.
    for (const auto& flag : Flags) {
        if (!(wanted.*flag.IsSet)) {
            if (flag.Letter != 'k' || Keyed) // removing a key takes that key
                unset += flag.Letter;
        } else if (const auto argument = ArgumentOf(wanted, flag); !flag.Value || !argument.empty()) {
            set += flag.Letter;
            arguments += argument;
        }
    }
    // The old key goes last because the unset letters follow the set ones. From key "old" to only
    // a limit of 20, this gives "+l-mintskp 20 old".
    if (Keyed && !wanted.Keyed)
        arguments += Concat(' ', ChannelKey.empty() ? "*" : ChannelKey);
    return JoinModeLetters(set, unset) + arguments;
}

} // namespace talvo
