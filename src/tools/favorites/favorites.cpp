/*
 * Keeps the favourites sorted in memory and ties them to one profile at a time. Additions made
 * while no profile is in use are noted separately, and Load merges them into the next list. The
 * changed_ flag decides whether Save writes at all.
 */
#include "tools/favorites/favorites.h"

#include "base/tokens.h"
#include "platform/folders.h"

#include <algorithm>
#include <utility>

namespace talvo {
namespace {

constexpr std::string_view Section = "Favorites";
constexpr std::string_view Prefix = "item";

} // namespace

TFavoritePlace TFavoritePlace::Parse(std::string_view item) {
    const auto channel = NextToken(item);
    return {std::string(channel), std::string(item)};
}

TFavoritePlace TFavoritePlace::FromListLine(std::string_view line) {
    TakePrefix(line, "\x01");
    const auto channel = NextToken(line);
    // Drops the user count: "#tea (12) All about tea" gives the channel "#tea" and the description
    // "All about tea".
    NextToken(line);
    return {std::string(channel), std::string(line)};
}

std::optional<int> TFavorites::Add(const TFavoritePlace& place) {
    const auto channel = Trimmed(place.Channel);
    if (channel.empty())
        return std::nullopt;

    auto item = Concat(channel, ' ', place.Description);
    if (!inUse_)
        addedWhileUnused_.push_back(item);
    changed_ = true;
    return Insert(std::move(item));
}

void TFavorites::Remove(int row) {
    // Without this, the entry would come back with the next Load. It must precede the erase below,
    // which invalidates items_[row].
    std::erase(addedWhileUnused_, items_[row]);
    items_.erase(items_.begin() + row);
    changed_ = true;
}

TStatus TFavorites::Load(const std::string& profileName) {
    profile_.emplace(profileName);
    items_ = profile_->ReadIniList(Section, Prefix);
    // Insert searches by halves, so the list has to be in this order before anything is merged.
    std::stable_sort(items_.begin(), items_.end(), LessIgnoreCase);
    inUse_ = true;
    changed_ = !addedWhileUnused_.empty();

    for (auto& added : std::exchange(addedWhileUnused_, {})) {
        // The file does not keep the blank that ends an item without a description.
        const auto same = [&](const std::string& item) { return Trimmed(item) == Trimmed(added); };
        if (std::none_of(items_.begin(), items_.end(), same))
            Insert(std::move(added));
    }
    return profile_->LoadStatus();
}

TStatus TFavorites::Save() {
    if (!changed_)
        return {};
    if (!profile_) {
        if (const auto loaded = Load(DefaultProfileFile()); !loaded)
            return loaded;
    }
    profile_->WriteIniList(Section, Prefix, items_);
    const auto saved = profile_->Save();
    // A failed write leaves the flag set, so the next Save tries again.
    changed_ = !saved;
    return saved;
}

int TFavorites::Insert(std::string item) {
    // An entry that equals others but for letter case goes after them.
    const auto place = std::upper_bound(items_.begin(), items_.end(), item, LessIgnoreCase);
    const auto row = static_cast<int>(place - items_.begin());
    items_.insert(place, std::move(item));
    return row;
}

} // namespace talvo
