// The user as one connection knows them, and their user modes as text.
#pragma once

#include "settings/identity.h"

namespace talvo {

struct TUser {
    explicit TUser(const TIdentity& identity);

    /// The most that the server may put in front of a line of ours: ":nick!user@host ".
    std::size_t LongestPrefix() const;

    std::string Nick;
    std::string AltNick;
    std::string UserName;
    std::string RealName;
    std::string Password;
    TUserModes UserModes;
    std::string Address; ///< user@host as other people see it; empty until the server has shown it
};

/// States all of i, s and w, as in "+iw-s".
std::string BuildUserModes(const TUserModes& modes);

/// `modes` after the changes in `text`.
TUserModes ParseUserModes(std::string_view text, TUserModes modes = {});

} // namespace talvo
