/*
 * Holds an INI file as sections of raw lines, so that comments, blank lines and order survive a
 * save. Reading searches those lines and parses a value only when it is asked for. Each write is
 * recorded in `edits_` and applied to the sections at once, so later reads see it. `Save` loads
 * the file afresh and replays the edits, which keeps what others have changed in it meanwhile.
 * Section names and keys are compared without regard to case.
 */
#include "platform/ini_file.h"

#include "base/tokens.h"

#include <algorithm>
#include <map>

namespace talvo {
namespace {

constexpr DelimiterSet Padding(" \t");
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// "[ Main ] x" gives "Main", and so does "[Main" without its closing bracket. "[]" is a heading
// with an empty name, unlike a line that is no heading.
std::optional<std::string_view> HeadingOf(std::string_view line) {
    // The first line of a file may begin with the mark, which would hide its heading. Only the
    // view is shortened; the stored line keeps the mark.
    TakePrefix(line, ByteOrderMark);
    line = Trimmed(line, Padding);
    if (!TakePrefix(line, "["))
        return std::nullopt;
    return Trimmed(line.substr(0, line.find(']')), Padding);
}

/// Empty for a comment and for a line without "=".
std::string_view KeyOf(std::string_view line) {
    const auto equals = line.find('=');
    const auto key = Trimmed(line.substr(0, equals), Padding);
    return equals == line.npos || key.starts_with(';') ? std::string_view() : key;
}

bool IsQuoted(std::string_view value) {
    // The length test keeps a lone quotation mark from serving as both ends.
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// Splits at the first "=" only, so "a=b=c" gives "b=c". One pair of quotes is removed, and blanks
// inside it stay.
std::string_view ValueOf(std::string_view line) {
    const auto value = Trimmed(line.substr(line.find('=') + 1), Padding);
    return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

/// Quotes a value where reading would otherwise change it.
std::string MakeLine(std::string_view key, std::string value) {
    // A line break would end the entry early and turn the rest into a line of its own.
    std::ranges::replace_if(
        value, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // A value that has quotes already gets a second pair, because `ValueOf` strips one; without it
    // the value's own quotes would be lost.
    const bool needsQuotes = IsQuoted(value) || Trimmed(value, Padding) != value;
    return needsQuotes ? Concat(key, "=\"", value, '"') : Concat(key, '=', value);
}

template <typename Lines>
auto FindKey(Lines& lines, std::string_view key) {
    // The first of several equal keys wins, both for reading and for replacing.
    return std::ranges::find_if(lines, [&](const auto& line) { return EqualsIgnoreCase(KeyOf(line), key); });
}

} // namespace

// `Load` works on `file_` and `sections_`, so both must be declared before `loadStatus_`.
TIniFile::TIniFile(std::string path) : file_(std::move(path)), loadStatus_(Load()) {}

TStatus TIniFile::Load() {
    StringList lines;
    // After a failure the sections stay as they were.
    if (auto status = file_.Load(lines); !status)
        return status;
    // The nameless first section takes the lines before the first heading and makes `back()` valid
    // from the start.
    sections_.assign(1, {});
    for (auto& line : lines) {
        if (const auto heading = HeadingOf(line))
            sections_.push_back({std::string(*heading)});
        // A heading is stored as the first line of its own section, so `Save` only has to join the
        // lines. Its name was copied before the line is moved away.
        sections_.back().Lines.push_back(std::move(line));
    }
    return {};
}

const TIniFile::TSection* TIniFile::FindSection(std::string_view name) const {
    const auto found =
        std::ranges::find_if(sections_, [&](const auto& s) { return EqualsIgnoreCase(s.Name, name); });
    return found == sections_.end() ? nullptr : &*found;
}

// The fallback stands in for a missing section or key; a key with an empty value gives an empty
// string.
std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    if (const auto* found = FindSection(section))
        if (const auto line = FindKey(found->Lines, key); line != found->Lines.end())
            return std::string(ValueOf(*line));
    return std::string(fallback);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    auto text = ReadString(section, key);
    // "0x1F" is passed on as "$1F".
    if (text.starts_with("0x"))
        text.replace(0, 2, "$");
    return TextToNumber(text, fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback) != 0;
}

bool TIniFile::ReadWordBool(std::string_view section, std::string_view key) const {
    // Only this exact spelling counts: "True", "1" and a missing key are all false.
    return ReadString(section, key) == "true";
}

StringList TIniFile::ReadIniList(std::string_view section, std::string_view prefix) const {
    return ReadIniList(section, prefix, Concat(prefix, "Count"));
}

StringList TIniFile::ReadIniList(std::string_view section, std::string_view prefix,
                                 std::string_view countKey) const {
    const auto* found = FindSection(section);
    if (!found)
        return {};
    // Walks the lines and not the numbers: the count may be anything.
    const int count = ReadInteger(section, countKey, 0);
    // Sorts by number whatever the order in the file: with a count of 2, the lines Item2=b,
    // Item1=a and Item3=c give a, b. The views point into the section's lines, which must not
    // change meanwhile.
    std::map<int, std::string_view> values;
    for (const auto& line : found->Lines) {
        const auto key = KeyOf(line);
        const int number = TextToNumber(key.substr(std::min(prefix.size(), key.size())));
        // Building the key again rejects other prefixes and spellings such as "Item01". If a
        // number occurs twice, `emplace` keeps the first.
        if (number >= 1 && number <= count && EqualsIgnoreCase(key, Concat(prefix, number)))
            values.emplace(number, ValueOf(line));
    }
    StringList items;
    for (const auto& [number, value] : values)
        if (!value.empty())
            items.emplace_back(value);
    return items;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Apply(edits_.emplace_back(TEdit{std::string(section), std::string(key), std::string(value)}));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, Concat(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteInteger(section, key, value);
}

void TIniFile::WriteWordBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "true" : "false");
}

void TIniFile::WriteIniList(std::string_view section, std::string_view prefix, const StringList& items) {
    // Clears the whole section, including keys that do not belong to the list. `AddIniList` leaves
    // them alone.
    EraseSection(section);
    AddIniList(section, prefix, items);
}

void TIniFile::AddIniList(std::string_view section, std::string_view prefix, const StringList& items) {
    int count = 0;
    // Empty items take no number: "a", "", "b" are written as 1 and 2 with a count of 2. Higher
    // numbers left from a longer list are ignored on reading because of that count.
    for (const auto& item : items)
        if (!item.empty())
            WriteString(section, Concat(prefix, ++count), item);
    WriteInteger(section, Concat(prefix, "Count"), count);
}

void TIniFile::EraseSection(std::string_view section) {
    // An edit without a key stands for removing the section.
    Apply(edits_.emplace_back(TEdit{std::string(section)}));
}

void TIniFile::Apply(const TEdit& edit) {
    const auto isEdited = [&](const TSection& section) {
        return EqualsIgnoreCase(section.Name, edit.Section);
    };
    if (!edit.Key) {
        // Removes every section of that name, while reading and writing use the first one.
        std::erase_if(sections_, isEdited);
        return;
    }
    auto section = std::ranges::find_if(sections_, isEdited);
    // Goes to the end of the file, with a blank line that keeps it apart from a section added
    // later.
    if (section == sections_.end())
        section = sections_.insert(section, {edit.Section, {Concat('[', edit.Section, ']'), ""}});

    auto& lines = section->Lines;
    auto line = FindKey(lines, *edit.Key);
    if (line == lines.end()) {
        // Steps back over the blank lines at the section's end, so that the new key follows the
        // last filled line and the gap before the next heading remains.
        while (line != lines.begin() && std::prev(line)->empty())
            --line;
        line = lines.emplace(line);
    }
    *line = MakeLine(*edit.Key, edit.Value);
}

// If the very first load failed, no new attempt is made and each save by this object fails.
TStatus TIniFile::Save() {
    // After a failed load, the first or this one, the text file refuses to be saved.
    if (loadStatus_ && Load())
        for (const auto& edit : edits_)
            Apply(edit);

    StringList lines;
    for (const auto& section : sections_)
        lines.insert(lines.end(), section.Lines.begin(), section.Lines.end());
    // The edits are dropped only after a successful save, so a later call can replay them.
    auto status = file_.Save(lines);
    if (status)
        edits_.clear();
    return status;
}

} // namespace talvo
