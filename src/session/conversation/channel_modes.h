// The flags, key and limit of a channel.
#pragma once

#include "session/conversation/mode_letters.h"

namespace talvo {

struct TChannelModes {
    bool Moderated = false;
    bool InviteOnly = false;
    bool NoExternalMsg = false;
    bool OpTopicsOnly = false;
    bool Secret = false;
    bool Keyed = false;
    bool Limited = false;
    bool Private = false;
    std::string ChannelKey;
    std::string ChannelLimit;

    /// False for a letter that is none of the eight flags.
    bool Apply(const TModeChange& change);

    /// The modes in force, as in "+ntk key".
    std::string BuildModeString() const;

    /// The change that leads from these modes to `wanted`, stating every flag, as in "+mnt-islp".
    std::string BuildChangeTo(const TChannelModes& wanted) const;
};

} // namespace talvo
