/*
 * Keeps named levels, each with a list of users and a list of events, and stores them in an ini
 * file. The constructor fills the levels through AddLevel and SetLists, so names from the file
 * pass the same checks as names added later. Lookups ignore letter case, and adding or renaming a
 * level sorts the levels again. Changes to the levels stay in memory until SaveEvents writes them
 * out.
 */
#include "script/event_levels.h"

#include "base/line_kind.h"
#include "base/tokens.h"
#include "platform/folders.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr std::string_view LevelsSection = "Levels";

StringList SortedUsers(StringList users) {
    std::erase(users, "");
    // Equal names must be neighbours for unique to find them, and the stable sort keeps the
    // earliest spelling in front. "Bob", "al", "BOB" becomes "al", "Bob".
    std::ranges::stable_sort(users, LessIgnoreCase);
    users.erase(std::unique(users.begin(), users.end(), EqualsIgnoreCase), users.end());
    return users;
}

auto Named(std::string_view name) {
    // Captures a view, so the name must outlive the search.
    return [name](const TBotList& level) { return EqualsIgnoreCase(level.Name, name); };
}

} // namespace

TEventLevels::TEventLevels()
    : file_(ConfigFile("events.ini")), enabled_(file_.ReadBool(LevelsSection, "enabled")) {
    // A name that AddLevel refuses, such as a repeated one, does not get its lists read, so it
    // cannot overwrite those of the first.
    for (const auto& name : file_.ReadIniList(LevelsSection, "Level", "Count"))
        if (AddLevel(name))
            SetLists(name, file_.ReadIniList(name, "User"), file_.ReadIniList(name, "Event"));
}

TStatus TEventLevels::SaveEvents() {
    file_.WriteBool(LevelsSection, "enabled", enabled_);
    file_.WriteInteger(LevelsSection, "Count", static_cast<int>(levels_.size()));
    int number = 0;
    for (const auto& level : levels_) {
        file_.WriteString(LevelsSection, Concat("Level", ++number), level.Name);
        file_.WriteIniList(level.Name, "User", level.Users);
        file_.AddIniList(level.Name, "Event", level.Events);
    }
    return file_.Save();
}

void TEventLevels::SetEventsEnabled(bool enabled) {
    // The signal is raised only for a real change, and enabled_ already has the new value by then.
    if (std::exchange(enabled_, enabled) != enabled)
        emit EnabledChanged(enabled);
}

const TBotList* TEventLevels::FindLevel(std::string_view name) const {
    const auto found = std::ranges::find_if(levels_, Named(name));
    // The pointer leads into levels_, so it must not be used after levels are added, erased or
    // sorted.
    return found == levels_.end() ? nullptr : &*found;
}

TBotList* TEventLevels::Find(std::string_view name) {
    // The cast only gives back the write access this method already has, and keeps the search in
    // one place.
    return const_cast<TBotList*>(FindLevel(name));
}

void TEventLevels::SortLevels() {
    std::ranges::sort(levels_, LessIgnoreCase, &TBotList::Name);
}

/// Whether the name can head a section of its own in the file.
bool TEventLevels::IsUsableName(std::string_view name) {
    // These characters would spoil the "[name]" heading in the file. The name "Levels" is refused
    // in any letter case because the general section uses it.
    const auto breaksHeading = [](char c) { return c == '[' || c == ']' || IsControlCode(c); };
    return !name.empty() && Trimmed(name) == name && !EqualsIgnoreCase(name, LevelsSection) &&
           std::ranges::none_of(name, breaksHeading);
}

bool TEventLevels::AddLevel(std::string_view name) {
    if (!IsUsableName(name) || FindLevel(name))
        return false;
    levels_.push_back({.Name = std::string(name)});
    SortLevels();
    return true;
}

bool TEventLevels::RenameLevel(std::string_view name, std::string_view newName) {
    auto* level = Find(name);
    const auto* namesake = FindLevel(newName);
    // Finding the level itself is no clash, so "ops" can be renamed to "Ops".
    if (!level || !IsUsableName(newName) || (namesake && namesake != level))
        return false;
    // The old name is needed here, before it is overwritten. After sorting, the pointer may lead
    // to another level.
    file_.EraseSection(level->Name); // with the next save, which also writes the new section
    level->Name = newName;
    SortLevels();
    return true;
}

void TEventLevels::DeleteLevel(std::string_view name) {
    if (const auto found = std::ranges::find_if(levels_, Named(name)); found != levels_.end())
        levels_.erase(found);
}

void TEventLevels::SetLists(std::string_view level, StringList users, StringList events) {
    if (auto* found = Find(level)) {
        // Only the users are sorted and freed of repeats; events keep the order they came in.
        found->Users = SortedUsers(std::move(users));
        found->Events = std::move(events);
    }
}

void TEventLevels::AddUser(std::string_view level, std::string_view entry) {
    if (auto* found = Find(level)) {
        found->Users.emplace_back(entry);
        // The new entry was put last, so an older spelling of the same name is the one that stays.
        found->Users = SortedUsers(std::move(found->Users));
        emit UserAdded(level, entry);
    }
}

} // namespace talvo
