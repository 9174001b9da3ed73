// The only part of the file system in which the core can open, create, rename or delete a file.
#pragma once

#include <filesystem>
#include <functional>

namespace talvo {

/// While one exists, it is the current directory and holds the settings and data folders.
/// Whatever lies outside it is refused as if for lack of permission.
class TScratchFolder {
public:
    /// Takes a path relative to the scratch folder, which begins with ".." when it leads outside.
    using WriteRule = std::function<bool(const std::filesystem::path&)>;

    TScratchFolder();
    ~TScratchFolder();

    static TScratchFolder& Current();

    /// From now on it is a finding to reach outside, or to change a file that `rule` does not allow.
    void Enforce(WriteRule rule) { rule_ = std::move(rule); }

    enum class Access { Read, Write };
    bool Admits(const char* path, Access access) const;

private:
    std::filesystem::path start_ = std::filesystem::current_path();
    std::filesystem::path root_;
    WriteRule rule_;
};

/// Creates a file for the core to find.
void PutFile(const std::string& path, std::string_view bytes);

} // namespace talvo
