// The list of favourite channels, and the profile that it belongs to.
#pragma once

#include "platform/ini_file.h"

namespace talvo {

/// What a drag from the channel list carries: "name (count) topic".
inline constexpr const char* ListLineMimeType = "application/x-talvo-list-line";

/// An item of the list is the channel, one blank and the description.
struct TFavoritePlace {
    std::string Channel;
    std::string Description;

    static TFavoritePlace Parse(std::string_view item);
    /// From a line of the channel list: the channel, its user count and its topic.
    static TFavoritePlace FromListLine(std::string_view line);
};

class TFavorites {
public:
    /// Sorted without regard to letter case.
    const StringList& Items() const { return items_; }

    /// Returns the new item's row; a place without a channel is not added.
    std::optional<int> Add(const TFavoritePlace& place);
    void Remove(int row);

    /// Shows that profile's list instead, together with whatever was added while no profile was in use.
    TStatus Load(const std::string& profileName);
    bool HasProfile() const { return profile_.has_value(); }
    /// The profile is no longer in use. Its list stays on show.
    void Release() { inUse_ = false; }

    /// Writes changes to the profile that the list came from, and to no other. Entries that never had
    /// a profile join the default one.
    TStatus Save();

private:
    int Insert(std::string item);

    StringList items_;
    StringList addedWhileUnused_;
    std::optional<TIniFile> profile_;
    bool inUse_ = false;
    bool changed_ = false;
};

} // namespace talvo
