// Making masks from nick!user@host addresses, and matching with "*" wildcards.
#pragma once

#include <string>
#include <string_view>

namespace talvo {

/// The form of a mask, shown for nick!user@head.domain.
enum class BanMaskKind {
    Full,         ///< nick!user@head.domain
    UserAtHost,   ///< *!user@head.domain
    UserInDomain, ///< *!user@*.domain
    Host,         ///< *!*@head.domain
    Nick,         ///< nick!*@*
    Domain,       ///< *!*@*.domain
};
inline constexpr int BanMaskKindCount = 6;

enum class WildKind { Equals, BeginsWith, EndsWith, Contains, Stars };

/// Whether "*" as a nick matches only another "*".
enum class StrictNick : bool { No, Yes };

bool IsDottedNumber(std::string_view text);

std::string_view NickOfPrefix(std::string_view prefix);

/// What follows the first "@"; empty when there is none.
std::string_view HostOfAddress(std::string_view address);

/// A mask that matches `address`. One that would match everybody is replaced by the nick alone.
std::string MakeAddressMask(BanMaskKind kind, std::string_view address);

/// Letter case counts. With `WildKind::Stars` an empty text matches nothing, not even "*".
bool WildMatch(std::string_view pattern, std::string_view text, WildKind kind = WildKind::Stars);

/// Compares nick, user and host of two masks, either of which may hold wildcards. Letter case is ignored.
bool MaskMatch(std::string_view a, std::string_view b, StrictNick strict);

/// `MaskMatch` for the sender of a line. A server or a DCC peer comes with a bare host or no address at
/// all, and what is not known of it does not fit a mask that names no nick.
bool MatchSender(std::string_view prefix, std::string_view mask, StrictNick strict);
/// Whether nick!address matches `mask` as a whole. Letter case is ignored.
bool MatchUserMask(std::string_view nick, std::string_view address, std::string_view mask);

} // namespace talvo
