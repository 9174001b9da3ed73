// Who the user is on IRC: the [User] section of a profile.
#pragma once

#include "platform/ini_file.h"

namespace talvo {

struct TUserModes {
    bool Invisible = false;
    bool ServerNotices = false;
    bool Wallops = false;
    bool Operator = false;

    bool operator==(const TUserModes&) const = default;
};

struct TIdentity {
    std::string ServerPref;
    std::string Name;
    std::string EMail;
    std::string Nick1;
    std::string Nick2;
    std::string Password;
    TUserModes Modes;

    /// Whether something stands before an "@".
    bool HasValidEMail() const;

    bool operator==(const TIdentity&) const = default;
};

TIdentity LoadProfile(const TIniFile& profile);
TStatus SaveProfile(TIniFile& profile, const TIdentity& identity);

/// Shifts every character code. That hides a password from a glance; it is not encryption.
std::string EncodeProfilePassword(std::string_view password);
std::string DecodeProfilePassword(std::string_view stored);

} // namespace talvo
