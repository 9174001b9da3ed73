#include "script/event_matcher.h"

#include "base/masks.h"
#include "base/tokens.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr DelimiterSet FieldEnd(":");
constexpr DelimiterSet ItemEnd(";");

/// The fields that stand between an event's name and its commands.
enum class Fields { None, TextAndChannels, Channels, LevelAndChannels, FileMasks };

Fields FieldsOf(std::string_view event) {
    constexpr std::pair<std::string_view, Fields> Forms[] = {
        {"ON TEXT", Fields::TextAndChannels},    {"ON ACTION", Fields::TextAndChannels},
        {"ON NOTICE", Fields::TextAndChannels},  {"ON JOIN", Fields::Channels},
        {"ON PART", Fields::Channels},           {"ON MODE", Fields::Channels},
        {"ON TOPIC", Fields::Channels},          {"ON CLONES", Fields::Channels},
        {"ON KICKED", Fields::LevelAndChannels}, {"ON KICK", Fields::LevelAndChannels},
        {"ON BAN", Fields::LevelAndChannels},    {"ON DEOP", Fields::LevelAndChannels},
        {"ON OP", Fields::LevelAndChannels},     {"ON DCCDONE", Fields::FileMasks},
    };
    for (const auto& [name, fields] : Forms)
        if (name == event)
            return fields;
    return Fields::None;
}

template <typename Test>
bool AnyItem(std::string_view list, Test test) {
    return std::ranges::any_of(Tokens(list, ItemEnd), test);
}

/// Takes the mask from the front of "mask:channels". The colons of an IPv6 host belong to the mask.
std::string_view NextUserMask(std::string_view& entry) {
    const auto host = HostOfAddress(entry);
    auto address = host.substr(0, host.find_first_not_of("0123456789abcdefABCDEF:.*"));
    if (address.size() < host.size())
        address = address.substr(0, address.rfind(':'));
    if (std::ranges::count(address, ':') < 2)
        return NextToken(entry, FieldEnd);
    const auto mask = entry.substr(0, entry.size() - host.size() + address.size());
    entry.remove_prefix(mask.size());
    TrimLeadingDelims(entry, FieldEnd);
    return mask;
}

bool ChannelAllowed(std::string_view channels, std::string_view place) {
    return channels.empty() || place.empty() ||
           AnyItem(channels, [&](auto name) { return name == "#" || EqualsIgnoreCase(name, place); });
}

/// The highest level that lists the user; null when none does.
const TBotList* FindUserLevel(const std::vector<TBotList>& levels, std::string_view address,
                              std::string_view place) {
    const auto strict = StrictNick(address.substr(NickOfPrefix(address).size()) == "!*@*");
    const auto lists = [&](std::string_view entry) {
        const auto mask = NextUserMask(entry);
        return !mask.empty() && MatchSender(address, mask, strict) && ChannelAllowed(entry, place);
    };
    const auto found = std::find_if(levels.rbegin(), levels.rend(), [&](const auto& level) {
        return std::ranges::any_of(level.Users, lists);
    });
    return found == levels.rend() ? nullptr : &*found;
}

bool MatchTextPattern(std::string_view pattern, std::string_view text) {
    const bool anyFront = TakePrefix(pattern, "*");
    if (TakeSuffix(pattern, "*"))
        return WildMatch(pattern, text, anyFront ? WildKind::Contains : WildKind::BeginsWith);
    return WildMatch(pattern, text, anyFront ? WildKind::EndsWith : WildKind::Equals);
}

bool MatchTextPatterns(std::string_view text, std::string_view patterns) {
    const auto upperText = UpperCase(text);
    const auto matches = [&](auto pattern) { return MatchTextPattern(UpperCase(pattern), upperText); };
    return !patterns.empty() && !patterns.starts_with(';') &&
           std::ranges::all_of(Tokens(patterns, ItemEnd), matches);
}

bool CompareLevels(std::string_view comparison, std::string_view a, std::string_view b) {
    if (comparison.starts_with("<>"))
        return a != b;
    if (comparison.starts_with('<'))
        return comparison.starts_with("<=") ? a <= b : a < b;
    if (comparison.starts_with('>'))
        return comparison.starts_with(">=") ? a >= b : a > b;
    return !comparison.starts_with('=') || a == b;
}

/// One event, held against event lines.
struct TMatcher {
    const std::vector<TBotList>& Levels;
    const TEvent& Event;
    const TEventPlace& Place;
    const TBotList& UserLevel;

    /// These take what they test from the front of `line`.
    bool NameFits(std::string_view& line, const TBotList& level) const {
        const auto field = NextToken(line, FieldEnd);
        const auto prefixes = field.substr(0, field.find_first_not_of("<=>@"));
        return field.substr(prefixes.size()) == Event.Name &&
               (prefixes.find('=') == prefixes.npos || &level == &UserLevel) &&
               (prefixes.find('@') == prefixes.npos || Place.WeAreOp);
    }

    bool FieldsFit(std::string_view& line) const {
        const auto next = [&] { return NextToken(line, FieldEnd); };
        const auto text = Event.Text.value_or("");
        switch (FieldsOf(Event.Name)) {
        case Fields::TextAndChannels:
            return MatchTextPatterns(text, next()) && PlaceFits(next(), Place.IsChannel ? "#" : "?");
        case Fields::Channels:
            return PlaceFits(next(), "#");
        case Fields::LevelAndChannels:
            return LevelFits(next()) && PlaceFits(next(), "#");
        case Fields::FileMasks:
            return AnyItem(next(), [&](auto mask) { return WildMatch(LowerCase(mask), LowerCase(text)); });
        case Fields::None:
            break;
        }
        return true;
    }

    bool PlaceFits(std::string_view places, std::string_view anyOfItsKind) const {
        return AnyItem(places, [&](auto name) {
            return name == "*" || name == anyOfItsKind || EqualsIgnoreCase(name, Place.Name);
        });
    }

    bool LevelFits(std::string_view comparison) const {
        const auto* other =
            Event.OtherAddress.empty() ? nullptr : FindUserLevel(Levels, Event.OtherAddress, Place.Name);
        return !other || CompareLevels(comparison, UserLevel.Name, other->Name);
    }
};

} // namespace

std::string MatchEvent(const std::vector<TBotList>& levels, const TEvent& event, const TEventPlace& place) {
    const auto* userLevel = FindUserLevel(levels, Concat(event.Nick, '!', event.Address), place.Name);
    if (!userLevel)
        return {};
    const TMatcher matcher{levels, event, place, *userLevel};
    for (auto rank = userLevel - levels.data(); rank >= 0; --rank)
        for (std::string_view line : levels[rank].Events)
            if (matcher.NameFits(line, levels[rank]) && matcher.FieldsFit(line))
                return std::string(line);
    return {};
}

} // namespace talvo
