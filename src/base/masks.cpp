#include "base/masks.h"

#include "base/text.h"
#include "base/tokens.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr DelimiterSet AfterNick("!");
constexpr DelimiterSet AfterUser("@");
constexpr DelimiterSet Star("*");

struct TAddressParts {
    std::string_view Nick = "*";
    std::string_view User = "*";
    std::string_view Host = "*";
};

TAddressParts SplitAddress(std::string_view address) {
    const auto holds = [&](char c) { return address.find(c) != address.npos && !address.starts_with(c); };
    TAddressParts parts;
    if (holds('!'))
        parts.Nick = NextToken(address, AfterNick);
    if (holds('@'))
        parts.User = NextToken(address, AfterUser);
    if (!address.empty())
        parts.Host = address;
    return parts;
}

/// "*.b.c" for a.b.c and "1.2.3.*" for 1.2.3.4. A host that has no domain stands for itself.
std::string DomainMask(std::string_view host) {
    const bool numeric = IsDottedNumber(host);
    const auto dot = numeric ? host.rfind('.') : host.find('.');
    if (dot == host.npos || dot == 0 || dot + 1 == host.size())
        return std::string(host);
    return numeric ? Concat(host.substr(0, dot), ".*") : Concat('*', host.substr(dot));
}

bool StarMatch(std::string_view pattern, std::string_view text) {
    if (pattern.find('*') == pattern.npos)
        return pattern == text;
    const auto tail = pattern.substr(pattern.rfind('*') + 1);
    pattern.remove_suffix(tail.size());
    if (!TakeSuffix(text, tail) || !TakePrefix(text, NextToken(pattern, Star)))
        return false;
    while (!pattern.empty()) {
        const auto piece = NextToken(pattern, Star);
        const auto found = text.find(piece);
        if (found == text.npos)
            return false;
        text.remove_prefix(found + piece.size());
    }
    return true;
}

std::string RemoveStars(std::string text) {
    std::erase(text, '*');
    return text;
}

bool TwoWayMatch(std::string_view a, std::string_view b) {
    const auto x = LowerCase(a);
    const auto y = LowerCase(b);
    return WildMatch(x, RemoveStars(y)) || WildMatch(y, RemoveStars(x));
}

bool LooseMatch(std::string_view a, std::string_view b) {
    return a == "*" || b == "*" || a.empty() || b.empty() || TwoWayMatch(a, b);
}

bool StrictMatch(std::string_view a, std::string_view b) {
    return a == "*" || b == "*" ? a == b : TwoWayMatch(a, b);
}

} // namespace

bool IsDottedNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return IsDigit(c) || c == '.'; });
}

std::string_view NickOfPrefix(std::string_view prefix) {
    return prefix.substr(0, prefix.find('!'));
}

std::string_view HostOfAddress(std::string_view address) {
    const auto at = address.find('@');
    return at == address.npos ? std::string_view() : address.substr(at + 1);
}

std::string MakeAddressMask(BanMaskKind kind, std::string_view address) {
    const auto parts = SplitAddress(address);
    const auto mask = [&] {
        switch (kind) {
        case BanMaskKind::UserAtHost:
            return Concat("*!", parts.User, '@', parts.Host);
        case BanMaskKind::UserInDomain:
            return Concat("*!", parts.User, '@', DomainMask(parts.Host));
        case BanMaskKind::Host:
            return Concat("*!*@", parts.Host);
        case BanMaskKind::Nick:
            return Concat(parts.Nick, "!*@*");
        case BanMaskKind::Domain:
            return Concat("*!*@", DomainMask(parts.Host));
        case BanMaskKind::Full:
            break;
        }
        return Concat(parts.Nick, '!', parts.User, '@', parts.Host);
    }();
    return mask == "*!*@*" ? std::string(parts.Nick) : mask;
}

bool WildMatch(std::string_view pattern, std::string_view text, WildKind kind) {
    switch (kind) {
    case WildKind::Equals:
        return text == pattern;
    case WildKind::BeginsWith:
        return text.starts_with(pattern);
    case WildKind::EndsWith:
        return text.ends_with(pattern);
    case WildKind::Contains:
        return !pattern.empty() && text.find(pattern) != text.npos;
    case WildKind::Stars:
        break;
    }
    return !text.empty() && StarMatch(pattern, text);
}

bool MaskMatch(std::string_view a, std::string_view b, StrictNick strict) {
    const auto nickMatch = strict == StrictNick::Yes ? StrictMatch : LooseMatch;
    if (!nickMatch(NextToken(a, AfterNick), NextToken(b, AfterNick)))
        return false;
    if (!LooseMatch(NextToken(a, AfterUser), NextToken(b, AfterUser)))
        return false;
    return LooseMatch(a, b);
}

bool MatchSender(std::string_view prefix, std::string_view mask, StrictNick strict) {
    if (!MaskMatch(prefix, mask, strict))
        return false;
    const bool namesNick = NickOfPrefix(mask).find_first_not_of('*') != mask.npos;
    if (namesNick || prefix.find('@') != prefix.npos)
        return true;
    const auto nick = NextToken(prefix, AfterNick);
    return MatchUserMask(nick, Concat('@', prefix), mask);
}

bool MatchUserMask(std::string_view nick, std::string_view address, std::string_view mask) {
    return WildMatch(LowerCase(mask), LowerCase(Concat(nick, '!', address)));
}

} // namespace talvo
