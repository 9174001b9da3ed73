// The user levels with their users and event lines, and the file that keeps them.
#pragma once

#include "platform/ini_file.h"

#include <QObject>

namespace talvo {

struct TBotList {
    std::string Name;
    StringList Users; ///< sorted, none twice
    StringList Events;
};

class TEventLevels : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t MaxNameLength = 25;

    /// Loads the file.
    TEventLevels();
    TStatus LoadStatus() const { return file_.LoadStatus(); }
    TStatus SaveEvents();

    bool EventsEnabled() const { return enabled_; }
    void SetEventsEnabled(bool enabled);

    /// Sorted by name, which makes the last one the highest.
    const std::vector<TBotList>& Levels() const { return levels_; }
    const TBotList* FindLevel(std::string_view name) const;

    /// These refuse a name that is taken or that the file could not hold.
    [[nodiscard]] bool AddLevel(std::string_view name);
    [[nodiscard]] bool RenameLevel(std::string_view name, std::string_view newName);
    void DeleteLevel(std::string_view name);

    void SetLists(std::string_view level, StringList users, StringList events);
    void AddUser(std::string_view level, std::string_view entry);

signals:
    void EnabledChanged(bool enabled);
    void UserAdded(std::string_view level, std::string_view entry);

private:
    TBotList* Find(std::string_view name);
    static bool IsUsableName(std::string_view name);
    void SortLevels();

    TIniFile file_;
    std::vector<TBotList> levels_;
    bool enabled_ = false;
};

} // namespace talvo
