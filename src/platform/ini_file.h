// INI files. Sections and keys are matched whatever their case; unknown ones and comments survive a save.
#pragma once

#include "platform/files.h"

#include <optional>

namespace talvo {

/// Reads the file once, when constructed. `Save` applies this object's writes to the file as it is by then,
/// so several objects can share a file. Whoever saves what they loaded keeps one object for both: it
/// refuses to save when it could not read.
class TIniFile {
public:
    explicit TIniFile(std::string path);

    const std::string& Path() const { return file_.Path(); }

    /// A failure when the file exists but could not be read.
    TStatus LoadStatus() const { return loadStatus_; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback = false) const;
    /// Whether the value is exactly the word "true".
    bool ReadWordBool(std::string_view section, std::string_view key) const;
    /// The non-empty values of prefix1 to prefixN, where N is the value of prefixCount.
    StringList ReadIniList(std::string_view section, std::string_view prefix) const;
    /// As `ReadIniList`, for a list whose count has a key of another form.
    StringList ReadIniList(std::string_view section, std::string_view prefix,
                           std::string_view countKey) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteWordBool(std::string_view section, std::string_view key, bool value);
    /// Erases the section, then writes the list.
    void WriteIniList(std::string_view section, std::string_view prefix, const StringList& items);
    /// Writes the list beside what the section already holds.
    void AddIniList(std::string_view section, std::string_view prefix, const StringList& items);
    void EraseSection(std::string_view section);

    TStatus Save();

private:
    struct TSection {
        std::string Name;
        StringList Lines; ///< the heading first, except in the nameless section that opens the file
    };

    struct TEdit {
        std::string Section;
        std::optional<std::string> Key; ///< none erases the section
        std::string Value;
    };

    TStatus Load();
    const TSection* FindSection(std::string_view name) const;
    void Apply(const TEdit& edit);

    std::vector<TSection> sections_;
    std::vector<TEdit> edits_;
    TTextFile file_;
    TStatus loadStatus_;
};

} // namespace talvo
