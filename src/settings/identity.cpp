#include "settings/identity.h"

#include "platform/folders.h"

namespace talvo {
namespace {

constexpr std::string_view Section = "User";
constexpr int DefaultPwShift = 7;

bool EndsALine(char c) {
    return c == '\0' || c == '\n' || c == '\r';
}

/// No password holds a NUL, so its shifted code, the shift itself, is free to serve as an escape.
char PasswordShift() {
    const auto shift =
        static_cast<char>(TIniFile(UtilityIniFile()).ReadInteger("General", "PwShift", DefaultPwShift));
    return EndsALine(shift) ? static_cast<char>(DefaultPwShift) : shift;
}

/// Turns a code that an INI value cannot hold into a letter, and back.
char FlipEscaped(char c) {
    return static_cast<char>(c ^ 0x40);
}

} // namespace

bool TIdentity::HasValidEMail() const {
    return EMail.find('@') != EMail.npos && !EMail.starts_with('@');
}

std::string EncodeProfilePassword(std::string_view password) {
    const char shift = PasswordShift();
    std::string stored;
    for (const char c : password) {
        const auto shifted = static_cast<char>(c + shift);
        if (EndsALine(shifted))
            stored += {shift, FlipEscaped(shifted)};
        else
            stored += shifted;
    }
    return stored;
}

std::string DecodeProfilePassword(std::string_view stored) {
    const char shift = PasswordShift();
    std::string password;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const bool escaped = stored[i] == shift && i + 1 < stored.size();
        password += static_cast<char>((escaped ? FlipEscaped(stored[++i]) : stored[i]) - shift);
    }
    return password;
}

TIdentity LoadProfile(const TIniFile& profile) {
    return {
        .ServerPref = profile.ReadString(Section, "ServerPref"),
        .Name = profile.ReadString(Section, "Name"),
        .EMail = profile.ReadString(Section, "EMail"),
        .Nick1 = profile.ReadString(Section, "Nick1"),
        .Nick2 = profile.ReadString(Section, "Nick2"),
        .Password = DecodeProfilePassword(profile.ReadString(Section, "Pw")),
        .Modes = {.Invisible = profile.ReadWordBool(Section, "mi"),
                  .ServerNotices = profile.ReadWordBool(Section, "ms"),
                  .Wallops = profile.ReadWordBool(Section, "mw")},
    };
}

TStatus SaveProfile(TIniFile& profile, const TIdentity& identity) {
    profile.WriteString(Section, "ServerPref", identity.ServerPref);
    profile.WriteString(Section, "Name", identity.Name);
    profile.WriteString(Section, "Pw", EncodeProfilePassword(identity.Password));
    profile.WriteString(Section, "EMail", identity.EMail);
    profile.WriteString(Section, "Nick1", identity.Nick1);
    profile.WriteString(Section, "Nick2", identity.Nick2);
    profile.WriteWordBool(Section, "mi", identity.Modes.Invisible);
    profile.WriteWordBool(Section, "ms", identity.Modes.ServerNotices);
    profile.WriteWordBool(Section, "mw", identity.Modes.Wallops);
    return profile.Save();
}

} // namespace talvo
